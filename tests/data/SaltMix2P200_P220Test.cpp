// zDefine2SaltMixP220: the potassium nitrate - sodium perchlorate melts at
// 50, 70 and 86 mol % KNO3, closing a group the class before opens, then
// the potassium nitrate - sodium nitrite melts from 10 to 75 mol % KNO3,
// six of them with the 1981 compilation's densities, whose group the class
// after goes on with.  Its table of counts, notes, sources,
// ranges, the atoms of the perchlorate melts, values worked from the
// texts, the expansion derived from each density and the digits of its
// texts.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P200_Support.h"

using namespace SaltMix2P200Test;

namespace {

const Mixtures& p220() {
  static const Mixtures m(220, 220, 19);
  return m;
}

const std::vector<long> PERCHLORATE = {5016, 5017, 5018};
// The sodium nitrite group in order of its KNO3 content: the correlations'
// melts interleave with the compilation's.
const std::vector<long> NANO2 = {5019, 18389, 5020,  18390, 5021,  18391, 5022, 18396,
                                 5023, 5024,  18392, 5025,  18393, 5026,  18394};
const std::vector<long> COMPILATION_1981 = {18389, 18390, 18391, 18392, 18393, 18394};
const std::vector<long> CORRELATIONS = {5016, 5017, 5018, 5019, 5020, 5021, 5022, 5023, 5024, 5025, 5026};
// Close to the reported eutectic, with the compilation's pair alone.
constexpr long NEAR_EUTECTIC = 18396;
// The compilation's conductance polynomials.
const std::vector<long> POLYNOMIAL_PAIRS = {18390, 18396, 18394};

}  // namespace

TEST(SaltMix2P220, AppendsItsRecordsInOrder) {
  std::vector<int> counts = {7, 7, 7, -1};
  std::vector<std::string> holds = {"DPV", "DPV", "DPV", "-"};
  for (long uid : NANO2) {
    counts.push_back(uid == NEAR_EUTECTIC ? 2 : 6);
    holds.push_back(uid == NEAR_EUTECTIC ? "P" : "DP");
  }
  expectClassCounts(220, counts);
  expectIds(p220(), joined({PERCHLORATE, {-1}, NANO2}));
  expectHoldsAll(p220(), holds);
  expectOpensWithTheGroupBefore(220);
  expectEndsWithTheGroupAfter(220);
  expectSeparatorsBetweenGroups(p220());
  expectNoSetsOf(p220(), joined({PERCHLORATE, NANO2}), {ST, TC, SH, TD});
  EXPECT_FALSE(isSeparator(p220().record(0)));
  expectRunsAlong(p220(), PERCHLORATE, RHO, 680, -1);
}

// The perchlorate melts pass five atoms, sodium and chlorine as many as
// the NaClO4, oxygen from both salts.
TEST(SaltMix2P220, TheMeltsAtoms) {
  expectAtomsPer100Mol(p220(), {{5016, {{"K", 50}, {"N", 50}, {"O", 350}, {"Na", 50}, {"Cl", 50}}},
                                {5017, {{"K", 70}, {"N", 70}, {"O", 330}, {"Na", 30}, {"Cl", 30}}},
                                {5018, {{"K", 86}, {"N", 86}, {"O", 314}, {"Na", 14}, {"Cl", 14}}},
                                {5019, {{"K", 10}, {"N", 100}, {"O", 210}, {"Na", 90}}}});
}

TEST(SaltMix2P220, NotesSourcesAndVersions) {
  expectNotedSets(p220(), RHO, {}, {COMPILATION_1981.begin(), COMPILATION_1981.end()});
  expectNotedSets(p220(), RES, {5016, 5019, 18389, 5021, 18391, 5023, 5024, 18392, 18393, 5026},
                  {POLYNOMIAL_PAIRS.begin(), POLYNOMIAL_PAIRS.end()});
  expectNotedSets(p220(), VIS, {});
  std::set<long> withDensity(CORRELATIONS.begin(), CORRELATIONS.end());
  withDensity.insert(COMPILATION_1981.begin(), COMPILATION_1981.end());
  expectExpansionFromDensity(p220(), withDensity);
  expectMeasuredOn(p220(), {});
  expectVersionsAndSources(p220(), {{"878", 69}, {"990", 38}}, {{"1988", 77}, {"1981", 30}});
  expectLiquidIdentifiers(p220());
  for (long uid : POLYNOMIAL_PAIRS)
    for (int p : {RES, SIGMA}) {
      EXPECT_EQ(ReferencesSalts::NSRDS_61_PT_4_1981.text(), str(p220().at(uid, p, LIQUID).getReference())) << uid;
      EXPECT_EQ("990", str(p220().at(uid, p, LIQUID).getAddEditHistoryVersionStr())) << uid;
    }
}

