// zDefine2SaltMixP353: thallium nitrite with thallium nitrate at 42 to 80
// mol % TlNO2, ending the group the class before opens, and, after a
// separator, zinc metaphosphate with zinc oxide, the last binary mixtures
// of the database.  Its table of counts, groups, the atoms worked in double
// arithmetic and the compositions they give, notes, ranges, the surface
// tensions noted as rising, values worked from the quoted texts and the
// expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P344_Support.h"

using namespace p344;

namespace {

const Mixtures& p353Melts() {
  static const Mixtures m(353, 353, 3);
  return m;
}

const std::vector<long> NITRITES = {6006, 6007, 8511, 6008};
const std::vector<long> PHOSPHATES = {6666, 6667, 6668, 6669, 6670, 6671};

}  // namespace

TEST(SaltMix2P353, AppendsItsRecordsInOrder) {
  expectClassCounts(353, {6, 6, 6, 6, -1, 1, 1, 1, 1, 1, 1});
  expectIds(p353Melts(), joined({NITRITES, {-1}, PHOSPHATES}));
  expectHoldsAll(p353Melts(), {"DP", "DP", "DP", "DP", "-", "S", "S", "S", "S", "S", "S"});
  expectNoSetsOf(p353Melts(), PHOSPHATES, {RHO, DLL, MTE, CTE, RES, SIGMA, VIS});
  expectNoSetsOf(p353Melts(), NITRITES, {VIS, ST});
  expectOpensWithTheGroupBefore(353);
  expectSeparatorsBetweenGroups(p353Melts());
  EXPECT_EQ("SALTS Tl N Zn P O TlNO2 TlNO3 Zn(PO3)2 ZnO", str(p353Melts().record(4).getElementFamily()));
  EXPECT_FALSE(DataTest::isRegistered(classNames(354, 354)[0]));
}

// Zn(PO3)2 counts its group twice (1 Zn, 2 P, 6 O); 6 x 60.2 + 39.8 oxygen
// stands as 401.00000000000006.
TEST(SaltMix2P353, EachMeltCarriesItsOwnAtoms) {
  expectComposedFrom(p353Melts(), 6670, {{29, 100}, {14, 2 * 60.2}, {7, 6 * 60.2 + 39.8}});
  expectComposedFrom(p353Melts(), 6671, {{29, 100}, {14, 2 * 75.2}, {7, 6 * 75.2 + 24.8}});
  EXPECT_EQ("57.81 CC(Zn(PO3)2)CC, 42.19 ZnO (wt %) or 33.3 CC(Zn(PO3)2)CC, 66.7 ZnO (mol %) or 50.82 Zn, 16.04 P, "
            "33.14 O (wt %) or 23.09 Zn, 15.38 P, 61.53 O (at %), MW = 128.65 g/mol",
            str(p353Melts().byId(6666).getComposition()));
  EXPECT_EQ("40.50 CC(TlNO2)CC, 59.50 CC(TlNO3)CC (wt %) or 42 CC(TlNO2)CC, 58 CC(TlNO3)CC (mol %) or 78.71 Tl, "
            "5.39 N, 15.9 O (wt %) or 21.83 Tl, 21.83 N, 56.33 O (at %), MW = 259.66 g/mol",
            str(p353Melts().byId(6006).getComposition()));
  const std::vector<std::pair<long, double>> weights = {{6006, 259.66}, {6007, 256.78}, {8511, 254.22},
                                                        {6008, 253.58}, {6666, 128.65}, {6667, 134.75},
                                                        {6668, 142.27}, {6669, 152.35}, {6670, 166.83},
                                                        {6671, 188.12}};
  for (const auto& w : weights) EXPECT_DOUBLE_EQ(w.second, p353Melts().byId(w.first).getMolecularWeight()) << w.first;
}

// The surface tension is noted as rising exactly where its slope is
// positive (from 37.6 mol % Zn(PO3)2 on).
TEST(SaltMix2P353, NotesSourcesAndVersions) {
  expectNotedSets(p353Melts(), RHO, {8511});
  expectNotedSets(p353Melts(), RES, {6006, 6008});
  for (long uid : PHOSPHATES) {
    const BlockOfData& st = p353Melts().at(uid, ST, LIQUID);
    const bool rising = valueAt(st, ST, high(st)) > valueAt(st, ST, low(st));
    EXPECT_EQ(uid != 6666, rising) << uid;
    EXPECT_EQ(rising ? "increases with temperature" : "", str(st.getNote())) << uid;
  }
  expectEutectics(p353Melts(), {});
  expectVersionsAndSources(p353Melts(), {{"878", 30}}, {{"1988", 30}});
  expectLiquidIdentifiers(p353Melts());
}

TEST(SaltMix2P353, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) expectOneRange(p353Melts(), NITRITES, p, 473, 553.16);
  expectOneRange(p353Melts(), {6006, 6007, 8511}, RES, 473, 554);
  expectRanges(p353Melts(), {{6008, SIGMA, 473, 547},
                             {6666, ST, 1370, 1450},
                             {6667, ST, 1350, 1450},
                             {6670, ST, 1290, 1450},
                             {6671, ST, 1270, 1370}});
}

TEST(SaltMix2P353, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p353Melts(), {{6006, RHO, LIQUID, 473, 4.9869277, 1e-9},
                                   {6006, RHO, LIQUID, 553.16, 4.85665968, 1e-9},
                                   {6006, DLL, LIQUID, 553.16, 8.86207382e-3, 1e-8},
                                   {6006, MTE, LIQUID, 553.16, 1.10554784e-4, 1e-8},
                                   {6006, CTE, LIQUID, 553.16, 1.12525671e-4, 1e-8},
                                   {6006, RES, LIQUID, 500, 0.0174794030, 1e-8},
                                   {6006, SIGMA, LIQUID, 500, 57.2101918, 1e-8},
                                   {6008, RES, LIQUID, 547, 0.0127049769, 1e-8},
                                   {6008, SIGMA, LIQUID, 547, 78.709313, 1e-8},
                                   {6669, ST, LIQUID, 1400, 0.24028, 1e-9},
                                   {6666, ST, LIQUID, 1400, 0.31436, 1e-9}});
  EXPECT_NEAR(0.0, valueAt(p353Melts().at(6006, DLL, LIQUID), DLL, 473), 2e-11);
}

TEST(SaltMix2P353, ExpansionFollowsEachDensity) {
  expectExpansionOfTheCorrelations(p353Melts(), {});
  for (int p : {DLL, CTE, RES}) expectDecimals(p353Melts(), p, 8);
  expectDecimals(p353Melts(), MTE, 8, {{8511, 6}});
  for (int p : {RHO, ST}) expectDecimals(p353Melts(), p, 6);
}
