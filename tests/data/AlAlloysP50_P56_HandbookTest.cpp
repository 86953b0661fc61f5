// Alloys 7079 to 201.0 (zDefineAlAlloysP50 to P56) against handbook
// values at room temperature and above, and their supplied curves against
// their plain trend.
#include <gtest/gtest.h>

#include "data/AlAlloysHandbookSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

constexpr int EL = DefinePropNames::PERCENT_ELONGATION, FSN = DefinePropNames::FATIGUE_S_N_CURVE,
              CS = DefinePropNames::CREEP_STRENGTH;

// ASM Handbook vol. 2, the aluminium-alloys data book and the military
// handbook: 7079 density 2.74 g/cm3 (2.72 stored), mean expansion of 7075
// 23.4e-6 1/K from 20 C to 100 C, modulus 71.7 GPa and shear modulus 26.9
// GPa; T6 538 MPa tensile and 469 MPa yield strength at room temperature,
// which the source's tensile strength after 10 h and yield after 10,000 h
// hold and the other holds keep; after 10,000 h at 100 C 469 MPa tensile
// strength (within 5%).
const Case ALLOY_7079[] = {
    {87, "7079", RHO, 0, -1, 293, 2.74, 0.01},  {87, "7079", MTE, 0, -1, 373, 23.4e-6, 0.02},
    {87, "7079", E, 0, -1, 293, 71.7, 0.01},    {87, "7079", G, 0, -1, 293, 26.9, 0.01},
    {87, "7079", UTS, 0, 1, 297, 538.0, 0.005}, {87, "7079", YS, 0, 4, 297, 469.0, 0.005},
    {87, "7079", UTS, 0, 4, 297, 538.0, 0.01},  {87, "7079", YS, 0, 1, 297, 469.0, 0.01},
    {87, "7079", UTS, 0, 0, 297, 538.0, 0.01},  {87, "7079", YS, 0, 0, 297, 469.0, 0.01},
    {87, "7079", UTS, 0, 4, 373, 469.0, 0.05},
};

// ASM Handbook vol. 2 and the producers' data: 7085 density 2.85 g/cm3.
const Case ALLOY_7085[] = {
    {10220, "7085", RHO, 0, -1, 293.15, 2.85, 0.005},
};

// ASM Handbook vol. 2 and the aluminium-alloys data book: 7175 density
// 2.80 g/cm3, mean expansion 23.4e-6 1/K from 20 C to 100 C, modulus 72
// GPa; T74 die forgings 524 MPa tensile and 455 MPa yield strength at room
// temperature (the source's forgings are stronger, within 7% and 13%), after
// 1,000 h at 150 C about 310 MPa tensile strength; T73511 extrusions
// about 530 MPa tensile strength, 11% elongation; smooth axial fatigue
// strength at 1E7 cycles, R = 0.1, near 300 MPa; 0.2% creep strength at
// 350 F after 100 h about 130 MPa.
const Case ALLOY_7175[] = {
    {88, "7175", RHO, 0, -1, 293, 2.80, 0.005}, {88, "7175", MTE, 0, -1, 373, 23.4e-6, 0.03},
    {88, "7175", E, 0, -1, 293, 72.0, 0.01},    {88, "7175", UTS, 2, 1, 293, 524.0, 0.07},
    {88, "7175", YS, 2, 0, 293, 455.0, 0.13},   {88, "7175", UTS, 2, 1, 423, 310.0, 0.01},
    {88, "7175", UTS, 0, 0, 293, 530.0, 0.01},  {88, "7175", EL, 0, 0, 293, 11.0, 0.1},
    {88, "7175", FSN, 0, 0, 1e7, 300.0, 0.02},  {88, "7175", CS, 0, 1, 100, 130.0, 0.02},
};

