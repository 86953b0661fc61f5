// The epoxy texts as their sources state them: the cure of
// LOCTITE ECCOBOND E 1216 M in the notes of its expansion sets, EA 9450's
// cured density from 1.6 g/cm3 and EA 9497's dielectric lines to 10 MHz.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedTextTable.h"

namespace {

using StatedTextTable::Field;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefineEpoxiesP26", 10433, Field::NOTE, P::DL_L, 0, -1, 0,
     "limited data, cured 5 minutes at $$160C$$, calculated from the mean coefficient of thermal expansion, data in the region of Tg was interpolated and should be treated as approximate values"},
    {"zDefineEpoxiesP26", 10433, Field::NOTE, P::MTE, 0, -1, 0,
     "limited data, cured 5 minutes at $$160C$$, data in the region of Tg was interpolated and should be treated as approximate values"},
    // EA 9450's cured density from 1.6 g/cm3; EA 9497's lines to 10 MHz
    {"zDefineEpoxiesP24", 11034, Field::EQUATION, P::DENSITY, 0, -1, 0,
     "2.68818029E-08x2 - 2.70152327E-04x + 1.67684631E+00"},
    {"zDefineEpoxiesP24", 11034, Field::EQUATION, P::DENSITY, 0, -1, 1,
     "3.43040874E-07x2 - 1.13721539E-03x + 1.92392312E+00"},
    {"zDefineEpoxiesP24", 11037, Field::EQUATION, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1,
     "-1.08573620E+00x + 2.00000000E+01"},
    {"zDefineEpoxiesP24", 11037, Field::EQUATION, P::DISSIPATION_FACTOR, 0, 0, 1,
     "4.26477181E-01x - 5.89100000E+00"},
};
// clang-format on

}  // namespace

TEST(EpoxiesStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
