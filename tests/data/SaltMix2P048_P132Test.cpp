// zDefine2SaltMixP132: the caesium chloride - zinc chloride melts from 1.38
// to 28.6 mol % CsCl, every density, conductance and viscosity the
// compilation's; its table of counts, the group that runs on from the
// class before, notes and sources, the pair measured on a neighbouring
// melt, values worked from the texts (ln y sextics and Arrhenius lines),
// ranges, the expansion (quartic dL/L from 14.8 mol % on) and the way the
// melts run with their CsCl content.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P095_Support.h"

using namespace SaltMix2P095Test;

namespace {

const Mixtures& p132() {
  static const Mixtures m(132, 132, 91);
  return m;
}

// In order of their CsCl content, as the class appends them.
const std::vector<long> MELTS = {4402, 7354, 4403, 7355, 4404, 8756, 4405, 8757, 7356, 8758, 4406};
const std::vector<long> WITH_PAIR = {7354, 7355, 4405, 8757, 7356, 8758, 4406};
const std::vector<long> LN_Y = {7354, 7355};
const std::vector<long> QUARTIC = {4405, 8757, 7356, 8758, 4406};
const std::vector<long> WITH_VISCOSITY = {7355, 4404, 8756, 4405, 8757, 7356, 8758, 4406};

}  // namespace

TEST(SaltMix2P132, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(132, {4, 6, 4, 7, 5, 5, 7, 7, 7, 7, 7});
  expectIds(p132(), MELTS);
  expectHoldsAll(p132(), {"D", "DP", "D", "DPV", "DV", "DV", "DPV", "DPV", "DPV", "DPV", "DPV"});
  // clang-format on
  expectSeparatorsBetweenGroups(p132());
}

// The zinc chloride group the class before opens with its 0.62 mol % melt
// goes on here without a separator between the classes.
TEST(SaltMix2P132, TheZincChlorideGroupRunsOnFromTheClassBefore) {
  const Mixtures both(131, 132);
  const long first = both.count() - p132().count();
  EXPECT_EQ(4401, both.record(first - 1).getUniqueID());
  expectSeparatorsBetweenGroups(both);
  expectRunsAlong(both, {4401, 4402, 7354, 4403}, RHO, 700, 1);
}

TEST(SaltMix2P132, NotesSourcesAndVersions) {
  expectNotedSets(p132(), RHO, {7354, 7355, 8756, 8757, 7356, 8758});
  expectNotedSets(p132(), VIS, {7355, 4404, 4405, 7356, 4406});
  expectNotedSets(p132(), RES, {8757, 8758, 4406});
  expectExpansionFromDensity(p132(), {MELTS.begin(), MELTS.end()});
  expectMeasuredOn(p132(), {{4405, RES, 15.1, true}});
  expectEutectics(p132(), {});
  expectVersionsAndSources(p132(), {{"878", 66}}, {{"1988", 66}});
}

// Both sets of a pair hold one text, range and fit; the resistivity's note
// adds that it is the reciprocal to the conductivity's.
TEST(SaltMix2P132, EachPairHoldsOneTextTwice) {
  for (long uid : WITH_PAIR) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = p132().at(uid, RES, LIQUID);
    const BlockOfData& sigma = p132().at(uid, SIGMA, LIQUID);
    EXPECT_EQ(str(rho.getEquation(0)), str(sigma.getEquation(0)));
    EXPECT_EQ(low(rho), low(sigma));
    EXPECT_EQ(high(rho), high(sigma));
    EXPECT_EQ(rho.getEquationType(), sigma.getEquationType());
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getResistivityFromConductivityNote(RES, sigma.getNote())),
              str(rho.getNote()));
    const bool lnY = rho.getEquationType() == EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y;
    EXPECT_EQ(uid == 7354 || uid == 7355, lnY);
  }
}

// The pair of the 14.8 mol % melt was measured on 15.1 mol % CsCl; the
// melt keeps the composition of its own name.
TEST(SaltMix2P132, TheNeighbourOfTheFifteenPerCentMelt) {
  const Material& m = p132().byId(4405);
  expectCompositionOf(str(m.getComposition()), str(m.getFullName()));
  const std::string on = str(p132().at(4405, SIGMA, LIQUID).getComposition());
  EXPECT_NEAR(15.1, listBefore(on, " (mol %)").at("CsCl"), 1e-9);
  EXPECT_EQ(on, str(p132().at(4405, RES, LIQUID).getComposition()));
  EXPECT_EQ("", str(p132().at(4405, VIS, LIQUID).getComposition()));
  EXPECT_EQ("", str(p132().at(4405, RHO, LIQUID).getComposition()));
}

