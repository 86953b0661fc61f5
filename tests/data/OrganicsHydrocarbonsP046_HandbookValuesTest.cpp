// 2-Butanol (zDefineOrganicsHydrocarbonsP046) against well-established
// values: the liquid density and the sodium-line index at 20 C, the
// conductivity, heat capacity of the liquid and the ideal gas and bulk
// modulus at 25 C, one atmosphere at the boiling point.  The sign and
// trend of its supplied sets are sampled with the line's (the
// zDefineOrganicsHydrocarbonsP045 handbook test).
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP045_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p045::handbook;

constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr const char* BU2 = "CC(C4H10O)CC (2-butanol)";

const Case CASES[] = {
    // 2-Butanol: 0.8063 g/cm^3 and nD 1.3978 at 20 C; 0.134 W/(m-K), 196.9
    // J/(mol-K) in the liquid and 112.7 in the ideal gas at 25 C; Ks = 1.16
    // GPa at 25 C (0.8025 g/cm^3, about 1205 m/s); one atmosphere at 99.5
    // C.
    {17558, BU2, RHO, 1, 0, 293.15, 0.8063, 0.002},
    {17558, BU2, RI, 0, 2, 293.15, 1.3978, 0.001},
    {17558, BU2, K, 1, -1, 298.15, 1.34e-3, 0.05},
    {17558, BU2, HC, 1, 0, 298.15, 196.9 / 4.184, 0.01},
    {17558, BU2, HC, 3, -1, 298.15, 112.7 / 4.184, 0.02},
    {17558, BU2, B, 1, -1, 298.15, 1.16, 0.03},
    {17558, BU2, VP, 1, -1, 372.65, 760, 0.02},
};

}  // namespace

TEST(OrganicsHydrocarbonsP046_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(7, handbook().expectAgreeingUnsourced(CASES));
}
