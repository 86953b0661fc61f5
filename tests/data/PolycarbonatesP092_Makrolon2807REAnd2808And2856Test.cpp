// Covestro's unfilled Makrolon 2807 RE, 2808 and 2856
// (zDefinePolycarbonatesP092): counts, identities, the sheets of 2807 RE and
// 2808 after 2805 MAS145's, and 2856's sheet with the curves of 2807's.
#include <gtest/gtest.h>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long MAS145 = 13811, M2807RE = 13813, M2808 = 13814, M2856 = 13815;

// With the class of Makrolon 2805 MAS145 and 2807.
const Polycarbonates& run() {
  static const Polycarbonates n(91, 92, 8, 6);
  return n;
}

// Three PC grades in the order of their IDs, of 144, 148 and 145 C, with
// 2805 MAS145's note but for the Vicat temperatures 143, 147 and 145 C.
TEST(PolycarbonatesP092_Makrolon2807REAnd2808And2856, AppendsThreeGrades) {
  const Polycarbonates only(92, 92, 8, 3);
  // clang-format off
  expectRecordCounts(only, {{M2807RE, 12, 12},
                            {M2808, 12, 12},
                            {M2856, 33, 10}});
  // clang-format on
  expectDesignatedPCGrades(only, {417.15, 421.15, 418.15});
  const int vicat[] = {143, 147, 145};
  for (int i = 0; i < 3; ++i) {
    const Material& m = only.record(i);
    EXPECT_EQ(noteWithVicat(run().byId(MAS145), vicat[i]), str(m.getMaterialNote())) << i;
    EXPECT_EQ(str(run().byId(MAS145).getOtherNames()), str(m.getOtherNames())) << i;
    EXPECT_EQ(str(run().byId(MAS145).getComposition()), str(m.getComposition())) << i;
  }
}

// 2807 RE holds 2805 MAS145's sets but for its elongation at yield and
// flexural strengths; 2808 its lower moduli, yield and flexural strengths
// and a dissipation factor rising to 0.0095 at 1 MHz; 2856 the single
// values of 2807's sheet but for a minimum elongation at break of 50 % and
// the flexural strengths, its flexural modulus cited from the data sheet.
// Every set cites the data sheet with the history 944, the surface
// resistivities with 992.
TEST(PolycarbonatesP092_Makrolon2807REAnd2808And2856, SheetValues) {
  // clang-format off
  expectSheetValues(run(), {
      {M2807RE, 2.4, 66, 50, 6.1, 2.4, 98, 74, 1.586, true},
      {M2808, 2.35, 65, 50, 6.1, 2.35, 96, 72, 1.586, true},
      {M2856, 2.4, 0, 50, 0, 2.4, 97, 73, 1.586, true}});
  // clang-format on
  expectSetsOf(run().byId(MAS145), run().byId(M2807RE),
               {{P::PERCENT_ELONGATION, 1}, {P::FLEXURAL_STRENGTH, 0}, {P::FLEXURAL_STRENGTH, 1}});
  expectSetsOf(run().byId(MAS145), run().byId(M2808),
               {{P::ELASTIC_MODULUS, 0},
                {P::YIELD_STRENGTH, 0},
                {P::PERCENT_ELONGATION, 1},
                {P::FLEXURAL_MODULUS, 0},
                {P::FLEXURAL_STRENGTH, 0},
                {P::FLEXURAL_STRENGTH, 1},
                {P::DISSIPATION_FACTOR, 0}});
  expectSameValues(run().byId(M2807), run().byId(M2856), {P::PERCENT_ELONGATION, P::FLEXURAL_STRENGTH});
  expectMakrolon6p5Sheet(run(), M2807RE);
  expectMakrolon6p5Sheet(run(), M2808, 9.5e-3);
  expectMakrolon6p5Sheet(run(), M2856);
  expectMakrolonSheetSources(run(), MAS145, {M2807RE, M2808, M2856});
}

// 2856's yield lines, tensile curves, melts and isobars are 2807's.
TEST(PolycarbonatesP092_Makrolon2807REAnd2808And2856, CurvesOf2807) { expectCurvesOf2807(run(), M2856); }

}  // namespace
