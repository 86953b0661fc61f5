// The flame-retardant PC+ABS blends Bayblend FR1514 BBSO73, FR3000,
// FR3000 HI and FR3001 (zDefinePolycarbonatesP007): counts, the data-sheet
// sets, and FR3000's tensile family through its stated stresses, with
// moduli that fall with temperature, and its melts.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

const Polycarbonates& run() {
  static const Polycarbonates n(7, 7, 8, 5);
  return n;
}

TEST(PolycarbonatesP007_BayblendFR3000, AppendsFourGradesAndASeparator) {
  expectRecordCounts(run(), {{13643, 12, 7}, {-1, 0, 0}, {13662, 25, 5}, {13637, 12, 7}, {13739, 12, 7}});
  for (long uid : {13662L, 13637L, 13739L}) expectDataSheetExpansion(run(), uid, 1.18, 6e-5 * 1.18);
  expectDataSheetExpansion(run(), 13643, 1.19, 6e-5 * 1.19);
  for (const DataSheetElectrical& g : {DataSheetElectrical{13643, 1e15, 3.2, 3.1, 0.002, 0.0085},
                                       DataSheetElectrical{13662, 1e14, 3.2, 3.1, 0.005, 0.006},
                                       DataSheetElectrical{13637, 1e14, 3.2, 3.1, 0.005, 0.006},
                                       DataSheetElectrical{13739, 1e14, 3.2, 3.1, 0.005, 0.007}})
    expectDataSheetElectrical(run(), g);
  EXPECT_NEAR(3.175, valueOf(run(), 13739, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e3), 1e-8);
  EXPECT_NEAR(0.006, valueOf(run(), 13739, P::DISSIPATION_FACTOR, 0, 0, 1e4), 1e-9);
  for (long uid : {13643L, 13637L, 13739L}) expectBreakElongationIsMinimum(run(), uid, true);
  expectBreakElongationIsMinimum(run(), 13662, false);
}

// The yield lines meet at their breakpoints; the curves end on them (the
// chart's 40 C yield lies 3.2 % above the line, its -40 C strain 0.47
// points past it), pass through the stated stresses at their inner
// breakpoints, and start with moduli that fall with temperature, the 23 C
// one at the stated 2.7 GPa.
TEST(PolycarbonatesP007_BayblendFR3000, TensileFamilyThroughItsStatedStresses) {
  for (int p : {(int)P::YIELD_STRENGTH, (int)P::PERCENT_ELONGATION}) {
    const BlockOfData& d = run().at(13662, p, 0, p == P::YIELD_STRENGTH ? 0 : 1);
    const double x = d.getTemperature(1);
    EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), x), DataTest::polynomialValue(d.getEquation(1), x), 1e-6);
  }
  expectTensileFamilyOnYieldLines(run(), 13662, 8, {83.58, 72.82, 66.46, 56.78, 50.80, 41.28, 30.02, 18.80}, 1e-6,
                                  0.035, 0.5);
  const struct {
    int orientation;
    double strain, stress;
  } inner[] = {{0, 0.0287, 70.48}, {0, 0.0531, 83.58}, {3, 0.034, 56.78},  {4, 0.0179, 39.51},
               {5, 0.0167, 32.77}, {6, 0.0173, 23.39}, {7, 0.0277, 16.32}, {7, 0.0366, 18.80}};
  for (const auto& i : inner) {
    EXPECT_NEAR(i.stress, valueOf(run(), 13662, P::ENG_STRESS_ENG_STRAIN, 0, i.orientation, i.strain), 0.005)
        << i.orientation;
  }
  expectModuliFallWithTemperature(run(), 13662, 8, 900, 3, 2700, 0.02);
}

TEST(PolycarbonatesP007_BayblendFR3000, MeltsThinWithRateAndTemperature) {
  expectMeltsThin(run(), 13662, {{925.5, 199.5, 23.36}, {518.6, 148.7, 17.97}, {307.6, 113.3, 14.27}}, 1e-3);
}

}  // namespace
