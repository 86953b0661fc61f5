// zDefine2SaltMixP269: the lithium nitrite - sodium nitrite melts from 20
// to 90 mol % LiNO2, going on with the group the class before opens; the
// lithium nitrite - sodium nitrate melts from 22 to 92 mol % LiNO2; the
// lithium nitrate - lithium hydroxide melts from 10 to 57 mol % LiNO3,
// continued by the class after.  Its table of counts, the groups across
// both bounds and its separators, notes, sources and versions, the near
// eutectic melt's melting point, ranges, values worked from the quoted
// texts, the supplied pairs along the quoted ones, the way the melts run
// with their lithium salt and the expansion of each density.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "data/SaltMix2P269_Support.h"

using namespace p269;

namespace {

const Mixtures& run269() {
  static const Mixtures m(269, 269, 23);
  return m;
}

const std::vector<long> NITRITE = {8143, 8144, 8145, 8146, 18341, 18340, 8147, 8148};
const std::vector<long> NITRATE = {8150, 8151, 8152, 8153, 8154, 8155, 8156, 8157};
const std::vector<long> HYDROXIDE = {5339, 5340, 5341, 5342, 5343, 5344, 5345};
// The two melts whose pair is the 1981 compilation's quartic.
const std::vector<long> QUARTIC = {18341, 18340};
constexpr long NEAR_EUTECTIC = 18341;

}  // namespace

TEST(SaltMix2P269, AppendsItsRecordsInOrder) {
  std::vector<int> sets(8, 2);
  sets.push_back(-1);
  sets.insert(sets.end(), 8, 2);
  sets.push_back(-1);
  sets.insert(sets.end(), 7, 4);
  expectClassCounts(269, sets);
  expectIds(run269(), joined({NITRITE, {-1}, NITRATE, {-1}, HYDROXIDE}));
  std::vector<std::string> holds(8, "P");
  holds.push_back("-");
  holds.insert(holds.end(), 8, "P");
  holds.push_back("-");
  holds.insert(holds.end(), 7, "D");
  expectHoldsAll(run269(), holds);
  expectNoSetsOf(run269(), joined({NITRITE, NITRATE}), {RHO, DLL, MTE, CTE});
  expectNoSetsOf(run269(), HYDROXIDE, {RES, SIGMA});
  expectNoSetsOf(run269(), joined({NITRITE, NITRATE, HYDROXIDE}), {VIS, ST, VP, TC});
}

// No separator at either bound: the nitrite group opens in the class before,
// the hydroxide group closes in the class after.  The two separators name
// the salts on both sides; the one before the hydroxides leaves sodium
// nitrite out, as its group is two groups back.
TEST(SaltMix2P269, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBeforeOnceWhole(269, 17);
  expectEndsWithTheGroupAfter(269);
  expectSeparatorsBetweenGroups(run269());
  expectSeparatorNaming(run269().record(8), {"LiNO2", "NaNO2", "NaNO3", " Li ", " N ", " O ", " Na "});
  expectSeparatorNaming(run269().record(17), {"LiNO2", "NaNO3", "LiNO3", "LiOH", " Li ", " N ", " O ", " H ", " Na "});
  expectSeparatorLeavingOut(run269().record(17), {"NaNO2"});
}

// No estimates: the quartic pairs name the classical AC technique and cite
// the 1981 compilation with its version code; everything else is the
// correlations'.
TEST(SaltMix2P269, NotesSourcesAndVersions) {
  expectNotedSets(run269(), RES, {}, {QUARTIC.begin(), QUARTIC.end()});
  EXPECT_EQ(str(run269().at(18341, SIGMA, LIQUID).getNote()), str(run269().at(18340, SIGMA, LIQUID).getNote()));
  EXPECT_NE(std::string::npos, str(run269().at(18341, SIGMA, LIQUID).getNote()).find("AC"));
  expectNotedSets(run269(), RHO, {});
  expectExpansionFromDensity(run269(), {HYDROXIDE.begin(), HYDROXIDE.end()});
  expectMeasuredOn(run269(), {});
  expectVersionsAndSources(run269(), {{"878", 56}, {"990", 4}}, {{"1988", 56}, {"1981", 4}});
  for (long uid : QUARTIC)
    for (int p : {RES, SIGMA}) {
      EXPECT_EQ("990", str(run269().at(uid, p, LIQUID).getAddEditHistoryVersionStr())) << uid;
      EXPECT_EQ(ReferencesSalts::NSRDS_61_PT_4_1981.text(), str(run269().at(uid, p, LIQUID).getReference())) << uid;
    }
  expectLiquidIdentifiers(run269());
}

