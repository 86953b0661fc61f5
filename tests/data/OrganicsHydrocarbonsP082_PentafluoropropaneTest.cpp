// HFC-245ca (pentafluoropropane), the eighth record of
// zDefineOrganicsHydrocarbonsP082: its identity; its sets with their slots,
// labels, notes, references, fits, breakpoints and version codes (phase 2
// the saturated vapour under the density, the gas under the conductivity
// and diffusivity; the ideal gas at phase 3); the dL/L, CTE and MTE those
// of the saturated liquid's density; the specific heat its heat capacity
// per gram.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP082_Support.h"
#include "notes/References.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p082;
using E = EquationTypeEnums::EquationFitTypes;

// Pins the data of one refrigerant, uid 17267, from three sides: what the record says of itself,
// which curves it holds and with what texts, and whether the derived curves agree in value with
// the ones they come from. The tests read the class through the const reference that run() returns
// and pass nothing to one another, so their order does not matter. The uid ties them together,
// while the molecular weight and the number of curves are stated more than once and must change
// together.
constexpr long HFC245CA = 17267;

// C3H3F5: 3 x 12.011 + 3 x 1.0079 + 5 x 18.9984 = 134.0487 g/mol, printed
// 134.05.
const Refrigerant R245CA = {7,
                            HFC245CA,
                            "CC(C3H3F5)CC (HFC-245ca)",
                            "679-86-7",
                            "633-257-8",
                            "1,1,2,2,3-Pentafluoropropane R-245ca Refrigerant freon",
                            {{5, 3}, {0, 3}, {8, 5}},
                            134.05,
                            451.6,
                            3.856,
                            191,
                            288,
                            10,
                            0};

TEST(OrganicsHydrocarbonsP082_Pentafluoropropane, TheRecord) { expectRefrigerant(R245CA); }

TEST(OrganicsHydrocarbonsP082_Pentafluoropropane, TheSetsInTheirSlots) {
  using IJTP = ReferencesInternationalJournalOfThermophysics;
  const E POLY = EquationTypeEnums::POLYNOMINAL;
  const std::string SAT = saturatedLiquid(), R = str(References::JCED_1998);
  const std::string DERIVED = fromDensity() + ", " + SAT;
  const std::string IDEAL = idealGas() + ", " + str(IJTP::IJTP_1997_SH_BASE_NOTE), R1997 = str(IJTP::IJTP_1997);
  // Six of the ten sets share these breakpoints: both densities, the three expansion sets and the
  // viscosity. The gas and ideal-gas sets carry their own ranges.
  const std::vector<double> X = {248, 333.16};
  // Each set is looked up by its slot, so the order of the rows is free, but their number is not:
  // expectSets compares it with the record's curves, the same ten that R245CA counts. The
  // diffusivity's 280 to 333.16 K is the overlap of the conductivity's 280 to 343.16 K and the
  // density's 248 to 333.16 K.
  expectSets(HFC245CA,
             {
                 {P::DENSITY, 1, -1, SAT, "", SAT, R, 0, POLY, X, "990"},
                 {P::DL_L, 1, -1, SAT, "", DERIVED, R, 293, POLY, X, "990"},
                 {P::CTE, 1, -1, SAT, "", DERIVED, R, 0, POLY, X, "990"},
                 {P::MTE, 1, -1, SAT, "", DERIVED, R, 293, POLY, X, "990"},
                 {P::DENSITY, 2, -1, str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), "", DERIVED, R, 0, POLY, X,
                  "990"},
                 {P::HEAT_CAPACITY, 3, -1, idealGas(), "", IDEAL, R1997, 0, POLY, {311, 400.16}, "982"},
                 {P::SPECIFIC_HEAT, 3, -1, idealGas(), "", IDEAL, R1997, 0, POLY, {311, 400.16}, "982"},
                 {P::THERMAL_CONDUCTIVITY, 2, -1, gas(), "", "", str(References::JCED_2001), 0, POLY, {280, 343.16},
                  "990"},
                 {P::THERMAL_DIFFUSIVITY, 2, -1, gas(), "",
                  str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY) +
                      ", the density os the saturated vapor was used",
                  str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), 0, POLY, {280, 333.16}, "990"},
                 {P::VISCOSITY, 1, -1, SAT, "", SAT, R, 0, EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, X, "990"},
             });
}

TEST(OrganicsHydrocarbonsP082_Pentafluoropropane, TheDerivedSetsHoldTheirRelations) {
  const auto at = [](int p) -> const BlockOfData& { return run().at(HFC245CA, p, 1); };
  std::vector<double> Ts;
  // Temperatures within 1 K of the 293 K reference are left out, since dL/L passes through zero
  // there and the mean expansion becomes a ratio of two vanishing numbers: 293.5 K would be
  // dropped, 294.5 K kept.
  for (double T : Alcohols::overRange(at(P::DENSITY), 20))
    if (std::fabs(T - 293) > 1) Ts.push_back(T);
  expectExpansionOfDensity(at(P::DENSITY), at(P::DL_L), at(P::CTE), at(P::MTE), Ts, 5e-3);
  // The 134.05 g/mol repeats the weight in R245CA and turns the molar heat capacity into the value
  // per gram.
  Alcohols::expectSpecificHeatOf(run().at(HFC245CA, P::HEAT_CAPACITY, 3), run().at(HFC245CA, P::SPECIFIC_HEAT, 3),
                                 134.05, 1e-8);
}

}  // namespace
