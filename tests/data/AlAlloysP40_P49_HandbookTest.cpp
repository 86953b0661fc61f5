// Aluminium-magnesium-silicon alloys 6110, 6111 and 6151 (one class), 6201
// and 6262 (one class each), 6351 and 6951 (one class) and the 7000-series
// alloys 7004, 7005, 7010 and 7021 (one class), 7039 and 7040 (one class),
// 7049 and 7050 (one class each), 7055, 7068 and 7072 (one class) and the
// first sets of 7075 against handbook values at room temperature and
// above, and their supplied curves against their plain trend.
#include <gtest/gtest.h>

#include "data/AlAlloysHandbookSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

constexpr int EL = DefinePropNames::PERCENT_ELONGATION, TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
              EN = DefinePropNames::FATIGUE_E_N_CURVE, SR = DefinePropNames::STRESS_RUPTURE;

// ASM Handbook vol. 2, the aluminium-alloys data book and the military
// handbook: 6110 density 2.71 g/cm3, mean expansion 23.4e-6 1/K from 20 C
// to 100 C and modulus 68.9 GPa; 6111 density 2.71 g/cm3, T4 sheet
// conducting 1.67 W/cm-K at room temperature and about 1.77 at 200 C, the
// specific heat of the aluminium-magnesium-silicon alloys 0.89 J/g-K at
// room temperature and 1.01 at 300 C, a mean expansion of 23.4e-6 1/K from
// 20 C to 100 C where the thesis's dilatometer gives 22.1e-6; 6151 density
// 2.71 g/cm3, mean expansion 23.2e-6 1/K from 20 C to 100 C, modulus 69
// GPa, T6 330 MPa tensile and 295 MPa yield strength at room temperature
// and, after 10,000 h at 150 C, 6061-T6's 234 and 214 MPa scaled by those
// (249 and 229 MPa).
const Case ALLOYS_6110_TO_6151[] = {
    {10305, "6110", RHO, 0, -1, 293, 2.71, 0.005},
    {10305, "6110", MTE, 0, -1, 373, 23.4e-6, 0.01},
    {10305, "6110", E, 0, -1, 293, 68.9, 0.01},
    {3002, "6111", RHO, 0, -1, 293, 2.71, 0.005},
    {3002, "6111", K, 0, -1, 293, 1.67, 0.02},
    {3002, "6111", K, 0, -1, 473, 1.77, 0.03},
    {3002, "6111", CP, 0, -1, 293, 0.89 / 4.184, 0.01},
    {3002, "6111", CP, 0, -1, 573, 1.01 / 4.184, 0.02},
    {3002, "6111", MTE, 0, -1, 373, 23.4e-6, 0.03, DQ, DLL},
    {75, "6151", RHO, 0, -1, 293, 2.71, 0.005},
    {75, "6151", MTE, 0, -1, 373, 23.2e-6, 0.02},
    {75, "6151", E, 0, -1, 293, 69.0, 0.02},
    {75, "6151", UTS, 0, 0, 298, 330.0, 0.02},
    {75, "6151", YS, 0, 0, 298, 295.0, 0.02},
    {75, "6151", UTS, 0, 2, 423, 249.0, 0.03},
    {75, "6151", YS, 0, 2, 423, 229.0, 0.03},
};

// ASM Handbook vol. 2 and the aluminium-alloys data book: 6201 density 2.69
// g/cm3, mean expansion 23.4e-6 1/K from 20 C to 100 C, modulus 68.9 GPa,
// T81 wire 330 MPa tensile and 310 MPa yield strength at room temperature,
// where the source's tensile strength after 1000 h holds 345 MPa, and
// after 10,000 h at 100 C about 288 MPa tensile strength.
const Case ALLOY_6201[] = {
    {76, "6201", RHO, 0, -1, 293, 2.69, 0.005}, {76, "6201", MTE, 0, -1, 373, 23.4e-6, 0.01},
    {76, "6201", E, 0, -1, 293, 68.9, 0.02},    {76, "6201", YS, 0, 0, 297, 310.0, 0.03},
    {76, "6201", UTS, 0, 2, 373, 288.0, 0.03},  {76, "6201", UTS, 0, 1, 297, 330.0, 0.03, Q},
};

