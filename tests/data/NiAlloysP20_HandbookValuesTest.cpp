// Inconel 713C against handbook values of the alloy, at room temperature and
// one elevated temperature, and its supplied isochronous curves against plain
// physics: they rise with the strain.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP20_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& inconel713C() {
  static const NiAlloysTest::Alloys a(20, 20);
  return a.family();
}

}  // namespace

TEST(NiAlloysP20HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(inconel713C(), NiAlloysHandbookP20::CASES);
}

TEST(NiAlloysP20HandbookValues, SuppliedIsochronousCurvesRise) {
  int supplied = 0;
  inconel713C().forEachSuppliedCurve({DefinePropNames::ISOCHRONOUS_CREEP},
                                     [&](const Material& m, int p, int q, int r, const BlockOfData& d) {
                                       ++supplied;
                                       HandbookCheck::Family::expectMonotone(m, p, q, r, d, false, 0.0, NAN, false);
                                     });
  EXPECT_EQ(29, supplied);
}
