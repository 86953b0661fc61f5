// n-Butane (zDefineOrganicsHydrocarbonsP005) against well-established values
// at room temperature and one elevated temperature: the saturated liquid and
// vapour, the liquid at one atmosphere and compressed, the ideal gas, the
// fluid's vapour and compressed liquid; and the supplied curves of sound
// sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP005_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::LightLine::handbook;

constexpr long ID = 2109;
constexpr const char* C4H10 = "CC(C4H10)CC (n-butane)";

const Case CASES[] = {
    // The saturated liquid: 0.6012 g/cm^3 at the boiling point 272.7 K,
    // 0.579 at 293 K, 0.511 at 350 K, 0.419 at 400 K.
    {ID, C4H10, RHO, 1, -1, 272.7, 0.6012, 0.003},
    {ID, C4H10, RHO, 1, -1, 293, 0.579, 0.004},
    {ID, C4H10, RHO, 1, -1, 350, 0.511, 0.01},
    {ID, C4H10, RHO, 1, -1, 400, 0.419, 0.02},
    // The saturated vapour: 2.7e-3 g/cm^3 at 272.7 K, 0.062 at 400 K.
    {ID, C4H10, RHO, 3, -1, 272.7, 2.7e-3, 0.03},
    {ID, C4H10, RHO, 3, -1, 400, 0.062, 0.06},
    // The ideal gas at 1 atm: 2.38e-3 g/cm^3 at 300 K.
    {ID, C4H10, RHO, 2, -1, 300, 2.38e-3, 0.01, Q},
    // The liquid at one atmosphere: 0.625 at 250 K; compressed to 2 MPa
    // (3.4e-3 per MPa at 300 K): 0.576 at 300 K.
    {ID, C4H10, RHO, 0, 2, 250, 0.625, 0.004},
    {ID, C4H10, RHO, 0, 15, 300, 0.576, 0.005},
    // The 0.01 MPa isobar at 200 K: 0.675.
    {ID, C4H10, RHO, 0, 0, 200, 0.675, 0.004, Q},
    // The fluid: the vapour at 0.1 MPa, 2.40e-3 g/cm^3 at 300 K (Z 0.969)
    // and 1.77e-3 at 400 K, at 1 MPa 0.0148 at 500 K (Z 0.945); the liquid
    // compressed to 10 MPa, 0.588 at 300 K; 0.461 at 70 MPa and 600 K.
    {ID, C4H10, RHO, 4, 2, 300, 2.40e-3, 0.01},
    {ID, C4H10, RHO, 4, 2, 400, 1.77e-3, 0.015},
    {ID, C4H10, RHO, 4, 10, 500, 0.0148, 0.02},
    {ID, C4H10, RHO, 4, 36, 300, 0.588, 0.01},
    {ID, C4H10, RHO, 4, 48, 600, 0.461, 0.005, Q},
    // The conductivity: the saturated liquid, 1.05e-3 W/(cm-K) at 300 K and
    // 8.7e-4 at 350 K; its vapour 1.70e-4 at 300 K; the gas at 0.1 MPa,
    // 1.65e-4 at 300 K; the ideal gas 1.277e-3 at 1000 K.
    {ID, C4H10, K, 1, -1, 300, 1.05e-3, 0.03},
    {ID, C4H10, K, 1, -1, 350, 8.7e-4, 0.04},
    {ID, C4H10, K, 3, -1, 300, 1.70e-4, 0.05},
    {ID, C4H10, K, 4, 2, 300, 1.65e-4, 0.03},
    {ID, C4H10, K, 2, -1, 1000, 1.277e-3, 0.001, Q},
    // The heat capacity: the saturated liquid, 33.68 cal/(mol-K) at 300 K
    // (0.5795 cal/(g-K)); the gas at 0.1 MPa, 24.0 at 300 K; the ideal gas
    // 56.1 at 1000 K.
    {ID, C4H10, HC, 1, -1, 300, 33.68, 0.02},
    {ID, C4H10, CP, 1, -1, 300, 0.5795, 0.02},
    {ID, C4H10, HC, 4, 2, 300, 24.0, 0.02},
    {ID, C4H10, HC, 2, -1, 1000, 56.1, 0.01},
    // The viscosity: the saturated liquid, 1.60e-4 Pa-s at 300 K; the gas at
    // 0.1 MPa, 7.5e-6 at 300 K and 1.01e-5 at 400 K.
    {ID, C4H10, VIS, 1, -1, 300, 1.60e-4, 0.05},
    {ID, C4H10, VIS, 4, 2, 300, 7.5e-6, 0.03},
    {ID, C4H10, VIS, 4, 2, 400, 1.01e-5, 0.03},
    // The vapour pressure, 760 mm Hg at the boiling point (the brochure's
    // curve 4 % above); the surface tension, 0.0125 N/m at 293 K.
    {ID, C4H10, VP, 2, -1, 272.7, 760, 0.05, Q},
    {ID, C4H10, ST, 1, -1, 293, 0.0125, 0.03, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP005_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(29, handbook().expectAgreeing(CASES));
}

// The supplied liquid sets thin and expand as they warm, the vapour grows
// denser; nothing supplied goes below zero.
TEST(OrganicsHydrocarbonsP005_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, CTE, MTE, K, HC, CP, DIF, VIS});
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, {ID});
  handbook().expectTrend(CTE, +1, 0, 1e4, {}, {ID});
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE}, [&](const Material& m, int p, int q, int, const BlockOfData& d) {
    if (m.getUniqueID() != ID) return;
    ++supplied;
    if (p != RHO) return;
    const std::vector<double> t = OrganicsHydrocarbonsTest::LightLine::across(d, 40);
    for (size_t k = 1; k < t.size(); ++k) {
      const double a = DataChecker::value(d, p, t[k - 1]), b = DataChecker::value(d, p, t[k]);
      if (q == 3) {
        EXPECT_GT(b, a) << "saturated vapour at " << t[k];
      } else {
        EXPECT_LT(b, a) << "phase " << q << " at " << t[k];
      }
    }
  });
  // All but the ideal gas, the quoted 0.01 MPa density, dL/L and CTE, the
  // quoted 0.2 MPa liquid density and the quoted 0.01 MPa and 70 MPa fluid
  // isobars.
  EXPECT_EQ(139 - 7, supplied);
}
