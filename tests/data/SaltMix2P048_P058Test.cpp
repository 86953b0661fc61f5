// zDefine2SaltMixP058: its table of counts (three separators), what each
// melt holds, notes, the pair measured on a neighbouring melt, sources and
// versions, values worked from the texts, ranges of their own and the
// expansion computed from each density; the cryolite group runs on from
// zDefine2SaltMixP057.
#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p058() {
  static const Mixtures m(58, 58, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P058, AppendsItsRecordsInOrder) {
  expectClassCounts(58, {6, 6, 6, 7, 6, -1, 4, 4, 4, -1, 4, -1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  expectIds(p058(), {3940, 6905, 3941, 6906, 3942, -1,   3943, 3944, 3945, -1,   3946,
                     -1,   6156, 6157, 6158, 6159, 6160, 6161, 6162, 6163, 6164});
  expectHoldsAll(p058(), {"DP", "DP", "DP", "DPV", "DP", "-", "D", "D", "D", "-", "D",
                          "-",  "S",  "S",  "S",   "S",  "S", "S", "S", "S", "S"});
}

// 40.2 mol % (6905) has no note on its pair, 60 mol % (6906) its pair from
// 60.2 mol %; the estimated densities' expansion curves keep the standard
// note alone.
TEST(SaltMix2P058, NotesSourcesAndVersions) {
  expectNotedSets(p058(), RHO, {6905, 6906});
  expectNotedSets(p058(), RES, {3940, 3941, 3942});
  expectNotedSets(p058(), VIS, {});
  expectNotedSets(p058(), ST, {});
  expectMeasuredOn(p058(), {{6906, RES, 60.2, true}});
  expectEutectics(p058(), {});
  expectVersionsAndSources(p058(), {{"878", 56}}, {{"1988", 56}});
  EXPECT_EQ(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY.text(),
            str(p058().at(6905, RES, LIQUID).getNote()));
  EXPECT_EQ("", str(p058().at(6905, SIGMA, LIQUID).getNote()));
  expectExpansionFromDensity(p058(), {3940, 6905, 3941, 6906, 3942, 3943, 3944, 3945, 3946});
}

// 25 BaCl2 - 75 Na3AlF6 (3940): its dL/L at 1380 K is the cube root of the
// density ratio less 1, 0.024955.
TEST(SaltMix2P058, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p058(), {{3940, RHO, LIQUID, 1200, 2.28364, 1e-9},
                              {3940, RHO, LIQUID, 1380, 2.120866, 1e-9},
                              {3940, DLL, LIQUID, 1380, 0.024955, 1e-5},
                              {3940, RES, LIQUID, 1245, 4.437699e-3, 1e-6},
                              {3940, SIGMA, LIQUID, 1366.51, 256.0311, 1e-6},
                              {6905, RHO, LIQUID, 1200, 2.386027, 1e-6},
                              {6905, RHO, LIQUID, 1380, 2.223144, 1e-6},
                              {6905, RES, LIQUID, 1260, 4.496728e-3, 1e-6},
                              {6905, SIGMA, LIQUID, 1320, 240.0114, 1e-6},
                              {6906, RES, LIQUID, 1220, 5.040403e-3, 1e-6},
                              {6906, SIGMA, LIQUID, 1320, 233.3108, 1e-6},
                              {6906, VIS, LIQUID, 1050, 4.247379e-3, 1e-6},
                              {6906, VIS, LIQUID, 1130, 2.828222e-3, 1e-6},
                              {6156, ST, LIQUID, 1073, 0.1010294, 1e-9},
                              {6156, ST, LIQUID, 1273, 0.0885894, 1e-9}});
  EXPECT_NEAR(0.0, valueAt(p058().at(3940, DLL, LIQUID), DLL, 1200), 1e-9);
}

// The viscosity of 60 mol % lies below its pair's range and begins below
// its density's; 25 mol %'s pair ends at 1366.51 K.
TEST(SaltMix2P058, GroupsKeepTheirOwnRanges) {
  expectRanges(p058(), {{3940, RES, 1245, 1366.51}, {6905, SIGMA, 1260, 1320}, {3941, RHO, 1050, 1380},
                        {3941, RES, 1240, 1320},    {6906, RHO, 1140, 1380},   {6906, RES, 1220, 1320},
                        {6906, VIS, 1050, 1130},    {3942, SIGMA, 1231, 1332}, {3943, RHO, 850, 960},
                        {3944, CTE, 840, 970},      {3945, MTE, 790, 980},     {3946, RHO, 880, 970},
                        {6160, ST, 1123, 1323},     {6161, ST, 1173, 1348},    {6164, ST, 1323, 1423}});
}

// The quartic dL/L of 40.2, 50 and 60 mol % have quadratic coefficients
// fitted to their derivatives; the others' are derivatives term by term.
// The cryolite group holds nine melts from the last separator of
// zDefine2SaltMixP057; the barium chloride fluoride names carry no markup.
// The separator before them (record 12) names BaCl2, ZnCl2 and KCl of the
// formulas, not BaFCl, as the compilation's table does.
TEST(SaltMix2P058, ExpansionFollowsEachDensityAndTheGroupRunsOn) {
  expectExpansionAsPrinted(p058(), {6905, 3941, 6906});
  for (long uid : {6905L, 3941L, 6906L})
    EXPECT_EQ(4, powerTerms(p058().at(uid, DLL, LIQUID).getEquation(0)).rbegin()->first) << uid;
  expectSeparatorsBetweenGroups(p058(), {11});
  const long first = Mixtures(57, 57, 6).count();
  const Mixtures seam(57, 58, 6);
  expectSeparatorsBetweenGroups(seam, {first + 11});
  for (const char* symbol : {"Zn", "Ba", "F", "Cl", "K"})
    EXPECT_NE(std::string::npos, str(p058().record(11).getElementFamily()).find(std::string(" ") + symbol + " "))
        << symbol;
  long start = first;
  while (!isSeparator(seam.record(start - 1))) --start;
  long end = first;
  while (!isSeparator(seam.record(end))) ++end;
  EXPECT_EQ(9, end - start);
  for (long i = 12; i < p058().count(); ++i)
    EXPECT_EQ(std::string::npos, str(p058().record(i).getFullName()).find("CC(")) << i;
}
