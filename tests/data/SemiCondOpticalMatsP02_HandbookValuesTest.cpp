// zDefineSemiCondOpticalMatsP02 against well-established values: the
// Si80Ge20 alloys' density, conductivity and specific heat of a
// thermoelectric SiGe, InN's expansion along its axes and its density,
// Fe3P's heat capacity near the sum of Fe2P's and iron's, GaP's density,
// expansion and specific heat; every supplied set of sound sign and trend.
#include <gtest/gtest.h>

#include <cmath>

#include "data/SemiCondOpticalMatsHandbookSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace SemiCondOpticalMatsTest::Shorthand;

const HandbookCheck::Family& phosphides() { return SemiCondOpticalMatsTest::handbookClass(2); }

const Case CASES[] = {
    // Si80Ge20: 3.0 g/cm3, 0.048 W/cm-K and 0.63 J/g-K at room
    // temperature; about 0.02 cm2/s at 400 K to 1400 K.
    {2542, "p-type CC(Si80Ge20)CC", RHO, 0, -1, 293, 3.0, 0.01, Q},
    {2542, "p-type CC(Si80Ge20)CC", K, 0, -1, 300, 0.048, 0.08, Q},
    {2542, "p-type CC(Si80Ge20)CC", CP, 0, -1, 300, 0.63 * J, 0.05, Q},
    {2543, "p-type CC(Si80Ge20)CC (GaP)", DIF, 0, -1, 400, 0.019, 0.1},
    {2543, "p-type CC(Si80Ge20)CC (GaP)", DIF, 0, -1, 1300, 0.019, 0.1},
    // InN: 6.81 g/cm3; 3.8e-6/K along a and 2.9e-6/K along c at 300 K.
    {2508, "InN", RHO, 0, -1, 293, 6.81, 0.003},
    {2508, "InN", RHO, 0, -1, 800, 6.77, 0.005},
    {2508, "InN", CTE, 0, 1, 300, 3.8e-6, 0.1},
    {2508, "InN", CTE, 0, 2, 300, 2.9e-6, 0.1},
    {2508, "InN", CTE, 0, 0, 700, 3.7e-6, 0.1},
    // Fe3P: Fe2P's 72 J/mol-K and iron's 25 J/mol-K at room temperature.
    {2495, "CC(Fe3P)CC", HC, 0, -1, 298.15, 97.3 * J, 0.05},
    {2495, "CC(Fe3P)CC", HC, 0, -1, 800, 125 * J, 0.08},
    // GaP: 4.138 g/cm3, 4.65e-6/K, 0.43 J/g-K at room temperature; 0.52
    // J/g-K at 1000 K; n about 3.1 at 1 um.
    {2496, "GaP", RHO, 0, -1, 293, 4.138, 0.002},
    {2496, "GaP", RHO, 0, -1, 900, 4.094, 0.003},
    {2496, "GaP", CTE, 0, -1, 300, 4.65e-6, 0.03},
    {2496, "GaP", MTE, 0, -1, 900, 5.8e-6, 0.08},
    {2496, "GaP", CP, 0, -1, 300, 0.43 * J, 0.04},
    {2496, "GaP", CP, 0, -1, 1000, 0.52 * J, 0.05},
    {16286, "CC(CdP2)CC", NRI, 0, 0, 1000, 3.1, 0.01, Q},
};

}  // namespace

TEST(SemiCondOpticalMatsP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(19, phosphides().expectAgreeing(CASES));
}

// The heat capacities and specific heats rise, the densities fall with
// temperature, the expansion coefficients rise from 100 K on, CdP2's
// thermal conductivities fall past their peak, its AC conductivities rise
// with temperature above 200 K and its indices fall with wavelength;
// nothing supplied goes below zero.
TEST(SemiCondOpticalMatsP02_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  phosphides().expectNonNegative({HC, CP, RHO, K, DIF, MTE, NRI, SIGMA});
  for (int p : {HC, CP}) phosphides().expectTrend(p, +1, 1e-3, 1e4);
  phosphides().expectTrend(RHO, -1, 1e-4, 1e4);
  phosphides().expectTrend(K, -1, 1e-3, 1e4);
  phosphides().expectTrend(NRI, -1, 1e-3, 1e5);
  // The coefficients rise from 100 K on; the AC conductivities from 200 K
  // on, within the 5 % their fits wander back by.
  int rising = 0;
  phosphides().forEachSuppliedCurve({CTE, SIGMA}, [&](const Material& m, int p, int, int r, const BlockOfData& d) {
    const double from = p == CTE ? 100 : 200, slack = p == CTE ? 0 : 0.05;
    double best = DataChecker::value(d, p, from);
    for (double T = from + 5; T <= d.getTemperature(d.getNumOfEqu()); T += 5) {
      const double v = DataChecker::value(d, p, T);
      EXPECT_GT(v, best * (1 - slack)) << m.getUniqueID() << " " << p << " orientation " << r << " at " << T << " K";
      best = std::fmax(best, v);
    }
    EXPECT_GT(DataChecker::value(d, p, d.getTemperature(d.getNumOfEqu())), 1.2 * DataChecker::value(d, p, from))
        << m.getUniqueID() << " " << p << " orientation " << r;
    ++rising;
  });
  EXPECT_EQ(11, rising);
}