// ASM Handbook vol. 2 and the aluminium-alloys data book: 7178 density
// 2.83 g/cm3, mean expansion 23.4e-6 1/K from 20 C to 100 C, modulus 71.7
// GPa and shear modulus 26.9 GPa; T6 607 MPa tensile and 538 MPa yield
// strength at room temperature, whatever the hold.
const Case ALLOY_7178[] = {
    {89, "7178", RHO, 0, -1, 293, 2.83, 0.005}, {89, "7178", MTE, 0, -1, 373, 23.4e-6, 0.02},
    {89, "7178", E, 0, -1, 293, 71.7, 0.01},    {89, "7178", G, 0, -1, 293, 26.9, 0.01},
    {89, "7178", UTS, 0, 1, 297, 607.0, 0.01},  {89, "7178", YS, 0, 1, 297, 538.0, 0.01},
    {89, "7178", UTS, 0, 0, 297, 607.0, 0.01},  {89, "7178", YS, 0, 2, 297, 538.0, 0.01},
};

// Aluminium's specific heat (0.481 J/g-K at 100 K, 0.797 at 200 K), which
// the 7xxx alloys follow within 6% at low temperatures, the density and
// modulus of the aluminium-zinc alloys (2.82 g/cm3, 71.7 GPa): 7249's
// extrusions, whose longitudinal modulus in compression the source gives
// as 66 GPa for the 0.75 inch diameter.
const Case ALLOY_7249[] = {
    {90, "7249", CP, 0, 0, 100, 0.481 / 4.184, 0.05},
    {90, "7249", CP, 0, 0, 200, 0.797 / 4.184, 0.06},
    {90, "7249", RHO, 0, -1, 293.15, 2.82, 0.015},
    {90, "7249", E, 0, 0, 293.15, 71.7, 0.04},
    {90, "7249", E, 0, 2, 293.15, 71.7, 0.05, HandbookCheck::Source::STATED},
};

// 7085's density of 2.85 g/cm3, the mean expansion of the 7xxx alloys from
// 20 C (23.4e-6 1/K to 100 C, 25.2e-6 to 300 C), the specific heat of 7075
// (0.96 J/g-K) and the conductivity of 7050 (1.57 W/cm-K) at room
// temperature: the article's own density, expansion at 300 C, specific heat
// and conductivity lie above them or below.
const Case ALLOY_7A85[] = {
    {3142, "7A85", MTE, 0, -1, 373.15, 23.4e-6, 0.05},
    {3142, "7A85", RHO, 0, -1, 293, 2.85, 0.01, HandbookCheck::Source::QUOTED},
    {3142, "7A85", MTE, 0, -1, 573.15, 25.2e-6, 0.05, HandbookCheck::Source::QUOTED},
    {3142, "7A85", CP, 0, -1, 293, 0.96 / 4.184, 0.03, HandbookCheck::Source::QUOTED},
    {3142, "7A85", K, 0, -1, 293, 1.57, 0.1, HandbookCheck::Source::QUOTED},
};

// ASM Handbook vol. 2 and the aluminium-alloys data book: 7475 density
// 2.81 g/cm3, mean expansion 23.4e-6 1/K from 20 C to 100 C, modulus 70.3
// GPa; T61 sheet 565 MPa tensile and 490 MPa yield strength, T761 sheet
// 525 and 448 MPa, T7351 plate 490 and 414 MPa with 13% elongation at
// room temperature; 7075-T6 after 10,000 h at 100 C 483 MPa tensile
// strength, which 7475-T61 sheet keeps within 5%.
const Case ALLOY_7475[] = {
    {91, "7475", RHO, 0, -1, 293, 2.81, 0.005}, {91, "7475", MTE, 0, -1, 373, 23.4e-6, 0.02},
    {91, "7475", E, 0, -1, 293, 70.3, 0.01},    {91, "7475", UTS, 0, 1, 293, 565.0, 0.03},
    {91, "7475", YS, 0, 1, 293, 490.0, 0.01},   {91, "7475", UTS, 1, 0, 293, 525.0, 0.01},
    {91, "7475", YS, 1, 2, 293, 448.0, 0.02},   {91, "7475", UTS, 2, 0, 293, 490.0, 0.02},
    {91, "7475", YS, 2, 0, 293, 414.0, 0.04},   {91, "7475", EL, 2, 0, 293, 13.0, 0.04},
    {91, "7475", UTS, 0, 2, 373, 483.0, 0.05},
};

