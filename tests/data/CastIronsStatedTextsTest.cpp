// The cast irons' and cast steels' texts as their sources state them, where
// the data had once mended them: the Mn-Mo lot's analysis keeps its 0.35 %
// sulphur.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedTextTable.h"

namespace {

using StatedTextTable::Field;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefineCastIronsP00", 3139, Field::COMPOSITION, 0, 0, -1, 0,
     "bal. Fe, 0.34 C, 1.32 Mn, 0.4 Si, 0.11 Cr, 0.11 Ni, 0.22 Mo, 0.06 Al, 0.35 S, 0.024 P (wt %)"},
};
// clang-format on

}  // namespace

TEST(CastIronsStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
