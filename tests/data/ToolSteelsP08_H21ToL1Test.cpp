// The tungsten hot-work steels H21, H22, H23 and H26 and, after a
// separator, L1 of zDefineToolSteelsP08: their records and sets, H21's
// stated values with one resistivity for both electrical properties, its
// quoted expansion group, tensile curves by heat treatment and strain rate
// and true stress-strain grid, H22's expansion group, the strengths of
// H22, H23 and H26, H23's fatigue curve, L1's tested lot, and segments that
// meet.
#include <gtest/gtest.h>

#include <string>

#include "data/ToolSteelsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ToolSteelsTest;
using P = DefinePropNames;

const ToolSteels& h21ToL1() {
  static const ToolSteels s(8, 8, 40, 6);
  return s;
}

constexpr long H21 = 2865, H22 = 2866, H23 = 2867, H26 = 2868, L1 = 2963;
constexpr int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION;

// Expects every yield curve of a record's solid phase to stand under the
// tensile curve of the same orientation, from `from` K.
void expectYieldUnderTensile(const ToolSteels& r, long uid, int orientations, double from) {
  for (int o = 0; o < orientations; ++o)
    for (double T = from; T <= 923; T += 20)
      EXPECT_LT(valueAt(r.at(uid, YS, 0, o), YS, T), valueAt(r.at(uid, UTS, 0, o), UTS, T))
          << uid << "|" << o << " at " << T;
}

}  // namespace

TEST(ToolSteelsP08, FourHotWorkSteelsASeparatorAndL1) {
  const ToolSteels& r = h21ToL1();
  expectRecordsInARow(r, {H21, H22, H23, H26, -1, L1});
  EXPECT_EQ(Material::BREAK_STRING, r.record(4).getFullName());
  EXPECT_EQ(0, DataTest::countDataSets(r.record(4)));
  expectSetsByProperty(r.byId(H21),
                       {{P::SPECIFIC_HEAT, 0, 1},
                        {P::THERMAL_DIFFUSIVITY, 0, 1},
                        {P::ELECTRICAL_RESISTIVITY, 0, 1},
                        {P::ELECTRICAL_CONDUCTIVITY, 0, 1},
                        {UTS, 6, 0},
                        {YS, 6, 0},
                        {EL, 6, 0},
                        {P::TRUE_STRESS_TRUE_STRAIN, 19, 0}},
                       47, {}, "");
  expectSetsByProperty(r.byId(H22), {{P::DL_L, 1, 0}, {UTS, 2, 0}, {YS, 2, 0}, {EL, 2, 0}}, 11, {}, "");
  expectSetsByProperty(r.byId(H23), {{P::DENSITY, 0, 1}, {UTS, 1, 0}, {P::FATIGUE_S_N_CURVE, 1, 0}}, 5, {}, "");
  expectSetsByProperty(r.byId(H26), {{P::DENSITY, 0, 1}, {UTS, 2, 0}, {YS, 2, 0}, {EL, 2, 0}}, 7, {}, "");
  expectSetsByProperty(r.byId(L1), {{P::DENSITY, 0, 1}, {P::THERMAL_CONDUCTIVITY, 1, 0}}, 2, {}, "");
}

