// The gray irons by class and composition and the JIS brake-disk irons
// against well-established handbook values: densities, conductivity,
// specific heat, diffusivity, expansion, modulus, strength and resistivity
// at room temperature and above, the melt's density, the class 40 iron's
// own resistivity and what follows from it, and the trends of the supplied
// curves over their whole ranges.
#include <gtest/gtest.h>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SN = DefinePropNames::FATIGUE_S_N_CURVE;
constexpr int TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;
constexpr int CTSS = DefinePropNames::COMP_TRUE_STRESS_STRAIN;
constexpr int BH = DefinePropNames::MAGNETIC_FLUX_DENSITY_B;
constexpr int HB = DefinePropNames::MAGNETIC_FIELD_INTENSITY_H;

const HandbookCheck::Family& grayIrons() {
  static const HandbookCheck::Family f(CastIronsTest::classNames(8, 8), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const CLASS_25 = "Gray iron (class 25)";
const char* const CLASS_35 = "Gray iron (class 35)";
const char* const CLASS_40 = "Gray iron (class 40)";
const char* const LOW_SI = "Gray iron (class 40 low Si)";
const char* const FC170 = "JIS FC170";
const char* const FCD50 = "JIS FCD50";
const char* const GRAY_3C = "Gray iron (3 C - 2 Si (wt %))";
const char* const CYLINDER_HEAD = "Gray iron (3.2 C - 2 Si - 0.7 Mn (wt %))";
const char* const ANNEALED = "Gray iron (3.7 C - 1.7 Si - 0.3 Mn (wt %))";

const Case CASES[] = {
    // Densities: gray irons 7.05 to 7.25 g/cm3 by class, ductile iron 7.1,
    // a cast-iron melt about 6.95 at 1573 K.
    {9306, CLASS_25, RHO, 0, -1, 293.15, 7.1, 0.02},
    {302, CLASS_35, RHO, 0, -1, 293, 7.15, 0.02},
    {303, CLASS_40, RHO, 0, -1, 293, 7.2, 0.02},
    {17509, FC170, RHO, 1, -1, 1573, 6.95, 0.02},
    {17510, FCD50, RHO, 0, -1, 293, 7.1, 0.01},
    // Conductivity: gray irons 44 to 53 W/m-K at 20 C falling with
    // strength, low-silicon iron about 55, ductile iron about 34.
    {302, CLASS_35, K, 0, -1, 293, 0.47, 0.06},
    {303, CLASS_40, K, 0, -1, 293, 0.44, 0.06},
    {304, LOW_SI, K, 0, -1, 293, 0.55, 0.08},
    {17509, FC170, K, 0, -1, 293, 0.53, 0.06},
    {305, GRAY_3C, K, 0, -1, 293, 0.48, 0.06},
    {17510, FCD50, K, 0, -1, 293, 0.34, 0.06},
    // Specific heat of cast iron about 0.46 J/g-K at 20 C and 0.60 at
    // 400 C; diffusivity of gray iron about 0.13 to 0.15 cm2/s at 20 C.
    {302, CLASS_35, CP, 0, -1, 293, 0.46 / 4.184, 0.04},
    {303, CLASS_40, CP, 0, -1, 673, 0.60 / 4.184, 0.05},
    {303, CLASS_40, DIF, 0, -1, 293, 0.13, 0.1},
    {305, GRAY_3C, DIF, 0, -1, 293, 0.14, 0.1},
    // Mean expansion of gray iron about 11.5e-6 /K from 20 to 200 C and
    // 12.5e-6 to 500 C; ductile iron's coefficient 11.2e-6 /K at 100 C.
    {306, CYLINDER_HEAD, MTE, 0, -1, 473, 11.5e-6, 0.05},
    {303, CLASS_40, MTE, 0, -1, 773, 12.5e-6, 0.05},
    {17510, FCD50, CTE, 0, -1, 373, 11.2e-6, 0.05},
    // Modulus of class 40 gray iron 110 to 138 GPa, of a HB 220 iron about
    // 120; tensile strength of class 40 about 295 MPa.
    {303, CLASS_40, E, 0, -1, 293, 124.0, 0.1},
    {306, CYLINDER_HEAD, E, 0, -1, 293, 120.0, 0.06},
    {303, CLASS_40, UTS, 0, -1, 293, 295.0, 0.05},
    // Resistivity of annealed gray iron about 0.8 to 1.0 micro-ohm-m.
    {9308, ANNEALED, RES, 0, -1, 293.15, 9e-7, 0.15},
};

}  // namespace

TEST(CastIronsP08_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(22, grayIrons().expectAgreeing(CASES));
}

// The source's own: the class 40 iron's resistivity, calculated by its
// authors from the conductivity with the Wiedemann-Franz law, is a quarter
// of gray iron's 0.7 to 0.8 micro-ohm-m; the conductivity that follows from
// it rises again in the austenite, to 38 W/m-K at 1373 K (about 30).
TEST(CastIronsP08_HandbookValues, DeviationsAreTheSourcesOwn) {
  const Case own[] = {
      {303, CLASS_40, RES, 0, -1, 293, 7.5e-7, 0.2, Q},
      {303, CLASS_40, K, 0, -1, 1373, 0.30, 0.15, DQ, RES},
  };
  for (const Case& c : own) grayIrons().expectSourcesOwn(c);
}

// The supplied curves stay positive; moduli and strengths fall with
// temperature, densities below the phase change too, and the specific heat
// rises; yield stays under the tensile strength; stress-life curves fall
// with the number of cycles and stress-strain and magnetization curves
// rise.
TEST(CastIronsP08_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = grayIrons();
  f.expectNonNegative({RHO, K, CP, DIF, MTE, CTE, E, UTS, YS, SN, TSS, CTSS, BH, HB});
  for (int p : {E, UTS, YS}) f.expectTrend(p, -1, 0.002, 1100);
  for (int p : {RHO, K}) f.expectTrend(p, -1, 0.002, 1000, {303});
  f.expectTrend(CP, 1, 0.002, 1000);
  f.expectYieldBelowTensile();
  f.forEachSuppliedCurve({SN}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, true, 0.0001);
  });
  f.forEachSuppliedCurve({TSS, CTSS, BH, HB}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, false, 0.0001);
  });
}
