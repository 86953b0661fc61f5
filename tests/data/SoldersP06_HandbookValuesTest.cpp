// The lead-base alloys of zDefineSoldersEtcP06 against well-established
// values of the alloys or their base metals: room temperature and a melt or
// elevated temperature, every supplied set sampled for sign and trend, and
// the hot-compression peak stresses ordered as a Zener-Hollomon law orders them.
#include <cmath>

#include <gtest/gtest.h>

#include "data/DataChecker.h"
#include "data/HandbookCheckSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int VIS = DefinePropNames::VISCOSITY;
constexpr int COND = DefinePropNames::ELECTRICAL_CONDUCTIVITY;
constexpr int SS = DefinePropNames::COMP_TRUE_STRESS_STRAIN;

const HandbookCheck::Family& leadBase() {
  static const HandbookCheck::Family f(SoldersTest::classNames(6, 6), 40, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const IN40 = "Pb - 40 In (at %)";
const char* const IN64 = "Pb - 64 In (at %)";
const char* const IN80 = "Pb - 80 In (at %)";
const char* const SB2 = "Pb - 2 Sb (wt %)";
const char* const SB11 = "Pb - 11 Sb (wt %)";
const char* const SB13 = "Pb - 13 Sb (wt %)";
const char* const GE76 = "44 Pd - 33 Ni - 23 Cr (wt %) (GE-76 brazing alloy)";
const char* const SNSB = "Sn - 5 Sb (wt %)";

// Pb - 64 In: 8.89 g/cm3 (lead 11.34 and indium 7.31 by atomic volume),
// 30.9e-6 /K, 0.043 cal/g-K (lead 0.031 and indium 0.056 by mass) and about
// 13 GPa at room temperature.  Melts: the lead-indium melts lie between
// lead (10.54 g/cm3 and 2.0 mPa s at 700 K) and indium (6.83 and 0.95): the
// 40 In melt about 1.5 mPa s at 700 K, the 80 In melt 7.8 g/cm3 at 600 K;
// the lead-antimony melts 10.45 (2 Sb, 700 K) and 10.03 g/cm3 (eutectic,
// 600 K), 0.14 W/cm-K near 600 K.  Sn - 5 Sb 7.25 g/cm3 and about 40 MPa
// at room temperature, its melt 6.93 g/cm3 at 550 K.  Nickel-chromium-
// palladium alloys expand about 12.4e-6 /K at room temperature.
const Case CASES[] = {
    {2743, IN64, RHO, 0, -1, 293, 8.89, 0.01},
    {2743, IN64, RHO, 0, -1, 400, 8.89 * (1 - 3 * 32e-6 * 107), 0.01},
    {2743, IN64, CTE, 0, -1, 293, 30.9e-6, 0.05},
    {2743, IN64, CP, 0, -1, 293, 0.043, 0.05},
    {2743, IN64, E, 0, -1, 293, 13, 0.20},
    {16432, IN40, VIS, 1, -1, 700, 1.5e-3, 0.10},
    {16434, IN80, RHO, 1, -1, 600, 7.8, 0.02},
    {2955, SB2, RHO, 1, -1, 700, 10.45, 0.01},
    {2957, SB11, RHO, 1, -1, 600, 10.03, 0.01},
    {16380, SB13, K, 1, -1, 600, 0.14, 0.10},
    {9122, GE76, CTE, 0, -1, 293, 12.4e-6, 0.10},
    {3133, SNSB, RHO, 0, -1, 293.15, 7.25, 0.01},
    {3133, SNSB, RHO, 1, -1, 550, 6.93, 0.01},
    {3133, SNSB, UTS, 0, -1, 300, 40, 0.15},
};

TEST(SoldersP06_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (leadBase().expectAgrees(c)) ++checked;
  EXPECT_EQ(14, checked);
}

TEST(SoldersP06_HandbookValues, SuppliedCurvesArePositive) {
  leadBase().expectNonNegative({RHO, MTE, CTE, K, DIF, CP, RES, COND, E, UTS, VIS, SS});
}

// Solid and melts expand, so densities fall; viscosity, modulus and
// strength fall with temperature, specific heat and resistivity rise.
TEST(SoldersP06_HandbookValues, SuppliedCurvesRunTheRightWay) {
  leadBase().expectTrend(RHO, -1, 0.0, 1e9);
  leadBase().expectTrend(DLL, 1, 0.0, 1e9);
  leadBase().expectTrend(CTE, 1, 0.0, 1e9);
  leadBase().expectTrend(MTE, 1, 0.001, 1e9);
  leadBase().expectTrend(CP, 1, 0.0, 1e9);
  leadBase().expectTrend(E, -1, 0.0, 1e9);
  leadBase().expectTrend(UTS, -1, 0.0, 1e9);
  leadBase().expectTrend(VIS, -1, 0.0, 1e9);
  leadBase().expectTrend(RES, 1, 0.0, 1e9);
}

// The flow stress of a hot-worked alloy rises with the strain rate and
// falls with the test temperature: the peak of each curve keeps that order.
TEST(SoldersP06_HandbookValues, HotCompressionPeaksRiseWithRateAndFallWithTemperature) {
  const FXArray<Material>& m = leadBase().materials();
  int alloys = 0;
  for (long i = 0; i < leadBase().size(); ++i) {
    const Material& r = m[(FXint)i];
    if (r.getUniqueID() != 10224 && r.getUniqueID() != 10225) continue;
    ++alloys;
    double peak[4][4];
    for (int q = 0; q < 4; ++q)
      for (int o = 0; o < 4; ++o) {
        const BlockOfData* d = DataTest::dataSet(r, SS, q, o);
        ASSERT_TRUE(d) << q << " " << o;
        double best = 0, hi = d->getTemperature(d->getNumOfEqu());
        for (int k = 0; k <= 200; ++k) best = std::fmax(best, DataChecker::value(*d, SS, hi * k / 200));
        peak[q][o] = best;
        EXPECT_GT(best, 10) << r.getUniqueID() << " " << q << " " << o;
        EXPECT_LT(best, 400) << r.getUniqueID() << " " << q << " " << o;
      }
    for (int q = 0; q < 4; ++q)
      for (int o = 0; o < 4; ++o) {
        if (q > 0) {
          EXPECT_GT(peak[q][o], peak[q - 1][o]) << r.getUniqueID() << " rate " << q << " T " << o;
        }
        if (o > 0) {
          EXPECT_LT(peak[q][o], peak[q][o - 1]) << r.getUniqueID() << " rate " << q << " T " << o;
        }
      }
  }
  EXPECT_EQ(2, alloys);
}

}  // namespace
