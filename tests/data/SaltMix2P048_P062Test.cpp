// zDefine2SaltMixP062: its table of counts (no separator), what each melt
// holds, notes, the pair measured on a neighbouring melt, sources and
// versions, values worked from the texts, ranges of their own, the
// densities interpolated between the measured lines and the expansion in
// two degrees; the potassium nitrite group runs on from zDefine2SaltMixP061.
#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p062() {
  static const Mixtures m(62, 62, 91);
  return m;
}

const std::set<long>& estimatedDensity() {
  static const std::set<long> ids = {8592, 8593, 8594};
  return ids;
}

}  // namespace

TEST(SaltMix2P062, AppendsItsRecordsInOrder) {
  expectClassCounts(62, std::vector<int>(10, 7));
  expectIds(p062(), {3964, 3965, 8592, 3966, 8593, 3967, 3968, 8594, 3969, 3970});
  expectHoldsAll(p062(), std::vector<std::string>(10, "DPV"));
}

// The three estimated densities come with estimated pairs and measured
// viscosities, the seven measured densities with estimated viscosities;
// 21.2 mol % (3964) has its pair from 22 mol %.
TEST(SaltMix2P062, NotesSourcesAndVersions) {
  expectNotedSets(p062(), RHO, estimatedDensity());
  expectNotedSets(p062(), RES, estimatedDensity());
  expectNotedSets(p062(), VIS, {3964, 3965, 3966, 3967, 3968, 3969, 3970});
  expectMeasuredOn(p062(), {{3964, RES, 22, true}});
  expectVersionsAndSources(p062(), {{"878", 70}}, {{"1988", 70}});
  expectExpansionFromDensity(p062(), {3964, 3965, 8592, 3966, 8593, 3967, 3968, 8594, 3969, 3970});
}

TEST(SaltMix2P062, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p062(), {{3964, RHO, LIQUID, 593, 2.1750692, 1e-9},
                              {3964, RHO, LIQUID, 633, 2.1440452, 1e-9},
                              {3964, RES, LIQUID, 600, 1.652931e-2, 1e-6},
                              {3964, SIGMA, LIQUID, 700, 95.76751, 1e-6},
                              {3964, VIS, LIQUID, 601, 4.890418e-3, 1e-6},
                              {3964, VIS, LIQUID, 624, 4.053364e-3, 1e-6}});
  for (long i = 0; i < p062().count(); ++i) {
    const BlockOfData& d = p062().at(p062().record(i).getUniqueID(), DLL, LIQUID);
    EXPECT_NEAR(0.0, valueAt(d, DLL, low(d)), 2e-10) << p062().record(i).getUniqueID();
  }
}

TEST(SaltMix2P062, EstimatedDensitiesAreInterpolated) {
  expectInterpolatedDensities(p062(), {{8592, 3965, 3966, 26, 25, 29},
                                       {8593, 3966, 3967, 30, 29, 33.3},
                                       {8594, 3968, 3969, 40, 37.9, 42.9}});
}

// The density groups of the first and last melts start at 593 K, the
// others' at 553 K; the pair of 30 mol % ends at 673.16 K.
TEST(SaltMix2P062, GroupsKeepTheirOwnRanges) {
  expectRanges(p062(), {{3964, RHO, 593, 633},   {3964, RES, 600, 700},      {3964, VIS, 601, 624},
                        {3965, MTE, 553, 633},   {3965, VIS, 587, 624},      {8592, RES, 579, 680},
                        {8593, SIGMA, 575, 673.16}, {8593, CTE, 553, 633},   {3969, RES, 575, 650},
                        {3970, RHO, 593, 633},   {3970, VIS, 583, 624}});
}

// The measured densities have a quadratic dL/L with linear coefficients,
// the estimated ones a cubic with quadratics; each coefficient is its dL/L
// differentiated term by term.  The group runs on from zDefine2SaltMixP061
// with no separator.
TEST(SaltMix2P062, ExpansionFollowsEachDensityAndTheGroupRunsOn) {
  expectExpansionAsPrinted(p062());
  for (long i = 0; i < p062().count(); ++i) {
    const long uid = p062().record(i).getUniqueID();
    EXPECT_EQ(estimatedDensity().count(uid) ? 3 : 2,
              powerTerms(p062().at(uid, DLL, LIQUID).getEquation(0)).rbegin()->first)
        << uid;
  }
  const Mixtures seam(61, 62, 6);
  const long first = Mixtures(61, 61, 6).count();
  expectSeparatorsBetweenGroups(seam, {8});
  EXPECT_EQ(3963, seam.record(first - 1).getUniqueID());
  for (long i = first - 1; i < seam.count(); ++i) EXPECT_EQ("KNO2", secondSalt(seam.record(i))) << i;
}
