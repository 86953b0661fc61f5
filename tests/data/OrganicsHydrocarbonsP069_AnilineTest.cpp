// Aniline (zDefineOrganicsHydrocarbonsP069): the class's one record, its
// identity and its liquid density and dL/L isobars, 0.1 MPa to 100 MPa,
// 293 K to 353.15 K.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP066_Support.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p066;

const Fluids& run() { return run69(); }
constexpr double LOW = ANILINE_LOW, HIGH = ANILINE_HIGH;
constexpr int N = ANILINE_ISOBARS;

double value(int property, int o, double T) { return valueAt(anilineIsobar(property, o), property, T); }
double pressureOf(int o) { return std::stod(ANILINE_PRESSURES[o]); }

// The record, with its temperatures in kelvin as given and the critical
// point as its note; its 186 sets: the 43 density, dL/L, CTE and MTE
// isobars each and one set of each of these at the saturated liquid, the
// heat capacity and specific heat of three phases, and one conductivity,
// diffusivity, vapour pressure and surface tension.
TEST(OrganicsHydrocarbonsP069_Aniline, TheRecord) {
  ASSERT_EQ(run().start() + 1, run().end());
  const Material& m = run().record(0);
  EXPECT_EQ(ANILINE, m.getUniqueID());
  EXPECT_EQ("CC(C6H7N)CC (aniline)", str(m.getFullName()));
  EXPECT_EQ("62-53-3", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("200-539-3", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  for (int kind = 0; kind < 11; ++kind) {
    EXPECT_EQ("", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)kind))) << kind;
  }
  EXPECT_EQ("C6H5NH2 benzenamine phenylamine aminobenzene", str(m.getOtherNames()));
  EXPECT_EQ("C H N", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 6}, {0, 7}, {6, 1}}),
            str(m.getComposition()));
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(699, 4.89)), str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(267, m.getTmp());
  EXPECT_DOUBLE_EQ(457, m.getTbp());
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const bool isobars = p == P::DENSITY || p == P::DL_L || p == P::CTE || p == P::MTE;
    const bool heats = p == P::HEAT_CAPACITY || p == P::SPECIFIC_HEAT;
    const bool single = p == P::THERMAL_CONDUCTIVITY || p == P::THERMAL_DIFFUSIVITY || p == P::VAPOR_PRESSURE ||
                        p == P::SURFACE_TENSION;
    EXPECT_EQ(isobars ? N + 1 : heats ? 3 : single ? 1 : 0, countSets(m, p).curves) << p;
  }
  EXPECT_EQ(0, countSets(m).singles);
}

// Each isobar's slot, label, note, reference, fit, reference temperature
// (293 K for the dL/L and MTE), version and range; the pressures rise
// strictly.
TEST(OrganicsHydrocarbonsP069_Aniline, TheIsobarsAndTheirTexts) {
  EXPECT_EQ(43, N);
  for (int o = 0; o < N; ++o) {
    expectAnilineIsobar(P::DENSITY, o, 0);
    expectAnilineIsobar(P::DL_L, o, LOW);
    expectAnilineIsobar(P::CTE, o, 0);
    expectAnilineIsobar(P::MTE, o, LOW);
    if (o > 0) {
      EXPECT_GT(pressureOf(o), pressureOf(o - 1)) << ANILINE_PRESSURES[o];
    }
  }
  EXPECT_EQ("at SS(32.5 MPa)SS", run().orientationLabel(ANILINE, P::DENSITY, LIQUID_PHASE, 25));
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ(nullptr, run().find(ANILINE, p, LIQUID_PHASE)) << p;
    EXPECT_NE(nullptr, run().find(ANILINE, p, 2)) << p;
    EXPECT_EQ(nullptr, run().find(ANILINE, p, LIQUID_PHASE, N)) << p;
  }
}

