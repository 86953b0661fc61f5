// The Kynar Flex grades from 2801-00 against well-established values at
// room temperature; their curves' trends, sign and joins are checked with
// the family's in the P00 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PVDFsTestSupport.h"

namespace {

using namespace PVDFsTest::Handbook;

// A vinylidene fluoride copolymer (makers' tables and plastics handbooks):
// 1.78 g/cm3, a tensile modulus of 0.5-1.0 GPa, a specific volume about
// 0.565 cm3/g at 40 C and 0.67 in the melt at 220 C, a dielectric constant
// near 7 at 1 MHz and 10-11 at 100 Hz.
const Case CASES[] = {
    {11742, "Kynar Flex 2801-00", RHO, 0, -1, 293, 1.78, 0.01},
    {11742, "Kynar Flex 2801-00", E, 0, -1, 293, 0.7, 0.1},
    {11742, "Kynar Flex 2801-00", SV, 0, -1, 313, 0.565, 0.02},
    {11742, "Kynar Flex 2801-00", SV, 0, -1, 493, 0.67, 0.02},
    {11742, "Kynar Flex 2801-00", DK, 0, 0, 1e6, 7.0, 0.1},
    {11742, "Kynar Flex 2801-00", DK, 0, 0, 100, 10.5, 0.1},
};

}  // namespace

TEST(PVDFsP05_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(6, PVDFsTest::handbookFamily().expectAgreeingUnsourced(CASES));
}
