// zDefine2SaltMixP175: the potassium chloride - lithium chloride melts
// from 29.64 to 85 mol % KCl going on from the class before, every set the
// compilation's but the 41.2 mol % KCl melt's hot-wire thermal
// conductivity; its table of counts, the group that runs on from the class
// before, notes, sources and versions, the sets measured on a neighbouring
// melt, the melting point, the estimated densities between their
// neighbours (and the next class's beyond them), values worked from the
// texts, ranges, the expansion and the digits of its texts, and the way
// the melts run with their KCl content.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P134_Support.h"
#include "data/SaltMix2P166_Support.h"

using namespace SaltMix2P166Test;

namespace {

const Mixtures& p175() {
  static const Mixtures m(175, 175, 91);
  return m;
}

// In order of their KCl content.
const std::vector<long> LICL = {4666, 6381, 8778, 4667, 6382, 4668, 6383, 6384, 4669, 6385};
// Those with a density: all but the 50 mol % KCl melt.
const std::vector<long> WITH_DENSITY = {4666, 6381, 8778, 4667, 4668, 6383, 6384, 4669, 6385};
// The lithium chloride melts of the class before.
const std::vector<long> BEFORE = {6379, 4665, 8777, 6380};
// The 41.2 mol % KCl melt, melting at 630.15 K, with the thermal
// conductivity measured on 41.8 mol % KCl.
constexpr long MELTING = 4667;
// The 80.04 mol % KCl melt, whose dL/L is a quartic with a coefficient of
// expansion of its own.
constexpr long QUARTIC = 4669;

}  // namespace

TEST(SaltMix2P175, AppendsItsRecordsInOrder) {
  expectClassCounts(175, {8, 8, 8, 9, 4, 8, 8, 8, 8, 8});
  expectIds(p175(), LICL);
  expectHoldsAll(p175(), {"DPVS", "DPVS", "DPVS", "DKPVS", "PVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS"});
  expectSeparatorsBetweenGroups(p175());
  expectRisingFirstSalt(p175(), LICL);
  SaltMix2P134Test::expectAtomAmounts(p175(), 4666, {{"K", 29.64}, {"Cl", 100}, {"Li", 70.36}});
  SaltMix2P134Test::expectAtomAmounts(p175(), MELTING, {{"K", 41.2}, {"Cl", 100}, {"Li", 58.8}});
  SaltMix2P134Test::expectAtomAmounts(p175(), 4668, {{"K", 59.55}, {"Cl", 100}, {"Li", 40.45}});
}

// The group goes on from the class before without a separator between the
// classes, KCl making each melt denser and less conducting; the viscosity
// passes through its lowest near 40 mol % KCl and rises from there toward
// molten KCl's; the surface tension falls up to 70 mol % KCl (those
// richer in KCl lie within 0.7 % of that melt's at 1000 K).
TEST(SaltMix2P175, TheLithiumGroupRunsOnFromTheClassBefore) {
  expectGroupRunsOnFrom(175, 6380);
  const Mixtures both(174, 175);
  const std::vector<long> first = joined({BEFORE, {4666, 6381, 8778}});
  expectRunsAlong(both, first, RHO, 860, 1);
  expectRunsAlong(both, first, VIS, 1000, -1);
  expectRunsAlong(both, first, ST, 880, -1);
  expectRunsAlong(both, joined({BEFORE, LICL}), RES, 860, 1);
  // Each density at a temperature within the ranges it is compared on.
  expectRunsAlong(p175(), {4666, 6381, 8778, MELTING, 4668}, RHO, 860, 1);
  expectRunsAlong(p175(), {4668, 6383, 6384, QUARTIC}, RHO, 1000, 1);
  expectRunsAlong(p175(), {QUARTIC, 6385}, RHO, 1100, 1);
  expectRunsAlong(p175(), {8778, MELTING, 6382, 4668, 6383, 6384, QUARTIC, 6385}, VIS, 1000, 1);
  expectRunsAlong(p175(), {4666, 6381, 8778, MELTING, 6382, 4668, 6383}, ST, 1000, -1);
  expectNamesMarkedUp(p175());
}

