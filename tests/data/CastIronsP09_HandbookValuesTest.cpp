// The gray irons of zDefineCastIronsP09 against well-established handbook
// values: densities, conductivity, modulus, strength and Poisson's ratio at
// room temperature, the melt's density, the cylinder-head iron's own
// expansion, and the trends of the supplied curves over their whole ranges.
#include <gtest/gtest.h>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SN = DefinePropNames::FATIGUE_S_N_CURVE;
constexpr int SR = DefinePropNames::STRESS_RUPTURE;
constexpr int BH = DefinePropNames::MAGNETIC_FLUX_DENSITY_B;
constexpr int HB = DefinePropNames::MAGNETIC_FIELD_INTENSITY_H;

const HandbookCheck::Family& grayIrons() {
  static const HandbookCheck::Family f(CastIronsTest::classNames(9, 9), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const CYLINDER_HEAD = "Gray iron (3.8 C - 1.9 Si - 0.7 Mn (wt %))";
const char* const S8 = "Gray iron (S8; 3.2 C - 1.5 Si - 1 Mn)";
const char* const S9 = "Gray iron (S9; 3.3 C - 1.9 Si - 1 Mn)";
const char* const WATER_PIPE = "Gray iron (BS416-2)";
const char* const PLAIN = "Gray iron (3.2 C - 1.6 Si - 0.7 Mn (wt %))";

const Case CASES[] = {
    // Gray iron 7.1 to 7.2 g/cm3, its melt about 6.95 at 1573 K.
    {307, CYLINDER_HEAD, RHO, 0, 0, 293, 7.15, 0.02},
    {307, CYLINDER_HEAD, RHO, 1, -1, 1573, 6.95, 0.02},
    {309, S9, RHO, 0, -1, 293, 7.15, 0.02},
    // Conductivity of a 3.2 C - 1.5 Si gray iron about 50 to 53 W/m-K at
    // 20 C; modulus of a 185 HB iron about 103 GPa.
    {307, CYLINDER_HEAD, K, 0, 0, 293, 0.50, 0.06},
    {308, S8, K, 0, -1, 293, 0.52, 0.06},
    {316, PLAIN, K, 0, -1, 293, 0.52, 0.06},
    {307, CYLINDER_HEAD, E, 0, -1, 293, 103.0, 0.08},
    // Pipe gray iron: about 200 MPa, 80 GPa, Poisson's ratio 0.26.
    {18887, WATER_PIPE, UTS, 0, -1, 293.15, 200.0, 0.05},
    {18887, WATER_PIPE, E, 0, -1, 293.15, 80.0, 0.1},
    {18887, WATER_PIPE, NU, 0, -1, 293.15, 0.26, 0.05},
};

}  // namespace

TEST(CastIronsP09_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, grayIrons().expectAgreeing(CASES));
}

// The source's own: the cylinder-head iron's quoted expansion gives a mean
// coefficient of 10.3e-6 /K to 100 C, under gray iron's 11.0e-6.
TEST(CastIronsP09_HandbookValues, DeviationsAreTheSourcesOwn) {
  grayIrons().expectSourcesOwn({307, CYLINDER_HEAD, MTE, 0, 0, 373, 11.0e-6, 0.05, DQ, DLL});
}

// The supplied curves stay positive; conductivity, modulus and density
// fall with temperature; stress-life and rupture curves fall, magnetization
// curves rise.
TEST(CastIronsP09_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = grayIrons();
  f.expectNonNegative({RHO, K, MTE, CTE, E, SN, SR, BH, HB});
  for (int p : {RHO, K, E}) f.expectTrend(p, -1, 0.002, 1000);
  f.forEachSuppliedCurve({SN, SR}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, true, 0.0001);
  });
  f.forEachSuppliedCurve({BH, HB}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, false, 0.0001);
  });
}
