// The non-oriented steels of zDefineMagneticAlloysP28 against
// well-established values of 0.2 to 0.25 mm silicon steel sheet, and every
// curve of the class sampled for sign and trend.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace MagneticAlloysTest::MagneticShorthand;

const HandbookCheck::Family& steels() { return MagneticAlloysTest::handbookRun(28); }

// Each grade against the values of its class; 0.2 to 0.25 mm sheet near
// 2.4 W/kg at 1.5 T and 50 Hz and 40 to 50 W/kg at 1.0 T and 1 kHz.
std::vector<Case> agreeing() {
  std::vector<Case> cases;
  for (const Case& c : MagneticAlloysTest::tataGradeCases(16175, "Tata NO20-1300H electrical steel", 12.0, true))
    cases.push_back(c);
  for (const Case& c : MagneticAlloysTest::tataGradeCases(16176, "Tata NO20-1350N electrical steel", 12.0, false))
    cases.push_back(c);
  for (const Case& c : MagneticAlloysTest::tataGradeCases(16177, "Tata NO25-1350H electrical steel", 12.5, false))
    cases.push_back(c);
  cases.insert(cases.end(), {
                                {16175, "Tata NO20-1300H electrical steel", LOSS, 0, 0, 1.5, 2.4, 0.15, Q},
                                {16177, "Tata NO25-1350H electrical steel", LOSS, 0, 0, 1.5, 2.4, 0.15},
                                {16177, "Tata NO25-1350H electrical steel", LOSS, 0, 5, 1.0, 45.0, 0.2},
                            });
  return cases;
}

TEST(MagneticAlloysP28_HandbookValues, NonOrientedValuesAgree) {
  EXPECT_EQ(24, SoldersTest::expectAllAgree(steels(), agreeing()));
}

// Every curve of the three grades, sampled over its range.
TEST(MagneticAlloysP28_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  EXPECT_EQ(147, MagneticAlloysTest::expectEveryTataCurveRuns(steels()));
}

}  // namespace
