// The glass-fibre Iupilon grades GSH2030DF, GSH2040DF and GSH2050DF, a
// separator, GPN2020DF, GPN2030DF and GPN2040DF (zDefinePolycarbonatesP057):
// counts, GSH2040DF without a glass transition temperature, and each series
// stiffer and denser with more fibre.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long GSH3130R = 11964, GSH2030DF = 11971, GSH2040DF = 11972, GSH2050DF = 11966, GPN2020DF = 11973,
               GPN2030DF = 11974, GPN2040DF = 11975;

// The class of GSH3130R, two before this one.
const Polycarbonates& run() {
  static const Polycarbonates n(55, 57, 8, 20);
  return n;
}

TEST(PolycarbonatesP057_IupilonDFGrades, AppendsThreeGradesASeparatorAndThreeGrades) {
  const Polycarbonates only(57, 57, 8, 7);
  expectRecordCounts(only, {{GSH2030DF, 10, 5},
                            {GSH2040DF, 10, 5},
                            {GSH2050DF, 10, 5},
                            {-1, 0, 0},
                            {GPN2020DF, 10, 5},
                            {GPN2030DF, 10, 5},
                            {GPN2040DF, 10, 5}});
  EXPECT_EQ("C", str(only.record(3).getElementFamily()));
  for (int i : {0, 1, 2, 4, 5, 6}) EXPECT_EQ(i == 1 ? 0.0 : 418.15, only.record(i).getTg()) << i;
}

// Every grade is worded and cited as GSH3130R; along each series the grades
// grow stiffer and denser with more fibre and expand less across the flow.
TEST(PolycarbonatesP057_IupilonDFGrades, MoreGlassFibreStiffensEachSeries) {
  const long series[2][3] = {{GSH2030DF, GSH2040DF, GSH2050DF}, {GPN2020DF, GPN2030DF, GPN2040DF}};
  const double density[2][3] = {{1.43, 1.52, 1.63}, {1.34, 1.42, 1.51}};
  for (int s = 0; s < 2; ++s)
    for (int k = 0; k < 3; ++k) {
      const long uid = series[s][k];
      SCOPED_TRACE(uid);
      EXPECT_EQ(10.0 * (k + 3 - s), run().byId(uid).getFillerContentWtPct());
      expectWordedAs(run().byId(GSH3130R), run().byId(uid));
      expectExpansionTriple(run(), uid, density[s][k], 2e-6, 248, 373.16);
      if (k == 0) continue;
      for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::FLEXURAL_MODULUS, P::DENSITY})
        EXPECT_LT(valueOf(run(), series[s][k - 1], p, 0, -1, 293), valueOf(run(), uid, p, 0, -1, 293)) << p;
      EXPECT_GT(valueOf(run(), series[s][k - 1], P::MTE, 0, 1, 300), valueOf(run(), uid, P::MTE, 0, 1, 300));
    }
}

}  // namespace
