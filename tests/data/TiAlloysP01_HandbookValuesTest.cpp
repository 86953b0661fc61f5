// Titanium grades 2 to 4 against well-established handbook values of the
// annealed grades: room temperature and 600 F (589 K), the deviations that
// are the sources' own, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/TiAlloysP01_Support.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;

constexpr int EL = DefinePropNames::PERCENT_ELONGATION;
constexpr int COND = DefinePropNames::ELECTRICAL_CONDUCTIVITY;
constexpr int SS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;
constexpr int SN = DefinePropNames::FATIGUE_S_N_CURVE;
constexpr int RUPTURE = DefinePropNames::STRESS_RUPTURE;
constexpr int CREEP = DefinePropNames::CREEP_STRENGTH;
constexpr int IC = DefinePropNames::ISOCHRONOUS_CREEP;
constexpr int RATE = DefinePropNames::CREEP_RATE;

const HandbookCheck::Family& grades() {
  static const HandbookCheck::Family f(TiAlloysTest::classNames(1, 3), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const G2 = "Ti Grade 2";
const char* const G3 = "Ti Grade 3";
const char* const G4 = "Ti Grade 4";

// Annealed grade 2 (typical): tensile strength 485 MPa, yield 360 MPa,
// elongation 28 %, about 240 and 130 MPa at 600 F; resistivity 0.56
// uohm-m, Young's modulus 105 GPa, density 4.51 g/cm3.  Annealed grade 3:
// 550 MPa, 450 MPa, 25 %, about 260 and 170 MPa at 600 F.  Annealed grade
// 4: 660 MPa, 550 MPa, 22 %, about 370 and 250 MPa at 600 F; resistivity
// 0.60 uohm-m.  The lot curves
// of grade 2 are checked against the grade's values at room temperature,
// each within the spread of the grade (the lots range from 0.07 to 0.22 O).
const Case CASES[] = {
    {2832, G2, RHO, 0, -1, 293, 4.51, 0.01},
    {2832, G2, UTS, 6, -1, 293, 485, 0.15},
    {2832, G2, UTS, 6, -1, 589, 240, 0.20},
    {2832, G2, YS, 6, -1, 293, 360, 0.15},
    {2832, G2, YS, 5, 0, 589, 130, 0.25},
    {2832, G2, EL, 6, -1, 293, 28, 0.20},
    {2832, G2, UTS, 0, -1, 293, 485, 0.10},
    {2832, G2, UTS, 3, 0, 293, 485, 0.10},
    {2832, G2, UTS, 3, 0, 589, 240, 0.10},
    {2832, G2, YS, 3, 0, 589, 130, 0.10},
    {2832, G2, UTS, 4, 0, 293, 485, 0.10},
    {2832, G2, UTS, 5, 0, 293, 485, 0.10},
    {2832, G2, YS, 5, 0, 293, 360, 0.10},
    {2832, G2, UTS, 5, 0, 589, 240, 0.15},
    {2833, G3, UTS, 0, -1, 293, 550, 0.10},
    {2833, G3, UTS, 0, -1, 589, 260, 0.15},
    {2833, G3, YS, 0, -1, 293, 450, 0.10},
    {2833, G3, YS, 0, -1, 589, 170, 0.15},
    {2833, G3, EL, 0, -1, 293, 25, 0.15},
    {2834, G4, UTS, 0, 0, 293, 660, 0.10},
    {2834, G4, UTS, 0, 0, 589, 370, 0.15},
    {2834, G4, YS, 0, 0, 293, 550, 0.12},
    {2834, G4, YS, 0, 0, 589, 250, 0.20},
    {2834, G4, UTS, 2, -1, 293, 660, 0.10},
    {2834, G4, YS, 2, -1, 293, 550, 0.12},
    {2834, G4, UTS, 1, 0, 293, 660, 0.10},
    // The resistivity of the data sheet is a fifth below the handbook's.
    {2832, G2, RES, 0, -1, 293, 5.6e-7, 0.10, Source::QUOTED},
    // The block's modulus is the element's, 10 % above the grade's.
    {2832, G2, E, 0, -1, 293, 105, 0.05, Source::NOTED, -1, "same data as for elemental titanium"},
    {2833, G3, E, 0, -1, 293, 105, 0.05, Source::NOTED, -1, "same data as for elemental titanium"},
    {2834, G4, RES, 0, 0, 293, 6.0e-7, 0.10, Source::QUOTED},
};

}  // namespace

TEST(TiAlloysP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == Source::NONE && grades().expectAgrees(c)) ++checked;
  EXPECT_EQ(26, checked);
}

TEST(TiAlloysP01_HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != Source::NONE) grades().expectSourcesOwn(c);
}

TEST(TiAlloysP01_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, MTE, CTE, K, DIF, CP, E, G, NU, B, RES, COND, UTS, YS, EL, SS, SN, RUPTURE, CREEP, IC, RATE});
}

// Strength falls with temperature, the flow stress rises with strain and
// the S-N stress falls with the number of cycles; creep stresses fall with
// time (and with the Larson-Miller parameter), rise with the creep rate and
// with the strain of an isochronous curve.  The elongation of
// commercially pure titanium is not monotonic below room temperature
// (twinning makes it highest near 77 K), so it is sampled for sign only.
TEST(TiAlloysP01_HandbookValues, SuppliedCurvesRunTheRightWay) {
  grades().expectTrend(UTS, -1, 0.002, 1e9);
  grades().expectTrend(YS, -1, 0.002, 1e9);
  grades().expectTrend(SS, 1, 0.002, 1e9);
  grades().expectTrend(SN, -1, 0.002, 1e12);
  grades().expectTrend(RUPTURE, -1, 0.002, 1e12);
  // The creep curves of the sheet are nearly flat where they follow the
  // first part of their master curve: fit ripple of up to 1 %.  The
  // quadratic through the three measured points of the 1700 F anneal +
  // 10.9 % cold work bar at 1000 F tops out 0.8 % above its highest point.
  grades().expectTrend(CREEP, -1, 0.01, 1e12);
  grades().expectTrend(IC, 1, 0.01, 1e12);
  grades().expectTrend(RATE, 1, 0.01, 1e12);
  grades().expectYieldBelowTensile();
}

// Above room temperature the elongation of every lot rises (within fit
// ripple).  Grade 4's combined curve follows the quoted curve of its bar,
// which falls from 36 % at 589 K to 21 % at 720 K before it climbs to 72 %
// at 811 K: the source's own shape.
TEST(TiAlloysP01_HandbookValues, ElongationRisesAboveRoomTemperature) {
  grades().forEachSuppliedCurve({EL}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    if (m.getUniqueID() == 2834) return;
    const double lo = std::fmax(300, d.getTemperature(0)), hi = d.getTemperature(d.getNumOfEqu());
    double best = DataChecker::value(d, p, lo);
    for (int k = 1; k <= 100 && hi > lo; ++k) {
      const double v = DataChecker::value(d, p, lo + (hi - lo) * k / 100);
      EXPECT_GE(v, best * 0.995) << m.getFullName().text() << ", phase " << q << ", orientation " << r;
      best = std::fmax(best, v);
    }
  });
}
