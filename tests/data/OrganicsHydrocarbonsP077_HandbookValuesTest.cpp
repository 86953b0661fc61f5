// The chlorinated compounds (zDefineOrganicsHydrocarbonsP077) against
// well-established values: the chlorotoluenes' densities and viscosities
// at 20 to 30 C and p-chlorotoluene's surface tension; and every supplied
// set of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP077_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p077::handbook;

constexpr const char* OCT = "CC(C7H7Cl)CC (o-chlorotoluene)";
constexpr const char* MCT = "CC(C7H7Cl)CC (m-chlorotoluene)";
constexpr const char* PCT = "CC(C7H7Cl)CC (p-chlorotoluene)";

const Case CASES[] = {
    // The chlorotoluenes at 20 C: 1.083, 1.072 and 1.070 g/cm^3; at 25 C
    // o-chlorotoluene 0.96 mPa-s, at 30 C the m- and p- isomers about 0.8.
    {17577, OCT, RHO, 1, -1, 293.15, 1.083, 0.005},
    {17572, MCT, RHO, 1, -1, 293.15, 1.072, 0.005},
    {17573, PCT, RHO, 1, -1, 293.15, 1.070, 0.005},
    {17577, OCT, VIS, 1, -1, 303.15, 0.89e-3, 0.06},
    {17572, MCT, VIS, 1, -1, 303.15, 0.78e-3, 0.08},
    {17573, PCT, VIS, 1, -1, 303.15, 0.80e-3, 0.08},
    // p-Chlorotoluene: about 32 mN/m at 20 C.
    {17573, PCT, ST, 1, -1, 293.15, 0.0320, 0.05},
};

}  // namespace

TEST(OrganicsHydrocarbonsP077_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(7, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP077_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied viscosities and surface tensions fall, the expansion rises
// with temperature.
TEST(OrganicsHydrocarbonsP077_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  const auto only = OrganicsHydrocarbonsTest::p050::uidsOf(OrganicsHydrocarbonsTest::p077::run());
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, only);
  handbook().expectTrend(VIS, -1, 0, 1e4, {}, only);
  handbook().expectTrend(ST, -1, 0, 1e4, {}, only);
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, only);
  handbook().expectTrend(MTE, +1, 0, 1e4, {}, only);
}
