// zDefine2SaltMixP313: after a separator, the sodium nitrite - sodium
// tungstate melts from 10 to 92 mol % NaNO2.  Its table of counts, the
// separator, the atoms, notes, ranges kept as they stand, values worked
// from the quoted texts and the expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P308_Support.h"

using namespace p308;

namespace {

const Mixtures& p313Melts() {
  static const Mixtures m(313, 313, 19);
  return m;
}

// In mol % order, as the class appends them.
const std::vector<long> TUNGSTATES = {5667, 5668, 5669, 5670, 5671, 5672, 5673, 5674, 5675, 5676, 5677, 5678};

}  // namespace

TEST(SaltMix2P313, AppendsItsRecordsInOrder) {
  expectClassCounts(313, {-1, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6});
  expectIds(p313Melts(), joined({{-1}, TUNGSTATES}));
  std::vector<std::string> holds(13, "DP");
  holds[0] = "-";
  expectHoldsAll(p313Melts(), holds);
  expectNoSetsOf(p313Melts(), TUNGSTATES, {HCAP, SPH});
}

// The separator closes the molybdate melts of zDefine2SaltMixP312 and
// opens the tungstates; each atom amount is the two salts' atoms added (Na
// 2 and O 4 per Na2WO4).
TEST(SaltMix2P313, ItsSeparatorAndAtoms) {
  expectOpensWithSeparatorAfter(313, 5666);
  expectSeparatorNaming(p313Melts().record(0), {"NaNO2", "Na2MoO4", "Na2WO4", " Mo ", " Na ", " N ", " O ", " W "});
  expectAtomsPer100Mol(p313Melts(), {{5667, {{"Na", 190}, {"N", 10}, {"O", 380}, {"W", 90}}},
                                     {5674, {{"Na", 125}, {"N", 75}, {"O", 250}, {"W", 25}}},
                                     {5678, {{"Na", 108}, {"N", 92}, {"O", 216}, {"W", 8}}}});
}

// Four plain pairs (30, 50, 80 and 92 mol %), the other eight estimated.
TEST(SaltMix2P313, NotesSourcesAndVersions) {
  expectNotedSets(p313Melts(), RHO, {});
  expectNotedSets(p313Melts(), RES, {5667, 5668, 5670, 5672, 5673, 5674, 5676, 5677});
  expectExpansionFromDensity(p313Melts(), {TUNGSTATES.begin(), TUNGSTATES.end()});
  expectCorrelationsOwn(p313Melts(), 72);
}

// The pairs lie inside their densities but those of 88 and 92 mol %, which
// end above them.
TEST(SaltMix2P313, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p313Melts(), {5667}, p, 930, 1110);
    expectOneRange(p313Melts(), {5669, 5670}, p, 870, 1110);
    expectOneRange(p313Melts(), {5672}, p, 830, 1070);
    expectOneRange(p313Melts(), {5675}, p, 750, 910);
    expectOneRange(p313Melts(), {5677}, p, 710, 870);
    expectOneRange(p313Melts(), {5678}, p, 670, 850);
  }
  expectRanges(p313Melts(), {{5667, RES, 967, 1047},
                             {5671, SIGMA, 860, 1020},
                             {5674, RES, 793, 954},
                             {5677, SIGMA, 753, 887},
                             {5678, RES, 740, 860}});
}

// 10 mol % NaNO2 conducts 1.10 S/cm at 1000 K, 92 mol % 2.21 at 860 K.
TEST(SaltMix2P313, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p313Melts(), {{5667, SIGMA, LIQUID, 1000, 109.953192, 1e-6},
                                   {5678, SIGMA, LIQUID, 860, 221.367993, 1e-6},
                                   {5667, RHO, LIQUID, 930, 3.89697, 1e-7}});
}

// Sodium nitrite lightens the melt and raises its conductance.
TEST(SaltMix2P313, TheMeltsRunWithSodiumNitrite) {
  expectRunsAlong(p313Melts(), TUNGSTATES, RHO, 900, -1);
  expectRunsAlong(p313Melts(), TUNGSTATES, SIGMA, 900, 1);
  expectRunsAlong(p313Melts(), TUNGSTATES, SIGMA, 1000, 1);
}

// A cubic dL/L for every density but 92 mol %'s, a quartic.
TEST(SaltMix2P313, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p313Melts(), {5667, 5668, 5669, 5670, 5671, 5672, 5673, 5674, 5675, 5676, 5677}, {5678});
  expectExpansionOfItsDensity(p313Melts(), TUNGSTATES);
  for (int p : {DLL, MTE, CTE, RES}) expectDecimals(p313Melts(), p, 8);
  expectDecimals(p313Melts(), RHO, 6);
}
