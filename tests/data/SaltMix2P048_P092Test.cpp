// zDefine2SaltMixP092: calcium nitrate with sodium nitrate from 17.68 to
// 44.6 mol % Ca(NO3)2, every set the compilation's; its table of counts,
// the group running on without a separator, notes and sources, the
// viscosities measured on neighbouring melts, the melt close to the
// eutectic, values worked from the texts (the 29.79 mol % density as
// printed), ranges, the expansion and the way the melts run as calcium
// nitrate is added.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p092() {
  static const Mixtures m(92, 92, 91);
  return m;
}

const std::vector<long> SODIUM = {6234, 4190, 6235, 4191, 6236, 4192, 6237, 8688, 4193};

}  // namespace

TEST(SaltMix2P092, AppendsItsRecordsInOrder) {
  expectClassCounts(92, {8, 8, 8, 8, 8, 8, 8, 8, 8});
  expectIds(p092(), SODIUM);
  expectHoldsAll(p092(), {"DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS"});
  // The sodium nitrate group runs on from the class before without a
  // separator.
  const Mixtures seam(91, 92);
  expectSeparatorsBetweenGroups(seam);
  EXPECT_EQ(4189, seam.record(seam.count() - p092().count() - 1).getUniqueID());
}

TEST(SaltMix2P092, NotesSourcesAndVersions) {
  expectNotedSets(p092(), RHO, {6234, 6235, 6236});
  expectNotedSets(p092(), ST, {4190, 4191, 4192, 8688, 4193});
  expectNotedSets(p092(), RES, {6234, 4190, 4191, 6236, 4192, 6237, 8688, 4193});
  expectNotedSets(p092(), VIS, {4190, 4191, 4192});
  expectExpansionFromDensity(p092(), {6234, 4190, 6235, 4191, 6236, 4192, 6237, 8688, 4193});
  expectMeasuredOn(p092(), {{6234, VIS, 18, true}, {6236, VIS, 30, true}, {6237, VIS, 38, true}});
  expectVersionsAndSources(p092(), {{"878", 72}}, {{"1988", 72}});
}

// 29.79 mol % lies close to the eutectic and melts at 226 C; no other melt
// of the class carries a melting point or a note.
TEST(SaltMix2P092, TheMeltCloseToTheEutectic) {
  for (long uid : SODIUM) {
    const Material& m = p092().byId(uid);
    SCOPED_TRACE(uid);
    EXPECT_NEAR(uid == 6236 ? 226.0 + 273.15 : 0.0, m.getTmp(), 1e-9);
    EXPECT_EQ(uid == 6236 ? closeToEutecticNote() : "", str(m.getMaterialNote()));
  }
}

TEST(SaltMix2P092, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p092(), {{6234, VIS, LIQUID, 600, 4.7949e-3, 1e-4},
                              {6235, RES, LIQUID, 600, 2.1111e-2, 1e-4},
                              {6235, SIGMA, LIQUID, 600, 47.369, 1e-4},
                              {6236, RHO, LIQUID, 553, 1.183470, 1e-6},
                              {6236, RHO, LIQUID, 640, 1.147815, 1e-6},
                              {6237, DLL, LIQUID, 640, 1.1292e-3, 1e-4}});
  EXPECT_NEAR(0, valueAt(p092().at(6237, DLL, LIQUID), DLL, 630), 1e-10);
  // The 29.79 mol % density is the compilation's line as printed, far below
  // its neighbours' at 553 K.
  for (long uid : {4191L, 4192L})
    EXPECT_GT(valueAt(p092().at(uid, RHO, LIQUID), RHO, 553), 1.6 * valueAt(p092().at(6236, RHO, LIQUID), RHO, 553));
}

TEST(SaltMix2P092, EachSetKeepsItsOwnRange) {
  expectRanges(p092(), {{6234, RHO, 550, 660},
                        {6234, VIS, 530, 680},
                        {6236, DLL, 553, 640},
                        {6236, ST, 520, 704},
                        {6237, RHO, 630, 640},
                        {8688, MTE, 630, 640},
                        {8688, VIS, 600, 700},
                        {4193, SIGMA, 566, 647}});
}

TEST(SaltMix2P092, ExpansionFollowsEachDensity) { expectExpansionAsPrinted(p092()); }

// Calcium nitrate thickens the melt and lowers its conductance, step by
// step.
TEST(SaltMix2P092, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p092(), SODIUM, VIS, 650, 1);
  expectRunsAlong(p092(), SODIUM, SIGMA, 600, -1);
}
