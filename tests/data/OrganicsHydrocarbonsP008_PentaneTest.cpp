// n-Pentane (zDefineOrganicsHydrocarbonsP008): the record's identity, its
// saturated-vapour density and its liquid isobars of 0.1 MPa to 250 MPa,
// each set at its orientation under its label, note, reference, reference
// temperature, range and version code, the notes splitting at the 70/75 MPa
// seam, and the expansion each isobar's density gives; the viscosity
// isobars, the heat-transport isobars of their own pressures, the specific
// heat per gram of the heat capacity, the gas conductivity as its
// correlation gives it, and the surface tension, vapour pressure and refractive index.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP008_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Liquids::LIQUID_PHASE;
using IJTP = ReferencesInternationalJournalOfThermophysics;

constexpr long PENTANE = 2110;
const Fluids& run() { return classRun(8, 40, 1); }
const BlockOfData& isobar(int property, int o) { return run().at(PENTANE, property, LIQUID_PHASE, o); }

// The isobars' pressure texts: one atmosphere, 10 MPa to 100 MPa by 5 MPa,
// 110 MPa to 250 MPa by 10 MPa.
std::string pressure(int o) {
  if (o == 0) return "0.1 MPa";
  return std::to_string(o <= 19 ? 5 + 5 * o : 100 + 10 * (o - 19)) + " MPa";
}
constexpr int ISOBARS = 35;
constexpr int LAST_WIDE = 13;  // 70 MPa: the last isobar up to 443.16 K

const int EXPANSION[] = {P::DL_L, P::MTE, P::CTE};

TEST(OrganicsHydrocarbonsP008_Pentane, TheRecordAndItsCounts) {
  EXPECT_EQ(run().start() + 1, run().end());
  const Material& m = run().record(0);
  expectFluidIdentity(
      m, {PENTANE, "CC(C5H12)CC (n-pentane)", "109-66-0", "203-692-4", 5, 12, 469.7, 3.37, 0, 0, 143.8, 309.3, 72.15});
  EXPECT_EQ("n-C5H12", str(m.getOtherNames()));
  // The critical point alone: no triple point in the note.
  EXPECT_EQ(std::string::npos, str(m.getMaterialNote()).find("triple"));
  const std::map<int, int> perProperty = {{P::DENSITY, 36},
                                          {P::DL_L, 35},
                                          {P::MTE, 35},
                                          {P::CTE, 35},
                                          {P::VISCOSITY, 36},
                                          {P::HEAT_CAPACITY, 10},
                                          {P::SPECIFIC_HEAT, 10},
                                          {P::THERMAL_CONDUCTIVITY, 10},
                                          {P::THERMAL_DIFFUSIVITY, 9},
                                          {P::SURFACE_TENSION, 1},
                                          {P::VAPOR_PRESSURE, 1},
                                          {P::REFRACTIVE_INDEX_VS_T, 1}};
  EXPECT_EQ(219, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const auto it = perProperty.find(p);
    EXPECT_EQ(it == perProperty.end() ? 0 : it->second, countSets(m, p).curves) << p;
  }
}

// The saturated vapour is the one density outside the liquid, phase level;
// the liquid holds isobars only, and no expansion lies outside it.
TEST(OrganicsHydrocarbonsP008_Pentane, TheSaturatedVapourAndNoOtherStates) {
  const BlockOfData& vapour = run().at(PENTANE, P::DENSITY, GAS);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(PENTANE, P::DENSITY, GAS));
  EXPECT_EQ("", str(vapour.getNote()));
  EXPECT_EQ("990", str(vapour.getAddEditHistoryVersionStr()));
  expectBreakpoints(vapour, {273, 323.16});
  EXPECT_NEAR(1.6744e-3, valueAt(vapour, P::DENSITY, 293), 1e-7);
  EXPECT_NEAR(4.2949e-3, valueAt(vapour, P::DENSITY, 323.16), 1e-7);
  EXPECT_EQ(nullptr, run().find(PENTANE, P::DENSITY, GAS, 0));
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) EXPECT_EQ(nullptr, run().find(PENTANE, p, LIQUID_PHASE)) << p;
  for (int p : EXPANSION) EXPECT_EQ(nullptr, run().find(PENTANE, p, GAS)) << p;
  // The database's page of the compound follows the database's name.
  const std::string database = str(vapour.getReference());
  EXPECT_EQ(0u, database.find(str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP)));
  EXPECT_GT(database.size(), ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP.length());
}

