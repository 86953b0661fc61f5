// The mineral and soil texts as their sources state them: the
// Egyptian farmland soil's specific heat, a hundredth of a soil's.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedTextTable.h"

namespace {

using StatedTextTable::Field;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefineMineralsRocksSoilsP04", 1783, Field::EQUATION, P::SPECIFIC_HEAT, 0, -1, 0,
     "4.591713000E-06x + 5.545497000E-04"},
    {"zDefineMineralsRocksSoilsP04", 1783, Field::EQUATION, P::SPECIFIC_HEAT, 0, -1, 1,
     "-3.569152000E-05x + 2.170324703E-02"},
    {"zDefineMineralsRocksSoilsP04", 1783, Field::EQUATION, P::SPECIFIC_HEAT, 0, -1, 2,
     "3.824092000E-06x - 3.033957500E-05"},
};
// clang-format on

}  // namespace

TEST(MineralsRocksSoilsStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
