// The LOCTITE ECCOBOND materials of zDefineEpoxiesP28 against
// well-established handbook values of silica-filled underfills and
// encapsulants and UV-curing acrylates: room temperature and one elevated
// temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"
#include "data/EpoxiesP20_Support.h"

namespace {

using namespace EpoxiesHandbook;

// Silica-filled underfills and encapsulants (55-82 %) 1.65-2.0 g/cm3 at
// 11-30e-6 1/K below their glass transition, flexural modulus 7-13 GPa;
// UV-curing acrylate adhesives 1.1-1.3 g/cm3 unfilled (to 1.65 filled) at
// 70-110e-6 1/K; a backfill epoxy 1.75-1.8 g/cm3 at 0.5-0.6 W/(m-K).
const Case CASES[] = {
    {11045, "LOCTITE ECCOBOND FP 4545 FC", RHO, 0, -1, 293, 1.67, 0.08},
    {11045, "LOCTITE ECCOBOND FP 4545 FC", RHO, 0, -1, 430, 1.64, 0.08},
    {11045, "LOCTITE ECCOBOND FP 4545 FC", MTE, 0, -1, 350, 28e-6, 0.3},
    {11045, "LOCTITE ECCOBOND FP 4545 FC", FM, 0, -1, 296, 7.5, 0.3},
    {11123, "LOCTITE ECCOBOND FP 4651", RHO, 0, -1, 293, 1.93, 0.08},
    {11123, "LOCTITE ECCOBOND FP 4651", MTE, 0, -1, 400, 11e-6, 0.4},
    {11124, "LOCTITE ECCOBOND FP 4654", RHO, 0, -1, 293, 1.85, 0.08},
    {11120, "LOCTITE ECCOBOND FP 4660", RHO, 0, -1, 293, 1.88, 0.08},
    {11046, "LOCTITE ECCOBOND FP 4802", RHO, 0, -1, 293, 1.8, 0.08},
    {11046, "LOCTITE ECCOBOND FP 4802", FM, 0, -1, 296, 12, 0.25},
    {11047, "LOCTITE ECCOBOND FS 245", RHO, 0, -1, 293, 1.72, 0.08},
    {11047, "LOCTITE ECCOBOND FS 245", K, 0, -1, 296, 0.0056, 0.3},
    {11093, "LOCTITE ECCOBOND LUX 3042 M", RHO, 0, -1, 293, 1.12, 0.08},
    {11093, "LOCTITE ECCOBOND LUX 3042 M", MTE, 0, -1, 350, 87e-6, 0.2},
    {11364, "LOCTITE ECCOBOND LUX A 4035 T", RHO, 0, -1, 293, 1.2, 0.1},
    {11365, "LOCTITE ECCOBOND LUX OGR FI 146 T", RHO, 0, -1, 293, 1.1, 0.1},
    {11366, "LOCTITE ECCOBOND NCP 5208", RHO, 0, -1, 293, 1.56, 0.08},
    {11049, "LOCTITE ECCOBOND NCP 5209", RHO, 0, -1, 293, 1.56, 0.08},
    {11050, "LOCTITE ECCOBOND UF 1173", RHO, 0, -1, 293, 1.72, 0.08},
    {11050, "LOCTITE ECCOBOND UF 1173", MTE, 0, -1, 400, 26e-6, 0.3},
    {11050, "LOCTITE ECCOBOND UF 1173", E, 0, -1, 296, 6, 0.3},
};

}  // namespace

TEST(EpoxiesP28_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(21, EpoxiesP20Test::laterEpoxies().expectAgreeing(CASES));
}
