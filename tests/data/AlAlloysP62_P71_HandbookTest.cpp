// Casting alloys from 333.0 on (zDefineAlAlloysP62 onwards) against
// handbook values at room temperature and above, and their supplied curves
// against their plain trend.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "data/AlAlloysHandbookSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

constexpr int SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              FSN = DefinePropNames::FATIGUE_S_N_CURVE;

// ASM Handbook vol. 2: densities of 2.77 and 2.72 g/cm3 and mean expansion
// from 20 C to 100 C of 20.7e-6 and 18.9e-6 1/K of 333.0 and 336.0; the
// aluminium-silicon casting alloys' modulus of about 73 GPa, at 400 F about
// 90% of that, and a shear modulus of about 27.5 GPa (E / (2 (1 + 0.33)));
// permanent mold 333.0-T5 235 MPa tensile and 172 MPa yield strength and
// 333.0-T7 255 MPa and 193 MPa at room temperature, which every hold keeps
// there; permanent mold 336.0-T551 248 MPa tensile and 193 MPa yield
// strength at room temperature (within 1%), whatever the hold.
const Case ALLOYS_333_AND_336[] = {
    {102, "333.0", RHO, 0, -1, 293, 2.77, 0.005},       {102, "333.0", MTE, 0, -1, 373, 20.7e-6, 0.01},
    {102, "333.0", E, 0, -1, 293, 73.0, 0.01},          {102, "333.0", E, 0, -1, 477.59, 0.9 * 73.0, 0.03},
    {102, "333.0", G, 0, -1, 293, 27.5, 0.01},          {102, "333.0", UTS, 1, 1, 298, 235.0, 0.005},
    {102, "333.0", YS, 1, 1, 298, 172.0, 0.005},        {102, "333.0", UTS, 2, 0, 298, 255.0, 0.005},
    {102, "333.0", YS, 2, 2, 298, 193.0, 0.01},         {102, "333.0", UTS, 1, 2, 298, 235.0, 0.005},
    {103, "336.0", RHO, 0, -1, 293, 2.72, 0.005},       {103, "336.0", MTE, 0, -1, 373, 18.9e-6, 0.01},
    {103, "336.0", E, 0, -1, 477.59, 0.9 * 73.0, 0.03}, {103, "336.0", UTS, 0, 0, 297, 248.0, 0.01},
    {103, "336.0", UTS, 0, 4, 297, 248.0, 0.01},        {103, "336.0", YS, 0, 3, 297, 193.0, 0.01},
};

// ASM Handbook vol. 2 and the aluminium-alloys data book: 354.0's density
// of 2.71 g/cm3 and mean expansion from 20 C to 100 C of 20.9e-6 1/K, its
// modulus of 73 GPa and at 400 F about 90% of that, permanent mold
// 354.0-T61 380 MPa tensile and 283 MPa yield strength at room temperature,
// which the holds keep there, and an electrical conductivity of 32% IACS
// (a resistivity of 5.39e-8 ohm-m).  The producer's thermal conductivity of
// 1.945 W/(cm K) lies far above the handbook's 1.28 W/(cm K) (and above the
// 1.4 W/(cm K) that the Wiedemann-Franz law gives for its resistivity), as
// the data sheet states it.
const Case ALLOY_354[] = {
    {104, "354.0", RHO, 0, -1, 293, 2.71, 0.005},  {104, "354.0", MTE, 0, -1, 373, 20.9e-6, 0.01},
    {104, "354.0", E, 0, -1, 293, 73.0, 0.01},     {104, "354.0", E, 0, -1, 477.59, 0.9 * 73.0, 0.03},
    {104, "354.0", UTS, 0, 1, 298, 380.0, 0.01},   {104, "354.0", UTS, 0, 4, 298, 380.0, 0.015},
    {104, "354.0", YS, 0, 1, 298, 283.0, 0.01},    {104, "354.0", YS, 0, 4, 298, 283.0, 0.01},
    {104, "354.0", RES, 0, -1, 293, 5.39e-8, 0.1}, {104, "354.0", K, 0, 0, 293, 1.28, 0.15, S},
};

