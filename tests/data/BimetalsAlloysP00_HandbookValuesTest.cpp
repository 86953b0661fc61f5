// The thermostatic bimetals against well-established values: the high
// resistance grades 0.6 to 1.4E-06 ohm-m, the copper-layered R grades as
// their number gives; densities 7.4 to 8.7 g/cm3 and moduli 130 to 200
// GPa; resistivities rising with temperature.
#include <gtest/gtest.h>

#include "data/BimetalsAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& bimetals() {
  static const HandbookCheck::Family f = BimetalsAlloysTest::handbookFamily(0, 0, 30);
  return f;
}

const Case CASES[] = {
    {11913, "Kanthal bimetal 130", E, 0, -1, 293, 170, 0.1},
    {11913, "Kanthal bimetal 130", RHO, 0, -1, 293, 8.1, 0.03},
    {11913, "Kanthal bimetal 130", RES, 0, -1, 293, 7.3e-7, 0.05},
    {11913, "Kanthal bimetal 130", RES, 0, -1, 573, 9.5e-7, 0.05},
    {11906, "Kanthal bimetal 230", RES, 0, -1, 293, 1.06e-6, 0.05},
    {11932, "Kanthal bimetal 140R140", RES, 0, -1, 293, 1.4e-6, 0.05},
    {11922, "Kanthal bimetal 145R10 TB1511", RES, 0, -1, 293, 1.1e-7, 0.06},
    {11929, "Kanthal bimetal 145R50", RES, 0, -1, 293, 5.0e-7, 0.06},
    {11919, "Kanthal bimetal 130R03", RHO, 0, -1, 293, 8.65, 0.03},
};

}  // namespace

TEST(BimetalsAlloysP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ((int)(sizeof(CASES) / sizeof(CASES[0])), bimetals().expectAgreeing(CASES));
}

// The supplied resistivities rise with temperature and stay positive.
TEST(BimetalsAlloysP00_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  bimetals().expectNonNegative({RES});
  bimetals().expectTrend(RES, +1, 1e-3, 2000);
}