// The densities fall with temperature and rise with each step in pressure
// at every temperature, the liquid stiffening as it is compressed.
// Worked values: 1.021917 and 0.969680 g/cm^3 at 293 K and 353.15 K at 0.1
// MPa, 1.026346 at 293 K at 10 MPa, 1.061178 at 100 MPa.
TEST(OrganicsHydrocarbonsP069_Aniline, TheDensityFallsWithTemperatureAndRisesWithPressure) {
  for (int o = 0; o < N; ++o) {
    SCOPED_TRACE(ANILINE_PRESSURES[o]);
    double before = value(P::DENSITY, o, LOW);
    for (int j = 1; j <= 60; ++j) {
      const double T = LOW + (HIGH - LOW) * j / 60, v = value(P::DENSITY, o, T);
      EXPECT_LT(v, before) << T << " K";
      before = v;
      if (o > 0) {
        EXPECT_GT(v, value(P::DENSITY, o - 1, T)) << T << " K";
      }
    }
    if (o < 2) continue;
    for (double T : {LOW, 323.15, HIGH}) {
      const double perMPa =
          (value(P::DENSITY, o, T) - value(P::DENSITY, o - 1, T)) / (pressureOf(o) - pressureOf(o - 1));
      const double lower =
          (value(P::DENSITY, o - 1, T) - value(P::DENSITY, o - 2, T)) / (pressureOf(o - 1) - pressureOf(o - 2));
      EXPECT_LT(perMPa, 1.05 * lower) << T << " K";
    }
  }
  EXPECT_NEAR(1.021917, value(P::DENSITY, 0, LOW), 5e-7);
  EXPECT_NEAR(0.969680, value(P::DENSITY, 0, HIGH), 5e-7);
  EXPECT_NEAR(1.026346, value(P::DENSITY, 14, LOW), 5e-7);
  EXPECT_NEAR(1.061178, value(P::DENSITY, N - 1, LOW), 5e-7);
}

// Every dL/L isobar is zero at 293 K within 1e-11, rises with temperature,
// follows (rho(293 K) / rho(T))^(1/3) - 1 of its density within 3e-7 and
// lies lower at higher pressure: 0.017643 at 353.15 K at 0.1 MPa, 0.013551
// at 100 MPa.
TEST(OrganicsHydrocarbonsP069_Aniline, TheDlLFollowsTheDensity) {
  expectDlLIsobarsFollowTheirDensity(anilineIsobar, ANILINE_PRESSURES, N, LOW, HIGH, 60, 1e-11, 3e-7);
  EXPECT_NEAR(0.017643, value(P::DL_L, 0, HIGH), 5e-7);
  EXPECT_NEAR(0.013551, value(P::DL_L, N - 1, HIGH), 5e-7);
}

// Each CTE isobar is the slope of its dL/L, rising with temperature and
// lower at each higher pressure; each MTE isobar its dL/L over T - 293 K
// within 0.005 %, at 293 K the CTE of its pressure within 0.005 %, rising.
// Worked values: the CTE 2.7626e-4 /K at 293 K and 3.1130e-4 at 353.15 K at
// 0.1 MPa, 2.1776e-4 at 293 K at 100 MPa; the MTE 2.7625e-4 at 293 K at 0.1
// MPa.
TEST(OrganicsHydrocarbonsP069_Aniline, TheCteAndMteFollowTheDlL) {
  for (int o = 0; o < N; ++o) {
    SCOPED_TRACE(ANILINE_PRESSURES[o]);
    const double atLow = value(P::MTE, o, LOW);
    EXPECT_NEAR(value(P::CTE, o, LOW), atLow, 5e-5 * atLow);
    double cteBefore = 0, mteBefore = 0;
    for (int j = 0; j <= 60; ++j) {
      const double T = LOW + 0.5 + (HIGH - LOW - 0.51) * j / 60;
      const double c = value(P::CTE, o, T), m = value(P::MTE, o, T);
      const double slope = (value(P::DL_L, o, T + 0.01) - value(P::DL_L, o, T - 0.01)) / 0.02;
      EXPECT_NEAR(slope, c, 1e-6 * c) << T << " K";
      EXPECT_NEAR(value(P::DL_L, o, T) / (T - LOW), m, 5e-5 * m) << T << " K";
      EXPECT_GT(c, cteBefore) << T << " K";
      EXPECT_GT(m, mteBefore) << T << " K";
      cteBefore = c;
      mteBefore = m;
    }
    if (o == 0) continue;
    for (double T : {LOW, 323.15, HIGH}) {
      EXPECT_LT(value(P::CTE, o, T), value(P::CTE, o - 1, T)) << T << " K";
    }
  }
  EXPECT_NEAR(2.7626e-4, value(P::CTE, 0, LOW), 5e-9);
  EXPECT_NEAR(3.1130e-4, value(P::CTE, 0, HIGH), 5e-9);
  EXPECT_NEAR(2.1776e-4, value(P::CTE, N - 1, LOW), 5e-9);
  EXPECT_NEAR(2.7625e-4, value(P::MTE, 0, LOW), 5e-9);
}

