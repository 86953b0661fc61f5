// The complex salts of zDefineSaltsMultiP00 on, for their tests: a run of
// the classes loaded once with the atomic weights of the element records,
// the handbook audit's view of them and the family's record checks.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/SaltsMultiP00_RecordChecks.h"

namespace multi00 {

using SaltMix2Test::str;
using SaltMix2Test::valueAt;
using SaltMix2Test::low;
using SaltMix2Test::high;
using P = DefinePropNames;

constexpr int SOLID = 0, LIQUID = 1, GAS = 2;

/// Names of the family's classes first to last ("zDefineSaltsMultiP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineSaltsMultiP", first, last, 2);
}

/// A run of the family's classes, first to last, of `records` records.
class Complexes : public WeightedClassRun {
 public:
  Complexes(int first, int last, long start, int records)
      : WeightedClassRun(classNames(first, last), start, records) {}
};

/// The handbook audit's view of the classes, records by unique ID.
inline const HandbookCheck::Family& audit(int first, int last, int records) {
  static std::map<int, std::unique_ptr<HandbookCheck::Family>> families;
  std::unique_ptr<HandbookCheck::Family>& f = families[first * 100 + last];
  if (!f)
    f.reset(new HandbookCheck::Family(classNames(first, last), records + 10, HandbookCheck::Family::BY_UNIQUE_ID,
                                      ElementTest::atomicWeights()));
  return *f;
}

/// Every record of the run passes the family's record checks.
inline void expectSaltRecords(const WeightedClassRun& run) {
  for (long i = 0; i < run.end() - run.start(); ++i) {
    const Material& m = run.record((int)i);
    multirecords::expectSaltRecord(m, m.getFullName() == Material::BREAK_STRING);
  }
}

/// The value of a record's set at T, and, for the pairs stored from one
/// text, of its partner: (value, partner's value).
struct Worked {
  long uid;
  int property, phase;
  double T, value, tolerance;  // relative
};

inline void expectWorked(const WeightedClassRun& run, const std::vector<Worked>& cases) {
  for (const Worked& c : cases) {
    const BlockOfData* d = DataTest::dataSet(run.byId(c.uid), c.property, c.phase);
    ASSERT_NE(nullptr, d) << c.uid << " " << c.property;
    EXPECT_NEAR(c.value, valueAt(*d, c.property, c.T), c.tolerance * std::fabs(c.value))
        << c.uid << " property " << c.property << " at " << c.T << " K";
  }
}

/// The value of segment k of a set at x (either side of a jump).
inline double segmentValue(const BlockOfData& d, int property, int k, double x) {
  const double lo = d.getTemperature(k), hi = d.getTemperature(k + 1);
  const double inside = k == 0 ? std::fmin(x, hi - 1e-9) : std::fmax(x, lo + 1e-9);
  return valueAt(d, property, inside);
}

}  // namespace multi00
