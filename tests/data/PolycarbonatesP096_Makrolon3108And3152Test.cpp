// Covestro's unfilled Makrolon 3108 and 3152 (zDefinePolycarbonatesP096):
// counts, identities, 3108's sheet with the curves of 3105's and 3152's
// single values with a yield, both of the refractive index 1.587.
#include <gtest/gtest.h>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long MAS145 = 13811, M3106 = 13818, M3107MAS167 = 13820, M3108 = 13821, M3152 = 13822;

// With the classes of Makrolon 2805 MAS145, 2807, 3105, 3106 and 3107
// MAS167.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{91, 94, 95, 96}, 8, 10);
  return n;
}

// Two unrated PC grades of 149 and 146 C, their notes 2858's but for the
// Vicat temperatures 149 and 147 C.
TEST(PolycarbonatesP096_Makrolon3108And3152, AppendsTwoGrades) {
  const Polycarbonates only(96, 96, 8, 2);
  const Polycarbonates m2858(93, 93, 8, 1);
  // clang-format off
  expectRecordCounts(only, {{M3108, 33, 10},
                            {M3152, 12, 12}});
  // clang-format on
  expectDesignatedPCGrades(only, {422.15, 419.15});
  const int vicat[] = {149, 147};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(noteWithVicat(m2858.record(0), vicat[i]), str(only.record(i).getMaterialNote())) << i;
    EXPECT_EQ(str(run().byId(MAS145).getOtherNames()), str(only.record(i).getOtherNames())) << i;
  }
}

// 3108 holds 3106's sets but for the refractive index 1.587; 3152 3107
// MAS167's but for that index and its yield elongation of 6.2 % and
// flexural strengths.  Every set cites the data sheet with the history 944,
// the surface resistivities with 992.
TEST(PolycarbonatesP096_Makrolon3108And3152, SheetValues) {
  expectSetsOf(run().byId(M3106), run().byId(M3108), {{P::REFRACTIVE_INDEX_VS_T, 0}});
  expectSetsOf(run().byId(M3107MAS167), run().byId(M3152),
               {{P::REFRACTIVE_INDEX_VS_T, 0},
                {P::PERCENT_ELONGATION, 1},
                {P::FLEXURAL_STRENGTH, 0},
                {P::FLEXURAL_STRENGTH, 1}});
  // clang-format off
  expectSheetValues(run(), {
      {M3108, 2.35, 0, 50, 0, 2.35, 96, 72, 1.587, true},
      {M3152, 2.4, 66, 50, 6.2, 2.4, 97, 73, 1.587, true}});
  // clang-format on
  expectNoSets(run().byId(M3152), {P::ENG_STRESS_ENG_STRAIN, P::APPARENT_VISCOSITY, P::SPECIFIC_VOLUME});
  for (long uid : {M3108, M3152}) {
    expectMakrolon6p5Sheet(run(), uid, 9.5e-3);
  }
  expectMakrolonSheetSources(run(), MAS145, {M3108, M3152});
}

// 3108's curves are 2807's about 3105's melts.
TEST(PolycarbonatesP096_Makrolon3108And3152, CurvesOf3105) { expectCurvesOf2807(run(), M3108, M3105); }

}  // namespace
