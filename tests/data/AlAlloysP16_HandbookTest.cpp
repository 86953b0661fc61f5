// Aluminium alloy 2219 against handbook values of its tempers, and its
// supplied curves against their plain trends.
#include <gtest/gtest.h>

#include "data/AlAlloysHandbookSupport.h"
#include "data/AlAlloysP16_Support.h"
#include "support/DataTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;
using HandbookCheck::Source;

const HandbookCheck::Family& alloy() { return AlAlloysTest::handbookClass(16); }

constexpr int SR = DefinePropNames::STRESS_RUPTURE, FSN = DefinePropNames::FATIGUE_S_N_CURVE,
              FEN = DefinePropNames::FATIGUE_E_N_CURVE, SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
              CS = DefinePropNames::CREEP_STRENGTH, IC = DefinePropNames::ISOCHRONOUS_CREEP;

// ASM Handbook vol. 2 and the aluminium-alloys data book: 2219 density
// 2.84 g/cm3, modulus 73.8 GPa, mean expansion 22.3e-6 1/K from 20 C to
// 100 C, specific heat 864 J/kg-K, thermal conductivity 121 W/m-K (T8
// tempers) and diffusivity k / (rho cp) 0.49 cm2/s at 25 C; electrical
// conductivity 44% IACS (O) and 30% IACS (T62, T8); typical tensile and yield
// strengths O 175 / 75 MPa, T37 395 / 315, T62 415 / 290, T81 and T851
// 455 / 350, T8511 440 / 330; T851 after 10,000 h 370 MPa at 150 C and about
// 160 at 315 C; 2219-T851 plate at 20 K 660 MPa; 1000 h rupture strength of
// the T8 tempers about 200 MPa at 300 F, 175 at 400 F (T8511, T852) and 31 MPa at 600 F.  The T62 resistivity the
// source states is 5.23e-8 ohm-m, 33% IACS.
const Case CASES[] = {
    {40, "2219", RHO, 0, -1, 293, 2.84, 0.01},
    {40, "2219", E, 0, -1, 293, 73.8, 0.02},
    {40, "2219", MTE, 0, -1, 373, 22.3e-6, 0.03},
    {40, "2219", CP, 0, 0, 298, 0.2065, 0.02},
    {40, "2219", K, 0, 0, 298, 1.21, 0.03},
    {40, "2219", K, 0, 1, 298, 1.21, 0.03},
    {40, "2219", DIF, 0, 0, 298, 0.49, 0.04},
    {40, "2219", RES, 0, 0, 293, 1.7241e-8 / 0.44, 0.02},
    {40, "2219", RES, 0, 1, 293, 1.7241e-8 / 0.30, 0.05, Source::STATED},
    {40, "2219", UTS, 0, 0, 297, 175.0, 0.04},
    {40, "2219", YS, 0, 0, 297, 75.0, 0.02},
    {40, "2219", UTS, 0, 1, 297, 395.0, 0.02},
    {40, "2219", YS, 0, 1, 297, 315.0, 0.02},
    {40, "2219", UTS, 0, 2, 297, 455.0, 0.02},
    {40, "2219", YS, 0, 2, 297, 350.0, 0.02},
    {40, "2219", UTS, 0, 3, 297, 455.0, 0.02},
    {40, "2219", YS, 0, 3, 297, 350.0, 0.02},
    {40, "2219", UTS, 0, 4, 297, 440.0, 0.02},
    {40, "2219", YS, 0, 4, 297, 330.0, 0.02},
    {40, "2219", UTS, 0, 5, 297, 415.0, 0.02},
    {40, "2219", YS, 0, 5, 297, 290.0, 0.02},
    {40, "2219", UTS, 0, 2, 423, 370.0, 0.03},
    {40, "2219", UTS, 0, 2, 588, 160.0, 0.1},
    {40, "2219", UTS, 0, 2, 20, 660.0, 0.02},
    {40, "2219", SR, 8, 2, 1000, 200.0, 0.15},
    {40, "2219", SR, 9, 0, 1000, 175.0, 0.15},
    {40, "2219", SR, 10, 0, 1000, 175.0, 0.15},
    {40, "2219", SR, 1, 5, 1000, 31.0, 0.1},
};

}  // namespace

TEST(AlAlloysP16Handbook, ValuesAgreeWithTheHandbook) {
  EXPECT_EQ(int(sizeof(CASES) / sizeof(CASES[0])) - 1, alloy().expectAgreeingUnsourced(CASES));
  alloy().expectSourcesOwnOf(CASES);
}

// Strengths fall with temperature, rupture, creep and fatigue stresses and
// strains with time and cycles, and true and isochronous stresses rise with
// strain; the yield lies
// below the tensile strength; no supplied curve goes below zero.  On the pieces worked out
// here dL/L, the expansion coefficients and the specific heat rise and the
// density falls (the quoted pieces below keep the source's own ripple: its
// coefficient is negative under 36 K, its density peaks at 24 K).
TEST(AlAlloysP16Handbook, SuppliedCurvesFollowTheirTrend) {
  using AlAlloy2219::CYS;
  using AlAlloy2219::UTS;
  using AlAlloy2219::YS;
  alloy().expectNonNegative({RHO, K, CP, DIF, UTS, YS, CYS, SR, FSN, FEN, SSC, CS, IC});
  alloy().expectYieldBelowTensile();
  alloy().forEachSuppliedCurve(
      {UTS, YS, CYS, SR, FSN, FEN, SSC, CS, IC}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
        // The T62 sheet's 0.2% master curve follows the quoted 0.1% one, which
        // rises by 0.3% at its low end.
        const double slack = d.getEquationType() == 6 ? 0.005 : 1e-6;
        HandbookCheck::Family::expectMonotone(m, p, q, r, d, p != SSC && p != IC, slack, NAN, p != IC);
      });
  const struct {
    int property, orientation;
    double from, to;
    int direction;
  } pieces[] = {{DLL, -1, 88, 811, 1},
                {CTE, -1, 255, 811, 1},
                {MTE, -1, 311, 811, 1},
                {RHO, -1, 366, 811, -1},
                {CP, 0, 1, 400, 1}};
  const Material& m = alloy().materials()[0];
  for (const auto& c : pieces) {
    const BlockOfData* d = DataTest::dataSet(m, c.property, 0, c.orientation);
    ASSERT_NE(nullptr, d) << c.property;
    double last = DataChecker::value(*d, c.property, c.from);
    for (double T = c.from + 1; T <= c.to; T += 1) {
      const double v = DataChecker::value(*d, c.property, T);
      EXPECT_GT(c.direction * (v - last), 0.0) << c.property << " at " << T;
      last = v;
    }
  }
}
