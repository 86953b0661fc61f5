// The electroceramic texts as their sources state them: the
// tested composition of the X7R barium titanate, and the label of the
// x = 0.05 gadolinium-doped manganite lot, which names calcium 1.95 as the
// data set given in full does.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedRecordTextTable.h"

namespace {

using StatedTextTable::Field;
using StatedTextTable::RecordField;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefineFuelCellBatteryElectroMatsP00", 1280, Field::SET_COMPOSITION, P::ELASTIC_MODULUS, 0, 3, 0,
     "CC(BaTiO3)CC doped with 0.5 Co, 2 Nb (at %), X7R specification"},
};
const StatedTextTable::RecordRow RECORD_TEXTS[] = {
    {"zDefineFuelCellBatteryElectroMatsP02", 15634, RecordField::ORIENTATION_LABEL, P::SEEBECK_COEFF, 2, 1,
     "x = 0.05, CC(Ca1.95Gd0.05MnO3)CC"},
    {"zDefineFuelCellBatteryElectroMatsP02", 15634, RecordField::ORIENTATION_LABEL, P::ELECTRICAL_RESISTIVITY, 2, 1,
     "x = 0.05, CC(Ca1.95Gd0.05MnO3)CC"},
    {"zDefineFuelCellBatteryElectroMatsP02", 15634, RecordField::ORIENTATION_LABEL, P::THERMAL_CONDUCTIVITY, 2, 1,
     "x = 0.05, CC(Ca1.95Gd0.05MnO3)CC"},
};
// clang-format on

}  // namespace

TEST(FuelCellBatteryElectroMatsStatedTexts, RecordsStoreTheTextsTheirSourcesState) {
  StatedTextTable::expectStored(TEXTS);
  StatedTextTable::expectStored(RECORD_TEXTS);
}
