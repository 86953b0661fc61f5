// The ternary salt mixture classes (zDefine3SaltMixP00 on), for their tests:
// their names and runs of them.  A ternary melt is built as a binary one is,
// so the record checks, lookups and audits are SaltMix2TestSupport.h's.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>
#include <vector>

#include "data/SaltMix2TestSupport.h"

namespace SaltMix3Test {

using namespace SaltMix2Test;

/// Names of the ternary classes first to last ("zDefine3SaltMixP00" ...).
inline std::vector<std::string> ternaryClassNames(int first, int last) {
  return DataTest::range("zDefine3SaltMixP", first, last, 2);
}

inline std::string ternaryClassName(int part) { return ternaryClassNames(part, part)[0]; }

/// The ternary classes first to last loaded together at `start`.
inline Mixtures ternaryRun(int first, int last, long start = 0) {
  return Mixtures(ternaryClassNames(first, last), start);
}

}  // namespace SaltMix3Test
