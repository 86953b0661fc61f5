// Covestro's unfilled Makrolon 2207 and 2256 (zDefinePolycarbonatesP079):
// counts, identities, and their sheets as Makrolon 2205's and 2205 RE's,
// 2207 with 2205's curves and flexural strengths of its own, 2256 with
// 2205's melts and isobars.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long M1248 = 13789, M2205 = 13663, M2205RE = 13793, M2207 = 13664, M2256 = 13794;

// From the class of Makrolon 1248 on.
const Polycarbonates& run() {
  static const Polycarbonates n(75, 79, 8, 16);
  return n;
}

// Two PC grades, no separator, with glass transitions of 144 and 145 C;
// only 2207 with tensile curves.
TEST(PolycarbonatesP079_Makrolon2207And2256, AppendsTwoGrades) {
  const Polycarbonates only(79, 79, 8, 2);
  // clang-format off
  expectRecordCounts(only, {{M2207, 33, 10},
                            {M2256, 23, 12}});
  // clang-format on
  expectDesignatedPCGrades(only, {417.15, 418.15});
  EXPECT_NE(str(only.record(0).getOtherNames()), str(only.record(1).getOtherNames()));
  EXPECT_NE(str(only.record(0).getMaterialNote()), str(only.record(1).getMaterialNote()));
  EXPECT_EQ(str(only.record(0).getComposition()), str(only.record(1).getComposition()));
  expectNoSets(only.record(1), {P::ENG_STRESS_ENG_STRAIN});
}

// 2207 holds 2205's sets but for its flexural strengths, 98 and 74 MPa;
// 2256 holds 2205 RE's sets and 2205's melts and isobars.  Both cite the
// data sheet with 944 but for the surface resistivity, 2207's flexural
// modulus the brochure 2205's cites.
TEST(PolycarbonatesP079_Makrolon2207And2256, TheSheetsOfMakrolon2205) {
  expectSetsOf(run().byId(M2205), run().byId(M2207), {{P::FLEXURAL_STRENGTH, 0}, {P::FLEXURAL_STRENGTH, 1}});
  expectSingleValues(run(), {{M2207, P::FLEXURAL_STRENGTH, 0, 98}, {M2207, P::FLEXURAL_STRENGTH, 1, 74}});
  expectSetsOfApartFrom(run().byId(M2205RE), run().byId(M2256), {P::APPARENT_VISCOSITY, P::SPECIFIC_VOLUME});
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    FeAlloysTest::expectSameCurve(run().at(M2205, P::APPARENT_VISCOSITY, 1, o),
                                  run().at(M2256, P::APPARENT_VISCOSITY, 1, o));
  }
  expectIsobarsOf(run(), M2205, M2256);
  expectMakrolonSheetSources(run(), M1248, {M2256});
  expectMakrolonSheetSources(run(), M1248, {M2207}, {P::FLEXURAL_MODULUS});
}

// The two sheets' values: the resistivity pair, 6.5e-5 1/K with the density
// line of 1.19 g/cm3, the dielectric lines, 2207's yield line and tensile
// curve at -40 C, and the melt at 260 C and the isobar at 0.1 MPa of both.
TEST(PolycarbonatesP079_Makrolon2207And2256, TheSheetsValues) {
  for (long uid : {M2207, M2256}) {
    SCOPED_TRACE(uid);
    expectDataSheetElectrical(run(), {uid, 1e14, 3.1, 3.0, 5e-4, 9e-3});
    expectExpansionTriple(run(), uid, 1.19, 4.5e-5, 293, 328.16);
    EXPECT_NEAR(1.19001, valueOf(run(), uid, P::DENSITY, 0, -1, 293), 5e-6);
    EXPECT_NEAR(1.18183, valueOf(run(), uid, P::DENSITY, 0, -1, 328.16), 5e-6);
    EXPECT_NEAR(562.88, valueOf(run(), uid, P::APPARENT_VISCOSITY, 1, 0, 25), 5e-3);
    EXPECT_NEAR(19.067, valueOf(run(), uid, P::APPARENT_VISCOSITY, 1, 0, 50000), 5e-4);
    EXPECT_NEAR(0.83403, valueOf(run(), uid, P::SPECIFIC_VOLUME, 0, -1, 303), 5e-6);
    EXPECT_NEAR(0.97302, valueOf(run(), uid, P::SPECIFIC_VOLUME, 0, -1, 593.16), 5e-6);
  }
  EXPECT_NEAR(64.01, valueOf(run(), M2207, P::YIELD_STRENGTH, 0, 0, 296.15), 5e-3);
  EXPECT_NEAR(87.55, valueOf(run(), M2207, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.0818), 5e-3);
  expectSingleValues(run(), {{M2256, P::YIELD_STRENGTH, 0, 65}, {M2256, P::PERCENT_ELONGATION, 1, 6}});
  expectBreakElongationIsMinimum(run(), M2207, false);
  expectBreakElongationIsMinimum(run(), M2256, true);
}

}  // namespace
