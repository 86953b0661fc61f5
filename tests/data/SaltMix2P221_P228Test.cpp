// zDefine2SaltMixP228: after a separator the potassium metaphosphate -
// potassium pyrophosphate melts from 70.3 to 95 mol % KPO3, and after
// separators the potassium metaphosphate melts with lithium and with sodium
// metaphosphate.  Its table of counts, the groups and their separators,
// compositions, notes, sources, ranges, values worked from the
// correlations' texts, the expansion of each density and the digits of
// its texts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P221_Support.h"

using namespace SaltMix2P221Test;

namespace {

const Mixtures& p228() {
  static const Mixtures m(228, 228, 13);
  return m;
}

const std::vector<long> PYRO = {5083, 5084, 5085, 5086, 5087, 5088};
const std::vector<long> LITHIUM = {6453, 6454, 6455, 6456, 6457, 6458, 6459, 6460, 6461};
const std::vector<long> SODIUM = {6462, 6463, 6464, 6465, 6466, 6467, 6468, 6469, 6470};

}  // namespace

TEST(SaltMix2P228, AppendsItsRecordsInOrder) {
  expectClassCounts(228, {-1, 4, 4, 4, 4, 4, 4, -1, 1, 1, 1, 1, 1, 1, 1, 1, 1, -1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  expectIds(p228(), joined({{-1}, PYRO, {-1}, LITHIUM, {-1}, SODIUM}));
  std::vector<std::string> holds = {"-"};
  for (size_t i = 0; i < PYRO.size(); ++i) holds.push_back("D");
  holds.push_back("-");
  for (size_t i = 0; i < LITHIUM.size(); ++i) holds.push_back("S");
  holds.push_back("-");
  for (size_t i = 0; i < SODIUM.size(); ++i) holds.push_back("S");
  expectHoldsAll(p228(), holds);
  expectSeparatorsBetweenGroups(p228());
  const std::string salts = CompoStr::SALTS_FAMILY.text();
  EXPECT_EQ(salts + " K P O KPO3 K3PO4 K4P2O7", str(p228().record(0).getElementFamily()));
  EXPECT_EQ(salts + " K P O Li KPO3 K4P2O7 LiPO3", str(p228().record(7).getElementFamily()));
  EXPECT_EQ(salts + " Li K P O Na KPO3 LiPO3 NaPO3", str(p228().record(17).getElementFamily()));
  expectNoSetsOf(p228(), joined({PYRO, LITHIUM, SODIUM}), {RES, SIGMA, VIS, TC, SH, TD, HCAP});
  expectEutectics(p228(), {});
}

// The pyrophosphate melts grow lighter as KPO3 takes the place of K4P2O7,
// and the surface tension falls as KPO3 takes the place of the lithium or
// sodium salt.
TEST(SaltMix2P228, ItsGroupsRunAsTheirSaltsChange) {
  expectRunsAlong(p228(), PYRO, RHO, 1100, -1);
  expectRunsAlong(p228(), LITHIUM, ST, 1200, -1);
  expectRunsAlong(p228(), SODIUM, ST, 1200, -1);
}

// The compositions are those the names and their atoms give (K4P2O7: K =
// x + 4y, P = x + 2y, O = 3x + 7y).
TEST(SaltMix2P228, CompositionsFromTheAtoms) {
  expectComposedFrom(p228(), 5083, {{18, 70.3 + 4 * 29.7}, {14, 70.3 + 2 * 29.7}, {7, 3 * 70.3 + 7 * 29.7}});
  expectComposedFrom(p228(), 6457, {{18, 49.9}, {14, 100}, {7, 300}, {2, 50.1}});
  expectComposedFrom(p228(), 6470, {{18, 90.06}, {14, 100}, {7, 300}, {10, 9.94}});
}

TEST(SaltMix2P228, NotesSourcesAndVersions) {
  expectNotedSets(p228(), RHO, {});
  expectNotedSets(p228(), ST, {});
  expectExpansionFromDensity(p228(), {PYRO.begin(), PYRO.end()});
  expectMeasuredOn(p228(), {});
  expectVersionsAndSources(p228(), {{"878", 42}}, {{"1988", 42}});
  expectLiquidIdentifiers(p228());
}

TEST(SaltMix2P228, EachSetKeepsItsOwnRange) {
  for (long uid : PYRO) expectRanges(p228(), {{uid, RHO, 1070, 1130}, {uid, MTE, 1070, 1130}});
  for (long uid : LITHIUM) expectRanges(p228(), {{uid, ST, 1030, 1410}});
  for (long uid : SODIUM) expectRanges(p228(), {{uid, ST, uid < 6468 ? 980.0 : 1078.0, 1420}});
  EXPECT_EQ(1070.0, p228().at(5083, DLL, LIQUID).getRefTemperatureK());
}

// The correlations' own texts: the 70.3 mol % pyrophosphate melt's density
// 2.15639 g/cm3 at 1100 K, its dL/L 0 at 1070 K, where its mean
// coefficient and coefficient meet; the 10.12 mol % lithium metaphosphate
// melt's surface tension 0.179311 N/m at 1200 K.
TEST(SaltMix2P228, ValuesWorkedFromTheTexts) {
  EXPECT_NEAR(0.0, valueAt(p228().at(5083, DLL, LIQUID), DLL, 1070), 1e-9);
  expectWorkedValues(p228(), {{5083, RHO, LIQUID, 1100, 2.15639, 1e-6}, {6453, ST, LIQUID, 1200, 0.179311, 1e-6}});
  EXPECT_NEAR(valueAt(p228().at(5083, CTE, LIQUID), CTE, 1070), valueAt(p228().at(5083, MTE, LIQUID), MTE, 1070),
              2e-4 * valueAt(p228().at(5083, CTE, LIQUID), CTE, 1070));
}

// The expansion keeps to each density: dL/L a cubic within 2e-7 of the
// cube-root relation, the mean coefficient within 1.5e-4 of
// dL/L / (T - x0), the coefficient the cubic's derivative.
TEST(SaltMix2P228, ExpansionFollowsEachDensity) {
  expectExpansionAsTheCompilationComputed(p228(), PYRO, {});
  for (int p : {RHO, ST}) expectDecimals(p228(), p, 6);
  for (int p : {DLL, MTE, CTE}) expectDecimals(p228(), p, 8);
}
