// Iupiace GN10 to GV20 against well-established handbook values of glass
// fibre filled PPE/PS blends at room temperature and at 80 C; their
// curves' trends and sign are checked with the family's in the P00 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/MPPEsTestSupport.h"

namespace {

using namespace MPPEsTest::Handbook;

// PPE/PS blends with 10-30 % glass fibre (makers' tables and plastics
// handbooks): 1.15-1.33 g/cm3, a tensile modulus of 4-9 GPa rising with
// the glass, an expansion along the flow of 20-45e-6 1/K, a permittivity
// of 3.2-3.4 at 1 MHz; at 80 C the density about 1 % lower and the
// flexural modulus some 15 % lower.
const Case CASES[] = {
    {12076, "Iupiace GN10", RHO, 0, -1, 293, 1.17, 0.03}, {12076, "Iupiace GN10", E, 0, -1, 293, 4.2, 0.1},
    {12076, "Iupiace GN10", CTE, 0, 0, 293, 40e-6, 0.2},  {10069, "Iupiace GN20", RHO, 0, -1, 293, 1.22, 0.03},
    {10069, "Iupiace GN20", E, 0, -1, 293, 6.5, 0.1},     {10069, "Iupiace GN20", DK, 0, 0, 1e6, 3.3, 0.05},
    {3341, "Iupiace GN30", RHO, 0, -1, 293, 1.30, 0.03},  {3341, "Iupiace GN30", E, 0, -1, 293, 8.5, 0.1},
    {3341, "Iupiace GN30", FM, 0, -1, 296, 8.5, 0.1},     {3341, "Iupiace GN30", FM, 0, -1, 353, 7.3, 0.1},
    {3341, "Iupiace GN30", RHO, 0, -1, 353, 1.318, 0.03}, {12077, "Iupiace GV10", RHO, 0, -1, 293, 1.16, 0.03},
    {10070, "Iupiace GV20", E, 0, -1, 293, 6.5, 0.1},     {10070, "Iupiace GV20", DK, 0, 0, 1e6, 3.2, 0.05},
};

}  // namespace

TEST(MPPEsP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, grades().expectAgreeingUnsourced(CASES));
}
