// The LOCTITE ABLESTIK assembly adhesives and films of zDefineEpoxiesP08
// against well-established handbook values of their classes: room
// temperature and one elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"

namespace {

using namespace EpoxiesHandbook;

// Filled anhydride-cured and black assembly epoxies 1.45-1.55 g/cm3 and
// 45-60e-6 1/K; alumina-filled heat-sink adhesives 2.3 g/cm3, 25-30e-6
// 1/K, 1.2-1.4 W/(m-K), permittivity 5.5 and a modulus near 9 GPa;
// toughened epoxy films 65e-6 1/K below Tg and about 3.5 GPa.
const Case CASES[] = {
    {11184, "LOCTITE ABLESTIK 104 RR Filled Grade", RHO, 0, -1, 293, 1.45, 0.06},
    {11184, "LOCTITE ABLESTIK 104 RR Filled Grade", MTE, 0, -1, 400, 60e-6, 0.2},
    {11186, "LOCTITE ABLESTIK 144 A", RHO, 0, -1, 293, 1.55, 0.06},
    {11186, "LOCTITE ABLESTIK 144 A", MTE, 0, -1, 350, 45e-6, 0.2},
    {11191, "LOCTITE ABLESTIK 285 CAT 11", RHO, 0, -1, 293, 2.3, 0.06},
    {11191, "LOCTITE ABLESTIK 285 CAT 11", MTE, 0, -1, 350, 28e-6, 0.2},
    {11191, "LOCTITE ABLESTIK 285 CAT 11", K, 0, -1, 296, 0.013, 0.2},
    {11190, "LOCTITE ABLESTIK 282", E, 0, -1, 296, 9, 0.15},
    {11193, "LOCTITE ABLESTIK 285 CAT 27-1", DK, 0, 0, 1e3, 5.5, 0.1},
    {11193, "LOCTITE ABLESTIK 285 CAT 27-1", RHO, 0, -1, 350, 2.3, 0.06},
    {11195, "LOCTITE ABLESTIK 517", MTE, 0, -1, 300, 65e-6, 0.15},
    {11011, "LOCTITE ABLESTIK 550", E, 0, -1, 298, 3.5, 0.15},
};

TEST(EpoxiesP08_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, epoxies().expectAgreeing(CASES));
}

}  // namespace
