// The powder steels, C8 and the 12 % Cr steels of zDefineToolSteelsP02: three
// groups behind separators with their sets by property, every expansion
// group held together, the makers' shared conductivity and specific heat,
// diffusivities that are k / (rho cp), D2's strengths by hardness with its
// test curves, the stated resistivities stored for both electrical
// properties, and segments that meet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ToolSteelsTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace ToolSteelsTest;
using P = DefinePropNames;

const ToolSteels& powderAndChromium() {
  static const ToolSteels s(2, 2, 40, 10);
  return s;
}

constexpr long ASP2009 = 11709, ASP2055 = 11715, APZ10 = 11718, C8 = 11719, D2 = 2857, D3 = 2858, D5 = 2859;
constexpr double CAL_TO_J = 4.184;

}  // namespace

// Separators at 0, 4 and 6; the IDs are not ascending.  D2's 19 strengths
// by hardness carry "956", every other set "948".
TEST(ToolSteelsP02, ThreeGroupsBehindSeparators) {
  const ToolSteels& r = powderAndChromium();
  expectRecordsInARow(r, {-1, ASP2009, ASP2055, APZ10, -1, C8, -1, D2, D3, D5});
  for (int i : {0, 4, 6}) {
    EXPECT_EQ(Material::BREAK_STRING, r.record(i).getFullName()) << i;
    EXPECT_EQ("Fe", str(r.record(i).getElementFamily())) << i;
    EXPECT_EQ(0, DataTest::countDataSets(r.record(i))) << i;
  }
  const std::vector<PropertySets> thermal = {{P::DL_L, 1, 0},
                                             {P::DENSITY, 1, 0},
                                             {P::MTE, 1, 0},
                                             {P::CTE, 1, 0},
                                             {P::THERMAL_CONDUCTIVITY, 1, 0},
                                             {P::SPECIFIC_HEAT, 1, 0},
                                             {P::THERMAL_DIFFUSIVITY, 1, 0},
                                             {P::ELASTIC_MODULUS, 1, 0}};
  for (long uid : {ASP2009, ASP2055, C8}) expectSetsByProperty(r.byId(uid), thermal, 8, {}, "");
  expectSetsByProperty(r.byId(APZ10), {{P::ELASTIC_MODULUS, 0, 0}, {P::THERMAL_DIFFUSIVITY, 1, 0}}, 7, {}, "");
  expectSetsByProperty(
      r.byId(D2),
      {{P::ULTIMATE_TENSILE_STRENGTH, 0, 5},
       {P::YIELD_STRENGTH, 0, 10},
       {P::COMPRESSIVE_STRENGTH, 0, 2},
       {P::COMP_YIELD_STRENGTH, 0, 2},
       {P::SPECIFIC_HEAT, 0, 1},
       {P::THERMAL_DIFFUSIVITY, 0, 1},
       {P::ELECTRICAL_RESISTIVITY, 0, 1},
       {P::ELECTRICAL_CONDUCTIVITY, 0, 1},
       {P::COMP_TRUE_STRESS_STRAIN, 2, 0},
       {P::FATIGUE_S_N_CURVE, 1, 0}},
      32, {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::COMPRESSIVE_STRENGTH, P::COMP_YIELD_STRENGTH}, "956");
  expectSetsByProperty(r.byId(D3), {{P::ELASTIC_MODULUS, 0, 1}, {P::THERMAL_CONDUCTIVITY, 1, 0}}, 10, {}, "");
  expectSetsByProperty(r.byId(D5), {{P::DL_L, 1, 0}, {P::DENSITY, 1, 0}}, 4, {}, "");
}

// Every expansion group holds together.  D5's density keeps the mean
// expansion's note; the other densities say they follow the linear
// expansion and the room-temperature density.
TEST(ToolSteelsP02, ExpansionGroupsHoldTogether) {
  using CEF = ConstantsForEstimatedFrom;
  const ToolSteels& r = powderAndChromium();
  const struct {
    long uid;
    double top;
  } groups[] = {{ASP2009, 873.16}, {ASP2055, 873.16}, {APZ10, 873.16}, {C8, 873.16},
                {D2, 1073.16},     {D3, 1023.16},     {D5, 923.16}};
  for (const auto& g : groups) {
    SCOPED_TRACE(g.uid);
    expectExpansionGroup(r, g.uid, g.top, 323, 0.002);
    const std::string rho = str(r.at(g.uid, P::DENSITY, 0).getNote());
    const std::string suffix = str(g.uid == D5 ? CEF::CALCULATED_FROM_MTE() : CEF::CALCULATED_FROM_RT_DENSITY_AND_DL_L);
    ASSERT_GE(rho.size(), suffix.size());
    EXPECT_EQ(suffix, rho.substr(rho.size() - suffix.size()));
  }
  EXPECT_EQ(str(r.at(D5, P::DL_L, 0).getNote()), str(r.at(D5, P::DENSITY, 0).getNote()));
}

