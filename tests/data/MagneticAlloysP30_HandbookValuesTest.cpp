// The non-oriented steel of zDefineMagneticAlloysP30 against
// well-established values of 0.35 mm silicon steel sheet, and every curve
// of the class sampled for sign and trend.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace MagneticAlloysTest::MagneticShorthand;

const HandbookCheck::Family& steels() { return MagneticAlloysTest::handbookRun(30); }

// The grade against the values of its class; 0.35 mm sheet near 2.2 W/kg
// at 1.5 T and 50 Hz, about 16 W/kg at 1.0 T and 400 Hz and 70 to 80 W/kg
// at 1.0 T and 1 kHz.
std::vector<Case> agreeing() {
  const char* name = "Tata NO35-1750H electrical steel";
  std::vector<Case> cases = MagneticAlloysTest::tataGradeCases(16181, name, 16.0, true);
  cases.push_back({16181, name, LOSS, 0, 0, 1.5, 2.2, 0.15, Q});
  cases.push_back({16181, name, LOSS, 0, 5, 1.0, 75.0, 0.2});
  return cases;
}

TEST(MagneticAlloysP30_HandbookValues, NonOrientedValuesAgree) {
  EXPECT_EQ(9, SoldersTest::expectAllAgree(steels(), agreeing()));
}

// Every curve of the grade, sampled over its range.
TEST(MagneticAlloysP30_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  EXPECT_EQ(49, MagneticAlloysTest::expectEveryTataCurveRuns(steels()));
}

}  // namespace
