// The polyphthalamide family, zDefinePolyphthalamidesP00 onwards, for its
// tests: runs of its classes, the identity and set counts of its records,
// and its handbook run.  The expansion and resistivity checks are the
// polyarylamides' (the two families' design guides keep them in one form).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "data/PolyarylamidesTestSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "support/DataTestSupport.h"

namespace PolyphthalamidesTest {

using ElementTest::str;
using P = DefinePropNames;
using PolyarylamidesTest::expectGuideExpansion;
using PolyarylamidesTest::expectResistivityPair;
using PolyarylamidesTest::GuideTolerances;

/// The generic polymer type of the polyphthalamides.
constexpr int PPA_TYPE = 71;

/// Names of the family's classes first to last ("zDefinePolyphthalamidesP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefinePolyphthalamidesP", first, last, 2);
}

/// Names of the family's registered classes, from part 0 up to the first
/// part that is not registered.
inline std::vector<std::string> landedClassNames() {
  return PolymerGradesTest::landedClassNames("zDefinePolyphthalamidesP");
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Polyphthalamides : public PolyarylamidesTest::Polyarylamides {
 public:
  Polyphthalamides(int first, int last, long start, int records)
      : PolyarylamidesTest::Polyarylamides(classNames(first, last), start, records) {}
};

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const Polyphthalamides& classRun(int part, int records) {
  return PolymerGradesTest::cachedRun<Polyphthalamides>(
      part, [records](int p) { return new Polyphthalamides(p, p, 5, records); });
}

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// Expects the run's records to be the rows, in append order, each
/// material a polyphthalamide and each separator of no type.
template <std::size_t N>
void expectRecords(const Polyphthalamides& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectRecordRows(run, rows);
  for (std::size_t i = 0; i < N; ++i) {
    const Material& m = run.record((int)i);
    EXPECT_EQ(m.getFullName() == Material::BREAK_STRING ? 0 : PPA_TYPE, (int)m.getGenericPolymerType()) << i;
  }
}

/// The family's handbook run: every landed class, records by unique ID.
inline const HandbookCheck::Family& handbookFamily() {
  static const HandbookCheck::Family f(landedClassNames(), 100, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

}  // namespace PolyphthalamidesTest
