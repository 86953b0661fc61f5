// Toluene (zDefineOrganicsHydrocarbonsP024): the viscosity at one
// atmosphere, on 42 isobars of 5 MPa to 425 MPa (each with its sources and
// method) and along saturation, of the ideal gas, the vapour and the
// saturated vapour; the surface tension; and the refractive index of the
// 1950 measurements against wavelength and temperature, the two agreeing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/OrganicsHydrocarbonsP023_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Alkanes::mpa;
using Liquids::LIQUID_PHASE;
using IJTP = ReferencesInternationalJournalOfThermophysics;
using RI = ConstantsForRefractiveIndexData;

// Checks one record's viscosity, surface tension and refractive index sets against literal
// expectations. The sets come out of the shared container that run() returns, addressed by
// property, phase and, where a phase holds several curves, orientation. Labels, notes, references
// and version strings are compared as text, while curves are evaluated at chosen points to pin
// values, trends and the joins between segments. The refractive index test also plays its two
// families against each other, one tabulated by wavelength and one by temperature. The tests share
// no state but run(), so their order does not matter.
constexpr long TOLUENE = 3427;
// The arguments are the class number, the index the class is loaded at and its number of records.
const Fluids& run() { return classRun(24, 40, 1); }
// The orientation is the isobar's place in the pressure table: 0 is one atmosphere, 1 to 42 follow
// pressure(), and 43 is the saturation curve. Absence has to be tested with find(), which gives a
// null pointer.
const BlockOfData& isobar(int o) { return run().at(TOLUENE, P::VISCOSITY, LIQUID_PHASE, o); }
// For phases holding a single curve without an orientation; the identifiers of such sets end in
// -1.
const BlockOfData& set(int property, int phase) { return run().at(TOLUENE, property, phase); }

// 5 MPa to 100 MPa by 5, 110 MPa to 250 MPa by 10, 275 MPa to 425 MPa by 25.
double pressure(int o) { return o <= 20 ? 5.0 * o : o <= 35 ? 100.0 + 10 * (o - 20) : 250.0 + 25 * (o - 35); }

// Cited by all the isobars 0 to 42, and the sole reference from orientation 36 on.
const FXString ELEVATED =
    "TT(Viscosity of liquid toluene at elevated pressures)TT, International Journal of Thermophysics (1995)";

