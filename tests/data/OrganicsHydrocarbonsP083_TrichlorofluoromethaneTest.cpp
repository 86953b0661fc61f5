// CFC-11 of zDefineOrganicsHydrocarbonsP083: its 46 sets in their slots
// with their labels, notes, references, fits, breakpoints and version
// codes; the expansion calculated from each density; the orientation and
// phase slots that name different pressures and phases by property;
// values worked at chosen temperatures from the source's equations; the
// heat-capacity pairs; and its supplied sets' trends in temperature and
// pressure.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP083_Support.h"
#include "notes/ReferencesChemours.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p083;
using IJTP = ReferencesInternationalJournalOfThermophysics;

constexpr int LIQUID = 1, SATURATED = 2;
const char* const ISOBARS[] = {"0.1 MPa", "5 MPa", "10 MPa", "15 MPa", "20 MPa"};
const char* const VISCOSITY_ISOBARS[] = {"0.1 MPa", "2.5 MPa", "5 MPa", "7.5 MPa", "10 MPa", "12.5 MPa", "15 MPa"};
constexpr double MW = 137.37;  // g/mol, as the composition prints it

std::string isobarLabel(const char* p) { return std::string(p) == "0.1 MPa" ? atm() : pressureLabel(p); }
std::string withNote(const std::string& label, const std::string& note) { return label + ", " + note; }
std::string datasheet() { return str(ReferencesChemours::FREON_123_134a_C_11317_PDF); }
std::string conductivityArticle() { return str(IJTP::IJTP_P735_1992); }

// The 46 sets in append order, the isobars of each property at rising
// pressure from orientation 0.
std::vector<Set> allSets() {
  using F = EquationTypeEnums::EquationFitTypes;
  const F POLY = (F)0, LN_Y = (F)8, ARRHENIUS = (F)9;
  const std::string sat = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const std::string both = str(IJTP::IJTP_1991) + str(NoteAndReference::getReferenceSeparator()) + conductivityArticle();
  const std::vector<double> SAT = {253, 353.16}, ISO = {253, 333.16};
  std::vector<Set> s;
  s.push_back({P::DENSITY, SATURATED, -1, sat, "", sat, both, 0, POLY, SAT, "982"});
  s.push_back({P::DL_L, SATURATED, -1, sat, "", withNote(sat, fromDensity()), both, 293, POLY, SAT, "982"});
  s.push_back({P::MTE, SATURATED, -1, sat, "", withNote(sat, fromDensity()), both, 293, POLY, SAT, "982"});
  s.push_back({P::CTE, SATURATED, -1, sat, "", withNote(sat, fromDensity()), both, 0, POLY, SAT, "982"});
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE})
    for (int o = 0; o < 5; ++o) {
      const std::string l = isobarLabel(ISOBARS[o]);
      const bool calculated = p != P::DENSITY;
      s.push_back({p, LIQUID, o, liquid(), l, calculated ? withNote(l, fromDensity()) : l, conductivityArticle(),
                   p == P::DL_L || p == P::MTE ? 293.0 : 0.0, POLY, ISO, "982"});
    }
  s.push_back({P::SPECIFIC_HEAT, SATURATED, -1, sat, "", sat, datasheet(), 0, POLY, {233, 356, 410.16}, "974"});
  s.push_back({P::HEAT_CAPACITY, SATURATED, -1, sat, "", sat, datasheet(), 0, POLY, {233, 356, 410.16}, "974"});
  const std::string ig1 = str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE);
  const std::string cp1976 = str(ReferencesThermo::PHYS_CHEM_REF_DATA_ClF_Cp_1976);
  s.push_back({P::HEAT_CAPACITY, 3, -1, idealGas(), "", ig1, cp1976, 0, POLY, {50, 200, 700, 1500}, "992"});
  s.push_back({P::SPECIFIC_HEAT, 3, -1, idealGas(), "", ig1, cp1976, 0, POLY, {50, 200, 700, 1500}, "992"});
  const int K = P::THERMAL_CONDUCTIVITY;
  s.push_back({K, LIQUID, 0, liquid(), atm(), atm(), datasheet(), 0, POLY, ISO, "974"});
  for (int o = 1; o < 5; ++o) {
    const std::string l = pressureLabel(ISOBARS[o]);
    s.push_back({K, LIQUID, o, liquid(), l, withNote(l, str(IJTP::IJTP_P735_1992_TC_BASE_NOTE)),
                 conductivityArticle(), 0, POLY, ISO, "982"});
  }
  s.push_back({K, SATURATED, -1, sat, "", sat, datasheet(), 0, POLY, {199, 394.12}, "974"});
  s.push_back({K, 4, 0, vapour(), atm(), atm(),
               datasheet() + str(NoteAndReference::getReferenceSeparator()) + str(References::JCED_2001), 0, POLY,
               {283, 410.8}, "974 990"});
  s.push_back({P::THERMAL_DIFFUSIVITY, SATURATED, -1, sat, "",
               withNote(sat, str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY)),
               str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), 0, POLY, {273, 353.16}, "982"});
  s.push_back({P::SURFACE_TENSION, SATURATED, -1, sat, "", "in CFC-11 vapor", str(IJTP::IJTP_P162_1981), 0, POLY,
               {273, 438.16}, "974"});
  s.push_back({P::VISCOSITY, LIQUID, 0, liquid(), atm(), atm(), datasheet(), 0, ARRHENIUS, {226, 355.23}, "974"});
  for (int o = 1; o < 7; ++o) {
    const std::string l = pressureLabel(VISCOSITY_ISOBARS[o]);
    s.push_back({P::VISCOSITY, LIQUID, o, liquid(), l, withNote(l, str(IJTP::IJTP_P575_1994_BASE_NOTE)),
                 str(IJTP::IJTP_P575_1994), 0, ARRHENIUS, {273, 333.16}, "982"});
  }
  s.push_back({P::VISCOSITY, 2, 0, vapour(), atm(), atm(), datasheet(), 0, ARRHENIUS, {297, 421.89}, "974"});
  s.push_back({P::VAPOR_PRESSURE, LIQUID, -1, liquid(), "", "", str(ReferencesThermo::PHYS_CHEM_REF_DATA_VP_P499_1979),
               0, LN_Y, {236, 293.16}, "990"});
  return s;
}