// ASM Handbook vol. 2: 355.0's density of 2.71 g/cm3, mean expansion from
// 20 C to 100 C of 22.4e-6 1/K, thermal conductivity of 151 W/(m K)
// (355.0-T6) and specific heat of 0.963 J/(g K) at room temperature, its
// modulus of 70 GPa, at 400 F about 90% of that; sand-cast 355.0-T6 240 MPa
// tensile and 175 MPa yield strength and 355.0-T51 195 MPa and 160 MPa at
// room temperature, which the holds keep there.
const Case ALLOY_355[] = {
    {105, "355.0", RHO, 0, -1, 293, 2.71, 0.005}, {105, "355.0", MTE, 0, -1, 373, 22.4e-6, 0.01},
    {105, "355.0", K, 0, -1, 293, 1.51, 0.01},    {105, "355.0", CP, 0, -1, 293, 0.963 / 4.184, 0.01},
    {105, "355.0", E, 0, -1, 293, 70.0, 0.01},    {105, "355.0", E, 0, -1, 477.59, 0.9 * 70.0, 0.03},
    {105, "355.0", UTS, 1, 0, 293, 240.0, 0.005}, {105, "355.0", UTS, 1, 1, 293, 240.0, 0.01},
    {105, "355.0", YS, 1, 0, 293, 175.0, 0.01},   {105, "355.0", YS, 1, 1, 293, 175.0, 0.01},
    {105, "355.0", UTS, 0, 0, 293, 195.0, 0.01},  {105, "355.0", YS, 0, 1, 293, 160.0, 0.015},
};

// ASM Handbook vol. 2: 356.0's density of 2.685 g/cm3, mean expansion
// from 20 C to 100 C of 21.4e-6 1/K, specific heat of 0.963 J/(g K) at room
// temperature, its modulus of 72 GPa, at 400 F about 90% of that; 356.0-T51
// sand castings 175 MPa tensile and 140 MPa yield strength, T6 sand
// castings 230 MPa and 165 MPa, T6 permanent mold castings 262 MPa and
// 186 MPa and T7 sand castings 234 MPa and 207 MPa at room temperature,
// which the long hold keeps there.  The article's conductivity of the T6
// casting, 1.58 W/(cm K) at room temperature, lies above the handbook's
// 1.51 W/(cm K) of sand-cast 356.0-T6, as the article gives it.
const Case ALLOY_356[] = {
    {106, "356.0", RHO, 0, -1, 293, 2.685, 0.005},      {106, "356.0", MTE, 0, -1, 373, 21.4e-6, 0.01},
    {106, "356.0", CP, 0, 0, 293, 0.963 / 4.184, 0.01}, {106, "356.0", E, 0, -1, 293, 72.0, 0.01},
    {106, "356.0", E, 0, -1, 477.59, 0.9 * 72.0, 0.03}, {106, "356.0", UTS, 0, 0, 293, 175.0, 0.015},
    {106, "356.0", YS, 0, 0, 293, 140.0, 0.015},        {106, "356.0", UTS, 1, 0, 293, 230.0, 0.015},
    {106, "356.0", YS, 1, 0, 293, 165.0, 0.015},        {106, "356.0", UTS, 1, 1, 293, 262.0, 0.015},
    {106, "356.0", YS, 1, 1, 293, 186.0, 0.015},        {106, "356.0", UTS, 2, 0, 293, 234.0, 0.015},
    {106, "356.0", YS, 2, 0, 293, 207.0, 0.015},        {106, "356.0", K, 0, 0, 293, 1.51, 0.03, Q},
};

// ASM Handbook vol. 2: 359.0's density of 2.67 g/cm3 and modulus of
// 72 GPa, at 400 F about 90% of that; permanent mold 359.0-T61 330 MPa
// tensile and 255 MPa yield strength and 359.0-T62 345 MPa and 290 MPa at
// room temperature, which the holds keep there (within 1.5% after
// 10,000 h).
const Case ALLOY_359[] = {
    {107, "359.0", RHO, 0, -1, 293, 2.67, 0.005},       {107, "359.0", E, 0, -1, 293, 72.0, 0.01},
    {107, "359.0", E, 0, -1, 477.59, 0.9 * 72.0, 0.03}, {107, "359.0", UTS, 0, 0, 298, 330.0, 0.01},
    {107, "359.0", UTS, 0, 2, 298, 330.0, 0.015},       {107, "359.0", YS, 0, 1, 298, 255.0, 0.01},
    {107, "359.0", YS, 0, 2, 298, 255.0, 0.01},         {107, "359.0", UTS, 1, 0, 298, 345.0, 0.01},
    {107, "359.0", YS, 1, 1, 298, 290.0, 0.01},         {107, "359.0", YS, 1, 2, 298, 290.0, 0.01},
};

