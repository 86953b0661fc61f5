// The cobalt alloys' texts as their sources state them, where the data had
// once reworded them: MP35N's note N3 of the 260 ksi bar keeps the
// handbook's "minimum values allowed under specification".
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedTextTable.h"

namespace {

using StatedTextTable::Field;
using P = DefinePropNames;

const char N3[] =
    "cold worked and aged 4 h to 4.5 h between $$1000F$$ and $$1200F$$, UTS = SS(260 ksi)SS, minimum values allowed "
    "under specification, tested in longitudinal direction, strength at temperature exposure up to 30 minutes";

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefineCobaltAlloysP07", 479, Field::NOTE, P::ULTIMATE_TENSILE_STRENGTH, 1, -1, 0, N3},
    {"zDefineCobaltAlloysP07", 479, Field::NOTE, P::YIELD_STRENGTH, 1, -1, 0, N3},
};
// clang-format on

}  // namespace

TEST(CobaltAlloysStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
