// zDefine2SaltMixP178: the potassium chloride - magnesium chloride melts
// from 39.8 to 56.1 mol % KCl, going on with their group from the class
// before and into the class after; its table of counts, notes, sources and
// versions, the sets measured on neighbouring melts (the 1981
// compilation's named with one decimal), values worked from the texts,
// ranges, the expansion and the digits of its texts, and the way the melts
// run with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/SaltMix2P178_Support.h"

using namespace SaltMix2P178Test;

namespace {

const Mixtures& p178() {
  static const Mixtures m(178, 178, 91);
  return m;
}

// In order of their KCl content.
const std::vector<long> MGCL2 = {6404, 7781, 8779, 4694, 6405, 4695, 7782, 7783, 8780};
// The densities measured (the others estimated from the neighbouring
// melts), printed with nine digits in their mean coefficient.
const std::vector<long> MEASURED_DENSITY = {4694, 4695};
// The 46.5 mol % KCl melt, a quartic dL/L.
constexpr long QUARTIC = 4694;

}  // namespace

TEST(SaltMix2P178, AppendsItsRecordsInOrder) {
  expectClassCounts(178, {9, 9, 8, 8, 8, 10, 9, 8, 8});
  expectIds(p178(), MGCL2);
  expectHoldsAll(p178(), {"DKPQS", "DPS", "DPVS", "DPVS", "DPVS", "DKPVQS", "DPVQS", "DPVS", "DPVS"});
}

// No separator: the class goes on with the group the class before opens
// and leaves it open for the class after, in rising KCl content.
TEST(SaltMix2P178, TheGroupRunsThroughTheClass) {
  expectSeparatorsBetweenGroups(p178());
  EXPECT_FALSE(isSeparator(p178().record(0)));
  expectRisingFirstSalt(p178(), MGCL2);
  for (long uid : MGCL2) {
    EXPECT_EQ("KCl", firstSalt(p178().byId(uid))) << uid;
    EXPECT_EQ("MgCl2", secondSalt(p178().byId(uid))) << uid;
  }
}

TEST(SaltMix2P178, NotesSourcesAndVersions) {
  expectNotedSets(p178(), RHO, {6404, 7781, 8779, 6405, 7782, 7783, 8780});
  expectNotedSets(p178(), RES, {6404, 8779, 4694, 4695, 8780});
  expectNotedSets(p178(), VP, {}, {7782});
  expectNotedSets(p178(), ST, {7781, 8779, 4694, 4695, 7782, 7783, 8780});
  expectNotedSets(p178(), VIS, {4694, 6405, 7782, 7783});
  expectExpansionFromDensity(p178(), {MGCL2.begin(), MGCL2.end()});
  // The 1981 compilation's sets are measured on melts it names with one
  // decimal (40.0 and 60.0 for 40 and 60 mol %); the 51.2 mol % KCl vapour
  // pressure on the record's own.
  expectMeasuredOn(p178(), {{6404, TC, 40, false},
                            {6404, VP, 40.9, false},
                            {6405, RES, 48, true},
                            {4695, TC, 50, false},
                            {4695, VIS, 50.1, true},
                            {4695, VP, 50.6, false},
                            {7781, HCAP, 41.8, false},
                            {7781, SPH, 41.8, false}});
  expect1981Sets(p178(), {6404, 4695}, {6404, 4695, 7782});
  expect1981HeatCapacities(p178(), {7781});
  expectEutectics(p178(), {{7781, 470}});
  expectVersionsAndSources(p178(), {{"878", 70}, {"990", 7}}, {{"1988", 70}, {"1981", 7}});
}

// A pair without a base note: the resistivity says only that it is the
// reciprocal, the conductivity carries no note.
TEST(SaltMix2P178, PairsWithoutABaseNote) { expectPairsWithoutABaseNote(p178(), {7781, 7782, 7783}); }

