// The Ultraform LEV and AQUA grades of zDefineAcetalsP87 against
// well-established handbook values of POM copolymer at room temperature
// (the brochure gives no value at another temperature).
#include <gtest/gtest.h>

#include "data/AcetalsP86_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 g/cm3, 2.8 GPa, yield about 63
// MPa, permittivity 3.7 to 3.9 and dissipation factor about 0.005 at 1
// MHz; the easy-flowing W grades slightly stiffer, near 2.9 GPa.
const Case CASES[] = {
    {10094, "Ultraform N2320 003 LEV AT", E, 0, -1, 293.15, 2.8, 0.06},
    {10094, "Ultraform N2320 003 LEV AT", YS, 0, 0, 293.15, 63, 0.05},
    {10094, "Ultraform N2320 003 LEV AT", RHO, 0, -1, 293.15, 1.41, 0.01},
    {10094, "Ultraform N2320 003 LEV AT", DK, 0, 0, 1e6, 3.8, 0.03},
    {10094, "Ultraform N2320 003 LEV AT", DF, 0, 0, 1e6, 0.005, 0.2},
    {10099, "Ultraform W2320 003 LEV AT", E, 0, -1, 293.15, 2.9, 0.05},
    {10100, "Ultraform W2320 0035 LEV AT", DF, 0, 0, 1e6, 0.005, 0.25},
    {10102, "Ultraform N2320 AQUA AT", E, 0, -1, 293.15, 2.8, 0.06},
    {10102, "Ultraform N2320 AQUA AT", DK, 0, 0, 1e6, 3.8, 0.03},
};

}  // namespace

TEST(AcetalsP87_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(9, AcetalsTest::ultraformFamily().expectAgreeingUnsourced(CASES));
}
