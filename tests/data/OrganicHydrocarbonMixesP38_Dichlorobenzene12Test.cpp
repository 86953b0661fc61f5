// N-ethylaniline and 1,2-dichlorobenzene (zDefineOrganicHydrocarbonMixesP38):
// the record's identity with the other names of 1,2-dichlorobenzene, its
// fifteen compositions from pure 1,2-dichlorobenzene to pure N-ethylaniline
// under their labels and composition texts, each one's five curves with
// their notes, reference, ranges and version code, the density and
// viscosity lines through the 2014 measurements and the expansion each
// density gives.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP37_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest::EthylanilineChlorinatedBenzenes;
using namespace OrganicHydrocarbonMixesTest::Ethylaniline12Dichlorobenzene;

const Record RECORD = {
    38,
    UID,
    FORMAT,
    &MEASURED,
    "CC(C6H4Cl2)CC",
    "CC(C8H11N)CC - CC(C6H4Cl2)CC mixtures (N-ethylaniline/1,2-dichlorobenzene)",
    "o-DCB ODCB o-dichlorobenzene",
    "103-69-5 / 95-50-1",
    "203-135-5 / 202-425-9",
    {{1, "8 CC(C8H11N)CC, 92 CC(C6H4Cl2)CC (mol %)"},
     {7, "49 CC(C8H11N)CC, 51 CC(C6H4Cl2)CC (mol %)"},
     {13, "91 CC(C8H11N)CC, 9 CC(C6H4Cl2)CC (mol %)"}},
    "49.02 C, 2.74 H, 48.23 Cl (wt %) or 50 C, 33.33 H, 16.67 Cl (at %), MW = 147.0 g/mol",
    "49 CC(C8H11N)CC, 51 CC(C6H4Cl2)CC (mol %)",
    {{P::DENSITY, 0, 293, 1.319479, 1e-6},
     {P::DENSITY, 14, 308.16, 0.948441, 1e-6},
     {P::VISCOSITY, 0, 303, 1.236723e-3, 1e-9},
     {P::VISCOSITY, 14, 308.16, 1.557658e-3, 1e-9}},
    true,
    {{P::DL_L, 0, 308.16, 7.755337e-3, 1e-9},
     {P::CTE, 0, 293, 5.036340e-4, 1e-10},
     {P::MTE, 0, 293, 5.036379e-4, 1e-10}},
};

TEST(OrganicHydrocarbonMixesP38_Dichlorobenzene12, TheRecordAndItsCounts) { expectRecordAndCounts(RECORD); }

// The labels show whole mol % (49.25/50.75 as 49/51), the mixtures'
// composition texts are made from them, the pure liquids' from their
// formulas; every composition cites the 2014 study alone.
TEST(OrganicHydrocarbonMixesP38_Dichlorobenzene12, LabelsCompositionTextsNotesAndReference) {
  expectLabelsCompositionTextsNotesAndReference(RECORD);
}

// Each composition's density and viscosity lines pass through its two
// measured values; going to more N-ethylaniline the liquid grows lighter
// and more viscous.
TEST(OrganicHydrocarbonMixesP38_Dichlorobenzene12, LinesThroughTheMeasuredValues) { expectLinesThroughTheMeasuredValues(RECORD); }

// Every composition's dL/L, CTE and MTE are those its density gives.
TEST(OrganicHydrocarbonMixesP38_Dichlorobenzene12, ExpansionOfEachDensity) { expectExpansionOfEachDensity(RECORD); }

// The pure N-ethylaniline of this record is that of the chlorobenzene one.
TEST(OrganicHydrocarbonMixesP38_Dichlorobenzene12, PureEthylanilineAsInTheChlorobenzeneRecord) {
  expectPureEthylanilineAsInTheChlorobenzeneRecord(RECORD);
}

}  // namespace
