// The high-speed steels M50 and M62, the oil-hardening steels O1, O2 and
// O6, the mould steel P20 with "P20 + S" and "P20 + Ni", and the
// shock-resisting steel S2 of zDefineToolSteelsP11, in three groups behind
// separators: their records and sets, O1's strengths entered in ksi, the
// expansion groups (by condition for P20 + S, in two pieces for P20 + Ni),
// the shared steel curves, the diffusivities, O1's compressive curves,
// M50's very-high-cycle fatigue of a tested lot, and segments that meet.
#include <gtest/gtest.h>

#include <string>

#include "data/ToolSteelsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ToolSteelsTest;
using P = DefinePropNames;

const ToolSteels& m50ToS2() {
  static const ToolSteels s(11, 11, 40, 12);
  return s;
}

constexpr long M50 = 2877, M62 = 2878, O1 = 2879, O2 = 2880, O6 = 2881, P20 = 2882, P20S = 2967, P20NI = 2970,
               S2 = 2883;
constexpr double KSI_TO_MPA = 6.895;

// The version of an M50 set: the tested lot's data came later.
std::string m50Version(int p) {
  return p == P::FATIGUE_S_N_CURVE ? "994" : p == P::ELASTIC_MODULUS ? "948 994" : "948";
}

}  // namespace

TEST(ToolSteelsP11, NineSteelsInFourGroups) {
  const ToolSteels& r = m50ToS2();
  expectRecordsInARow(r, {M50, M62, -1, O1, O2, O6, -1, P20, P20S, P20NI, -1, S2});
  for (int i : {2, 6, 10}) {
    EXPECT_EQ(Material::BREAK_STRING, r.record(i).getFullName());
    EXPECT_EQ(0, DataTest::countDataSets(r.record(i)));
  }
  EXPECT_EQ(11, DataTest::countDataSets(r.byId(M50)));
  DataTest::forEachDataSet(r.byId(M50), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(m50Version(p), str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
  });
  expectSetsByProperty(r.byId(M62), {{P::THERMAL_CONDUCTIVITY, 1, 0}}, 6, {}, "");
  expectSetsByProperty(
      r.byId(O1),
      {{P::ULTIMATE_TENSILE_STRENGTH, 0, 6}, {P::PERCENT_ELONGATION, 0, 6}, {P::COMP_TRUE_STRESS_STRAIN, 2, 0}}, 28, {},
      "");
  expectSetsByProperty(r.byId(O2), {{P::BULK_MODULUS, 1, 0}, {P::THERMAL_DIFFUSIVITY, 1, 0}}, 11, {}, "");
  expectSetsByProperty(r.byId(O6), {{P::DL_L, 1, 0}}, 4, {}, "");
  expectSetsByProperty(r.byId(P20), {{P::ELASTIC_MODULUS, 1, 0}}, 6, {}, "");
  expectSetsByProperty(r.byId(P20S), {{P::DL_L, 2, 0}, {P::THERMAL_CONDUCTIVITY, 2, 0}}, 10, {}, "");
  expectSetsByProperty(r.byId(P20NI), {{P::CTE, 1, 0}}, 5, {}, "");
  expectSetsByProperty(r.byId(S2), {{P::SPECIFIC_HEAT, 1, 0}, {P::POISSONS_RATIO, 1, 0}}, 9, {}, "");
}

// O1's strengths by tempering temperature are entered in ksi and stored in
// MPa, its elongations as given; harder tempers are stronger and less
// ductile, each yield under its tensile strength.
TEST(ToolSteelsP11, O1StrengthsByTempering) {
  const ToolSteels& r = m50ToS2();
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION;
  EXPECT_NEAR(250 * KSI_TO_MPA, valueAt(r.at(O1, UTS, 0, 0), UTS, 293.15), 1e-3);
  EXPECT_NEAR(27.0, valueAt(r.at(O1, EL, 0, 5), EL, 293.15), 1e-9);
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const double uts = valueAt(r.at(O1, UTS, 0, o), UTS, 293.15);
    EXPECT_LT(valueAt(r.at(O1, YS, 0, o), YS, 293.15), uts);
    EXPECT_NE(std::string::npos, str(r.at(O1, UTS, 0, o).note).find(r.orientationLabel(O1, UTS, 0, o)));
    if (o > 0) {
      EXPECT_LT(uts, valueAt(r.at(O1, UTS, 0, o - 1), UTS, 293.15));
      EXPECT_GT(valueAt(r.at(O1, EL, 0, o), EL, 293.15), valueAt(r.at(O1, EL, 0, o - 1), EL, 293.15));
    }
  }
}

