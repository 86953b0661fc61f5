// The polyethylenes' texts as their sources state them, where the data had
// once mended them: GUR 4120's creep modulus at 1 MPa and 23 C as written,
// its numbers those of MPa, and GUR 4550's yield strength curve of 71.7 MPa
// at 23 C.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedTextTable.h"

namespace {

using StatedTextTable::Field;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefinePolyethylenesP01", 13059, Field::EQUATION, P::CREEP_MODULUS_PLASTICS, 0, 0, 0,
     "-1.14135161E-01x4 + 1.04949967E+00x3 - 1.05475767E+00x2 - 2.72128549E+01x + 3.24198018E+02"},
    {"zDefinePolyethylenesP01", 13059, Field::EQUATION, P::CREEP_MODULUS_PLASTICS, 0, 0, 1,
     "1.29099662E-02x4 - 3.42359457E-01x3 + 3.85049524E+00x2 - 3.22544670E+01x + 3.22626358E+02"},
    {"zDefinePolyethylenesP02", 13064, Field::EQUATION, P::YIELD_STRENGTH, 0, -1, 0,
     "5.07747146E-04x2 - 8.30299827E-01x + 2.73043975E+02"},
};
// clang-format on

}  // namespace

TEST(PolyethylenesStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
