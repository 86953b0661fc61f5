// Methane (zDefineOrganicsHydrocarbonsP000): the record's identity and its
// liquid isobars and its phase-level density family, each set at its state slot under its label,
// note, reference, reference temperature, breakpoints and version code, the
// saturated liquid's notes built on one pressure-range text, and the
// expansion calculated from the saturated-liquid density.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/DataSetWriter.h"
#include "data/OrganicsHydrocarbonsTestSupport.h"
#include "model/CASNumbers.h"
#include "model/ECNumbers.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;

constexpr long METHANE = 2102;
const Fluids& run() { return classRun(0, 40, 1); }
const BlockOfData& set(int property, int slot) { return run().at(METHANE, property, slot); }

TEST(OrganicsHydrocarbonsP000_Methane, TheRecordAndItsCounts) {
  EXPECT_EQ(run().start() + 1, run().end());
  expectFluidIdentity(run().record(0), {METHANE, "CC(CH4)CC (methane)", CASNumbers::METHANE, ECNumbers::METHANE, 1, 4,
                                        190.7, 4.64, 90.68, 11.7, 90.7, 111.7, 16.04});
  // The boiling point lies 0.07 K above the saturation temperature of one
  // atmosphere the isobars name (111.63 K).
  EXPECT_NEAR(0.07, run().record(0).getTbp() - 111.63, 1e-9);
  // 23 liquid isobars of each expansion property, and of the density
  // beside its three states and its 57 fluid isobars; the conductivity of
  // four states and 57 fluid isobars; the heat capacity and specific heat
  // of four states and 57 fluid isobars; the thermal diffusivity of three
  // states and 57 fluid isobars; the viscosity of the three states and 57 fluid
  // isobars; one vapour pressure and one surface tension.
  const std::map<int, int> perProperty = {{P::DENSITY, 83},        {P::DL_L, 24},
                                          {P::CTE, 24},            {P::MTE, 24},
                                          {P::VISCOSITY, 60},      {P::VAPOR_PRESSURE, 1},
                                          {P::SURFACE_TENSION, 1}, {P::THERMAL_CONDUCTIVITY, 61},
                                          {P::HEAT_CAPACITY, 61},  {P::SPECIFIC_HEAT, 61},
                                          {P::THERMAL_DIFFUSIVITY, 60}};
  EXPECT_EQ(460, countSets(run().record(0)).curves);
  EXPECT_EQ(0, countSets(run().record(0)).singles);
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const auto it = perProperty.find(p);
    EXPECT_EQ(it == perProperty.end() ? 0 : it->second, countSets(run().record(0), p).curves) << p;
  }
}

struct StateSet {
  int property, slot;
  FXString label;
  double refT;
  std::string version;
  std::vector<double> x;
};

// The six phase-level sets of the density family, as the record writes them.
const std::string V948 = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
const StateSet STATES[] = {
    {P::DENSITY, SATURATED_VAPOR, PhaseOrientationNames::SATURATED_VAPOR_PHASE, 0, "990 992", {90.68, 134, 170, 178}},
    {P::DENSITY,
     SATURATED_LIQUID,
     PhaseOrientationNames::SATURATED_LIQUID_PHASE,
     0,
     V948 + " 990 992",
     {90.68, 158, 182.3, 190.53}},
    {P::DL_L,
     SATURATED_LIQUID,
     PhaseOrientationNames::SATURATED_LIQUID_PHASE,
     91,
     V948 + " 990 992",
     {90.68, 160, 188, 190.53}},
    {P::CTE, SATURATED_LIQUID, PhaseOrientationNames::SATURATED_LIQUID_PHASE, 0, "992", {90.68, 186, 190.53}},
    {P::MTE,
     SATURATED_LIQUID,
     PhaseOrientationNames::SATURATED_LIQUID_PHASE,
     91,
     V948 + " 990 992",
     {90.68, 94, 104, 144, 190.53}},
    {P::DENSITY, GAS, PhaseOrientationNames::IDEAL_GAS, 0, V948, {192, 1000}},
};

TEST(OrganicsHydrocarbonsP000_Methane, StateSetsAtTheirSlotsLabelsAndVersions) {
  for (const StateSet& s : STATES) {
    SCOPED_TRACE(testing::Message() << "property " << s.property << " slot " << s.slot);
    EXPECT_EQ(str(s.label), run().phaseLabel(METHANE, s.property, s.slot));
    const BlockOfData& d = set(s.property, s.slot);
    EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(s.slot == GAS ? 2 : 0, (int)d.getEquationType());
    expectBreakpoints(d, s.x);
    const FXString ref = s.slot == GAS ? ConstantsForData::IDEAL_GAS_LAW_DENSITY
                                       : ReferencesThermo::LIGHT_HYDROCARBON_FLUIDS_PHYS_CHEM_REF_DATA_1987;
    EXPECT_EQ(str(ref), str(d.getReference()));
  }
}

