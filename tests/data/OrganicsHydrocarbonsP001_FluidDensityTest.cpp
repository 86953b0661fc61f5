// Ethane (zDefineOrganicsHydrocarbonsP001): the fluid density isobars at the
// orientations of the record's isobar table, each noted by its pressure
// label and, through a phase change, its temperature, repeating the liquid
// isobar below it; in one pass over the rows, the density falls with
// temperature and rises with pressure.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/OrganicsHydrocarbonsTestSupport.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;

constexpr long ETHANE = 2105;
const Fluids& run() { return classRun(1, 50, 1); }
double rho(int o, double T) { return valueAt(run().at(ETHANE, P::DENSITY, FLUID, o), P::DENSITY, T); }

// Orientation, pressure text, first breakpoint, segments and the phase
// change the note names ("" above the critical pressure).
using Row = FluidIsobarRow;
const Row ROWS[] = {
    {0, "0.01 MPa", 90.35, 3, "150.4"},  {1, "0.05 MPa", 90.36, 3, "172.4"},
    {2, "0.1 MPa", 90.36, 3, "184.3"},   {3, "0.101325 MPa", 90.36, 3, "184.5"},
    {4, "0.2 MPa", 90.38, 3, "198.2"},   {5, "0.3 MPa", 90.4, 3, "207.4"},
    {6, "0.4 MPa", 90.41, 3, "214.5"},   {7, "0.5 MPa", 90.43, 3, "220.4"},
    {8, "0.6 MPa", 90.45, 3, "225.5"},   {9, "0.8 MPa", 90.48, 3, "234"},
    {10, "1 MPa", 90.51, 3, "241.1"},    {11, "1.2 MPa", 90.54, 3, "247.2"},
    {12, "1.4 MPa", 90.57, 3, "252.6"},  {13, "1.6 MPa", 90.61, 3, "257.5"},
    {14, "1.8 MPa", 90.64, 3, "261.9"},  {15, "2 MPa", 90.67, 3, "266"},
    {16, "2.5 MPa", 90.75, 5, "275.1"},  {17, "3 MPa", 90.83, 5, "282.9"},
    {18, "3.5 MPa", 90.91, 5, "289.8"},  {19, "4 MPa", 90.99, 6, "296"},
    {20, "4.5 MPa", 91.07, 8, "301.56"}, {21, "4.6 MPa", 91.09, 8, "302.61"},
    {22, "4.7 MPa", 91.11, 8, "303.64"}, {23, "4.85 MPa", 91.13, 9, "305.15"},
    {24, "4.9 MPa", 91.14, 14, ""},      {25, "5 MPa", 91.15, 13, ""},
    {26, "5.2 MPa", 91.19, 10, ""},      {27, "5.4 MPa", 91.22, 10, ""},
    {28, "5.6 MPa", 91.25, 9, ""},       {29, "5.8 MPa", 91.28, 9, ""},
    {30, "6 MPa", 91.31, 7, ""},         {31, "6.5 MPa", 91.39, 6, ""},
    {32, "7 MPa", 91.47, 6, ""},         {33, "7.5 MPa", 91.55, 6, ""},
    {34, "8 MPa", 91.63, 6, ""},         {35, "9 MPa", 91.79, 6, ""},
    {36, "10 MPa", 91.95, 4, ""},        {37, "12 MPa", 92.27, 4, ""},
    {38, "14 MPa", 92.58, 4, ""},        {39, "16 MPa", 92.9, 3, ""},
    {40, "18 MPa", 93.21, 3, ""},        {41, "20 MPa", 93.52, 3, ""},
    {42, "25 MPa", 94.3, 3, ""},         {43, "30 MPa", 95.06, 3, ""},
    {44, "35 MPa", 95.82, 2, ""},        {45, "40 MPa", 96.57, 2, ""},
    {46, "50 MPa", 98.06, 2, ""},        {47, "60 MPa", 99.52, 2, ""},
    {48, "70 MPa", 100.9, 2, ""},
};

TEST(OrganicsHydrocarbonsP001_FluidDensity, EachRowItsLabelNoteRangeAndLiquidStretch) {
  EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE), run().phaseLabel(ETHANE, P::DENSITY, FLUID));
  const std::string suffix = ", " + str(ConstantsForDiscontinuities::PHASE_CHANGE) + " at $$";
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.pressure);
    const BlockOfData& d = run().at(ETHANE, P::DENSITY, FLUID, r.orientation);
    const std::string label = str(UserLabels::getPressureMeasuredAtLabel(r.pressure));
    const std::string change = r.change;
    EXPECT_EQ(label, run().orientationLabel(ETHANE, P::DENSITY, FLUID, r.orientation));
    EXPECT_EQ(change.empty() ? label : label + suffix + change + "K$$", str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::LIGHT_HYDROCARBON_FLUIDS_PHYS_CHEM_REF_DATA_1987), str(d.getReference()));
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(r.segments, d.getNumOfEqu());
    EXPECT_DOUBLE_EQ(r.low, d.getTemperature(0));
    EXPECT_DOUBLE_EQ(600, d.getTemperature(d.getNumOfEqu()));
    const BlockOfData* liquid = run().find(ETHANE, P::DENSITY, LIQUID, r.orientation);
    ASSERT_EQ(change.empty(), liquid == nullptr);
    if (liquid) {
      const int m = liquid->getNumOfEqu();
      for (int k = 0; k <= m; ++k) EXPECT_DOUBLE_EQ(liquid->getTemperature(k), d.getTemperature(k)) << k;
      for (int k = 0; k < m; ++k) EXPECT_EQ(str(liquid->getEquation(k)), str(d.getEquation(k))) << k;
      EXPECT_DOUBLE_EQ(std::stod(change), d.getTemperature(m));
      // The one jump, from the liquid down to the vapour.
      EXPECT_GT(rho(r.orientation, d.getTemperature(m)), 1.2 * rho(r.orientation, d.getTemperature(m) + 0.002));
    }
  }
  // 0.585 to 0.000243 g/cm^3 at 0.01 MPa and 150.4 K; the 4.85 MPa vapour
  // 0.178 g/cm^3 at 305.15 K.
  EXPECT_NEAR(0.585, rho(0, 150.4), 0.002);
  EXPECT_NEAR(2.43e-4, rho(0, 150.402), 2e-6);
  EXPECT_NEAR(0.178, rho(23, 305.152), 0.002);
}

// Away from the phase change the segments meet within 0.05 %; every
// isobar falls with temperature and, at a temperature, the density rises
// with pressure.
TEST(OrganicsHydrocarbonsP001_FluidDensity, FallsWithTemperatureAndRisesWithPressure) {
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.pressure);
    const BlockOfData& d = run().at(ETHANE, P::DENSITY, FLUID, r.orientation);
    const BlockOfData* liquid = run().find(ETHANE, P::DENSITY, LIQUID, r.orientation);
    const int m = liquid ? liquid->getNumOfEqu() : -1;
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      if (k == m) continue;
      const double T = d.getTemperature(k);
      const double right = 2 * rho(r.orientation, T + 0.002) - rho(r.orientation, T + 0.004);
      EXPECT_NEAR(1, rho(r.orientation, T) / right, 5e-4) << T;
    }
    expectFluidIsobarThinsAndRisesWithPressure(run(), ETHANE, r.orientation, r.low);
  }
}

}  // namespace
