// zDefine2SaltMixP238: the potassium sulfate melts with rubidium, thallium
// and zinc sulfate, potassium heptafluorotantalate with tantalum pentoxide
// and potassium hexafluorotitanate with sodium chloride, a group the class
// after goes on with; the class opens with the separator that closes the
// sodium sulfate melts of the class before.  Its table of counts, the
// groups across the classes' bounds, the separators' own texts, notes,
// sources and versions, the sets measured on neighbouring melts, ranges,
// values worked from the texts and the digits of its texts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P233_Support.h"

using namespace SaltMix2P233Test;

namespace {

const Mixtures& p238() {
  static const Mixtures m(238, 238, 29);
  return m;
}

// 8520 stands among the lower unique IDs of its group.
const std::vector<long> RUBIDIUM = {6519, 6521, 8520};
const std::vector<long> THALLIUM = {7998};
const std::vector<long> ZINC = {7999, 8000, 8001, 8002};
const std::vector<long> TANTALATE = {8004, 8005, 8006, 8007};
const std::vector<long> TITANATE = {8009, 8010, 8011, 8012, 8013, 8014, 8015, 8016, 8017, 8018, 8019, 8020};

std::vector<long> all() { return joined({RUBIDIUM, THALLIUM, ZINC, TANTALATE, TITANATE}); }

}  // namespace

TEST(SaltMix2P238, AppendsItsRecordsInOrder) {
  expectClassCounts(238, {-1, 1, 3, 1, -1, 2, -1, 2, 2, 2, 2, -1, 2, 2, 2, 2, -1,
                          2,  2, 2, 2, 2,  3, 3,  3, 3, 3, 3, 3});
  expectIds(p238(), joined({{-1}, RUBIDIUM, {-1}, THALLIUM, {-1}, ZINC, {-1}, TANTALATE, {-1}, TITANATE}));
  expectHoldsAll(p238(), {"-", "S", "PS", "S", "-", "P", "-", "P",  "P",  "P",  "P",  "-",  "P",  "P", "P",
                          "P", "-", "P",  "P", "P", "P", "P", "PV", "PV", "PV", "PV", "PV", "PV", "PV"});
  // The separator before the tantalate melts names tungsten and lithium,
  // which neither of its groups holds: the compilation's own text.
  expectSeparatorsBetweenGroups(p238());
  const std::set<std::string> named = namedBy(p238().record(11));
  EXPECT_EQ(1u, named.count("W"));
  EXPECT_EQ(1u, named.count("Li"));
  expectNoSetsOf(p238(), all(), {RHO, DLL, MTE, CTE, TC, SH, TD});
  expectNoSetsOf(p238(), {6519, 8520}, {RES, SIGMA});
  expectNoSetsOf(p238(), joined({THALLIUM, ZINC, TANTALATE, TITANATE}), {ST});
  expectNoSetsOf(p238(), joined({RUBIDIUM, THALLIUM, ZINC, TANTALATE, {8009, 8010, 8011, 8012, 8013}}), {VIS});
}

// The class opens with the separator after the sodium sulfate melts of the
// class before and ends inside the titanate group.  The zinc sulfate melts
// conduct better as K2SO4 takes the place of the glass-forming ZnSO4, the
// tantalate melts as the oxide leaves them; the titanate melts conduct
// less well and flow more slowly as K2TiF6 takes the place of NaCl.
TEST(SaltMix2P238, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithASeparatorAfterTheGroupBefore(238);
  expectEndsWithTheGroupAfter(238);
  expectRunsAlong(p238(), ZINC, RES, 800, -1);
  expectRunsAlong(p238(), TANTALATE, RES, 1100, -1);
  expectRunsAlong(p238(), TITANATE, RES, 1100, 1);
  expectRunsAlong(p238(), {8014, 8015, 8016, 8017, 8018, 8019, 8020}, VIS, 1100, 1);
}

// The viscosities are noted as estimated from the neighbouring melts but
// for 27 mol % K2TiF6, whose note is empty, and those measured on the
// neighbouring melts, which name them; the pair of 27 mol % is measured on
// 26.8 mol %, its own composition left to the record.
TEST(SaltMix2P238, NotesSourcesAndMeasuredMelts) {
  expectEutectics(p238(), {});
  expectNotedSets(p238(), ST, {});
  expectNotedSets(p238(), RES, {});
  expectNotedSets(p238(), VIS, {8015, 8016, 8017, 8019});
  expectMeasuredOn(p238(), {{8014, RES, 26.8, true}, {8018, VIS, 49, true}, {8020, VIS, 69, true}});
  const Material& m = p238().byId(8014);
  EXPECT_EQ("data for 26.8 CC(K2TiF6)CC - 73.2 NaCl (mol %), calculated as the reciprocal of the conductivity",
            str(p238().at(8014, RES, LIQUID).getNote()));
  EXPECT_EQ("data for 26.8 CC(K2TiF6)CC - 73.2 NaCl (mol %)", str(p238().at(8014, SIGMA, LIQUID).getNote()));
  EXPECT_EQ(str(p238().at(8014, RES, LIQUID).getComposition()), str(p238().at(8014, SIGMA, LIQUID).getComposition()));
  EXPECT_NE(str(m.getComposition()), str(p238().at(8014, RES, LIQUID).getComposition()));
  EXPECT_EQ("", str(p238().at(8014, VIS, LIQUID).getComposition()));
  EXPECT_EQ("", str(p238().at(8014, VIS, LIQUID).getNote()));
  expectVersionsAndSources(p238(), {{"878", 54}}, {{"1988", 54}});
  expectLiquidIdentifiers(p238());
}

TEST(SaltMix2P238, EachSetKeepsItsOwnRange) {
  expectOneRange(p238(), {8000, 8001, 8002}, RES, 723, 823.16);
  expectOneRange(p238(), TANTALATE, SIGMA, 1073, 1173.16);
  expectOneRange(p238(), {8018, 8019, 8020}, VIS, 940, 1170);
  expectRanges(p238(), {{6519, ST, 1100, 1460},
                        {6521, ST, 1200, 1460},
                        {6521, RES, 1340, 1380},
                        {8520, ST, 1240, 1460},
                        {7999, RES, 748, 823.16},
                        {8013, RES, 910, 1170},
                        {8016, RES, 820, 1170},
                        {8015, VIS, 867, 1170},
                        {8016, VIS, 888, 1170},
                        {8017, VIS, 912, 1170}});
}

TEST(SaltMix2P238, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p238(), {{6519, ST, LIQUID, 1373, 0.146682, 1e-6},
                              {7999, SIGMA, LIQUID, 800, 6.0233, 1e-4},
                              {8014, SIGMA, LIQUID, 1100, 306.74, 1e-4},
                              {8020, VIS, LIQUID, 1100, 3.5959e-3, 1e-4}});
}

TEST(SaltMix2P238, TheDigitsOfItsTexts) {
  expectPairFits(p238(), {});
  expectDecimals(p238(), RES, 8);
  expectDecimals(p238(), VIS, 8);
  expectDecimals(p238(), ST, 6);
}
