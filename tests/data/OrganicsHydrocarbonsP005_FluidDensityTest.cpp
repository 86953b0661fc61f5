// n-Butane (zDefineOrganicsHydrocarbonsP005): the fluid density isobars at
// the orientations of the record's isobar table, each noted by its pressure
// label and, through a phase change, its temperature, repeating the liquid
// isobar below it; in one pass over the rows, the density falls with
// temperature and rises with pressure.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/OrganicsHydrocarbonsP005_Support.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;

constexpr long BUTANE = 2109;
const Fluids& run() { return classRun(5, 40, 1); }
double rho(int o, double T) { return valueAt(run().at(BUTANE, P::DENSITY, FLUID, o), P::DENSITY, T); }

// Orientation, pressure text, first breakpoint, segments and the phase
// change the note names ("" above the critical pressure).
using Row = FluidIsobarRow;
const Row ROWS[] = {
    {0, "0.01 MPa", 134.9, 2, "224.1"}, {1, "0.05 MPa", 134.9, 2, "255.4"},   {2, "0.1 MPa", 134.9, 2, "272.3"},
    {3, "0.101325 MPa", 134.9, 2, "272.6"}, {4, "0.2 MPa", 134.9, 2, "291.9"}, {5, "0.3 MPa", 134.9, 2, "305.0"},
    {6, "0.4 MPa", 134.9, 2, "315.1"},  {7, "0.5 MPa", 134.9, 2, "323.4"},    {8, "0.6 MPa", 135, 2, "330.5"},
    {9, "0.8 MPa", 135, 2, "342.6"},    {10, "1 MPa", 135, 2, "352.5"},       {11, "1.2 MPa", 135.1, 2, "361.2"},
    {12, "1.4 MPa", 135.1, 3, "368.8"}, {13, "1.6 MPa", 135.1, 3, "375.6"},   {14, "1.8 MPa", 135.2, 3, "381.9"},
    {15, "2 MPa", 135.2, 3, "387.6"},   {16, "2.5 MPa", 135.3, 3, "400.2"},   {17, "3 MPa", 135.4, 4, "411"},
    {18, "3.5 MPa", 135.4, 6, "420.3"}, {19, "3.6 MPa", 135.5, 6, "422"},     {20, "3.7 MPa", 135.5, 8, "423.6"},
    {21, "3.85 MPa", 135.5, 10, ""},    {22, "3.9 MPa", 135.5, 9, ""},        {23, "4 MPa", 135.5, 9, ""},
    {24, "4.2 MPa", 135.6, 9, ""},      {25, "4.4 MPa", 135.6, 7, ""},        {26, "4.6 MPa", 135.6, 7, ""},
    {27, "4.8 MPa", 135.7, 7, ""},      {28, "5 MPa", 135.7, 6, ""},          {29, "5.5 MPa", 135.8, 5, ""},
    {30, "6 MPa", 135.9, 5, ""},        {31, "6.5 MPa", 135.9, 5, ""},        {32, "7 MPa", 136, 4, ""},
    {33, "7.5 MPa", 136.1, 4, ""},      {34, "8 MPa", 136.2, 3, ""},          {35, "9 MPa", 136.4, 4, ""},
    {36, "10 MPa", 136.5, 3, ""},       {37, "12 MPa", 136.9, 3, ""},         {38, "14 MPa", 137.2, 2, ""},
    {39, "16 MPa", 137.5, 2, ""},       {40, "18 MPa", 137.8, 2, ""},         {41, "20 MPa", 138.2, 2, ""},
    {42, "25 MPa", 139, 1, ""},         {43, "30 MPa", 139.8, 1, ""},         {44, "35 MPa", 140.6, 1, ""},
    {45, "40 MPa", 141.4, 1, ""},       {46, "50 MPa", 143, 1, ""},           {47, "60 MPa", 144.5, 1, ""},
    {48, "70 MPa", 146, 1, ""},
};

