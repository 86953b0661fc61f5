// The high-nickel heat-resistant cast alloys HP, HT, HU, HW and HX against
// well-established handbook values: densities, mean expansion from 21 to
// 538 C, conductivity at 100 C, HU's specific heat, elastic modulus and
// room-temperature tensile data.
#include <gtest/gtest.h>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int EL = DefinePropNames::PERCENT_ELONGATION;

const HandbookCheck::Family& highNickel() {
  static const HandbookCheck::Family f(CastIronsTest::classNames(2, 2), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const HP = "A297 HP (35 Ni - 26 Cr (wt %))";
const char* const HT = "A297 HT (35 Ni - 17 Cr (wt %))";
const char* const HU = "A297 HU (39 Ni - 19 Cr (wt %))";
const char* const HW = "A297 HW (60 Ni - 12 Cr (wt %))";
const char* const HX = "A297 HX (66 Ni - 17 Cr (wt %))";

const Case CASES[] = {
    // Densities rise with the nickel: HP about 7.86 g/cm3, HT 7.92, HU 8.03,
    // HW and HX 8.14.
    {272, HP, RHO, 0, -1, 293, 7.86, 0.005},
    {273, HT, RHO, 0, -1, 293, 7.92, 0.005},
    {274, HU, RHO, 0, -1, 293, 8.03, 0.005},
    {275, HW, RHO, 0, -1, 293, 8.14, 0.005},
    {276, HX, RHO, 0, -1, 293, 8.14, 0.005},
    // Mean expansion 21 to 538 C falls with the nickel: HP about 16.6e-6 /K,
    // HT and HU 15.8e-6, HW 14.2e-6, HX 14.0e-6.
    {272, HP, MTE, 0, -1, 811, 16.6e-6, 0.04},
    {273, HT, MTE, 0, -1, 811, 15.8e-6, 0.04},
    {274, HU, MTE, 0, -1, 811, 15.8e-6, 0.04},
    {275, HW, MTE, 0, -1, 811, 14.2e-6, 0.04},
    {276, HX, MTE, 0, -1, 811, 14.0e-6, 0.04},
    // Conductivity at 100 C: HT about 12.1 W/m-K, HW and HX 12.4 (in W/cm-K);
    // HU's specific heat near 0.44 J/g-K (in cal/g-K).
    {273, HT, K, 0, -1, 373, 0.121, 0.05},
    {275, HW, K, 0, -1, 373, 0.124, 0.05},
    {276, HX, K, 0, -1, 373, 0.124, 0.05},
    {274, HU, CP, 0, -1, 293, 0.105, 0.06},
    // Room temperature: E about 190 GPa for HP, 186 for HT; UTS of HP about
    // 490 MPa, HT 485, HW 470, HX 450; yield of HT about 280 MPa, HW and HX
    // 250; HX elongation about 9 %.
    {272, HP, E, 0, 0, 293, 190.0, 0.04},
    {273, HT, E, 0, -1, 293, 186.0, 0.04},
    {272, HP, UTS, 0, -1, 293, 490.0, 0.05},
    {273, HT, UTS, 0, -1, 293, 485.0, 0.05},
    {275, HW, UTS, 0, -1, 293, 470.0, 0.05},
    {276, HX, UTS, 0, -1, 293, 450.0, 0.05},
    {273, HT, YS, 0, -1, 293, 280.0, 0.06},
    {275, HW, YS, 0, -1, 293, 250.0, 0.06},
    {276, HX, YS, 0, -1, 293, 250.0, 0.06},
    {276, HX, EL, 0, -1, 293, 9.0, 0.15},
};

}  // namespace

TEST(CastIronsP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(24, highNickel().expectAgreeing(CASES));
}