// The saturation, solid, gas and transport sets: slots, labels, notes,
// references, fits, reference temperatures, versions and breakpoints.
TEST(OrganicsHydrocarbonsP069_Aniline, TheOtherSets) {
  const std::string SAT = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const std::string LIQUID = str(PhaseOrientationNames::LIQUID_PHASE), SOLID = str(PhaseOrientationNames::SOLID_PHASE);
  const std::string GAS = str(PhaseOrientationNames::IDEAL_GAS);
  const std::string FROM = str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const std::string A = str(ReferencesThermo::PHYS_CHEM_REF_DATA_1990);
  const std::string TC_REF = str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021);
  const EquationTypeEnums::EquationFitTypes POLY = EquationTypeEnums::POLYNOMINAL;
  const std::vector<double> SAT_X = {267, 590, 670}, SOLID_X = {10, 45, 100, 267}, LIQ_X = {188, 310},
                            GAS_X = {50, 400, 1500}, TRANSPORT_X = {293, 373.16};
  const RingSet SETS[] = {
      {P::DENSITY, 2, -1, SAT, "", A, 0, POLY, SAT_X},
      {P::DL_L, 2, -1, SAT, FROM, A, 293, POLY, SAT_X},
      {P::CTE, 2, -1, SAT, FROM, A, 0, POLY, SAT_X},
      {P::MTE, 2, -1, SAT, FROM, A, 293, POLY, SAT_X},
      {P::THERMAL_CONDUCTIVITY, 1, -1, LIQUID, "", TC_REF, 0, POLY, TRANSPORT_X},
      {P::HEAT_CAPACITY, 0, -1, SOLID, "", A, 0, POLY, SOLID_X},
      {P::HEAT_CAPACITY, 1, -1, SAT, "", A, 0, POLY, LIQ_X},
      {P::SPECIFIC_HEAT, 0, -1, SOLID, "", A, 0, POLY, SOLID_X},
      {P::SPECIFIC_HEAT, 1, -1, SAT, "", A, 0, POLY, LIQ_X},
      {P::HEAT_CAPACITY, 2, 0, GAS, GAS, A, 0, POLY, GAS_X},
      {P::SPECIFIC_HEAT, 2, 0, GAS, GAS, A, 0, POLY, GAS_X},
      {P::THERMAL_DIFFUSIVITY, 1, -1, LIQUID,
       str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY) +
           ", the specific heat was extrapolated from $$35C$$ to $$100C$$",
       str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), 0, POLY, TRANSPORT_X},
      {P::VAPOR_PRESSURE, 1, -1, SAT, "", A, 0, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, {267, 430, 699}},
      {P::SURFACE_TENSION, 1, -1, LIQUID, str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_DIFF_CAP_RISE_METHOD),
       str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972), 0, POLY, {288, 363.16}},
  };
  for (const RingSet& s : SETS) {
    SCOPED_TRACE(testing::Message() << "property " << s.property << " phase " << s.phase);
    const BlockOfData& d = s.o < 0 ? run().at(ANILINE, s.property, s.phase) : run().at(ANILINE, s.property, s.phase, 0);
    EXPECT_EQ(std::to_string(ANILINE) + "|" + std::to_string(s.property) + "|" + std::to_string(s.phase) + "|" +
                  std::to_string(s.o),
              str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(s.label, run().phaseLabel(ANILINE, s.property, s.phase));
    EXPECT_EQ(s.note, str(d.getNote()));
    EXPECT_EQ(s.ref, str(d.getReference()));
    EXPECT_EQ(s.fit, d.getEquationType());
    EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
    EXPECT_EQ(s.property == P::THERMAL_CONDUCTIVITY ? "988" : "990", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, s.x);
  }
}

