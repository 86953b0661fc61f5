// Covestro's unfilled Makrolon 2258 and 2405 (zDefinePolycarbonatesP080):
// counts, identities, the twins' shared values and sources, expansion,
// density and dielectric lines, 2405's yield lines and tensile curves, and
// the melts and isobars of both.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long M1248 = 13789, M2258 = 13795, M2405 = 13665;

// From the class of Makrolon 1248 on.
const Polycarbonates& run() {
  static const Polycarbonates n(75, 80, 8, 18);
  return n;
}

// Two PC grades, no separator, the unique IDs not rising: glass
// transitions of 145 and 144 C.
TEST(PolycarbonatesP080_Makrolon2258And2405, AppendsTwoGrades) {
  const Polycarbonates only(80, 80, 8, 2);
  // clang-format off
  expectRecordCounts(only, {{M2258, 23, 12},
                            {M2405, 33, 10}});
  // clang-format on
  expectDesignatedPCGrades(only, {418.15, 417.15});
  EXPECT_EQ(str(only.record(0).getComposition()), str(only.record(1).getComposition()));
  EXPECT_NE(str(only.record(0).getMaterialNote()), str(only.record(1).getMaterialNote()));
}

// The twins share their values and notes but for the yield and elongation
// values, the refractive index (1.586 and 1.585) and the melts; 2405's
// flexural modulus cites the optical-properties brochure, every other set
// the data sheet with 944 but for the surface resistivities.
TEST(PolycarbonatesP080_Makrolon2258And2405, TwinSheets) {
  expectSameValues(run().byId(M2405), run().byId(M2258),
                   {P::YIELD_STRENGTH, P::PERCENT_ELONGATION, P::REFRACTIVE_INDEX_VS_T, P::APPARENT_VISCOSITY});
  // clang-format off
  expectSingleValues(run(), {
      {M2258, P::ELASTIC_MODULUS, 0, 2.4},       {M2258, P::YIELD_STRENGTH, 0, 65},
      {M2258, P::PERCENT_ELONGATION, 0, 50},     {M2258, P::PERCENT_ELONGATION, 1, 6},
      {M2258, P::FLEXURAL_MODULUS, 0, 2.35},     {M2258, P::FLEXURAL_STRENGTH, 0, 97}, {M2258, P::FLEXURAL_STRENGTH, 1, 73},
      {M2258, P::REFRACTIVE_INDEX_VS_T, 0, 1.586}, {M2405, P::REFRACTIVE_INDEX_VS_T, 0, 1.585},
      {M2405, P::PERCENT_ELONGATION, 0, 125}});
  // clang-format on
  expectBreakElongationIsMinimum(run(), M2258, true);
  expectBreakElongationIsMinimum(run(), M2405, false);
  expectMakrolonSheetSources(run(), M1248, {M2258});
  expectMakrolonSheetSources(run(), M1248, {M2405}, {P::FLEXURAL_MODULUS});
  EXPECT_NE(referenceOf(run(), M2258, P::FLEXURAL_MODULUS, 0), referenceOf(run(), M2405, P::FLEXURAL_MODULUS, 0));
}

// The resistivity pairs; 6.5e-5 1/K with the density line of 1.20 g/cm3;
// the dielectric lines through the values at 100 Hz and 1 MHz.
TEST(PolycarbonatesP080_Makrolon2258And2405, ResistivitiesExpansionAndDielectricLines) {
  for (long uid : {M2258, M2405}) {
    SCOPED_TRACE(uid);
    expectDataSheetElectrical(run(), {uid, 1e14, 3.1, 3.0, 5e-4, 9e-3});
    EXPECT_NEAR(3.075, valueOf(run(), uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e3), 1e-8);
    expectExpansionTriple(run(), uid, 1.20, 5e-5, 293, 328.16);
    EXPECT_NEAR(2.2854e-3, valueOf(run(), uid, P::DL_L, 0, 1, 328.16), 1e-12);
    EXPECT_NEAR(1.20001, valueOf(run(), uid, P::DENSITY, 0, -1, 293), 5e-6);
    EXPECT_NEAR(1.19176, valueOf(run(), uid, P::DENSITY, 0, -1, 328.16), 5e-6);
  }
}

