// zDefine2SaltMixP057: its table of counts (three separators), what each
// melt holds, notes, sources and versions, values worked from the texts,
// ranges of their own and the expansion computed from each density; the
// sodium chloride group that runs on from zDefine2SaltMixP055 ends here.
#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p057() {
  static const Mixtures m(57, 57, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P057, AppendsItsRecordsInOrder) {
  expectClassCounts(57, {8, 8, 8, 3, 3, 3, 3, -1, 2, 2, 2, 2, -1, 2, 2, 2, 2, -1, 2, 2, 2, 2});
  expectIds(p057(), {6890, 3938, 3939, 6891, 6147, 6148, 6892, -1,   6893, 6894, 6895,
                     6896, -1,   6897, 6898, 6899, 6900, -1,   6901, 6902, 6903, 6904});
  expectHoldsAll(p057(), {"DPVS", "DPVS", "DPVS", "PS", "PS", "PS", "PS", "-", "P", "P", "P",
                          "P",    "-",    "P",    "P",  "P",  "P",  "-",  "P", "P", "P", "P"});
}

// 48 BaCl2 - 52 NaCl (6890) has its density, viscosity and surface tension
// estimated but its pair, as those of 67.5 and 83.5 mol % (6891, 6892),
// without a note; no pair of the fluoride, nitrate or cryolite melts has
// one.
TEST(SaltMix2P057, NotesSourcesAndVersions) {
  expectNotedSets(p057(), RHO, {6890});
  expectNotedSets(p057(), ST, {6890, 3938, 6891, 6892});
  expectNotedSets(p057(), RES, {3938, 3939, 6147, 6148});
  expectNotedSets(p057(), VIS, {6890});
  expectMeasuredOn(p057(), {});
  expectEutectics(p057(), {});
  expectVersionsAndSources(p057(), {{"878", 60}}, {{"1988", 60}});
  EXPECT_EQ(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY.text(),
            str(p057().at(6890, RES, LIQUID).getNote()));
  expectExpansionFromDensity(p057(), {6890, 3938, 3939});
}

TEST(SaltMix2P057, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p057(), {{6890, RHO, LIQUID, 1050, 2.582745, 1e-6},
                              {6890, RHO, LIQUID, 1120, 2.505348, 1e-6},
                              {6890, DLL, LIQUID, 1120, 1.019330e-2, 1e-6},
                              {6890, RES, LIQUID, 1020, 5.409584e-3, 1e-6},
                              {6890, SIGMA, LIQUID, 1300, 273.7054, 1e-6},
                              {6890, VIS, LIQUID, 1009, 4.226918e-3, 1e-6},
                              {6890, VIS, LIQUID, 1140, 2.674192e-3, 1e-6},
                              {6890, ST, LIQUID, 1080, 0.134326, 1e-9},
                              {6890, ST, LIQUID, 1190, 0.124393, 1e-9},
                              {6897, RES, LIQUID, 620, 8.998544e-3, 1e-6},
                              {6897, SIGMA, LIQUID, 640, 119.1546, 1e-6},
                              {6902, RES, LIQUID, 1290, 3.783473e-3, 1e-6},
                              {6902, SIGMA, LIQUID, 1390, 274.7130, 1e-6},
                              {3938, DLL, LIQUID, 1120, 8.596601e-3, 1e-6}});
  // The mean coefficients times the 70 K of their ranges: the seven-digit
  // one of 6890 and the linear one of 3938.
  EXPECT_NEAR(1.019330e-2, valueAt(p057().at(6890, MTE, LIQUID), MTE, 1120) * 70, 1e-7);
  EXPECT_NEAR(8.596601e-3, valueAt(p057().at(3938, MTE, LIQUID), MTE, 1120) * 70, 2e-7);
  // The one conductance text whose activation lies below 1000 K.
  EXPECT_LT(powerTerms(p057().at(6902, RES, LIQUID).getEquation(0)).at(1), 1000);
}

// The nitrate melts span 20 K or 10 K; the BaCl2-rich sodium chloride melts
// hold a surface tension and a pair on ranges of their own.
TEST(SaltMix2P057, GroupsKeepTheirOwnRanges) {
  expectRanges(p057(), {{6890, RHO, 1050, 1120},  {6890, RES, 1020, 1300},  {6890, VIS, 1009, 1140},
                        {6890, ST, 1080, 1190},   {3938, ST, 1089, 1205},   {3938, SIGMA, 1056, 1311},
                        {3939, MTE, 1050, 1120},  {3939, VIS, 1050, 1140},  {6891, RES, 1160, 1340},
                        {6891, ST, 1155, 1233},   {6148, SIGMA, 1191, 1387}, {6892, RES, 1200, 1400},
                        {6892, ST, 1199, 1253},   {6893, RES, 1123, 1273},  {6896, SIGMA, 1173, 1273},
                        {6897, RES, 620, 640},    {6900, SIGMA, 620, 630},  {6901, RES, 1260, 1380},
                        {6904, SIGMA, 1240, 1380}});
}

// The coefficients are their dL/L differentiated term by term, the
// quadratic dL/L of 53 and 60 mol % with linear coefficients.  The sodium
// chloride group holds 22 melts from the separator of zDefine2SaltMixP055
// to this class's seventh record.
TEST(SaltMix2P057, ExpansionFollowsEachDensityAndTheGroupEnds) {
  expectExpansionAsPrinted(p057());
  for (long uid : {3938L, 3939L})
    EXPECT_EQ(2, powerTerms(p057().at(uid, DLL, LIQUID).getEquation(0)).rbegin()->first) << uid;
  expectSeparatorsBetweenGroups(p057());
  const Mixtures seam(55, 57, 6);
  expectSeparatorsBetweenGroups(seam);
  const long first = Mixtures(55, 56, 6).count();
  long start = first;
  while (!isSeparator(seam.record(start - 1))) --start;
  long end = first;
  while (!isSeparator(seam.record(end))) ++end;
  EXPECT_EQ(22, end - start);
  EXPECT_EQ(6892, seam.record(end - 1).getUniqueID());
}
