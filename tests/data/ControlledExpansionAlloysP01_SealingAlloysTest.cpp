// The high-expansion and glass-sealing Alloys 19-2, 22-3, 27, 39, 42,
// 42-6 (426) and Controlled expansion 45 (zDefineControlledExpansionAlloysP01):
// the seven records, the expansion sets read back from one another, the
// data sheets' single values and their resistivity twins, the moduli of
// the dynamic measurements, and the emissivity of molten Alloy 27.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/ControlledExpansionAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace ControlledExpansionAlloysTest;
using P = DefinePropNames;

const Alloys& alloys() {
  static const Alloys run(1, 1, 40, 7);
  return run;
}

const long A19_2 = 9147, A22_3 = 705, A27 = 706, A39 = 707, A42 = 708, A42_6 = 709, CE45 = 710;

double at(long uid, int property, int phase, int orientation, double x) {
  return valueAt(alloys().at(uid, property, phase, orientation), property, x);
}

TEST(ControlledExpansionAlloysP01_SealingAlloys, AppendsSevenAlloysAtTheIndex) {
  // clang-format off
  expectRecords(alloys(), {
      {A19_2, "Alloy 19-2",              "Fe",    {{4, "B753"}},                 "high expansion",           0, 0,       4, 0},
      {A22_3, "Alloy 22-3",              "Fe",    {{4, "B753"}},                 "high expansion",           0, 0,       4, 6},
      {A27,   "Alloy 27",                "Fe",    {{0, "K92801"}, {4, "F256"}},  "glass sealing 27",         0, 0,       4, 9},
      {A39,   "Alloy 39",                "Fe",    {},                            "glass sealing",            0, 0,       12, 0},
      {A42,   "Alloy 42",                "Fe Ni", {{0, "K94100 / K94101"}, {1, "1.3917"}, {4, "F29 / F30"}}, "glass sealing 42 NILO 42", 0, 0, 16, 0},
      {A42_6, "Alloy 42-6 (426)",        "Fe Ni", {{4, "F31"}},                  "glass sealing",            0, 1700.15, 4, 9},
      {CE45,  "Controlled expansion 45", "Fe Ni", {},                            "glass sealing",            0, 0,       9, 0},
  });
  // clang-format on
  // Alloy 27 sets only its melting point, Alloy 42-6 only its liquidus.
  EXPECT_EQ(1700.15, alloys().byId(A27).getTmp());
  for (long uid : {A19_2, A22_3, A39, A42, A42_6, CE45}) EXPECT_EQ(0, alloys().byId(uid).getTmp()) << uid;
}

TEST(ControlledExpansionAlloysP01_SealingAlloys, ExpansionSetsFollowTheLinearExpansion) {
  for (long uid : {A19_2, A22_3, A27, A42_6, CE45}) expectExpansionFollowsDlL(alloys(), uid, 1e-3);
  expectExpansionFollowsDlL(alloys(), A39, 0.01);
  expectExpansionFollowsDlL(alloys(), A42, 0.02);
  // Alloy 42's expansion and mean coefficient start below their reference
  // temperature.
  for (int p : {P::DL_L, P::MTE}) {
    const BlockOfData& d = alloys().at(A42, p, 0);
    EXPECT_EQ(273, d.getTemperature(0));
    EXPECT_EQ(293, d.getRefTemperatureK());
  }
}

