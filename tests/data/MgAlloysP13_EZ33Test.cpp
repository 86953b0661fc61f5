// EZ33 (zDefineMgAlloysP13): the separator and the record, the solid's and
// the melt's expansion ties, the melt's diffusivity, the resistivity by
// condition, the rupture and creep curves on their master curves, and both
// families of isochronous curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;

constexpr long EZ33 = 1697;
const WeightedClassRun& run() { return classRun(13, 30, 2); }

double at(const BlockOfData& d, int p, double x) { return FeAlloysTest::valueAt(d, p, x); }
const BlockOfData& set(int p, int phase, int o = -1) { return run().at(EZ33, p, phase, o); }

TEST(MgAlloysP13, AppendsASeparatorAndEZ33) {
  expectOnlyItsRecords(run());
  expectSeparator(run().record(0));
  const Material& m = run().record(1);
  EXPECT_EQ(EZ33, m.getUniqueID());
  EXPECT_EQ("EZ33", str(m.getFullName()));
  EXPECT_EQ("ZRE1", str(m.getOtherNames()));
  expectDesignations(m, {{0, "M12330"}, {1, "3.5103"}, {7, "4442"}, {2, "MgRE3Zn2Zr"}});
  EXPECT_EQ(818.15, m.getTsol());
  EXPECT_EQ(918.15, m.getTliq());
  EXPECT_EQ(3, countSets(m).singles);
  EXPECT_EQ(108, countSets(m).curves);
  EXPECT_EQ(55, countSets(m, P::ISOCHRONOUS_CREEP).curves);
  EXPECT_EQ(26, countSets(m, P::CREEP_STRENGTH).curves);
}

// The melt: dL/L from its density and zero at 913 K, the coefficients from
// dL/L, the diffusivity k / (rho cp); the solid's quoted group as given.
TEST(MgAlloysP13, MeltExpansionAndDiffusivity) {
  const BlockOfData &dll = set(P::DL_L, 1), &rho = set(P::DENSITY, 1), &mte = set(P::MTE, 1), &cte = set(P::CTE, 1);
  EXPECT_NEAR(0, at(dll, P::DL_L, 913), 1e-7);
  for (double T : {950.0, 1000.0, 1073.15}) {
    const double e = at(dll, P::DL_L, T), h = 0.01;
    EXPECT_NEAR(std::cbrt(at(rho, P::DENSITY, 913) / at(rho, P::DENSITY, T)) - 1, e, 2e-5) << T;
    EXPECT_NEAR(e, (T - 913) * at(mte, P::MTE, T), 1e-9) << T;
    EXPECT_NEAR((at(dll, P::DL_L, T + h) - at(dll, P::DL_L, T - h)) / (2 * h), at(cte, P::CTE, T), 1e-9) << T;
    const double fromK = at(set(P::THERMAL_CONDUCTIVITY, 1), P::THERMAL_CONDUCTIVITY, T) /
                         (4.184 * at(set(P::SPECIFIC_HEAT, 1), P::SPECIFIC_HEAT, T) * at(rho, P::DENSITY, T));
    EXPECT_NEAR(fromK, at(set(P::THERMAL_DIFFUSIVITY, 1), P::THERMAL_DIFFUSIVITY, T), 0.01 * fromK) << T;
  }
  EXPECT_LT(at(rho, P::DENSITY, 913), at(set(P::DENSITY, 0), P::DENSITY, 773.16));
  EXPECT_EQ("948 994", str(set(P::DENSITY, 0).getAddEditHistoryVersionStr()));
}

