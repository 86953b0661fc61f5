// zDefine2SaltMixP153: the last mercury(II) bromide - ammonium bromide
// melts, the mercury(II) chloride melts with mercury(II) iodide, with
// mercury(I) chloride and (first melts) with ammonium chloride, each of
// those after a separator, every pair the compilation's; its table of
// counts, the group that runs on from the class before, notes and sources,
// the compositions of the melts of two mercury chlorides, values worked
// from the texts, ranges and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P143_Support.h"

using namespace SaltMix2P143Test;

namespace {

const Mixtures& p153() {
  static const Mixtures m(153, 153, 91);
  return m;
}

// Each group in order of its HgBr2 or HgCl2 content.
const std::vector<long> NH4BR = {7573, 7574, 7575, 7576, 7577, 7578, 7579, 7580, 7581, 7582, 7583, 7584, 7585};
const std::vector<long> HGI2 = {7586, 7587, 7588, 7589, 7590, 7591, 7592, 7593};
const std::vector<long> HG2CL2 = {7594, 7595, 7596, 7597, 7598};
const std::vector<long> NH4CL = {7599, 7600, 7601};

}  // namespace

TEST(SaltMix2P153, AppendsItsRecordsInOrder) {
  const std::vector<long> ids = joined({NH4BR, {-1}, HGI2, {-1}, HG2CL2, {-1}, NH4CL});
  std::vector<int> counts;
  std::vector<std::string> holds;
  for (long id : ids) {
    counts.push_back(id < 0 ? -1 : 2);
    holds.push_back(id < 0 ? "-" : "P");
  }
  expectClassCounts(153, counts);
  expectIds(p153(), ids);
  expectHoldsAll(p153(), holds);
  expectSeparatorsBetweenGroups(p153());
}

// The ammonium bromide group goes on from the class before without a
// separator between the classes.
TEST(SaltMix2P153, TheAmmoniumBromideGroupRunsOnFromTheClassBefore) { expectGroupRunsOnFrom(153, 7572); }

TEST(SaltMix2P153, NotesSourcesAndVersions) {
  expectNotedSets(p153(), RES, {});
  expectMeasuredOn(p153(), {});
  expectEutectics(p153(), {});
  expectVersionsAndSources(p153(), {{"878", 58}}, {{"1988", 58}});
  expectPairFits(p153(), {});
}

// The melts of two mercury chlorides count mercury in both: 33.3 mol %
// HgCl2 with Hg2Cl2 holds 166.7 Hg and 200 Cl in 100 formula units.
TEST(SaltMix2P153, TheMercuryChlorideMeltsCountMercuryTwice) {
  for (long uid : HG2CL2) {
    const Material& m = p153().byId(uid);
    expectCompositionOf(str(m.getComposition()), str(m.getFullName()));
    const std::vector<Salt> salts = saltsOf(str(m.getFullName()));
    const std::map<int, double> atoms = mixtureAtoms(salts);
    EXPECT_EQ(2u, atoms.size()) << uid;
    EXPECT_NEAR(200, atoms.at(elementIndex("Cl")), 1e-9) << uid;
    EXPECT_NEAR(100 + salts.at(1).molPercent, atoms.at(elementIndex("Hg")), 1e-9) << uid;
  }
}

TEST(SaltMix2P153, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p153(), {{7573, RES, LIQUID, 560, 0.0141892317, 1e-8},
                              {7585, SIGMA, LIQUID, 560, 1 / 0.0688152941, 1e-8},
                              {7586, RES, LIQUID, 560, 2.49535067, 1e-8},
                              {7587, RES, LIQUID, 560, 3.21342553, 1e-8},
                              {7596, RES, LIQUID, 800, 0.077392416, 1e-8},
                              {7598, RES, LIQUID, 650, 10.2849622, 1e-8},
                              {7601, SIGMA, LIQUID, 560, 1 / 0.010210172, 1e-8}});
}

// The narrowest range is the 90 mol % HgCl2 - HgI2 melt's, the widest the
// 74.8 mol % HgCl2 - Hg2Cl2 melt's.
TEST(SaltMix2P153, EachSetKeepsItsOwnRange) {
  expectOneRange(p153(), {7581, 7582, 7583, 7584, 7585}, RES, 500, 570);
  expectOneRange(p153(), {7599, 7600}, SIGMA, 530, 570);
  expectRanges(p153(), {{7573, RES, 480, 620},
                        {7577, SIGMA, 500, 590},
                        {7588, RES, 480, 570},
                        {7593, SIGMA, 550, 570},
                        {7594, RES, 780, 860},
                        {7596, SIGMA, 700, 940},
                        {7598, RES, 540, 700},
                        {7601, SIGMA, 500, 570}});
}

// HgBr2 and HgCl2 make the melts conduct less.
TEST(SaltMix2P153, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p153(), {7575, 7576, 7577, 7578, 7579, 7580, 7581, 7582, 7583, 7584, 7585}, RES, 560, 1);
  expectRunsAlong(p153(), {7589, 7590, 7591, 7592, 7593}, RES, 560, 1);
  expectRunsAlong(p153(), {7594, 7595, 7596, 7597}, RES, 800, 1);
}
