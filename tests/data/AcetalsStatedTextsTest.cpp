// The acetals' texts as their sources state them: the citation of DuPont's
// design information module on Delrin acetal resin, with its module and
// year, as a Delrin 100 set cites it; and the design guide's 2 % creep
// strength at 23 C of Delrin 100, 500 and 900, above its own master curve.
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
    // the design guide's 2 % creep strength at 23 C, shared by Delrin 100, 500 and 900
    {"zDefineAcetalsP14", 1, Field::EQUATION, P::CREEP_STRENGTH, 5, 0, 0,
     "8.592739E-01x2 - 2.443238E+01x + 2.135819E+02"},
    {"zDefineAcetalsP17", 7, Field::EQUATION, P::CREEP_STRENGTH, 5, 0, 0,
     "8.592739E-01x2 - 2.443238E+01x + 2.135819E+02"},
    {"zDefineAcetalsP20", 17, Field::EQUATION, P::CREEP_STRENGTH, 5, 0, 0,
     "8.592739E-01x2 - 2.443238E+01x + 2.135819E+02"},
};
// clang-format on

}  // namespace

TEST(AcetalsStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
