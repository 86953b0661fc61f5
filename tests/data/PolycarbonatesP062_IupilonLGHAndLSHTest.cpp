// A separator, the glass-fibre Iupilon LGH2230M, LGH2330M and LGH2410M, a
// separator, and the filled LSH2010 and LSH2020 (zDefinePolycarbonatesP062):
// counts, the LGH grades' short sheet, and the LSH grades' sheet of the ELV
// grades.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long LCH2315 = 12002, LGH2230M = 11999, LGH2330M = 12000, LGH2410M = 12001, LSH2010 = 11993, LSH2020 = 11994,
               ELV2010 = 11996, ELV2020 = 11997;

// From the class of the LCH grades on, one before this one.
const Polycarbonates& run() {
  static const Polycarbonates n(61, 62, 8, 13);
  return n;
}

// Both separators carry the family "C" alone; every grade holds five single
// values and ten curves.
TEST(PolycarbonatesP062_IupilonLGHAndLSH, AppendsASeparatorThreeGradesASeparatorAndTwoGrades) {
  const Polycarbonates only(62, 62, 8, 7);
  expectRecordCounts(only, {{-1, 0, 0},
                            {LGH2230M, 10, 5},
                            {LGH2330M, 10, 5},
                            {LGH2410M, 10, 5},
                            {-1, 0, 0},
                            {LSH2010, 10, 5},
                            {LSH2020, 10, 5}});
  for (int i : {0, 4}) {
    EXPECT_EQ("C", str(only.record(i).getElementFamily())) << i;
    EXPECT_TRUE(str(only.record(i).getComposition()).empty()) << i;
  }
}

// The LGH grades are worded and cited as the carbon-fibre LCH2315, with
// their filler, density and expansion; the 30 % grades are stiffer than the
// 10 % grade, expand less along the flow, and break sooner, and all three
// lie well above unfilled polycarbonate's 2.4 GPa and 1.20 g/cm3.
TEST(PolycarbonatesP062_IupilonLGHAndLSH, TheLGHGradesShortSheet) {
  expectShortSheetGrades(run(), LCH2315, {{LGH2230M, 1.52, 30}, {LGH2330M, 1.55, 30}, {LGH2410M, 1.41, 10}});
  const ShortSheetValues grades[] = {
      {LGH2230M, 9, 111, 2.4, 174, 8.2}, {LGH2330M, 9.5, 100, 1.9, 167, 8}, {LGH2410M, 4.1, 67, 2.9, 111.1, 3.7}};
  for (const ShortSheetValues& g : grades) {
    SCOPED_TRACE(g.uid);
    expectShortSheetValues(run(), g);
    EXPECT_GT(g.e, 1.5 * 2.4);
    EXPECT_GT(valueOf(run(), g.uid, P::DENSITY, 0, -1, 373.16), 1.2);
    expectNoSets(run().byId(g.uid), {P::YIELD_STRENGTH, P::POISSONS_RATIO, P::ELECTRICAL_RESISTIVITY});
    if (g.uid == LGH2410M) continue;
    EXPECT_GT(g.e, grades[2].e);
    EXPECT_LT(g.elongation, grades[2].elongation);
    EXPECT_LT(valueOf(run(), g.uid, P::CTE, 0, 0, 300), valueOf(run(), LGH2410M, P::CTE, 0, 0, 300));
  }
  // LGH2230M's composition lacks the word of the other two, its filler the
  // same as LGH2330M's.
  const std::string a = str(run().byId(LGH2230M).getComposition()), b = str(run().byId(LGH2330M).getComposition());
  EXPECT_LT(a.size(), b.size());
  EXPECT_EQ(a.substr(0, a.find(',')), b.substr(0, a.find(',')));
}

// The LSH grades hold the sheet of ELV2010 and ELV2020 to the digit, with
// their filler content and melt flow rate, their composition naming a fibre:
// LSH2020 every set, LSH2010 all but its flexural values, which it gives
// from its data sheet at 2 mm/min with the same numbers.
TEST(PolycarbonatesP062_IupilonLGHAndLSH, TheLSHGradesHoldTheELVSheet) {
  const Polycarbonates elv(51, 51, 8, 7);
  const long pairs[][2] = {{ELV2010, LSH2010}, {ELV2020, LSH2020}};
  for (const auto& pair : pairs) {
    const Material &a = elv.byId(pair[0]), &b = run().byId(pair[1]);
    SCOPED_TRACE(pair[1]);
    EXPECT_EQ(a.getFillerContentWtPct(), b.getFillerContentWtPct());
    EXPECT_EQ(str(a.getMaterialNote()), str(b.getMaterialNote()));
    EXPECT_NE(str(a.getComposition()), str(b.getComposition()));
    EXPECT_EQ(std::string::npos, str(b.getComposition()).find("PTFE"));
  }
  expectSetsOf(elv.byId(ELV2020), run().byId(LSH2020));
  expectSetsOfApartFrom(elv.byId(ELV2010), run().byId(LSH2010), {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH});
  const std::string sheet = referenceOf(run(), LSH2010, P::FLEXURAL_MODULUS, 0);
  EXPECT_NE(referenceOf(run(), LSH2010, P::ELASTIC_MODULUS), sheet);
  for (int p : {(int)P::FLEXURAL_MODULUS, (int)P::FLEXURAL_STRENGTH}) {
    EXPECT_EQ(nullptr, run().find(LSH2010, p, 0, -1)) << p;
    EXPECT_EQ(valueOf(elv, ELV2010, p, 0, -1, 293.15), valueOf(run(), LSH2010, p, 0, 0, 293.15)) << p;
    EXPECT_EQ(sheet, referenceOf(run(), LSH2010, p, 0)) << p;
  }
}

}  // namespace