TEST(MgAlloysP13, ResistivityByCondition) {
  const char* conditions[] = {"as-cast", "cast, aged", "T5 temper, sand cast"};
  for (int o = 0; o < 3; ++o)
    FeAlloysTest::expectTwin(set(P::ELECTRICAL_RESISTIVITY, 0, o), set(P::ELECTRICAL_CONDUCTIVITY, 0, o),
                             conditions[o]);
  // Ageing lowers the resistivity.
  for (double T : {293.0, 400.0, 540.0}) {
    EXPECT_LT(at(set(P::ELECTRICAL_RESISTIVITY, 0, 1), P::ELECTRICAL_RESISTIVITY, T),
              at(set(P::ELECTRICAL_RESISTIVITY, 0, 0), P::ELECTRICAL_RESISTIVITY, T));
  }
  EXPECT_EQ(263, set(P::ELECTRICAL_CONDUCTIVITY, 0, 0).getTemperature(0));
}

// Rupture and creep strength: the curves on their master curves, each strain
// level above the one below, no 0.5 % curve at 200 C and no 0.5 % master.
TEST(MgAlloysP13, RuptureAndCreepStrength) {
  const int R = P::STRESS_RUPTURE, CS = P::CREEP_STRENGTH;
  expectOnMasterCurve(set(R, 0, 1), set(R, 0, 2), R, 0.02);
  expectOnMasterCurve(set(R, 0, 0), set(R, 0, 2), R, 0.02);
  EXPECT_DOUBLE_EQ(fahrenheit(600), set(R, 0, 1).getRefTemperatureK());
  for (int ph = 1; ph < 3; ++ph)
    for (int o = 0; o < 2; ++o) expectOnMasterCurve(set(CS, ph, o), set(CS, ph, 2), CS, 0.02);
  EXPECT_EQ(nullptr, run().find(EZ33, CS, 3, 0));
  EXPECT_EQ(nullptr, run().find(EZ33, CS, 3, 2));
  for (int ph = 5; ph < 8; ++ph)
    for (int o = 0; o < 3; ++o) {
      expectOnMasterCurve(set(CS, ph, o), set(CS, ph, 3), CS, 0.02);
      EXPECT_GT(at(set(CS, ph, o), CS, 1), at(set(CS, ph - 1, o), CS, 1)) << ph << "|" << o;
    }
  EXPECT_EQ(19.3, set(CS, 4, 3).getLMP_Constant());
  EXPECT_EQ(13, set(CS, 7, 3).getLMP_info().percentSpread);
}

// Plastic-strain isochronous curves: each meets the master curves of 0.05,
// 0.1 and 0.2 % at the parameter of its temperature and time; total-strain
// curves run through the creep strengths.
TEST(MgAlloysP13, IsochronousCurves) {
  const int CS = P::CREEP_STRENGTH, ISO = P::ISOCHRONOUS_CREEP;
  const double strains[] = {0.0005, 0.001, 0.002};
  int plastic = 0;
  for (int ph = 0; ph < 6; ++ph)
    for (int o = 0; o < 9; ++o) {
      const BlockOfData* d = run().find(EZ33, ISO, ph, o);
      if (!d) continue;
      ++plastic;
      EXPECT_EQ(0, at(*d, ISO, 0));
      for (int k = 0; k < 3; ++k) {
        const BlockOfData& master = set(CS, k, 2);
        const double lmp = d->getRefTemperatureK() * (master.getLMP_Constant() + std::log10(extraValue(*d))) / 1000;
        EXPECT_NEAR(at(master, CS, lmp), at(*d, ISO, strains[k]), 0.005 * at(master, CS, lmp)) << ph << "|" << o;
      }
    }
  EXPECT_EQ(34, plastic);
  for (int k = 0; k < 3; ++k) expectIsochronousThroughCreepStrengths(run(), EZ33, 6 + k, 7, 4, k);
  EXPECT_EQ(2, set(ISO, 8, 6).getNumOfEqu());
  EXPECT_EQ("1,000 h", run().orientationLabel(EZ33, ISO, 0, 5));
  EXPECT_EQ("10 h", run().orientationLabel(EZ33, ISO, 3, 1));
  EXPECT_EQ("3 h", run().orientationLabel(EZ33, ISO, 6, 1));
}

}  // namespace
