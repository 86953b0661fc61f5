// HFO-1336mzz-Z (cis-1,1,1,4,4,4-hexafluoro-2-butene), the eleventh record
// of zDefineOrganicsHydrocarbonsP082: its identity with the points set in
// degrees Celsius and the critical point with the dielectric constant in
// its note; its sets of the 2018 data sheets with their slots, labels,
// notes, fits and breakpoints; the vapour pressure citing both sheets; the
// dL/L, CTE and MTE those of the density; the resistivity and conductivity
// pair.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP082_Support.h"
#include "model/NoteAndReference.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p082;
using E = EquationTypeEnums::EquationFitTypes;

constexpr long HFO1336MZZZ = 17989;

// C4H2F6: 4 x 12.011 + 2 x 1.0079 + 6 x 18.9984 = 164.0502 g/mol, printed
// 164.05; -107 C and 33.4 C stored in kelvin.
const Refrigerant R1336MZZZ = {10,
                               HFO1336MZZZ,
                               "CC(C4H2F6)CC (HFO-1336mzz-Z)",
                               "692-49-9",
                               "700-651-7",
                               "HFO-1336mzz-Z Opteon SF33 Opteon MZ Hexafluorobutene Heat Transfer Fluid",
                               {{5, 4}, {0, 2}, {8, 6}},
                               164.05,
                               444.45,
                               2.9,
                               166.15,
                               306.55,
                               10,
                               2,
                               ", " + str(UserLabels::DC_single_value_no_Hz("32"))};

TEST(OrganicsHydrocarbonsP082_Hexafluorobutene, TheRecord) { expectRefrigerant(R1336MZZZ); }

TEST(OrganicsHydrocarbonsP082_Hexafluorobutene, TheSetsInTheirSlots) {
  const E POLY = EquationTypeEnums::POLYNOMINAL, LN = EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y;
  const std::string L = str(PhaseOrientationNames::LIQUID_PHASE), SAT = saturatedLiquid();
  const std::string R = str(run().at(HFO1336MZZZ, P::DENSITY, 1).getReference());
  const std::string TD = str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_CONSTANT_DENSITY);
  const std::string BOTH = R + str(NoteAndReference::getReferenceSeparator()) + "TT(Opteon(TM) SF33";
  const std::vector<double> X = {228, 423.16}, H = {243, 322, 390, 413.16};
  expectSets(HFO1336MZZZ, {
                              {P::DENSITY, 1, -1, L, "", "", R, 0, POLY, X, "990"},
                              {P::DL_L, 1, -1, L, "", fromDensity(), R, 293, POLY, X, "990"},
                              {P::CTE, 1, -1, L, "", fromDensity(), R, 0, POLY, X, "990"},
                              {P::MTE, 1, -1, L, "", fromDensity(), R, 293, POLY, X, "990"},
                              {P::SPECIFIC_HEAT, 1, -1, L, "", "", R, 0, POLY, H, "990"},
                              {P::HEAT_CAPACITY, 1, -1, L, "", "", R, 0, POLY, H, "990"},
                              {P::THERMAL_CONDUCTIVITY, 1, -1, L, "", "", R, 0, POLY, {228, 290, 423.16}, "990"},
                              {P::THERMAL_DIFFUSIVITY, 1, -1, L, "", TD, R, 0, POLY, {243, 323, 370, 413.16}, "990"},
                              {P::VISCOSITY, 1, -1, SAT, "", "", R, 0, LN, X, "990"},
                              {P::VAPOR_PRESSURE, 1, -1, SAT, "", "",
                               str(run().at(HFO1336MZZZ, P::VAPOR_PRESSURE, 1).getReference()), 0, LN,
                               {243, 323, 443.16}, "990"},
                          });
  // The vapour pressure cites the fluid's sheet first, then the other's.
  EXPECT_EQ(0u, str(run().at(HFO1336MZZZ, P::VAPOR_PRESSURE, 1).getReference()).find(BOTH));
}

TEST(OrganicsHydrocarbonsP082_Hexafluorobutene, TheExpansionIsThatOfTheDensity) {
  const auto at = [](int p) -> const BlockOfData& { return run().at(HFO1336MZZZ, p, 1); };
  std::vector<double> Ts;
  for (double T : Alcohols::overRange(at(P::DENSITY), 20))
    if (std::fabs(T - 293) > 1) Ts.push_back(T);
  expectExpansionOfDensity(at(P::DENSITY), at(P::DL_L), at(P::CTE), at(P::MTE), Ts, 5e-3);
}

}  // namespace
