// zDefine2SaltMixP146: the copper(I) chloride - potassium chloride, copper(I)
// thiocyanate - tetrapropylammonium thiocyanate and first copper(I)
// sulfide - iron(II) sulfide melts, each group after a separator, every
// set the compilation's; its table of counts, names and compositions,
// notes and sources, the viscosity measured on a neighbouring melt, values
// worked from the texts, ranges and the way the melts run with their
// make-up.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P143_Support.h"

using namespace SaltMix2P143Test;

namespace {

const Mixtures& p146() {
  static const Mixtures m(146, 146, 91);
  return m;
}

// Each group in order of its first salt's content.
const std::vector<long> KCL = {7431, 7432, 7433, 7434, 7435, 7436, 7437, 7438};
const std::vector<long> THIOCYANATE = {7440, 7441, 7442, 7443, 7444, 7445, 7446, 7447};
const std::vector<long> FES = {8765, 8766, 7448, 8767, 7449, 8768, 7450};

}  // namespace

TEST(SaltMix2P146, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(146, {-1, 2, 2, 2, 2, 2, 2, 2, 2,
                          -1, 3, 3, 3, 3, 3, 3, 3, 2,
                          -1, 3, 3, 3, 3, 3, 3, 3});
  expectIds(p146(), joined({{-1}, KCL, {-1}, THIOCYANATE, {-1}, FES}));
  expectHoldsAll(p146(), {"-", "P", "P", "P", "P", "P", "P", "P", "P",
                          "-", "PV", "PV", "PV", "PV", "PV", "PV", "PV", "P",
                          "-", "PV", "PV", "PV", "PV", "PV", "PV", "PV"});
  // clang-format on
  expectSeparatorsBetweenGroups(p146());
}

// The copper(I) chloride - potassium chloride names alone carry no label
// markup; each composition holds the name's salts and atoms, the
// tetrapropylammonium ion with 12 carbon and 28 hydrogen atoms.
TEST(SaltMix2P146, NamesAndCompositions) {
  for (long i = 0; i < p146().count(); ++i) {
    const Material& m = p146().record(i);
    if (isSeparator(m)) continue;
    const std::string name = str(m.getFullName());
    const bool chloride = firstSalt(m) == "CuCl";
    EXPECT_EQ(!chloride, name.rfind("CC(", 0) == 0) << name;
    expectCompositionOf(str(m.getComposition()), name);
  }
  const std::map<int, double> atoms = atomsOf("N(C3H7)4SCN");
  EXPECT_EQ(13, atoms.at(elementIndex("C")));
  EXPECT_EQ(28, atoms.at(elementIndex("H")));
  EXPECT_EQ(2, atoms.at(elementIndex("N")));
}

TEST(SaltMix2P146, NotesSourcesAndVersions) {
  expectNotedSets(p146(), RES, {8765, 8766, 8767, 8768});
  expectNotedSets(p146(), VIS, {7448, 7449});
  expectMeasuredOn(p146(), {{7450, VIS, 35.56, true}});
  expectEutectics(p146(), {});
  expectVersionsAndSources(p146(), {{"878", 60}}, {{"1988", 60}});
}

TEST(SaltMix2P146, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p146(), {{7431, RES, LIQUID, 880, 4.43237101e-3, 1e-8},
                              {7438, SIGMA, LIQUID, 880, 334.402899, 1e-8},
                              {7440, SIGMA, LIQUID, 360, 0.119169543, 1e-8},
                              {7440, VIS, LIQUID, 360, 0.0792666244, 1e-8},
                              {7446, VIS, LIQUID, 360, 0.352822711, 1e-8},
                              {8765, VIS, LIQUID, 1600, 2.50959752e-3, 1e-8},
                              {8768, SIGMA, LIQUID, 1600, 70432.6746, 1e-8},
                              {7450, VIS, LIQUID, 1600, 1.99989484e-3, 1e-8}});
}

// The sulfide melts share one viscosity range; each pair keeps its own.
TEST(SaltMix2P146, EachSetKeepsItsOwnRange) {
  expectOneRange(p146(), FES, VIS, 1473, 1774);
  expectOneRange(p146(), {7433, 7434, 7435, 7436, 7437, 7438}, RES, 700, 900);
  expectOneRange(p146(), {7440, 7441, 7442, 7443, 7444, 7445, 7446}, SIGMA, 330, 370);
  expectRanges(p146(), {{7431, RES, 860, 900},
                        {7432, SIGMA, 770, 900},
                        {7444, VIS, 330, 380},
                        {7445, VIS, 350, 380},
                        {7447, RES, 350, 370},
                        {8765, RES, 1433, 1770},
                        {8768, SIGMA, 1339, 1722},
                        {7450, RES, 1270, 1610}});
}

// CuCl raises the conductance of the potassium chloride melts from
// 35.1 mol % on; CuSCN makes the thiocyanate melts more viscous and, up to
// 37.9 mol %, conduct less; Cu2S makes the sulfide melts flow more easily.
TEST(SaltMix2P146, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p146(), {7433, 7434, 7435, 7436, 7437, 7438}, SIGMA, 880, 1);
  expectRunsAlong(p146(), {7440, 7441, 7442, 7443, 7444, 7445, 7446}, VIS, 360, 1);
  expectRunsAlong(p146(), {7440, 7441, 7442, 7443, 7444}, SIGMA, 360, -1);
  expectRunsAlong(p146(), FES, VIS, 1600, -1);
}