TEST(SaltMix2P178, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p178(), {{6404, RES, LIQUID, 900, 9.6435e-3, 1e-4},
                              {6404, SIGMA, LIQUID, 900, 103.70, 1e-4},
                              {6404, RHO, LIQUID, 1060, 1.5994658, 1e-7},
                              {6404, DLL, LIQUID, 1130, 0.0082886, 1e-4},
                              {6404, MTE, LIQUID, 1130, 1.18408e-4, 1e-5},
                              {6404, MTE, LIQUID, 1060, 1.16472e-4, 1e-5},
                              {6404, CTE, LIQUID, 1060, 1.16472e-4, 1e-5},
                              {6404, VP, LIQUID, 1280, 11.40, 1e-3},
                              {6404, ST, LIQUID, 1011, 0.0767545, 1e-6},
                              // Per gram of 41.2 mol % KCl (86.69908 g/mol), not of the 41.8 it was measured on.
                              {7781, HCAP, LIQUID, 650, 19.9, 1e-9},
                              {7781, SPH, LIQUID, 650, 19.9 / 86.69908, 1e-9}});
}

TEST(SaltMix2P178, EachSetKeepsItsOwnRange) {
  expectOneRange(p178(), {7781, 8779, 4694, 6405, 4695, 7782, 7783, 8780}, RES, 830, 1020);
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p178(), {6404, 7781, 8779, 4694}, p, 1060, 1130);
    expectOneRange(p178(), {7782, 7783, 8780}, p, 1080, 1140);
  }
  expectRanges(p178(), {{6404, RES, 835, 1020},
                        {6404, TC, 780, 800},
                        {6404, VP, 1280, 1412},
                        {6405, RHO, 1080, 1130},
                        {4695, CTE, 1080, 1170},
                        {4695, TC, 780, 815},
                        {4695, VP, 1358, 1429},
                        {7782, VP, 1314, 1426},
                        {7781, HCAP, 608, 700},
                        {7781, SPH, 608, 700},
                        {6404, ST, 1011, 1129},
                        {7781, ST, 1012, 1127},
                        {7782, ST, 1021, 1123.16},
                        {8780, ST, 1028, 1134},
                        {8779, VIS, 970, 1060},
                        {4695, VIS, 980, 1150},
                        {7783, VIS, 921, 1077},
                        {8780, VIS, 900, 1050}});
}

// The thermal conductivities and the heat capacity lie below every density
// range of the class, the vapour pressures above it.
TEST(SaltMix2P178, TheCompilationsOf1981LieOutsideTheDensityRanges) { expect1981SetsOutsideTheDensityRanges(p178()); }

// dL/L within 1.5e-7 of the cube-root relation and the mean coefficient
// within 1.2e-4 of it; the quartic's coefficient the cubic's derivative,
// within 2.4e-4 of the quartic's slope.
TEST(SaltMix2P178, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p178(), 1.5e-7, 1.2e-4);
  expectExpansionWithinComputedBounds(p178(), MGCL2, 1.5e-7, 1e-6);
  std::map<long, int> degrees;
  for (long uid : MGCL2) degrees[uid] = 3;
  degrees[QUARTIC] = 4;
  expectExpansionDegrees(p178(), degrees);
  expectMeanCoefficientDigits(p178(), MGCL2);
  expectDecimals(p178(), RHO, 6);
  expectDecimals(p178(), MTE, 6, {{MEASURED_DENSITY[0], 8}, {MEASURED_DENSITY[1], 8}});
  for (int p : {DLL, CTE, RES, SIGMA, VIS}) expectDecimals(p178(), p, 8);
  expectDecimals(p178(), ST, 6);
  for (int p : {TC, VP, HCAP, SPH}) expectDecimals(p178(), p, 9);
}

// KCl makes the melts lighter, more fluid and, at the top of the pairs'
// range, better conducting, and raises their surface tension.
TEST(SaltMix2P178, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p178(), MGCL2, RHO, 1100, -1);
  expectRunsAlong(p178(), MGCL2, SIGMA, 1020, 1);
  expectRunsAlong(p178(), MGCL2, ST, 1070, 1);
  expectRunsAlong(p178(), {8779, 4694, 6405, 4695, 7782, 7783, 8780}, VIS, 1020, -1);
}
