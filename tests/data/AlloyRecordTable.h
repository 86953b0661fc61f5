// The record table an alloy family's class tests write: one row per record
// in append order, and the check that a run of the family's classes holds
// exactly those records.  Header only: the test folder builds its *Test.cpp
// files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/FeAlloysTestSupport.h"
#include "data/IntermetallicsTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"

namespace AlloyRecordTable {

/// A designation: the standard's index and its text.
using Standard = FeAlloysTest::Designation;

/// One record in append order; a separator has the unique ID -1 and nothing
/// but its name and its element family.  A row without a family takes the
/// family's own.
struct Row {
  long uid;
  const char* fullName;
  const char* family = nullptr;
  std::vector<Standard> standards = {};
  const char* otherNames = "";
  double solidusK = 0, liquidusK = 0;  // 0: not given
  int curves = 0, singles = 0;
};

/// Expects the run to hold exactly the rows, every alloy's composition a
/// text in weight per cent, and nothing written past them; `family` is the
/// element family of the rows that name none.
inline void expectRecords(const WeightedClassRun& run, const std::vector<Row>& rows, const char* family) {
  EXPECT_EQ(run.start() + (long)rows.size(), run.end());
  EXPECT_EQ(-1, run.materials()[(FXint)run.end()].getUniqueID());
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    const Material& m = run.record((int)i);
    const char* rowFamily = r.family ? r.family : family;
    SCOPED_TRACE(testing::Message() << i << " " << r.fullName);
    if (r.uid == -1) {
      IntermetallicsTest::expectSeparator(m, rowFamily);
      continue;
    }
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.fullName, ElementTest::str(m.getFullName()));
    EXPECT_EQ(rowFamily, ElementTest::str(m.getElementFamily()));
    EXPECT_EQ(r.otherNames, ElementTest::str(m.getOtherNames()));
    EXPECT_NE(std::string::npos, ElementTest::str(m.getComposition()).find("(wt %)"));
    FeAlloysTest::expectDesignations(m, r.standards);
    EXPECT_EQ(r.solidusK, m.getTsol());
    EXPECT_EQ(r.liquidusK, m.getTliq());
    EXPECT_EQ(r.curves, FeAlloysTest::countSets(m).curves);
    EXPECT_EQ(r.singles, FeAlloysTest::countSets(m).singles);
  }
}

}  // namespace AlloyRecordTable
