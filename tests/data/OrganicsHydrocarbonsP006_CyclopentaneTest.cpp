// Cyclopentane (zDefineOrganicsHydrocarbonsP006): the record's identity
// (melting and boiling point given in Celsius), its liquid isobars of 1 bar
// to 1900 bar (density, dL/L, CTE and MTE, each at its orientation under its
// label, note, reference, reference temperature, range and version code, and
// the expansion each isobar's density gives), the conductivity and the
// diffusivity calculated from it, the heat capacity and specific heat of the
// three states, and the vapour pressure, surface tension and refractive
// index.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP005_Support.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using LightLine::LIQUID_PHASE;

constexpr long CYCLOPENTANE = 17588;
constexpr double MOLAR_MASS = 70.134;
const Fluids& run() { return classRun(6, 40, 1); }
const BlockOfData& isobar(int property, int o) { return run().at(CYCLOPENTANE, property, LIQUID_PHASE, o); }
const BlockOfData& set(int property, int phase) { return run().at(CYCLOPENTANE, property, phase); }

// The isobars: pressure in bar and range in K.
struct Isobar {
  int bar;
  double low, high;
};
const Isobar ISOBARS[] = {
    {1, 200, 320},    {2, 200, 340},    {5, 200, 350},    {7, 200, 350},    {10, 200, 350},   {15, 200, 350},
    {20, 200, 350},   {30, 200, 350},   {40, 200, 350},   {60, 200, 350},   {80, 200, 350},   {100, 200, 350},
    {120, 200, 350},  {140, 200, 350},  {160, 200, 350},  {180, 200, 350},  {200, 200, 350},  {220, 200, 350},
    {240, 200, 350},  {260, 200, 350},  {280, 200, 350},  {300, 200, 350},  {350, 200, 350},  {400, 200, 350},
    {450, 200, 350},  {500, 200, 350},  {550, 200, 350},  {600, 200, 350},  {650, 200, 350},  {700, 200, 350},
    {750, 200, 350},  {800, 200, 350},  {850, 200, 350},  {900, 200, 350},  {950, 200, 350},  {1000, 200, 350},
    {1100, 320, 350}, {1200, 320, 350}, {1300, 320, 350}, {1400, 320, 350}, {1500, 320, 350}, {1600, 320, 350},
    {1700, 320, 350}, {1800, 320, 350}, {1900, 320, 350},
};
constexpr int COUNT = sizeof(ISOBARS) / sizeof(ISOBARS[0]);
constexpr int FIRST_NARROW = 36;  // 1100 bar: the first isobar from 320 K

std::string pressure(int o) { return std::to_string(ISOBARS[o].bar) + " bar"; }

const int VOLUMETRIC[] = {P::DENSITY, P::DL_L, P::CTE, P::MTE};

TEST(OrganicsHydrocarbonsP006_Cyclopentane, TheRecordAndItsCounts) {
  EXPECT_EQ(run().start() + 1, run().end());
  const Material& m = run().record(0);
  EXPECT_EQ(CYCLOPENTANE, m.getUniqueID());
  EXPECT_EQ("CC(C5H10)CC (cyclopentane)", str(m.getFullName()));
  EXPECT_EQ("287-92-3", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("206-016-6", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("C pentane", str(m.getOtherNames()));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 5}, {0, 10}}),
            str(m.getComposition()));
  // The critical point alone, shown as 511.7 K and 4.51 MPa.
  const std::string note = str(m.getMaterialNote());
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(511.69, 4.515)), note);
  EXPECT_NE(std::string::npos, note.find("511.7")) << note;
  EXPECT_EQ(std::string::npos, note.find("triple")) << note;
  // -93.9 C and 49.3 C, converted at load.
  EXPECT_NEAR(179.25, m.getTmp(), 1e-9);
  EXPECT_NEAR(322.45, m.getTbp(), 1e-9);
  const std::map<int, int> perProperty = {{P::DENSITY, COUNT},
                                          {P::DL_L, COUNT},
                                          {P::CTE, COUNT},
                                          {P::MTE, COUNT},
                                          {P::THERMAL_CONDUCTIVITY, 1},
                                          {P::THERMAL_DIFFUSIVITY, 1},
                                          {P::HEAT_CAPACITY, 3},
                                          {P::SPECIFIC_HEAT, 3},
                                          {P::VAPOR_PRESSURE, 1},
                                          {P::SURFACE_TENSION, 1},
                                          {P::REFRACTIVE_INDEX_VS_T, 1}};
  EXPECT_EQ(191, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const auto it = perProperty.find(p);
    EXPECT_EQ(it == perProperty.end() ? 0 : it->second, countSets(m, p).curves) << p;
  }
}

