// The n-octane and n-hexadecane mixtures of zDefineOrganicHydrocarbonMixesP15
// against the values the usual mixing rules give from the handbook values
// of their pure liquids: density and expansion at 293 K, viscosity at
// 318 K and 338 K.  Every set of the class is quoted.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP10_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using OrganicHydrocarbonMixesTest::Line10::handbook;
constexpr int VIS = DefinePropNames::VISCOSITY;

constexpr const char* O85 = "85 CC(C8H18)CC - 15 CC(C16H34)CC (mol %) (n-octane/n-hexadecane)";
constexpr const char* O50 = "50 CC(C8H18)CC - 50 CC(C16H34)CC (mol %) (n-octane/n-hexadecane)";
constexpr const char* O20 = "20 CC(C8H18)CC - 80 CC(C16H34)CC (mol %) (n-octane/n-hexadecane)";

const Case CASES[] = {
    // n-Octane (0.7025 g/cm^3 at 293 K) and n-hexadecane (0.7733) at their
    // volumes: 0.7195 (85/15) and 0.7647 (20/80); volume expansion 1.14e-3
    // and 0.88e-3 /K, 0.97e-3 mixed at 50/50.
    {17067, O85, RHO, 1, -1, 293, 0.7195, 0.01},
    {17071, O20, RHO, 1, -1, 293, 0.7647, 0.01},
    {17069, O50, CTE, 1, -1, 293, 0.97e-3 / 3, 0.06},
    // Viscosity: n-octane 0.398 mPa-s at 318 K and 0.321 at 338 K,
    // n-hexadecane 2.08 and 1.46; the mean of the logarithmic rules on mole
    // and on mass fractions: 0.558 mPa-s (85/15) at 318 K, 1.607 and 1.155
    // (20/80).
    {17067, O85, VIS, 1, -1, 318, 0.558e-3, 0.06},
    {17071, O20, VIS, 1, -1, 318, 1.607e-3, 0.06},
    {17071, O20, VIS, 1, -1, 338.16, 1.155e-3, 0.06},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP15_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(6, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicHydrocarbonMixesP15_HandbookValues, NothingOfTheClassIsSupplied) {
  EXPECT_EQ(0, OrganicHydrocarbonMixesTest::Line10::expectSuppliedOfSign({17067, 17068, 17069, 17070, 17071},
                                                                         {RHO, DLL, CTE, MTE, VIS}));
}
