// zDefine2SaltMixP242: the potassium hexafluorozirconate - sodium chloride
// melts at 80, 85 and 90 mol % K2ZrF6, closing the group of the class
// before; the potassium hexafluorozirconate - sodium tetraborate melts from
// 1.3 to 12.9 mol % K2ZrF6; the first two potassium cryolite - lithium
// cryolite melts, opening a group the class after goes on with.  Its table
// of counts, the groups across the classes' bounds and their separators,
// notes, sources and identifiers, ranges, the values worked from the quoted
// texts, the estimates between their neighbours, the expansion derived from
// each density and the digits of its texts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P242_Support.h"

using namespace SaltMix2P242Test;

namespace {

const Mixtures& p242() {
  static const Mixtures m(242, 242, 41);
  return m;
}

// The fluorozirconate - chloride melts in order of their K2ZrF6 content;
// the one estimated from its neighbours takes an ID of its own series.
const std::vector<long> NACL = {5160, 8030, 5161};
constexpr long ESTIMATED = 8030;
// The borate melts in order of their K2ZrF6 content: two interleaved series,
// one measured for viscosity and the other for surface tension.
const std::vector<long> BORATE = {8828, 6526, 8829, 6527, 8830, 6528, 8831, 6529, 6530, 8832, 6531, 8833};
const std::vector<long> CRYOLITE = {5162, 5163};

}  // namespace

TEST(SaltMix2P242, AppendsItsRecordsInOrder) {
  expectClassCounts(242, {8, 8, 8, -1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, -1, 4, 4});
  expectIds(p242(), joined({NACL, {-1}, BORATE, {-1}, CRYOLITE}));
  std::vector<std::string> holds = {"DPVS", "DPVS", "DPVS", "-"};
  holds.insert(holds.end(), BORATE.size() - 1, "VS");
  for (const char* h : {"V", "-", "D", "D"}) holds.push_back(h);
  expectHoldsAll(p242(), holds);
  expectSeparatorsBetweenGroups(p242());
  expectNoSetsOf(p242(), joined({NACL, BORATE, CRYOLITE}), {VP, TC, SH, TD});
  expectNoSetsOf(p242(), joined({BORATE, CRYOLITE}), {RES, SIGMA});
}

// The fluorozirconate group goes on from the class before, with no
// separator between the classes; its separator names the chloride's and
// the borate's salts (and the borate's elements), with neither a melt of
// its own.
TEST(SaltMix2P242, ItsGroupRunsOnFromTheClassBefore) {
  expectOpensWithTheGroupBefore(242);
  expectSeparatorNaming(p242().record(3), {"K2ZrF6", "NaCl", "Na2B4O7", " B ", " O "});
}

// The second separator names the borate's and the cryolites' salts, with
// the cryolites' elements; the six elements of the borate melts all come
// into their compositions.
TEST(SaltMix2P242, TheCryoliteGroupOpensAfterItsSeparator) {
  expectSeparatorNaming(p242().record(16), {"K2ZrF6", "Na2B4O7", "K3AlF6", "Li3AlF6", " Al ", " Li "});
  EXPECT_EQ(std::string::npos, str(p242().record(16).getElementFamily()).find("NaCl"));
  for (long uid : BORATE) {
    const Material& m = p242().byId(uid);
    EXPECT_NEAR(meanMolecularWeight(saltsOf(str(m.getFullName()))), m.getMolecularWeight(), 0.01) << uid;
  }
}

// Only the 85 mol % melt is estimated: its density, viscosity and surface
// tension carry the estimate's note, its conductance pair the plain ones;
// every set is the 1988 correlations' with their version.
TEST(SaltMix2P242, NotesSourcesAndVersions) {
  expectNotedSets(p242(), RHO, {ESTIMATED});
  expectNotedSets(p242(), VIS, {ESTIMATED, 6526, 6527, 6528, 6530, 6531});
  expectNotedSets(p242(), ST, {ESTIMATED, 8828, 8829, 8830, 8831, 8832});
  expectNotedSets(p242(), RES, {});
  expectExpansionFromDensity(p242(), std::set<long>{5160, 8030, 5161, 5162, 5163});
  expectMeasuredOn(p242(), {});
  expectEutectics(p242(), {});
  expectVersionsAndSources(p242(), {{"878", 55}}, {{"1988", 55}});
  expectLiquidIdentifiers(p242());
}