// 2405's yield lines from 233 to 393.16 K; its tensile curves at 50 mm/min
// from -40 to 120 C start at zero, rise to the sheet's yield points near the
// yield lines, at 23 and 60 C held there by the sheet's constant, and
// soften with temperature, the one at 23 C starting at the tensile modulus.
TEST(PolycarbonatesP080_Makrolon2258And2405, M2405sYieldLinesAndTensileCurves) {
  const double lines[3][3] = {{233, 86.820, 8.424}, {296.15, 63.381, 5.949}, {393.16, 39.584, 2.760}};
  for (const auto& l : lines) {
    EXPECT_NEAR(l[1], valueOf(run(), M2405, P::YIELD_STRENGTH, 0, 0, l[0]), 5e-4) << l[0];
    EXPECT_NEAR(l[2], valueOf(run(), M2405, P::PERCENT_ELONGATION, 0, 1, l[0]), 5e-4) << l[0];
  }
  const BlockOfData& coldest = run().at(M2405, P::ENG_STRESS_ENG_STRAIN, 0, 0);
  EXPECT_NEAR(75.439, DataTest::polynomialValue(coldest.getEquation(0), 0.0468), 5e-4);
  EXPECT_NEAR(75.439, DataTest::polynomialValue(coldest.getEquation(1), 0.0468), 5e-4);
  for (int o : {3, 5}) {
    const BlockOfData& d = run().at(M2405, P::ENG_STRESS_ENG_STRAIN, 0, o);
    ASSERT_EQ(3, d.getNumOfEqu());
    const double held = DataTest::polynomialValue(d.getEquation(2), 0);
    for (double e = d.getTemperature(2); e <= d.getTemperature(3); e += 5e-4) {
      EXPECT_NEAR(held, valueAt(d, P::ENG_STRESS_ENG_STRAIN, e), 1e-4 * held) << o << " " << e;
    }
  }
  EXPECT_NEAR(63.36, valueOf(run(), M2405, P::ENG_STRESS_ENG_STRAIN, 0, 3, 0.0601), 5e-3);
  expectYieldFamily(run(),
                    {M2405, {86.884, 78.54, 71.35, 63.3622, 58.39, 52.5413, 45.01, 39.74}, 0.01, 0.3, 1400, 3, 2400});
}

// The melts of both grades without a note thin with shear rate and
// temperature through the sheets' viscosities, 2258's at 320 C in three
// segments; both hold the same isobars, 1248's at 0.1 MPa.
TEST(PolycarbonatesP080_Makrolon2258And2405, MeltsAndIsobars) {
  const double m2258[4][3] = {
      {562.88, 302.06, 19.067}, {254.17, 181.98, 17.501}, {128.11, 106.84, 15.880}, {71.756, 64.537, 14.126}};
  const double m2405[4][3] = {
      {1132.6, 451.26, 26.655}, {509.43, 298.12, 23.633}, {256.73, 188.60, 21.084}, {143.70, 118.80, 18.768}};
  expectNotelessMeltsThin(run(), M2258, m2258, 2e-5, 533.15, 20);
  expectNotelessMeltsThin(run(), M2405, m2405, 2e-5, 533.15, 20);
  const BlockOfData& hottest = run().at(M2258, P::APPARENT_VISCOSITY, 1, 3);
  ASSERT_EQ(3, hottest.getNumOfEqu());
  EXPECT_NEAR(70.806, valueAt(hottest, P::APPARENT_VISCOSITY, 180 * (1 - 1e-9)), 2e-5 * 70.806);
  EXPECT_NEAR(70.806, valueAt(hottest, P::APPARENT_VISCOSITY, 180 * (1 + 1e-9)), 2e-5 * 70.806);
  // clang-format off
  expectIsobars(run(), M2258, {
      {0.1, {{303, 0.834029}, {410, 0.863484}, {438, 0.878761}, {593.16, 0.973019}}},
      {20,  {{303, 0.826970}, {414, 0.854755}, {460, 0.877824}, {593.16, 0.953034}}},
      {40,  {{303, 0.819375}, {402, 0.841590}, {450, 0.858568}, {593.16, 0.930912}}},
      {80,  {{303, 0.804067}, {414, 0.826419}, {469, 0.843855}, {593.16, 0.898343}}},
      {120, {{303, 0.788924}, {434, 0.815153}, {486, 0.831136}, {593.16, 0.873305}}},
      {160, {{303, 0.775893}, {464, 0.806276}, {514, 0.823068}, {593.16, 0.850777}}},
      {200, {{303, 0.763183}, {469, 0.792900}, {516, 0.805898}, {593.16, 0.832159}}}});
  // clang-format on
  expectIsobarsOf(run(), M2258, M2405);
  FeAlloysTest::expectSameCurve(run().at(M1248, P::SPECIFIC_VOLUME, 0), run().at(M2258, P::SPECIFIC_VOLUME, 0));
}

}  // namespace
