// zDefineThermoelectricsP53 against well-established values: zinc oxide's
// density of 5.61 g/cm^3, heat capacity of 40.3 J/mol-K at 298 K and
// 51.6 J/mol-K at 1000 K, mean expansion near 4.1E-6 1/K at room
// temperature, thermal conductivity near 60 W/m-K for the dense oxide and
// about 40 W/m-K for Al-doped ceramics, with Seebeck coefficients near
// -80 uV/K; p-type zinc antimonide near +250 uV/K and 1.5 to 2 W/m-K at room
// temperature.  Supplied curves positive, thermal conductivities falling,
// degenerate samples' Seebeck coefficients growing in size and
// resistivities rising, thermally activated ones falling, figures of merit
// below 1.5.
#include <gtest/gtest.h>

#include "data/ThermoelectricsTestSupport.h"

namespace {

namespace TE = ThermoelectricsTest;
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p53() { return TE::handbookFamily(53); }

const char* const ZNO = "ZnO (Al & Ga doped)";
const char* const ZNSB = "ZnSb (Cd, Pb, & Sn doped)";

const Case CASES[] = {
    {15526, ZNO, RHO, 0, -1, 293, 5.61, 0.015},      {15526, ZNO, TE::CPM, 0, -1, 298, 9.62, 0.02},
    {15526, ZNO, TE::CPM, 0, -1, 1000, 12.33, 0.03}, {15526, ZNO, CP, 0, -1, 298, 0.1182, 0.02},
    {15526, ZNO, MTE, 0, 0, 300, 4.1e-6, 0.1},       {15526, ZNO, K, 0, -1, 300, 0.6, 0.1},
    {15526, ZNO, K, 1, 0, 300, 0.40, 0.1},           {15526, ZNO, TE::SEEBECK, 1, 0, 300, -80, 0.15},
    {15526, ZNO, RES, 1, 0, 300, 1.0e-5, 0.3},       {15495, ZNSB, TE::SEEBECK, 0, 0, 300, 250, 0.15},
    {15495, ZNSB, K, 0, 2, 300, 0.018, 0.2},
};

// The samples whose carriers are thermally activated: the co-doped ceramic
// with 0.05 Ga (phase 2, orientation 4), as the source's 0.04 Ga sample
// shows, and the films deposited at 500 and 600 C (phase 5, orientations 2
// and 3), which have the fewest carriers.
bool activated(int q, int o) { return (q == 2 && o == 4) || (q == 5 && o >= 2); }

}  // namespace

TEST(ThermoelectricsP53_HandbookValues, ValuesAgree) { EXPECT_EQ(11, p53().expectAgreeing(CASES)); }

TEST(ThermoelectricsP53_HandbookValues, SuppliedCurvesArePositiveAndConductivitiesFall) {
  p53().expectNonNegative({K, RES, TE::COND});
  p53().expectTrend(K, -1, 1e-3, 1300);
}

// Zinc oxide's Seebeck coefficients grow in size to the top but for the
// 0.05 Ga ceramic's, which passes its largest near 1000 K as the 0.04 Ga
// sample's does; the degenerate samples' resistivities rise, the activated
// ones' end far below their room temperature value.  Zinc antimonide's 3%
// Cd sample rises to 550 K, where the intrinsic carriers set in.
TEST(ThermoelectricsP53_HandbookValues, SuppliedTransportTrends) {
  int seebeck = 0, resistivities = 0;
  p53().forEachSuppliedCurve({TE::SEEBECK, RES}, [&](const Material& m, int p, int q, int o, const BlockOfData& d) {
    const bool zno = m.getUniqueID() == 15526;
    if (p == TE::SEEBECK && (!zno || !(q == 2 && o == 4))) {
      TE::expectRunsOneWay(d, p, zno ? -1 : +1, zno ? 1300 : 550);
      ++seebeck;
    }
    if (p != RES || !zno) return;
    ++resistivities;
    if (!activated(q, o)) {
      TE::expectRunsOneWay(d, p, +1, 1300);
    } else {
      EXPECT_LT(TE::valueAt(d, p, d.getTemperature(d.getNumOfEqu())), 0.7 * TE::valueAt(d, p, 293)) << q << " " << o;
    }
  });
  EXPECT_EQ(7 + 3 + 1, seebeck);
  EXPECT_EQ(1 + 8 + 3, resistivities);
}

TEST(ThermoelectricsP53_HandbookValues, FiguresOfMeritArePlausible) {
  EXPECT_EQ(1 + 9 + 2, TE::expectPlausibleFigureOfMerit(TE::classRun(53, 4), 1.5));
}
