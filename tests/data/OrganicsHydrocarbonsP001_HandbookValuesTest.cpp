// Ethane (zDefineOrganicsHydrocarbonsP001) against well-established values:
// the saturated liquid and vapour at the normal boiling point and at 250 K,
// and the gas at 0 C.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsHandbookSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

// The class alone, loaded once at index 30, its record looked up by unique ID.
const HandbookCheck::Family& ethane() {
  static const HandbookCheck::Family f(OrganicsHydrocarbonsTest::classNames(1, 1), 30,
                                       HandbookCheck::Family::BY_UNIQUE_ID, ElementTest::atomicWeights());
  return f;
}

constexpr const char* C2H6 = "CC(C2H6)CC (ethane)";

const Case CASES[] = {
    // Saturated liquid: 544 kg/m^3 at the normal boiling point (184.6 K),
    // about 450 kg/m^3 at 250 K.
    {2105, C2H6, RHO, 1, -1, 184.6, 0.544, 0.005, Q},
    {2105, C2H6, RHO, 1, -1, 250, 0.450, 0.02, Q},
    // Saturated vapour: 2.05 kg/m^3 at the boiling point; at 250 K the
    // vapour pressure of 1.30 MPa with a compressibility factor near 0.80
    // gives 23.5 kg/m^3.
    {2105, C2H6, RHO, 3, -1, 184.6, 2.05e-3, 0.03, Q},
    {2105, C2H6, RHO, 3, -1, 250, 2.35e-2, 0.05, Q},
    // The gas at 0 C and 1 atm: 1.356 kg/m^3.
    {2105, C2H6, RHO, 2, -1, 273.15, 1.356e-3, 0.005, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP001_HandbookValues, BoilingPointAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(5, ethane().expectAgreeing(CASES));
}
