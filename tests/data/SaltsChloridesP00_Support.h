// The single chloride salts from zDefineSaltsChloridesP00 on, for their
// tests: the family's classes one at a time, loaded once with the element
// records' atomic weights, and the handbook family of a class.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>

#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/SaltsTestSupport.h"

namespace SaltsChloridesP00 {

using SaltsTest::Salts;
using SaltsTest::str;
using SaltsTest::valueAt;
using P = DefinePropNames;

constexpr const char* PREFIX = "zDefineSaltsChloridesP";

/// A class of the family alone, loaded at index 25 with room for `records`.
inline Salts chlorides(int part, int records) { return Salts(PREFIX, part, part, 25, records); }

/// The handbook family of a class (records looked up by unique ID).
inline HandbookCheck::Family handbookFamily(int part, int records) {
  return HandbookCheck::Family(SaltsTest::classNames(PREFIX, part, part), records + 10,
                               HandbookCheck::Family::BY_UNIQUE_ID, ElementTest::atomicWeights());
}

}  // namespace SaltsChloridesP00
