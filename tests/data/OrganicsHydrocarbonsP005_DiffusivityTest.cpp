// n-Butane (zDefineOrganicsHydrocarbonsP005): the thermal diffusivity, its
// saturated liquid and vapour and ideal gas, and the fluid isobars at the
// orientations of the density isobars, each calculated from the record's
// own conductivity, specific heat and density.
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
constexpr int TD = P::THERMAL_DIFFUSIVITY;
const Fluids& run() { return classRun(5, 40, 1); }
const BlockOfData& isobar(int o) { return run().at(BUTANE, TD, FLUID, o); }
double a(const BlockOfData& d, double T) { return valueAt(d, TD, T); }
double a(int o, double T) { return a(isobar(o), T); }
const std::string CALCULATED = str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY);

// k / (4.184 rho cp) of the record's own sets at a place, on the side of
// a jump that T + step lies on.
double quotient(int phase, int o, double T) {
  const BlockOfData& k = o < 0 ? run().at(BUTANE, P::THERMAL_CONDUCTIVITY, phase)
                               : run().at(BUTANE, P::THERMAL_CONDUCTIVITY, phase, o);
  const BlockOfData& cp = o < 0 ? run().at(BUTANE, P::SPECIFIC_HEAT, phase) : run().at(BUTANE, P::SPECIFIC_HEAT, phase, o);
  const BlockOfData& rho = o < 0 ? run().at(BUTANE, P::DENSITY, phase) : run().at(BUTANE, P::DENSITY, phase, o);
  return valueAt(k, P::THERMAL_CONDUCTIVITY, T) /
         (4.184 * valueAt(cp, P::SPECIFIC_HEAT, T) * valueAt(rho, P::DENSITY, T));
}

// Orientation, equation type, segments and the breakpoint of the phase
// change (-1 above the critical pressure).
using Row = LightLine::IsobarRow;
const Row ROWS[] = {
    {0, 0, 3, 2},    {1, 0, 3, 2},    {2, 0, 3, 2},    {3, 0, 3, 2},    {4, 0, 3, 2},    {5, 0, 3, 2},    {6, 0, 3, 2},
    {7, 0, 3, 2},    {8, 0, 3, 2},    {9, 0, 3, 2},    {10, 0, 3, 2},   {11, 0, 3, 2},   {12, 0, 3, 2},   {13, 0, 3, 2},
    {14, 0, 3, 2},   {15, 0, 3, 2},   {16, 0, 7, 3},   {17, 0, 8, 3},   {18, 8, 10, 4},  {19, 8, 11, 4},  {20, 8, 12, 4},
    {21, 8, 15, -1}, {22, 8, 13, -1}, {23, 8, 14, -1}, {24, 8, 11, -1}, {25, 8, 10, -1}, {26, 0, 9, -1},  {27, 0, 10, -1},
    {28, 0, 10, -1}, {29, 0, 9, -1},  {30, 0, 8, -1},  {31, 0, 6, -1},  {32, 0, 6, -1},  {33, 0, 6, -1},  {34, 0, 6, -1},
    {35, 0, 6, -1},  {36, 0, 5, -1},  {37, 0, 4, -1},  {38, 0, 4, -1},  {39, 0, 3, -1},  {40, 0, 3, -1},  {41, 0, 2, -1},
    {42, 0, 2, -1},  {43, 0, 2, -1},  {44, 0, 2, -1},  {45, 0, 2, -1},  {46, 0, 2, -1},  {47, 0, 2, -1},  {48, 0, 2, -1},
};

