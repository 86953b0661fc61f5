// The terbium, titanium and vanadium silicides against well-established
// handbook values; every set of the class is the sources' own.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SilicidesTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;

const HandbookCheck::Family& sixth() {
  static const HandbookCheck::Family f(SilicidesTest::classNames(6, 6), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const Case CASES[] = {
    // TiSi2 about 4.04 g/cm3 and 65 J/mol-K at room temperature (Kopp-Neumann
    // of Ti 25.1 and Si 20.0); V3Si about 96 J/mol-K.
    {2633, "CC(TiSi2)CC", CPM, 0, -1, 300, 65.1 / 4.184, 0.05},
    {2635, "CC(V3Si)CC", CPM, 0, -1, 298, 94.6 / 4.184, 0.06},
};

}  // namespace

TEST(SilicidesP06_HandbookValues, RoomTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (sixth().expectAgrees(c)) ++checked;
  EXPECT_EQ(2, checked);
}
