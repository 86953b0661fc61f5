// The glass-fibre Iupilon grades GSH2020KR, GSH2030KR and GSH2040KR, a
// separator, GSH2010R2 and GSH2020R2 (zDefinePolycarbonatesP054): counts,
// the KR series stiffer with more fibre, and GSH2010R2 of the data sheet.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long GSH2010KR = 11958, GSH2020KR = 11959, GSH2030KR = 11960, GSH2040KR = 11961, GSH2010R2 = 11954,
               GSH2020R2 = 11955;

// The class of GSH2010KR before this one.
const Polycarbonates& run() {
  static const Polycarbonates n(53, 54, 8, 12);
  return n;
}

TEST(PolycarbonatesP054_IupilonGSH, AppendsThreeGradesASeparatorAndTwoGrades) {
  const Polycarbonates only(54, 54, 8, 6);
  expectRecordCounts(
      only,
      {{GSH2020KR, 10, 5}, {GSH2030KR, 10, 5}, {GSH2040KR, 10, 5}, {-1, 0, 0}, {GSH2010R2, 10, 5}, {GSH2020R2, 10, 5}});
  EXPECT_EQ("C", str(only.record(3).getElementFamily()));
}

// From 10 to 40 % glass fibre the KR grades grow stiffer, stronger and
// denser and expand less along the flow; each holds the filler its
// composition names and the density its line gives at 293 K.
TEST(PolycarbonatesP054_IupilonGSH, MoreGlassFibreStiffens) {
  const long kr[] = {GSH2010KR, GSH2020KR, GSH2030KR, GSH2040KR};
  const double density[] = {1.27, 1.35, 1.43, 1.52};
  for (int k = 0; k < 4; ++k) {
    const long uid = kr[k];
    SCOPED_TRACE(uid);
    EXPECT_EQ(10.0 * (k + 1), run().byId(uid).getFillerContentWtPct());
    EXPECT_EQ(0u, str(run().byId(uid).getComposition()).find(std::to_string(10 * (k + 1)) + "% glass fiber"));
    expectExpansionTriple(run(), uid, density[k], 2e-6, 248, 373.16);
    if (k == 0) continue;
    for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH})
      EXPECT_LT(valueOf(run(), kr[k - 1], p, 0, -1, 293.15), valueOf(run(), uid, p, 0, -1, 293.15)) << p;
    EXPECT_GT(valueOf(run(), kr[k - 1], P::MTE, 0, 0, 300), valueOf(run(), uid, P::MTE, 0, 0, 300));
  }
}

// GSH2010R2 cites the data sheet throughout and gives its flexural values at
// 2 mm/min; GSH2020R2 cites the properties guide.
TEST(PolycarbonatesP054_IupilonGSH, TheR2Grades) {
  const std::string sheet = referenceOf(run(), GSH2010R2, P::ELASTIC_MODULUS),
                    guide = referenceOf(run(), GSH2020R2, P::ELASTIC_MODULUS);
  EXPECT_NE(sheet, guide);
  DataTest::forEachDataSet(run().byId(GSH2010R2), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(sheet, str(d.getReference())) << p;
  });
  EXPECT_EQ(nullptr, run().find(GSH2010R2, P::FLEXURAL_MODULUS, 0, -1));
  EXPECT_NEAR(3.9, valueOf(run(), GSH2010R2, P::FLEXURAL_MODULUS, 0, 0, 293.15), 1e-9);
  expectExpansionTriple(run(), GSH2010R2, 1.27, 2e-6, 248, 373.16);
  expectExpansionTriple(run(), GSH2020R2, 1.35, 2e-6, 248, 373.16);
}

}  // namespace
