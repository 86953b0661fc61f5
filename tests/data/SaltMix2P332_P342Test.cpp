// zDefine2SaltMixP342: after a separator, the rubidium bromide - thallium
// bromide melts from 10 to 90 mol % RbBr; after a second, rubidium chloride
// - rubidium iodide at 25, 50 and 75 mol % RbCl; after a third, 50 mol %
// rubidium chloride - rubidium sulfate; after a fourth, rubidium chloride -
// scandium chloride at 30 and 40 mol % RbCl.  Its table of counts, the
// separators, the atoms, notes and the sets measured on a neighbouring melt,
// ranges kept as they stand, values worked from the quoted texts, the melts
// along their composition and the expansion of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P332_Support.h"

using namespace p332;

namespace {

const Mixtures& melts() { return classRun(342); }

}  // namespace

TEST(SaltMix2P342, AppendsItsRecordsInOrder) {
  expectClassCounts(342, {-1, 4, 4, 4, 4, 4, 4, 4, 4, 4, -1, 6, 6, 6, -1, 1, -1, 2, 2});
  expectIds(melts(),
            {-1, 5905, 5906, 5907, 5908, 5909, 5910, 5911, 5912, 5913, -1, 5914, 5915, 5916, -1, 6664, -1, 8471, 8472});
  expectHoldsAll(melts(),
                 {"-", "D", "D", "D", "D", "D", "D", "D", "D", "D", "-", "DP", "DP", "DP", "-", "S", "-", "P", "P"});
  SaltMix2P233Test::expectOpensWithASeparatorAfterTheGroupBefore(342);
  expectEndsWithTheGroupAfter(342);
  // The thallium bromide melts carry their density group alone, the sulfate
  // melt its tension alone, the scandium chloride melts their pair alone.
  expectNoSetsOf(melts(), {5905, 5906, 5907, 5908, 5909, 5910, 5911, 5912, 5913}, {ST, VIS, RES});
  expectNoSetsOf(melts(), {6664}, {RHO, DLL, MTE, CTE, VIS, RES});
  expectNoSetsOf(melts(), {8471, 8472}, {RHO, DLL, MTE, CTE, ST, VIS});
}

// Each separator names the salts on either side of it; each atom amount is
// the two salts' atoms added in 100 mol of the melt.
TEST(SaltMix2P342, ItsSeparatorsAndAtoms) {
  expectSeparatorNaming(melts().record(0), {"RbBr", "TlBr", " Rb ", " Br ", " Tl "});
  expectSeparatorNaming(melts().record(10), {"RbBr", "TlBr", "RbCl", "RbI", " Rb ", " Cl ", " I "});
  expectSeparatorNaming(melts().record(14), {"RbCl", "RbI", "Rb2SO4", " Rb ", " Cl ", " S ", " O "});
  expectSeparatorNaming(melts().record(16), {"RbCl", "Rb2SO4", "ScCl3", " Rb ", " Cl ", " Sc "});
  expectAtomsPer100Mol(melts(), {{5905, {{"Rb", 10}, {"Br", 100}, {"Tl", 90}}},
                                 {5913, {{"Rb", 90}, {"Br", 100}, {"Tl", 10}}},
                                 {5914, {{"Rb", 100}, {"Cl", 25}, {"I", 75}}},
                                 {5916, {{"Rb", 100}, {"Cl", 75}, {"I", 25}}},
                                 {6664, {{"Rb", 150}, {"Cl", 50}, {"S", 50}, {"O", 200}}},
                                 {8471, {{"Rb", 30}, {"Cl", 240}, {"Sc", 70}}},
                                 {8472, {{"Rb", 40}, {"Cl", 220}, {"Sc", 60}}}});
  // The fourth separator names zinc too, which neither group holds, as the
  // correlations print it.
  EXPECT_NE(std::string::npos, str(melts().record(16).getElementFamily()).find(" Zn "));
}

// The sets the correlations estimated from the melts beside them, and those
// measured on a neighbouring melt, which carry its composition.
TEST(SaltMix2P342, NotesSourcesAndVersions) {
  expectClassOfTheLine(melts(), 59);
  expectNotedSets(melts(), RHO, {});
  expectNotedSets(melts(), ST, {});
  expectNotedSets(melts(), RES, {});
  expectMeasuredOn(melts(), {});
}

// Each set keeps the range the correlations give it, whatever the
// density's range.
TEST(SaltMix2P342, EachSetKeepsItsOwnRange) {
  expectRanges(melts(), {{5914, SIGMA, 973, 1143.16},
                         {5915, SIGMA, 973, 1143.16},
                         {5916, SIGMA, 953, 1143.16},
                         {6664, ST, 1040, 1270},
                         {8471, SIGMA, 1193, 1333.16},
                         {8472, SIGMA, 993, 1333.16}});
}

// Values worked out from the quoted texts (the conductivity the
// reciprocal of the resistivity text).
TEST(SaltMix2P342, ValuesWorkedFromTheTexts) {
  expectWorkedValues(melts(), {{5905, RHO, LIQUID, 973, 5.220841, 1e-6},
                               {5914, SIGMA, LIQUID, 1058, 115.983457, 1e-6},
                               {5914, RES, LIQUID, 973, 0.00963517229, 1e-6},
                               {6664, ST, LIQUID, 1155, 0.10975, 1e-6},
                               {5916, RHO, LIQUID, 1140, 2.269798, 1e-6}});
}

// Along each group the melts run with their composition.
TEST(SaltMix2P342, TheMeltsRunAlongTheirComposition) {
  expectRunsAlong(melts(), {5905, 5906, 5907, 5908, 5909, 5910, 5911, 5912, 5913}, RHO, 1003, -1);
  expectRunsAlong(melts(), {5914, 5915, 5916}, RHO, 1045, -1);
  expectRunsAlong(melts(), {5914, 5915, 5916}, SIGMA, 1058, 1);
}

// The expansion the correlations worked from each density line.
TEST(SaltMix2P342, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(melts(), {5905, 5906, 5907, 5908, 5909, 5910, 5911, 5912, 5913}, {5914, 5915, 5916});
  expectExpansionOfItsDensityLine(melts(), {5905, 5906, 5907, 5908, 5909, 5910, 5911, 5912, 5913, 5914, 5915, 5916});
  for (int p : {RHO, ST}) expectDecimals(melts(), p, 6);
  for (int p : {DLL, MTE, CTE, RES}) expectDecimals(melts(), p, 8);
}
