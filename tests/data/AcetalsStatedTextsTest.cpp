// The acetals' texts as their sources state them: the citation of DuPont's
// design information module on Delrin acetal resin, with its module and
// year, as a Delrin 100 set cites it.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedTextTable.h"

namespace {

using StatedTextTable::Field;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefineAcetalsP14", 1, Field::REFERENCE, P::THERMAL_CONDUCTIVITY, 0, -1, 0,
     "DuPont Engineering Polymers, TT(Delrin acetal resin design information module)TT, module III (2003)"},
};
// clang-format on

}  // namespace

TEST(AcetalsStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
