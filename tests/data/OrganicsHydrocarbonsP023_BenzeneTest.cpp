// Benzene (zDefineOrganicsHydrocarbonsP023): the class's separator and two
// records, benzene's identity and counts, its liquid isobars of 0.1 MPa to
// 60 MPa and the saturated liquid (density, dL/L, MTE and CTE) under their
// labels, notes, references and version codes, the expansion each density
// gives, the viscosity isobars of 0.1 MPa to 170 MPa rising with pressure,
// and the phase-level sets of the liquid, the saturated states and the
// ideal gas.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "data/OrganicsHydrocarbonsP023_Support.h"
#include "notes/CommonData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/References.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Aromatics::IsobarText;
using Liquids::LIQUID_PHASE;
using IJTP = ReferencesInternationalJournalOfThermophysics;

constexpr long BENZENE = 2116;
// The run holds three records, and the tests reach benzene either by position, as record(1), or by
// its unique ID.
const Fluids& run() { return classRun(23, 40, 3); }
// Fetches a set held under an orientation of the liquid phase, such as one pressure or the
// saturated liquid.
const BlockOfData& isobar(int property, int o) { return run().at(BENZENE, property, LIQUID_PHASE, o); }
// Fetches a set held by the phase itself. Its identifier ends in -1, where that of an isobar ends
// in its orientation.
const BlockOfData& set(int property, int phase) { return run().at(BENZENE, property, phase); }

// The page of benzene in the chemical database.
std::string database() {
  // The result is compared for equality with whole references, so both the name in front and the
  // page must match the record exactly.
  return str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP) +
         "https://cameochemicals.noaa.gov/chemical/2577";
}
const std::string SATURATED = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
// This and DERIVED begin with a comma because they are appended to a label or to each other. Their
// order matters, as the notes are compared as whole strings.
const std::string EXTRAPOLATED = ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
const std::string DERIVED = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);

