// The nickel alloys' texts as their sources state them, where a mend had
// once replaced them: Incoloy 945's age-hardened yield-strength note with
// its "hold for 608 h".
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
};
// clang-format on

}  // namespace

TEST(NiAlloysStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
