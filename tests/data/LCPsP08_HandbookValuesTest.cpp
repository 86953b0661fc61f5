// Vectra FIT30, FIT50, J540, J543 VD3071 Cosmos Black and MT1300 against
// well-established values at room temperature and above; their curves'
// trends, sign and joins are checked with the family's in the Kevlar and
// Vectra A1 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/LCPsTestSupport.h"

namespace {

using namespace LCPsTest::Handbook;

// Liquid crystal polyesters at 23 C (makers' tables and plastics
// handbooks): 43 % glass and mineral about 1.77 g/cm3 and 13 GPa; filled
// grades' specific heat about 0.85 J/g-K; 30 % mineral about 9 GPa; 40 %
// mineral about 1.74 g/cm3, 9 GPa and some 100 MPa in tension, falling to
// about 60 MPa at 80 C; the unfilled polyester about 1.40 g/cm3 and
// 8-9 GPa.  At 120 C the density follows the mean expansion, 1 - 3 alpha
// (T - 293 K) of it.
const Case CASES[] = {
    {12940, "Vectra FIT30", RHO, 0, -1, 293, 1.77, 0.01},
    {12940, "Vectra FIT30", E, 0, -1, 293, 13, 0.1},
    {12940, "Vectra FIT30", CP, 0, -1, 293, 0.85 / 4.184, 0.1},
    {12941, "Vectra FIT50", E, 0, -1, 293, 9, 0.1},
    {12941, "Vectra FIT50", CP, 0, -1, 293, 0.85 / 4.184, 0.1},
    {12942, "Vectra J540", RHO, 0, -1, 293, 1.74, 0.01},
    {12942, "Vectra J540", E, 0, -1, 293, 9, 0.1},
    {12942, "Vectra J540", UTS, 0, -1, 296, 100, 0.1},
    {12942, "Vectra J540", UTS, 0, -1, 353, 60, 0.1},
    {12943, "Vectra J543 VD3071 Cosmos Black", RHO, 0, -1, 293, 1.74, 0.01},
    {12943, "Vectra J543 VD3071 Cosmos Black", UTS, 0, -1, 296, 100, 0.1},
    {13070, "Vectra MT1300", RHO, 0, -1, 293, 1.40, 0.01},
    {13070, "Vectra MT1300", E, 0, -1, 293, 8.5, 0.1},
};
// The densities at the elevated temperature carried along each record's
// own mean coefficient of expansion.
const ElevatedDensity ELEVATED[] = {
    {12940, "Vectra FIT30", 0, -1, 393, 1.77, 0.01},
    {13070, "Vectra MT1300", 0, -1, 393, 1.40, 0.01},
};

}  // namespace

TEST(LCPsP08_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, LCPsTest::expectHandbookValues(8, CASES, ELEVATED));
}
