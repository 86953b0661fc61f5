// Isobutane (zDefineOrganicsHydrocarbonsP004): the viscosity, its saturated
// liquid and vapour, the gas at 1 bar and the fluid isobars of 0.01 MPa to
// 35 MPa as ln(eta); the source's four isobars at their phase change and
// their ends; the record's closing vapour pressure.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP004_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::P004;

const int VIS = P::VISCOSITY;

// The saturated liquid (ln eta) and vapour under their pressure text, the
// gas at 1 bar to 5000 K; each continuous within 1 part in 1,000,000; the
// liquid resists shear more than its vapour and less as it warms.
TEST(OrganicsHydrocarbonsP004_Viscosity, StatesAtTheirSlotsLabelsAndNotes) {
  struct State {
    int slot;
    FXString label;
    int fit;
    std::string version;
    std::vector<double> x;
  };
  const State STATES[] = {
      {SATURATED_LIQUID, PhaseOrientationNames::SATURATED_LIQUID_PHASE, 8, "982 992", {113.55, 320, 385, 400}},
      {GAS, PhaseOrientationNames::GAS_PHASE, 0, "948", {293, 1020, 5000}},
      {SATURATED_VAPOR, PhaseOrientationNames::SATURATED_VAPOR_PHASE, 0, "982 992", {135, 320, 385, 400}},
  };
  for (const State& s : STATES) {
    SCOPED_TRACE(s.slot);
    const BlockOfData& d = set(VIS, s.slot);
    EXPECT_EQ(str(s.label), run().phaseLabel(ISOBUTANE, VIS, s.slot));
    EXPECT_EQ(s.fit, (int)d.getEquationType());
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, s.x);
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double T = d.getTemperature(k), v = valueAt(d, VIS, T);
      EXPECT_NEAR(v, valueAt(d, VIS, T + 1e-9), 1e-6 * v) << T;
    }
  }
  for (int slot : {SATURATED_LIQUID, SATURATED_VAPOR}) {
    EXPECT_EQ("pressure ranged up to SS(3.19 MPa)SS", str(set(VIS, slot).getNote()));
    EXPECT_EQ(str(ReferencesThermo::FLUIDS_II_PHYS_CHEM_REF_DATA_1987), str(set(VIS, slot).getReference()));
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE), str(set(VIS, GAS).getNote()));
  EXPECT_EQ(str(ReferencesThermo::NASA_TM_4513), str(set(VIS, GAS).getReference()));
  for (double T = 140; T < 400; T += 10) {
    EXPECT_GT(valueAt(set(VIS, SATURATED_LIQUID), VIS, T), 2 * valueAt(set(VIS, SATURATED_VAPOR), VIS, T)) << T;
    EXPECT_GT(valueAt(set(VIS, SATURATED_LIQUID), VIS, T), valueAt(set(VIS, SATURATED_LIQUID), VIS, T + 10)) << T;
  }
}

// The isobars of the table: each of ln type, split where the table says and,
// below the critical pressure, at the boiling temperature the note names.
TEST(OrganicsHydrocarbonsP004_Viscosity, IsobarsAtTheirOrientationsNotesAndRanges) {
  const IsobarRun RUN = {VIS,
                         {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 4, 4, 7, 5, 9, 9, 10, 8,
                          9, 9, 6, 6, 7, 6, 5, 5, 4, 4, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2},
                         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 4, 3, 5, 5},
                         "990 992",
                         0,
                         46,
                         false};
  expectIsobarRun(RUN, {0, 21, 22, 46});
  expectBreakpoints(isobar(VIS, 20), {115, 320, 385, 400, 405, 405.44, 411, 432, 481, 600});
  expectBreakpoints(isobar(VIS, 39), {118.2, 300, 550, 600});
  for (int o = 0; o <= 21; ++o) {
    const double T = boiling(o);
    EXPECT_GT(value(VIS, o, T), 1.2 * value(VIS, o, T + 1e-7)) << o;
  }
}

