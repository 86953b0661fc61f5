// N-ethylaniline and 1,2,4-trichlorobenzene
// (zDefineOrganicHydrocarbonMixesP40): the record's identity, its fifteen
// compositions from pure 1,2,4-trichlorobenzene to pure N-ethylaniline under
// their labels and composition texts, each one's five curves with their
// notes, reference, ranges and version code, the density and viscosity
// lines through the 2014 measurements and the expansion each density gives.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP37_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest::EthylanilineChlorinatedBenzenes;
using namespace OrganicHydrocarbonMixesTest::EthylanilineTrichlorobenzene;

const Record RECORD = {
    40,
    UID,
    FORMAT,
    &MEASURED,
    "CC(C6H3Cl3)CC",
    "CC(C8H11N)CC - CC(C6H3Cl3)CC mixtures (N-ethylaniline/1,2,4-trichlorobenzene)",
    "",
    "103-69-5 / 120-82-1",
    "203-135-5 / 204-428-0",
    {{4, "29 CC(C8H11N)CC, 71 CC(C6H3Cl3)CC (mol %)"},
     {7, "50 CC(C8H11N)CC, 50 CC(C6H3Cl3)CC (mol %)"},
     {12, "85 CC(C8H11N)CC, 15 CC(C6H3Cl3)CC (mol %)"}},
    "39.72 C, 1.67 H, 58.62 Cl (wt %) or 50 C, 25 H, 25 Cl (at %), MW = 181.45 g/mol",
    "50 CC(C8H11N)CC, 50 CC(C6H3Cl3)CC (mol %)",
    {{P::DENSITY, 0, 293, 1.453518, 1e-6},
     {P::DENSITY, 7, 300, 1.199114, 1e-6},
     {P::DENSITY, 14, 308.16, 0.94844142, 1e-8},
     {P::VISCOSITY, 0, 303, 1.790223e-3, 1e-9},
     {P::VISCOSITY, 7, 303.15, 1.775e-3, 1e-9},
     {P::VISCOSITY, 14, 308.16, 1.557658e-3, 1e-9}},
    false,
    {{P::DL_L, 0, 308.16, 3.924416e-3, 1e-9},
     {P::CTE, 0, 293, 2.568350e-4, 1e-10},
     {P::MTE, 0, 293, 2.568355e-4, 1e-10}},
};

TEST(OrganicHydrocarbonMixesP40_Trichlorobenzene, TheRecordAndItsCounts) { expectRecordAndCounts(RECORD); }

// The labels show whole mol % (49.52/50.48 as 50/50), the mixtures'
// composition texts are made from them, the pure liquids' from their
// formulas; every composition cites the 2014 study alone.
TEST(OrganicHydrocarbonMixesP40_Trichlorobenzene, LabelsCompositionTextsNotesAndReference) {
  expectLabelsCompositionTextsNotesAndReference(RECORD);
}

// Each composition's density and viscosity lines pass through its two
// measured values; going to more N-ethylaniline the liquid grows lighter
// and, slightly, less viscous.
TEST(OrganicHydrocarbonMixesP40_Trichlorobenzene, LinesThroughTheMeasuredValues) { expectLinesThroughTheMeasuredValues(RECORD); }

// Every composition's dL/L, CTE and MTE are those its density gives.
TEST(OrganicHydrocarbonMixesP40_Trichlorobenzene, ExpansionOfEachDensity) { expectExpansionOfEachDensity(RECORD); }

// The pure N-ethylaniline of this record is that of the chlorobenzene one.
TEST(OrganicHydrocarbonMixesP40_Trichlorobenzene, PureEthylanilineAsInTheChlorobenzeneRecord) {
  expectPureEthylanilineAsInTheChlorobenzeneRecord(RECORD);
}

}  // namespace
