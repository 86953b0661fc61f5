// The non-oriented steels of zDefineMagneticAlloysP29 against
// well-established values of 0.27 to 0.3 mm silicon steel sheet, and every
// curve of the class sampled for sign and trend.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace MagneticAlloysTest::MagneticShorthand;

const HandbookCheck::Family& steels() { return MagneticAlloysTest::handbookRun(29); }

// Each grade against the values of its class; 0.27 to 0.3 mm sheet near
// 2.3 W/kg at 1.5 T and 50 Hz, 50 to 60 W/kg at 1.0 T and 1 kHz and about
// 200 W/kg at 0.3 T and 10 kHz.
std::vector<Case> agreeing() {
  std::vector<Case> cases;
  const struct {
    long uid;
    const char* name;
    double loss400;
  } grades[] = {{16178, "Tata NO27-1400H electrical steel", 13.5},
                {16179, "Tata NO27-1450H electrical steel", 14.0},
                {16180, "Tata NO30-1500H electrical steel", 14.5}};
  for (const auto& g : grades)
    for (const Case& c : MagneticAlloysTest::tataGradeCases(g.uid, g.name, g.loss400, g.uid == 16178))
      cases.push_back(c);
  cases.push_back({16178, "Tata NO27-1400H electrical steel", LOSS, 0, 0, 1.5, 2.3, 0.15, Q});
  cases.push_back({16180, "Tata NO30-1500H electrical steel", LOSS, 0, 5, 1.0, 55.0, 0.2});
  cases.push_back({16179, "Tata NO27-1450H electrical steel", LOSS, 0, 8, 0.3, 200.0, 0.2, Q});
  return cases;
}

TEST(MagneticAlloysP29_HandbookValues, NonOrientedValuesAgree) {
  EXPECT_EQ(24, SoldersTest::expectAllAgree(steels(), agreeing()));
}

// Every curve of the three grades, sampled over its range.
TEST(MagneticAlloysP29_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  EXPECT_EQ(147, MagneticAlloysTest::expectEveryTataCurveRuns(steels()));
}

}  // namespace
