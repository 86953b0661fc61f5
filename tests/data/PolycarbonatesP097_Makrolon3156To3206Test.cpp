// Covestro's unfilled Makrolon 3156, 3158 and 3206
// (zDefinePolycarbonatesP097): counts, identities, 3156's sheet with
// 3105's melts and 2807's isobars, 3158's short sheet, and 3206's yield
// lines, tensile curves and melts of its own.
#include <gtest/gtest.h>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long MAS145 = 13811, M3152 = 13822, M3156 = 13823, M3158 = 13824, M3206 = 13825;

// With the classes of Makrolon 2805 MAS145, 2807, 3105 and 3152.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{91, 94, 96, 97}, 8, 11);
  return n;
}

// Three PC grades in the order of their IDs: 3156 of 146 C rated V-2/HB at
// 0.75/1.5 mm, 3158 of 146 C unrated with the Vicat temperature alone in
// its note, and 3206 of 150 C rated at 0.36/1.5 mm.
TEST(PolycarbonatesP097_Makrolon3156To3206, AppendsThreeGrades) {
  const Polycarbonates only(97, 97, 8, 3);
  // clang-format off
  expectRecordCounts(only, {{M3156, 23, 12},
                            {M3158, 10, 9},
                            {M3206, 32, 10}});
  // clang-format on
  expectDesignatedPCGrades(only, {419.15, 419.15, 423.15});
  std::string note = noteWithVicat(run().byId(M3105), 147);
  EXPECT_EQ(note, str(only.record(0).getMaterialNote()));
  EXPECT_EQ(note.substr(note.find("Vicat"), note.find(", breakdown") - note.find("Vicat")),
            str(only.record(1).getMaterialNote()));
  note = noteWithVicat(run().byId(M3105), 150);
  note.replace(note.find("0.75/1.5"), 8, "0.36/1.5");
  EXPECT_EQ(note, str(only.record(2).getMaterialNote()));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(str(run().byId(MAS145).getOtherNames()), str(only.record(i).getOtherNames())) << i;
    EXPECT_EQ(str(run().byId(MAS145).getComposition()), str(only.record(i).getComposition())) << i;
  }
}

// 3156 holds 3152's single values and lines with the index 1.586; 3158
// 3156's tensile, flexural and thermal values and expansion with the index
// 1.587 and no electrical values; 3206 the sheet of 3105 with its own
// moduli and flexural strengths.  Every set cites the data sheet with the
// history 944, the surface resistivities with 992.
TEST(PolycarbonatesP097_Makrolon3156To3206, SheetValues) {
  expectSetsOfApartFrom(run().byId(M3156), run().byId(M3152), {P::REFRACTIVE_INDEX_VS_T});
  expectSetsOf(run().byId(M3156), run().byId(M3158), {{P::REFRACTIVE_INDEX_VS_T, 0}});
  expectNoSets(run().byId(M3158), {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELECTRICAL_RESISTIVITY,
                                   P::ELECTRICAL_CONDUCTIVITY, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
                                   P::DISSIPATION_FACTOR, P::APPARENT_VISCOSITY, P::SPECIFIC_VOLUME});
  expectSetsOfApartFrom(run().byId(M3105), run().byId(M3206),
                        {P::ELASTIC_MODULUS, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH, P::YIELD_STRENGTH,
                         P::PERCENT_ELONGATION, P::ENG_STRESS_ENG_STRAIN, P::APPARENT_VISCOSITY});
  // clang-format off
  expectSheetValues(run(), {
      {M3156, 2.4, 66, 50, 6.2, 2.4, 97, 73, 1.586, true},
      {M3206, 2.23, 0, 50, 0, 2.35, 95, 72, 1.586, true}});
  expectSingleValues(run(), {
      {M3158, P::ELASTIC_MODULUS, 0, 2.4},      {M3158, P::YIELD_STRENGTH, 0, 66},
      {M3158, P::PERCENT_ELONGATION, 1, 6.2},   {M3158, P::REFRACTIVE_INDEX_VS_T, 0, 1.587}});
  // clang-format on
  for (long uid : {M3156, M3206}) {
    expectMakrolon6p5Sheet(run(), uid, 9.5e-3);
  }
  expectExpansionTriple(run(), M3158, 1.20, 5e-5, 293, 328.16);
  expectMakrolonSheetSources(run(), MAS145, {M3156, M3158, M3206});
  for (int k = 0; k < 7; ++k) {
    FeAlloysTest::expectSameCurve(run().at(M2807, P::SPECIFIC_VOLUME, k), run().at(M3156, P::SPECIFIC_VOLUME, k));
    FeAlloysTest::expectSameCurve(run().at(M2807, P::SPECIFIC_VOLUME, k), run().at(M3206, P::SPECIFIC_VOLUME, k));
  }
  for (int o = 0; o < 4; ++o) {
    FeAlloysTest::expectSameCurve(run().at(M3105, P::APPARENT_VISCOSITY, 1, o),
                                  run().at(M3156, P::APPARENT_VISCOSITY, 1, o));
  }
}

