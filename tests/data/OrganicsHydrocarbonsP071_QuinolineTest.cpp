// Quinoline (zDefineOrganicsHydrocarbonsP071): its critical point, the
// liquid isobars of 0.1 MPa to 400 MPa with their labels, notes, sources
// and ranges, the expansion each density isobar gives, the heat capacities
// along the isobars with their specific heats, and the phase-level sets of
// the saturated liquid, the solid and the ideal gas with the transport
// sets, the vapour pressure and the surface tension.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP071_Support.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForDiscontinuities.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using OrganicsHydrocarbonsTest::p071::LIQUID_PHASE;

constexpr long QUINOLINE = 17033;
constexpr int SATURATED = 2, SOLID = 0, IDEAL_GAS = 3;

const Fluids& run() { return classRun(71, 40, 20); }

/// The isobars' pressures in orientation order of the density (the heat
/// capacities start at 10 MPa, one orientation lower).
const char* const PRESSURES[] = {"0.1 MPa", "10 MPa", "50 MPa", "100 MPa", "150 MPa",
                                 "200 MPa", "250 MPa", "300 MPa", "350 MPa", "400 MPa"};

std::string labelOf(int k) {
  return k == 0 ? str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()) : str(UserLabels::getPressureMeasuredAtLabel(PRESSURES[k]));
}

/// The isobar citation: the 1996 study alone, with the 1986 measurements at
/// 0.1 MPa.
std::string isobarSource() { return str(run().at(QUINOLINE, P::DENSITY, LIQUID_PHASE, 1).getReference()); }

const BlockOfData& isobar(int p, int k) { return run().at(QUINOLINE, p, LIQUID_PHASE, k); }

/// Expects the CTE to be the slope of the dL/L within 1e-6 of it and the
/// MTE dL/L / (T - Tref) within `mean` (relative) over the dL/L's range, 5 K
/// and more away from Tref.
void expectSlopeAndMean(const BlockOfData& dll, const BlockOfData& cte, const BlockOfData& mte, double mean) {
  const double ref = dll.getRefTemperatureK();
  EXPECT_DOUBLE_EQ(ref, mte.getRefTemperatureK());
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, ref), 1e-8);
  for (double T : Alcohols::overRange(dll, 20)) {
    SCOPED_TRACE(testing::Message() << T << " K");
    const double h = 0.01;
    const double slope = (valueAt(dll, P::DL_L, T + h) - valueAt(dll, P::DL_L, T - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-6 * std::fabs(slope));
    if (std::fabs(T - ref) < 5) continue;
    const double m = valueAt(dll, P::DL_L, T) / (T - ref);
    EXPECT_NEAR(m, valueAt(mte, P::MTE, T), mean * std::fabs(m));
  }
}

TEST(OrganicsHydrocarbonsP071_Quinoline, TheCriticalPointNote) {
  const Material& m = run().byId(QUINOLINE);
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(782, 4.86)), str(m.getMaterialNote()));
  EXPECT_EQ("critical point: $$782.0K$$ and SS(4.86 MPa)SS", str(m.getMaterialNote()));
}

