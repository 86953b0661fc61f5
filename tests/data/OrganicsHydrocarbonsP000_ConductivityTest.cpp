// Methane (zDefineOrganicsHydrocarbonsP000): the thermal conductivity, its
// solid, dilute gas and saturated liquid and vapour, and the fluid isobars
// at the orientations of the record's isobar table, falling at their phase
// changes and peaking near the critical point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsTestSupport.h"
#include "model/NoteAndReference.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/References.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;

constexpr long METHANE = 2102;
const Fluids &run() { return classRun(0, 40, 1); }
const BlockOfData &isobar(int o) {
  return run().at(METHANE, P::THERMAL_CONDUCTIVITY, FLUID, o);
}
const BlockOfData &density(int o) {
  return run().at(METHANE, P::DENSITY, FLUID, o);
}
const BlockOfData *liquid(int o) {
  return run().find(METHANE, P::DENSITY, LIQUID, o);
}
double k(const BlockOfData &d, double T) {
  return valueAt(d, P::THERMAL_CONDUCTIVITY, T);
}

// The phase change of an orientation: the end of its liquid density isobar.
double change(int o) {
  return liquid(o)->getTemperature(liquid(o)->getNumOfEqu());
}

// Segments of the conductivity isobars, orientations 0 to 56.
const int SEGMENTS[57] = {
    5, 6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  7,  8, 9,
    9, 10, 13, 15, 11, 16, 15, 15, 15, 13, 12, 12, 11, 12, 13, 10, 10, 8, 8,
    7, 7,  6,  5,  6,  3,  3,  3,  3,  2,  2,  2,  2,  2,  2,  2,  2,  2, 2};

const std::string PEAK = ", the peak is near the critical point";

// Each isobar lies at its orientation under the pressure label of the
// density isobar there, with its note and the peak remark up to 18 MPa,
// from the same first breakpoint to 600 K, its phase change a breakpoint.
TEST(OrganicsHydrocarbonsP000_Conductivity,
     IsobarsAtTheirOrientationsLabelsAndRanges) {
  EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE),
            run().phaseLabel(METHANE, P::THERMAL_CONDUCTIVITY, FLUID));
  EXPECT_EQ(nullptr, run().find(METHANE, P::THERMAL_CONDUCTIVITY, FLUID, 57));
  EXPECT_EQ(nullptr, run().find(METHANE, P::THERMAL_CONDUCTIVITY, LIQUID, 1));
  for (int o = 0; o < 57; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData &d = isobar(o);
    EXPECT_EQ(
        run().orientationLabel(METHANE, P::DENSITY, FLUID, o),
        run().orientationLabel(METHANE, P::THERMAL_CONDUCTIVITY, FLUID, o));
    EXPECT_EQ(str(density(o).getNote()) + (o <= 42 ? PEAK : ""),
              str(d.getNote()));
    EXPECT_EQ(
        str(ReferencesThermo::LIGHT_HYDROCARBON_FLUIDS_PHYS_CHEM_REF_DATA_1987),
        str(d.getReference()));
    EXPECT_EQ("990 992", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(0, (int)d.getEquationType());
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    EXPECT_EQ(SEGMENTS[o], d.getNumOfEqu());
    EXPECT_DOUBLE_EQ(density(o).getTemperature(0), d.getTemperature(0));
    EXPECT_DOUBLE_EQ(600, d.getTemperature(d.getNumOfEqu()));
    if (liquid(o)) {
      bool found = false;
      for (int i = 1; i < d.getNumOfEqu(); ++i)
        found = found || d.getTemperature(i) == change(o);
      EXPECT_TRUE(found) << change(o);
    }
  }
}

