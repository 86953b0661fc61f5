// Nitrobenzene (zDefineOrganicsHydrocarbonsP073) against well-established
// values: the liquid's density, viscosity, conductivity and surface
// tension at 20 C and its vapour pressure at 44.4 C; the TRC tables' own
// liquid heat capacity at 25 C; and its supplied isobars of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP073_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p073::handbook;

constexpr const char* NITROBENZENE = "CC(C6H5NO2)CC (nitrobenzene)";
constexpr long C6H5NO2 = OrganicsHydrocarbonsTest::p073::UID;
constexpr int HEAT = DefinePropNames::HEAT_CAPACITY;
constexpr int VISCOSITY = DefinePropNames::VISCOSITY;

const Case CASES[] = {
    // 1.2037 g/cm^3 at 20 C (the 0.1 MPa isobar and the saturated liquid),
    // 2.03 mPa-s and 43.9 mN/m at 20 C, the conductivity 0.150 W/(m-K) at
    // 20 C, one mm Hg at 44.4 C.
    {C6H5NO2, NITROBENZENE, RHO, 1, 0, 293.15, 1.2037, 0.002},
    {C6H5NO2, NITROBENZENE, RHO, 2, -1, 293.15, 1.2037, 0.002},
    {C6H5NO2, NITROBENZENE, VISCOSITY, 1, -1, 293.15, 0.00203, 0.03},
    {C6H5NO2, NITROBENZENE, ST, 1, -1, 293.15, 0.0439, 0.02},
    {C6H5NO2, NITROBENZENE, K, 1, -1, 293.15, 0.00150, 0.03},
    {C6H5NO2, NITROBENZENE, VP, 2, -1, 317.55, 1.0, 0.05},
    // The source's own: the tables' liquid heat capacity gives 42.55
    // cal/(mol-K) (178.0 J/(mol-K)) at 25 C, 4.2 % under the
    // calorimetric 185.8 J/(mol-K) (44.41 cal/(mol-K)).
    {C6H5NO2, NITROBENZENE, HEAT, 1, -1, 298.15, 44.41, 0.02, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP073_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(6, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP073_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied isobars run the handbook way: the compressed liquid thins
// and expands as it warms.
TEST(OrganicsHydrocarbonsP073_HandbookValues, SuppliedIsobarsRunTheHandbookWay) {
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, {C6H5NO2});
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, {C6H5NO2});
}