// ASM Handbook vol. 2 and the aluminium-alloys data book: 6262, whose
// expansion is 6201's, density 2.72 g/cm3 where 6201's expansion carries
// 2.69, modulus 69 GPa, T9 400 MPa tensile and 380 MPa yield strength at
// room temperature, and after 10,000 h at 150 C about 250 and 235 MPa.
const Case ALLOY_6262[] = {
    {77, "6262", RHO, 0, -1, 293, 2.72, 0.005, DQ, DLL}, {77, "6262", E, 0, -1, 293, 69.0, 0.02},
    {77, "6262", UTS, 0, 0, 297, 400.0, 0.02},           {77, "6262", YS, 0, 0, 297, 380.0, 0.02},
    {77, "6262", UTS, 0, 2, 423, 250.0, 0.03},           {77, "6262", YS, 0, 2, 423, 235.0, 0.03},
};

// ASM Handbook vol. 2 and the aluminium-alloys data book: 6351 modulus 69
// GPa, T6 extrusions 310 MPa tensile and 285 MPa yield strength at room
// temperature, which the source's T5 extrusions also hold; 6951 O temper 110 MPa tensile and 40 MPa yield strength,
// T6 270 and 230 MPa, density 2.70 g/cm3 (both store 2.69).
const Case ALLOYS_6351_AND_6951[] = {
    {78, "6351", E, 0, -1, 293, 69.0, 0.02},          {78, "6351", UTS, 1, 0, 297, 310.0, 0.02},
    {78, "6351", YS, 1, 0, 297, 285.0, 0.02},         {78, "6351", UTS, 0, 1, 297, 310.0, 0.01},
    {79, "6951", UTS, 0, 1, 293, 110.0, 0.01},        {79, "6951", YS, 0, 1, 293, 40.0, 0.01},
    {79, "6951", UTS, 2, 0, 293, 270.0, 0.01},        {79, "6951", YS, 2, 0, 293, 230.0, 0.01},
    {79, "6951", RHO, 0, -1, 293.15, 2.70, 0.002, S},
};

// ASM Handbook vol. 2, the aluminium-alloys data book and the military
// handbook: 7004 density 2.77 g/cm3 and 7021 2.78 g/cm3 (2.783 stored);
// 7005 density 2.78 g/cm3, mean expansion 23.1e-6 1/K from 20 C to 100 C,
// modulus 71 GPa falling to about 91% of it at 200 C, T53 extrusions 393
// MPa tensile and 345 MPa yield strength and the T6, T63 and T6351 tempers
// 350 and 290 MPa at room temperature, where the source's T6 sheet holds
// 370 MPa; 7010 with the expansion of 7075, 23.4e-6 1/K from 20 C to 100 C
// and 24.3e-6 to 200 C, and T7451 plate about 495 MPa tensile and 425 MPa
// yield strength at room temperature, where the source's plate holds 485.
const Case ALLOYS_7004_TO_7021[] = {
    {10254, "7004", RHO, 0, -1, 293.15, 2.77, 0.002}, {10201, "7021", RHO, 0, -1, 293.15, 2.78, 0.002},
    {80, "7005", RHO, 0, -1, 293, 2.78, 0.002},       {80, "7005", MTE, 0, -1, 373, 23.1e-6, 0.01},
    {80, "7005", E, 0, -1, 293, 71.0, 0.01},          {80, "7005", E, 0, -1, 473, 64.6, 0.02},
    {80, "7005", G, 0, -1, 293, 26.7, 0.01},          {80, "7005", UTS, 0, 0, 297, 393.0, 0.01},
    {80, "7005", YS, 0, 0, 297, 345.0, 0.01},         {80, "7005", UTS, 2, 0, 297, 350.0, 0.01},
    {80, "7005", YS, 2, 0, 297, 290.0, 0.01},         {80, "7005", UTS, 1, 0, 297, 350.0, 0.05, Q},
    {81, "7010", MTE, 0, -1, 373, 23.4e-6, 0.02},     {81, "7010", MTE, 0, -1, 473, 24.3e-6, 0.02},
    {81, "7010", UTS, 0, 0, 293, 495.0, 0.03},        {81, "7010", YS, 0, 0, 293, 425.0, 0.01},
};