// The saturated states name their pressure range; the liquid's expansion
// sets add the derivation to the density's text, the gas is the dry gas.
TEST(OrganicsHydrocarbonsP000_Methane, NotesOfTheStates) {
  const std::string liquid = str(set(P::DENSITY, SATURATED_LIQUID).getNote());
  const std::string vapour = str(set(P::DENSITY, SATURATED_VAPOR).getNote());
  EXPECT_NE(std::string::npos, liquid.find("SS(4.6 MPa)SS"));
  EXPECT_NE(std::string::npos, vapour.find("SS(4.25 MPa)SS"));
  EXPECT_EQ(liquid.substr(0, liquid.find(" to ")), vapour.substr(0, vapour.find(" to ")));
  for (int p : {P::DL_L, P::CTE, P::MTE})
    EXPECT_EQ(liquid + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY),
              str(set(p, SATURATED_LIQUID).getNote()))
        << p;
  EXPECT_EQ(str(ConstantsForData::IDEAL_GAS_LAW_DENSITY_NOTE), str(set(P::DENSITY, GAS).getNote()));
}

// The ideal gas is 0.196 / T g/cm^3; the saturated-liquid dL/L is zero at
// 91 K and negative below it, down to the triple point at 90.68 K.
TEST(OrganicsHydrocarbonsP000_Methane, IdealGasAndTheReferenceTemperatureOfTheLiquid) {
  for (double T : {192.0, 273.15, 1000.0}) EXPECT_NEAR(0.196 / T, valueAt(set(P::DENSITY, GAS), P::DENSITY, T), 1e-12);
  EXPECT_NEAR(7.17554e-4, valueAt(set(P::DENSITY, GAS), P::DENSITY, 273.15), 1e-9);
  const BlockOfData& dll = set(P::DL_L, SATURATED_LIQUID);
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 91), 1e-9);
  EXPECT_LT(valueAt(dll, P::DL_L, 90.68), 0);
  EXPECT_NEAR(dLLFromDensity(set(P::DENSITY, SATURATED_LIQUID), 91, 90.68), valueAt(dll, P::DL_L, 90.68), 3e-5);
}

// The saturated liquid's dL/L, CTE and MTE follow its density up to 10 K
// short of the critical point, each within 5 %.
TEST(OrganicsHydrocarbonsP000_Methane, ExpansionOfTheSaturatedLiquidDensity) {
  expectExpansionOfDensity(set(P::DENSITY, SATURATED_LIQUID), set(P::DL_L, SATURATED_LIQUID),
                           set(P::CTE, SATURATED_LIQUID), set(P::MTE, SATURATED_LIQUID),
                           {100, 111.67, 130, 150, 165, 180}, 0.05);
}

// The liquid isobars: pressure text, lowest temperature (the freezing line)
// and phase change of each orientation.
struct Isobar {
  int orientation;
  const char* pressure;
  double low, change;
};
const Isobar LIQUID_ISOBARS[] = {
    {1, "0.05 MPa", 90.69, 103.7},   {2, "0.1 MPa", 90.69, 111.47},  {3, "0.101325 MPa", 90.7, 111.63},
    {4, "0.2 MPa", 90.7, 120.59},    {5, "0.3 MPa", 90.75, 126.68},  {6, "0.4 MPa", 90.78, 131.4},
    {7, "0.5 MPa", 90.8, 135.32},    {8, "0.6 MPa", 90.83, 138.7},   {9, "0.8 MPa", 90.88, 144.38},
    {10, "1 MPa", 90.9, 149.11},     {11, "1.2 MPa", 90.98, 153.2},  {12, "1.4 MPa", 91.04, 156.82},
    {13, "1.6 MPa", 91.09, 160.1},   {14, "1.8 MPa", 91.14, 163.1},  {15, "2 MPa", 91.19, 165.84},
    {16, "2.5 MPa", 91.32, 171.96},  {17, "3 MPa", 91.44, 177},      {18, "3.5 MPa", 91.57, 181.9},
    {19, "4 MPa", 91.7, 186.1},      {20, "4.2 MPa", 91.75, 187.64}, {21, "4.4 MPa", 91.8, 189.1},
    {22, "4.5 MPa", 91.83, 189.858}, {23, "4.55 MPa", 91.84, 190.2},
};

