// The high coppers C15500 onwards (zDefineCuAlloysP12 onwards) against
// handbook values of the grades, at room temperature and one elevated
// temperature, and the deviations that are their sources' own.
#include <gtest/gtest.h>

#include "data/CuAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const HandbookCheck::Family& coppers() {
  static const HandbookCheck::Family f(DataTest::registeredOnly(CuAlloysTest::classNames(12, 21)), 60,
                                       HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Copper's specific heat 0.0923 cal/(g-K) at 298 K, 0.0942 at 373 K.
// C15500 (CDA: 8.94 g/cm^3, 90 % IACS, 1.92e-8 ohm-m, 3.45 W/(cm-K), 199
// Btu/(ft-h-F), at 293 K; 17.7e-6/K from 293 K to 373 K; 17,000 ksi, 117
// GPa).  The dispersion-strengthened coppers C15715 and C15720 (CDA and
// their producer: 8.90 and 8.86 g/cm^3, 92 % and 89 % IACS, 1.87e-8 and
// 1.94e-8 ohm-m; C15715 3.65 W/(cm-K); 16.6e-6/K from 293 K to 573 K).
const Case CASES[] = {
    {9745, "UNS C15500", RHO, 0, -1, 293, 8.94, 0.005},
    {9745, "UNS C15500", K, 0, -1, 293, 3.45, 0.03},
    {9745, "UNS C15500", RES, 0, -1, 293.15, 1.92e-8, 0.02},
    {9745, "UNS C15500", MTE, 0, -1, 373, 17.7e-6, 0.03},
    {9745, "UNS C15500", CP, 0, -1, 373, 0.0942, 0.02},
    {9745, "UNS C15500", E, 0, -1, 293.15, 117, 0.04},
    {9665, "UNS C15715", RHO, 0, -1, 293, 8.90, 0.005},
    {9665, "UNS C15715", K, 0, -1, 293, 3.65, 0.03},
    {9665, "UNS C15715", RES, 0, -1, 293.15, 1.87e-8, 0.02},
    {9665, "UNS C15715", MTE, 0, -1, 573, 16.6e-6, 0.03},
    {9665, "UNS C15715", CP, 0, -1, 298, 0.0923, 0.02},
    {9665, "UNS C15715", DIF, 0, -1, 293, 1.07, 0.03},
    {9666, "UNS C15720", RHO, 0, -1, 293, 8.86, 0.005},
    {9666, "UNS C15720", RES, 0, -1, 293.15, 1.94e-8, 0.02},
    {9666, "UNS C15720", MTE, 0, -1, 573, 16.6e-6, 0.03},
    {9666, "UNS C15720", CP, 0, -1, 373, 0.0942, 0.02},
    // C15760 (CDA and its producer: 8.81 g/cm^3, 78 % IACS, 2.21e-8 ohm-m,
    // 3.22 W/(cm-K); 16.6e-6/K from 293 K to 573 K)
    {9667, "UNS C15760", RHO, 0, -1, 293, 8.81, 0.005},
    {9667, "UNS C15760", K, 0, -1, 293, 3.22, 0.03},
    {9667, "UNS C15760", RES, 0, -1, 293.15, 2.21e-8, 0.02},
    {9667, "UNS C15760", MTE, 0, -1, 573, 16.6e-6, 0.03},
    // cadmium copper C16200 (CDA: 8.89 g/cm^3, 90 % IACS, 1.92e-8 ohm-m,
    // 3.60 W/(cm-K), 208 Btu/(ft-h-F), at 293 K; 17,000 ksi, 117 GPa;
    // annealed rod 241 MPa, 35 ksi) and C16210
    {763, "UNS C16200", RHO, 0, -1, 293, 8.89, 0.005},
    {763, "UNS C16200", RHO, 0, -1, 573, 8.76, 0.005},
    {763, "UNS C16200", K, 0, -1, 293, 3.60, 0.03},
    {763, "UNS C16200", RES, 0, -1, 293.15, 1.92e-8, 0.02},
    {763, "UNS C16200", E, 0, -1, 293.15, 117, 0.04},
    {763, "UNS C16200", CP, 0, -1, 600, 0.0972, 0.03},
    {763, "UNS C16200", UTS, 0, 0, 293, 241, 0.05},
    {764, "UNS C16210", RHO, 0, -1, 293, 8.89, 0.005},
    {764, "UNS C16210", UTS, 0, 0, 293, 241, 0.05},
    // cadmium-tin copper C16500 (CDA: 8.83 g/cm^3, 2.51 W/(cm-K), 145
    // Btu/(ft-h-F), at 293 K; 17.8e-6/K from 293 K to 573 K)
    {9668, "UNS C16500", RHO, 0, -1, 293, 8.83, 0.005},
    {9668, "UNS C16500", K, 0, -1, 293, 2.51, 0.03},
    {9668, "UNS C16500", MTE, 0, -1, 573, 17.8e-6, 0.03},
    {9668, "UNS C16500", CP, 0, -1, 373, 0.0942, 0.02},
    // beryllium coppers (CDA: C17000 8.26 g/cm^3 and C17200 8.25 at 293 K;
    // 17.8e-6/K from 293 K to 573 K; specific heat 0.10 cal/(g-K); modulus
    // 18,500 ksi, 128 GPa; shear modulus 50 GPa; C17200 aged 105 W/(m-K);
    // solution-treated rod about 480 MPa, aged 1240 MPa (C17000) and 1280
    // MPa (C17200, 3 h at 600 F))
    {9752, "UNS C17000", RHO, 0, -1, 293, 8.26, 0.005},
    {9752, "UNS C17000", MTE, 0, -1, 573, 17.8e-6, 0.03},
    {9752, "UNS C17000", CP, 0, -1, 293.15, 0.10, 0.02},
    {9752, "UNS C17000", E, 0, -1, 293.15, 128, 0.03},
    {9752, "UNS C17000", UTS, 0, 0, 300, 480, 0.1},
    {9752, "UNS C17000", UTS, 2, 0, 300, 1240, 0.05},
    {765, "UNS C17200", RHO, 0, -1, 293, 8.25, 0.005},
    {765, "UNS C17200", MTE, 0, -1, 573, 17.8e-6, 0.03},
    {765, "UNS C17200", K, 0, -1, 293, 1.05, 0.05},
    {765, "UNS C17200", CP, 0, -1, 293, 0.10, 0.05},
    {765, "UNS C17200", E, 0, -1, 293, 128, 0.03},
    {765, "UNS C17200", G, 0, -1, 293, 50, 0.03},
    {765, "UNS C17200", UTS, 0, 2, 300, 1280, 0.05},
    // C17300 as C17200; the low-beryllium alloys C17410 and C17460 (8.83
    // g/cm^3, 20,000 ksi, 138 GPa); C17500 and C17510 (8.75 g/cm^3,
    // 20,000 ksi; aged C17510 240 W/(m-K), C17500 about 200 W/(m-K))
    {9753, "UNS C17300", RHO, 0, -1, 293, 8.25, 0.005},
    {9753, "UNS C17300", MTE, 0, -1, 573, 17.8e-6, 0.03},
    {3124, "UNS C17410", RHO, 0, -1, 293, 8.83, 0.005},
    {3124, "UNS C17410", CP, 0, -1, 373, 0.0942, 0.02},
    {3125, "UNS C17460", E, 0, -1, 293.15, 138, 0.03},
    {766, "UNS C17500", RHO, 0, -1, 293, 8.75, 0.005},
    {766, "UNS C17500", K, 0, -1, 293, 2.0, 0.05},
    {766, "UNS C17500", E, 0, -1, 293, 138, 0.03},
    {766, "UNS C17500", MTE, 0, -1, 573, 17.8e-6, 0.03},
    {767, "UNS C17510", RHO, 0, -1, 293, 8.75, 0.005},
    {767, "UNS C17510", MTE, 0, -1, 573, 17.6e-6, 0.03},
    {767, "UNS C17510", K, 0, -1, 293, 2.40, 0.05},
    {767, "UNS C17510", E, 0, -1, 293, 138, 0.03},
    // chromium coppers (the maker: C18070 8.88 g/cm^3, 83 % IACS, 330
    // W/(m-K); CDA: C18090 8.87 g/cm^3 and 133 Btu/(h-ft-F), C18100 8.89
    // g/cm^3, 80 % IACS and 187 Btu/(h-ft-F), C18135 8.94 g/cm^3 and 210
    // Btu/(h-ft-F); 17.6e-6/K to 17.8e-6/K from 293 K to 573 K)
    {12443, "UNS C18070", RHO, 0, -1, 293, 8.88, 0.005},
    {12443, "UNS C18070", RES, 0, -1, 293.15, 2.08e-8, 0.02},
    {12443, "UNS C18070", K, 0, -1, 293.15, 3.30, 0.03},
    {12447, "UNS C18080", MTE, 0, -1, 573, 17.6e-6, 0.03},
    {9669, "UNS C18090", RHO, 0, -1, 293, 8.87, 0.005},
    {9669, "UNS C18090", K, 0, -1, 293, 2.30, 0.03},
    {768, "UNS C18100", RHO, 0, -1, 293, 8.89, 0.005},
    {768, "UNS C18100", K, 0, -1, 293, 3.24, 0.03},
    {768, "UNS C18100", RES, 0, -1, 293.15, 2.16e-8, 0.02},
    {9670, "UNS C18135", RHO, 0, -1, 293, 8.94, 0.005},
    {9670, "UNS C18135", K, 0, -1, 293, 3.63, 0.03},
    {9670, "UNS C18135", MTE, 0, -1, 573, 17.7e-6, 0.03},
    // CuCrZr C18150 (the fusion materials handbooks: 8.90 g/cm^3, 318
    // W/(m-K), 390 J/(kg-K) at 293 K, 430 J/(kg-K) at 673 K; solution
    // annealed and aged plate 400 MPa at 293 K and 270 MPa at 773 K)
    {769, "UNS C18150", RHO, 0, -1, 293, 8.90, 0.005},
    {769, "UNS C18150", K, 0, 0, 293, 3.18, 0.03},
    {769, "UNS C18150", CP, 0, 0, 293, 0.0932, 0.02},
    {769, "UNS C18150", CP, 0, 0, 673, 0.1028, 0.02},
    {769, "UNS C18150", UTS, 0, -1, 293, 400, 0.05},
    {769, "UNS C18150", UTS, 0, -1, 773, 270, 0.06},
};

// The sources' own: C15720's handbook diffusivity, 1.107 cm^2/s at 293 K,
// was computed with a density of 8.33 g/cm^3; the grade's 8.86 gives 1.041.
const Case DEVIATIONS[] = {
    {9666, "UNS C15720", DIF, 0, -1, 293, 1.041, 0.02, Q},
    // C16200's quoted expansion gives 17.7e-6/K from 293 K to 573 K, 5 %
    // above the handbook's 16.9e-6/K (9.4e-6/F)
    {763, "UNS C16200", MTE, 0, -1, 573, 16.9e-6, 0.03, DQ, DLL, "derived from the quoted expansion"},
    // C16210's annealed batch (0.9 Cd, 0.07 Fe) conducts 23 % less heat
    // and electricity than the grade: 2.76 W/(cm-K) and 2.57e-8 ohm-m
    {764, "UNS C16210", K, 0, 0, 293, 3.60, 0.05, Q},
    {764, "UNS C16210", RES, 0, 0, 293, 1.92e-8, 0.05, Q},
    // C16500's annealed resistivity, 2.58e-8 ohm-m at 293 K, is 10 % under
    // the 2.87e-8 of 60 % IACS, within its note's +/- 10 % spread
    {9668, "UNS C16500", RES, 0, 0, 293, 2.87e-8, 0.05, Q},
    // C18100's quoted mean coefficient, a curve of its own, gives 19.3e-6/K
    // from 293 K to 573 K, 10 % above the handbook's 17.6e-6/K (9.8e-6/F)
    {768, "UNS C18100", MTE, 0, -1, 573, 17.6e-6, 0.03, Q},
};

}  // namespace

TEST(CuAlloysP12Handbook, ValuesAgreeWithTheHandbook) {
  int checked = 0;
  for (const Case& c : CASES) checked += coppers().expectAgrees(c);
  EXPECT_EQ(int(sizeof(CASES) / sizeof(CASES[0])), checked);
}

TEST(CuAlloysP12Handbook, DeviationsAreTheSourcesOwn) {
  for (const Case& c : DEVIATIONS) coppers().expectSourcesOwn(c);
}
