// The fluoride family, zDefineFluoridesP00, for its tests: a run of its
// classes loaded once with the atomic weights of the element records (its
// compositions carry the molecular weight built from them).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>
#include <vector>

#include "data/FeAlloysTestSupport.h"
#include "data/WeightedClassRun.h"
#include "support/DataTestSupport.h"

namespace FluoridesTest {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;

/// Names of the family's classes first to last ("zDefineFluoridesP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineFluoridesP", first, last, 2);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Fluorides : public WeightedClassRun {
 public:
  Fluorides(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

}  // namespace FluoridesTest
