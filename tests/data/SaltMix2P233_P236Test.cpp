// zDefine2SaltMixP236: the potassium carbonate - sodium carbonate melts
// from 42 to 90 mol % K2CO3, closing the group of the class before, the
// potassium molybdate melts with lithium molybdate and with molybdenum
// trioxide, the potassium oxide - zinc metaphosphate melts and the
// potassium sulfide - tin(II) sulfide melts, whose group the class after
// goes on with.  Its table of counts, the groups across the classes'
// bounds, notes, sources and versions, ranges, values worked from the
// texts, the expansion derived from each density and the digits of its
// texts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P233_Support.h"

using namespace SaltMix2P233Test;

namespace {

const Mixtures& p236() {
  static const Mixtures m(236, 236, 19);
  return m;
}

// In order of their K2CO3 content; the two runs of unique IDs interleave.
const std::vector<long> SODIUM = {6490, 6491, 7963, 7964, 6492, 7965, 7966};
const std::vector<long> MOLYBDATE = {6494, 6495, 7967, 6496, 7968, 6497, 6498};
const std::vector<long> TRIOXIDE = {7969, 7970, 7971, 6499, 7972, 7973, 6500, 7974, 6501, 6502, 7975, 6503, 7976};
const std::vector<long> ZINC = {6504, 6505, 6506, 6507};
const std::vector<long> SULFIDE = {7977, 7978, 7979, 7980};
// The trioxide melts from 25 mol % K2MoO4 on, which hold a surface
// tension as well.
const std::vector<long> TRIOXIDE_WITH_TENSION(TRIOXIDE.begin() + 3, TRIOXIDE.end());

std::vector<long> all() { return joined({SODIUM, MOLYBDATE, TRIOXIDE, ZINC, SULFIDE}); }

}  // namespace

TEST(SaltMix2P236, AppendsItsRecordsInOrder) {
  expectClassCounts(236, {8, 8, 8, 8, 8, 8, 8, -1, 3, 3, 3, 3, 3, 3, 3, -1, 2, 2, 2, 3, 3,
                          3, 3, 3, 3, 3, 3, 3, 3, -1, 1, 1, 1, 1, -1, 2, 2, 2, 2});
  expectIds(p236(), joined({SODIUM, {-1}, MOLYBDATE, {-1}, TRIOXIDE, {-1}, ZINC, {-1}, SULFIDE}));
  expectHoldsAll(p236(), {"DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "-",  "PS", "PS",
                          "PS",   "PS",   "PS",   "PS",   "PS",   "-",    "P",    "P",  "P",  "PS",
                          "PS",   "PS",   "PS",   "PS",   "PS",   "PS",   "PS",   "PS", "PS", "-",
                          "S",    "S",    "S",    "S",    "-",    "P",    "P",    "P",  "P"});
  expectSeparatorsBetweenGroups(p236());
  expectNoSetsOf(p236(), all(), {TC, SH, TD});
  expectNoSetsOf(p236(), joined({MOLYBDATE, TRIOXIDE, ZINC, SULFIDE}), {RHO, DLL, MTE, CTE, VIS});
  expectNoSetsOf(p236(), {7969, 7970, 7971}, {ST});
  expectNoSetsOf(p236(), SULFIDE, {ST});
  expectNoSetsOf(p236(), ZINC, {RES, SIGMA});
}

// The sodium carbonate group goes on from the class before with no
// separator between the classes, conducting less well and holding a lower
// surface tension as K2CO3 takes the place of Na2CO3.
TEST(SaltMix2P236, ItsGroupRunsOnFromTheClassBefore) {
  expectOpensWithTheGroupBefore(236);
  expectRunsAlong(p236(), SODIUM, RES, 1160, 1);
  expectRunsAlong(p236(), SODIUM, VIS, 1150, -1);
  expectRunsAlongFromTheClassBefore(236, {6489, 7961, 7962, 6490}, RHO, 1100, -1);
  // So do the molybdate melts as K2MoO4 takes the place of Li2MoO4.
  const std::vector<long> to60 = {6494, 6495, 7967, 6496, 7968, 6497};
  expectRunsAlong(p236(), to60, RES, 1000, 1);
  expectRunsAlong(p236(), to60, ST, 950, -1);
  // The trioxide melts conduct less well and hold a higher surface
  // tension as K2MoO4 takes the place of MoO3; the zinc metaphosphate
  // melts' tension rises a little with K2O; the sulfide melts conduct
  // less well as K2S takes the place of the semiconducting SnS, on into
  // the class after.
  expectRunsAlong(p236(), TRIOXIDE, RES, 1100, 1);
  expectRunsAlong(p236(), TRIOXIDE_WITH_TENSION, ST, 1250, 1);
  expectRunsAlong(p236(), ZINC, ST, 1300, 1);
  expectRunsAlong(p236(), SULFIDE, RES, 1100, 1);
  expectEndsWithTheGroupAfter(236);
  if (DataTest::isRegistered(classNames(237, 237)[0]))
    expectRunsAlong(Mixtures(236, 237), joined({SULFIDE, {7981, 7982}}), RES, 1150, 1);
}

