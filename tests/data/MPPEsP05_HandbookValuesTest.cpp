// Iupiace GV30 to LN23 against well-established handbook values of PPE/PS
// blends, glass fibre filled and unfilled, at room temperature and at
// 60-80 C; their curves' trends and sign are checked with the family's in
// the P00 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/MPPEsTestSupport.h"

namespace {

using namespace MPPEsTest::Handbook;

// PPE/PS blends (makers' tables and plastics handbooks): with 20-35 %
// glass fibre 1.25-1.38 g/cm3 (flame-retardant grades denser) and a
// modulus of 6-10.5 GPa; unfilled 1.04-1.10 g/cm3, 2.2-2.7 GPa, 55-80e-6
// 1/K and a tensile strength of about 50 MPa at room temperature, some 20 %
// less at 60 C; the density at 80 C about 1 % lower.
const Case CASES[] = {
    {12078, "Iupiace GV30", RHO, 0, -1, 293, 1.30, 0.03},   {12078, "Iupiace GV30", E, 0, -1, 293, 8.5, 0.1},
    {12081, "Iupiace GX1050", RHO, 0, -1, 293, 1.25, 0.03}, {12081, "Iupiace GX1050", E, 0, -1, 293, 6.0, 0.1},
    {3342, "Iupiace GX1210", RHO, 0, -1, 293, 1.36, 0.03},  {3342, "Iupiace GX1210", E, 0, -1, 293, 10.0, 0.1},
    {3342, "Iupiace GX1210", FM, 0, -1, 296, 10.5, 0.1},    {12067, "Iupiace JBS70", RHO, 0, -1, 293, 1.08, 0.03},
    {12067, "Iupiace JBS70", E, 0, -1, 293, 2.45, 0.1},     {12067, "Iupiace JBS70", MTE, 0, 2, 293, 65e-6, 0.2},
    {3336, "Iupiace LN23", RHO, 0, -1, 293, 1.08, 0.03},    {3336, "Iupiace LN23", RHO, 0, -1, 353, 1.09, 0.03},
    {3336, "Iupiace LN23", UTS, 0, -1, 296, 50, 0.2},       {3336, "Iupiace LN23", UTS, 0, -1, 333, 40, 0.2},
};

}  // namespace

TEST(MPPEsP05_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, grades().expectAgreeingUnsourced(CASES));
}
