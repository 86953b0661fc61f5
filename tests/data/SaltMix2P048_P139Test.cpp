// zDefine2SaltMixP139: the caesium nitrate - lithium nitrite and the first
// caesium nitrate - lithium nitrate melts, each group after a separator,
// every set the compilation's; its table of counts, the groups that follow
// the potassium nitrate melts of the class before, the estimated sets,
// compositions built from the atom amounts, values worked from the texts,
// ranges, the expansion (the 25 mol % melt's mean coefficient to seven
// digits) and the way the melts run with their CsNO3 content.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P134_Support.h"

using namespace SaltMix2P134Test;

namespace {

const Mixtures& p139() {
  static const Mixtures m(139, 139, 91);
  return m;
}

// Each group in order of its CsNO3 content.
const std::vector<long> LINO2 = {7405, 7406, 7407, 7408, 7409, 7410, 7411, 7412, 7413};
const std::vector<long> LINO3 = {4450, 4451, 6342, 4452, 4453, 4454};

}  // namespace

TEST(SaltMix2P139, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(139, {-1, 2, 2, 2, 2, 2, 2, 2, 2, 2,
                          -1, 8, 8, 8, 8, 8, 8});
  expectIds(p139(), joined({{-1}, LINO2, {-1}, LINO3}));
  expectHoldsAll(p139(), {"-", "P", "P", "P", "P", "P", "P", "P", "P", "P",
                          "-", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS"});
  // clang-format on
  expectSeparatorsBetweenGroups(p139());
}

// The class opens with the separator after the potassium nitrate melts
// that close the class before.  The separator between its own groups names
// potassium too, as the compilation's tables have it.
TEST(SaltMix2P139, ASeparatorFollowsThePotassiumNitrateMeltsOfTheClassBefore) {
  expectOpensWithSeparatorAfter(139, 4449);
  const std::string between = str(p139().record(10).getElementFamily());
  EXPECT_EQ(0u, between.find("SALTS K ")) << between;
}

TEST(SaltMix2P139, NotesSourcesAndVersions) {
  expectNotedSets(p139(), RHO, {6342});
  expectNotedSets(p139(), ST, {4450, 4451, 4452, 4453});
  expectNotedSets(p139(), RES, {4450, 4451, 4452, 4453, 4454});
  expectNotedSets(p139(), VIS, {4450, 6342, 4452, 4454});
  expectExpansionFromDensity(p139(), {LINO3.begin(), LINO3.end()});
  expectMeasuredOn(p139(), {});
  expectEutectics(p139(), {});
  expectVersionsAndSources(p139(), {{"878", 66}}, {{"1988", 66}});
}

// Nitrogen stays at 100 in every melt; oxygen is 200 plus the CsNO3 amount
// with LiNO2 and 300 with LiNO3.
TEST(SaltMix2P139, CompositionsFollowTheAtomAmounts) {
  for (long uid : joined({LINO2, LINO3})) {
    SCOPED_TRACE(uid);
    const Material& m = p139().byId(uid);
    expectCompositionOf(str(m.getComposition()), str(m.getFullName()));
  }
  expectAtomAmounts(p139(), 4450, {{"Cs", 10}, {"N", 100}, {"O", 300}, {"Li", 90}});
  EXPECT_NEAR(81.54, p139().byId(4450).getMolecularWeight(), 1e-9);
  expectAtomAmounts(p139(), 7405, {{"Cs", 10}, {"N", 100}, {"O", 210}, {"Li", 90}});
}

TEST(SaltMix2P139, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p139(), {{7405, SIGMA, LIQUID, 510, 60.416, 1e-4},
                              {7405, RES, LIQUID, 510, 0.0165518, 1e-5},
                              {4450, RHO, LIQUID, 635, 1.88627225, 1e-9},
                              {4450, RHO, LIQUID, 740, 1.811759, 1e-9},
                              {4450, ST, LIQUID, 600, 0.107712, 1e-9},
                              {4450, VIS, LIQUID, 600, 3.27817e-3, 1e-5},
                              {4450, DLL, LIQUID, 740, 0.0135254, 1e-5}});
  EXPECT_NEAR(0, valueAt(p139().at(4450, DLL, LIQUID), DLL, 635), 1e-9);
}

TEST(SaltMix2P139, EveryPairIsAnArrheniusLine) {
  expectPairsOfFit(p139(), joined({LINO2, LINO3}), EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS);
}

TEST(SaltMix2P139, EachSetKeepsItsOwnRange) {
  expectRanges(p139(), {{7405, SIGMA, 505, 520},
                        {7409, RES, 415, 640},
                        {7413, SIGMA, 700, 730},
                        {4450, RHO, 635, 740},
                        {4450, ST, 590, 738.16},
                        {4450, SIGMA, 576, 673.16},
                        {4450, VIS, 540, 690},
                        {4451, RES, 572, 658.16},
                        {4451, ST, 610, 695},
                        {6342, SIGMA, 570, 650},
                        {6342, DLL, 575, 710},
                        {4452, RES, 562, 648.16},
                        {4452, ST, 603, 673.16},
                        {4453, SIGMA, 546, 644.3},
                        {4453, MTE, 530, 725},
                        {4454, RES, 541, 643.16},
                        {4454, VIS, 533, 690},
                        {4454, CTE, 515, 695}});
}

TEST(SaltMix2P139, ExpansionFollowsEachDensity) { expectDerivedExpansion(p139(), LINO3); }

// CsNO3 makes molten LiNO3 denser and, up to 40 mol %, a little more
// fluid.
TEST(SaltMix2P139, TheMeltsRunAsTheirCsNO3ContentGoes) {
  expectRunsAlong(p139(), LINO3, RHO, 650, 1);
  expectRunsAlong(p139(), {4450, 4451, 6342, 4452, 4453}, VIS, 600, -1);
}