TEST(SaltMix2P175, NotesSourcesAndVersions) {
  expectNotedSets(p175(), RHO, {6381, 8778, 6383, 6384, 6385});
  expectNotedSets(p175(), ST, {4666, 8778, QUARTIC});
  expectNotedSets(p175(), RES, {6381, 8778, 6382, 6383, 6384, 6385});
  expectNotedSets(p175(), VIS, {4666, 6381, MELTING, 6384, 6385});
  expectExpansionFromDensity(p175(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectPairFits(p175(), {});
  expectVersionsAndSources(
      p175(), {{"878", 76}, {"980", 1}},
      {{"1988", 76}, {ReferencesInternationalJournalOfThermophysics::MOLTEN_SALTS_HOT_WIRE_IJTP_2022.text(), 1}});
  EXPECT_EQ("980", str(p175().at(MELTING, TC, LIQUID).getAddEditHistoryVersionStr()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, p175().at(MELTING, TC, LIQUID).getEquationType());
  EXPECT_EQ(0.0, p175().at(MELTING, TC, LIQUID).getRefTemperatureK());
}

// The thermal conductivity carries the composition it was measured on,
// 41.8 mol % KCl, its note naming the method; the 41.2 mol % KCl melt's
// surface tension that of 42 mol % KCl, and the 59.55 mol % KCl melt's
// surface tension and viscosity those of 60 mol % KCl, each named in its
// note.
TEST(SaltMix2P175, SetsMeasuredOnANeighbouringMelt) {
  expectMeasuredOn(p175(),
                   {{MELTING, TC, 41.8, false}, {MELTING, ST, 42, true}, {4668, ST, 60, true}, {4668, VIS, 60, true}});
  EXPECT_EQ(str(p175().at(4668, ST, LIQUID).getNote()), str(p175().at(4668, VIS, LIQUID).getNote()));
  EXPECT_EQ(str(p175().at(4668, ST, LIQUID).getComposition()), str(p175().at(4668, VIS, LIQUID).getComposition()));
  EXPECT_EQ("modified transient hot-wire method", str(p175().at(MELTING, TC, LIQUID).getNote()));
}

// The 41.2 mol % KCl melt alone melts at a stated temperature, 630.15 K,
// with no note; no other record carries a melting point or a note.
TEST(SaltMix2P175, OnlyThe41MolPercentMeltCarriesAMeltingPoint) {
  for (long i = 0; i < p175().count(); ++i) {
    const Material& m = p175().record(i);
    SCOPED_TRACE(m.getUniqueID());
    EXPECT_EQ(m.getUniqueID() == MELTING ? 630.15 : 0.0, m.getTmp());
    EXPECT_EQ("", str(m.getMaterialNote()));
  }
}

// The 20 and 21 mol % KCl melts of the class before lie on the line
// between the 18.23 and 29.64 mol % KCl melts' densities, the 31 and 40
// mol % KCl melts on that between 29.64 and 41.2 mol %, the 70 and 78
// mol % KCl melts on that between 59.55 and 80.04 mol %; the next class's
// 90 mol % KCl melt on the line through the 80.04 and 85 mol % melts.
TEST(SaltMix2P175, EstimatedDensitiesLieBetweenTheirNeighbours) {
  expectInterpolatedBetween(Mixtures(174, 175), 4665, 4666, {8777, 6380});
  expectInterpolatedBetween(p175(), 4666, MELTING, {6381, 8778});
  expectInterpolatedBetween(p175(), 4668, QUARTIC, {6383, 6384});
  expectInterpolatedBetween(Mixtures(175, 176), QUARTIC, 6385, {6386});
}

TEST(SaltMix2P175, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p175(), {{4666, RHO, LIQUID, 800, 1.588596, 1e-9},
                              {8778, ST, LIQUID, 800, 0.12405828, 1e-9},
                              {6381, RES, LIQUID, 800, 0.00418392553, 1e-8},
                              {4666, VIS, LIQUID, 1000, 0.00107975045, 1e-8},
                              {MELTING, TC, LIQUID, 900, 0.0052482348982, 1e-9},
                              {4668, RHO, LIQUID, 900, 1.57172, 1e-9},
                              {6382, SIGMA, LIQUID, 900, 231.06607045, 1e-8},
                              {6384, VIS, LIQUID, 1000, 0.00122932552, 1e-8}});
}

// Range ends such as 913.16, 938.16, 1008.16, 1078.16, 1098.16, 991.4 and
// 1071.4 K are kept as printed; the 70 and 78 mol % KCl melts' densities
// share one 20 K range.
TEST(SaltMix2P175, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p175(), {4666, 6381, 8778}, p, 740, 860);
    expectOneRange(p175(), {MELTING}, p, 680, 860);
    expectOneRange(p175(), {4668}, p, 860, 1000);
    expectOneRange(p175(), {6383, 6384}, p, 980, 1000);
    expectOneRange(p175(), {QUARTIC}, p, 980, 1120);
    expectOneRange(p175(), {6385}, p, 1060, 1120);
  }
  expectRanges(
      p175(),
      {{4666, ST, 788, 899},      {4666, RES, 730, 870},        {4666, VIS, 900, 1070},      {6381, ST, 780, 880},
       {6381, SIGMA, 723, 870},   {6381, VIS, 899, 1070},       {8778, VIS, 890, 1070},      {8778, ST, 682, 913.16},
       {8778, RES, 676, 870},     {MELTING, TC, 760, 1008.16},  {MELTING, ST, 660, 920},     {MELTING, SIGMA, 670, 870},
       {MELTING, VIS, 895, 1070}, {6382, ST, 780, 1020},        {6382, RES, 766, 938.16},    {6382, VIS, 930, 1070},
       {4668, ST, 880, 1020},     {4668, VIS, 920, 1070},       {4668, RES, 870, 1010},      {6383, ST, 920, 1060},
       {6383, SIGMA, 931, 1062},  {6383, VIS, 920, 1070},       {6384, ST, 980, 1060},       {6384, RES, 978, 1101},
       {6384, VIS, 960, 1078.16}, {QUARTIC, ST, 991.4, 1071.4}, {QUARTIC, SIGMA, 990, 1110}, {QUARTIC, VIS, 970, 1080},
       {6385, ST, 1020, 1100},    {6385, RES, 1010, 1130},      {6385, VIS, 1000, 1098.16}});
}

// Each dL/L a cubic with its derivative as the coefficient, but the 80.04
// mol % KCl melt's, a quartic whose coefficient of its own lies within 2
// parts in 100,000 of its derivative (2.5e-9 of about 1.3e-4 per K).
TEST(SaltMix2P175, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p175(), 3.6e-7);
  expectExpansionWithinComputedBounds(p175(), WITH_DENSITY, 3.6e-7, 1e-6);
  std::map<long, int> degrees;
  for (long uid : WITH_DENSITY) degrees[uid] = uid == QUARTIC ? 4 : 3;
  expectExpansionDegrees(p175(), degrees);
  expectCoefficientNearDerivative(p175(), {QUARTIC}, 2.5e-9);
  expectMeanCoefficientDigits(p175(), WITH_DENSITY);
  expectDecimals(p175(), RHO, 6, {{8778, 8}});
  expectDecimals(p175(), MTE, 6, {{4666, 8}, {MELTING, 8}, {4668, 8}, {QUARTIC, 8}});
  for (int p : {DLL, CTE, RES, VIS}) expectDecimals(p175(), p, 8);
  expectDecimals(p175(), ST, 6);
  expectDecimals(p175(), TC, 9);
}
