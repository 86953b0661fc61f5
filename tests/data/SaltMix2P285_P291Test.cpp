// zDefine2SaltMixP291: the last two sodium bromide - thallium(I) bromide
// melts, closing the group the class before opens; after a separator, the
// sodium chloride - sodium fluoride melts; after a second, the sodium
// chloride - sodium iodide melts from 20 to 80 mol % NaCl; after a third,
// the first sodium chloride - sodium nitrate melts, from 0.97 to 3.09 mol
// % NaCl, a group the class after goes on with, their pairs measured on
// neighbouring melts.  Its table of counts, the groups across both bounds
// and its separators, notes, sources and versions, the atoms, ranges,
// values worked from the quoted texts, the way the melts run and the
// expansion of each density.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/SaltMix2P285_Support.h"

using namespace p285;

namespace {

const Mixtures& p291run() {
  static const Mixtures m(291, 291, 14);
  return m;
}

const std::vector<long> THALLIUM = {5487, 5488};
const std::vector<long> FLUORIDE = {5489, 5490};
const std::vector<long> IODIDE = {5492, 5493, 5494, 5495};
const std::vector<long> NITRATE = {5496, 5497, 5498};

}  // namespace

TEST(SaltMix2P291, AppendsItsRecordsInOrder) {
  expectClassCounts(291, {4, 4, -1, 4, 4, -1, 6, 6, 6, 6, -1, 7, 7, 7});
  expectIds(p291run(), joined({THALLIUM, {-1}, FLUORIDE, {-1}, IODIDE, {-1}, NITRATE}));
  expectHoldsAll(p291run(), {"D", "D", "-", "D", "D", "-", "DP", "DP", "DP", "DP", "-", "DPV", "DPV", "DPV"});
  expectNoSetsOf(p291run(), joined({THALLIUM, FLUORIDE}), {ST, RES, SIGMA, VIS, TC, VP});
  expectNoSetsOf(p291run(), IODIDE, {ST, VIS, TC, VP});
  expectNoSetsOf(p291run(), NITRATE, {ST, TC, VP});
}

// The thallium bromide melts go on from the class before's 70 mol % NaBr
// with no separator, the nitrate melts run on into the class after; each
// separator names the salts of the groups on both sides.
TEST(SaltMix2P291, ItsGroupsRunAcrossBothBounds) {
  expectOpensWithTheGroupBefore(291);
  if (DataTest::isRegistered(classNames(290, 290)[0])) expectGroupRunsOnFrom(291, 5486);
  expectEndsWithTheGroupAfter(291);
  expectSeparatorsBetweenGroups(p291run());
  expectSeparatorNaming(p291run().record(2), {"NaBr", "TlBr", "NaCl", "NaF", " Na ", " Cl ", " F "});
  expectSeparatorNaming(p291run().record(5), {"NaCl", "NaF", "NaI", " Na ", " Cl ", " I "});
  expectSeparatorNaming(p291run().record(10), {"NaCl", "NaI", "NaNO3", " Na ", " Cl ", " N ", " O "});
}

// The nitrate melts' pairs are the data of 1.07, 2.07 and 3.1 mol % NaCl,
// each named in its notes and carrying that melt's composition; the
// viscosities of 0.97 and 3.09 mol % are estimated from the neighbouring
// melts, with no composition of their own.
TEST(SaltMix2P291, NotesSourcesAndVersions) {
  expectMeasuredOn(p291run(), {{5496, RES, 1.07, true}, {5497, RES, 2.07, true}, {5498, RES, 3.1, true}});
  EXPECT_EQ("data for 1.07 NaCl - 98.93 CC(NaNO3)CC (mol %)", str(p291run().at(5496, SIGMA, LIQUID).getNote()));
  expectNotedSets(p291run(), VIS, {5496, 5498});
  expectNotedSets(p291run(), RHO, {});
  expectNotedSets(p291run(), RES, {});
  expectExpansionFromDensity(p291run(), {5487, 5488, 5489, 5490, 5492, 5493, 5494, 5495, 5496, 5497, 5498});
  expectVersionsAndSources(p291run(), {{"878", 61}}, {{"1988", 61}});
  expectLiquidIdentifiers(p291run());
}

