// Kynar Flex 2750-01, 2800-00 and 2800-20 against well-established values
// at room temperature and at 60 C; their curves' trends, sign and joins are
// checked with the family's in the P00 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PVDFsTestSupport.h"

namespace {

using namespace PVDFsTest::Handbook;

constexpr int G = P::SHEAR_MODULUS;

// Vinylidene fluoride - hexafluoropropylene copolymers (makers' tables and
// plastics handbooks): 1.78-1.79 g/cm3, a tensile modulus of 0.3-1.0 GPa,
// a yield strength of 20-25 MPa at 23 C and about 15 at 60 C, an expansion
// coefficient near 140-180e-6 1/K, a specific volume about 0.56 cm3/g at
// 40 C, a shear modulus of a few tenths of a GPa at 23 C, a dielectric
// constant 8-11.
const Case CASES[] = {
    {2293, "Kynar Flex 2750-01", RHO, 0, -1, 293, 1.79, 0.01},
    {2293, "Kynar Flex 2750-01", E, 0, -1, 293, 0.5, 0.1},
    {2293, "Kynar Flex 2750-01", SV, 0, -1, 313, 0.565, 0.03},
    {2293, "Kynar Flex 2750-01", G, 0, 0, 296, 0.15, 0.3},
    {2293, "Kynar Flex 2750-01", DK, 0, 0, 1000, 9.5, 0.15},
    {2294, "Kynar Flex 2800-00", RHO, 0, -1, 293, 1.785, 0.01},
    {2294, "Kynar Flex 2800-00", CTE, 0, -1, 293, 170e-6, 0.15},
    {2294, "Kynar Flex 2800-00", E, 0, -1, 296, 0.7, 0.15},
    {2294, "Kynar Flex 2800-00", YS, 0, -1, 296, 24, 0.1},
    {2294, "Kynar Flex 2800-00", YS, 0, -1, 333, 15, 0.1},
    {2294, "Kynar Flex 2800-00", UTS, 0, -1, 296, 35, 0.1},
    {2294, "Kynar Flex 2800-00", G, 0, 0, 296, 0.2, 0.3},
    {11741, "Kynar Flex 2800-20", YS, 0, -1, 296, 24, 0.1},
    {11741, "Kynar Flex 2800-20", YS, 0, -1, 333, 14.5, 0.1},
    {11741, "Kynar Flex 2800-20", E, 0, -1, 293, 0.7, 0.1},
};

}  // namespace

TEST(PVDFsP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, PVDFsTest::handbookFamily().expectAgreeingUnsourced(CASES));
}
