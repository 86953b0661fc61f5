// zDefine2SaltMixP090: calcium nitrate with potassium nitrate from 17.65 to
// 53.85 mol % Ca(NO3)2, every set the compilation's; its table of counts,
// the group running on without a separator, notes and sources, the
// conductance measured on a neighbouring melt, the viscosities in two
// segments, values worked from the texts, ranges, the expansion and the
// way the melts run as calcium nitrate is added.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p090() {
  static const Mixtures m(90, 90, 91);
  return m;
}

/// The viscosities in two segments and their middle breakpoints.
struct TwoSegments {
  long uid;
  double middle;
};
const TwoSegments TWO_SEGMENTS[] = {{8672, 532}, {8674, 524}, {8676, 534}};

}  // namespace

TEST(SaltMix2P090, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(90, {8, 8, 8, 8, 8, 8, 4, 4, 2, 2, 2, 2, 1, 1});
  expectIds(p090(), {6226, 7111, 4171, 8672, 6227, 4172, 8673, 6228, 8674, 8675, 6229, 8676, 6230, 6231});
  expectHoldsAll(p090(), {"DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "PVS", "PVS",
                          "VS", "VS", "VS", "VS", "S", "S"});
  // clang-format on
  // The potassium nitrate group runs on from the class before without a
  // separator.
  const Mixtures seam(89, 90);
  expectSeparatorsBetweenGroups(seam);
  EXPECT_EQ(4170, seam.record(seam.count() - p090().count() - 1).getUniqueID());
}

TEST(SaltMix2P090, NotesSourcesAndVersions) {
  expectNotedSets(p090(), ST, {7111, 4171, 8672, 4172, 8673, 8674, 8675, 8676});
  expectNotedSets(p090(), RES, {6226, 4171, 8672, 6227, 4172, 8673});
  expectNotedSets(p090(), VIS, {6226, 4171, 6227, 4172, 6228, 6229});
  expectNotedSets(p090(), RHO, {});
  expectExpansionFromDensity(p090(), {6226, 7111, 4171, 8672, 6227, 4172});
  expectMeasuredOn(p090(), {{6228, RES, 33.5, true}});
  expectEutectics(p090(), {});
  expectVersionsAndSources(p090(), {{"878", 66}}, {{"1988", 66}});
}

TEST(SaltMix2P090, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p090(), {{8672, VIS, LIQUID, 450, 5.15930e-2, 1e-5},
                              {8672, VIS, LIQUID, 532, 9.84662e-3, 1e-5},
                              {8672, VIS, LIQUID, 667, 3.30763e-3, 1e-5},
                              {8676, VIS, LIQUID, 500, 4.92896e-2, 1e-5},
                              {8676, VIS, LIQUID, 534, 2.08514e-2, 1e-5},
                              {8676, VIS, LIQUID, 600, 9.04143e-3, 1e-5},
                              {6228, RES, LIQUID, 600, 3.20340e-2, 1e-5},
                              {6228, SIGMA, LIQUID, 600, 31.2168, 1e-5},
                              {6231, ST, LIQUID, 640, 0.107384, 1e-5},
                              {6231, ST, LIQUID, 710, 0.102701, 1e-5}});
  // The tested melt's composition is not the record's own.
  const Material& m = p090().byId(6228);
  EXPECT_NE(str(m.getComposition()), str(p090().at(6228, RES, LIQUID).getComposition()));
  expectCompositionOf(str(m.getComposition()), str(m.getFullName()));
}

// The two equations of each split viscosity meet at the middle breakpoint:
// 8672 and 8674 to their printed digits, 8676 to one part in 10^5; the
// lower segment, steeper, holds at the breakpoint itself.
TEST(SaltMix2P090, SplitViscositiesMeetAtTheirMiddleBreakpoint) {
  for (const TwoSegments& t : TWO_SEGMENTS) {
    SCOPED_TRACE(t.uid);
    const BlockOfData& d = p090().at(t.uid, VIS, LIQUID);
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(t.middle, d.getTemperature(1));
    const double below = valueAt(d, VIS, t.middle), above = valueAt(d, VIS, t.middle + 1e-9);
    EXPECT_NEAR(below, above, (t.uid == 8676 ? 2e-5 : 1e-7) * below);
    const double slopeBelow = std::log(valueAt(d, VIS, t.middle - 10) / below) / (1 / (t.middle - 10) - 1 / t.middle);
    const double slopeAbove = std::log(above / valueAt(d, VIS, t.middle + 10)) / (1 / t.middle - 1 / (t.middle + 10));
    EXPECT_GT(slopeBelow, 1.3 * slopeAbove);
  }
}

TEST(SaltMix2P090, EachSetKeepsItsOwnRange) {
  expectRanges(p090(), {{6226, RHO, 590, 670},
                        {6226, SIGMA, 544, 715},
                        {4172, DLL, 470, 660},
                        {8672, VIS, 450, 667},
                        {8674, VIS, 460, 667},
                        {8676, VIS, 480, 667},
                        {6228, RES, 540, 690},
                        {6229, ST, 530, 690},
                        {6231, ST, 640, 710}});
}

TEST(SaltMix2P090, ExpansionFollowsEachDensity) { expectExpansionAsPrinted(p090()); }

// Calcium nitrate makes the melt denser and more viscous and lowers its
// conductance, step by step.
TEST(SaltMix2P090, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p090(), {6226, 7111, 4171, 8672, 6227, 4172}, RHO, 620, 1);
  expectRunsAlong(p090(), {6226, 7111, 4171, 8672, 6227, 4172, 8673, 6228}, SIGMA, 600, -1);
  expectRunsAlong(p090(), {6226, 7111, 6227, 6228, 6229, 8676}, VIS, 600, 1);
}
