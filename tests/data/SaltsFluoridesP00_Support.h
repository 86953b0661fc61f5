// The fluoride classes from zDefineSaltsFluoridesP00 on for their tests: a
// run of one class and the landed classes' names.  The record checks are
// those of every single salt.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/SaltsChloridesP04_RecordChecks.h"

namespace fluorides00 {

using namespace saltrecords;

/// The line's classes, P00 to P04.
inline std::vector<std::string> classNames() { return DataTest::range("zDefineSaltsFluoridesP", 0, 4, 2); }

/// One class of the line (0 for zDefineSaltsFluoridesP00) loaded alone at
/// index 37, away from 0.
inline const Mixtures& classRun(int part) {
  static std::map<int, Mixtures> runs;
  auto it = runs.find(part);
  if (it == runs.end()) it = runs.emplace(part, Mixtures(DataTest::range("zDefineSaltsFluoridesP", part, part, 2), 37)).first;
  return it->second;
}

inline double at(const Mixtures& r, long uid, int p, int q, double x, int o = -1) {
  return valueAt(r.at(uid, p, q, o), p, x);
}

}  // namespace fluorides00
