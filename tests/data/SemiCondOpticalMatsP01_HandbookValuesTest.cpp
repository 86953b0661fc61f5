// zDefineSemiCondOpticalMatsP01 against well-established values: the
// InAsP and InGaAs alloys' indices between InAs's and InP's and their
// transmission plateau near a lossless plate's, ZnAs2's conductivity, the
// iron arsenides' normal-state resistivity of a bad metal, undoped GaAs's
// density, conductivity and diffusivity and the GaAlAs films' expansion;
// every supplied set of sound sign and trend.
#include <gtest/gtest.h>

#include "data/SemiCondOpticalMatsHandbookSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace SemiCondOpticalMatsTest::Shorthand;

const HandbookCheck::Family& alloys() { return SemiCondOpticalMatsTest::handbookClass(1); }

const Case CASES[] = {
    // InAs0.81P0.19: n between InAs's 3.42 and InP's 3.08 at 10 um, lower
    // by 2e-4/K on cooling; its 1 mm plates pass about 0.49 past the edge,
    // short of a lossless plate's 2n / (n^2 + 1) = 0.53.
    {18740, "CC(InAs0.81P0.19)CC", NRI, 0, 5, 10600, 3.34, 0.01, Q},
    {18740, "CC(InAs0.81P0.19)CC", NRI, 0, 0, 10600, 3.30, 0.01},
    {18740, "CC(InAs0.81P0.19)CC", NRI, 0, 3, 4640, 3.35, 0.01},
    {18740, "CC(InAs0.81P0.19)CC", NRT, 0, 2, 293.15, 3.34, 0.01, Q},
    {18740, "CC(InAs0.81P0.19)CC", TR, 0, 0, 3500, 0.49, 0.05, Q},
    {18744, "CC(InAs0.66P0.34)CC", TR, 0, 0, 3500, 0.50, 0.08},
    {18748, "CC(InAs0.34P0.66)CC", TR, 0, 0, 3000, 0.50, 0.08},
    // InAs-rich InGaAs: n near InAs's 3.42 at 10.6 um.
    {18742, "CC(In0.82Ga0.18As)CC", NRT, 0, 1, 295, 3.42, 0.01, Q},
    {18743, "CC(In0.926Ga0.073As)CC", NRT, 0, 1, 295, 3.46, 0.01, Q},
    {18741, "CC(In0.75Ga0.25As)CC", TR, 0, 3, 3400, 0.50, 0.08},
    {18741, "CC(In0.75Ga0.25As)CC", TR, 0, 6, 6000, 0.50, 0.08},
    {18743, "CC(In0.926Ga0.073As)CC", TR, 0, 0, 6000, 0.50, 0.08},
    // ZnAs2: near 0.09 W/cm-K at room temperature, best along [001], four
    // times as much at 100 K.
    {2520, "CC(ZnAs2)CC", K, 0, 0, 300, 0.09, 0.1, Q},
    {2520, "CC(ZnAs2)CC", K, 0, 2, 300, 0.11, 0.15},
    {2520, "CC(ZnAs2)CC", K, 0, 1, 100, 0.30, 0.15},
    // The iron arsenides: some 2 to 5 uohm-m at room temperature.
    {14631, "CC(Ba0.68K0.32Fe2As2)CC", RES, 0, -1, 300, 2.5e-6, 0.05, Q},
    {14626, "CC(LaFe2As2)CC", RES, 0, -1, 300, 3.0e-6, 0.05, Q},
    {14627, "CC(LaPt0.1Fe1.9As2)CC", RES, 0, -1, 300, 3.3e-6, 0.1},
    {14629, "CC(La0.8Ba0.2Fe2As2)CC", RES, 0, -1, 150, 2.7e-6, 0.1},
    {14630, "CC(La0.6Ba0.4Pt0.1Fe1.9As2)CC", RES, 0, -1, 300, 4.5e-6, 0.1},
    {14628, "CC(La0.95Ba0.05Fe1.9Pt0.1As2)CC", RES, 0, -1, 100, 2.4e-6, 0.1},
    // Undoped GaAs: 5.317 g/cm3, 0.55 W/cm-K (the source's average 0.51),
    // 0.31 cm2/s at room temperature, 0.27 W/cm-K at 500 K.
    {2476, "CC(Ga1-xAlxAs)CC", RHO, 0, -1, 293, 5.317, 0.002, Q},
    {2476, "CC(Ga1-xAlxAs)CC", K, 0, -1, 300, 0.55, 0.08, Q},
    {2476, "CC(Ga1-xAlxAs)CC", K, 0, -1, 500, 0.27, 0.08, Q},
    {2476, "CC(Ga1-xAlxAs)CC", DIF, 0, -1, 300, 0.31, 0.1},
    {2476, "CC(Ga1-xAlxAs)CC", DIF, 0, -1, 500, 0.15, 0.1},
    {2476, "CC(Ga1-xAlxAs)CC", CTE, 0, -1, 300, 5.73e-6, 0.03},
    // The films: near GaAs's 5.7e-6/K at room temperature and 5.3e-6/K at
    // 250 K (the x = 0.17 source curve runs a little high).
    {2476, "CC(Ga1-xAlxAs)CC", CTE, 1, -1, 300, 5.9e-6, 0.06},
    {2476, "CC(Ga1-xAlxAs)CC", CTE, 2, -1, 250, 5.3e-6, 0.06},
    {2476, "CC(Ga1-xAlxAs)CC", MTE, 3, -1, 100, 4.2e-6, 0.06},
};

}  // namespace

TEST(SemiCondOpticalMatsP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(30, alloys().expectAgreeing(CASES));
}

// The transmission rises through the band edge to its plateau, the indices
// fall with wavelength, the resistivities rise with temperature above the
// transitions, ZnAs2's conductivity falls past its phonon peak, GaAs's
// diffusivity falls; the films' expansion rises from its minimum near
// 35 K (slightly negative there); nothing supplied goes below zero.
TEST(SemiCondOpticalMatsP01_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  alloys().expectNonNegative({TR, NRI, K, RES, DIF, MTE});
  alloys().expectTrend(TR, +1, 2e-3, 1e5);
  alloys().expectTrend(NRI, -1, 1e-3, 1e5);
  alloys().expectTrend(RES, +1, 1e-3, 1e3);
  alloys().expectTrend(K, -1, 1e-3, 1e3);
  alloys().expectTrend(DIF, -1, 1e-3, 1e3);
  int films = 0;
  alloys().forEachSuppliedCurve({CTE}, [&](const Material& m, int p, int q, int, const BlockOfData& d) {
    if (q == 0) return;
    EXPECT_LT(DataChecker::value(d, p, 35), 0.0) << m.getUniqueID() << " phase " << q;
    double last = DataChecker::value(d, p, 40);
    for (double T = 45; T <= 300; T += 5) {
      const double v = DataChecker::value(d, p, T);
      EXPECT_GT(v, last) << m.getUniqueID() << " phase " << q << " at " << T << " K";
      last = v;
    }
    ++films;
  });
  EXPECT_EQ(3, films);
}
