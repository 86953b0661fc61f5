// zDefine2SaltMixP094: the last calcium sulfate - sodium sulfate melts and
// the first cadmium bromide - cadmium chloride melts, every set the
// compilation's; its table of counts, the separator with the compilation's
// own salts, notes and sources, the conductance and viscosity measured on a
// neighbouring melt, values worked from the texts, ranges, the expansion
// (two quadratic dL/L among cubics) and the way the cadmium halide melts
// run as the bromide is added.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p094() {
  static const Mixtures m(94, 94, 91);
  return m;
}

const std::vector<long> CADMIUM = {6252, 6253, 4205, 6254, 4206, 6255, 7115, 4207, 6256};

}  // namespace

TEST(SaltMix2P094, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(94, {6, 5, -1,
                         4, 4, 8, 8, 8, 8, 8, 8, 4});
  expectIds(p094(), {4203, 4204, -1,
                     6252, 6253, 4205, 6254, 4206, 6255, 7115, 4207, 6256});
  expectHoldsAll(p094(), {"DVS", "DS", "-",
                          "PVS", "PVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "PVS"});
  // clang-format on
  // The separator names the elements of both groups but only the sulfate
  // group's salts.
  expectSeparatorsBetweenGroups(p094(), {2});
  const std::string family = str(p094().record(2).getElementFamily());
  EXPECT_NE(std::string::npos, family.find(" Cd Br Cl "));
  EXPECT_EQ(std::string::npos, family.find("CdBr2"));
  // The sulfate group runs on from the class before, the cadmium halide
  // group on into the next, without a separator.
  const Mixtures before(93, 94);
  expectSeparatorsBetweenGroups(before, {5, 15, before.count() - p094().count() + 2});
  EXPECT_EQ(4202, before.record(before.count() - p094().count() - 1).getUniqueID());
  const Mixtures after(94, 95);
  expectSeparatorsBetweenGroups(after, {2});
  EXPECT_FALSE(isSeparator(after.record(p094().count())));
}

TEST(SaltMix2P094, NotesSourcesAndVersions) {
  expectNotedSets(p094(), RHO, {6254, 6255, 7115});
  expectNotedSets(p094(), ST, {4206, 4207});
  expectNotedSets(p094(), RES, {4206, 4207});
  expectNotedSets(p094(), VIS, {4206, 4207});
  expectExpansionFromDensity(p094(), {4203, 4204, 4205, 6254, 4206, 6255, 7115, 4207});
  expectMeasuredOn(p094(), {{4205, RES, 30, true}, {4205, VIS, 30, true}});
  expectEutectics(p094(), {});
  expectVersionsAndSources(p094(), {{"878", 71}}, {{"1988", 71}});
}

TEST(SaltMix2P094, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p094(), {{4205, RES, LIQUID, 900, 5.8665e-3, 1e-4},
                              {4205, SIGMA, LIQUID, 900, 170.46, 1e-4},
                              {4205, DLL, LIQUID, 950, 7.59294e-3, 1e-5}});
  EXPECT_NEAR(0, valueAt(p094().at(4205, DLL, LIQUID), DLL, 860), 1e-10);
  // The density line itself gives 7.59309e-3 there: the quadratic keeps to
  // it within 2e-7.
  const BlockOfData& rho = p094().at(4205, RHO, LIQUID);
  EXPECT_NEAR(7.59309e-3, std::cbrt(valueAt(rho, RHO, 860) / valueAt(rho, RHO, 950)) - 1, 1e-8);
}

TEST(SaltMix2P094, EachSetKeepsItsOwnRange) {
  expectRanges(p094(), {{4203, RHO, 1240, 1470},
                        {4203, ST, 1240, 1460},
                        {4203, VIS, 1240, 1470},
                        {4205, RHO, 860, 950},
                        {6254, MTE, 870, 950},
                        {4206, DLL, 870, 980},
                        {7115, CTE, 880, 970},
                        {6252, ST, 873, 973.16},
                        {6252, SIGMA, 873, 914},
                        {6252, VIS, 873, 933.16},
                        {6256, VIS, 873, 934}});
}

TEST(SaltMix2P094, ExpansionFollowsEachDensity) { expectExpansionAsPrinted(p094()); }

// Cadmium bromide lowers the surface tension and the conductance of molten
// cadmium chloride, step by step.
TEST(SaltMix2P094, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p094(), CADMIUM, ST, 900, -1);
  expectRunsAlong(p094(), CADMIUM, SIGMA, 900, -1);
}
