// N-ethylaniline and 1,3-dichlorobenzene (zDefineOrganicHydrocarbonMixesP39):
// the record's identity, its fifteen compositions from pure
// 1,3-dichlorobenzene to pure N-ethylaniline under their labels and
// composition texts, each one's five curves with their notes, reference,
// ranges and version code, the density and viscosity lines through the 2014
// measurements and the expansion each density gives.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP37_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest::EthylanilineChlorinatedBenzenes;
using namespace OrganicHydrocarbonMixesTest::Ethylaniline13Dichlorobenzene;

const Record RECORD = {
    39,
    UID,
    FORMAT,
    &MEASURED,
    "CC(C6H4Cl2)CC",
    "CC(C8H11N)CC - CC(C6H4Cl2)CC mixtures (N-ethylaniline/1,3-dichlorobenzene)",
    "",
    "103-69-5 / 541-73-1",
    "203-135-5 / 208-792-1",
    {{1, "7 CC(C8H11N)CC, 93 CC(C6H4Cl2)CC (mol %)"},
     {7, "49 CC(C8H11N)CC, 51 CC(C6H4Cl2)CC (mol %)"},
     {13, "91 CC(C8H11N)CC, 9 CC(C6H4Cl2)CC (mol %)"}},
    "49.02 C, 2.74 H, 48.23 Cl (wt %) or 50 C, 33.33 H, 16.67 Cl (at %), MW = 147.0 g/mol",
    "49 CC(C8H11N)CC, 51 CC(C6H4Cl2)CC (mol %)",
    {{P::DENSITY, 0, 293, 1.2872188, 1e-7},
     {P::DENSITY, 7, 300, 1.1121894, 1e-7},
     {P::DENSITY, 14, 308.16, 0.94844142, 1e-8},
     {P::VISCOSITY, 0, 303, 9.50698e-4, 1e-9},
     {P::VISCOSITY, 14, 308.16, 1.557658e-3, 1e-9}},
    true,
    {{P::DL_L, 0, 308.16, 3.92498e-3, 1e-8},
     {P::CTE, 0, 293, 2.568715e-4, 1e-10},
     {P::MTE, 0, 293, 2.568720e-4, 1e-10}},
};

TEST(OrganicHydrocarbonMixesP39_Dichlorobenzene13, TheRecordAndItsCounts) { expectRecordAndCounts(RECORD); }

// The labels show whole mol % (7.25/92.75 as 7/93), the mixtures'
// composition texts are made from them, the pure liquids' from their
// formulas; every composition cites the 2014 study alone.
TEST(OrganicHydrocarbonMixesP39_Dichlorobenzene13, LabelsCompositionTextsNotesAndReference) {
  expectLabelsCompositionTextsNotesAndReference(RECORD);
}

// Each composition's density and viscosity lines pass through its two
// measured values; going to more N-ethylaniline the liquid grows lighter
// and more viscous.
TEST(OrganicHydrocarbonMixesP39_Dichlorobenzene13, LinesThroughTheMeasuredValues) { expectLinesThroughTheMeasuredValues(RECORD); }

// Every composition's dL/L, CTE and MTE are those its density gives.
TEST(OrganicHydrocarbonMixesP39_Dichlorobenzene13, ExpansionOfEachDensity) { expectExpansionOfEachDensity(RECORD); }

// The pure N-ethylaniline of this record is that of the chlorobenzene one.
TEST(OrganicHydrocarbonMixesP39_Dichlorobenzene13, PureEthylanilineAsInTheChlorobenzeneRecord) {
  expectPureEthylanilineAsInTheChlorobenzeneRecord(RECORD);
}

}  // namespace
