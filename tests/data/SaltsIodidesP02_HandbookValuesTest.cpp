// The iodides of zDefineSaltsIodidesP02 and P03 against well-established
// handbook values: the heat capacities near room temperature and of the
// melts, the solid and molten densities, expansion, vapour pressures at
// the boiling points, the melts' transport values and the refractive index
// of sodium iodide; and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/SaltsIodidesP02_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;

constexpr int HC = P::HEAT_CAPACITY;
constexpr int VP = P::VAPOR_PRESSURE;
constexpr int VIS = P::VISCOSITY;
constexpr int ST = P::SURFACE_TENSION;
constexpr int SIG = P::ELECTRICAL_CONDUCTIVITY;
constexpr int RI = P::REFRACTIVE_INDEX_VS_WL;

const HandbookCheck::Family& iodides() { return iodides02::audit(2, 3, 14); }

const Case CASES[] = {
    // LiI: 51.04 J/mol-K at 298 K and 59.7 at 700 K, the melt 66.94
    // (JANAF); 1.0 mPa-s near 1030 K; 4.3 S/cm at 800 K.
    {3478, "LiI", HC, 0, -1, 298.15, 51.04 / 4.184, 0.01},
    {3478, "LiI", HC, 0, -1, 700, 59.70 / 4.184, 0.01},
    {3478, "LiI", HC, 1, -1, 1000, 66.94 / 4.184, 0.01},
    {3478, "LiI", VIS, 1, -1, 1028, 1.0e-3, 0.15},
    {3478, "LiI", SIG, 1, -1, 800, 420, 0.1},
    // NaI: 3.667 g/cm3 and 45e-6/K at 293 K; the melt 2.678 g/cm3 at
    // 1000 K, 0.5 W/m-K, 2.4 S/cm, 84 mN/m; 760 mm Hg at 1577 K; n 1.7745
    // at 589 nm and 1.718 at 10 um; E 21.7 GPa at 300 K.
    {2463, "NaI", RHO, 0, -1, 293, 3.667, 0.002},
    {2463, "NaI", CTE, 0, -1, 293, 45e-6, 0.05},
    {2463, "NaI", RHO, 1, -1, 1000, 2.678, 0.01},
    {2463, "NaI", K, 1, -1, 1000, 5.0e-3, 0.2},
    {2463, "NaI", SIG, 1, -1, 1000, 240, 0.1},
    {2463, "NaI", ST, 1, -1, 1000, 0.0835, 0.05},
    {2463, "NaI", VP, 1, -1, 1577, 760, 0.05},
    {2463, "NaI", RI, 0, -1, 589, 1.7745, 0.001},
    {2463, "NaI", RI, 0, -1, 10000, 1.718, 0.003},
    {2463, "NaI", E, 0, -1, 300, 21.7, 0.1},
    // PbI2: 77.36 J/mol-K at 298 K (JANAF); 760 mm Hg at its boiling point.
    {3480, "CC(PbI2)CC", HC, 0, -1, 298.15, 77.36 / 4.184, 0.01},
    {3480, "CC(PbI2)CC", VP, 1, -1, 1144.31, 760, 0.05},
    // RbI: the melt 2.90 g/cm3 at 915 K, 1.2 S/cm at 1000 K; 760 mm Hg at
    // 1577 K; E 13 GPa at 300 K.  TlI 6.5 g/cm3 at 800 K.  SrI2 and ZnI2
    // melts 4.0 and 4.1 g/cm3 near their melting points.
    {2464, "RbI", RHO, 1, -1, 915, 2.90, 0.01},
    {2464, "RbI", SIG, 1, -1, 1000, 123, 0.1},
    {2464, "RbI", VP, 1, -1, 1577, 760, 0.05},
    {2464, "RbI", E, 0, -1, 300, 13.2, 0.1},
    {3482, "TlI", RHO, 1, -1, 800, 6.5, 0.02},
    {5968, "CC(SrI2)CC", RHO, 1, -1, 800, 4.09, 0.03},
    {3483, "CC(ZnI2)CC", RHO, 1, -1, 730, 4.15, 0.03},
};

}  // namespace

TEST(SaltsIodidesP02_HandbookValues, RoomTemperatureAndMeltValuesAgree) {
  EXPECT_EQ(24, iodides().expectAgreeing(CASES));
}

TEST(SaltsIodidesP02_HandbookValues, SuppliedCurvesArePositive) {
  iodides().expectNonNegative({RHO, K, DIF, CP, HC, RES, SIG, VIS, ST, VP, E, G, NU, B, RI, MTE, CTE});
}

// Densities, viscosities, surface tensions, melt resistivities, moduli and
// refractive indices fall with temperature (wavelength); expansion, vapour
// pressures and solid heat capacities rise.  The gas transport values rise.
// (The gas conductivity is sampled by the positive check alone.)
TEST(SaltsIodidesP02_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = iodides();
  // Poisson's ratios barely change and are left to the positive check.
  for (int p : {RHO, ST, RES, E, G, B, RI}) f.expectTrend(p, -1, 1e-6, 1e9);
  // The melts' viscosities fall, the gas's (NaI, phase 2) rises.
  f.forEachSuppliedCurve({VIS}, [](const Material& m, int p, int q, int, const BlockOfData& d) {
    const int direction = q == 2 ? 1 : -1;
    for (int k = 1; k <= 100; ++k) {
      const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
      const double T0 = lo + (hi - lo) * (k - 1) / 100, T1 = lo + (hi - lo) * k / 100;
      EXPECT_GT(direction * (DataChecker::value(d, p, T1) - DataChecker::value(d, p, T0)), 0)
          << iodides02::str(m.getFullName()) << " phase " << q << " at " << T1 << " K";
    }
  });
  for (int p : {DLL, VP, CTE, MTE}) f.expectTrend(p, 1, 1e-6, 1e9);
  f.expectTrend(HC, 1, 1e-6, 742);
  // RbI's specific heat follows its quoted heat capacity, which dips by
  // 0.02 % just below its 135 K breakpoint: the source's own.
  f.expectTrend(CP, 1, 1e-6, 742, {2464});
  f.expectTrend(CP, 1, 2e-4, 742, {}, {2464});
}