TEST(OrganicsHydrocarbonsP071_Quinoline, TheIsobarsAndTheirTexts) {
  const std::string derived = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const std::string both = isobarSource() + str(NoteAndReference::getReferenceSeparator()) +
                           str(ReferencesInternationalJournalOfThermophysics::COAL_LIQUEFACTION_IJTP_1986);
  struct Family {
    int property;
    int first;  // the first pressure's index in PRESSURES
    bool derived;
    double refT;
  };
  const Family FAMILIES[] = {{P::DENSITY, 0, false, 0},        {P::DL_L, 0, true, 353},
                             {P::MTE, 0, true, 353},           {P::CTE, 0, true, 0},
                             {P::SPECIFIC_HEAT, 1, false, 0},  {P::HEAT_CAPACITY, 1, false, 0}};
  for (const Family& f : FAMILIES) {
    for (int k = f.first; k < 10; ++k) {
      const int o = k - f.first;
      SCOPED_TRACE(testing::Message() << f.property << " at " << PRESSURES[k]);
      const BlockOfData& d = isobar(f.property, o);
      EXPECT_EQ(labelOf(k), run().orientationLabel(QUINOLINE, f.property, LIQUID_PHASE, o));
      EXPECT_EQ(labelOf(k) + (f.derived ? derived : ""), str(d.getNote()));
      EXPECT_EQ(k == 0 ? both : isobarSource(), str(d.getReference()));
      EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(f.refT, d.getRefTemperatureK());
      expectBreakpoints(d, {k == 0 ? 298.0 : 353.0, 503.16});
    }
    EXPECT_EQ(nullptr, run().find(QUINOLINE, f.property, LIQUID_PHASE, 10 - f.first));
  }
  EXPECT_EQ("17033|24|1|0", str(isobar(P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17033|9|1|0", str(isobar(P::SPECIFIC_HEAT, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_NE(std::string::npos, isobarSource().find("1996"));
}

// Each dL/L within 1e-4 of its density's (rho(353 K) / rho(T))^(1/3) - 1,
// the CTE its slope and the MTE its mean within 0.5 % of the value (the
// source's own 0.1 MPa MTE within 1.5 %).
TEST(OrganicsHydrocarbonsP071_Quinoline, TheIsobarsFollowTheirDensity) {
  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE(PRESSURES[k]);
    const BlockOfData &rho = isobar(P::DENSITY, k), &dll = isobar(P::DL_L, k);
    EXPECT_DOUBLE_EQ(353, dll.getRefTemperatureK());
    for (double T : Alcohols::overRange(rho, 20)) EXPECT_NEAR(dLLFromDensity(rho, 353, T), valueAt(dll, P::DL_L, T), 1e-4);
    expectSlopeAndMean(dll, isobar(P::CTE, k), isobar(P::MTE, k), k == 0 ? 0.015 : 5e-3);
  }
  // The 0.1 MPa isobar from 298 K: dL/L about -0.01019 there, 1.08646 g/cm^3.
  EXPECT_NEAR(-0.01019, valueAt(isobar(P::DL_L, 0), P::DL_L, 298), 2e-5);
  EXPECT_NEAR(1.08646, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 298), 2e-5);
}

// Compression from 10 MPa on: denser at every temperature and a smaller
// expansion the higher the pressure (the source's own 0.1 MPa density
// thins more slowly than its 10 MPa one and is the denser above about 360
// K); the heat capacity falls with pressure and the specific heat is it
// over 129.2 g/mol.
TEST(OrganicsHydrocarbonsP071_Quinoline, TheIsobarsOrderedByPressure) {
  for (double T : {353.0, 400.0, 450.0, 503.16}) {
    SCOPED_TRACE(T);
    for (int k = 2; k < 10; ++k) {
      EXPECT_GT(valueAt(isobar(P::DENSITY, k), P::DENSITY, T), valueAt(isobar(P::DENSITY, k - 1), P::DENSITY, T)) << k;
      EXPECT_LT(valueAt(isobar(P::MTE, k), P::MTE, T), valueAt(isobar(P::MTE, k - 1), P::MTE, T)) << k;
    }
    for (int o = 0; o < 9; ++o) {
      const double cp = valueAt(isobar(P::HEAT_CAPACITY, o), P::HEAT_CAPACITY, T);
      if (o > 0) { EXPECT_LT(cp, valueAt(isobar(P::HEAT_CAPACITY, o - 1), P::HEAT_CAPACITY, T)) << o; }
      EXPECT_NEAR(cp / 129.2, valueAt(isobar(P::SPECIFIC_HEAT, o), P::SPECIFIC_HEAT, T), 1e-8) << o;
    }
  }
  // The 100 MPa MTE is one constant.
  EXPECT_EQ("1.975086755E-04", str(isobar(P::MTE, 3).getEquation(0)));
}

TEST(OrganicsHydrocarbonsP071_Quinoline, ThePhaseLevelSets) {
  const std::string review = str(ReferencesThermo::PHYS_CHEM_REF_DATA_1993);
  const std::string sat = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const std::string derived = sat + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const std::string solid = "at vapor saturation, " + str(ConstantsForDiscontinuities::PHASE_CHANGE) + " near $$220K$$";
  const std::string gas = str(PhaseOrientationNames::IDEAL_GAS) + ", " + str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  const std::string both = review + str(NoteAndReference::getReferenceSeparator()) + isobarSource();
  struct Set {
    int property, phase, orientation;
    std::string note, ref;
    const char* version;
    std::vector<double> x;
  };
  const Set SETS[] = {
      {P::DENSITY, SATURATED, -1, sat, review, "982 990", {258.4, 730}},
      {P::DL_L, SATURATED, -1, derived, review, "982 990", {258.4, 730}},
      {P::MTE, SATURATED, -1, derived, review, "982 990", {258.4, 730}},
      {P::CTE, SATURATED, -1, derived, review, "982 990", {258.4, 730}},
      {P::SPECIFIC_HEAT, SATURATED, -1, "at saturation pressure", both, "982 990", {258.4, 503.16}},
      {P::HEAT_CAPACITY, SATURATED, -1, "at saturation pressure", both, "982", {258.4, 503.16}},
      {P::HEAT_CAPACITY, SOLID, -1, solid, review, "990", {10, 50, 220, 258.4}},
      {P::SPECIFIC_HEAT, SOLID, -1, solid, review, "990", {10, 50, 220, 258.4}},
      {P::HEAT_CAPACITY, IDEAL_GAS, 0, gas, review, "990", {50, 298, 1500}},
      {P::SPECIFIC_HEAT, IDEAL_GAS, 0, gas, review, "990", {50, 298, 1500}},
      {P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, -1, str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C),
       str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), "990", {293, 373.16}},
      {P::THERMAL_DIFFUSIVITY, LIQUID_PHASE, -1, str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
       str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), "990", {293, 373.16}},
      {P::VISCOSITY, LIQUID_PHASE, -1, "", str(ReferencesInternationalJournalOfThermophysics::COAL_LIQUEFACTION_IJTP_1986), "980", {293, 358.16}},
      {P::VAPOR_PRESSURE, LIQUID_PHASE, -1, "", review, "990", {258.4, 404, 782}},
      {P::SURFACE_TENSION, LIQUID_PHASE, -1, "", str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972), "990", {273, 373.16}},
  };
  for (const Set& s : SETS) {
    SCOPED_TRACE(testing::Message() << s.property << "|" << s.phase);
    const BlockOfData& d = s.orientation < 0 ? run().at(QUINOLINE, s.property, s.phase)
                                             : run().at(QUINOLINE, s.property, s.phase, s.orientation);
    EXPECT_EQ(s.note, str(d.getNote()));
    EXPECT_EQ(s.ref, str(d.getReference()));
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, s.x);
  }
  EXPECT_EQ(sat, run().phaseLabel(QUINOLINE, P::VAPOR_PRESSURE, LIQUID_PHASE));
  EXPECT_EQ("17033|24|2|-1", str(run().at(QUINOLINE, P::DENSITY, SATURATED).getDatasetUniqueIdentifierStr()));
  for (int phase : {SOLID, IDEAL_GAS}) EXPECT_EQ(nullptr, run().find(QUINOLINE, P::DENSITY, phase));
}

