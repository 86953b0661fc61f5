// The values Search/Report keeps of the compiled record index are kept
// under no lock: a run from a thread other than the window's stops the
// program, in every build the tests run.
#include <gtest/gtest.h>

#include <thread>

#include "catalog/DefinePropNames.h"
#include "catalog/UnitsDefinitions.h"
#include "data/RecordIndex.h"
#include "search/SearchReportEngine.h"
#include "support/DataTestSupport.h"

namespace {

// Report of the density of every built-in material at 20 C.
SearchReportEngine::Table reportDensities() {
  const MaterialDatabase& db = DataTest::wholeDatabase();
  SearchReportQuery q;
  q.temperatureUnit = 1;
  q.temperature = "20";
  q.temperatureRange = "10";
  SearchReportQuery::Included density;
  density.id = DefinePropNames::DENSITY;
  q.standard.push_back(density);
  q.ranges.push_back({0, db.lastDatabaseIndex});
  UnitsDefinitions units;
  units.setAllUnits();
  int unitIndex[54] = {};
  SearchReportOptions options;
  return SearchReportEngine::run(q, db.materials, units, unitIndex, &options);
}

TEST(SearchReportThreadDeathTest, ARunOffTheWindowThreadStopsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_GT(reportDensities().rowCount(), 1000u);  // the window thread runs it
  ASSERT_TRUE(RecordIndex::installed());
  EXPECT_DEATH(std::thread([] { reportDensities(); }).join(),
               "SearchReportEngine::ConditionValues::of was called from a thread other than the window's");
}

}  // namespace
