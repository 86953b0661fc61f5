// HFC-227ea (heptafluoropropane), the fourth record of
// zDefineOrganicsHydrocarbonsP082: its identity; its sets with their slots,
// labels, notes, references, fits, breakpoints and version codes (phase 2
// the saturated vapour under the density, the gas under the conductivity);
// the dL/L, CTE and MTE those of the saturated liquid's density.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP082_Support.h"
#include "notes/References.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p082;
using E = EquationTypeEnums::EquationFitTypes;

// Every lookup below goes by this id, and the identifier text expected at the end of the slots
// test repeats it as a literal, so the two must change together.
constexpr long HFC227EA = 17856;

// C3HF7: 3 x 12.011 + 1.0079 + 7 x 18.9984 = 170.0297 g/mol, printed
// 170.03.
const Refrigerant R227EA = {3,
                            HFC227EA,
                            "CC(C3HF7)CC (HFC-227ea)",
                            "431-89-0",
                            "207-079-2",
                            "1,1,1,2,3,3,3-Heptafluoropropane R-227ea Refrigerant freon",
                            {{5, 3}, {0, 1}, {8, 7}},
                            170.03,
                            0,
                            0,
                            142,
                            257,
                            7,
                            0};

TEST(OrganicsHydrocarbonsP082_Heptafluoropropane, TheRecord) { expectRefrigerant(R227EA); }

TEST(OrganicsHydrocarbonsP082_Heptafluoropropane, TheSetsInTheirSlots) {
  const E POLY = EquationTypeEnums::POLYNOMINAL;
  const std::string SAT = saturatedLiquid(), R = str(References::JCED_1998);
  // The derivation comes first and the phase second, the reverse of HFC-152a's notes; the order is
  // part of the expected text.
  const std::string DERIVED = fromDensity() + ", " + SAT;
  const std::vector<double> X = {248, 348.16};
  // The dL/L and MTE rows carry 293 K as their reference temperature and the others 0. The vapour
  // density in phase 2 bears the derived note too, unlike the liquid density in phase 1.
  expectSets(HFC227EA, {
                           {P::DENSITY, 1, -1, SAT, "", SAT, R, 0, POLY, X, "990"},
                           {P::DL_L, 1, -1, SAT, "", DERIVED, R, 293, POLY, X, "990"},
                           {P::CTE, 1, -1, SAT, "", DERIVED, R, 0, POLY, X, "990"},
                           {P::MTE, 1, -1, SAT, "", DERIVED, R, 293, POLY, X, "990"},
                           {P::DENSITY, 2, -1, str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), "", DERIVED, R, 0,
                            POLY, X, "990"},
                           {P::VISCOSITY, 1, -1, SAT, "", SAT, R, 0, EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS,
                            X, "990"},
                           {P::THERMAL_CONDUCTIVITY, 2, -1, gas(), "", "", str(References::JCED_2001), 0, POLY,
                            {280, 343.16}, "990"},
                       });
  // The identifier joins material, property, phase and isobar index with bars; -1 marks a set that
  // belongs to no isobar.
  EXPECT_EQ("17856|24|2|-1", str(run().at(HFC227EA, P::DENSITY, 2).getDatasetUniqueIdentifierStr()));
}

TEST(OrganicsHydrocarbonsP082_Heptafluoropropane, TheExpansionIsThatOfTheDensity) {
  // The spelled-out return type keeps this a reference; a deduced one would copy the block.
  const auto at = [](int p) -> const BlockOfData& { return run().at(HFC227EA, p, 1); };
  std::vector<double> Ts;
  // The MTE is dL/L over (T - 293 K), so points near 293 K magnify small fit errors: 1e-6 in dL/L
  // becomes 2e-6 per kelvin at 293.5 K but 2e-8 at 343 K.
  for (double T : Alcohols::overRange(at(P::DENSITY), 20))
    if (std::fabs(T - 293) > 1) Ts.push_back(T);
  // All four blocks share one type, so swapped arguments would still compile.
  expectExpansionOfDensity(at(P::DENSITY), at(P::DL_L), at(P::CTE), at(P::MTE), Ts, 5e-3);
}

}  // namespace
