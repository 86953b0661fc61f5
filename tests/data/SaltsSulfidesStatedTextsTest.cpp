// The sulfides' texts as their sources state them, where the data had once
// mended them: NiS's solid heat capacity and specific heat keep the tables'
// T^-2 coefficients -0.663 and -0.035, their exponent lost, and Na2S's
// liquid specific heat over sodium oxide's weight.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedTextTable.h"

namespace {

using StatedTextTable::Field;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefineSaltsSulfidesP02", 15738, Field::EQUATION, P::HEAT_CAPACITY, 0, -1, 0, "10.394 5.412e-3 -0.663 0.0"},
    {"zDefineSaltsSulfidesP02", 15738, Field::EQUATION, P::HEAT_CAPACITY, 0, -1, 1, "9.052 7.378e-3 -0.035 0.0"},
    {"zDefineSaltsSulfidesP02", 15738, Field::EQUATION, P::SPECIFIC_HEAT, 0, -1, 0, "10.394 5.412e-3 -0.663 0.0 90.7530"},
    {"zDefineSaltsSulfidesP02", 15738, Field::EQUATION, P::SPECIFIC_HEAT, 0, -1, 1, "9.052 7.378e-3 -0.035 0.0 90.7530"},
    // sodium sulfide's liquid specific heat, over sodium oxide's 61.98
    {"zDefineSaltsSulfidesP01", 3553, Field::EQUATION, P::SPECIFIC_HEAT, 1, -1, 0,
     "3.614127E-06x + 3.471498E-01"},
};
// clang-format on

}  // namespace

TEST(SaltsSulfidesStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
