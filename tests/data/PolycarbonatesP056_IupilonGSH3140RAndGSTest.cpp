// The glass-fibre Iupilon grades GSH3140R, a separator, GS2010MN1, GS2020MN1
// and GS2030MN1, a separator and GSH2020DF (zDefinePolycarbonatesP056):
// counts, every grade of the properties guide's short sheet, and the MN1
// series stiffer with more fibre.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long GSH3130R = 11964, GSH3140R = 11965, GS2010MN1 = 11967, GS2020MN1 = 11968, GS2030MN1 = 11969,
               GSH2020DF = 11970;

// The class of GSH3130R before this one.
const Polycarbonates& run() {
  static const Polycarbonates n(55, 56, 8, 13);
  return n;
}

TEST(PolycarbonatesP056_IupilonGSH3140RAndGS, AppendsAGradeThreeGradesAndAGradeBetweenSeparators) {
  const Polycarbonates only(56, 56, 8, 7);
  expectRecordCounts(only, {{GSH3140R, 10, 5},
                            {-1, 0, 0},
                            {GS2010MN1, 10, 5},
                            {GS2020MN1, 10, 5},
                            {GS2030MN1, 10, 5},
                            {-1, 0, 0},
                            {GSH2020DF, 10, 5}});
  for (int i : {1, 5}) {
    EXPECT_EQ("C", str(only.record(i).getElementFamily())) << i;
    EXPECT_EQ(0.0, only.record(i).getTg()) << i;
  }
  EXPECT_EQ("", str(only.record(0).getMaterialNote()));
  EXPECT_EQ("melt flow rate of 11 g/10 min at $$300C$$", str(only.record(6).getMaterialNote()));
}

// Every grade cites the properties guide, as GSH3130R does, with its notes;
// its expansion and density lines hold the density its sheet gives.
TEST(PolycarbonatesP056_IupilonGSH3140RAndGS, ShortSheetsOfTheGuide) {
  const long grades[] = {GSH3140R, GS2010MN1, GS2020MN1, GS2030MN1, GSH2020DF};
  const double density[] = {1.50, 1.29, 1.37, 1.45, 1.35};
  for (int k = 0; k < 5; ++k) {
    const long uid = grades[k];
    SCOPED_TRACE(uid);
    expectWordedAs(run().byId(GSH3130R), run().byId(uid));
    expectExpansionTriple(run(), uid, density[k], 2e-6, 248, 373.16);
  }
  EXPECT_NEAR(13.3, valueOf(run(), GSH3140R, P::ELASTIC_MODULUS, 0, -1, 293.15), 1e-9);
  EXPECT_NEAR(1.8, valueOf(run(), GSH3140R, P::PERCENT_ELONGATION, 0, 0, 293.15), 1e-6);
}

// From 10 to 30 % glass fibre the MN1 grades grow stiffer, stronger and
// denser and expand less along the flow.
TEST(PolycarbonatesP056_IupilonGSH3140RAndGS, MoreGlassFibreStiffensTheMN1Grades) {
  const long mn1[] = {GS2010MN1, GS2020MN1, GS2030MN1};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(mn1[k]);
    EXPECT_EQ(10.0 * (k + 1), run().byId(mn1[k]).getFillerContentWtPct());
    if (k == 0) continue;
    for (int p :
         {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH, P::DENSITY})
      EXPECT_LT(valueOf(run(), mn1[k - 1], p, 0, -1, 293), valueOf(run(), mn1[k], p, 0, -1, 293)) << p;
    EXPECT_GT(valueOf(run(), mn1[k - 1], P::MTE, 0, 0, 300), valueOf(run(), mn1[k], P::MTE, 0, 0, 300));
  }
}

}  // namespace
