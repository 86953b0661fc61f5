// The magnesium alloys' texts as their sources state them, where the data
// had once held fits of their own: Mg - 0.3 Ca's flow curves of the
// solution-treated sheet along the rolling direction at 25 C and 180 C,
// its minimum creep rate and its 1 % creep strength along that direction.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedTextTable.h"

namespace {

using StatedTextTable::Field;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefineMgAlloysP25", 18956, Field::EQUATION, P::TRUE_STRESS_TRUE_STRAIN, 0, 0, 0,
     "-1.333030384653E+04x2 + 2.036102607584E+03x + 1.327148489491E+02"},
    {"zDefineMgAlloysP25", 18956, Field::EQUATION, P::TRUE_STRESS_TRUE_STRAIN, 0, 2, 0,
     "-2.410832903091E+06x4 + 5.446810187454E+05x3 - 3.675782157058E+04x2 + 1.379793632526E+03x + 1.049949274754E+02"},
    {"zDefineMgAlloysP25", 18956, Field::EQUATION, P::TRUE_STRESS_TRUE_STRAIN, 0, 2, 1,
     "-4.495466288116E+06x4 + 1.329291274312E+06x3 - 1.481645072290E+05x2 + 7.579761569288E+03x - 1.162190823051E+01"},
    {"zDefineMgAlloysP25", 18956, Field::EQUATION, P::CREEP_RATE, 0, 0, 0,
     "1.929476335733E-01x + 7.281107566969E+00"},
    {"zDefineMgAlloysP25", 18956, Field::EQUATION, P::CREEP_STRENGTH, 0, 0, 0,
     "-7.841917432420E+00x + 8.650738866316E+01"},
};
// clang-format on

}  // namespace

TEST(MgAlloysStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