// At the phase change the liquid falls to the vapour, by 95 % at 0.05 MPa
// and less as the pressure rises to 4.2 MPa, 12 % at 4.4 MPa (the data's
// own fall there is 5 %); at 4.5 and 4.55 MPa the
// vapour starts 6 % and 13 % above the liquid's end.  The isobars' ends
// there meet the saturated curves up to 3.5 MPa: the liquid within 2 %, the
// vapour within 6 %.
TEST(OrganicsHydrocarbonsP000_Conductivity, TheStepAtThePhaseChange) {
  const BlockOfData &sl =
      run().at(METHANE, P::THERMAL_CONDUCTIVITY, SATURATED_LIQUID);
  const BlockOfData &sv =
      run().at(METHANE, P::THERMAL_CONDUCTIVITY, SATURATED_VAPOR);
  double last = 0;
  for (int o = 1; o <= 23; ++o) {
    SCOPED_TRACE(o);
    const double T = change(o);
    const double fraction = k(isobar(o), T + 0.002) / k(isobar(o), T);
    if (o <= 21) {
      EXPECT_LT(fraction, 1);
    }
    if (o <= 20) {
      EXPECT_GT(fraction, last);
    }
    last = fraction;
    if (o <= 18) {
      EXPECT_NEAR(1, k(isobar(o), T) / k(sl, T), 0.02);
      EXPECT_NEAR(1, k(isobar(o), T + 0.002) / k(sv, T), 0.06);
    }
  }
  EXPECT_NEAR(0.05, k(isobar(1), 103.702) / k(isobar(1), 103.7), 0.01);
  EXPECT_NEAR(1.06, k(isobar(22), 189.86) / k(isobar(22), 189.858), 0.01);
  EXPECT_NEAR(1.13, k(isobar(23), 190.202) / k(isobar(23), 190.2), 0.01);
}

struct Peak {
  int orientation;
  double T, value, tolerance;
};

// Up to 18 MPa each isobar peaks between 190 and 191 K, to the heights the
// data give (a narrow spike near the critical pressure); from 20 MPa the
// isobars fall steadily through the critical region.
TEST(OrganicsHydrocarbonsP000_Conductivity, ThePeakNearTheCriticalPoint) {
  // The supplied 4.65 MPa spike, a fit over 0.4 K, stays 6 % under its height.
  const Peak PEAKS[] = {
      {0, 190, 2.781e-4, 0.001},     {19, 190, 2.360e-3, 0.01},
      {21, 190.5, 3.840e-2, 0.01},   {22, 190.6, 1.845e-2, 0.01},
      {24, 190.6, 1.58e-2, 0.07},    {25, 190.6, 1.58e-2, 0.01},
      {26, 190.5, 3.390e-2, 0.01},   {27, 190.5, 3.350e-2, 0.01},
      {23, 190.202, 4.791e-3, 0.01}, {42, 190, 1.289e-3, 0.01}};
  for (const Peak &p : PEAKS) {
    EXPECT_NEAR(p.value, k(isobar(p.orientation), p.T), p.tolerance * p.value)
        << p.orientation;
  }
  for (int o = 0; o <= 42; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData &d = isobar(o);
    double top = 0, at = 0;
    for (double T = 185; T <= 196; T += 0.01) {
      const double v = k(d, T);
      if (v > top)
        top = v, at = T;
    }
    if (o == 23) {
      EXPECT_NEAR(190.2, at, 0.02); // where the vapour starts
    } else {
      EXPECT_GE(at, 189.98);
      EXPECT_LE(at, 191.1);
    }
    EXPECT_GT(top, 1.02 * k(d, 185));
    EXPECT_GT(top, 1.02 * k(d, 196));
  }
  for (int o = 43; o < 57; ++o) {
    for (double T = 175; T < 215; T += 0.5)
      EXPECT_GT(k(isobar(o), T), k(isobar(o), T + 0.5)) << o << " at " << T;
  }
  // 0.01 MPa rises 7.9E-06 and falls 5.5E-06 W/(cm-K) per kelvin about its
  // peak.
  EXPECT_NEAR(7.9e-5, k(isobar(0), 190) - k(isobar(0), 180), 1e-9);
  EXPECT_NEAR(5.5e-5, k(isobar(0), 190) - k(isobar(0), 200), 1e-9);
}

struct StateSet {
  int slot;
  FXString label;
  std::string note, version;
  std::vector<double> x;
};

