// The modified hot-work steel H13 mod and the cobalt-tungsten steel H19 of
// zDefineToolSteelsP07: their records and sets, H13 mod's strengths by
// hardness, the data it shares with H13 (zDefineToolSteelsP06), its
// hot-deformation stress-strain grid, H19's expansion group, and segments
// that meet.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/ToolSteelsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ToolSteelsTest;
using P = DefinePropNames;

// H12 and H13 first, so that H13 mod's shared data can be compared.
const ToolSteels& h13modH19() {
  static const ToolSteels s(6, 7, 40, 4);
  return s;
}

constexpr long H13 = 2864, H13MOD = 10202, H19 = 716;

}  // namespace

TEST(ToolSteelsP07, TwoRecordsWithTheirSets) {
  const ToolSteels& r = h13modH19();
  EXPECT_EQ(H13MOD, r.record(2).getUniqueID());
  EXPECT_EQ(H19, r.record(3).getUniqueID());
  EXPECT_EQ(r.start() + 4, r.end());
  expectSetsByProperty(r.byId(H13MOD),
                       {{P::ULTIMATE_TENSILE_STRENGTH, 0, 4},
                        {P::YIELD_STRENGTH, 0, 4},
                        {P::PERCENT_ELONGATION, 0, 4},
                        {P::TRUE_STRESS_TRUE_STRAIN, 24, 0},
                        {P::THERMAL_DIFFUSIVITY, 1, 0}},
                       43, {}, "");
  expectSetsByProperty(r.byId(H19), {{P::DL_L, 1, 0}, {P::ELASTIC_MODULUS, 0, 0}}, 4, {}, "");
  for (int type = 0; type <= 12; ++type)
    EXPECT_TRUE(str(r.byId(H13MOD).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)type)).empty())
        << type;
}

// The room-temperature strengths sit under one phase with one orientation
// per hardness, the same four for the tensile strength, yield and
// elongation; each note names its test direction and hardness; the yield
// stands under the tensile strength, which rises with hardness.
TEST(ToolSteelsP07, StrengthsByHardness) {
  const ToolSteels& r = h13modH19();
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION;
  const char* hardness[] = {"39.6", "43.5", "44", "48"};
  const std::string tails[] = {"", ", 0.2% offset", ", in LL(2 inch)LL"};
  double last = 0;
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const int props[] = {UTS, YS, EL};
    for (int i = 0; i < 3; ++i) {
      const int p = props[i];
      EXPECT_EQ(r.phaseLabel(H13MOD, UTS, 0), r.phaseLabel(H13MOD, p, 0));
      EXPECT_EQ(std::string("hardness HRC ") + hardness[o], r.orientationLabel(H13MOD, p, 0, o));
      const std::string note = str(r.at(H13MOD, p, 0, o).note);
      EXPECT_EQ(0u, note.find(o == 1 ? "transverse, " : "longitudinal, "));
      const std::string end = std::string("hardness HRC ") + hardness[o] + tails[i];
      EXPECT_EQ(note.size() - end.size(), note.rfind(end)) << note;
    }
    const double uts = valueAt(r.at(H13MOD, UTS, 0, o), UTS, 293.15);
    EXPECT_LT(valueAt(r.at(H13MOD, YS, 0, o), YS, 293.15), uts);
    EXPECT_GT(uts, last);
    last = uts;
  }
}

// "Same data as for H13": the conductivity and specific heat are H13's
// texts; the quoted expansion group holds together from H13's density and
// its mean coefficient stays within 5 % of H13's over the quoted range; the
// diffusivity is k / (rho cp) of H13 mod's own curves.
TEST(ToolSteelsP07, DataSharedWithH13) {
  const ToolSteels& r = h13modH19();
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT}) {
    SCOPED_TRACE(p);
    const BlockOfData &mod = r.at(H13MOD, p, 0), &h13 = r.at(H13, p, 0);
    ElementTest::expectSameSegments(h13, mod);
    EXPECT_EQ(h13.getEquationType(), mod.getEquationType());
    EXPECT_EQ(0u, str(mod.note).find("same data as for H13"));
  }
  expectExpansionGroup(r, H13MOD, 811, 323, 0.002);
  EXPECT_NEAR(valueAt(r.at(H13, P::DENSITY, 0), P::DENSITY, 293), valueAt(r.at(H13MOD, P::DENSITY, 0), P::DENSITY, 293),
              1e-4);
  for (double T = 373; T <= 811; T += 36.5) {
    const double h13 = valueAt(r.at(H13, P::MTE, 0), P::MTE, T);
    EXPECT_NEAR(h13, valueAt(r.at(H13MOD, P::MTE, 0), P::MTE, T), 0.05 * h13) << T;
  }
  expectDiffusivityFollows(r.at(H13MOD, P::THERMAL_DIFFUSIVITY, 0), r.at(H13MOD, P::THERMAL_CONDUCTIVITY, 0),
                           r.at(H13MOD, P::DENSITY, 0), r.at(H13MOD, P::SPECIFIC_HEAT, 0), 811, 0.002);
}

// The hot-deformation grid: phase q at the rate in its label (also the extra
// number), orientation o tested at 900 + 50 o C, converted at load; every
// curve runs from strain 0 to 0.9, two of them in three segments; each rises
// to a peak above both its ends; the flow stress rises with the rate and
// falls with the temperature.
TEST(ToolSteelsP07, HotDeformationGrid) {
  const ToolSteels& r = h13modH19();
  const int SS = P::TRUE_STRESS_TRUE_STRAIN;
  const double rates[] = {0.01, 0.1, 1, 10};
  const char* labels[] = {"0.01/s", "0.1/s", "1/s", "10/s"};
  int threeSegments = 0;
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(labels[q], r.phaseLabel(H13MOD, SS, q));
    for (int o = 0; o < 6; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData& d = r.at(H13MOD, SS, q, o);
      const int n = d.getNumOfEqu();
      threeSegments += n == 3;
      EXPECT_EQ(rates[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(900 + 50 * o + 273.15, d.getRefTemperatureK());
      EXPECT_EQ("tested at $$" + std::to_string(900 + 50 * o) + "C$$", r.orientationLabel(H13MOD, SS, q, o));
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_EQ(0.9, d.getTemperature(n));
      expectFlowCurveWithAPeak(d, SS);
      for (double e : {0.3, 0.6}) {
        if (q > 0) {
          EXPECT_GT(valueAt(d, SS, e), valueAt(r.at(H13MOD, SS, q - 1, o), SS, e)) << e;
        }
        if (o > 0) {
          EXPECT_LT(valueAt(d, SS, e), valueAt(r.at(H13MOD, SS, q, o - 1), SS, e)) << e;
        }
      }
    }
  }
  EXPECT_EQ(3, r.at(H13MOD, SS, 1, 3).getNumOfEqu());
  EXPECT_EQ(3, r.at(H13MOD, SS, 3, 5).getNumOfEqu());
  EXPECT_EQ(2, threeSegments);
}

TEST(ToolSteelsP07, H19ExpansionGroup) { expectExpansionGroup(h13modH19(), H19, 923.16, 323, 0.002); }

TEST(ToolSteelsP07, SegmentsMeetAtTheirBreakpoints) {
  const ToolSteels& r = h13modH19();
  for (int i = 2; i < 4; ++i) expectSegmentsMeet(r.record(i), 2e-3);
}