// The saturated liquid's expansion from its density, the solid's heat
// capacity through its phase change, the specific heats over 129.161 g/mol
// and the vapour pressure at its breakpoints.
TEST(OrganicsHydrocarbonsP071_Quinoline, ThePhaseLevelValues) {
  const BlockOfData &rho = run().at(QUINOLINE, P::DENSITY, SATURATED), &dll = run().at(QUINOLINE, P::DL_L, SATURATED);
  EXPECT_DOUBLE_EQ(293, dll.getRefTemperatureK());
  for (double T : Alcohols::overRange(rho, 20)) EXPECT_NEAR(dLLFromDensity(rho, 293, T), valueAt(dll, P::DL_L, T), 3e-4) << T;
  expectSlopeAndMean(dll, run().at(QUINOLINE, P::CTE, SATURATED), run().at(QUINOLINE, P::MTE, SATURATED), 1e-6);
  const BlockOfData& solid = run().at(QUINOLINE, P::HEAT_CAPACITY, SOLID);
  EXPECT_NEAR(0.75001, valueAt(solid, P::HEAT_CAPACITY, 10), 1e-4);
  EXPECT_NEAR(valueAt(solid, P::HEAT_CAPACITY, 50 - 1e-9), valueAt(solid, P::HEAT_CAPACITY, 50 + 1e-9), 1e-4);
  EXPECT_NEAR(35.0, valueAt(solid, P::HEAT_CAPACITY, 258.4), 0.01);
  for (int phase : {SOLID, SATURATED}) {
    const BlockOfData &hc = run().at(QUINOLINE, P::HEAT_CAPACITY, phase), &sh = run().at(QUINOLINE, P::SPECIFIC_HEAT, phase);
    for (double T : Alcohols::overRange(hc, 10)) EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) / 129.161, valueAt(sh, P::SPECIFIC_HEAT, T), 1e-6) << T;
  }
  const BlockOfData& vp = run().at(QUINOLINE, P::VAPOR_PRESSURE, LIQUID_PHASE);
  EXPECT_NEAR(32.7707, valueAt(vp, P::VAPOR_PRESSURE, 404), 0.001);
  EXPECT_NEAR(762.76, valueAt(vp, P::VAPOR_PRESSURE, 510.3), 0.05);
  EXPECT_NEAR(36259, valueAt(vp, P::VAPOR_PRESSURE, 782), 5);
  const BlockOfData& vis = run().at(QUINOLINE, P::VISCOSITY, LIQUID_PHASE);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, vis.getEquationType());
  EXPECT_NEAR(3.319e-3, valueAt(vis, P::VISCOSITY, 293), 0.002e-3);
}

// The 1986 measurements are cited by the article on the viscosities and
// densities of the compounds of coal-liquefaction studies (mended: the
// citation was the 1986 correlation for gaseous refrigerants), on the
// viscosity and after the 1996 study on the 0.1 MPa sets.
TEST(OrganicsHydrocarbonsP071_Quinoline, TheCoalLiquefactionMeasurementsCitation) {
  const std::string coal = str(ReferencesInternationalJournalOfThermophysics::COAL_LIQUEFACTION_IJTP_1986);
  EXPECT_NE(std::string::npos, coal.find("coal liquefaction"));
  EXPECT_NE(std::string::npos, coal.find("1986"));
  const std::string viscosity = str(run().at(QUINOLINE, P::VISCOSITY, LIQUID_PHASE).getReference());
  EXPECT_EQ(coal, viscosity);
  EXPECT_NE(str(ReferencesInternationalJournalOfThermophysics::IJTP_1986), viscosity);
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) {
    const std::string ref = str(isobar(p, 0).getReference());
    EXPECT_EQ(coal, ref.substr(ref.size() - coal.size())) << p;
    EXPECT_EQ(std::string::npos, ref.find("refrigerant")) << p;
  }
}

}  // namespace
