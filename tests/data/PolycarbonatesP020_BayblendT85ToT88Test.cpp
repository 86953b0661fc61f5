// The PC+ABS blends Bayblend T85 X RE, T85 XF and T85 XUV and the 10 %
// glass-fibre PC+SAN blend T88 GF-10 (zDefinePolycarbonatesP020): counts,
// filler and polymer types, the data-sheet sets, T88 GF-10's tensile family
// at 5 mm/min on its yield lines, and the melts.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

const Polycarbonates& run() {
  static const Polycarbonates n(20, 20, 8, 4);
  return n;
}

TEST(PolycarbonatesP020_BayblendT85ToT88, AppendsFourGrades) {
  expectRecordCounts(run(), {{13776, 12, 7}, {13625, 15, 7}, {13777, 12, 7}, {13631, 27, 5}});
  expectDataSheetGrades(
      run(), {{13776, 1.14, false}, {13625, 1.14, true}, {13777, 1.15, false}, {13631, 1.22, false, 10, 49}});
  for (const DataSheetElectrical& g : {DataSheetElectrical{13776, 1e16, 3.0, 3.0, 0.002, 0.009},
                                       DataSheetElectrical{13625, 1e14, 3.1, 3.0, 0.002, 0.0085},
                                       DataSheetElectrical{13777, 1e16, 3.0, 2.9, 0.002, 0.010},
                                       DataSheetElectrical{13631, 1e14, 3.2, 3.0, 0.0025, 0.009}})
    expectDataSheetElectrical(run(), g);
}

// T88 GF-10's curves, tested at 5 mm/min, end on its yield line (the quoted
// one at 23 C 0.5 % under it, easing 0.17 MPa after its highest stress) or
// on the quoted plateaus, the one at 90 C through its stated stress at the
// inner breakpoint, and start with moduli that fall with temperature.
TEST(PolycarbonatesP020_BayblendT85ToT88, T88GF10TensileFamilyOnItsYieldLines) {
  expectSegmentsMeet(run().at(13631, P::YIELD_STRENGTH, 0, 0), 1e-3);
  expectSegmentsMeet(run().at(13631, P::PERCENT_ELONGATION, 0, 1), 1e-3);
  expectTensileFamilyOnYieldLines(run(), 13631, 10,
                                  {129.761, 118.281, 108.035, 96.222, 87.923, 76.396, 62.781, 55.037, 46.384, 20.094},
                                  0.2, 0.01, 0.35);
  expectModuliFallWithTemperature(run(), 13631, 10, 1500, 3, 4977, 0.001);
  EXPECT_NEAR(48.61, valueOf(run(), 13631, P::ENG_STRESS_ENG_STRAIN, 0, 7, 0.0154), 0.005);
  for (int o = 0; o < 10; ++o)
    EXPECT_EQ(
        0.001,
        run().at(13631, P::ENG_STRESS_ENG_STRAIN, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz())
        << o;
}

// T85 XF's melts from its quoted curve at 240 C, and T88 GF-10's, its
// series' raised by its glass fibre.
TEST(PolycarbonatesP020_BayblendT85ToT88, Melts) {
  const double xf[3][3] = {{2447.5, 301.8, 27.53}, {1582.6, 237.3, 22.25}, {1012.3, 187.4, 18.24}};
  expectMeltsThin(run(), 13625, xf, 1e-3);
  const double gf[3][3] = {{2937.0, 362.1, 33.04}, {1899.1, 284.8, 26.70}, {1214.8, 224.9, 21.89}};
  expectMeltsThin(run(), 13631, gf, 1e-3);
}

}  // namespace
