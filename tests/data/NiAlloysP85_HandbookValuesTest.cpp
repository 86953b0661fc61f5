// The nickel-cobalt, nickel-chromium and nickel-copper series against
// handbook values, and their supplied curves against plain physics:
// expansion and resistivity rising, density and surface tension falling.
// Left out: the conductivity, which rises for the nickel-chromium alloys but
// peaks at low temperature for the nickel-copper ones (their own test
// samples both).
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP85_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(85, 85);
  return a.family();
}

}  // namespace

TEST(NiAlloysP85HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP85::CASES);
}

TEST(NiAlloysP85HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(103, NiAlloysTest::expectSuppliedTrends(alloys(), {P::DL_L, P::CTE, P::MTE, P::ELECTRICAL_RESISTIVITY},
                                                    {P::DENSITY, P::SURFACE_TENSION, P::ELECTRICAL_CONDUCTIVITY}));
}
