// The nickel-copper, nickel-iron and ternary nickel alloys against
// handbook values, and their supplied curves against plain physics:
// expansion and resistivity rising, density and surface tension falling.
// Left out: the conductivity, which peaks at low temperature (their own test
// samples it).
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP86_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(86, 86);
  return a.family();
}

}  // namespace

TEST(NiAlloysP86HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP86::CASES);
}

TEST(NiAlloysP86HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(101, NiAlloysTest::expectSuppliedTrends(alloys(), {P::DL_L, P::CTE, P::MTE, P::ELECTRICAL_RESISTIVITY},
                                                    {P::DENSITY, P::SURFACE_TENSION, P::ELECTRICAL_CONDUCTIVITY}));
}
