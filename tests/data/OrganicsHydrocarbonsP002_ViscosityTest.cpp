// Propane (zDefineOrganicsHydrocarbonsP002): the viscosity, its saturated
// liquid and vapour, the gas and the fluid isobars at the orientations of
// the record's pressure list, stored as ln(eta), each falling at its phase
// change from the liquid to the vapour value; then the surface tension and
// the vapour pressure that close the record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP002_Support.h"
#include "model/NoteAndReference.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/References.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using P002::PROPANE;

const Fluids& run() { return classRun(2, 40, 1); }
const BlockOfData& isobar(int o) { return run().at(PROPANE, P::VISCOSITY, FLUID, o); }
const BlockOfData& density(int o) { return run().at(PROPANE, P::DENSITY, FLUID, o); }
double eta(int o, double T) { return valueAt(isobar(o), P::VISCOSITY, T); }

// Segments of the viscosity isobars, orientations 0 to 48, and the
// breakpoint of the phase change below the critical pressure.
const int SEGMENTS[49] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 4, 4, 5, 6, 6, 5, 11, 11, 8,
                          7, 6, 6, 6, 5, 5, 5, 4, 4, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2};
const int CHANGE[22] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 4, 3};

// Each isobar lies at its orientation under the density isobar's pressure
// label and note, from the same first breakpoint to 600 K, as ln(eta); the
// phase change is a breakpoint at the boiling temperature the note names
// (at 2 MPa 330.45 K, the end of the liquid's 0.45 K bridge).
TEST(OrganicsHydrocarbonsP002_Viscosity, IsobarsAtTheirOrientationsLabelsAndRanges) {
  EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE), run().phaseLabel(PROPANE, P::VISCOSITY, FLUID));
  for (int o = 0; o < 49; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = isobar(o);
    EXPECT_EQ(run().orientationLabel(PROPANE, P::DENSITY, FLUID, o),
              run().orientationLabel(PROPANE, P::VISCOSITY, FLUID, o));
    EXPECT_EQ(str(density(o).getNote()), str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::FLUIDS_II_PHYS_CHEM_REF_DATA_1987), str(d.getReference()));
    EXPECT_EQ("990 992", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(8, (int)d.getEquationType());
    EXPECT_EQ(SEGMENTS[o], d.getNumOfEqu());
    EXPECT_DOUBLE_EQ(density(o).getTemperature(0), d.getTemperature(0));
    EXPECT_DOUBLE_EQ(600, d.getTemperature(d.getNumOfEqu()));
    if (o <= 21) {
      const double change = o == 15 ? 330.45 : P002::propaneIsobars()[o].boiling;
      EXPECT_DOUBLE_EQ(change, d.getTemperature(CHANGE[o]));
    }
  }
}

// Continuous but at the phase change, where the viscosity falls to a
// fraction of the liquid's that rises with the pressure: a sixtieth at
// 0.01 MPa, about a fifth at 2.5 MPa, more than a third at 4.2 MPa.  The
// source's 2 MPa isobar falls by 31 % along its 0.45 K bridge before it.
TEST(OrganicsHydrocarbonsP002_Viscosity, ContinuousButForTheFallAtThePhaseChange) {
  double last = 0;
  for (int o = 0; o < 49; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = isobar(o);
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double T = d.getTemperature(k);
      const double below = eta(o, T), above = eta(o, T + 1e-6);
      if (o <= 21 && k == CHANGE[o]) {
        const double fraction = above / below;
        EXPECT_LT(fraction, 1) << k;
        if (o != 3 && o != 15) {
          EXPECT_GT(fraction, last) << k;  // 0.1 MPa and one atmosphere differ by 0.3 K
        if (o != 15) last = fraction;
        }
      } else {
        EXPECT_NEAR(below, above, 1e-4 * below) << k;
      }
    }
  }
  EXPECT_NEAR(1.0 / 63, eta(0, 189.28 + 1e-6) / eta(0, 189.28), 0.1 / 63);
  EXPECT_GT(eta(21, 368.8 + 1e-6) / eta(21, 368.8), 0.3);
}