// The source's isobars: at 0.01 MPa the drop from the liquid to the vapour
// at 214.7 K, at 3.6 MPa the 0.1 K liquid segment and the vapour above it,
// the first breakpoints from 9.1e-3 Pa-s (0.01 MPa) to 7.0e-3 (35 MPa) and
// 600 K from 1.45e-5 to 4.80e-5.
TEST(OrganicsHydrocarbonsP004_Viscosity, QuotedIsobarsEvaluateAsTheirSource) {
  EXPECT_NEAR(4.29e-4, value(VIS, 0, 214.7), 0.01e-4);
  EXPECT_NEAR(5.45e-6, value(VIS, 0, 214.7 + 1e-7), 0.01e-6);
  EXPECT_NEAR(3.06e-5, value(VIS, 21, 407), 0.01e-5);
  EXPECT_NEAR(2.53e-5, value(VIS, 21, 407.1), 0.01e-5);
  EXPECT_NEAR(1.90e-5, value(VIS, 21, 407.1 + 1e-7), 0.01e-5);
  EXPECT_NEAR(9.08e-3, value(VIS, 0, 113.6), 0.01e-3);
  EXPECT_NEAR(7.00e-3, value(VIS, 46, 125.2), 0.01e-3);
  EXPECT_NEAR(1.451e-5, value(VIS, 0, 600), 0.001e-5);
  EXPECT_NEAR(4.80e-5, value(VIS, 46, 600), 0.01e-5);
}

// Every supplied isobar lies within the source's range at its ends (the
// low-pressure liquids, moved from the 3.6 MPa one, 1.5 % above the 0.01 MPa
// liquid's 9.08e-3 Pa-s at their first breakpoint); above the critical
// pressure the fluid is more viscous the higher the pressure, within 2 %
// (the fits' ripple), at temperatures away from the critical point, and the
// liquid below it barely feels the pressure (within 6 % of the 3.6 MPa
// liquid).
TEST(OrganicsHydrocarbonsP004_Viscosity, SuppliedIsobarsLieBetweenTheSources) {
  for (int o = 1; o < 46; ++o) {
    const BlockOfData& d = isobar(VIS, o);
    const double lo = d.getTemperature(0);
    EXPECT_LT(valueAt(d, VIS, lo), 9.25e-3) << o;
    EXPECT_GT(valueAt(d, VIS, lo), 6.9e-3) << o;
    EXPECT_GT(value(VIS, o, 600), 1.44e-5) << o;
    EXPECT_LT(value(VIS, o, 600), 4.81e-5) << o;
  }
  for (double T : {130.0, 200.0, 300.0, 380.0, 450.0, 520.0, 600.0}) {
    for (int o = 23; o <= 46; ++o) {
      if (T < isobar(VIS, o).getTemperature(0)) continue;
      EXPECT_GT(value(VIS, o, T), 0.98 * value(VIS, o - 1, T)) << o << " at " << T;
    }
  }
  for (int o = 1; o <= 20; ++o) {
    for (double T = 130; T < boiling(o); T += 20) EXPECT_NEAR(1, value(VIS, o, T) / value(VIS, 21, T), 0.06) << o;
  }
}

// The last set of the record: the supplier's vapour pressure, ln of mm Hg,
// one atmosphere near the boiling point, cited as propane's is.
TEST(OrganicsHydrocarbonsP004_Viscosity, TheVapourPressureClosesTheRecord) {
  const BlockOfData& d = set(P::VAPOR_PRESSURE, GAS);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(ISOBUTANE, P::VAPOR_PRESSURE, GAS));
  EXPECT_EQ("saturated vapor pressure", str(d.getNote()));
  EXPECT_EQ(str(classRun(2, 40, 1).at(P002::PROPANE, P::VAPOR_PRESSURE, GAS).getReference()), str(d.getReference()));
  EXPECT_EQ("2108|18|2|-1", str(d.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(8, (int)d.getEquationType());
  EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr()));
  expectBreakpoints(d, {175, 407});
  EXPECT_NEAR(773.4, valueAt(d, P::VAPOR_PRESSURE, 261.4), 0.1);
  EXPECT_NEAR(4.843, valueAt(d, P::VAPOR_PRESSURE, 175), 0.001);
  EXPECT_NEAR(30062, valueAt(d, P::VAPOR_PRESSURE, 407), 2);
}

}  // namespace
