// The lithium cryolite, magnesium chloride and magnesium fluoride melts of
// zDefine2SaltMixP280 on, for their tests: the classes of these melts
// landed so far.  The checks they share with the melts before them (the
// expansion worked from a density, the Arrhenius lines estimated from the
// neighbouring melts) are in SaltMix2P274_Support.h.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P274_Support.h"

namespace p280 {

using namespace p274;

/// The classes of these melts registered so far, in part order; those
/// still to come join once they land.
inline const std::vector<std::string>& landedParts() {
  static const std::vector<std::string> names = DataTest::registeredOnly(classNames(280, 284));
  return names;
}

}  // namespace p280