// Every volumetric isobar lies at its orientation under the label of its
// pressure in bar, noted by that label alone, citing the tables, version
// 992; dL/L and MTE from 293 K up to 1000 bar and from 320 K (where their
// ranges begin) after.
TEST(OrganicsHydrocarbonsP006_Cyclopentane, IsobarsAtTheirOrientationsLabelsNotesAndRanges) {
  for (int p : VOLUMETRIC) {
    EXPECT_EQ(nullptr, run().find(CYCLOPENTANE, p, LIQUID_PHASE)) << p;
    EXPECT_EQ(nullptr, run().find(CYCLOPENTANE, p, LIQUID_PHASE, COUNT)) << p;
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(CYCLOPENTANE, p, LIQUID_PHASE)) << p;
    for (int o = 0; o < COUNT; ++o) {
      SCOPED_TRACE(testing::Message() << pressure(o) << ", property " << p);
      const BlockOfData& d = isobar(p, o);
      const std::string label = str(UserLabels::getPressureMeasuredAtLabel(pressure(o).c_str()));
      EXPECT_EQ(label, run().orientationLabel(CYCLOPENTANE, p, LIQUID_PHASE, o));
      EXPECT_EQ(label, str(d.getNote()));
      EXPECT_EQ(str(ReferencesThermo::TRC_TABLES_SUPPLEMENT_122_2001), str(d.getReference()));
      EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(0, (int)d.getEquationType());
      const bool fromRef = p == P::DL_L || p == P::MTE;
      EXPECT_DOUBLE_EQ(fromRef ? (o < FIRST_NARROW ? 293 : 320) : 0, d.getRefTemperatureK());
      expectBreakpoints(d, {ISOBARS[o].low, ISOBARS[o].high});
    }
  }
}

// Each isobar's dL/L follows its density (within 1e-5) and is zero at its
// reference temperature; the CTE is its slope and the MTE its mean.
TEST(OrganicsHydrocarbonsP006_Cyclopentane, TheExpansionOfEachIsobarsDensity) {
  for (int o = 0; o < COUNT; ++o) {
    SCOPED_TRACE(pressure(o));
    LightLine::expectIsobarExpansion(isobar(P::DENSITY, o), isobar(P::DL_L, o), isobar(P::CTE, o),
                                     isobar(P::MTE, o), 1e-5, 0.005);
  }
}

// Denser with pressure at 320 K and 350 K (and at 200 K up to 1000 bar),
// across the 1000/1100 bar seam too; every isobar thins as it warms.
TEST(OrganicsHydrocarbonsP006_Cyclopentane, DensityRisesWithPressureAndFallsWithTemperature) {
  for (int o = 1; o < COUNT; ++o) {
    SCOPED_TRACE(pressure(o));
    for (double T : {200.0, 320.0, 350.0}) {
      if (T < ISOBARS[o].low || T > ISOBARS[o].high || T > ISOBARS[o - 1].high) continue;
      EXPECT_GT(valueAt(isobar(P::DENSITY, o), P::DENSITY, T), valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, T))
          << T;
    }
  }
  for (int o = 0; o < COUNT; ++o) {
    const BlockOfData& d = isobar(P::DENSITY, o);
    const std::vector<double> t = LightLine::across(d, 20);
    for (size_t k = 1; k < t.size(); ++k)
      EXPECT_LT(valueAt(d, P::DENSITY, t[k]), valueAt(d, P::DENSITY, t[k - 1])) << pressure(o) << " at " << t[k];
  }
}

