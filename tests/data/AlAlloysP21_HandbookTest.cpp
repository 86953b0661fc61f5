// Aluminium alloys 3105, 4032 and 4047 against handbook values at room
// temperature and above, and their supplied curves against their plain
// trend.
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
// 0.665 cm2/s; 4032-T6 after 10,000 h at temperature 380 MPa tensile and
// 315 MPa yield at room temperature, 255 and 230 MPa at 150 C, 55 and 35
// MPa at 260 C; the aluminium-12% silicon alloys (4047, A413) density 2.66
// g/cm3 and mean expansion 20.4e-6 1/K from 20 C to 100 C, and 4047's
// specific heat about 880 J/kg-K at room temperature, aluminium's and
// silicon's by their shares.
const Case CASES[] = {
    {45, "3105", RHO, 0, -1, 293, 2.72, 0.01},      {45, "3105", E, 0, -1, 293, 69.0, 0.03},
    {45, "3105", MTE, 0, -1, 373, 23.6e-6, 0.02},   {45, "3105", MTE, 0, -1, 573, 25.5e-6, 0.03},
    {45, "3105", G, 0, -1, 293, 26.0, 0.03},        {45, "3105", NU, 0, -1, 293, 0.33, 0.03},
    {46, "4032", RHO, 0, -1, 293, 2.68, 0.01},      {46, "4032", E, 0, -1, 293, 79.0, 0.02},
    {46, "4032", MTE, 0, -1, 373, 19.4e-6, 0.02},   {46, "4032", MTE, 0, -1, 573, 21.0e-6, 0.03},
    {46, "4032", K, 0, -1, 293, 1.54, 0.03},        {46, "4032", CP, 0, -1, 293, 0.2065, 0.03},
    {46, "4032", DIF, 0, -1, 293, 0.665, 0.03},     {46, "4032", UTS, 0, 4, 298, 380.0, 0.02},
    {46, "4032", YS, 0, 4, 298, 315.0, 0.02},       {46, "4032", UTS, 0, 4, 423, 255.0, 0.03},
    {46, "4032", YS, 0, 4, 423, 230.0, 0.03},       {46, "4032", UTS, 0, 4, 533, 55.0, 0.05},
    {46, "4032", YS, 0, 4, 533, 35.0, 0.05},        {3003, "4047", RHO, 0, -1, 293, 2.66, 0.01},
    {3003, "4047", MTE, 0, -1, 373, 20.4e-6, 0.03}, {3003, "4047", CP, 0, -1, 293, 0.2103, 0.03},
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

// Each supplied rupture and creep-strength curve falls with time, each S-N
// curve with cycles; the held strengths fall with temperature.
TEST(AlAlloysP21Handbook, StrengthFallsWithTimeAndTemperature) {
  alloy().expectTrend(DefinePropNames::STRESS_RUPTURE, -1, 0.0, 1000);
  alloy().expectTrend(DefinePropNames::CREEP_STRENGTH, -1, 0.0, 1000);
  alloy().expectTrend(DefinePropNames::FATIGUE_S_N_CURVE, -1, 0.0, 1e8);
  alloy().expectTrend(UTS, -1, 0.001, 643.16);
  alloy().expectTrend(YS, -1, 0.001, 643.16);
}

// The supplied isochronous curves stay positive and rise with strain, the
// yield stays below the tensile strength, and the hot-compression curves
// stay positive.
TEST(AlAlloysP21Handbook, SuppliedCurvesKeepTheirSign) {
  AlAlloysTest::expectSuppliedIsochronousCurvesRise(alloy(), 14);
  alloy().expectNonNegative({DefinePropNames::COMP_TRUE_STRESS_STRAIN});
}
