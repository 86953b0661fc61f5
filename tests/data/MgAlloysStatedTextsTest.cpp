// The magnesium alloys' texts as their sources state them, where the data
// had once held fits of their own: Mg - 0.3 Ca's flow curves of the
// solution-treated sheet along the rolling direction at 25 C and 180 C,
// its minimum creep rate and its 1 % creep strength along that direction;
// AZ31B's hot-rolled yield curve in ksi, and ZK10's notes with their
// recrystallization at 4000 C and the yield strength's "ggage".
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
    {"zDefineMgAlloysP03", 1684, Field::EQUATION, P::YIELD_STRENGTH, 2, 1, 0,
     "1.76241094E-12x6 - 1.88939017E-09x5 + 7.91507988E-07x4 - 1.64984189E-04x3 + 1.83068911E-02x2 - 1.12775953E+00x + 7.43733762E+01"},
    {"zDefineMgAlloysP21", 10301, Field::NOTE, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 0,
     "cast, LL(20 mm)LL thick plate machined from casting, hot-rolled at $$400C$$ to LL(8 mm)LL, fully recrystallized 900 seconds at $$4000C$$, gage section was LL(20 mm x 4 mm)LL, parallel to the rolling direction"},
    {"zDefineMgAlloysP21", 10301, Field::NOTE, P::TRUE_STRESS_TRUE_STRAIN, 0, 2, 0,
     "cast, LL(20 mm)LL thick plate machined from casting, hot-rolled at $$400C$$ to LL(8 mm)LL, fully recrystallized 900 seconds at $$4000C$$, gage section was LL(20 mm x 4 mm)LL, parallel to the rolling direction, at $$200C$$: UTS = SS(61.00 MPa)SS, YS = SS(18.00 MPa)SS"},
    {"zDefineMgAlloysP21", 10301, Field::NOTE, P::YIELD_STRENGTH, 0, -1, 0,
     "cast, LL(20 mm)LL thick plate machined from casting, hot-rolled at $$400C$$ to LL(8 mm)LL, fully recrystallized 900 seconds at $$4000C$$, ggage section was LL(20 mm x 4 mm)LL, parallel to the rolling direction"},
};
// clang-format on

}  // namespace

TEST(MgAlloysStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