// ASM Handbook vol. 2, the aluminium-alloys data book and the military
// handbook: 7039 density 2.74 g/cm3, mean expansion 23.4e-6 1/K from 20 C
// to 100 C, modulus 69.6 GPa (the source's modulus, 7005's, gives 71.1),
// thermal conductivity 1.25 to 1.55 W/cm-K and 38% IACS (4.5e-8 ohm-m) in
// the T61 temper at room temperature, T61 415 MPa tensile and 345 MPa
// yield strength, T63 and T6351 plates 435 and 380 MPa, and the
// aluminium-zinc-magnesium alloys' T6 tempers keep some 84% of their
// tensile strength after 10 h at 150 C (366 MPa of the plates); 7040
// T7451 thick plate about 515 MPa tensile and 460 MPa yield strength at
// room temperature, modulus 71 GPa, density 2.81 g/cm3, where the source
// states 2.74.
const Case ALLOYS_7039_AND_7040[] = {
    {82, "7039", RHO, 0, -1, 293, 2.74, 0.002},   {82, "7039", MTE, 0, -1, 373, 23.4e-6, 0.02},
    {82, "7039", E, 0, -1, 293, 69.6, 0.02, Q},   {82, "7039", K, 0, 0, 293, 1.45, 0.07},
    {82, "7039", RES, 0, 1, 293, 4.5e-8, 0.03},   {82, "7039", UTS, 0, 0, 298, 415.0, 0.01},
    {82, "7039", YS, 0, 0, 298, 345.0, 0.01},     {82, "7039", UTS, 1, 0, 298, 435.0, 0.01},
    {82, "7039", YS, 1, 0, 298, 380.0, 0.01},     {82, "7039", UTS, 1, 0, 423, 366.0, 0.02},
    {3015, "7040", UTS, 0, -1, 293, 515.0, 0.02}, {3015, "7040", YS, 0, -1, 293, 460.0, 0.02},
    {3015, "7040", E, 0, 0, 293.15, 71.0, 0.03},  {3015, "7040", RHO, 0, -1, 293.15, 2.81, 0.005, S},
};

// ASM Handbook vol. 2 and the military handbook: 7049 density 2.84 g/cm3,
// mean expansion 23.4e-6 1/K from 20 C to 100 C, T76 extrusions' modulus
// 71.7 GPa in tension and 73.8 GPa in compression, T73 plate 515 MPa
// tensile and 450 MPa yield strength and 10% elongation at room
// temperature, and the 7000-series T73 tempers keep some 86% of their
// tensile strength after half an hour at 300 F (443 MPa).
const Case ALLOY_7049[] = {
    {83, "7049", RHO, 0, -1, 293, 2.84, 0.002},
    {83, "7049", MTE, 0, -1, 373, 23.4e-6, 0.02},
    {83, "7049", E, 0, 2, 293, 71.7, 0.01},
    {83, "7049", E, 1, 2, 293, 73.8, 0.01},
    {83, "7049", UTS, 0, 0, 293, 515.0, 0.01},
    {83, "7049", YS, 0, 0, 293, 450.0, 0.01},
    {83, "7049", DefinePropNames::PERCENT_ELONGATION, 0, 0, 293, 10.0, 0.02},
    {83, "7049", UTS, 0, 0, 422, 443.0, 0.02},
};

