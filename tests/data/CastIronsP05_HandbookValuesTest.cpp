// The Ni-hard white irons, the British gray irons and the AAR cast steel
// wheels against well-established handbook values: densities, conductivity,
// expansion, elastic modulus, resistivity, tensile and compressive strength
// at room temperature and the gray irons' strength at 773 K; and the trends
// of the supplied curves over their whole ranges.
#include <gtest/gtest.h>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int CS = DefinePropNames::COMPRESSIVE_STRENGTH;

const HandbookCheck::Family& whiteGrayWheels() {
  static const HandbookCheck::Family f(CastIronsTest::classNames(5, 5), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const NH1 = "Ni-hard 1 (ASTM class 1, type A)";
const char* const NH2 = "Ni-hard 2 (ASTM class 1, type B)";
const char* const NH4 = "Ni-hard 4 (ASTM class 1, type D)";
const char* const BS14 = "British grade 14";
const char* const BS17 = "British BS1452 grade 17";
const char* const BS20 = "British grade 20";
const char* const AAR_A = "AAR Grade A steel casting wheels";

const Case CASES[] = {
    // Densities: Ni-hard white irons 7.6 to 7.8 g/cm3, gray iron of about
    // 220 MPa 7.15, a 0.5 % carbon steel 7.85.
    {281, NH1, RHO, 0, -1, 293.15, 7.7, 0.015},
    {282, NH2, RHO, 0, -1, 293.15, 7.7, 0.015},
    {283, NH4, RHO, 0, -1, 293, 7.7, 0.015},
    {284, BS14, RHO, 0, -1, 293.15, 7.15, 0.01},
    {287, AAR_A, RHO, 0, -1, 293, 7.85, 0.01},
    // Conductivity: Ni-hard white irons about 14 W/m-K (Ni-hard 4, with its
    // 9 % chromium, 12 to 13), gray irons of 220 to 300 MPa 45 to 50 W/m-K,
    // a medium-carbon steel 50 W/m-K at room temperature and 42 at 673 K.
    {281, NH1, K, 0, -1, 293, 0.14, 0.1},
    {282, NH2, K, 0, -1, 293, 0.14, 0.1},
    {283, NH4, K, 0, 0, 293, 0.125, 0.1},
    {284, BS14, K, 0, -1, 293.15, 0.50, 0.1},
    {286, BS20, K, 0, -1, 293.15, 0.46, 0.1},
    {287, AAR_A, K, 0, -1, 293, 0.50, 0.05},
    {287, AAR_A, K, 0, -1, 673, 0.42, 0.05},
    // Mean expansion from 20 to 200 C: a martensitic white iron about
    // 14.5e-6 /K, a medium-carbon steel 12.5e-6; E of Ni-hard 4 190 to 200
    // GPa and of carbon steel about 210 GPa.
    {283, NH4, MTE, 0, -1, 473, 14.5e-6, 0.08},
    {287, AAR_A, MTE, 0, -1, 473, 12.5e-6, 0.05},
    {283, NH4, E, 0, -1, 293, 195.0, 0.04},
    {287, AAR_A, E, 0, -1, 293, 210.0, 0.03},
    // Resistivity: Ni-hard 4 about 0.8 to 0.9 micro-ohm-m, a 0.5 % carbon
    // steel 0.17.
    {283, NH4, RES, 0, -1, 293.15, 8.5e-7, 0.08},
    {287, AAR_A, RES, 0, 0, 293, 1.7e-7, 0.05},
    // Strength: Ni-hard 4 about 550 MPa in tension and 2,800 to 3,400 in
    // compression; the BS 1452 grades 220, 250 and 300 MPa at room
    // temperature, a gray iron keeping about 0.7 of it at 773 K, its 0.2 %
    // proof stress about 0.7 of the tensile strength.
    {283, NH4, UTS, 0, -1, 293, 550.0, 0.1},
    {283, NH4, CS, 0, -1, 293.15, 3100.0, 0.1},
    {284, BS14, UTS, 0, -1, 293, 220.0, 0.03},
    {285, BS17, UTS, 0, -1, 293, 250.0, 0.03},
    {286, BS20, UTS, 0, -1, 293, 300.0, 0.03},
    {286, BS20, UTS, 0, -1, 773, 0.7 * 300.0, 0.08},
    {286, BS20, YS, 0, -1, 293, 0.7 * 300.0, 0.08},
};

}  // namespace

TEST(CastIronsP05_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(25, whiteGrayWheels().expectAgreeing(CASES));
}

// The supplied curves stay positive; the densities, moduli and strengths of
// the gray irons fall with temperature (Ni-hard 4's tensile strength rises
// to 692 MPa at 673 K, as Ni-hard 1's quoted curve does, and is left out).
TEST(CastIronsP05_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = whiteGrayWheels();
  f.expectNonNegative({RHO, K, MTE, E, UTS, YS});
  for (int p : {RHO, E, YS}) f.expectTrend(p, -1, 0.001, 1500);
  f.expectTrend(UTS, -1, 0.001, 1500, {283});
  f.expectTrend(MTE, 1, 0.001, 1500);
  f.expectYieldBelowTensile();
}
