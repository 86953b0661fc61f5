// The Ultraform AT grades of zDefineAcetalsP86 against well-established
// handbook values of POM copolymer at room temperature (the brochure gives
// no value at another temperature), and every dielectric curve for its
// trend over frequency.
#include <gtest/gtest.h>

#include "data/AcetalsP86_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 g/cm3, 2.8 GPa, yield about 63
// MPa, permittivity 3.7 to 3.9 and dissipation factor about 0.005 at 1
// MHz; the stiffer high-crystallinity grades near 3 GPa, a lightly impact
// modified one near 2 GPa and 1.38 g/cm3.
const Case CASES[] = {
    {10089, "Ultraform N2310 P AT", E, 0, -1, 293.15, 2.8, 0.06},
    {10089, "Ultraform N2310 P AT", YS, 0, 0, 293.15, 63, 0.05},
    {10089, "Ultraform N2310 P AT", RHO, 0, -1, 293.15, 1.41, 0.01},
    {10089, "Ultraform N2310 P AT", DK, 0, 0, 1e6, 3.8, 0.03},
    {10089, "Ultraform N2310 P AT", DF, 0, 0, 1e6, 0.005, 0.2},
    {10093, "Ultraform S1320 0021 AT", E, 0, -1, 293.15, 3.0, 0.06},
    {10093, "Ultraform S1320 0021 AT", DK, 0, 0, 1e6, 3.7, 0.03},
    {10090, "Ultraform N2770 K AT", RHO, 0, -1, 293.15, 1.41, 0.02},
    {10083, "Ultraform N2640 Z2 AT", E, 0, -1, 293.15, 2.0, 0.15},
    {10083, "Ultraform N2640 Z2 AT", RHO, 0, -1, 293.15, 1.38, 0.01},
};

}  // namespace

TEST(AcetalsP86_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(10, AcetalsTest::ultraformFamily().expectAgreeingUnsourced(CASES));
}

// Over 100 Hz (500 Hz) to 1 MHz the permittivity stays level or falls and
// the dissipation factor rises, but N2320 C's, which falls from 10 to 0.4
// as a conductive compound's does: 2 curves of each of the class's 10
// grades, and those of the Ultraform classes after it.
TEST(AcetalsP86_HandbookValues, DielectricCurvesRunTheRightWay) {
  EXPECT_GE(AcetalsTest::expectUltraformDielectricTrends({{11805, DF, 0, 0}}), 2 * 10 - 1);
}
