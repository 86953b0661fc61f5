// Cyclohexene (zDefineOrganicsHydrocarbonsP023): its identity, the single
// density of the 1950 measurements, the phase-level sets (the ideal gas's
// specific heat per gram of 82.14 g/mol) and the refractive index against
// wavelength at 20 C to 30 C and against temperature at seven lines, the
// two runs agreeing.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/OrganicsHydrocarbonsP023_Support.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using RI = ConstantsForRefractiveIndexData;

// Pins one record's stored data with exact text matches and narrow numeric tolerances. Sets are
// fetched by material id, property, phase and, for the index curves, orientation, then evaluated
// with valueAt at a temperature or a wavelength. The three tests read the same loaded class
// through run() and change nothing in it, so their order does not matter. The last one compares
// two tabulations of the same index, which ties the orientations of both to LINES.
constexpr long CYCLOHEXENE = 17586;
const Fluids& run() { return classRun(23, 40, 3); }
// Takes no orientation, so it serves properties with one set in a phase; the index runs hold
// several sets in phase 0 and go through at() with an orientation.
const BlockOfData& set(int property, int phase) { return run().at(CYCLOHEXENE, property, phase); }

// The lines of the runs against temperature, orientation 0 the longest.
const double LINES[] = {RI::He_red_667p81_LINE_WAVELENGTH_NM,  RI::H_C_656p28_LINE_WAVELENGTH_NM,
                        RI::Na_nD_589p26_LINE_WAVELENGTH_NM,   RI::Hg_e_546p07_LINE_WAVELENGTH_NM,
                        RI::He_blue_501p57_LINE_WAVELENGTH_NM, RI::H_f_486p13_LINE_WAVELENGTH_NM,
                        RI::Hg_g_435p83_LINE_WAVELENGTH_NM};

TEST(OrganicsHydrocarbonsP023_Cyclohexene, IdentityAndCounts) {
  // Fetched by position, while set() looks up by id, so the identity check also shows that the
  // third record is cyclohexene.
  const Material& m = run().record(2);
  expectFluidIdentity(
      m, {CYCLOHEXENE, "CC(C6H10)CC (cyclohexene)", "110-83-8", "203-807-8", 6, 10, 0, 0, 0, 0, 170.0, 356.2, 82.145});
  EXPECT_EQ("", str(m.getMaterialNote()));
  // The totals must match the table below: six properties with one set, three curves against
  // wavelength and seven against temperature make 16, of which the density is the one single
  // point.
  EXPECT_EQ(15, countSets(m).curves);
  EXPECT_EQ(1, countSets(m).singles);
  const std::map<int, int> perProperty = {{P::DENSITY, 1},
                                          {P::THERMAL_CONDUCTIVITY, 1},
                                          {P::HEAT_CAPACITY, 1},
                                          {P::SPECIFIC_HEAT, 1},
                                          {P::VAPOR_PRESSURE, 1},
                                          {P::SURFACE_TENSION, 1},
                                          {P::REFRACTIVE_INDEX_VS_WL, 3},
                                          {P::REFRACTIVE_INDEX_VS_T, 7}};
  // Walking the whole property range, not just the map, makes a set filed under an unlisted
  // property fail against an expected 0. Curves and single points are added, so the density counts
  // as 1 although it has no curve.
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const auto it = perProperty.find(p);
    EXPECT_EQ(it == perProperty.end() ? 0 : it->second, countSets(m, p).curves + countSets(m, p).singles) << p;
  }
  const BlockOfData& rho = set(P::DENSITY, 1);
  EXPECT_TRUE(rho.isSinglePointData());
  // The identifier reads material, property, phase and orientation; -1 marks a set without
  // orientation.
  EXPECT_EQ("17586|24|1|-1", str(rho.getDatasetUniqueIdentifierStr()));
  EXPECT_NEAR(0.811, valueAt(rho, P::DENSITY, 293.15), 1e-12);
  EXPECT_EQ(str(ReferencesGovernment::JRNBS_V45_1950), str(rho.getReference()));
  EXPECT_EQ("room temperature value", str(rho.getNote()));
  EXPECT_EQ("988", str(rho.getAddEditHistoryVersionStr()));
}

