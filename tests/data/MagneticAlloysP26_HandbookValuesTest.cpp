// The thin-gauge non-oriented steels of zDefineMagneticAlloysP26 against
// well-established values of 0.1 to 0.15 mm silicon steel sheet, and every
// curve of the class sampled for sign and trend.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace MagneticAlloysTest::MagneticShorthand;

const HandbookCheck::Family& steels() { return MagneticAlloysTest::handbookRun(26); }

// Thin non-oriented silicon steel: 7.65 g/cm3, about 0.5 uohm-m and 0.23
// W/cm-K, 12e-6 1/K; about 1.9 T at 20 kA/m; 0.1 mm sheet near 10 W/kg at
// 1.0 T and 400 Hz, a little more in thicker sheet.
const std::vector<Case> AGREE = {
    {16169, "Tata NO10-1270N electrical steel", RHO, 0, -1, 293, 7.65, 0.01},
    {16169, "Tata NO10-1270N electrical steel", RES, 0, -1, 293.15, 5.0e-7, 0.05},
    {16169, "Tata NO10-1270N electrical steel", CTE, 0, -1, 323, 12e-6, 0.05},
    {16169, "Tata NO10-1270N electrical steel", BH, 0, 0, 20000, 1.9, 0.02},
    {16169, "Tata NO10-1270N electrical steel", LOSS, 0, 3, 1.0, 10.0, 0.15},
    {16170, "Tata NO12-1180N electrical steel", BH, 0, 1, 20000, 1.9, 0.02},
    {16171, "Tata NO15-1230N electrical steel", LOSS, 0, 3, 1.0, 10.5, 0.15},
};

TEST(MagneticAlloysP26_HandbookValues, ThinGaugeValuesAgree) {
  EXPECT_EQ(7, SoldersTest::expectAllAgree(steels(), AGREE));
}

// Every curve is sampled: the magnetisation curves, the H-B curves, core
// loss, dL/L and the coefficients rise (the coefficients are constant);
// density falls; the permeabilities, stored as the B-H curves, are sampled
// for their sign.
TEST(MagneticAlloysP26_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  EXPECT_EQ(147, MagneticAlloysTest::expectEveryTataCurveRuns(steels()));
}

}  // namespace