TEST(SaltMix2P132, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p132(), {{4402, RHO, LIQUID, 700, 2.478639, 1e-7},
                              {7354, RES, LIQUID, 700, 0.166073, 1e-5},
                              {7354, SIGMA, LIQUID, 700, 6.02143, 1e-5},
                              {4405, RES, LIQUID, 700, 0.0536133, 1e-5},
                              {4405, SIGMA, LIQUID, 700, 18.6521, 1e-5},
                              {4406, SIGMA, LIQUID, 600, 13.15, 1e-3},
                              {7355, VIS, LIQUID, 600, 0.2807, 1e-3},
                              {4402, DLL, LIQUID, 760, 0.01166376, 1e-6},
                              {4402, MTE, LIQUID, 760, 7.289848e-5, 1e-6},
                              {4402, CTE, LIQUID, 760, 7.461198e-5, 1e-6}});
}

// At the ends of their ranges the ln y pairs lie between 0.013 and
// 1.14 ohm m and the Arrhenius pairs between 0.0025 and about 0.19 ohm m
// (0.192 for the 14.8 mol % melt at 570 K), the resistivity falling as the
// melt warms.
TEST(SaltMix2P132, ResistivitiesFallWithinTheirBounds) {
  for (long uid : WITH_PAIR) {
    SCOPED_TRACE(uid);
    const BlockOfData& d = p132().at(uid, RES, LIQUID);
    const bool lnY = uid == 7354 || uid == 7355;
    double last = 1e30;
    for (double T = low(d); T <= high(d) + 1e-9; T += (high(d) - low(d)) / 20) {
      const double r = valueAt(d, RES, T);
      EXPECT_LT(r, last) << T;
      last = r;
    }
    for (double T : {low(d), high(d)}) {
      EXPECT_GE(valueAt(d, RES, T), lnY ? 0.013 : 0.0025) << T;
      EXPECT_LE(valueAt(d, RES, T), lnY ? 1.14 : 0.2) << T;
    }
  }
}

TEST(SaltMix2P132, EachSetKeepsItsOwnRange) {
  expectRanges(p132(), {{4402, RHO, 600, 760},
                        {7354, DLL, 600, 760},
                        {7354, SIGMA, 590, 870},
                        {4403, CTE, 580, 860},
                        {7355, MTE, 580, 760},
                        {7355, VIS, 592, 723.16},
                        {4404, VIS, 585, 707},
                        {8756, VIS, 576, 688.16},
                        {4405, RES, 570, 870},
                        {4405, VIS, 568, 669},
                        {8757, SIGMA, 554, 870},
                        {8757, VIS, 555, 638.16},
                        {7356, VIS, 554, 632},
                        {8758, VIS, 549, 596},
                        {4406, RHO, 560, 880},
                        {4406, VIS, 548, 597}});
}

TEST(SaltMix2P132, ExpansionFollowsEachDensity) {
  expectExpansionAsPrinted(p132(), {QUARTIC.begin(), QUARTIC.end()});
  // The mean coefficient of the widest range (560 - 880 K) keeps within
  // 3.5e-5 of the expansion it stands for, 1.3e-6 at 880 K.
  expectExpansionWithinComputedBounds(p132(), MELTS, 3.0e-7, 1.3e-6);
  std::map<long, int> degrees;
  for (long uid : MELTS) degrees[uid] = 3;
  for (long uid : QUARTIC) degrees[uid] = 4;
  expectExpansionDegrees(p132(), degrees);
  expectCoefficientNearDerivative(p132(), QUARTIC, 2e-8);
  expectMeanCoefficientDigits(p132(), MELTS);
}

// CsCl makes molten ZnCl2 denser, raises its conductance and lowers its
// viscosity step by step.
TEST(SaltMix2P132, TheMeltsRunAsTheirCsClContentGoes) {
  expectRunsAlong(p132(), MELTS, RHO, 700, 1);
  expectRunsAlong(p132(), WITH_PAIR, SIGMA, 700, 1);
  expectRunsAlong(p132(), WITH_VISCOSITY, VIS, 592, -1);
}