// The densities are the 1979 survey's by the Archimedean technique, their
// expansion calculated from them alone; the viscosities of 75 to 90 mol %
// are the survey's too, that of 75 mol % estimated and joined to the
// correlations.
TEST(SaltMix2P236, NotesSourcesAndVersions) {
  expectEutectics(p236(), {});
  expectNotedSets(p236(), RHO, {}, {SODIUM.begin(), SODIUM.end()});
  for (long uid : SODIUM) EXPECT_EQ("Archimedean technique", str(p236().at(uid, RHO, LIQUID).getNote())) << uid;
  expectExpansionFromDensity(p236(), {SODIUM.begin(), SODIUM.end()});
  expectNotedSets(p236(), VIS, {6490, 6492});
  expectNotedSets(p236(), ST, {7963, 7964, 7965, 7966, 7967, 7968, 7972, 7973, 7974, 7975, 7976});
  expectNotedSets(p236(), RES, {6492, 6499, 6500, 6501, 6502, 6503});
  expectMeasuredOn(p236(), {});
  const std::string survey1979 = ReferencesSalts::NSRDS_61_PT_2_1979.text();
  expectVersionsAndSources(
      p236(), {{"878", 94}, {"990", 31}},
      {{"1988", 94},
       {"1979 with its authors", 30},
       {survey1979 + NoteAndReference::getReferenceSeparator().text() + ReferencesSalts::PHYS_CHEM_REF_DATA_1988.text(),
        1}});
  for (long uid : {6492, 7965, 7966}) {
    EXPECT_EQ("990", str(p236().at(uid, VIS, LIQUID).getAddEditHistoryVersionStr())) << uid;
  }
  expectLiquidIdentifiers(p236());
}

TEST(SaltMix2P236, EachSetKeepsItsOwnRange) {
  expectOneRange(p236(), {6492, 7965, 7966}, VIS, 1123, 1173);
  expectOneRange(p236(), {6490, 6491, 7963, 7964}, VIS, 1020, 1180);
  expectRanges(p236(), {{6490, RHO, 1050, 1240},
                        {6490, RES, 1043, 1226},
                        {6490, ST, 1000, 1140},
                        {6492, SIGMA, 1112, 1248.16},
                        {7965, RES, 1148, 1258.16},
                        {7966, CTE, 1180, 1260},
                        {7966, ST, 1139, 1262},
                        {6494, ST, 940, 1160},
                        {6494, RES, 930, 1130},
                        {7967, ST, 835, 1048.16},
                        {6498, SIGMA, 1073, 1200},
                        {7969, RES, 1040, 1070},
                        {6499, ST, 1130, 1340},
                        {6500, SIGMA, 910, 1038.16},
                        {6501, RES, 886, 1003.16},
                        {7973, ST, 1104, 1366.51},
                        {7976, ST, 1203, 1368.16},
                        {6504, ST, 1240, 1360},
                        {6506, ST, 1120, 1360},
                        {7977, RES, 1020, 1230},
                        {7980, SIGMA, 920, 1230}});
}

TEST(SaltMix2P236, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p236(), {{6490, RHO, LIQUID, 1050, 1.97867, 1e-9},
                              {6490, ST, LIQUID, 1100, 0.2043123, 1e-6},
                              {7966, VIS, LIQUID, 1150, 3.2068e-3, 1e-4},
                              {6494, ST, LIQUID, 1000, 0.18345, 1e-9},
                              {7969, SIGMA, LIQUID, 1100, 72.173, 1e-4},
                              {6504, ST, LIQUID, 1300, 0.176050, 1e-6},
                              {7977, SIGMA, LIQUID, 1100, 279.22, 1e-4}});
}

// The expansion keeps to each density: dL/L within 2e-8 of the cube-root
// relation, the mean coefficient within 1e-5 of dL/L / (T - x0) and
// within 2e-5 of the coefficient at x0, every coefficient the cubic's
// derivative.
TEST(SaltMix2P236, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p236(), 2e-8, 1e-5);
  expectExpansionWithinComputedBounds(p236(), SODIUM, 2e-8, 1e-6);
  expectCubicsAndQuartics(p236(), SODIUM, {});
  expectPairFits(p236(), {});
  for (int p : {RHO, DLL, MTE, CTE}) expectDecimals(p236(), p, 9);
  expectDecimals(p236(), RES, 8);
  expectDecimals(p236(), VIS, 8, {{6492, 9}, {7965, 9}, {7966, 9}});
  expectDecimals(p236(), ST, 6);
}

// Each pair's conductance is the reciprocal of its resistivity from one
// text; the notes alone tell the two apart.
TEST(SaltMix2P236, EachPairIsOneCurve) {
  for (long uid : {7966L, 6492L, 7969L, 6503L, 7980L}) {
    const BlockOfData& r = p236().at(uid, RES, LIQUID);
    const BlockOfData& c = p236().at(uid, SIGMA, LIQUID);
    EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0))) << uid;
    EXPECT_NEAR(1.0, valueAt(r, RES, 1100) * valueAt(c, SIGMA, 1100), 1e-9) << uid;
  }
  EXPECT_EQ("calculated as the reciprocal of the conductivity", str(p236().at(7966, RES, LIQUID).getNote()));
  EXPECT_EQ("", str(p236().at(7966, SIGMA, LIQUID).getNote()));
  EXPECT_EQ(estimated() + ", calculated as the reciprocal of the conductivity",
            str(p236().at(6492, RES, LIQUID).getNote()));
}
