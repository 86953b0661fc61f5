// The binary salt mixtures' texts as their sources state them, where the
// data had once mended them: the 50 CdCl2 - 50 CsCl melt's resistivity /
// conductivity pair, a hundred times a melt of these salts, and the element
// family of the separator before the mercury(II) bromide group, which names
// iodine.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedRecordTextTable.h"

namespace {

using StatedTextTable::Field;
using StatedTextTable::RecordField;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefine2SaltMixP099", 7129, Field::EQUATION, P::ELECTRICAL_RESISTIVITY, 1, -1, 0, "1.71459828E+03x - 1.00892615E+01"},
    {"zDefine2SaltMixP099", 7129, Field::EQUATION, P::ELECTRICAL_CONDUCTIVITY, 1, -1, 0, "1.71459828E+03x - 1.00892615E+01"},
};
const StatedTextTable::RecordRow RECORD_TEXTS[] = {
    {"zDefine2SaltMixP018", 8526, RecordField::SEPARATOR_FAMILY, 0, 0, 0, "SALTS Cs Ag N O Hg I AgNO3 CsNO3 HgBr2"},
};
// clang-format on

}  // namespace

TEST(SaltMix2StatedTexts, RecordsStoreTheTextsTheirSourcesState) {
  StatedTextTable::expectStored(TEXTS);
  StatedTextTable::expectStored(RECORD_TEXTS);
}
