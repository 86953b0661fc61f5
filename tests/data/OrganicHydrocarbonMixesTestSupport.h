// The organic mixture family, zDefineOrganicHydrocarbonMixesP00 onwards, for
// its tests: the class names and one class loaded away from index 0.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/FamilyClassRun.h"
#include "data/HandbookCheckSupport.h"
#include "data/WeightedClassRun.h"
#include "support/DataTestSupport.h"

namespace OrganicHydrocarbonMixesTest {

/// The family's class names share this prefix and two-digit part numbers.
constexpr const char* PREFIX = "zDefineOrganicHydrocarbonMixesP";
constexpr int DIGITS = 2;

/// Names of the family's classes first to last.
inline std::vector<std::string> classNames(int first, int last) { return DataTest::range(PREFIX, first, last, DIGITS); }

/// A run of the family's classes.
using Mixtures = WeightedClassRun;

/// One class of the family loaded at `start`, once per test program.
inline const Mixtures& classRun(int part, long start, int records) {
  return FamilyClassRun::loadedOnce(PREFIX, DIGITS, part, start, records);
}

/// A line's classes `first` to `last` as far as they have landed (up to the
/// first one not registered yet), loaded together into room for `capacity`
/// records with the atomic weights, records looked up by unique ID.
inline std::unique_ptr<HandbookCheck::Family> landedLine(int first, int last, long capacity) {
  int end = first;
  while (end < last && DataTest::isRegistered(classNames(end + 1, end + 1)[0])) ++end;
  return std::unique_ptr<HandbookCheck::Family>(new HandbookCheck::Family(
      classNames(first, end), capacity, HandbookCheck::Family::BY_UNIQUE_ID, ElementTest::atomicWeights()));
}

/// One class of the family loaded once for its handbook checks, in room for
/// 200 records with the atomic weights, records looked up by unique ID.
inline const HandbookCheck::Family& classHandbook(int part) {
  static std::map<int, std::unique_ptr<HandbookCheck::Family>> families;
  std::unique_ptr<HandbookCheck::Family>& f = families[part];
  if (!f) f = landedLine(part, part, 200);
  return *f;
}

}  // namespace OrganicHydrocarbonMixesTest
