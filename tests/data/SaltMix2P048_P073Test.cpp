// zDefine2SaltMixP073: its table of counts (four separators; the beryllium
// fluoride - sodium fluoride group closes here, run on from the classes
// before without one), what each melt holds, notes, values worked from the
// texts, ranges of their own, the expansion, the separators' texts and the
// way the melts run with their make-up.
#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p073() {
  static const Mixtures m(73, 73, 91);
  return m;
}

// The records in order, and the bismuth halide melts of each system by
// rising mol % of the first salt.
const std::vector<long> IDS = {4012, 8633, -1,   4013, -1,   7020, 7021, 7022, 7023, 7024,
                               7025, 7026, 7027, 7028, -1,   7029, 7030, 7031, 7032, 7033,
                               7034, 7035, 7036, -1,   7037, 7038, 7039, 7040, 7041, 7042};
const std::vector<long> BROMIDE_CHLORIDE = {7020, 7021, 7022, 7023, 7024, 7025, 7026, 7027, 7028};
const std::vector<long> BROMIDE_IODIDE = {7029, 7030, 7031, 7032, 7033, 7034, 7035, 7036};
const std::vector<long> CHLORIDE_GALLIUM = {7037, 7038, 7039, 7040, 7041, 7042};

}  // namespace

TEST(SaltMix2P073, AppendsItsRecordsInOrder) {
  expectClassCounts(73, {5, 1, -1, 5, -1, 2, 2, 2, 2, 2, 2, 2, 2, 2, -1, 2, 2, 2, 2, 2, 2, 2, 2, -1, 2, 2, 2, 2, 2, 2});
  expectIds(p073(), IDS);
  std::vector<std::string> holds = {"DV", "V", "-", "DV", "-"};
  for (const std::vector<long>* system : {&BROMIDE_CHLORIDE, &BROMIDE_IODIDE, &CHLORIDE_GALLIUM}) {
    holds.insert(holds.end(), system->size(), "P");
    if (system != &CHLORIDE_GALLIUM) holds.push_back("-");
  }
  expectHoldsAll(p073(), holds);
}

// Only the 60 mol % BeF2 - NaF viscosity is estimated; the 64.11 mol % one,
// carried on from the lines before, has no note, as the other fitted sets.
TEST(SaltMix2P073, NotesSourcesAndVersions) {
  expectNotedSets(p073(), RHO, {});
  expectNotedSets(p073(), RES, {});
  expectNotedSets(p073(), VIS, {4012});
  expectMeasuredOn(p073(), {});
  expectVersionsAndSources(p073(), {{"878", 57}}, {{"1988", 57}});
  expectExpansionFromDensity(p073(), {4012, 4013});
}

TEST(SaltMix2P073, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p073(), {{4012, RHO, LIQUID, 873, 2.08604, 1e-9},
                              {4012, VIS, LIQUID, 1073.16, 7.691907e-3, 1e-6},
                              {7020, SIGMA, LIQUID, 523, 35.93156, 1e-6},
                              {7020, RES, LIQUID, 523, 1 / 35.93156, 1e-6}});
}

// The viscosities end at 1073.16 K beside a density ending at 1073 K; the
// rubidium fluoride melt's viscosity reaches past its density's range on
// both sides; the gallium chloride melts keep two ranges.
TEST(SaltMix2P073, GroupsKeepTheirOwnRanges) {
  expectRanges(p073(), {{4012, RHO, 873, 1073},
                        {4012, CTE, 873, 1073},
                        {4012, VIS, 973, 1073.16},
                        {8633, VIS, 973, 1073.16},
                        {4013, RHO, 880, 1060},
                        {4013, MTE, 880, 1060},
                        {4013, VIS, 873, 1073}});
  for (long uid : BROMIDE_CHLORIDE) expectRanges(p073(), {{uid, RES, 523, 723}, {uid, SIGMA, 523, 723}});
  for (long uid : BROMIDE_IODIDE) expectRanges(p073(), {{uid, RES, 673, 773}});
  for (long uid : CHLORIDE_GALLIUM)
    expectRanges(p073(), {{uid, SIGMA, uid < 7040 ? 456.0 : 509.0, uid < 7040 ? 509.0 : 521.0}});
}

// Both densities carry cubic dL/L curves differentiated term by term, the
// mean coefficient printed to 8 decimals.
TEST(SaltMix2P073, ExpansionFollowsEachDensity) {
  expectExpansionAsPrinted(p073());
  for (long uid : {4012L, 4013L}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(3, powerTerms(p073().at(uid, DLL, LIQUID).getEquation(0)).rbegin()->first);
    const std::string text = str(p073().at(uid, MTE, LIQUID).getEquation(0));
    EXPECT_EQ(8u, text.find('E') - text.find('.') - 1) << text;
  }
}

// The separator before the gallium chloride melts keeps the source's text,
// which names the molybdate melts' elements and GaCl3 but not BiCl3.
TEST(SaltMix2P073, SeparatorsStandBetweenTheSystems) {
  expectSeparatorsBetweenGroups(p073(), {23});
  std::istringstream in(str(p073().record(23).getElementFamily()));
  std::set<std::string> named;
  for (std::string w; in >> w;) named.insert(w);
  for (const char* w : {"BiBr3", "BiI3", "GaCl3", "Mo", "Pb", "O"}) EXPECT_EQ(1u, named.count(w)) << w;
  for (const char* w : {"BiCl3", "Cl", "Ga"}) EXPECT_EQ(0u, named.count(w)) << w;
}

// The beryllium fluoride - sodium fluoride group holds 18 melts, from
// zDefine2SaltMixP071's separator to the one here, with none at either
// class seam; its viscosity at 1000 K rises with the BeF2 content into the
// two melts here.
TEST(SaltMix2P073, TheSeparatorClosesTheSodiumGroup) {
  const Mixtures seam(71, 73);
  long end = seam.count() - p073().count() + 2;
  ASSERT_TRUE(isSeparator(seam.record(end)));
  long start = end;
  while (!isSeparator(seam.record(start - 1))) --start;
  EXPECT_EQ(18, end - start);
  expectSeparatorsBetweenGroups(seam, {seam.count() - p073().count() + 23});
  double viscosity = 0;
  for (long uid : {8632L, 4012L, 8633L}) {
    const double eta = valueAt(seam.at(uid, VIS, LIQUID), VIS, 1000);
    EXPECT_GT(eta, viscosity) << uid;
    viscosity = eta;
  }
}

// Bromide lowers the chloride's conductance, bromide and iodide conduct
// alike (the iodide a little better), and the molecular gallium chloride
// all but stops the chloride's.
TEST(SaltMix2P073, TheHalideMeltsConductAsTheirMakeUpGoes) {
  for (double T : {523.0, 623.0, 723.0}) expectRunsAlong(p073(), BROMIDE_CHLORIDE, SIGMA, T, -1);
  for (double T : {673.0, 773.0}) expectRunsAlong(p073(), BROMIDE_IODIDE, SIGMA, T, -1);
  expectRunsAlong(p073(), CHLORIDE_GALLIUM, SIGMA, 509, 1);
  const double bromide = valueAt(p073().at(7028, SIGMA, LIQUID), SIGMA, 723);
  EXPECT_NEAR(bromide, valueAt(p073().at(7036, SIGMA, LIQUID), SIGMA, 723), 0.05 * bromide);
  EXPECT_LT(valueAt(p073().at(7037, SIGMA, LIQUID), SIGMA, 509),
            0.1 * valueAt(p073().at(7042, SIGMA, LIQUID), SIGMA, 509));
}
