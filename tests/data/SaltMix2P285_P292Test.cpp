// zDefine2SaltMixP292: the sodium chloride - sodium nitrate melts from 4
// to 11 mol % NaCl, going on with the group the class before opens and
// going on in the class after, the 5 mol % melt the eutectic.  Its table
// of counts, the group across both bounds, the melts each pair and
// viscosity was measured on, notes, sources and versions, the atoms,
// ranges, values worked from the quoted texts, the way the melts run and
// the expansion of each density; the revised viscosities carry viscosity
// lines of their own, not their pairs' texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/SaltMix2P285_Support.h"

using namespace p285;

namespace {

const Mixtures& p292run() {
  static const Mixtures m(292, 292, 10);
  return m;
}

const std::vector<long> NITRATE = {5499, 8243, 5500, 8244, 5501, 5502, 5503, 8245, 5504, 8246};
const std::vector<long> ESTIMATED = {8243, 8244, 8245, 8246};

}  // namespace

TEST(SaltMix2P292, AppendsItsRecordsInOrder) {
  expectClassCounts(292, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
  expectIds(p292run(), NITRATE);
  expectHoldsAll(p292run(), std::vector<std::string>(10, "DPV"));
  expectNoSetsOf(p292run(), NITRATE, {ST, TC, VP});
}

// No separator on either side: the melts go on from the class before's
// 3.09 mol % NaCl and on into the class after.
TEST(SaltMix2P292, ItsGroupRunsAcrossBothBounds) {
  expectOpensWithTheGroupBefore(292);
  if (DataTest::isRegistered(classNames(291, 291)[0])) expectGroupRunsOnFrom(292, 5498);
  expectEndsWithTheGroupAfter(292);
}

// Five pairs are the data of neighbouring melts, each named in its notes;
// the viscosity of 6.98 mol % carries its pair's melt with the estimate's
// note, that of 9.9 mol % the data of 10 mol % with the bare "data for"
// note.
TEST(SaltMix2P292, TheMeltsEachSetWasMeasuredOn) {
  expectMeasuredOn(p292run(), {{5499, RES, 3.96, true},
                               {5501, RES, 5.96, true},
                               {5502, RES, 7.05, true},
                               {5502, VIS, 7.05, false},
                               {5503, RES, 8.01, true},
                               {5504, RES, 9.97, true},
                               {5504, VIS, 10, true}});
  EXPECT_EQ("data for 10 NaCl - 90 CC(NaNO3)CC (mol %)", str(p292run().at(5504, VIS, LIQUID).getNote()));
  EXPECT_EQ(ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS.text(),
            str(p292run().at(5502, VIS, LIQUID).getNote()));
  EXPECT_EQ(str(p292run().at(5502, SIGMA, LIQUID).getComposition()),
            str(p292run().at(5502, VIS, LIQUID).getComposition()));
}

// The estimates from the neighbouring melts: four densities (their
// expansion noted as calculated from the density alone), the pair of the
// eutectic and six viscosities without a composition; the revised
// viscosities carry "878 952".
TEST(SaltMix2P292, NotesSourcesAndVersions) {
  expectNotedSets(p292run(), RHO, {ESTIMATED.begin(), ESTIMATED.end()});
  expectNotedSets(p292run(), RES, {5500});
  expectNotedSets(p292run(), VIS, {8243, 5500, 8244, 8245, 8246});
  expectExpansionFromDensity(p292run(), {NITRATE.begin(), NITRATE.end()});
  expectVersionsAndSources(p292run(), {{"878", 67}, {"878 952", 3}}, {{"1988", 70}});
  for (long uid : {5502, 5503, 8245}) EXPECT_EQ("878 952", str(p292run().at(uid, VIS, LIQUID).getAddEditHistoryVersionStr())) << uid;
  expectLiquidIdentifiers(p292run());
}

// The eutectic melts at 297 C, stored in kelvin, and says so; no other
// record carries a melting point or a note.
TEST(SaltMix2P292, TheEutectic) {
  expectEutectics(p292run(), {{5500, 297}});
  for (long uid : NITRATE)
    EXPECT_EQ(uid == 5500 ? "eutectic composition" : "", str(p292run().byId(uid).getMaterialNote())) << uid;
}

// Every name wraps the pair in the markup; each melt's atoms are the two
// salts' (Na 100 throughout).
TEST(SaltMix2P292, NamesAndAtoms) {
  EXPECT_EQ("CC(4.34 NaCl - 95.66 NaNO3)CC (mol %)", str(p292run().byId(8243).getFullName()));
  expectAtomsPer100Mol(p292run(), {{5499, {{"Na", 100}, {"Cl", 4}, {"N", 96}, {"O", 288}}},
                                   {8243, {{"Na", 100}, {"Cl", 4.34}, {"N", 95.66}, {"O", 286.98}}},
                                   {5502, {{"Na", 100}, {"Cl", 6.98}, {"N", 93.02}, {"O", 279.06}}},
                                   {8246, {{"Na", 100}, {"Cl", 11}, {"N", 89}, {"O", 267}}}});
}

// The eutectic's pair and the revised viscosities of 6.98 and 9.2 mol %
// end at 724 K, their densities at 723.16 K; 11 mol % holds three ranges.
TEST(SaltMix2P292, EachSetKeepsItsOwnRange) {
  expectRanges(p292run(), {{5499, RHO, 620, 720}, {5499, RES, 600, 720}, {5499, VIS, 583, 723.16},
                           {5500, RHO, 598, 723.16}, {5500, SIGMA, 598, 724}, {5500, VIS, 582, 722},
                           {8244, VIS, 581, 722}, {5502, VIS, 598, 724}, {5503, VIS, 600, 720},
                           {5503, RES, 600, 720}, {8245, VIS, 598, 724}, {5504, RES, 620, 720},
                           {5504, CTE, 598, 723.16}, {8246, RHO, 660, 720}, {8246, RES, 648, 723.16},
                           {8246, VIS, 634, 722}});
}

// Worked from the quoted texts of 4 mol %: 1.8806 g/cm3 at 620 K, 1.31
// S/cm at 650 K, 2.73 mPa s at 620 K; the estimate of 4.34 mol % 1.8805
// g/cm3 at 620 K.
TEST(SaltMix2P292, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p292run(), {{5499, RHO, LIQUID, 620, 1.880584, 1e-7},
                                 {5499, SIGMA, LIQUID, 650, 1 / std::exp(1409.5415 / 650 - 7.04388454), 1e-9},
                                 {5499, VIS, LIQUID, 620, std::exp(1682.08975 / 620 - 8.61611338), 1e-9},
                                 {8243, RHO, LIQUID, 620, 1.8804582, 1e-9}});
}

