// The polyphthalamides' texts as their sources state them, where a mend had
// once replaced them: Amodel A-1133 HS's creep modulus at 23 C and 13.8 MPa
// in tension, its three segments in the design guide's numbers.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedTextTable.h"

namespace {

using StatedTextTable::Field;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefinePolyphthalamidesP00", 3020, Field::EQUATION, P::CREEP_MODULUS_PLASTICS, 0, 0, 0,
     "-5.19337376E-03x2 - 9.86143049E-02x + 1.97511343E+01"},
    {"zDefinePolyphthalamidesP00", 3020, Field::EQUATION, P::CREEP_MODULUS_PLASTICS, 0, 0, 1,
     "-1.83686119E-03x4 + 1.66635428E-02x3 - 4.86437121E-02x2 - 6.38330363E-01x + 2.11178931E+01"},
    {"zDefinePolyphthalamidesP00", 3020, Field::EQUATION, P::CREEP_MODULUS_PLASTICS, 0, 0, 2,
     "9.14297078E-01x4 - 2.49186120E+01x3 + 2.53979793E+02x2 - 1.14891390E+03x + 1.96466006E+03"},
};
// clang-format on

}  // namespace

TEST(PolyphthalamidesStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
