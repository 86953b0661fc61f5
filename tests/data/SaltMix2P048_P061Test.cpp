// zDefine2SaltMixP061: its table of counts (two separators), what each melt
// holds, notes, the sets measured on neighbouring melts, sources and
// versions, values worked from the texts, ranges of their own and the
// groups that run on from zDefine2SaltMixP060 and into zDefine2SaltMixP062.
#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p061() {
  static const Mixtures m(61, 61, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P061, AppendsItsRecordsInOrder) {
  std::vector<int> counts(27, 2);
  counts[8] = counts[25] = -1;
  counts[26] = 7;
  expectClassCounts(61, counts);
  std::vector<long> ids;
  for (long id = 6912; id <= 6935; ++id) {
    if (id == 6920) ids.push_back(-1);
    ids.push_back(id);
  }
  ids.push_back(-1);
  ids.push_back(3963);
  expectIds(p061(), ids);
  std::vector<std::string> holds(27, "P");
  holds[8] = holds[25] = "-";
  holds[26] = "DPV";
  expectHoldsAll(p061(), holds);
}

// Only the potassium nitrite melt (3963) was measured on neighbours: its
// pair on 17.6 mol %, its viscosity on 18 mol %.
TEST(SaltMix2P061, NotesSourcesAndVersions) {
  expectNotedSets(p061(), RHO, {});
  expectNotedSets(p061(), RES, {});
  expectMeasuredOn(p061(), {{3963, RES, 17.6, true}, {3963, VIS, 18, true}});
  expectVersionsAndSources(p061(), {{"878", 55}}, {{"1988", 55}});
  EXPECT_EQ(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY.text(),
            str(p061().at(6912, RES, LIQUID).getNote()));
  EXPECT_EQ("", str(p061().at(6935, SIGMA, LIQUID).getNote()));
  EXPECT_NE(str(p061().at(3963, RES, LIQUID).getComposition()), str(p061().at(3963, VIS, LIQUID).getComposition()));
  expectExpansionFromDensity(p061(), {3963});
}

TEST(SaltMix2P061, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p061(), {{3963, RHO, LIQUID, 613, 2.0955565, 1e-9},
                              {3963, RHO, LIQUID, 633, 2.0805665, 1e-9},
                              {3963, RES, LIQUID, 625, 1.412254e-2, 1e-6},
                              {3963, SIGMA, LIQUID, 725, 104.7261, 1e-6},
                              {3963, VIS, LIQUID, 613, 4.118176e-3, 1e-6},
                              {3963, VIS, LIQUID, 624, 3.777695e-3, 1e-6},
                              {6912, RES, LIQUID, 633, 2.984698e-2, 1e-6},
                              {6935, SIGMA, LIQUID, 590, 23.80098, 1e-6}});
  EXPECT_NEAR(0.0, valueAt(p061().at(3963, DLL, LIQUID), DLL, 613), 2e-10);
}

// The pair of 90.5 mol % (6935) spans 10 K; in 3963 the pair reaches past
// the density group and the viscosity lies inside it.
TEST(SaltMix2P061, GroupsKeepTheirOwnRanges) {
  expectRanges(p061(), {{6912, RES, 633, 673}, {6915, SIGMA, 593, 633}, {6920, RES, 680, 730},
                        {6922, SIGMA, 620, 710}, {6935, RES, 580, 590}, {3963, RHO, 613, 633},
                        {3963, RES, 625, 725},   {3963, VIS, 613, 624}});
}

// The caesium nitrite group holds 13 melts from the last separator of
// zDefine2SaltMixP060 to this class's eighth record.  The first separator
// names caesium nitrite, not the caesium nitrate of the group it opens, as
// the compilation's table does.
TEST(SaltMix2P061, TheGroupsRunOnOverTheClassSeams) {
  expectExpansionAsPrinted(p061());
  expectSeparatorsBetweenGroups(p061(), {8});
  const Mixtures seam(60, 61, 6);
  const long first = Mixtures(60, 60, 6).count();
  expectSeparatorsBetweenGroups(seam, {11, first + 8});
  long start = first;
  while (!isSeparator(seam.record(start - 1))) --start;
  long end = first;
  while (!isSeparator(seam.record(end))) ++end;
  EXPECT_EQ(13, end - start);
  EXPECT_EQ("KNO2", secondSalt(p061().record(26)));
}
