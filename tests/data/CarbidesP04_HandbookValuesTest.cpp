// The vanadium to hafnium carbides against well-established handbook
// values: room temperature and one elevated temperature of VC, WC, W2C,
// ZrC and Hf2SnC, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/CarbidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;
constexpr int HE = DefinePropNames::HEMI_TOTAL_EMISSIVITY;
constexpr int NE = DefinePropNames::NORMAL_TOTAL_EMISSIVITY;

const HandbookCheck::Family& carbides() {
  static const HandbookCheck::Family f(CarbidesTest::classNames(4, 4), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const VC = "VC";
const char* const WC = "WC";
const char* const W2C = "CC(W2C)CC";
const char* const ZRC = "ZrC";
const char* const HF2SNC = "CC(Hf2SnC)CC";

const Case CASES[] = {
    // VC: 32.3 J/mol-K at 298 K, about 7.2e-6 /K mean to 600 C, about
    // 0.39 W/cm-K and 60 to 70 uohm-cm at room temperature; E about 390 GPa
    // for the carbon-deficient VC0.83 (stoichiometric VC some 10 % higher).
    {205, VC, CPM, 0, -1, 298, 32.3 / 4.184, 0.05},
    {205, VC, MTE, 0, 0, 873, 7.2e-6, 0.1},
    {205, VC, K, 0, 0, 293, 0.39, 0.2},
    {205, VC, RES, 0, 0, 293, 6.5e-7, 0.2},
    {205, VC, E, 0, 0, 293, 390.0, 0.05},
    // WC: 15.63 g/cm3, about 5.4e-6 /K mean to 1000 C, 35.4 J/mol-K at
    // 298 K and about 49 at 1000 K, E about 700 GPa and G about 280 GPa,
    // about 20 uohm-cm at room temperature.
    {206, WC, RHO, 0, -1, 293, 15.63, 0.01},
    {206, WC, MTE, 0, -1, 1273, 5.4e-6, 0.1},
    {206, WC, CPM, 0, -1, 298, 35.4 / 4.184, 0.03},
    {206, WC, CPM, 0, -1, 1000, 49.0 / 4.184, 0.05},
    {206, WC, E, 0, -1, 293, 700.0, 0.03},
    {206, WC, G, 0, -1, 293, 282.0, 0.05},
    {206, WC, RES, 0, 0, 293, 2.0e-7, 0.2},
    // W2C: 17.15 g/cm3; about 60 J/mol-K at 298 K (W plus WC).
    {207, W2C, RHO, 0, 0, 293, 17.15, 0.02},
    {207, W2C, CPM, 0, -1, 298, 60.0 / 4.184, 0.08},
    // ZrC: 6.63 g/cm3, 6.7e-6 /K mean to 1000 C, 37.9 J/mol-K at 298 K and
    // 50.7 at 1000 K, 0.205 W/cm-K and about 45 uohm-cm dense at room
    // temperature, E about 400 GPa, G about 170 GPa and v 0.19 to 0.20.
    {208, ZRC, RHO, 0, -1, 293, 6.63, 0.02},
    {208, ZRC, MTE, 0, -1, 1273, 6.7e-6, 0.08},
    {208, ZRC, CPM, 0, -1, 298, 37.9 / 4.184, 0.03},
    {208, ZRC, CPM, 0, -1, 1000, 50.7 / 4.184, 0.04},
    {208, ZRC, K, 0, 0, 293, 0.205, 0.2},
    {208, ZRC, RES, 0, 0, 293, 4.5e-7, 0.25},
    {208, ZRC, E, 0, -1, 293, 400.0, 0.05},
    {208, ZRC, G, 0, -1, 293, 170.0, 0.05},
    {208, ZRC, NU, 0, -1, 293, 0.196, 0.05},
    // Hf2SnC: about 8.1e-6 /K and 11.8 g/cm3.
    {210, HF2SNC, MTE, 0, -1, 1000, 8.1e-6, 0.1},
    {210, HF2SNC, RHO, 0, -1, 293, 11.8, 0.02},
    // The sources' own: VC's stated 5.48 g/cm3 lies 5 % under the 5.77 of
    // the stoichiometric carbide's lattice (a carbon-deficient or porous
    // body).
    {205, VC, RHO, 0, -1, 293.15, 5.77, 0.03, S},
};

}  // namespace

TEST(CarbidesP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == HandbookCheck::Source::NONE && carbides().expectAgrees(c)) ++checked;
  EXPECT_EQ(25, checked);
}

TEST(CarbidesP04_HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != HandbookCheck::Source::NONE) carbides().expectSourcesOwn(c);
}

TEST(CarbidesP04_HandbookValues, SuppliedCurvesArePositive) {
  carbides().expectNonNegative({RHO, MTE, CTE, K, DIF, CP, CPM, RES, E, G, NU, B, UTS, HE, NE});
}

// Below their melting points the carbides' densities and moduli fall with
// temperature, their heat capacities, expansions and resistivities rise,
// the sprayed coating's emissivity rises.  The conductivities are left
// out: VC's and ZrC's rise as metallic carbides' do, WC's falls; so are the
// strengths, which peak where the carbide turns plastic.
TEST(CarbidesP04_HandbookValues, SuppliedCurvesRunTheRightWay) {
  carbides().expectTrend(RHO, -1, 0.0005, 1e9);
  carbides().expectTrend(CP, 1, 0.002, 1e9);
  carbides().expectTrend(CPM, 1, 0.002, 1e9);
  carbides().expectTrend(DLL, 1, 0.001, 1e9);
  carbides().expectTrend(MTE, 1, 0.002, 1e9);
  carbides().expectTrend(CTE, 1, 0.002, 1e9);
  carbides().expectTrend(E, -1, 0.002, 1e9);
  carbides().expectTrend(G, -1, 0.002, 1e9);
  carbides().expectTrend(B, -1, 0.002, 1e9);
  carbides().expectTrend(RES, 1, 0.002, 1e9);
  carbides().expectTrend(HE, 1, 0.002, 1e9);
}
