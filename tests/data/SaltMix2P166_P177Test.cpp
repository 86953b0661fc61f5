// zDefine2SaltMixP177: the last potassium chloride - lithium sulfate
// melts, a separator, the potassium chloride - lutetium chloride melt, a
// second separator and the first potassium chloride - magnesium chloride
// melts, every set its source's own; its table of counts, the group that
// runs on from the class before, the separators, notes, sources and
// versions (the 1981 compilation's vapour pressures and thermal
// conductivity, the later revision's melt), the sets measured on a melt
// close by whose name is printed with one decimal, the estimated
// densities between their neighbours, values worked from the texts,
// ranges, the expansion and the digits of its texts, and the way the
// melts run with their KCl content.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P134_Support.h"
#include "data/SaltMix2P166_Support.h"

using namespace SaltMix2P166Test;

namespace {

const Mixtures& p177() {
  static const Mixtures m(177, 177, 91);
  return m;
}

// Each group in order of its KCl content.
const std::vector<long> LI2SO4 = {6398, 6399, 6400};
constexpr long LUCL3 = 6401;
const std::vector<long> MGCL2 = {4689, 6402, 7779, 6403, 4690, 7780, 18323, 4691, 4692, 4693};
// The 30.3 mol % KCl melt of the correlations' later revision.
constexpr long REVISED = 18323;
// The melts with the 1981 compilation's vapour pressure.
const std::vector<long> WITH_VAPOUR = {4689, 4690, REVISED};

}  // namespace

TEST(SaltMix2P177, AppendsItsRecordsInOrder) {
  expectClassCounts(177, {1, 1, 1, -1, 1, -1, 8, 7, 7, 8, 8, 7, 8, 7, 7, 7});
  expectIds(p177(), joined({LI2SO4, {-1, LUCL3, -1}, MGCL2}));
  expectHoldsAll(
      p177(), {"S", "S", "S", "-", "S", "-", "DPQS", "DPS", "DPS", "DKPS", "DPQS", "DPS", "DPQS", "DPS", "DPS", "DPS"});
  expectSeparatorsBetweenGroups(p177());
  expectRisingFirstSalt(p177(), LI2SO4);
  expectRisingFirstSalt(p177(), MGCL2);
}

// The sulfate group goes on from the class before without a separator
// between the classes; the separators name the elements of the group after
// them, their symbols starting with those only the group before holds.
TEST(SaltMix2P177, TheGroupsAndTheirSeparators) {
  expectGroupRunsOnFrom(177, 6397);
  expectSeparatorBetween(p177().record(3), {"KCl", "Li2SO4"}, {"KCl", "LuCl3"});
  expectSeparatorBetween(p177().record(5), {"KCl", "LuCl3"}, {"KCl", "MgCl2"});
  const std::string salts = std::string(CompoStr::SALTS_FAMILY.text()) + " ";
  EXPECT_EQ(0u, str(p177().record(3).getElementFamily()).find(salts + "Li S O K "));
  EXPECT_EQ(0u, str(p177().record(5).getElementFamily()).find(salts + "Lu K "));
  expectNamesMarkedUp(p177());
  SaltMix2P134Test::expectAtomAmounts(p177(), LUCL3, {{"K", 99.6}, {"Cl", 100.8}, {"Lu", 0.4}});
  SaltMix2P134Test::expectAtomAmounts(p177(), 6398, {{"K", 75}, {"Cl", 75}, {"Li", 50}, {"S", 25}, {"O", 100}});
  SaltMix2P134Test::expectAtomAmounts(p177(), 4689, {{"K", 10}, {"Cl", 190}, {"Mg", 90}});
}

TEST(SaltMix2P177, NotesSourcesAndVersions) {
  expectNotedSets(p177(), RHO, {6402, 7779, 6403, 7780, REVISED});
  expectNotedSets(p177(), ST, {4689, 7779, 4690, 7780, REVISED, 4691, 4692, 4693});
  expectNotedSets(p177(), RES, {4689, 6402, 6403, 4690, REVISED, 4691, 4692, 4693});
  expectNotedSets(p177(), VP, {}, {REVISED});
  const std::set<long> calculated = {4689, 6402, 7779, 6403, 4690, 7780, 4691, 4692, 4693};
  expectExpansionFromDensity(p177(), calculated);
  const std::string joinedNote = std::string(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY.text()) + ", " +
                                 ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS.text();
  for (int p : {DLL, MTE, CTE}) EXPECT_EQ(joinedNote, str(p177().at(REVISED, p, LIQUID).getNote())) << p;
  expectMeasuredOn(p177(), {{4689, VP, 10.1, false}, {6403, TC, 20, false}, {4690, VP, 23.7, false}});
  expectEutectics(p177(), {});
  expectPairFits(p177(), {});
  expectVersionsAndSources(p177(), {{"878", 67}, {"990", 11}}, {{"1988", 74}, {"1981 with its authors", 4}});
  // The later revision's melt: every set 990, its vapour pressure the
  // compilation's on the melt's own composition.
  DataTest::forEachDataSet(p177().byId(REVISED), [](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr())) << p;
    EXPECT_EQ("", str(d.getComposition())) << p;
  });
}

