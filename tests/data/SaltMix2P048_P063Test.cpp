// zDefine2SaltMixP063: its table of counts (no separator), what each melt
// holds, notes, the viscosity measured on a neighbouring melt, sources and
// versions, values worked from the texts, ranges of their own, the
// densities interpolated between the measured lines (across both class
// seams) and the expansion in two degrees.
#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p063() {
  static const Mixtures m(63, 63, 91);
  return m;
}

const std::set<long>& estimatedDensity() {
  static const std::set<long> ids = {8595, 6936, 6937, 6938, 6939, 6940};
  return ids;
}

}  // namespace

TEST(SaltMix2P063, AppendsItsRecordsInOrder) {
  expectClassCounts(63, std::vector<int>(10, 7));
  expectIds(p063(), {8595, 6936, 3971, 6937, 3972, 6938, 3973, 6939, 3974, 6940});
  expectHoldsAll(p063(), std::vector<std::string>(10, "DPV"));
}

// Only the first melt (8595) has an estimated pair; 70.2 mol % (6939) has
// its viscosity from 70 mol %.
TEST(SaltMix2P063, NotesSourcesAndVersions) {
  expectNotedSets(p063(), RHO, estimatedDensity());
  expectNotedSets(p063(), RES, {8595});
  expectNotedSets(p063(), VIS, {6936, 3971, 6937, 6938, 3973, 3974, 6940});
  expectMeasuredOn(p063(), {{6939, VIS, 70, true}});
  expectVersionsAndSources(p063(), {{"878", 70}}, {{"1988", 70}});
  expectExpansionFromDensity(p063(), {8595, 6936, 3971, 6937, 3972, 6938, 3973, 6939, 3974, 6940});
}

// 70.2 Ba(NO2)2 - 29.8 KNO2 (6939), given whole by the compilation.
TEST(SaltMix2P063, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p063(), {{6939, RHO, LIQUID, 613, 2.8909846543, 1e-9},
                              {6939, RHO, LIQUID, 633, 2.8751938763, 1e-9},
                              {6939, RES, LIQUID, 590, 2.728087e-2, 1e-6},
                              {6939, SIGMA, LIQUID, 650, 57.76074, 1e-6},
                              {6939, VIS, LIQUID, 593, 1.524081e-2, 1e-6},
                              {6939, VIS, LIQUID, 624, 1.023086e-2, 1e-6}});
  for (long i = 0; i < p063().count(); ++i)
    EXPECT_NEAR(0.0, valueAt(p063().at(p063().record(i).getUniqueID(), DLL, LIQUID), DLL, 613), 2e-10) << i;
}

// Across the seams: 50 and 50.9 mol % lie between zDefine2SaltMixP062's
// 48.2 mol % line and 53.8, 77.8 between 73.9 and zDefine2SaltMixP064's
// 81.8.
TEST(SaltMix2P063, EstimatedDensitiesAreInterpolated) {
  expectInterpolatedDensities(Mixtures(62, 64, 6), {{8595, 3970, 3971, 50, 48.2, 53.8},
                                                    {6936, 3970, 3971, 50.9, 48.2, 53.8},
                                                    {6937, 3971, 3972, 56.9, 53.8, 60},
                                                    {6938, 3972, 3973, 63.3, 60, 66.7},
                                                    {6939, 3973, 3974, 70.2, 66.7, 73.9},
                                                    {6940, 3974, 3975, 77.8, 73.9, 81.8}});
}

TEST(SaltMix2P063, GroupsKeepTheirOwnRanges) {
  expectRanges(p063(), {{8595, RHO, 613, 633}, {8595, VIS, 583, 624},  {8595, RES, 585, 650},
                        {6936, VIS, 584, 624}, {3971, VIS, 587, 624},  {6937, VIS, 590, 624},
                        {3972, SIGMA, 590, 650}, {6940, MTE, 613, 633}, {6940, VIS, 593, 624}});
}

// The measured densities have a quadratic dL/L with linear coefficients,
// the estimated ones a cubic with quadratics; each coefficient is its dL/L
// differentiated term by term.  The group runs on over both seams.
TEST(SaltMix2P063, ExpansionFollowsEachDensityAndTheGroupRunsOn) {
  expectExpansionAsPrinted(p063());
  for (long i = 0; i < p063().count(); ++i) {
    const long uid = p063().record(i).getUniqueID();
    EXPECT_EQ(estimatedDensity().count(uid) ? 3 : 2,
              powerTerms(p063().at(uid, DLL, LIQUID).getEquation(0)).rbegin()->first)
        << uid;
  }
  const Mixtures seam(62, 63, 6);
  expectSeparatorsBetweenGroups(seam);
  for (long i = 0; i < seam.count(); ++i) EXPECT_EQ("KNO2", secondSalt(seam.record(i))) << i;
}
