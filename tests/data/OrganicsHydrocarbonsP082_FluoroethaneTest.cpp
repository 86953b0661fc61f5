// HFC-161 (fluoroethane), the third record of
// zDefineOrganicsHydrocarbonsP082: its identity without a melting point;
// its sets with their slots, labels, notes, references, fits, breakpoints
// and version codes; the 2015 article's citation one text for its five
// sets; the quoted specific heat its heat capacity per gram of the
// unrounded molar mass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP082_Support.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p082;
using E = EquationTypeEnums::EquationFitTypes;

constexpr long HFC161 = 3429;

// C2H5F: 2 x 12.011 + 5 x 1.0079 + 18.9984 = 48.0599 g/mol, printed 48.06.
const Refrigerant R161 = {2,     HFC161, "CC(C2H5F)CC (HFC-161)", "353-36-6", "206-531-6",
                          "R-161 Refrigerant freon Ethyl fluoride fluoroethane", {{5, 2}, {0, 5}, {8, 1}},
                          48.06, 0,      0,   0,  236, 8, 0};

std::string article2015() { return str(run().at(HFC161, P::DENSITY, 1).getReference()); }

TEST(OrganicsHydrocarbonsP082_Fluoroethane, TheRecord) {
  expectRefrigerant(R161);
  EXPECT_EQ(0, run().record(2).getTmp());
}

TEST(OrganicsHydrocarbonsP082_Fluoroethane, TheSetsInTheirSlots) {
  const E POLY = EquationTypeEnums::POLYNOMINAL;
  const std::string LIQ = str(PhaseOrientationNames::LIQUID_PHASE), A = article2015();
  const std::string R1975 = str(ReferencesThermo::PHYS_CHEM_REF_DATA_CHF_Cp_1975);
  const std::string BAR = str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE);
  const std::vector<double> LIQUID = {293, 373.16}, IDEAL = {100, 273, 600, 1500};
  expectSets(HFC161, {
                         {P::DENSITY, 1, -1, LIQ, "", "", A, 0, POLY, LIQUID, "908"},
                         {P::DL_L, 1, -1, LIQ, "", fromDensity(), A, 293, POLY, LIQUID, "908"},
                         {P::CTE, 1, -1, LIQ, "", fromDensity(), A, 0, POLY, LIQUID, "908"},
                         {P::MTE, 1, -1, LIQ, "", fromDensity(), A, 293, POLY, LIQUID, "908"},
                         {P::HEAT_CAPACITY, 2, -1, idealGas(), "", BAR, R1975, 0, POLY, IDEAL, "992"},
                         {P::SPECIFIC_HEAT, 2, -1, idealGas(), "", BAR, R1975, 0, POLY, IDEAL, "992"},
                         {P::SURFACE_TENSION, 1, -1, LIQ, "", "in HFC-161 vapor", A, 0, POLY, LIQUID, "908"},
                         {P::VAPOR_PRESSURE, 1, -1, saturatedLiquid(), "", "",
                          str(run().at(HFC161, P::VAPOR_PRESSURE, 1).getReference()), 0,
                          EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, {253, 323.16}, "908"},
                     });
}

// The two citations are whole texts in the catalogue's form, the 2015
// article's and the 2006 vapour-pressure article's.
TEST(OrganicsHydrocarbonsP082_Fluoroethane, TheCitations) {
  EXPECT_EQ(0u, article2015().find("TT("));
  EXPECT_NE(std::string::npos, article2015().find(")TT, Fluid Phase Equilibria, v405, p25 (2015)"));
  const std::string vp = str(run().at(HFC161, P::VAPOR_PRESSURE, 1).getReference());
  EXPECT_EQ(0u, vp.find("TT("));
  EXPECT_NE(std::string::npos, vp.find(")TT, Fluid Phase Equilibria, v245, No. 2, p155 (2006)"));
}

TEST(OrganicsHydrocarbonsP082_Fluoroethane, TheQuotedSetsKeepTheirRelations) {
  // The quoted specific heat divides by the unrounded 48.0599 g/mol.
  Alcohols::expectSpecificHeatOf(run().at(HFC161, P::HEAT_CAPACITY, 2), run().at(HFC161, P::SPECIFIC_HEAT, 2), 48.0599,
                                 1e-8);
  EXPECT_NEAR(0, valueAt(run().at(HFC161, P::DL_L, 1), P::DL_L, 293), 1e-6);
}

}  // namespace
