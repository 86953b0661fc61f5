// The LOCTITE ABLESTIK materials of zDefineEpoxiesP21 against
// well-established handbook values of silver-filled pastes and films,
// unfilled and silica-filled epoxies and cyanate esters: room temperature
// and one elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"
#include "data/EpoxiesP20_Support.h"

namespace {

using namespace EpoxiesHandbook;

// Unfilled cured epoxies 1.15-1.25 g/cm3 at 50-65e-6 1/K below the glass
// transition, a volume resistivity of 1e12-1e13 ohm-m; silica-filled die
// attach (40 %) 1.5-1.6 g/cm3 at 40-50e-6 1/K and 0.4-0.7 W/(m-K);
// silver-filled pastes and films 3.2-5.6 g/cm3 at 70-90 wt %, 20-40e-6
// 1/K below the transition and 1-7 W/(m-K) (0.01-0.07 W/cm-K), modulus
// 2-10 GPa at room temperature.
const Case CASES[] = {
    {11321, "LOCTITE ABLESTIK ECF 571", RHO, 0, -1, 293, 4.0, 0.15},
    {11321, "LOCTITE ABLESTIK ECF 571", RHO, 0, -1, 450, 3.97, 0.15},
    {11321, "LOCTITE ABLESTIK ECF 571", MTE, 0, -1, 350, 25e-6, 0.4},
    {11008, "LOCTITE ABLESTIK FDA 2 BIPAX", RHO, 0, -1, 293, 1.2, 0.06},
    {11008, "LOCTITE ABLESTIK FDA 2 BIPAX", MTE, 0, -1, 310, 55e-6, 0.2},
    {11008, "LOCTITE ABLESTIK FDA 2 BIPAX", RES, 0, -1, 296, 1e12, 0.9},
    {11010, "LOCTITE ABLESTIK FDA 8", RHO, 0, -1, 300, 1.19, 0.06},
    {11322, "LOCTITE ABLESTIK ICP 3535 M 1", RHO, 0, -1, 293, 4.1, 0.15},
    {11322, "LOCTITE ABLESTIK ICP 3535 M 1", RHO, 0, -1, 400, 4.08, 0.15},
    {11322, "LOCTITE ABLESTIK ICP 3535 M 1", E, 0, -1, 296, 3, 0.5},
    {11022, "LOCTITE ABLESTIK ICP 3850", MTE, 0, -1, 340, 50e-6, 0.3},
    {11022, "LOCTITE ABLESTIK ICP 3850", E, 0, -1, 298, 5, 0.5},
    {11327, "LOCTITE ABLESTIK JM 7000", RHO, 0, -1, 293, 4.0, 0.15},
    {11327, "LOCTITE ABLESTIK JM 7000", MTE, 0, -1, 450, 33e-6, 0.3},
    {11327, "LOCTITE ABLESTIK JM 7000", K, 0, -1, 363, 0.012, 0.5},
    {11328, "LOCTITE ABLESTIK JM 7100 A", RHO, 0, -1, 293, 3.3, 0.15},
    {11328, "LOCTITE ABLESTIK JM 7100 A", K, 0, -1, 296, 0.02, 0.5},
    {11329, "LOCTITE ABLESTIK ME 995-1-4", RHO, 0, -1, 293, 1.55, 0.08},
    {11329, "LOCTITE ABLESTIK ME 995-1-4", RHO, 0, -1, 370, 1.5, 0.08},
    {11329, "LOCTITE ABLESTIK ME 995-1-4", MTE, 0, -1, 350, 45e-6, 0.25},
    {11329, "LOCTITE ABLESTIK ME 995-1-4", K, 0, -1, 296, 0.005, 0.4},
    {11330, "LOCTITE ABLESTIK QMI 519", RHO, 0, -1, 293, 3.8, 0.15},
    {11330, "LOCTITE ABLESTIK QMI 519", K, 0, -1, 296, 0.038, 0.5},
    {10398, "LOCTITE ABLESTIK QMI 529 HT", RHO, 0, -1, 293, 4.3, 0.15},
    {10398, "LOCTITE ABLESTIK QMI 529 HT", K, 0, -1, 296, 0.065, 0.5},
};

}  // namespace

TEST(EpoxiesP21_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(25, EpoxiesP20Test::laterEpoxies().expectAgreeing(CASES));
}
