// The fluoride texts as their sources state them: SF6's 0.3 MPa
// and 5 MPa isobars, fits that give mol/L.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedTextTable.h"

namespace {

using StatedTextTable::Field;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefineFluoridesP00", 2159, Field::EQUATION, P::DENSITY, 2, 0, 0,
     "-5.054309742E-04x + 2.761328087E-01"},
    {"zDefineFluoridesP00", 2159, Field::EQUATION, P::DENSITY, 2, 23, 0,
     "1.770958324E-09x5 - 2.956574603E-06x4 + 1.937753449E-03x3 - 6.191299253E-01x2 + 9.538584187E+01x - 5.554104566E+03"},
};
// clang-format on

}  // namespace

TEST(FluoridesStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
