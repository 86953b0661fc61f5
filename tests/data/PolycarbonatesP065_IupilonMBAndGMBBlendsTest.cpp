// The polycarbonate/ABS blends Iupilon MB2222R and MB2223R, a separator,
// and the polycarbonate/polyester blends MB2105, MB2112, MB2112N and the
// glass-fibre GMB1110 (zDefinePolycarbonatesP065): counts, the ABS blends'
// sheets of the MB grades, and the polyester blends' short sheet.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long LSH2020 = 11994, MB2210R = 12005, MB2219R = 12009, MB2222R = 12011, MB2223R = 12012, MB2105 = 12013,
               MB2112 = 12014, MB2112N = 12015, GMB1110 = 12016;

// From the class of the LSH grades on, three before this one.
const Polycarbonates& run() {
  static const Polycarbonates n(62, 65, 8, 27);
  return n;
}

// Two ABS blends, a separator, four polyester blends; GMB1110 alone sets a
// filler content.
TEST(PolycarbonatesP065_IupilonMBAndGMBBlends, AppendsTwoBlendsASeparatorAndFourBlends) {
  const Polycarbonates only(65, 65, 8, 7);
  expectRecordCounts(only, {{MB2222R, 10, 5},
                            {MB2223R, 10, 5},
                            {-1, 0, 0},
                            {MB2105, 10, 5},
                            {MB2112, 10, 5},
                            {MB2112N, 10, 5},
                            {GMB1110, 10, 5}});
  EXPECT_EQ("C", str(only.record(2).getElementFamily()));
  const int types[] = {46, 46, 0, 47, 47, 47, 47};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(types[i], (int)only.record(i).getGenericPolymerType()) << i;
    EXPECT_EQ(i == 6 ? 10.0 : 0.0, only.record(i).getFillerContentWtPct()) << i;
  }
}

// MB2222R holds MB2219R's data sheet but for its own tensile modulus, yield
// strength and flexural values; MB2223R is worded as MB2222R but cites the
// properties guide throughout, with MB2210R's density line of 1.13 g/cm3.
TEST(PolycarbonatesP065_IupilonMBAndGMBBlends, TheABSBlends) {
  expectSetsOf(
      run().byId(MB2219R), run().byId(MB2222R),
      {{P::ELASTIC_MODULUS, -1}, {P::YIELD_STRENGTH, -1}, {P::FLEXURAL_MODULUS, 0}, {P::FLEXURAL_STRENGTH, 0}});
  expectShortSheetValues(run(), {MB2222R, 2.3, 52, 50, 83, 2.2, P::YIELD_STRENGTH, 0});
  expectShortSheetValues(run(), {MB2223R, 2.3, 51, 50, 80, 2.2, P::YIELD_STRENGTH, 0});
  const std::string guide = referenceOf(run(), MB2222R, P::ELASTIC_MODULUS);
  EXPECT_NE(guide, referenceOf(run(), MB2222R, P::DENSITY));
  DataTest::forEachDataSet(run().byId(MB2223R), [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << "property " << p << ", orientation " << r);
    EXPECT_EQ(str(run().at(MB2222R, p, q, r).getNote()), str(d.getNote()));
    EXPECT_EQ(guide, str(d.getReference()));
  });
  EXPECT_EQ(str(run().at(MB2210R, P::DENSITY, 0).getEquation(0)), str(run().at(MB2223R, P::DENSITY, 0).getEquation(0)));
  expectExpansionTriple(run(), MB2222R, 1.14, 2e-6, 293, 363.16);
  expectExpansionTriple(run(), MB2223R, 1.13, 2e-6, 293, 363.16);
}

// The polyester blends are worded and cited as LSH2020, every set from the
// guide, over the blends' range; MB2112 holds MB2105's curves to the digit.
// GMB1110's glass fibre stiffens it and holds its flow direction's
// coefficient below the unfilled blends'.
TEST(PolycarbonatesP065_IupilonMBAndGMBBlends, ThePolyesterBlendsShortSheet) {
  struct Blend {
    ShortSheetValues values;
    double density;
  };
  const Blend blends[] = {{{MB2105, 2.3, 57, 90, 90, 2.3, P::YIELD_STRENGTH}, 1.22},
                          {{MB2112, 2.1, 59, 93, 86, 2.2, P::YIELD_STRENGTH}, 1.22},
                          {{MB2112N, 2.5, 55, 93, 86, 2.3, P::YIELD_STRENGTH}, 1.31},
                          {{GMB1110, 4.4, 90, 4, 134, 3.6}, 1.29}};
  for (const Blend& b : blends) {
    const long uid = b.values.uid;
    SCOPED_TRACE(uid);
    expectShortSheetValues(run(), b.values);
    expectWordedAs(run().byId(LSH2020), run().byId(uid), {{P::ULTIMATE_TENSILE_STRENGTH, -1}});
    expectExpansionTriple(run(), uid, b.density, 2e-6, 293, 363.16);
    if (uid == GMB1110) continue;
    EXPECT_GT(valueOf(run(), GMB1110, P::ELASTIC_MODULUS, 0, -1, 293.15), 1.5 * b.values.e);
    EXPECT_LT(valueOf(run(), GMB1110, P::CTE, 0, 0, 320), valueOf(run(), uid, P::CTE, 0, 0, 320));
  }
  expectNoSets(run().byId(GMB1110), {P::YIELD_STRENGTH});
  DataTest::forEachDataSet(run().byId(MB2112), [&](int p, int q, int r, const BlockOfData& d) {
    if (d.isSinglePointData()) return;
    FeAlloysTest::expectSameCurve(run().at(MB2105, p, q, r), d);
  });
}

}  // namespace
