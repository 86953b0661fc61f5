// The petroleum materials (zDefineOrganicsHydrocarbonsP094) against
// well-established values: white petroleum jelly's density at room
// temperature, and the 1959 grease conductivity's own distance from the
// petroleum jelly's room-temperature conductivity.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP093_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using OrganicsHydrocarbonsTest::p093::nextHandbook;

constexpr const char* JELLY = "Vaseline (white petroleum jelly)";

const Case CASES[] = {
    // White petroleum jelly: about 0.86 g/cm^3 at 20 C.
    {2136, JELLY, RHO, 0, -1, 293.15, 0.86, 0.03},
    // The 1959 low-temperature curve ends at 0.038 W/(m-K) at 275 K, far
    // below the jelly's 0.18 W/(m-K) near room temperature.
    {2136, JELLY, K, 0, -1, 275, 1.8e-3, 0.2, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP094_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(1, nextHandbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP094_HandbookValues, TheSourcesOwnDeviations) { nextHandbook().expectSourcesOwnOf(CASES); }

// The quoted grease conductivity rises from 79 K to 275 K and stays
// positive.
TEST(OrganicsHydrocarbonsP094_HandbookValues, TheGreaseConductsBetterWhenWarmer) {
  using OrganicsHydrocarbonsTest::valueAt;
  const BlockOfData& k = OrganicsHydrocarbonsTest::p093::nextRun().at(2136, K, 0);
  double before = valueAt(k, K, 79);
  EXPECT_GT(before, 0);
  for (double T = 84; T <= 275; T += 5) {
    EXPECT_GT(valueAt(k, K, T), before) << T << " K";
    before = valueAt(k, K, T);
  }
}
