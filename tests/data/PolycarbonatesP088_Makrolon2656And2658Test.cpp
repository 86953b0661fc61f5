// Covestro's unfilled Makrolon 2656 and 2658 (zDefinePolycarbonatesP088):
// counts, identities, the twins' sets but for the dissipation factor, and
// the curves they share with Makrolon 2605.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long M2605 = 13667, M2656 = 13808, M2658 = 13809;

// With the class of Makrolon 2605.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{86, 88}, 8, 4);
  return n;
}

// Two PC grades, no separator, of consecutive IDs and one identity but for
// their names and notes: only 2656 is rated, the rest of its note is
// 2658's.
TEST(PolycarbonatesP088_Makrolon2656And2658, AppendsTwoGrades) {
  const Polycarbonates only(88, 88, 8, 2);
  // clang-format off
  expectRecordCounts(only, {{M2656, 33, 10},
                            {M2658, 33, 10}});
  // clang-format on
  expectDesignatedPCGrades(only, {418.15, 418.15});
  const Material &rated = only.record(0), &plain = only.record(1);
  EXPECT_EQ(str(rated.getOtherNames()), str(plain.getOtherNames()));
  EXPECT_EQ(str(rated.getComposition()), str(plain.getComposition()));
  const std::string note = str(rated.getMaterialNote()), tail = str(plain.getMaterialNote());
  EXPECT_EQ(0u, note.find("UL 94"));
  EXPECT_EQ(std::string::npos, tail.find("UL 94"));
  EXPECT_EQ(0u, tail.find("Vicat softening temperature (50N)"));
}

// 2658 holds 2656's sets but for its dissipation factor; 2656 holds 2605's
// but for its elongation at break, a minimum value, its flexural modulus,
// of 2605's value cited from the data sheet, and its index.  Every set cites the data sheet
// with the history 944, the surface resistivities with 992.
TEST(PolycarbonatesP088_Makrolon2656And2658, TwinSheets) {
  expectSetsOf(run().byId(M2656), run().byId(M2658), {{P::DISSIPATION_FACTOR, 0}});
  expectSetsOfApartFrom(run().byId(M2605), run().byId(M2656),
                        {P::PERCENT_ELONGATION, P::FLEXURAL_MODULUS, P::REFRACTIVE_INDEX_VS_T});
  expectSameValues(run().byId(M2605), run().byId(M2656), {P::PERCENT_ELONGATION, P::REFRACTIVE_INDEX_VS_T});
  EXPECT_NE(referenceOf(run(), M2605, P::FLEXURAL_MODULUS, 0), referenceOf(run(), M2656, P::FLEXURAL_MODULUS, 0));
  // clang-format off
  expectSingleValues(run(), {
      {M2656, P::PERCENT_ELONGATION, 0, 50},      {M2656, P::FLEXURAL_MODULUS, 0, 2.4},
      {M2656, P::FLEXURAL_STRENGTH, 0, 97},       {M2656, P::FLEXURAL_STRENGTH, 1, 73},
      {M2656, P::REFRACTIVE_INDEX_VS_T, 0, 1.586}, {M2658, P::REFRACTIVE_INDEX_VS_T, 0, 1.586}});
  // clang-format on
  for (long uid : {M2656, M2658}) expectBreakElongationIsMinimum(run(), uid, true);
  expectMakrolonSheetSources(run(), M2605, {M2656, M2658});
}

// The resistivity pairs; 6.5e-5 1/K with the density line of 1.20 g/cm3;
// the dielectric lines, 2658's dissipation factor rising to 0.0095 at 1
// MHz.
TEST(PolycarbonatesP088_Makrolon2656And2658, ResistivitiesExpansionAndDielectricLines) {
  expectMakrolon6p5Sheet(run(), M2656);
  expectMakrolon6p5Sheet(run(), M2658, 9.5e-3);
}

// The curves of both are 2605's: its yield lines, its -40 C curve giving
// 78.83 MPa at 4.89 % from either segment, its melts and the isobars.
TEST(PolycarbonatesP088_Makrolon2656And2658, CurvesOf2605) {
  for (long uid : {M2656, M2658}) {
    SCOPED_TRACE(uid);
    const BlockOfData& d = run().at(uid, P::ENG_STRESS_ENG_STRAIN, 0, 0);
    EXPECT_NEAR(78.83, DataTest::polynomialValue(d.getEquation(0), 0.0489), 5e-3);
    EXPECT_NEAR(78.83, DataTest::polynomialValue(d.getEquation(1), 0.0489), 5e-3);
    EXPECT_NEAR(88.74, valueOf(run(), uid, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.0844), 5e-3);
    const BlockOfData& melt = run().at(uid, P::APPARENT_VISCOSITY, 1, 0);
    EXPECT_NEAR(6.2691, DataTest::polynomialValue(melt.getEquation(0), std::log(1300.0)), 5e-5);
    EXPECT_NEAR(6.2691, DataTest::polynomialValue(melt.getEquation(1), std::log(1300.0)), 5e-5);
    EXPECT_NEAR(0.83403, valueOf(run(), uid, P::SPECIFIC_VOLUME, 0, -1, 303), 5e-6);
    EXPECT_NEAR(0.97302, valueOf(run(), uid, P::SPECIFIC_VOLUME, 0, -1, 593.16), 5e-6);
  }
  expectYieldFamily(run(),
                    {M2656, {88.7433, 81.17, 73.36, 64.62, 59.3, 52.93, 43.87, 37.83}, 0.02, 0.4, 1600, 3, 2400});
}

}  // namespace