TEST(OrganicsHydrocarbonsP083_Trichlorofluoromethane, TheFortySixSetsInTheirSlots) {
  const std::vector<Set> sets = allSets();
  ASSERT_EQ(46u, sets.size());
  expectSets(CFC_11, sets);
  EXPECT_EQ(0, countSets(run().byId(CFC_11)).singles);
  EXPECT_EQ("", str(run().byId(CFC_11).getMaterialNote()));
}

// One orientation index names different pressures in different properties,
// and one phase index different phases.
TEST(OrganicsHydrocarbonsP083_Trichlorofluoromethane, SlotsNameTheirPressureAndPhaseByProperty) {
  EXPECT_EQ("at SS(0.1 MPa)SS, atmospheric pressure", atm());
  EXPECT_EQ("at SS(10 MPa)SS", pressureLabel("10 MPa"));
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE, P::THERMAL_CONDUCTIVITY})
    EXPECT_EQ("at SS(10 MPa)SS", run().orientationLabel(CFC_11, p, LIQUID, 2)) << p;
  EXPECT_EQ("at SS(5 MPa)SS", run().orientationLabel(CFC_11, P::VISCOSITY, LIQUID, 2));
  EXPECT_EQ(vapour(), run().phaseLabel(CFC_11, P::THERMAL_CONDUCTIVITY, 4));
  EXPECT_EQ(vapour(), run().phaseLabel(CFC_11, P::VISCOSITY, 2));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(CFC_11, P::DENSITY, 2));
  EXPECT_EQ(nullptr, run().find(CFC_11, P::VISCOSITY, 4));
  EXPECT_EQ("16279|24|2|-1", str(run().at(CFC_11, P::DENSITY, 2).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("16279|24|1|1", str(run().at(CFC_11, P::DENSITY, 1, 1).getDatasetUniqueIdentifierStr()));
}

// The saturated liquid's quoted dL/L, MTE and CTE and the isobars' supplied
// ones follow their densities.  The source's own: its saturated dL/L parts
// from its density by up to 2.4e-4 at 253 K, and its MTE is its own
// rounding.
TEST(OrganicsHydrocarbonsP083_Trichlorofluoromethane, ExpansionIsCalculatedFromEachDensity) {
  expectExpansionOf(run(), CFC_11, SATURATED, -1, 2.5e-4, 293, true, 3e-3);
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(ISOBARS[o]);
    expectExpansionOf(run(), CFC_11, LIQUID, o, 5e-6);
  }
}

