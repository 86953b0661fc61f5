// The OptiLOC adhesives, UV acrylics and underfills of zDefineEpoxiesP02
// against well-established handbook values of epoxies and acrylics: room
// temperature and one elevated temperature, and the sources' own
// deviations.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"

namespace {

using namespace EpoxiesHandbook;

// Cured unfilled epoxies: 1.1-1.25 g/cm3, 50-70e-6 1/K below Tg and about
// three times that above, 0.002 W/cm-K, 2-4 GPa, permittivity 3-4.5;
// UV-cure acrylics: about 1.1 g/cm3 and 80-100e-6 1/K.
const Case CASES[] = {
    {11139, "LOCTITE 3400 OptiLOC", E, 0, -1, 296, 2.5, 0.3},
    {11139, "LOCTITE 3400 OptiLOC", CTE, 0, -1, 296, 60e-6, 0.2},
    {11140, "LOCTITE 3401 OptiLOC", MTE, 0, -1, 340, 60e-6, 0.2},
    {11141, "LOCTITE 3402 OptiLOC", E, 0, -1, 296, 2.5, 0.3},
    {11142, "LOCTITE 3403 OptiLOC", CTE, 0, -1, 296, 60e-6, 0.25},
    {11133, "LOCTITE 3491", E, 0, -1, 296, 2.5, 0.3},
    {11133, "LOCTITE 3491", CTE, 0, -1, 296, 90e-6, 0.2},
    {11134, "LOCTITE 3492", MTE, 0, -1, 310, 90e-6, 0.2},
    {11134, "LOCTITE 3492", CTE, 0, -1, 296, 90e-6, 0.2},
    {10439, "LOCTITE 3508", E, 0, 1, 296, 2.5, 0.3},
    {10439, "LOCTITE 3508", RHO, 0, -1, 293, 1.2, 0.1},
    {10439, "LOCTITE 3508", CTE, 0, -1, 296, 60e-6, 0.2},
    {10440, "LOCTITE 3508 NH", RHO, 0, -1, 293, 1.2, 0.1},
    {10440, "LOCTITE 3508 NH", MTE, 0, -1, 296, 60e-6, 0.2},
    {10429, "LOCTITE 3513", E, 0, -1, 296, 2.5, 0.3},
    {10429, "LOCTITE 3513", K, 0, -1, 296, 0.002, 0.25},
    {10429, "LOCTITE 3513", RHO, 0, -1, 293, 1.2, 0.06},
    {10429, "LOCTITE 3513", DK, 0, 0, 1e6, 3.75, 0.2},
    {10430, "LOCTITE 3517", CTE, 0, -1, 296, 60e-6, 0.2},
    {10957, "LOCTITE 3517 M", FM, 0, -1, 296, 3, 0.3},
    {10957, "LOCTITE 3517 M", RHO, 0, -1, 293, 1.2, 0.06},
    {10957, "LOCTITE 3517 M", MTE, 0, -1, 296, 60e-6, 0.2},
    {10957, "LOCTITE 3517 M", DK, 0, 0, 1e6, 3.75, 0.2},
    {10431, "LOCTITE 3536", E, 0, -1, 296, 3, 0.3},
    {10431, "LOCTITE 3536", MTE, 0, -1, 296, 60e-6, 0.2},
    {10436, "LOCTITE 3563", E, 0, -1, 296, 3, 0.3},
    {10436, "LOCTITE 3563", DK, 0, 0, 1e4, 3.75, 0.2},
    {10436, "LOCTITE 3563", K, 0, -1, 296, 0.004, 0.3},
};

// 3563 weighs 1.55 g/cm3 and expands 35e-6 1/K, a filled underfill; the
// tensile modulus of 3508 is 1.13 GPa beside its storage modulus of 2.5;
// the density lines of the UV acrylics 3491 and 3492 give 1.00 g/cm3 at
// room temperature, below the 1.1 of cured acrylics: the sources' own,
// kept.
const Case OWN[] = {
    {10436, "LOCTITE 3563", RHO, 0, -1, 293, 1.2, 0.1, HandbookCheck::Source::QUOTED},
    {10436, "LOCTITE 3563", MTE, 0, -1, 296, 60e-6, 0.2, HandbookCheck::Source::QUOTED},
    {10439, "LOCTITE 3508", E, 0, 0, 296, 2.5, 0.3, HandbookCheck::Source::STATED},
    {11133, "LOCTITE 3491", RHO, 0, -1, 293, 1.1, 0.06, HandbookCheck::Source::QUOTED},
    {11134, "LOCTITE 3492", RHO, 0, -1, 293, 1.1, 0.06, HandbookCheck::Source::QUOTED},
};

}  // namespace

TEST(EpoxiesP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(28, epoxies().expectAgreeing(CASES));
}

TEST(EpoxiesP02_HandbookValues, FilledUnderfillTensileModulusAndLightAcrylicsAreTheSourcesOwn) {
  epoxies().expectSourcesOwnOf(OWN);
}
