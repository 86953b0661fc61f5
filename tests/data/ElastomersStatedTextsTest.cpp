// The elastomers' texts as their sources state them, where a mend had once
// replaced them: DOWSIL 550 fluid's expansion of 7.5E-04 1/K and the
// density line made of it.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedTextTable.h"

namespace {

using StatedTextTable::Field;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefineElastomersP05", 18811, Field::EQUATION, P::DL_L, 1, -1, 0,
     "7.500000000000E-04x - 2.197500000000E-01"},
    {"zDefineElastomersP05", 18811, Field::EQUATION, P::CTE, 1, -1, 0,
     "7.500000000000E-04"},
    {"zDefineElastomersP05", 18811, Field::EQUATION, P::MTE, 1, -1, 0,
     "7.500000000000E-04"},
    {"zDefineElastomersP05", 18811, Field::EQUATION, P::DENSITY, 1, -1, 0,
     "3.459649963652E-06x2 - 4.482151308252E-03x + 2.098550931641E+00"},
};
// clang-format on

}  // namespace

TEST(ElastomersStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
