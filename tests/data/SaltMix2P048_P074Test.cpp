// zDefine2SaltMixP074: its table of counts (two separators; the bismuth
// chloride - gallium chloride group runs on from zDefine2SaltMixP073
// without one), what each melt holds, values worked from the texts, the
// molybdate melts' ranges of their own, their expansion, the atoms the
// sulfide names count and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p074() {
  static const Mixtures m(74, 74, 91);
  return m;
}

const std::vector<long> MOLYBDATES = {4014, 4015, 4016, 4017, 4018, 4019};
const std::vector<long> SULFIDES = {7046, 7047, 7048, 7049, 7050, 7051, 7052, 7053};

}  // namespace

TEST(SaltMix2P074, AppendsItsRecordsInOrder) {
  expectClassCounts(74, {2, 2, -1, 7, 7, 7, 7, 7, 7, -1, 2, 2, 2, 2, 2, 2, 2, 2});
  std::vector<long> ids = {7043, 7044, -1};
  ids.insert(ids.end(), MOLYBDATES.begin(), MOLYBDATES.end());
  ids.push_back(-1);
  ids.insert(ids.end(), SULFIDES.begin(), SULFIDES.end());
  expectIds(p074(), ids);
  std::vector<std::string> holds = {"P", "P", "-"};
  holds.insert(holds.end(), MOLYBDATES.size(), "DPS");
  holds.push_back("-");
  holds.insert(holds.end(), SULFIDES.size(), "P");
  expectHoldsAll(p074(), holds);
  // The gallium chloride group runs on from the class before without a
  // separator; the sulfide group is closed by the class after.
  const Mixtures seam(73, 74);
  const long first = seam.count() - p074().count();
  EXPECT_EQ(7042, seam.record(first - 1).getUniqueID());
  EXPECT_EQ(7043, seam.record(first).getUniqueID());
  expectSeparatorsBetweenGroups(p074());
}

TEST(SaltMix2P074, NotesSourcesAndVersions) {
  for (int p : {RHO, RES, ST}) expectNotedSets(p074(), p, {});
  expectMeasuredOn(p074(), {});
  expectVersionsAndSources(p074(), {{"878", 62}}, {{"1988", 62}});
  expectExpansionFromDensity(p074(), std::set<long>(MOLYBDATES.begin(), MOLYBDATES.end()));
}

TEST(SaltMix2P074, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p074(), {{7043, SIGMA, LIQUID, 515, 21.46583, 1e-6},
                              {4014, RHO, LIQUID, 1300, 5.1038, 1e-9},
                              {4014, ST, LIQUID, 1310, 0.15673, 1e-9}});
}

// Each molybdate melt keeps three ranges: the density with its expansion,
// the surface tension and the pair.
TEST(SaltMix2P074, GroupsKeepTheirOwnRanges) {
  expectRanges(p074(), {{7043, RES, 509, 521},
                        {7044, SIGMA, 509, 521},
                        {4014, RHO, 1288, 1331},
                        {4014, CTE, 1288, 1331},
                        {4014, ST, 1300, 1320},
                        {4014, RES, 1297, 1334},
                        {4015, MTE, 1113, 1230},
                        {4015, ST, 1180, 1220},
                        {4015, SIGMA, 1180, 1240},
                        {4018, DLL, 970, 1110},
                        {4018, ST, 960, 1060},
                        {4018, RES, 980, 1060},
                        {7046, RES, 1123, 1223},
                        {7047, RES, 1073, 1223},
                        {7051, SIGMA, 1023, 1073}});
}

// Every dL/L is a quadratic differentiated term by term, 0 at its reference
// temperature within the rounding of its printed digits, the mean
// coefficient printed to 8 decimals.
TEST(SaltMix2P074, ExpansionFollowsEachDensity) {
  expectExpansionAsPrinted(p074());
  for (long uid : MOLYBDATES) {
    SCOPED_TRACE(uid);
    const BlockOfData& dll = p074().at(uid, DLL, LIQUID);
    EXPECT_EQ(2, powerTerms(dll.getEquation(0)).rbegin()->first);
    EXPECT_EQ(low(dll), dll.getRefTemperatureK());
    const std::string text = str(p074().at(uid, MTE, LIQUID).getEquation(0));
    EXPECT_EQ(8u, text.find('E') - text.find('.') - 1) << text;
  }
}

// A sulfide name counts the atoms of each formula: 30.56 Bi2S3 - 69.44 K2S
// holds Bi 61.12, S 161.12 and K 138.88 in 100 formula units.
TEST(SaltMix2P074, TheSulfideNamesCountTheirAtoms) {
  const std::map<std::string, double> atoms = listBefore(str(p074().byId(7046).getComposition()), " (at %)");
  const double total = 61.12 + 161.12 + 138.88;
  EXPECT_NEAR(100 * 61.12 / total, atoms.at("Bi"), 0.006);
  EXPECT_NEAR(100 * 161.12 / total, atoms.at("S"), 0.006);
  EXPECT_NEAR(100 * 138.88 / total, atoms.at("K"), 0.006);
}

// Bismuth molybdate lowers the molybdate melts' density, surface tension
// and conductance, bismuth sulfide raises the sulfide melts' conductance,
// and gallium chloride lowers bismuth chloride's.
TEST(SaltMix2P074, TheMeltsRunAsTheirMakeUpGoes) {
  for (int p : {RHO, ST, SIGMA}) expectRunsAlong(p074(), MOLYBDATES, p, 1050, -1);
  expectRunsAlong(p074(), SULFIDES, SIGMA, 1123, 1);
  const Mixtures seam(73, 74);
  expectRunsAlong(seam, {7040, 7041, 7042, 7043, 7044}, SIGMA, 515, 1);
}
