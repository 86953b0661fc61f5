// Elektron 21 and Elektron 43 (WE43C) (zDefineMgAlloysP11): the separator and
// the two records, the datasheet single values (the specific heat converted
// at load, the moduli as given, the resistivity stored twice), the
// expansion groups, and the strength, creep and fatigue curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;

constexpr long E21 = 8986, E43 = 8987;
const WeightedClassRun& run() { return classRun(11, 30, 3); }

double at(const BlockOfData& d, int p, double x) { return FeAlloysTest::valueAt(d, p, x); }
const BlockOfData& set(long uid, int p, int phase, int o = -1) { return run().at(uid, p, phase, o); }

TEST(MgAlloysP11, AppendsASeparatorAndTwoElektronAlloys) {
  expectOnlyItsRecords(run());
  expectSeparator(run().record(0));
  const Material &a = run().record(1), &b = run().record(2);
  EXPECT_EQ(E21, a.getUniqueID());
  EXPECT_EQ("Elektron 21", str(a.getFullName()));
  EXPECT_EQ("B80 MC65410", str(a.getOtherNames()));
  expectDesignations(a, {{0, "M12310"}, {7, "4429"}});
  EXPECT_EQ(E43, b.getUniqueID());
  EXPECT_EQ("Elektron 43 (WE43C)", str(b.getFullName()));
  EXPECT_EQ("B107 B107M", str(b.getOtherNames()));
  expectDesignations(b, {{0, "M18434"}, {4, "WE43C"}, {7, "4485"}});
  EXPECT_EQ(10, countSets(a).singles);
  EXPECT_EQ(7, countSets(a).curves);
  EXPECT_EQ(9, countSets(b).singles);
  EXPECT_EQ(10, countSets(b).curves);
}

// The stored specific heat is the datasheet's J/g-K over 4.184; the moduli
// are E / 2(1 + v) and E / 3(1 - 2v) as written; the diffusivity is
// k / (rho cp) with the density curve at 293 K; the resistivity is stored
// twice.
TEST(MgAlloysP11, DatasheetValues) {
  const struct {
    long uid;
    double cpJoules, E, nu;
  } rows[] = {{E21, 1.086, 44.8, 0.27}, {E43, 0.993, 44.1, 0.3}};
  for (const auto& r : rows) {
    const double cp = at(set(r.uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15);
    EXPECT_NEAR(r.cpJoules / 4.184, cp, 1e-9) << r.uid;
    EXPECT_NEAR(r.E / (2 * (1 + r.nu)), at(set(r.uid, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, 293.15), 1e-7);
    EXPECT_NEAR(r.E / (3 * (1 - 2 * r.nu)), at(set(r.uid, P::BULK_MODULUS, 0), P::BULK_MODULUS, 293.15), 1e-7);
    const double rho = at(set(r.uid, P::DENSITY, 0), P::DENSITY, 293);
    const double fromK =
        at(set(r.uid, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293.15) / (4.184 * cp * rho);
    EXPECT_NEAR(fromK, at(set(r.uid, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, 293.15), 1e-3 * fromK);
    FeAlloysTest::expectTwin(set(r.uid, P::ELECTRICAL_RESISTIVITY, 0), set(r.uid, P::ELECTRICAL_CONDUCTIVITY, 0), "");
    // The expansion group: dL/L zero at 293 K, density 1 / (1 + dL/L)^3 of its 293 K value.
    const BlockOfData& dll = set(r.uid, P::DL_L, 0);
    EXPECT_NEAR(0, at(dll, P::DL_L, 293), 1e-7);
    EXPECT_EQ(str(set(r.uid, P::MTE, 0).getEquation(0)), str(set(r.uid, P::CTE, 0).getEquation(0)));
    EXPECT_NEAR(rho / std::pow(1 + at(dll, P::DL_L, 473.16), 3), at(set(r.uid, P::DENSITY, 0), P::DENSITY, 473.16),
                1e-4);
  }
  EXPECT_EQ(nullptr, run().find(E43, P::PERCENT_ELONGATION, 0));
  EXPECT_TRUE(set(E21, P::PERCENT_ELONGATION, 0).isSinglePointData());
}

// The yield of Elektron 21 stays below its quoted tensile strength; the
// creep set holds its datasheet reference and strain; Elektron 43's fatigue
// curves lie higher with the mean stress and below its tensile strength.
TEST(MgAlloysP11, StrengthCreepAndFatigue) {
  for (double T : {293.0, 400.0, 520.0, 567.0})
    EXPECT_LT(at(set(E21, P::YIELD_STRENGTH, 0, 0), P::YIELD_STRENGTH, T),
              at(set(E21, P::ULTIMATE_TENSILE_STRENGTH, 0, 0), P::ULTIMATE_TENSILE_STRENGTH, T))
        << T;
  const BlockOfData& creep = set(E21, P::CREEP_STRENGTH, 0, 0);
  EXPECT_EQ("Luxfer MEL Technologies product datasheet for WE43B", str(creep.getReference()));
  EXPECT_EQ(0.1, extraValue(creep));
  EXPECT_DOUBLE_EQ(473.15, creep.getRefTemperatureK());
  const int SN = P::FATIGUE_S_N_CURVE;
  const double rs[] = {-1, 0.1, 0.5};
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(rs[o], extraValue(set(E43, SN, 0, o)));
    EXPECT_EQ(80000000, set(E43, SN, 0, o).getTemperature(1));
  }
  const double uts = at(set(E43, P::ULTIMATE_TENSILE_STRENGTH, 0, 0), P::ULTIMATE_TENSILE_STRENGTH, 293);
  for (double n : {2e5, 1e6, 8e7}) {
    EXPECT_GT(at(set(E43, SN, 0, 1), SN, n), at(set(E43, SN, 0, 0), SN, n)) << n;
    EXPECT_GT(at(set(E43, SN, 0, 2), SN, n), at(set(E43, SN, 0, 1), SN, n)) << n;
    EXPECT_LT(at(set(E43, SN, 0, 2), SN, n), uts) << n;
  }
}

}  // namespace
