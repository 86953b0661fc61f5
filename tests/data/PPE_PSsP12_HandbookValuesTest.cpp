// NORYL NH4050 to NH6010B against well-established handbook values of
// non-reinforced PPE/PS blends: 1.04-1.10 g/cm3 (these flame-retardant
// grades to 1.11), a tensile modulus of 2.2-2.7 GPa (NH5020's ISO 3.05 a
// little stiffer), an expansion of 55-80e-6 1/K (NH5110E's 90e-6 from -40 to
// 40 C a little above); the densities at 40 C along each grade's expansion.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PSsP08_Support.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PPE_PSsTest::Handbook;

const HandbookCheck::Family& grades() { return PPE_PSsTest::p08Family(); }

// The elevated densities: 1.11 (1 - 3 x 8.13e-5 x 20.16) = 1.1045 at 313.16
// K for NH4050, 1.08 (1 - 3 x 7.83e-5 x 20.16) = 1.0749 for NH5120.
const Case CASES[] = {
    {12192, "NORYL NH4050", RHO, 0, -1, 293, 1.09, 0.03},  {12192, "NORYL NH4050", RHO, 0, -1, 313.16, 1.1045, 0.001},
    {12192, "NORYL NH4050", E, 1, 0, 293.15, 2.5, 0.1},    {12193, "NORYL NH5020", RHO, 0, -1, 293, 1.09, 0.03},
    {12193, "NORYL NH5020", E, 0, 0, 293.15, 2.6, 0.1},    {12193, "NORYL NH5020", MTE, 0, 2, 293, 6.5e-5, 0.15},
    {12194, "NORYL NH5110E", RHO, 0, -1, 293, 1.08, 0.03}, {12194, "NORYL NH5110E", E, 0, 0, 293.15, 2.45, 0.1},
    {12195, "NORYL NH5120", RHO, 0, -1, 293, 1.07, 0.03},  {12195, "NORYL NH5120", RHO, 0, -1, 313.16, 1.0749, 0.001},
    {12195, "NORYL NH5120", MTE, 0, 2, 293, 7.5e-5, 0.15}, {12196, "NORYL NH6010B", RHO, 0, -1, 293, 1.09, 0.03},
    {12196, "NORYL NH6010B", FM, 1, 0, 293.15, 2.4, 0.1},
};

TEST(PPE_PSsP12_HandbookValues, ValuesAgreeAtRoomAndElevatedTemperatures) {
  EXPECT_EQ(13, grades().expectAgreeingUnsourced(CASES));
}

// Every curve of the class over its range: the density falls, staying
// positive, and dL/L rises.
TEST(PPE_PSsP12_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(5 * 4, PolymerGradesTest::expectCurveTrends(PPE_PSsTest::classFamily(12),
                                                        {{RHO, true, true}, {DLL, false, false}}));
}

}  // namespace
