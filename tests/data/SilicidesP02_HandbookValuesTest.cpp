// The lanthanum, lithium and manganese silicides against well-established
// handbook values; every set of the class is the sources' own, so the
// audit compares, at room temperature, what a reader would check first.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SilicidesTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;

const HandbookCheck::Family& silicides() {
  static const HandbookCheck::Family f(SilicidesTest::classNames(2, 2), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const Case CASES[] = {
    // Manganese silicides: Kopp-Neumann of Mn (26.3) and Si (20.0 J/mol-K)
    // at 298 K.
    {2608, "MnSi", CPM, 0, -1, 298, 46.3 / 4.184, 0.04},
    {15959, "CC(Mn5Si3)CC", CPM, 0, -1, 298, 191.5 / 4.184, 0.04},
    // Li22Si5 about 1.18 g/cm3 from its cell; LiSi about 46 J/mol-K at
    // 298 K (Li 24.8, Si 20.0).
    {12452, "CC(Li22Si5)CC", RHO, 0, 0, 293, 1.18, 0.04},
    {12763, "LiSi", CPM, 0, -1, 298, 44.8 / 4.184, 0.06},
};

}  // namespace

TEST(SilicidesP02_HandbookValues, RoomTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (silicides().expectAgrees(c)) ++checked;
  EXPECT_EQ(4, checked);
}