// The four isobars as their source gives them: the liquid near its freezing
// line, the 2 MPa bridge and vapour, the gas at 600 K.
TEST(OrganicsHydrocarbonsP002_Viscosity, QuotedIsobarsEvaluateAsTheirSource) {
  EXPECT_NEAR(3.33e-4, eta(0, 189.28), 0.01e-4);
  EXPECT_NEAR(5.30e-6, eta(0, 189.28 + 1e-6), 0.01e-6);
  EXPECT_NEAR(4.69e-5, eta(15, 330.44), 0.01e-5);
  EXPECT_NEAR(1.04e-5, eta(15, 330.46), 0.01e-5);
  EXPECT_NEAR(1.58e-5, eta(0, 600), 0.01e-5);
  EXPECT_NEAR(7.14e-5, eta(48, 600), 0.01e-5);
  EXPECT_NEAR(0.0133, eta(48, 94.61), 0.0002);
}

// Every isobar starts at 0.010 to 0.017 Pa-s at its freezing line (the
// higher pressures' lines lie colder than 100 MPa's 94.61 K, 0.0133 Pa-s)
// and rises with the pressure at 600 K; the liquid at 300 K thickens with
// the pressure too, within the 3 % the fits leave between neighbours.
TEST(OrganicsHydrocarbonsP002_Viscosity, IsobarsLieBetweenTheLowestAndTheHighest) {
  for (int o = 0; o < 49; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = isobar(o);
    EXPECT_NEAR(0.0135, eta(o, d.getTemperature(0)), 0.0035);
    if (o > 0) { EXPECT_GT(eta(o, 600), 0.998 * eta(o - 1, 600)); }
    if (o > 10) { EXPECT_GT(eta(o, 300), 0.97 * eta(o - 1, 300)); }
  }
  EXPECT_GT(eta(48, 600), 4 * eta(0, 600));
  EXPECT_GT(eta(48, 300), 2 * eta(15, 300));
}

struct StateSet {
  int slot;
  FXString label;
  std::string version;
  int fit;
  std::vector<double> x;
};

// The saturated liquid (ln(eta)) and vapour under the density's pressure
// text, the gas with no note and two citations.
TEST(OrganicsHydrocarbonsP002_Viscosity, StateSetsAtTheirSlotsLabelsNotesAndReferences) {
  const StateSet STATES[] = {
      {SATURATED_LIQUID, PhaseOrientationNames::SATURATED_LIQUID_PHASE, "990 992", 8, {85.47, 170, 320, 360}},
      {SATURATED_VAPOR, PhaseOrientationNames::SATURATED_VAPOR_PHASE, "990 992", 0, {85.47, 190, 250, 360}},
      {GAS, PhaseOrientationNames::GAS_PHASE, str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), 0, {240, 1000, 5000}},
  };
  for (const StateSet& s : STATES) {
    SCOPED_TRACE(s.slot);
    EXPECT_EQ(str(s.label), run().phaseLabel(PROPANE, P::VISCOSITY, s.slot));
    const BlockOfData& d = run().at(PROPANE, P::VISCOSITY, s.slot);
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(s.fit, (int)d.getEquationType());
    expectBreakpoints(d, s.x);
  }
  for (int slot : {SATURATED_LIQUID, SATURATED_VAPOR}) {
    const BlockOfData& d = run().at(PROPANE, P::VISCOSITY, slot);
    EXPECT_EQ(str(run().at(PROPANE, P::DENSITY, SATURATED_LIQUID).getNote()), str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::FLUIDS_II_PHYS_CHEM_REF_DATA_1987), str(d.getReference()));
  }
  const BlockOfData& gas = run().at(PROPANE, P::VISCOSITY, GAS);
  EXPECT_EQ("", str(gas.getNote()));
  const std::string ref = str(gas.getReference());
  const std::string head = str(ReferencesThermo::NASA_TM_4513) + str(NoteAndReference::getReferenceSeparator());
  EXPECT_EQ(head, ref.substr(0, head.size()));
  EXPECT_NE(std::string::npos, ref.find("(1998)"));
  // The conductivity's gas cites the 1979 correlation in the same place.
  EXPECT_NE(std::string::npos, str(run().at(PROPANE, P::THERMAL_CONDUCTIVITY, GAS).getReference()).find("(1979)"));
}