// 3206's yield lines give 87.20, 62.63 and 36.82 MPa at 233, 296.15 and
// 393.16 K, below 2807's from room temperature on; its tensile curves rise
// from zero (within the sheet's 0.01 MPa overshoot at the yield at 0 and 23
// C) to their stresses at the yield lines, the initial slope falling
// from 3.06 GPa at -40 C to 1.64 GPa at 120 C.
TEST(PolycarbonatesP097_Makrolon3156To3206, YieldLinesAndTensileCurves) {
  const double lines[][3] = {{233, 87.196, 8.487}, {296.15, 62.630, 6.082}, {393.16, 36.815, 2.593}};
  for (const auto& l : lines) {
    EXPECT_NEAR(l[1], valueOf(run(), M3206, P::YIELD_STRENGTH, 0, 0, l[0]), 5e-3) << l[0];
    EXPECT_NEAR(l[2], valueOf(run(), M3206, P::PERCENT_ELONGATION, 0, 1, l[0]), 5e-3) << l[0];
  }
  for (double t = 296.15; t <= 393.16; t += 5) {
    EXPECT_LT(valueOf(run(), M3206, P::YIELD_STRENGTH, 0, 0, t), valueOf(run(), M2807, P::YIELD_STRENGTH, 0, 0, t))
        << t;
  }
  expectTensileFamilyOnYieldLines(
      run(), M3206, 8, {85.5977, 79.1697, 71.1688, 62.1278, 57.3974, 51.2017, 42.8033, 37.1191}, 0.01, 0.02, 0.45);
  expectModuliFallWithTemperature(run(), M3206, 8, 1600, 3, 2565.1, 0.001);
}

// 3206's melts from 280 C on, quartic segments in ln-ln, give 2150, 576.3
// and 45.55 Pa-s at 280 C, thin with shear rate and temperature, meet at
// 1300 1/s and lie above 2807's at the same temperatures.
TEST(PolycarbonatesP097_Makrolon3156To3206, Melts) {
  const double melts[3][3] = {{2150.1, 576.34, 45.55}, {1006.5, 410.95, 36.442}, {520.02, 286.86, 29.965}};
  expectNotelessMeltsThin(run(), M3206, melts, 1e-3, 553.15, 20);
  for (int o = 0; o < 3; ++o) {
    for (double rate : {25.0, 1300.0, 50000.0}) {
      EXPECT_GT(valueOf(run(), M3206, P::APPARENT_VISCOSITY, 1, o, rate),
                valueOf(run(), M2807, P::APPARENT_VISCOSITY, 1, o + 1, rate))
          << o << " at " << rate;
    }
  }
  expectNoSets(run().byId(M3156), {P::ENG_STRESS_ENG_STRAIN});
}

}  // namespace
