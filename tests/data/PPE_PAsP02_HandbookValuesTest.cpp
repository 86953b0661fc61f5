// The NORYL GTX grades of zDefinePPE_PAsP02 against well-established
// handbook values of PPE/PA blends, conductive and glass fibre ones:
// room temperature and 40-60 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PAsTestSupport.h"

namespace {

using namespace PPE_PAsTest::Handbook;

// PPE/PA (GTX type, makers' tables and plastics handbooks): unfilled
// density 1.08-1.10 g/cm3, tensile modulus about 2.2 GPa, yield strength
// about 55-60 MPa, CTE about 80-100e-6 1/K; mineral-filled conductive
// grades density about 1.2-1.25 g/cm3, modulus about 4-4.5 GPa; 10-30 %
// glass fibre density 1.15-1.33 g/cm3, modulus 3-7.5 GPa, tensile
// strength 65-115 MPa, CTE in the flow direction 20-60e-6 1/K falling
// with the glass content, thermal conductivity about 0.0024-0.0027
// W/cm-K.
const Case CASES[] = {
    {12607, "NORYL GTX679", RHO, 0, -1, 293, 1.23, 0.03},    {12607, "NORYL GTX679", E, 0, 0, 293, 4.3, 0.1},
    {12607, "NORYL GTX679", CTE, 0, 2, 313.15, 65e-6, 0.15}, {12608, "NORYL GTX810", RHO, 0, -1, 293, 1.16, 0.02},
    {12608, "NORYL GTX810", E, 0, 0, 293, 3.3, 0.1},         {12608, "NORYL GTX810", K, 0, -1, 293, 0.0025, 0.1},
    {12608, "NORYL GTX810", CTE, 0, 0, 333.15, 55e-6, 0.15}, {12609, "NORYL GTX820", RHO, 0, -1, 293, 1.24, 0.02},
    {12609, "NORYL GTX820", YS, 0, 0, 293, 100, 0.1},        {12609, "NORYL GTX820", E, 0, 0, 293, 5.5, 0.1},
    {12610, "NORYL GTX830", RHO, 0, -1, 293, 1.32, 0.02},    {12610, "NORYL GTX830", RHO, 0, -1, 333.15, 1.315, 0.02},
    {12610, "NORYL GTX830", E, 0, 0, 293, 7.3, 0.1},         {12610, "NORYL GTX830", CTE, 0, 0, 293, 25e-6, 0.3},
    {12611, "NORYL GTX902", RHO, 0, -1, 293, 1.09, 0.02},    {12611, "NORYL GTX902", RHO, 0, -1, 353.15, 1.073, 0.02},
    {12611, "NORYL GTX902", YS, 0, 0, 293, 58, 0.1},         {12611, "NORYL GTX902", FM, 0, 0, 293, 2.2, 0.1},
    {12611, "NORYL GTX902", CTE, 0, 0, 373.15, 90e-6, 0.12},
};

}  // namespace

TEST(PPE_PAsP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(19, grades().expectAgreeingUnsourced(CASES));
}
