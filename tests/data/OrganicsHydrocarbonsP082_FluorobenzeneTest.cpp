// Fluorobenzene, the twelfth and last record of
// zDefineOrganicsHydrocarbonsP082: its identity without other names; its
// sets with their slots, labels, notes, references, fits and breakpoints;
// the density family and the viscosity on the texts and ranges shared with
// the fluorobenzene mixture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/OrganicsHydrocarbonsP082_Support.h"
#include "notes/CommonData.h"
#include "notes/References.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p082;
using E = EquationTypeEnums::EquationFitTypes;

// Both tests look the substance up by this id: it sits in the expected record below and is passed
// to expectSets, so the two must agree on it.
constexpr long FLUOROBENZENE = 17648;

// C6H5F: 6 x 12.011 + 5 x 1.0079 + 18.9984 = 96.1039 g/mol, printed 96.1.
const Refrigerant C6H5F = {11,
                           FLUOROBENZENE,
                           "CC(C6H5F)CC (fluorobenzene)",
                           "462-06-6",
                           "207-321-7",
                           "",
                           {{5, 6}, {0, 5}, {8, 1}},
                           96.1,
                           0,
                           0,
                           232,
                           358,
                           7,
                           0};

// In the expected row, 11 is the zero-based position of the twelfth record. Each composition pair
// holds the atomic number less one, then the atom count: {5, 6} is six carbons, {0, 5} five
// hydrogens and {8, 1} one fluorine.
TEST(OrganicsHydrocarbonsP082_Fluorobenzene, TheRecord) { expectRefrigerant(C6H5F); }

TEST(OrganicsHydrocarbonsP082_Fluorobenzene, TheSetsInTheirSlots) {
  // Short name for the fit of every set but the viscosity, whose row names the Arrhenius
  // polynomial instead.
  const E POLY = EquationTypeEnums::POLYNOMINAL;
  const std::string L = str(PhaseOrientationNames::LIQUID_PHASE), J = str(References::JSC_P2470_2015);
  // The density carries this note alone; the viscosity appends it to its own note after a comma,
  // so a change of wording reaches both rows.
  const std::string LIM = str(UserLabels::limitedData("$$30C$$, $$35C$$, and $$40C$$"));
  // Two breakpoints bound a single segment. The dL/L, CTE and MTE rows reuse them because those
  // sets are derived from the density and hold only over its range.
  const std::vector<double> D = {CommonData::FLUOROBENZENE_DENSITY_T0, CommonData::FLUOROBENZENE_DENSITY_T1};
  // Each row gives property, phase, orientation (-1 for a set without one), the two labels, note,
  // reference, reference temperature, fit, breakpoints and version. Only dL/L and MTE have a
  // reference temperature, 293 K; the others expect 0.
  expectSets(FLUOROBENZENE,
             {
                 {P::DENSITY, 1, -1, L, "", LIM, J, 0, POLY, D, "988"},
                 {P::DL_L, 1, -1, L, "", fromDensity(), J, 293, POLY, D, "988"},
                 {P::CTE, 1, -1, L, "", fromDensity(), J, 0, POLY, D, "988"},
                 {P::MTE, 1, -1, L, "", fromDensity(), J, 293, POLY, D, "988"},
                 {P::THERMAL_CONDUCTIVITY, 1, -1, L, "", str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021_ABOVE_BP),
                  str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), 0, POLY, {248, 373.16}, "988"},
                 {P::VISCOSITY, 1, -1, L, "", str(References::JSC_P2470_2015_NOTE_VISCO) + ", " + LIM, J, 0,
                  EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS,
                  {CommonData::FLUOROBENZENE_VISCO_T0, CommonData::FLUOROBENZENE_VISCO_T1}, "988"},
                 {P::SURFACE_TENSION, 1, -1, L, "", str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_CAP_RISE_METHOD),
                  str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972), 0, POLY, {283, 353.16}, "990"},
             });
}

}  // namespace
