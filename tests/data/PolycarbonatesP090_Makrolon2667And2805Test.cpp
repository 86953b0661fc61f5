// Covestro's flame-retardant Makrolon 2667 and the unfilled Makrolon 2805
// (zDefinePolycarbonatesP090): counts, identities, the single values and
// tensile family they share with Makrolon 2605, 2667's melts of 2605's
// sheet without isobars, and 2805's own melts with 2458's isobars.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long M2458 = 13803, M2605 = 13667, M2665 = 13672, M2667 = 13673, M2805 = 13669;

// With the classes of Makrolon 2458, 2605 and 2665.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{84, 86, 89, 90}, 8, 8);
  return n;
}

// Two PC grades, no separator, the later of the lower ID: 2667 flame
// retardant, designated PC-FR and rated, 2805 unfilled, its note the rest
// of 2667's but for the Vicat temperature.
TEST(PolycarbonatesP090_Makrolon2667And2805, AppendsTwoGrades) {
  const Polycarbonates only(90, 90, 8, 2);
  // clang-format off
  expectRecordCounts(only, {{M2667, 26, 10},
                            {M2805, 33, 10}});
  // clang-format on
  expectDesignatedPCGrades(only, {417.15, 418.15});
  EXPECT_LT(only.record(1).getUniqueID(), only.record(0).getUniqueID());
  const Material &fr = only.record(0), &plain = only.record(1);
  EXPECT_EQ(str(fr.getOtherNames()), str(plain.getOtherNames()));
  EXPECT_EQ("flame retardant, " + str(plain.getComposition()), str(fr.getComposition()));
  EXPECT_EQ(0u, str(fr.getMaterialNote()).find("UL 94"));
  EXPECT_EQ(0u, str(plain.getMaterialNote()).find("Vicat softening temperature (50N)"));
  expectNoSets(fr, {P::SPECIFIC_VOLUME});
  EXPECT_EQ(18u, propertyCount(fr));
  EXPECT_EQ(19u, propertyCount(plain));
}

// 2667 holds 2665's sets, itself of its identity, but for its elongation
// at break and flexural strengths, and lacks its isobars; 2805 holds 2665's
// single values and tensile family, and 2458's isobars.  Every set cites
// the data sheet with the history 944, the surface resistivities with 992.
TEST(PolycarbonatesP090_Makrolon2667And2805, SheetsOf2665) {
  expectSetsOf(run().byId(M2665), run().byId(M2667),
               {{P::PERCENT_ELONGATION, 0}, {P::FLEXURAL_STRENGTH, 0}, {P::FLEXURAL_STRENGTH, 1}});
  expectSetsOfApartFrom(run().byId(M2665), run().byId(M2805), {P::APPARENT_VISCOSITY});
  EXPECT_EQ(str(run().byId(M2665).getMaterialNote()), str(run().byId(M2667).getMaterialNote()));
  // clang-format off
  expectSingleValues(run(), {
      {M2667, P::PERCENT_ELONGATION, 0, 120},  {M2667, P::FLEXURAL_MODULUS, 0, 2.4},
      {M2667, P::FLEXURAL_STRENGTH, 0, 98},    {M2667, P::FLEXURAL_STRENGTH, 1, 74},
      {M2805, P::PERCENT_ELONGATION, 0, 130},  {M2805, P::FLEXURAL_MODULUS, 0, 2.4},
      {M2805, P::FLEXURAL_STRENGTH, 0, 97},    {M2805, P::FLEXURAL_STRENGTH, 1, 73},
      {M2805, P::REFRACTIVE_INDEX_VS_T, 0, 1.586}});
  // clang-format on
  for (long uid : {M2667, M2805}) {
    expectBreakElongationIsMinimum(run(), uid, false);
    expectMakrolon6p5Sheet(run(), uid);
  }
  expectMakrolonSheetSources(run(), M2665, {M2667, M2805});
  for (int k = 0; k < 7; ++k) {
    FeAlloysTest::expectSameCurve(run().at(M2458, P::SPECIFIC_VOLUME, k), run().at(M2805, P::SPECIFIC_VOLUME, k));
  }
  EXPECT_NEAR(0.83403, valueOf(run(), M2805, P::SPECIFIC_VOLUME, 0, -1, 303), 5e-6);
  EXPECT_NEAR(0.97302, valueOf(run(), M2805, P::SPECIFIC_VOLUME, 0, -1, 593.16), 5e-6);
}

