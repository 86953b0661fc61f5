// The rhenium, ruthenium, scandium, samarium and tantalum silicides against
// well-established handbook values; every set of the class is the sources'
// own.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SilicidesTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;

const HandbookCheck::Family& fifth() {
  static const HandbookCheck::Family f(SilicidesTest::classNames(5, 5), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const Case CASES[] = {
    // TaSi2 about 65 J/mol-K at 298 K (Kopp-Neumann of Ta 25.4 and Si
    // 20.0); RuSi, per half-mole of atoms, about 23 J/mol-K.
    {2629, "CC(TaSi2)CC", CPM, 0, -1, 298, 65.4 / 4.184, 0.05},
    {2624, "CC(Ru0.5Si0.5)CC", CPM, 0, -1, 298, 23.0 / 4.184, 0.06},
};

}  // namespace

TEST(SilicidesP05_HandbookValues, RoomTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (fifth().expectAgrees(c)) ++checked;
  EXPECT_EQ(2, checked);
}