// The solid (no note), the dilute gas (four citations, the 1989 methane
// review as the gas viscosity cites it), the saturated liquid and vapour
// (the saturated densities' notes).
TEST(OrganicsHydrocarbonsP000_Conductivity,
     StateSetsAtTheirSlotsLabelsNotesAndReferences) {
  const StateSet STATES[] = {
      {LIQUID,
       PhaseOrientationNames::SOLID_PHASE,
       "",
       "974",
       {14.5, 18, 19.4, 20}},
      {GAS,
       PhaseOrientationNames::DILUTE_GAS,
       "",
       str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
       {100, 120, 200, 293, 1000, 5000}},
      {SATURATED_LIQUID,
       PhaseOrientationNames::SATURATED_LIQUID_PHASE,
       str(run().at(METHANE, P::DENSITY, SATURATED_LIQUID).getNote()),
       "990 992",
       {90.7, 158, 180, 188}},
      {SATURATED_VAPOR,
       PhaseOrientationNames::SATURATED_VAPOR_PHASE,
       str(run().at(METHANE, P::DENSITY, SATURATED_VAPOR).getNote()),
       "992",
       {90.7, 160, 180, 188}},
  };
  for (const StateSet &s : STATES) {
    SCOPED_TRACE(s.slot);
    EXPECT_EQ(str(s.label),
              run().phaseLabel(METHANE, P::THERMAL_CONDUCTIVITY, s.slot));
    const BlockOfData &d = run().at(METHANE, P::THERMAL_CONDUCTIVITY, s.slot);
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, s.x);
    EXPECT_EQ(0, (int)d.getEquationType());
    if (s.slot != GAS) {
      EXPECT_EQ(s.note, str(d.getNote()));
    }
  }
  EXPECT_EQ(
      str(ReferencesGovernment::WADD_TR_60_56_PT_1_1960),
      str(run().at(METHANE, P::THERMAL_CONDUCTIVITY, LIQUID).getReference()));
  for (int slot : {SATURATED_LIQUID, SATURATED_VAPOR}) {
    EXPECT_EQ(
        str(ReferencesThermo::LIGHT_HYDROCARBON_FLUIDS_PHYS_CHEM_REF_DATA_1987),
        str(run().at(METHANE, P::THERMAL_CONDUCTIVITY, slot).getReference()));
  }
  // The dilute gas: two factors in its note, four citations in order.
  const BlockOfData &gas = run().at(METHANE, P::THERMAL_CONDUCTIVITY, GAS);
  const std::string note = str(gas.getNote());
  EXPECT_NE(
      std::string::npos,
      note.find("was multiplied by 0.98 to match the high temperature data"));
  EXPECT_NE(
      std::string::npos,
      note.find("was multiplied by 1.02 to match the high temperature data"));
  const std::string sep = str(NoteAndReference::getReferenceSeparator());
  const std::string ref = str(gas.getReference());
  const std::string head =
      str(ReferencesThermo::NASA_TM_4513) + sep +
      str(References::POLYATOMIC_GASES_TC_PHYS_CHEM_REF_DATA_1990) + sep;
  ASSERT_EQ(head, ref.substr(0, head.size()));
  const size_t third = ref.find(sep, head.size());
  ASSERT_NE(std::string::npos, third);
  EXPECT_EQ(std::string::npos, ref.find(sep, third + sep.size()));
  const std::string review = ref.substr(third + sep.size());
  const std::string viscosity =
      str(run().at(METHANE, P::VISCOSITY, GAS).getReference());
  EXPECT_EQ(str(ReferencesThermo::NASA_TM_4513) + sep + review, viscosity);
}

// The solid from 5.976E-04 W/(cm-K) at 14.5 K to 2.573E-03 at 20 K; the
// dilute gas beside the 0.01 MPa isobar's vapour; at 600 K the isobars from
// 8.406E-04 at low pressure to 1.710E-03 at 200 MPa, rising with pressure
// but where the data's own 20 MPa isobar lies 0.7 % under the 18 MPa one.
TEST(OrganicsHydrocarbonsP000_Conductivity, TheSolidTheGasAndTheIsobarsAt600K) {
  const BlockOfData &solid = run().at(METHANE, P::THERMAL_CONDUCTIVITY, LIQUID);
  EXPECT_NEAR(5.976e-4, k(solid, 14.5), 1e-6);
  EXPECT_NEAR(2.573e-3, k(solid, 20), 2e-6);
  const BlockOfData &gas = run().at(METHANE, P::THERMAL_CONDUCTIVITY, GAS);
  for (double T = 100; T <= 170; T += 10)
    EXPECT_NEAR(1, k(gas, T) / k(isobar(0), T), 0.06) << T;
  for (double T = 250; T <= 600; T += 25)
    EXPECT_NEAR(1, k(gas, T) / k(isobar(0), T), 0.02) << T;
  double last = 0;
  for (int o = 1; o < 57; ++o) {
    const double v = k(isobar(o), 600);
    if (o > 3 && o != 43) {
      EXPECT_GE(v, last) << o;
    }
    EXPECT_GE(v, 8.40e-4) << o;
    EXPECT_LE(v, 1.711e-3) << o;
    last = v;
  }
  EXPECT_NEAR(1.710e-3, k(isobar(56), 600), 2e-6);
}

} // namespace
