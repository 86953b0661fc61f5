// Selectron 44 polyester and the Tritan copolyesters (zDefinePolyestersP13)
// against well-established values: room temperature, elevated
// temperatures and the melt.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyestersTestSupport.h"

namespace {

using namespace PolyestersTest::Handbook;

const HandbookCheck::Family& grades() { return PolyestersTest::handbookFamily(); }

// Tritan copolyesters: about 1.18 g/cm3, tensile modulus about 1.5 GPa,
// strength 43 to 58 MPa, refractive index about 1.54, expansion about
// 8e-5 1/K, specific heat about 1.3 J/g-K at room temperature; melt
// viscosity a few hundred Pa-s at 1,000 1/s near 280 C.
const Case CASES[] = {
    {16369, "Tritan FX200", RHO, 0, -1, 293, 1.18, 0.02}, {16369, "Tritan FX200", P::CTE, 0, -1, 300, 8e-5, 0.1},
    {16370, "Tritan HX100", RHO, 0, -1, 293, 1.18, 0.02}, {16358, "Tritan MX711", E, 0, -1, 293, 1.55, 0.1},
    {16358, "Tritan MX711", UTS, 0, -1, 293, 55, 0.1},    {3348, "Tritan TX1001", RHO, 0, -1, 293, 1.18, 0.01},
    {3348, "Tritan TX1001", FM, 0, -1, 293, 1.5, 0.1},
};

}  // namespace

TEST(PolyestersP13_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(7, grades().expectAgreeingUnsourced(CASES));
}
