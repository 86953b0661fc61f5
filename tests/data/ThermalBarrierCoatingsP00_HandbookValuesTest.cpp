// The coatings against well-established values of their kinds: zirconia
// and aluminide conductivities, NiCrAlY and NiAl expansion, NiCoCrAlY
// stiffness and strength, black paint emittance; the source's own
// effective modulus of the aluminide coating; every supplied curve sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ThermalBarrierCoatingsP00_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int HE = DefinePropNames::HEMI_TOTAL_EMISSIVITY;
constexpr int NE = DefinePropNames::NORMAL_TOTAL_EMISSIVITY;
constexpr int EL = DefinePropNames::PERCENT_ELONGATION;

const HandbookCheck::Family& coatings() {
  static const HandbookCheck::Family f(tbc00::classNames(0, 0), 40, HandbookCheck::Family::BY_UNIQUE_ID,
                                       ElementTest::atomicWeights());
  return f;
}

const Case CASES[] = {
    // EB-PVD yttria-stabilised zirconia: 1.6 W/m-K at room temperature.
    {2782, "PWA 266 (CC(ZrO2)CC - CC(Y2O3)CC TBC)", K, 0, -1, 293, 1.6e-2, 0.10},
    // Cast NiCoCrAlY: about 200 GPa, yield near 700 MPa at room temperature.
    {14930, "PWA 276", E, 0, -1, 293, 200, 0.10},
    {14930, "PWA 276", YS, 0, -1, 293, 700, 0.10},
    {2796, "NiCoCrAlY TBC", E, 0, -1, 293, 200, 0.10},
    // NiCrAlY: mean expansion 15E-06/K from 293 to 1173 K; NiAl 15E-06/K to
    // 1273 K and 11.5E-06/K at room temperature.
    {2783, "Ni20Cr19AlY TBC", MTE, 0, -1, 1173, 15.0e-6, 0.08},
    {2785, "NiCo17Cr14AlY TBC", MTE, 0, -1, 1173, 15.0e-6, 0.08},
    {2791, "Ni50Al TBC", MTE, 0, -1, 1273, 15.0e-6, 0.08},
    {2791, "Ni50Al TBC", CTE, 0, -1, 293, 11.5e-6, 0.08},
    // Nickel-chromium alloy: 0.11 W/cm-K at 293 K, 0.25 at 1223 K; dense
    // NiAl 0.76 W/cm-K at 293 K.
    {8933, "Ni17Cr6AlY TBC", K, 0, 1, 293, 0.11, 0.12},
    {8933, "Ni17Cr6AlY TBC", K, 0, 1, 1223, 0.25, 0.12},
    {2791, "Ni50Al TBC", K, 0, 0, 293, 0.76, 0.12},
    // Black paints: 0.91 near room temperature, 0.88 at 260 K.
    {2177, "Nextel velvet coating 811-21", HE, 0, -1, 293, 0.91, 0.04},
    {16266, "CHEMGLAZE Z306 black coating", HE, 0, -1, 260, 0.88, 0.04},
    // The source's own: the aluminide coating's effective modulus, coating
    // and diffusion layers together, falls to 9 GPa at 1308 K where NiAl
    // keeps about 150 GPa.
    {14931, "PWA 275", E, 0, -1, 1308, 150, 0.2, Q},
};

}  // namespace

TEST(ThermalBarrierCoatingsP00_HandbookValues, RoomTemperatureAndHotValuesAgree) {
  EXPECT_EQ(13, coatings().expectAgreeingUnsourced(CASES));
}

TEST(ThermalBarrierCoatingsP00_HandbookValues, TheSourcesOwnDeviationsStayRecorded) {
  coatings().expectSourcesOwnOf(CASES);
}

TEST(ThermalBarrierCoatingsP00_HandbookValues, SuppliedCurvesArePositive) {
  coatings().expectNonNegative({K, DIF, CP, RHO, E, YS, UTS, EL, HE, NE, MTE, CTE});
}

// Emissivities lie between 0 and 1; the curves run the way their property
// does: moduli and strengths fall, expansion and specific heat rise, the
// black and white coatings emit more as they warm from cryogenic
// temperatures.
TEST(ThermalBarrierCoatingsP00_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = coatings();
  f.forEachSuppliedCurve({HE, NE}, [](const Material& m, int p, int, int, const BlockOfData& d) {
    for (double x : tbc00::across(d.getTemperature(0), d.getTemperature(d.getNumOfEqu()), 40))
      EXPECT_LT(DataChecker::value(d, p, x), 1.0) << tbc00::str(m.getFullName()) << " " << x;
  });
  for (int p : {E, YS, UTS}) f.expectTrend(p, -1, 0.001, 1e9);
  for (int p : {DLL, CP, HE, MTE, CTE}) f.expectTrend(p, 1, 0.001, 1e9);
  f.expectYieldBelowTensile();
}
