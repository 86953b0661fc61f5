// SiMo1000 ductile iron of zDefineCastIronsP18 against well-established
// values of the Si-Mo-Al iron: conductivity and tensile strength to 800 C,
// the source's own density, and the trends of the supplied curves.
#include <gtest/gtest.h>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int CS = DefinePropNames::CREEP_STRENGTH;
constexpr int IC = DefinePropNames::ISOCHRONOUS_CREEP;
constexpr int SN = DefinePropNames::FATIGUE_S_N_CURVE;
constexpr int EN = DefinePropNames::FATIGUE_E_N_CURVE;

const HandbookCheck::Family& siMo1000() {
  static const HandbookCheck::Family f(CastIronsTest::classNames(18, 18), 5, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const SIMO1000 = "SiMo1000 ductile iron (3.5 C - 3 Al - 2.6 Si - 1 Mo (wt %))";

// The ferritic Si-Mo-Al iron: about 21 W/m-K at 20 C; about 560 MPa at
// 20 C, 440 at 500 C and 110 at 800 C.
const Case CASES[] = {
    {10310, SIMO1000, K, 0, -1, 293, 0.21, 0.1},
    {10310, SIMO1000, UTS, 0, -1, 293, 560.0, 0.06},
    {10310, SIMO1000, UTS, 0, -1, 773, 440.0, 0.08},
    {10310, SIMO1000, UTS, 0, -1, 1073, 110.0, 0.15},
};

}  // namespace

TEST(CastIronsP18_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(4, siMo1000().expectAgreeing(CASES));
}

// The source's own: its approximate density, 7.2 g/cm3, above the 6.95 of a
// ductile iron with 3.35 % Al, which lightens the iron.
TEST(CastIronsP18_HandbookValues, DeviationsAreTheSourcesOwn) {
  siMo1000().expectSourcesOwn({10310, SIMO1000, RHO, 0, -1, 293.15, 6.95, 0.02, S});
}

// The supplied curves stay positive; the tensile strength falls with
// temperature; creep strengths, master and fatigue curves fall with time,
// parameter or cycles; isochronous curves rise with strain.
TEST(CastIronsP18_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = siMo1000();
  f.expectNonNegative({UTS, CS, IC, SN, EN});
  f.expectTrend(UTS, -1, 0.002, 1300);
  f.forEachSuppliedCurve({CS, SN, EN}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, true, 0.0001, NAN, true);
  });
  f.forEachSuppliedCurve({IC}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, false, 0.0001);
  });
}
