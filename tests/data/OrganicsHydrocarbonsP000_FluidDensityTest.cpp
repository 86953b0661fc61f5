// Methane (zDefineOrganicsHydrocarbonsP000): the fluid density isobars,
// one per pressure of the record's isobar table at its orientation of the
// fluid slot, noted by its pressure label and, through a phase change, its
// temperature; the liquid stretch repeats the liquid isobar text for text,
// the density falls from the liquid to the vapour value there and nowhere
// rises with temperature.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/OrganicsHydrocarbonsTestSupport.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;

constexpr long METHANE = 2102;
const Fluids& run() { return classRun(0, 40, 1); }
const BlockOfData& fluid(int o) { return run().at(METHANE, P::DENSITY, FLUID, o); }

// Orientation, pressure text, first breakpoint, segments and the phase-change
// temperature the note names (empty where there is none).
using FluidRow = FluidIsobarRow;
const FluidRow ROWS[] = {
    {0, "0.01 MPa", 90.7, 2, ""},        {1, "0.05 MPa", 90.69, 3, "103.7"},
    {2, "0.1 MPa", 90.69, 3, "111.47"},  {3, "0.101325 MPa", 90.7, 3, "111.63"},
    {4, "0.2 MPa", 90.7, 3, "120.59"},   {5, "0.3 MPa", 90.75, 3, "126.68"},
    {6, "0.4 MPa", 90.78, 3, "131.4"},   {7, "0.5 MPa", 90.8, 3, "135.32"},
    {8, "0.6 MPa", 90.83, 3, "138.7"},   {9, "0.8 MPa", 90.88, 3, "144.38"},
    {10, "1 MPa", 90.9, 3, "149.11"},    {11, "1.2 MPa", 90.98, 3, "153.2"},
    {12, "1.4 MPa", 91.04, 3, "156.82"}, {13, "1.6 MPa", 91.09, 3, "160.1"},
    {14, "1.8 MPa", 91.14, 4, "163.1"},  {15, "2 MPa", 91.19, 4, "165.84"},
    {16, "2.5 MPa", 91.32, 5, "171.96"}, {17, "3 MPa", 91.44, 5, "177"},
    {18, "3.5 MPa", 91.57, 5, "181.9"},  {19, "4 MPa", 91.7, 7, "186.1"},
    {20, "4.2 MPa", 91.75, 7, "187.64"}, {21, "4.4 MPa", 91.8, 8, "189.1"},
    {22, "4.5 MPa", 91.83, 9, "189.86"}, {23, "4.55 MPa", 91.84, 9, "190.2"},
    {24, "4.65 MPa", 91.86, 12, ""},     {25, "4.7 MPa", 91.88, 10, ""},
    {26, "4.8 MPa", 91.9, 11, ""},       {27, "5 MPa", 91.95, 11, ""},
    {28, "5.2 MPa", 92, 11, ""},         {29, "5.4 MPa", 92.05, 7, ""},
    {30, "5.6 MPa", 92.11, 7, ""},       {31, "5.8 MPa", 92.16, 8, ""},
    {32, "6 MPa", 92.21, 8, ""},         {33, "6.5 MPa", 92.33, 8, ""},
    {34, "7 MPa", 92.46, 8, ""},         {35, "7.5 MPa", 92.59, 6, ""},
    {36, "8 MPa", 92.71, 6, ""},         {37, "9 MPa", 92.96, 6, ""},
    {38, "10 MPa", 93.21, 6, ""},        {39, "12 MPa", 93.71, 5, ""},
    {40, "14 MPa", 94.21, 4, ""},        {41, "16 MPa", 94.71, 4, ""},
    {42, "18 MPa", 95.2, 4, ""},         {43, "20 MPa", 95.69, 4, ""},
    {44, "25 MPa", 96.91, 3, ""},        {45, "30 MPa", 98.21, 3, ""},
    {46, "35 MPa", 99.31, 3, ""},        {47, "40 MPa", 100.5, 2, ""},
    {48, "50 MPa", 102.8, 2, ""},        {49, "60 MPa", 105.1, 2, ""},
    {50, "80 MPa", 109.6, 2, ""},        {51, "100 MPa", 113.9, 1, ""},
    {52, "120 MPa", 118, 1, ""},         {53, "140 MPa", 122.1, 1, ""},
    {54, "160 MPa", 126, 1, ""},         {55, "180 MPa", 129.8, 1, ""},
    {56, "200 MPa", 133.6, 1, ""},
};

TEST(OrganicsHydrocarbonsP000_FluidDensity, IsobarsAtTheirOrientationsLabelsAndNotes) {
  EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE), run().phaseLabel(METHANE, P::DENSITY, FLUID));
  EXPECT_EQ(nullptr, run().find(METHANE, P::DENSITY, FLUID, 57));
  for (const FluidRow& r : ROWS) {
    SCOPED_TRACE(r.pressure);
    const BlockOfData& d = fluid(r.orientation);
    const std::string label = str(UserLabels::getPressureMeasuredAtLabel(r.pressure));
    EXPECT_EQ(label, run().orientationLabel(METHANE, P::DENSITY, FLUID, r.orientation));
    const std::string change = r.change;
    EXPECT_EQ(change.empty()
                  ? label
                  : label + ", " + str(ConstantsForDiscontinuities::PHASE_CHANGE) + " at $$" + change + "K$$",
              str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::LIGHT_HYDROCARBON_FLUIDS_PHYS_CHEM_REF_DATA_1987), str(d.getReference()));
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(0, (int)d.getEquationType());
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    EXPECT_EQ(r.segments, d.getNumOfEqu());
    EXPECT_DOUBLE_EQ(r.low, d.getTemperature(0));
    EXPECT_DOUBLE_EQ(600, d.getTemperature(d.getNumOfEqu()));
    // A liquid isobar exists exactly where there is a phase change.
    EXPECT_EQ(change.empty(), run().find(METHANE, P::DENSITY, LIQUID, r.orientation) == nullptr);
  }
}

