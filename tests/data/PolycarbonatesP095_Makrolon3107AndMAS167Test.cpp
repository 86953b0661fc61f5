// Covestro's unfilled Makrolon 3107 and its variant 3107 MAS167
// (zDefinePolycarbonatesP095): counts, the one identity of both, 3107's
// sheet with the curves of 3105's, and MAS167's single values with a yield.
#include <gtest/gtest.h>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long MAS145 = 13811, M3107 = 13819, MAS167 = 13820;

// With the classes of Makrolon 2805 MAS145, 2807 and 3105.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{91, 94, 95}, 8, 8);
  return n;
}

// Two PC grades of 145 C of one identity, rated V-2/HB at 0.75/1.5 mm with a
// Vicat temperature of 144 C, 3105's note but for that temperature.
TEST(PolycarbonatesP095_Makrolon3107AndMAS167, AppendsTwoGrades) {
  const Polycarbonates only(95, 95, 8, 2);
  // clang-format off
  expectRecordCounts(only, {{M3107, 33, 10},
                            {MAS167, 12, 12}});
  // clang-format on
  expectDesignatedPCGrades(only, {418.15, 418.15});
  EXPECT_EQ(noteWithVicat(run().byId(M3105), 144), str(only.record(0).getMaterialNote()));
  EXPECT_EQ(str(only.record(0).getMaterialNote()), str(only.record(1).getMaterialNote()));
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(str(run().byId(M3105).getOtherNames()), str(only.record(i).getOtherNames())) << i;
    EXPECT_EQ(str(run().byId(M3105).getComposition()), str(only.record(i).getComposition())) << i;
  }
}

// 3107 holds 3105's sets but for its flexural strengths and note; MAS167
// 3107's single values and expansion, density and dielectric lines, with a
// yield of 66 MPa at 6.1 % in place of the yield lines.  Every set cites the
// data sheet with the history 944, the surface resistivities with 992.
TEST(PolycarbonatesP095_Makrolon3107AndMAS167, SheetValues) {
  expectSetsOf(run().byId(M3105), run().byId(M3107), {{P::FLEXURAL_STRENGTH, 0}, {P::FLEXURAL_STRENGTH, 1}});
  expectSetsOf(run().byId(M3107), run().byId(MAS167), {{P::YIELD_STRENGTH, 0}, {P::PERCENT_ELONGATION, 1}});
  // clang-format off
  expectSheetValues(run(), {
      {M3107, 2.4, 0, 50, 0, 2.4, 98, 74, 1.586, true},
      {MAS167, 2.4, 66, 50, 6.1, 2.4, 98, 74, 1.586, true}});
  // clang-format on
  expectNoSets(run().byId(MAS167), {P::ENG_STRESS_ENG_STRAIN, P::APPARENT_VISCOSITY, P::SPECIFIC_VOLUME});
  for (long uid : {M3107, MAS167}) {
    expectMakrolon6p5Sheet(run(), uid, 9.5e-3);
  }
  expectMakrolonSheetSources(run(), MAS145, {M3107, MAS167});
}

// 3107's curves are 2807's about 3105's melts.
TEST(PolycarbonatesP095_Makrolon3107AndMAS167, CurvesOf3105) { expectCurvesOf2807(run(), M3107, M3105); }

}  // namespace
