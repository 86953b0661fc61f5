// Apec 2095 and Apec 2097 (zDefinePolycarbonatesP004): counts, the
// data-sheet sets, the tensile families within 2 % of the yield lines and
// 0.0023 of the elongation at yield, with their initial slopes, and the
// melts.
#include <gtest/gtest.h>

#include <cmath>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

const Polycarbonates& run() {
  static const Polycarbonates n(4, 4, 8, 2);
  return n;
}

TEST(PolycarbonatesP004_Apec2095And2097, AppendsTwoGrades) {
  expectRecordCounts(run(), {{13618, 27, 7}, {13619, 29, 7}});
  for (long uid : {13618L, 13619L}) {
    expectDataSheetExpansion(run(), uid, 1.13, 4e-5 * 1.13);
    EXPECT_NEAR(2.875, valueOf(run(), uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1000), 1e-9);
    EXPECT_NEAR(0.003, valueOf(run(), uid, P::DISSIPATION_FACTOR, 0, 0, 1000), 1e-9);
  }
  EXPECT_EQ(nullptr, run().find(13618, P::REFRACTIVE_INDEX_VS_WL, 0, 0));
}

// Each curve ends at its stated stress (given to 0.1 MPa) on the yield lines
// and starts with a slope of 1.94 to 2.81 GPa that is not the sheet's 2.45 GPa.
TEST(PolycarbonatesP004_Apec2095And2097, TensileFamiliesOnTheirYieldLines) {
  expectTensileFamilyOnYieldLines(run(), 13618, 10, {91.3, 84.2, 80.3, 74.4, 69.7, 64.8, 57.1, 48.7, 44.6, 43.0}, 1e-3,
                                  0.02, 0.23, 0.05);
  expectTensileFamilyOnYieldLines(run(), 13619, 10, {91.3, 84.2, 80.3, 74.5, 69.7, 64.9, 57.1, 48.8, 44.6, 43.1}, 1e-3,
                                  0.02, 0.23, 0.05);
  const double h = 1e-6;
  for (long uid : {13618L, 13619L}) {
    for (int o = 0; o < 10; ++o) {
      const double e0 = valueOf(run(), uid, P::ENG_STRESS_ENG_STRAIN, 0, o, h) / h / 1000;
      EXPECT_GE(e0, 1.94) << uid << " " << o;
      EXPECT_LE(e0, 2.81) << uid << " " << o;
      EXPECT_GT(std::fabs(e0 - 2.45), 0.005) << uid << " " << o;
    }
  }
}

TEST(PolycarbonatesP004_Apec2095And2097, Melts) {
  expectMeltsThin(run(), 13618, {{1918, 532, 66.6}, {804, 335, 45.1}, {379, 214, 32.7}}, 2e-3);
  expectMeltsThin(run(), 13619, {{1923, 533, 67.0}, {805, 335, 45.4}, {378, 214, 32.8}}, 2e-3);
}

}  // namespace
