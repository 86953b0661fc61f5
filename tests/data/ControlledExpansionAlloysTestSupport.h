// The controlled-expansion alloy family, zDefineControlledExpansionAlloysP00
// onwards, for its tests: a run of its classes loaded away from index 0, the
// record table each class is held to (identity, designations, solidus and
// liquidus, numbers of curves and single values), and the relations of its
// expansion, resistivity and magnetization sets.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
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

namespace ControlledExpansionAlloysTest {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;
using IntermetallicsTest::expectSeparator;

/// Names of the family's classes first to last
/// ("zDefineControlledExpansionAlloysP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineControlledExpansionAlloysP", first, last, 2);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Alloys : public WeightedClassRun {
 public:
  Alloys(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

using AlloyRecordTable::Row;
using AlloyRecordTable::Standard;

/// Expects the run to hold exactly the rows (see AlloyRecordTable), the
/// family "Fe" where a row names none.
inline void expectRecords(const Alloys& run, const std::vector<Row>& rows) {
  AlloyRecordTable::expectRecords(run, rows, "Fe");
}

/// The phase-level solid sets a record's expansion relations are read
/// from; a null pointer where the record has no such set.
struct ExpansionSets {
  const BlockOfData* dll;
  const BlockOfData* mte;
  const BlockOfData* cte;
  const BlockOfData* density;
};

inline ExpansionSets expansionSets(const Alloys& run, long uid) {
  using P = DefinePropNames;
  return {run.find(uid, P::DL_L, 0), run.find(uid, P::MTE, 0), run.find(uid, P::CTE, 0), run.find(uid, P::DENSITY, 0)};
}

/// Expects the record's expansion sets to follow from its linear expansion
/// (zero at 293 K, within 1E-6) at 41 temperatures across the range they share
/// with it: the mean coefficient its ratio to T - 293 (away from 293 K, where
/// the ratio is ill-conditioned), the coefficient its slope, the density the
/// 293 K density over (1 + dL/L)^3; each within `tolerance` of the largest
/// value the related set takes there.
inline void expectExpansionFollowsDlL(const Alloys& run, long uid, double tolerance) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const ExpansionSets s = expansionSets(run, uid);
  ASSERT_NE(nullptr, s.dll);
  EXPECT_NEAR(0.0, valueAt(*s.dll, P::DL_L, 293), 1e-6);
  struct Related {
    const BlockOfData* set;
    int property;
  };
  for (const Related& r : {Related{s.mte, P::MTE}, Related{s.cte, P::CTE}, Related{s.density, P::DENSITY}}) {
    if (!r.set) continue;
    const double lo = std::fmax(s.dll->getTemperature(0), r.set->getTemperature(0));
    const double hi =
        std::fmin(s.dll->getTemperature(s.dll->getNumOfEqu()), r.set->getTemperature(r.set->getNumOfEqu()));
    std::vector<double> expected, stored;
    double largest = 0;
    for (int i = 0; i <= 40; ++i) {
      const double T = lo + (hi - lo) * (0.005 + 0.99 * i / 40);
      const double e = valueAt(*s.dll, P::DL_L, T);
      double v = NAN;
      if (r.property == P::MTE && std::fabs(T - 293) > 25) v = e / (T - 293);
      if (r.property == P::CTE) v = (valueAt(*s.dll, P::DL_L, T + 0.25) - valueAt(*s.dll, P::DL_L, T - 0.25)) / 0.5;
      if (r.property == P::DENSITY) v = valueAt(*r.set, P::DENSITY, 293) / std::pow(1 + e, 3);
      expected.push_back(v);
      stored.push_back(valueAt(*r.set, r.property, T));
      largest = std::fmax(largest, std::fabs(stored.back()));
    }
    for (size_t i = 0; i < stored.size(); ++i)
      if (std::isfinite(expected[i])) {
        EXPECT_NEAR(expected[i], stored[i], tolerance * largest) << r.property << " at sample " << i;
      }
  }
}

}  // namespace ControlledExpansionAlloysTest
