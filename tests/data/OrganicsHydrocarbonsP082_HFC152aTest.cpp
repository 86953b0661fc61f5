// HFC-152a, the second record of zDefineOrganicsHydrocarbonsP082: its
// identity; its sets with their slots, labels, notes, references, fits,
// breakpoints and version codes; the two citations each written once and
// shared; the liquid isobars ordered by pressure with the expansion of
// their density; the saturated liquid's density, MTE and CTE following
// its dL/L; the specific heat its heat capacity per gram of the source's
// molar mass.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP082_Support.h"
#include "model/NoteAndReference.h"
#include "notes/References.h"
#include "notes/ReferencesChemours.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p082;
using E = EquationTypeEnums::EquationFitTypes;
using IJTP = ReferencesInternationalJournalOfThermophysics;

constexpr long HFC152A = 3421;
constexpr int LIQUID_PHASE = 1, SAT_LIQUID = 2;

// C2H4F2: 2 x 12.011 + 4 x 1.0079 + 2 x 18.9984 = 66.0504 g/mol, printed
// 66.05.
const Refrigerant R152A = {1,
                           HFC152A,
                           "CC(C2H4F2)CC (HFC-152a)",
                           "75-37-6",
                           "200-866-1 / 687-441-8",
                           "1,1-difluoroethane R-152a Refrigerant freon HP 152a DFE",
                           {{5, 2}, {0, 4}, {8, 2}},
                           66.05,
                           386.7,
                           4.492,
                           156.0,
                           248.5,
                           50,
                           0};

const char* const DENSITY_PRESSURES[] = {"2.5 MPa", "5 MPa", "7.5 MPa", "10 MPa", "12.5 MPa", "15 MPa"};
const char* const CONDUCTIVITY_PRESSURES[] = {"2 MPa", "5 MPa", "10 MPa", "15 MPa", "20 MPa"};

// The viscosity and the diffusivity articles' citations: each is one
// data set's reference text, or its part after the separator.
std::string viscosityCitation() { return str(run().at(HFC152A, P::VISCOSITY, 4).getReference()); }
std::string diffusivityCitation() { return str(run().at(HFC152A, P::THERMAL_DIFFUSIVITY, 2).getReference()); }

