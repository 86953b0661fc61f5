// The LOCTITE materials of zDefineEpoxiesP30 against well-established
// handbook values of unfilled epoxies, acrylic sealants and mineral-filled
// epoxy coatings and grouts: room temperature and one elevated temperature.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"
#include "data/EpoxiesP20_Support.h"

namespace {

using namespace EpoxiesHandbook;

// Unfilled epoxies 1.15-1.25 g/cm3 at 60-80e-6 1/K below their glass
// transition; acrylic sealants 1.1-1.2 g/cm3, modulus 0.3-2 GPa;
// mineral-filled epoxy coatings, grouts and repair compounds 1.6-2.4
// g/cm3, 15-50e-6 1/K, flexural modulus 6-9 GPa, conductivity 1-1.5
// W/(m-K); a limestone-filled potting compound 1.5 g/cm3 at 44e-6 1/K.
const Case CASES[] = {
    {11374, "LOCTITE ECCOBOND XE 1218", RHO, 0, -1, 293, 1.2, 0.06},
    {11374, "LOCTITE ECCOBOND XE 1218", MTE, 0, -1, 320, 75e-6, 0.2},
    {11125, "LOCTITE EO 7021", MTE, 0, -1, 380, 67e-6, 0.2},
    {11058, "LOCTITE IS 5110", RHO, 0, -1, 293, 1.18, 0.08},
    {11058, "LOCTITE IS 5110", MTE, 0, -1, 330, 80e-6, 0.25},
    {11071, "LOCTITE PC 7227", RHO, 0, -1, 293, 1.7, 0.1},
    {11071, "LOCTITE PC 7227", RHO, 0, -1, 370, 1.68, 0.1},
    {11072, "LOCTITE PC 9020", FM, 0, -1, 296, 7.7, 0.25},
    {11073, "LOCTITE PC 9416", RHO, 0, -1, 293, 2.4, 0.1},
    {11074, "LOCTITE PC 9422", RHO, 0, -1, 293, 1.6, 0.1},
    {11074, "LOCTITE PC 9422", K, 0, -1, 296, 0.012, 0.3},
    {11074, "LOCTITE PC 9422", FM, 0, -1, 296, 8.7, 0.25},
    {11075, "LOCTITE PC 9428", RHO, 0, -1, 293, 2.2, 0.1},
    {11075, "LOCTITE PC 9428", K, 0, -1, 296, 0.011, 0.3},
    {11096, "LOCTITE PE 3140 / PE 3160", RHO, 0, -1, 293, 1.5, 0.08},
    {11096, "LOCTITE PE 3140 / PE 3160", RHO, 0, -1, 340, 1.48, 0.08},
    {11096, "LOCTITE PE 3140 / PE 3160", DK, 0, 0, 1e3, 4.4, 0.15},
};

// PC 9422's tensile modulus of 44.08 GPa, four times its compressive
// modulus and near the stiffness of its limestone filler itself, is its
// sheet's own figure, kept.
const Case OWN[] = {
    {11074, "LOCTITE PC 9422", E, 0, 0, 296, 11, 0.5, HandbookCheck::Source::STATED},
};

}  // namespace

TEST(EpoxiesP30_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(17, EpoxiesP20Test::laterEpoxies().expectAgreeing(CASES));
}

TEST(EpoxiesP30_HandbookValues, GroutTensileModulusIsTheSheetsOwn) {
  EpoxiesP20Test::laterEpoxies().expectSourcesOwnOf(OWN);
}