// Each isobar lies at its orientation under its label; the notes add the
// extrapolation from 10 MPa on and the derivation of the expansion up to
// 70 MPa; one atmosphere cites the database with the 2004 measurements, the
// others the high-pressure measurements; ranges and versions by row.
TEST(OrganicsHydrocarbonsP008_Pentane, IsobarsAtTheirOrientationsLabelsNotesAndRanges) {
  const std::string extrapolated = ", " + str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C);
  const std::string derived = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const std::string atm = str(run().at(PENTANE, P::DENSITY, GAS).getReference()) +
                          str(NoteAndReference::getReferenceSeparator()) +
                          str(IJTP::IJTP_2004_FIVE_HYDROCARBONS_VISCOSITY);
  const std::string high =
      Liquids::joined({IJTP::IJTP_1992_N_ALKANES_HIGH_PRESSURE, IJTP::IJTP_2004_FIVE_HYDROCARBONS_VISCOSITY});
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(PENTANE, p, LIQUID_PHASE)) << p;
    EXPECT_EQ(nullptr, run().find(PENTANE, p, LIQUID_PHASE, ISOBARS)) << p;
    for (int o = 0; o < ISOBARS; ++o) {
      SCOPED_TRACE(testing::Message() << "property " << p << " at " << pressure(o));
      const BlockOfData& d = isobar(p, o);
      const std::string label = Liquids::isobarLabel(pressure(o));
      EXPECT_EQ(label, run().orientationLabel(PENTANE, p, LIQUID_PHASE, o));
      const bool expansion = p != P::DENSITY;
      EXPECT_EQ(label + (o > 0 ? extrapolated : "") + (expansion && o <= LAST_WIDE ? derived : ""), str(d.getNote()));
      EXPECT_EQ(o == 0 ? atm : high, str(d.getReference()));
      EXPECT_EQ(o == 0 ? str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) : "982",
                str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
      EXPECT_EQ(0, (int)d.getEquationType());
      expectBreakpoints(
          d, o == 0 ? std::vector<double>{244, 303.16} : std::vector<double>{293, o <= LAST_WIDE ? 443.16 : 323.16});
    }
  }
}

// dL/L is zero at 293 K and follows the density; the CTE is its slope and
// the MTE its mean from 293 K (exactly from 75 MPa on, within 0.12 % below).
TEST(OrganicsHydrocarbonsP008_Pentane, TheExpansionOfEachIsobarsDensity) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(pressure(o));
    const BlockOfData& rho = isobar(P::DENSITY, o);
    const BlockOfData& dll = isobar(P::DL_L, o);
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-10);
    const double lo = rho.getTemperature(0), hi = rho.getTemperature(1);
    for (double T : {lo + 0.25 * (hi - lo), lo + 0.6 * (hi - lo), hi})
      EXPECT_NEAR(dLLFromDensity(rho, 293, T), valueAt(dll, P::DL_L, T), 1e-5) << T;
    expectExpansionOfDensity(rho, dll, isobar(P::CTE, o), isobar(P::MTE, o), {lo + 0.5 * (hi - lo), hi}, 0.0015);
    if (o > LAST_WIDE) {
      for (double T : {300.0, hi}) {
        EXPECT_NEAR(valueAt(dll, P::DL_L, T) / (T - 293), valueAt(isobar(P::MTE, o), P::MTE, T), 1e-10) << T;
      }
    }
  }
}

// The compressed liquid grows denser with pressure at 293 K and at the top
// of each range, across the 70/75 MPa seam too.
TEST(OrganicsHydrocarbonsP008_Pentane, DensityRisesWithPressure) {
  for (int o = 1; o < ISOBARS; ++o) {
    SCOPED_TRACE(pressure(o));
    EXPECT_GT(valueAt(isobar(P::DENSITY, o), P::DENSITY, 293), valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, 293));
    if (o > 1) {
      const double top = isobar(P::DENSITY, o).getTemperature(1);
      EXPECT_GT(valueAt(isobar(P::DENSITY, o), P::DENSITY, top), valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, top));
    }
  }
}

