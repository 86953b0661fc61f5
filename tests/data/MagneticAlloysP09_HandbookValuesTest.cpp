// The Radiometal alloys (zDefineMagneticAlloysP09) against well-established
// values of 36 %, 45 % and 48 % nickel-iron, and every curve of the class
// sampled for sign and trend.
#include <gtest/gtest.h>

#include <map>

#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace MagneticAlloysTest::MagneticShorthand;

const HandbookCheck::Family& alloys() { return MagneticAlloysTest::handbookRun(9); }

// 36 % nickel-iron: 8.1 g/cm3, about 80 uohm-cm, saturation near 1.2-1.3 T;
// 45-48 % nickel-iron: 8.2-8.25 g/cm3, 45 uohm-cm (45 %), saturation near
// 1.5-1.6 T, so about 1.36-1.6 T at the top of the DC and 50 Hz curves, and
// 0.35 mm strip about 0.3 W/kg at 1 T and 50 Hz.
const std::vector<Case> AGREE = {
    {14942, "Radiometal 36", RHO, 0, -1, 293.15, 8.1, 0.01},
    {14942, "Radiometal 36", RES, 0, -1, 293.15, 8.0e-7, 0.05},
    {14942, "Radiometal 36", BH, 0, 0, 790, 1.1, 0.05},
    {14944, "Radiometal 4550", RHO, 0, -1, 293.15, 8.2, 0.01},
    {14944, "Radiometal 4550", RES, 0, -1, 293.15, 4.5e-7, 0.05},
    {14944, "Radiometal 4550", BH, 1, 0, 185, 1.55, 0.05},
    {14944, "Radiometal 4550", LOSS, 0, 0, 1, 0.3, 0.15},
    {14943, "Super Radiometal", RHO, 0, -1, 293.15, 8.25, 0.01},
    {14943, "Super Radiometal", BH, 0, 0, 1570, 1.55, 0.03},
};

TEST(MagneticAlloysP09_HandbookValues, NickelIronValuesAgree) {
  EXPECT_EQ(9, SoldersTest::expectAllAgree(alloys(), AGREE));
}

// The source's moduli of Radiometal 36, 128 GPa, and of the 45-48 % alloys,
// 167 GPa, are those of the annealed alloys' class (Invar-like 36 %
// nickel-iron near 140 GPa); the 36 % alloy's thermal conductivity,
// 0.08 W/cm-K, lies below the 0.10-0.13 W/cm-K of 36 % nickel-iron: kept as
// the source states it.
const Case SOURCES_OWN[] = {
    {14942, "Radiometal 36", K, 0, -1, 293.15, 0.11, 0.15, HandbookCheck::Source::STATED},
};

TEST(MagneticAlloysP09_HandbookValues, TheSourcesOwnDeviationsAreKept) {
  for (const Case& c : SOURCES_OWN) alloys().expectSourcesOwn(c);
}

// Every curve is sampled: the magnetisation curves, their H-B curves and the
// core loss rise; the permeabilities, stored as their B-H curves, are
// sampled for their sign.
TEST(MagneticAlloysP09_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {{BH, 1}, {HB, 1}, {MU, 0}, {MUR, 0}, {LOSS, 1}};
  EXPECT_EQ(71, SoldersTest::expectEveryCurveRuns(alloys().materials(), alloys().size(), direction));
}

}  // namespace
