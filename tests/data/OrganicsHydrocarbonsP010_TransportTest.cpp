// n-Hexane (zDefineOrganicsHydrocarbonsP010): the viscosity and the thermal
// conductivity of the saturated states and of the fluid on isobars of their
// own (phase 5), those the correlation estimates so noted; the heat
// capacity and specific heat of the liquid and the ideal gas; the
// diffusivity, bulk modulus, surface tension, vapour pressure and
// refractive index.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/OrganicsHydrocarbonsP008_Support.h"
#include "notes/CommonData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Liquids::LIQUID_PHASE;
using IJTP = ReferencesInternationalJournalOfThermophysics;

// The sets are looked up by this id, but the counts and the boiling point are read through
// record(0), so the run must hold this record first.
constexpr long HEXANE = 2111;
// These are the phase keys passed to at() and find(). What a key is called depends on the
// property: 3 is labelled as the dilute gas for the conductivity and as the ideal gas for the heat
// capacity.
constexpr int SATURATED_LIQUID_PHASE = 2, IDEAL_GAS_PHASE = 3, VAPOUR = 4, FLUID_PHASE = 5;
const Fluids& run() { return classRun(10, 40, 1); }
// The orientation o is also the row number in the VISCOSITY and CONDUCTIVITY tables below, so a
// table's order must match the record's orientations.
const BlockOfData& fluid(int property, int o) { return run().at(HEXANE, property, FLUID_PHASE, o); }
// It begins with a comma because it is appended directly to an isobar's label to form the expected
// note.
const std::string ESTIMATED = ", estimated from near-by pressures";

// The viscosity's fluid isobars: pressure text, estimated, breakpoints.
struct ViscosityIsobar {
  const char* pressure;
  bool estimated;
  // Limits of the segments in kelvin, ends included, so n segments need n + 1 numbers: the five at
  // 5 MPa bound four segments, with seams at 381, 517 and 626 K.
  std::vector<double> x;
};
// A row inserted or removed here shifts every later orientation, and with it FIRST_MEASURED and
// the literal indices 1, 15 and 16 used in the viscosity test.
const ViscosityIsobar VISCOSITY[] = {
    {"0.1 MPa", false, {180, 570, 1000}},     {"5 MPa", false, {214, 381, 517, 626, 1000}},
    {"10 MPa", false, {214, 490, 705, 1000}}, {"20 MPa", false, {221, 450, 1000}},
    {"30 MPa", true, {223, 685, 1000}},       {"40 MPa", true, {228, 685, 1000}},
    {"50 MPa", false, {235, 560, 1000}},      {"60 MPa", true, {236, 685, 1000}},
    {"70 MPa", true, {242, 685, 1000}},       {"80 MPa", true, {247, 685, 1000}},
    {"90 MPa", true, {253, 685, 1000}},       {"100 MPa", false, {256, 590, 1000}},
    {"125 MPa", true, {269, 645, 1000}},      {"150 MPa", true, {282, 655, 1000}},
    {"175 MPa", true, {293, 655, 1000}},      {"200 MPa", false, {305, 560, 1000}},
    {"210 MPa", false, {303, 348.16}},        {"220 MPa", false, {303, 348.16}},
    {"230 MPa", false, {303, 348.16}},        {"240 MPa", false, {303, 348.16}},
    {"250 MPa", false, {303, 348.16}},
};
// 21 rows, which with the saturated vapour and the saturated liquid make the 23 viscosity sets
// counted below. As an index it is one past the last isobar.
constexpr int VISCOSITY_ISOBARS = sizeof(VISCOSITY) / sizeof(VISCOSITY[0]);
// Rows from here on differ from the earlier ones in reference, version code and equation type, and
// have a single segment each.
constexpr int FIRST_MEASURED = 16;  // 210 MPa: the high-pressure measurements, in 1/T

// The properties listed here add up to 52 sets. The other 141 of the 193 are the density's 36 and
// 35 each for dL/L, MTE and CTE.
TEST(OrganicsHydrocarbonsP010_Transport, TheSetsPerProperty) {
  const Material& m = run().record(0);
  EXPECT_EQ(193, countSets(m).curves);
  for (const auto& pc : std::vector<std::pair<int, int>>{{P::VISCOSITY, 23},
                                                         {P::THERMAL_CONDUCTIVITY, 20},
                                                         {P::HEAT_CAPACITY, 2},
                                                         {P::SPECIFIC_HEAT, 2},
                                                         {P::THERMAL_DIFFUSIVITY, 1},
                                                         {P::BULK_MODULUS, 1},
                                                         {P::SURFACE_TENSION, 1},
                                                         {P::VAPOR_PRESSURE, 1},
                                                         {P::REFRACTIVE_INDEX_VS_T, 1}})
    EXPECT_EQ(pc.second, countSets(m, pc.first).curves) << pc.first;
}

