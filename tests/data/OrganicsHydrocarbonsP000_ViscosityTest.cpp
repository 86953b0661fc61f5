// Methane (zDefineOrganicsHydrocarbonsP000): the viscosity, its saturated
// liquid and vapour, the gas and the fluid isobars at the orientations of
// the record's isobar table, each falling at its phase change from the
// liquid to the vapour value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/OrganicsHydrocarbonsTestSupport.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;

constexpr long METHANE = 2102;
const Fluids& run() { return classRun(0, 40, 1); }
const BlockOfData& isobar(int o) { return run().at(METHANE, P::VISCOSITY, FLUID, o); }
const BlockOfData& density(int o) { return run().at(METHANE, P::DENSITY, FLUID, o); }
const BlockOfData* liquid(int o) { return run().find(METHANE, P::DENSITY, LIQUID, o); }

// Segments of the viscosity isobars, orientations 0 to 56.
const int SEGMENTS[57] = {1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 5, 6, 7, 8, 9, 9, 12, 10, 10, 10, 10,
                          7, 6, 7, 8, 8, 8, 6, 6, 6, 5, 5, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2,  2,  2,  2};

// The phase-change temperature of an orientation, as the density's note
// names it ("" without one).
std::string changeText(int o) {
  const std::string note = str(density(o).getNote());
  const size_t at = note.find(" at $$");
  return at == std::string::npos ? "" : note.substr(at + 6, note.size() - at - 9);
}

// Each isobar lies at its orientation under the pressure label of the
// density isobar there, with the same note, from the same first breakpoint
// to 600 K; the phase change, where there is one, is a breakpoint: the
// second up to 3 MPa, the third at 3.5 MPa, the fourth at 4 and 4.2 MPa,
// the fifth from 4.4 MPa.
TEST(OrganicsHydrocarbonsP000_Viscosity, IsobarsAtTheirOrientationsLabelsAndRanges) {
  EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE), run().phaseLabel(METHANE, P::VISCOSITY, FLUID));
  for (int o = 0; o < 57; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = isobar(o);
    EXPECT_EQ(run().orientationLabel(METHANE, P::DENSITY, FLUID, o),
              run().orientationLabel(METHANE, P::VISCOSITY, FLUID, o));
    EXPECT_EQ(str(density(o).getNote()), str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::LIGHT_HYDROCARBON_FLUIDS_PHYS_CHEM_REF_DATA_1987), str(d.getReference()));
    EXPECT_EQ("990 992", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(0, (int)d.getEquationType());
    EXPECT_EQ(SEGMENTS[o], d.getNumOfEqu());
    EXPECT_DOUBLE_EQ(density(o).getTemperature(0), d.getTemperature(0));
    EXPECT_DOUBLE_EQ(600, d.getTemperature(d.getNumOfEqu()));
    if (liquid(o)) {
      const double change = liquid(o)->getTemperature(liquid(o)->getNumOfEqu());
      const int k = o <= 17 ? 1 : o == 18 ? 2 : o <= 20 ? 3 : 4;
      EXPECT_DOUBLE_EQ(change, d.getTemperature(k));
      EXPECT_NEAR(std::stod(changeText(o)), change, 0.005);
    }
  }
}

// At the phase change the viscosity falls to a fraction that rises with
// the pressure: 0.029 at 0.05 MPa, 0.038 at 0.101325 MPa, 0.26 at 3 MPa,
// 0.47 at 4.2 MPa, 0.66 at 4.55 MPa; the supplied fractions within a fifth.
TEST(OrganicsHydrocarbonsP000_Viscosity, TheFallAtThePhaseChange) {
  struct Fall {
    int orientation;
    double fraction;
  };
  for (const Fall& f : {Fall{1, 0.029}, Fall{3, 0.038}, Fall{17, 0.26}, Fall{20, 0.47}, Fall{23, 0.66}}) {
    const BlockOfData& d = isobar(f.orientation);
    const double T = liquid(f.orientation)->getTemperature(liquid(f.orientation)->getNumOfEqu());
    EXPECT_NEAR(f.fraction, valueAt(d, P::VISCOSITY, T + 0.002) / valueAt(d, P::VISCOSITY, T), 0.2 * f.fraction)
        << f.orientation;
  }
  double last = 0;
  for (int o = 1; o <= 23; ++o) {
    const BlockOfData& d = isobar(o);
    const double T = liquid(o)->getTemperature(liquid(o)->getNumOfEqu());
    const double fraction = valueAt(d, P::VISCOSITY, T + 0.002) / valueAt(d, P::VISCOSITY, T);
    EXPECT_GT(fraction, last) << o;
    last = fraction;
  }
  // The 0.101325 MPa isobar: 1.181E-04 Pa-s in the liquid at 111.63 K, 4.444E-06 in the vapour.
  EXPECT_NEAR(1.181e-4, valueAt(isobar(3), P::VISCOSITY, 111.63), 1e-7);
  EXPECT_NEAR(4.444e-6, valueAt(isobar(3), P::VISCOSITY, 111.632), 2e-9);
}