// The halide names hold no formula with a digit and stay plain, the
// nitrate names wrap the pair in the markup; each melt's atoms are the
// two salts'.
TEST(SaltMix2P291, NamesAndAtoms) {
  EXPECT_EQ("50 NaCl - 50 NaF (mol %)", str(p291run().byId(5489).getFullName()));
  EXPECT_EQ("CC(0.97 NaCl - 99.03 NaNO3)CC (mol %)", str(p291run().byId(5496).getFullName()));
  expectAtomsPer100Mol(p291run(), {{5487, {{"Na", 80}, {"Br", 100}, {"Tl", 20}}},
                                   {5490, {{"Na", 100}, {"Cl", 75}, {"F", 25}}},
                                   {5492, {{"Na", 100}, {"Cl", 20}, {"I", 80}}},
                                   {5496, {{"Na", 100}, {"Cl", 0.97}, {"N", 99.03}, {"O", 297.09}}},
                                   {5498, {{"Na", 100}, {"Cl", 3.09}, {"N", 96.91}, {"O", 290.73}}}});
  for (long i = 0; i < p291run().count(); ++i) {
    const Material& m = p291run().record(i);
    EXPECT_EQ(0.0, m.getTmp()) << i;
    EXPECT_EQ("", str(m.getMaterialNote())) << i;
  }
}

// A pair need not share its density's range (40 mol % NaCl - NaI: density
// 980-1120 K, pair 928-1123.16 K); the nitrate melts' pairs share 598 to
// 723.16 K.
TEST(SaltMix2P291, EachSetKeepsItsOwnRange) {
  expectOneRange(p291run(), THALLIUM, RHO, 1023, 1063.16);
  expectOneRange(p291run(), FLUORIDE, CTE, 1173, 1273.16);
  expectOneRange(p291run(), NITRATE, RES, 598, 723.16);
  expectRanges(p291run(), {{5492, RHO, 1000, 1130}, {5492, RES, 976, 1133.16}, {5493, DLL, 980, 1120},
                           {5493, SIGMA, 928, 1123.16}, {5494, MTE, 1000, 1120}, {5494, RES, 997, 1133.16},
                           {5495, RHO, 1030, 1130}, {5495, RES, 1034, 1153.16}, {5496, RHO, 598, 723.16},
                           {5496, VIS, 582, 722}, {5497, RHO, 620, 720}, {5497, VIS, 580, 720},
                           {5498, CTE, 598, 723.16}, {5498, VIS, 582, 722}});
}

// Worked from the quoted texts: 80 mol % NaBr - TlBr 3.0784 g/cm3 at 1023
// K; 20 mol % NaCl - NaI 2.52 S/cm at 1000 K; the estimated viscosity of
// 0.97 mol % NaCl - NaNO3 2.54 mPa s at 620 K.
TEST(SaltMix2P291, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p291run(), {{5487, RHO, LIQUID, 1023, 3.078375, 1e-7},
                                 {5492, SIGMA, LIQUID, 1000, 1 / std::exp(814.8267 / 1000 - 6.34605732), 1e-9},
                                 {5496, VIS, LIQUID, 620, std::exp(1955.91297 / 620 - 9.13165909), 1e-9}});
}

// The thallium bromide melts grow lighter as NaBr is added, on from the
// class before's; the iodide melts grow lighter and conduct more as NaCl
// takes the place of NaI, their pairs on one line in mol %; the fluoride
// melts grow lighter as NaCl is added.
TEST(SaltMix2P291, TheMeltsRunWithTheirMakeUp) {
  expectRunsAlong(p291run(), THALLIUM, RHO, 1040, -1);
  expectRunsAlongFromTheClassBefore(291, {5485, 5486, 5487, 5488}, RHO, 1040, -1);
  expectRunsAlong(p291run(), FLUORIDE, RHO, 1200, -1);
  expectRunsAlong(p291run(), IODIDE, RHO, 1050, -1);
  expectRunsAlong(p291run(), IODIDE, SIGMA, 1050, 1);
  expectArrheniusAlongMolPercent(p291run(), SIGMA, {{5492, 20}, {5493, 40}, {5494, 60}, {5495, 80}}, 1000);
  expectPairFits(p291run(), {});
}

// Every dL/L of the class is a cubic (the thallium bromide melt's quoted,
// the others derived), each within the bounds the correlations' keeps.
TEST(SaltMix2P291, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p291run(), joined({THALLIUM, FLUORIDE, IODIDE, NITRATE}), {});
  expectExpansionWithinTheBounds(p291run(), joined({THALLIUM, FLUORIDE, IODIDE, NITRATE}));
  expectDecimals(p291run(), RHO, 6);
  for (int p : {DLL, MTE, CTE, RES, VIS}) expectDecimals(p291run(), p, 8);
}
