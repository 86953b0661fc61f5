// The silicide family, zDefineSilicidesP00 onwards, for its tests: a run of
// its classes loaded once with the atomic weights of the element records,
// and the check of a crystal's expansion sets (a-axis, c-axis and
// polycrystal orientations, no phase-level set).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/BoridesTestSupport.h"
#include "data/FeAlloysTestSupport.h"
#include "data/WeightedClassRun.h"
#include "support/DataTestSupport.h"

namespace SilicidesTest {

using BoridesTest::expectSpecificHeatOfFit;
using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;

/// Names of the family's classes first to last ("zDefineSilicidesP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineSilicidesP", first, last, 2);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Silicides : public WeightedClassRun {
 public:
  Silicides(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// Expects dL/L, CTE and MTE of the record to be orientation sets only, the
/// polycrystal at 0 and the a- and c-axes at 1 and 2.
inline void expectAxisSets(const Silicides& run, long uid) {
  for (int p : {DefinePropNames::DL_L, DefinePropNames::CTE, DefinePropNames::MTE}) {
    EXPECT_EQ(nullptr, run.find(uid, p, 0)) << uid << " " << p;
    for (int o = 0; o < 3; ++o) EXPECT_NE(nullptr, run.find(uid, p, 0, o)) << uid << " " << p << " " << o;
  }
}

/// Expects the run's records to carry the unique IDs (-1 for a separator)
/// and set counts (curves and single values together) given, in order.
inline void expectRecordsAndSets(const Silicides& run, const std::vector<long>& ids, const std::vector<int>& sets) {
  EXPECT_EQ(run.start() + (long)ids.size(), run.end());
  for (size_t i = 0; i < ids.size(); ++i) {
    EXPECT_EQ(ids[i], run.record((int)i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], countSets(run.record((int)i)).curves + countSets(run.record((int)i)).singles) << i;
  }
}

/// A record's heat-capacity loop: how many phases it writes and the
/// version code they carry.
struct HeatCapacityRow {
  long uid;
  int phases;
  const char* version;
};

/// Expects each phase's heat capacity stored again as a specific heat with
/// the record's molecular weight, both with the row's version code.
inline void expectHeatCapacityPairs(const Silicides& run, const std::vector<HeatCapacityRow>& rows) {
  for (const HeatCapacityRow& row : rows)
    for (int q = 0; q < row.phases; ++q) {
      SCOPED_TRACE(std::to_string(row.uid) + " " + std::to_string(q));
      const BlockOfData& hc = run.at(row.uid, DefinePropNames::HEAT_CAPACITY, q);
      expectSpecificHeatOfFit(run.byId(row.uid), hc, run.at(row.uid, DefinePropNames::SPECIFIC_HEAT, q));
      EXPECT_EQ(row.version, str(hc.getAddEditHistoryVersionStr()));
    }
}

}  // namespace SilicidesTest