TEST(OrganicsHydrocarbonsP024_ViscosityAndIndex, LiquidViscosity) {
  const std::string atm = Liquids::isobarLabel("0.1 MPa");
  Aromatics::expectIsobar(
      run(), TOLUENE, P::VISCOSITY, 0,
      {atm,
       atm + ", converted from the kinematic viscosity, the density was extrapolated from $$-10C$$ to $$-55C$$, "
             "Ubbelodhe capillary viscometer",
       Liquids::joined(
           {"TT(Viscosity of liquid toluene in the temperature range 25 to 75 C)TT, International Journal of "
            "Thermophysics (1987)",
            "TT(Measurements of the viscosity of liquid toluene in the temperature range 218 to 378 K)TT, "
            "International Journal of Thermophysics (1991)",
            ELEVATED}),
       "980 982",
       0,
       {218, 378.16}});
  // Added to the note of all 42 elevated isobars, since they all start at 293 K.
  const std::string extrapolated = ", " + str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C);
  // Starts at 1 because pressure(0) would give 0 rather than 0.1 MPa; the atmospheric isobar has
  // its own expectation above.
  for (int o = 1; o <= 42; ++o) {
    const std::string label = Liquids::isobarLabel(mpa(pressure(o)));
    // The method changes one isobar before the references and the temperature range do:
    // orientation 34 is 240 MPa, while 35, at 250 MPa, is sinker only but still cites two papers
    // and reaches 348.16 K.
    const std::string method = o <= 34 ? ", transient hot-wire and sinker methods" : ", sinker method";
    // Three papers up to 60 MPa (orientation 12), two up to 250 MPa (35), one above.
    const std::string ref = o <= 12
                                ? Liquids::joined({IJTP::IJTP_P449_1991, IJTP::IJTP_2004_HYDROCARBON_VISCO, ELEVATED})
                            : o <= 35 ? Liquids::joined({IJTP::IJTP_P449_1991, ELEVATED})
                                      : str(ELEVATED);
    Aromatics::expectIsobar(run(), TOLUENE, P::VISCOSITY, o,
                            {label, label + extrapolated + method, ref, "982", 0, {293, o <= 35 ? 348.16 : 323.16}});
  }
  // Guards the pressure formula at its far end: 250 + 25 * (42 - 35) = 425. The earlier branches
  // end at 5 * 20 = 100 and 100 + 10 * 15 = 250.
  EXPECT_DOUBLE_EQ(425, pressure(42));
  const std::string sat = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  // The saturation curve shares the liquid phase with the isobars and takes the orientation after
  // the last of them. Its four breakpoints make three segments, joined at 340 K and 460 K.
  Aromatics::expectIsobar(run(), TOLUENE, P::VISCOSITY, 43,
                          {sat,
                           sat + ", " + str(ReferencesThermo::PHYS_CHEM_REF_DATA_2015_BASE_NOTE),
                           str(ReferencesThermo::PHYS_CHEM_REF_DATA_2015),
                           "988 990",
                           0,
                           {200, 340, 460, 580}});
  EXPECT_EQ(nullptr, run().find(TOLUENE, P::VISCOSITY, LIQUID_PHASE, 44));
  for (int o = 0; o <= 43; ++o) {
    const BlockOfData& d = isobar(o);
    EXPECT_EQ(o == 43 ? 8 : 9, (int)d.getEquationType()) << o;
    // 295 K and 320 K lie inside all 44 ranges, the narrowest being 293 K to 323.16 K.
    EXPECT_LT(valueAt(d, P::VISCOSITY, 320), valueAt(d, P::VISCOSITY, 295)) << o;
    // Viscosity must rise with pressure, so two isobars stored in swapped places fail here.
    // Orientation 0 has no predecessor and 43 has no fixed pressure, hence both are left out.
    if (o > 0 && o < 43) { EXPECT_GT(valueAt(d, P::VISCOSITY, 310), valueAt(isobar(o - 1), P::VISCOSITY, 310)) << o; }
  }
  // The identifier reads record, property, phase, orientation.
  EXPECT_EQ("3427|26|1|42", str(isobar(42).getDatasetUniqueIdentifierStr()));
  EXPECT_NEAR(6.09579e-4, valueAt(isobar(1), P::VISCOSITY, 293), 1e-9);
  EXPECT_NEAR(5.90749e-4, valueAt(isobar(0), P::VISCOSITY, 293), 1e-9);
  // The tolerance is ten times wider because the value is about ten times larger, which keeps the
  // relative precision near 2e-6.
  EXPECT_NEAR(5.78798e-3, valueAt(isobar(42), P::VISCOSITY, 293), 1e-8);
  // Stepping 1e-7 K to either side of a join evaluates both neighbouring segments, so a jump
  // between them shows up.
  for (double x : {340.0, 460.0}) {
    EXPECT_NEAR(valueAt(isobar(43), P::VISCOSITY, x - 1e-7), valueAt(isobar(43), P::VISCOSITY, x + 1e-7), 1e-9) << x;
  }
  // Continuity alone would still hold if both segments were shifted together; these values fix the
  // level at the joins.
  EXPECT_NEAR(3.55677e-4, valueAt(isobar(43), P::VISCOSITY, 340), 1e-9);
  EXPECT_NEAR(1.49743e-4, valueAt(isobar(43), P::VISCOSITY, 460), 1e-9);
}

