// Solef 1006 and 1008 against well-established values at room temperature
// and at 100 C; their curves' trends, sign and joins are checked with the
// family's in the P00 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PVDFsTestSupport.h"

namespace {

using namespace PVDFsTest::Handbook;

// PVDF homopolymer (plastics handbooks): 1.78 g/cm3, a thermal conductivity
// of 0.0017-0.0020 W/cm-K, a specific heat about 0.29 cal/g-K at 20 C and
// 0.38 at 100 C; a low-viscosity grade's melt about 500 Pa-s at 100 1/s.
const Case CASES[] = {
    {3181, "Solef 1006", RHO, 0, -1, 293, 1.78, 0.01}, {3181, "Solef 1006", K, 0, -1, 293, 0.0019, 0.1},
    {3181, "Solef 1006", CP, 0, -1, 293, 0.29, 0.05},  {3181, "Solef 1006", CP, 0, -1, 373, 0.38, 0.05},
    {3181, "Solef 1006", AV, 1, 0, 100, 500, 0.3},
};

}  // namespace

TEST(PVDFsP06_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(5, PVDFsTest::handbookFamily().expectAgreeingUnsourced(CASES));
}
