// The electroceramic texts as their sources state them: the
// tested composition of the X7R barium titanate.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedTextTable.h"

namespace {

using StatedTextTable::Field;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefineFuelCellBatteryElectroMatsP00", 1280, Field::SET_COMPOSITION, P::ELASTIC_MODULUS, 0, 3, 0,
     "CC(BaTiO3)CC doped with 0.5 Co, 2 Nb (at %), X7R specification"},
};
// clang-format on

}  // namespace

TEST(FuelCellBatteryElectroMatsStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
