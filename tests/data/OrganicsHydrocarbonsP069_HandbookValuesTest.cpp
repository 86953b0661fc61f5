// Aniline (zDefineOrganicsHydrocarbonsP069) against well-established
// values: the liquid's density at one atmosphere at room temperature and at
// 80 C and its compression at 10 MPa and 100 MPa; and the supplied isobars
// of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP066_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p066::handbook;

constexpr const char* ANILINE = "CC(C6H7N)CC (aniline)";
constexpr long UID = OrganicsHydrocarbonsTest::p066::ANILINE;
constexpr int LIQUID = OrganicsHydrocarbonsTest::p066::LIQUID_PHASE;

const Case CASES[] = {
    // 1.0217 g/cm^3 at 20 C and about 0.970 at 80 C (the 0.1 MPa isobar).
    {UID, ANILINE, RHO, LIQUID, 0, 293.15, 1.0217, 0.001},
    {UID, ANILINE, RHO, LIQUID, 0, 353.15, 0.970, 0.003},
    // A compressibility of about 4.5e-4 /MPa at 20 C: 0.45 % denser at 10
    // MPa (orientation 14); at 100 MPa (orientation 42) about 3.9 %, the
    // liquid stiffening as it is compressed.
    {UID, ANILINE, RHO, LIQUID, 14, 293.15, 1.0217 * 1.0045, 0.002},
    {UID, ANILINE, RHO, LIQUID, 42, 293.15, 1.0217 * 1.039, 0.003},
};

}  // namespace

TEST(OrganicsHydrocarbonsP069_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(4, handbook().expectAgreeingUnsourced(CASES));
}

// The supplied isobars (the density and dL/L ones but at 0.1 MPa, 10 MPa
// and 100 MPa, the CTE ones but at 0.1 MPa and 100 MPa, the MTE ones from
// 0.2 MPa on) stay positive where they must; the densities fall with
// temperature, the dL/L, CTE and MTE rise.
TEST(OrganicsHydrocarbonsP069_HandbookValues, SuppliedIsobarsRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, CTE, MTE});
  int supplied = 0;
  const auto isobar = [&](const Material& m, int p, int, int o, const BlockOfData& d) {
    if (m.getUniqueID() != UID || o < 0) return;
    ++supplied;
    const int direction = p == RHO ? -1 : 1;
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    for (int k = 1; k <= 100; ++k) {
      const double T = lo + (hi - lo) * k / 100, before = lo + (hi - lo) * (k - 1) / 100;
      EXPECT_GT(direction * (DataChecker::value(d, p, T) - DataChecker::value(d, p, before)), 0)
          << p << " at " << T << " K";
    }
  };
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE}, isobar);
  EXPECT_EQ(2 * 40 + 41 + 42, supplied);
}
