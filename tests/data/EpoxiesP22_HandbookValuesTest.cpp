// The LOCTITE ABLESTIK materials of zDefineEpoxiesP22 against
// well-established handbook values of silver-filled bismaleimide die
// attach, filled and foamed epoxies: room temperature and one elevated
// temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"
#include "data/EpoxiesP20_Support.h"

namespace {

using namespace EpoxiesHandbook;

// Silver-filled die attach (80-85 wt %) 3.8-4.4 g/cm3, 5-8 W/(m-K) and
// 1e-7 to 1e-6 ohm-m, 50-65e-6 1/K below its glass transition and
// 1.5-1.8e-4 1/K above; a fluoropolymer- or nitride-filled bismaleimide
// 1.25-1.35 g/cm3; an epoxy foam 0.6-0.7 g/cm3 at 0.1-0.2 W/(m-K);
// alumina-filled epoxy (75 %) 2.8-3.0 g/cm3 at 2-2.5 W/(m-K) and 30-40e-6
// 1/K; silica-filled epoxy 1.4-1.6 g/cm3 and 5-6 GPa; unfilled epoxy
// 1.15-1.25 g/cm3, 1.2-1.5e-4 1/K near its glass transition.
const Case CASES[] = {
    {10401, "LOCTITE ABLESTIK QMI 529 HT-2A1", RHO, 0, -1, 293, 4.2, 0.15},
    {10401, "LOCTITE ABLESTIK QMI 529 HT-2A1", RHO, 0, -1, 370, 4.15, 0.15},
    {10401, "LOCTITE ABLESTIK QMI 529 HT-2A1", K, 0, -1, 296, 0.06, 0.4},
    {10401, "LOCTITE ABLESTIK QMI 529 HT-2A1", MTE, 0, -1, 350, 1.56e-4, 0.2},
    {10402, "LOCTITE ABLESTIK QMI 529 HT-LV", RHO, 0, -1, 293, 3.8, 0.15},
    {10402, "LOCTITE ABLESTIK QMI 529 HT-LV", K, 0, -1, 296, 0.07, 0.4},
    {11025, "LOCTITE ABLESTIK QMI 536", RHO, 0, -1, 293, 1.29, 0.08},
    {11025, "LOCTITE ABLESTIK QMI 536", MTE, 0, -1, 310, 1.7e-4, 0.2},
    {10399, "LOCTITE ABLESTIK QMI 536 HT", RHO, 0, -1, 293, 1.3, 0.08},
    {11331, "LOCTITE ABLESTIK SF 40 (semi-rigid)", RHO, 0, -1, 293, 0.64, 0.1},
    {11331, "LOCTITE ABLESTIK SF 40 (semi-rigid)", K, 0, -1, 296, 0.0014, 0.4},
    {11332, "LOCTITE ABLESTIK TE 3530", RHO, 0, -1, 293, 2.9, 0.1},
    {11332, "LOCTITE ABLESTIK TE 3530", K, 0, -1, 296, 0.023, 0.4},
    {11332, "LOCTITE ABLESTIK TE 3530", MTE, 0, -1, 310, 36e-6, 0.3},
    {11127, "LOCTITE ABLESTIK WBC 8901 UV", RHO, 0, -1, 293, 1.23, 0.06},
    {11127, "LOCTITE ABLESTIK WBC 8901 UV", RHO, 0, -1, 340, 1.21, 0.06},
    {11333, "LOCTITE ABLESTIK XCE 3052", MTE, 0, -1, 340, 55e-6, 0.25},
    {11027, "LOCTITE ABLESTIK XCE 3104 XL", RHO, 0, -1, 293, 3.5, 0.15},
    {11027, "LOCTITE ABLESTIK XCE 3104 XL", K, 0, -1, 296, 0.018, 0.5},
    {11334, "LOCTITE ABLESTIK XCE 3120", RHO, 0, -1, 293, 1.45, 0.1},
    {11334, "LOCTITE ABLESTIK XCE 3120", RHO, 0, -1, 480, 1.42, 0.1},
    {11334, "LOCTITE ABLESTIK XCE 3120", E, 0, -1, 296, 5.8, 0.2},
    {11028, "LOCTITE ABLESTIK XE 80100", RHO, 0, -1, 293, 1.19, 0.06},
    {11028, "LOCTITE ABLESTIK XE 80100", MTE, 0, -1, 310, 1.4e-4, 0.25},
};

}  // namespace

TEST(EpoxiesP22_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(24, EpoxiesP20Test::laterEpoxies().expectAgreeing(CASES));
}
