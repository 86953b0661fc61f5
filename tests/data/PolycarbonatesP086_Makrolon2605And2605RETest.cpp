// Covestro's unfilled Makrolon 2605 and 2605 RE (zDefinePolycarbonatesP086):
// counts, identities, the twins' shared values and sources, expansion,
// density and dielectric lines, and 2605's yield lines, tensile curves,
// melts and isobars of the stated degrees.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long M2458 = 13803, M2458RE = 13804, M2605 = 13667, M2605RE = 13806;

// With the class of Makrolon 2458.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{84, 86}, 8, 4);
  return n;
}

// Two PC grades, no separator, of one identity but their names: a glass
// transition of 144 C and a flammability rating in the note.
TEST(PolycarbonatesP086_Makrolon2605And2605RE, AppendsTwoGrades) {
  const Polycarbonates only(86, 86, 8, 2);
  // clang-format off
  expectRecordCounts(only, {{M2605,   33, 10},
                            {M2605RE, 12, 12}});
  // clang-format on
  expectDesignatedPCGrades(only, {417.15, 417.15});
  EXPECT_NE(str(only.record(0).getOtherNames()), str(only.record(1).getOtherNames()));
  expectTwinOfOneNote(only, {19, 16}, true);
}

// 2605 RE holds 2605's values but for its single yield values in the slots
// of 2605's yield lines and its elongation at break; it holds 2458 RE's
// sets but for its yield, flexural modulus and index, worded alike.  2605's
// flexural modulus alone cites the optical-properties brochure; every other
// set cites the data sheet with the history 944, the surface resistivities
// with 992.
TEST(PolycarbonatesP086_Makrolon2605And2605RE, TwinSheets) {
  expectSameValues(run().byId(M2605), run().byId(M2605RE), {P::YIELD_STRENGTH, P::PERCENT_ELONGATION});
  expectSetsOf(run().byId(M2458RE), run().byId(M2605RE),
               {{P::YIELD_STRENGTH, 0}, {P::FLEXURAL_MODULUS, 0}, {P::REFRACTIVE_INDEX_VS_T, 0}});
  expectWordedAs(run().byId(M2458RE), run().byId(M2605RE));
  // clang-format off
  expectSingleValues(run(), {
      {M2605, P::SURFACE_ELECTRICAL_RESISTIVITY, -1, 1e16}, {M2605, P::ELASTIC_MODULUS, 0, 2.4},
      {M2605, P::PERCENT_ELONGATION, 0, 120},     {M2605, P::FLEXURAL_MODULUS, 0, 2.4},
      {M2605, P::FLEXURAL_STRENGTH, 0, 97},       {M2605, P::FLEXURAL_STRENGTH, 1, 73},
      {M2605, P::THERMAL_CONDUCTIVITY, 0, 0.002}, {M2605, P::REFRACTIVE_INDEX_VS_T, 0, 1.5846},
      {M2605RE, P::YIELD_STRENGTH, 0, 66},        {M2605RE, P::PERCENT_ELONGATION, 0, 50},
      {M2605RE, P::PERCENT_ELONGATION, 1, 6.1}});
  // clang-format on
  expectBreakElongationIsMinimum(run(), M2605, false);
  expectBreakElongationIsMinimum(run(), M2605RE, true);
  expectMakrolonSheetSources(run(), M2458, {M2605}, {P::FLEXURAL_MODULUS});
  expectMakrolonSheetSources(run(), M2458, {M2605RE});
  EXPECT_NE(referenceOf(run(), M2605, P::FLEXURAL_MODULUS, 0), referenceOf(run(), M2605RE, P::FLEXURAL_MODULUS, 0));
  EXPECT_EQ(referenceOf(run(), M2605, P::FLEXURAL_STRENGTH, 0), referenceOf(run(), M2605RE, P::FLEXURAL_MODULUS, 0));
  EXPECT_EQ(
      589.26,
      run().at(M2605RE, P::REFRACTIVE_INDEX_VS_T, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// The resistivity pairs and their reciprocal; 6.5e-5 1/K with the density
// line of 1.20 g/cm3; the dielectric lines through the values at 100 Hz
// and 1 MHz.
TEST(PolycarbonatesP086_Makrolon2605And2605RE, ResistivitiesExpansionAndDielectricLines) {
  for (long uid : {M2605, M2605RE}) expectMakrolon6p5Sheet(run(), uid);
}

// 2605's yield lines give the sheet's values; its curves from -20 C on, of
// the sheet's degrees, start at zero and rise through the sheet's stresses
// to the yield points near the yield lines, and soften with temperature,
// the one at 23 C starting at the tensile modulus.
TEST(PolycarbonatesP086_Makrolon2605And2605RE, YieldLinesAndTensileCurves) {
  // clang-format off
  const double lines[][3] = {{233, 89.18, 8.32}, {296.15, 64.75, 5.92}, {393.16, 37.35, 2.69}};
  // clang-format on
  for (const auto& l : lines) {
    EXPECT_NEAR(l[1], valueOf(run(), M2605, P::YIELD_STRENGTH, 0, 0, l[0]), 5e-3) << l[0];
    EXPECT_NEAR(l[2], valueOf(run(), M2605, P::PERCENT_ELONGATION, 0, 1, l[0]), 5e-3) << l[0];
  }
  const std::vector<std::vector<int>> degrees = {{4, 4}, {3, 4}, {4, 4}, {3, 4}, {4, 4}, {4, 4}, {2, 4, 4}, {2, 4}};
  const std::vector<std::vector<double>> stresses = {{78.8308, 88.7433},    {56.73, 81.17}, {59.53, 73.36},
                                                     {54.02, 64.62},        {50.69, 59.3},  {42.29, 52.93},
                                                     {28.54, 41.49, 43.87}, {30.28, 37.83}};
  expectTensileCurvesOfDegrees(run(), M2605, degrees, stresses);
  expectYieldFamily(run(),
                    {M2605, {88.7433, 81.17, 73.36, 64.62, 59.3, 52.93, 43.87, 37.83}, 0.02, 0.4, 1600, 3, 2400});
}

// The melts without a note, at 260 C the sheet's, from 280 C on quartics in
// ln-ln through the sheet's viscosities, thin with shear rate and
// temperature; the isobars are 2458's.
TEST(PolycarbonatesP086_Makrolon2605And2605RE, MeltsAndIsobars) {
  const double melts[4][3] = {
      {1750.3, 528.0, 29.97}, {744.2, 363.3, 25.89}, {357.3, 234.4, 22.7}, {191.2, 148.8, 20.04}};
  expectNotelessMeltsThin(run(), M2605, melts, 2e-4, 533.15, 20);
  for (int o = 0; o < 4; ++o) expectSegmentDegrees(run().at(M2605, P::APPARENT_VISCOSITY, 1, o), {4, 4});
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    FeAlloysTest::expectSameCurve(run().at(M2458, P::SPECIFIC_VOLUME, k), run().at(M2605, P::SPECIFIC_VOLUME, k));
    EXPECT_EQ("", str(run().at(M2605, P::SPECIFIC_VOLUME, k).getNote()));
  }
}

}  // namespace
