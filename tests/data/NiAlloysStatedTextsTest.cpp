// The nickel alloys' texts as their sources state them, where a mend had
// once replaced them: Incoloy 945's age-hardened yield-strength note with
// its "hold for 608 h"; Hastelloy G-50's CTE, which is not the slope of its
// dL/L, and the Hastelloy X plate's creep-rate note.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedTextTable.h"

namespace {

using StatedTextTable::Field;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefineNiAlloysP36", 1896, Field::NOTE, P::YIELD_STRENGTH, 1, -1, 0,
     "annealed $$1850F$$ to $$1950F$$ for 0.5 h to 4 h, water quench, age hardened at $$1300F$$ to $$1350F$$ for 6 h, furnace cool at 50;deg;F/h to 100;deg;F/h to $$1125F$$ to $$1175F$$, hold for 608 h, air cool, a 5% scatter in data for 2 samples"},
    {"zDefineNiAlloysP52", 1927, Field::EQUATION, P::CTE, 0, -1, 0,
     "7.703616E-09x + 7.720851E-06"},
    {"zDefineNiAlloysP28", 1873, Field::NOTE, P::CREEP_RATE, 0, 0, 0,
     "LL(0.5 inch)LL plate, AMS 5536G specification, minimum creep rate"},
};
// clang-format on

}  // namespace

TEST(NiAlloysStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
