// The complex salts' texts as their sources state them, where the data had
// once held fits of their own: the melt of pure Li2CO3, its density, its
// resistivity / conductivity pair and its surface tension, from which the
// binary carbonate melts of 95 mol % Li2CO3 are estimated.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedTextTable.h"

namespace {

using StatedTextTable::Field;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefineSaltsMultiP04", 3538, Field::EQUATION, P::DENSITY, 1, -1, 0,
     "-4.041000E-04x + 2.236500E+00"},
    {"zDefineSaltsMultiP04", 3538, Field::EQUATION, P::ELECTRICAL_RESISTIVITY, 1, -1, 0,
     "1.98976332E+03x - 7.98412196E+00"},
    {"zDefineSaltsMultiP04", 3538, Field::EQUATION, P::ELECTRICAL_CONDUCTIVITY, 1, -1, 0,
     "1.98976332E+03x - 7.98412196E+00"},
    {"zDefineSaltsMultiP04", 3538, Field::EQUATION, P::SURFACE_TENSION, 1, -1, 0,
     "-3.660000E-05x + 2.815000E-01"},
};
// clang-format on

}  // namespace

TEST(SaltsMultiStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