// ASM Handbook vol. 2 and the aluminium-alloys data book: 7050 density
// 2.83 g/cm3, mean expansion 23.5e-6 1/K from 20 C to 100 C, modulus 71.7
// GPa (the source's modulus of the aluminium-magnesium-manganese alloys
// gives 70.1), T7451 plate 510 MPa tensile and 455 MPa yield strength at
// room temperature, T73651 plate about 505 and 445 MPa, and the 7000-series
// T7 tempers keep some 83% of their tensile strength after 10 h at 150 C
// (423 MPa of the T7451 plate).
const Case ALLOY_7050[] = {
    {84, "7050", RHO, 0, -1, 293, 2.83, 0.002}, {84, "7050", MTE, 0, -1, 373, 23.5e-6, 0.01},
    {84, "7050", E, 0, -1, 293, 71.7, 0.02, Q}, {84, "7050", UTS, 2, 0, 293, 510.0, 0.01},
    {84, "7050", YS, 2, 0, 293, 455.0, 0.01},   {84, "7050", UTS, 1, 0, 293, 505.0, 0.01},
    {84, "7050", YS, 1, 0, 293, 445.0, 0.01},   {84, "7050", UTS, 2, 0, 423, 423.0, 0.02},
};

// ASM Handbook vol. 2 and the producer's data: 7055 density 2.85 g/cm3;
// 7068 density 2.85 g/cm3, mean expansion 23.7e-6 1/K from 20 C to 100 C,
// modulus 71.7 GPa, specific heat 0.86 J/g-K (the producer's brochure
// gives an eighth of it, kept as stated) and T6511 extrusions 590 MPa
// yield strength at room temperature; 7072 density 2.72 g/cm3, mean
// expansion 23.6e-6 1/K from 20 C to 100 C and modulus 68.9 GPa.
const Case ALLOYS_7055_TO_7072[] = {
    {16364, "7055", RHO, 0, -1, 293.15, 2.85, 0.002},
    {1897, "7068", RHO, 0, -1, 293, 2.85, 0.002},
    {1897, "7068", MTE, 0, -1, 373, 23.7e-6, 0.01},
    {1897, "7068", E, 0, 2, 293, 71.7, 0.01},
    {1897, "7068", CP, 0, -1, 293.15, 0.86 / 4.184, 0.01, S},
    {1897, "7068", YS, 0, 0, 293, 590.0, 0.01},
    {85, "7072", RHO, 0, -1, 293, 2.72, 0.002},
    {85, "7072", MTE, 0, -1, 373, 23.6e-6, 0.01},
    {85, "7072", E, 0, -1, 293, 68.9, 0.01},
};

