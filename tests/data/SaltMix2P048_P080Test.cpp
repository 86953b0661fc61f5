// zDefine2SaltMixP080 as far as it stands: the last calcium chloride -
// magnesium chloride melts, closing the group of zDefine2SaltMixP079, the
// separator and the calcium chloride - manganese chloride melts, the
// sodium chloride melts still to come; its
// table of counts, notes, sources and versions, values worked from the
// texts, ranges, the expansion and the way the melts run with their make-up
// across the class seam.
#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p080() {
  static const Mixtures m(80, 80, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P080, AppendsItsRecordsInOrder) {
  expectClassCounts(80, {8, 8, -1, 4, 4, 4, 4, 4, 4, 4});
  expectIds(p080(), {6213, 4096, -1, 4104, 4105, 4106, 4107, 4108, 4109, 4110});
  // The manganese chloride melts hold a density and its expansion alone.
  expectHoldsAll(p080(), {"DPVS", "DPVS", "-", "D", "D", "D", "D", "D", "D", "D"});
  // The magnesium chloride group runs on from the class before.
  const Mixtures seam(79, 80);
  expectSeparatorsBetweenGroups(seam);
  EXPECT_EQ(7062, seam.record(seam.count() - p080().count() - 1).getUniqueID());
}

// 84.8 mol %: estimated density and pair, no note on its surface tension;
// 86.7 mol %: its density reversed in composition, the rest estimated.
// Both viscosities cite the 1981 compilation before the correlations.
TEST(SaltMix2P080, NotesSourcesAndVersions) {
  expectNotedSets(p080(), RHO, {6213}, {4096});
  expectExpansionFromDensity(p080(), {4104, 4105, 4106, 4107, 4108, 4109, 4110});
  EXPECT_EQ(ReferencesSalts::PHYS_CHEM_REF_DATA_1988_COMPOSITIONS_REVERSED.text(),
            str(p080().at(4096, RHO, LIQUID).getNote()));
  expectNotedSets(p080(), RES, {6213, 4096});
  expectNotedSets(p080(), VIS, {6213, 4096});
  expectNotedSets(p080(), ST, {4096});
  expectMeasuredOn(p080(), {});
  expectEutectics(p080(), {});
  expectVersionsAndSources(p080(), {{"878", 31}, {"878 990", 4}, {"990", 9}},
                           {{"1988", 42}, {"1981 with its authors+1988", 2}});
}

TEST(SaltMix2P080, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p080(), {{6213, RHO, LIQUID, 1100, 1.993524906, 1e-9},
                              {6213, SIGMA, LIQUID, 1090, 221.5439, 1e-6},
                              {6213, VIS, LIQUID, 1090, 2.724210e-3, 1e-6},
                              {6213, ST, LIQUID, 1100, 0.126824, 1e-6}});
}

TEST(SaltMix2P080, GroupsKeepTheirOwnRanges) {
  expectRanges(p080(), {{6213, RHO, 1070, 1130},
                        {6213, RES, 1062, 1110},
                        {6213, VIS, 1070, 1110},
                        {6213, ST, 1080, 1170},
                        {4096, MTE, 1060, 1130},
                        {4096, SIGMA, 1073, 1110},
                        {4096, ST, 1080, 1170},
                        {4104, RHO, 930, 1020},
                        {4105, CTE, 950, 1020},
                        {4107, DLL, 920, 1020},
                        {4108, MTE, 880, 1020},
                        {4109, RHO, 960, 1020},
                        {4110, RHO, 990, 1050}});
}

TEST(SaltMix2P080, ExpansionFollowsEachDensity) { expectExpansionAsPrinted(p080()); }

// The denser CaCl2 raises the magnesium chloride melts' density from the
// class before on, and the surface tension from 84.8 to 86.7 mol %.  The
// 84.8 mol % line (0.1268 N/m at 1100 K) lies 1.3 % below the 80 mol % one
// fitted towards molten CaCl2: the source's own, kept as quoted.
TEST(SaltMix2P080, TheMeltsRunAsTheirMakeUpGoes) {
  const Mixtures seam(79, 80);
  expectRunsAlong(seam, {4095, 18334, 7062, 6213, 4096}, RHO, 1100, 1);
  expectRunsAlong(seam, {6213, 4096}, ST, 1100, 1);
  // The lighter CaCl2 lowers the manganese chloride melts' density.
  expectRunsAlong(p080(), {4104, 4105, 4106, 4107, 4108, 4109, 4110}, RHO, 1000, -1);
}
