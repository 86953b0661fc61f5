// zDefine2SaltMixP086: the last calcium fluoride - lithium fluoride melts,
// calcium fluoride with magnesium oxide and with sodium fluoride and the
// first calcium fluoride - cryolite melts, every set the compilation's; its
// table of counts, the conductance measured on a neighbouring melt, values
// worked from the texts, ranges, the expansion (the quartic and quintic
// dL/L) and the way the melts run with their make-up across the class seam.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p086() {
  static const Mixtures m(86, 86, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P086, AppendsItsRecordsInOrder) {
  expectClassCounts(86, {6, 6, -1, 4, 1, 2, 1, 1, -1, 4, 4, 4, 2, -1, 1, 7, 7, 6});
  expectIds(p086(),
            {4144, 4145, -1, 4146, 8670, 7081, 6221, 6222, -1, 4147, 4148, 4149, 7082, -1, 8671, 4150, 4151, 4152});
  // Several melts hold data of one kind only.
  expectHoldsAll(p086(),
                 {"DP", "DP", "-", "D", "V", "P", "S", "S", "-", "D", "D", "D", "P", "-", "V", "DPV", "DPV", "DP"});
  // The lithium fluoride group runs on from the class before.
  const Mixtures seam(85, 86);
  expectSeparatorsBetweenGroups(seam);
  EXPECT_EQ(4143, seam.record(seam.count() - p086().count() - 1).getUniqueID());
}

// No set of the class is estimated; every set cites the correlations.
TEST(SaltMix2P086, NotesSourcesAndVersions) {
  for (int p : {RHO, RES, ST, VIS}) expectNotedSets(p086(), p, {});
  expectExpansionFromDensity(p086(), {4144, 4145, 4146, 4147, 4148, 4149, 4150, 4151, 4152});
  expectMeasuredOn(p086(), {{4150, RES, 12.3, true}});
  expectEutectics(p086(), {});
  expectVersionsAndSources(p086(), {{"878", 56}}, {{"1988", 56}});
}

TEST(SaltMix2P086, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p086(), {{4144, RES, LIQUID, 1200, 1.34439e-3, 1e-5},
                              {4144, SIGMA, LIQUID, 1200, 743.83, 1e-5},
                              {8670, VIS, LIQUID, 1500, 0.059432, 1e-5},
                              {6221, ST, LIQUID, 1600, 0.28156, 1e-5},
                              {4146, RHO, LIQUID, 1680, 2.59, 1e-9},
                              {4146, RHO, LIQUID, 1820, 2.303, 1e-9},
                              {4146, DLL, LIQUID, 1820, 0.039925, 1e-4},
                              {4151, DLL, LIQUID, 1340, 1.09319e-2, 1e-5}});
}

TEST(SaltMix2P086, EachSetKeepsItsOwnRange) {
  expectRanges(p086(), {{4144, RHO, 1080, 1350},
                        {4145, RES, 1160, 1340},
                        {4146, DLL, 1680, 1820},
                        {8670, VIS, 1475, 1621},
                        {7081, SIGMA, 1670, 1950},
                        {6222, ST, 1570, 1870},
                        {4149, MTE, 1330, 1440},
                        {7082, RES, 1180, 1360},
                        {8671, VIS, 1300, 1340},
                        {4150, SIGMA, 1270, 1350},
                        {4152, CTE, 1280, 1360}});
}

TEST(SaltMix2P086, ExpansionFollowsEachDensity) { expectExpansionAsPrinted(p086(), {4146, 4151}); }

// The denser CaF2 raises the lithium fluoride, sodium fluoride and cryolite
// melts' density, and the cryolite melts' viscosity.
TEST(SaltMix2P086, TheMeltsRunAsTheirMakeUpGoes) {
  const Mixtures seam(85, 86);
  expectRunsAlong(seam, {4142, 4143, 4144, 4145}, RHO, 1200, 1);
  expectRunsAlong(p086(), {4147, 4148, 4149}, RHO, 1350, 1);
  expectRunsAlong(p086(), {4150, 4151, 4152}, RHO, 1300, 1);
  expectRunsAlong(p086(), {8671, 4150, 4151}, VIS, 1320, 1);
}
