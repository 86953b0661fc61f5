// The organic mixtures' texts as their sources state them, where the data
// had once mended them: the hexafluorobenzene mixtures' full names keep the
// study's common name "hexafluorotoluene".
#include <gtest/gtest.h>

#include "data/StatedRecordTextTable.h"

namespace {

using StatedTextTable::RecordField;

// clang-format off
const StatedTextTable::RecordRow RECORD_TEXTS[] = {
    {"zDefineOrganicHydrocarbonMixesP43", 17688, RecordField::FULL_NAME, 0, 0, 0,
     "CC(C6F6)CC - CC(C7H8)CC mixtures (hexafluorotoluene/toluene)"},
    {"zDefineOrganicHydrocarbonMixesP44", 17689, RecordField::FULL_NAME, 0, 0, 0,
     "CC(C6F6)CC - CC(C8H10)CC mixtures (hexafluorotoluene/p-xylene)"},
    {"zDefineOrganicHydrocarbonMixesP44", 17690, RecordField::FULL_NAME, 0, 0, 0,
     "CC(C6F6)CC - CC(C9H12)CC mixtures (hexafluorotoluene/mesitylene)"},
};
// clang-format on

}  // namespace

TEST(OrganicHydrocarbonMixesStatedTexts, RecordsStoreTheTextsTheirSourcesState) {
  StatedTextTable::expectStored(RECORD_TEXTS);
}
