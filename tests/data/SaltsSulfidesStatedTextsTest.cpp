// The sulfides' texts as their sources state them, where the data had once
// mended them: NiS's solid heat capacity and specific heat keep the tables'
// T^-2 coefficients -0.663 and -0.035, their exponent lost.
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
};
// clang-format on

}  // namespace

TEST(SaltsSulfidesStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