// ASM Handbook vol. 2 and the military handbook: 7075 density 2.81 g/cm3,
// mean expansion 23.4e-6 1/K from 20 C to 100 C, specific heat 0.96 J/g-K
// and thermal conductivity 1.30 W/cm-K in the T6 and 1.73 in the O temper
// at room temperature, modulus 71.0 GPa, 33%
// IACS (5.2e-8 ohm-m) in the T6 temper and 40% IACS (4.3e-8) in the T73
// temper at room temperature, where the source's T73 resistivity gives
// 3.96e-8; after 10,000 h at temperature the T651 plate's tensile and
// yield strength 572 and 503 MPa at 24 C and 448 MPa yield at 100 C, the
// T73 temper's 503 and 434 MPa at 24 C and 434 MPa tensile at 100 C, the
// O temper's 228 MPa tensile strength at room temperature, the 11%
// elongation of T6 material, here the average of T6 sheet and bar, and
// the yield of T6 bar, 503 MPa at room temperature and 634 MPa at -196 C,
// where its true stress-strain curves at 20 C and 76 K start; the
// strain-life law of 7075-T6 (fatigue strength coefficient 1466 MPa,
// exponent -0.143, ductility coefficient 0.262, exponent -0.619, E = 71
// GPa), a strain amplitude of 0.0093 at 1E3 cycles and 0.0026 at 1E6, as
// the bar's equivalent strain range at R = -1 (x in cycles); the rupture
// strength after 0.1 h (x in hours) at 75 F near the tensile strength of
// the T651 (572 MPa) and T73 (503 MPa) tempers, and at 100 C near the T73
// temper's 434 MPa there.
const Case ALLOY_7075[] = {
    {86, "7075", RHO, 0, -1, 293, 2.81, 0.002},    {86, "7075", MTE, 0, -1, 373, 23.4e-6, 0.02},
    {86, "7075", E, 0, -1, 293, 71.0, 0.01},       {86, "7075", RES, 0, 0, 293, 5.2e-8, 0.06},
    {86, "7075", RES, 0, 1, 293, 4.3e-8, 0.06, Q}, {86, "7075", CP, 0, -1, 293, 0.96 / 4.184, 0.01},
    {86, "7075", K, 0, 0, 293, 1.30, 0.07},        {86, "7075", K, 0, 1, 293, 1.73, 0.03},
    {86, "7075", UTS, 3, 0, 297, 572.0, 0.02},     {86, "7075", YS, 3, 0, 297, 503.0, 0.02},
    {86, "7075", YS, 3, 0, 373, 448.0, 0.01},      {86, "7075", UTS, 2, 0, 297, 503.0, 0.01},
    {86, "7075", YS, 2, 0, 297, 434.0, 0.01},      {86, "7075", UTS, 2, 0, 373, 434.0, 0.01},
    {86, "7075", UTS, 0, 0, 297, 228.0, 0.01},     {86, "7075", EL, 3, 0, 297, 11.0, 0.02},
    {86, "7075", TSS, 5, 0, 0, 503.0, 0.01},       {86, "7075", TSS, 5, 2, 0, 634.0, 0.01},
    {86, "7075", EN, 1, 0, 1e3, 0.0093, 0.02},     {86, "7075", EN, 1, 0, 1e6, 0.0026, 0.02},
    {86, "7075", SR, 1, 0, 0.1, 572.0, 0.07},      {86, "7075", SR, 2, 0, 0.1, 503.0, 0.07},
    {86, "7075", SR, 2, 1, 0.1, 434.0, 0.08},
};

const HandbookCheck::Family& p40() { return AlAlloysTest::handbookClass(40); }
const HandbookCheck::Family& p41() { return AlAlloysTest::handbookClass(41); }
const HandbookCheck::Family& p42() { return AlAlloysTest::handbookClass(42); }
const HandbookCheck::Family& p43() { return AlAlloysTest::handbookClass(43); }
const HandbookCheck::Family& p44() { return AlAlloysTest::handbookClass(44); }
const HandbookCheck::Family& p45() { return AlAlloysTest::handbookClass(45); }
const HandbookCheck::Family& p46() { return AlAlloysTest::handbookClass(46); }
const HandbookCheck::Family& p47() { return AlAlloysTest::handbookClass(47); }
const HandbookCheck::Family& p48() { return AlAlloysTest::handbookClass(48); }
const HandbookCheck::Family& p49() { return AlAlloysTest::handbookClass(49); }

}  // namespace

