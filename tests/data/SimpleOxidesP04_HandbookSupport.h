// The handbook audits of the simple-oxide classes from carbon dioxide on: one
// class's records loaded once for the shared handbook checks, and the
// comparison of a table of cases.  Header only.
#pragma once

#include <cstddef>
#include <map>
#include <memory>

#include "data/HandbookCheckSupport.h"
#include "data/SimpleOxidesTestSupport.h"

namespace SimpleOxidesHandbook {

/// The records of zDefineSimpleOxidesP<part>, looked up by unique ID,
/// loaded on first use into an array of `capacity` entries.
inline const HandbookCheck::Family& family(int part, long capacity) {
  static std::map<int, std::unique_ptr<HandbookCheck::Family>> loaded;
  std::unique_ptr<HandbookCheck::Family>& f = loaded[part];
  if (!f)
    f.reset(new HandbookCheck::Family(SimpleOxidesTest::classNames(part, part), capacity, HandbookCheck::Family::BY_UNIQUE_ID));
  return *f;
}

/// Expects every case of the table to agree with its handbook value;
/// returns how many could be compared.
template <std::size_t N>
int expectAgree(const HandbookCheck::Family& f, const HandbookCheck::Case (&cases)[N]) {
  int checked = 0;
  for (const HandbookCheck::Case& c : cases)
    if (f.expectAgrees(c)) ++checked;
  return checked;
}

}  // namespace SimpleOxidesHandbook
