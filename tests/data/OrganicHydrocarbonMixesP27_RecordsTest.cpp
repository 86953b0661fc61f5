// zDefineOrganicHydrocarbonMixesP27: the mixtures of 2-chloroaniline with
// p-chlorotoluene ending the group of the class before, then after a
// separator 60 wt % mesitylene with toluene on isobars of 0.1 MPa to
// 45 MPa.  The records' order, identity and counts, the composition grid
// and the isobars: labels, notes, sources, ranges, values worked from the
// texts and the expansion each density gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP26_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Chloroanilines;
using ElementTest::str;

const Mixtures& run() { return classRun(27, 40, 3); }

constexpr long PARA = 17576, MESITYLENE_60 = 17249;

const MaterialStandardsEnums::MaterialStandardsTypes CAS = (MaterialStandardsEnums::MaterialStandardsTypes)11;
const MaterialStandardsEnums::MaterialStandardsTypes EC = (MaterialStandardsEnums::MaterialStandardsTypes)12;

}  // namespace

// Three records: the grid (56 sets), a separator, the isobars (50 sets).
TEST(OrganicHydrocarbonMixesP27_Records, OrderAndIdentity) {
  EXPECT_EQ(run().start() + 3, run().end());
  const Material& grid = run().record(0);
  const Material& separator = run().record(1);
  const Material& m = run().record(2);
  EXPECT_EQ(PARA, grid.getUniqueID());
  EXPECT_EQ("CC(C6H6ClN)CC - CC(C7H7Cl)CC " + str(PhaseOrientationNames::MIXTURES) + " (2-chloroaniline/p-chlorotoluene)",
            str(grid.getFullName()));
  EXPECT_EQ("95-51-2 / 106-43-4", str(grid.getMaterialStandard(CAS)));
  EXPECT_EQ("202-426-4 / 203-397-0", str(grid.getMaterialStandard(EC)));
  EXPECT_EQ("C H N Cl", str(grid.getElementFamily()));
  EXPECT_EQ("", str(grid.getOtherNames()));
  EXPECT_EQ("", str(grid.getComposition()));
  EXPECT_EQ(56, DataTest::countDataSets(grid));

  EXPECT_EQ(-1, separator.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(separator.getFullName()));
  EXPECT_EQ("C H", str(separator.getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(separator));

  EXPECT_EQ(MESITYLENE_60, m.getUniqueID());
  EXPECT_EQ("60 CC(C9H12)CC - 40 CC(C7H8)CC (wt %) (mesitylene/toluene)", str(m.getFullName()));
  EXPECT_EQ("108-67-8 / 108-88-3", str(m.getMaterialStandard(CAS)));
  // The toluene number is two numbers: three in all.
  EXPECT_EQ("203-604-4 / 203-625-9 / 946-198-0", str(m.getMaterialStandard(EC)));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ(str(CompoStr::getCompoStrForOrganicMixesAsCompounds(ElementTest::atomicWeights(), m.getFullName())),
            str(m.getComposition()));
  EXPECT_NEAR(107.14, m.getMolecularWeight(), 0.005);
  EXPECT_EQ(50, DataTest::countDataSets(m));
}

// The grid as the o- and m-chlorotoluene ones; 0.6952 prints 70 and 30,
// 0.4056 41 and 59.
TEST(OrganicHydrocarbonMixesP27_Records, ChloroanilineGrid) {
  expectGridSets(run(), PARA, {0, 0.1012, 0.2102, 0.3125, 0.4056, 0.5142, 0.6125, 0.6952, 0.7859, 0.8859, 1});
  EXPECT_EQ("70 CC(C6H6ClN)CC, 30 CC(C7H7Cl)CC (mol %)", run().orientationLabel(PARA, RHO, LIQUID, 7));
  EXPECT_EQ("41 CC(C6H6ClN)CC, 59 CC(C7H7Cl)CC (mol %)", run().orientationLabel(PARA, VIS, LIQUID, 4));
  expectPureChloroaniline(run(), PARA);
  expectGridExpansion(run(), PARA);
  EXPECT_NEAR(0, at(run(), PARA, DLL, PURE_B, 293), 1e-8);
  expectGridRunsWithComposition(run(), PARA);
}

// The nine mixtures flow as the m-chlorotoluene ones of the class before:
// the same texts.
TEST(OrganicHydrocarbonMixesP27_Records, MixtureViscositiesAsTheMetaOnes) {
  const Mixtures& meta = classRun(26, 40, 9);
  for (int o = 1; o < PURE_A; ++o)
    EXPECT_EQ(str(meta.at(17575, VIS, LIQUID, o).getEquation(0)), str(run().at(PARA, VIS, LIQUID, o).getEquation(0)))
        << o;
  EXPECT_NE(str(meta.at(17575, VIS, LIQUID, PURE_B).getEquation(0)), str(run().at(PARA, VIS, LIQUID, PURE_B).getEquation(0)));
}

TEST(OrganicHydrocarbonMixesP27_Records, MesityleneTolueneIsobars) {
  MesityleneToluene::expectIsobarSets(run(), MESITYLENE_60);
  MesityleneToluene::expectIsobarExpansion(run(), MESITYLENE_60, 1e-7);
  Texts::expectCteTheSlopeOfDll(run(), MESITYLENE_60, MesityleneToluene::ISOBARS);
}

// Values of the texts: p-chlorotoluene 1.068324 g/cm3 at 293 K and
// 7.8135e-4 Pa s at 303.15 K; the mesitylene/toluene liquid at one
// atmosphere 0.866184 g/cm3 and 6.3283e-4 Pa s at 293 K.
TEST(OrganicHydrocarbonMixesP27_Records, ValuesWorkedFromTheTexts) {
  EXPECT_NEAR(1.068324, at(run(), PARA, RHO, PURE_B, 293), 1e-6);
  EXPECT_NEAR(7.8135e-4, at(run(), PARA, VIS, PURE_B, 303.15), 1e-8);
  EXPECT_NEAR(0.866184, at(run(), MESITYLENE_60, RHO, 0, 293), 1e-6);
  EXPECT_NEAR(6.3283e-4, at(run(), MESITYLENE_60, VIS, 0, 293), 1e-8);
}
