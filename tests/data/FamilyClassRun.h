// A data family's classes by part number, for its tests: the registered
// classes from part 0 to the last that has landed, and one class loaded once
// per test program.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/WeightedClassRun.h"
#include "support/DataTestSupport.h"

namespace FamilyClassRun {

/// The registered classes of the family named `prefix` (parts of `digits`
/// digits), part 0 to the last landed one.
inline std::vector<std::string> registered(const std::string& prefix, int digits) {
  int last = 0;
  while (DataTest::isRegistered(DataTest::range(prefix, last + 1, last + 1, digits)[0])) ++last;
  return DataTest::range(prefix, 0, last, digits);
}

/// Part `part` of the family loaded at `start` (away from 0: a class appends
/// from any index), once per test program.
inline const WeightedClassRun& loadedOnce(const std::string& prefix, int digits, int part, long start, int records) {
  static std::map<std::string, std::unique_ptr<WeightedClassRun>> runs;
  const std::vector<std::string> name = DataTest::range(prefix, part, part, digits);
  std::unique_ptr<WeightedClassRun>& r = runs[name[0]];
  if (!r) r.reset(new WeightedClassRun(name, start, records));
  return *r;
}

}  // namespace FamilyClassRun