// ASP 2055 and C8 share ASP 2009's conductivity and specific heat; each
// maker's set shares one note per condition, the diffusivity's adding how
// it was calculated, and the diffusivity is k / (rho cp).  APZ10 has no
// modulus.
TEST(ToolSteelsP02, MakersThermalCurves) {
  using CEF = ConstantsForEstimatedFrom;
  const ToolSteels& r = powderAndChromium();
  for (long uid : {ASP2055, C8}) {
    for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT})
      EXPECT_TRUE(FeAlloysTest::sameCurve(r.at(ASP2009, p, 0), r.at(uid, p, 0))) << uid << "|" << p;
  }
  EXPECT_EQ(nullptr, r.find(APZ10, P::ELASTIC_MODULUS, 0));
  for (long uid : {ASP2009, ASP2055, APZ10, C8}) {
    SCOPED_TRACE(uid);
    const std::string condition = str(r.at(uid, P::THERMAL_CONDUCTIVITY, 0).getNote());
    EXPECT_EQ(condition, str(r.at(uid, P::SPECIFIC_HEAT, 0).getNote()));
    if (uid != APZ10) {
      EXPECT_EQ(condition, str(r.at(uid, P::ELASTIC_MODULUS, 0).getNote()));
    }
    EXPECT_EQ((condition.empty() ? "" : condition + ", ") + str(CEF::CALCULATED_FROM_TC_SH_DENSITY),
              str(r.at(uid, P::THERMAL_DIFFUSIVITY, 0).getNote()));
    EXPECT_EQ(0u, str(r.at(uid, P::MTE, 0).getNote()).find(condition));
    CastIronsTest::expectDiffusivityFollows(r, uid, 873, 0.002);
  }
  EXPECT_TRUE(r.at(C8, P::THERMAL_CONDUCTIVITY, 0).getNote().empty());
}