// The measured notes of the vapour pressures and the thermal conductivity
// name only the uncertainty and the method, not the melt measured.
TEST(SaltMix2P177, TheCompilationsSetsNameTheirUncertainty) {
  for (long uid : WITH_VAPOUR) {
    EXPECT_EQ("+/- 5% uncertainty, boiling point technique", str(p177().at(uid, VP, LIQUID).getNote())) << uid;
  }
  EXPECT_EQ("+/- 20% uncertainty", str(p177().at(6403, TC, LIQUID).getNote()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, p177().at(6403, TC, LIQUID).getEquationType());
  for (long uid : WITH_VAPOUR) {
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, p177().at(uid, VP, LIQUID).getEquationType()) << uid;
  }
}

// The estimated densities lie on the line between their measured
// neighbours, the later revision's 30.3 mol % KCl melt's too.
TEST(SaltMix2P177, EstimatedDensitiesLieBetweenTheirNeighbours) {
  expectInterpolatedBetween(p177(), 4689, 4690, {6402, 7779, 6403});
  expectInterpolatedBetween(p177(), 4690, 4691, {7780, REVISED});
}

TEST(SaltMix2P177, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p177(), {{4689, RHO, LIQUID, 1080, 1.6592364, 1e-9},
                              {LUCL3, ST, LIQUID, 1100, 0.0991, 1e-9},
                              {6403, TC, LIQUID, 940, 0.00493318704, 1e-8},
                              {4689, VP, LIQUID, 1300, 23.2553604, 1e-8},
                              {REVISED, SIGMA, LIQUID, 1000, 123.139653, 1e-8}});
}

// KCl makes the magnesium chloride melts lighter (at 1060 K: above 1080 K
// the 33.7 mol % KCl melt's line lies just above the 32.5 mol % melt's, as
// the compilation gives them), better conducting and raises their surface
// tension.
TEST(SaltMix2P177, TheMeltsRunWithTheirKclContent) {
  expectRunsAlong(p177(), MGCL2, RHO, 1060, -1);
  expectRunsAlong(p177(), MGCL2, RES, 1000, -1);
  expectRunsAlong(p177(), MGCL2, ST, 1050, 1);
  expectRunsAlong(p177(), {4691, 4692}, RHO, 1100, 1);
}

// The 22.6 mol % KCl melt's surface tension lies wholly below its
// density's range; every pair ends at 1020 K; range ends such as 1373.16,
// 1173.16, 903.16 and 1128.16 K are kept as printed.
TEST(SaltMix2P177, EachSetKeepsItsOwnRange) {
  expectOneRange(p177(), LI2SO4, ST, 1173, 1373.16);
  expectRanges(p177(), {{LUCL3, ST, 1073, 1173.16}});
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p177(), {4689, 6402, 7779, 6403}, p, 1060, 1110);
    expectOneRange(p177(), {4690, 7780, REVISED}, p, 1060, 1130);
    expectOneRange(p177(), {4691}, p, 1060, 1160);
    expectOneRange(p177(), {4692}, p, 1050, 1120);
    expectOneRange(p177(), {4693}, p, 1060, 1140);
  }
  expectRanges(
      p177(),
      {{4689, ST, 1026, 1120},      {4689, RES, 949, 1020},    {4689, VP, 1245, 1410},    {6402, ST, 1030, 1131},
       {6402, SIGMA, 943, 1020},    {7779, RES, 930, 1020},    {7779, ST, 1024, 1128.16}, {6403, TC, 930, 950},
       {6403, ST, 1017, 1123.16},   {6403, RES, 912, 1020},    {4690, ST, 809, 903.16},   {4690, SIGMA, 902, 1020},
       {4690, VP, 1262, 1415},      {7780, RES, 880, 1020},    {7780, ST, 1015, 1126},    {REVISED, VP, 1260, 1399},
       {REVISED, SIGMA, 880, 1020}, {REVISED, ST, 1015, 1126}, {4691, ST, 1013, 1127},    {4691, RES, 863, 1020},
       {4692, ST, 1013, 1127},      {4692, SIGMA, 858, 1020},  {4693, ST, 1011, 1129},    {4693, RES, 841, 1020}});
  EXPECT_LT(high(p177().at(4690, ST, LIQUID)), low(p177().at(4690, RHO, LIQUID)));
}

// Each dL/L a cubic with its derivative as the coefficient; the later
// revision's melt printed to nine decimals throughout.
TEST(SaltMix2P177, ExpansionFollowsEachDensity) {
  expectExpansionWithinItsBounds(p177(), 3.6e-7);
  expectExpansionWithinComputedBounds(p177(), MGCL2, 3.6e-7, 1e-6);
  std::map<long, int> degrees;
  for (long uid : MGCL2) degrees[uid] = 3;
  expectExpansionDegrees(p177(), degrees);
  expectMeanCoefficientDigits(p177(), {4689, 6402, 7779, 6403, 4690, 7780, 4691, 4692, 4693});
  expectDecimals(p177(), RHO, 6, {{7779, 8}, {7780, 8}, {REVISED, 9}});
  expectDecimals(p177(), MTE, 8, {{6402, 6}, {7779, 6}, {6403, 6}, {7780, 6}, {REVISED, 9}});
  for (int p : {DLL, CTE, RES}) expectDecimals(p177(), p, 8, {{REVISED, 9}});
  expectDecimals(p177(), ST, 6, {{REVISED, 9}});
  for (int p : {VP, TC}) expectDecimals(p177(), p, 9);
}