// The surface tension starts 50 K above the density and ends at
// 1223.16 K (the estimate's at 1224 K); the viscosity ends at 1174 K.
TEST(SaltMix2P242, EachSetKeepsItsOwnRange) {
  for (long uid : NACL)
    for (int p : {RHO, DLL, MTE, CTE, RES, SIGMA}) expectRanges(p242(), {{uid, p, 1073, 1173.16}});
  expectOneRange(p242(), NACL, VIS, 1073, 1174);
  expectRanges(p242(), {{5160, ST, 1123, 1223.16}, {ESTIMATED, ST, 1123, 1224}, {5161, ST, 1123, 1223.16}});
  expectOneRange(p242(), BORATE, VIS, 1050, 1220);
  expectOneRange(p242(), {6526, 8829, 6527, 8830, 6528, 6529, 6530, 8832, 6531}, ST, 1020, 1200);
  expectRanges(p242(), {{8828, ST, 1020, 1202}, {8831, ST, 1020, 1201}});
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p242(), CRYOLITE, p, 1220, 1330);
}

// The values the correlations give the 80 mol % melt.
TEST(SaltMix2P242, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p242(), {{5160, RHO, LIQUID, 1073, 2.2876, 1e-4},
                              {5160, DLL, LIQUID, 1173.16, 0.010888, 1e-4},
                              {5160, MTE, LIQUID, 1173.16, 1.0871e-4, 1e-4},
                              {5160, CTE, LIQUID, 1073, 1.0639e-4, 1e-4},
                              {5160, ST, LIQUID, 1123, 0.10408, 1e-4},
                              {5160, RES, LIQUID, 1073, 4.5050e-3, 1e-4},
                              {5160, SIGMA, LIQUID, 1073, 221.97, 1e-4},
                              {5160, VIS, LIQUID, 1073, 3.0064e-3, 1e-4},
                              {8828, VIS, LIQUID, 1050, 3.13277, 1e-5},
                              {8828, ST, LIQUID, 1100, 0.231735, 1e-5},
                              {5162, RHO, LIQUID, 1220, 1.9688, 1e-5},
                              {5162, DLL, LIQUID, 1330, 0.0183458, 1e-4}});
}

// The 85 mol % melt takes the mean of its neighbours' lines, property by
// property; the melts grow denser, conduct less and flow less easily as
// K2ZrF6 takes the place of NaCl.
TEST(SaltMix2P242, TheEstimateLiesBetweenItsNeighbours) {
  const std::vector<Between> between = {{ESTIMATED, 5160, 5161, 85, 80, 90}};
  for (int p : {RHO, RES, VIS, ST}) expectInterpolatedLines(p242(), p, between);
  expectRunsAlong(p242(), NACL, RHO, 1100, 1);
  expectRunsAlong(p242(), NACL, RES, 1100, 1);
  expectRunsAlong(p242(), NACL, VIS, 1100, 1);
  expectRunsAlong(p242(), NACL, ST, 1150, -1);
}

// The estimated borate melts take the lines interpolated between the
// measured ones on either side; K2ZrF6 lowers both the borate's viscosity
// and its surface tension.
TEST(SaltMix2P242, TheBorateEstimatesLieBetweenTheirNeighbours) {
  expectInterpolatedLines(p242(), VIS,
                          {{6526, 8828, 8829, 1.4, 1.3, 2.4},
                           {6527, 8829, 8830, 2.9, 2.4, 3.2},
                           {6528, 8830, 8831, 4.3, 3.2, 4.5},
                           {6530, 6529, 8832, 7.2, 5.8, 8.5},
                           {6531, 8832, 8833, 8.8, 8.5, 12.9}});
  expectInterpolatedLines(p242(), ST,
                          {{8829, 6526, 6527, 2.4, 1.4, 2.9},
                           {8830, 6527, 6528, 3.2, 2.9, 4.3},
                           {8831, 6528, 6529, 4.5, 4.3, 5.8},
                           {8832, 6530, 6531, 8.5, 7.2, 8.8}});
  expectRunsAlong(p242(), BORATE, VIS, 1135, -1);
  expectRunsAlong(p242(), {BORATE.begin(), BORATE.end() - 1}, ST, 1100, -1);
  // The cryolite melt richer in K3AlF6 is the lighter.
  expectRunsAlong(p242(), CRYOLITE, RHO, 1275, -1);
}

// The expansion keeps to each density: the correlations' cubic for the
// 80 mol % melt, that derived here for the others; every coefficient the
// cubic's derivative, every pair an Arrhenius line.  The estimated
// density is printed to eight decimals and its mean coefficient to six.
TEST(SaltMix2P242, ExpansionFollowsEachDensity) {
  expectExpansionAsTheCompilationComputed(p242(), joined({NACL, CRYOLITE}), {}, {1e-7, 1.5e-4, 1e-7, 3e-8});
  expectDecimals(p242(), RHO, 6, {{ESTIMATED, 8}});
  expectDecimals(p242(), MTE, 8, {{ESTIMATED, 6}});
  expectDecimals(p242(), ST, 6);
  for (int p : {DLL, CTE, RES, SIGMA, VIS}) expectDecimals(p242(), p, 8);
}
