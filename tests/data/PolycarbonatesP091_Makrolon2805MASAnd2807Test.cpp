// Covestro's unfilled Makrolon 2805 MAS145, 2805 MAS152 and 2807
// (zDefinePolycarbonatesP091): counts, identities, the one sheet of the two
// 2805 MAS grades, 2807's sheet with its brochure modulus, and 2807's yield
// lines, tensile curves, melts and isobars, which later grades share.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long MAS145 = 13811, MAS152 = 13812, M2205 = 13663, M2458 = 13803, M2605 = 13667;

// With the classes of Makrolon 2205, 2458 and 2605.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{78, 84, 86, 91}, 8, 10);
  return n;
}

// Three PC grades, no separator, 2807 last though of the lowest ID: the
// 2805 MAS grades of 145 C, rated V-2/HB at 0.75/2.5 mm with a Vicat
// temperature of 144 C; 2807 without a glass transition, of 143 C, its other
// names those of the Exolon sheets.
TEST(PolycarbonatesP091_Makrolon2805MASAnd2807, AppendsThreeGrades) {
  const Polycarbonates only(91, 91, 8, 3);
  // clang-format off
  expectRecordCounts(only, {{MAS145, 12, 12},
                            {MAS152, 12, 12},
                            {M2807, 33, 10}});
  // clang-format on
  expectDesignatedPCGrades(only, {418.15, 418.15, 0});
  EXPECT_LT(M2807, MAS145);
  const Material &mas = only.record(0), &m2807 = only.record(2);
  EXPECT_EQ(str(mas.getMaterialNote()), str(only.record(1).getMaterialNote()));
  EXPECT_EQ(0u, str(mas.getMaterialNote()).find("UL 94: V-2/HB (0.75/2.5), "));
  EXPECT_NE(std::string::npos, str(mas.getMaterialNote()).find("$$144C$$"));
  EXPECT_EQ(noteWithVicat(mas, 143), str(m2807.getMaterialNote()));
  EXPECT_EQ(str(mas.getOtherNames()) + " Exolon", str(m2807.getOtherNames()));
  EXPECT_EQ(str(mas.getComposition()), str(m2807.getComposition()));
}

// The two 2805 MAS grades hold one sheet; 2807's holds its sets but for
// the elongation at break, the flexural strengths and the yield values, which
// are curves there; its flexural modulus cites the optical-properties brochure, as
// Makrolon 2205's does, every other set the data sheet (surface
// resistivity with the history 992).
TEST(PolycarbonatesP091_Makrolon2805MASAnd2807, SheetValues) {
  expectSetsOf(run().byId(MAS145), run().byId(MAS152));
  // clang-format off
  expectSheetValues(run(), {
      {MAS145, 2.4, 66, 50, 6.2, 2.4, 97, 73, 1.586, true},
      {M2807, 2.4, 0, 130, 0, 2.4, 98, 74, 1.586, false}});
  // clang-format on
  for (long uid : {MAS145, M2807}) {
    expectMakrolon6p5Sheet(run(), uid);
  }
  expectMakrolonSheetSources(run(), MAS145, {MAS145, MAS152});
  expectMakrolonSheetSources(run(), MAS145, {M2807}, {P::FLEXURAL_MODULUS});
  EXPECT_EQ(referenceOf(run(), M2205, P::FLEXURAL_MODULUS, 0), referenceOf(run(), M2807, P::FLEXURAL_MODULUS, 0));
  EXPECT_NE(referenceOf(run(), MAS145, P::FLEXURAL_MODULUS, 0), referenceOf(run(), M2807, P::FLEXURAL_MODULUS, 0));
  expectSameValues(run().byId(M2807), run().byId(MAS145),
                   {P::YIELD_STRENGTH, P::PERCENT_ELONGATION, P::FLEXURAL_STRENGTH});
}

