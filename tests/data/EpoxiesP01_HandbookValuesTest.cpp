// The LOCTITE adhesives, underfills and UV-cure grades of zDefineEpoxiesP01
// against well-established handbook values of epoxies, acrylics and
// cyanoacrylates: room temperature and one elevated temperature, and the
// data sheets' own deviations.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"

namespace {

using namespace EpoxiesHandbook;

// Cured epoxies: unfilled 1.1-1.25 g/cm3, filled 1.6-2.0 (lightly filled
// grades between); expansion 50-70e-6 1/K unfilled, 20-35e-6 filled, about
// three times that above Tg; modulus 2-4 GPa.  Cyanoacrylates and
// anaerobic acrylics: about 1.1-1.15 g/cm3, 80e-6 1/K, 0.001-0.002 W/cm-K.
const Case CASES[] = {
    {11378, "LOCTITE 383", CTE, 0, -1, 296, 60e-6, 0.2},      {11376, "LOCTITE 384", CTE, 0, -1, 296, 60e-6, 0.2},
    {11376, "LOCTITE 384", E, 0, -1, 296, 3, 0.35},           {11051, "LOCTITE 424", RHO, 0, -1, 293, 1.1, 0.06},
    {11051, "LOCTITE 424", CTE, 0, -1, 296, 80e-6, 0.3},      {11051, "LOCTITE 424", K, 0, -1, 296, 0.0015, 0.4},
    {10956, "LOCTITE 648", RHO, 0, -1, 293, 1.15, 0.06},      {10956, "LOCTITE 648", MTE, 0, -1, 296, 80e-6, 0.2},
    {10428, "LOCTITE 3037", E, 0, -1, 296, 3, 0.35},          {10428, "LOCTITE 3037", RHO, 0, -1, 293, 1.8, 0.12},
    {10428, "LOCTITE 3037", MTE, 0, -1, 296, 28e-6, 0.25},    {10428, "LOCTITE 3037", MTE, 0, -1, 320, 84e-6, 0.3},
    {11128, "LOCTITE 3128", E, 0, -1, 296, 3, 0.35},          {11128, "LOCTITE 3128", RHO, 0, -1, 293, 1.8, 0.1},
    {11128, "LOCTITE 3128", MTE, 0, -1, 296, 35e-6, 0.2},     {11380, "LOCTITE 3217", RHO, 0, -1, 293, 1.2, 0.06},
    {11380, "LOCTITE 3217", MTE, 0, -1, 296, 60e-6, 0.2},     {10405, "LOCTITE 3323 (UV)", CTE, 0, -1, 296, 42e-6, 0.2},
    {10405, "LOCTITE 3323 (UV)", RHO, 0, -1, 293, 1.55, 0.1}, {10408, "LOCTITE 3327 (UV)", CTE, 0, -1, 296, 42e-6, 0.2},
    {10408, "LOCTITE 3327 (UV)", RHO, 0, -1, 293, 1.55, 0.1}, {11137, "LOCTITE 3337", CTE, 0, -1, 296, 60e-6, 0.2},
    {11138, "LOCTITE 3340", CTE, 0, -1, 350, 60e-6, 0.2},     {11138, "LOCTITE 3340", RHO, 0, -1, 293, 1.2, 0.06},
    {11132, "LOCTITE 3345", CTE, 0, -1, 296, 80e-6, 0.2},     {11132, "LOCTITE 3345", K, 0, -1, 296, 0.0015, 0.4},
};

// The modified acrylics 383 and 384 weigh 1.5-1.7 g/cm3, conduct 0.006-
// 0.0076 W/cm-K and have permittivities of 15 and 5.9 at 100 Hz and 1 kHz,
// values of filled compounds; the soft and UV grades (3323, 3327, 3337,
// 3340, 3345) state moduli of 0.04-1.7 GPa, below the 2-4 GPa of rigid
// epoxies, 383 states 1.6 GPa; 3128 has a permittivity of 5.4 at 1 MHz;
// 3345 weighs 0.98 g/cm3: the sheets' own, kept.
const Case OWN[] = {
    {11378, "LOCTITE 383", RHO, 0, -1, 293, 1.2, 0.1, HandbookCheck::Source::QUOTED},
    {11378, "LOCTITE 383", K, 0, -1, 296, 0.002, 0.5, HandbookCheck::Source::STATED},
    {11378, "LOCTITE 383", DK, 0, 0, 100, 3.75, 0.2, HandbookCheck::Source::QUOTED},
    {11378, "LOCTITE 383", E, 0, -1, 296, 3, 0.35, HandbookCheck::Source::STATED},
    {11376, "LOCTITE 384", RHO, 0, -1, 293, 1.2, 0.1, HandbookCheck::Source::QUOTED},
    {11376, "LOCTITE 384", K, 0, -1, 296, 0.002, 0.5, HandbookCheck::Source::STATED},
    {11376, "LOCTITE 384", DK, 0, 0, 1e3, 3.75, 0.2, HandbookCheck::Source::QUOTED},
    {11128, "LOCTITE 3128", DK, 0, 0, 1e6, 3.75, 0.2, HandbookCheck::Source::QUOTED},
    {10405, "LOCTITE 3323 (UV)", E, 0, -1, 296, 3, 0.35, HandbookCheck::Source::STATED},
    {10408, "LOCTITE 3327 (UV)", E, 0, -1, 296, 3, 0.35, HandbookCheck::Source::STATED},
    {11137, "LOCTITE 3337", E, 0, -1, 296, 3, 0.35, HandbookCheck::Source::STATED},
    {11138, "LOCTITE 3340", E, 0, -1, 296, 3, 0.35, HandbookCheck::Source::STATED},
    {11132, "LOCTITE 3345", E, 0, -1, 296, 3, 0.35, HandbookCheck::Source::STATED},
    {11132, "LOCTITE 3345", RHO, 0, -1, 293, 1.15, 0.06, HandbookCheck::Source::QUOTED},
};

}  // namespace

TEST(EpoxiesP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(26, epoxies().expectAgreeing(CASES));
}

TEST(EpoxiesP01_HandbookValues, FilledAcrylicsAndSoftGradesAreTheSourcesOwn) { epoxies().expectSourcesOwnOf(OWN); }
