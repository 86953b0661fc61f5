// The cobalt alloy family, zDefineCobaltAlloysP00 onwards, for its tests: a
// run of its classes loaded once away from index 0, the record table every
// class is held to (identity, standards, solidus and liquidus, numbers of
// curves and single values), and the relations of its expansion sets.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/MaterialStandardsEnums.h"
#include "data/AlloyRecordTable.h"
#include "data/DataChecker.h"
#include "data/FeAlloysTestSupport.h"
#include "data/IntermetallicsTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace CobaltAlloysTest {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;
using IntermetallicsTest::expectSeparator;

/// Names of the family's classes first to last ("zDefineCobaltAlloysP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineCobaltAlloysP", first, last, 2);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Alloys : public WeightedClassRun {
 public:
  Alloys(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

using AlloyRecordTable::Row;
using AlloyRecordTable::Standard;

/// Expects the run to hold exactly the rows (see AlloyRecordTable), the
/// family "Co" where a row names none.
inline void expectRecords(const Alloys& run, const std::vector<Row>& rows) {
  AlloyRecordTable::expectRecords(run, rows, "Co");
}

/// Expects the record's expansion sets to hang together over their common
/// range: zero linear expansion at 293 K, the mean coefficient its ratio
/// to T - 293 and the coefficient its slope (where given), and the density
/// the room-temperature density over (1 + dL/L)^3; all within `tolerance`
/// of the curve's largest value.
inline void expectExpansionSetsAgree(const Alloys& run, long uid, double tolerance, bool withCte = true) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData& dll = run.at(uid, P::DL_L, 0);
  const BlockOfData& mte = run.at(uid, P::MTE, 0);
  const BlockOfData& rho = run.at(uid, P::DENSITY, 0);
  const BlockOfData* cte = withCte ? &run.at(uid, P::CTE, 0) : nullptr;
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-9);
  const double lo = dll.getTemperature(0), hi = dll.getTemperature(dll.getNumOfEqu());
  const double rho293 = valueAt(rho, P::DENSITY, 293);
  for (int i = 0; i <= 20; ++i) {
    const double T = lo + (hi - lo) * (0.01 + 0.98 * i / 20);
    const double e = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR(rho293 / ((1 + e) * (1 + e) * (1 + e)), valueAt(rho, P::DENSITY, T), tolerance * rho293) << T;
    if (std::fabs(T - 293) > 25) {
      EXPECT_NEAR(e / (T - 293), valueAt(mte, P::MTE, T), tolerance * valueAt(mte, P::MTE, hi)) << T;
    }
    if (cte) {
      const double h = 0.5;
      const double slope = (valueAt(dll, P::DL_L, T + h) - valueAt(dll, P::DL_L, T - h)) / (2 * h);
      EXPECT_NEAR(slope, valueAt(*cte, P::CTE, T), tolerance * valueAt(*cte, P::CTE, hi)) << T;
    }
  }
}

}  // namespace CobaltAlloysTest