// 2807's yield lines are 2605's: 89.18, 64.75 and 37.35 MPa at 233, 296.15
// and 393.16 K; its -40 C curve is 2605's too.  Its tensile family rises
// from zero (within the sheet's 0.01 MPa overshoot at the yield) to its
// stresses at the yield lines, the initial slopes falling from 3.20 GPa at
// -40 C to 1.55 GPa at 120 C (the sheet's 90 C curve starts a little above
// its 60 C one).
TEST(PolycarbonatesP091_Makrolon2805MASAnd2807, YieldLinesAndTensileCurves) {
  const double lines[][3] = {{233, 89.18, 8.32}, {296.15, 64.75, 5.92}, {393.16, 37.35, 2.69}};
  for (const auto& l : lines) {
    EXPECT_NEAR(l[1], valueOf(run(), M2807, P::YIELD_STRENGTH, 0, 0, l[0]), 5e-3) << l[0];
    EXPECT_NEAR(l[2], valueOf(run(), M2807, P::PERCENT_ELONGATION, 0, 1, l[0]), 5e-3) << l[0];
  }
  FeAlloysTest::expectSameCurve(run().at(M2605, P::YIELD_STRENGTH, 0, 0), run().at(M2807, P::YIELD_STRENGTH, 0, 0));
  FeAlloysTest::expectSameCurve(run().at(M2605, P::ENG_STRESS_ENG_STRAIN, 0, 0),
                                run().at(M2807, P::ENG_STRESS_ENG_STRAIN, 0, 0));
  expectTensileFamilyOnYieldLines(
      run(), M2807, 8, {88.7433, 81.1729, 73.3583, 64.6221, 59.3018, 52.926, 43.8684, 37.8305}, 0.01, 0.02, 0.4);
  const double slopes[] = {3200.6, 2987.4, 2696.4, 2600.8, 2375.6, 1976.8, 2000.7, 1552.4};
  for (int o = 0; o < 8; ++o) {
    const BlockOfData& d = run().at(M2807, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_NEAR(slopes[o], valueAt(d, P::ENG_STRESS_ENG_STRAIN, 1e-6) / 1e-6, 0.5) << o;
    EXPECT_NEAR(0.01, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1e-12) << o;
  }
  expectSegmentDegrees(run().at(M2807, P::ENG_STRESS_ENG_STRAIN, 0, 6), {2, 4, 4});
}

// 2807's melts, quartic segments in ln-ln, give 2119.4, 563.6 and 32.86
// Pa-s at 260 C, thin with shear rate and temperature and meet at 1300
// 1/s; its isobars run from 0.834 to 0.973 cm3/g at 0.1 MPa (Makrolon
// 1248's isobar, as 2458's sheet gives it) down to 0.763 to 0.832 at 200
// MPa, rising with temperature and falling with pressure.
TEST(PolycarbonatesP091_Makrolon2805MASAnd2807, MeltsAndIsobars) {
  const double melts[4][3] = {
      {2119.4, 563.59, 32.862}, {913.24, 399.24, 28.109}, {444.46, 268.75, 24.354}, {239.11, 174.9, 21.23}};
  expectNotelessMeltsThin(run(), M2807, melts, 1e-4, 533.15, 20);
  FeAlloysTest::expectSameCurve(run().at(M2458, P::SPECIFIC_VOLUME, 0), run().at(M2807, P::SPECIFIC_VOLUME, 0));
  // clang-format off
  expectIsobars(run(), M2807, {{0.1, {{303, 0.83403}, {593.16, 0.97302}}}, {20, {{303, 0.82697}, {593.16, 0.95303}}},
                               {40, {{303, 0.81937}, {593.16, 0.93091}}}, {80, {{303, 0.80407}, {593.16, 0.89834}}},
                               {120, {{303, 0.78892}, {593.16, 0.87331}}}, {160, {{303, 0.77589}, {593.16, 0.85078}}},
                               {200, {{303, 0.76318}, {593.16, 0.83216}}}});
  // clang-format on
  expectCurvesOf2807(run(), M2807);
}

}  // namespace
