// The high-nickel austenitic, high-chromium white and nodular irons of
// zDefineCastIronsP14 against well-established handbook values: density,
// modulus, strength, expansion and conductivity, the sources' own
// deviations, and the trends of the supplied curves.
#include <gtest/gtest.h>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SR = DefinePropNames::STRESS_RUPTURE;
constexpr int TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;
constexpr int CTSS = DefinePropNames::COMP_TRUE_STRESS_STRAIN;

const HandbookCheck::Family& austeniticWhiteNodular() {
  static const HandbookCheck::Family f(CastIronsTest::classNames(14, 14), 25, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const NI36 = "Flake graphite (2.1 C - 1.8 Si - 0.5 Mn - 36 Ni (wt %))";
const char* const NI34 = "Spheroidal iron (2 C - 1.9 Si - 34 Ni - 0.5 Mn (wt %))";
const char* const WHITE = "White iron (3 C - 0.6 Si - 0.6 P - 0.5 Mn (wt %))";
const char* const CR24 = "White iron ferritic (1 C - 1 Si - 24 Cr (wt %))";
const char* const NODULAR = "Nodular cast iron (3.7 C - 3 Si (wt %))";
const char* const PEARLITIC = "Pearlitic ductile iron";

const Case CASES[] = {
    // Ni-Resist type 5 (flake) and D-5 (spheroidal): 7.6 and 7.68 g/cm3,
    // 80 and 130 GPa, about 170 and 420 MPa, D-5's mean expansion 5e-6 /K;
    // white iron about 7.7 g/cm3.
    {372, NI36, RHO, 0, -1, 293, 7.6, 0.01},
    {376, NI34, RHO, 0, -1, 293, 7.68, 0.01},
    {372, NI36, E, 0, -1, 293.15, 80.0, 0.06},
    {376, NI34, E, 0, -1, 293.15, 130.0, 0.06},
    {372, NI36, UTS, 0, -1, 293.15, 170.0, 0.1},
    {376, NI34, UTS, 0, -1, 293.15, 420.0, 0.12},
    {376, NI34, MTE, 0, -1, 373, 5.0e-6, 0.05},
    {373, WHITE, RHO, 0, -1, 293.15, 7.7, 0.02},
    // High-chromium white iron about 500 MPa as cast; ferritic nodular iron
    // 36 W/m-K, pearlitic 31; 80-60-03 about 600 MPa and 11.7e-6 /K mean
    // expansion to 200 C.
    {9302, CR24, UTS, 0, 0, 293, 500.0, 0.1},
    {374, NODULAR, K, 0, -1, 293, 0.36, 0.06},
    {375, PEARLITIC, K, 0, -1, 293, 0.31, 0.06},
    {375, PEARLITIC, UTS, 0, -1, 293, 600.0, 0.05},
    {375, PEARLITIC, MTE, 0, -1, 473, 11.7e-6, 0.05},
};

}  // namespace

TEST(CastIronsP14_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, austeniticWhiteNodular().expectAgreeing(CASES));
}

// The sources' own: the 36 Ni iron's quoted mean expansion, 4.3e-6 /K, is
// under Ni-Resist type 5's 5.0e-6; the 1936 study's white iron conducts 12
// W/m-K at 20 C, about half of a white iron's 22.
TEST(CastIronsP14_HandbookValues, DeviationsAreTheSourcesOwn) {
  const Case own[] = {
      {372, NI36, MTE, 0, -1, 373, 5.0e-6, 0.1, Q},
      {373, WHITE, K, 0, -1, 293, 0.22, 0.2, Q},
  };
  for (const Case& c : own) austeniticWhiteNodular().expectSourcesOwn(c);
}

// The supplied curves stay positive; density, strength and conductivity
// fall with temperature but the austenitic irons' conductivity (372, 376),
// which rises, and their specific heat rises; rupture curves fall with
// time, stress-strain curves rise with strain.
TEST(CastIronsP14_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = austeniticWhiteNodular();
  f.expectNonNegative({RHO, K, CP, DIF, MTE, CTE, UTS, SR, TSS, CTSS});
  for (int p : {RHO, UTS}) f.expectTrend(p, -1, 0.002, 1300);
  f.expectTrend(K, -1, 0.002, 1300, {372, 376});
  f.expectTrend(CP, 1, 0.002, 1000);
  f.forEachSuppliedCurve({SR}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, true, 0.0001);
  });
  f.forEachSuppliedCurve({TSS, CTSS}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, false, 0.0001);
  });
}