// Walks the fluid isobars by orientation against the VISCOSITY table, comparing each with the one
// before it, then checks the seams, a few fixed values and the two saturated states.
TEST(OrganicsHydrocarbonsP010_Transport, ViscosityOfTheSaturatedStatesAndTheFluid) {
  const std::string correlation = str(ReferencesThermo::PHYS_CHEM_REF_DATA_n_HEXANE_VISCO_2013);
  EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE), run().phaseLabel(HEXANE, P::VISCOSITY, FLUID_PHASE));
  // Finding nothing one past the last row shows that the record has no further isobar which the
  // loop would miss.
  EXPECT_EQ(nullptr, run().find(HEXANE, P::VISCOSITY, FLUID_PHASE, VISCOSITY_ISOBARS));
  for (int o = 0; o < VISCOSITY_ISOBARS; ++o) {
    SCOPED_TRACE(VISCOSITY[o].pressure);
    const BlockOfData& v = fluid(P::VISCOSITY, o);
    const std::string label = Liquids::isobarLabel(VISCOSITY[o].pressure);
    EXPECT_EQ(label, run().orientationLabel(HEXANE, P::VISCOSITY, FLUID_PHASE, o));
    EXPECT_EQ(label + (VISCOSITY[o].estimated ? ESTIMATED : ""), str(v.getNote()));
    const bool measured = o >= FIRST_MEASURED;
    EXPECT_EQ(measured ? Liquids::joined(
                             {IJTP::IJTP_1992_N_ALKANES_HIGH_PRESSURE, IJTP::IJTP_2004_FIVE_HYDROCARBONS_VISCOSITY})
                       : correlation,
              str(v.getReference()));
    EXPECT_EQ(measured ? "982" : "908 952 990", str(v.getAddEditHistoryVersionStr()));
    EXPECT_EQ(measured ? 9 : 8, (int)v.getEquationType());
    expectBreakpoints(v, VISCOSITY[o].x);
    // From 5 MPa thicker with pressure at 320 K and thinner as it warms;
    // the correlation's 0.1 MPa isobar is the vapour's throughout, even
    // below the boiling point (its own), thickening as it warms.
    if (o > 1 && o != FIRST_MEASURED) {
      // The 5 MPa isobar is left out because the one before it is the vapour's, and 210 MPa
      // because the one before it comes from the other source. 320 K lies within every row's
      // range: the highest start is 305 K and the lowest end 348.16 K.
      EXPECT_GT(valueAt(v, P::VISCOSITY, 320), valueAt(fluid(P::VISCOSITY, o - 1), P::VISCOSITY, 320));
    }
    if (o > 0) {
      // Both 310 K and 340 K also lie inside every range, so no isobar is read beyond its limits.
      EXPECT_LT(valueAt(v, P::VISCOSITY, 340), valueAt(v, P::VISCOSITY, 310));
    } else {
      EXPECT_GT(valueAt(v, P::VISCOSITY, 340), valueAt(v, P::VISCOSITY, 310));
      // Being under a tenth of the 5 MPa value at 310 K tells the vapour from the liquid, which
      // the trend with temperature at one pressure could not do by size.
      EXPECT_LT(valueAt(v, P::VISCOSITY, 310), 0.1 * valueAt(fluid(P::VISCOSITY, 1), P::VISCOSITY, 310));
    }
  }
  // The correlation's 5 MPa segments meet at 381, 517 and 626 K.
  const BlockOfData& five = fluid(P::VISCOSITY, 1);
  // Reading 1e-7 K to either side makes each neighbouring segment give its own value, so a jump at
  // the seam shows up as a difference beyond one part in a million.
  for (double x : {381.0, 517.0, 626.0}) {
    const double below = valueAt(five, P::VISCOSITY, x - 1e-7), above = valueAt(five, P::VISCOSITY, x + 1e-7);
    EXPECT_NEAR(below, above, 1e-6 * below) << x;
  }
  // This and the next line pin the two isobars on either side of the change of source, each at the
  // lowest temperature of its range.
  EXPECT_NEAR(1.0824e-3, valueAt(fluid(P::VISCOSITY, 16), P::VISCOSITY, 303), 1e-7);
  EXPECT_NEAR(9.908e-4, valueAt(fluid(P::VISCOSITY, 15), P::VISCOSITY, 305), 1e-7);
  // The saturated vapour on phase 4, the liquid on phase 2 from the shared
  // texts, both segments of the liquid meeting at 418 K.
  const BlockOfData& vapour = run().at(HEXANE, P::VISCOSITY, VAPOUR);
  const BlockOfData& liquid = run().at(HEXANE, P::VISCOSITY, SATURATED_LIQUID_PHASE);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), str(vapour.getNote()));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), str(liquid.getNote()));
  for (const BlockOfData* d : {&vapour, &liquid}) {
    EXPECT_EQ(correlation, str(d->getReference()));
    EXPECT_EQ("908 952 990", str(d->getAddEditHistoryVersionStr()));
    EXPECT_EQ(8, (int)d->getEquationType());
  }
  expectBreakpoints(vapour, {182, 455, 505.16});
  expectBreakpoints(liquid, {208, 418, 505});
  // Comparing with the shared constants shows only that the record uses those texts. An edit to a
  // constant would change both sides alike, so the numbers below are what hold the values
  // themselves.
  EXPECT_EQ(str(CommonData::N_HEXANE_SATURATED_LIQUID_EQN_0_VISCO), str(liquid.getEquation(0)));
  EXPECT_EQ(str(CommonData::N_HEXANE_SATURATED_LIQUID_EQN_1_VISCO), str(liquid.getEquation(1)));
  EXPECT_NEAR(2.931e-4, valueAt(liquid, P::VISCOSITY, 298.15), 1e-7);
  // The same number is expected just below and just above 418 K, so the pair checks the level of
  // both segments as well as their meeting.
  EXPECT_NEAR(1.0690e-4, valueAt(liquid, P::VISCOSITY, 417.9999), 1e-8);
  EXPECT_NEAR(1.0690e-4, valueAt(liquid, P::VISCOSITY, 418.0001), 1e-8);
  EXPECT_LT(valueAt(vapour, P::VISCOSITY, 400), valueAt(liquid, P::VISCOSITY, 400));
}

