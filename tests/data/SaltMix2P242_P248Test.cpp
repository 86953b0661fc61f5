// zDefine2SaltMixP248: the separator that opens it, the lanthanum iodide -
// sodium iodide melts from 10 to 90 mol % LaI3 (their conductance alone),
// a separator and the lithium bromide - lithium chloride melts from 12 to
// 88 mol % LiBr.  Its table of counts, its separators, notes, sources and
// identifiers, ranges, values worked from the quoted texts, the way the
// melts run with their second salt and the expansion derived from each
// density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P242_Support.h"

using namespace SaltMix2P242Test;

namespace {

const Mixtures& p248() {
  static const Mixtures m(248, 248, 23);
  return m;
}

const std::vector<long> IODIDE = {8044, 8045, 8046, 8047, 8048, 8049, 8050, 8051, 8052};
const std::vector<long> BROMIDE = {5208, 5209, 5210, 5211, 5212, 5213, 5214};

}  // namespace

TEST(SaltMix2P248, AppendsItsRecordsInOrder) {
  expectClassCounts(248, {-1, 2, 2, 2, 2, 2, 2, 2, 2, 2, -1, 7, 7, 7, 7, 7, 7, 7});
  expectIds(p248(), joined({{-1}, IODIDE, {-1}, BROMIDE}));
  std::vector<std::string> holds = {"-"};
  holds.insert(holds.end(), IODIDE.size(), "P");
  holds.push_back("-");
  holds.insert(holds.end(), BROMIDE.size(), "DPS");
  expectHoldsAll(p248(), holds);
  expectSeparatorsBetweenGroups(p248());
  expectNoSetsOf(p248(), IODIDE, {RHO, DLL, MTE, CTE, ST, VIS});
  expectNoSetsOf(p248(), BROMIDE, {VIS, VP, TC});
}

// The class opens with a separator between the lanthanum fluoride - sodium
// fluoride melts before it and the iodides; the second names the iodides
// and the lithium halides after them.
TEST(SaltMix2P248, ItsSeparatorsNameTheGroupsBesideThem) {
  const std::vector<std::pair<long, std::vector<const char*>>> separators = {
      {0, {"LaF3", "NaF", "LaI3", "NaI", " F ", " La ", " I ", " Na "}},
      {10, {"LaI3", "NaI", "LiBr", "LiCl", " Li ", " Br ", " Cl "}}};
  for (const auto& s : separators) expectSeparatorNaming(p248().record(s.first), s.second);
}

TEST(SaltMix2P248, NotesSourcesAndVersions) {
  for (int p : {RHO, ST, RES}) expectNotedSets(p248(), p, {});
  expectExpansionFromDensity(p248(), {BROMIDE.begin(), BROMIDE.end()});
  expectMeasuredOn(p248(), {});
  expectEutectics(p248(), {});
  expectVersionsAndSources(p248(), {{"878", 67}}, {{"1988", 67}});
  expectLiquidIdentifiers(p248());
}

// Every pair on 1092-1227 K, an Arrhenius line printed to eight decimals;
// the melts conduct less as LaI3 takes the place of NaI.
TEST(SaltMix2P248, TheConductanceFallsWithLanthanumIodide) {
  for (int p : {RES, SIGMA}) expectOneRange(p248(), IODIDE, p, 1092, 1227);
  expectWorkedValues(p248(), {{8044, SIGMA, LIQUID, 1150, 219.840, 1e-5}});
  expectRunsAlong(p248(), IODIDE, RES, 1150, 1);
  expectPairFits(p248(), {});
  for (int p : {RES, SIGMA}) expectDecimals(p248(), p, 8);
}

// The lithium halide melts: density, its curves and the pair on 980-1080 K,
// the surface tension on a range of its own below and across it.
TEST(SaltMix2P248, TheLithiumHalidesKeepTheirRanges) {
  for (int p : {RHO, DLL, MTE, CTE, RES, SIGMA}) expectOneRange(p248(), BROMIDE, p, 980, 1080);
  expectOneRange(p248(), {5208, 5210, 5211}, ST, 900, 1070);
  expectRanges(p248(), {{5209, ST, 910, 1070}, {5212, ST, 910, 1080}, {5213, ST, 900, 1080}, {5214, ST, 910, 1070}});
}

// The values the correlations give the 12 mol % LiBr melt; the melts grow
// denser, conduct a little less and hold a lower surface tension as LiBr
// takes the place of LiCl; the expansion keeps to each density.
TEST(SaltMix2P248, TheLithiumHalidesRunWithLithiumBromide) {
  expectWorkedValues(p248(), {{5208, RHO, LIQUID, 1030, 1.56869, 1e-5},
                              {5208, ST, LIQUID, 900, 0.13766, 1e-5},
                              {5208, SIGMA, LIQUID, 1030, 624.215, 1e-5}});
  expectRunsAlong(p248(), BROMIDE, RHO, 1030, 1);
  expectRunsAlong(p248(), BROMIDE, RES, 1030, 1);
  expectRunsAlong(p248(), BROMIDE, ST, 1000, -1);
  expectExpansionAsTheCompilationComputed(p248(), BROMIDE, {}, {1e-7, 1.5e-4, 1e-7, 3e-8});
  for (int p : {RHO, ST}) expectDecimals(p248(), p, 6);
  for (int p : {DLL, MTE, CTE}) expectDecimals(p248(), p, 8);
}
