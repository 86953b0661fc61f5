// zDefine2SaltMixP349: thallium bromide with thallium chloride from 17.7 to
// 77.4 mol % TlBr in two series side by side, going on with the group
// zDefine2SaltMixP348 opens; 40 mol % TlBr is the infrared crystal KRS-6,
// which carries the 1959 report's solid beside its melt.  Its table of
// counts, the two series' notes and ranges, the crystal, values worked
// from the quoted texts and the expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P344_Support.h"

using namespace p344;

namespace {

const Mixtures& p349Melts() {
  static const Mixtures m(349, 349, 11);
  return m;
}

const std::vector<long> IN_ORDER = {8910, 5970, 8911, 5971, 8912, 5972, 8913, 5973, 8914, 5974, 8915, 5975, 8916};
const std::vector<long> ONE_DECIMAL = {8910, 8911, 8912, 8913, 8914, 8915, 8916};
const std::vector<long> WHOLE = {5970, 5971, 5972, 5973, 5974, 5975};
const long KRS6 = 5972;

}  // namespace

TEST(SaltMix2P349, AppendsItsRecordsInOrder) {
  expectClassCounts(349, {5, 5, 5, 5, 5, 11, 5, 5, 5, 5, 5, 5, 5});
  expectIds(p349Melts(), IN_ORDER);
  expectHoldsAll(p349Melts(), {"DV", "DV", "DV", "DV", "DV", "DVR", "DV", "DV", "DV", "DV", "DV", "DV", "DV"});
  expectNoSetsOf(p349Melts(), IN_ORDER, {RES, SIGMA, ST});
  expectOpensWithTheGroupBefore(349);
  expectEndsWithTheGroupAfter(349);
  expectSeparatorsBetweenGroups(p349Melts());
  expectRunsAlong(p349Melts(), IN_ORDER, RHO, 800, 1);
}

// The one-decimal series carries estimated densities (their mean
// coefficient printed to six decimals), the whole series estimated
// viscosities, which end at 1174 K.
TEST(SaltMix2P349, TheTwoSeriesCarryTheirEstimatesOnOppositeSets) {
  expectNotedSets(p349Melts(), RHO, {ONE_DECIMAL.begin(), ONE_DECIMAL.end()});
  expectNotedSets(p349Melts(), VIS, {WHOLE.begin(), WHOLE.end()});
  expectOneRange(p349Melts(), ONE_DECIMAL, VIS, 733, 1173.16);
  expectOneRange(p349Melts(), WHOLE, VIS, 733, 1174);
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p349Melts(), IN_ORDER, p, 786, 923.16);
  std::map<long, int> printed;
  for (long uid : ONE_DECIMAL) printed[uid] = 6;
  expectDecimals(p349Melts(), MTE, 8, printed);
  expectExpansionOfTheCorrelations(p349Melts(), {8913, 8914, 8915, 8916});
}

TEST(SaltMix2P349, NotesSourcesAndVersions) {
  expectVersionsAndSources(p349Melts(), {{"878", 65}, {"974", 6}}, {{"1988", 65}, {ReferencesGovernment::AD0217367_1959.text(), 6}});
  for (long uid : IN_ORDER) {
    if (uid == KRS6) continue;
    EXPECT_EQ(0.0, p349Melts().byId(uid).getTmp()) << uid;
    EXPECT_EQ("", str(p349Melts().byId(uid).getOtherNames())) << uid;
  }
}

// KRS-6 melts at 423.5 C; its solid as the report gives it.
TEST(SaltMix2P349, TheCrystalKRS6) {
  expectInfraredCrystal(p349Melts(), {KRS6, "KRS-6", 423.5, 0.007155, 7.18768657, 5e-5, "tested at $$23C$$", 296.15,
                                      {589.3, 1450, 2600, 8100, 24000}},
                        true);
  EXPECT_EQ(nullptr, p349Melts().find(KRS6, TRANSMISSION, SOLID));
  EXPECT_EQ(nullptr, p349Melts().find(KRS6, VIS, SOLID));
}

TEST(SaltMix2P349, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p349Melts(), {{KRS6, RHO, LIQUID, 800, 5.6132, 1e-9},
                                   {KRS6, VIS, LIQUID, 800, 1.62964903e-3, 1e-8},
                                   {KRS6, RHO, SOLID, 373.16, 7.10195003, 1e-8},
                                   {KRS6, DLL, SOLID, 373.16, 0.004008, 1e-9},
                                   {KRS6, INDEX, SOLID, 589.3, 2.33587804, 1e-8},
                                   {KRS6, INDEX, SOLID, 24000, 2.07519721, 1e-8}});
}

// The melt stored after the crystal's four-segment index holds one segment
// and two breakpoints in every set.
TEST(SaltMix2P349, TheMeltAfterTheCrystalHoldsItsOwnSegments) {
  DataTest::forEachDataSet(p349Melts().byId(8913), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(1, d.getNumOfEqu()) << p;
    EXPECT_EQ("", str(d.getEquation(1))) << p;
    EXPECT_EQ(p == VIS ? 733.0 : 786.0, low(d)) << p;
  });
}
