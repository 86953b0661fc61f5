// zDefine3SaltMixP00: aluminium chloride with aluminium sulfide and sodium
// chloride; after a separator, with potassium chloride and sodium
// chloride, first from the 1988 correlations, then from the 1979
// energy-storage survey, whose names are printed from their amounts; after
// a second separator, with lithium chloride and sodium chloride, a group
// the next class goes on with.  Its table of counts, names and the atoms
// behind them, a salt named at 0 mol %, separators, sources, ranges,
// values worked from the quoted texts and the expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix3P00_Support.h"

using namespace p00;

namespace {

const Mixtures& p00Melts() {
  static const Mixtures m = ternaryRun(0, 0, 29);
  return m;
}

const std::vector<long> SULFIDES = {6782, 6783, 6784, 6785, 6786};
const std::vector<long> POTASSIUM_1988 = {8557, 8558, 8559, 8560, 8561, 8562, 8563, 8564,
                                          8565, 8566, 8567, 8568, 8569, 8570, 8571};
// In the order the class appends them (rising AlCl3), not that of their IDs.
const std::vector<long> POTASSIUM_1979 = {18265, 18277, 18276, 18275, 18266, 18272, 18267,
                                          18268, 18269, 18274, 18270, 18271, 18273};
const std::vector<long> LITHIUM = {6795, 3807, 3806, 3808};
const std::vector<long> DENSITIES_1979 = {18265, 18266, 18267, 18268, 18269, 18270, 18271};

}  // namespace

TEST(SaltMix3P00, AppendsItsRecordsInOrder) {
  expectTernaryClassCounts(0, {2, 2, 2, 2, 2, -1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                               4, 2, 2, 2, 4, 2, 4, 4, 4, 2, 4, 4, 2, -1, 2, 7, 7, 7});
  expectIds(p00Melts(), joined({SULFIDES, {-1}, POTASSIUM_1988, POTASSIUM_1979, {-1}, LITHIUM}));
  expectNoSetsOf(p00Melts(), SULFIDES, {RHO, DLL, MTE, CTE, VIS, ST});
  expectNoSetsOf(p00Melts(), POTASSIUM_1988, {RHO, DLL, MTE, CTE, RES, SIGMA, ST});
  expectNoSetsOf(p00Melts(), DENSITIES_1979, {RES, SIGMA, VIS});
  expectNoSetsOf(p00Melts(), {18277, 18276, 18275, 18272, 18274, 18273, 6795}, {RHO, DLL, MTE, CTE, VIS});
}

// Both separators carry one element family, which names the sulfide and
// lithium melts' salts but no potassium.
TEST(SaltMix3P00, ItsSeparators) {
  const std::string family = "SALTS S Al Cl Li Na AlCl3 Al2S3 NaCl LiCl";
  EXPECT_EQ(family, str(p00Melts().record(5).getElementFamily()));
  EXPECT_EQ(family, str(p00Melts().record(34).getElementFamily()));
  expectSeparatorLeavingOut(p00Melts().record(5), {" K ", "KCl"});
  EXPECT_FALSE(isSeparator(p00Melts().record(0)));
  EXPECT_FALSE(isSeparator(p00Melts().record(p00Melts().count() - 1)));
}

// The survey's names are printed from their three amounts, NaCl worked as
// 100 - a - b in double arithmetic; the atoms keep those doubles.
TEST(SaltMix3P00, TheSurveysNamesAndAtoms) {
  EXPECT_EQ("51.2 CC(AlCl3)CC - 16.8 KCl - 32 NaCl (mol %)", str(p00Melts().byId(18277).getFullName()));
  EXPECT_EQ("52.8 CC(AlCl3)CC - 16.2 KCl - 31 NaCl (mol %)", str(p00Melts().byId(18275).getFullName()));
  EXPECT_EQ("57.8 CC(AlCl3)CC - 6.9 KCl - 35.3 NaCl (mol %)", str(p00Melts().byId(18272).getFullName()));
  EXPECT_EQ("66.7 CC(AlCl3)CC - 12 KCl - 21.3 NaCl (mol %)", str(p00Melts().byId(18273).getFullName()));
  expectComposedFrom(p00Melts(), 18277, {{12, 51.2}, {16, 202.40000000000003}, {18, 16.8}, {10, 100 - 51.2 - 16.8}});
  expectComposedFrom(p00Melts(), 18273, {{12, 66.7}, {16, 233.40000000000003}, {18, 12}, {10, 100 - 66.7 - 12}});
  EXPECT_EQ(31.999999999999996, 100 - 51.2 - 16.8);
  // The correlations mark up one name's whole salt list.
  EXPECT_EQ("CC(5.3 AlCl3 - 80.1 KCl - 14.6 NaCl)CC (mol %)", str(p00Melts().byId(8562).getFullName()));
  expectComposedFrom(p00Melts(), 6782, {{12, 54.9}, {16, 170.79999999999998}, {15, 23.4}, {10, 52.9}});
  expectAtomsPer100Mol(p00Melts(), {{6786, {{"Al", 50}, {"Cl", 198}, {"S", 1.2}, {"Na", 50.4}}}});
}

