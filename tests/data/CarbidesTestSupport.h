// The carbide family, zDefineCarbidesP00 onwards, for its tests: a run of
// its classes loaded once with the atomic weights of the element records,
// its records and data sets by unique ID, and the identity checks of a
// compound's record and of a separator (the simple oxides' checks: both
// families are compounds made from atoms per formula unit).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>
#include <vector>

#include "data/SimpleOxidesTestSupport.h"
#include "data/WeightedClassRun.h"
#include "support/DataTestSupport.h"

namespace CarbidesTest {

using ElementTest::atomicWeights;
using ElementTest::str;
using SimpleOxidesTest::expectIdentity;
using SimpleOxidesTest::expectSeparator;

/// Names of the family's classes first to last ("zDefineCarbidesP00" ...).
inline std::vector<std::string> classNames(int first, int last) { return DataTest::range("zDefineCarbidesP", first, last, 2); }

/// A run of the family's classes, first to last (see WeightedClassRun).
class Carbides : public WeightedClassRun {
 public:
  Carbides(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// The aluminium to lanthanum carbides (zDefineCarbidesP00), loaded at an
/// index away from 0.
inline const Carbides& aluminiumToLanthanum() { static const Carbides c(0, 0, 60, 28); return c; }

}  // namespace CarbidesTest
