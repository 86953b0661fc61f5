// The TRAN-COR grades of zDefineMagneticAlloysP25 against well-established
// values of high-permeability grain-oriented silicon steel and the losses
// their designations guarantee, and every curve of the class sampled for
// sign and trend.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace MagneticAlloysTest::MagneticShorthand;

const HandbookCheck::Family& steels() { return MagneticAlloysTest::handbookRun(25); }

// High-permeability grain-oriented steel: 7.65 g/cm3, about 0.5 uohm-m,
// 1.9 T and more at 800 A/m; the designations guarantee at most 0.75 to
// 1.05 W/kg at 1.7 T and 50 Hz (M075-23P5 to M105-30P5).
const std::vector<Case> AGREE = {
    {10281, "TRAN-COR H-1 CARLITE DR electrical steel", RHO, 0, -1, 293.15, 7.65, 0.01},
    {10281, "TRAN-COR H-1 CARLITE DR electrical steel", RES, 0, -1, 293.15, 5.0e-7, 0.06},
    {10281, "TRAN-COR H-1 CARLITE DR electrical steel", BH, 0, 0, 800, 1.92, 0.03},
    {10281, "TRAN-COR H-1 CARLITE DR electrical steel", LOSS, 0, 0, 1.7, 0.85, 0.1},
    {10283, "TRAN-COR H-0 CARLITE electrical steel", BH, 0, 0, 800, 1.92, 0.03},
    {10285, "TRAN-COR H-2 CARLITE electrical steel", LOSS, 0, 0, 1.7, 1.0, 0.1},
    {10286, "TRAN-COR X-0 CARLITE DR electrical steel", LOSS, 0, 0, 1.7, 0.72, 0.1},
    {10287, "TRAN-COR X-1 CARLITE DR electrical steel", LOSS, 0, 0, 1.7, 0.81, 0.1},
};

TEST(MagneticAlloysP25_HandbookValues, GrainOrientedValuesAgree) {
  EXPECT_EQ(8, SoldersTest::expectAllAgree(steels(), AGREE));
}

// Every curve is sampled: the magnetisation curves, the H-B curves, core
// loss and exciting power rise; the permeabilities, stored as the B-H
// curves, are sampled for their sign.
TEST(MagneticAlloysP25_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  EXPECT_EQ(48, SoldersTest::expectEveryCurveRuns(steels().materials(), steels().size(),
                                                  MagneticAlloysTest::electricalSteelCurveWays()));
}

}  // namespace
