// zDefineSemiCondOpticalMatsP18, the family's last class: the Pr, Sm and Y
// calcium oxoborates, the diphosphate CoMnP2O7 and YBa2Cu3O7-x in its
// several forms; their values against well-established ones.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/SemiCondOpticalMatsHandbookSupport.h"
#include "data/SemiCondOpticalMatsTestSupport.h"

namespace {

using namespace SemiCondOpticalMatsTest;
using P = DefinePropNames;

// Loads class 18 alone and checks its seven records, placed from index 40, in three steps: record
// order and set counts, relations between stored sets, and handbook figures. The run is built once
// on first use and then only read by the tests on records. Much of the checking is relational:
// conductivity against the reciprocal of resistivity, specific heat against heat capacity over the
// record's molecular weight, and neighbouring equations against each other at their shared
// breakpoint. The handbook test works on handbookClass(18) instead of this run.
const Mats& p18() {
  static const Mats run(18, 18, 40, 7);
  return run;
}

const long PRCOB = 16097, SMCOB = 16098, YCOB = 15111, COMNP2O7 = 15407, YBCO = 15161;

TEST(SemiCondOpticalMatsP18_OxoboratesAndSuperconductor, AppendsFiveMaterialsAndTwoSeparators) {
  const Mats& run = p18();
  expectRecordIdsAndSets(run, {16097, 16098, 15111, -1, 15407, -1, 15161}, {7, 7, 7, 0, 4, 0, 36});
  EXPECT_EQ(1793.15, run.byId(YCOB).getTmp());
  const double values[] = {1e12, 8e12, 1e15};
  // Matched by index with the resistivities above, so the order of both arrays matters.
  const long cobs[] = {PRCOB, SMCOB, YCOB};
  for (int i = 0; i < 3; ++i) {
    const BlockOfData& rho = run.at(cobs[i], P::ELECTRICAL_RESISTIVITY, 0);
    EXPECT_DOUBLE_EQ(values[i], valueAt(rho, P::ELECTRICAL_RESISTIVITY, 293.15)) << cobs[i];
    // Both sets store the resistivity's equations; the conductivity is inverted only on
    // evaluation, as the next check shows.
    expectSameCurve(rho, run.at(cobs[i], P::ELECTRICAL_CONDUCTIVITY, 0));
    // The tolerance scales with the expected value: for YCOB that is 1e-15 within 1e-21, where a
    // fixed tolerance such as 1e-9 would let even zero pass.
    EXPECT_NEAR(1.0 / values[i],
                valueAt(run.at(cobs[i], P::ELECTRICAL_CONDUCTIVITY, 0), P::ELECTRICAL_CONDUCTIVITY, 293.15),
                1e-6 / values[i]);
  }
}

// The oxoborates' heat: YCOB's quoted curve meets at its breakpoints, the
// specific heats over the molecular weight.
TEST(SemiCondOpticalMatsP18_OxoboratesAndSuperconductor, OxoborateHeat) {
  const Mats& run = p18();
  const BlockOfData& hc = run.at(YCOB, P::HEAT_CAPACITY, 0);
  EXPECT_NEAR(76.972743, valueAt(hc, P::HEAT_CAPACITY, 310), 1e-5);
  EXPECT_NEAR(112.986918, valueAt(hc, P::HEAT_CAPACITY, 1540), 1e-5);
  // Breakpoint k ends equation k - 1 and starts equation k, so 1 to 4 are the joints between the
  // first five equations; breakpoint 0 is the curve's lower end and joins nothing.
  for (int k = 1; k < 5; ++k) {
    const double x = hc.getTemperature(k);
    const double right = DataTest::polynomialValue(hc.getEquation(k), x);
    EXPECT_NEAR(DataTest::polynomialValue(hc.getEquation(k - 1), x), right, 1e-7 * right) << x;
  }
  for (long uid : {PRCOB, SMCOB, YCOB}) {
    const double mw = run.byId(uid).getMolecularWeight();
    for (double T : {350.0, 550.0})
      EXPECT_NEAR(valueAt(run.at(uid, P::HEAT_CAPACITY, 0), P::HEAT_CAPACITY, T) / mw,
                  valueAt(run.at(uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T), 1e-6)
          << uid << " at " << T;
  }
}

// The diphosphate's AC curves: conductivity alone, rising with the
// frequency; YBCO's expansion, tapes, ceramic and crystal data.
TEST(SemiCondOpticalMatsP18_OxoboratesAndSuperconductor, DiphosphateAndYBCO) {
  const Mats& run = p18();
  EXPECT_EQ(nullptr, run.find(COMNP2O7, P::ELECTRICAL_RESISTIVITY, 0, 0));
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run.at(COMNP2O7, P::ELECTRICAL_CONDUCTIVITY, 0, o);
    // A set of n equations has n + 1 breakpoints, so index getNumOfEqu() is the upper end of the
    // last equation.
    EXPECT_EQ(783.16, d.getTemperature(d.getNumOfEqu())) << o;
    // Each curve is compared with the one before it, which fixes the order of the orientations;
    // the first has no predecessor.
    if (o > 0) {
      EXPECT_GT(valueAt(d, P::ELECTRICAL_CONDUCTIVITY, 400),
                valueAt(run.at(COMNP2O7, P::ELECTRICAL_CONDUCTIVITY, 0, o - 1), P::ELECTRICAL_CONDUCTIVITY, 400))
          << o;
    }
  }
  for (int o = 0; o < 3; ++o) {
    EXPECT_NEAR(0.0, valueAt(run.at(YBCO, P::DL_L, 0, o), P::DL_L, 293), 1e-7) << o;
    // A mean coefficient is measured from a starting temperature and has to record it, here 293;
    // the instantaneous CTE has none and stores 0.
    EXPECT_EQ(293.0, run.at(YBCO, P::MTE, 0, o).getRefTemperatureK()) << o;
    EXPECT_EQ(0.0, run.at(YBCO, P::CTE, 0, o).getRefTemperatureK()) << o;
  }
  const BlockOfData& rho = run.at(YBCO, P::ELECTRICAL_RESISTIVITY, 0, 0);
  EXPECT_NEAR(3.5487e-08, valueAt(rho, P::ELECTRICAL_RESISTIVITY, 100), 1e-12);
  EXPECT_NEAR(1.2024e-07, valueAt(rho, P::ELECTRICAL_RESISTIVITY, 300), 1e-11);
  // Besides the shared equations, this holds the conductivity's note and reference to the
  // resistivity's, and their product to 1 at both ends and the middle of the range.
  expectConductivityTwins(run, YBCO, 0, {0, 1, 2});
  // This is phase 1, the coated conductor by the label checked below, not phase 0. The value falls
  // about 172-fold between 15 and 300, hence the tighter absolute tolerance at the upper point.
  const BlockOfData& d = run.at(YBCO, P::THERMAL_DIFFUSIVITY, 1, 0);
  EXPECT_NEAR(49.3557, valueAt(d, P::THERMAL_DIFFUSIVITY, 15), 1e-3);
  EXPECT_NEAR(0.286392, valueAt(d, P::THERMAL_DIFFUSIVITY, 300), 1e-5);
  EXPECT_EQ("YBCO coated conductor", run.phaseLabel(YBCO, P::SPECIFIC_HEAT, 1));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY),
            str(run.at(YBCO, P::THERMAL_DIFFUSIVITY, 0, 0).getReference()));
  const double mw = run.byId(YBCO).getMolecularWeight();
  // Each of the four orientations has its own pair of sets, so all are checked, with the one
  // molecular weight of the record.
  for (int o = 0; o < 4; ++o) {
    EXPECT_NEAR(valueAt(run.at(YBCO, P::HEAT_CAPACITY, 0, o), P::HEAT_CAPACITY, 85) / mw,
                valueAt(run.at(YBCO, P::SPECIFIC_HEAT, 0, o), P::SPECIFIC_HEAT, 85), 1e-7)
        << o;
  }
}

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace SemiCondOpticalMatsTest::Shorthand;

// YCOB and PrCOB near 0.55 J/g-K and 2 W/m-K; YBCO about 1.1e-5/K along
// the planes at room temperature and 6.3 g/cm3; its ceramic near
// 100 J/mol-K at 90 K.
const Case CASES[] = {
    {15111, "CC(YCa4O(BO3)3)CC", K, 0, 0, 300, 0.021, 0.10},
    {16097, "CC(PrCa4O(BO3)3)CC", CP, 0, -1, 293, 0.55 * J, 0.15},
    {15161, "CC(YBa2Cu3O7-x)CC (YBCO)", RHO, 0, -1, 293, 6.30, 0.01},
    {15161, "CC(YBa2Cu3O7-x)CC (YBCO)", CTE, 0, 1, 293, 1.40e-5, 0.10},
};

TEST(SemiCondOpticalMatsP18_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  const HandbookCheck::Family& f = SemiCondOpticalMatsTest::handbookClass(18);
  EXPECT_EQ(4, f.expectAgreeing(CASES));
  f.expectNonNegative({HC, CP, K, DIF, RHO});
  // Only density is held to a trend here; the class 17 test also requires heat capacity and
  // specific heat to rise.
  f.expectTrend(RHO, -1, 1e-4, 1e4);
}

}  // namespace
