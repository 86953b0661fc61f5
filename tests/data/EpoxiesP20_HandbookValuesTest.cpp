// The LOCTITE ABLESTIK adhesives of zDefineEpoxiesP20 against
// well-established handbook values of silver-filled and unfilled epoxies:
// room temperature and one elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"
#include "data/EpoxiesP20_Support.h"

namespace {

using namespace EpoxiesHandbook;

// Cured epoxies 1.15-1.3 g/cm3 unfilled, about 1.3-1.4 lightly filled;
// silver-filled epoxies 3.2-4.5 g/cm3 at 65-80 wt % silver, with a
// volume resistivity of 1e-6 to 1e-4 ohm-m and a conductivity of 1-4
// W/(m-K) (0.01-0.04 W/cm-K).  Expansion 50-70e-6 1/K below the glass
// transition unfilled (30-90e-6 filled) and 1.5-2e-4 1/K above it;
// storage modulus 5-10 GPa of a silver-filled film, tensile modulus 2-3
// GPa unfilled.
const Case CASES[] = {
    {11306, "LOCTITE ABLESTIK CF 3366", RHO, 0, -1, 293, 3.6, 0.15},
    {11306, "LOCTITE ABLESTIK CF 3366", RHO, 0, -1, 480, 3.45, 0.15},
    {11306, "LOCTITE ABLESTIK CF 3366", MTE, 0, -1, 400, 8e-5, 0.3},
    {11306, "LOCTITE ABLESTIK CF 3366", RES, 0, -1, 296, 3e-6, 0.9},
    {11307, "LOCTITE ABLESTIK CT 4042-30", RHO, 0, -1, 293, 3.6, 0.15},
    {11307, "LOCTITE ABLESTIK CT 4042-30", K, 0, -1, 296, 0.025, 0.5},
    {11308, "LOCTITE ABLESTIK DX 10 C", MTE, 0, -1, 330, 65e-6, 0.25},
    {11308, "LOCTITE ABLESTIK DX 10 C", MTE, 0, -1, 430, 1.0e-4, 0.3},
    {11309, "LOCTITE ABLESTIK E 3503-1", RHO, 0, -1, 293, 1.2, 0.08},
    {11309, "LOCTITE ABLESTIK E 3503-1", MTE, 0, -1, 340, 65e-6, 0.25},
    {10441, "LOCTITE ABLESTIK E 3508 MOD3", RHO, 0, -1, 293, 1.3, 0.08},
    {10441, "LOCTITE ABLESTIK E 3508 MOD3", MTE, 0, -1, 340, 55e-6, 0.25},
    {11310, "LOCTITE ABLESTIK E 3526", RHO, 0, -1, 293, 1.45, 0.1},
    {11310, "LOCTITE ABLESTIK E 3526", RHO, 0, -1, 430, 1.42, 0.1},
    {11310, "LOCTITE ABLESTIK E 3526", MTE, 0, -1, 350, 60e-6, 0.25},
    {11311, "LOCTITE ABLESTIK E 3526-5", E, 0, -1, 296, 2.3, 0.5},
    {11313, "LOCTITE ABLESTIK ECF 550", RHO, 0, -1, 293, 3.3, 0.15},
    {11313, "LOCTITE ABLESTIK ECF 550", MTE, 0, -1, 340, 64e-6, 0.25},
    {11314, "LOCTITE ABLESTIK ECF 550 X", RHO, 0, -1, 293, 3.4, 0.15},
    {11317, "LOCTITE ABLESTIK ECF 563", RHO, 0, -1, 293, 4.1, 0.15},
    {11317, "LOCTITE ABLESTIK ECF 563", RES, 0, -1, 296, 4e-5, 0.9},
    {11318, "LOCTITE ABLESTIK ECF 564 A", MTE, 0, -1, 400, 30e-6, 0.3},
    {11319, "LOCTITE ABLESTIK ECF 564 AHF", MTE, 0, -1, 350, 80e-6, 0.3},
    {11320, "LOCTITE ABLESTIK ECF 568", RHO, 0, -1, 293, 3.4, 0.15},
    {11320, "LOCTITE ABLESTIK ECF 568", RHO, 0, -1, 420, 3.35, 0.15},
};

}  // namespace

TEST(EpoxiesP20_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(25, EpoxiesP20Test::laterEpoxies().expectAgreeing(CASES));
}