// The conductivity's fluid isobars: their own seventeen pressures, every
// other one up to 90 MPa estimated; all from the 2013 correlation, one
// citation text, but the 1988 measurements at 250 MPa.
const char* const CONDUCTIVITY[] = {"0.1 MPa", "10 MPa",  "20 MPa",  "30 MPa",  "40 MPa",  "50 MPa",
                                    "60 MPa",  "70 MPa",  "80 MPa",  "90 MPa",  "100 MPa", "120 MPa",
                                    "140 MPa", "160 MPa", "180 MPa", "200 MPa", "250 MPa"};

// The first isobar's reference serves as the yardstick: it is checked for the title once, and the
// other correlation sets, saturated and dilute ones included, must then equal it exactly.
TEST(OrganicsHydrocarbonsP010_Transport, ConductivityOfTheSaturatedStatesTheFluidAndTheDiluteGas) {
  const std::string correlation = str(fluid(P::THERMAL_CONDUCTIVITY, 0).getReference());
  EXPECT_NE(std::string::npos, correlation.find("Thermal Conductivity of n-Hexane"));
  // 17 is the number of CONDUCTIVITY entries and must change with the table, as must the 16 that
  // singles out its last row. With the three sets on phases 2, 3 and 4 they make the 20 counted
  // above.
  EXPECT_EQ(nullptr, run().find(HEXANE, P::THERMAL_CONDUCTIVITY, FLUID_PHASE, 17));
  for (int o = 0; o < 17; ++o) {
    SCOPED_TRACE(CONDUCTIVITY[o]);
    const BlockOfData& k = fluid(P::THERMAL_CONDUCTIVITY, o);
    const std::string label = Liquids::isobarLabel(CONDUCTIVITY[o]);
    EXPECT_EQ(label, run().orientationLabel(HEXANE, P::THERMAL_CONDUCTIVITY, FLUID_PHASE, o));
    // Odd rows 1, 3, 5, 7 and 9 are 10, 30, 50, 70 and 90 MPa. Without the upper bound, row 11
    // (120 MPa) would be taken as estimated too.
    const bool estimated = o % 2 == 1 && o <= 9;
    if (o < 16) {
      EXPECT_EQ(label + (estimated ? ESTIMATED : ""), str(k.getNote()));
      EXPECT_EQ(correlation, str(k.getReference()));
      EXPECT_EQ("980 990", str(k.getAddEditHistoryVersionStr()));
      // The 10 MPa isobar alone stops at 493.16 K.
      expectBreakpoints(k, {180, o == 1 ? 493.16 : 840.16});
    }
    // From 20 MPa on, conducting more with pressure at every temperature.
    if (o > 2 && o < 16) {
      // The comparison starts with 30 MPa against 20 MPa, since 20 against 10 would read the 10
      // MPa isobar at 600 K and 840.16 K, past its end. The outer temperatures are the limits of
      // the ranges compared.
      for (double T : {180.0, 300.0, 450.0, 600.0, 840.16})
        EXPECT_GT(valueAt(k, P::THERMAL_CONDUCTIVITY, T),
                  valueAt(fluid(P::THERMAL_CONDUCTIVITY, o - 1), P::THERMAL_CONDUCTIVITY, T))
            << T;
    }
  }
  // The 250 MPa set has its own source, note and shorter range, so it is left out of the loop's
  // checks and of the comparison with pressure.
  const BlockOfData& top = fluid(P::THERMAL_CONDUCTIVITY, 16);
  EXPECT_EQ(Liquids::isobarLabel("250 MPa") + ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C),
            str(top.getNote()));
  EXPECT_EQ(str(IJTP::IJTP_1988_FIVE_N_ALKANES_TC), str(top.getReference()));
  EXPECT_EQ("980", str(top.getAddEditHistoryVersionStr()));
  expectBreakpoints(top, {293, 373.16});
  for (int phase : {VAPOUR, SATURATED_LIQUID_PHASE, IDEAL_GAS_PHASE}) {
    const BlockOfData& d = run().at(HEXANE, P::THERMAL_CONDUCTIVITY, phase);
    // Outside the fluid isobars a set's note is just its phase label, with no pressure or suffix.
    EXPECT_EQ(run().phaseLabel(HEXANE, P::THERMAL_CONDUCTIVITY, phase), str(d.getNote())) << phase;
    EXPECT_EQ(correlation, str(d.getReference())) << phase;
  }
  EXPECT_EQ(str(PhaseOrientationNames::DILUTE_GAS), run().phaseLabel(HEXANE, P::THERMAL_CONDUCTIVITY, IDEAL_GAS_PHASE));
  // The liquid conducts some eight times the vapour at 300 K.
  EXPECT_GT(valueAt(run().at(HEXANE, P::THERMAL_CONDUCTIVITY, SATURATED_LIQUID_PHASE), P::THERMAL_CONDUCTIVITY, 300),
            5 * valueAt(run().at(HEXANE, P::THERMAL_CONDUCTIVITY, VAPOUR), P::THERMAL_CONDUCTIVITY, 300));
}

