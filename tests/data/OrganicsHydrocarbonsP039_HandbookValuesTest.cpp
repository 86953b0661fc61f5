// 3-Ethylpentane (zDefineOrganicsHydrocarbonsP039) against well-established
// values: the liquid's density at one atmosphere at room temperature and
// at 80 C, its compression at 100 bar, one atmosphere at the boiling
// point, the sodium line's index and the surface tension at room
// temperature; and the supplied isobars of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP039_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Cycloalkanes::handbook;

constexpr const char* ETHYLPENTANE = "CC(C7H16)CC (3-ethylpentane)";
constexpr long UID = OrganicsHydrocarbonsTest::p039::UID;
constexpr int LIQUID = OrganicsHydrocarbonsTest::p039::LIQUID_PHASE;
constexpr int RIT = DefinePropNames::REFRACTIVE_INDEX_VS_T;

const Case CASES[] = {
    // 0.6982 g/cm^3 at 20 C (the 1 bar isobar, orientation 0); at 80 C
    // 0.643, the Rackett equation (Tc 540.6 K) through the 20 C density.
    {UID, ETHYLPENTANE, RHO, LIQUID, 0, 293.15, 0.6982, 0.002},
    {UID, ETHYLPENTANE, RHO, LIQUID, 0, 353.15, 0.643, 0.005},
    // At 100 bar (orientation 13) and 25 C the liquid is 1.3 % denser than
    // at 1 bar (0.6939 g/cm^3): an isothermal compressibility of about
    // 1.3e-3 /MPa, a little below n-heptane's 1.4e-3.
    {UID, ETHYLPENTANE, RHO, LIQUID, 13, 298.15, 0.6939 * 1.013, 0.003},
    // It boils at 93.5 C; its index at the sodium line is 1.3934 at 20 C;
    // its surface tension at 25 C lies near n-heptane's 19.7 mN/m.
    {UID, ETHYLPENTANE, VP, LIQUID, -1, 366.65, 760, 0.01},
    {UID, ETHYLPENTANE, RIT, 0, 2, 293.15, 1.3934, 0.0002},
    {UID, ETHYLPENTANE, ST, LIQUID, -1, 298.15, 0.0197, 0.03},
};

}  // namespace

TEST(OrganicsHydrocarbonsP039_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(6, handbook().expectAgreeingUnsourced(CASES));
}

// The supplied isobars (all but the 1 bar and 1900 bar ones of each
// family) stay positive where they must; the densities fall with
// temperature, the dL/L, CTE and MTE rise.
TEST(OrganicsHydrocarbonsP039_HandbookValues, SuppliedIsobarsRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, CTE, MTE});
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE}, [&](const Material& m, int p, int, int, const BlockOfData& d) {
    if (m.getUniqueID() != UID) return;
    ++supplied;
    const int direction = p == RHO ? -1 : 1;
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    for (int k = 1; k <= 100; ++k) {
      const double T = lo + (hi - lo) * k / 100, before = lo + (hi - lo) * (k - 1) / 100;
      EXPECT_GT(direction * (DataChecker::value(d, p, T) - DataChecker::value(d, p, before)), 0)
          << p << " at " << T << " K";
    }
  });
  EXPECT_EQ(4 * 49, supplied);
}