// ASM Handbook vol. 2 and the aluminium-alloys data book: 8090 density
// 2.55 g/cm3, modulus 77 GPa, conductivity of the peak-aged alloy about
// 0.93 W/cm-K and specific heat 0.93 J/g-K at room temperature, T8771
// plate about 480 MPa tensile and 425 MPa yield strength, and about 400
// MPa tensile strength at 150 C.
const Case ALLOY_8090[] = {
    {92, "8090", RHO, 0, -1, 293, 2.55, 0.001}, {92, "8090", E, 0, -1, 293, 77.0, 0.01},
    {92, "8090", K, 0, 1, 293, 0.93, 0.05},     {92, "8090", CP, 0, -1, 293, 0.93 / 4.184, 0.05},
    {92, "8090", UTS, 2, 0, 293, 480.0, 0.02},  {92, "8090", YS, 2, 0, 293, 425.0, 0.03},
    {92, "8090", UTS, 2, 0, 423, 400.0, 0.05},
};

// ASM Handbook vol. 2: the modulus of cast 201.0, 71 GPa at room
// temperature; 201.0-T7 castings 469 MPa tensile and 414 MPa yield strength
// and 5.5% elongation at room temperature, keeping about 430 MPa tensile
// strength after 0.5 h at 150 C.
const Case ALLOY_201[] = {
    {94, "201.0", E, 0, -1, 293, 71.0, 0.01},   {94, "201.0", UTS, 0, 0, 293, 469.0, 0.005},
    {94, "201.0", YS, 0, 0, 293, 414.0, 0.005}, {94, "201.0", EL, 0, 0, 293, 5.5, 0.01},
    {94, "201.0", UTS, 0, 0, 422, 430.0, 0.01},
};

const HandbookCheck::Family& p50() { return AlAlloysTest::handbookClass(50); }
const HandbookCheck::Family& p51() { return AlAlloysTest::handbookClass(51); }
const HandbookCheck::Family& p52() { return AlAlloysTest::handbookClass(52); }
const HandbookCheck::Family& p53() { return AlAlloysTest::handbookClass(53); }
const HandbookCheck::Family& p54() { return AlAlloysTest::handbookClass(54); }
const HandbookCheck::Family& p55() { return AlAlloysTest::handbookClass(55); }
const HandbookCheck::Family& p56() { return AlAlloysTest::handbookClass(56); }

}  // namespace

TEST(AlAlloysP50_P56Handbook, ValuesAgreeWithTheHandbook) {
  AlAlloysTest::expectHandbookCases(p50(), ALLOY_7079);
  AlAlloysTest::expectHandbookCases(p51(), ALLOY_7085);
  AlAlloysTest::expectHandbookCases(p52(), ALLOY_7175);
  AlAlloysTest::expectHandbookCases(p53(), ALLOY_7178);
  AlAlloysTest::expectHandbookCases(p54(), ALLOY_7249);
  AlAlloysTest::expectHandbookCases(p54(), ALLOY_7A85);
  AlAlloysTest::expectHandbookCases(p55(), ALLOY_7475);
  AlAlloysTest::expectHandbookCases(p56(), ALLOY_8090);
  AlAlloysTest::expectHandbookCases(p56(), ALLOY_201);
}

// 7079: strength falls with temperature to 370 C, rupture and creep
// strength with time, the S-N curves with cycles; the density falls as
// the metal warms, the shear and bulk modulus fall; the 28 supplied
// isochronous curves stay positive and rise with strain.
TEST(AlAlloysP50_P56Handbook, TheTrendsOf7079) {
  const HandbookCheck::Family& f = p50();
  // (the strengths after 0.5 h, which take the source's near-flat 10 h
  // tensile strength below 373 K, rise there by up to 0.35%)
  f.expectTrend(UTS, -1, 0.0035, 643.16);
  f.expectTrend(YS, -1, 0.0035, 643.16);
  f.expectTrend(DefinePropNames::STRESS_RUPTURE, -1, 0.0, 1000);
  f.expectTrend(DefinePropNames::CREEP_STRENGTH, -1, 0.0, 1000);
  f.expectTrend(DefinePropNames::FATIGUE_S_N_CURVE, -1, 0.0, 1e8);
  f.expectTrend(DefinePropNames::DENSITY, -1, 0.001, 700);
  f.expectTrend(G, -1, 0.001, 773.16);
  f.expectTrend(B, -1, 0.001, 773.16);
  f.expectNonNegative({UTS, YS, DefinePropNames::STRESS_RUPTURE, DefinePropNames::CREEP_STRENGTH,
                       DefinePropNames::FATIGUE_S_N_CURVE, G, B});
  AlAlloysTest::expectSuppliedIsochronousCurvesRise(f, 28);
}

