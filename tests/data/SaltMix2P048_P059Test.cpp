// zDefine2SaltMixP059: its table of counts (opening on a separator), what
// each melt holds, the five compositions built from the atoms alone,
// notes, sources and versions, values worked from the texts, ranges of
// their own and the expansion computed from each density.
#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p059() {
  static const Mixtures m(59, 59, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P059, AppendsItsRecordsInOrder) {
  expectClassCounts(59, {-1, 1, 1, 1, 1, -1, 1, 1, 1, 1, 1, -1, 4, 4, 4, 4, 4, 4, -1, 1, 1, 1, 1, 1, 1, 1, -1, 1, 5});
  expectIds(p059(), {-1,   6165, 6166, 6167, 6168, -1,   6169, 6170, 6171, 6172, 6173, -1,   3947, 3948, 3949,
                     3950, 3951, 3952, -1,   6174, 6175, 6176, 6177, 6178, 6179, 6180, -1,   6149, 3953});
  expectHoldsAll(p059(), {"-", "S", "S", "S", "S", "-", "S", "S", "S", "S", "S", "-", "D", "D", "D",
                          "D", "D", "D", "-", "S", "S", "S", "S", "S", "S", "S", "-", "S", "DS"});
}

// Only the surface tension of 16.5 BaF2 - 83.5 NaF (3953) is estimated.
TEST(SaltMix2P059, NotesSourcesAndVersions) {
  expectNotedSets(p059(), RHO, {});
  expectNotedSets(p059(), ST, {3953});
  expectMeasuredOn(p059(), {});
  expectEutectics(p059(), {});
  expectVersionsAndSources(p059(), {{"878", 46}}, {{"1988", 46}});
  expectExpansionFromDensity(p059(), {3947, 3948, 3949, 3950, 3951, 3952, 3953});
}

// The barium fluoride - potassium chloride melts (6169 to 6173), whose
// names end without " (mol %)", hold the atoms alone in their composition
// and no molecular weight; every other melt names its two salts and has
// one.  The records built after a longer atom list name their own elements
// only.
TEST(SaltMix2P059, CompositionsFromTheAtomsAlone) {
  for (long i = 0; i < p059().count(); ++i) {
    const Material& m = p059().record(i);
    if (isSeparator(m)) continue;
    const long uid = m.getUniqueID();
    const std::string composition = str(m.getComposition());
    SCOPED_TRACE(composition);
    const bool atomsAlone = uid >= 6169 && uid <= 6173;
    EXPECT_EQ(atomsAlone, saltsOf(str(m.getFullName())).empty()) << uid;
    EXPECT_EQ(atomsAlone, composition.find("(mol %)") == std::string::npos) << uid;
    EXPECT_EQ(atomsAlone, m.getMolecularWeight() == 0.0) << uid;
  }
  const std::map<std::string, double> atoms = listBefore(str(p059().byId(6169).getComposition()), " (at %)");
  const std::map<std::string, double> expected = {{"Ba", 2.44}, {"F", 4.88}, {"K", 46.34}, {"Cl", 46.34}};
  EXPECT_EQ(expected, atoms);
  for (long uid : {3947L, 6149L})
    EXPECT_EQ(0u, listBefore(str(p059().byId(uid).getComposition()), " (at %)").count("Cl")) << uid;
}

// 10 BaF2 - 90 KF (3947): its dL/L at 1573 K is the cube root of the
// density ratio less 1.
TEST(SaltMix2P059, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p059(), {{3947, RHO, LIQUID, 1473, 2.07213, 1e-9},
                              {3947, RHO, LIQUID, 1573, 1.95313, 1e-9},
                              {3947, DLL, LIQUID, 1573, 1.991023e-2, 1e-5},
                              {3953, RHO, LIQUID, 1230, 1.9881901, 1e-9},
                              {3953, RHO, LIQUID, 1430, 1.8631641, 1e-9},
                              {3953, ST, LIQUID, 1173, 0.1456178, 1e-6},
                              {6165, ST, LIQUID, 1073, 0.148537, 1e-9},
                              {6169, ST, LIQUID, 1273, 0.0908133, 1e-9}});
  for (long uid : {3947L, 3948L, 3950L})
    EXPECT_NEAR(0.0, valueAt(p059().at(uid, DLL, LIQUID), DLL, 1473), 5e-10) << uid;
}

// 16.5 mol % (3953) keeps its density group on 1230-1430 K and its surface
// tension on 1173-1373 K.
TEST(SaltMix2P059, GroupsKeepTheirOwnRanges) {
  expectRanges(p059(), {{3953, RHO, 1230, 1430},  {3953, DLL, 1230, 1430}, {3953, CTE, 1230, 1430},
                        {3953, ST, 1173, 1373},   {6167, ST, 1173, 1273},  {6168, ST, 1273, 1373},
                        {6172, ST, 1123, 1298},   {6173, ST, 1123, 1323},  {3950, MTE, 1473, 1573},
                        {6180, ST, 1173, 1373},   {6149, ST, 1173, 1373}});
}

// The quartic dL/L of 20 and 40 mol % (3948, 3950) have quadratic
// coefficients fitted to their derivatives; the others' are derivatives
// term by term.  The class opens on the separator after the barium chloride
// fluoride - potassium chloride melts.
TEST(SaltMix2P059, ExpansionFollowsEachDensityAndTheClassOpensOnASeparator) {
  expectExpansionAsPrinted(p059(), {3948, 3950});
  for (long uid : {3948L, 3950L})
    EXPECT_EQ(4, powerTerms(p059().at(uid, DLL, LIQUID).getEquation(0)).rbegin()->first) << uid;
  expectSeparatorsBetweenGroups(p059());
  const Mixtures seam(58, 59, 6);
  expectSeparatorsBetweenGroups(seam, {11});
  const long first = Mixtures(58, 58, 6).count();
  EXPECT_EQ("KCl", secondSalt(seam.record(first - 1)));
  EXPECT_TRUE(isSeparator(seam.record(first)));
}
