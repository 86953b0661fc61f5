// The copper-zinc alloys (zDefineCuAlloysP81), so far the 0.5 and 1 wt %
// zinc alloys after a separator: the balance of copper in the composition,
// the resistivity and conductivity pair from one equation with the residual
// resistivity as its first, constant segment.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long ZN[] = {15278, 15279};
const int RES = DP::ELECTRICAL_RESISTIVITY, COND = DP::ELECTRICAL_CONDUCTIVITY;

const Coppers run(81, 81);
// With the element records' weights, as the loader builds the compositions.
const WeightedClassRun weighted(classNames(81, 81), 420, 3);

}  // namespace

TEST(CuAlloysP81, AppendsASeparatorAndTheBrasses) {
  expectAppends({81, 3, 1, -1}, 420);
  expectRecordIds(run, {-1, ZN[0], ZN[1]});
  expectSeparatorsAt(run, {0});
  expectRecordCounts(run, {{ZN[0], 3, 1}, {ZN[1], 3, 1}});
  EXPECT_EQ("99.5 Cu, 0.5 Zn (wt %) or 99.51 Cu, 0.486 Zn (at %)", str(weighted.byId(ZN[0]).getComposition()));
  for (long uid : ZN) {
    EXPECT_EQ(0, run.at(uid, DP::DENSITY, 0).getRefTemperatureK()) << uid;
    EXPECT_EQ("958", str(run.at(uid, DP::THERMAL_CONDUCTIVITY, 0).getAddEditHistoryVersionStr())) << uid;
    EXPECT_EQ("970", str(run.at(uid, RES, 0).getAddEditHistoryVersionStr())) << uid;
  }
}

// The residual resistivity of the review's note is the first, constant
// segment of the report's resistivity (the 1 wt % alloy's 0.270 uohm-cm
// within 2% of the note's 0.265, the sources' own); the conductivity is its reciprocal
// from the same equations, its note the resistivity's with the reciprocal's
// words.
TEST(CuAlloysP81, ConductivityIsTheReciprocalOfTheResistivity) {
  const double residual[] = {0.15e-8, 0.265e-8};
  for (int i = 0; i < 2; ++i) {
    const long uid = ZN[i];
    SCOPED_TRACE(uid);
    const BlockOfData& r = run.at(uid, RES, 0);
    const BlockOfData& c = run.at(uid, COND, 0);
    EXPECT_NEAR(residual[i], run.value(uid, RES, 0, -1, 2), 0.02 * residual[i]);
    EXPECT_EQ(run.value(uid, RES, 0, -1, 2), run.value(uid, RES, 0, -1, r.getTemperature(1) - 0.5));
    for (int s = 0; s < r.getNumOfEqu(); ++s) EXPECT_EQ(str(r.getEquation(s)), str(c.getEquation(s))) << s;
    EXPECT_EQ(str(r.getNote()) + ", calculated as the reciprocal of the resistivity", str(c.getNote()));
    for (double T : {1.0, 50.0, 293.15, 700.0})
      EXPECT_NEAR(1, run.value(uid, RES, 0, -1, T) * run.value(uid, COND, 0, -1, T), 1e-9) << T;
    expectSegmentsMeet(run.byId(uid), 0.02);
  }
  EXPECT_NEAR(6.6667e8, run.value(ZN[0], COND, 0, -1, 10), 1e4);
  // more zinc, the higher the resistivity
  EXPECT_GT(run.rt(ZN[1], RES, 0), run.rt(ZN[0], RES, 0));
}