TEST(AlAlloysP40_P49Handbook, ValuesAgreeWithTheHandbook) {
  AlAlloysTest::expectHandbookCases(p40(), ALLOYS_6110_TO_6151);
  AlAlloysTest::expectHandbookCases(p41(), ALLOY_6201);
  AlAlloysTest::expectHandbookCases(p42(), ALLOY_6262);
  AlAlloysTest::expectHandbookCases(p43(), ALLOYS_6351_AND_6951);
  AlAlloysTest::expectHandbookCases(p44(), ALLOYS_7004_TO_7021);
  AlAlloysTest::expectHandbookCases(p45(), ALLOYS_7039_AND_7040);
  AlAlloysTest::expectHandbookCases(p46(), ALLOY_7049);
  AlAlloysTest::expectHandbookCases(p47(), ALLOY_7050);
  AlAlloysTest::expectHandbookCases(p48(), ALLOYS_7055_TO_7072);
  AlAlloysTest::expectHandbookCases(p49(), ALLOY_7075);
}

// 6351 and 6951: strength falls with temperature to 595 C and the yield
// lies below the tensile strength (6951's quoted T4 curve, which rises as
// it ages to 100 C, is the source's and not checked).
TEST(AlAlloysP40_P49Handbook, TheStrengthsOf6351And6951Fall) {
  p43().expectTrend(UTS, -1, 0.001, 868.16);
  p43().expectTrend(YS, -1, 0.001, 868.16);
  p43().expectYieldBelowTensile();
  p43().expectNonNegative({UTS, YS});
}

// Strength falls with temperature and the yield lies below the tensile
// strength, rupture strength falls with time and the S-N curves with
// cycles; the metal expands faster and grows less dense as it warms, its
// specific heat and conductivity rise and its diffusivity falls; the
// stress-strain, rupture and fatigue curves stay positive.
TEST(AlAlloysP40_P49Handbook, StrengthFallsExpansionRises) {
  const HandbookCheck::Family& f = p40();
  AlAlloysTest::expectHeldCreepAndExpansionTrends(f);
  f.expectYieldBelowTensile();
  f.expectTrend(CP, 1, 0.0, 813.16);
  f.expectTrend(K, 1, 0.0, 783.16);
  f.expectTrend(DIF, -1, 0.0, 783.16);
  // (6151's shear and bulk modulus are fits of E and v that ripple by less
  // than 0.01% near 0 K)
  f.expectTrend(G, -1, 0.001, 773.16);
  f.expectTrend(B, -1, 0.001, 773.16);
  f.expectNonNegative({K, DIF, CP, DefinePropNames::TRUE_STRESS_TRUE_STRAIN, DefinePropNames::COMP_TRUE_STRESS_STRAIN,
                       DefinePropNames::STRESS_RUPTURE, DefinePropNames::FATIGUE_S_N_CURVE});
}

// 6201 and 6262: strength falls with temperature and hold, rupture and
// creep strength with time, the S-N curves with cycles; the expansion
// rises and the density falls; their 14 supplied isochronous curves each
// stay positive and rise with strain.
TEST(AlAlloysP40_P49Handbook, TheTrendsOf6201And6262) {
  for (const HandbookCheck::Family* f : {&p41(), &p42()}) {
    AlAlloysTest::expectHeldCreepAndExpansionTrends(*f);
    f->expectNonNegative(
        {DefinePropNames::STRESS_RUPTURE, DefinePropNames::CREEP_STRENGTH, DefinePropNames::FATIGUE_S_N_CURVE});
    AlAlloysTest::expectSuppliedIsochronousCurvesRise(*f, 14);
  }
}

// 7004 to 7021: strength falls with temperature to 540 C and with the
// longer hold, rupture and creep strength with time; 7005's expansion
// rises and its density falls (7010's expansion coefficient, which dips
// below zero near 20 K, is checked with its class); the stress-strain
// curves rise with strain;
// the nine supplied isochronous curves stay positive and rise with strain.
TEST(AlAlloysP40_P49Handbook, TheTrendsOf7004To7021) {
  const HandbookCheck::Family& f = p44();
  f.expectTrend(UTS, -1, 0.001, 813.16);
  f.expectTrend(YS, -1, 0.001, 813.16);
  f.expectTrend(DefinePropNames::STRESS_RUPTURE, -1, 0.0, 1000);
  f.expectTrend(DefinePropNames::CREEP_STRENGTH, -1, 0.0, 1000);
  f.expectTrend(DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 1, 0.0, 1.0);
  f.expectTrend(DefinePropNames::DENSITY, -1, 0.001, 700);
  f.expectTrend(G, -1, 0.001, 773.16);
  f.expectTrend(B, -1, 0.001, 773.16);
  f.expectNonNegative({UTS, YS, DefinePropNames::TRUE_STRESS_TRUE_STRAIN, DefinePropNames::STRESS_RUPTURE,
                       DefinePropNames::CREEP_STRENGTH, G, B});
  AlAlloysTest::expectSuppliedIsochronousCurvesRise(f, 9);
}