// The liquid's conductivity (phase level, version 988) and the diffusivity
// calculated from it, the liquid's specific heat and the 1 bar density on
// their common range 248 K to 308 K.
TEST(OrganicsHydrocarbonsP006_Cyclopentane, ConductivityAndTheDiffusivityItGives) {
  const BlockOfData& k = set(P::THERMAL_CONDUCTIVITY, LIQUID_PHASE);
  EXPECT_EQ(nullptr, run().find(CYCLOPENTANE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, 0));
  EXPECT_EQ(str(ReferencesGovernment::LIQUID_TC_NIST_CRC_HANDBOOK_2021_ABOVE_BP), str(k.getNote()));
  EXPECT_EQ(str(ReferencesGovernment::LIQUID_TC_NIST_CRC_HANDBOOK_2021), str(k.getReference()));
  EXPECT_EQ("988", str(k.getAddEditHistoryVersionStr()));
  expectBreakpoints(k, {248, 373.16});
  const BlockOfData& a = set(P::THERMAL_DIFFUSIVITY, LIQUID_PHASE);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(a.getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(a.getReference()));
  EXPECT_EQ("990 992", str(a.getAddEditHistoryVersionStr()));
  expectBreakpoints(a, {248, 308});
  const BlockOfData& cp = set(P::SPECIFIC_HEAT, LIQUID_PHASE);
  const BlockOfData& rho = isobar(P::DENSITY, 0);
  for (double T : LightLine::across(a, 12)) {
    const double expected = valueAt(k, P::THERMAL_CONDUCTIVITY, T) /
                            (4.184 * valueAt(cp, P::SPECIFIC_HEAT, T) * valueAt(rho, P::DENSITY, T));
    EXPECT_NEAR(expected, valueAt(a, P::THERMAL_DIFFUSIVITY, T), 1e-3 * expected) << T;
  }
}

// The solid (three crystal forms, jumps at the two transitions its note
// names), the liquid from 179 K (not the melting point) and the ideal gas,
// each specific heat the heat capacity per gram.
TEST(OrganicsHydrocarbonsP006_Cyclopentane, HeatCapacityAndSpecificHeatOfTheThreeStates) {
  const BlockOfData& solid = set(P::HEAT_CAPACITY, 0);
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(CYCLOPENTANE, P::HEAT_CAPACITY, 0));
  expectBreakpoints(solid, {20, 122.3, 138.2, 179});
  const std::string note = str(solid.getNote());
  EXPECT_EQ(0u, note.find(str(ConstantsForDiscontinuities::PHASE_CHANGE) + "s near")) << note;
  EXPECT_NE(std::string::npos, note.find("$$122.3K$$")) << note;
  EXPECT_NE(std::string::npos, note.find("$$138.2K$$")) << note;
  for (double T : {122.3, 138.2}) {
    EXPECT_LT(valueAt(solid, P::HEAT_CAPACITY, T - 1e-6), valueAt(solid, P::HEAT_CAPACITY, T + 1e-6) - 0.3) << T;
  }
  const BlockOfData& liquid = set(P::HEAT_CAPACITY, LIQUID_PHASE);
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(CYCLOPENTANE, P::HEAT_CAPACITY, 1));
  EXPECT_EQ("data was smoothed", str(liquid.getNote()));
  EXPECT_EQ(str(solid.getReference()), str(liquid.getReference()));
  EXPECT_NE(std::string::npos, str(liquid.getReference()).find("1993"));
  expectBreakpoints(liquid, {179, 308});
  EXPECT_GT(valueAt(liquid, P::HEAT_CAPACITY, 179) - valueAt(solid, P::HEAT_CAPACITY, 179), 1);
  const BlockOfData& gas = set(P::HEAT_CAPACITY, 2);
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(CYCLOPENTANE, P::HEAT_CAPACITY, 2));
  EXPECT_EQ(str(ReferencesThermo::MONOCYCLIC_PHYS_CHEM_REF_DATA_Cp_1986_BASE_NOTE), str(gas.getNote()));
  EXPECT_EQ(str(ReferencesThermo::MONOCYCLIC_PHYS_CHEM_REF_DATA_Cp_1986), str(gas.getReference()));
  expectBreakpoints(gas, {100, 700, 1500});
  const double at700 = valueAt(gas, P::HEAT_CAPACITY, 700);
  EXPECT_NEAR(at700, valueAt(gas, P::HEAT_CAPACITY, 700 + 1e-9), 1e-9 * at700);
  for (int phase = 0; phase <= 2; ++phase) {
    SCOPED_TRACE(phase);
    const BlockOfData& hc = set(P::HEAT_CAPACITY, phase);
    EXPECT_EQ("990", str(hc.getAddEditHistoryVersionStr()));
    LightLine::expectPerGram(hc, set(P::SPECIFIC_HEAT, phase), MOLAR_MASS);
  }
}

