// The organic compounds' texts and numbers as their sources state them,
// where a mend had once replaced them: 2-methylpentane's 650 bar expansion
// (its x3 term and the CTE's x2 term three times it), 1,3-butadiene's solid
// specific heat (the heat capacity times 4.184 over 54.09 g/mol), the
// 9-methylcarbazole record's carbazole composition with the specific heats
// over its weight, and the bulk-modulus ranges of n-heptane and n-octane.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedTextTable.h"

namespace {

using StatedTextTable::Field;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefineOrganicsHydrocarbonsP011", 17729, Field::LEADING_TERM, P::DL_L, 1, 26, 0,
     "4.614062755E-09x3"},
    {"zDefineOrganicsHydrocarbonsP011", 17729, Field::LEADING_TERM, P::CTE, 1, 26, 0,
     "1.384218827E-08x2"},
    {"zDefineOrganicsHydrocarbonsP038", 18522, Field::EQUATION, P::SPECIFIC_HEAT, 0, -1, 0,
     "1.132727272713E-07x4 - 2.177070707071E-05x3 + 1.244116666667E-03x2 - 1.113741847035E-02x + 3.027857142787E-02"},
    // C 12, H 9, N 1: carbazole's composition
    {"zDefineOrganicsHydrocarbonsP072", 17916, Field::COMPOSITION, 0, 0, -1, 0,
     "86.2 C, 5.42 H, 8.38 N (wt %) or 54.55 C, 40.91 H, 4.55 N (at %), MW = 167.21 g/mol"},
    {"zDefineOrganicsHydrocarbonsP072", 17916, Field::EQUATION, P::SPECIFIC_HEAT, 0, -1, 0,
     "7.845531212E-10x4 - 6.981644809E-08x3 - 1.065383941E-05x2 + 2.403047058E-03x - 1.693989810E-02"},
    {"zDefineOrganicsHydrocarbonsP072", 17916, Field::EQUATION, P::SPECIFIC_HEAT, 0, -1, 1,
     "-1.194991508E-11x4 + 1.027082892E-08x3 - 2.410325982E-06x2 + 1.071809349E-03x + 2.842071122E-02"},
    {"zDefineOrganicsHydrocarbonsP072", 17916, Field::EQUATION, P::SPECIFIC_HEAT, 1, -1, 0,
     "5.961486616E-04x + 2.262309581E-01"},
};
const StatedTextTable::Number NUMBERS[] = {
    {"zDefineOrganicsHydrocarbonsP013", 2112, P::BULK_MODULUS, 1, -1, 1, 313.16},
    {"zDefineOrganicsHydrocarbonsP014", 2113, P::BULK_MODULUS, 1, -1, 1, 313.16},
};
// clang-format on

}  // namespace

TEST(OrganicsHydrocarbonsStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }

TEST(OrganicsHydrocarbonsStatedTexts, RecordsStoreTheNumbersTheirSourcesState) { StatedTextTable::expectStored(NUMBERS); }
