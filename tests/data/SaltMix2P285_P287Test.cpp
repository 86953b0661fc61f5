// zDefine2SaltMixP287: the molybdenum trioxide - sodium molybdate melts
// from 80 to 90.2 mol % MoO3, closing the group the class before opens;
// after a separator, the sodium tetrafluoroborate - sodium fluoride melts,
// each with its conductance alone but the 92 mol % coolant melt; after a
// second, the first six sodium metaborate - sodium metaphosphate melts,
// their densities rising with temperature as reported.  Its table of counts, the group across
// the bound and its separator, notes, sources and versions, the atoms,
// ranges, values worked from the quoted texts, the way the melts run and
// the expansion of each density.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/SaltMix2P285_Support.h"

using namespace p285;

namespace {

const Mixtures& p287run() {
  static const Mixtures m(287, 287, 17);
  return m;
}

const std::vector<long> MOLYBDATE = {6608, 5462, 5463};
const std::vector<long> FLUOROBORATE_PAIRS = {8217, 8218, 8219, 8220, 8221, 8222};
constexpr long COOLANT = 5464;
constexpr long METABORATE_20 = 8868;
const std::vector<long> METABORATE = {5465, 8869, 6010, 8870, 6011};
const std::vector<long> METABORATE_ESTIMATED = {8869, 8870};

}  // namespace

TEST(SaltMix2P287, AppendsItsRecordsInOrder) {
  expectClassCounts(287, {7, 6, 6, -1, 2, 2, 2, 2, 2, 2, 6, -1, 1, 5, 5, 5, 5, 5});
  expectIds(p287run(), joined({MOLYBDATE, {-1}, FLUOROBORATE_PAIRS, {COOLANT, -1, METABORATE_20}, METABORATE}));
  expectHoldsAll(p287run(), {"DPS", "DP", "DP", "-", "P", "P", "P", "P", "P", "P", "DVS", "-", "V", "DV", "DV", "DV", "DV", "DV"});
  expectNoSetsOf(p287run(), {COOLANT}, {RES, SIGMA, TC, VP});
  expectNoSetsOf(p287run(), FLUOROBORATE_PAIRS, {RHO, DLL, MTE, CTE, ST, VIS, TC, VP});
  expectNoSetsOf(p287run(), {METABORATE_20}, {RHO, DLL, MTE, CTE, ST, RES, SIGMA, TC, VP});
  expectNoSetsOf(p287run(), METABORATE, {ST, RES, SIGMA, TC, VP});
}

// The molybdate melts go on from the class before's last (78 mol % MoO3)
// with no separator; the one separator names both groups' salts and
// elements.
TEST(SaltMix2P287, ItsGroupsRunAcrossTheBound) {
  expectOpensWithTheGroupBefore(287);
  if (DataTest::isRegistered(classNames(286, 286)[0])) expectGroupRunsOnFrom(287, 5461);
  expectSeparatorsBetweenGroups(p287run());
  expectSeparatorNaming(p287run().record(3), {"MoO3", "Na2MoO4", "NaBF4", "NaF", " Na ", " B ", " F ", " Mo ", " O "});
  expectSeparatorNaming(p287run().record(11), {"NaBF4", "NaF", "NaBO2", "NaPO3", " F ", " Na ", " B ", " O ", " P"});
}

// The 80 mol % MoO3 melt's density and pair are estimated from the
// neighbouring melts, its expansion noted as calculated from the density
// alone; no set carries a composition of its own.
TEST(SaltMix2P287, NotesSourcesAndVersions) {
  expectNotedSets(p287run(), RHO, {6608}, {METABORATE.begin(), METABORATE.end()});
  expectNotedSets(p287run(), RES, {6608});
  expectNotedSets(p287run(), ST, {});
  expectNotedSets(p287run(), VIS, {5465, 6010, 6011});
  for (int p : {DLL, MTE, CTE})
    EXPECT_EQ(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY.text(), str(p287run().at(6608, p, LIQUID).getNote()))
        << p;
  expectExpansionFromDensity(p287run(), {6608, 5462, 5463, COOLANT});
  expectMeasuredOn(p287run(), {});
  expectVersionsAndSources(p287run(), {{"878", 63}}, {{"1988", 63}});
  expectLiquidIdentifiers(p287run());
}

// The metaborate - metaphosphate melts carry the report of their density
// rising with temperature: the densities alone or after the estimate (40
// and 60 mol %), the expansion after its calculation from the density,
// never after the estimate.
TEST(SaltMix2P287, TheRisingDensitiesAreNotedSo) {
  const std::string estimated = ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS.text();
  const std::string calculated = ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY.text();
  for (long uid : METABORATE) {
    const bool estimate = std::find(METABORATE_ESTIMATED.begin(), METABORATE_ESTIMATED.end(), uid) !=
                          METABORATE_ESTIMATED.end();
    EXPECT_EQ(estimate ? estimated + ", " + risingDensityReport() : risingDensityReport(),
              str(p287run().at(uid, RHO, LIQUID).getNote()))
        << uid;
    for (int p : {DLL, MTE, CTE})
      EXPECT_EQ(calculated + ", " + risingDensityReport(), str(p287run().at(uid, p, LIQUID).getNote()))
          << uid << ", property " << p;
  }
  const std::vector<long>& rising = risingDensityMelts();
  for (long uid : METABORATE) EXPECT_NE(rising.end(), std::find(rising.begin(), rising.end(), uid)) << uid;
}

