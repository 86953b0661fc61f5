// The perfluoropolyether oils (zDefineOrganicsHydrocarbonsP093) against
// their grades' well-established values: the densities and viscosities at
// 20 C and Demnum S-65's viscosity at 40 C; the source's own 40 C viscosity
// of Demnum S-20; and every supplied set of sound trend.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP093_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p093::handbook;

constexpr const char* S20 = "Demnum S-20";
constexpr const char* S65 = "Demnum S-65";

const Case CASES[] = {
    // Demnum S-20: 1.87 g/cm^3 and 53 mm^2/s (0.099 Pa-s) at 20 C.
    {17112, S20, RHO, 1, 0, 293.15, 1.87, 0.01},
    {17112, S20, VIS, 1, 0, 293.15, 53e-6 * 1.87e3, 0.1},
    // Demnum S-65: 1.89 g/cm^3 and 150 mm^2/s (0.284 Pa-s) at 20 C, 65
    // mm^2/s (0.119 Pa-s) at 40 C.
    {17113, S65, RHO, 1, 0, 293.15, 1.89, 0.015},
    {17113, S65, VIS, 1, 0, 293.15, 150e-6 * 1.89e3, 0.05},
    {17113, S65, VIS, 1, 0, 313.15, 65e-6 * 1.834e3, 0.05},
    // The 1989 curve of Demnum S-20 gives 27 mm^2/s at 40 C, well above the
    // grade's 20 mm^2/s (0.036 Pa-s): its 20 C to 40 C fall is shallower.
    {17112, S20, VIS, 1, 0, 313.15, 20e-6 * 1.818e3, 0.1, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP093_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(5, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP093_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied densities and viscosities fall with temperature, the dL/L
// and the CTE rise; none of them, nor the mean CTEs, goes below zero.
TEST(OrganicsHydrocarbonsP093_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  using OrganicsHydrocarbonsTest::valueAt;
  handbook().forEachSuppliedCurve({RHO, VIS, DLL, CTE}, [](const Material& m, int p, int phase, int o,
                                                           const BlockOfData& d) {
    const int direction = p == RHO || p == VIS ? -1 : +1;
    SCOPED_TRACE(testing::Message() << m.getUniqueID() << " " << p << "|" << phase << "|" << o);
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    double before = valueAt(d, p, lo);
    for (int j = 1; j <= 40; ++j) {
      const double T = lo + (hi - lo) * j / 40, v = valueAt(d, p, T);
      EXPECT_GT(direction * v, direction * before) << T << " K";
      before = v;
    }
  });
  handbook().expectNonNegative({RHO, VIS, CTE, MTE});
}
