// The AAR M101 castings and the ductile irons against well-established
// handbook values: densities, expansion, conductivity, specific heat,
// modulus, resistivity and strength at room temperature and above, the
// melt's density, the source's own Poisson's ratio, and the trends of the
// supplied curves over their whole ranges.
#include <gtest/gtest.h>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SN = DefinePropNames::FATIGUE_S_N_CURVE;
constexpr int EN = DefinePropNames::FATIGUE_E_N_CURVE;

const HandbookCheck::Family& castingsAndDuctile() {
  static const HandbookCheck::Family f(CastIronsTest::classNames(6, 6), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const M101_C = "AAR M101 Grade C steel casting";
const char* const FERRITIC = "Ferritic ductile iron";
const char* const ANNEALED = "Ductile iron (3.6 C - 2.3 Si - 0.3 Mn (wt %))";
const char* const GJS500 = "Spherical cast iron (EN-GJS-500-14 5.3109)";
const char* const GJS600 = "Ductile iron ASTM 80-55-06 (EN-GJS-600) (3.6 C - 2.7 Si - 0.2 Mn (wt %))";

const Case CASES[] = {
    // Densities: cast carbon steel 7.86 g/cm3, ductile irons 7.1, the melt
    // of a ductile iron about 7.0 at 1573 K.
    {290, M101_C, RHO, 0, -1, 293, 7.86, 0.005},
    {292, FERRITIC, RHO, 0, -1, 293, 7.1, 0.01},
    {293, GJS600, RHO, 0, -1, 293, 7.1, 0.01},
    {293, GJS600, RHO, 1, -1, 1573, 7.0, 0.02},
    // Mean expansion of ductile iron 11.7e-6 /K from 20 to 200 C and about
    // 12.5e-6 to 500 C.
    {292, FERRITIC, MTE, 0, -1, 473, 11.7e-6, 0.05},
    {293, GJS600, MTE, 0, -1, 773, 12.5e-6, 0.06},
    // Conductivity: ferritic ductile iron about 36 W/m-K, pearlitic 80-55-06
    // 32, falling to about 26 W/m-K near 900 K (in W/cm-K).
    {292, FERRITIC, K, 0, -1, 293, 0.36, 0.08},
    {293, GJS600, K, 0, -1, 373, 0.32, 0.08},
    {293, GJS600, K, 0, -1, 900, 0.26, 0.1},
    // Specific heat of unalloyed ductile iron about 0.46 J/g-K at room
    // temperature and 0.60 near 673 K (in cal/g-K).
    {292, FERRITIC, CP, 0, -1, 293, 0.46 / 4.184, 0.04},
    {293, GJS600, CP, 0, -1, 293, 0.46 / 4.184, 0.04},
    {293, GJS600, CP, 0, -1, 673, 0.60 / 4.184, 0.05},
    // Modulus: ferritic ductile iron about 169 GPa, pearlitic 80-55-06 169
    // at room temperature.
    {18889, GJS500, E, 0, -1, 293.15, 169.0, 0.04},
    {293, GJS600, E, 0, -1, 293, 169.0, 0.03},
    // Resistivity of a ferritic ductile iron about 0.5 to 0.6 micro-ohm-m.
    {9309, ANNEALED, RES, 0, -1, 293.15, 5.5e-7, 0.1},
    // Strength: 60-45-10 about 455 MPa at room temperature, 360 at 800 F;
    // EN-GJS-500-14 about 520 MPa; 80-55-06 fatigue strength near 0.4 of its
    // 752 MPa UTS at 1e6 cycles.
    {292, FERRITIC, UTS, 0, -1, 293, 455.0, 0.06},
    {292, FERRITIC, UTS, 0, -1, 700, 360.0, 0.08},
    {18889, GJS500, UTS, 0, -1, 293.15, 520.0, 0.05},
    {293, GJS600, SN, 0, 0, 1e6, 0.4 * 752, 0.1},
};

}  // namespace

TEST(CastIronsP06_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(19, castingsAndDuctile().expectAgreeing(CASES));
}

// The source's own: EN-GJS-500-14's Poisson's ratio, 0.22, is 20 % under
// the 0.275 of ductile iron (its shear and bulk moduli follow from it and E).
TEST(CastIronsP06_HandbookValues, DeviationsAreTheSourcesOwn) {
  castingsAndDuctile().expectSourcesOwn({18889, GJS500, NU, 0, -1, 293.15, 0.275, 0.1, S});
}

// The supplied curves stay positive; densities, moduli and tensile strength
// fall with temperature below the phase change and the specific heat rises;
// the fatigue curves fall with the number of cycles.
TEST(CastIronsP06_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = castingsAndDuctile();
  f.expectNonNegative({RHO, K, CP, DIF, MTE, E, UTS, SN, EN});
  for (int p : {RHO, E, UTS}) f.expectTrend(p, -1, 0.001, 1078);
  f.expectTrend(CP, 1, 0.002, 1073);
  f.forEachSuppliedCurve({SN, EN}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, true, 0.0001);
  });
}
