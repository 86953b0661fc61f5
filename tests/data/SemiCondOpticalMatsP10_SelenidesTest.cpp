// zDefineSemiCondOpticalMatsP10, its first two records so far: SnSe2 with
// its heat pair, one set over the other the molecular weight, and TlSe
// with its own specific-heat polynomials; their heat capacities against
// well-established values.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/SemiCondOpticalMatsHandbookSupport.h"
#include "data/SemiCondOpticalMatsTestSupport.h"

namespace {

using namespace SemiCondOpticalMatsTest;
using P = DefinePropNames;

const Mats& selenides() {
  static const Mats run(10, 10, 40, 2);
  return run;
}

const long SNSE2 = 16042, TLSE = 16065;

TEST(SemiCondOpticalMatsP10_Selenides, AppendsTinDiselenide) {
  expectRecordIdsAndSets(selenides(), {SNSE2, TLSE}, {2, 4});
  expectSpecificHeatFromHeatCapacity(selenides(), SNSE2, 0);
  for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT})
    EXPECT_EQ("970", str(selenides().at(SNSE2, p, 0).getAddEditHistoryVersionStr())) << p;
  EXPECT_EQ("", str(selenides().at(SNSE2, P::SPECIFIC_HEAT, 0).getNote()));
}

// TlSe: the specific heats are polynomials of their own, the heat
// capacities over the molecular weight; the melt begins at 619 K.
TEST(SemiCondOpticalMatsP10_Selenides, ThalliumSelenideHeat) {
  const Mats& run = selenides();
  EXPECT_EQ(619.0, run.byId(TLSE).getTmp());
  for (int q = 0; q < 2; ++q) {
    const BlockOfData& hc = run.at(TLSE, P::HEAT_CAPACITY, q);
    const BlockOfData& sh = run.at(TLSE, P::SPECIFIC_HEAT, q);
    EXPECT_EQ(hc.getNumOfEqu(), sh.getNumOfEqu()) << q;
    EXPECT_EQ(str(hc.getNote()), str(sh.getNote())) << q;
    const double lo = hc.getTemperature(0), hi = hc.getTemperature(hc.getNumOfEqu());
    for (int i = 0; i <= 10; ++i) {
      const double x = lo + (hi - lo) * i / 10;
      const double c = valueAt(hc, P::HEAT_CAPACITY, x) / run.byId(TLSE).getMolecularWeight();
      EXPECT_NEAR(c, valueAt(sh, P::SPECIFIC_HEAT, x), 1e-6 * c) << q << " at " << x;
    }
  }
  EXPECT_EQ(run.byId(TLSE).getTmp(), run.at(TLSE, P::HEAT_CAPACITY, 1).getTemperature(0));
  EXPECT_EQ(465.0, run.at(TLSE, P::SPECIFIC_HEAT, 0).getTemperature(1));
}

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace SemiCondOpticalMatsTest::Shorthand;

// Near 6 cal/mol-K per atom at room temperature (75 J/mol-K).
const Case CASES[] = {
    {16042, "CC(SnSe2)CC", HC, 0, -1, 298.15, 17.9, 0.03},
    {16065, "TlSe", HC, 0, -1, 298.15, 11.9, 0.03},
};

TEST(SemiCondOpticalMatsP10_HandbookValues, RoomTemperatureHeatCapacityAgrees) {
  const HandbookCheck::Family& f = SemiCondOpticalMatsTest::handbookClass(10);
  EXPECT_EQ(2, f.expectAgreeing(CASES));
  f.expectNonNegative({HC, CP});
  for (int p : {HC, CP}) f.expectTrend(p, +1, 1e-3, 1e4);
}

}  // namespace
