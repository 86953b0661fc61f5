// zDefine2SaltMixP093: the last calcium nitrate - sodium nitrate melts,
// calcium metaphosphate with sodium metaphosphate and the first calcium
// sulfate - sodium sulfate melts, every set the compilation's; its table of
// counts, the separators (one with the compilation's own salts), notes and
// sources (the metaphosphate line whose constant the compilation
// corrected), values worked from the texts, ranges, the expansion and the
// way the melts run as their make-up goes.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p093() {
  static const Mixtures m(93, 93, 91);
  return m;
}

const std::vector<long> NITRATE = {6238, 8689, 7113, 8690, 8691};
const std::vector<long> METAPHOSPHATE = {6239, 6240, 6241, 6242, 6243, 6244, 6245, 6246, 6247};
const std::vector<long> SULFATE = {4198, 4199, 4200, 4201, 4202};

}  // namespace

TEST(SaltMix2P093, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(93, {4, 3, 3, 1, 1, -1,
                         1, 1, 1, 1, 1, 1, 1, 1, 1, -1,
                         6, 6, 6, 6, 6});
  expectIds(p093(), {6238, 8689, 7113, 8690, 8691, -1,
                     6239, 6240, 6241, 6242, 6243, 6244, 6245, 6246, 6247, -1,
                     4198, 4199, 4200, 4201, 4202});
  expectHoldsAll(p093(), {"PVS", "PV", "PV", "V", "V", "-",
                          "S", "S", "S", "S", "S", "S", "S", "S", "S", "-",
                          "DVS", "DVS", "DVS", "DVS", "DVS"});
  // clang-format on
  // The first separator names the compilation's salts, calcium
  // metaphosphate not among them.
  expectSeparatorsBetweenGroups(p093(), {5});
  const std::string first = str(p093().record(5).getElementFamily());
  EXPECT_NE(std::string::npos, first.find(" NaPO3"));
  EXPECT_EQ(std::string::npos, first.find("Ca(PO3)2"));
  // The sodium nitrate group runs on from the class before without a
  // separator.
  const Mixtures seam(92, 93);
  expectSeparatorsBetweenGroups(seam, {seam.count() - p093().count() + 5});
  EXPECT_EQ(4193, seam.record(seam.count() - p093().count() - 1).getUniqueID());
}

TEST(SaltMix2P093, NotesSourcesAndVersions) {
  expectNotedSets(p093(), RES, {6238, 8689});
  expectNotedSets(p093(), VIS, {6238, 7113, 4202});
  expectNotedSets(p093(), ST, {}, {6244});
  expectNotedSets(p093(), RHO, {});
  expectExpansionFromDensity(p093(), {4198, 4199, 4200, 4201, 4202});
  expectMeasuredOn(p093(), {});
  expectEutectics(p093(), {});
  expectVersionsAndSources(p093(), {{"878", 51}}, {{"1988", 51}});
  // No melt of the class has both a density and a conductance.
  for (long i = 0; i < p093().count(); ++i) {
    const Material& m = p093().record(i);
    EXPECT_FALSE(DataTest::dataSet(m, RHO, LIQUID) && DataTest::dataSet(m, RES, LIQUID)) << m.getUniqueID();
  }
}

TEST(SaltMix2P093, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p093(), {{6244, ST, LIQUID, 1200, 0.19182, 1e-5},
                              {6244, ST, LIQUID, 1420, 0.18181, 1e-5},
                              {7113, RES, LIQUID, 600, 2.9684e-2, 1e-4},
                              {7113, SIGMA, LIQUID, 600, 33.688, 1e-4},
                              {8691, VIS, LIQUID, 700, 5.9837e-3, 1e-4},
                              {4198, DLL, LIQUID, 1470, 1.40315e-2, 1e-5}});
  EXPECT_NEAR(0, valueAt(p093().at(4198, DLL, LIQUID), DLL, 1240), 1e-10);
}

TEST(SaltMix2P093, EachSetKeepsItsOwnRange) {
  expectRanges(p093(), {{6238, SIGMA, 567, 644.31},
                        {8689, VIS, 640, 690},
                        {8691, VIS, 680, 710},
                        {6239, ST, 1080, 1420},
                        {6247, ST, 1080, 1420},
                        {4198, RHO, 1240, 1470},
                        {4200, ST, 1240, 1460},
                        {4202, VIS, 1240, 1470}});
}

TEST(SaltMix2P093, ExpansionFollowsEachDensity) { expectExpansionAsPrinted(p093()); }

// Calcium nitrate thickens the nitrate melts; calcium metaphosphate and
// calcium sulfate raise the surface tension of their sodium salts' melts,
// step by step.
TEST(SaltMix2P093, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p093(), NITRATE, VIS, 690, 1);
  expectRunsAlong(p093(), METAPHOSPHATE, ST, 1200, 1);
  expectRunsAlong(p093(), SULFATE, ST, 1300, 1);
}
