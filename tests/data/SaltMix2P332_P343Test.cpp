// zDefine2SaltMixP343: the rubidium chloride - scandium chloride melts from
// 50 to 90 mol % RbCl, going on from the class before; after a separator,
// rubidium chloride - strontium chloride from 10 to 90 mol % RbCl; after a
// second, rubidium chloride - zinc chloride from 10 to 70.14 mol % RbCl.
// Its table of counts, the separators, the atoms, notes and the sets
// measured on a neighbouring melt, ranges kept as they stand, values worked
// from the quoted texts, the melts along their composition and the expansion
// of each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P332_Support.h"

using namespace p332;

namespace {

const Mixtures& melts() { return classRun(343); }

}  // namespace

TEST(SaltMix2P343, AppendsItsRecordsInOrder) {
  expectClassCounts(343, {2, 2, 2, 2, 2, -1, 2, 2, 2, 2, 2, 2, 2, 2, 2, -1, 4, 4, 4, 4, 4, 4, 4});
  expectIds(melts(), {8473, 8474, 8475, 8476, 8477, -1,   8478, 8479, 8480, 8481, 8482, 8483,
                      8484, 8485, 8486, -1,   5917, 5918, 5919, 5920, 5921, 5922, 5923});
  expectHoldsAll(melts(), {"P", "P", "P", "P", "P", "-", "P", "P", "P", "P", "P", "P",
                           "P", "P", "P", "-", "D", "D", "D", "D", "D", "D", "D"});
  expectOpensWithTheGroupBefore(343);
  expectEndsWithTheGroupAfter(343);
  // The scandium and strontium chloride melts carry their pair alone, the
  // zinc chloride melts their density group alone.
  expectNoSetsOf(melts(), {8473, 8474, 8475, 8476, 8477, 8478, 8479, 8480, 8481, 8482, 8483, 8484, 8485, 8486},
                 {RHO, DLL, MTE, CTE, ST, VIS});
  expectNoSetsOf(melts(), {5917, 5918, 5919, 5920, 5921, 5922, 5923}, {RES, ST, VIS});
}

// Each separator names the salts on either side of it; each atom amount is
// the two salts' atoms added in 100 mol of the melt.
TEST(SaltMix2P343, ItsSeparatorsAndAtoms) {
  expectSeparatorNaming(melts().record(5), {"RbCl", "ScCl3", "SrCl2", " Rb ", " Cl ", " Sc "});
  expectSeparatorNaming(melts().record(15), {"RbCl", "SrCl2", "ZnCl2", " Rb ", " Cl ", " Zn "});
  expectAtomsPer100Mol(melts(), {{8473, {{"Rb", 50}, {"Cl", 200}, {"Sc", 50}}},
                                 {8477, {{"Rb", 90}, {"Cl", 120}, {"Sc", 10}}},
                                 {8478, {{"Rb", 10}, {"Cl", 190}, {"Sr", 90}}},
                                 {8486, {{"Rb", 90}, {"Cl", 110}, {"Sr", 10}}},
                                 {5917, {{"Rb", 10}, {"Cl", 190}, {"Zn", 90}}},
                                 {5923, {{"Rb", 70.14}, {"Cl", 129.86}, {"Zn", 29.86}}}});
  // The separators name no strontium by itself (only SrCl2), but zinc
  // before the strontium chloride melts and scandium after them, as the
  // correlations print them.
  for (long i : {5L, 15L}) {
    const std::string family = str(melts().record(i).getElementFamily()) + " ";
    EXPECT_EQ(std::string::npos, family.find(" Sr ")) << family;
    EXPECT_NE(std::string::npos, family.find(" Zn ")) << family;
    EXPECT_NE(std::string::npos, family.find(" Sc ")) << family;
  }
}

// The sets the correlations estimated from the melts beside them, and those
// measured on a neighbouring melt, which carry its composition.
TEST(SaltMix2P343, NotesSourcesAndVersions) {
  expectClassOfTheLine(melts(), 56);
  expectNotedSets(melts(), RHO, {});
  expectNotedSets(melts(), RES, {});
  expectMeasuredOn(melts(), {});
}

// Each set keeps the range the correlations give it, whatever the
// density's range.
TEST(SaltMix2P343, EachSetKeepsItsOwnRange) {
  expectRanges(melts(), {{8473, SIGMA, 1153, 1333.16},
                         {8474, SIGMA, 1113, 1333.16},
                         {8475, SIGMA, 1193, 1333.16},
                         {8476, SIGMA, 1193, 1333.16},
                         {8477, SIGMA, 973, 1333.16},
                         {8478, SIGMA, 1098, 1273.16},
                         {8479, SIGMA, 1023, 1273.16},
                         {8480, SIGMA, 973, 1273.16},
                         {8481, SIGMA, 923, 1273.16},
                         {8482, SIGMA, 948, 1273.16},
                         {8483, SIGMA, 923, 1273.16},
                         {8484, SIGMA, 898, 1273.16}});
}

// Values worked out from the quoted texts (the conductivity the
// reciprocal of the resistivity text).
TEST(SaltMix2P343, ValuesWorkedFromTheTexts) {
  expectWorkedValues(melts(), {{8473, SIGMA, LIQUID, 1243, 81.7592745, 1e-6},
                               {8473, RES, LIQUID, 1153, 0.0143211393, 1e-6},
                               {5917, RHO, LIQUID, 660, 2.5364048, 1e-6},
                               {5923, RHO, LIQUID, 960, 2.2935112, 1e-6}});
}

// Along each group the melts run with their composition.
TEST(SaltMix2P343, TheMeltsRunAlongTheirComposition) {
  expectRunsAlong(melts(), {8473, 8474, 8475, 8476, 8477}, SIGMA, 1263, 1);
}

// The expansion the correlations worked from each density line.
TEST(SaltMix2P343, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(melts(), {5917, 5918, 5919, 5920, 5921, 5922, 5923}, {});
  expectExpansionOfItsDensityLine(melts(), {5917, 5918, 5919, 5920, 5921, 5922, 5923});
  expectDecimals(melts(), RHO, 6);
  for (int p : {DLL, MTE, CTE, RES}) expectDecimals(melts(), p, 8);
}
