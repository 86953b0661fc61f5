// The LOCTITE PE potting combinations of zDefineEpoxiesP32 against
// well-established handbook values of alumina-filled and unfilled epoxy
// potting compounds: room temperature and one elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"
#include "data/EpoxiesP20_Support.h"

namespace {

using namespace EpoxiesHandbook;

// Alumina-filled epoxy potting compounds (60-65 %) 1.55-1.7 g/cm3 at 27-52e-6
// 1/K below their glass transition, 0.8-1.1 W/(m-K), permittivity 4.9-6;
// the PE 3144 grades 1.5-1.6 g/cm3 at 40-95e-6 1/K.
const Case CASES[] = {
    {11106, "LOCTITE PE 3142 / PE 3160", RHO, 0, -1, 293, 1.56, 0.08},
    {11106, "LOCTITE PE 3142 / PE 3160", K, 0, -1, 296, 0.009, 0.3},
    {11107, "LOCTITE PE 3142 / PE 3162", RHO, 0, -1, 350, 1.54, 0.08},
    {11107, "LOCTITE PE 3142 / PE 3162", DK, 0, 0, 1e3, 4.8, 0.15},
    {11108, "LOCTITE PE 3142 / PE 3163", K, 0, -1, 296, 0.009, 0.3},
    {11109, "LOCTITE PE 3142 / PE 3164", RHO, 0, -1, 293, 1.52, 0.08},
    {11110, "LOCTITE PE 3142 / PE 3165", RHO, 0, -1, 293, 1.64, 0.08},
    {11110, "LOCTITE PE 3142 / PE 3165", K, 0, -1, 296, 0.011, 0.3},
    {11111, "LOCTITE PE 3144 / PE 3162", RHO, 0, -1, 293, 1.54, 0.08},
    {11112, "LOCTITE PE 3144 / PE 3163", MTE, 0, -1, 330, 1.4e-4, 0.2},
    {11113, "LOCTITE PE 3144 / PE 3164", RHO, 0, -1, 293, 1.52, 0.08},
};

}  // namespace

TEST(EpoxiesP32_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, EpoxiesP20Test::laterEpoxies().expectAgreeing(CASES));
}
