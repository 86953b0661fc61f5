// The organic compounds' texts and numbers as their sources state them,
// where a mend had once replaced them: 2-methylpentane's 650 bar expansion
// (its x3 term and the CTE's x2 term three times it), 1,3-butadiene's solid
// specific heat (the heat capacity times 4.184 over 54.09 g/mol), the
// 9-methylcarbazole record's carbazole composition with the specific heats
// over its weight, the bulk-modulus ranges of n-heptane and n-octane,
// n-pentane's gas conductivity, n-hexane's saturated-vapour density,
// cis,cis-1,3-cyclooctadiene's specific heat and 2-butyl-1-dodecanol's mean
// expansion coefficient.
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
    // n-pentane's gas conductivity, 0.149 W/(cm-K) at 300 K
    {"zDefineOrganicsHydrocarbonsP008", 2110, Field::EQUATION, P::THERMAL_CONDUCTIVITY, 2, -1, 0,
     "-1.519244E-09x3 + 3.127974E-06x2 - 4.954240E-04x + 5.707882E-02"},
    // n-hexane's saturated-vapour density, 0.0575048 at 305 K
    {"zDefineOrganicsHydrocarbonsP010", 2111, Field::EQUATION, P::DENSITY, 4, -1, 0,
     "5.719846154E-10x4 - 4.785194517E-07x3 + 1.506898510E-04x2 - 2.112211233E-02x + 1.108923654E+00"},
    {"zDefineOrganicsHydrocarbonsP010", 2111, Field::EQUATION, P::DENSITY, 4, -1, 1,
     "9.075086501E-13x5 - 1.422577764E-09x4 + 1.126626287E-06x3 - 4.625030481E-04x2 + 9.206713316E-02x - 7.048724068E+00"},
    // cis,cis-1,3-cyclooctadiene's specific heat: the heat capacity over 110.1986
    {"zDefineOrganicsHydrocarbonsP027", 17985, Field::EQUATION, P::SPECIFIC_HEAT, 2, -1, 0,
     "3.081090655E-12x4 - 6.473457540E-09x3 + 4.291802536E-06x2 - 1.457652357E-04x + 1.108930711E-01"},
    {"zDefineOrganicsHydrocarbonsP027", 17985, Field::EQUATION, P::SPECIFIC_HEAT, 2, -1, 1,
     "-9.482142893E-14x4 + 5.598939589E-10x3 - 1.382801888E-06x2 + 1.810379529E-03x - 1.277551692E-01"},
    // 2-butyl-1-dodecanol's mean expansion coefficient
    {"zDefineOrganicsHydrocarbonsP054", 18729, Field::EQUATION, P::MTE, 1, -1, 0,
     "1.151766205975E-10x2 + 1.534776629301E-07x + 2.716437658244E-04"},
};
const StatedTextTable::Number NUMBERS[] = {
    {"zDefineOrganicsHydrocarbonsP013", 2112, P::BULK_MODULUS, 1, -1, 1, 313.16},
    {"zDefineOrganicsHydrocarbonsP014", 2113, P::BULK_MODULUS, 1, -1, 1, 313.16},
};
// clang-format on

}  // namespace

TEST(OrganicsHydrocarbonsStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }

TEST(OrganicsHydrocarbonsStatedTexts, RecordsStoreTheNumbersTheirSourcesState) { StatedTextTable::expectStored(NUMBERS); }
