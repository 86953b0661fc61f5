// The handbook audit of a table of cases, for the nickel-alloy classes from
// zDefineNiAlloysP12 on: each case agrees with the handbook, or departs from
// it for the reason its source gives.  Header only.
#pragma once

#include <cstddef>

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookAudit {

/// Checks every case of the table against the family; expects each case to
/// find its set.
template <std::size_t N>
void expectCases(const HandbookCheck::Family& family, const HandbookCheck::Case (&cases)[N]) {
  int checked = 0;
  for (const HandbookCheck::Case& c : cases) {
    if (c.source == HandbookCheck::Source::NONE) {
      if (family.expectAgrees(c)) ++checked;
    } else {
      family.expectSourcesOwn(c);
      ++checked;
    }
  }
  EXPECT_EQ((int)N, checked);
}

}  // namespace NiAlloysHandbookAudit
