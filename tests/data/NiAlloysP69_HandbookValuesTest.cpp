// IN-738LC, IN-792 and IN-792 5A against handbook values of the alloys,
// with the lattice-parameter expansion of IN-792 DS recorded as its
// source's own.  Every curve of the class is the source's own: none is
// supplied.
#include <gtest/gtest.h>

#include "data/NiAlloysP12_HandbookAudit.h"
#include "data/NiAlloysP69_HandbookTable.h"
#include "data/NiAlloysTestSupport.h"

namespace {

const HandbookCheck::Family& alloys() {
  static const NiAlloysTest::Alloys a(69, 69);
  return a.family();
}

}  // namespace

TEST(NiAlloysP69HandbookValues, ValuesAgreeWithTheHandbook) {
  NiAlloysHandbookAudit::expectCases(alloys(), NiAlloysHandbookP69::CASES);
}
