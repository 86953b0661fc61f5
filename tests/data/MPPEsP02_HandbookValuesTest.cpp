// Iupiace AP6GM2 to GH10 against well-established handbook values of glass
// fibre filled PPE/PS blends at room temperature and at 80 C; their
// curves' trends and sign are checked with the family's in the P00 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/MPPEsTestSupport.h"

namespace {

using namespace MPPEsTest::Handbook;

// Glass fibre filled PPE/PS blends (makers' tables and plastics handbooks):
// with 10-30 % glass 1.15-1.30 g/cm3 (flame-retardant grades slightly
// denser), a tensile modulus of 4-9 GPa rising with the glass content, an
// expansion along the flow of 20-45e-6 1/K and a permittivity of 3.0-3.3
// at 1 MHz; at 80 C the density about 1 % lower.
const Case CASES[] = {
    {12082, "Iupiace AP6GM2", RHO, 0, -1, 293, 1.17, 0.03}, {12082, "Iupiace AP6GM2", E, 0, -1, 293, 4.2, 0.1},
    {12082, "Iupiace AP6GM2", CTE, 0, 0, 293, 40e-6, 0.2},  {3339, "Iupiace AP6GM4", RHO, 0, -1, 293, 1.24, 0.03},
    {3339, "Iupiace AP6GM4", E, 0, -1, 293, 6.0, 0.1},      {3339, "Iupiace AP6GM4", DK, 0, 0, 1e6, 3.1, 0.05},
    {3339, "Iupiace AP6GM4", RHO, 0, -1, 353, 1.218, 0.03}, {10071, "Iupiace AP4GM6", RHO, 0, -1, 293, 1.29, 0.03},
    {10071, "Iupiace AP4GM6", E, 0, -1, 293, 8.0, 0.1},     {10071, "Iupiace AP4GM6", CTE, 0, 0, 293, 25e-6, 0.2},
    {10071, "Iupiace AP4GM6", DK, 0, 0, 1e6, 3.2, 0.05},    {12088, "Iupiace EHM1010A", RHO, 0, -1, 293, 1.17, 0.03},
    {12088, "Iupiace EHM1010A", E, 0, -1, 293, 4.2, 0.1},   {3343, "Iupiace GH10", RHO, 0, -1, 293, 1.16, 0.03},
    {3343, "Iupiace GH10", E, 0, -1, 293, 4.5, 0.1},        {3343, "Iupiace GH10", RHO, 0, -1, 353, 1.147, 0.03},
};

}  // namespace

TEST(MPPEsP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, grades().expectAgreeingUnsourced(CASES));
}