// H21's resistivity is stored for both electrical properties, the
// conductivity reading as its reciprocal; its quoted density and
// coefficient follow its linear expansion, its quoted mean coefficient
// within 2.5 % (the source's mean coefficient runs 2 % under its linear
// expansion's near 100 C); H22's expansion group holds together.
TEST(ToolSteelsP08, ThermalAndElectricalSets) {
  const ToolSteels& r = h21ToL1();
  const BlockOfData &res = r.at(H21, P::ELECTRICAL_RESISTIVITY, 0), &cond = r.at(H21, P::ELECTRICAL_CONDUCTIVITY, 0);
  FeAlloysTest::expectTwin(res, cond, "");
  EXPECT_TRUE(res.isSinglePointData());
  EXPECT_NEAR(1 / 5.2e-7, valueAt(cond, P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e-3 / 5.2e-7);
  const BlockOfData& dll = r.at(H21, P::DL_L, 0);
  expectFollowsLinearExpansion(dll, r.at(H21, P::DENSITY, 0), &r.at(H21, P::CTE, 0), 0.002);
  expectCoefficientsFollowLinearExpansion(dll, r.at(H21, P::CTE, 0), r.at(H21, P::MTE, 0), 373, 0.025);
  expectExpansionGroup(r, H22, 1061, 323, 0.002);
}

// H21's tensile curves: orientations 2, 4 and 5 after rapid heating carry
// their strain rates (5e-5, 1 and 0.01 /s), the heat-treated orientations
// none; each property labels its orientations alike; the yield stands under
// the tensile strength; the 50 HRC elongation is flat to 477 K.
TEST(ToolSteelsP08, H21TensileCurves) {
  const ToolSteels& r = h21ToL1();
  const double rates[] = {1e10, 1e10, 5e-5, 1e10, 1, 0.01};
  for (int p : {UTS, YS, EL}) {
    for (int o = 0; o < 6; ++o) {
      SCOPED_TRACE(testing::Message() << p << "|" << o);
      EXPECT_EQ(rates[o], r.at(H21, p, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(r.orientationLabel(H21, UTS, 0, o), r.orientationLabel(H21, p, 0, o));
    }
  }
  expectYieldUnderTensile(r, H21, 6, 293);
  const BlockOfData& flat = r.at(H21, EL, 0, 0);
  EXPECT_EQ(477.0, flat.getTemperature(1));
  EXPECT_DOUBLE_EQ(valueAt(flat, EL, 293), valueAt(flat, EL, 470));
}

// H21's true stress-strain grid: phases 0, 1 and 2 at 5e-5, 0.01 and 1 /s,
// phase 1 with the 1200 F tests only (orientations 2, 6 and 7); the test
// temperatures stored as written; the hold time of each orientation's label
// in its note.
TEST(ToolSteelsP08, H21TrueStressStrainGrid) {
  const ToolSteels& r = h21ToL1();
  const int SS = P::TRUE_STRESS_TRUE_STRAIN;
  EXPECT_EQ("solid", r.phaseLabel(H21, UTS, 0));
  const double rates[] = {5e-5, 0.01, 1};
  const double kelvins[] = {299.82, 699.82, 922.05, 477.59, 699.82, 477.59, 922.05, 922.05};
  const char* holds[] = {"1800 s", "1800 s", "1800 s", "1800 s", "10 s", "10 s", "10 s", "100 s"};
  for (int q = 0; q < 3; ++q) {
    for (int o = 0; o < 8; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData* d = r.find(H21, SS, q, o);
      EXPECT_EQ(q != 1 || o == 2 || o == 6 || o == 7, d != nullptr);
      if (!d) continue;
      EXPECT_EQ(rates[q], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(kelvins[o], d->getRefTemperatureK());
      EXPECT_EQ(0.0, d->getTemperature(0));
      EXPECT_NE(std::string::npos, str(d->note).find(std::string("held for ") + holds[o] + " at the test"));
    }
  }
  EXPECT_EQ(0.022, r.at(H21, SS, 2, 7).getTemperature(1));
}

// H22's, H23's and H26's strengths: yields under tensile strengths; H23's
// curves start at 700 K under the phase of their hardness; its fatigue curve
// falls with cycles, is fully reversed and tested at 20 C.
TEST(ToolSteelsP08, StrengthsAndFatigueOfH22H23AndH26) {
  const ToolSteels& r = h21ToL1();
  expectYieldUnderTensile(r, H22, 2, 293);
  expectYieldUnderTensile(r, H26, 2, 293);
  for (int p : {UTS, YS, EL}) {
    EXPECT_EQ(700.0, r.at(H23, p, 0).getTemperature(0)) << p;
    EXPECT_EQ("quenched & tempered to 46.5 HRC", r.phaseLabel(H23, p, 0)) << p;
  }
  for (double T = 700; T <= 923; T += 20)
    EXPECT_LT(valueAt(r.at(H23, YS, 0), YS, T), valueAt(r.at(H23, UTS, 0), UTS, T));
  const BlockOfData& sn = r.at(H23, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_DOUBLE_EQ(293.15, sn.getRefTemperatureK());
  EXPECT_EQ(-1.0, sn.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1e7, sn.getTemperature(2));
  EXPECT_GT(valueAt(sn, P::FATIGUE_S_N_CURVE, 12000), valueAt(sn, P::FATIGUE_S_N_CURVE, 142873));
  EXPECT_GT(valueAt(sn, P::FATIGUE_S_N_CURVE, 142873), valueAt(sn, P::FATIGUE_S_N_CURVE, 1e7));
}

// L1's conductivity was measured on a tested lot of its own composition;
// no other set of the class carries a lot.
TEST(ToolSteelsP08, L1TestedLot) {
  const ToolSteels& r = h21ToL1();
  const BlockOfData& k = r.at(L1, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_FALSE(k.getComposition().empty());
  EXPECT_NE(str(r.byId(L1).getComposition()), str(k.getComposition()));
  for (int i = 0; i < 6; ++i)
    DataTest::forEachDataSet(r.record(i), [&](int p, int q, int o, const BlockOfData& d) {
      if (&d != &k) {
        EXPECT_TRUE(d.getComposition().empty()) << p << "|" << q << "|" << o;
      }
    });
}

TEST(ToolSteelsP08, SegmentsMeetAtTheirBreakpoints) {
  const ToolSteels& r = h21ToL1();
  for (int i = 0; i < 6; ++i) expectSegmentsMeet(r.record(i), 2e-3);
}