// Only the 60 mol % melt carries a melting point (226 C, stored in kelvin)
// and a note: close to the eutectic, whose composition it names a little
// richer in lithium nitrite, in markup that opens and closes.  Its pair, as
// the compilation measured it, starts 29.15 K below that melting point:
// the source's own, kept as quoted.
TEST(SaltMix2P269, TheNearEutecticMeltsMeltingPointAndNote) {
  for (long i = 0; i < run269().count(); ++i) {
    const Material& m = run269().record(i);
    SCOPED_TRACE(m.getUniqueID());
    const bool near = m.getUniqueID() == NEAR_EUTECTIC;
    EXPECT_NEAR(near ? 499.15 : 0.0, m.getTmp(), 1e-9);
    if (!near) {
      EXPECT_EQ("", str(m.getMaterialNote()));
    }
  }
  const std::string note = str(run269().byId(NEAR_EUTECTIC).getMaterialNote());
  EXPECT_EQ(0u, note.find(closeToEutecticNote() + " at ")) << note;
  std::istringstream rest(note.substr(closeToEutecticNote().size() + 4));
  double eutectic = 0;
  ASSERT_TRUE(rest >> eutectic) << note;
  EXPECT_GT(eutectic, 60);
  EXPECT_LT(eutectic, 70);
  EXPECT_NE(std::string::npos, note.find("CC(LiNO2)CC")) << note;
  EXPECT_EQ(499.15 - 29.15, low(run269().at(NEAR_EUTECTIC, RES, LIQUID)));
}

// Each set keeps its own range; the hundredths of a kelvin kept.
TEST(SaltMix2P269, EachSetKeepsItsOwnRange) {
  for (int p : {RES, SIGMA})
    expectRanges(run269(), {{8143, p, 513, 573.16},  {8144, p, 493, 573.16},  {8145, p, 473, 573.16},
                          {8146, p, 473, 573.16},  {18341, p, 470, 550},    {18340, p, 470, 553.16},
                          {8147, p, 473, 553.16},  {8148, p, 493, 553.16},  {8150, p, 533, 633.16},
                          {8151, p, 513, 633.16},  {8152, p, 473, 613.16},  {8153, p, 473, 593.16},
                          {8154, p, 433, 593.16},  {8155, p, 433, 573.16},  {8156, p, 453, 573.16},
                          {8157, p, 473, 553.16}});
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectRanges(run269(), {{5339, p, 693, 723.16}, {5340, p, 653, 693.16}, {5341, p, 613, 693.16},
                          {5342, p, 573, 693.16}, {5343, p, 523, 693.16}});
    expectOneRange(run269(), {5344, 5345}, p, 483, 693.16);
  }
}

TEST(SaltMix2P269, ValuesWorkedFromTheTexts) {
  expectWorkedValues(run269(), {{18341, RES, LIQUID, 470, 1.78238e-2, 1e-5},
                              {18341, SIGMA, LIQUID, 470, 56.1047, 1e-5},
                              {18341, RES, LIQUID, 550, 9.59761e-3, 1e-5},
                              {18341, SIGMA, LIQUID, 550, 104.193, 1e-5},
                              {8143, RES, LIQUID, 513, 9.50818e-3, 1e-5},
                              {8143, SIGMA, LIQUID, 513, 105.173, 1e-5},
                              {5339, RHO, LIQUID, 693, 1.419357, 1e-6},
                              {5339, RHO, LIQUID, 723.16, 1.414803, 1e-6},
                              {5339, DLL, LIQUID, 723.16, 1.07183e-3, 1e-5}});
  EXPECT_NEAR(0.0, valueAt(run269().at(5339, DLL, LIQUID), DLL, 693), 1e-10);
}

