// zDefine2SaltMixP233: the potassium tetraborate - nickel oxide melts,
// after the separator that closes the group of the class before, the
// potassium carbonate - lithium chloride melts and the potassium carbonate
// - lithium fluoride melts, whose group the class after goes on with.  Its
// table of counts, the groups across the classes' bounds, notes, sources,
// ranges (1173.16 K, not 1173.15), values worked from the texts, the
// expansion derived from each density and the digits of its texts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P233_Support.h"

using namespace SaltMix2P233Test;

namespace {

const Mixtures& p233() {
  static const Mixtures m(233, 233, 29);
  return m;
}

// The three groups in order of their potassium salt's content.
const std::vector<long> BORATE = {8821, 8822, 8823, 8824};
const std::vector<long> CHLORIDE = {5121, 5122, 5123, 5124, 5125, 5126, 5127, 5128, 5129};
const std::vector<long> FLUORIDE = {5130, 5131, 5132, 5133};

std::vector<long> carbonates() { return joined({CHLORIDE, FLUORIDE}); }

std::set<long> withDensity() {
  const std::vector<long> all = carbonates();
  return {all.begin(), all.end()};
}

}  // namespace

TEST(SaltMix2P233, AppendsItsRecordsInOrder) {
  expectClassCounts(233, {-1, 1, 1, 1, 1, -1, 4, 4, 4, 4, 4, 4, 4, 4, 4, -1, 4, 4, 4, 4});
  expectIds(p233(), joined({{-1}, BORATE, {-1}, CHLORIDE, {-1}, FLUORIDE}));
  expectHoldsAll(p233(),
                 {"-", "V", "V", "V", "V", "-", "D", "D", "D", "D", "D", "D", "D", "D", "D", "-", "D", "D", "D", "D"});
  expectSeparatorsBetweenGroups(p233());
  expectNoSetsOf(p233(), joined({BORATE, carbonates()}), {RES, ST, TC, SH, TD});
  expectNoSetsOf(p233(), BORATE, {RHO, DLL, MTE, CTE});
  expectNoSetsOf(p233(), carbonates(), {VIS});
}

// The class opens with the separator after the group of the class before
// and ends inside the fluoride group, which the class after goes on with;
// the borate melts grow more viscous as nickel oxide leaves them, the
// carbonate melts denser as K2CO3 takes the place of the lithium halide.
TEST(SaltMix2P233, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithASeparatorAfterTheGroupBefore(233);
  expectEndsWithTheGroupAfter(233);
  expectRunsAlong(p233(), BORATE, VIS, 1150, 1);
  expectRunsAlong(p233(), CHLORIDE, RHO, 1050, 1);
  expectRunsAlong(p233(), FLUORIDE, RHO, 1180, 1);
}

// No melt carries a melting point or a note, none is measured on a
// neighbour, and every set is the 1988 correlations' (878).
TEST(SaltMix2P233, NotesSourcesAndVersions) {
  expectEutectics(p233(), {});
  expectNotedSets(p233(), RHO, {});
  expectNotedSets(p233(), VIS, {});
  expectExpansionFromDensity(p233(), withDensity());
  expectMeasuredOn(p233(), {});
  expectVersionsAndSources(p233(), {{"878", 56}}, {{"1988", 56}});
  expectLiquidIdentifiers(p233());
}

// Each group shares one range on all its sets; the borates' ends at
// 1173.16 K, not 1173.15.
TEST(SaltMix2P233, EachGroupSharesItsRange) {
  expectOneRange(p233(), BORATE, VIS, 1123, 1173.16);
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p233(), CHLORIDE, p, 1030, 1070);
    expectOneRange(p233(), FLUORIDE, p, 1140, 1220);
  }
  EXPECT_NE(1173.15, high(p233().at(8821, VIS, LIQUID)));
}

// The molecular weights the compositions give, and values worked from the
// texts: the borate melt's viscosity at both ends, the chloride melt's
// density at its lower end and its dL/L at the upper.
TEST(SaltMix2P233, ValuesWorkedFromTheTexts) {
  const std::vector<std::pair<long, double>> weights = {{8821, 227.09}, {5121, 51.98}, {5130, 48.39}};
  for (const auto& w : weights) EXPECT_DOUBLE_EQ(w.second, p233().byId(w.first).getMolecularWeight()) << w.first;
  expectWorkedValues(p233(), {{8821, VIS, LIQUID, 1123, 7.700e-3, 1e-4},
                              {8821, VIS, LIQUID, 1173.16, 6.096e-3, 1e-4},
                              {5121, RHO, LIQUID, 1030, 1.47047, 1e-6},
                              {5121, DLL, LIQUID, 1070, 4.123160e-3, 1e-6}});
  EXPECT_NEAR(0.0, valueAt(p233().at(5121, DLL, LIQUID), DLL, 1030), 2e-11);
}

// The expansion keeps to each density more closely than the family's
// bounds: dL/L within 7.8e-9 of the cube-root relation, the mean
// coefficient within 5e-6 of dL/L / (T - x0), every coefficient the cubic's
// derivative.
TEST(SaltMix2P233, ExpansionFollowsEachDensity) {
  expectExpansionAsTheCompilationComputed(p233(), carbonates(), {}, {7.8e-9, 5e-6, 1e-8, 0});
  expectDecimals(p233(), RHO, 6);
  for (int p : {DLL, MTE, CTE, VIS}) expectDecimals(p233(), p, 8);
}
