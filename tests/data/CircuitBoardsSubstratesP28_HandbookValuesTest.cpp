// The MEGTRON 4 prepreg R-5620 of zDefineCircuitBoardsSubstratesP28
// against well-established values of low-loss E-glass laminates and
// prepregs of modified epoxy and polyphenylene ether resins: the
// permittivity of a resin-rich and of a glass-rich sample at 1 and
// 10 GHz, the dissipation factor at the same, and every curve sampled for
// sign and for its trend.
#include <gtest/gtest.h>

#include "data/CircuitBoardsSubstratesP28_Support.h"

namespace {

using namespace cb28;
using namespace HandbookCheck::Shorthand;

// Low-loss epoxy/PPE laminates on E glass (the makers' tables and the
// circuit-board handbooks): the permittivity falls with resin content
// from about 4.2 to 4.4 at 40 to 45 % resin to 3.3 to 3.5 at 70 to 75 %,
// by a few hundredths per frequency decade; the dissipation factor of
// these grades is 0.004 to 0.006 at 1 GHz and 0.005 to 0.008 at 10 GHz.
const HandbookCheck::Case P28[] = {
    {10486, "MEGTRON 4 prepreg R-5620", DK, 0, 1, 1e9, 3.35, 0.05},
    {10486, "MEGTRON 4 prepreg R-5620", DK, 8, 0, 1e9, 4.25, 0.05},
    {10486, "MEGTRON 4 prepreg R-5620", DK, 10, 1, 1e10, 3.3, 0.05},
    {10486, "MEGTRON 4 prepreg R-5620", DK, 18, 0, 1e10, 4.2, 0.05},
    {10486, "MEGTRON 4 prepreg R-5620", DK, 20, -1, 1e9, 3.65, 0.05},
    {10486, "MEGTRON 4 prepreg R-5620", DF, 9, -1, 1e9, 0.005, 0.2},
    {10486, "MEGTRON 4 prepreg R-5620", DF, 19, -1, 1e10, 0.0075, 0.25},
};

}  // namespace

TEST(CircuitBoardsSubstratesP28_HandbookValues, ValuesAtOneAndTenGigahertzAgree) {
  EXPECT_EQ(7, classFamily(28).expectAgreeing(P28));
}

// Every curve is the sheet's own: sampled over its range, the permittivity
// stays positive and falls with frequency, the dissipation factor stays
// positive (its course with frequency differs from sample to sample).
TEST(CircuitBoardsSubstratesP28_HandbookValues, CurvesRunTheRightWay) {
  const Material& m = classRun(28, 1).byId(10486);
  int sampled = 0;
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    double previous = DataTest::curveValue(d, lo);
    for (int k = 1; k <= 200; ++k) {
      const double x = lo + (hi - lo) * k / 200, v = DataTest::curveValue(d, x);
      EXPECT_GT(v, 0) << x;
      if (p == DK) EXPECT_LE(v, previous * (1 + 1e-9)) << x;
      previous = v;
    }
    ++sampled;
  });
  EXPECT_EQ(82, sampled);
}
