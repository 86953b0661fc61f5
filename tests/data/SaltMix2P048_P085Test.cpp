// zDefine2SaltMixP085: the last calcium chloride - rubidium chloride
// melts, calcium chloride with strontium chloride, calcium chromate with
// lithium chloride, calcium fluoride with calcium oxide and the first
// calcium fluoride - lithium fluoride melts, every set the compilation's;
// its table of counts, notes and sources (one pair from the 1983 volume,
// two citing the correlations twice), values worked from the texts, ranges,
// the expansion and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p085() {
  static const Mixtures m(85, 85, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P085, AppendsItsRecordsInOrder) {
  expectClassCounts(85, {6, 6, 6, -1, 6, -1, 2, -1, 6, 6, 6, 6, 2, 2, -1, 6, 6});
  expectIds(p085(), {4135, 4136, 4137, -1, 4138, -1, 7077, -1, 4139, 4140, 7078, 4141, 7079, 7080, -1, 4142, 4143});
  // The calcium chromate melt and the two richest in CaF2 hold the pair
  // alone.
  expectHoldsAll(p085(),
                 {"DP", "DP", "DP", "-", "DP", "-", "P", "-", "DP", "DP", "DP", "DP", "P", "P", "-", "DP", "DP"});
  // The rubidium chloride group runs on from the class before; a separator
  // stands between each two groups (the one of the class before, at its
  // position 6, with the compilation's own text).
  const Mixtures seam(84, 85);
  expectSeparatorsBetweenGroups(seam, {6});
  EXPECT_EQ(4134, seam.record(seam.count() - p085().count() - 1).getUniqueID());
  // The calcium chromate melt's composition holds its five elements.
  EXPECT_EQ(" Ca Cr O Li Cl", str(p085().byId(7077).getElementFamily()).substr(CompoStr::SALTS_FAMILY.length()));
}

TEST(SaltMix2P085, NotesSourcesAndVersions) {
  expectNotedSets(p085(), RHO, {});
  expectExpansionFromDensity(p085(), {4135, 4136, 4137, 4138, 4139, 4140, 7078, 4141, 4142, 4143});
  expectNotedSets(p085(), RES, {4140, 4141});
  expectMeasuredOn(p085(), {});
  expectEutectics(p085(), {});
  expectVersionsAndSources(p085(), {{"878", 66}}, {{"1988", 60}, {"1983", 2}, {"1988+1988", 4}});
  // The 80.3 mol % calcium fluoride melt's pair alone cites the 1983
  // volume; its density and expansion the correlations.
  const std::string v5 = ReferencesSalts::PHYS_CHEM_REF_DATA_V5_Pt_2_1983.text();
  EXPECT_EQ(v5, str(p085().at(7078, SIGMA, LIQUID).getReference()));
  EXPECT_EQ(v5, str(p085().at(7078, RES, LIQUID).getReference()));
  EXPECT_EQ(ReferencesSalts::PHYS_CHEM_REF_DATA_1988.text(), str(p085().at(7078, RHO, LIQUID).getReference()));
}

TEST(SaltMix2P085, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p085(), {{4135, SIGMA, LIQUID, 1100, 142.42, 1e-4},
                              {4135, RES, LIQUID, 1100, 7.0215e-3, 1e-4},
                              {4138, RHO, LIQUID, 1200, 2.315484, 1e-9}});
  EXPECT_NEAR(0.0, valueAt(p085().at(4135, DLL, LIQUID), DLL, 1085), 1e-11);
}

TEST(SaltMix2P085, EachSetKeepsItsOwnRange) {
  expectRanges(p085(), {{4135, RHO, 1085, 1273},
                        {4136, RES, 1073, 1173},
                        {4138, DLL, 1170, 1320},
                        {4138, SIGMA, 1180, 1320},
                        {7077, RES, 860, 970},
                        {4139, RHO, 1890, 2010},
                        {4140, MTE, 1830, 2010},
                        {7078, CTE, 1830, 1950},
                        {7080, SIGMA, 1720, 1960},
                        {4142, RHO, 1125, 1350},
                        {4143, RES, 1090, 1340}});
}

TEST(SaltMix2P085, ExpansionFollowsEachDensity) { expectExpansionAsPrinted(p085()); }

// Towards molten CaCl2 the rubidium chloride melts grow denser; CaF2
// raises the calcium oxide melts' conductance.
TEST(SaltMix2P085, TheMeltsRunAsTheirMakeUpGoes) {
  const Mixtures seam(84, 85);
  expectRunsAlong(seam, {4134, 4135, 4136, 4137}, RHO, 1273, 1);
  expectRunsAlong(p085(), {4139, 4140, 7078, 4141, 7079, 7080}, SIGMA, 1900, 1);
}
