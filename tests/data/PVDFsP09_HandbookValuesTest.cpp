// Solef 11008 and 11010, vinylidene fluoride copolymers, against
// well-established values at room temperature and at 60 to 240 C; their
// curves' trends, sign and joins are checked with the family's in the P00
// audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PVDFsTestSupport.h"

namespace {

using namespace PVDFsTest::Handbook;

// Flexible VDF copolymers (plastics handbooks): 1.78 g/cm3 (about 1.68 at
// 100 C along the expansion), a tensile and flexural modulus about 1 GPa
// (half the homopolymer's, about 0.25 at 80 C), a yield stress about 25-32
// MPa, a thermal conductivity about 0.0019 W/cm-K and a specific heat
// about 0.28 cal/g-K at 20 C and 0.38 at 100 C; a permittivity about 10 at
// 1 kHz and 23 C, 3 to 3.5 at -50 C; a melt about 750 Pa-s at 100 1/s and
// 220 C, about 550 at 240 C.
const Case CASES[] = {
    {3186, "Solef 11008", RHO, 0, -1, 293, 1.78, 0.01}, {3186, "Solef 11008", E, 0, -1, 293, 1.0, 0.15},
    {3186, "Solef 11008", YS, 0, -1, 293, 27, 0.15},    {3186, "Solef 11008", K, 0, -1, 293, 0.0019, 0.1},
    {3186, "Solef 11008", CP, 0, -1, 293, 0.28, 0.05},  {3186, "Solef 11008", CP, 0, -1, 373, 0.38, 0.1},
    {3186, "Solef 11008", DK, 0, 7, 1000, 10, 0.1},     {3186, "Solef 11008", DK, 0, 0, 1000, 3.2, 0.1},
    {3186, "Solef 11008", AV, 1, 0, 100, 750, 0.2},     {3186, "Solef 11008", AV, 1, 1, 100, 550, 0.2},
    {3185, "Solef 11010", RHO, 0, -1, 293, 1.78, 0.01}, {3185, "Solef 11010", RHO, 0, -1, 373, 1.68, 0.02},
    {3185, "Solef 11010", E, 0, 0, 293, 1.0, 0.15},     {3185, "Solef 11010", E, 0, 0, 353, 0.25, 0.2},
    {3185, "Solef 11010", FM, 0, 0, 293, 1.0, 0.2},     {3185, "Solef 11010", YS, 0, 0, 293, 30, 0.15},
    {3185, "Solef 11010", K, 0, -1, 293, 0.0019, 0.1},  {3185, "Solef 11010", CP, 0, -1, 373, 0.38, 0.05},
};

}  // namespace

TEST(PVDFsP09_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(18, PVDFsTest::handbookFamily().expectAgreeingUnsourced(CASES));
}