// Bare constants as segments: Alloy 42's mean coefficient below 586 K and
// its yield strength above 673 K.
TEST(ControlledExpansionAlloysP01_SealingAlloys, ConstantSegmentsEvaluateToTheirValue) {
  EXPECT_EQ(at(A42, P::MTE, 0, -1, 280), at(A42, P::MTE, 0, -1, 580));
  EXPECT_NEAR(5.29423077e-6, at(A42, P::MTE, 0, -1, 400), 1e-15);
  const BlockOfData& ys = alloys().at(A42, P::YIELD_STRENGTH, 0);
  ASSERT_EQ(3, ys.getNumOfEqu());
  EXPECT_EQ(at(A42, P::YIELD_STRENGTH, 0, -1, 700), at(A42, P::YIELD_STRENGTH, 0, -1, 870));
  EXPECT_NEAR(93, at(A42, P::YIELD_STRENGTH, 0, -1, 800), 1e-5);
  // The supplied segment before it runs down to the same value.
  EXPECT_NEAR(93, at(A42, P::YIELD_STRENGTH, 0, -1, 672.99), 0.1);
  // Alloy 39's mean coefficient is flat to 331.6 K, then rises smoothly.
  EXPECT_EQ(at(A39, P::MTE, 0, -1, 300), at(A39, P::MTE, 0, -1, 331));
  EXPECT_NEAR(at(A39, P::MTE, 0, -1, 331.5), at(A39, P::MTE, 0, -1, 331.7), 1e-12);
}

