// zDefine2SaltMixP225: the potassium nitrate - rubidium nitrate melts at 85
// and 90 mol % KNO3, closing the group the class before goes on with, and
// the potassium nitrate - strontium nitrate melts from 70 to 89 mol % KNO3,
// whose group the class after goes on with.  Its table of counts, the
// groups across the classes' bounds, compositions, notes, sources, ranges,
// values worked from the correlations' texts, the strontium nitrate melts'
// densities on one constant, the expansion of each density and the digits
// of its texts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P221_Support.h"

using namespace SaltMix2P221Test;

namespace {

const Mixtures& p225() {
  static const Mixtures m(225, 225, 17);
  return m;
}

const std::vector<long> RUBIDIUM = {7939, 5054};
// In order of the KNO3 content; the unique IDs do not follow that order.
const std::vector<long> STRONTIUM = {7940, 8812, 7941, 5055, 8813, 5056, 5057, 8814, 8815};
const std::vector<long> WITH_DENSITY = {5055, 8813, 5056, 5057, 8814, 8815};
const std::vector<long> CUBIC = {5054, 5055, 8813, 5056, 5057, 8814, 8815};

}  // namespace

TEST(SaltMix2P225, AppendsItsRecordsInOrder) {
  expectClassCounts(225, {8, 8, -1, 2, 3, 3, 7, 7, 7, 7, 7, 7});
  expectIds(p225(), joined({RUBIDIUM, {-1}, STRONTIUM}));
  expectHoldsAll(p225(), {"DPVS", "DPVS", "-", "P", "PV", "PV", "DPV", "DPV", "DPV", "DPV", "DPV", "DPV"});
  expectSeparatorsBetweenGroups(p225());
  EXPECT_EQ(std::string(CompoStr::SALTS_FAMILY.text()) + " K N O Sr KNO3 RbNO3 Sr(NO3)2",
            str(p225().record(2).getElementFamily()));
  expectNoSetsOf(p225(), STRONTIUM, {ST});
  expectNoSetsOf(p225(), {7940, 8812, 7941}, {RHO, DLL, MTE, CTE});
  expectNoSetsOf(p225(), joined({RUBIDIUM, STRONTIUM}), {TC, SH, TD, HCAP});
  expectEutectics(p225(), {});
}

// The rubidium nitrate group goes on from the class before, with no
// separator between the classes, and the strontium nitrate group in the
// class after; as KNO3 takes the place of the heavier salt the melts grow
// lighter, and as it takes the place of the divalent one they conduct
// better and flow more easily.
TEST(SaltMix2P225, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBeforeOnceWhole(225, 9);
  expectEndsWithTheGroupAfter(225);
  expectRunsAlongFromTheClassBefore(225, {5052, 6452, 5053, 7939, 5054}, RHO, 650, -1);
  expectRunsAlong(p225(), WITH_DENSITY, RHO, 650, -1);
  expectRunsAlong(p225(), STRONTIUM, RES, 680, -1);
  expectRunsAlong(p225(), {8812, 7941, 5055, 8813, 5056, 5057, 8814, 8815}, VIS, 660, -1);
}

// The compositions are those the names and their atoms give, the
// strontium nitrate melts' nitrogen and oxygen worked in double arithmetic
// (85.7 + 2 x 14.3 is 114.30000000000001).
TEST(SaltMix2P225, CompositionsFromTheAtoms) {
  expectComposedFrom(p225(), 5054, {{18, 90}, {6, 100}, {7, 300}, {36, 10}});
  expectComposedFrom(p225(), 5057, {{18, 85.7}, {6, 85.7 + 2 * 14.3}, {7, 3 * 85.7 + 6 * 14.3}, {37, 14.3}});
  expectComposedFrom(p225(), 7941, {{18, 78.5}, {6, 121.5}, {7, 364.5}, {37, 21.5}});
}

