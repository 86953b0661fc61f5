// The bimetals' texts as their brochure states them, where the data had
// once mended them: the 145R45's first three resistivity segments (3.0E-08
// ohm-m at 293 K) and the 200R10's, its constant middle segment 1.0E-08,
// each stored for the resistivity and the conductivity.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedTextTable.h"

namespace {

using StatedTextTable::Field;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefineBimetalsAlloysP00", 11934, Field::EQUATION, P::ELECTRICAL_RESISTIVITY, 0, -1, 0, "-2.05000000E-08x + 6.03650000E-06"},
    {"zDefineBimetalsAlloysP00", 11934, Field::EQUATION, P::ELECTRICAL_RESISTIVITY, 0, -1, 1, "1.25000000E-10x - 6.62500000E-09"},
    {"zDefineBimetalsAlloysP00", 11934, Field::EQUATION, P::ELECTRICAL_RESISTIVITY, 0, -1, 2, "6.30000000E-09x - 2.30990000E-06"},
    {"zDefineBimetalsAlloysP00", 11934, Field::EQUATION, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 0, "-2.05000000E-08x + 6.03650000E-06"},
    {"zDefineBimetalsAlloysP00", 11934, Field::EQUATION, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 1, "1.25000000E-10x - 6.62500000E-09"},
    {"zDefineBimetalsAlloysP00", 11934, Field::EQUATION, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 2, "6.30000000E-09x - 2.30990000E-06"},
    {"zDefineBimetalsAlloysP00", 11933, Field::EQUATION, P::ELECTRICAL_RESISTIVITY, 0, -1, 0, "-4.00000000E-09x + 1.18200000E-06"},
    {"zDefineBimetalsAlloysP00", 11933, Field::EQUATION, P::ELECTRICAL_RESISTIVITY, 0, -1, 1, "1.00000000E-08"},
    {"zDefineBimetalsAlloysP00", 11933, Field::EQUATION, P::ELECTRICAL_RESISTIVITY, 0, -1, 2, "1.60000000E-09x - 5.86800000E-07"},
    {"zDefineBimetalsAlloysP00", 11933, Field::EQUATION, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 0, "-4.00000000E-09x + 1.18200000E-06"},
    {"zDefineBimetalsAlloysP00", 11933, Field::EQUATION, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 1, "1.00000000E-08"},
    {"zDefineBimetalsAlloysP00", 11933, Field::EQUATION, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 2, "1.60000000E-09x - 5.86800000E-07"},
};
// clang-format on

}  // namespace

TEST(BimetalsAlloysStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