// Below the phase change the fluid isobar is the liquid isobar, breakpoint
// for breakpoint and text for text; the liquid's last breakpoint is the
// temperature the note names (189.858 K named 189.86 K at 4.5 MPa).
TEST(OrganicsHydrocarbonsP000_FluidDensity, TheLiquidStretchIsTheLiquidIsobar) {
  for (const FluidRow& r : ROWS) {
    if (!*r.change) continue;
    SCOPED_TRACE(r.pressure);
    const BlockOfData& d = fluid(r.orientation);
    const BlockOfData& liquid = run().at(METHANE, P::DENSITY, LIQUID, r.orientation);
    const int m = liquid.getNumOfEqu();
    ASSERT_LT(m, d.getNumOfEqu());
    for (int k = 0; k <= m; ++k) EXPECT_DOUBLE_EQ(liquid.getTemperature(k), d.getTemperature(k)) << k;
    for (int k = 0; k < m; ++k) EXPECT_EQ(str(liquid.getEquation(k)), str(d.getEquation(k))) << k;
    EXPECT_NEAR(std::stod(r.change), d.getTemperature(m), 0.005);
  }
  EXPECT_DOUBLE_EQ(189.858, fluid(22).getTemperature(4));
}

// The density falls at the phase change from the liquid to the vapour value
// (0.4341 to 0.00094 g/cm^3 at 0.05 MPa, 0.3047 to 0.0422 at 2.5 MPa, 0.1916
// to 0.1361 at 4.55 MPa); the breakpoint itself belongs to the liquid.
TEST(OrganicsHydrocarbonsP000_FluidDensity, TheJumpAtThePhaseChange) {
  struct Jump {
    int orientation;
    double liquid, vapour, tolerance;
  };
  for (const Jump& j :
       {Jump{1, 0.4341, 0.00094, 0.01}, Jump{16, 0.3047, 0.0422, 0.02}, Jump{23, 0.1916, 0.1361, 0.01}}) {
    SCOPED_TRACE(j.orientation);
    const BlockOfData& d = fluid(j.orientation);
    const int m = run().at(METHANE, P::DENSITY, LIQUID, j.orientation).getNumOfEqu();
    const double T = d.getTemperature(m);
    EXPECT_NEAR(j.liquid, valueAt(d, P::DENSITY, T), j.tolerance * j.liquid);
    EXPECT_NEAR(j.vapour, valueAt(d, P::DENSITY, T + 0.002), j.tolerance * j.vapour);
  }
  for (const FluidRow& r : ROWS) {
    if (!*r.change) continue;
    const BlockOfData& d = fluid(r.orientation);
    const double T = d.getTemperature(run().at(METHANE, P::DENSITY, LIQUID, r.orientation).getNumOfEqu());
    EXPECT_GT(valueAt(d, P::DENSITY, T), 1.3 * valueAt(d, P::DENSITY, T + 0.002)) << r.pressure;
  }
}

// Every isobar falls with temperature from its first breakpoint to 600 K,
// its segments meeting within 0.05 % away from the phase change; at a
// temperature the density rises with the pressure.
TEST(OrganicsHydrocarbonsP000_FluidDensity, IsobarsFallWithTemperatureAndRiseWithPressure) {
  for (const FluidRow& r : ROWS) {
    SCOPED_TRACE(r.pressure);
    const BlockOfData& d = fluid(r.orientation);
    const int m = *r.change ? run().at(METHANE, P::DENSITY, LIQUID, r.orientation).getNumOfEqu() : -1;
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      if (k == m) continue;
      const double T = d.getTemperature(k);
      // The segment that starts here, taken to the breakpoint from just above.
      const double right = 2 * valueAt(d, P::DENSITY, T + 0.002) - valueAt(d, P::DENSITY, T + 0.004);
      EXPECT_NEAR(1, valueAt(d, P::DENSITY, T) / right, 5e-4) << T;
    }
    const double lo = d.getTemperature(0);
    double last = valueAt(d, P::DENSITY, lo);
    for (int i = 1; i <= 600; ++i) {
      const double T = lo + (600 - lo) * i / 600;
      const double v = valueAt(d, P::DENSITY, T);
      EXPECT_LT(v, last) << T;
      last = v;
    }
  }
  for (double T : {200.0, 300.0, 450.0, 600.0}) {
    for (int o = 1; o < 57; ++o) EXPECT_GT(valueAt(fluid(o), P::DENSITY, T), valueAt(fluid(o - 1), P::DENSITY, T)) << o;
  }
}

}  // namespace
