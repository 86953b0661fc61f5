// The glass-fibre Iupilon grades GPF2040DF and GPN2050DF, a separator,
// GPX2050DF, a separator, GSH2010LR Y082 and GSH2020LR Y083
// (zDefinePolycarbonatesP058): counts, the guide's short sheet, and the
// flexural moduli of the LR grades below their tensile moduli.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long GSH3130R = 11964, GPF2040DF = 11976, GPN2050DF = 11977, GPX2050DF = 11978, GSH2010LR = 11979,
               GSH2020LR = 11980;

// The class of GSH3130R, three before this one.
const Polycarbonates& run() {
  static const Polycarbonates n(55, 58, 8, 27);
  return n;
}

TEST(PolycarbonatesP058_IupilonGPAndLRGrades, AppendsFiveGradesInThreeGroups) {
  const Polycarbonates only(58, 58, 8, 7);
  expectRecordCounts(only, {{GPF2040DF, 10, 5},
                            {GPN2050DF, 10, 5},
                            {-1, 0, 0},
                            {GPX2050DF, 10, 5},
                            {-1, 0, 0},
                            {GSH2010LR, 10, 5},
                            {GSH2020LR, 10, 5}});
  for (int i : {2, 4}) EXPECT_EQ("C", str(only.record(i).getElementFamily())) << i;
}

// Every grade is worded and cited as GSH3130R, with the density its sheet
// gives; the LR grades' flexural moduli lie below their tensile moduli and
// GPX2050DF's above.
TEST(PolycarbonatesP058_IupilonGPAndLRGrades, ShortSheetsOfTheGuide) {
  const long grades[] = {GPF2040DF, GPN2050DF, GPX2050DF, GSH2010LR, GSH2020LR};
  const double density[] = {1.51, 1.63, 1.63, 1.27, 1.35}, filler[] = {40, 50, 50, 10, 20};
  for (int k = 0; k < 5; ++k) {
    const long uid = grades[k];
    SCOPED_TRACE(uid);
    EXPECT_EQ(filler[k], run().byId(uid).getFillerContentWtPct());
    expectWordedAs(run().byId(GSH3130R), run().byId(uid));
    expectExpansionTriple(run(), uid, density[k], 2e-6, 248, 373.16);
    const double flexural = valueOf(run(), uid, P::FLEXURAL_MODULUS, 0, -1, 293),
                 tensile = valueOf(run(), uid, P::ELASTIC_MODULUS, 0, -1, 293);
    EXPECT_EQ(k == 2, flexural > tensile) << flexural << " against " << tensile;
  }
}

}  // namespace
