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

// Thin non-oriented silicon steel: 7.65 g/cm3, 0.5 to 0.6 uohm-m, about
// 0.2 W/cm-K and 12e-6 1/K, a modulus near 200 GPa; about 1.9 T at 20 kA/m;
// 0.18 to 0.2 mm sheet near 2.2 W/kg at 1.5 T and 50 Hz, 10 to 12 W/kg at
// 1.0 T and 400 Hz and 30 to 40 W/kg at 1.0 T and 1 kHz.
const std::vector<Case> AGREE = {
    {16172, "Tata NO18-1160H electrical steel", RHO, 0, -1, 293, 7.65, 0.01},
    {16172, "Tata NO18-1160H electrical steel", RES, 0, -1, 293.15, 5.5e-7, 0.1, S},
    {16173, "Tata NO18-1280N electrical steel", RES, 0, -1, 293.15, 5.5e-7, 0.1, S},
    {16172, "Tata NO18-1160H electrical steel", K, 0, -1, 293.15, 0.2, 0.15, S},
    {16172, "Tata NO18-1160H electrical steel", CTE, 0, -1, 323, 12e-6, 0.05},
    {16174, "Tata NO20-1200H electrical steel", E, 0, 0, 293.15, 200, 0.1, S},
    {16172, "Tata NO18-1160H electrical steel", BH, 0, 0, 20000, 1.9, 0.02, Q},
    {16173, "Tata NO18-1280N electrical steel", BH, 0, 0, 20000, 1.9, 0.02},
    {16174, "Tata NO20-1200H electrical steel", BH, 0, 1, 20000, 1.9, 0.02},
    {16172, "Tata NO18-1160H electrical steel", LOSS, 0, 0, 1.5, 2.2, 0.15, Q},
    {16174, "Tata NO20-1200H electrical steel", LOSS, 0, 0, 1.5, 2.2, 0.15},
    {16172, "Tata NO18-1160H electrical steel", LOSS, 0, 3, 1.0, 11.0, 0.15},
    {16173, "Tata NO18-1280N electrical steel", LOSS, 0, 3, 1.0, 11.5, 0.15},
    {16174, "Tata NO20-1200H electrical steel", LOSS, 0, 3, 1.0, 11.0, 0.15},
    {16174, "Tata NO20-1200H electrical steel", LOSS, 0, 5, 1.0, 35.0, 0.2},
};

TEST(MagneticAlloysP27_HandbookValues, ThinGaugeValuesAgree) {
  EXPECT_EQ(15, SoldersTest::expectAllAgree(steels(), AGREE));
}

// Every curve of the three grades, sampled over its range.
TEST(MagneticAlloysP27_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  EXPECT_EQ(147, MagneticAlloysTest::expectEveryTataCurveRuns(steels()));
}

}  // namespace
