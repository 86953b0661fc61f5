// zDefine2SaltMixP340: the lead chloride - thallium chloride melts from 66.7
// to 90 mol % PbCl2; after a separator, the lead chloride - zinc chloride
// melts from 3.1 to 90.3 mol % PbCl2; after a second, 48 mol % lead fluoride
// - lead oxide; after a third, 5 mol % lead molybdate - lead oxide.  Its
// table of counts, the separators, the atoms, notes and the sets measured on
// a neighbouring melt, ranges kept as they stand, values worked from the
// quoted texts, the melts along their composition and the expansion of each
// density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P332_Support.h"

using namespace p332;

namespace {

const Mixtures& melts() { return classRun(340); }

}  // namespace

TEST(SaltMix2P340, AppendsItsRecordsInOrder) {
  expectClassCounts(340, {6, 6, 6, 6, 2, 6, -1, 2, 2, 2, 2, 2, 6, 2, 2, 2, 2, -1, 1, -1, 7});
  expectIds(melts(), {8457, 5889, 8458, 5890, 8459, 5891, -1, 8460, 8461, 8462, 8463,
                      8464, 5892, 8465, 8466, 8467, 8468, -1, 8907, -1,   5894});
  expectHoldsAll(melts(), {"DP", "DP", "DP", "DP", "P", "DP", "-", "P", "P", "P",  "P",
                           "P",  "DP", "P",  "P",  "P", "P",  "-", "V", "-", "DPS"});
  expectOpensWithTheGroupBefore(340);
  expectEndsWithTheGroupAfter(340);
  // The zinc chloride melts but 49.8 mol % PbCl2 carry their pair alone, the
  // lead fluoride melt its viscosity alone.
  expectNoSetsOf(melts(), {8459, 8460, 8461, 8462, 8463, 8464, 8465, 8466, 8467, 8468}, {RHO, DLL, MTE, CTE, ST, VIS});
  expectNoSetsOf(melts(), {8907}, {RHO, DLL, MTE, CTE, ST, RES});
}

// Each separator names the salts on either side of it; each atom amount is
// the two salts' atoms added in 100 mol of the melt.
TEST(SaltMix2P340, ItsSeparatorsAndAtoms) {
  expectSeparatorNaming(melts().record(6), {"PbCl2", "TlCl", "ZnCl2", " Pb ", " Cl ", " Zn "});
  expectSeparatorNaming(melts().record(17), {"PbCl2", "ZnCl2", "PbF2", "PbO", " Pb ", " F ", " O "});
  expectSeparatorNaming(melts().record(19), {"PbF2", "PbO", "PbMoO4", " Pb ", " Mo ", " O "});
  expectAtomsPer100Mol(melts(), {{8457, {{"Pb", 66.7}, {"Cl", 166.7}, {"Tl", 33.3}}},
                                 {5891, {{"Pb", 90}, {"Cl", 190}, {"Tl", 10}}},
                                 {8460, {{"Pb", 3.1}, {"Cl", 200}, {"Zn", 96.9}}},
                                 {8468, {{"Pb", 90.3}, {"Cl", 200}, {"Zn", 9.7}}},
                                 {8907, {{"Pb", 100}, {"F", 96}, {"O", 52}}},
                                 {5894, {{"Pb", 100}, {"Mo", 5}, {"O", 115}}}});
}

// The sets the correlations estimated from the melts beside them, and those
// measured on a neighbouring melt, which carry its composition.
TEST(SaltMix2P340, NotesSourcesAndVersions) {
  expectClassOfTheLine(melts(), 64);
  expectNotedSets(melts(), RHO, {8457, 8458});
  expectNotedSets(melts(), ST, {});
  expectNotedSets(melts(), RES, {5889, 5890});
  expectNotedSets(melts(), VIS, {});
  expectMeasuredOn(melts(), {});
  // The pairs of 3.1 and 9.6 mol % PbCl2 are ln y as sextics of T, the
  // others Arrhenius lines.
  for (long uid : {8460L, 8461L}) {
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, melts().at(uid, RES, LIQUID).getEquationType()) << uid;
    EXPECT_EQ(6, powerTerms(melts().at(uid, SIGMA, LIQUID).getEquation(0)).rbegin()->first) << uid;
  }
  for (long uid : holding(melts(), RES))
    if (uid != 8460 && uid != 8461) {
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, melts().at(uid, SIGMA, LIQUID).getEquationType())
          << uid;
    }
}

// Each set keeps the range the correlations give it, whatever the
// density's range.
TEST(SaltMix2P340, EachSetKeepsItsOwnRange) {
  expectRanges(melts(), {{8457, SIGMA, 730, 970},
                         {5889, SIGMA, 730, 970},
                         {8458, SIGMA, 730, 970},
                         {5890, SIGMA, 730, 970},
                         {8459, SIGMA, 730, 970},
                         {5891, SIGMA, 780, 970},
                         {8460, SIGMA, 593, 853.16},
                         {8461, SIGMA, 593, 853.16},
                         {8462, SIGMA, 583, 903.16},
                         {8463, SIGMA, 593, 853.16},
                         {8464, SIGMA, 583, 863.16},
                         {5892, SIGMA, 613, 903.16}});
}

// Values worked out from the quoted texts (the conductivity the
// reciprocal of the resistivity text).
TEST(SaltMix2P340, ValuesWorkedFromTheTexts) {
  expectWorkedValues(melts(), {{8457, RHO, LIQUID, 720, 5.1022552, 1e-6},
                               {8457, SIGMA, LIQUID, 850, 147.420242, 1e-6},
                               {8457, RES, LIQUID, 730, 0.00908720467, 1e-6},
                               {8907, VIS, LIQUID, 1040, 0.350155487, 1e-6},
                               {5894, ST, LIQUID, 1350, 0.13585, 1e-6},
                               {5894, RHO, LIQUID, 1360, 7.052284, 1e-6}});
}

// Along each group the melts run with their composition.
TEST(SaltMix2P340, TheMeltsRunAlongTheirComposition) {
  expectRunsAlong(melts(), {8457, 5889, 8458, 5890, 8459, 5891}, SIGMA, 875, 1);
  expectRunsAlong(melts(), {8460, 8461, 8462, 8463, 8464, 5892, 8465, 8466, 8467, 8468}, SIGMA, 798, 1);
}

// The expansion the correlations worked from each density line.
TEST(SaltMix2P340, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(melts(), {8457, 5889, 8458, 5890, 5891, 5892, 5894}, {});
  expectExpansionOfItsDensityLine(melts(), {8457, 5889, 8458, 5890, 5891, 5892, 5894});
  for (int p : {RHO, ST}) expectDecimals(melts(), p, 6);
  for (int p : {DLL, CTE, VIS, RES}) expectDecimals(melts(), p, 8);
  expectDecimals(melts(), MTE, 8, {{8457, 6}, {8458, 6}});
}