// 7039: strength falls with temperature and the longer hold, the S-N
// curves with cycles; the density falls and the conductivity rises with
// temperature, the shear and bulk moduli fall; the stress-strain curves
// rise with strain; every supplied curve of these stays positive.
TEST(AlAlloysP40_P49Handbook, TheTrendsOf7039) {
  const HandbookCheck::Family& f = p45();
  f.expectTrend(UTS, -1, 0.001, 478.16);
  f.expectTrend(YS, -1, 0.001, 478.16);
  f.expectTrend(DefinePropNames::FATIGUE_S_N_CURVE, -1, 0.0, 1e8);
  f.expectTrend(DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 1, 0.0, 1.0);
  f.expectTrend(DefinePropNames::DENSITY, -1, 0.001, 700);
  f.expectTrend(DefinePropNames::MTE, 1, 0.001, 700);
  f.expectTrend(K, 1, 0.0, 300);
  f.expectTrend(G, -1, 0.001, 773.16);
  f.expectTrend(B, -1, 0.001, 773.16);
  f.expectYieldBelowTensile();
  f.expectNonNegative({UTS, YS, K, DefinePropNames::TRUE_STRESS_TRUE_STRAIN, DefinePropNames::FATIGUE_S_N_CURVE, G, B});
}

// 7049: strength and modulus fall with temperature and the elongation
// rises, rupture and creep strength fall with time, the S-N curves with
// cycles; the density falls; its 16 supplied isochronous curves stay
// positive and rise with strain.
TEST(AlAlloysP40_P49Handbook, TheTrendsOf7049) {
  const HandbookCheck::Family& f = p46();
  f.expectTrend(UTS, -1, 0.0, 533.16);
  f.expectTrend(YS, -1, 0.0, 533.16);
  f.expectTrend(DefinePropNames::COMP_YIELD_STRENGTH, -1, 0.0, 533.16);
  f.expectTrend(DefinePropNames::PERCENT_ELONGATION, 1, 0.0, 533.16);
  f.expectTrend(E, -1, 0.0, 533.16);
  f.expectTrend(DefinePropNames::STRESS_RUPTURE, -1, 0.0, 1300);
  f.expectTrend(DefinePropNames::CREEP_STRENGTH, -1, 0.0, 5200);
  f.expectTrend(DefinePropNames::FATIGUE_S_N_CURVE, -1, 0.0, 1e7);
  f.expectTrend(DefinePropNames::DENSITY, -1, 0.001, 700);
  f.expectNonNegative({UTS, YS, E, DefinePropNames::STRESS_RUPTURE, DefinePropNames::CREEP_STRENGTH,
                       DefinePropNames::FATIGUE_S_N_CURVE});
  AlAlloysTest::expectSuppliedIsochronousCurvesRise(f, 16);
}

