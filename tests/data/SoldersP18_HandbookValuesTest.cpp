// The alkali and lead melts of zDefineSoldersEtcP18 against well-established
// values of NaK-78, liquid lead and magnesium, and every curve of the class
// sampled for sign and trend.
#include <gtest/gtest.h>

#include <map>

#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace SoldersTest::MeltShorthand;

const HandbookCheck::Family& melts() { return SoldersTest::handbookRun(18); }

// NaK-78 at 100 C: 0.847 g/cm3, 0.224 cal/g-K, 23.4 W/m-K, 0.468 mPa s,
// 0.114 N/m; Mg2Pb's melt from the molar volumes of liquid magnesium (1.59
// g/cm3 at 900 K) and lead (10.29): 5.04 g/cm3; the lead-rich eutectic's
// specific heat is liquid lead's with its potassium, 0.039 cal/g-K at 600 K.
const std::vector<Case> AGREE = {
    {16334, "32.4 Na - 67.6 K (at %)", RHO, 1, -1, 373, 0.847, 0.01},
    {16334, "32.4 Na - 67.6 K (at %)", CP, 1, -1, 373, 0.224, 0.02},
    {16334, "32.4 Na - 67.6 K (at %)", K, 1, -1, 373, 0.234, 0.03},
    {16334, "32.4 Na - 67.6 K (at %)", ETA, 1, -1, 373, 4.68e-4, 0.05},
    {16334, "32.4 Na - 67.6 K (at %)", ST, 1, -1, 373, 0.114, 0.05},
    {1760, "Mg - 33.3 Pb (at %) (CC(Mg2Pb)CC)", RHO, 1, -1, 900, 5.04, 0.05},
    {1770, "K - 90.7 Pb (at %) eutectic", CP, 1, -1, 600, 0.039, 0.05},
};

TEST(SoldersP18_HandbookValues, MeltValuesAgree) { EXPECT_EQ(7, SoldersTest::expectAllAgree(melts(), AGREE)); }

// Every curve of the class is sampled: the melts thin out and expand with
// temperature, their vapour pressure and resistivity rise, their tension and
// viscosity fall.  The specific heats and NaK-78's conduction pass through a
// minimum or maximum in their range, as liquid alkali metals' do, and are
// sampled for sign only.
TEST(SoldersP18_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {{RHO, -1}, {DLL, 1}, {MTE, 1}, {CTE, 1}, {K, 1},    {DIF, 1},  {CP, 0},
                                        {HC, 0},   {VP, 1},  {ST, -1}, {ETA, -1}, {RES, 1}, {COND, 1}};
  EXPECT_EQ(117, SoldersTest::expectEveryCurveRuns(melts().materials(), melts().size(), direction,
                                                   {{16334, {{K, 0}, {DIF, 0}}}}));
}

}  // namespace
