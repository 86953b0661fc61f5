// The coppers C12000 to C12200 and C14200 to C15100 (zDefineCuAlloysP06 to
// P11) against handbook values of the grades, at room temperature and one
// elevated temperature, and the deviations that are their sources' own.
#include <gtest/gtest.h>

#include "data/CuAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const HandbookCheck::Family& coppers() {
  static const HandbookCheck::Family f(DataTest::registeredOnly(CuAlloysTest::classNames(6, 11)), 40,
                                       HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// CDA and ASM: the three grades 8.94 g/cm^3 and 17.7e-6/K from 293 K to
// 573 K; C12000 and C12100 at 97-98 % IACS (1.76-1.78e-8 ohm-m, 3.77
// W/(cm-K) through the Wiedemann-Franz ratio of tough-pitch copper), C12200
// at 85 % IACS (2.03e-8 ohm-m, 3.39 W/(cm-K)); elastic modulus 17,000 ksi
// (117 GPa); copper's specific heat 0.0923 cal/(g-K) at 298 K, 0.0942 at
// 373 K, 0.0972 at 600 K, its resistivity 2.91e-8 ohm-m at 473 K and the
// melt's density 7.96 g/cm^3 at 1400 K; annealed strip 221 MPa UTS and 69
// MPa yield, hard temper 345 MPa UTS, at room temperature.
const Case CASES[] = {
    {744, "UNS C12000", RHO, 0, -1, 293, 8.94, 0.005},
    {744, "UNS C12000", RHO, 0, -1, 1273, 8.45, 0.015},
    {744, "UNS C12000", CP, 0, -1, 298, 0.0923, 0.02},
    {744, "UNS C12000", CP, 0, -1, 600, 0.0972, 0.03},
    {744, "UNS C12000", K, 0, -1, 293, 3.77, 0.03},
    {744, "UNS C12000", RES, 0, 0, 293, 1.77e-8, 0.03},
    {744, "UNS C12000", RES, 0, 0, 473, 2.91e-8, 0.04},
    {744, "UNS C12000", E, 0, -1, 293.15, 117, 0.04},
    {744, "UNS C12000", RHO, 1, -1, 1400, 7.96, 0.015},
    {744, "UNS C12000", UTS, 0, -1, 293, 221, 0.05},
    {744, "UNS C12000", YS, 0, -1, 293, 69, 0.05},
    {745, "UNS C12100", RHO, 0, -1, 293, 8.94, 0.005},
    {745, "UNS C12100", MTE, 0, -1, 573, 17.7e-6, 0.03},
    {745, "UNS C12100", K, 0, -1, 293, 3.77, 0.03},
    {745, "UNS C12100", CP, 0, -1, 373, 0.0942, 0.02},
    {745, "UNS C12100", RES, 0, -1, 293.15, 1.76e-8, 0.02},
    {745, "UNS C12100", E, 0, -1, 293.15, 117, 0.04},
    {746, "UNS C12200", RHO, 0, -1, 293, 8.94, 0.005},
    {746, "UNS C12200", MTE, 0, -1, 573, 17.7e-6, 0.03},
    {746, "UNS C12200", K, 0, -1, 293, 3.39, 0.03},
    {746, "UNS C12200", CP, 0, -1, 373, 0.0942, 0.02},
    {746, "UNS C12200", RES, 0, 0, 293, 2.03e-8, 0.02},
    {746, "UNS C12200", UTS, 0, 0, 293, 221, 0.05},
    {746, "UNS C12200", YS, 0, 0, 293, 69, 0.05},
    {746, "UNS C12200", UTS, 0, 4, 293, 345, 0.05},
    // C14200 (CDA: 8.94 g/cm^3, 17.7e-6/K from 293 K to 573 K, 1.94
    // W/(cm-K), 112 Btu/(ft-h-F), at 293 K; hard plate 345 MPa)
    {9751, "UNS C14200", RHO, 0, -1, 293, 8.94, 0.005},
    {9751, "UNS C14200", MTE, 0, -1, 573, 17.7e-6, 0.03},
    {9751, "UNS C14200", K, 0, -1, 293, 1.94, 0.03},
    {9751, "UNS C14200", CP, 0, -1, 373, 0.0942, 0.02},
    {9751, "UNS C14200", E, 0, -1, 293.15, 117, 0.04},
    {9751, "UNS C14200", UTS, 0, 3, 293, 345, 0.05},
    // C14300 and C14500 (CDA: 8.94 g/cm^3, 17.7e-6/K from 293 K to 573 K;
    // C14500 at 93 % IACS, 1.85e-8 ohm-m and 3.55 W/(cm-K), 205
    // Btu/(ft-h-F); annealed tellurium copper rod 70 MPa yield); C14415
    // 8.93 g/cm^3
    {753, "UNS C14300", RHO, 0, -1, 293, 8.94, 0.005},
    {753, "UNS C14300", MTE, 0, -1, 573, 17.7e-6, 0.03},
    {753, "UNS C14300", CP, 0, -1, 298, 0.0923, 0.02},
    {753, "UNS C14300", E, 0, -1, 293.15, 117, 0.04},
    {12445, "UNS C14415", RHO, 0, -1, 293, 8.93, 0.005},
    {755, "UNS C14500", RHO, 0, -1, 293, 8.94, 0.005},
    {755, "UNS C14500", MTE, 0, -1, 573, 17.7e-6, 0.03},
    {755, "UNS C14500", K, 0, -1, 293, 3.55, 0.03},
    {755, "UNS C14500", RES, 0, 0, 293, 1.85e-8, 0.03},
    {755, "UNS C14500", YS, 0, 0, 293, 70, 0.05},
    {756, "UNS C14510", CP, 0, -1, 600, 0.0972, 0.03},
    // C14520 (CDA: 85 % IACS, 2.03e-8 ohm-m and 3.39 W/(cm-K)) and the
    // sulfur coppers (CDA: 8.94 g/cm^3, 95 % IACS, 1.81e-8 ohm-m and 3.74
    // W/(cm-K), 216 Btu/(ft-h-F), at 293 K; 17.7e-6/K from 293 K to 573 K)
    {757, "UNS C14520", RHO, 0, -1, 293, 8.94, 0.005},
    {757, "UNS C14520", K, 0, -1, 293, 3.39, 0.03},
    {757, "UNS C14520", RES, 0, -1, 293.15, 2.03e-8, 0.02},
    {758, "UNS C14700", RHO, 0, -1, 293, 8.94, 0.005},
    {758, "UNS C14700", MTE, 0, -1, 573, 17.7e-6, 0.03},
    {758, "UNS C14700", K, 0, -1, 293, 3.74, 0.03},
    {758, "UNS C14700", RES, 0, 0, 293, 1.81e-8, 0.02},
    {758, "UNS C14700", CP, 0, -1, 373, 0.0942, 0.02},
    {760, "UNS C14720", RES, 0, -1, 293.15, 1.81e-8, 0.02},
    // C15000 (CDA: 8.89 g/cm^3, 93 % IACS, 1.85e-8 ohm-m at 293 K) and
    // C15100 (8.90 g/cm^3, elastic modulus about 120 GPa)
    {761, "UNS C15000", RHO, 0, -1, 293, 8.89, 0.005},
    {761, "UNS C15000", CP, 0, -1, 600, 0.0972, 0.03},
    {761, "UNS C15000", RES, 0, 0, 293, 1.85e-8, 0.02},
    {762, "UNS C15100", RHO, 0, -1, 293, 8.90, 0.005},
    {762, "UNS C15100", E, 0, -1, 293.15, 117, 0.05},
};

// The sources' own: the low-temperature survey's annealed bar softens to
// 155 MPa at 478 K, 14 % under the 180 MPa of annealed strip held briefly
// at that temperature; its shear modulus, 39 GPa, is a static one, 11 %
// under the handbook's 44 GPa (6,400 ksi).
const Case DEVIATIONS[] = {
    {746, "UNS C12200", UTS, 0, 0, 477.7, 180, 0.06, Q},
    {746, "UNS C12200", G, 0, 0, 293.15, 44, 0.05, S},
    // C14200's resistivity, 4.41e-8 ohm-m at 293 K (+/- 10 % by its note),
    // is 15 % above the 3.83e-8 of 45 % IACS
    {9751, "UNS C14200", RES, 0, 0, 293, 3.83e-8, 0.05, Q},
    // C14415's data sheet gives 130 GPa, 11 % above the 117 GPa of copper
    {12445, "UNS C14415", E, 0, -1, 293.15, 117, 0.05, S},
    // C15000's quoted expansion, a quadratic to 923 K, gives a mean
    // coefficient of 18.9e-6/K from 293 K to 573 K, 7 % above the
    // handbook's 17.6e-6/K (9.8e-6/F)
    {761, "UNS C15000", MTE, 0, -1, 573, 17.6e-6, 0.03, DQ, DLL, "derived from the quoted expansion"},
};

}  // namespace

TEST(CuAlloysP06Handbook, ValuesAgreeWithTheHandbook) {
  int checked = 0;
  for (const Case& c : CASES) checked += coppers().expectAgrees(c);
  EXPECT_EQ(int(sizeof(CASES) / sizeof(CASES[0])), checked);
}

TEST(CuAlloysP06Handbook, DeviationsAreTheSourcesOwn) {
  for (const Case& c : DEVIATIONS) coppers().expectSourcesOwn(c);
}