// The separator comes first, then benzene, then record 17586. The separator has -1 for its ID and
// no data sets, yet it still carries the element family.
TEST(OrganicsHydrocarbonsP023_Benzene, TheSeparatorAndTheTwoRecords) {
  EXPECT_EQ(run().start() + 3, run().end());
  const Material& s = run().record(0);
  EXPECT_EQ(-1, s.getUniqueID());
  EXPECT_EQ("-----", str(s.getFullName()));
  EXPECT_EQ("C H", str(s.getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(s));
  EXPECT_EQ(17586, run().record(2).getUniqueID());
}

TEST(OrganicsHydrocarbonsP023_Benzene, IdentityAndCounts) {
  const Material& m = run().record(1);
  // Two of these numbers return in the last test: 353.3 K, where the vapour pressure must be near
  // one atmosphere, and 78.11, the ratio of heat capacity to specific heat.
  expectFluidIdentity(
      m, {BENZENE, "CC(C6H6)CC (benzene)", "71-43-2", "200-753-7", 6, 6, 562.1, 4.89, 0, 0, 278.7, 353.3, 78.11});
  // The 90 curves are 20 expansion and density sets of the liquid (4 properties in 5
  // orientations), 29 liquid viscosities, 11 phase-level sets and 30 refractive-index sets.
  EXPECT_EQ(90, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  // Density and viscosity each count one set more than their liquid orientations, 5 + 1 and 29 +
  // 1, because phase 2 has one of its own.
  const std::map<int, int> perProperty = {{P::DENSITY, 6},
                                          {P::DL_L, 5},
                                          {P::MTE, 5},
                                          {P::CTE, 5},
                                          {P::VISCOSITY, 30},
                                          {P::VAPOR_PRESSURE, 1},
                                          {P::SURFACE_TENSION, 1},
                                          {P::THERMAL_CONDUCTIVITY, 2},
                                          {P::THERMAL_DIFFUSIVITY, 1},
                                          {P::HEAT_CAPACITY, 2},
                                          {P::SPECIFIC_HEAT, 2},
                                          {P::REFRACTIVE_INDEX_VS_WL, 14},
                                          {P::REFRACTIVE_INDEX_VS_T, 16}};
  // The loop runs over every property and not just those in the map, so a curve added under an
  // unlisted property fails against the expected 0.
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const auto it = perProperty.find(p);
    EXPECT_EQ(it == perProperty.end() ? 0 : it->second, countSets(m, p).curves) << p;
  }
  EXPECT_EQ("2116|24|2|-1", str(set(P::DENSITY, 2).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("2116|26|1|27", str(isobar(P::VISCOSITY, 27).getDatasetUniqueIdentifierStr()));
}

// Orientations 0 to 3 are the isobars of 0.1, 20, 40 and 60 MPa, 4 the
// saturated liquid; one atmosphere from the database page, the others of
// the 1991 measurements extrapolated from 25 C.
TEST(OrganicsHydrocarbonsP023_Benzene, DensityAndExpansionIsobars) {
  // The index is the orientation, so the loop below, which starts at 1, begins with 20 MPa.
  const char* PRESSURES[] = {"0.1 MPa", "20 MPa", "40 MPa", "60 MPa"};
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) {
    // dL/L and MTE are measured from a reference temperature and must store 293 K. Density and CTE
    // need none and store 0.
    const double refT = p == P::DL_L || p == P::MTE ? 293 : 0;
    // The density is the source of the other three properties, so it alone has no note of being
    // calculated from density.
    const std::string tail = p == P::DENSITY ? "" : DERIVED;
    const std::string atm = Liquids::isobarLabel("0.1 MPa");
    // The isobar of 0.1 MPa has its own range, 285 K to 352 K, and no extrapolation note, unlike
    // the higher pressures.
    Aromatics::expectIsobar(
        run(), BENZENE, p, 0,
        {atm, atm + tail, database(), str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 982", refT, {285, 352}});
    for (int o = 1; o < 4; ++o) {
      const std::string label = Liquids::isobarLabel(PRESSURES[o]);
      Aromatics::expectIsobar(run(), BENZENE, p, o,
                              {label,
                               label + EXTRAPOLATED + (p == P::DENSITY ? ", transient hot-wire method" : DERIVED),
                               str(IJTP::IJTP_P449_1991),
                               "982",
                               refT,
                               {293, 373.16}});
    }
    // Here the derivation comes before the extrapolation in the note, the reverse of the isobars
    // above. For the density the tail is empty, which leaves only the extrapolation.
    Aromatics::expectIsobar(run(), BENZENE, p, 4,
                            {SATURATED,
                             SATURATED + tail + EXTRAPOLATED,
                             str(IJTP::IJTP_V_1981),
                             "988",
                             refT,
                             {CommonData::BENZENE_SATURATED_LIQUID_T0, CommonData::BENZENE_SATURATED_LIQUID_T1}});
    // Orientation 4 must be the last, so a further isobar added to any of the four properties
    // fails here.
    EXPECT_EQ(nullptr, run().find(BENZENE, p, LIQUID_PHASE, 5)) << p;
  }
  EXPECT_EQ(str(CommonData::BENZENE_SATURATED_LIQUID_EQN_DL_L), str(isobar(P::DL_L, 4).getEquation(0)));
  EXPECT_EQ("2116|24|1|0", str(isobar(P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
}

// Each isobar's dL/L, MTE and CTE are those its density gives; the liquid
// grows denser with pressure and expands less.
TEST(OrganicsHydrocarbonsP023_Benzene, ExpansionOfEachDensityAndCompression) {
  for (int o = 0; o <= 4; ++o) {
    SCOPED_TRACE(o);
    // The range is read from each density because it differs: 285 K to 352 K at 0.1 MPa but 293 K
    // to 373.16 K at the higher pressures. Index 1 is the upper end, as these curves have a single
    // segment.
    const double lo = isobar(P::DENSITY, o).getTemperature(0), hi = isobar(P::DENSITY, o).getTemperature(1);
    // The points are the middle and the top of the range, 318.5 K and 352 K for the first isobar.
    // The bottom is not among them: where it is 293 K, the reference temperature, a mean expansion
    // would be 0 divided by 0.
    expectExpansionOfDensity(isobar(P::DENSITY, o), isobar(P::DL_L, o), isobar(P::CTE, o), isobar(P::MTE, o),
                             {(lo + hi) / 2, hi}, 5e-3);
    // The supplied 20 MPa and 40 MPa cubics within 1e-6, the given ones
    // within their own 2e-5.
    Aromatics::expectDLLOfDensity(isobar(P::DENSITY, o), isobar(P::DL_L, o), {lo, 320, hi},
                                  o == 1 || o == 2 ? 1e-6 : 2e-5);
  }
  // Each isobar is compared with the one below it, so the loop starts at 1. It stops before 4,
  // since the saturated liquid is not a higher pressure. The temperatures from 293 K to 352 K lie
  // within all four ranges.
  for (int o = 1; o < 4; ++o) {
    for (double T : {293.0, 320.0, 352.0})
      EXPECT_GT(valueAt(isobar(P::DENSITY, o), P::DENSITY, T), valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, T)) << o;
    EXPECT_LT(valueAt(isobar(P::DL_L, o), P::DL_L, 352), valueAt(isobar(P::DL_L, o - 1), P::DL_L, 352)) << o;
  }
  // The densities at 0.1 MPa and of the saturated liquid differ by only 2.1e-4 here, so a
  // tolerance of 1e-6 still tells the two sets apart if they are swapped.
  EXPECT_NEAR(0.879158, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 293.15), 1e-6);
  EXPECT_NEAR(0.878949, valueAt(isobar(P::DENSITY, 4), P::DENSITY, 293.15), 1e-6);
}

// Orientation 0 from the database page (0.1 MPa), 1 to 27 of the 1991
// measurements at 5 MPa to 170 MPa (from 323 K above 80 MPa), each with the
// 1997 article; orientation 28 the saturated liquid.
TEST(OrganicsHydrocarbonsP023_Benzene, ViscosityIsobars) {
  // The article follows the main reference after the separator for orientations 0 to 27. The
  // saturated liquid cites its 1981 source alone.
  const std::string article =
      str(NoteAndReference::getReferenceSeparator()) +
      "TT(Viscosity of toluene and benzene under high pressure)TT, International Journal of Thermophysics (1997)";
  const std::string atm = Liquids::isobarLabel("0.1 MPa");
  Aromatics::expectIsobar(run(), BENZENE, P::VISCOSITY, 0,
                          {atm, atm, database() + article, "908 952", 0, {285, 348.16}});
  for (int o = 1; o <= 27; ++o) {
    // The pressure rises by 5 MPa up to orientation 20 and by 10 MPa after it: 16 gives 80 MPa, 20
    // gives 100, 21 gives 110 and 27 gives 170.
    const double p = o <= 20 ? 5.0 * o : 100.0 + 10 * (o - 20);
    const std::string label = Liquids::isobarLabel(Alkanes::mpa(p));
    Aromatics::expectIsobar(
        run(), BENZENE, P::VISCOSITY, o,
        {label, label, str(IJTP::IJTP_P449_1991) + article, "982", 0, {o <= 16 ? 293.0 : 323.0, 348.16}});
  }
  // The top label is also checked against a pressure written out in full, which does not depend on
  // the formula in the loop.
  EXPECT_EQ(str(UserLabels::getPressureMeasuredAtLabel("170 MPa")),
            run().orientationLabel(BENZENE, P::VISCOSITY, LIQUID_PHASE, 27));
  Aromatics::expectIsobar(run(), BENZENE, P::VISCOSITY, 28,
                          {SATURATED,
                           SATURATED + EXTRAPOLATED,
                           str(IJTP::IJTP_V_1981),
                           "988",
                           0,
                           {CommonData::BENZENE_SATURATED_LIQUID_T0, CommonData::BENZENE_SATURATED_LIQUID_T1}});
  for (int o = 0; o <= 28; ++o) {
    const BlockOfData& d = isobar(P::VISCOSITY, o);
    EXPECT_EQ(9, (int)d.getEquationType()) << o;
    // The lower end is read from the set because the curves start at 285 K, 293 K or 323 K. The
    // upper point, 348.16 K, is the end of all the isobars.
    EXPECT_LT(valueAt(d, P::VISCOSITY, 348.16), valueAt(d, P::VISCOSITY, d.getTemperature(0))) << o;
    // Orientation 0 has no isobar below it, and 28 is the saturated liquid, which does not
    // continue the rising pressures. The 335 K of the comparison is inside the shorter ranges that
    // start at 323 K too.
    if (o > 0 && o < 28) {
      EXPECT_GT(valueAt(d, P::VISCOSITY, 335), valueAt(isobar(P::VISCOSITY, o - 1), P::VISCOSITY, 335)) << o;
    }
  }
  EXPECT_NEAR(6.47995e-4, valueAt(isobar(P::VISCOSITY, 0), P::VISCOSITY, 293.15), 1e-9);
  EXPECT_NEAR(6.49852e-4, valueAt(isobar(P::VISCOSITY, 28), P::VISCOSITY, 293.15), 1e-9);
}

// The phase-level sets: the saturated vapour's density, the vapour
// pressure of the saturated liquid, the surface tension, the liquid's
// conductivity, diffusivity and caloric sets, and the ideal gas at 1 bar.
TEST(OrganicsHydrocarbonsP023_Benzene, PhaseLevelSets) {
  // In a row, x lists the breakpoints, so three values mean two segments, and fit is the equation
  // type the set must report.
  struct Row {
    int property, phase;
    FXString label;
    std::string note, reference, version;
    std::vector<double> x;
    int fit;
  };
  const std::string v = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  const std::string gas = str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE);
  const std::string nasa = str(ReferencesThermo::NASA_TM_4513);
  // Phase 1 is the liquid and phase 2 the vapour or gas. Each set is looked up by property and
  // phase, so the order of the rows does not matter.
  const Row ROWS[] = {
      {P::DENSITY, 2, PhaseOrientationNames::SATURATED_VAPOR_PHASE, "", database(), "990", {283, 373.16}, 0},
      {P::VISCOSITY, 2, PhaseOrientationNames::GAS_PHASE, gas, nasa, v, {293, 1000, 5000}, 0},
      {P::VAPOR_PRESSURE,
       1,
       PhaseOrientationNames::SATURATED_LIQUID_PHASE,
       "",
       str(ReferencesThermo::PHYS_CHEM_REF_DATA_VP_1983),
       v + " 990",
       {280, 407, 563.16},
       8},
      {P::SURFACE_TENSION,
       1,
       PhaseOrientationNames::LIQUID_PHASE,
       "measured in air",
       str(References::FPE_2013),
       v,
       {CommonData::BENZENE_LIQUID_ST_T0, CommonData::BENZENE_LIQUID_ST_T1},
       0},
      {P::THERMAL_CONDUCTIVITY,
       1,
       PhaseOrientationNames::LIQUID_PHASE,
       str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021_ABOVE_BP),
       Liquids::joined({FXString(database().c_str()), ReferencesGovernment::NIST_CRC_HANDBOOK_2021}),
       v + " 988",
       {293, 373.16},
       0},
      {P::THERMAL_DIFFUSIVITY,
       1,
       PhaseOrientationNames::LIQUID_PHASE,
       str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
       database(),
       v,
       {293, 311},
       0},
      {P::THERMAL_CONDUCTIVITY, 2, PhaseOrientationNames::GAS_PHASE, gas, nasa, v, {293, 1000, 5000}, 0},
      {P::HEAT_CAPACITY, 2, PhaseOrientationNames::GAS_PHASE, gas, nasa, v, {200, 1000, 5500}, 0},
      {P::SPECIFIC_HEAT, 2, PhaseOrientationNames::GAS_PHASE, gas, nasa, v, {200, 1000, 5500}, 0},
      {P::SPECIFIC_HEAT, 1, PhaseOrientationNames::LIQUID_PHASE, "", database(), v, {280, 311}, 0},
      {P::HEAT_CAPACITY, 1, PhaseOrientationNames::LIQUID_PHASE, "", database(), v, {280, 311}, 0},
  };
  for (const Row& r : ROWS) {
    SCOPED_TRACE(testing::Message() << r.property << " in phase " << r.phase);
    const BlockOfData& d = set(r.property, r.phase);
    EXPECT_EQ(str(r.label), run().phaseLabel(BENZENE, r.property, r.phase));
    EXPECT_EQ(r.note, str(d.getNote()));
    EXPECT_EQ(r.reference, str(d.getReference()));
    EXPECT_EQ(r.version, str(d.getAddEditHistoryVersionStr()));
    // Only the vapour pressure has a fit type other than 0. It is 8, as for the vapour pressures
    // of the alkenes.
    EXPECT_EQ(r.fit, (int)d.getEquationType());
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    expectBreakpoints(d, r.x);
  }
  EXPECT_EQ(str(CommonData::BENZENE_LIQUID_EQN_ST), str(set(P::SURFACE_TENSION, 1).getEquation(0)));
  EXPECT_NEAR(2.88992e-2, valueAt(set(P::SURFACE_TENSION, 1), P::SURFACE_TENSION, 293.15), 1e-7);
  // At the stored boiling point the curve gives about 762 mm Hg, close to the 760 of one
  // atmosphere. The tight tolerance guards the curve itself, not that agreement.
  EXPECT_NEAR(761.948, valueAt(set(P::VAPOR_PRESSURE, 1), P::VAPOR_PRESSURE, 353.3), 1e-3);
  // The two-segment sets meet at their inner breakpoints.
  const std::pair<int, int> TWO_SEGMENTS[] = {{P::VAPOR_PRESSURE, 1},
                                              {P::VISCOSITY, 2},
                                              {P::THERMAL_CONDUCTIVITY, 2},
                                              {P::HEAT_CAPACITY, 2},
                                              {P::SPECIFIC_HEAT, 2}};
  // A new set with more than one inner breakpoint would need more than this loop, which looks only
  // at index 1.
  for (const auto& pq : TWO_SEGMENTS) {
    const BlockOfData& d = set(pq.first, pq.second);
    // The curve is read just below and just above the breakpoint, so that each value comes from
    // its own segment. For the vapour pressure, that is 1e-6 K either side of 407 K.
    const double x = d.getTemperature(1), a = valueAt(d, pq.first, x - 1e-6), b = valueAt(d, pq.first, x + 1e-6);
    // The permitted jump is 0.2 percent of the value, because the properties differ by many orders
    // of magnitude and no single absolute tolerance would suit them.
    EXPECT_NEAR(a, b, 2e-3 * std::fabs(a)) << pq.first << " at " << x;
  }
  // Heat capacity over specific heat is the molar mass in both phases.
  for (int phase : {1, 2})
    for (double T : {290.0, 300.0})
      EXPECT_NEAR(78.11,
                  valueAt(set(P::HEAT_CAPACITY, phase), P::HEAT_CAPACITY, T) /
                      valueAt(set(P::SPECIFIC_HEAT, phase), P::SPECIFIC_HEAT, T),
                  0.1)
          << phase << " at " << T;
}

}  // namespace
