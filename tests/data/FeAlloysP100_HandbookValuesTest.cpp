// 430F, 430 Ti and 431 of zDefineFeAlloysP100 against handbook values of the
// grade or its class, and their supplied curves against plain physics over
// their range.
#include <gtest/gtest.h>

#include <cmath>

#include "data/FeAlloysP100_HandbookTable.h"
#include "data/HandbookCheckSupport.h"
#include "support/DataTestSupport.h"

namespace {

const HandbookCheck::Family& grades() {
  static const HandbookCheck::Family f({"zDefineFeAlloysP100"}, 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

}  // namespace

// Room temperature and one elevated temperature of the grades.
TEST(FeAlloysP100Handbook, ValuesAgreeWithTheHandbook) {
  if (!DataTest::isRegistered("zDefineFeAlloysP100")) GTEST_SKIP();
  int checked = 0;
  for (const HandbookCheck::Case& c : FeAlloysP100Handbook::CASES)
    if (grades().expectAgrees(c)) ++checked;
  EXPECT_EQ((int)(sizeof FeAlloysP100Handbook::CASES / sizeof FeAlloysP100Handbook::CASES[0]), checked);
}

// The other supplied curves are sampled with those of 422 and 430
// (FeAlloysP098_P100HandbookValuesTest.cpp); the fatigue curves here: positive
// and never rising with the number of cycles.
TEST(FeAlloysP100Handbook, FatigueCurvesFallWithCycles) {
  if (!DataTest::isRegistered("zDefineFeAlloysP100")) GTEST_SKIP();
  int curves = 0;
  grades().forEachSuppliedCurve({DefinePropNames::FATIGUE_S_N_CURVE}, [&](const Material& m, int p, int q, int r,
                                                                          const BlockOfData& d) {
    ++curves;
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    double last = 1e30;
    for (int k = 0; k <= 200; ++k) {
      const double v = DataChecker::value(d, p, lo * std::pow(hi / lo, k / 200.0));
      EXPECT_GT(v, 0) << m.getFullName().text() << " " << q << " " << r;
      EXPECT_LE(v, last * 1.000001) << m.getFullName().text() << " " << q << " " << r << " step " << k;
      last = v;
    }
  });
  EXPECT_GE(curves, 2);
}
