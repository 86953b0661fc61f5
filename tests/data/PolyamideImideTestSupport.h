// The polyamide-imide family, zDefinePolyamideImideP00 onwards, for its
// tests: runs of its classes, the names of the landed ones, and the landed
// classes for the handbook checks with the trends of their curves.  The record
// table and curve points are the PEEK family's (PEEKsTestSupport.h), which
// take any run.  Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/PEEKsTestSupport.h"

namespace PolyamideImideTest {

using PEEKsTest::CurvePoint;
using PEEKsTest::expectCurvePoints;
using PEEKsTest::expectRecords;
using PEEKsTest::NONE;
using PEEKsTest::Record;
using PEEKsTest::str;
using PEEKsTest::valueAt;
using P = DefinePropNames;

/// Names of the family's classes first to last ("zDefinePolyamideImideP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefinePolyamideImideP", first, last, 2);
}

/// Names of the family's registered classes, from P00 up to the first part
/// that is not registered.
inline std::vector<std::string> landedClassNames() {
  std::vector<std::string> names;
  for (int part = 0; DataTest::isRegistered(classNames(part, part)[0]); ++part)
    names.push_back(classNames(part, part)[0]);
  return names;
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class PolyamideImides : public WeightedClassRun {
 public:
  PolyamideImides(int part, int records) : WeightedClassRun(classNames(part, part), 6, records) {}

  /// The value the set of `uid` at (property, phase, orientation) gives at x.
  double value(long uid, int property, int phase, int orientation, double x) const {
    return valueAt(at(uid, property, phase, orientation), property, x);
  }
};

/// The run of the family's class `part` alone, its `records` records loaded
/// once at index 6.
inline const PolyamideImides& classRun(int part, int records) {
  static std::map<int, std::unique_ptr<PolyamideImides>> runs;
  std::unique_ptr<PolyamideImides>& r = runs[part];
  if (!r) r.reset(new PolyamideImides(part, records));
  return *r;
}

/// Every landed class of the family, its records looked up by unique ID.
inline const HandbookCheck::Family& handbookGrades() {
  static const HandbookCheck::Family f(landedClassNames(), 60, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

using PolymerGradesTest::Trend;

/// Expects every curve of the landed classes whose property has a trend to
/// run that way (PolymerGradesTest::expectCurveTrends); the number of curves
/// checked.
template <std::size_t N>
int expectTrends(const Trend (&trends)[N]) {
  return PolymerGradesTest::expectCurveTrends(handbookGrades(), std::vector<Trend>(trends, trends + N));
}

}  // namespace PolyamideImideTest