// Each isobar lies at its orientation of slot 0 (none at 0) under its
// pressure label, noted by it (the expansion adding its derivation), from
// the freezing line to the phase change (the CTE to the dL/L's second
// breakpoint), dL/L and MTE referred to the first breakpoint.
TEST(OrganicsHydrocarbonsP000_Methane, LiquidIsobarsAtTheirOrientationsAndRanges) {
  const std::string derived = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ(nullptr, run().find(METHANE, p, LIQUID, 0)) << p;
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(METHANE, p, LIQUID)) << p;
  }
  for (const Isobar& i : LIQUID_ISOBARS) {
    SCOPED_TRACE(i.pressure);
    const std::string label = str(UserLabels::getPressureMeasuredAtLabel(i.pressure));
    for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
      const BlockOfData& d = run().at(METHANE, p, LIQUID, i.orientation);
      EXPECT_EQ(label, run().orientationLabel(METHANE, p, LIQUID, i.orientation)) << p;
      EXPECT_EQ(p == P::DENSITY ? label : label + derived, str(d.getNote())) << p;
      EXPECT_EQ(str(ReferencesThermo::LIGHT_HYDROCARBON_FLUIDS_PHYS_CHEM_REF_DATA_1987), str(d.getReference())) << p;
      EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr())) << p;
      EXPECT_DOUBLE_EQ(i.low, d.getTemperature(0)) << p;
      const bool referred = p == P::DL_L || p == P::MTE;
      EXPECT_DOUBLE_EQ(referred ? i.low : 0, d.getRefTemperatureK()) << p;
      const double end = p == P::CTE ? run().at(METHANE, P::DL_L, LIQUID, i.orientation).getTemperature(1) : i.change;
      EXPECT_DOUBLE_EQ(end, d.getTemperature(d.getNumOfEqu())) << p;
    }
    EXPECT_EQ(1, run().at(METHANE, P::CTE, LIQUID, i.orientation).getNumOfEqu());
  }
}

// dL/L is zero at its first breakpoint, the CTE is the slope of its first
// segment, and each isobar up to 4.2 MPa meets the saturated-liquid density
// at its phase change within 0.4 %; the expansion follows the isobar's
// density.
TEST(OrganicsHydrocarbonsP000_Methane, LiquidIsobarsHoldTheirRelations) {
  const BlockOfData& saturated = set(P::DENSITY, SATURATED_LIQUID);
  for (const Isobar& i : LIQUID_ISOBARS) {
    SCOPED_TRACE(i.pressure);
    const BlockOfData& rho = run().at(METHANE, P::DENSITY, LIQUID, i.orientation);
    const BlockOfData& dll = run().at(METHANE, P::DL_L, LIQUID, i.orientation);
    const BlockOfData& cte = run().at(METHANE, P::CTE, LIQUID, i.orientation);
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, i.low), 1e-12);
    for (double f : {0.1, 0.5, 0.9}) {
      const double T = cte.getTemperature(0) + f * (cte.getTemperature(1) - cte.getTemperature(0));
      const double slope = (valueAt(dll, P::DL_L, T + 1e-3) - valueAt(dll, P::DL_L, T - 1e-3)) / 2e-3;
      EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-6 * slope) << T;
    }
    if (i.orientation <= 20) {
      EXPECT_NEAR(1, valueAt(rho, P::DENSITY, i.change) / valueAt(saturated, P::DENSITY, i.change), 0.004);
    }
    const double mid = 0.5 * (i.low + i.change);
    expectExpansionOfDensity(rho, dll, cte, run().at(METHANE, P::MTE, LIQUID, i.orientation), {mid}, 0.02);
  }
}

// Near the critical point the liquid isobars end on the coexistence curve
// rather than on the saturated-liquid set, whose last segment falls faster
// (0.1758 g/cm^3 at 190.2 K): the 4.55 MPa liquid is 0.1916 g/cm^3 at its
// phase change, the ends fall as the pressure rises and each lies above the
// saturated-liquid set by at most 10 %.  Below 180 K the isobars are denser
// the higher their pressure.
TEST(OrganicsHydrocarbonsP000_Methane, NearCriticalLiquidIsobarsEndOnTheCoexistenceCurve) {
  const BlockOfData& saturated = set(P::DENSITY, SATURATED_LIQUID);
  EXPECT_NEAR(0.1916, valueAt(run().at(METHANE, P::DENSITY, LIQUID, 23), P::DENSITY, 190.2), 2e-4);
  double last = 1;
  for (const Isobar& i : LIQUID_ISOBARS) {
    if (i.orientation < 19) continue;
    SCOPED_TRACE(i.pressure);
    const double end = valueAt(run().at(METHANE, P::DENSITY, LIQUID, i.orientation), P::DENSITY, i.change);
    EXPECT_LT(end, last);
    last = end;
    const double sat = valueAt(saturated, P::DENSITY, i.change);
    EXPECT_GE(end, 0.996 * sat);
    EXPECT_LE(end, 1.1 * sat);
    for (double T : {100.0, 140.0, 180.0}) {
      EXPECT_GT(valueAt(run().at(METHANE, P::DENSITY, LIQUID, i.orientation), P::DENSITY, T),
                valueAt(run().at(METHANE, P::DENSITY, LIQUID, i.orientation - 1), P::DENSITY, T))
          << T;
    }
  }
}

