// The miscellaneous polymers from zDefineMiscPolymersP00 on, for their
// tests: the run of a class, the family's record check, and the handbook
// run of the family's classes.  Header only: the test folder builds its
// *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace MiscPolymersP00Test {

using ElementTest::str;
using P = DefinePropNames;

constexpr const char* PREFIX = "zDefineMiscPolymersP";

/// A run of the family's classes, its sets read by unique ID.
using Run = PolymerGradesTest::GradesRun;
using Record = PolymerGradesTest::GradeRecord;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5 with the atomic weights.
inline const Run& classRun(int part, int records) { return PolymerGradesTest::classRunOf(PREFIX, part, records); }

/// The family's check of one record: every record tagged "C" (a separator
/// "C" or "C H"); a separator
/// is named as a break and holds no unique ID, composition or data; a
/// material has a unique ID, a name and a generic polymer type of the
/// catalogue (0 to 94).
inline void expectFamilyRecord(const Material& m, bool separator) {
  if (separator) {
    EXPECT_TRUE(str(m.getElementFamily()) == "C" || str(m.getElementFamily()) == "C H") << str(m.getElementFamily());
    EXPECT_EQ(Material::BREAK_STRING, m.getFullName());
    EXPECT_EQ(-1, m.getUniqueID());
    EXPECT_EQ("", str(m.getComposition()));
    EXPECT_EQ(0, FeAlloysTest::countSets(m).curves + FeAlloysTest::countSets(m).singles);
  } else {
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_GT(m.getUniqueID(), 0);
    EXPECT_NE("", str(m.getFullName()));
    EXPECT_NE(Material::BREAK_STRING, m.getFullName());
    EXPECT_GE((int)m.getGenericPolymerType(), 0);
    EXPECT_LE((int)m.getGenericPolymerType(), 94);
  }
}

/// Expects the run's records to be the rows, in append order, each
/// passing the family's record check.
template <std::size_t N>
void expectRecords(const Run& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectRecordRows(run, rows);
  for (std::size_t i = 0; i < N; ++i) {
    SCOPED_TRACE(i);
    expectFamilyRecord(run.record((int)i), rows[i].uid == -1);
  }
}

/// The handbook run of the family's landed classes.
inline const HandbookCheck::Family& grades() { return PolymerGradesTest::handbookFamilyOf(PREFIX); }

/// Expects the polynomial `b` to be `a` with every coefficient divided by
/// `m`: compared at five points of each segment, to 1e-7.
inline void expectDividedBy(const BlockOfData& a, const BlockOfData& b, double m) {
  ASSERT_EQ(a.getNumOfEqu(), b.getNumOfEqu());
  for (int k = 0; k < a.getNumOfEqu(); ++k) {
    EXPECT_EQ(a.getTemperature(k), b.getTemperature(k)) << k;
    const double lo = a.getTemperature(k), hi = a.getTemperature(k + 1);
    for (double x : {lo, (3 * lo + hi) / 4, (lo + hi) / 2, (lo + 3 * hi) / 4, hi}) {
      const double hc = DataTest::polynomialValue(a.getEquation(k), x);
      EXPECT_NEAR(hc / m, DataTest::polynomialValue(b.getEquation(k), x), 1e-7 * std::fabs(hc / m) + 1e-12)
          << k << " at " << x;
    }
  }
  EXPECT_EQ(a.getTemperature(a.getNumOfEqu()), b.getTemperature(b.getNumOfEqu()));
}

}  // namespace MiscPolymersP00Test