// The values of the record's data sheet at its edges: the density at 293 K
// and at the range seam, dL/L at the ends of its ranges, and MTE beside CTE
// at 293 K (equal from 75 MPa on) and at the ends of the 70 and 75 MPa sets.
struct Value {
  int property, orientation;
  double T, value, tolerance;
};
const Value VALUES[] = {
    {P::DENSITY, 0, 293, 0.626413, 1e-6},     {P::DENSITY, 1, 293, 0.638923, 1e-6},
    {P::DENSITY, 34, 293, 0.756299, 1e-6},    {P::DENSITY, 13, 443.16, 0.591044, 1e-6},
    {P::DENSITY, 14, 323.16, 0.665877, 1e-6}, {P::DL_L, 0, 244, -2.36603e-2, 1e-7},
    {P::DL_L, 0, 303.16, 5.25811e-3, 1e-8},   {P::DL_L, 1, 443.16, 0.10073, 1e-5},
    {P::DL_L, 34, 323.16, 5.64706e-3, 1e-8},  {P::MTE, 14, 293, 3.578983e-4, 1e-10},
    {P::CTE, 14, 293, 3.578983e-4, 1e-10},    {P::MTE, 34, 293, 1.851329e-4, 1e-10},
    {P::CTE, 34, 293, 1.851329e-4, 1e-10},    {P::MTE, 0, 293, 5.112129e-4, 1e-10},
    {P::CTE, 0, 293, 5.112124e-4, 1e-10},     {P::MTE, 1, 293, 5.742049e-4, 1e-10},
    {P::CTE, 1, 293, 5.748556e-4, 1e-10},     {P::MTE, 13, 443.16, 3.443037e-4, 1e-10},
    {P::CTE, 13, 443.16, 2.250399e-4, 1e-10}, {P::MTE, 14, 323.16, 3.658936e-4, 1e-10},
    {P::CTE, 14, 323.16, 3.738889e-4, 1e-10},
};

TEST(OrganicsHydrocarbonsP008_Pentane, DataSheetValuesAtTheEdges) {
  for (const Value& v : VALUES)
    EXPECT_NEAR(v.value, valueAt(isobar(v.property, v.orientation), v.property, v.T), v.tolerance)
        << v.property << " at " << pressure(v.orientation) << ", " << v.T << " K";
}

// The viscosity isobars share the density's orientations and labels, each
// from 303 K, as ln(Pa-s) against 1/T: up to 70 MPa noted by the label and
// citing the high-pressure measurements, from 75 MPa by vibrating wire.
TEST(OrganicsHydrocarbonsP008_Pentane, ViscosityIsobars) {
  const std::string wire = ", vibrating wire method";
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(pressure(o));
    const BlockOfData& v = isobar(P::VISCOSITY, o);
    const std::string label = Liquids::isobarLabel(pressure(o));
    EXPECT_EQ(label, run().orientationLabel(PENTANE, P::VISCOSITY, LIQUID_PHASE, o));
    EXPECT_EQ(label + (o > LAST_WIDE ? wire : ""), str(v.getNote()));
    const bool high = o > 0 && o <= LAST_WIDE;
    EXPECT_EQ(high ? str(isobar(P::DENSITY, o).getReference()) : str(IJTP::IJTP_2004_FIVE_HYDROCARBONS_VISCOSITY),
              str(v.getReference()));
    EXPECT_EQ("982", str(v.getAddEditHistoryVersionStr()));
    EXPECT_EQ(9, (int)v.getEquationType());
    expectBreakpoints(v, {303, high ? 443.16 : 323.16});
    // Thicker with pressure at 303 K.
    if (o > 0) {
      EXPECT_GT(valueAt(v, P::VISCOSITY, 303), valueAt(isobar(P::VISCOSITY, o - 1), P::VISCOSITY, 303));
    }
  }
  EXPECT_NEAR(2.1033e-4, valueAt(isobar(P::VISCOSITY, 0), P::VISCOSITY, 303), 1e-8);
  EXPECT_GT(valueAt(isobar(P::VISCOSITY, LAST_WIDE), P::VISCOSITY, 400), 0);
  EXPECT_LT(isobar(P::VISCOSITY, LAST_WIDE + 1).getTemperature(1), 400);
  const BlockOfData& saturated = run().at(PENTANE, P::VISCOSITY, GAS);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(PENTANE, P::VISCOSITY, GAS));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), str(saturated.getNote()));
  EXPECT_EQ(str(run().at(PENTANE, P::DENSITY, GAS).getReference()), str(saturated.getReference()));
  EXPECT_EQ("908 952", str(saturated.getAddEditHistoryVersionStr()));
}

// The heat-transport isobars: their own nine pressures, so orientation 1
// is 3.5 MPa here and 10 MPa for the viscosity, and nothing above 35 MPa.
const char* const HEAT_TRANSPORT[] = {"0.1 MPa", "3.5 MPa", "5 MPa",  "10 MPa", "15 MPa",
                                      "20 MPa",  "25 MPa",  "30 MPa", "35 MPa"};