// 7175: strength falls with temperature to 230 C, rupture and creep
// strength with time, the S-N curves with cycles; the density falls and
// the coefficient of expansion rises as the metal warms, the shear and
// bulk modulus fall; elongation of the extrusions rises.
TEST(AlAlloysP50_P56Handbook, TheTrendsOf7175) {
  const HandbookCheck::Family& f = p52();
  AlAlloysTest::expectHeldCreepAndExpansionTrends(f);
  f.expectTrend(DefinePropNames::COMP_YIELD_STRENGTH, -1, 0.0, 450);
  f.expectTrend(EL, 1, 0.0, 450);
  f.expectYieldBelowTensile();
  f.expectTrend(G, -1, 0.001, 773.16);
  f.expectTrend(B, -1, 0.001, 773.16);
  f.expectNonNegative({UTS, YS, DefinePropNames::COMP_YIELD_STRENGTH, EL, DefinePropNames::STRESS_RUPTURE,
                       DefinePropNames::CREEP_STRENGTH, DefinePropNames::FATIGUE_S_N_CURVE, G, B});
}

// 7178: strength falls with temperature to 370 C, yield below tensile,
// rupture and creep strength with time, the S-N curves with cycles; the
// density falls and the coefficient of expansion rises as the metal warms;
// the elastic, shear and bulk modulus fall and stay positive; the 17
// supplied isochronous curves stay positive and rise with strain.
TEST(AlAlloysP50_P56Handbook, TheTrendsOf7178) {
  const HandbookCheck::Family& f = p53();
  AlAlloysTest::expectHeldCreepAndExpansionTrends(f);
  f.expectTrend(E, -1, 0.001, 773.16);
  f.expectTrend(G, -1, 0.001, 773.16);
  f.expectTrend(B, -1, 0.001, 773.16);
  f.expectNonNegative(
      {UTS, YS, E, G, B, DefinePropNames::DENSITY, DefinePropNames::CTE, DefinePropNames::STRESS_RUPTURE, CS, FSN});
  AlAlloysTest::expectSuppliedIsochronousCurvesRise(f, 17);
}

// 7249 and 7A85: every curve is the article's or handbook's own but 7A85's
// diffusivity, which stays positive over its range.
TEST(AlAlloysP50_P56Handbook, TheSuppliedDiffusivityOf7A85) {
  const HandbookCheck::Family& f = p54();
  f.expectNonNegative({DIF});
  int supplied = 0;
  f.forEachSuppliedCurve({DIF, CP, K, RHO, DLL, CTE, MTE, DefinePropNames::COMP_TRUE_STRESS_STRAIN, FSN,
                          DefinePropNames::TRUE_STRESS_TRUE_STRAIN},
                         [&](const Material&, int p, int, int, const BlockOfData&) {
                           ++supplied;
                           EXPECT_EQ(DIF, p);
                         });
  EXPECT_EQ(1, supplied);
}