TEST(SaltMix2P225, NotesSourcesAndVersions) {
  expectNotedSets(p225(), RHO, {7939, 8813, 8814, 8815});
  expectNotedSets(p225(), ST, {7939, 5054});
  expectNotedSets(p225(), VIS, {7939, 5054, 7941, 5055, 5056, 5057});
  expectNotedSets(p225(), RES, {8812, 5055, 8813, 5056, 5057, 8814, 8815});
  EXPECT_EQ("estimated from neighboring compositions, calculated as the reciprocal of the conductivity",
            str(p225().at(8812, RES, LIQUID).getNote()));
  EXPECT_EQ(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY.text(),
            str(p225().at(7939, RES, LIQUID).getNote()));
  const std::vector<long> dense = joined({RUBIDIUM, WITH_DENSITY});
  expectExpansionFromDensity(p225(), {dense.begin(), dense.end()});
  expectMeasuredOn(p225(), {});
  expectVersionsAndSources(p225(), {{"878", 66}}, {{"1988", 66}});
  expectLiquidIdentifiers(p225());
}

TEST(SaltMix2P225, EachSetKeepsItsOwnRange) {
  expectRanges(p225(), {{7939, RHO, 620, 740},
                        {7939, RES, 610, 670},
                        {7939, VIS, 612, 720},
                        {7939, ST, 542, 664},
                        {5054, ST, 528, 666},
                        {5054, VIS, 618, 710},
                        {7940, SIGMA, 660, 720},
                        {8812, VIS, 633, 694},
                        {5055, RES, 651, 720},
                        {5055, DLL, 630, 680},
                        {8813, VIS, 593, 694},
                        {5056, MTE, 590, 680},
                        {8815, RES, 596, 720}});
  EXPECT_EQ(620.0, p225().at(7939, DLL, LIQUID).getRefTemperatureK());
}

// The correlations' own texts: the 85 mol % rubidium nitrate melt's
// resistivity 0.014653 ohm-m at 640 K, viscosity 2.3864 mPa s at 650 K
// and surface tension 0.109710 N/m at 600 K; the 90 mol % melt's density
// 1.906785 g/cm3 at 650 K.
TEST(SaltMix2P225, ValuesWorkedFromTheTexts) {
  EXPECT_EQ(str(p225().at(7939, RES, LIQUID).getEquation(0)), "1.77589144E+03x - 6.99796155E+00");
  expectWorkedValues(p225(), {{7939, RES, LIQUID, 640, 0.0146527, 1e-5},
                              {7939, SIGMA, LIQUID, 640, 1 / 0.0146527, 1e-5},
                              {7939, VIS, LIQUID, 650, 2.38642e-3, 1e-5},
                              {7939, ST, LIQUID, 600, 0.10971033, 1e-6},
                              {5054, RHO, LIQUID, 650, 1.906785, 1e-6}});
}

// The six strontium nitrate densities share the correlations' constant
// 2.43399 and differ in slope; the estimate at 82 mol % lies between the
// lines at 80 and 85 mol %, that at 86 mol % between 85.7 and 89.
TEST(SaltMix2P225, TheStrontiumNitrateDensitiesShareOneConstant) {
  std::set<double> slopes;
  for (long uid : WITH_DENSITY) {
    const std::map<int, double> terms = powerTerms(p225().at(uid, RHO, LIQUID).getEquation(0));
    EXPECT_EQ(2.43399, terms.at(0)) << uid;
    slopes.insert(terms.at(1));
  }
  EXPECT_EQ(WITH_DENSITY.size(), slopes.size());
  expectInterpolatedDensities(p225(), {{8813, 5055, 5056, 82, 80, 85}});
  for (double T : {590.0, 680.0}) expectRunsAlong(p225(), {5057, 8814, 8815}, RHO, T, -1);
}

// The expansion keeps to each density: dL/L within 2e-7 of the cube-root
// relation, the mean coefficient within 1.5e-4 of dL/L / (T - x0); a
// cubic's coefficient its derivative, the correlations' quartic's within
// 3e-8 per K of it.
TEST(SaltMix2P225, ExpansionFollowsEachDensity) {
  expectExpansionAsTheCompilationComputed(p225(), CUBIC, {7939});
  expectDecimals(p225(), RHO, 6, {{7939, 8}, {8813, 8}, {8814, 8}, {8815, 8}});
  expectDecimals(p225(), MTE, 8, {{7939, 6}, {8813, 6}, {8814, 6}, {8815, 6}});
  expectDecimals(p225(), ST, 6);
  for (int p : {DLL, CTE, RES, SIGMA, VIS}) expectDecimals(p225(), p, 8);
}
