// zDefine2SaltMixP222 so far: the potassium nitrate - sodium nitrate melt
// at 54 mol % KNO3, which opens the class.  Its table of counts, the group
// it goes on with, its composition, notes, sources, ranges, values worked
// from the correlations' texts and the expansion of its density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P221_Support.h"

using namespace SaltMix2P221Test;

namespace {

const Mixtures& p222() {
  static const Mixtures m(222, 222, 43);
  return m;
}

constexpr long FIRST = 5034;

}  // namespace

TEST(SaltMix2P222, AppendsItsRecordsInOrder) {
  expectClassCounts(222, {8});
  expectIds(p222(), {FIRST});
  expectHoldsAll(p222(), {"DPVS"});
  expectNoSetsOf(p222(), {FIRST}, {TC, SH, TD, HCAP});
  expectEutectics(p222(), {});
  expectComposedFrom(p222(), FIRST, {{18, 54}, {6, 100}, {7, 300}, {10, 46}});
}

// The class opens with a melt of the group the class before opens, once
// that class's last records have landed.
TEST(SaltMix2P222, OpensWithAMelt) { EXPECT_FALSE(isSeparator(p222().record(0))); }

// The pair (its base note) and the viscosity are estimated from the
// neighbouring melts; every set is the 1988 correlations' own (878).
TEST(SaltMix2P222, NotesSourcesAndVersions) {
  expectNotedSets(p222(), RHO, {});
  expectNotedSets(p222(), ST, {});
  expectNotedSets(p222(), RES, {FIRST});
  expectNotedSets(p222(), VIS, {FIRST});
  EXPECT_EQ(estimated() + ", " + ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY.text(),
            str(p222().at(FIRST, RES, LIQUID).getNote()));
  expectExpansionFromDensity(p222(), {FIRST});
  expectMeasuredOn(p222(), {});
  expectVersionsAndSources(p222(), {{"878", 8}}, {{"1988", 8}});
  expectLiquidIdentifiers(p222());
  expectRanges(p222(), {{FIRST, RHO, 625, 720}, {FIRST, ST, 500, 670}, {FIRST, RES, 560, 690}, {FIRST, VIS, 528, 720}});
}

// The resistivity and conductivity hold one text, 0.0107223 ohm-m at
// 650 K; the density is 1.850134 g/cm3 there, the surface tension 0.11454
// N/m at 600 K and the viscosity 2.7106 mPa s; dL/L is 0 at 625 K.
TEST(SaltMix2P222, ValuesWorkedFromTheTexts) {
  EXPECT_EQ(str(p222().at(FIRST, RES, LIQUID).getEquation(0)), "1.69445156E+03x - 7.14228256E+00");
  EXPECT_EQ(625.0, p222().at(FIRST, DLL, LIQUID).getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(p222().at(FIRST, DLL, LIQUID), DLL, 625), 1e-10);
  expectWorkedValues(p222(), {{FIRST, RES, LIQUID, 650, 0.0107223, 1e-5},
                              {FIRST, SIGMA, LIQUID, 650, 1 / 0.0107223, 1e-5},
                              {FIRST, RHO, LIQUID, 650, 1.8501335, 1e-7},
                              {FIRST, ST, LIQUID, 600, 0.11454, 1e-6},
                              {FIRST, VIS, LIQUID, 600, 2.71058e-3, 1e-5}});
}

// The correlations' expansion keeps to the density: dL/L a cubic within
// 2e-7 of the cube-root relation, the mean coefficient within 1.5e-4 of
// dL/L / (T - x0), the coefficient the cubic's derivative.
TEST(SaltMix2P222, ExpansionFollowsTheDensity) {
  expectExpansionAsTheCompilationComputed(p222(), {FIRST}, {});
  for (int p : {RHO, ST}) expectDecimals(p222(), p, 6);
  for (int p : {DLL, MTE, CTE, RES, SIGMA, VIS}) expectDecimals(p222(), p, 8);
}