// D2's and D3's stated room-temperature values: one resistivity for both
// electrical properties; the diffusivity k / (rho cp) at 293 K, D2's with
// its conductivity curve, D3's 2 % off with the quoted conductivity and the
// grade's density (the stated value implies 7.86 g/cm3).
TEST(ToolSteelsP02, StatedRoomTemperatureValues) {
  const ToolSteels& r = powderAndChromium();
  const struct {
    long uid;
    double within;
  } stated[] = {{D2, 0.002}, {D3, 0.025}};
  for (const auto& s : stated) {
    SCOPED_TRACE(s.uid);
    const BlockOfData& res = r.at(s.uid, P::ELECTRICAL_RESISTIVITY, 0);
    FeAlloysTest::expectTwin(res, r.at(s.uid, P::ELECTRICAL_CONDUCTIVITY, 0), str(res.note));
    const BlockOfData& dif = r.at(s.uid, P::THERMAL_DIFFUSIVITY, 0);
    EXPECT_TRUE(dif.isSinglePointData());
    const double k = valueAt(r.at(s.uid, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293.15);
    const double rhoCp = valueAt(r.at(s.uid, P::DENSITY, 0), P::DENSITY, 293) *
                         valueAt(r.at(s.uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15) * CAL_TO_J;
    const double stored = valueAt(dif, P::THERMAL_DIFFUSIVITY, 293.15);
    EXPECT_NEAR(k / rhoCp, stored, s.within * stored);
  }
  EXPECT_NE(str(r.at(D2, P::THERMAL_DIFFUSIVITY, 0).getReference()), str(r.at(D2, P::SPECIFIC_HEAT, 0).getReference()));
  // The D3 conductivity is the class's one set measured on a stated batch.
  EXPECT_FALSE(r.at(D3, P::THERMAL_CONDUCTIVITY, 0).getComposition().empty());
  for (int i = 0; i < 10; ++i)
    DataTest::forEachDataSet(r.record(i), [&](int p, int q, int o, const BlockOfData& d) {
      if (r.record(i).getUniqueID() != D3 || p != P::THERMAL_CONDUCTIVITY) {
        EXPECT_TRUE(d.getComposition().empty()) << r.record(i).getUniqueID() << "|" << p << "|" << q << "|" << o;
      }
    });
}

// D2's strengths by hardness: each phase names its hardness, its notes the
// grade, hardness and offset; the tensile strength rises with hardness, the
// 0.2 % offset yield stands under it and the 0.02 % one under that; the
// compressive yield stands under the compressive strength at both
// hardnesses, with no 0.02 % offset.
TEST(ToolSteelsP02, D2StrengthsByHardness) {
  const ToolSteels& r = powderAndChromium();
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH;
  const int CS = P::COMPRESSIVE_STRENGTH, CYS = P::COMP_YIELD_STRENGTH;
  double last = 0;
  for (int q = 0; q < 5; ++q) {
    SCOPED_TRACE(q);
    const std::string hardness = r.phaseLabel(D2, UTS, q);
    EXPECT_EQ(0u, hardness.find("hardness HRC "));
    EXPECT_EQ(hardness, r.phaseLabel(D2, YS, q));
    const double uts = valueAt(r.at(D2, UTS, q), UTS, 293.15);
    const double y2 = valueAt(r.at(D2, YS, q, 0), YS, 293.15), y02 = valueAt(r.at(D2, YS, q, 1), YS, 293.15);
    EXPECT_GT(uts, last);
    EXPECT_LT(y2, uts);
    EXPECT_LT(y02, y2);
    last = uts;
    EXPECT_EQ("Hitachi grade SLD, " + hardness, str(r.at(D2, UTS, q).note));
    for (int o : {0, 1})
      EXPECT_EQ("Hitachi grade SLD, " + hardness + ", " + r.orientationLabel(D2, YS, q, o),
                str(r.at(D2, YS, q, o).note));
  }
  EXPECT_EQ("0.2% offset", r.orientationLabel(D2, YS, 0, 0));
  EXPECT_EQ("0.02% offset", r.orientationLabel(D2, YS, 0, 1));
  for (int q : {0, 1}) {
    EXPECT_LT(valueAt(r.at(D2, CYS, q, 0), CYS, 293.15), valueAt(r.at(D2, CS, q), CS, 293.15)) << q;
    EXPECT_EQ(nullptr, r.find(D2, CYS, q, 1)) << q;
    EXPECT_EQ(r.phaseLabel(D2, CS, q), r.phaseLabel(D2, CYS, q)) << q;
  }
  EXPECT_EQ(r.phaseLabel(D2, UTS, 4), r.phaseLabel(D2, CS, 0));
}

// D2's compressive curves at two strain rates (the phases name them, the
// extra numbers carry them) and its rotating-beam fatigue curve at HRC 58,
// all tested at 20 C, stored as 293.15 K while the expansion is referred to
// 293 K; the fatigue note quotes the HRC 58 strengths.
TEST(ToolSteelsP02, D2TestCurves) {
  const ToolSteels& r = powderAndChromium();
  const int C = P::COMP_TRUE_STRESS_STRAIN, SN = P::FATIGUE_S_N_CURVE;
  const double rates[] = {2000, 0.001};
  for (int q : {0, 1}) {
    const BlockOfData& d = r.at(D2, C, q, 0);
    EXPECT_EQ(rates[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q;
    EXPECT_DOUBLE_EQ(293.15, d.getRefTemperatureK()) << q;
    EXPECT_EQ(0.0, d.getTemperature(0)) << q;
    EXPECT_EQ(0.26, d.getTemperature(d.getNumOfEqu())) << q;
    EXPECT_EQ("tested at $$20C$$", r.orientationLabel(D2, C, q, 0)) << q;
  }
  EXPECT_EQ("2000/s", r.phaseLabel(D2, C, 0));
  EXPECT_EQ("0.001/s", r.phaseLabel(D2, C, 1));
  const BlockOfData& sn = r.at(D2, SN, 0, 0);
  EXPECT_DOUBLE_EQ(293.15, sn.getRefTemperatureK());
  EXPECT_EQ(-1.0, sn.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(r.phaseLabel(D2, P::ULTIMATE_TENSILE_STRENGTH, 4), r.phaseLabel(D2, SN, 0));
  const std::string note = str(sn.getNote());
  for (double v : {valueAt(r.at(D2, P::ULTIMATE_TENSILE_STRENGTH, 4), P::ULTIMATE_TENSILE_STRENGTH, 293.15),
                   valueAt(r.at(D2, P::YIELD_STRENGTH, 4, 0), P::YIELD_STRENGTH, 293.15)})
    EXPECT_NE(std::string::npos, note.find(std::to_string((int)v))) << note;
  EXPECT_EQ(293.0, r.at(D2, P::DL_L, 0).getRefTemperatureK());
  EXPECT_GT(valueAt(sn, SN, 1e4), valueAt(sn, SN, 9e5));
}

TEST(ToolSteelsP02, SegmentsMeetAtTheirBreakpoints) {
  const ToolSteels& r = powderAndChromium();
  for (int i = 0; i < 10; ++i) expectSegmentsMeet(r.record(i), 2e-3);
}
