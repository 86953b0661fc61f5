// The epoxy family for its handbook tests: every registered class of the
// family loaded together, records looked up by unique ID, and the short
// names of the properties its tables of cases use.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include "data/EpoxiesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace EpoxiesHandbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int DK = DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
constexpr int FM = DefinePropNames::FLEXURAL_MODULUS;

/// The registered classes of the family, loaded once per test program.
inline const HandbookCheck::Family& epoxies() {
  static const HandbookCheck::Family f(EpoxiesTest::registeredClasses(), 1000, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

}  // namespace EpoxiesHandbook