constexpr int HEAT_PROPERTIES[] = {P::HEAT_CAPACITY, P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY};

TEST(OrganicsHydrocarbonsP008_Pentane, HeatTransportIsobars) {
  const std::string fromTcTd = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_TD_DENSITY);
  const std::string wire = ", transient hot-wire method";
  for (int p : HEAT_PROPERTIES) {
    EXPECT_EQ(nullptr, run().find(PENTANE, p, LIQUID_PHASE, 9)) << p;
    for (int o = 1; o < 9; ++o) {
      SCOPED_TRACE(testing::Message() << "property " << p << " at " << HEAT_TRANSPORT[o]);
      const BlockOfData& d = isobar(p, o);
      const std::string label = Liquids::isobarLabel(HEAT_TRANSPORT[o]);
      EXPECT_EQ(label, run().orientationLabel(PENTANE, p, LIQUID_PHASE, o));
      const bool heat = p == P::HEAT_CAPACITY || p == P::SPECIFIC_HEAT;
      EXPECT_EQ(label + (heat ? fromTcTd : wire), str(d.getNote()));
      EXPECT_EQ(heat ? str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_TD_DENSITY)
                     : str(isobar(P::THERMAL_CONDUCTIVITY, 1).getReference()),
                str(d.getReference()));
      EXPECT_EQ(p == P::HEAT_CAPACITY ? "782" : "982", str(d.getAddEditHistoryVersionStr()));
      expectBreakpoints(d, {293, 428.16});
    }
  }
  EXPECT_NE(run().orientationLabel(PENTANE, P::HEAT_CAPACITY, LIQUID_PHASE, 1),
            run().orientationLabel(PENTANE, P::VISCOSITY, LIQUID_PHASE, 1));
  EXPECT_EQ(run().orientationLabel(PENTANE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, 3),
            run().orientationLabel(PENTANE, P::DENSITY, LIQUID_PHASE, 1));
  // One atmosphere: the database alone, beside the conductivity handbook,
  // and the diffusivity calculated from the others.
  const std::string database = str(run().at(PENTANE, P::DENSITY, GAS).getReference());
  for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) EXPECT_EQ(database, str(isobar(p, 0).getReference())) << p;
  EXPECT_EQ(Liquids::joined({database.c_str(), ReferencesGovernment::NIST_CRC_HANDBOOK_TC_LIQUIDS_2021}),
            str(isobar(P::THERMAL_CONDUCTIVITY, 0).getReference()));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 990",
            str(isobar(P::THERMAL_CONDUCTIVITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()) + ", " +
                str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
            str(isobar(P::THERMAL_DIFFUSIVITY, 0).getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY),
            str(isobar(P::THERMAL_DIFFUSIVITY, 0).getReference()));
}

// Each specific heat is its heat capacity per gram: every coefficient over
// 72.15 g/mol, on the isobars and on both segments of the ideal gas.
TEST(OrganicsHydrocarbonsP008_Pentane, SpecificHeatIsTheHeatCapacityPerGram) {
  std::vector<std::pair<const BlockOfData*, const BlockOfData*>> pairs;
  for (int o = 0; o < 9; ++o) pairs.push_back({&isobar(P::HEAT_CAPACITY, o), &isobar(P::SPECIFIC_HEAT, o)});
  pairs.push_back(
      {&run().at(PENTANE, P::HEAT_CAPACITY, SATURATED_VAPOR), &run().at(PENTANE, P::SPECIFIC_HEAT, SATURATED_VAPOR)});
  for (const auto& hs : pairs) {
    const BlockOfData& hc = *hs.first;
    const BlockOfData& sh = *hs.second;
    ASSERT_EQ(hc.getNumOfEqu(), sh.getNumOfEqu());
    for (int k = 0; k <= hc.getNumOfEqu(); ++k) EXPECT_DOUBLE_EQ(hc.getTemperature(k), sh.getTemperature(k));
    EXPECT_EQ(str(hc.getNote()), str(sh.getNote()));
    EXPECT_EQ(str(hc.getReference()), str(sh.getReference()));
    for (int k = 0; k <= 10; ++k) {
      const double T = hc.getTemperature(0) + k * (hc.getTemperature(hc.getNumOfEqu()) - hc.getTemperature(0)) / 10;
      EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) / 72.15, valueAt(sh, P::SPECIFIC_HEAT, T),
                  1e-8 * valueAt(sh, P::SPECIFIC_HEAT, T))
          << T;
    }
  }
  const BlockOfData& gas = run().at(PENTANE, P::HEAT_CAPACITY, SATURATED_VAPOR);
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(PENTANE, P::HEAT_CAPACITY, SATURATED_VAPOR));
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), str(gas.getNote()));
  EXPECT_EQ("990 992", str(gas.getAddEditHistoryVersionStr()));
  EXPECT_NEAR(38.7496, valueAt(gas, P::HEAT_CAPACITY, 430), 1e-4);
  EXPECT_NEAR(38.7496, valueAt(gas, P::HEAT_CAPACITY, 430.002), 1e-3);
  EXPECT_NEAR(28.663, valueAt(gas, P::HEAT_CAPACITY, 298.15), 1e-3);
  EXPECT_NEAR(40.7103, valueAt(isobar(P::HEAT_CAPACITY, 0), P::HEAT_CAPACITY, 300), 1e-4);
  EXPECT_NEAR(50.8134, valueAt(isobar(P::HEAT_CAPACITY, 1), P::HEAT_CAPACITY, 400), 1e-4);
}