std::vector<Set> hfc152aSets() {
  const E POLY = EquationTypeEnums::POLYNOMINAL, ARRHENIUS = EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS;
  const std::string SAT = saturatedLiquid(), SATV = str(PhaseOrientationNames::SATURATED_VAPOR_PHASE);
  const std::string LIQ = str(PhaseOrientationNames::LIQUID_PHASE), V = defaultVersion();
  const std::string R2004 = str(IJTP::IJTP_P1225_2004), R575 = str(IJTP::IJTP_P575_1994);
  const std::string R1975 = str(ReferencesThermo::PHYS_CHEM_REF_DATA_CHF_Cp_1975);
  const std::string BAR = str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE);
  const std::string SAT_FROM_DENSITY = SAT + ", " + fromDensity();
  std::vector<Set> sets = {
      {P::DENSITY, 4, -1, SATV, "", SATV + ", pressure ranged from SS(0.077 MPa)SS to SS(3.5 MPa)SS",
       viscosityCitation(), 0, POLY, {243, 373.16}, "982"},
      {P::DENSITY, SAT_LIQUID, -1, SAT, "", SAT, R2004, 0, POLY, {243, 373.16}, V},
      {P::DL_L, SAT_LIQUID, -1, SAT, "", SAT_FROM_DENSITY, R2004, 293, POLY, {243, 333, 373.16}, V},
      {P::MTE, SAT_LIQUID, -1, SAT, "", SAT_FROM_DENSITY, R2004, 293, POLY, {243, 333, 373.16}, V},
      {P::CTE, SAT_LIQUID, -1, SAT, "", SAT_FROM_DENSITY, R2004, 0, POLY, {243, 373.16}, V},
      {P::THERMAL_CONDUCTIVITY, 2, -1, gas(), "",
       "data at SS(29.7 kPa)SS, SS(53.5 kPa)SS, and SS(75.8 kPa)SS were within experimental error of one another",
       str(IJTP::IJTP_1980), 0, POLY, {280, 510.16}, "974"},
      {P::HEAT_CAPACITY, 2, -1, idealGas(), "", BAR, R1975, 0, POLY, {100, 273, 600, 1500}, "982 992"},
      {P::SPECIFIC_HEAT, 2, -1, idealGas(), "", BAR, R1975, 0, POLY, {100, 273, 600, 1500}, "982 992"},
      {P::THERMAL_DIFFUSIVITY, 2, -1, SAT, "", SAT + ", dynamic light scattering", diffusivityCitation(), 0, POLY,
       {278, 359, 386.16}, "982"},
      {P::THERMAL_DIFFUSIVITY, 3, -1, SATV, "", SATV + ", dynamic light scattering", diffusivityCitation(), 0, POLY,
       {359, 386.16}, "982"},
      {P::VISCOSITY, 2, -1, SAT, "", SAT,
       str(IJTP::IJTP_1991) + str(NoteAndReference::getReferenceSeparator()) + viscosityCitation(), 0, POLY,
       {243, 373.16}, "982"},
      {P::VISCOSITY, 3, -1, gas(), "", "", R2004, 0, POLY, {243, 373.16}, V},
      {P::VISCOSITY, 4, -1, SATV, "", SATV, viscosityCitation(), 0, POLY, {243, 373.16}, "982"},
      {P::SURFACE_TENSION, 1, -1, LIQ, "", "in HFC-152a vapor", R2004, 0, POLY, {243, 373.16}, V},
      {P::VAPOR_PRESSURE, 1, -1, SAT, "", "saturated vapor pressure", str(ReferencesChemours::FREON_152a_C_10777_PDF),
       0, ARRHENIUS, {293, 328.16}, "974"},
  };
  const struct {
    int property;
    double refT;
  } EXPANSION[] = {{P::DENSITY, 0}, {P::DL_L, 293}, {P::MTE, 293}, {P::CTE, 0}};
  for (const auto& e : EXPANSION)
    for (int o = 0; o < 6; ++o) {
      const std::string label = isobar(DENSITY_PRESSURES[o]);
      sets.push_back({e.property, LIQUID_PHASE, o, LIQ, label, label, R575, e.refT, POLY, {273, 333.16}, "982"});
    }
  for (int o = 0; o < 6; ++o) {
    const std::string label = isobar(DENSITY_PRESSURES[o]);
    sets.push_back({P::VISCOSITY, LIQUID_PHASE, o, LIQ, label, label + ", " + str(IJTP::IJTP_P575_1994_BASE_NOTE),
                    R575, 0, ARRHENIUS, {273, 333.16}, "982"});
  }
  for (int o = 0; o < 5; ++o) {
    const std::string label = isobar(CONDUCTIVITY_PRESSURES[o]);
    sets.push_back({P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, o, LIQ, label,
                    label + ", " + str(IJTP::IJTP_1993_BASE_NOTE), str(IJTP::IJTP_1993), 0, POLY, {223, 323.16},
                    "982"});
  }
  return sets;
}

TEST(OrganicsHydrocarbonsP082_HFC152a, TheRecord) {
  expectRefrigerant(R152A);
  EXPECT_EQ("critical point: $$386.7K$$ and SS(4.49 MPa)SS", str(run().record(1).getMaterialNote()));
}

TEST(OrganicsHydrocarbonsP082_HFC152a, TheSetsInTheirSlots) {
  expectSets(HFC152A, hfc152aSets());
  // The liquid keeps its isobars alone, six of each property (five of the
  // conductivity).
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE, P::VISCOSITY, P::THERMAL_CONDUCTIVITY}) {
    EXPECT_EQ(nullptr, run().find(HFC152A, p, LIQUID_PHASE)) << p;
    EXPECT_EQ(nullptr, run().find(HFC152A, p, LIQUID_PHASE, p == P::THERMAL_CONDUCTIVITY ? 5 : 6)) << p;
  }
}

// The two citations are whole texts in the form of the catalogue's: the
// title between its markers, the journal, volume, number, page and year.
TEST(OrganicsHydrocarbonsP082_HFC152a, TheCitationsAreWholeAndShared) {
  for (const std::string& c : {viscosityCitation(), diffusivityCitation()}) {
    EXPECT_EQ(0u, c.find("TT(")) << c;
    EXPECT_NE(std::string::npos, c.find(")TT, International Journal of Thermophysics, v1")) << c;
  }
  EXPECT_NE(std::string::npos, viscosityCitation().find("p867 (1995)"));
  EXPECT_NE(std::string::npos, diffusivityCitation().find("p791 (1994)"));
  EXPECT_EQ(viscosityCitation(), str(run().at(HFC152A, P::DENSITY, 4).getReference()));
  EXPECT_EQ(diffusivityCitation(), str(run().at(HFC152A, P::THERMAL_DIFFUSIVITY, 3).getReference()));
}

