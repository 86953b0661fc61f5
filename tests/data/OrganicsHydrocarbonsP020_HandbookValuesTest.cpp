// n-Hexadecane, the n-alkanes C17 to C20 and the small unsaturated
// hydrocarbons (zDefineOrganicsHydrocarbonsP020) against well-established
// values: n-hexadecane's liquid at 293 K and 348 K, compressed to 150 MPa,
// its expansion, transport, ideal gas, bulk modulus, vapour pressure and
// surface tension; the heavier alkanes' ideal gas, densities and boiling
// points; the gases' heat capacities, viscosities and conductivities, the
// liquid ethylene; the sources' own deviations (the gases' specific heats
// and ethylene's gas diffusivity among them); and the supplied isobars of
// sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP020_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Alkanes::handbook;

constexpr long HEXADECANE = 17011;
constexpr const char* C16H34 = "CC(C16H34)CC (n-hexadecane)";
constexpr const char* C2H2 = "CC(C2H2)CC (acetylene)";
constexpr const char* C2H4 = "CC(C2H4)CC (ethylene)";

const Case CASES[] = {
    // One atmosphere: 0.7733 g/cm^3 at 293 K, 0.7345 at 348 K; volume
    // expansion 9.1e-4/K at 293 K.
    {HEXADECANE, C16H34, RHO, 1, 0, 293.15, 0.7733, 0.003},
    {HEXADECANE, C16H34, RHO, 1, 0, 348.16, 0.7345, 0.003},
    {HEXADECANE, C16H34, CTE, 1, 0, 293.15, 9.1e-4 / 3, 0.05},
    // Compressed at 293 K: 0.800 at 50 MPa, 0.836 at 150 MPa; less
    // expansion under pressure, 7.3e-4/K by volume at 50 MPa.
    {HEXADECANE, C16H34, RHO, 1, 5, 293.15, 0.800, 0.01},
    {HEXADECANE, C16H34, RHO, 1, 11, 293.15, 0.836, 0.015},
    {HEXADECANE, C16H34, CTE, 1, 5, 320, 7.3e-4 / 3, 0.1},
    // Conductivity 0.143 W/(m-K) at 298 K; viscosity 3.45 mPa-s at 293 K,
    // 3.03 at 298 K, 1.25 at 348 K and 5.2 at 100 MPa and 323 K.
    {HEXADECANE, C16H34, K, 1, -1, 298.15, 1.43e-3, 0.04},
    {HEXADECANE, C16H34, VIS, 1, 0, 293.15, 3.45e-3, 0.03},
    {HEXADECANE, C16H34, VIS, 1, 0, 298.15, 3.03e-3, 0.03},
    {HEXADECANE, C16H34, VIS, 1, 0, 348.16, 1.25e-3, 0.05},
    {HEXADECANE, C16H34, VIS, 1, 20, 323.15, 5.2e-3, 0.1},
    // The ideal gas 374.8 J/(mol-K) at 298 K; the adiabatic bulk modulus
    // rho c^2 = 1.38 GPa at 298 K; one atmosphere at 560 K; 27.47 mN/m at
    // 293 K.
    {HEXADECANE, C16H34, HC, 3, -1, 298.15, 374.8 / 4.184, 0.03},
    {HEXADECANE, C16H34, B, 1, -1, 298.15, 1.38, 0.03},
    {HEXADECANE, C16H34, VP, 1, -1, 560, 760, 0.01},
    {HEXADECANE, C16H34, ST, 1, -1, 293.15, 0.02747, 0.02},
    // The heavier alkanes: the ideal gas (397.7 J/(mol-K) for C17H36 at
    // 298 K), the liquid densities near the melting points, one atmosphere
    // at the boiling points, 27.4 mN/m for n-octadecane at 303 K.
    {18487, "CC(C17H36)CC (n-heptadecane)", HC, 3, -1, 298.15, 397.7 / 4.184, 0.03},
    {18487, "CC(C17H36)CC (n-heptadecane)", VP, 1, -1, 575.4, 760, 0.01},
    {17739, "CC(C18H38)CC (n-octadecane)", RHO, 1, -1, 293.15, 0.7768, 0.005},
    {17739, "CC(C18H38)CC (n-octadecane)", VP, 1, -1, 590, 760, 0.01},
    {17739, "CC(C18H38)CC (n-octadecane)", ST, 1, -1, 303.15, 0.0274, 0.02},
    {18486, "CC(C19H40)CC (n-nonadecane)", RHO, 1, -1, 293.15, 0.7855, 0.005},
    {18486, "CC(C19H40)CC (n-nonadecane)", VP, 1, -1, 604, 760, 0.01},
    {18488, "CC(C20H42)CC (icosane)", RHO, 1, -1, 293.15, 0.7886, 0.005},
    {18488, "CC(C20H42)CC (icosane)", VP, 1, -1, 617.4, 760, 0.01},
    // Acetylene: 44.04 J/(mol-K) and 1.69 J/(g-K) at 298 K, one atmosphere
    // at its sublimation point 189.2 K.
    {2103, C2H2, HC, 2, -1, 298.15, 44.04 / 4.184, 0.01},
    // its source's specific heat is the heat capacity over 20.04 g/mol
    {2103, C2H2, CP, 2, -1, 298.15, 1.691 / 4.184, 0.01, Q},
    {2103, C2H2, VP, 0, -1, 189.2, 760, 0.05},
    // Ethylene: the liquid 0.5678 g/cm^3 at the boiling point 169.4 K and
    // 0.654 at 105 K; the saturated liquid's conductivity 0.192 W/(m-K) at
    // 169.4 K; the gas 42.90 J/(mol-K) and 1.529 J/(g-K) at 298 K, 10.1
    // uPa-s at 293 K, 0.0205 W/(m-K) and k / (rho cp) = 0.119 cm^2/s at
    // 300 K and 1 bar.
    {2104, C2H4, RHO, 1, -1, 169.4, 0.5678, 0.005},
    {2104, C2H4, RHO, 2, -1, 169.4, 0.5678, 0.005},
    {2104, C2H4, RHO, 2, -1, 105, 0.654, 0.005},
    {2104, C2H4, K, 2, -1, 169.4, 1.92e-3, 0.05},
    {2104, C2H4, HC, 3, -1, 298.15, 42.90 / 4.184, 0.01},
    // its source's specific heat is the heat capacity over 20.05 g/mol, and
    // the diffusivity worked from it too low
    {2104, C2H4, CP, 3, -1, 298.15, 1.529 / 4.184, 0.01, Q},
    {2104, C2H4, VIS, 3, -1, 293.15, 1.01e-5, 0.04},
    {2104, C2H4, K, 3, -1, 300, 2.05e-4, 0.06},
    {2104, C2H4, DIF, 3, -1, 300, 0.119, 0.06, Q},
    // Cyclobutene: one atmosphere at its boiling point 275 K.
    {17976, "CC(C4H6)CC (cyclobutene)", VP, 1, -1, 275, 760, 0.04},
    // The sources' own: acetylene's ideal-gas density takes 1.097 g/L (the
    // gas near 16 C) for 0 C, 6 % below the ideal gas law's 1.162; the
    // supplier's vapour pressure of ethylene gives 822 mm Hg at the boiling
    // point 169.4 K.
    {2103, C2H2, RHO, 2, -1, 273.15, 1.1618e-3, 0.03, Q},
    {2104, C2H4, VP, 3, -1, 169.4, 760, 0.02, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP020_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(34, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP020_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied sets: n-hexadecane's expansion isobars rise with warmth and
// stay positive; the gases' specific heats and diffusivities, their
// source's, are positive and rise.
TEST(OrganicsHydrocarbonsP020_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  const std::vector<long> records = {HEXADECANE, 2103, 2104};
  handbook().expectNonNegative({MTE, CTE, CP, DIF});
  for (int p : {DLL, MTE, CTE, CP, DIF}) handbook().expectTrend(p, +1, 0, 1e4, {}, records);
  for (long uid : {2103L, 2104L}) {
    const Material& m = handbook().materials()[(FXint)handbook().indexOf({uid, uid == 2103 ? C2H2 : C2H4, CP, 0, -1, 0, 0, 0})];
    for (int p : {CP, DIF}) {
      const int q = uid == 2103 ? 2 : 3;
      const BlockOfData* d = DataTest::dataSet(m, p, q, -1);
      ASSERT_TRUE(d) << uid << " " << p;
      HandbookCheck::Family::expectMonotone(m, p, q, -1, *d, false, 1e-9, NAN, true);
    }
  }
  int supplied = 0;
  handbook().forEachSuppliedCurve({DLL, MTE, CTE, CP, DIF}, [&](const Material& m, int, int, int, const BlockOfData&) {
    for (long uid : records)
      if (m.getUniqueID() == uid) ++supplied;
  });
  // The dL/L, MTE and CTE isobars of 10 MPa to 140 MPa.
  EXPECT_EQ(30, supplied);
}
