// Aluminium-magnesium-silicon alloys 6063 (one class), 6066, 6070, 6082 and
// 6086 (the next) against handbook values at room temperature
// and above, and their supplied curves against their plain trend.
#include <gtest/gtest.h>

#include "data/AlAlloysHandbookSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

// ASM Handbook vol. 2 and the aluminium-alloys data book: 6063 density 2.69
// g/cm3, modulus 68.9 GPa, mean expansion 23.4e-6 1/K from 20 C to 100 C,
// thermal conductivity about 200 W/m-K and resistivity 3.1e-8 ohm-m (55%
// IACS) at room temperature; after 10,000 h at room temperature T5 185 MPa
// tensile and 145 MPa yield, T6 241 and 214 MPa, the O temper 90 MPa
// tensile; T5 140 and 124 MPa at 150 C, T6 145 MPa tensile at 150 C and
// 62 MPa at 205 C.  The source's T1 temper holds 220 MPa at room
// temperature where the handbook's T1 has 150 MPa.
const Case ALLOY_6063[] = {
    {71, "6063", RHO, 0, -1, 293, 2.69, 0.01},
    {71, "6063", MTE, 0, -1, 373, 23.4e-6, 0.01},
    {71, "6063", E, 0, -1, 293, 68.9, 0.01},
    {71, "6063", K, 0, 0, 300, 2.00, 0.03},
    {71, "6063", RES, 0, -1, 293, 3.1e-8, 0.03},
    {71, "6063", UTS, 2, 0, 298, 185.0, 0.02},
    {71, "6063", YS, 2, 0, 298, 145.0, 0.02},
    {71, "6063", UTS, 4, 0, 298, 241.0, 0.02},
    {71, "6063", YS, 4, 0, 298, 214.0, 0.02},
    {71, "6063", UTS, 0, 0, 298, 90.0, 0.01},
    {71, "6063", UTS, 2, 0, 423, 140.0, 0.03},
    {71, "6063", YS, 2, 0, 423, 124.0, 0.03},
    {71, "6063", UTS, 4, 0, 423, 145.0, 0.05},
    {71, "6063", UTS, 3, 0, 478, 62.0, 0.05},
    {71, "6063", UTS, 1, 0, 298, 150.0, 0.05, HandbookCheck::Source::QUOTED},
};

// ASM Handbook vol. 2 and the aluminium-alloys data book: 6061, whose
// physical data 6066 and 6070 take, density 2.70 g/cm3, mean expansion
// 23.6e-6 1/K from 20 C to 100 C, modulus 68.9 GPa; 6066 T6 395 MPa
// tensile and 360 MPa yield, 6070 T6 380 and 350 MPa at room temperature;
// 6082 density 2.70 g/cm3, modulus 70 GPa, thermal conductivity of the T6
// temper 172 W/m-K and resistivity 3.8e-8 ohm-m; 6086, of the same family
// with more silicon, the 6xxx density 2.70 g/cm3 and modulus 69 to 70 GPa,
// where its tested extrusion states 74.4 GPa.
const Case ALLOYS_6066_TO_6086[] = {
    {72, "6066", RHO, 0, -1, 293, 2.70, 0.01},       {72, "6066", MTE, 0, -1, 373, 23.6e-6, 0.02},
    {72, "6066", E, 0, -1, 293, 68.9, 0.01},         {72, "6066", UTS, 0, 2, 298, 395.0, 0.02},
    {72, "6066", YS, 0, 2, 298, 360.0, 0.02},        {72, "6066", UTS, 0, 0, 298, 395.0, 0.02},
    {73, "6070", RHO, 0, -1, 293, 2.70, 0.01},       {73, "6070", UTS, 0, 1, 298, 380.0, 0.02},
    {73, "6070", YS, 0, 1, 298, 350.0, 0.02},        {73, "6070", UTS, 0, 0, 298, 380.0, 0.02},
    {12796, "6082", RHO, 0, -1, 293.15, 2.70, 0.01}, {12796, "6082", E, 0, -1, 293.15, 70.0, 0.01},
    {12796, "6082", K, 0, 1, 293.15, 1.72, 0.02},    {12796, "6082", RES, 0, 1, 293.15, 3.8e-8, 0.04},
    {15146, "6086", RHO, 0, -1, 293.15, 2.70, 0.01}, {15146, "6086", E, 0, -1, 293.15, 70.0, 0.02, S},
};

