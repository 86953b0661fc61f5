// n-Butane (zDefineOrganicsHydrocarbonsP005): the viscosity, its saturated
// liquid and vapour and the gas, and the fluid isobars at the orientations
// of the density isobars, each the logarithm of the value; then the
// closing vapour pressure and surface tension.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP005_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;

constexpr long BUTANE = 2109;
constexpr int VIS = P::VISCOSITY;
const Fluids& run() { return classRun(5, 40, 1); }
const BlockOfData& isobar(int o) { return run().at(BUTANE, VIS, FLUID, o); }
double eta(const BlockOfData& d, double T) { return valueAt(d, VIS, T); }
double eta(int o, double T) { return eta(isobar(o), T); }

// Orientation, segments and the breakpoint of the phase change (-1 above
// the critical pressure).
struct Row {
  int orientation, segments, change;
};
const Row ROWS[] = {
    {0, 2, 1},   {1, 2, 1},   {2, 2, 1},   {3, 2, 1},   {4, 2, 1},   {5, 2, 1},   {6, 2, 1},   {7, 2, 1},
    {8, 2, 1},   {9, 2, 1},   {10, 2, 1},  {11, 2, 1},  {12, 2, 1},  {13, 2, 1},  {14, 2, 1},  {15, 3, 1},
    {16, 3, 1},  {17, 4, 2},  {18, 5, 3},  {19, 5, 3},  {20, 8, 5},  {21, 10, -1}, {22, 9, -1}, {23, 9, -1},
    {24, 9, -1}, {25, 7, -1}, {26, 7, -1}, {27, 7, -1}, {28, 6, -1}, {29, 5, -1},  {30, 5, -1}, {31, 5, -1},
    {32, 4, -1}, {33, 4, -1}, {34, 3, -1}, {35, 4, -1}, {36, 3, -1}, {37, 3, -1},  {38, 2, -1}, {39, 2, -1},
    {40, 2, -1}, {41, 2, -1}, {42, 2, -1}, {43, 2, -1}, {44, 2, -1}, {45, 2, -1},  {46, 2, -1}, {47, 2, -1},
    {48, 2, -1},
};

// The saturated states under the pressure range (the liquid a logarithm,
// the vapour not); the gas, labelled as such, of the 1993 coefficients,
// continuous at 1000 K.
TEST(OrganicsHydrocarbonsP005_Viscosity, TheSaturatedStatesAndTheGas) {
  const std::string range = "pressure ranged up to " + str(UserLabels::getPressureMeasuredAtLabel("2.8 MPa")).substr(3);
  for (int phase : {SATURATED_LIQUID, SATURATED_VAPOR}) {
    SCOPED_TRACE(phase);
    const BlockOfData& d = run().at(BUTANE, VIS, phase);
    EXPECT_EQ(range, str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::FLUIDS_II_PHYS_CHEM_REF_DATA_1987), str(d.getReference()));
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(phase == SATURATED_LIQUID ? 8 : 0, (int)d.getEquationType());
    expectBreakpoints(d, {134.86, 340, 400, 420});
    for (int k = 1; k < 3; ++k) {
      const double T = d.getTemperature(k);
      EXPECT_NEAR(1, eta(d, T - 1e-9) / eta(d, T + 1e-9), 1e-5) << T;
    }
  }
  const BlockOfData& liquid = run().at(BUTANE, VIS, SATURATED_LIQUID);
  const BlockOfData& vapour = run().at(BUTANE, VIS, SATURATED_VAPOR);
  EXPECT_NEAR(2.2641e-3, eta(liquid, 134.86), 1e-7);
  for (int i = 1; i <= 100; ++i) {
    const double T = 134.86 + (420 - 134.86) * i / 100, before = T - (420 - 134.86) / 100;
    EXPECT_LT(eta(liquid, T), eta(liquid, before)) << T;
    EXPECT_GT(eta(vapour, T), eta(vapour, before)) << T;
    EXPECT_GT(eta(liquid, T), eta(vapour, T)) << T;
  }
  const BlockOfData& gas = run().at(BUTANE, VIS, GAS);
  EXPECT_EQ(str(PhaseOrientationNames::GAS_PHASE), run().phaseLabel(BUTANE, VIS, GAS));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE), str(gas.getNote()));
  EXPECT_EQ(str(ReferencesThermo::NASA_TM_4513), str(gas.getReference()));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(gas.getAddEditHistoryVersionStr()));
  expectBreakpoints(gas, {293, 1000, 5000});
  EXPECT_NEAR(7.245e-6, eta(gas, 293), 1e-9);
  EXPECT_NEAR(2.4428e-5, eta(gas, 1000 - 1e-9), 1e-9);
  EXPECT_NEAR(2.4428e-5, eta(gas, 1000 + 1e-9), 1e-9);
}

