// Telcalloy A and B (zDefineMagneticAlloysP10) against well-established
// values of 47-50 % nickel-iron, and every curve of the class sampled for
// sign and trend.
#include <gtest/gtest.h>

#include <map>

#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace MagneticAlloysTest::MagneticShorthand;

const HandbookCheck::Family& alloys() { return MagneticAlloysTest::handbookRun(10); }

// 47-50 % nickel-iron: 0.46-0.5 J/(g-K), hard rolled near 900-1000 MPa.
const std::vector<Case> AGREE = {
    {14935, "Telcalloy A", CP, 0, -1, 293.15, 0.115, 0.06},
    {14935, "Telcalloy A", UTS, 1, -1, 293.15, 950, 0.15},
};

TEST(MagneticAlloysP10_HandbookValues, NickelIronValuesAgree) {
  EXPECT_EQ(2, SoldersTest::expectAllAgree(alloys(), AGREE));
}

// The source gives Telcalloy the 80 % nickel-iron shielding alloy's values:
// 8.8 g/cm3 against 8.25 for 47-50 % nickel-iron, 60 uohm-cm against 45-48,
// 0.33 W/cm-K against about 0.15, and the shielding alloy's DC curve, 0.675 T
// at 100 A/m, where 47-50 % nickel-iron reaches about 1.45 T; kept as the
// source gives them (its notes say the data are shared).
const Case SOURCES_OWN[] = {
    {14935, "Telcalloy A", RHO, 0, -1, 293.15, 8.25, 0.02, HandbookCheck::Source::STATED},
    {14935, "Telcalloy A", RES, 0, -1, 293.15, 4.7e-7, 0.1, HandbookCheck::Source::STATED},
    {14935, "Telcalloy A", K, 0, -1, 293.15, 0.15, 0.2, HandbookCheck::Source::STATED},
    {14935, "Telcalloy A", BH, 0, 0, 100, 1.45, 0.1, HandbookCheck::Source::QUOTED},
};

TEST(MagneticAlloysP10_HandbookValues, TheSourcesOwnDeviationsAreKept) {
  for (const Case& c : SOURCES_OWN) alloys().expectSourcesOwn(c);
}

// Every curve is sampled: the magnetisation curves, their H-B curves and the
// core loss rise; the permeabilities, stored as their B-H curves, are
// sampled for their sign.
TEST(MagneticAlloysP10_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {{BH, 1}, {HB, 1}, {MU, 0}, {MUR, 0}, {LOSS, 1}};
  EXPECT_EQ(90, SoldersTest::expectEveryCurveRuns(alloys().materials(), alloys().size(), direction));
}

}  // namespace
