// The barium and calcium phosphates of zDefineSaltsMultiP10: its records
// in order with their data sets, the family's record checks over each, the
// axial expansion of the NZP-type and hydroxyapatite crystals (polycrystal
// from the axes, coefficients from dL/L), the hydroxyapatite density from
// its expansion, and the doped calcium zirconium phosphates.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "data/SaltsMultiP08_Support.h"

using namespace multi08;

namespace {

const std::string CLASS = "zDefineSaltsMultiP10";

const Mixtures& phosphates() {
  static const Mixtures r(std::vector<std::string>{CLASS}, 47);
  return r;
}

constexpr long BaPO3 = 3495, CaPO3 = 3496, HAP = 2167, CaLi = 511, CaMg = 512;
constexpr int POLY = 0, A = 1, C = 2;

/// The tin-bearing NZP phosphates and the upper end of their range.
const long TIN_NZP[] = {495, 496, 503, 504};
/// The calcium and calcium-sodium NZP phosphates.
const long CALCIUM_NZP[] = {506, 507, 508, 509, 510};

/// Expects a coefficient set to be the derivative of dL/L and the mean
/// coefficient dL/L / (T - 293 K), dL/L 0 at 293 K (`r` -1 for phase-level
/// sets).
void expectExpansionRelations(long uid, int r) {
  SCOPED_TRACE(testing::Message() << uid << ", orientation " << r);
  const Material& m = phosphates().byId(uid);
  const BlockOfData* dll = DataTest::dataSet(m, DLL, SOLID, r);
  const BlockOfData* cte = DataTest::dataSet(m, CTE, SOLID, r);
  const BlockOfData* mte = DataTest::dataSet(m, MTE, SOLID, r);
  ASSERT_TRUE(dll && cte && mte);
  EXPECT_NEAR(0.0, valueAt(*dll, DLL, 293), 1e-9);
  EXPECT_EQ(293, dll->getRefTemperatureK());
  EXPECT_EQ(293, mte->getRefTemperatureK());
  EXPECT_EQ(0, cte->getRefTemperatureK());
  const double lo = low(*dll), hi = high(*dll);
  for (int k = 1; k <= 20; ++k) {
    const double T = lo + (hi - lo) * k / 20, h = 0.5;
    const double slope = (valueAt(*dll, DLL, T + h) - valueAt(*dll, DLL, T - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(*cte, CTE, T), 1e-9) << T << " K";
    EXPECT_NEAR(valueAt(*dll, DLL, T) / (T - 293), valueAt(*mte, MTE, T), 1e-10) << T << " K";
  }
}

}  // namespace

TEST(SaltsMultiP10, RecordsInOrderWithTheirSets) {
  expectClassCounts(CLASS, {7, 9, 9, 5, 10, 9, 9, 3, 3, 3, 3, 3, 5, 5});
  const long ids[] = {3495, 495, 496, 3496, 2167, 503, 504, 506, 507, 508, 509, 510, 511, 512};
  for (long i = 0; i < 14; ++i) EXPECT_EQ(ids[i], phosphates().record(i).getUniqueID()) << i;
}

// Calcium metaphosphate's surface tension runs from 1180 K, 68.15 K below
// its melting point (1248.15 K): the source's own range.
TEST(SaltsMultiP10, EveryRecordPassesTheSaltChecks) {
  for (long i = 0; i < phosphates().count(); ++i) {
    SCOPED_TRACE(i);
    const Material& m = phosphates().record(i);
    expectSaltRecord(m, (m.getUniqueID() == CaPO3 ? 68.15 : 0.0) + 1e-9);
    EXPECT_EQ(m.getUniqueID() == BaPO3 || m.getUniqueID() == CaPO3, m.getTmp() > 0) << m.getUniqueID();
  }
}

// The melt's expansion of barium metaphosphate is one slope: dL/L 0 at
// 1170 K, both coefficients that slope.
TEST(SaltsMultiP10, BariumMetaphosphateExpansionIsOneSlope) {
  const BlockOfData& dll = phosphates().at(BaPO3, DLL, LIQUID);
  EXPECT_NEAR(0.0, valueAt(dll, DLL, 1170), 1e-9);
  const double slope = (valueAt(dll, DLL, 1240) - valueAt(dll, DLL, 1170)) / 70;
  for (int p : {MTE, CTE}) EXPECT_NEAR(slope, valueAt(phosphates().at(BaPO3, p, LIQUID), p, 1200), 1e-10) << p;
}

// Along each axis and for the polycrystal: the coefficients follow dL/L;
// the polycrystal is (2 a + c) / 3 of the axes.
TEST(SaltsMultiP10, AxialExpansionOfTheCrystals) {
  std::vector<long> crystals(std::begin(TIN_NZP), std::end(TIN_NZP));
  crystals.push_back(HAP);
  for (long uid : crystals) {
    for (int r : {POLY, A, C}) expectExpansionRelations(uid, r);
    const Material& m = phosphates().byId(uid);
    EXPECT_EQ(uid == HAP ? 1277 : 1073.16, high(*DataTest::dataSet(m, DLL, SOLID, A))) << uid;
    for (int p : {DLL, CTE, MTE}) {
      const BlockOfData* a = DataTest::dataSet(m, p, SOLID, A);
      const BlockOfData* c = DataTest::dataSet(m, p, SOLID, C);
      const BlockOfData* poly = DataTest::dataSet(m, p, SOLID, POLY);
      ASSERT_TRUE(a && c && poly) << uid << ", property " << p;
      for (double T = 300; T <= high(*a); T += 50)
        EXPECT_NEAR((2 * valueAt(*a, p, T) + valueAt(*c, p, T)) / 3, valueAt(*poly, p, T), 1e-9)
            << uid << ", property " << p << " at " << T << " K";
    }
  }
  for (long uid : CALCIUM_NZP) {
    expectExpansionRelations(uid, -1);
    EXPECT_EQ(773.16, high(phosphates().at(uid, DLL, SOLID)));
  }
}

// Hydroxyapatite's density is 3.1545 g/cm3 at 293 K over (1 + dL/L)^3 of
// the polycrystal.
TEST(SaltsMultiP10, HydroxyapatiteDensityFollowsItsExpansion) {
  const BlockOfData& rho = phosphates().at(HAP, RHO, SOLID);
  const BlockOfData& dll = phosphates().at(HAP, DLL, SOLID, POLY);
  EXPECT_NEAR(3.1545, valueAt(rho, RHO, 293), 3e-4);
  for (double T = 293; T <= 1277; T += 41)
    EXPECT_NEAR(1.0, valueAt(rho, RHO, T) * std::pow(1 + valueAt(dll, DLL, T), 3) / 3.1545, 1e-4) << T << " K";
}

// The doped calcium zirconium phosphates: their curves on 293 to 873.16 K,
// conductivity and diffusivity of the hot-pressed ceramic, the diffusivity
// agreeing with k / (4.184 rho cp); the density a single value without
// note or reference.
TEST(SaltsMultiP10, DopedCalciumZirconiumPhosphates) {
  for (long uid : {CaLi, CaMg}) {
    SCOPED_TRACE(uid);
    const Material& m = phosphates().byId(uid);
    const BlockOfData* rho = DataTest::dataSet(m, RHO, SOLID);
    ASSERT_NE(nullptr, rho);
    EXPECT_TRUE(rho->isSinglePointData());
    EXPECT_EQ("", str(rho->note));
    EXPECT_EQ("", str(rho->getReference()));
    const BlockOfData& k = phosphates().at(uid, TC, SOLID, 0);
    const BlockOfData& a = phosphates().at(uid, DIFFUSIVITY, SOLID, 0);
    const BlockOfData& cp = phosphates().at(uid, SPH, SOLID);
    EXPECT_EQ(873.16, high(k));
    for (double T = 293; T <= 873.16; T += 29)
      EXPECT_NEAR(1.0, valueAt(a, DIFFUSIVITY, T) * 4.184 * valueAt(*rho, RHO, 293.15) * valueAt(cp, SPH, T) /
                           valueAt(k, TC, T), 0.01)
          << T << " K";
  }
}
