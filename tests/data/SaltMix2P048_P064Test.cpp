// zDefine2SaltMixP064: its table of counts (two separators), what each melt
// holds, notes, sources and versions, values worked from the texts, ranges
// of their own, the densities interpolated between the measured lines and
// the expansion in two degrees; the potassium nitrite group that runs on
// from zDefine2SaltMixP061 ends here.
#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p064() {
  static const Mixtures m(64, 64, 91);
  return m;
}

const std::set<long>& estimatedDensity() {
  static const std::set<long> ids = {8596, 8597, 6941};
  return ids;
}

}  // namespace

TEST(SaltMix2P064, AppendsItsRecordsInOrder) {
  expectClassCounts(64, {7, 7, 7, 7, 7, 3, -1, 2, 2, 2, 2, 2, 2, 2, -1, 2, 2, 2, 2, 2, 2});
  expectIds(p064(), {8596, 3975, 8597, 6941, 3976, 6942, -1,   6943, 6944, 6945, 6946,
                     6947, 6948, 6949, -1,   6950, 6951, 6952, 6953, 6954, 6955});
  expectHoldsAll(p064(), {"DPV", "DPV", "DPV", "DPV", "DPV", "PV", "-", "P", "P", "P", "P",
                          "P",   "P",   "P",   "-",   "P",   "P",  "P", "P", "P", "P"});
}

TEST(SaltMix2P064, NotesSourcesAndVersions) {
  expectNotedSets(p064(), RHO, estimatedDensity());
  expectNotedSets(p064(), RES, {8596, 8597});
  expectNotedSets(p064(), VIS, {3975, 6941, 3976, 6942});
  expectMeasuredOn(p064(), {});
  expectVersionsAndSources(p064(), {{"878", 64}}, {{"1988", 64}});
  expectExpansionFromDensity(p064(), {8596, 3975, 8597, 6941, 3976});
}

// 90.5 Ba(NO2)2 - 9.5 KNO2 (3976), given whole by the compilation, and the
// first potassium nitrate and last sodium nitrite pairs.
TEST(SaltMix2P064, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p064(), {{3976, RHO, LIQUID, 553, 3.154195, 1e-9},
                              {3976, RHO, LIQUID, 633, 3.099395, 1e-9},
                              {3976, RES, LIQUID, 575, 3.697893e-2, 1e-6},
                              {3976, SIGMA, LIQUID, 650, 52.57887, 1e-6},
                              {3976, VIS, LIQUID, 570, 2.529532e-2, 1e-6},
                              {3976, VIS, LIQUID, 610, 1.465123e-2, 1e-6},
                              {6943, RES, LIQUID, 593, 1.847538e-2, 1e-6},
                              {6955, SIGMA, LIQUID, 610, 111.0816, 1e-6}});
  EXPECT_NEAR(0.0, valueAt(p064().at(3976, DLL, LIQUID), DLL, 553), 2e-10);
}

// 80 mol % lies between zDefine2SaltMixP063's 73.9 mol % line and 81.8.
TEST(SaltMix2P064, EstimatedDensitiesAreInterpolated) {
  expectInterpolatedDensities(Mixtures(63, 64, 6), {{8596, 3974, 3975, 80, 73.9, 81.8},
                                                    {8597, 3975, 3976, 83, 81.8, 90.5},
                                                    {6941, 3975, 3976, 86, 81.8, 90.5}});
}

// The 90.5 mol % density group lies on 553-633 K, the others' on 613-633;
// the last potassium nitrite melt (6942) has no density group.
TEST(SaltMix2P064, GroupsKeepTheirOwnRanges) {
  expectRanges(p064(), {{8596, RHO, 613, 633}, {8596, RES, 587, 650}, {3975, VIS, 587, 624},
                        {6941, VIS, 578, 618}, {3976, RHO, 553, 633}, {3976, MTE, 553, 633},
                        {6942, RES, 575, 650}, {6942, VIS, 562, 602}, {6943, RES, 593, 653},
                        {6947, SIGMA, 593, 613}, {6954, RES, 520, 610}});
}

// The measured densities have a quadratic dL/L with linear coefficients,
// the estimated ones a cubic with quadratics.  The potassium nitrite group
// holds 27 melts, from zDefine2SaltMixP061's last record on; the potassium
// nitrate melts pass the same elements in another order under the same
// element family.
TEST(SaltMix2P064, ExpansionFollowsEachDensityAndTheGroupEnds) {
  expectExpansionAsPrinted(p064());
  for (long uid : {8596L, 3975L, 8597L, 6941L, 3976L})
    EXPECT_EQ(estimatedDensity().count(uid) ? 3 : 2, powerTerms(p064().at(uid, DLL, LIQUID).getEquation(0)).rbegin()->first)
        << uid;
  expectSeparatorsBetweenGroups(p064());
  const Mixtures seam(61, 64, 6);
  long end = 0;
  while (seam.record(end).getUniqueID() != 3963) ++end;
  const long start = end;
  while (!isSeparator(seam.record(end))) ++end;
  EXPECT_EQ(27, end - start);
  EXPECT_EQ(str(p064().byId(6942).getElementFamily()), str(p064().byId(6943).getElementFamily()));
  const std::string nitrite = str(p064().byId(6942).getComposition()), nitrate = str(p064().byId(6943).getComposition());
  EXPECT_LT(nitrite.find(" K, "), nitrite.find(" N, "));
  EXPECT_LT(nitrate.find(" O, "), nitrate.find(" K (wt %)"));
}