// 7475: strength falls with temperature to 540 C after every hold and to
// 260 C for the plate, yield below tensile, elongation rises; rupture
// and creep strength fall with time and with the parameter, the S-N
// curves with cycles; stress rises with strain on every supplied
// stress-strain curve and on the 29 supplied isochronous curves; the
// density falls and the coefficient of expansion rises as the metal warms,
// the shear and bulk modulus fall.
TEST(AlAlloysP50_P56Handbook, TheTrendsOf7475) {
  const HandbookCheck::Family& f = p55();
  f.expectTrend(UTS, -1, 0.0, 813.16);
  f.expectTrend(YS, -1, 0.0, 813.16);
  f.expectTrend(DefinePropNames::COMP_YIELD_STRENGTH, -1, 0.0, 533.16);
  f.expectTrend(EL, 1, 0.0, 533.16);
  f.expectYieldBelowTensile();
  f.expectTrend(DefinePropNames::STRESS_RUPTURE, -1, 0.0, 1000);
  f.expectTrend(CS, -1, 0.0, 1000);
  f.expectTrend(FSN, -1, 0.0, 1e7);
  f.expectTrend(DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 1, 0.0, 1.44);
  f.expectTrend(DefinePropNames::CTE, 1, 0.001, 573.16);
  f.expectTrend(DefinePropNames::DENSITY, -1, 0.001, 573.16);
  f.expectTrend(G, -1, 0.001, 773.16);
  f.expectTrend(B, -1, 0.001, 773.16);
  f.expectNonNegative({UTS, YS, DefinePropNames::COMP_YIELD_STRENGTH, EL, DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
                       DefinePropNames::STRESS_RUPTURE, CS, FSN, G, B});
  AlAlloysTest::expectSuppliedIsochronousCurvesRise(f, 29);
}

// 8090: tensile and yield strength fall as the metal warms from 4 K, yield
// below tensile; the conductivity rises with temperature and the
// diffusivity stays positive; the S-N curve falls with cycles and the
// stress-strain curve rises with strain; shear and bulk modulus fall.
TEST(AlAlloysP50_P56Handbook, TheTrendsOf8090) {
  const HandbookCheck::Family& f = p56();
  f.expectTrend(UTS, -1, 0.0, 533.16);
  f.expectTrend(YS, -1, 0.0, 533.16);
  f.expectYieldBelowTensile();
  f.expectTrend(K, 1, 0.0, 403.16);
  f.expectTrend(FSN, -1, 0.0, 1e7);
  f.expectTrend(DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 1, 0.0, 0.1);
  f.expectTrend(G, -1, 0.001, 773.16);
  f.expectTrend(B, -1, 0.001, 773.16);
  f.expectNonNegative({UTS, YS, EL, K, DIF, FSN, DefinePropNames::TRUE_STRESS_TRUE_STRAIN, E, G, B});
}

// 201.0: tensile, yield and compressive yield strength fall with
// temperature to 260 C and the elongation rises; the S-N curves fall with
// cycles, rupture and creep strength with time; the 13 supplied
// isochronous curves stay positive and rise with strain.
TEST(AlAlloysP50_P56Handbook, TheTrendsOf201) {
  const HandbookCheck::Family& f = p56();
  f.expectTrend(UTS, -1, 0.0, 533.16, {}, {94});
  f.expectTrend(YS, -1, 0.0, 533.16, {}, {94});
  f.expectTrend(DefinePropNames::COMP_YIELD_STRENGTH, -1, 0.0, 533.16, {}, {94});
  f.expectTrend(EL, 1, 0.0, 533.16, {}, {94});
  f.expectTrend(FSN, -1, 0.0, 1e7, {}, {94});
  f.expectTrend(DefinePropNames::STRESS_RUPTURE, -1, 0.0, 1000, {}, {94});
  f.expectTrend(CS, -1, 0.0, 1000, {}, {94});
  f.expectNonNegative({DefinePropNames::COMP_YIELD_STRENGTH, DefinePropNames::STRESS_RUPTURE, CS});
  AlAlloysTest::expectSuppliedIsochronousCurvesRise(f, 13);
}

// 8280: the strength of both tempers falls with temperature after every
// hold, yield below tensile (checked with 8090's above).
TEST(AlAlloysP50_P56Handbook, TheTrendsOf8280) {
  const HandbookCheck::Family& f = p56();
  f.expectTrend(UTS, -1, 0.0, 478.16, {}, {93});
  f.expectTrend(YS, -1, 0.0, 478.16, {}, {93});
}
