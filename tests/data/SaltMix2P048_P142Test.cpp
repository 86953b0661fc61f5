// zDefine2SaltMixP142: the last caesium nitrate - rubidium nitrate melt,
// caesium nitrate with strontium and thallium(I) nitrate, caesium sulfate
// with five sulfates and the first caesium hexafluoroaluminate - potassium
// hexafluoroaluminate melts, each system after a separator, every set the
// compilation's; its table of counts, the groups that run on across both
// ends of the class, notes and sources, the separators' families (one
// without Cs2SO4, as the tables have it), compositions built from the atom
// amounts, values worked from the texts, ranges, the expansion (quartic
// dL/L at 30 and 50 mol % Cs3AlF6, the nitrate melt's as printed) and the
// way the melts run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P134_Support.h"

using namespace SaltMix2P134Test;

namespace {

const Mixtures& p142() {
  static const Mixtures m(142, 142, 91);
  return m;
}

const std::vector<long> SRNO3 = {7414, 7415, 7416};
const std::vector<long> K2SO4 = {6344, 6345, 6346};
const std::vector<long> LI2SO4 = {7418, 7419, 7420};
const std::vector<long> NA2SO4 = {6347, 6348, 6349};
const std::vector<long> K3ALF6 = {4475, 4476, 4477, 4478, 4479};
const std::vector<long> WITH_DENSITY = joined({{4473}, K3ALF6});

// The separator before the potassium sulfate melts, whose family names
// CsNO3, TlNO3 and K2SO4 but not Cs2SO4.
constexpr long SEPARATOR_WITHOUT_CS2SO4 = 7;

}  // namespace

TEST(SaltMix2P142, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(142, {5,
                          -1, 2, 2, 2,
                          -1, 2,
                          -1, 1, 3, 1,
                          -1, 2, 2, 2,
                          -1, 1, 3, 1,
                          -1, 3,
                          -1, 2,
                          -1, 4, 4, 4, 4, 4});
  expectIds(p142(), joined({{4473, -1}, SRNO3, {-1, 7417, -1}, K2SO4, {-1}, LI2SO4, {-1}, NA2SO4,
                            {-1, 6350, -1, 7421, -1}, K3ALF6}));
  expectHoldsAll(p142(), {"DV",
                          "-", "P", "P", "P",
                          "-", "P",
                          "-", "S", "PS", "S",
                          "-", "P", "P", "P",
                          "-", "S", "PS", "S",
                          "-", "PS",
                          "-", "P",
                          "-", "D", "D", "D", "D", "D"});
  // clang-format on
  expectSeparatorsBetweenGroups(p142(), {SEPARATOR_WITHOUT_CS2SO4});
}

// The rubidium nitrate group runs on from the class before and the
// hexafluoroaluminate group into the next: no separator at either end.
TEST(SaltMix2P142, TheGroupsRunOnAcrossBothEnds) {
  const Mixtures both(141, 142);
  const long first = both.count() - p142().count();
  EXPECT_EQ(4472, both.record(first - 1).getUniqueID());
  EXPECT_FALSE(isSeparator(both.record(first)));
  EXPECT_FALSE(isSeparator(p142().record(p142().count() - 1)));
  expectSeparatorsBetweenGroups(both, {first + SEPARATOR_WITHOUT_CS2SO4});
  expectRunsAlong(both, {4471, 8764, 4472, 4473}, RHO, 720, 1);
  expectRunsAlong(both, {4471, 8764, 4472, 4473}, VIS, 700, 1);
}

// The separator before the potassium sulfate melts names the elements of
// both groups but, of their salts, only CsNO3, TlNO3 and K2SO4.
TEST(SaltMix2P142, TheSeparatorBeforeThePotassiumSulfateMelts) {
  const std::string family = str(p142().record(SEPARATOR_WITHOUT_CS2SO4).getElementFamily());
  for (const char* word : {" CsNO3", " TlNO3", " K2SO4", " Cs ", " S ", " K "}) {
    EXPECT_NE(std::string::npos, (family + " ").find(word)) << word << " in " << family;
  }
  EXPECT_EQ(std::string::npos, family.find("Cs2SO4")) << family;
}

