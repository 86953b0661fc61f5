// zDefine2SaltMixP276: the lithium molybdate - molybdenum trioxide melts
// from 65.23 to 85.84 mol % Li2MoO4, closing the group the class before
// opens, the lithium molybdate - sodium molybdate melts, the lithium
// sulfide - sulfur melt Li2S3.9 and the first lithium sulfate melts.  Its
// table of counts, the separators and the sulfide melt they enclose, the
// oxygen of 85.84 mol % as summed, notes, sources and versions, ranges,
// values worked from the quoted texts, the estimates from the neighbouring
// melts and the expansion of the correlations and of the 1981 compilation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P274_Support.h"

using namespace p274;

namespace {

const Mixtures& p276() {
  static const Mixtures m(276, 276, 53);
  return m;
}

// With the class before, for the estimates from its melts.
const Mixtures& p275To276() {
  static const Mixtures m(275, 276, 53);
  return m;
}

const std::vector<long> TRIOXIDE = {5394, 5395, 6564, 5396};
const std::vector<long> SODIUM = {5397, 5398, 5399, 5400, 5401};
const long SULFIDE = 18397;

}  // namespace

TEST(SaltMix2P276, AppendsItsRecordsInOrder) {
  expectClassCounts(276, {7, 7, 7, 7, -1, 7, 7, 7, 7, 7, -1, 6, -1, 2, -1, 2});
  expectIds(p276(), joined({TRIOXIDE, {-1}, SODIUM, {-1, SULFIDE, -1, 8168, -1, 8169}}));
  expectHoldsAll(p276(), {"DPS", "DPS", "DPS", "DPS", "-", "DPS", "DPS", "DPS", "DPS", "DPS", "-", "DP", "-", "P",
                          "-", "P"});
  // The separators name the molybdates on both sides and the sulfates
  // after the sulfide melt, not its salts; the first names only the sodium
  // molybdate melts after it (the compilation's own texts).
  expectSeparatorsBetweenGroups(p276(), {4, 10, 12});
  EXPECT_EQ(str(p276().record(10).getElementFamily()), str(p276().record(12).getElementFamily()));
  expectSeparatorNaming(p276().record(4), {"Li2MoO4", "Na2MoO4"});
  expectSeparatorLeavingOut(p276().record(4), {"MoO3 "});
  expectSeparatorLeavingOut(p276().record(10), {"Li2S ", " S S"});
  expectNoSetsOf(p276(), joined({TRIOXIDE, SODIUM, {SULFIDE, 8168, 8169}}), {VIS, VP, TC});
  expectNoSetsOf(p276(), {8168, 8169}, {RHO, DLL, MTE, CTE, ST});
}

TEST(SaltMix2P276, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(276);
  const Mixtures own(276, 276);
  EXPECT_FALSE(isSeparator(own.record(own.count() - 1)));
}

// Li2S3.9: its formula as its other name and its atoms, its element family
// the two elements without the SALTS tag, melting at 364 C close to the
// monotectic; the only record of the class with either.
TEST(SaltMix2P276, TheLithiumSulfideSulfurMelt) {
  const Material& m = p276().record(11);
  EXPECT_EQ("25.6 CC(Li2S)CC - 74.4 S (mol %)", str(m.getFullName()));
  EXPECT_EQ("Li2S3.9", str(m.getOtherNames()));
  EXPECT_EQ("Li S", str(m.getElementFamily()));
  EXPECT_NEAR(637.15, m.getTmp(), 1e-9);
  EXPECT_EQ("close to the monotectic composition at 64 at % S", str(m.getMaterialNote()));
  const std::map<std::string, double> atomPercent = listBefore(str(m.getComposition()), " (at %)");
  ASSERT_EQ(2u, atomPercent.size());
  EXPECT_NEAR(100 * 2 / 5.9, atomPercent.at("Li"), 0.01);
  EXPECT_NEAR(100 * 3.9 / 5.9, atomPercent.at("S"), 0.01);
  const std::map<std::string, double> moles = listBefore(str(m.getComposition()), " (mol %)");
  EXPECT_EQ(25.6, moles.at("Li2S"));
  EXPECT_EQ(74.4, moles.at("S"));
  for (long i = 0; i < p276().count(); ++i) {
    const Material& other = p276().record(i);
    if (i == 11) continue;
    EXPECT_EQ(0.0, other.getTmp()) << i;
    EXPECT_EQ("", str(other.getOtherNames())) << i;
    EXPECT_EQ("", str(other.getMaterialNote())) << i;
  }
  // The 1981 compilation's density starts at 637 K, 0.15 K below the
  // melting point it gives: its own, kept.
  EXPECT_EQ(637.0, low(p276().at(SULFIDE, RHO, LIQUID)));
}