// Each specific heat is its heat capacity over 86.17 g/mol (the liquid)
// or 86.177 g/mol (the ideal gas), coefficient by coefficient.
TEST(OrganicsHydrocarbonsP010_Transport, HeatCapacityAndSpecificHeat) {
  for (const auto& pm : std::vector<std::pair<int, double>>{{LIQUID_PHASE, 86.17}, {IDEAL_GAS_PHASE, 86.177}}) {
    SCOPED_TRACE(pm.first);
    const BlockOfData& hc = run().at(HEXANE, P::HEAT_CAPACITY, pm.first);
    const BlockOfData& sh = run().at(HEXANE, P::SPECIFIC_HEAT, pm.first);
    // This must stop the test, not merely record a failure, because the loop below uses the heat
    // capacity's count to index the specific heat's temperatures.
    ASSERT_EQ(hc.getNumOfEqu(), sh.getNumOfEqu());
    EXPECT_EQ(str(hc.getNote()), str(sh.getNote()));
    EXPECT_EQ(str(hc.getReference()), str(sh.getReference()));
    // The bound is inclusive because n equations have n + 1 limiting temperatures.
    for (int k = 0; k <= hc.getNumOfEqu(); ++k) EXPECT_DOUBLE_EQ(hc.getTemperature(k), sh.getTemperature(k));
    const double lo = hc.getTemperature(0), hi = hc.getTemperature(hc.getNumOfEqu());
    for (int k = 0; k <= 10; ++k) {
      const double T = lo + (hi - lo) * k / 10;
      // For the liquid at 298.15 K, 46.9523 / 86.17 = 0.54488, the pair of values pinned below.
      // The tolerance is relative, so it is equally strict over the whole range.
      EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) / pm.second, valueAt(sh, P::SPECIFIC_HEAT, T),
                  1e-8 * valueAt(sh, P::SPECIFIC_HEAT, T))
          << T;
    }
  }
  EXPECT_EQ(str(run().at(HEXANE, P::DENSITY, VAPOUR).getReference()),
            str(run().at(HEXANE, P::HEAT_CAPACITY, LIQUID_PHASE).getReference()));
  // In cal/(mol-K): times 4.184 it is about 196.4 J/(mol-K), within the 1 % that the handbook test
  // allows around 195.6.
  EXPECT_NEAR(46.9523, valueAt(run().at(HEXANE, P::HEAT_CAPACITY, LIQUID_PHASE), P::HEAT_CAPACITY, 298.15), 1e-4);
  EXPECT_NEAR(0.544880, valueAt(run().at(HEXANE, P::SPECIFIC_HEAT, LIQUID_PHASE), P::SPECIFIC_HEAT, 298.15), 1e-6);
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(HEXANE, P::HEAT_CAPACITY, IDEAL_GAS_PHASE));
  EXPECT_EQ("990 992", str(run().at(HEXANE, P::HEAT_CAPACITY, IDEAL_GAS_PHASE).getAddEditHistoryVersionStr()));
}

