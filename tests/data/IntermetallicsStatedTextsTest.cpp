// The intermetallic texts as their sources state them: V3Sb's
// resistivity fit, in ohm-cm coefficients, stored under both properties.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedTextTable.h"

namespace {

using StatedTextTable::Field;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefineIntermetallicsAlloysP07", 14892, Field::EQUATION, P::ELECTRICAL_RESISTIVITY, 0, -1, 0,
     "5.12712357E-12x3 + 1.50344432E-10x2 + 3.54145038E-10x + 5.97592007E-05"},
    {"zDefineIntermetallicsAlloysP07", 14892, Field::EQUATION, P::ELECTRICAL_RESISTIVITY, 0, -1, 1,
     "1.05971420E-10x2 + 4.62212591E-08x + 5.82176680E-05"},
    {"zDefineIntermetallicsAlloysP07", 14892, Field::EQUATION, P::ELECTRICAL_RESISTIVITY, 0, -1, 2,
     "2.38226017E-09x2 - 1.03096892E-06x + 1.85432621E-04"},
    {"zDefineIntermetallicsAlloysP07", 14892, Field::EQUATION, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 2,
     "2.38226017E-09x2 - 1.03096892E-06x + 1.85432621E-04"},
};
// clang-format on

}  // namespace

TEST(IntermetallicsStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
