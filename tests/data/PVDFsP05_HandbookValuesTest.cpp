// Kynar Flex 2801-00 to Solef 460S/461S against well-established values at
// room temperature; their curves' trends, sign and joins are checked with
// the family's in the P00 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PVDFsTestSupport.h"

namespace {

using namespace PVDFsTest::Handbook;

// Vinylidene fluoride copolymers (makers' tables and plastics handbooks):
// 1.78 g/cm3, a tensile modulus of 0.5-1.2 GPa, a yield strength of 30-35
// MPa and a tensile strength near 40 MPa at 23 C, an expansion coefficient
// of 130-170e-6 1/K; Kynar Flex 2801-00: a specific volume about
// 0.565 cm3/g at 40 C and 0.67 in the melt at 220 C, a dielectric constant
// near 7 at 1 MHz and 10-11 at 100 Hz.
const Case CASES[] = {
    {11742, "Kynar Flex 2801-00", RHO, 0, -1, 293, 1.78, 0.01},
    {11742, "Kynar Flex 2801-00", E, 0, -1, 293, 0.7, 0.1},
    {11742, "Kynar Flex 2801-00", SV, 0, -1, 313, 0.565, 0.02},
    {11742, "Kynar Flex 2801-00", SV, 0, -1, 493, 0.67, 0.02},
    {11742, "Kynar Flex 2801-00", DK, 0, 0, 1e6, 7.0, 0.1},
    {11742, "Kynar Flex 2801-00", DK, 0, 0, 100, 10.5, 0.1},
    {2295, "Kynar Flex 2850-00", RHO, 0, -1, 293, 1.78, 0.01},
    {2295, "Kynar Flex 2850-00", E, 0, -1, 293, 1.1, 0.15},
    {2295, "Kynar Flex 2850-00", YS, 0, -1, 296, 32, 0.1},
    {2295, "Kynar Flex 2850-00", UTS, 0, -1, 296, 40, 0.1},
    {2296, "Kynar Flex 2950-05", RHO, 0, -1, 293, 1.78, 0.01},
    {2296, "Kynar Flex 2950-05", CTE, 0, -1, 293, 140e-6, 0.15},
    {2297, "Kynar Flex 3120-50", RHO, 0, -1, 293, 1.78, 0.01},
    {2297, "Kynar Flex 3120-50", CTE, 0, -1, 293, 150e-6, 0.15},
    {12861, "Solef 460S/461S", RHO, 0, -1, 293, 1.775, 0.01},
    {12861, "Solef 460S/461S", CTE, 0, 0, 293, 130e-6, 0.1},
};

}  // namespace

TEST(PVDFsP05_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(16, PVDFsTest::handbookFamily().expectAgreeingUnsourced(CASES));
}
