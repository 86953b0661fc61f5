// Aluminium alloys 3105 and 4032 against handbook values at room temperature and
// above.
#include <gtest/gtest.h>

#include "data/AlAlloysHandbookSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const HandbookCheck::Family& alloy() { return AlAlloysTest::handbookClass(21); }

// ASM Handbook vol. 2 and the aluminium-alloys data book: 3105 density 2.72
// g/cm3, modulus 69 GPa, mean expansion 23.6e-6 1/K from 20 C to 100 C and
// about 25.5e-6 1/K to 300 C, a shear modulus of about 26 GPa; 4032
// density 2.68 g/cm3, modulus 79 GPa, mean expansion 19.4e-6 1/K from 20 C
// to 100 C and 21.0e-6 1/K to 300 C, thermal conductivity 154 W/m-K and
// specific heat 864 J/kg-K at room temperature, so a diffusivity of about
// 0.665 cm2/s.
const Case CASES[] = {
    {45, "3105", RHO, 0, -1, 293, 2.72, 0.01},    {45, "3105", E, 0, -1, 293, 69.0, 0.03},
    {45, "3105", MTE, 0, -1, 373, 23.6e-6, 0.02}, {45, "3105", MTE, 0, -1, 573, 25.5e-6, 0.03},
    {45, "3105", G, 0, -1, 293, 26.0, 0.03},      {45, "3105", NU, 0, -1, 293, 0.33, 0.03},
    {46, "4032", RHO, 0, -1, 293, 2.68, 0.01},    {46, "4032", E, 0, -1, 293, 79.0, 0.02},
    {46, "4032", MTE, 0, -1, 373, 19.4e-6, 0.02}, {46, "4032", MTE, 0, -1, 573, 21.0e-6, 0.03},
    {46, "4032", K, 0, -1, 293, 1.54, 0.03},      {46, "4032", CP, 0, -1, 293, 0.2065, 0.03},
    {46, "4032", DIF, 0, -1, 293, 0.665, 0.03},
};

}  // namespace

TEST(AlAlloysP21Handbook, ValuesAgreeWithTheHandbook) { AlAlloysTest::expectHandbookCases(alloy(), CASES); }

// The metals expand faster and grow less dense as they warm, 4032 conducts
// better and holds more heat; the elastic constants fall.
TEST(AlAlloysP21Handbook, ExpansionRisesModuliFall) {
  alloy().expectTrend(CTE, 1, 0.001, 573.16);
  alloy().expectTrend(RHO, -1, 0.001, 573.16);
  alloy().expectTrend(E, -1, 0.001, 773.16);
  alloy().expectTrend(G, -1, 0.001, 773.16);
  alloy().expectTrend(K, 1, 0.001, 673.15);
  alloy().expectTrend(CP, 1, 0.001, 673.15);
}

// Each supplied rupture curve falls with time, each S-N curve with cycles.
TEST(AlAlloysP21Handbook, RuptureAndFatigueStrengthFall) {
  alloy().expectTrend(DefinePropNames::STRESS_RUPTURE, -1, 0.0, 1000);
  alloy().expectTrend(DefinePropNames::FATIGUE_S_N_CURVE, -1, 0.0, 1e8);
}
