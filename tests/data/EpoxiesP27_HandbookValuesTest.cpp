// The LOCTITE ECCOBOND materials of zDefineEpoxiesP27 against
// well-established handbook values of unfilled epoxy adhesives and
// silica-filled encapsulants: room temperature and one elevated
// temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"
#include "data/EpoxiesP20_Support.h"

namespace {

using namespace EpoxiesHandbook;

// Unfilled epoxy adhesives 1.1-1.3 g/cm3 at 55-80e-6 1/K below their glass
// transition; silica-filled encapsulants (62-76 %) 1.7-1.9 g/cm3 at 18-28e-6
// 1/K, 0.6-0.8 W/(m-K), flexural modulus 7-13 GPa, permittivity 3.2-3.8.
const Case CASES[] = {
    {11042, "LOCTITE ECCOBOND F 112 MINIPAX", RHO, 0, -1, 293, 1.2, 0.06},
    {11042, "LOCTITE ECCOBOND F 112 MINIPAX", MTE, 0, -1, 320, 62e-6, 0.2},
    {11361, "LOCTITE ECCOBOND F 113", RHO, 0, -1, 293, 1.23, 0.06},
    {11048, "LOCTITE ECCOBOND F 113 SC", RHO, 0, -1, 293, 1.17, 0.06},
    {11048, "LOCTITE ECCOBOND F 113 SC", RHO, 0, -1, 400, 1.14, 0.06},
    {11048, "LOCTITE ECCOBOND F 113 SC", MTE, 0, -1, 350, 75e-6, 0.2},
    {11041, "LOCTITE ECCOBOND F 114 BIPAX", RHO, 0, -1, 293, 1.1, 0.1},
    {11043, "LOCTITE ECCOBOND F 120", RHO, 0, -1, 293, 1.23, 0.06},
    {11362, "LOCTITE ECCOBOND F 253", RHO, 0, -1, 293, 1.21, 0.06},
    {11121, "LOCTITE ECCOBOND FP 0087", RHO, 0, -1, 293, 1.81, 0.08},
    {11121, "LOCTITE ECCOBOND FP 0087", MTE, 0, -1, 400, 18e-6, 0.3},
    {11121, "LOCTITE ECCOBOND FP 0087", DK, 0, 0, 1e4, 3.5, 0.15},
    {950, "LOCTITE ECCOBOND FP 4323", RHO, 0, -1, 293, 1.74, 0.08},
    {950, "LOCTITE ECCOBOND FP 4323", K, 0, -1, 300, 0.007, 0.3},
    {950, "LOCTITE ECCOBOND FP 4323", K, 0, -1, 400, 0.008, 0.3},
    {10406, "LOCTITE ECCOBOND FP 4450", RHO, 0, -1, 293, 1.8, 0.08},
    {10412, "LOCTITE ECCOBOND FP 4460", RHO, 0, -1, 293, 1.8, 0.08},
    {10412, "LOCTITE ECCOBOND FP 4460", RHO, 0, -1, 420, 1.79, 0.08},
    {10407, "LOCTITE ECCOBOND FP 4470", RHO, 0, -1, 293, 1.85, 0.08},
    {10407, "LOCTITE ECCOBOND FP 4470", FM, 0, -1, 296, 12, 0.25},
    {11363, "LOCTITE ECCOBOND FP 4531", RHO, 0, -1, 293, 1.74, 0.08},
    {11363, "LOCTITE ECCOBOND FP 4531", K, 0, -1, 296, 0.0065, 0.3},
};

}  // namespace

TEST(EpoxiesP27_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(22, EpoxiesP20Test::laterEpoxies().expectAgreeing(CASES));
}
