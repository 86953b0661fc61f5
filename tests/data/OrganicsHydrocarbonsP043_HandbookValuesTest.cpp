// Methanol (zDefineOrganicsHydrocarbonsP043) against well-established
// values: the saturated liquid's density at room temperature and at 333 K,
// and the saturated vapour as the ideal gas at the vapour pressure (16.9
// kPa at 298 K, one atmosphere at the boiling point); the viscosity of the
// liquid and the vapour, the heat capacity of the liquid and the gas, the
// vapour pressure, surface tension, conductivity and sodium-line index.
// The liquid's density is quoted; the vapour's is the class's own.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP042_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Polycyclic::handbook;

constexpr const char* METHANOL = "CC(CH4O)CC (methanol)";
constexpr long UID = OrganicsHydrocarbonsTest::Methanol::UID;
constexpr int SAT_LIQUID = OrganicsHydrocarbonsTest::Methanol::SAT_LIQUID_PHASE;
constexpr int SAT_VAPOR = OrganicsHydrocarbonsTest::Methanol::SAT_VAPOR_PHASE;

// The ideal gas's density at p (Pa) and T (K), g/cm^3.
double idealGas(double p, double T) { return p * 32.042 / (8.314462618 * T) * 1e-6; }

const Case CASES[] = {
    // 0.7914 g/cm^3 at 20 C, 0.7535 at 60 C.
    {UID, METHANOL, RHO, SAT_LIQUID, -1, 293.15, 0.7914, 0.005},
    {UID, METHANOL, RHO, SAT_LIQUID, -1, 333.15, 0.7535, 0.005},
    // The vapour at 16.9 kPa and 298.15 K is nearly ideal (Z = 0.99); at
    // the boiling point (101.325 kPa) Z is about 0.98.
    {UID, METHANOL, RHO, SAT_VAPOR, -1, 298.15, idealGas(16.9e3, 298.15), 0.03},
    {UID, METHANOL, RHO, SAT_VAPOR, -1, 337.7, idealGas(101325, 337.7), 0.04},
    // The 0.1 MPa isobar (orientation 2): the liquid at 20 C, the vapour at
    // 400 K and 600 K close to the ideal gas (Z = 0.99 and 1.00); the 8 MPa
    // and 10 MPa isobars' liquid at 298 K compressed by 1 % and 1.25 %
    // (compressibility 1.25e-3 /MPa).
    {UID, METHANOL, RHO, 1, 2, 293.15, 0.7914, 0.005},
    {UID, METHANOL, RHO, 1, 2, 400, idealGas(1e5, 400), 0.02},
    {UID, METHANOL, RHO, 1, 2, 600, idealGas(1e5, 600), 0.01},
    {UID, METHANOL, RHO, 1, 22, 298.15, 0.7866 * (1 + 8 * 1.25e-3), 0.006},
    {UID, METHANOL, RHO, 1, 23, 298.15, 0.7866 * (1 + 10 * 1.25e-3), 0.006},
    // The viscosity of the saturated liquid, 0.793 mPa-s at 0 C and 0.544
    // at 25 C (the quoted 0.01 MPa isobar's liquid lies 1.5 % above the
    // first), of the 0.1 MPa isobar's liquid at 25 C and of its vapour at
    // 400 K (13.2 uPa-s); at 30 C and 100 MPa the liquid 1.35 times as
    // viscous as at one atmosphere (0.515 mPa-s).
    {UID, METHANOL, VIS, SAT_LIQUID, -1, 273.15, 0.793e-3, 0.02},
    {UID, METHANOL, VIS, SAT_LIQUID, -1, 298.15, 0.544e-3, 0.015},
    {UID, METHANOL, VIS, 1, 2, 298.15, 0.544e-3, 0.015},
    {UID, METHANOL, VIS, 1, 2, 400, 13.2e-6, 0.03},
    {UID, METHANOL, VIS, 1, 33, 303.15, 1.35 * 0.515e-3, 0.04},
    // The liquid's heat capacity 81.1 J/(mol-K) at 25 C, the ideal gas's
    // 44.06 at 25 C and 88.95 at 1000 K; one atmosphere at the boiling
    // point and 16.9 kPa (127 mm Hg) at 25 C; 22.07 mN/m and 0.200 W/(m-K)
    // at 25 C; nD 1.3288 at 20 C.
    {UID, METHANOL, HC, 1, -1, 298.15, 81.1 / 4.184, 0.01},
    {UID, METHANOL, HC, 4, -1, 298.15, 44.06 / 4.184, 0.01},
    {UID, METHANOL, HC, 4, -1, 1000, 88.95 / 4.184, 0.01},
    {UID, METHANOL, VP, 1, -1, 337.7, 760, 0.01},
    {UID, METHANOL, VP, 1, -1, 298.15, 127, 0.03},
    {UID, METHANOL, ST, 1, -1, 298.15, 0.02207, 0.005},
    {UID, METHANOL, K, 1, -1, 298.15, 2.00e-3, 0.03},
    {UID, METHANOL, DefinePropNames::REFRACTIVE_INDEX_VS_T, 0, 2, 293.15, 1.3288, 0.0005},
};

}  // namespace

TEST(OrganicsHydrocarbonsP043_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(22, handbook().expectAgreeingUnsourced(CASES));
}

// The supplied saturation sets: the vapour's density positive and rising to
// the critical point, the MTE positive and rising, the dL/L rising through
// zero at 293 K; the supplied density isobars positive and falling, the
// dL/L isobars rising.
TEST(OrganicsHydrocarbonsP043_HandbookValues, SuppliedSaturationSetsRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, MTE});
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, MTE}, [&](const Material& m, int p, int, int r, const BlockOfData& d) {
    if (m.getUniqueID() != UID || (p == MTE && r >= 0)) return;  // the MTE isobars: their own test
    ++supplied;
    const int direction = p == RHO && r >= 0 ? -1 : 1;
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    for (int k = 1; k <= 200; ++k) {
      const double T = lo + (hi - lo) * k / 200, before = lo + (hi - lo) * (k - 1) / 200;
      EXPECT_GT(direction * (DataChecker::value(d, p, T) - DataChecker::value(d, p, before)), 0)
          << p << " " << r << " at " << T << " K";
    }
  });
  EXPECT_EQ(3 + 42 + 42, supplied);
}
