// SiMo51 ductile iron of zDefineCastIronsP17 against well-established
// handbook values of the grade: density, conductivity, tensile strength to
// 700 C, rupture and creep strength at 700 C, and the trends of the
// supplied curves.
#include <gtest/gtest.h>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SR = DefinePropNames::STRESS_RUPTURE;
constexpr int CS = DefinePropNames::CREEP_STRENGTH;
constexpr int IC = DefinePropNames::ISOCHRONOUS_CREEP;
constexpr int TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;
constexpr int EN = DefinePropNames::FATIGUE_E_N_CURVE;

const HandbookCheck::Family& siMo51() {
  static const HandbookCheck::Family f(CastIronsTest::classNames(17, 17), 5, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const SIMO51 = "SiMo51 ductile iron (3.2 C - 4.5 Si - 1 Mo (wt %))";

// SiMo 4.5-1 class: 7.1 g/cm3; about 20 W/m-K at 20 C rising to 25 at
// 500 C; about 600 MPa at 20 C, 400 at 500 C and 110 at 700 C; rupture at
// 700 C in 1500 h at about 13 MPa.
const Case CASES[] = {
    {10309, SIMO51, RHO, 0, -1, 293.15, 7.1, 0.02}, {10309, SIMO51, K, 0, -1, 293, 0.20, 0.1},
    {10309, SIMO51, K, 0, -1, 773, 0.25, 0.06},     {10309, SIMO51, UTS, 0, -1, 293, 600.0, 0.05},
    {10309, SIMO51, UTS, 0, -1, 773, 400.0, 0.06},  {10309, SIMO51, UTS, 0, -1, 973, 110.0, 0.15},
    {10309, SIMO51, SR, 0, 0, 1500, 13.0, 0.15},
};

}  // namespace

TEST(CastIronsP17_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(7, siMo51().expectAgreeing(CASES));
}

// The supplied curves stay positive; the tensile strength falls with
// temperature; creep strengths, rupture, master and strain-life curves fall
// with time, parameter or cycles; stress-strain and isochronous curves rise
// with strain.
TEST(CastIronsP17_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = siMo51();
  f.expectNonNegative({UTS, SR, CS, IC, TSS, EN});
  f.expectTrend(UTS, -1, 0.002, 1100);
  f.forEachSuppliedCurve({SR, CS, EN}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, true, 0.0001, NAN, true);
  });
  f.forEachSuppliedCurve({TSS, IC}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, false, 0.0001);
  });
}