TEST(OrganicsHydrocarbonsP023_Cyclohexene, PhaseLevelSets) {
  struct Row {
    int property, phase;
    FXString label, note, reference;
    const char* version;
    std::vector<double> x;
    int fit;
  };
  const Row ROWS[] = {
      {P::THERMAL_CONDUCTIVITY,
       1,
       PhaseOrientationNames::LIQUID_PHASE,
       ReferencesGovernment::NIST_CRC_HANDBOOK_2021_ABOVE_BP,
       ReferencesGovernment::NIST_CRC_HANDBOOK_2021,
       "988",
       {293, 373.16},
       0},
      {P::HEAT_CAPACITY,
       2,
       PhaseOrientationNames::IDEAL_GAS,
       ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_1986_BASE_NOTE,
       ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_1986,
       "990",
       {100, 700, 1500},
       0},
      {P::SPECIFIC_HEAT,
       2,
       PhaseOrientationNames::IDEAL_GAS,
       ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_1986_BASE_NOTE,
       ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_1986,
       "990",
       {100, 700, 1500},
       0},
      {P::VAPOR_PRESSURE,
       1,
       PhaseOrientationNames::SATURATED_LIQUID_PHASE,
       PhaseOrientationNames::SATURATED_LIQUID_PHASE,
       ReferencesThermo::PHYS_CHEM_REF_DATA_VP_1983,
       "990",
       {213, 364.5},
       8},
      {P::SURFACE_TENSION,
       1,
       PhaseOrientationNames::LIQUID_PHASE,
       ReferencesThermo::PHYS_CHEM_REF_DATA_1972_DIFF_CAP_RISE_METHOD,
       ReferencesThermo::PHYS_CHEM_REF_DATA_1972,
       "990",
       {278, 343.16},
       0},
  };
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.property);
    const BlockOfData& d = set(r.property, r.phase);
    EXPECT_EQ(str(r.label), run().phaseLabel(CYCLOHEXENE, r.property, r.phase));
    EXPECT_EQ(str(r.note), str(d.getNote()));
    EXPECT_EQ(str(r.reference), str(d.getReference()));
    EXPECT_EQ(r.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(r.fit, (int)d.getEquationType());
    expectBreakpoints(d, r.x);
  }
  const BlockOfData& hc = set(P::HEAT_CAPACITY, 2);
  // The curve changes equation at 700 K, so it is sampled just below and just above to show that
  // the two pieces meet.
  EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, 700 - 1e-6), valueAt(hc, P::HEAT_CAPACITY, 700 + 1e-6), 1e-2);
  // Heat capacity per mole over specific heat per gram leaves grams per mole, whatever energy unit
  // they share. 200 K and 1200 K test the two pieces and 700 K the joint. The 0.05 tolerance
  // leaves room for the record's own 82.145.
  for (double T : {200.0, 700.0, 1200.0})
    EXPECT_NEAR(82.14, valueAt(hc, P::HEAT_CAPACITY, T) / valueAt(set(P::SPECIFIC_HEAT, 2), P::SPECIFIC_HEAT, T), 0.05)
        << T;
}

TEST(OrganicsHydrocarbonsP023_Cyclohexene, RefractiveIndex) {
  const char* TESTED[] = {"tested at $$20C$$", "tested at $$25C$$", "tested at $$30C$$"};
  EXPECT_EQ(str(RI::MEASURED_IN_AIR), run().phaseLabel(CYCLOHEXENE, P::REFRACTIVE_INDEX_VS_WL, 0));
  EXPECT_EQ(str(RI::MEASURED_IN_AIR), run().phaseLabel(CYCLOHEXENE, P::REFRACTIVE_INDEX_VS_T, 0));
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(TESTED[o]);
    const BlockOfData& d = run().at(CYCLOHEXENE, P::REFRACTIVE_INDEX_VS_WL, 0, o);
    EXPECT_EQ(TESTED[o], run().orientationLabel(CYCLOHEXENE, P::REFRACTIVE_INDEX_VS_WL, 0, o));
    EXPECT_EQ(str(RI::MEASURED_IN_AIR), str(d.getNote()));
    EXPECT_EQ(str(ReferencesGovernment::JRNBS_V45_1950), str(d.getReference()));
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    // Orientation o steps by 5 C from 20 C: o = 2 gives 293.15 + 10 = 303.15 K, the 30 C label.
    EXPECT_DOUBLE_EQ(293.15 + 5 * o, d.getRefTemperatureK());
    // Breakpoints ascend, so the shortest line comes first, the reverse of LINES. The range ends
    // on the outermost lines, which keeps the seven lookups below inside it.
    expectBreakpoints(d, {RI::Hg_g_435p83_LINE_WAVELENGTH_NM, RI::He_red_667p81_LINE_WAVELENGTH_NM});
    // Each test temperature's curve is the lines' index there.
    for (int k = 0; k < 7; ++k) {
      EXPECT_NEAR(valueAt(run().at(CYCLOHEXENE, P::REFRACTIVE_INDEX_VS_T, 0, k), P::REFRACTIVE_INDEX_VS_T,
                          d.getRefTemperatureK()),
                  valueAt(d, P::REFRACTIVE_INDEX_VS_WL, LINES[k]), 1e-5)
          << LINES[k];
    }
  }
  for (int o = 0; o < 7; ++o) {
    SCOPED_TRACE(LINES[o]);
    const BlockOfData& d = run().at(CYCLOHEXENE, P::REFRACTIVE_INDEX_VS_T, 0, o);
    EXPECT_EQ(str(RI::getRIwavelengthLabelNote(LINES[o])),
              run().orientationLabel(CYCLOHEXENE, P::REFRACTIVE_INDEX_VS_T, 0, o));
    // For these curves the shared accessor carries the wavelength; it ties orientation o to
    // LINES[o], on which the comparison above relies.
    EXPECT_DOUBLE_EQ(LINES[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(str(RI::MEASURED_IN_AIR), str(d.getNote()));
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {293.15, 303.15});
  }
  EXPECT_EQ("measured at 656.3 nm", run().orientationLabel(CYCLOHEXENE, P::REFRACTIVE_INDEX_VS_T, 0, 1));
  // Orientation 2 is the sodium line at 589.26 nm and orientation 0 below is the 20 C curve, so
  // one index is reached by either route. The fixed number matters because the cross-check alone
  // would pass if both runs were shifted alike.
  EXPECT_NEAR(1.44654, valueAt(run().at(CYCLOHEXENE, P::REFRACTIVE_INDEX_VS_T, 0, 2), P::REFRACTIVE_INDEX_VS_T, 293.15),
              5e-6);
  EXPECT_NEAR(1.44654,
              valueAt(run().at(CYCLOHEXENE, P::REFRACTIVE_INDEX_VS_WL, 0, 0), P::REFRACTIVE_INDEX_VS_WL, 589.26), 5e-6);
}

}  // namespace