// The vapour pressure, a fit of its logarithm over the whole range, and the
// liquid's surface tension: each at its slot under its label, with its
// note, references and version code.
TEST(OrganicsHydrocarbonsP000_Methane, VapourPressureAndSurfaceTension) {
  const BlockOfData& vp = set(P::VAPOR_PRESSURE, LIQUID);
  EXPECT_EQ(str(PhaseOrientationNames::ENTIRE_RANGE_VP), run().phaseLabel(METHANE, P::VAPOR_PRESSURE, LIQUID));
  EXPECT_EQ(8, (int)vp.getEquationType());
  expectBreakpoints(vp, {59, 132, 192});
  EXPECT_EQ("", str(vp.getNote()));
  const std::string refs = str(vp.getReference());
  const std::string sep = str(NoteAndReference::getReferenceSeparator());
  ASSERT_NE(std::string::npos, refs.find(sep));
  EXPECT_EQ(str(ReferencesThermo::BUREAU_OF_MINES_BULL_383_VP_REF_1935), refs.substr(refs.find(sep) + sep.size()));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 992", str(vp.getAddEditHistoryVersionStr()));
  // The two segments meet at 132 K; the value, not its logarithm, is stored.
  EXPECT_NEAR(3140.36, valueAt(vp, P::VAPOR_PRESSURE, 132), 0.05);
  EXPECT_NEAR(3140.36, valueAt(vp, P::VAPOR_PRESSURE, 132.0011), 0.5);
  const BlockOfData& st = set(P::SURFACE_TENSION, SATURATED_LIQUID);
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(METHANE, P::SURFACE_TENSION, SATURATED_LIQUID));
  EXPECT_EQ(str(ReferencesThermo::SURFACE_TENSION_PHYS_CHEM_REF_DATA_1972_CAP_RISE_METHOD) + " in CC(CH4)CC vapor",
            str(st.getNote()));
  EXPECT_EQ(str(ReferencesThermo::SURFACE_TENSION_PHYS_CHEM_REF_DATA_1972), str(st.getReference()));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(st.getAddEditHistoryVersionStr()));
  expectBreakpoints(st, {90, 115});
}

// The vapour pressure runs through the phase changes of the liquid isobars
// within 2.5 % (1 MPa is 7500.6 mm Hg).
TEST(OrganicsHydrocarbonsP000_Methane, TheVapourPressureMeetsThePhaseChangesOfTheIsobars) {
  const BlockOfData& vp = set(P::VAPOR_PRESSURE, LIQUID);
  for (const Isobar& i : LIQUID_ISOBARS) {
    const double mmHg = std::stod(i.pressure) * 7500.6;
    EXPECT_NEAR(1, valueAt(vp, P::VAPOR_PRESSURE, i.change) / mmHg, 0.025) << i.pressure;
  }
}

std::map<std::tuple<int, int, int>, int> written;

// A set written twice to one place would replace the first without a trace
// in the record: each of the 460 is written once, at its own property, slot
// and orientation.
TEST(OrganicsHydrocarbonsP000_Methane, EveryDataSetIsWrittenOnce) {
  written.clear();
  DataSetWriter::setObserver([](long, int property, int phase, int orientation, std::uint32_t) {
    ++written[std::make_tuple(property, phase, orientation)];
  });
  FXArray<Material> materials;
  const long end = DataTest::load(materials, classNames(0, 0), 0, 10, ElementTest::atomicWeights());
  DataSetWriter::setObserver(nullptr);
  EXPECT_EQ(1, end);
  int calls = 0;
  for (const auto& w : written) {
    calls += w.second;
    EXPECT_EQ(1, w.second) << std::get<0>(w.first) << " " << std::get<1>(w.first) << " " << std::get<2>(w.first);
  }
  EXPECT_EQ(460, calls);
}

}  // namespace
