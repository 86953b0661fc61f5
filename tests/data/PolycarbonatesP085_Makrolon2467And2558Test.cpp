// Covestro's flame-retardant Makrolon 2467 and the unfilled Makrolon 2558
// (zDefinePolycarbonatesP085): counts, identities, the sheets shared with
// Makrolon 2458 and 2458 RE, and 2558's tensile curve at 23 C and melts
// through the sheet's values.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long M2407RE = 13800, M2458 = 13803, M2458RE = 13804, M2467 = 13671, M2558 = 13805;

// With the classes of Makrolon 2407 RE and 2458.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{82, 84, 85}, 8, 7);
  return n;
}

// Two PC grades, no separator: 2467 flame retardant without a glass
// transition, its note the flammability rating followed by 2558's note.
TEST(PolycarbonatesP085_Makrolon2467And2558, AppendsTwoGrades) {
  const Polycarbonates only(85, 85, 8, 2);
  // clang-format off
  expectRecordCounts(only, {{M2467, 33, 10},
                            {M2558, 24, 12}});
  // clang-format on
  expectDesignatedPCGrades(only, {0, 417.15});
  EXPECT_EQ(19u, propertyCount(only.record(0)));
  EXPECT_EQ(19u, propertyCount(only.record(1)));
  const Material &fr = only.record(0), &plain = only.record(1);
  EXPECT_EQ("flame retardant, " + str(plain.getComposition()), str(fr.getComposition()));
  const std::string note = str(fr.getMaterialNote()), tail = str(plain.getMaterialNote());
  EXPECT_EQ(0u, note.find("UL 94"));
  ASSERT_GT(note.size(), tail.size());
  EXPECT_EQ(tail, note.substr(note.size() - tail.size()));
  EXPECT_EQ(0u, tail.find("Vicat softening temperature (50N)"));
  EXPECT_EQ("PC-FR", str(fr.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)));
}

// 2467 holds 2458's sets but for its elongation at break, no minimum value,
// and its flexural strengths; 2558 holds 2458 RE's single values but for its
// yield, flexural modulus and glass transition, and 2458's isobars.  Every
// set cites the data sheet with the history 944, the surface resistivities
// with 992.
TEST(PolycarbonatesP085_Makrolon2467And2558, SheetsOf2458) {
  expectSetsOf(run().byId(M2458), run().byId(M2467),
               {{P::PERCENT_ELONGATION, 0}, {P::FLEXURAL_STRENGTH, 0}, {P::FLEXURAL_STRENGTH, 1}});
  expectSetsOfApartFrom(
      run().byId(M2458RE), run().byId(M2558),
      {P::YIELD_STRENGTH, P::FLEXURAL_MODULUS, P::ENG_STRESS_ENG_STRAIN, P::APPARENT_VISCOSITY, P::SPECIFIC_VOLUME});
  expectWordedAs(run().byId(M2458RE), run().byId(M2558),
                 {{P::ENG_STRESS_ENG_STRAIN, 0},
                  {P::APPARENT_VISCOSITY, 0},
                  {P::APPARENT_VISCOSITY, 1},
                  {P::APPARENT_VISCOSITY, 2},
                  {P::APPARENT_VISCOSITY, 3},
                  {P::SPECIFIC_VOLUME, -1}});
  for (int k = 0; k < 7; ++k) {
    FeAlloysTest::expectSameCurve(run().at(M2458, P::SPECIFIC_VOLUME, k), run().at(M2558, P::SPECIFIC_VOLUME, k));
  }
  // clang-format off
  expectSingleValues(run(), {
      {M2467, P::PERCENT_ELONGATION, 0, 130},  {M2467, P::FLEXURAL_MODULUS, 0, 2.35},
      {M2467, P::FLEXURAL_STRENGTH, 0, 98},    {M2467, P::FLEXURAL_STRENGTH, 1, 74},
      {M2558, P::YIELD_STRENGTH, 0, 66},       {M2558, P::PERCENT_ELONGATION, 0, 50},
      {M2558, P::PERCENT_ELONGATION, 1, 6.1},  {M2558, P::FLEXURAL_MODULUS, 0, 2.4},
      {M2558, P::FLEXURAL_STRENGTH, 0, 97},    {M2558, P::FLEXURAL_STRENGTH, 1, 73},
      {M2558, P::REFRACTIVE_INDEX_VS_T, 0, 1.586}});
  // clang-format on
  expectBreakElongationIsMinimum(run(), M2467, false);
  expectBreakElongationIsMinimum(run(), M2558, true);
  expectMakrolonSheetSources(run(), M2407RE, {M2467, M2558});
}

// The resistivity pairs and their reciprocal; 6.5e-5 1/K with the density
// line of 1.20 g/cm3; the dielectric lines through the values at 100 Hz
// and 1 MHz.
TEST(PolycarbonatesP085_Makrolon2467And2558, ResistivitiesExpansionAndDielectricLines) {
  for (long uid : {M2467, M2558}) expectMakrolon6p5Sheet(run(), uid);
}

// 2558's one tensile curve at 23 C, of quartic segments, starts at zero
// with the tensile modulus, passes the sheet's stresses and rises to the
// end, level there; its melts of quartic segments in ln-ln give the sheet's
// viscosities, thin with shear rate and temperature and lie above 2458's.
TEST(PolycarbonatesP085_Makrolon2467And2558, TensileCurveAndMelts) {
  const BlockOfData& d = run().at(M2558, P::ENG_STRESS_ENG_STRAIN, 0, 0);
  expectSegmentDegrees(d, {4, 4});
  EXPECT_NEAR(296.15, d.getRefTemperatureK(), 1e-9);
  EXPECT_NEAR(0.01, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1e-12);
  expectCurveThroughStatedStresses(run(), {M2558, 0.0375, 59.25, 0.06, 63.97});
  EXPECT_NEAR(0.0, valueOf(run(), M2558, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0), 1e-12);
  const double h = 1e-6;
  EXPECT_NEAR(2400, valueOf(run(), M2558, P::ENG_STRESS_ENG_STRAIN, 0, 0, h) / h, 2.4);
  double previous = 0;
  for (double e = 0.0005; e <= 0.06; e += 0.0005) {
    const double s = valueOf(run(), M2558, P::ENG_STRESS_ENG_STRAIN, 0, 0, e);
    EXPECT_GT(s, previous) << e;
    previous = s;
  }
  EXPECT_NEAR(0.0,
              DataTest::polynomialValue(d.getEquation(1), 0.06) - DataTest::polynomialValue(d.getEquation(1), 0.06 - h),
              1e-5);
  const double melts[4][3] = {{1507, 497.8, 31.47}, {627.2, 328.3, 26.37}, {296.4, 205, 22.65}, {157.2, 126.5, 19.54}};
  expectNotelessMeltsThin(run(), M2558, melts, 2e-4, 533.15, 20);
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    expectSegmentDegrees(run().at(M2558, P::APPARENT_VISCOSITY, 1, o), {4, 4});
    for (double rate : {25.0, 1300.0, 50000.0}) {
      EXPECT_GT(valueOf(run(), M2558, P::APPARENT_VISCOSITY, 1, o, rate),
                valueOf(run(), M2458, P::APPARENT_VISCOSITY, 1, o, rate))
          << rate;
    }
  }
}

}  // namespace
