// The PC+ABS blends Bayblend T90 HT, T90 XF and T90 XG and the 20 %
// mineral-filled PC+SAN blend T90 MF-20 (zDefinePolycarbonatesP022): counts,
// filler, the data-sheet sets with T90 HT's own density, and T90 MF-20's
// tensile family on its yield lines and its melts.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

const Polycarbonates& run() {
  static const Polycarbonates n(22, 22, 8, 4);
  return n;
}

TEST(PolycarbonatesP022_BayblendT90, AppendsFourGrades) {
  expectRecordCounts(run(), {{13629, 2, 8}, {13635, 26, 5}, {13781, 12, 7}, {13780, 12, 7}});
  expectDataSheetGrades(run(), {{13635, 1.290, false, 20, 49}, {13781, 1.140, true}, {13780, 1.150, true}});
  for (const DataSheetElectrical& g : {DataSheetElectrical{13629, 1e14, 3.1, 3.0, 0.0015, 0.009},
                                       DataSheetElectrical{13635, 1e14, 3.3, 3.2, 0.0015, 0.0032},
                                       DataSheetElectrical{13781, 1e14, 3.0, 2.9, 0.0025, 0.0095},
                                       DataSheetElectrical{13780, 1e14, 3.1, 3.0, 0.0025, 0.010}})
    expectDataSheetElectrical(run(), g);
  // T90 HT: a single density of its own and no expansion.
  const BlockOfData& density = run().at(13629, P::DENSITY, 0);
  EXPECT_TRUE(density.isSinglePointData());
  EXPECT_NEAR(1.16, valueAt(density, P::DENSITY, 293.15), 1e-9);
  expectBreakElongationIsMinimum(run(), 13629, true);
  expectNoSets(run().byId(13629), {P::DL_L, P::MTE, P::CTE});
}

// T90 MF-20's curves end on its yield line or the plateaus its data sheet
// quotes (within 1.8 % of the line) at strains near its elongation-at-yield
// line, and start with moduli that fall with temperature; its melts thin
// with shear rate and temperature.
TEST(PolycarbonatesP022_BayblendT90, T90MF20TensileFamilyAndMelts) {
  expectYieldFamily(
      run(),
      {13635, {87.770, 81.200, 74.134, 66.425, 57.979, 49.962, 40.169, 31.338, 12.397}, 0.02, 0.4, 1000, 3, 5872});
  const double stated[3][3] = {{2831, 269.0, 20.91}, {1913, 218.7, 17.33}, {1268, 178.6, 14.56}};
  expectMeltsThin(run(), 13635, stated, 1e-3);
}

}  // namespace
