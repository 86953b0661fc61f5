// The niobium, neodymium, nickel and praseodymium silicides against
// well-established handbook values; every set of the class is the sources'
// own.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SilicidesTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;

const HandbookCheck::Family& fourth() {
  static const HandbookCheck::Family f(SilicidesTest::classNames(4, 4), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const Case CASES[] = {
    // NbSi2: 5.66 g/cm3 and about 65 J/mol-K at room temperature; NiSi
    // about 45 J/mol-K (Kopp-Neumann of Ni 26.1 and Si 20.0).
    {2614, "CC(NbSi2)CC", RHO, 0, -1, 293, 5.66, 0.02},
    {2614, "CC(NbSi2)CC", CPM, 0, -1, 298, 65.0 / 4.184, 0.05},
    {15739, "NiSi", CPM, 0, -1, 298, 46.1 / 4.184, 0.05},
    // Ni3Si: about 8.0 g/cm3 and 230 GPa.
    {2621, "CC(Ni3Si)CC", E, 0, -1, 293, 230.0, 0.1},
};

}  // namespace

TEST(SilicidesP04_HandbookValues, RoomTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (fourth().expectAgrees(c)) ++checked;
  EXPECT_EQ(4, checked);
}