// The supplied nitrite pairs lie along the quoted ones: ln of the
// resistivity linear in mol % between the 20 mol % melt's line and the
// Arrhenius line through the 60 mol % melt's quartic, and on from there
// along the line through that and the 70 mol % melt's.  The nitrate pairs
// lie between molten NaNO3's line and the line that carries the nitrite
// group to 100 mol % LiNO2.
TEST(SaltMix2P269, TheSuppliedPairsFollowTheQuotedOnes) {
  const ArrheniusLine at20 = arrheniusThrough(run269().at(8143, RES, LIQUID));
  const ArrheniusLine at60 = arrheniusThrough(run269().at(18341, RES, LIQUID));
  const ArrheniusLine at70 = arrheniusThrough(run269().at(18340, RES, LIQUID));
  expectPairsAlong(run269(), at20, 20, at60, 60, {{8144, 30}, {8145, 39}, {8146, 50}});
  expectPairsAlong(run269(), at60, 60, at70, 70, {{8147, 78}, {8148, 90}});
  const ArrheniusLine nitrite = alongInMolPercent(at60, 60, at70, 70, 100);
  const ArrheniusLine sodiumNitrate = {1450, std::log(1 / 110.0) - 1450 / 600.0};
  expectPairsAlong(run269(), sodiumNitrate, 0, nitrite, 100,
                   {{8150, 22}, {8151, 28}, {8152, 41}, {8153, 50}, {8154, 60}, {8155, 75}, {8156, 80}, {8157, 92}});
  // The quartics themselves keep within 5 % of their Arrhenius lines (4.6 %
  // at the ends of their ranges, where the measured melts bend away).
  for (long uid : QUARTIC) {
    const BlockOfData& d = run269().at(uid, RES, LIQUID);
    const ArrheniusLine line = arrheniusThrough(d);
    for (int k = 0; k <= 20; ++k) {
      const double T = low(d) + (high(d) - low(d)) * k / 20;
      EXPECT_NEAR(std::exp(line.lnAt(T)), valueAt(d, RES, T), 0.05 * valueAt(d, RES, T)) << uid << " at " << T;
    }
  }
}

// The melts conduct less as lithium nitrite takes the place of the sodium
// salt, and grow denser as lithium nitrate takes the place of the
// hydroxide.
TEST(SaltMix2P269, TheMeltsRunWithTheirLithiumSalt) {
  expectRunsAlong(run269(), NITRITE, SIGMA, 540, -1);
  expectRunsAlong(run269(), NITRATE, SIGMA, 550, -1);
  expectRunsAlong(run269(), HYDROXIDE, RHO, 693, 1);
  expectPairFits(run269(), {{18341, {EquationTypeEnums::POLYNOMINAL, 4}}, {18340, {EquationTypeEnums::POLYNOMINAL, 4}}});
}

// The expansion of each density: dL/L within 5e-8 of the cube-root
// relation and 0 at x0, the mean coefficient within 2.5e-5 of dL/L /
// (T - x0), relative (times T - x0 within 2e-6 of the relation), and at
// x0 the coefficient's value; the coefficient the cubic's derivative term
// by term.  Those supplied here sampled every
// 10 K from x0 (and at x1), as their class derives them (the 20 mol %
// melt's 40 K range gives too few samples for that check and is held by
// the bounds alone).
TEST(SaltMix2P269, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(run269(), 5e-8, 2.5e-5);
  expectExpansionWithinComputedBounds(run269(), HYDROXIDE, 5e-8, 2e-6);
  expectCubicsAndQuartics(run269(), HYDROXIDE, {});
  expectCoefficientNearDerivative(run269(), HYDROXIDE, 1e-12);
  expectExpansionSampledEvery(run269(), {5341, 5342, 5343, 5344, 5345}, 10);
  for (int p : {RHO}) expectDecimals(run269(), p, 6);
  for (int p : {DLL, MTE, CTE}) expectDecimals(run269(), p, 8);
  expectDecimals(run269(), RES, 8, {{18341, 9}, {18340, 9}});
}
