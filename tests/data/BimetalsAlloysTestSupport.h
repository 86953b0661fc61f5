// The thermostatic bimetal family, zDefineBimetalsAlloysP00 onwards, for
// its tests: a run of its classes loaded away from index 0 and the
// handbook audit of its classes.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>
#include <vector>

#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/WeightedClassRun.h"
#include "support/DataTestSupport.h"

namespace BimetalsAlloysTest {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::sameCurve;
using FeAlloysTest::valueAt;

/// Names of the family's classes first to last ("zDefineBimetalsAlloysP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineBimetalsAlloysP", first, last, 2);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Bimetals : public WeightedClassRun {
 public:
  Bimetals(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// The handbook audit of the classes first to last (room for `records`),
/// records looked up by unique ID.
inline HandbookCheck::Family handbookFamily(int first, int last, long records) {
  return HandbookCheck::Family(classNames(first, last), records + 10, HandbookCheck::Family::BY_UNIQUE_ID);
}

}  // namespace BimetalsAlloysTest
