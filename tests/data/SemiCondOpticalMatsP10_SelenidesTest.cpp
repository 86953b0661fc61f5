// zDefineSemiCondOpticalMatsP10, its first record so far: SnSe2 with its
// heat pair, one set over the other the molecular weight; and its heat
// capacity against the well-established value.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/SemiCondOpticalMatsHandbookSupport.h"
#include "data/SemiCondOpticalMatsTestSupport.h"

namespace {

using namespace SemiCondOpticalMatsTest;
using P = DefinePropNames;

const Mats& selenides() {
  static const Mats run(10, 10, 40, 1);
  return run;
}

const long SNSE2 = 16042;

TEST(SemiCondOpticalMatsP10_Selenides, AppendsTinDiselenide) {
  expectRecordIdsAndSets(selenides(), {SNSE2}, {2});
  expectSpecificHeatFromHeatCapacity(selenides(), SNSE2, 0);
  for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT})
    EXPECT_EQ("970", str(selenides().at(SNSE2, p, 0).getAddEditHistoryVersionStr())) << p;
  EXPECT_EQ("", str(selenides().at(SNSE2, P::SPECIFIC_HEAT, 0).getNote()));
}

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace SemiCondOpticalMatsTest::Shorthand;

// Near 6 cal/mol-K per atom at room temperature (75 J/mol-K).
const Case CASES[] = {
    {16042, "CC(SnSe2)CC", HC, 0, -1, 298.15, 17.9, 0.03},
};

TEST(SemiCondOpticalMatsP10_HandbookValues, RoomTemperatureHeatCapacityAgrees) {
  const HandbookCheck::Family& f = SemiCondOpticalMatsTest::handbookClass(10);
  EXPECT_EQ(1, f.expectAgreeing(CASES));
  f.expectNonNegative({HC, CP});
  for (int p : {HC, CP}) f.expectTrend(p, +1, 1e-3, 1e4);
}

}  // namespace