// The yield lines of both give 89.18, 64.75 and 37.35 MPa at 233, 296.15
// and 393.16 K; their tensile family is 2605's.
TEST(PolycarbonatesP090_Makrolon2667And2805, YieldLinesAndTensileCurves) {
  for (long uid : {M2667, M2805}) {
    SCOPED_TRACE(uid);
    const double lines[][3] = {{233, 89.18, 8.32}, {296.15, 64.75, 5.92}, {393.16, 37.35, 2.69}};
    for (const auto& l : lines) {
      EXPECT_NEAR(l[1], valueOf(run(), uid, P::YIELD_STRENGTH, 0, 0, l[0]), 5e-3) << l[0];
      EXPECT_NEAR(l[2], valueOf(run(), uid, P::PERCENT_ELONGATION, 0, 1, l[0]), 5e-3) << l[0];
    }
    for (int o = 0; o < 8; ++o) {
      FeAlloysTest::expectSameCurve(run().at(M2605, P::ENG_STRESS_ENG_STRAIN, 0, o),
                                    run().at(uid, P::ENG_STRESS_ENG_STRAIN, 0, o));
    }
    expectYieldFamily(run(),
                      {uid, {88.7433, 81.17, 73.36, 64.62, 59.3, 52.93, 43.87, 37.83}, 0.02, 0.4, 1600, 3, 2400});
  }
}

// 2667's melts are 2605's; 2805's, of quartic segments in ln-ln, give about
// 2119.4, 563.6 and 32.86 Pa-s at 260 C, from 280 C on 2605's ratio to its
// melt at 260 C at each rate, thin with shear rate and temperature and lie
// above 2605's.
TEST(PolycarbonatesP090_Makrolon2667And2805, Melts) {
  for (int o = 0; o < 4; ++o) {
    FeAlloysTest::expectSameCurve(run().at(M2605, P::APPARENT_VISCOSITY, 1, o),
                                  run().at(M2667, P::APPARENT_VISCOSITY, 1, o));
  }
  EXPECT_NEAR(1750.3, valueOf(run(), M2667, P::APPARENT_VISCOSITY, 1, 0, 25), 0.1);
  EXPECT_NEAR(528.0, valueOf(run(), M2667, P::APPARENT_VISCOSITY, 1, 0, 1300), 0.05);
  EXPECT_NEAR(29.97, valueOf(run(), M2667, P::APPARENT_VISCOSITY, 1, 0, 50000), 0.005);
  const double melts[4][3] = {
      {2119.4, 563.6, 32.86}, {901.15, 387.80, 28.385}, {432.66, 250.21, 24.887}, {231.52, 158.84, 21.971}};
  expectNotelessMeltsThin(run(), M2805, melts, 2e-4, 533.15, 20);
  const double rates[] = {25, 1300, 50000};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    expectSegmentDegrees(run().at(M2805, P::APPARENT_VISCOSITY, 1, o), {4, 4});
    for (double rate : rates) {
      const double ratio = valueOf(run(), M2805, P::APPARENT_VISCOSITY, 1, o, rate) /
                           valueOf(run(), M2805, P::APPARENT_VISCOSITY, 1, 0, rate),
                   model = valueOf(run(), M2605, P::APPARENT_VISCOSITY, 1, o, rate) /
                           valueOf(run(), M2605, P::APPARENT_VISCOSITY, 1, 0, rate);
      EXPECT_NEAR(model, ratio, 2e-4 * model) << rate;
      EXPECT_GT(valueOf(run(), M2805, P::APPARENT_VISCOSITY, 1, o, rate),
                valueOf(run(), M2605, P::APPARENT_VISCOSITY, 1, o, rate))
          << rate;
    }
  }
}

}  // namespace
