// What the tests of the Nikon (Hikari) glasses from zDefineGlassesP082 on
// read of a transmission zone: the degree of its polynomial text.  Header
// only: the test folder builds its *Test.cpp files.
#pragma once

#include <algorithm>
#include <string>

#include "data/GlassesP072_Support.h"

namespace GlassesTest {

/// The number of powers of x a polynomial text writes, its degree.
inline int nikonDegree(const BlockOfData& d, int k) {
  const std::string text = str(d.getEquation(k));
  return (int)std::count(text.begin(), text.end(), 'x');
}

}  // namespace GlassesTest
