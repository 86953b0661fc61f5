// zDefine2SaltMixP248 so far: the separator that opens it, the lanthanum
// iodide - sodium iodide melts from 10 to 90 mol % LaI3 (their conductance
// alone) and the separator before the lithium bromide - lithium chloride
// melts, which are still to come.  Its table of counts, its separators,
// notes, sources and identifiers, ranges, a value worked from the quoted
// text and the way the conductance runs with LaI3.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P242_Support.h"

using namespace SaltMix2P242Test;

namespace {

const Mixtures& p248() {
  static const Mixtures m(248, 248, 23);
  return m;
}

const std::vector<long> IODIDE = {8044, 8045, 8046, 8047, 8048, 8049, 8050, 8051, 8052};

}  // namespace

TEST(SaltMix2P248, AppendsItsRecordsInOrder) {
  expectClassCounts(248, {-1, 2, 2, 2, 2, 2, 2, 2, 2, 2, -1});
  expectIds(p248(), joined({{-1}, IODIDE, {-1}}));
  expectHoldsAll(p248(), {"-", "P", "P", "P", "P", "P", "P", "P", "P", "P", "-"});
  expectSeparatorsBetweenGroups(p248());
  expectNoSetsOf(p248(), IODIDE, {RHO, DLL, MTE, CTE, ST, VIS});
}

// The class opens with a separator between the lanthanum fluoride - sodium
// fluoride melts before it and the iodides; the second names the iodides
// and the lithium halides after them.
TEST(SaltMix2P248, ItsSeparatorsNameTheGroupsBesideThem) {
  const std::vector<std::pair<long, std::vector<const char*>>> separators = {
      {0, {"LaF3", "NaF", "LaI3", "NaI", " F ", " La ", " I ", " Na "}},
      {10, {"LaI3", "NaI", "LiBr", "LiCl", " Li ", " Br ", " Cl "}}};
  for (const auto& s : separators) {
    const Material& m = p248().record(s.first);
    ASSERT_TRUE(isSeparator(m));
    EXPECT_EQ(-1, m.getUniqueID());
    EXPECT_EQ("", str(m.getComposition()));
    const std::string family = str(m.getElementFamily()) + " ";
    for (const char* word : s.second) EXPECT_NE(std::string::npos, family.find(word)) << word;
  }
}

TEST(SaltMix2P248, NotesSourcesAndVersions) {
  expectNotedSets(p248(), RES, {});
  expectMeasuredOn(p248(), {});
  expectEutectics(p248(), {});
  expectVersionsAndSources(p248(), {{"878", 18}}, {{"1988", 18}});
  expectLiquidIdentifiers(p248());
}

// Every pair on 1092-1227 K, an Arrhenius line printed to eight decimals;
// the melts conduct less as LaI3 takes the place of NaI.
TEST(SaltMix2P248, TheConductanceFallsWithLanthanumIodide) {
  for (int p : {RES, SIGMA}) expectOneRange(p248(), IODIDE, p, 1092, 1227);
  expectWorkedValues(p248(), {{8044, SIGMA, LIQUID, 1150, 219.840, 1e-5}});
  expectRunsAlong(p248(), IODIDE, RES, 1150, 1);
  expectPairFits(p248(), {});
  for (int p : {RES, SIGMA}) expectDecimals(p248(), p, 8);
}