TEST(SaltMix2P142, NotesSourcesAndVersions) {
  expectNotedSets(p142(), RHO, {});
  expectNotedSets(p142(), RES, {});
  expectNotedSets(p142(), ST, {});
  expectNotedSets(p142(), VIS, {4473});
  expectExpansionFromDensity(p142(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectMeasuredOn(p142(), {});
  expectEutectics(p142(), {});
  expectVersionsAndSources(p142(), {{"878", 54}}, {{"1988", 54}});
}

// Strontium nitrate brings two nitrate groups, the sulfates two cations of
// each alkali metal, the hexafluoroaluminates three.
TEST(SaltMix2P142, CompositionsFollowTheAtomAmounts) {
  for (long i = 0; i < p142().count(); ++i) {
    const Material& m = p142().record(i);
    if (!isSeparator(m)) expectCompositionOf(str(m.getComposition()), str(m.getFullName()));
  }
  expectAtomAmounts(p142(), 7414, {{"Cs", 65.5}, {"N", 134.5}, {"O", 403.5}, {"Sr", 34.5}});
  expectAtomAmounts(p142(), 7419, {{"Cs", 9.78}, {"S", 100}, {"O", 400}, {"Li", 190.22}});
  expectAtomAmounts(p142(), 4475, {{"Cs", 30}, {"Al", 100}, {"F", 600}, {"K", 270}});
}

TEST(SaltMix2P142, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p142(), {{4473, RHO, LIQUID, 680, 2.7790952, 1e-9},
                              {4473, RHO, LIQUID, 785, 2.6646599, 1e-9},
                              {4473, DLL, LIQUID, 785, 0.014115, 1e-4},
                              {7414, RES, LIQUID, 700, 0.02641186, 1e-6},
                              {7414, SIGMA, LIQUID, 700, 37.86178, 1e-6},
                              {4473, VIS, LIQUID, 700, 0.002268991, 1e-6},
                              {6344, ST, LIQUID, 1300, 0.13292, 1e-9}});
  for (long i = 0; i < p142().count(); ++i) {
    const Material& m = p142().record(i);
    if (const BlockOfData* d = isSeparator(m) ? nullptr : DataTest::dataSet(m, SIGMA, LIQUID)) {
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, d->getEquationType()) << m.getUniqueID();
    }
  }
}

TEST(SaltMix2P142, EachSetKeepsItsOwnRange) {
  // clang-format off
  expectRanges(p142(), {{4473, RHO, 680, 785},
                        {4473, VIS, 680, 770},
                        {7414, SIGMA, 610, 720},
                        {7416, RES, 660, 720},
                        {7417, SIGMA, 570, 620},
                        {6344, ST, 1260, 1460},
                        {6345, ST, 1210, 1460},
                        {6345, SIGMA, 1220, 1270},
                        {7418, RES, 1100, 1170},
                        {7420, SIGMA, 1040, 1270},
                        {6347, ST, 900, 1360},
                        {6348, RES, 960, 1140},
                        {6349, ST, 1140, 1360},
                        {6350, ST, 1330, 1420},
                        {6350, SIGMA, 1330, 1420},
                        {7421, RES, 1070, 1210},
                        {4475, RHO, 1198, 1280},
                        {4476, DLL, 1173, 1280},
                        {4478, MTE, 1123, 1280},
                        {4479, CTE, 1220, 1280}});
  // clang-format on
}

TEST(SaltMix2P142, ExpansionFollowsEachDensity) { expectDerivedExpansion(p142(), WITH_DENSITY, {4477, 4479}); }

// Cs3AlF6 makes molten K3AlF6 denser; Cs2SO4 lowers the surface tension of
// molten K2SO4.
TEST(SaltMix2P142, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p142(), K3ALF6, RHO, 1250, 1);
  expectRunsAlong(p142(), K2SO4, ST, 1300, -1);
}

// The eleven classes from zDefine2SaltMixP132 on, loaded together, append
// one block of entries: 184 records, 23 of them separators, with 714 sets
// of the kinds, notes and fits they hold among them, every unique ID
// between 4402 and 8764 once.
TEST(SaltMix2P142, TheElevenClassesFromP132AppendTheirEntries) {
  const Mixtures all(132, 142, 13);
  long separators = 0, sets = 0, estimatedSets = 0, measuredOn = 0, lnY = 0;
  std::map<int, int> kinds;
  std::set<long> ids;
  for (long i = 0; i < all.count(); ++i) {
    const Material& m = all.record(i);
    if (isSeparator(m)) {
      ++separators;
      continue;
    }
    EXPECT_TRUE(ids.insert(m.getUniqueID()).second) << m.getUniqueID();
    EXPECT_GE(m.getUniqueID(), 4402);
    EXPECT_LE(m.getUniqueID(), 8764);
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
      ++sets;
      ++kinds[p];
      if (str(d.getNote()).rfind(estimated(), 0) == 0) ++estimatedSets;
      if (!str(d.getComposition()).empty()) ++measuredOn;
      if (p == RES && d.getEquationType() == EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y) ++lnY;
    });
  }
  EXPECT_EQ(184, all.count());
  EXPECT_EQ(23, separators);
  EXPECT_EQ(714, sets);
  EXPECT_EQ(
      (std::map<int, int>{{DLL, 96}, {RES, 126}, {MTE, 96}, {SIGMA, 126}, {CTE, 96}, {RHO, 96}, {VIS, 52}, {ST, 26}}),
      kinds);
  // E on 19 densities, 9 surface tensions, 31 viscosities and 19 pairs;
  // measured on a neighbour 18 pairs and one viscosity.
  EXPECT_EQ(19 + 9 + 31 + 2 * 19, estimatedSets);
  EXPECT_EQ(2 * 18 + 1, measuredOn);
  EXPECT_EQ(8, lnY);
  EXPECT_EQ(-1, all.materials()[(FXint)all.end()].getUniqueID());
}
