// The titanium-alloy texts as their sources state them: the
// design minimum strengths of Ti-13-11-3, "minimum values allowed under
// specification", for each form, in tension and compression, with the
// direction words as their note writes them.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedTextTable.h"

namespace {

using StatedTextTable::Field;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefineTiAlloysP27", 2848, Field::NOTE, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 0,
     "solution treated at $$1450F$$ for 30 minutes, air cooled, aged at $$900F$$ for 72 h, bar up to LL(4 inch)LL thick, minimum values allowed under specification, longitudinal direction, strength at temperature exposure up to 30 minutes"},
    {"zDefineTiAlloysP27", 2848, Field::NOTE, P::ULTIMATE_TENSILE_STRENGTH, 1, 0, 0,
     "solution treated at $$1450F$$ for 30 minutes, air cooled, aged at $$900F$$ for 72 h, sheet up to LL(4 inch)LL thick, minimum values allowed under specification, longitudinal direction, strength at temperature exposure up to 30 minutes"},
    {"zDefineTiAlloysP27", 2848, Field::NOTE, P::ULTIMATE_TENSILE_STRENGTH, 2, 0, 0,
     "annealed at $$1450F$$, bar up to LL(7 inch)LL diameter, minimum values allowed under specification, longitudinal direction, strength at temperature exposure up to 30 minutes"},
    {"zDefineTiAlloysP27", 2848, Field::NOTE, P::ULTIMATE_TENSILE_STRENGTH, 3, 0, 0,
     "annealed at $$1450F$$, sheet and plate LL(0.05 inch to 4 inch)LL thick, minimum values allowed under specification, longitudinal direction, strength at temperature exposure up to 30 minutes"},
    {"zDefineTiAlloysP27", 2848, Field::NOTE, P::ULTIMATE_TENSILE_STRENGTH, 4, 0, 0,
     "annealed at $$1450F$$, sheet LL(0.012 inch to 0.049 inch)LL thick, minimum values allowed under specification, longitudinal direction, strength at temperature exposure up to 30 minutes"},
    {"zDefineTiAlloysP27", 2848, Field::NOTE, P::YIELD_STRENGTH, 0, 2, 0,
     "solution treated at $$1450F$$ for 30 minutes, air cooled, aged at $$900F$$ for 72 h, bar up to LL(4 inch)LL thick, minimum values allowed under specification, tested in long transverse direction, strength at temperature exposure up to 30 minutes"},
    {"zDefineTiAlloysP27", 2848, Field::NOTE, P::COMP_YIELD_STRENGTH, 1, 1, 0,
     "annealed at $$1450F$$, sheet and plate LL(0.05 inch to 4 inch)LL thick, minimum values allowed under specification, tested in short transverse direction, strength at temperature exposure up to 30 minutes"},
};
// clang-format on

}  // namespace

// The whole table goes through one call with no row count, so a new row in TEXTS needs no change
// here. The first number after the property does not stand for the same form under every property:
// annealed sheet and plate from 0.05 to 4 inch is 3 under ULTIMATE_TENSILE_STRENGTH but 1 under
// COMP_YIELD_STRENGTH, so take a row's numbers from its own property's sets. The expected notes
// keep the $$ and LL( )LL marks around temperatures and sizes, and the wording differs by
// direction: "longitudinal direction" stands alone, while the transverse ones read "tested in long
// transverse direction" or "tested in short transverse direction".
TEST(TiAlloysStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