// The saturated states under the pressure range and the derivation note,
// the ideal gas's 3.86e-2 cm^2/s at 293 K and 0.456 at 1000 K referred to
// the references of the three sets it comes from.
TEST(OrganicsHydrocarbonsP005_Diffusivity, TheSaturatedStatesAndTheIdealGas) {
  const std::string range =
      "pressure ranged up to " + str(UserLabels::getPressureMeasuredAtLabel("3.19 MPa")).substr(3) + ", " + CALCULATED;
  const std::vector<std::tuple<int, int, std::vector<double>>> states = {
      {SATURATED_LIQUID, 0, {134.86, 170, 265, 385, 420}}, {SATURATED_VAPOR, 8, {140, 271, 395, 420}}};
  for (const auto& s : states) {
    SCOPED_TRACE(std::get<0>(s));
    const BlockOfData& d = run().at(BUTANE, TD, std::get<0>(s));
    EXPECT_EQ(range, str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::FLUIDS_II_PHYS_CHEM_REF_DATA_1987), str(d.getReference()));
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(std::get<1>(s), (int)d.getEquationType());
    expectBreakpoints(d, std::get<2>(s));
    for (double T : LightLine::across(d, 20))
      EXPECT_NEAR(1, a(d, T) / quotient(std::get<0>(s), -1, T), 0.035) << T;
  }
  // From hundreds of cm^2/s in the thin vapour at 140 K down to the
  // liquid's order near the critical point.
  const BlockOfData& vapour = run().at(BUTANE, TD, SATURATED_VAPOR);
  EXPECT_GT(a(vapour, 140), 300);
  EXPECT_LT(a(vapour, 420), 1e-3);
  EXPECT_GT(a(vapour, 420), a(run().at(BUTANE, TD, SATURATED_LIQUID), 420));
  const BlockOfData& gas = run().at(BUTANE, TD, GAS);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE) + ", " + CALCULATED, str(gas.getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(gas.getReference()));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(gas.getAddEditHistoryVersionStr()));
  expectBreakpoints(gas, {293, 1000});
  EXPECT_NEAR(3.86e-2, a(gas, 293), 1e-4);
  EXPECT_NEAR(0.456, a(gas, 1000), 1e-3);
}

// Each isobar carries the label and range of the density isobar at its
// orientation, its note followed by the derivation, version 992 even at
// 0.01 MPa; up to 3.7 MPa it jumps at the phase change, elsewhere its
// segments meet within 1e-4; it follows the quotient within 3 % but within
// 5 K of the critical temperature from 3.5 MPa to 6 MPa.
TEST(OrganicsHydrocarbonsP005_Diffusivity, IsobarsAreTheQuotientOfTheRecordsOwnSets) {
  EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE), run().phaseLabel(BUTANE, TD, FLUID));
  EXPECT_EQ(nullptr, run().find(BUTANE, TD, FLUID, 49));
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.orientation);
    const BlockOfData& d = isobar(r.orientation);
    const BlockOfData& rho = run().at(BUTANE, P::DENSITY, FLUID, r.orientation);
    EXPECT_EQ(str(rho.getNote()) + ", " + CALCULATED, str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::FLUIDS_II_PHYS_CHEM_REF_DATA_1987), str(d.getReference()));
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    LightLine::expectOnTheDensityIsobar(run(), BUTANE, TD, r);
    if (HasFatalFailure()) return;
    for (int s = 1; s < r.segments; ++s) {
      const double T = d.getTemperature(s);
      if (s == r.change) {
        EXPECT_GT(std::fabs(a(d, T + 1e-9) / a(d, T - 1e-9) - 1), 0.05) << T;
      } else {
        EXPECT_NEAR(1, a(d, T - 1e-9) / a(d, T + 1e-9), 1e-4) << T;
      }
    }
    const bool nearCritical = r.orientation >= 18 && r.orientation <= 30;
    for (double T : LightLine::across(d, 60)) {
      if (nearCritical && std::fabs(T - 425.2) < 5) continue;
      if (r.orientation == 18 && T > 420.3 && T < 430) continue;  // the data's own vapour there
      const double side = r.change > 0 && std::fabs(T - d.getTemperature(r.change)) < 1e-6 ? -1e-9 : 0;
      EXPECT_NEAR(1, a(d, T + side) / quotient(FLUID, r.orientation, T + side), 0.03) << T;
    }
  }
  // The data's values: 8.41e-4 and 3.12e-2 cm^2/s either side of the 0.1
  // MPa phase change; 1.49e-3 at 3.5 MPa and 1.50e-3 at 3 MPa, 135.4 K.
  EXPECT_NEAR(8.41e-4, a(2, 272.3 - 1e-9), 0.01 * 8.41e-4);
  EXPECT_NEAR(3.12e-2, a(2, 272.3 + 1e-9), 0.02 * 3.12e-2);
  EXPECT_NEAR(1.49e-3, a(18, 135.4), 1e-5);
  EXPECT_NEAR(1.50e-3, a(17, 135.4), 1e-5);
}

}  // namespace