// Each isobar carries the label, note and range of the density isobar at
// its orientation, version 982 992 but at 0.01 MPa; it jumps at the phase
// change, a breakpoint of it, and elsewhere its segments meet within 1e-4;
// the liquid thins as it warms, up to 2 MPa the vapour thickens; from 400 K
// the viscosity rises with pressure (from 0.1 MPa: the 0.01 MPa and 0.05
// MPa vapours are both the dilute gas, within the fits' 0.02 %).
TEST(OrganicsHydrocarbonsP005_Viscosity, IsobarsFollowTheDensityIsobars) {
  EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE), run().phaseLabel(BUTANE, VIS, FLUID));
  EXPECT_EQ(nullptr, run().find(BUTANE, VIS, FLUID, 49));
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.orientation);
    const BlockOfData& d = isobar(r.orientation);
    const BlockOfData& rho = run().at(BUTANE, P::DENSITY, FLUID, r.orientation);
    EXPECT_EQ(str(rho.getNote()), str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::FLUIDS_II_PHYS_CHEM_REF_DATA_1987), str(d.getReference()));
    EXPECT_EQ(r.orientation == 0 ? "908 952 992" : "982 992", str(d.getAddEditHistoryVersionStr()));
    LightLine::expectOnTheDensityIsobar(run(), BUTANE, VIS, {r.orientation, 8, r.segments, r.change});
    if (HasFatalFailure()) return;
    const BlockOfData* liquid = run().find(BUTANE, P::DENSITY, LIQUID, r.orientation);
    const double lo = d.getTemperature(0), change = liquid ? liquid->getTemperature(liquid->getNumOfEqu()) : 400;
    for (int s = 1; s < r.segments; ++s) {
      const double T = d.getTemperature(s);
      if (s == r.change) {
        EXPECT_GT(eta(d, T - 1e-9), 1.5 * eta(d, T + 1e-9)) << T;
      } else {
        EXPECT_NEAR(1, eta(d, T - 1e-9) / eta(d, T + 1e-9), 1e-4) << T;
      }
    }
    for (int i = 1; i <= 200; ++i)
      EXPECT_LT(eta(d, lo + (change - lo) * i / 200), eta(d, lo + (change - lo) * (i - 1) / 200)) << i;
    if (r.orientation <= 15) {
      for (int i = 1; i <= 200; ++i) {
        const double T = change + 1e-6 + (600 - change - 1e-6) * i / 200;
        EXPECT_GT(eta(d, T), eta(d, T - (600 - change - 1e-6) / 200)) << T;
      }
    }
    if (r.orientation > 1) {
      for (double T = 400; T <= 600; T += 20) EXPECT_GT(eta(d, T), eta(r.orientation - 1, T)) << T;
    }
  }
  // The jump of 0.01 MPa at 224.1 K: 3.482e-4 Pa-s to 5.682e-6.
  EXPECT_NEAR(3.482e-4, eta(0, 224.1 - 1e-9), 1e-7);
  EXPECT_NEAR(5.682e-6, eta(0, 224.1 + 1e-9), 1e-8);
}

// The closing sets: the vapour pressure on phase 2 under the saturated
// liquid's label, the exponential of its polynomial (3.7589 mm Hg at 185 K;
// at the 272.7 K boiling point the brochure's own 792 mm Hg, 4 % above one
// atmosphere); the surface tension of
// the liquid in its vapour, falling straight from 0.023293 N/m at 203 K to
// 0.012443 at 293.16 K.
TEST(OrganicsHydrocarbonsP005_Viscosity, TheVapourPressureAndTheSurfaceTension) {
  const BlockOfData& vp = run().at(BUTANE, P::VAPOR_PRESSURE, GAS);
  EXPECT_EQ(nullptr, run().find(BUTANE, P::VAPOR_PRESSURE, SATURATED_LIQUID));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(BUTANE, P::VAPOR_PRESSURE, GAS));
  EXPECT_EQ("", str(vp.getNote()));
  EXPECT_EQ("Air Liquide product brochure", str(vp.getReference()));
  EXPECT_EQ(8, (int)vp.getEquationType());
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(vp.getAddEditHistoryVersionStr()));
  expectBreakpoints(vp, {185, 425});
  EXPECT_NEAR(3.7589, valueAt(vp, P::VAPOR_PRESSURE, 185), 1e-3);
  EXPECT_NEAR(792.3, valueAt(vp, P::VAPOR_PRESSURE, 272.7), 0.1);
  EXPECT_NEAR(760, valueAt(vp, P::VAPOR_PRESSURE, 272.7), 0.05 * 760);
  const BlockOfData& st = run().at(BUTANE, P::SURFACE_TENSION, SATURATED_LIQUID);
  EXPECT_EQ(nullptr, run().find(BUTANE, P::SURFACE_TENSION, LIQUID));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(BUTANE, P::SURFACE_TENSION, SATURATED_LIQUID));
  EXPECT_EQ(str(ReferencesThermo::SURFACE_TENSION_PHYS_CHEM_REF_DATA_1972_CAP_RISE_METHOD) + " in CC(C4H10)CC vapor",
            str(st.getNote()));
  EXPECT_EQ(str(ReferencesThermo::SURFACE_TENSION_PHYS_CHEM_REF_DATA_1972), str(st.getReference()));
  EXPECT_EQ(0, (int)st.getEquationType());
  expectBreakpoints(st, {203, 293.16});
  EXPECT_NEAR(0.023293, valueAt(st, P::SURFACE_TENSION, 203), 1e-6);
  EXPECT_NEAR(0.012443, valueAt(st, P::SURFACE_TENSION, 293.16), 1e-6);
}

}  // namespace
