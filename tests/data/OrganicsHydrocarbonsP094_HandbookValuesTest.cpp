// The petroleum materials (zDefineOrganicsHydrocarbonsP094) against
// well-established values: white petroleum jelly's, the heavy crude oils',
// asphalt's and the oil sands' densities at room temperature, asphalt's
// conductivity and expansion and its density at 60 C; the sources' own
// deviations (the 1959 grease conductivity, the heavy oil's steep fall of
// density); and every supplied set of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP093_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p093::nextHandbook;

constexpr const char* JELLY = "Vaseline (white petroleum jelly)";
constexpr const char* CRUDE = "Crude oil";
constexpr const char* ASPHALT = "asphalt (tar)";
constexpr const char* SAND = "Oil sands (7.5% bitumen)";
constexpr const char* HEAVY = "Crude heavy oil";

const Case CASES[] = {
    // White petroleum jelly: about 0.86 g/cm^3 at 20 C.
    {2136, JELLY, RHO, 0, -1, 293.15, 0.86, 0.03},
    // A heavy crude oil: 0.93 to 1.0 g/cm^3 at 20 C, the Bo-hai oil 0.97.
    {16300, CRUDE, RHO, 1, -1, 293.15, 0.97, 0.03},
    // Asphalt (bitumen): 1.01 to 1.04 g/cm^3 at 20 C, 0.16 W/(m-K), a
    // cubical expansion of 6.2e-4 /K (linear 2.0e-4 /K), hence 0.995 g/cm^3
    // at 60 C.
    {2138, ASPHALT, RHO, 0, -1, 293.15, 1.02, 0.02},
    {2138, ASPHALT, K, 0, -1, 293.15, 0.0016, 0.1},
    {2138, ASPHALT, CTE, 0, -1, 293.15, 2.0e-4, 0.1},
    {2138, ASPHALT, RHO, 0, -1, 333.15, 0.995, 0.02},
    // Athabasca oil sands: a bulk density of 2.0 to 2.1 g/cm^3, about
    // 1 W/(m-K) at room temperature.
    {3237, SAND, RHO, 0, -1, 293.15, 2.05, 0.03},
    {3237, SAND, K, 0, -1, 293.15, 0.010, 0.15},
    // The Ashalchinskoye heavy oil: 0.966 g/cm^3 at 20 C.
    {17293, HEAVY, RHO, 1, 0, 293.15, 0.966, 0.01},
    // The 1959 low-temperature curve ends at 0.038 W/(m-K) at 275 K, far
    // below the jelly's 0.18 W/(m-K) near room temperature.
    {2136, JELLY, K, 0, -1, 275, 1.8e-3, 0.2, Q},
    // The heavy oil's quoted density falls 0.045 g/cm^3 from 20 C to 70 C,
    // against a heavy crude's 6.5e-4 /K (0.935 g/cm^3 at 70 C): 1.4 % low.
    {17293, HEAVY, RHO, 1, 0, 343.15, 0.935, 0.01, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP094_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, nextHandbook().expectAgreeingUnsourced(CASES));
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

// The supplied densities, conductivities, moduli and viscosities fall with
// temperature (the apparent viscosities with the shear rate), the specific
// heat rises and so do the dL/L of the potting compounds and the heavy oil
// (the wax's chain axis shrinks); none of them goes below zero.
TEST(OrganicsHydrocarbonsP094_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  const auto& h = nextHandbook();
  constexpr int AV = DefinePropNames::APPARENT_VISCOSITY;
  for (int p : {RHO, K, VIS, AV}) h.expectTrend(p, -1, 0, 1e4);
  h.expectTrend(E, -1, 0.002, 1e4);
  h.expectTrend(CP, +1, 0, 1e4);
  h.expectTrend(DLL, +1, 0, 1e4, {}, {2138, 2139, 2140, 17293});
  h.expectNonNegative({RHO, K, VIS, AV, E, CP});
}
