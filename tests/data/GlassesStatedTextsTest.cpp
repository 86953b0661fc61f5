// The glasses' texts as their sources state them, where the data had once
// mended them: Ohara S-TIM5's glass codes keep the catalogue's e code
// 670378 in its other names and its note, and Schott P-SK60's index against
// temperature at 546.1 nm has the constant the source states, 1.61190267;
// Corning 7585's viscosity line and Cervit's density curve are their
// sources' own, odd as they look.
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
    // Corning 7585's viscosity stays near 1e12 Pa-s up to its softening point.
    {"zDefineGlassesP003", 14974, Field::EQUATION, P::VISCOSITY, 1, -1, 0, "1.18397584E+03x + 2.55966984E+01"},
    // Cervit's density starts at 2.20 g/cm3, fused silica's.
    {"zDefineGlassesP170", 1423, Field::EQUATION, P::DENSITY, 0, -1, 0,
     "7.199644E-14x4 - 1.448337E-10x3 + 1.019361E-07x2 - 2.959519E-05x + 2.203034E+00"},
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
