// zDefine2SaltMixP053: its table of counts (one separator), what each melt
// holds, notes, the viscosity measured on a neighbouring melt, sources and
// versions, values worked from the texts, ranges of their own and the
// expansion computed from each density; the lithium chloride group runs on
// from zDefine2SaltMixP052.
#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p053() {
  static const Mixtures m(53, 53, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P053, AppendsItsRecordsInOrder) {
  expectClassCounts(53, {8, 8, 8, 8, 4, 8, 4, 8, 3, -1, 1, 1, 1, 1, 1});
  expectIds(p053(), {6881, 3916, 6882, 3917, 6883, 3918, 6884, 3919, 6885, -1, 6137, 6138, 6139, 6140, 6141});
  expectHoldsAll(p053(), {"DPVS", "DPVS", "DPVS", "DPVS", "PVS", "DPVS", "PVS", "DPVS", "PV", "-", "S", "S", "S",
                          "S", "S"});
}

// The melts of the one series (6881 to 6885) have their density, viscosity
// and surface tension estimated, those of the other (3916 to 3919) their
// pairs; 67.7 mol % (3918) has its viscosity from 68 mol %.
TEST(SaltMix2P053, NotesSourcesAndVersions) {
  expectNotedSets(p053(), RHO, {6881, 6882});
  expectNotedSets(p053(), ST, {6881, 6882, 6883, 6884});
  expectNotedSets(p053(), RES, {3916, 3917, 3918, 3919});
  expectNotedSets(p053(), VIS, {6881, 6882, 6883, 6884, 6885});
  expectMeasuredOn(p053(), {{3918, VIS, 68, true}});
  expectVersionsAndSources(p053(), {{"878", 64}}, {{"1988", 64}});
  // The viscosity's note names the melt it was measured on, not passed on
  // as a pair's note is.
  const std::string note = str(p053().at(3918, VIS, LIQUID).getNote());
  EXPECT_EQ(std::string::npos, note.find(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY.text()));
  EXPECT_EQ(estimated(), str(p053().at(3918, SIGMA, LIQUID).getNote()));
  expectExpansionFromDensity(p053(), {6881, 3916, 6882, 3917, 3918, 3919});
}

// 35.6 BaCl2 - 64.4 LiCl (6881), the whole record from its texts: the
// density falls from 2.546671 to 2.447126 g/cm3 while its dL/L reaches
// 0.013380, its mean coefficient times 120 K the same.
TEST(SaltMix2P053, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p053(), {{6881, RHO, LIQUID, 950, 2.546671, 1e-6},
                              {6881, RHO, LIQUID, 1070, 2.447126, 1e-6},
                              {6881, DLL, LIQUID, 1070, 1.337961e-2, 1e-6},
                              {6881, RES, LIQUID, 1080, 2.800010e-3, 1e-6},
                              {6881, SIGMA, LIQUID, 1270, 483.3733, 1e-6},
                              {6881, VIS, LIQUID, 1013, 1.956714e-3, 1e-6},
                              {6881, VIS, LIQUID, 1170, 1.496556e-3, 1e-6},
                              {6881, ST, LIQUID, 931, 0.1495358, 1e-6},
                              {6881, ST, LIQUID, 1060, 0.1404300, 1e-6},
                              {3918, VIS, LIQUID, 1130, 3.131747e-3, 1e-6},
                              {3918, VIS, LIQUID, 1250, 2.406552e-3, 1e-6},
                              {6137, ST, LIQUID, 1273, 0.19799, 1e-9},
                              {6137, ST, LIQUID, 1323, 0.18999, 1e-9}});
  EXPECT_NEAR(1.337960e-2, valueAt(p053().at(6881, MTE, LIQUID), MTE, 1070) * 120, 1e-7);
  EXPECT_NEAR(0.0, valueAt(p053().at(6881, DLL, LIQUID), DLL, 950), 1e-9);
}

TEST(SaltMix2P053, GroupsKeepTheirOwnRanges) {
  expectRanges(p053(), {{6881, ST, 931, 1060},    {6881, VIS, 1013, 1170},  {3916, RHO, 910, 1070},
                        {3916, ST, 920, 1060},    {6882, MTE, 990, 1060},   {6882, ST, 967, 1060},
                        {6883, SIGMA, 1080, 1270}, {6883, ST, 1065, 1142},  {3918, RES, 1092, 1270},
                        {3918, VIS, 1130, 1250},  {6884, RES, 1140, 1270},  {6884, VIS, 1148, 1238},
                        {3919, CTE, 1160, 1220},  {6885, VIS, 1184, 1248},  {6141, ST, 1273, 1323}});
}

// Every coefficient of the class is its cubic dL/L differentiated term by
// term.  The lithium chloride group runs on from zDefine2SaltMixP052 with
// no separator: twelve melts from 10.2 to 89.5 mol %.
TEST(SaltMix2P053, ExpansionFollowsEachDensityAndTheGroupRunsOn) {
  expectExpansionAsPrinted(p053());
  expectSeparatorsBetweenGroups(p053());
  const Mixtures seam(52, 53, 6);
  expectSeparatorsBetweenGroups(seam);
  const long first = Mixtures(52, 52, 6).count();
  long start = first;
  while (!isSeparator(seam.record(start - 1))) --start;
  long end = first;
  while (!isSeparator(seam.record(end))) ++end;
  EXPECT_EQ(12, end - start);
  EXPECT_EQ(3914, seam.record(start).getUniqueID());
  EXPECT_EQ(6885, seam.record(end - 1).getUniqueID());
}
