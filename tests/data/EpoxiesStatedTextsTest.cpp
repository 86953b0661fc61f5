// The epoxy texts as their sources state them: the cure of
// LOCTITE ECCOBOND E 1216 M in the notes of its expansion sets.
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
};
// clang-format on

}  // namespace

TEST(EpoxiesStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
