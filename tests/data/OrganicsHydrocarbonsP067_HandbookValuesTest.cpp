// Butyronitrile, benzonitrile and hexanedinitrile
// (zDefineOrganicsHydrocarbonsP067) against well-established values: the
// liquids' densities at room temperature and benzonitrile's at its 0.1 MPa
// isobar's upper end, their conductivities and surface tensions; the
// sources' own departures (benzonitrile's index, butyronitrile's vapour
// pressure) recorded; and benzonitrile's supplied isobars of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP066_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p066::handbook;

constexpr const char* BUTYRO = "CC(C4H7N)CC (butronitrile)";
constexpr const char* BENZO = "CC(C7H5N)CC (benzonitrile)";
constexpr const char* ADIPO = "CC(C6H8N2)CC (hexanedinitrile)";
constexpr long C4 = OrganicsHydrocarbonsTest::p066::BUTYRONITRILE;
constexpr long C7 = OrganicsHydrocarbonsTest::p066::BENZONITRILE;
constexpr long C6 = OrganicsHydrocarbonsTest::p066::HEXANEDINITRILE;
constexpr int LIQUID = OrganicsHydrocarbonsTest::p066::LIQUID_PHASE;
constexpr int TC = DefinePropNames::THERMAL_CONDUCTIVITY;

const Case CASES[] = {
    // Densities at 20 C: butyronitrile 0.7936 g/cm^3, benzonitrile 1.0051
    // (the 0.1 MPa isobar), hexanedinitrile 0.9676 (the database's 0.965).
    {C4, BUTYRO, RHO, LIQUID, -1, 293.15, 0.7936, 0.001},
    {C7, BENZO, RHO, LIQUID, 0, 293.15, 1.0051, 0.002},
    {C6, ADIPO, RHO, LIQUID, -1, 293.15, 0.9676, 0.004},
    // Benzonitrile near its boiling point (191 C), about 0.847 g/cm^3 at
    // 460 K by the Rackett equation (Tc 699 K) through the 20 C density.
    {C7, BENZO, RHO, LIQUID, 0, 460, 0.85, 0.01},
    // Conductivities at 20 C: benzonitrile 0.149 W/(m-K), hexanedinitrile
    // about 0.18.
    {C7, BENZO, TC, LIQUID, -1, 293.15, 1.49e-3, 0.02},
    {C6, ADIPO, TC, LIQUID, -1, 293.15, 1.77e-3, 0.05},
    // Surface tensions at 20 C: butyronitrile 27.3 mN/m, benzonitrile 39.4.
    {C4, BUTYRO, ST, LIQUID, -1, 293.15, 0.0273, 0.02},
    {C7, BENZO, ST, LIQUID, -1, 293.15, 0.0394, 0.01},
};

}  // namespace

TEST(OrganicsHydrocarbonsP067_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, handbook().expectAgreeingUnsourced(CASES));
}

// The sources' own departures: benzonitrile's index at the sodium line
// lies 0.0034 below the well-established 1.5289 at 20 C; butyronitrile's
// vapour pressure, one straight line in ln p, gives 14.4 mm Hg at 25 C
// where the liquid's is about 19, and from its upper end at 377.41 K runs
// on above one atmosphere before the 391 K boiling point.
TEST(OrganicsHydrocarbonsP067_HandbookValues, TheSourcesOwnDepartures) {
  using namespace OrganicsHydrocarbonsTest;
  using namespace OrganicsHydrocarbonsTest::p066;
  const BlockOfData& n = run67().at(BENZONITRILE, DefinePropNames::REFRACTIVE_INDEX_VS_T, LIQUID_PHASE);
  EXPECT_NEAR(-0.0034, valueAt(n, DefinePropNames::REFRACTIVE_INDEX_VS_T, 293.15) - 1.5289, 2e-4);
  const BlockOfData& vp = run67().at(BUTYRONITRILE, VP, 2);
  EXPECT_NEAR(0.75, valueAt(vp, VP, 298.15) / 19, 0.05);
  EXPECT_GT(valueAt(vp, VP, run67().record(0).getTbp()), 760);
}

// Benzonitrile's supplied isobars (all but the 0.1 MPa and 50 MPa ones of
// each family) stay positive where they must; the densities fall with
// temperature, the dL/L, CTE and MTE rise.
TEST(OrganicsHydrocarbonsP067_HandbookValues, SuppliedIsobarsRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, CTE, MTE});
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE}, [&](const Material& m, int p, int, int, const BlockOfData& d) {
    if (m.getUniqueID() != C7) return;
    ++supplied;
    const int direction = p == RHO ? -1 : 1;
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    for (int k = 1; k <= 100; ++k) {
      const double T = lo + (hi - lo) * k / 100, before = lo + (hi - lo) * (k - 1) / 100;
      EXPECT_GT(direction * (DataChecker::value(d, p, T) - DataChecker::value(d, p, before)), 0)
          << p << " at " << T << " K";
    }
  });
  EXPECT_EQ(4 * 35, supplied);
}
