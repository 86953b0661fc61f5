// Propionitrile (zDefineOrganicsHydrocarbonsP066) against well-established
// values: the liquid's density at one atmosphere at room temperature and at
// 70 C, its compression at 10 MPa, its surface tension at room temperature
// and the ideal gas's heat capacity; the sources' own departures (the
// database's vapour pressure) recorded; and the supplied isobars of sound
// trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP066_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p066::handbook;

constexpr const char* PROPIONITRILE = "CC(C3H5N)CC (propionitrile)";
constexpr long UID = OrganicsHydrocarbonsTest::p066::UID;
constexpr int LIQUID = OrganicsHydrocarbonsTest::p066::LIQUID_PHASE;
constexpr int IDEAL_GAS = OrganicsHydrocarbonsTest::p066::GAS_PHASE;
constexpr int CP = DefinePropNames::HEAT_CAPACITY;

const Case CASES[] = {
    // 0.7818 g/cm^3 at 20 C (the 0.1 MPa isobar, orientation 0); at 70 C
    // about 0.735, the Rackett equation (Tc 564 K, Z_RA 0.263) through the
    // 20 C density; the tables lie 0.8 % below it there.
    {UID, PROPIONITRILE, RHO, LIQUID, 0, 293.15, 0.7818, 0.002},
    {UID, PROPIONITRILE, RHO, LIQUID, 0, 343.15, 0.735, 0.01},
    // At 10 MPa (orientation 13) and 20 C about 1 % denser: a
    // compressibility near acetonitrile's 1.07e-3 /MPa.
    {UID, PROPIONITRILE, RHO, LIQUID, 13, 293.15, 0.7818 * 1.0105, 0.003},
    // The surface tension 27.2 mN/m at 20 C; the ideal gas's heat capacity
    // about 73.7 J/(mol-K), 17.6 cal/(mol-K), at 25 C (the database's 4.7 %
    // above it).
    {UID, PROPIONITRILE, ST, LIQUID, -1, 293.15, 0.0272, 0.01},
    {UID, PROPIONITRILE, CP, IDEAL_GAS, -1, 298.15, 17.6, 0.06},
};

}  // namespace

TEST(OrganicsHydrocarbonsP066_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(5, handbook().expectAgreeingUnsourced(CASES));
}

// The database's vapour pressure, one straight line in ln p, runs low: it
// gives 22 mm Hg at 25 C where the liquid's is about 47 (Clausius-Clapeyron
// with 34 kJ/mol from the 97.2 C boiling point gives 52), and 672 mm Hg at
// the record's boiling point of 370 K, not 760.  Recorded as the source's
// own, it still rises the whole way.
TEST(OrganicsHydrocarbonsP066_HandbookValues, TheDatabasesVapourPressureRunsLow) {
  using namespace OrganicsHydrocarbonsTest;
  using namespace OrganicsHydrocarbonsTest::p066;
  const BlockOfData& vp = set(VP, GAS_PHASE);
  const double at25 = valueAt(vp, VP, 298.15), atBoiling = valueAt(vp, VP, run().record(0).getTbp());
  EXPECT_NEAR(0.47, at25 / 47, 0.03);
  EXPECT_NEAR(0.88, atBoiling / 760, 0.01);
  EXPECT_GT(valueAt(vp, VP, 368.16), valueAt(vp, VP, 238));
}

// The supplied isobars (all but the 0.1 MPa, 10 MPa and 50 MPa ones of
// each family) stay positive where they must; the densities fall with
// temperature, the dL/L, CTE and MTE rise.
TEST(OrganicsHydrocarbonsP066_HandbookValues, SuppliedIsobarsRunTheHandbookWay) {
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
  EXPECT_EQ(4 * 34, supplied);
}
