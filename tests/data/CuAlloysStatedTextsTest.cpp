// The copper-alloy texts as their sources state them: the note of
// C95200's annealed specimen, which names its study by its author, and the
// tested composition of the Cu-Cr-Zr-Ti hot-compression samples.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedTextTable.h"

namespace {

using StatedTextTable::Field;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefineCuAlloysP62", 807, Field::NOTE, P::THERMAL_CONDUCTIVITY, 0, 0, 0,
     "data from Tarlund was annealed at $$750C$$ for 3.5 h, very slowly cooled, values from Tarlund are 20% higher than the value from the CDA"},
    {"zDefineCuAlloysP18", 769, Field::SET_COMPOSITION, P::COMP_TRUE_STRESS_STRAIN, 0, 0, 0,
     "bal. Cu, 0.8 Cr, 0.05 Zr, 0.05 Ti (wt %)"},
    {"zDefineCuAlloysP18", 769, Field::SET_COMPOSITION, P::COMP_TRUE_STRESS_STRAIN, 1, 2, 0,
     "bal. Cu, 0.8 Cr, 0.05 Zr, 0.05 Ti (wt %)"},
};
// clang-format on

}  // namespace

TEST(CuAlloysStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