// ASM Handbook vol. 2: 360.0's density of 2.68 g/cm3 and mean expansion
// from 20 C to 100 C of 21.0e-6 1/K, its modulus of 71 GPa, at 400 F about
// 90% of that; die-cast 360.0-F 325 MPa tensile and 170 MPa yield strength
// at room temperature, which the holds keep there (within 2%).
const Case ALLOY_360[] = {
    {108, "360.0", RHO, 0, -1, 293, 2.68, 0.005}, {108, "360.0", MTE, 0, -1, 373, 21.0e-6, 0.01},
    {108, "360.0", E, 0, -1, 293, 71.0, 0.01},    {108, "360.0", E, 0, -1, 477.59, 0.9 * 71.0, 0.03},
    {108, "360.0", UTS, 0, 2, 298, 325.0, 0.01},  {108, "360.0", UTS, 0, 4, 298, 325.0, 0.015},
    {108, "360.0", YS, 0, 0, 298, 170.0, 0.02},   {108, "360.0", YS, 0, 4, 298, 170.0, 0.02},
};

// ASM Handbook vol. 2: 380.0's density of 2.76 g/cm3 and mean expansion
// from 20 C to 100 C of 21.2e-6 1/K, its modulus of 71 GPa, at 400 F about
// 90% of that; die-cast 380.0-F 330 MPa tensile and 165 MPa yield strength
// at room temperature, which the holds keep there (within 1%).
const Case ALLOY_380[] = {
    {109, "380.0", RHO, 0, -1, 293, 2.76, 0.005}, {109, "380.0", MTE, 0, -1, 373, 21.2e-6, 0.01},
    {109, "380.0", E, 0, -1, 293, 71.0, 0.01},    {109, "380.0", E, 0, -1, 477.59, 0.9 * 71.0, 0.03},
    {109, "380.0", UTS, 0, 1, 298, 330.0, 0.01},  {109, "380.0", UTS, 0, 4, 298, 330.0, 0.01},
    {109, "380.0", YS, 0, 0, 298, 165.0, 0.01},   {109, "380.0", YS, 0, 4, 298, 165.0, 0.01},
};

// ASM Handbook vol. 2: die-cast 384.0-F 330 MPa tensile and 165 MPa yield
// strength at room temperature (the source's 325 MPa tensile strength
// within 2%), whatever the hold; 518.0's density of 2.53 g/cm3 and mean
// expansion from 20 C to 100 C of 24.1e-6 1/K and 518.0-F 310 MPa tensile
// strength; 520.0's density of 2.57 g/cm3 and mean expansion of
// 25.2e-6 1/K and sand-cast 520.0-T4 330 MPa tensile and 180 MPa yield
// strength at room temperature; aluminium's modulus of 69 GPa for the
// aluminium-magnesium alloys, at 400 F about 90% of that.
const Case ALLOYS_384_TO_520[] = {
    {110, "384.0", UTS, 0, 1, 298, 330.0, 0.02},        {110, "384.0", UTS, 0, 4, 298, 330.0, 0.02},
    {110, "384.0", YS, 0, 1, 298, 165.0, 0.01},         {110, "384.0", YS, 0, 4, 298, 165.0, 0.01},
    {111, "518.0", RHO, 0, -1, 293, 2.53, 0.005},       {111, "518.0", MTE, 0, -1, 373, 24.1e-6, 0.01},
    {111, "518.0", UTS, 0, 1, 293, 310.0, 0.005},       {111, "518.0", E, 0, -1, 293, 69.0, 0.01},
    {111, "518.0", E, 0, -1, 477.59, 0.9 * 69.0, 0.03}, {112, "520.0", RHO, 0, -1, 293, 2.57, 0.005},
    {112, "520.0", MTE, 0, -1, 373, 25.2e-6, 0.01},     {112, "520.0", UTS, 0, 1, 293, 330.0, 0.005},
    {112, "520.0", YS, 0, 1, 293, 180.0, 0.005},        {112, "520.0", YS, 0, 4, 293, 180.0, 0.005},
};