// Values worked at chosen temperatures from the source's equations: the
// saturated liquid at 25 C, the ideal gas at 450 K from its second segment
// (200 K to 700 K), the viscosities in ln mu of 1/T, the vapour pressure
// as ln p.
TEST(OrganicsHydrocarbonsP083_Trichlorofluoromethane, ValuesWorkedFromTheSourcesEquations) {
  struct Worked {
    int property, phase, o;
    double T, value;
  };
  const Worked WORKED[] = {
      {P::DENSITY, SATURATED, -1, 298.15, 1.476141},
      {P::DENSITY, LIQUID, 1, 293.15, 1.498297},
      {P::SPECIFIC_HEAT, SATURATED, -1, 298, 0.2110951},
      {P::HEAT_CAPACITY, 3, -1, 450, 21.60329},
      {P::HEAT_CAPACITY, 3, -1, 298.15, 18.66034},
      {P::THERMAL_CONDUCTIVITY, 4, 0, 373.15, 1.095103e-4},
      {P::THERMAL_DIFFUSIVITY, SATURATED, -1, 298.15, 6.692705e-4},
      {P::SURFACE_TENSION, SATURATED, -1, 298.15, 0.01639775},
      {P::VISCOSITY, LIQUID, 0, 298.15, 3.938512e-4},
      {P::VISCOSITY, LIQUID, 1, 298.15, 4.094923e-4},
      {P::VAPOR_PRESSURE, LIQUID, -1, 273.15, 302.8699},
  };
  for (const Worked& w : WORKED) {
    const BlockOfData& d = w.o < 0 ? run().at(CFC_11, w.property, w.phase) : run().at(CFC_11, w.property, w.phase, w.o);
    EXPECT_NEAR(w.value, valueAt(d, w.property, w.T), 2e-6 * w.value) << w.property << " at " << w.T << " K";
  }
}

// Each heat capacity and its specific heat differ by the molecular weight
// over every segment: the liquid's capacity derived from its specific heat,
// the ideal gas's specific heat from its capacity.
TEST(OrganicsHydrocarbonsP083_Trichlorofluoromethane, HeatCapacitiesAndSpecificHeatsPair) {
  for (int phase : {SATURATED, 3}) {
    const BlockOfData& hc = run().at(CFC_11, P::HEAT_CAPACITY, phase);
    const BlockOfData& cp = run().at(CFC_11, P::SPECIFIC_HEAT, phase);
    for (double T = hc.getTemperature(0); T <= hc.getTemperature(hc.getNumOfEqu()); T += 7.3)
      EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) / MW, valueAt(cp, P::SPECIFIC_HEAT, T),
                  1e-6 * valueAt(cp, P::SPECIFIC_HEAT, T))
          << phase << " at " << T << " K";
  }
}

// Every supplied set, sampled at 100 steps over its range: positive, the
// liquids' densities, conductivities and viscosities falling as they warm,
// the vapour's viscosity, the heat capacities, specific heats and
// expansion rising; at each temperature the liquid's density, conductivity
// and viscosity rise with pressure, orientation by orientation.
TEST(OrganicsHydrocarbonsP083_Trichlorofluoromethane, SuppliedSetsRunTheHandbookWay) {
  using namespace HandbookCheck::Shorthand;
  using namespace OrganicsHydrocarbonsTest::Shorthand;
  int sampled = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, P::MTE, P::CTE, K, VIS, HC, CP}, [&](const Material& m, int p, int phase,
                                                                                 int o, const BlockOfData& d) {
    if (m.getUniqueID() != CFC_11) return;
    ++sampled;
    const bool falls = (p == RHO || p == K || p == VIS) && run().phaseLabel(CFC_11, p, phase) != vapour();
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    for (int k = 1; k <= 100; ++k) {
      const double a = valueAt(d, p, lo + (hi - lo) * (k - 1) / 100), b = valueAt(d, p, lo + (hi - lo) * k / 100);
      if (p != DLL) { EXPECT_GT(a, 0) << p << " phase " << phase << " orientation " << o; }
      EXPECT_TRUE(falls ? b < a : b > a) << p << " phase " << phase << " orientation " << o << " at "
                                         << lo + (hi - lo) * k / 100 << " K";
    }
  });
  // 3 densities with 15 expansion sets, 4 conductivity isobars and the
  // saturated liquid's, 5 viscosity isobars and the vapour's, 2 heat sets.
  EXPECT_EQ(31, sampled);
  for (int p : {RHO, K}) {
    for (int o = 1; o < 5; ++o)
      for (double T : {253.0, 293.0, 333.16})
        EXPECT_GT(valueAt(run().at(CFC_11, p, LIQUID, o), p, T), valueAt(run().at(CFC_11, p, LIQUID, o - 1), p, T))
            << p << " orientation " << o << " at " << T << " K";
  }
  for (int o = 2; o < 7; ++o)
    for (double T : {273.0, 298.0, 333.16})
      EXPECT_GT(valueAt(run().at(CFC_11, VIS, LIQUID, o), VIS, T), valueAt(run().at(CFC_11, VIS, LIQUID, o - 1), VIS, T))
          << "orientation " << o << " at " << T << " K";
}

}  // namespace
