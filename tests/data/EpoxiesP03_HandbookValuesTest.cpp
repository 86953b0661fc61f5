// The underfill and surface-mount adhesives of zDefineEpoxiesP03 against
// well-established handbook values of epoxies: room temperature and one
// elevated temperature, and the data sheets' own deviations.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"

namespace {

using namespace EpoxiesHandbook;

// Cured epoxies: unfilled 1.1-1.25 g/cm3 (surface-mount adhesives, lightly
// filled, to about 1.4); 50-70e-6 1/K below Tg and about three times that
// above; 2-4 GPa; permittivity 3-4.5; 0.002 W/cm-K unfilled, more filled.
const Case CASES[] = {
    {10437, "LOCTITE 3593", RHO, 0, -1, 293, 1.2, 0.06},    {10437, "LOCTITE 3593", MTE, 0, -1, 296, 60e-6, 0.2},
    {10437, "LOCTITE 3593", E, 0, -1, 296, 3, 0.35},        {10437, "LOCTITE 3593", DK, 0, 0, 1e4, 3.75, 0.2},
    {10958, "LOCTITE 3609", DK, 0, 0, 1e6, 3.75, 0.2},      {11004, "LOCTITE 3611", RHO, 0, -1, 293, 1.4, 0.06},
    {11004, "LOCTITE 3611", CTE, 0, -1, 296, 60e-6, 0.2},   {11004, "LOCTITE 3611", DK, 0, 0, 1e6, 3.5, 0.2},
    {10959, "LOCTITE 3612", RHO, 0, -1, 293, 1.4, 0.06},    {10959, "LOCTITE 3612", CTE, 0, -1, 296, 60e-6, 0.2},
    {10959, "LOCTITE 3612", K, 0, -1, 296, 0.003, 0.3},     {10960, "LOCTITE 3614", MTE, 0, -1, 400, 60e-6, 0.2},
    {10961, "LOCTITE 3619", RHO, 0, -1, 293, 1.3, 0.06},    {10961, "LOCTITE 3619", MTE, 0, -1, 296, 60e-6, 0.2},
    {10961, "LOCTITE 3619", DK, 0, 0, 1e5, 3.75, 0.2},      {10962, "LOCTITE 3621", RHO, 0, -1, 293, 1.2, 0.06},
    {10962, "LOCTITE 3621", DK, 0, 0, 1e3, 3.5, 0.2},       {11005, "LOCTITE 3626 M", RHO, 0, -1, 293, 1.4, 0.06},
    {11005, "LOCTITE 3626 M", MTE, 0, -1, 296, 55e-6, 0.2},
};

// The sheets of 3609 to 3614 give 0.3 J/(g-K), a quarter of the 1.0-1.2 of
// cured epoxies, and diffusivities that follow from it; 3609 expands
// 145e-6 1/K below its Tg of 73 C and 3621 100e-6: the sheets' own, kept.
const Case OWN[] = {
    {10958, "LOCTITE 3609", CP, 0, -1, 296, 0.26, 0.5, HandbookCheck::Source::STATED},
    {10958, "LOCTITE 3609", DIF, 0, -1, 296, 0.0016, 0.5, HandbookCheck::Source::STATED},
    {10958, "LOCTITE 3609", CTE, 0, -1, 296, 60e-6, 0.2, HandbookCheck::Source::QUOTED},
    {10962, "LOCTITE 3621", MTE, 0, -1, 296, 60e-6, 0.2, HandbookCheck::Source::QUOTED},
};

}  // namespace

TEST(EpoxiesP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(19, epoxies().expectAgreeing(CASES));
}

TEST(EpoxiesP03_HandbookValues, LowSpecificHeatAndHighExpansionAreTheSourcesOwn) { epoxies().expectSourcesOwnOf(OWN); }
