// Haynes 233, 242 and 244 against handbook values of the grades and their
// class, and every supplied curve against plain physics: expansion, specific
// heat and conductivity rising with temperature, density falling, and
// rupture and creep stress and fatigue strain range falling with life.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP58_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(58, 58);
  return a.family();
}

}  // namespace

TEST(NiAlloysP58HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP58::CASES);
}

TEST(NiAlloysP58HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  EXPECT_EQ(7 + 2 + 17, NiAlloysTest::expectSuppliedTrends(
                            alloys(), {P::DL_L, P::MTE, P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT},
                            {P::DENSITY, P::STRESS_RUPTURE, P::CREEP_STRENGTH, P::FATIGUE_E_N_CURVE}));
}
