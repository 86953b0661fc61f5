// The WC-Co hard metals against well-established handbook values: room
// temperature and one elevated temperature, and every supplied curve
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/CermetsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int YC = DefinePropNames::COMP_YIELD_STRENGTH;
constexpr int SSC = DefinePropNames::COMP_TRUE_STRESS_STRAIN;
constexpr int SST = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;

const HandbookCheck::Family& hardMetals() {
  static const HandbookCheck::Family f(CermetsTest::classNames(0, 0), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const WC3 = "WC - 3 Co (wt %)";
const char* const WC5 = "WC - 5 Co (wt %)";
const char* const WC6 = "WC - 6 Co (wt %)";
const char* const WC10 = "WC - 10 Co (wt %)";
const char* const WC12 = "WC - 12 Co (wt %)";

const Case CASES[] = {
    // Densities: WC-3Co 15.3, WC-6Co 14.95, WC-10Co 14.5, WC-12Co 14.3 g/cm3.
    {449, WC3, RHO, 0, -1, 293, 15.30, 0.005},
    {451, WC6, RHO, 0, -1, 293, 14.95, 0.005},
    {16560, WC10, RHO, 0, -1, 293, 14.50, 0.005},
    {455, WC12, RHO, 0, -1, 293, 14.30, 0.005},
    // Mean expansion 20 to 400 C: about 5.2e-6 /K at 6 % Co, 5.5e-6 at
    // 10 %, 5.8e-6 at 12 %.
    {451, WC6, MTE, 0, -1, 673, 5.2e-6, 0.1},
    {16560, WC10, MTE, 0, -1, 673, 5.5e-6, 0.1},
    {455, WC12, MTE, 0, -1, 673, 5.8e-6, 0.1},
    // Specific heat about 0.20 J/g-K at room temperature (WC-5Co) and
    // 0.29 J/g-K near 1000 K (WC-12Co), in cal/g-K.
    {450, WC5, CP, 0, -1, 293, 0.20 / 4.184, 0.06},
    {455, WC12, CP, 0, -1, 1000, 0.29 / 4.184, 0.06},
    // Young's modulus: WC-3Co about 670, WC-6Co 630, WC-10Co 580, WC-12Co
    // 560 GPa; about 10 % less at 800 C.
    {449, WC3, E, 0, -1, 293, 670.0, 0.04},
    {451, WC6, E, 0, 1, 293, 630.0, 0.04},
    {16560, WC10, E, 0, -1, 293, 580.0, 0.04},
    {16560, WC10, E, 0, -1, 1073, 525.0, 0.06},
    {455, WC12, E, 0, -1, 293, 560.0, 0.04},
    {16560, WC10, NU, 0, -1, 293, 0.22, 0.05},
    // Fine-grained WC-5Co: about 80 W/m-K; WC-10Co of 1 micron grain about
    // 0.30 cm2/s at room temperature.
    {450, WC5, K, 0, 0, 293, 0.80, 0.12},
    {16560, WC10, DIF, 0, 0, 293, 0.30, 0.1},
    // 0.2% offset compressive yield: about 4.3 GPa for WC-6Co, 3.6 GPa for
    // WC-10Co at room temperature.
    {451, WC6, YC, 0, 1, 293, 4300.0, 0.1},
    {16560, WC10, YC, 0, -1, 293, 3600.0, 0.1},
};

// The 1959 heat-content study's WC - 3 Co curve lies 15 % under the
// Kopp-Neumann value of WC and cobalt at room temperature and a quarter
// above it near 700 K: stored as given.
const Case SOURCES_OWN[] = {
    {449, WC3, CP, 0, -1, 293, 0.191 / 4.184, 0.1, Q},
    {449, WC3, CP, 0, -1, 700, 0.245 / 4.184, 0.1, Q},
};

}  // namespace

TEST(CermetsP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (hardMetals().expectAgrees(c)) ++checked;
  EXPECT_EQ(19, checked);
}

TEST(CermetsP00_HandbookValues, TheSourcesOwnDeviationsStayRecorded) {
  for (const Case& c : SOURCES_OWN) hardMetals().expectSourcesOwn(c);
}

TEST(CermetsP00_HandbookValues, SuppliedCurvesArePositive) {
  hardMetals().expectNonNegative({RHO, MTE, CTE, K, DIF, CP, E, G, NU, B, YC, SSC, SST});
}

// Densities, moduli, yield, conductivities and diffusivities fall with
// temperature; specific heats and expansion coefficients rise; flow
// stresses rise with strain.
TEST(CermetsP00_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = hardMetals();
  f.expectTrend(RHO, -1, 0.0005, 1e9);
  f.expectTrend(CP, 1, 0.002, 1e9);
  f.expectTrend(DLL, 1, 0.001, 1e9);
  f.expectTrend(MTE, 1, 0.002, 1e9);
  f.expectTrend(CTE, 1, 0.002, 1e9);
  for (int p : {E, G, B, YC, K, DIF}) f.expectTrend(p, -1, 0.002, 1e9);
  f.expectTrend(SSC, 1, 0.002, 1e9);
  f.expectTrend(SST, 1, 0.002, 1e9);
}