// A viscosity line is no conductance line: the revised viscosities carry
// neither their pairs' texts nor their activations, and flow at a few
// mPa s (a resistivity's line would give three times that).
TEST(SaltMix2P292, TheRevisedViscositiesAreViscosityLines) {
  for (long uid : {5502, 5503, 8245}) {
    SCOPED_TRACE(uid);
    const BlockOfData& vis = p292run().at(uid, VIS, LIQUID);
    const BlockOfData& pair = p292run().at(uid, RES, LIQUID);
    EXPECT_NE(str(pair.getEquation(0)), str(vis.getEquation(0)));
    EXPECT_NE(powerTerms(pair.getEquation(0)).at(1), powerTerms(vis.getEquation(0)).at(1));
    EXPECT_NEAR(3.0e-3, valueAt(vis, VIS, 620), 0.2e-3);
  }
}

// As NaCl is added the melts grow a little lighter, conduct a little more
// and flow a little more slowly, on from the class before's; the pairs
// lie on one line in mol % of the melts they were measured on.
TEST(SaltMix2P292, TheMeltsRunWithTheirMakeUp) {
  // (The 4 mol % melt's printed line falls more steeply than the others.)
  expectRunsAlong(p292run(), {5500, 5501, 5502, 5503, 5504}, RHO, 680, -1);
  expectRunsAlong(p292run(), NITRATE, SIGMA, 680, 1);
  expectRunsAlong(p292run(), NITRATE, VIS, 680, 1);
  expectRunsAlongFromTheClassBefore(292, {5497, 5498, 5499, 8243}, SIGMA, 680, 1);
  expectArrheniusAlongMolPercent(p292run(), SIGMA, {{5501, 5.96}, {5502, 7.05}, {5503, 8.01}, {5504, 9.97}}, 650);
  expectPairFits(p292run(), {});
}

// Every dL/L is a cubic (the 4 mol % melt's quoted, the others derived),
// each within the bounds the correlations' keeps.
TEST(SaltMix2P292, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p292run(), NITRATE, {});
  expectExpansionWithinTheBounds(p292run(), NITRATE);
  expectDecimals(p292run(), RHO, 6, {{8243, 8}, {8244, 8}, {8245, 8}, {8246, 8}});
  for (int p : {DLL, MTE, CTE, RES, VIS}) expectDecimals(p292run(), p, 8);
}