struct StateSet {
  int slot;
  FXString label;
  std::string version;
  std::vector<double> x;
};

// The saturated liquid (its note ends in its own label), the gas (no note,
// two citations) and the saturated vapour (the pressure range alone).
TEST(OrganicsHydrocarbonsP000_Viscosity, StateSetsAtTheirSlotsLabelsNotesAndReferences) {
  const std::string range = "pressure ranged from SS(0.0117 MPa)SS to ";
  const StateSet STATES[] = {
      {SATURATED_LIQUID, PhaseOrientationNames::SATURATED_LIQUID_PHASE, "990 992", {90.68, 130, 170, 188}},
      {GAS,
       PhaseOrientationNames::GAS_PHASE,
       str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
       {100, 293, 1000, 5000}},
      {SATURATED_VAPOR, PhaseOrientationNames::SATURATED_VAPOR_PHASE, "990 992", {90.68, 134, 172, 188}},
  };
  for (const StateSet& s : STATES) {
    SCOPED_TRACE(s.slot);
    EXPECT_EQ(str(s.label), run().phaseLabel(METHANE, P::VISCOSITY, s.slot));
    const BlockOfData& d = run().at(METHANE, P::VISCOSITY, s.slot);
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, s.x);
    EXPECT_EQ(0, (int)d.getEquationType());
  }
  EXPECT_EQ(range + "SS(4.6 MPa)SS, " + str(PhaseOrientationNames::SATURATED_LIQUID_PHASE),
            str(run().at(METHANE, P::VISCOSITY, SATURATED_LIQUID).getNote()));
  EXPECT_EQ(range + "SS(4.25 MPa)SS", str(run().at(METHANE, P::VISCOSITY, SATURATED_VAPOR).getNote()));
  const BlockOfData& gas = run().at(METHANE, P::VISCOSITY, GAS);
  EXPECT_EQ("", str(gas.getNote()));
  const std::string ref = str(gas.getReference());
  const std::string head = str(ReferencesThermo::NASA_TM_4513) + str(NoteAndReference::getReferenceSeparator());
  EXPECT_EQ(head, ref.substr(0, head.size()));
  EXPECT_GT(ref.size(), head.size());
  for (int slot : {SATURATED_LIQUID, SATURATED_VAPOR}) {
    EXPECT_EQ(str(ReferencesThermo::LIGHT_HYDROCARBON_FLUIDS_PHYS_CHEM_REF_DATA_1987),
              str(run().at(METHANE, P::VISCOSITY, slot).getReference()));
  }
}

// The saturated curves meet the isobars' ends at their phase changes up to
// 4.2 MPa, the liquid within 2 %, the vapour within 1 %; the gas lies
// 0.4 % to 1.4 % below the 0.01 MPa isobar.
TEST(OrganicsHydrocarbonsP000_Viscosity, SaturatedCurvesAndTheGasMeetTheIsobars) {
  const BlockOfData& sl = run().at(METHANE, P::VISCOSITY, SATURATED_LIQUID);
  const BlockOfData& sv = run().at(METHANE, P::VISCOSITY, SATURATED_VAPOR);
  for (int o = 1; o <= 20; ++o) {
    const double T = liquid(o)->getTemperature(liquid(o)->getNumOfEqu());
    EXPECT_NEAR(1, valueAt(sl, P::VISCOSITY, T) / valueAt(isobar(o), P::VISCOSITY, T), 0.02) << o;
    EXPECT_NEAR(1, valueAt(sv, P::VISCOSITY, T) / valueAt(isobar(o), P::VISCOSITY, T + 0.002), 0.01) << o;
  }
  const BlockOfData& gas = run().at(METHANE, P::VISCOSITY, GAS);
  for (double T = 100; T <= 600; T += 25) {
    const double r = valueAt(gas, P::VISCOSITY, T) / valueAt(isobar(0), P::VISCOSITY, T);
    EXPECT_LT(r, 0.996) << T;
    EXPECT_GT(r, 0.986) << T;
  }
}

}  // namespace
