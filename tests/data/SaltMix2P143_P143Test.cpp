// zDefine2SaltMixP143: caesium hexafluoroaluminate with potassium, lithium
// and (first melts) sodium hexafluoroaluminate, every density with its
// expansion the compilation's; its table of counts, notes and sources,
// values worked from the texts, ranges, the expansion (cubic dL/L at four
// melts, quartic otherwise), the digits of the texts and the way the melts
// run with their Cs3AlF6 content.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/SaltMix2P143_Support.h"

using namespace SaltMix2P143Test;

namespace {

const Mixtures& p143() {
  static const Mixtures m(143, 143, 91);
  return m;
}

// Each group in order of its Cs3AlF6 content.
const std::vector<long> K3ALF6 = {4480, 4481, 4482, 4483};
const std::vector<long> LI3ALF6 = {4484, 4485, 4486, 4487, 4488, 4489, 4490, 4491, 4492};
const std::vector<long> NA3ALF6 = {4493, 4494};
const std::vector<long> MELTS = joined({K3ALF6, LI3ALF6, NA3ALF6});
const std::vector<long> CUBIC = {4481, 4483, 4491, 4494};

/// The element symbols of a record's family text, after the SALTS tag.
std::vector<std::string> symbolsOf(const Material& m) {
  std::istringstream in(str(m.getElementFamily()));
  std::string tag;
  in >> tag;
  std::vector<std::string> symbols;
  for (std::string s; in >> s;) symbols.push_back(s);
  return symbols;
}

}  // namespace

TEST(SaltMix2P143, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(143, {4, 4, 4, 4, -1,
                          4, 4, 4, 4, 4, 4, 4, 4, 4, -1,
                          4, 4});
  expectIds(p143(), joined({K3ALF6, {-1}, LI3ALF6, {-1}, NA3ALF6}));
  expectHoldsAll(p143(), {"D", "D", "D", "D", "-",
                          "D", "D", "D", "D", "D", "D", "D", "D", "D", "-",
                          "D", "D"});
  // clang-format on
  expectSeparatorsBetweenGroups(p143());
}

// The separator before the sodium hexafluoroaluminate melts names lithium
// first, an element of the group before it, while the melts after it
// begin with caesium.
TEST(SaltMix2P143, TheSecondSeparatorNamesLithiumFirst) {
  const std::vector<std::string> separator = symbolsOf(p143().record(14));
  ASSERT_FALSE(separator.empty());
  EXPECT_EQ("Li", separator[0]);
  for (long uid : NA3ALF6) EXPECT_EQ("Cs", symbolsOf(p143().byId(uid)).at(0)) << uid;
  for (long uid : LI3ALF6) EXPECT_EQ("Cs", symbolsOf(p143().byId(uid)).at(0)) << uid;
}

TEST(SaltMix2P143, NotesSourcesAndVersions) {
  expectNotedSets(p143(), RHO, {});
  expectExpansionFromDensity(p143(), {MELTS.begin(), MELTS.end()});
  expectMeasuredOn(p143(), {});
  expectEutectics(p143(), {});
  expectVersionsAndSources(p143(), {{"878", 60}}, {{"1988", 60}});
}

TEST(SaltMix2P143, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p143(), {{4480, RHO, LIQUID, 1100, 2.6796, 1e-9},
                              {4483, RHO, LIQUID, 1250, 2.7703, 1e-9},
                              {4484, RHO, LIQUID, 1100, 2.3033, 1e-9},
                              {4492, RHO, LIQUID, 1100, 3.0158, 1e-9},
                              {4494, RHO, LIQUID, 1200, 2.40312, 1e-9},
                              {4481, DLL, LIQUID, 1280, 0.0129767735, 1e-8},
                              {4481, MTE, LIQUID, 1280, 2.16279399e-4, 1e-8},
                              {4481, CTE, LIQUID, 1280, 2.21940103e-4, 1e-8},
                              {4484, DLL, LIQUID, 1173.16, 0.0295333929, 1e-8}});
}

// The lithium hexafluoroaluminate melts share one range, up to 1173.16 K.
TEST(SaltMix2P143, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p143(), LI3ALF6, p, 1023, 1173.16);
  expectRanges(p143(), {{4480, RHO, 1098, 1280},
                        {4481, CTE, 1220, 1280},
                        {4483, MTE, 1220, 1280},
                        {4493, DLL, 1193, 1280},
                        {4494, RHO, 1170, 1280}});
}

TEST(SaltMix2P143, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p143());
  expectExpansionWithinComputedBounds(p143(), MELTS, 1.5e-7, 1e-6);
  std::map<long, int> degrees;
  for (long uid : MELTS) degrees[uid] = 4;
  for (long uid : CUBIC) degrees[uid] = 3;
  expectExpansionDegrees(p143(), degrees);
  expectMeanCoefficientDigits(p143(), MELTS);
  expectDecimals(p143(), RHO, 6);
  for (int p : {DLL, MTE, CTE}) expectDecimals(p143(), p, 8);
}

// Cs3AlF6 makes each melt denser step by step.
TEST(SaltMix2P143, TheMeltsRunAsTheirCs3AlF6ContentGoes) {
  expectRunsAlong(p143(), K3ALF6, RHO, 1250, 1);
  expectRunsAlong(p143(), LI3ALF6, RHO, 1100, 1);
  expectRunsAlong(p143(), NA3ALF6, RHO, 1250, 1);
}
