// zDefine2SaltMixP246 so far: the lanthanum chloride - lithium chloride
// melt at 88.6 mol % LaCl3 that closes the group of the class before, and
// after a separator the first lanthanum chloride - sodium chloride melt, at
// 4.99 mol % LaCl3 (those from 13.17 mol % on are still to come).  Its
// table of counts, the group across the classes' bound, its separator,
// notes, sources and identifiers, ranges, the values worked from the quoted
// texts and the supplied melt against its salts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P242_Support.h"

using namespace SaltMix2P242Test;

namespace {

const Mixtures& p246() {
  static const Mixtures m(246, 246, 29);
  return m;
}

}  // namespace

TEST(SaltMix2P246, AppendsItsRecordsInOrder) {
  expectClassCounts(246, {7, -1, 7});
  expectIds(p246(), {5188, -1, 5189});
  expectHoldsAll(p246(), {"DPV", "-", "DPS"});
  expectNoSetsOf(p246(), {5189}, {VIS, VP, TC});
  expectSeparatorsBetweenGroups(p246());
  expectNoSetsOf(p246(), {5188}, {ST, VP, TC});
}

// The lithium chloride group goes on from the class before with no
// separator between; the class's separator names both series' salts.
TEST(SaltMix2P246, ItsGroupRunsOnFromTheClassBefore) {
  expectOpensWithTheGroupBefore(246);
  expectSeparatorNaming(p246().record(1), {"LaCl3", "LiCl", "NaCl", " Li ", " Na "});
}

// The conductance pair and the viscosity are the correlations' estimates;
// the density has the empty note.
TEST(SaltMix2P246, NotesSourcesAndVersions) {
  expectNotedSets(p246(), RHO, {});
  for (int p : {RES, VIS}) expectNotedSets(p246(), p, {5188});
  expectNotedSets(p246(), ST, {5189});
  expectExpansionFromDensity(p246(), {5188, 5189});
  expectMeasuredOn(p246(), {});
  expectEutectics(p246(), {});
  expectVersionsAndSources(p246(), {{"878", 14}}, {{"1988", 14}});
  expectLiquidIdentifiers(p246());
}

// Each set keeps its own range, the viscosity's ending at 1213.16 K; the
// values the correlations give the melt.
TEST(SaltMix2P246, TheQuotedMeltKeepsItsRangesAndValues) {
  for (int p : {RHO, DLL, MTE, CTE}) expectRanges(p246(), {{5188, p, 1080, 1170}});
  expectRanges(p246(), {{5188, RES, 1106, 1220}, {5188, SIGMA, 1106, 1220}, {5188, VIS, 1114, 1213.16}});
  expectWorkedValues(p246(), {{5188, RHO, LIQUID, 1100, 3.0929, 1e-6},
                              {5188, SIGMA, LIQUID, 1150, 145.1776, 1e-5},
                              {5188, VIS, LIQUID, 1114, 6.345318e-03, 1e-5}});
}

// The sodium chloride melt's sets on their own ranges; it lies between
// molten NaCl and LaCl3, nearer the salt it is richest in.
TEST(SaltMix2P246, TheFirstSodiumChlorideMeltKeepsItsRanges) {
  for (int p : {RHO, DLL, MTE, CTE}) expectRanges(p246(), {{5189, p, 1106, 1271}});
  expectRanges(p246(), {{5189, ST, 1133, 1248.16}, {5189, RES, 1134, 1216}, {5189, SIGMA, 1134, 1216}});
  expectExpansionAsTheCompilationComputed(p246(), {5188, 5189}, {}, {1e-7, 1.5e-4, 1e-7, 3e-8});
  for (int p : {RHO, ST}) expectDecimals(p246(), p, 6);
  for (int p : {DLL, MTE, CTE, RES, SIGMA, VIS}) expectDecimals(p246(), p, 8);
}