// The diffusivity at one atmosphere, the bulk modulus, the surface tension,
// the vapour pressure of the saturated vapour (ln of mm Hg) and the
// refractive index, the record's last set.
TEST(OrganicsHydrocarbonsP010_Transport, DiffusivityBulkModulusSurfaceTensionVapourPressureRefractiveIndex) {
  const BlockOfData& dif = run().at(HEXANE, P::THERMAL_DIFFUSIVITY, LIQUID_PHASE, 0);
  // The note is the one-atmosphere label followed by how the value was derived, from conductivity,
  // specific heat and density.
  EXPECT_EQ(str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()) + ", " +
                str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
            str(dif.getNote()));
  EXPECT_EQ("948 990", str(dif.getAddEditHistoryVersionStr()));
  expectBreakpoints(dif, {255, 339.16});
  const BlockOfData& b = run().at(HEXANE, P::BULK_MODULUS, LIQUID_PHASE);
  EXPECT_EQ(str(CommonData::N_HEXANE_BULK_EQN), str(b.getEquation(0)));
  expectBreakpoints(b, {293, 313.16});
  const BlockOfData& st = run().at(HEXANE, P::SURFACE_TENSION, LIQUID_PHASE);
  EXPECT_EQ("in CC(N2)CC atmosphere", str(st.getNote()));
  EXPECT_NEAR(0.0184, valueAt(st, P::SURFACE_TENSION, 293), 1e-4);
  const BlockOfData& vp = run().at(HEXANE, P::VAPOR_PRESSURE, VAPOUR);
  EXPECT_EQ("saturated vapor pressure", str(vp.getNote()));
  EXPECT_EQ(str(run().at(HEXANE, P::DENSITY, VAPOUR).getReference()), str(vp.getReference()));
  EXPECT_EQ(8, (int)vp.getEquationType());
  // The equation is in ln, yet the value expected is the pressure itself in mm Hg. At the record's
  // boiling point of 341.9 K it is about 0.4 % above 760, so the fit is pinned here, not the ideal
  // atmosphere.
  EXPECT_NEAR(763.1, valueAt(vp, P::VAPOR_PRESSURE, run().record(0).getTbp()), 0.05);
  const BlockOfData& ri = run().at(HEXANE, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  EXPECT_EQ("measured at 589.3 nm", run().orientationLabel(HEXANE, P::REFRACTIVE_INDEX_VS_T, 0, 0));
  // The label shows the wavelength rounded to 589.3 nm while the set stores 589.26. The getter
  // serves several kinds of quantity, and for this property it gives the wavelength.
  EXPECT_DOUBLE_EQ(589.26, ri.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NEAR(1.37486, valueAt(ri, P::REFRACTIVE_INDEX_VS_T, 293), 1e-6);
}

}  // namespace