TEST(OrganicsHydrocarbonsP005_FluidDensity, EachRowItsLabelNoteRangeAndLiquidStretch) {
  EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE), run().phaseLabel(BUTANE, P::DENSITY, FLUID));
  EXPECT_EQ(nullptr, run().find(BUTANE, P::DENSITY, FLUID, 49));
  const std::string suffix = ", " + str(ConstantsForDiscontinuities::PHASE_CHANGE) + " at $$";
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.pressure);
    const BlockOfData& d = run().at(BUTANE, P::DENSITY, FLUID, r.orientation);
    const std::string label = str(UserLabels::getPressureMeasuredAtLabel(r.pressure));
    const std::string change = r.change;
    EXPECT_EQ(label, run().orientationLabel(BUTANE, P::DENSITY, FLUID, r.orientation));
    EXPECT_EQ(change.empty() ? label : label + suffix + change + "K$$", str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::FLUIDS_II_PHYS_CHEM_REF_DATA_1987), str(d.getReference()));
    EXPECT_EQ(r.orientation == 0 ? "908 952 992" : "992", str(d.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    EXPECT_EQ(0, (int)d.getEquationType());
    EXPECT_EQ(r.segments, d.getNumOfEqu());
    EXPECT_DOUBLE_EQ(r.low, d.getTemperature(0));
    EXPECT_DOUBLE_EQ(600, d.getTemperature(d.getNumOfEqu()));
    const BlockOfData* liquid = run().find(BUTANE, P::DENSITY, LIQUID, r.orientation);
    ASSERT_EQ(change.empty(), liquid == nullptr);
    if (liquid) {
      const int m = liquid->getNumOfEqu();
      for (int k = 0; k <= m; ++k) EXPECT_DOUBLE_EQ(liquid->getTemperature(k), d.getTemperature(k)) << k;
      for (int k = 0; k < m; ++k) EXPECT_EQ(str(liquid->getEquation(k)), str(d.getEquation(k))) << k;
      EXPECT_DOUBLE_EQ(std::stod(change), d.getTemperature(m));
      // The one jump, from the liquid down to the vapour.
      EXPECT_GT(rho(r.orientation, d.getTemperature(m)), 1.7 * rho(r.orientation, d.getTemperature(m) + 0.002));
    }
  }
  // The stated values: from 0.6506 to 0.000314 g/cm^3 at 0.01 MPa and
  // 224.1 K, from 0.2955 to 0.1642 at 3.7 MPa and 423.6 K; 0.6739 g/cm^3 at
  // 0.1 MPa and 200 K, 0.002403 at 300 K; 0.64189 and 0.46105 at 70 MPa and
  // 300 K and 600 K.
  EXPECT_NEAR(0.6506, rho(0, 224.1), 5e-5);
  EXPECT_NEAR(3.14e-4, rho(0, 224.102), 5e-7);
  EXPECT_NEAR(0.2955, rho(20, 423.6), 5e-5);
  EXPECT_NEAR(0.1642, rho(20, 423.602), 2e-4);
  EXPECT_NEAR(0.6739, rho(2, 200), 5e-5);
  EXPECT_NEAR(2.403e-3, rho(2, 300), 5e-7);
  EXPECT_NEAR(0.64189, rho(48, 300), 5e-6);
  EXPECT_NEAR(0.46105, rho(48, 600), 5e-6);
}

// Away from the phase change the segments meet within 2e-5 g/cm^3; every
// isobar falls with temperature and, at a temperature, the density rises
// with pressure.
TEST(OrganicsHydrocarbonsP005_FluidDensity, FallsWithTemperatureAndRisesWithPressure) {
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.pressure);
    const BlockOfData& d = run().at(BUTANE, P::DENSITY, FLUID, r.orientation);
    const BlockOfData* liquid = run().find(BUTANE, P::DENSITY, LIQUID, r.orientation);
    const int m = liquid ? liquid->getNumOfEqu() : -1;
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      if (k == m) continue;
      const double T = d.getTemperature(k);
      EXPECT_NEAR(valueAt(d, P::DENSITY, T - 1e-9), valueAt(d, P::DENSITY, T + 1e-9), 2e-5) << T;
    }
    expectFluidIsobarThinsAndRisesWithPressure(run(), BUTANE, r.orientation, r.low);
  }
}

}  // namespace
