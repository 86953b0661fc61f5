// The DuraTech and CarTech grades and, after a separator, E945, ELMAX,
// QRO 90 SUPREME and TLS 2367 of zDefineToolSteelsP17: their records and
// sets, the expansion groups (two grades' by condition), the texts one
// powder grade carries under two names, the makers' stated values, E945's
// constant-density diffusivity, QRO 90 SUPREME's strengths, and segments
// that meet.
#include <gtest/gtest.h>

#include <string>

#include "data/ToolSteelsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ToolSteelsTest;
using P = DefinePropNames;

const ToolSteels& p17() {
  static const ToolSteels s(17, 17, 40, 13);
  return s;
}

constexpr long NINE = 2896, D20CV = 2897, XHP = 11723, MM204 = 11725, MM23 = 11726, MM420 = 11727, A11 = 11728,
               HS30 = 11729, E945 = 11720, ELMAX = 2900, QRO = 2901, TLS = 2894;

}  // namespace

TEST(ToolSteelsP17, TwelveSteelsBehindOneSeparator) {
  const ToolSteels& r = p17();
  expectRecordsInARow(r, {NINE, D20CV, XHP, MM204, MM23, MM420, A11, HS30, -1, E945, ELMAX, QRO, TLS});
  EXPECT_EQ(0, DataTest::countDataSets(r.record(8)));
  for (long uid : {NINE, XHP, TLS}) expectSetsByProperty(r.byId(uid), {{P::DL_L, 1, 0}}, 4, {}, "");
  for (long uid : {D20CV, MM204, MM23})
    expectSetsByProperty(r.byId(uid), {{P::ELASTIC_MODULUS, 0, 1}, {P::MTE, 1, 0}}, 6, {}, "");
  expectSetsByProperty(r.byId(MM420), {{P::ELASTIC_MODULUS, 0, 1}}, 5, {}, "");
  expectSetsByProperty(r.byId(A11), {{P::DL_L, 2, 0}, {P::ELASTIC_MODULUS, 0, 1}}, 9, {}, "");
  expectSetsByProperty(r.byId(HS30), {{P::BULK_MODULUS, 0, 1}, {P::SPECIFIC_HEAT, 0, 1}}, 9, {}, "");
  expectSetsByProperty(r.byId(E945), {{P::DENSITY, 0, 1}, {P::DL_L, 0, 0}}, 5, {}, "");
  expectSetsByProperty(r.byId(ELMAX), {{P::THERMAL_CONDUCTIVITY, 1, 0}}, 6, {}, "");
  expectSetsByProperty(r.byId(QRO), {{P::PERCENT_ELONGATION, 1, 0}}, 9, {}, "");
}

// Every expansion group holds together, DuraTech NINE's quoted one within
// the 1 % its mean coefficient keeps from the secant above 100 C; CTS XHP
// and A11-LVC hold theirs by condition only.
TEST(ToolSteelsP17, ExpansionGroupsHoldTogether) {
  const ToolSteels& r = p17();
  expectExpansionGroup(r, NINE, 811, 373, 0.01);
  const std::pair<long, double> groups[] = {{D20CV, 773.16}, {MM204, 773.16}, {MM23, 923.16}, {MM420, 588.71},
                                            {HS30, 923.16},  {ELMAX, 673.16}, {QRO, 873.16},  {TLS, 1088.71}};
  for (const auto& g : groups) expectExpansionGroup(r, g.first, g.second, 323, 0.002);
  const std::pair<long, int> conditions[] = {{XHP, 0}, {A11, 0}, {A11, 1}};
  for (const auto& c : conditions) {
    SCOPED_TRACE(testing::Message() << c.first << " condition " << c.second);
    const BlockOfData& dll = r.at(c.first, P::DL_L, 0, c.second);
    EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-7);
    expectFollowsLinearExpansion(dll, r.at(c.first, P::DENSITY, 0, c.second), &r.at(c.first, P::CTE, 0, c.second),
                                 0.002);
    expectCoefficientsFollowLinearExpansion(dll, r.at(c.first, P::CTE, 0, c.second), r.at(c.first, P::MTE, 0, c.second),
                                            323, 0.002);
    for (int p : {P::DL_L, P::DENSITY, P::MTE, P::CTE}) EXPECT_EQ(nullptr, r.find(c.first, p, 0)) << p;
  }
  EXPECT_EQ("annealed", r.orientationLabel(XHP, P::DL_L, 0, 0));
  EXPECT_EQ("hardened & tempered", r.orientationLabel(A11, P::DL_L, 0, 1));
  for (double T = 323; T <= 1061; T += 41)
    EXPECT_LT(valueAt(r.at(A11, P::MTE, 0, 1), P::MTE, T), valueAt(r.at(A11, P::MTE, 0, 0), P::MTE, T)) << T;
}