// 7050: strength falls with temperature and the longer hold, the
// elongation rises; rupture and creep strength fall with time, the S-N
// curves with cycles; the density falls; the compression curves stay
// positive; its 14 supplied isochronous curves stay positive and rise with
// strain.
TEST(AlAlloysP40_P49Handbook, TheTrendsOf7050) {
  const HandbookCheck::Family& f = p47();
  f.expectTrend(UTS, -1, 0.0, 533.16);
  f.expectTrend(YS, -1, 0.0, 533.16);
  f.expectTrend(DefinePropNames::COMP_YIELD_STRENGTH, -1, 0.0, 533.16);
  f.expectTrend(DefinePropNames::PERCENT_ELONGATION, 1, 0.0, 533.16);
  f.expectTrend(DefinePropNames::STRESS_RUPTURE, -1, 0.0, 1000);
  f.expectTrend(DefinePropNames::CREEP_STRENGTH, -1, 0.0, 1000);
  f.expectTrend(DefinePropNames::FATIGUE_S_N_CURVE, -1, 0.0, 1e7);
  f.expectTrend(DefinePropNames::DENSITY, -1, 0.001, 573.16);
  f.expectTrend(G, -1, 0.001, 773.16);
  f.expectTrend(B, -1, 0.001, 773.16);
  f.expectNonNegative({UTS, YS, DefinePropNames::COMP_TRUE_STRESS_STRAIN, DefinePropNames::STRESS_RUPTURE,
                       DefinePropNames::CREEP_STRENGTH, DefinePropNames::FATIGUE_S_N_CURVE});
  AlAlloysTest::expectSuppliedIsochronousCurvesRise(f, 14);
}

// 7055 to 7072: 7068's modulus and yield strength fall with temperature,
// its stress-strain curves rise with strain and its S-N curves fall with
// cycles; 7072's shear and bulk moduli fall with temperature; 7055's
// compression curves stay positive.
TEST(AlAlloysP40_P49Handbook, TheTrendsOf7055To7072) {
  const HandbookCheck::Family& f = p48();
  f.expectTrend(E, -1, 0.0, 773.16);
  f.expectTrend(YS, -1, 0.0, 443.16);
  f.expectTrend(DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 1, 0.0, 1.0);
  f.expectTrend(DefinePropNames::FATIGUE_S_N_CURVE, -1, 0.0, 2.2e7);
  f.expectTrend(G, -1, 0.001, 773.16);
  f.expectTrend(B, -1, 0.001, 773.16);
  f.expectNonNegative({E, G, B, YS, DefinePropNames::TRUE_STRESS_TRUE_STRAIN, DefinePropNames::COMP_TRUE_STRESS_STRAIN,
                       DefinePropNames::FATIGUE_S_N_CURVE});
}

// 7075: the density falls with temperature and the shear and bulk
// moduli, the fits of E and v, fall as well; the specific heat rises; the
// strengths after holds fall to 540 C and stay positive, as does the
// elongation; the strain-life curves fall with cycles, the rupture and
// creep strength with time; the 127 supplied isochronous curves stay
// positive and rise with strain.
TEST(AlAlloysP40_P49Handbook, TheTrendsOf7075) {
  const HandbookCheck::Family& f = p49();
  f.expectTrend(CP, 1, 0.0, 793.16);
  f.expectNonNegative({CP, K, DIF});
  f.expectTrend(DefinePropNames::DENSITY, -1, 0.001, 700);
  f.expectTrend(G, -1, 0.001, 773.16);
  f.expectTrend(B, -1, 0.001, 773.16);
  f.expectNonNegative({DefinePropNames::DENSITY, G, B});
  f.expectTrend(UTS, -1, 0.0, 813.16);
  f.expectTrend(YS, -1, 0.0, 813.16);
  f.expectNonNegative({UTS, YS, EL});
  f.expectTrend(EN, -1, 0.0, 1e8);
  f.expectTrend(SR, -1, 0.0, 10000);
  f.expectTrend(DefinePropNames::CREEP_STRENGTH, -1, 0.0, 10000);
  f.expectNonNegative({EN, SR, DefinePropNames::CREEP_STRENGTH});
  AlAlloysTest::expectSuppliedIsochronousCurvesRise(f, 127);
}
