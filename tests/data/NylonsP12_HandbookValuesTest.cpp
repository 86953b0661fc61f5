// The EXTEM polyimides and the Frianyl polyamides from
// zDefineNylonsPolyamidesP12 on against well-established handbook values of
// their polymer and filling: room temperature and one elevated temperature,
// the sheets' own deviations, and every supplied curve sampled for sign and
// trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/NylonsTestSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;

constexpr int SS = DefinePropNames::ENG_STRESS_ENG_STRAIN;

const HandbookCheck::Family& grades() {
  static const HandbookCheck::Family f(NylonsTest::classNames(12, 18), 80, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Amorphous thermoplastic polyimide and polyetherimide, unfilled: E
// 3.2-3.5 GPa, tensile strength 95-105 MPa, density 1.27-1.31 g/cm3,
// conductivity 0.0022 W/cm-K, expansion 5-5.6e-5 1/K up to the glass
// transition; 10 % glass fibre 1.34-1.38 g/cm3; 30 % glass fibre E 9-10.5
// GPa, 160 MPa, 1.51 g/cm3, 2.0e-5 1/K along the flow.  PA66 with 25 %
// glass fibre, dry: E 8.5-9.5 GPa, conditioned 5.5-6 GPa; flame-retardant
// grades 1.37-1.42 g/cm3 and 130-140 MPa at break; along the flow 1.5-2.5e-5
// 1/K; 30 % glass fibre, flame retardant: E 10-10.5 GPa, 135-145 MPa at
// 23 C and about half that at 120 C, 1.42-1.45 g/cm3.  Unfilled PA66 dry:
// E 3.1-3.3 GPa, yield 82 MPa at 23 C and 45-50 MPa at 80 C, 1.14-1.16
// g/cm3.  PA6 with 25-30 % glass fibre, dry: E 8.5-10 GPa, 140-150 MPa,
// flame-retardant 1.36-1.41 g/cm3, Poisson's ratio 0.35.  Semi-aromatic
// polyamide with 30 % glass fibre 1.41-1.43 g/cm3; polyphthalamide with 30 %
// glass fibre E 11-11.5 GPa, 1.42-1.45 g/cm3.  Glass-fibre aromatic
// polyamides: 40 % E 13-14 GPa and 1.45-1.50 g/cm3, 50 % E 17-19 GPa and
// 1.60-1.64 g/cm3, 1.5-2e-5 1/K.  Polyimide (Kapton) film: 1.42 g/cm3, E
// 2.5 GPa, 231 MPa at 23 C and 139 MPa at 200 C, 2e-5 1/K, specific heat
// 1.09 J/g-K (0.26 cal/g-K) at 300 K, conductivity 0.0012-0.0019 W/cm-K at
// room temperature and 1.1e-3 at 77 K.  Unfilled polyimide parts: 86 MPa at
// 23 C and about 45 MPa at 260 C, 0.0035 W/cm-K.
const Case CASES[] = {
    {18844, "EXTEM VH1003F", E, 0, 0, 293.15, 3.4, 0.08},
    {18844, "EXTEM VH1003F", K, 0, -1, 293.15, 0.0022, 0.10},
    {18844, "EXTEM VH1003F", RHO, 0, -1, 293, 1.29, 0.02},
    {18844, "EXTEM VH1003F", MTE, 0, 2, 400, 5.3e-5, 0.10},
    {18847, "EXTEM XH1015UCL", E, 0, 0, 293.15, 3.4, 0.08},
    {18847, "EXTEM XH1015UCL", RHO, 0, -1, 293, 1.30, 0.02},
    {18847, "EXTEM XH1015UCL", MTE, 0, 2, 400, 5.3e-5, 0.10},
    {18847, "EXTEM XH1015UCL", UTS, 0, 0, 293.15, 100, 0.08},
    {18848, "EXTEM XH2115", RHO, 0, -1, 293.15, 1.36, 0.03},
    {18849, "EXTEM XH2315", E, 0, 0, 293.15, 9.8, 0.08},
    {18849, "EXTEM XH2315", UTS, 0, 0, 293.15, 160, 0.05},
    {18849, "EXTEM XH2315", RHO, 0, -1, 293, 1.51, 0.02},
    {18849, "EXTEM XH2315", MTE, 0, 0, 400, 2.0e-5, 0.10},
    {13148, "Frianyl A3 GF25 V0 BK 9005", E, 0, 0, 293.15, 9.0, 0.06},
    {13148, "Frianyl A3 GF25 V0 BK 9005", E, 0, 1, 293.15, 5.7, 0.10},
    {13148, "Frianyl A3 GF25 V0 BK 9005", UTS, 0, 0, 293.15, 135, 0.06},
    {13148, "Frianyl A3 GF25 V0 BK 9005", RHO, 0, -1, 293, 1.40, 0.03},
    {13148, "Frianyl A3 GF25 V0 BK 9005", MTE, 0, 0, 400, 2.2e-5, 0.15},
    {13149, "Frianyl A3 GF30 V0 BK 9005", E, 0, 0, 293.15, 10.3, 0.06},
    {13149, "Frianyl A3 GF30 V0 BK 9005", UTS, 0, 0, 296, 140, 0.08},
    {13149, "Frianyl A3 GF30 V0 BK 9005", UTS, 0, 0, 393, 72, 0.10},
    {13149, "Frianyl A3 GF30 V0 BK 9005", RHO, 0, -1, 293.15, 1.43, 0.02},
    {13150, "Frianyl A3 GF30 V0 OR 2003/T", UTS, 0, 0, 296, 130, 0.08},
    {13150, "Frianyl A3 GF30 V0 OR 2003/T", UTS, 0, 0, 393, 70, 0.10},
    {13152, "Frianyl A3 RV0", E, 0, 0, 293.15, 3.3, 0.08},
    {13152, "Frianyl A3 RV0", RHO, 0, -1, 293.15, 1.15, 0.02},
    {13152, "Frianyl A3 RV0", YS, 0, 0, 293, 82, 0.05},
    {13152, "Frianyl A3 RV0", YS, 0, 0, 353.16, 47, 0.12},
    {13155, "Frianyl B3 GF25 V0 BK 9005/P/F1", E, 0, 0, 293.15, 8.7, 0.05},
    {13155, "Frianyl B3 GF25 V0 BK 9005/P/F1", NU, 0, -1, 293.15, 0.35, 0.03},
    {13155, "Frianyl B3 GF25 V0 BK 9005/P/F1", UTS, 0, 0, 296, 125, 0.08},
    {13155, "Frianyl B3 GF25 V0 BK 9005/P/F1", UTS, 0, 0, 393, 62, 0.12},
    {13157, "Frianyl B3 GF30 V0 BK 9005", E, 0, 0, 293.15, 10, 0.06},
    {13157, "Frianyl B3 GF30 V0 BK 9005", RHO, 0, -1, 293.15, 1.40, 0.02},
    {13157, "Frianyl B3 GF30 V0 BK 9005", UTS, 0, 0, 296, 145, 0.06},
    {13157, "Frianyl B3 GF30 V0 BK 9005", UTS, 0, 0, 393, 68, 0.12},
    {13161, "Frianyl XS3 E GF30 V0", RHO, 0, -1, 293.15, 1.42, 0.02},
    {13163, "Frianyl XT4 GF30 V0I BK 9005/CC", E, 0, -1, 293.15, 11.2, 0.05},
    {13163, "Frianyl XT4 GF30 V0I BK 9005/CC", RHO, 0, -1, 293.15, 1.43, 0.02},
    {12814, "Kalix 2940", E, 0, -1, 293.15, 13.5, 0.05},
    {12815, "Kalix 7650", RHO, 0, -1, 293, 1.62, 0.02},
    {12815, "Kalix 7650", E, 0, -1, 293.15, 18, 0.08},
    {12815, "Kalix 7650", MTE, 0, 2, 350, 1.8e-5, 0.15},
    {12816, "Kalix 9950", RHO, 0, -1, 293.15, 1.62, 0.02},
    {12816, "Kalix 9950", E, 0, 0, 293.15, 18, 0.05},
    {1994, "Kapton HN", RHO, 0, -1, 293, 1.42, 0.01},
    {1994, "Kapton HN", E, 0, -1, 296.15, 2.5, 0.05},
    {1994, "Kapton HN", UTS, 0, -1, 296.15, 231, 0.05},
    {1994, "Kapton HN", UTS, 0, -1, 473.15, 139, 0.05},
    {1994, "Kapton HN", MTE, 0, -1, 300, 2.0e-5, 0.10},
    {1994, "Kapton HN", CP, 0, -1, 300, 0.26, 0.08},
    {1993, "Kapton H", K, 0, 2, 300, 0.0016, 0.15},
    {1993, "Kapton H", K, 0, 2, 77, 0.0011, 0.10},
    {12241, "Meldin 7001", UTS, 0, -1, 293, 86, 0.06},
    {12241, "Meldin 7001", UTS, 0, -1, 533, 45, 0.20},
    {12241, "Meldin 7001", K, 0, -1, 293.15, 0.0035, 0.05},
    // Kalix 2940's density: 1.40 g/cm3 with 40 % glass, against 1.45-1.50.
    {12814, "Kalix 2940", RHO, 0, -1, 293.15, 1.47, 0.03, Source::STATED},
    // XH1015UCL's ISO tensile strength, 74 MPa against 96 by ASTM on the same sheet.
    {18847, "EXTEM XH1015UCL", UTS, 1, 0, 293.15, 100, 0.08, Source::STATED},
};

}  // namespace

TEST(NylonsP12_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == Source::NONE && grades().expectAgrees(c)) ++checked;
  EXPECT_EQ(56, checked);
}

TEST(NylonsP12_HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != Source::NONE) grades().expectSourcesOwn(c);
}

TEST(NylonsP12_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, E, UTS, YS, DefinePropNames::PERCENT_ELONGATION, SS, MTE, CTE});
}

// Below the glass transition and melting of these grades the density falls
// with temperature and the expansion grows, the mean coefficient with it
// (within fit ripple of 1e-4); a tensile curve rises with strain up to where
// its source stops it.
TEST(NylonsP12_HandbookValues, SuppliedCurvesRunTheRightWay) {
  grades().expectTrend(RHO, -1, 0.0, 1e9);
  grades().expectTrend(UTS, -1, 0.0, 1e9);
  grades().expectTrend(YS, -1, 0.0, 1e9);
  grades().expectTrend(DLL, 1, 0.0, 1e9);
  grades().expectTrend(MTE, 1, 1e-4, 1e9);
  grades().expectTrend(SS, 1, 0.0, 1e9);
  grades().expectTrend(CP, 1, 0.0, 1e9);
}