// The relations: the saturated liquid's dL/L within 2e-4 of its density's
// and zero at 293 K, the CTE its slope, the MTE the dL/L over T - 293 K
// within 2 % (0.13 % from 360 K up); the specific heats the heat capacities
// over 93.128 g/mol; the diffusivity the conductivity over the density and
// specific heat within 0.03 %; every segment meeting its neighbour.
TEST(OrganicsHydrocarbonsP069_Aniline, TheSaturationSetsHoldTheirRelations) {
  auto at = [&](int p, int phase, double T, int o = -1) {
    return valueAt(o < 0 ? run().at(ANILINE, p, phase) : run().at(ANILINE, p, phase, o), p, T);
  };
  const BlockOfData& rho = run().at(ANILINE, P::DENSITY, 2);
  EXPECT_NEAR(0, at(P::DL_L, 2, 293), 1e-10);
  for (double T = 267.5; T < 670; T += 5) {
    const double dll = at(P::DL_L, 2, T);
    EXPECT_NEAR(dLLFromDensity(rho, 293, T), dll, 2e-4) << T;
    const double slope = (at(P::DL_L, 2, T + 0.01) - at(P::DL_L, 2, T - 0.01)) / 0.02;
    EXPECT_NEAR(slope, at(P::CTE, 2, T), 1e-7) << T;
    EXPECT_NEAR(dll / (T - 293), at(P::MTE, 2, T), (T >= 360 ? 1.3e-3 : 0.02) * std::fabs(dll / (T - 293))) << T;
  }
  const struct {
    int phase, o;
    double low, high;
  } HEATS[] = {{0, -1, 10, 267}, {1, -1, 188, 310}, {2, 0, 50, 1500}};
  for (const auto& h : HEATS) {
    for (int j = 0; j <= 40; ++j) {
      const double T = h.low + (h.high - h.low) * j / 40;
      EXPECT_NEAR(93.128, at(P::HEAT_CAPACITY, h.phase, T, h.o) / at(P::SPECIFIC_HEAT, h.phase, T, h.o), 1e-5)
          << h.phase << " at " << T;
    }
  }
  for (double T = 293; T <= 373.16; T += 4) {
    const double sh = valueAt(run().at(ANILINE, P::SPECIFIC_HEAT, 1), P::SPECIFIC_HEAT, T);
    const double a = at(P::THERMAL_CONDUCTIVITY, 1, T) / (at(P::DENSITY, 2, T) * sh * 4.184);
    EXPECT_NEAR(a, at(P::THERMAL_DIFFUSIVITY, 1, T), 3e-4 * a) << T;
  }
  const struct {
    int property, phase, o;
    double joint;
  } JOINTS[] = {{P::DENSITY, 2, -1, 590},      {P::DL_L, 2, -1, 590},          {P::CTE, 2, -1, 590},
                {P::MTE, 2, -1, 590},          {P::HEAT_CAPACITY, 0, -1, 45},  {P::HEAT_CAPACITY, 0, -1, 100},
                {P::HEAT_CAPACITY, 2, 0, 400}, {P::VAPOR_PRESSURE, 1, -1, 430}};
  for (const auto& j : JOINTS) {
    const double below = at(j.property, j.phase, j.joint - 1e-9, j.o);
    const double above = at(j.property, j.phase, j.joint + 1e-9, j.o);
    EXPECT_NEAR(below, above, 2e-7 * std::fabs(below)) << j.property << " at " << j.joint;
  }
}

}  // namespace