// The data sheets' room-temperature values: strengths of annealed strip
// (history 950), the resistivity twice, specific heats from J/g-K.
TEST(ControlledExpansionAlloysP01_SealingAlloys, DataSheetSingleValues) {
  struct Case {
    long uid;
    double rho;
    double cpJoules;  // 0: none
  };
  // clang-format off
const Case CASES[] = {
      {A22_3, 7.7e-7, 0}, {A27, 6.3e-7, 0.59}, {A42_6, 9.5e-7, 0.5}};
  // clang-format on
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.uid);
    IntermetallicsTest::expectPair(alloys().byId(c.uid), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1,
                                   "");
    EXPECT_DOUBLE_EQ(c.rho, at(c.uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    EXPECT_NEAR(1 / c.rho, at(c.uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-9 / c.rho);
    EXPECT_EQ(0u, str(alloys().at(c.uid, P::ELECTRICAL_CONDUCTIVITY, 0).getNote())
                      .find(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY)));
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
      const BlockOfData& d = alloys().at(c.uid, p, 0);
      EXPECT_TRUE(d.isSinglePointData());
      EXPECT_EQ("annealed", alloys().phaseLabel(c.uid, p, 0));
      EXPECT_EQ("950", str(d.getAddEditHistoryVersionStr()));
    }
    EXPECT_GT(at(c.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15), at(c.uid, P::YIELD_STRENGTH, 0, -1, 293.15));
    if (c.cpJoules > 0) {
      EXPECT_NEAR(c.cpJoules * ConstantsForSinglePointData::JOULES_TO_CALS, at(c.uid, P::SPECIFIC_HEAT, 0, -1, 293.15),
                  1e-9);
    }
  }
  // The 42-6 sheet's diffusivity is k / (cp density) with the density of
  // the expansion set; the Alloy 27 sheet's implies 7.95 g/cm3, above the
  // 7.64 g/cm3 of a 28 % chromium iron: the sheet's own value.
  auto impliedDensity = [&](long uid) {
    return at(uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15) /
           (4.184 * at(uid, P::SPECIFIC_HEAT, 0, -1, 293.15) * at(uid, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15));
  };
  EXPECT_NEAR(at(A42_6, P::DENSITY, 0, -1, 293), impliedDensity(A42_6), 0.01);
  EXPECT_NEAR(7.95, impliedDensity(A27), 0.01);
  EXPECT_EQ("950", str(alloys().at(A42_6, P::THERMAL_CONDUCTIVITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("948", str(alloys().at(A27, P::THERMAL_CONDUCTIVITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("annealed", alloys().orientationLabel(A27, P::ELASTIC_MODULUS, 0, 0));
}

// Each property keeps its own phase label: Alloy 42-6's expansion and
// density are on "annealed", its other sets and the other alloys' thermal
// sets on "solid".
TEST(ControlledExpansionAlloysP01_SealingAlloys, PhaseLabelsByProperty) {
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) EXPECT_EQ("annealed", alloys().phaseLabel(A42_6, p, 0)) << p;
  EXPECT_EQ("solid", alloys().phaseLabel(A42_6, P::ELASTIC_MODULUS, 0));
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    EXPECT_EQ("annealed", alloys().phaseLabel(A39, p, 0)) << p;
    EXPECT_EQ("annealed", alloys().phaseLabel(A42, p, 0)) << p;
  }
  EXPECT_EQ("solid", alloys().phaseLabel(A42, P::DL_L, 0));
}

// The dynamic measurements give the shear and bulk moduli; the Young's
// modulus and Poisson's ratio follow from them.
TEST(ControlledExpansionAlloysP01_SealingAlloys, ModuliFollowFromShearAndBulk) {
  for (long uid : {A39, A42}) {
    SCOPED_TRACE(uid);
    for (double T = 300; T <= 1370; T += 107) {
      const double G = at(uid, P::SHEAR_MODULUS, 0, -1, T), B = at(uid, P::BULK_MODULUS, 0, -1, T);
      EXPECT_NEAR(9 * B * G / (3 * B + G), at(uid, P::ELASTIC_MODULUS, 0, -1, T), 0.005 * 150) << T;
      EXPECT_NEAR((3 * B - 2 * G) / (2 * (3 * B + G)), at(uid, P::POISSONS_RATIO, 0, -1, T), 0.003) << T;
    }
  }
  EXPECT_EQ("bal. Fe, 38.8 Ni (wt %)", str(alloys().at(A39, P::SHEAR_MODULUS, 0).getComposition()));
  EXPECT_EQ("", str(alloys().at(A42, P::SHEAR_MODULUS, 0).getComposition()));
}

// Molten Alloy 27 (phase 1) above its melting point; everything else of
// the alloy is solid.
TEST(ControlledExpansionAlloysP01_SealingAlloys, Alloy27EmissivityIsOfTheLiquid) {
  const BlockOfData& d = alloys().at(A27, P::NORMAL_TOTAL_EMISSIVITY, 1);
  EXPECT_EQ("liquid", alloys().phaseLabel(A27, P::NORMAL_TOTAL_EMISSIVITY, 1));
  EXPECT_GT(d.getTemperature(0), alloys().byId(A27).getTmp());
  EXPECT_EQ("976", str(d.getAddEditHistoryVersionStr()));
  EXPECT_EQ(nullptr, alloys().find(A27, P::NORMAL_TOTAL_EMISSIVITY, 0));
  const double e0 = valueAt(d, P::NORMAL_TOTAL_EMISSIVITY, 1783), e1 = valueAt(d, P::NORMAL_TOTAL_EMISSIVITY, 1922);
  EXPECT_GT(e0, 0.5);
  EXPECT_LT(e1, 1.0);
  EXPECT_LT(e0, e1);
}

// Controlled expansion 45's twin sits on orientation 0 with the tested
// sample; the conductivity is the resistivity's reciprocal.
TEST(ControlledExpansionAlloysP01_SealingAlloys, AnnealedFe46NiResistivityTwin) {
  IntermetallicsTest::expectPair(alloys().byId(CE45), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, 0, "");
  const BlockOfData& rho = alloys().at(CE45, P::ELECTRICAL_RESISTIVITY, 0, 0);
  const BlockOfData& sigma = alloys().at(CE45, P::ELECTRICAL_CONDUCTIVITY, 0, 0);
  EXPECT_EQ(str(rho.getComposition()), str(sigma.getComposition()));
  EXPECT_EQ("annealed", alloys().orientationLabel(CE45, P::ELECTRICAL_RESISTIVITY, 0, 0));
  for (double T : {285.0, 335.0, 385.0})
    EXPECT_NEAR(1 / valueAt(rho, P::ELECTRICAL_RESISTIVITY, T), valueAt(sigma, P::ELECTRICAL_CONDUCTIVITY, T), 1.0)
        << T;
  EXPECT_EQ(str(rho.getNote()) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
            str(sigma.getNote()));
  EXPECT_EQ(nullptr, alloys().find(CE45, P::ELECTRICAL_RESISTIVITY, 0));
}

}  // namespace
