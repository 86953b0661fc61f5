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
};

// The sources' own: C15720's handbook diffusivity, 1.107 cm^2/s at 293 K,
// was computed with a density of 8.33 g/cm^3; the grade's 8.86 gives 1.041.
const Case DEVIATIONS[] = {
    {9666, "UNS C15720", DIF, 0, -1, 293, 1.041, 0.02, Q},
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