// The saturated curves meet the isobars' ends at their boiling temperatures
// up to 1.8 MPa, the liquid within 3 %, the vapour within 2 %; from 2.5 MPa
// to 4 MPa within 8 %, where the saturated-liquid and vapour densities part
// from the isobars' ends (the source's 0.01 MPa liquid and 2 MPa bridge
// aside).  The gas at one atmosphere lies within 1 % of that isobar's vapour.
TEST(OrganicsHydrocarbonsP002_Viscosity, SaturatedCurvesAndTheGasMeetTheIsobars) {
  const BlockOfData& sl = run().at(PROPANE, P::VISCOSITY, SATURATED_LIQUID);
  const BlockOfData& sv = run().at(PROPANE, P::VISCOSITY, SATURATED_VAPOR);
  for (const P002::Isobar& i : P002::propaneIsobars()) {
    const int o = i.orientation;
    if (o == 0 || o == 15 || o > 19) continue;
    const double T = i.boiling, tolerance = o < 15 ? 1 : 4;
    EXPECT_NEAR(1, valueAt(sl, P::VISCOSITY, T) / eta(o, T), 0.03 * tolerance) << o;
    EXPECT_NEAR(1, valueAt(sv, P::VISCOSITY, T) / eta(o, T + 0.03), 0.02 * tolerance) << o;
  }
  const BlockOfData& gas = run().at(PROPANE, P::VISCOSITY, GAS);
  for (double T = 240; T <= 600; T += 20) {
    EXPECT_NEAR(1, valueAt(gas, P::VISCOSITY, T) / eta(3, T), 0.01) << T;
  }
}

// The record closes with the liquid's surface tension against its vapour
// and the vapour pressure, as their sources give them.
TEST(OrganicsHydrocarbonsP002_Viscosity, SurfaceTensionAndVapourPressureCloseTheRecord) {
  const BlockOfData& st = run().at(PROPANE, P::SURFACE_TENSION, SATURATED_LIQUID);
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(PROPANE, P::SURFACE_TENSION, SATURATED_LIQUID));
  EXPECT_EQ("in C3H8 vapor", str(st.getNote()));
  EXPECT_EQ(str(References::DME_PROPANE_SURFACE_TENSION_FPE_2010) + str(NoteAndReference::getReferenceSeparator()) +
                str(ReferencesThermo::SURFACE_TENSION_PURE_LIQUIDS_PHYS_CHEM_REF_DATA_1972),
            str(st.getReference()));
  expectBreakpoints(st, {183, 333.16});
  const BlockOfData& vp = run().at(PROPANE, P::VAPOR_PRESSURE, GAS);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(PROPANE, P::VAPOR_PRESSURE, GAS));
  EXPECT_EQ("saturated vapor pressure", str(vp.getNote()));
  EXPECT_FALSE(str(vp.getReference()).empty());
  EXPECT_EQ("2107|18|2|-1", str(vp.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(8, (int)vp.getEquationType());
  expectBreakpoints(vp, {165, 370});
  for (const BlockOfData* d : {&st, &vp}) {
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d->getAddEditHistoryVersionStr()));
  }
  // About 771 mm Hg at the boiling point.
  EXPECT_NEAR(771, valueAt(vp, P::VAPOR_PRESSURE, 231.1), 1.5);
}

}  // namespace