// Every name wraps the pair in the markup; each melt's atoms are the two
// salts' (Mo 100 and Na 100 throughout the two groups).
TEST(SaltMix2P287, NamesAndAtoms) {
  EXPECT_EQ("CC(90.2 MoO3 - 9.8 Na2MoO4)CC (mol %)", str(p287run().byId(5463).getFullName()));
  EXPECT_EQ("CC(47.2 NaBF4 - 52.8 NaF)CC (mol %)", str(p287run().byId(8220).getFullName()));
  expectAtomsPer100Mol(p287run(), {{5463, {{"Mo", 100}, {"O", 309.8}, {"Na", 19.6}}},
                                   {8217, {{"Na", 100}, {"B", 20.3}, {"F", 160.9}}},
                                   {8220, {{"Na", 100}, {"B", 47.2}, {"F", 241.6}}},
                                   {COOLANT, {{"Na", 100}, {"B", 92}, {"F", 376}}}});
  for (long i = 0; i < p287run().count(); ++i) {
    const Material& m = p287run().record(i);
    EXPECT_EQ(0.0, m.getTmp()) << i;
    EXPECT_EQ("", str(m.getMaterialNote())) << i;
  }
}

// Each set keeps its own range; the tetrafluoroborate pairs end at
// 1073.16 K.
TEST(SaltMix2P287, EachSetKeepsItsOwnRange) {
  expectOneRange(p287run(), {8219, 8220, 8221, 8222}, RES, 723, 1073.16);
  expectRanges(p287run(), {{6608, RHO, 1000, 1100}, {6608, ST, 1050, 1260}, {6608, RES, 930, 1080},
                           {5462, DLL, 1000, 1100}, {5462, SIGMA, 930, 1080}, {5463, MTE, 1070, 1140},
                           {5463, RES, 1070, 1150}, {8217, RES, 1023, 1073.16}, {8218, SIGMA, 873, 1073.16},
                           {COOLANT, RHO, 680, 860}, {COOLANT, CTE, 680, 860}, {COOLANT, ST, 670, 850},
                           {COOLANT, VIS, 690, 810}, {METABORATE_20, VIS, 1080, 1220}, {5465, VIS, 1102, 1220},
                           {5465, CTE, 1120, 1220}, {8869, VIS, 1120, 1220}, {6011, RHO, 1120, 1220}});
}

// Worked from the quoted texts of 80 mol % MoO3: 0.79 S/cm at 1000 K,
// 3.11 g/cm3 at 1050 K, 0.100 N/m at 1100 K, dL/L 1.05 % at the top of
// its range; the coolant melt's quoted dL/L 2.27 % at the top of its.
TEST(SaltMix2P287, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p287run(), {{6608, SIGMA, LIQUID, 1000, 78.779701, 1e-6},
                                 {6608, RHO, LIQUID, 1050, 3.11007, 1e-7},
                                 {6608, ST, LIQUID, 1100, 0.100051, 1e-6},
                                 {6608, DLL, LIQUID, 1100, 1.0544571e-2, 1e-6},
                                 {COOLANT, DLL, LIQUID, 860, 2.2733053e-2, 1e-6}});
}

// The molybdate melts grow heavier and conduct less as MoO3 is added, on
// from the class before's; the tetrafluoroborate melts conduct a little
// more at 1000 K as NaBF4 takes the place of NaF; the metaborate -
// metaphosphate melts grow a little heavier as NaBO2 is added.
TEST(SaltMix2P287, TheMeltsRunWithTheirMakeUp) {
  expectRunsAlong(p287run(), MOLYBDATE, RHO, 1070, 1);
  expectRunsAlong(p287run(), MOLYBDATE, SIGMA, 1070, -1);
  expectRunsAlongFromTheClassBefore(287, {5460, 5461, 6608, 5462}, RHO, 1050, 1);
  expectRunsAlongFromTheClassBefore(287, {5460, 5461, 6608, 5462}, SIGMA, 1000, -1);
  expectRunsAlong(p287run(), FLUOROBORATE_PAIRS, SIGMA, 1000, 1);
  expectRunsAlong(p287run(), METABORATE, RHO, 1170, 1);
  expectPairFits(p287run(), {});
}

// The estimated pair of 80 mol % MoO3 is the line the supplied ones lie on,
// from the class before's molybdates through 88 and 90.2 mol %; the
// tetrafluoroborate pairs lie on one line in mol %.
TEST(SaltMix2P287, ThePairsLieOnLinesInMolPercent) {
  expectArrheniusAlongMolPercent(p287run(), SIGMA, {{6608, 80}, {5462, 88}, {5463, 90.2}}, 1000);
  if (DataTest::isRegistered(classNames(286, 286)[0]))
    expectArrheniusAlongMolPercent(Mixtures(286, 287), SIGMA, {{8213, 10}, {5459, 60}, {6608, 80}, {5463, 90.2}}, 1000);
  expectArrheniusAlongMolPercent(p287run(), SIGMA,
                                 {{8217, 20.3}, {8218, 27.7}, {8219, 36.5}, {8220, 47.2}, {8221, 60.5}, {8222, 77.5}},
                                 1000);
}

// The quoted expansion of 80 mol % MoO3 and those derived for 88 and 90.2
// mol % are cubics, the coolant melt's quoted dL/L a quartic, each within
// the bounds the correlations' keeps (the coolant's density the line its
// dL/L follows).
TEST(SaltMix2P287, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p287run(), joined({MOLYBDATE, METABORATE}), {COOLANT});
  expectExpansionWithinTheBounds(p287run(), joined({MOLYBDATE, {COOLANT}, METABORATE}));
  expectDecimals(p287run(), RHO, 6);
  expectDecimals(p287run(), ST, 6);
  for (int p : {DLL, MTE, CTE, RES, VIS}) expectDecimals(p287run(), p, 8);
}
