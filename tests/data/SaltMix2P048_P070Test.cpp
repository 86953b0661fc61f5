// zDefine2SaltMixP070: its table of counts (no separator), what each melt
// holds, notes, the sets of 50.2 mol % measured on named melts, values
// worked from the texts, the densities interpolated between the measured
// lines and the expansion computed from them; the beryllium fluoride -
// lithium fluoride group runs through the class without a break.
#include <cmath>

#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p070() {
  static const Mixtures m(70, 70, 91);
  return m;
}

const std::set<long> ESTIMATED_DENSITY = {7012, 7013, 7014, 8614, 7015, 7016, 7017, 6192};

}  // namespace

TEST(SaltMix2P070, AppendsItsRecordsInOrder) {
  expectClassCounts(70, {8, 8, 8, 8, 8, 8, 8, 8, 8});
  expectIds(p070(), {7012, 3998, 7013, 7014, 8614, 7015, 7016, 7017, 6192});
  expectHoldsAll(p070(), {"DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS"});
}

// 50.2 mol % (3998) has its pair from a melt named as its own composition
// and its viscosity from 50 mol %.
TEST(SaltMix2P070, NotesSourcesAndVersions) {
  expectNotedSets(p070(), RHO, ESTIMATED_DENSITY);
  expectNotedSets(p070(), RES, {8614, 6192});
  expectNotedSets(p070(), VIS, {7012, 7013, 7014, 7015, 6192});
  expectNotedSets(p070(), ST, {7012, 3998, 7013, 7014, 8614, 7015, 7016, 7017});
  expectMeasuredOn(p070(), {{3998, RES, 50.2, true}, {3998, VIS, 50, true}});
  EXPECT_EQ(str(p070().byId(3998).getComposition()), str(p070().at(3998, RES, LIQUID).getComposition()));
  expectVersionsAndSources(p070(), {{"878", 72}}, {{"1988", 72}});
  expectExpansionFromDensity(p070(), {7012, 3998, 7013, 7014, 8614, 7015, 7016, 7017, 6192});
}

TEST(SaltMix2P070, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p070(), {{3998, RHO, LIQUID, 930, 1.954680, 1e-9},
                              {3998, RHO, LIQUID, 1130, 1.869880, 1e-9},
                              {3998, VIS, LIQUID, 840, 3.777004e-2, 1e-6},
                              {6192, ST, LIQUID, 975, 0.19675, 1e-9}});
  for (long uid : {7012L, 3998L, 6192L}) {
    const BlockOfData& d = p070().at(uid, DLL, LIQUID);
    EXPECT_NEAR(0.0, valueAt(d, DLL, low(d)), 2e-10) << uid;
  }
}

// 47 mol % lies between FLiBe's line at 34 mol % (zDefine2SaltMixP069)
// and 50.2 mol %; the others between 50.2 mol % and the measured
// "-2.390000E-04x + 2.158000E+00" on 860-1130 K at 74.9 mol % that
// zDefine2SaltMixP071 appends.
TEST(SaltMix2P070, EstimatedDensitiesAreInterpolated) {
  const Mixtures seam(69, 70);
  expectInterpolatedDensities(seam, {{7012, 3997, 3998, 47, 34, 50.2}});
  const BlockOfData& measured = p070().at(3998, RHO, LIQUID);
  const std::map<int, double> below = powerTerms(measured.getEquation(0));
  const std::map<int, double> above = {{1, -2.39e-4}, {0, 2.158}};
  for (long uid : ESTIMATED_DENSITY) {
    if (uid == 7012) continue;
    SCOPED_TRACE(uid);
    const BlockOfData& d = p070().at(uid, RHO, LIQUID);
    EXPECT_EQ(std::fmax(low(measured), 860), low(d));
    EXPECT_EQ(std::fmin(high(measured), 1130), high(d));
    const double x = saltsOf(str(p070().byId(uid).getFullName())).at(0).molPercent;
    const double f = (x - 50.2) / (74.9 - 50.2);
    const std::map<int, double> own = powerTerms(d.getEquation(0));
    for (int power : {0, 1})
      EXPECT_NEAR(below.at(power) + f * (above.at(power) - below.at(power)), own.at(power),
                  5e-7 * std::fabs(own.at(power)))
          << "power " << power;
  }
}

TEST(SaltMix2P070, GroupsKeepTheirOwnRanges) {
  expectRanges(p070(), {{7012, RHO, 930, 1080}, {7012, CTE, 930, 1080}, {7012, RES, 700, 790},
                        {3998, RHO, 930, 1130}, {3998, SIGMA, 650, 820}, {3998, VIS, 660, 840},
                        {8614, RES, 677, 818},  {7017, VIS, 740, 980},   {6192, MTE, 930, 1130},
                        {6192, ST, 975, 1059}});
}

// Every dL/L a cubic differentiated term by term, its mean coefficient
// printed to 8 decimals beside the measured density (3998) and to 6 beside
// the estimated ones.
TEST(SaltMix2P070, ExpansionFollowsEachDensity) {
  expectExpansionAsPrinted(p070());
  for (long i = 0; i < p070().count(); ++i) {
    const long uid = p070().record(i).getUniqueID();
    SCOPED_TRACE(uid);
    EXPECT_EQ(3, powerTerms(p070().at(uid, DLL, LIQUID).getEquation(0)).rbegin()->first);
    const std::string text = str(p070().at(uid, MTE, LIQUID).getEquation(0));
    EXPECT_EQ(ESTIMATED_DENSITY.count(uid) ? 6u : 8u, text.find('E') - text.find('.') - 1) << text;
  }
}

// No separator at either end: the group runs on from zDefine2SaltMixP069's
// last separator (seven melts there) through all nine melts here.
TEST(SaltMix2P070, TheGroupRunsThrough) {
  expectSeparatorsBetweenGroups(p070());
  const Mixtures seam(69, 70, 6);
  const long first = Mixtures(69, 69, 6).count();
  expectSeparatorsBetweenGroups(seam, {12});
  long start = first;
  while (!isSeparator(seam.record(start - 1))) --start;
  EXPECT_EQ(16, seam.count() - start);
}
