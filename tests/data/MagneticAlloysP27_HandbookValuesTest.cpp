// The thin-gauge non-oriented steels of zDefineMagneticAlloysP27 against
// well-established values of 0.18 to 0.2 mm silicon steel sheet, and every
// curve of the class sampled for sign and trend.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace MagneticAlloysTest::MagneticShorthand;

const HandbookCheck::Family& steels() { return MagneticAlloysTest::handbookRun(27); }

// Each grade against the values of its class; 0.18 to 0.2 mm sheet near
// 2.2 W/kg at 1.5 T and 50 Hz and 30 to 40 W/kg at 1.0 T and 1 kHz.
std::vector<Case> agreeing() {
  std::vector<Case> cases;
  for (const Case& c : MagneticAlloysTest::tataGradeCases(16172, "Tata NO18-1160H electrical steel", 11.0, true))
    cases.push_back(c);
  for (const Case& c : MagneticAlloysTest::tataGradeCases(16173, "Tata NO18-1280N electrical steel", 11.5, false))
    cases.push_back(c);
  for (const Case& c : MagneticAlloysTest::tataGradeCases(16174, "Tata NO20-1200H electrical steel", 11.0, false))
    cases.push_back(c);
  cases.insert(cases.end(), {
                                {16172, "Tata NO18-1160H electrical steel", LOSS, 0, 0, 1.5, 2.2, 0.15, Q},
                                {16174, "Tata NO20-1200H electrical steel", LOSS, 0, 0, 1.5, 2.2, 0.15},
                                {16174, "Tata NO20-1200H electrical steel", LOSS, 0, 5, 1.0, 35.0, 0.2},
                            });
  return cases;
}

TEST(MagneticAlloysP27_HandbookValues, ThinGaugeValuesAgree) {
  EXPECT_EQ(24, SoldersTest::expectAllAgree(steels(), agreeing()));
}

// Every curve of the three grades, sampled over its range.
TEST(MagneticAlloysP27_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  EXPECT_EQ(147, MagneticAlloysTest::expectEveryTataCurveRuns(steels()));
}

}  // namespace
