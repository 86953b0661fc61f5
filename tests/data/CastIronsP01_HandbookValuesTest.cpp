// The heat-resistant cast steels HH, HI, HK, HL and HN against
// well-established handbook values: densities, mean expansion from 21 to
// 538 C, conductivity at 100 C, elastic modulus and room-temperature tensile
// data.
#include <gtest/gtest.h>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int EL = DefinePropNames::PERCENT_ELONGATION;

const HandbookCheck::Family& ironChromiumNickel() {
  static const HandbookCheck::Family f(CastIronsTest::classNames(1, 1), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const HH = "A297 HH (26 Cr - 12 Ni (wt %))";
const char* const HI = "A297 HI (28 Cr - 15 Ni (wt %))";
const char* const HK = "A297 HK (26 Cr - 20 Ni (wt %))";
const char* const HL = "A297 HL (30 Cr - 20 Ni (wt %))";
const char* const HN = "A297 HN (25 Ni - 20 Cr (wt %))";

const Case CASES[] = {
    // Densities: HH, HI and HL about 7.72 g/cm3, HK 7.75, HN 7.83.
    {267, HH, RHO, 0, -1, 293, 7.72, 0.005},
    {268, HI, RHO, 0, -1, 293, 7.72, 0.005},
    {269, HK, RHO, 0, -1, 293, 7.75, 0.005},
    {270, HL, RHO, 0, -1, 293, 7.72, 0.005},
    {271, HN, RHO, 0, -1, 293, 7.83, 0.005},
    // Mean expansion 21 to 538 C: HH 17.2e-6 /K, HI 17.8e-6, HK 16.9e-6,
    // HL 16.6e-6, HN 16.8e-6.
    {267, HH, MTE, 0, -1, 811, 17.2e-6, 0.03},
    {268, HI, MTE, 0, -1, 811, 17.8e-6, 0.03},
    {269, HK, MTE, 0, -1, 811, 16.9e-6, 0.03},
    {270, HL, MTE, 0, -1, 811, 16.6e-6, 0.03},
    {271, HN, MTE, 0, -1, 811, 16.8e-6, 0.03},
    // Conductivity at 100 C: HH and HK about 14 W/m-K, HN 13 (in W/cm-K).
    {267, HH, K, 0, -1, 373, 0.142, 0.05},
    {269, HK, K, 0, -1, 373, 0.139, 0.06},
    {271, HN, K, 0, -1, 373, 0.13, 0.06},
    // Room temperature: E about 190 GPa for HH, HK and HN; UTS of HH about
    // 585 MPa, HI 550, HN 470; HK-40 elongation about 15 %.
    {267, HH, E, 0, 0, 293, 190.0, 0.04},
    {269, HK, E, 0, -1, 293, 190.0, 0.04},
    {271, HN, E, 0, 0, 293, 190.0, 0.04},
    {267, HH, UTS, 0, -1, 293, 585.0, 0.05},
    {268, HI, UTS, 0, -1, 293, 550.0, 0.05},
    {271, HN, UTS, 0, -1, 293, 470.0, 0.05},
    {269, HK, EL, 0, -1, 293, 15.0, 0.15},
};

}  // namespace

TEST(CastIronsP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(20, ironChromiumNickel().expectAgreeing(CASES));
}