TEST(OrganicsHydrocarbonsP024_ViscosityAndIndex, GasVapourAndSurfaceTension) {
  struct Row {
    int property, phase;
    FXString label;
    std::string note, reference, version;
    std::vector<double> x;
    int fit;
  };
  const std::string v = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  // Entries are filled by position, so they must follow the field order of Row. An empty note
  // means the set must show none.
  const Row ROWS[] = {
      {P::VISCOSITY,
       2,
       PhaseOrientationNames::GAS_PHASE,
       str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE),
       str(ReferencesThermo::NASA_TM_4513),
       v,
       {293, 1000, 5000},
       0},
      {P::VISCOSITY, 3, PhaseOrientationNames::VAPOR_PHASE, "", str(IJTP::IJTP_2001), v, {263, 383.16}, 0},
      {P::VISCOSITY,
       4,
       PhaseOrientationNames::SATURATED_VAPOR_PHASE,
       str(PhaseOrientationNames::SATURATED_VAPOR_PHASE) + ", " +
           str(ReferencesThermo::PHYS_CHEM_REF_DATA_2015_BASE_NOTE),
       str(ReferencesThermo::PHYS_CHEM_REF_DATA_2015),
       "990",
       {200, 480, 580},
       8},
      {P::SURFACE_TENSION,
       1,
       PhaseOrientationNames::LIQUID_PHASE,
       "in C7H8 vapor",
       str(IJTP::IJTP_2001),
       v,
       {263, 383.16},
       0},
  };
  for (const Row& r : ROWS) {
    SCOPED_TRACE(testing::Message() << r.property << " in phase " << r.phase);
    const BlockOfData& d = set(r.property, r.phase);
    EXPECT_EQ(str(r.label), run().phaseLabel(TOLUENE, r.property, r.phase));
    EXPECT_EQ(r.note, str(d.getNote()));
    EXPECT_EQ(r.reference, str(d.getReference()));
    EXPECT_EQ(r.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(r.fit, (int)d.getEquationType());
    expectBreakpoints(d, r.x);
  }
  EXPECT_EQ("3427|26|2|-1", str(set(P::VISCOSITY, 2).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("3427|26|4|-1", str(set(P::VISCOSITY, 4).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("3427|38|1|-1", str(set(P::SURFACE_TENSION, 1).getDatasetUniqueIdentifierStr()));
  // Both sides of the 480 K join are held to the same number, which checks level and continuity at
  // once.
  EXPECT_NEAR(1.09650e-5, valueAt(set(P::VISCOSITY, 4), P::VISCOSITY, 480 - 1e-7), 1e-10);
  EXPECT_NEAR(1.09650e-5, valueAt(set(P::VISCOSITY, 4), P::VISCOSITY, 480 + 1e-7), 1e-10);
  EXPECT_NEAR(2.78264e-2, valueAt(set(P::SURFACE_TENSION, 1), P::SURFACE_TENSION, 293.15), 1e-7);
  const BlockOfData& gas = set(P::VISCOSITY, 2);
  // The ideal gas segments are only required to meet within 0.2 % at 1000 K, far looser than the
  // saturated vapour's join.
  EXPECT_NEAR(valueAt(gas, P::VISCOSITY, 1000 - 1e-7), valueAt(gas, P::VISCOSITY, 1000 + 1e-7),
              2e-3 * valueAt(gas, P::VISCOSITY, 1000));
}

TEST(OrganicsHydrocarbonsP024_ViscosityAndIndex, RefractiveIndex) {
  // Ordered from the longest wavelength to the shortest; the position is also the orientation of
  // the matching temperature curve, so reordering breaks the lookups below.
  const double LINES[] = {RI::He_red_667p81_LINE_WAVELENGTH_NM,  RI::H_C_656p28_LINE_WAVELENGTH_NM,
                          RI::Na_nD_589p26_LINE_WAVELENGTH_NM,   RI::Hg_e_546p07_LINE_WAVELENGTH_NM,
                          RI::He_blue_501p57_LINE_WAVELENGTH_NM, RI::H_f_486p13_LINE_WAVELENGTH_NM,
                          RI::Hg_g_435p83_LINE_WAVELENGTH_NM};
  const char* TESTED[] = {"tested at $$20C$$", "tested at $$25C$$", "tested at $$30C$$"};
  for (int p : {P::REFRACTIVE_INDEX_VS_WL, P::REFRACTIVE_INDEX_VS_T})
    EXPECT_EQ(str(RI::MEASURED_IN_AIR), run().phaseLabel(TOLUENE, p, 0)) << p;
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(TESTED[o]);
    const BlockOfData& d = run().at(TOLUENE, P::REFRACTIVE_INDEX_VS_WL, 0, o);
    EXPECT_EQ(TESTED[o], run().orientationLabel(TOLUENE, P::REFRACTIVE_INDEX_VS_WL, 0, o));
    EXPECT_EQ(str(RI::MEASURED_IN_AIR), str(d.getNote()));
    EXPECT_EQ(str(ReferencesGovernment::JRNBS_V44_1950), str(d.getReference()));
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    // Gives 293.15, 298.15 and 303.15 K, matching the 20, 25 and 30 C labels.
    EXPECT_DOUBLE_EQ(293.15 + 5 * o, d.getRefTemperatureK());
    // Breakpoints ascend, so the shortest wavelength comes first, opposite to LINES.
    expectBreakpoints(d, {RI::Hg_g_435p83_LINE_WAVELENGTH_NM, RI::He_red_667p81_LINE_WAVELENGTH_NM});
    for (int k = 0; k < 7; ++k) {
      // The same index is reached two ways: line k's temperature curve at this set's temperature,
      // and this set's curve at line k's wavelength. At 589.26 nm the index falls by 0.00567 from
      // 20 C to 30 C, so a set filed 5 K off would miss by about 0.0028, far beyond 3e-5.
      EXPECT_NEAR(
          valueAt(run().at(TOLUENE, P::REFRACTIVE_INDEX_VS_T, 0, k), P::REFRACTIVE_INDEX_VS_T, d.getRefTemperatureK()),
          valueAt(d, P::REFRACTIVE_INDEX_VS_WL, LINES[k]), 3e-5)
          << LINES[k];
    }
  }
  for (int o = 0; o < 7; ++o) {
    const BlockOfData& d = run().at(TOLUENE, P::REFRACTIVE_INDEX_VS_T, 0, o);
    EXPECT_EQ(str(RI::getRIwavelengthLabelNote(LINES[o])),
              run().orientationLabel(TOLUENE, P::REFRACTIVE_INDEX_VS_T, 0, o));
    EXPECT_DOUBLE_EQ(LINES[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(str(RI::MEASURED_IN_AIR), str(d.getNote()));
    EXPECT_EQ(str(ReferencesGovernment::JRNBS_V44_1950), str(d.getReference()));
    expectBreakpoints(d, {293.15, 303.15});
  }
  // Literal text, because the loop only compares labels with the function that builds them; 656.28
  // appears rounded to 656.3.
  EXPECT_EQ("measured at 656.3 nm", run().orientationLabel(TOLUENE, P::REFRACTIVE_INDEX_VS_T, 0, 1));
  EXPECT_EQ("measured at 667.8 nm", run().orientationLabel(TOLUENE, P::REFRACTIVE_INDEX_VS_T, 0, 0));
  EXPECT_EQ("3427|46|0|6", str(run().at(TOLUENE, P::REFRACTIVE_INDEX_VS_T, 0, 6).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("3427|45|0|2", str(run().at(TOLUENE, P::REFRACTIVE_INDEX_VS_WL, 0, 2).getDatasetUniqueIdentifierStr()));
  // Orientation 2 is the 589.26 nm line. The two families give 1.49694 and 1.49693 at 20 C, a
  // difference the 3e-5 above allows.
  EXPECT_NEAR(1.49694, valueAt(run().at(TOLUENE, P::REFRACTIVE_INDEX_VS_T, 0, 2), P::REFRACTIVE_INDEX_VS_T, 293.15),
              5e-6);
  EXPECT_NEAR(1.49693, valueAt(run().at(TOLUENE, P::REFRACTIVE_INDEX_VS_WL, 0, 0), P::REFRACTIVE_INDEX_VS_WL, 589.26),
              5e-6);
  EXPECT_NEAR(1.49127, valueAt(run().at(TOLUENE, P::REFRACTIVE_INDEX_VS_T, 0, 2), P::REFRACTIVE_INDEX_VS_T, 303.15),
              5e-6);
  EXPECT_NEAR(1.49127, valueAt(run().at(TOLUENE, P::REFRACTIVE_INDEX_VS_WL, 0, 2), P::REFRACTIVE_INDEX_VS_WL, 589.26),
              5e-6);
}

}  // namespace
