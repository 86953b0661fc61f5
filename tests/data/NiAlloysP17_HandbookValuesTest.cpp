// Inconel 700 against handbook values of the alloy or its class, and its
// supplied isochronous curves against plain physics: they rise with the
// strain, except where the source's own master curves nearly meet.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP17_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& inconel700() {
  static const NiAlloysTest::Alloys a(17, 17);
  return a.family();
}

}  // namespace

TEST(NiAlloysP17HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(inconel700(), NiAlloysHandbookP17::CASES);
}

// The 0.3 % and 0.5 % master curves of the source nearly meet at the longest
// times: its own 300,000 h curve at 1500F, and the 100,000 h curve at 1550F
// read from the same curves, bend down by a few per cent between 0.003 and
// 0.005; every other supplied curve rises throughout.
TEST(NiAlloysP17HandbookValues, SuppliedIsochronousCurvesRise) {
  inconel700().forEachSuppliedCurve({DefinePropNames::ISOCHRONOUS_CREEP},
                                    [](const Material& m, int p, int q, int r, const BlockOfData& d) {
                                      const bool nearlyFlat = q == 1 && r == 10;
                                      HandbookCheck::Family::expectMonotone(m, p, q, r, d, false,
                                                                            nearlyFlat ? 0.05 : 0.001);
                                    });
}