// 85.84 Li2MoO4 - 14.16 MoO3 carries the oxygen its two salts give as
// summed (4 x 85.84 + 3 x 14.16), one unit in the last place above 385.84.
TEST(SaltMix2P276, TheOxygenOfTheRichestMolybdateMelt) {
  const double summed = 4 * 85.84 + 3 * 14.16;
  EXPECT_NE(385.84, summed);
  expectAtomsPer100Mol(p276(), {{5396, {{"Li", 171.68}, {"Mo", 100}, {"O", summed}}},
                                {5394, {{"Li", 130.46}, {"Mo", 100}, {"O", 365.23}}},
                                {8169, {{"Li", 192}, {"S", 100}, {"O", 400}, {"Mg", 4}}}});
}

TEST(SaltMix2P276, NotesSourcesAndVersions) {
  expectNotedSets(p276(), RHO, {6564}, {SULFIDE});
  expectNotedSets(p276(), RES, {6564});
  expectNotedSets(p276(), ST, {5394, 5395, 5396});
  expectExpansionFromDensity(p276(), {5394, 5395, 6564, 5396, 5397, 5398, 5399, 5400, 5401, SULFIDE});
  expectMeasuredOn(p276(), {});
  expectVersionsAndSources(p276(), {{"878", 69}, {"990", 4}}, {{"1988", 69}, {"1981", 4}});
  for (int p : {RHO, DLL, MTE, CTE})
    EXPECT_EQ(ReferencesSalts::NSRDS_61_PT_4_1981.text(), str(p276().at(SULFIDE, p, LIQUID).getReference())) << p;
  EXPECT_EQ("878", str(p276().at(SULFIDE, RES, LIQUID).getAddEditHistoryVersionStr()));
  expectLiquidIdentifiers(p276());
}

TEST(SaltMix2P276, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p276(), {SULFIDE}, p, 637, 724);
    expectOneRange(p276(), {6564}, p, 1110, 1170);
    expectOneRange(p276(), {5396}, p, 1110, 1190);
  }
  expectRanges(p276(), {{5394, ST, 995, 1273.16}, {5395, ST, 1034, 1253.16}, {SULFIDE, RES, 726, 802},
                        {8168, RES, 920, 1180},    {8169, SIGMA, 1110, 1220}, {5399, RES, 810, 990}});
}

TEST(SaltMix2P276, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p276(), {{SULFIDE, RHO, LIQUID, 700, 1.72127, 1e-6},
                              {8168, SIGMA, LIQUID, 1100, 269.2565, 1e-6},
                              {5400, ST, LIQUID, 900, 0.23156, 1e-6}});
}

// 80 mol % Li2MoO4's density and pair between 77.88 and 85.84 mol %; the
// surface tensions of 65.23 and 77.88 mol % between 60 (the class before)
// and 80 mol %.  That of 85.84 mol % lies between 80 mol % and molten
// Li2MoO4, which no record of the family holds.
TEST(SaltMix2P276, EstimatesComeFromTheNeighbouringMelts) {
  expectInterpolatedLines(p276(), RHO, {{6564, 5395, 5396, 80, 77.88, 85.84}});
  expectArrheniusBetween(p276(), RES, {{6564, 5395, 5396, (80 - 77.88) / (85.84 - 77.88)}});
  expectInterpolatedLines(p275To276(), ST, {{5394, 6563, 6564, 65.23, 60, 80}, {5395, 6563, 6564, 77.88, 60, 80}});
}

// The sulfide melt's expansion is the 1981 compilation's density rule over
// eleven points, to nine decimals; the molybdates' the correlations' own
// cubics, to eight.
TEST(SaltMix2P276, ExpansionFollowsEachDensity) {
  expectDensityRule(p276(), {SULFIDE}, 11);
  expectCubicsAndQuartics(p276(), joined({TRIOXIDE, SODIUM, {SULFIDE}}), {});
  expectExpansionWithinItsBounds(p276());
  expectDecimals(p276(), RHO, 6, {{SULFIDE, 9}});
  expectDecimals(p276(), ST, 6);
  for (int p : {DLL, MTE, CTE}) expectDecimals(p276(), p, 8, {{SULFIDE, 9}});
  expectDecimals(p276(), RES, 8);
}