// ASM Handbook vol. 2: 710.0's density of 2.81 g/cm3 and mean expansion
// from 20 C to 100 C of 24.1e-6 1/K, sand-cast 710.0-F 241 MPa tensile and
// 172 MPa yield strength at room temperature, its modulus of 71 GPa;
// A201.0's density of 2.80 g/cm3 and mean expansion of 19.3e-6 1/K and
// sand-cast A201.0-T7 448 MPa tensile and 379 MPa yield strength at room
// temperature, which the holds keep there; A206.0's density of 2.80 g/cm3,
// its modulus of 70 GPa, at 400 F about 90% of that.
const Case ALLOYS_710_TO_A206[] = {
    {113, "710.0", RHO, 0, -1, 293, 2.81, 0.005},        {113, "710.0", MTE, 0, -1, 373, 24.1e-6, 0.01},
    {113, "710.0", UTS, 0, 1, 298, 241.0, 0.01},         {113, "710.0", YS, 0, 1, 298, 172.0, 0.01},
    {113, "710.0", YS, 0, 4, 298, 172.0, 0.01},          {113, "710.0", E, 0, -1, 293, 71.0, 0.01},
    {114, "A201.0", RHO, 0, -1, 293, 2.80, 0.005},       {114, "A201.0", MTE, 0, -1, 373, 19.3e-6, 0.01},
    {114, "A201.0", UTS, 0, 1, 293, 448.0, 0.01},        {114, "A201.0", YS, 0, 2, 293, 379.0, 0.01},
    {115, "A206.0", RHO, 0, -1, 293, 2.80, 0.005},       {115, "A206.0", E, 0, -1, 293, 70.0, 0.01},
    {115, "A206.0", E, 0, -1, 477.59, 0.9 * 70.0, 0.03},
};

// ASM Handbook vol. 2: A240.0's density of 2.78 g/cm3 and mean expansion
// from 20 C to 100 C of 22.1e-6 1/K, sand-cast A240.0-F 235 MPa tensile and
// 200 MPa yield strength at room temperature, whatever the hold, its
// modulus of 77 GPa, at 400 F about 90% of that.
const Case ALLOY_A240[] = {
    {116, "A240.0", RHO, 0, -1, 293, 2.78, 0.005}, {116, "A240.0", MTE, 0, -1, 373, 22.1e-6, 0.01},
    {116, "A240.0", UTS, 0, 0, 293, 235.0, 0.005}, {116, "A240.0", UTS, 0, 4, 293, 235.0, 0.005},
    {116, "A240.0", YS, 0, 1, 293, 200.0, 0.005},  {116, "A240.0", YS, 0, 3, 293, 200.0, 0.005},
    {116, "A240.0", E, 0, -1, 293, 77.0, 0.01},    {116, "A240.0", E, 0, -1, 477.59, 0.9 * 77.0, 0.03},
};

const HandbookCheck::Family& p62() { return AlAlloysTest::handbookClass(62); }
const HandbookCheck::Family& p63() { return AlAlloysTest::handbookClass(63); }
const HandbookCheck::Family& p64() { return AlAlloysTest::handbookClass(64); }
const HandbookCheck::Family& p65() { return AlAlloysTest::handbookClass(65); }
const HandbookCheck::Family& p66() { return AlAlloysTest::handbookClass(66); }
const HandbookCheck::Family& p67() { return AlAlloysTest::handbookClass(67); }
const HandbookCheck::Family& p68() { return AlAlloysTest::handbookClass(68); }
const HandbookCheck::Family& p69() { return AlAlloysTest::handbookClass(69); }
const HandbookCheck::Family& p70() { return AlAlloysTest::handbookClass(70); }
const HandbookCheck::Family& p71() { return AlAlloysTest::handbookClass(71); }

/// A trend a class's supplied curves of one property follow: falling (-1)
/// or rising (+1) up to `upTo`, within `slack`.
struct Trend {
  int property, direction;
  double slack, upTo;
};

/// Expects the trends these cast alloys share: tensile and yield strength
/// fall with temperature to `top` K (the tensile strength within `slack`)
/// and the moduli to 500 C, with the trends `more`; those properties and
/// `positive` stay positive; the class's `isochronous` supplied
/// isochronous curves rise with strain, and every yield lies below the
/// tensile strength of its temper and hold.
void expectCastTrends(const HandbookCheck::Family& f, double top, double slack, std::initializer_list<Trend> more,
                      std::initializer_list<int> positive, int isochronous = 0) {
  f.expectTrend(UTS, -1, slack, top);
  f.expectTrend(YS, -1, 0.0, top);
  for (int p : {E, G, B}) f.expectTrend(p, -1, 0.001, 773.16);
  for (const Trend& t : more) f.expectTrend(t.property, t.direction, t.slack, t.upTo);
  std::vector<int> properties = {UTS, YS, E, G, B};
  properties.insert(properties.end(), positive);
  f.expectNonNegative(properties);
  if (isochronous > 0) {
    AlAlloysTest::expectSuppliedIsochronousCurvesRise(f, isochronous);
  } else {
    f.expectYieldBelowTensile();
  }
}

}  // namespace

