// Covestro's unfilled Makrolon 2458 and 2458 RE (zDefinePolycarbonatesP084):
// counts, identities, the twins' shared values and sources, expansion,
// density and dielectric lines, and 2458's yield lines, tensile curves,
// melts and isobars of the stated degrees.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long M1248 = 13789, M2405 = 13665, M2407 = 13666, M2407RE = 13800, M2458 = 13803, M2458RE = 13804;

// With the classes of Makrolon 1248, 2405 and 2407 RE.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{75, 80, 82, 84}, 8, 13);
  return n;
}

// Two PC grades, no separator, with one material note without a
// flammability rating and a glass transition of 146 C.
TEST(PolycarbonatesP084_Makrolon2458And2458RE, AppendsTwoGrades) {
  const Polycarbonates only(84, 84, 8, 2);
  // clang-format off
  expectRecordCounts(only, {{M2458,   33, 10},
                            {M2458RE, 12, 12}});
  // clang-format on
  expectDesignatedPCGrades(only, {419.15, 419.15});
  EXPECT_EQ(str(only.record(0).getOtherNames()), str(only.record(1).getOtherNames()));
  expectTwinOfOneNote(only, {19, 16}, false);
}

// 2458 RE holds 2458's sets but for its single yield values in the slots of
// 2458's yield lines; it is worded as 2407 RE, whose sheet it shares but for
// the yield values, the flexural strengths and the index.  Every set cites the data sheet
// with the history 944, the surface resistivities with 992.
TEST(PolycarbonatesP084_Makrolon2458And2458RE, TwinSheets) {
  expectSetsOfApartFrom(run().byId(M2458), run().byId(M2458RE), {P::YIELD_STRENGTH, P::PERCENT_ELONGATION});
  expectSetsOf(run().byId(M2458), run().byId(M2458RE), {{P::YIELD_STRENGTH, 0}, {P::PERCENT_ELONGATION, 1}});
  expectSetsOfApartFrom(run().byId(M2407RE), run().byId(M2458RE),
                        {P::YIELD_STRENGTH, P::PERCENT_ELONGATION, P::FLEXURAL_STRENGTH, P::REFRACTIVE_INDEX_VS_T});
  expectWordedAs(run().byId(M2407RE), run().byId(M2458RE));
  // clang-format off
  expectSingleValues(run(), {
      {M2458, P::SURFACE_ELECTRICAL_RESISTIVITY, -1, 1e16}, {M2458, P::ELASTIC_MODULUS, 0, 2.4},
      {M2458, P::PERCENT_ELONGATION, 0, 50},      {M2458, P::FLEXURAL_MODULUS, 0, 2.35},
      {M2458, P::FLEXURAL_STRENGTH, 0, 97},       {M2458, P::FLEXURAL_STRENGTH, 1, 73},
      {M2458, P::THERMAL_CONDUCTIVITY, 0, 0.002}, {M2458, P::REFRACTIVE_INDEX_VS_T, 0, 1.586},
      {M2458RE, P::YIELD_STRENGTH, 0, 65},        {M2458RE, P::PERCENT_ELONGATION, 1, 6.1}});
  // clang-format on
  expectBreakElongationIsMinimum(run(), M2458, true);
  expectBreakElongationIsMinimum(run(), M2458RE, true);
  expectMakrolonSheetSources(run(), M2407RE, {M2458, M2458RE});
  const BlockOfData& index = run().at(M2458, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  EXPECT_EQ(589.26, index.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// The resistivity pairs and their reciprocal; 6.5e-5 1/K with the density
// line of 1.20 g/cm3; the dielectric lines through the values at 100 Hz
// and 1 MHz.
TEST(PolycarbonatesP084_Makrolon2458And2458RE, ResistivitiesExpansionAndDielectricLines) {
  for (long uid : {M2458, M2458RE})
    expect6p5SheetLines(run(), {uid, 1e14, 3.1, 3.0, 5e-4, 9e-3}, 1.20, 5e-5, 1.200012, 1.191765);
}

// 2458's yield lines and tensile curve at -40 C are 2405's; its curves from
// -20 C on, of the sheet's degrees, start at zero and rise through the
// sheet's stresses to the yield points near the yield lines, at 23 and 60 C
// held there by the sheet's constant, and soften with temperature, the one
// at 23 C starting at the tensile modulus.
TEST(PolycarbonatesP084_Makrolon2458And2458RE, YieldLinesAndTensileCurves) {
  for (const auto& set : {std::make_pair(P::YIELD_STRENGTH, 0), std::make_pair(P::PERCENT_ELONGATION, 1),
                          std::make_pair(P::ENG_STRESS_ENG_STRAIN, 0)}) {
    FeAlloysTest::expectSameCurve(run().at(M2405, set.first, 0, set.second), run().at(M2458, set.first, 0, set.second));
  }
  EXPECT_NEAR(86.82, valueOf(run(), M2458, P::YIELD_STRENGTH, 0, 0, 233), 5e-3);
  EXPECT_NEAR(63.38, valueOf(run(), M2458, P::YIELD_STRENGTH, 0, 0, 296.15), 5e-3);
  EXPECT_NEAR(5.95, valueOf(run(), M2458, P::PERCENT_ELONGATION, 0, 1, 296.15), 5e-3);
  EXPECT_EQ(393.16, run().at(M2458, P::YIELD_STRENGTH, 0, 0).getTemperature(1));
  const std::vector<std::vector<int>> degrees = {{4, 4}, {3, 4},    {4, 4},    {3, 4, 0},
                                                 {4, 4}, {4, 4, 0}, {2, 4, 4}, {2, 4}};
  const std::vector<std::vector<double>> stresses = {{75.44, 86.88},        {59.36, 78.54}, {55.45, 71.35},
                                                     {51.91, 63.36, 63.36}, {48.97, 58.39}, {38.24, 52.54, 52.54},
                                                     {21.74, 41.6, 45.01},  {36.11, 39.74}};
  expectTensileCurvesOfDegrees(run(), M2458, degrees, stresses);
  for (int o : {3, 5}) {
    EXPECT_EQ(str(run().at(M2405, P::ENG_STRESS_ENG_STRAIN, 0, o).getEquation(2)),
              str(run().at(M2458, P::ENG_STRESS_ENG_STRAIN, 0, o).getEquation(2)));
  }
  expectYieldFamily(run(),
                    {M2458, {86.884, 78.54, 71.35, 63.3622, 58.39, 52.5413, 45.01, 39.74}, 0.01, 0.3, 1400, 3, 2400});
}

// The melts without a note, at 260 C 2407's, from 280 C on quartics in
// ln-ln through 2405's viscosities, thin with shear rate and temperature;
// the isobars of 1248's volumes, 1248's at 0.1 MPa, of the sheet's degrees,
// grow with temperature and shrink with pressure.
TEST(PolycarbonatesP084_Makrolon2458And2458RE, MeltsAndIsobars) {
  const double melts[4][3] = {
      {1132.6, 451.3, 26.65}, {509.43, 298.12, 23.633}, {256.73, 188.60, 21.084}, {143.70, 118.80, 18.768}};
  expectNotelessMeltsThin(run(), M2458, melts, 2e-4, 533.15, 20);
  for (int o = 1; o < 4; ++o) {
    SCOPED_TRACE(o);
    for (double rate : {25.0, 1300.0, 50000.0}) {
      const double own = valueOf(run(), M2458, P::APPARENT_VISCOSITY, 1, o, rate);
      EXPECT_NEAR(valueOf(run(), M2405, P::APPARENT_VISCOSITY, 1, o, rate), own, 2e-5 * own) << rate;
    }
  }
  FeAlloysTest::expectSameCurve(run().at(M2407, P::APPARENT_VISCOSITY, 1, 0),
                                run().at(M2458, P::APPARENT_VISCOSITY, 1, 0));
  for (int o = 1; o < 4; ++o) expectSegmentDegrees(run().at(M2458, P::APPARENT_VISCOSITY, 1, o), {4, 4});
  // clang-format off
  expectIsobars(run(), M2458, {
      {0.1, {{303, 0.834029}}},
      {20,  {{303, 0.8270}, {414, 0.8548}, {460, 0.8778}, {593.16, 0.9530}}},
      {40,  {{303, 0.8194}, {402, 0.8416}, {450, 0.8586}, {593.16, 0.9309}}},
      {80,  {{303, 0.8041}, {414, 0.8264}, {469, 0.8439}, {593.16, 0.8983}}},
      {120, {{303, 0.7889}, {434, 0.8152}, {486, 0.8311}, {593.16, 0.8733}}},
      {160, {{303, 0.7759}, {464, 0.8063}, {514, 0.8231}, {593.16, 0.8508}}},
      {200, {{303, 0.7632}, {469, 0.7929}, {516, 0.8059}, {593.16, 0.8322}}}}, 1e-6);
  // clang-format on
  FeAlloysTest::expectSameCurve(run().at(M1248, P::SPECIFIC_VOLUME, 0), run().at(M2458, P::SPECIFIC_VOLUME, 0));
  for (int k = 1; k < 7; ++k) {
    SCOPED_TRACE(k);
    const BlockOfData& d = run().at(M2458, P::SPECIFIC_VOLUME, k);
    expectSegmentDegrees(d, {2, 4, k == 3 ? 3 : 2});
    EXPECT_EQ(593.16, d.getTemperature(3));
    EXPECT_EQ("", str(d.getNote()));
  }
}

}  // namespace