// Each liquid isobar: denser, more viscous and better conducting than the
// one of the pressure before; its dL/L, CTE and MTE those of its density.
TEST(OrganicsHydrocarbonsP082_HFC152a, TheIsobarsFollowThePressure) {
  const auto isobarOf = [](int property, int o) -> const BlockOfData& {
    return run().at(HFC152A, property, LIQUID_PHASE, o);
  };
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(DENSITY_PRESSURES[o]);
    std::vector<double> Ts;
    for (double T : Alcohols::overRange(isobarOf(P::DENSITY, o), 12))
      if (std::fabs(T - 293) > 1) Ts.push_back(T);
    expectExpansionOfDensity(isobarOf(P::DENSITY, o), isobarOf(P::DL_L, o), isobarOf(P::CTE, o), isobarOf(P::MTE, o),
                             Ts, 2e-3);
  }
  for (int p : {P::DENSITY, P::VISCOSITY, P::THERMAL_CONDUCTIVITY}) {
    const int n = p == P::THERMAL_CONDUCTIVITY ? 5 : 6;
    for (int o = 1; o < n; ++o)
      for (double T : Alcohols::overRange(isobarOf(p, o), 10))
        EXPECT_GT(valueAt(isobarOf(p, o), p, T), valueAt(isobarOf(p, o - 1), p, T)) << p << " " << o << " " << T;
  }
  // The compressed liquid expands less.
  for (int o = 1; o < 6; ++o)
    EXPECT_LT(valueAt(isobarOf(P::DL_L, o), P::DL_L, 333), valueAt(isobarOf(P::DL_L, o - 1), P::DL_L, 333));
}

// The saturated liquid: the density (1 + dL/L)^3 times its value at 293 K
// within 0.1 %; the MTE dL/L / (T - 293 K) and the CTE its slope within 3 %
// of the largest (the one-segment CTE smooths the joint of the dL/L at 333
// K); the specific heat the heat capacity over the molecular weight.
TEST(OrganicsHydrocarbonsP082_HFC152a, TheSaturatedLiquidFollowsItsDlL) {
  const BlockOfData &rho = run().at(HFC152A, P::DENSITY, SAT_LIQUID), &dll = run().at(HFC152A, P::DL_L, SAT_LIQUID);
  const BlockOfData &cte = run().at(HFC152A, P::CTE, SAT_LIQUID), &mte = run().at(HFC152A, P::MTE, SAT_LIQUID);
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-8);
  const double rho293 = valueAt(rho, P::DENSITY, 293), top = valueAt(cte, P::CTE, 370);
  for (double T : Alcohols::overRange(rho, 26)) {
    SCOPED_TRACE(testing::Message() << T << " K");
    const double d = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR(rho293 / std::pow(1 + d, 3), valueAt(rho, P::DENSITY, T), 1e-3 * rho293);
    const double slope = (valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02;
    EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 0.03 * top);
    if (std::fabs(T - 293) > 5) { EXPECT_NEAR(d / (T - 293), valueAt(mte, P::MTE, T), 0.01 * std::fabs(d / (T - 293))); }
  }
  // The quoted specific heat divides by the unrounded 66.0504 g/mol, not
  // the 66.05 the composition prints: 6e-6 apart.
  Alcohols::expectSpecificHeatOf(run().at(HFC152A, P::HEAT_CAPACITY, 2), run().at(HFC152A, P::SPECIFIC_HEAT, 2),
                                 66.0504, 1e-8);
  EXPECT_NEAR(66.0504, run().byId(HFC152A).getMolecularWeight(), 1e-3);
}

// The saturated vapour's diffusivity meets the liquid's at 386.16 K, near
// the critical point.
TEST(OrganicsHydrocarbonsP082_HFC152a, TheDiffusivitiesMeetAtTheCriticalPoint) {
  const double liquid = valueAt(run().at(HFC152A, P::THERMAL_DIFFUSIVITY, 2), P::THERMAL_DIFFUSIVITY, 386.16);
  const double vapour = valueAt(run().at(HFC152A, P::THERMAL_DIFFUSIVITY, 3), P::THERMAL_DIFFUSIVITY, 386.16);
  EXPECT_NEAR(liquid, vapour, 0.1 * liquid);
}

}  // namespace
