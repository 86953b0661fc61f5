// High Permeability 55 and HyMu 80 (zDefineMagneticAlloysP01) against
// well-established values of 55 % and 80 % nickel-iron, the source's own
// values that part from them, and every curve of the class sampled for sign
// and trend.
#include <gtest/gtest.h>

#include <map>

#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace MagneticAlloysTest::MagneticShorthand;

const HandbookCheck::Family& alloys() { return MagneticAlloysTest::handbookRun(1); }

// 80 % nickel-iron-molybdenum (Permalloy 80, Mumetal): 8.74 g/cm3, mean
// expansion 13.0e-6/K to 400 C, saturation near 0.78 T, DC peak relative
// permeability near 300000 after a hydrogen anneal, hot flow stress near
// 200 MPa at 900 C and 1/s.  (The permeability is stored in H/m: 300000
// times mu0 is 0.377 H/m.)  55 % nickel-iron saturates near 1.5 T.
const std::vector<Case> AGREE = {
    {1636, "HyMu 80 alloy (Permalloy 80)", RHO, 0, -1, 293, 8.74, 0.01},
    {1636, "HyMu 80 alloy (Permalloy 80)", MTE, 0, -1, 673, 13.0e-6, 0.05},
    {1636, "HyMu 80 alloy (Permalloy 80)", BH, 1, 0, 641, 0.78, 0.03},
    {1636, "HyMu 80 alloy (Permalloy 80)", MU, 0, 0, 1.035, 0.377, 0.3},
    {1636, "HyMu 80 alloy (Permalloy 80)", FLOW, 0, 1, 0.4, 200, 0.25},
    {16213, "High Permeability 55", BH, 0, 0, 796, 1.5, 0.05},
};

TEST(MagneticAlloysP01_HandbookValues, NickelIronValuesAgree) {
  EXPECT_EQ(6, SoldersTest::expectAllAgree(alloys(), AGREE));
}

// The source's own: its resistivity, 80 uohm-cm at room temperature, lies
// 38 % above the 58 uohm-cm of 80 % nickel-iron-molybdenum; its specific
// heat, 0.5 J/g-K, 12 % above the 0.447 of its elements by weight.
const Case SOURCES_OWN[] = {
    {1636, "HyMu 80 alloy (Permalloy 80)", RES, 0, -1, 293.15, 5.8e-7, 0.1, HandbookCheck::Source::QUOTED},
    {1636, "HyMu 80 alloy (Permalloy 80)", CP, 0, -1, 293.15, 0.1068, 0.1, HandbookCheck::Source::STATED},
};

TEST(MagneticAlloysP01_HandbookValues, TheSourcesOwnDeviationsAreKept) {
  for (const Case& c : SOURCES_OWN) alloys().expectSourcesOwn(c);
}

// Every curve is sampled: the magnetisation curves, their H-B curves and the
// core loss rise, the density falls, the expansion and the resistivity rise.
// The permeabilities rise to a peak and fall, the flow curves harden and
// soften: sign only.
TEST(MagneticAlloysP01_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {{RHO, -1}, {DLL, 1}, {MTE, 1}, {CTE, 1}, {RES, 1},  {COND, 1},
                                        {BH, 1},   {HB, 1},  {MU, 0},  {MUR, 0}, {LOSS, 1}, {FLOW, 0}};
  EXPECT_EQ(78, SoldersTest::expectEveryCurveRuns(alloys().materials(), alloys().size(), direction));
}

}  // namespace