// The vapour pressure of the saturated liquid (ln of mm Hg in T, empty note,
// its two segments meeting at 332 K), the surface tension of the liquid and
// the refractive index at the sodium line, the record's last set.
TEST(OrganicsHydrocarbonsP006_Cyclopentane, VapourPressureSurfaceTensionAndRefractiveIndex) {
  const BlockOfData& vp = set(P::VAPOR_PRESSURE, LIQUID_PHASE);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(CYCLOPENTANE, P::VAPOR_PRESSURE, 1));
  EXPECT_EQ(8, (int)vp.getEquationType());
  EXPECT_EQ("", str(vp.getNote()));
  expectBreakpoints(vp, {193, 332, 503.16});
  const double at332 = valueAt(vp, P::VAPOR_PRESSURE, 332);
  // The segments give ln p: they meet to 1e-9 of it.
  EXPECT_NEAR(std::log(at332), std::log(valueAt(vp, P::VAPOR_PRESSURE, 332 + 1e-9)), 1e-9 * std::log(at332));
  // About one atmosphere at the boiling point, rising to near the critical
  // pressure (4.515 MPa, 33866 mm Hg) at the last breakpoint.
  EXPECT_NEAR(760, valueAt(vp, P::VAPOR_PRESSURE, run().record(0).getTbp()), 10);
  const double top = valueAt(vp, P::VAPOR_PRESSURE, 503.16);
  EXPECT_GT(top, 0.85 * 33866);
  EXPECT_LT(top, 33866);
  const BlockOfData& st = set(P::SURFACE_TENSION, LIQUID_PHASE);
  EXPECT_EQ(str(ReferencesThermo::SURFACE_TENSION_PHYS_CHEM_REF_DATA_1972_DIFF_CAP_RISE_METHOD), str(st.getNote()));
  EXPECT_EQ(str(ReferencesThermo::SURFACE_TENSION_PHYS_CHEM_REF_DATA_1972), str(st.getReference()));
  expectBreakpoints(st, {278, 373.16});
  const BlockOfData& ri = run().at(CYCLOPENTANE, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR),
            run().phaseLabel(CYCLOPENTANE, P::REFRACTIVE_INDEX_VS_T, 0));
  EXPECT_EQ("measured at 589.3 nm", run().orientationLabel(CYCLOPENTANE, P::REFRACTIVE_INDEX_VS_T, 0, 0));
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), str(ri.getNote()));
  EXPECT_EQ(str(ReferencesGovernment::HYDROCARBONS_JRNBS_V36_1946), str(ri.getReference()));
  EXPECT_DOUBLE_EQ(589.26, ri.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("992", str(ri.getAddEditHistoryVersionStr()));
  expectBreakpoints(ri, {293, 298.16});
}

}  // namespace
