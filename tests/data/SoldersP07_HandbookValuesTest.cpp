// The tin-antimony solders of zDefineSoldersEtcP07 against well-established
// values of tin-antimony melts, and every supplied set sampled for sign and
// trend.
#include <gtest/gtest.h>

#include "data/DataChecker.h"
#include "data/HandbookCheckSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int VIS = DefinePropNames::VISCOSITY;
constexpr int ST = DefinePropNames::SURFACE_TENSION;
constexpr int COND = DefinePropNames::ELECTRICAL_CONDUCTIVITY;

const HandbookCheck::Family& tinAntimony() {
  static const HandbookCheck::Family f(SoldersTest::classNames(7, 7), 30, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Tin-antimony melts lie between tin (6.98 g/cm3 at 505 K, 1.85 mPa s, 48
// uohm-cm, 0.56 N/m) and antimony (6.53 g/cm3 at 904 K, 1.3 mPa s, 114
// uohm-cm, 0.37 N/m): 10 Sb about 6.92 g/cm3 at 600 K and 0.52 N/m near its
// liquidus, 20 Sb 1.6 mPa s at 700 K and 0.70 uohm-m at 1000 K, 75 Sb 6.6
// g/cm3 at 900 K; Sn - 6 Sb - 5 Ag conducts about 0.62 W/cm-K at room
// temperature.
const Case CASES[] = {
    {9529, "Sn - 10 Sb (wt %)", RHO, 1, -1, 600, 6.92, 0.01},
    {9529, "Sn - 10 Sb (wt %)", ST, 1, -1, 560, 0.52, 0.05},
    {9530, "Sn - 20 Sb (wt %)", VIS, 1, -1, 700, 1.6e-3, 0.15},
    {9530, "Sn - 20 Sb (wt %)", RES, 1, -1, 1000, 7.0e-7, 0.05},
    {17175, "Sn - 75 Sb (wt %)", RHO, 1, -1, 900, 6.6, 0.02},
    {3129, "Sn - 6 Sb - 5 Ag (wt %)", K, 0, -1, 293, 0.56, 0.15},
};

TEST(SoldersP07_HandbookValues, MeltValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (tinAntimony().expectAgrees(c)) ++checked;
  EXPECT_EQ(6, checked);
}

TEST(SoldersP07_HandbookValues, SuppliedCurvesArePositive) {
  tinAntimony().expectNonNegative({RHO, MTE, CTE, K, RES, COND, VIS, ST});
}

// Melts expand and thin out with temperature; their resistivity rises.
TEST(SoldersP07_HandbookValues, SuppliedCurvesRunTheRightWay) {
  tinAntimony().expectTrend(RHO, -1, 0.0, 1e9);
  tinAntimony().expectTrend(DLL, 1, 0.0, 1e9);
  tinAntimony().expectTrend(CTE, 1, 0.0, 1e9);
  tinAntimony().expectTrend(MTE, 1, 0.001, 1e9);
  tinAntimony().expectTrend(VIS, -1, 0.0, 1e9);
  tinAntimony().expectTrend(ST, -1, 0.0, 1e9);
  tinAntimony().expectTrend(RES, 1, 0.0, 1e9);
}

}  // namespace
