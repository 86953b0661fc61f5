// Kynar 1000 HD to Kynar Flex 2500-20 against well-established values at
// room temperature and at 100 C; their curves' trends, sign and joins are
// checked with the family's in the P00 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PVDFsTestSupport.h"

namespace {

using namespace PVDFsTest::Handbook;

constexpr int G = P::SHEAR_MODULUS;

// PVDF homopolymers (makers' tables and plastics handbooks): 1.77-1.78
// g/cm3, a tensile modulus of 2-2.5 GPa, a yield strength near 50 MPa at 23
// C and about 30 MPa at 100 C, a shear modulus near 0.7 GPa at 23 C, a
// dielectric constant 7-10; the vinylidene fluoride copolymer Kynar Flex
// 2500: 1.80-1.81 g/cm3, a flexural modulus about 0.2-0.3 GPa.  The
// database's 1e10 ohm-m of Kynar 6000 HD lies two decades below the
// homopolymer's 1e12-1e13: the data sheet's own value.
const Case CASES[] = {
    {2290, "Kynar 1000 HD", RHO, 0, -1, 293, 1.77, 0.01},      {2290, "Kynar 1000 HD", G, 0, 0, 296, 0.7, 0.15},
    {2290, "Kynar 1000 HD", DK, 0, 0, 1000, 9.0, 0.1},         {11738, "Kynar 6000 HD", YS, 0, -1, 296, 52, 0.1},
    {11738, "Kynar 6000 HD", YS, 0, -1, 373, 25, 0.25},        {11738, "Kynar 6000 HD", AV, 1, 2, 1000, 300, 0.5},
    {2291, "Kynar 9000 HD", YS, 0, -1, 296, 53, 0.1},          {2291, "Kynar 9000 HD", YS, 0, -1, 373, 30, 0.1},
    {2291, "Kynar 9000 HD", G, 0, 0, 296, 0.7, 0.15},          {2291, "Kynar 9000 HD", SV, 0, -1, 313, 0.565, 0.02},
    {11739, "Kynar ADX 111", YS, 0, -1, 293, 52, 0.1},         {11740, "Kynar ADX 281", RHO, 0, -1, 293, 1.77, 0.01},
    {2292, "Kynar Flex 2500-20", RHO, 0, -1, 293, 1.80, 0.01}, {2292, "Kynar Flex 2500-20", FM, 0, -1, 293, 0.25, 0.15},
    {11738, "Kynar 6000 HD", RES, 0, 0, 293, 2e12, 0.5, S},
};

}  // namespace

TEST(PVDFsP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, PVDFsTest::handbookFamily().expectAgreeingUnsourced(CASES));
}

TEST(PVDFsP03_HandbookValues, DeviationsAreTheSourcesOwn) { PVDFsTest::handbookFamily().expectSourcesOwnOf(CASES); }