// The expansion groups hold together: the one-piece groups from 293 K,
// P20 + S by condition, and P20 + Ni in two pieces whose coefficient breaks
// at 403 K, continuous there; M50's quoted group starts at 200 K.
TEST(ToolSteelsP11, ExpansionGroups) {
  const ToolSteels& r = m50ToS2();
  const std::pair<long, double> groups[] = {{M62, 873.16}, {O1, 973.16},  {O2, 923.16},
                                            {O6, 773.16},  {P20, 973.16}, {S2, 1023.16}};
  for (const auto& g : groups) expectExpansionGroup(r, g.first, g.second, 323, 0.002);
  for (int o : {0, 1}) {
    SCOPED_TRACE(o);
    const BlockOfData& dll = r.at(P20S, P::DL_L, 0, o);
    expectFollowsLinearExpansion(dll, r.at(P20S, P::DENSITY, 0, o), &r.at(P20S, P::CTE, 0, o), 0.002);
    expectCoefficientsFollowLinearExpansion(dll, r.at(P20S, P::CTE, 0, o), r.at(P20S, P::MTE, 0, o), 323, 0.002);
  }
  const BlockOfData &dll = r.at(P20NI, P::DL_L, 0), &cte = r.at(P20NI, P::CTE, 0);
  EXPECT_EQ(473.0, dll.getTemperature(1));
  EXPECT_EQ(403.0, cte.getTemperature(1));
  expectFollowsLinearExpansion(dll, r.at(P20NI, P::DENSITY, 0), &cte, 0.005);
  expectCoefficientsFollowLinearExpansion(dll, cte, r.at(P20NI, P::MTE, 0), 323, 0.005);
  EXPECT_EQ(200.0, r.at(M50, P::DL_L, 0).getTemperature(0));
  EXPECT_EQ(200.0, r.at(M50, P::DENSITY, 0).getTemperature(0));
}

// O1, O2 and S2 carry the shared steel specific heat, O2 and S2 the shared
// elastic constants; O1's and O2's diffusivities are k / (rho cp) with it;
// P20 + S conducts better annealed than hardened.
TEST(ToolSteelsP11, SharedCurvesAndDiffusivities) {
  const ToolSteels& r = m50ToS2();
  for (long uid : {O2, S2}) {
    FeAlloysTest::expectSameCurve(r.at(O1, P::SPECIFIC_HEAT, 0), r.at(uid, P::SPECIFIC_HEAT, 0));
    for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS})
      FeAlloysTest::expectSameCurve(r.at(O2, p, 0), r.at(S2, p, 0));
  }
  expectDiffusivityFollows(r.at(O1, P::THERMAL_DIFFUSIVITY, 0), r.at(O1, P::THERMAL_CONDUCTIVITY, 0),
                           r.at(O1, P::DENSITY, 0), r.at(O1, P::SPECIFIC_HEAT, 0), 673.16, 0.004);
  expectDiffusivityFollows(r.at(O2, P::THERMAL_DIFFUSIVITY, 0), r.at(O2, P::THERMAL_CONDUCTIVITY, 0),
                           r.at(O2, P::DENSITY, 0), r.at(O2, P::SPECIFIC_HEAT, 0), 923.16, 0.005);
  EXPECT_FALSE(r.at(O2, P::THERMAL_CONDUCTIVITY, 0).getComposition().empty());
  for (double T = 293; T <= 573; T += 28)
    EXPECT_GT(valueAt(r.at(P20S, P::THERMAL_CONDUCTIVITY, 0, 0), P::THERMAL_CONDUCTIVITY, T),
              valueAt(r.at(P20S, P::THERMAL_CONDUCTIVITY, 0, 1), P::THERMAL_CONDUCTIVITY, T))
        << T;
}

// O1's compressive curves: one phase per strain rate, tested at 20 C
// (converted at load); the split-bar curve at 2000/s above the 0.001/s one,
// both rising with strain.
TEST(ToolSteelsP11, O1CompressiveCurves) {
  const ToolSteels& r = m50ToS2();
  expectSplitBarAboveQuasiStatic(r, O1, 0.24);
}

// M50's very-high-cycle fatigue: three test temperatures converted from C,
// fully reversed, on the tested lot of its modulus; the hotter curves end
// in a flat run.
TEST(ToolSteelsP11, M50FatigueOfATestedLot) {
  const ToolSteels& r = m50ToS2();
  const int SN = P::FATIGUE_S_N_CURVE;
  const std::string lot = str(r.at(M50, P::ELASTIC_MODULUS, 0, 0).getComposition());
  EXPECT_NE(str(r.byId(M50).getComposition()), lot);
  const double celsius[] = {22, 200, 300};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = r.at(M50, SN, 0, o);
    EXPECT_DOUBLE_EQ(celsius[o] + 273.15, d.getRefTemperatureK());
    EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(lot, str(d.getComposition()));
    EXPECT_EQ(o == 0 ? 1 : 2, d.getNumOfEqu());
    if (o > 0) {
      EXPECT_DOUBLE_EQ(valueAt(d, SN, d.getTemperature(1) * 1.1), valueAt(d, SN, d.getTemperature(2)));
    }
  }
}

TEST(ToolSteelsP11, SegmentsMeetAtTheirBreakpoints) {
  const ToolSteels& r = m50ToS2();
  for (int i = 0; i < 12; ++i) expectSegmentsMeet(r.record(i), 2e-3, {{P::SPECIFIC_HEAT, 0, -1}});
}
