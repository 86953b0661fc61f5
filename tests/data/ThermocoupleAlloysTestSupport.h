// The thermocouple alloy family, zDefineThermocoupleAlloysP00, for its
// tests: a run of its class loaded away from index 0, the record table it is
// held to, and the handbook audit of its class.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "data/AlloyRecordTable.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/WeightedClassRun.h"
#include "support/DataTestSupport.h"

namespace ThermocoupleAlloysTest {

using ElementTest::str;
using FeAlloysTest::valueAt;

/// Names of the family's classes first to last
/// ("zDefineThermocoupleAlloysP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineThermocoupleAlloysP", first, last, 2);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Alloys : public WeightedClassRun {
 public:
  Alloys(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

using AlloyRecordTable::Row;

/// Expects the run to hold exactly the rows (see AlloyRecordTable), the
/// family "Ni" where a row names none.
inline void expectRecords(const Alloys& run, const std::vector<Row>& rows) {
  AlloyRecordTable::expectRecords(run, rows, "Ni");
}

/// 1 J/g-K in cal/g-K.
constexpr double J = 0.2390057361376673;

/// The class of the part, loaded once for its handbook audit.
inline const HandbookCheck::Family& handbookFamily(int part) {
  static std::unique_ptr<HandbookCheck::Family> run[1];
  if (!run[part])
    run[part].reset(new HandbookCheck::Family(classNames(part, part), 20, HandbookCheck::Family::BY_UNIQUE_ID));
  return *run[part];
}

/// Expects every case of the class's table without a source to agree with
/// the handbook, and every case with one to be its source's own deviation.
template <std::size_t N>
void expectHandbookCases(int part, const HandbookCheck::Case (&cases)[N]) {
  const HandbookCheck::Family& family = handbookFamily(part);
  EXPECT_LT(0, family.expectAgreeingUnsourced(cases));
  family.expectSourcesOwnOf(cases);
}

}  // namespace ThermocoupleAlloysTest