TEST(AlAlloysP62_P71Handbook, ValuesAgreeWithTheHandbook) {
  AlAlloysTest::expectHandbookCases(p62(), ALLOYS_333_AND_336);
  AlAlloysTest::expectHandbookCases(p63(), ALLOY_354);
  AlAlloysTest::expectHandbookCases(p64(), ALLOY_355);
  AlAlloysTest::expectHandbookCases(p65(), ALLOY_356);
  AlAlloysTest::expectHandbookCases(p66(), ALLOY_359);
  AlAlloysTest::expectHandbookCases(p67(), ALLOY_360);
  AlAlloysTest::expectHandbookCases(p68(), ALLOY_380);
  AlAlloysTest::expectHandbookCases(p69(), ALLOYS_384_TO_520);
  AlAlloysTest::expectHandbookCases(p70(), ALLOYS_710_TO_A206);
  AlAlloysTest::expectHandbookCases(p71(), ALLOY_A240);
}

// 333.0 and 336.0: strength falls with temperature to 370 C (333.0's
// tensile strengths' second piece, the source's shifted, rises by 2e-3 MPa
// before room temperature), rupture strength with time; the density falls and
// the coefficient of expansion rises as the metal warms; the moduli fall and
// stay positive, and every yield lies below the tensile strength of its
// hold.
TEST(AlAlloysP62_P71Handbook, TheTrendsOf333And336) {
  expectCastTrends(p62(), 643.16, 1e-5, {{SR, -1, 0.0, 1000}, {RHO, -1, 0.0, 573.16}, {CTE, 1, 0.0, 573.16}},
                   {SR, RHO, CTE});
}

// 354.0: strength falls with temperature to 600 F (the source's 10 h yield
// strength, which rises from 373 K to 423 K, is quoted and left out),
// rupture and creep strength with time and their master curves with the
// parameter; the density falls and the coefficient of expansion rises as
// the metal warms; the moduli fall; the 9 supplied isochronous curves stay
// positive and rise with strain, and every yield lies below the tensile
// strength of its hold.
TEST(AlAlloysP62_P71Handbook, TheTrendsOf354) {
  expectCastTrends(p63(), 588.71, 1e-5,
                   {{SR, -1, 0.0, 1000}, {CS, -1, 0.0, 1000}, {RHO, -1, 0.0, 573.16}, {CTE, 1, 0.0, 573.16}},
                   {SR, CS, RHO, CTE}, 9);
}

// 355.0: strength falls with temperature to 370 C (the source's T6 tensile
// strength after 10 h, which rises as the hold ages it, is quoted and left
// out), rupture and creep strength with time and the master curves with
// the parameter; the conductivity of the solid and of the melt and the
// solid's specific heat rise, the melt's viscosity and surface tension
// fall; the density falls and the coefficient of expansion rises as the
// metal warms; the moduli fall; the 21 supplied isochronous curves stay
// positive and rise with strain, and every yield lies below the tensile
// strength of its hold.
TEST(AlAlloysP62_P71Handbook, TheTrendsOf355) {
  expectCastTrends(p64(), 643.16, 0.0,
                   {{K, 1, 0.0, 1100},
                    {CP, 1, 0.0, 811},
                    {DefinePropNames::VISCOSITY, -1, 0.0, 1200},
                    {DefinePropNames::SURFACE_TENSION, -1, 0.0, 1200},
                    {RHO, -1, 0.0, 573.16},
                    {CTE, 1, 0.0, 573.16},
                    {SR, -1, 0.0, 1000},
                    {CS, -1, 0.0, 1000}},
                   {SR, CS, K, CP, DIF, RHO, CTE}, 21);
}