// ASM Handbook vol. 2 and the aluminium-alloys data book: 6101 density 2.69
// g/cm3, mean expansion 23.4e-6 1/K from 20 C to 100 C, modulus 68.9 GPa;
// the T6 temper after 10,000 h 221 MPa tensile and 193 MPa yield at room
// temperature, 193 and 172 MPa at 100 C, 145 MPa tensile at 150 C, 70 and
// 48 MPa at 205 C, 33 and 23 MPa at 260 C.
const Case ALLOY_6101[] = {
    {74, "6101", RHO, 0, -1, 293, 2.69, 0.01}, {74, "6101", MTE, 0, -1, 373, 23.4e-6, 0.01},
    {74, "6101", E, 0, -1, 293, 68.9, 0.01},   {74, "6101", UTS, 0, 0, 297, 221.0, 0.02},
    {74, "6101", YS, 0, 0, 297, 193.0, 0.02},  {74, "6101", UTS, 0, 0, 373, 193.0, 0.02},
    {74, "6101", YS, 0, 0, 373, 172.0, 0.02},  {74, "6101", UTS, 0, 0, 423, 145.0, 0.02},
    {74, "6101", UTS, 0, 0, 478, 70.0, 0.02},  {74, "6101", YS, 0, 0, 478, 48.0, 0.02},
    {74, "6101", UTS, 0, 0, 533, 33.0, 0.02},  {74, "6101", YS, 0, 0, 533, 23.0, 0.02},
};

const HandbookCheck::Family& alloy6063() { return AlAlloysTest::handbookClass(37); }

}  // namespace

TEST(AlAlloysP37_P39Handbook, ValuesAgreeWithTheHandbook) {
  AlAlloysTest::expectHandbookCases(alloy6063(), ALLOY_6063);
  AlAlloysTest::expectHandbookCases(AlAlloysTest::handbookClass(38), ALLOYS_6066_TO_6086);
  AlAlloysTest::expectHandbookCases(AlAlloysTest::handbookClass(39), ALLOY_6101);
}

// Strength falls with temperature and the yield lies below the tensile
// strength, rupture and creep strength fall with time and the S-N curves
// with cycles; the metal expands faster and grows less dense as it warms;
// the resistivity rises and the conductivity and stress-strain curves stay
// positive.
TEST(AlAlloysP37_P39Handbook, StrengthFallsExpansionRises) {
  const HandbookCheck::Family& f = alloy6063();
  AlAlloysTest::expectHeldCreepAndExpansionTrends(f);
  f.expectYieldBelowTensile();
  f.expectTrend(RES, 1, 0.0, 300);
  f.expectNonNegative({K, RES, DefinePropNames::TRUE_STRESS_TRUE_STRAIN, DefinePropNames::COMP_TRUE_STRESS_STRAIN});
}

// The 113 supplied isochronous curves of 6063 stay positive and rise with
// strain.
TEST(AlAlloysP37_P39Handbook, SuppliedIsochronousCurvesRise) {
  AlAlloysTest::expectSuppliedIsochronousCurvesRise(alloy6063(), 113);
}

// 6101's supplied strength, rupture and creep curves keep their plain
// trends, and its 175 supplied isochronous curves stay positive and rise
// with strain.
TEST(AlAlloysP37_P39Handbook, SuppliedCurvesOf6101) {
  const HandbookCheck::Family& f = AlAlloysTest::handbookClass(39);
  AlAlloysTest::expectHeldCreepAndExpansionTrends(f);
  AlAlloysTest::expectSuppliedIsochronousCurvesRise(f, 175);
}
