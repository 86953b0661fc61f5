// The molybdenum silicides against well-established handbook values; every
// set of the class is the sources' own.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SilicidesTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& molybdenum() {
  static const HandbookCheck::Family f(SilicidesTest::classNames(3, 3), 10, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const Case CASES[] = {
    // MoSi2: 6.26 g/cm3, about 440 GPa and 0.45 W/cm-K at room temperature
    // (slip-cast and single-crystal data alike).
    {2609, "CC(MoSi2)CC", RHO, 0, -1, 293, 6.26, 0.08},
    {2609, "CC(MoSi2)CC", E, 0, -1, 293, 440.0, 0.03},
    {2609, "CC(MoSi2)CC", K, 0, -1, 293, 0.50, 0.2},
    // Mo5Si3: about 8.2 g/cm3 and 320 GPa.
    {2610, "CC(Mo5Si3)CC", RHO, 0, -1, 293, 8.2, 0.02},
    {2610, "CC(Mo5Si3)CC", E, 0, -1, 293, 323.0, 0.05},
};

// The resistivity is of a mechanically alloyed Mo-Si-B material: 30
// uohm-cm at room temperature against dense MoSi2's 21.
const Case SOURCES_OWN[] = {
    {2609, "CC(MoSi2)CC", RES, 0, -1, 293, 2.1e-7, 0.2, Q},
};

}  // namespace

TEST(SilicidesP03_HandbookValues, TheSourcesOwnDeviationsStayRecorded) {
  for (const Case& c : SOURCES_OWN) molybdenum().expectSourcesOwn(c);
}

TEST(SilicidesP03_HandbookValues, RoomTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (molybdenum().expectAgrees(c)) ++checked;
  EXPECT_EQ(5, checked);
}