// The melt of 45 mol % KNO3 lies close to the eutectic the compilation
// reports at 46 mol % and melts at 141 C (414.15 K); no other record sets
// a melting point or a note.
TEST(SaltMix2P220, TheMeltCloseToTheReportedEutectic) {
  for (long i = 0; i < p220().count(); ++i) {
    const Material& m = p220().record(i);
    const bool near = m.getUniqueID() == NEAR_EUTECTIC;
    EXPECT_NEAR(near ? 141 + 273.15 : 0.0, m.getTmp(), 1e-9) << m.getUniqueID();
    EXPECT_EQ(near, str(m.getMaterialNote()).find("46 mol %") != std::string::npos) << m.getUniqueID();
  }
}

// The pair of 50 mol % KNO3 starts 8 K below its density's range and ends
// 4 K short of its top; the viscosities keep ranges of their own.
TEST(SaltMix2P220, EachSetKeepsItsOwnRange) {
  expectRanges(p220(), {{5016, RHO, 670, 710},
                        {5016, RES, 662, 706},
                        {5016, SIGMA, 662, 706},
                        {5016, VIS, 680, 710},
                        {5017, RHO, 630, 690},
                        {5017, VIS, 640, 710},
                        {5018, DLL, 590, 690},
                        {5018, VIS, 600, 700},
                        {5019, RHO, 535, 760},
                        {5019, RES, 623, 684},
                        {18389, RHO, 510, 770},
                        {18389, SIGMA, 623, 684},
                        {18390, RHO, 490, 770},
                        {18391, DLL, 450, 770},
                        {5023, RHO, 460, 760},
                        {18394, RES, 630, 690}});
  expectOneRange(p220(), POLYNOMIAL_PAIRS, RES, 630, 690);
}

TEST(SaltMix2P220, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p220(), {{5016, RHO, LIQUID, 700, 1.88504, 1e-6},
                              {5019, RHO, LIQUID, 600, 1.784798, 1e-6},
                              {5016, RES, LIQUID, 700, 1.128657e-2, 1e-5},
                              {5019, SIGMA, LIQUID, 650, 135.9156, 1e-5},
                              {5018, VIS, LIQUID, 650, 2.42153e-3, 1e-5}});
}

// The expansion keeps to each density: the correlations' cubic at 50
// mol % KNO3, that derived here for the others; every coefficient is its
// cubic's derivative.  Densities are printed to seven digits, the other
// texts to nine, the sodium nitrite melt's pair to ten.
TEST(SaltMix2P220, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p220(), 4e-7, 1.5e-4);
  expectExpansionWithinComputedBounds(p220(), CORRELATIONS, 3e-7, 1.2e-6);
  expectCubicsAndQuartics(p220(), CORRELATIONS, {});
  expectMeanCoefficientDigits(p220(), CORRELATIONS);
  expectDensitiesOfThe1981Compilation(p220(), COMPILATION_1981);
  std::map<long, std::pair<int, int>> polynomial;
  for (long uid : POLYNOMIAL_PAIRS) polynomial[uid] = {EquationTypeEnums::POLYNOMINAL, 2};
  expectPairFits(p220(), polynomial);
  std::map<long, int> tenDigits;
  for (long uid : COMPILATION_1981) tenDigits[uid] = 9;
  for (int p : {RHO, DLL, MTE, CTE}) expectDecimals(p220(), p, p == RHO ? 6 : 8, tenDigits);
  expectDecimals(p220(), VIS, 8);
  std::map<long, int> pairDigits;
  for (long uid : NANO2)
    if (uid != 5020 && uid != 5022 && uid != 5025) pairDigits[uid] = 9;
  for (int p : {RES, SIGMA}) expectDecimals(p220(), p, 8, pairDigits);
}
