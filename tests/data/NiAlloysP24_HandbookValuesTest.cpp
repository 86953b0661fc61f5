// Inconel X-750 against handbook values of the alloy, and its supplied curves
// against plain physics: stress-strain curves positive and rising, creep
// strengths falling with time, isochronous curves rising with strain.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP24_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& inconelX750() {
  static const NiAlloysTest::Alloys a(24, 24);
  return a.family();
}

}  // namespace

TEST(NiAlloysP24HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(inconelX750(), NiAlloysHandbookP24::CASES);
}

TEST(NiAlloysP24HandbookValues, SuppliedCurvesKeepTheirTrends) {
  using P = DefinePropNames;
  int supplied = 0;
  inconelX750().forEachSuppliedCurve({P::TRUE_STRESS_TRUE_STRAIN, P::CREEP_STRENGTH, P::ISOCHRONOUS_CREEP},
                                     [&](const Material& m, int p, int q, int r, const BlockOfData& d) {
                                       ++supplied;
                                       HandbookCheck::Family::expectMonotone(m, p, q, r, d, p == P::CREEP_STRENGTH, 0.0,
                                                                             NAN, p != P::ISOCHRONOUS_CREEP);
                                     });
  EXPECT_EQ(15 + 50 + 137, supplied);
}