// 356.0: strength falls with temperature to 370 C, rupture and creep
// strength with time and their master curves with the parameter, and the
// true stress rises with strain; the T6 casting's specific heat rises and
// its diffusivity stays positive; the density falls (but for 6e-5 g/cm3
// from 20 K to 40 K, where the fitted expansion dips within 1.7e-5 of
// aluminium's scaled) and the mean coefficient of expansion rises as the
// metal warms; the moduli fall; the 14 supplied isochronous curves stay
// positive and rise with strain, and every yield lies below the tensile
// strength of its temper and casting.
TEST(AlAlloysP62_P71Handbook, TheTrendsOf356) {
  expectCastTrends(
      p65(), 643.16, 0.0,
      {{CP, 1, 0.0, 723.16}, {RHO, -1, 5e-5, 573.16}, {MTE, 1, 0.0, 573.16}, {SR, -1, 0.0, 1000}, {CS, -1, 0.0, 1000}},
      {SR, CS, CP, DIF, RHO, MTE, DefinePropNames::TRUE_STRESS_TRUE_STRAIN}, 14);
}

// 359.0: strength falls with temperature to 600 F; the density falls as the
// metal warms; the moduli fall, and every yield lies below the tensile
// strength of its hold.
TEST(AlAlloysP62_P71Handbook, TheTrendsOf359) { expectCastTrends(p66(), 588.71, 0.0, {{RHO, -1, 0.0, 623.16}}, {RHO}); }

// 360.0: strength falls with temperature to 370 C, rupture and creep
// strength with time and the creep master curves with the parameter; the
// moduli fall, the laser-powder-bed-fused material's true stress stays
// positive, the 14 supplied isochronous curves stay positive and rise with
// strain, and every yield lies below the tensile strength of its hold.
TEST(AlAlloysP62_P71Handbook, TheTrendsOf360) {
  expectCastTrends(p67(), 643.16, 0.0, {{SR, -1, 0.0, 1000}, {CS, -1, 0.0, 1000}},
                   {SR, CS, DefinePropNames::TRUE_STRESS_TRUE_STRAIN}, 14);
}

// 380.0: strength falls with temperature to 370 C, rupture and creep
// strength with time and the creep master curves with the parameter; the
// density falls as the metal warms; the moduli fall, the 14 supplied
// isochronous curves stay positive and rise with strain, and every yield
// lies below the tensile strength of its hold.
TEST(AlAlloysP62_P71Handbook, TheTrendsOf380) {
  expectCastTrends(p68(), 643.16, 0.0, {{SR, -1, 0.0, 1000}, {CS, -1, 0.0, 1000}, {RHO, -1, 0.0, 573.16}},
                   {SR, CS, RHO}, 14);
}

// 384.0, 518.0 and 520.0: strength falls with temperature to 370 C (518.0's
// to 600 F), 384.0's rupture and creep strength with time; the densities
// fall as the metals warm; the moduli fall, 384.0's 7 supplied isochronous
// curves stay positive and rise with strain, and every yield lies below the
// tensile strength of its hold.
TEST(AlAlloysP62_P71Handbook, TheTrendsOf384To520) {
  expectCastTrends(p69(), 643.16, 0.0, {{SR, -1, 0.0, 1000}, {CS, -1, 0.0, 1000}, {RHO, -1, 0.0, 573.16}},
                   {SR, CS, RHO}, 7);
}

// 710.0, A201.0 and A206.0: strength falls with temperature to 600 F (but
// 710.0's source curve after 10 h, which rises again as the hold ages the
// alloy, is quoted and left out), A206.0's fatigue strength with the
// cycles; the densities of the solids and A201.0's melt fall and the
// solids' specific heat and A201.0's resistivity rise as the metals warm;
// the moduli fall, the thermal data stay positive and every yield lies
// below the tensile strength of its hold.
TEST(AlAlloysP62_P71Handbook, TheTrendsOf710ToA206) {
  expectCastTrends(p70(), 588.71, 0.0,
                   {{FSN, -1, 0.0, 1e7}, {RHO, -1, 0.0, 993.16}, {CP, 1, 0.0, 803.16}, {RES, 1, 0.0, 1173.16}},
                   {FSN, RHO, CP, K, DIF, RES});
}

// A240.0: strength falls with temperature to 370 C, rupture and creep
// strength with time and the master curves with the parameter; the density
// falls as the metal warms; the moduli fall, the 48 supplied isochronous
// curves stay positive and rise with strain, and every yield lies below
// the tensile strength of its hold.
TEST(AlAlloysP62_P71Handbook, TheTrendsOfA240) {
  expectCastTrends(p71(), 643.16, 0.0, {{SR, -1, 0.0, 1000}, {CS, -1, 0.0, 1000}, {RHO, -1, 0.0, 573.16}},
                   {SR, CS, RHO}, 48);
}
