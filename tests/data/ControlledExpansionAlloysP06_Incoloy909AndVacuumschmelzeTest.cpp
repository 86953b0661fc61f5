// Incoloy 909 and Vacuumschmelze's Vacon and Vacovit sealing alloys
// (zDefineControlledExpansionAlloysP06): the nine records, the expansion
// sets read back from one another, Incoloy 909's labels by property and its
// rupture on the master curve, the constant segments of the Vacovits'
// coefficients and the sets Vacovit 500 and 511 share.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/ControlledExpansionAlloysTestSupport.h"
#include "data/RefractoryAlloysTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "support/LarsonMillerCheck.h"

namespace {

using namespace ControlledExpansionAlloysTest;
using P = DefinePropNames;

const Alloys& alloys() {
  static const Alloys run(6, 6, 90, 9);
  return run;
}

const long I909 = 722, V11 = 723, V20 = 724, V70 = 725, CF25 = 726, V485 = 727, V500 = 728, V511 = 729;

double at(long uid, int property, int phase, int orientation, double x) {
  return valueAt(alloys().at(uid, property, phase, orientation), property, x);
}

TEST(ControlledExpansionAlloysP06_Incoloy909AndVacuumschmelze, AppendsNineRecordsAtTheIndex) {
  // clang-format off
  expectRecords(alloys(), {
      {I909, "Incoloy 909", "Fe Ni", {{0, "N19909"}}, "Pyromet Alloy CTX-909", 1668.15, 1703.15, 20, 0},
      {-1,   "-----",       "Fe Ni"},
      {V11,  "Vacon 11",    "Fe",    {{1, "1.3981"}}, "",     0, 0, 4, 0},
      {V20,  "Vacon 20",    "Fe",    {},              "",     0, 0, 4, 0},
      {V70,  "Vacon 70",    "Fe",    {{1, "1.3962"}}, "",     0, 0, 4, 0},
      {CF25, "Vacon CF 25", "Co",    {},              "",     0, 0, 4, 0},
      {V485, "Vacovit 485", "Fe Ni", {{1, "2.4486"}}, "",     0, 0, 4, 0},
      {V500, "Vacovit 500", "Ni Fe", {{1, "2.4478"}}, "4J50", 0, 0, 10, 0},
      {V511, "Vacovit 511", "Ni Fe", {{1, "2.4480"}}, "",     0, 0, 9, 0},
  });
  // clang-format on
}

TEST(ControlledExpansionAlloysP06_Incoloy909AndVacuumschmelze, ExpansionSetsFollowTheLinearExpansion) {
  expectExpansionFollowsDlL(alloys(), I909, 0.01);
  for (long uid : {V11, V20, V70, CF25, V485, V500, V511}) expectExpansionFollowsDlL(alloys(), uid, 0.025);
  for (long uid : {I909, V11, V20, V70, CF25, V485, V500, V511}) {
    EXPECT_EQ(293, alloys().at(uid, P::DL_L, 0).getRefTemperatureK()) << uid;
    EXPECT_EQ(293, alloys().at(uid, P::MTE, 0).getRefTemperatureK()) << uid;
    EXPECT_EQ(0, alloys().at(uid, P::DENSITY, 0).getRefTemperatureK()) << uid;
  }
  EXPECT_EQ(853.16, alloys().at(V485, P::DENSITY, 0).getTemperature(1));
  EXPECT_EQ(873.16, alloys().at(V485, P::DL_L, 0).getTemperature(2));
  EXPECT_EQ(nullptr, alloys().find(V500, P::CTE, 0));
  EXPECT_EQ(nullptr, alloys().find(V511, P::SPECIFIC_HEAT, 0));
  EXPECT_EQ(nullptr, alloys().find(V511, P::THERMAL_DIFFUSIVITY, 0));
}

// Bare constants: Vacovit 500's mean coefficient to 573 K, Vacovit 511's
// from 473 K to 773 K and its coefficient to 673 K, whose expansion is
// that constant times T - 293.
TEST(ControlledExpansionAlloysP06_Incoloy909AndVacuumschmelze, VacovitConstantSegments) {
  EXPECT_EQ(at(V500, P::MTE, 0, -1, 300), at(V500, P::MTE, 0, -1, 570));
  EXPECT_NEAR(at(V500, P::MTE, 0, -1, 572.99), at(V500, P::MTE, 0, -1, 573.01), 1e-10);
  EXPECT_EQ(at(V511, P::MTE, 0, -1, 480), at(V511, P::MTE, 0, -1, 770));
  const double c = at(V511, P::CTE, 0, -1, 300);
  EXPECT_EQ(c, at(V511, P::CTE, 0, -1, 670));
  EXPECT_NEAR(c * (500 - 293), at(V511, P::DL_L, 0, -1, 500), 1e-10);
  EXPECT_NEAR(at(V511, P::MTE, 0, -1, 600), c, 0.01 * c);
}

// Vacovit 500 and 511 share their conductivity and elastic constants: the
// same curves, tested samples, notes and references.
TEST(ControlledExpansionAlloysP06_Incoloy909AndVacuumschmelze, VacovitsShareTheirThermalAndElasticSets) {
  for (int p : {P::THERMAL_CONDUCTIVITY, P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS}) {
    SCOPED_TRACE(p);
    const BlockOfData& a = alloys().at(V500, p, 0);
    const BlockOfData& b = alloys().at(V511, p, 0);
    EXPECT_TRUE(FeAlloysTest::sameCurve(a, b));
    EXPECT_EQ(str(a.getComposition()), str(b.getComposition()));
    EXPECT_EQ(str(a.getNote()), str(b.getNote()));
    EXPECT_EQ(str(a.getReference()), str(b.getReference()));
  }
  EXPECT_EQ(273, alloys().at(V500, P::THERMAL_CONDUCTIVITY, 0).getTemperature(0));
  EXPECT_EQ(258, alloys().at(V500, P::SPECIFIC_HEAT, 0).getTemperature(0));
  // Young's modulus and Poisson's ratio follow from the shear and bulk
  // moduli.
  for (double T = 300; T <= 1370; T += 107) {
    const double G = at(V500, P::SHEAR_MODULUS, 0, -1, T), B = at(V500, P::BULK_MODULUS, 0, -1, T);
    EXPECT_NEAR(9 * B * G / (3 * B + G), at(V500, P::ELASTIC_MODULUS, 0, -1, T), 0.8) << T;
    EXPECT_NEAR((3 * B - 2 * G) / (2 * (3 * B + G)), at(V500, P::POISSONS_RATIO, 0, -1, T), 0.003) << T;
  }
}

// Incoloy 909: "solid", "age hardened" and "smooth bar" on phase 0 by
// property; the hardened alloy's thermal and electrical sets at orientation
// level; its rupture lines on the master curve.
TEST(ControlledExpansionAlloysP06_Incoloy909AndVacuumschmelze, Incoloy909LabelsAndRupture) {
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    EXPECT_EQ("age hardened", alloys().phaseLabel(I909, p, 0)) << p;
  }
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::ELECTRICAL_RESISTIVITY,
                P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ(nullptr, alloys().find(I909, p, 0)) << p;
    EXPECT_EQ("precipitation hardened", alloys().orientationLabel(I909, p, 0, 0)) << p;
  }
  IntermetallicsTest::expectPair(alloys().byId(I909), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, 0, "");
  EXPECT_EQ("precipitation hardened", str(alloys().at(I909, P::ELECTRICAL_RESISTIVITY, 0, 0).getNote()));
  EXPECT_EQ("smooth bar", alloys().phaseLabel(I909, P::STRESS_RUPTURE, 0));
  const BlockOfData& master = alloys().at(I909, P::STRESS_RUPTURE, 0, 3);
  RefractoryAlloysTest::expectMasterCurve(master, 21, 810, 923, 6);
  EXPECT_EQ(str(ConstantsForCreepFatigueData::LARSON_MILLER_STRESS_RUPTURE_REFERENCE), str(master.getReference()));
  const int FAHRENHEIT[] = {1000, 1100, 1200};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = alloys().at(I909, P::STRESS_RUPTURE, 0, o);
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(FAHRENHEIT[o]), d.getRefTemperatureK());
    // The quoted 1100 F line parts from the master curve by up to 6 %.
    LarsonMillerCheck::expectOnMaster(d, P::STRESS_RUPTURE, master, d.getRefTemperatureK(), 21,
                                      LarsonMillerCheck::logTimes(d, 4), o == 1 ? 0.08 : 0.02);
  }
  EXPECT_EQ(2, alloys().at(I909, P::STRESS_RUPTURE, 0, 1).getNumOfEqu());
}

}  // namespace
