// HCR (zDefineMagneticAlloysP06) against well-established values of 50 %
// nickel-iron, and every curve of the class sampled for sign and trend.
#include <gtest/gtest.h>

#include <map>

#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace MagneticAlloysTest::MagneticShorthand;

const HandbookCheck::Family& alloys() { return MagneticAlloysTest::handbookRun(6); }

// 50 % nickel-iron: 8.25 g/cm3, about 0.15 W/cm-K, 0.46-0.5 J/(g-K), a
// modulus near 165 GPa, hard rolled near 900 MPa in tension; saturation
// near 1.55 T, so about 1.5 T at 90 A/m on the 50 Hz curve of a
// square-loop strip; 0.1 mm strip about 3-4 W/kg at 1 T and 400 Hz.
const std::vector<Case> AGREE = {
    {14945, "HCR", RHO, 0, -1, 293.15, 8.25, 0.01}, {14945, "HCR", K, 0, -1, 293.15, 0.15, 0.1},
    {14945, "HCR", CP, 0, -1, 293.15, 0.115, 0.06}, {14945, "HCR", E, 0, -1, 293.15, 165, 0.05},
    {14945, "HCR", UTS, 1, -1, 293.15, 900, 0.1},   {14945, "HCR", BH, 0, 0, 90, 1.5, 0.03},
    {14945, "HCR", BH, 2, 3, 90, 1.5, 0.03},        {14945, "HCR", LOSS, 0, 1, 1.0, 3.5, 0.15},
};

TEST(MagneticAlloysP06_HandbookValues, NickelIronValuesAgree) {
  EXPECT_EQ(8, SoldersTest::expectAllAgree(alloys(), AGREE));
}

// The source's resistivity, 40 uohm-cm, lies some 12 % below the 45-48
// uohm-cm of 50 % nickel-iron; kept as the source states it.
const Case SOURCES_OWN[] = {
    {14945, "HCR", RES, 0, -1, 293.15, 4.6e-7, 0.1, HandbookCheck::Source::STATED},
};

TEST(MagneticAlloysP06_HandbookValues, TheSourcesOwnDeviationsAreKept) {
  for (const Case& c : SOURCES_OWN) alloys().expectSourcesOwn(c);
}

// Every curve is sampled: the magnetisation curves, their H-B curves and the
// core loss rise; the permeabilities, stored as their B-H curves, are
// sampled for their sign.
TEST(MagneticAlloysP06_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {{BH, 1}, {HB, 1}, {MU, 0}, {MUR, 0}, {LOSS, 1}};
  EXPECT_EQ(60, SoldersTest::expectEveryCurveRuns(alloys().materials(), alloys().size(), direction));
}

}  // namespace
