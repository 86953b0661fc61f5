// The chloride classes from zDefineSaltsChloridesP04 on for their tests:
// a run of one class, the landed classes' names, the unique IDs of the
// P04 records, and the aqueous sodium chloride solutions' concentrations
// and pressures.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/SaltsChloridesP04_RecordChecks.h"

namespace chlorides04 {

using namespace saltrecords;

constexpr long MNCL2 = 3458, NACL = 2449, SOLUTIONS = 17448, NBCL5 = 5847, NDCL3 = 3444, NICL2 = 3445, NPCL3 = 16015,
               NPCL4 = 16019, PCL3 = 17968, PACL4 = 16022, PACL5 = 16023, PBCL2 = 3455;

/// The class's records in append order.
inline const std::vector<long>& uniqueIds() {
  static const std::vector<long> ids = {MNCL2, NACL, SOLUTIONS, NBCL5, NDCL3, NICL2,
                                        NPCL3, NPCL4, PCL3, PACL4, PACL5, PBCL2};
  return ids;
}

/// The line's classes, P04 to P07.
inline std::vector<std::string> classNames() { return DataTest::range("zDefineSaltsChloridesP", 4, 7, 2); }

/// One class of the line (4 for zDefineSaltsChloridesP04) loaded alone at
/// index 37, away from 0.
inline const Mixtures& classRun(int part) {
  static std::map<int, Mixtures> runs;
  auto it = runs.find(part);
  if (it == runs.end()) it = runs.emplace(part, Mixtures(DataTest::range("zDefineSaltsChloridesP", part, part, 2), 37)).first;
  return it->second;
}

inline const Mixtures& run() { return classRun(4); }

/// The solutions' NaCl contents in wt %, one per phase.
constexpr double SOLUTION_WT_PERCENT[] = {2.5, 5, 10, 15, 20, 25};
/// The pressures of orientations 1 to 5 (orientation 0: the lowest ones).
constexpr int SOLUTION_MPA[] = {0, 20, 40, 60, 80, 100};

/// The NaCl mol % of a weight per cent, with the element records' weights
/// (hydrogen, oxygen, sodium, chlorine).
inline double molPercentNaCl(double wt) {
  const double* w = atomicWeights();
  const double salt = w[10] + w[16], water = w[7] + 2 * w[0];
  return (100 * wt / salt) / (wt / salt + (100 - wt) / water);
}

}  // namespace chlorides04
