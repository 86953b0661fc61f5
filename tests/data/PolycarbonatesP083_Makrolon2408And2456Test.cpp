// Covestro's unfilled Makrolon 2408 and 2456 (zDefinePolycarbonatesP083):
// counts, identities, 2408's values and expansion alone, and 2456 of the
// sheet of Makrolon 2407 without its spectrum.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long M2407 = 13666, M2408 = 13801, M2456 = 13802;

// From the class of Makrolon 2407 on.
const Polycarbonates& run() {
  static const Polycarbonates n(82, 83, 8, 5);
  return n;
}

// Two PC grades, no separator, with glass transitions of 147 and 146 C;
// 2408 without resistivities, dielectric lines or curves beyond its
// expansion and density.
TEST(PolycarbonatesP083_Makrolon2408And2456, AppendsTwoGrades) {
  const Polycarbonates only(83, 83, 8, 2);
  // clang-format off
  expectRecordCounts(only, {{M2408, 10,  9},
                            {M2456, 33, 10}});
  // clang-format on
  expectDesignatedPCGrades(only, {420.15, 419.15});
  expectNoSets(only.record(0),
               {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY,
                P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR});
  expectNoSets(only.record(1), {P::TRANSMISSION_VS_WL});
}

// 2408's values worded as 2407's; 2456 holds 2407's sets but for its
// elongation at break, its flexural values from the data sheet and its
// spectrum.  Every set cites the data sheet, the surface resistivity with
// the history 992.
TEST(PolycarbonatesP083_Makrolon2408And2456, TheSheets) {
  // clang-format off
  expectSingleValues(run(), {
      {M2408, P::ELASTIC_MODULUS, 0, 2.35},   {M2408, P::YIELD_STRENGTH, 0, 65},
      {M2408, P::PERCENT_ELONGATION, 0, 50},  {M2408, P::PERCENT_ELONGATION, 1, 6.3},
      {M2408, P::FLEXURAL_MODULUS, 0, 2.35},  {M2408, P::FLEXURAL_STRENGTH, 0, 96}, {M2408, P::FLEXURAL_STRENGTH, 1, 72},
      {M2408, P::THERMAL_CONDUCTIVITY, 0, 0.002}, {M2408, P::REFRACTIVE_INDEX_VS_T, 0, 1.586},
      {M2456, P::PERCENT_ELONGATION, 0, 50},  {M2456, P::FLEXURAL_STRENGTH, 0, 97}, {M2456, P::FLEXURAL_STRENGTH, 1, 73},
      {M2456, P::REFRACTIVE_INDEX_VS_T, 0, 1.586}});
  // clang-format on
  for (long uid : {M2408, M2456}) expectBreakElongationIsMinimum(run(), uid, true);
  expectWordedAs(
      run().byId(M2407), run().byId(M2408),
      {{P::YIELD_STRENGTH, 0}, {P::PERCENT_ELONGATION, 0}, {P::PERCENT_ELONGATION, 1}, {P::FLEXURAL_MODULUS, 0}});
  expectSetsOfApartFrom(run().byId(M2407), run().byId(M2456),
                        {P::PERCENT_ELONGATION, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH, P::REFRACTIVE_INDEX_VS_T});
  expectMakrolonSheetSources(run(), M2407, {M2408, M2456});
}

// 6.5e-5 1/K with the density line of 1.20 g/cm3; 2456's resistivity pair,
// dielectric lines, yield line, tensile curve at -40 C, melt at 260 C and
// isobar at 0.1 MPa.
TEST(PolycarbonatesP083_Makrolon2408And2456, TheSheetsValues) {
  for (long uid : {M2408, M2456}) {
    SCOPED_TRACE(uid);
    expectExpansionTriple(run(), uid, 1.20, 5e-5, 293, 328.16);
    EXPECT_NEAR(2.2854e-3, valueOf(run(), uid, P::DL_L, 0, 0, 328.16), 1e-12);
    EXPECT_NEAR(1.20001, valueOf(run(), uid, P::DENSITY, 0, -1, 293), 5e-6);
    EXPECT_NEAR(1.19176, valueOf(run(), uid, P::DENSITY, 0, -1, 328.16), 5e-6);
  }
  expectDataSheetElectrical(run(), {M2456, 1e14, 3.1, 3.0, 5e-4, 9e-3});
  EXPECT_NEAR(63.38, valueOf(run(), M2456, P::YIELD_STRENGTH, 0, 0, 296.15), 5e-3);
  EXPECT_NEAR(75.439, valueOf(run(), M2456, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.0468), 5e-4);
  EXPECT_NEAR(86.884, valueOf(run(), M2456, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.084), 5e-4);
  EXPECT_EQ(3, run().at(M2456, P::ENG_STRESS_ENG_STRAIN, 0, 3).getNumOfEqu());
  const double melt[3][2] = {{25, 1132.6}, {1300, 451.26}, {50000, 26.655}};
  for (const auto& m : melt) {
    EXPECT_NEAR(m[1], valueOf(run(), M2456, P::APPARENT_VISCOSITY, 1, 0, m[0]), 2e-4 * m[1]) << m[0];
  }
  EXPECT_NEAR(0.83403, valueOf(run(), M2456, P::SPECIFIC_VOLUME, 0, -1, 303), 5e-6);
  EXPECT_NEAR(0.86348, valueOf(run(), M2456, P::SPECIFIC_VOLUME, 0, -1, 410), 5e-6);
  EXPECT_NEAR(0.97302, valueOf(run(), M2456, P::SPECIFIC_VOLUME, 0, -1, 593.16), 5e-6);
}

}  // namespace
