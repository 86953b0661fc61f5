// Ti - 4 Al - 4 Mn against well-established handbook values of the
// annealed alloy: room temperature and 700 F, the deviation that is the
// source's own, and every curve of the record sampled over its range for
// sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;

constexpr long UID = 2838;
const char* const TI44 = "Ti - 4 Al - 4 Mn (wt %)";

// Annealed Ti-4Al-4Mn (typical): density 4.51 g/cm3 (0.163 lb/in3), mean
// expansion 9.4e-6/K from room temperature to 373 K, specific heat
// 0.50 J/g-K, Young's modulus 110 GPa; annealed bar 1035 MPa tensile,
// 965 MPa yield, 15 % elongation at room temperature, about 755 MPa
// tensile at 700 F; Young's modulus about 86 GPa at 1000 F.
const HandbookCheck::Case CASES[] = {
    {UID, TI44, RHO, 0, -1, 293, 4.51, 0.01},
    {UID, TI44, MTE, 0, -1, 373, 9.4e-6, 0.05},
    {UID, TI44, CP, 0, -1, 293, 0.50 / 4.184, 0.03},
    {UID, TI44, E, 0, 0, 293, 110, 0.05},
    {UID, TI44, E, 0, 1, 293, 110, 0.05},
    {UID, TI44, UTS, 0, 0, 293, 1035, 0.05},
    {UID, TI44, YS, 0, 0, 293, 965, 0.05},
    {UID, TI44, P::PERCENT_ELONGATION, 0, 0, 293, 15, 0.15},
    {UID, TI44, UTS, 0, 0, 644.3, 755, 0.06},
    // The bar's own modulus in compression falls to 75.8 GPa at 811 K.
    {UID, TI44, E, 0, 1, 811, 86, 0.08, Q},
};

const HandbookCheck::Family& ti44() { return TiAlloysTest::auditedClass(15); }

TEST(TiAlloysP15_HandbookValues, ValuesAgreeOrAreTheSourcesOwn) { TiAlloysTest::expectHandbookCases(ti44(), CASES, 9); }

TEST(TiAlloysP15_HandbookValues, YieldBelowTensile) { ti44().expectYieldBelowTensile(); }

// Every curve of the record, sampled over its range: positive, and running
// the way its property runs.  Density, moduli, strengths and the electrical
// conductivity fall with temperature, the creep strength with time;
// expansion coefficients, thermal conductivity, specific heat, diffusivity
// and resistivity rise with temperature, the creep-rate stress with rate,
// dL/L (from zero at 293 K) and the isochronous stress (from zero) with
// temperature and strain.  The elongation is sampled for sign.
TEST(TiAlloysP15_HandbookValues, EveryCurveHasTheRightSignAndTrend) {
  const std::vector<int> falling = {
      RHO, E, UTS, YS, P::COMP_YIELD_STRENGTH, P::ELECTRICAL_CONDUCTIVITY, P::CREEP_STRENGTH};
  const std::vector<int> rising = {MTE, CTE, K, CP, DIF, RES, P::CREEP_RATE};
  const std::vector<int> fromZero = {DLL, P::ISOCHRONOUS_CREEP};
  const Material& m = ti44().materials()[0];
  ASSERT_EQ(UID, m.getUniqueID());
  EXPECT_EQ(58, TiAlloysTest::expectCurvesRunTheirWay(m, falling, rising, fromZero));
}

}  // namespace
