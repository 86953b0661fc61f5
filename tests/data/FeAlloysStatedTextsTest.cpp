// The iron-alloy texts as their sources state them: HY-80's and
// HY-100's shared resistivity polynomial, which reads the steel's ohm-cm as
// ohm-m, and the 800H weldment plate's creep-rate note.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedTextTable.h"

namespace {

using StatedTextTable::Field;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefineFeAlloysP039", 8976, Field::EQUATION, P::ELECTRICAL_RESISTIVITY, 0, 0, 0,
     "3.91025641E-19x5 - 1.06958916E-15x4 + 1.17443682E-12x3 - 5.75558159E-10x2 + 1.83859589E-07x + 1.51420693E-07"},
    {"zDefineFeAlloysP039", 1191, Field::EQUATION, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 0,
     "3.91025641E-19x5 - 1.06958916E-15x4 + 1.17443682E-12x3 - 5.75558159E-10x2 + 1.83859589E-07x + 1.51420693E-07"},
    {"zDefineFeAlloysP134", 1073, Field::NOTE, P::CREEP_RATE, 0, 0, 0,
     "LL(0.5 inch)LL plate, ASTM B409-73 specification, minimum creep rate"},
};
// clang-format on

}  // namespace

TEST(FeAlloysStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
