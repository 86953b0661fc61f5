// The semiconductor and optical materials' texts as their sources state
// them, where the data had once held fits of their own: FeSe's resistivity
// and conductivity pair, both segments, and EuSe's heat capacity with its
// specific heat; and ZnS's conductivity note, its two sources named by kind
// and year, the report's "reference" and the article's "sample" as the
// note has them.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedTextTable.h"

namespace {

using StatedTextTable::Field;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefineSemiCondOpticalMatsP09", 14637, Field::EQUATION, P::ELECTRICAL_RESISTIVITY, 0, 0, 0,
     "-4.56452237E-15x4 + 7.16545886E-12x3 - 4.31720212E-09x2 + 1.16099002E-06x - 9.78137460E-05"},
    {"zDefineSemiCondOpticalMatsP09", 14637, Field::EQUATION, P::ELECTRICAL_RESISTIVITY, 0, 0, 1,
     "1.04433192E-14x4 - 2.45072222E-11x3 + 2.15677199E-08x2 - 8.46605315E-06x + 1.26558620E-03"},
    {"zDefineSemiCondOpticalMatsP09", 14637, Field::EQUATION, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 0,
     "-4.56452237E-15x4 + 7.16545886E-12x3 - 4.31720212E-09x2 + 1.16099002E-06x - 9.78137460E-05"},
    {"zDefineSemiCondOpticalMatsP09", 14637, Field::EQUATION, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 1,
     "1.04433192E-14x4 - 2.45072222E-11x3 + 2.15677199E-08x2 - 8.46605315E-06x + 1.26558620E-03"},
    // EuSe's heat capacity and specific heat
    {"zDefineSemiCondOpticalMatsP09", 15880, Field::EQUATION, P::HEAT_CAPACITY, 0, -1, 0, "11.195 2.192e-3 -0.15e5 0.0"},
    {"zDefineSemiCondOpticalMatsP09", 15880, Field::EQUATION, P::SPECIFIC_HEAT, 0, -1, 0, "11.195 2.192e-3 -0.15e5 0.0 230.9250"},
    {"zDefineSemiCondOpticalMatsP05", 2521, Field::NOTE, P::THERMAL_CONDUCTIVITY, 0, -1, 0,
     "the 1985 China Lake report reference made by chemical vapor deposition, the 1983 journal article sample LL(8 mm)LL thick, "
     "LL(30 mm)LL diameter disk sample, density of 4.049 g/cm^3, 1 micron grain size, 60% transparency at 5 microns and 46% "
     "transparency at 10 microns"},
};
// clang-format on

}  // namespace

TEST(SemiCondOpticalMatsStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
