// The polyesters' texts as their sources state them, where the data had
// once mended them: polyglycolide's heat capacity, solid and melt, and the
// melt's specific heat run at twice what its repeat unit holds, as the
// reference-data article gives them.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedTextTable.h"

namespace {

using StatedTextTable::Field;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefinePolyestersP00", 17934, Field::EQUATION, P::HEAT_CAPACITY, 0, 0, 0,
     "6.751838976E-07x4 - 1.319538654E-04x3 + 8.540565084E-03x2 - 2.715486112E-02x - 4.181519780E-02"},
    {"zDefinePolyestersP00", 17934, Field::EQUATION, P::HEAT_CAPACITY, 0, 0, 1,
     "-1.095938510E-09x4 + 1.685652631E-06x3 - 8.535683726E-04x2 + 2.386109748E-01x - 2.270434128E+00"},
    {"zDefinePolyestersP00", 17934, Field::EQUATION, P::HEAT_CAPACITY, 1, -1, 0,
     "1.746813497E-02x + 4.857680241E+01"},
    {"zDefinePolyestersP00", 17934, Field::EQUATION, P::SPECIFIC_HEAT, 1, -1, 0,
     "3.009848091E-04x + 8.370028983E-01"},
};
// clang-format on

}  // namespace

TEST(PolyestersStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
