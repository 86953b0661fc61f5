// zDefine2SaltMixP091: the last calcium nitrate - potassium nitrate melt,
// calcium nitrate with lithium nitrate and the first calcium nitrate -
// sodium nitrate melts, every set the compilation's; its table of counts,
// the separators and their texts, notes and sources, the viscosity measured
// on a neighbouring melt whose printed name makes up 99.9 mol %, values
// worked from the texts, ranges, the expansion and the way the melts run
// as calcium nitrate is added.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p091() {
  static const Mixtures m(91, 91, 91);
  return m;
}

const std::vector<long> LITHIUM = {8678, 8679, 8680, 8681, 8682, 8683, 8684, 8685, 8686, 8687};
const std::vector<long> SODIUM = {4186, 6233, 4187, 7112, 4188, 4189};

}  // namespace

TEST(SaltMix2P091, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(91, {1, -1,
                         1, 1, 1, 1, 1, 1, 1, 1, 1, 1, -1,
                         8, 8, 8, 8, 8, 8});
  expectIds(p091(), {6232, -1,
                     8678, 8679, 8680, 8681, 8682, 8683, 8684, 8685, 8686, 8687, -1,
                     4186, 6233, 4187, 7112, 4188, 4189});
  expectHoldsAll(p091(), {"S", "-",
                          "V", "V", "V", "V", "V", "V", "V", "V", "V", "V", "-",
                          "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS"});
  // clang-format on
  expectSeparatorsBetweenGroups(p091());
  // The potassium nitrate group runs on from the class before without a
  // separator.
  const Mixtures seam(90, 91);
  expectSeparatorsBetweenGroups(seam);
  EXPECT_EQ(6231, seam.record(seam.count() - p091().count() - 1).getUniqueID());
}

TEST(SaltMix2P091, NotesSourcesAndVersions) {
  expectNotedSets(p091(), RHO, {6233});
  expectNotedSets(p091(), ST, {4186, 4187, 7112, 4189});
  expectNotedSets(p091(), RES, {4186, 6233, 4187, 4188, 4189});
  expectNotedSets(p091(), VIS, {4186, 6233, 4187, 7112, 4189});
  expectExpansionFromDensity(p091(), {4186, 6233, 4187, 7112, 4188, 4189});
  expectMeasuredOn(p091(), {{4188, VIS, 10.9, true, 89}});
  expectEutectics(p091(), {});
  expectVersionsAndSources(p091(), {{"878", 59}}, {{"1988", 59}});
}

TEST(SaltMix2P091, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p091(), {{6232, ST, LIQUID, 695, 0.104335, 1e-6},
                              {8678, VIS, LIQUID, 600, 3.9433e-3, 1e-4},
                              {4186, RES, LIQUID, 650, 8.5546e-3, 1e-4},
                              {4186, SIGMA, LIQUID, 650, 116.90, 1e-4},
                              {4186, RHO, LIQUID, 590, 1.919839, 1e-6},
                              {4186, RHO, LIQUID, 680, 1.854602, 1e-6},
                              {4186, DLL, LIQUID, 680, 1.1590e-2, 1e-4}});
  EXPECT_NEAR(0, valueAt(p091().at(4186, DLL, LIQUID), DLL, 590), 1e-10);
  // The melt measured for 4188's viscosity is not the record's own.
  const Material& m = p091().byId(4188);
  EXPECT_NE(str(m.getComposition()), str(p091().at(4188, VIS, LIQUID).getComposition()));
  expectCompositionOf(str(m.getComposition()), str(m.getFullName()));
}

TEST(SaltMix2P091, EachSetKeepsItsOwnRange) {
  expectRanges(p091(), {{6232, ST, 690, 700},
                        {8678, VIS, 520, 700},
                        {8687, VIS, 690, 710},
                        {4186, RHO, 590, 680},
                        {6233, MTE, 590, 680},
                        {7112, ST, 574, 701},
                        {4188, VIS, 560, 700},
                        {4189, RES, 568, 682}});
}

// The printed coefficient is the dL/L's derivative; the 10 mol % melt's
// dL/L (7112) leaves its reference temperature 1.4e-9 from zero, within the
// 2e-9 the compilation's fits keep to.
TEST(SaltMix2P091, ExpansionFollowsEachDensity) {
  for (long uid : SODIUM) expectExpansionAsComputed(p091().byId(uid), false, 2e-9, 6e-4, 4.1e-4);
}

// Calcium nitrate thickens molten lithium and sodium nitrate and lowers the
// conductance of the sodium nitrate melts, step by step.
TEST(SaltMix2P091, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p091(), LITHIUM, VIS, 700, 1);
  expectRunsAlong(p091(), SODIUM, VIS, 650, 1);
  expectRunsAlong(p091(), SODIUM, SIGMA, 650, -1);
}