// The gas conductivity is the correlation's text as it gives it, whose
// coefficients look like mW/(cm-K): 0.149 W/(cm-K) at 300 K, 130 times the
// liquid's value, where a vapour's is about an eighth of it.
TEST(OrganicsHydrocarbonsP008_Pentane, TheGasConductivityAsTheCorrelationGivesIt) {
  const BlockOfData& gas = run().at(PENTANE, P::THERMAL_CONDUCTIVITY, GAS);
  EXPECT_EQ(str(PhaseOrientationNames::GAS_PHASE), run().phaseLabel(PENTANE, P::THERMAL_CONDUCTIVITY, GAS));
  expectBreakpoints(gas, {200, 700});
  EXPECT_NEAR(0.148950, valueAt(gas, P::THERMAL_CONDUCTIVITY, 300), 1e-6);
  EXPECT_NEAR(0.070959, valueAt(gas, P::THERMAL_CONDUCTIVITY, 200), 1e-6);
  EXPECT_NEAR(0.721889, valueAt(gas, P::THERMAL_CONDUCTIVITY, 700), 1e-6);
  const double liquid = valueAt(isobar(P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 300);
  EXPECT_NEAR(1.12611e-3, liquid, 1e-8);
  EXPECT_GT(valueAt(gas, P::THERMAL_CONDUCTIVITY, 300), 100 * liquid);
}

// The surface tension of the liquid, the vapour pressure of the saturated
// vapour (ln of mm Hg in T) and the refractive index at the sodium line,
// the record's last set.
TEST(OrganicsHydrocarbonsP008_Pentane, SurfaceTensionVapourPressureAndRefractiveIndex) {
  const BlockOfData& st = run().at(PENTANE, P::SURFACE_TENSION, LIQUID_PHASE);
  EXPECT_EQ(nullptr, run().find(PENTANE, P::SURFACE_TENSION, LIQUID_PHASE, 0));
  EXPECT_NEAR(0.016030, valueAt(st, P::SURFACE_TENSION, 293.15), 1e-6);
  const BlockOfData& vp = run().at(PENTANE, P::VAPOR_PRESSURE, GAS);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(PENTANE, P::VAPOR_PRESSURE, GAS));
  EXPECT_EQ(8, (int)vp.getEquationType());
  EXPECT_EQ(str(run().at(PENTANE, P::DENSITY, GAS).getReference()), str(vp.getReference()));
  EXPECT_NEAR(765.7, valueAt(vp, P::VAPOR_PRESSURE, run().record(0).getTbp()), 0.05);
  EXPECT_NEAR(200.6, valueAt(vp, P::VAPOR_PRESSURE, 275), 0.05);
  const BlockOfData& ri = run().at(PENTANE, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(589.26)),
            run().orientationLabel(PENTANE, P::REFRACTIVE_INDEX_VS_T, 0, 0));
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), str(ri.getNote()));
  EXPECT_DOUBLE_EQ(589.26, ri.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NEAR(1.357450, valueAt(ri, P::REFRACTIVE_INDEX_VS_T, 293), 1e-6);
  EXPECT_NEAR(1.354571, valueAt(ri, P::REFRACTIVE_INDEX_VS_T, 298.16), 1e-6);
}

}  // namespace
