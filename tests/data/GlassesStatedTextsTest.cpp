// The glasses' texts as their sources state them, where the data had once
// mended them: Ohara S-TIM5's glass codes keep the catalogue's e code
// 670378 in its other names and its note, and Schott P-SK60's index against
// temperature at 546.1 nm has the constant the source states, 1.61190267.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedRecordTextTable.h"

namespace {

using StatedTextTable::Field;
using StatedTextTable::RecordField;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefineGlassesP211", 10697, Field::EQUATION, P::REFRACTIVE_INDEX_VS_T, 0, 1, 0,
     "1.66666667E-09x2 + 2.77333333E-06x + 1.61190267E+00"},
};
const StatedTextTable::RecordRow RECORD_TEXTS[] = {
    {"zDefineGlassesP167", 10940, RecordField::OTHER_NAMES, 0, 0, 0, "603380 670378"},
    {"zDefineGlassesP167", 10940, RecordField::MATERIAL_NOTE, 0, 0, 0,
     "glass codes: 603380 (d), 670378 (e), strain point = $$535C$$, annealing point = $$565C$$, softening point = $$700C$$"},
};
// clang-format on

}  // namespace

TEST(GlassesStatedTexts, RecordsStoreTheTextsTheirSourcesState) {
  StatedTextTable::expectStored(TEXTS);
  StatedTextTable::expectStored(RECORD_TEXTS);
}
