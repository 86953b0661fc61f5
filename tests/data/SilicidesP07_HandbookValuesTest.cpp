// The last silicides and cordierite against well-established handbook
// values; every set of the class is the sources' own.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SilicidesTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& last() {
  static const HandbookCheck::Family f(SilicidesTest::classNames(7, 7), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const Case CASES[] = {
    // WSi2: about 9.3 g/cm3 and 470 GPa; ZrSi2 about 4.88 g/cm3.
    {2638, "CC(WSi2)CC", E, 0, -1, 293, 468.0, 0.05},
    {2644, "CC(ZrSi2)CC", RHO, 0, -1, 293, 4.88, 0.02},
};

}  // namespace

TEST(SilicidesP07_HandbookValues, RoomTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (last().expectAgrees(c)) ++checked;
  EXPECT_EQ(2, checked);
}