// A salt named at 0 mol % adds no element: the AlCl3-free melts are
// composed from their own names, the NaCl-free one from its name without
// NaCl.
TEST(SaltMix3P00, SaltsNamedAtZero) {
  for (long uid : {8557, 8558, 8559}) EXPECT_EQ("SALTS Cl K Na", str(p00Melts().byId(uid).getElementFamily())) << uid;
  expectComposedFrom(p00Melts(), 8557, {{16, 100}, {18, 61.5}, {10, 38.5}});
  EXPECT_EQ("67.08 KCl, 32.92 NaCl (wt %) or 61.5 KCl, 38.5 NaCl (mol %) or 51.87 Cl, 35.18 K, 12.95 Na (wt %) or "
            "50 Cl, 30.75 K, 19.25 Na (at %), MW = 68.35 g/mol",
            str(p00Melts().byId(8557).getComposition()));
  EXPECT_EQ("49.25 CC(AlCl3)CC - 50.75 LiCl - 0 NaCl (mol %)", str(p00Melts().byId(6795).getFullName()));
  EXPECT_EQ("SALTS Al Cl Li", str(p00Melts().byId(6795).getElementFamily()));
  expectComposedAs(p00Melts(), 6795, "49.25 CC(AlCl3)CC - 50.75 LiCl (mol %)", {{12, 49.25}, {16, 198.5}, {2, 50.75}});
}

// The survey's sets cite it (990), the others the correlations (878); the
// survey's and the sulfide melts' pairs are polynomials of T, the lithium
// melts' Arrhenius lines.
TEST(SaltMix3P00, SourcesVersionsAndFits) {
  expectVersionsAndSources(p00Melts(), {{"878", 48}, {"990", 40}},
                           {{"1988", 48}, {"1979 with its authors", 40}});
  for (long uid : joined({SULFIDES, {18277, 18276, 18275, 18272, 18274, 18273}}))
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, p00Melts().at(uid, RES, LIQUID).getEquationType()) << uid;
  for (long uid : LITHIUM)
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, p00Melts().at(uid, SIGMA, LIQUID).getEquationType()) << uid;
  expectNotedSets(p00Melts(), RHO, {});
  expectNotedSets(p00Melts(), VIS, {});
  expectLiquidIdentifiers(p00Melts());
}

TEST(SaltMix3P00, EachSetKeepsItsOwnRange) {
  expectOneRange(p00Melts(), POTASSIUM_1988, VIS, 973, 1173.16);
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p00Melts(), {18265}, p, 500, 540);
    expectOneRange(p00Melts(), {18268, 18269, 18270, 18271}, p, 430, 480);
    expectOneRange(p00Melts(), {3807}, p, 418, 535);
  }
  expectRanges(p00Melts(), {{6782, RES, 446, 675},
                            {6785, SIGMA, 436, 462},
                            {18273, RES, 404, 463},
                            {6795, SIGMA, 432, 615},
                            {3806, VIS, 384, 534},
                            {3808, RES, 398, 523.16}});
}

TEST(SaltMix3P00, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p00Melts(), {{8557, VIS, LIQUID, 1073.16, 0.00115118609, 1e-8},
                                  {6785, RES, LIQUID, 450, 0.0283269289, 1e-8},
                                  {6785, SIGMA, LIQUID, 450, 35.3020973, 1e-8},
                                  {3807, RES, LIQUID, 500, 0.020306702, 1e-8},
                                  {3807, SIGMA, LIQUID, 500, 49.2448257, 1e-8},
                                  {18265, RHO, LIQUID, 500, 1.6745, 1e-9},
                                  {18265, RHO, LIQUID, 540, 1.63758, 1e-9}});
  EXPECT_NEAR(0.0, valueAt(p00Melts().at(18265, DLL, LIQUID), DLL, 500), 1e-11);
}

// The survey's dL/L quadratics with their derivative, the correlations'
// cubics for the lithium melts; texts to ten and to eight or six digits.
TEST(SaltMix3P00, ExpansionFollowsEachDensity) {
  expectExpansionOfTheCorrelations(p00Melts(), {}, {}, {DENSITIES_1979.begin(), DENSITIES_1979.end()});
  expectDecimals(p00Melts(), RHO, 9, {{3807, 6}, {3806, 6}, {3808, 6}});
}
