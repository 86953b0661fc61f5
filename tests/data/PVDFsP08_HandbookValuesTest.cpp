// Solef 1012 and the 6000 series against well-established values of
// polyvinylidene fluoride at room temperature and at 40 to 100 C; their
// curves' trends, sign and joins are checked with the family's in the P00
// audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PVDFsTestSupport.h"

namespace {

using namespace PVDFsTest::Handbook;

// PVDF homopolymer (plastics handbooks): 1.78 g/cm3 (about 1.77 at 40 C),
// a tensile modulus of 2.0-2.5 GPa, a yield stress about 50-55 MPa, a
// flexural modulus about 2.0-2.2 GPa and strength about 75, a linear
// expansion about 1.3e-4 1/K, a thermal conductivity of 0.0017-0.0020
// W/cm-K, a specific heat about 0.29 cal/g-K at 20 C and 0.38 at 100 C, a
// volume resistivity of 1e12 ohm-m or more; the carbon-fibre grade about
// twice as conductive.
const Case CASES[] = {
    {3184, "Solef 1012", RHO, 0, -1, 293, 1.78, 0.01},  {3184, "Solef 1012", E, 0, -1, 293, 2.2, 0.1},
    {3184, "Solef 1012", YS, 0, -1, 293, 52, 0.1},      {3184, "Solef 1012", FM, 0, -1, 293, 2.1, 0.1},
    {3184, "Solef 1012", FS, 0, -1, 293, 75, 0.1},      {3184, "Solef 1012", K, 0, -1, 293, 0.0019, 0.1},
    {3184, "Solef 1012", CP, 0, -1, 373, 0.38, 0.05},   {3184, "Solef 1012", RES, 0, -1, 293, 1e12, 0.01},
    {12862, "Solef 6008", RHO, 0, -1, 313, 1.77, 0.01}, {12862, "Solef 6008", CTE, 0, 0, 293, 1.3e-4, 0.15},
    {12862, "Solef 6008", E, 0, 0, 293, 2.2, 0.1},      {12863, "Solef 6010", YS, 0, 0, 293, 52, 0.1},
    {12864, "Solef 6012", K, 0, -1, 293, 0.0019, 0.1},  {12864, "Solef 6012", CP, 0, -1, 293, 0.29, 0.05},
    {12864, "Solef 6012", CP, 0, -1, 373, 0.38, 0.05},  {3189, "Solef 8808/0902", K, 0, -1, 293, 0.0035, 0.1},
};

}  // namespace

TEST(PVDFsP08_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, PVDFsTest::handbookFamily().expectAgreeingUnsourced(CASES));
}