// DuraTech 20CV and Micro-Melt 20-4, one grade under two makers' names,
// carry the same expansion texts and stated values from their own makers'
// sheets; Micro-Melt 23 and HS30 state 0.418 J/(g K); HS30's stated
// elastic constants agree with one another.
TEST(ToolSteelsP17, SharedTextsAndStatedValues) {
  const ToolSteels& r = p17();
  for (int p : {P::DL_L, P::DENSITY, P::MTE, P::CTE, P::ELASTIC_MODULUS, P::THERMAL_CONDUCTIVITY})
    ElementTest::expectSameSegments(r.at(D20CV, p, 0), r.at(MM204, p, 0));
  EXPECT_NE(str(r.at(D20CV, P::DL_L, 0).getReference()), str(r.at(MM204, P::DL_L, 0).getReference()));
  for (long uid : {MM23, HS30}) {
    const BlockOfData& cp = r.at(uid, P::SPECIFIC_HEAT, 0);
    EXPECT_TRUE(cp.isSinglePointData()) << uid;
    EXPECT_DOUBLE_EQ(293.15, cp.getTemperature(0)) << uid;
    EXPECT_NEAR(0.418 / 4.184, valueAt(cp, P::SPECIFIC_HEAT, 293.15), 1e-6) << uid;
  }
  auto stated = [&](int p) { return valueAt(r.at(HS30, p, 0), p, 293.15); };
  const double e = stated(P::ELASTIC_MODULUS), v = stated(P::POISSONS_RATIO);
  EXPECT_NEAR(e / (2 * (1 + v)), stated(P::SHEAR_MODULUS), 1e-3 * e);
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), stated(P::BULK_MODULUS), 1e-3 * e);
}

// E945's diffusivity is k / (rho cp) at its stated density, its curves end
// at 874 K; QRO 90 SUPREME's strengths run to 1023.16 K, past its thermal
// curves, the elongation in two segments split at 573 K.
TEST(ToolSteelsP17, E945ThermalCurvesAndQro90Strengths) {
  const ToolSteels& r = p17();
  const BlockOfData& rho = r.at(E945, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_TRUE(rho.note.empty() && rho.getReference().empty());
  expectDiffusivityFollows(r.at(E945, P::THERMAL_DIFFUSIVITY, 0), r.at(E945, P::THERMAL_CONDUCTIVITY, 0), rho,
                           r.at(E945, P::SPECIFIC_HEAT, 0), 874, 0.002);
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::ELASTIC_MODULUS})
    EXPECT_EQ(874.0, r.at(E945, p, 0).getTemperature(1)) << p;
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    const BlockOfData& d = r.at(QRO, p, 0);
    EXPECT_EQ(1023.16, d.getTemperature(d.getNumOfEqu())) << p;
  }
  EXPECT_EQ(573.0, r.at(QRO, P::PERCENT_ELONGATION, 0).getTemperature(1));
  EXPECT_EQ(873.16, r.at(QRO, P::THERMAL_CONDUCTIVITY, 0).getTemperature(1));
}

TEST(ToolSteelsP17, SegmentsMeetAtTheirBreakpoints) {
  const ToolSteels& r = p17();
  for (int i = 0; i < 13; ++i) expectSegmentsMeet(r.record(i), 2e-3);
}
