// The last Ultraform grades of zDefineAcetalsP88 against well-established
// handbook values of POM copolymer at room temperature (the brochure gives
// no value at another temperature).
#include <gtest/gtest.h>

#include "data/AcetalsP86_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 g/cm3, 2.8 GPa, yield about 63
// MPa, permittivity 3.7 to 3.9 and dissipation factor about 0.005 at 1
// MHz; the high-crystallinity S1320 near 3 GPa.
const Case CASES[] = {
    {10105, "Ultraform N2320 003 PRO AT", E, 0, -1, 293.15, 2.8, 0.06},
    {10105, "Ultraform N2320 003 PRO AT", YS, 0, 0, 293.15, 63, 0.05},
    {10105, "Ultraform N2320 003 PRO AT", RHO, 0, -1, 293.15, 1.41, 0.01},
    {10105, "Ultraform N2320 003 PRO AT", DK, 0, 0, 1e6, 3.8, 0.03},
    {10105, "Ultraform N2320 003 PRO AT", DF, 0, 0, 1e6, 0.005, 0.2},
    {10104, "Ultraform W2320 AQUA AT", E, 0, -1, 293.15, 2.9, 0.05},
    {10106, "Ultraform S1320 003 PRO AT", E, 0, -1, 293.15, 3.0, 0.06},
    {10106, "Ultraform S1320 003 PRO AT", DK, 0, 0, 1e6, 3.7, 0.03},
    {10108, "Ultraform S2320 003 PRO TR AT", DK, 0, 0, 1e6, 3.7, 0.04},
};

}  // namespace

TEST(AcetalsP88_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(9, AcetalsTest::ultraformFamily().expectAgreeingUnsourced(CASES));
}
