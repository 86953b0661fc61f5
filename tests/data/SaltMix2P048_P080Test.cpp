// zDefine2SaltMixP080: the last calcium chloride - magnesium chloride
// melts, closing the group of zDefine2SaltMixP079, the separator and the
// calcium chloride - manganese chloride melts, the separator and the first
// calcium chloride - sodium chloride melts; its table of counts, notes,
// sources and versions (the 1979 compilation's vapour pressures beside the
// correlations), the vapour pressure measured on a neighbouring melt,
// values worked from the texts, ranges, the expansion and the way the melts
// run with their make-up across the class seam.
#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p080() {
  static const Mixtures m(80, 80, 91);
  return m;
}

// The sodium chloride melts of the class, in class order.
const std::vector<long> SODIUM = {18243, 6214, 8663, 7063, 18242, 4111};

}  // namespace

TEST(SaltMix2P080, AppendsItsRecordsInOrder) {
  expectClassCounts(80, {8, 8, -1, 4, 4, 4, 4, 4, 4, 4, -1, 1, 5, 5, 5, 4, 9});
  expectIds(p080(),
            {6213, 4096, -1, 4104, 4105, 4106, 4107, 4108, 4109, 4110, -1, 18243, 6214, 8663, 7063, 18242, 4111});
  // The manganese chloride melts hold a density and its expansion alone;
  // of the sodium chloride melts only the 15 mol % one has a density, the
  // 9 mol % one a vapour pressure alone, the 14 mol % one no surface
  // tension.
  expectHoldsAll(p080(), {"DPVS", "DPVS", "-", "D", "D", "D", "D", "D", "D", "D", "-", "Q", "PVQS", "PVQS", "PVQS",
                          "PVQ", "DPVQS"});
  // The magnesium chloride group runs on from the class before.
  const Mixtures seam(79, 80);
  expectSeparatorsBetweenGroups(seam);
  EXPECT_EQ(7062, seam.record(seam.count() - p080().count() - 1).getUniqueID());
}

// 84.8 mol %: estimated density and pair, no note on its surface tension;
// 86.7 mol %: its density reversed in composition, the rest estimated.
// Both viscosities cite the 1981 compilation before the correlations.  Of
// the sodium chloride melts the 11.5 mol % pair and the 10 mol % viscosity
// carry no note.
TEST(SaltMix2P080, NotesSourcesAndVersions) {
  expectNotedSets(p080(), RHO, {6213}, {4096});
  expectExpansionFromDensity(p080(), {4104, 4105, 4106, 4107, 4108, 4109, 4110, 4111});
  EXPECT_EQ(ReferencesSalts::PHYS_CHEM_REF_DATA_1988_COMPOSITIONS_REVERSED.text(),
            str(p080().at(4096, RHO, LIQUID).getNote()));
  expectNotedSets(p080(), RES, {6213, 4096, 6214, 8663, 18242, 4111});
  expectNotedSets(p080(), VIS, {6213, 4096, 6214, 7063, 18242, 4111});
  expectNotedSets(p080(), ST, {4096, 8663, 7063});
  expectVapourPressuresBetween(p080(), {6214, 4111});
  expectMeasuredOn(p080(), {{7063, VP, 12, false}});
  expectEutectics(p080(), {});
  expectVersionsAndSources(p080(), {{"878", 51}, {"878 990", 4}, {"990", 18}},
                           {{"1988", 65}, {"1979 with its authors", 6}, {"1981 with its authors+1988", 2}});
  // The 14 mol % melt's pair and viscosity are the later revision's.
  for (int p : {RES, SIGMA, VIS}) EXPECT_EQ("990", str(p080().at(18242, p, LIQUID).getAddEditHistoryVersionStr())) << p;
}

TEST(SaltMix2P080, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p080(), {{6213, RHO, LIQUID, 1100, 1.993524906, 1e-9},
                              {6213, SIGMA, LIQUID, 1090, 221.5439, 1e-6},
                              {6213, VIS, LIQUID, 1090, 2.724210e-3, 1e-6},
                              {6213, ST, LIQUID, 1100, 0.126824, 1e-6},
                              {6214, VIS, LIQUID, 1100, 1.652732e-3, 1e-6},
                              {7063, VP, LIQUID, 1398, 35.5639, 1e-6}});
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
                        {4110, RHO, 990, 1050},
                        {6214, ST, 1089, 1188},
                        {6214, SIGMA, 1066, 1099},
                        {6214, VIS, 1054, 1140},
                        {8663, VIS, 1050, 1140},
                        {8663, RES, 1064, 1092},
                        {7063, ST, 1095, 1193},
                        {18242, VIS, 1025, 1140},
                        {4111, MTE, 1090, 1170},
                        {4111, ST, 1103, 1198},
                        {4111, SIGMA, 1041, 1080}});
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
  // In molten NaCl, CaCl2 lowers the vapour pressure (carried by the NaCl)
  // and the conductance, and raises the viscosity and surface tension.
  expectRunsAlong(p080(), SODIUM, VP, 1398, -1);
  expectRunsAlong(p080(), {6214, 8663, 7063, 18242, 4111}, SIGMA, 1060, -1);
  expectRunsAlong(p080(), {6214, 8663, 7063, 18242, 4111}, VIS, 1100, 1);
  expectRunsAlong(p080(), {6214, 8663, 7063, 4111}, ST, 1150, 1);
}
