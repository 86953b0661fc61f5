// zDefine2SaltMixP054: its table of counts (opening on a separator), what
// each melt holds, notes, the two melts near the eutectic with their
// melting points, sources and versions, values worked from the texts,
// ranges of their own and the expansion computed from each density.
#include <gtest/gtest.h>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p054() {
  static const Mixtures m(54, 54, 91);
  return m;
}

}  // namespace

TEST(SaltMix2P054, AppendsItsRecordsInOrder) {
  expectClassCounts(54, {-1, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8});
  expectIds(p054(), {-1, 3920, 18338, 3921, 6142, 8590, 3922, 6143, 8591, 6886, 3923});
  expectHoldsAll(p054(), {"-", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS", "DPVS"});
}

// 10 BaCl2 - 90 MgCl2 (18338) alone joins the estimate to its expansion
// curves' note; only 31.4 and 55.6 mol % (3922, 6886) have pairs without
// a note.
TEST(SaltMix2P054, NotesSourcesAndVersions) {
  const std::set<long> estimatedDensity = {18338, 6142, 8590, 6143, 8591, 6886};
  expectNotedSets(p054(), RHO, estimatedDensity);
  expectNotedSets(p054(), ST, {3920, 18338, 3921, 8590, 3922, 8591, 6886, 3923});
  expectNotedSets(p054(), RES, {3920, 18338, 3921, 6142, 8590, 6143, 8591, 3923});
  expectNotedSets(p054(), VIS, {3920, 3921, 3922, 6886, 3923});
  expectMeasuredOn(p054(), {});
  expectVersionsAndSources(p054(), {{"878", 80}}, {{"1988", 80}});
  expectExpansionFromDensity(p054(), {3920, 3921, 6142, 8590, 3922, 6143, 8591, 6886, 3923});
  for (int p : {DLL, MTE, CTE})
    EXPECT_EQ(std::string(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY.text()) + ", " + estimated(),
              str(p054().at(18338, p, LIQUID).getNote()))
        << p;
}

// Only the two melts near the eutectic carry a melting point, given in
// degrees Celsius and stored in kelvin, and a material note; the one at
// 40 mol % is the eutectic.
TEST(SaltMix2P054, MeltingPointsAndNotesOfTheEutecticMelts) {
  for (long i = 0; i < p054().count(); ++i) {
    const Material& m = p054().record(i);
    const long uid = m.getUniqueID();
    SCOPED_TRACE(uid);
    if (uid == 3922 || uid == 6143) {
      EXPECT_NEAR(uid == 3922 ? 829.15 : 868.15, m.getTmp(), 1e-9);
      EXPECT_NE("", str(m.getMaterialNote()));
    } else {
      EXPECT_EQ(0.0, m.getTmp());
      EXPECT_EQ("", str(m.getMaterialNote()));
    }
  }
  EXPECT_EQ(eutecticNote(), str(p054().byId(6143).getMaterialNote()));
  EXPECT_NE(eutecticNote(), str(p054().byId(3922).getMaterialNote()));
}

// 4.8 BaCl2 - 95.2 MgCl2 (3920) from its texts, and the ten-digit texts of
// 10 mol % (18338); the first melt's molecular weight from its composition.
TEST(SaltMix2P054, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p054(), {{3920, RHO, LIQUID, 1030, 1.8002, 1e-9},
                              {3920, RHO, LIQUID, 1190, 1.7426, 1e-9},
                              {3920, ST, LIQUID, 1030, 0.0755992, 1e-9},
                              {3920, RES, LIQUID, 1006, 9.143508e-3, 1e-6},
                              {3920, SIGMA, LIQUID, 1255.41, 157.7656, 1e-6},
                              {3920, VIS, LIQUID, 992, 2.266221e-3, 1e-6},
                              {3920, VIS, LIQUID, 1103, 1.680635e-3, 1e-6},
                              {18338, RHO, LIQUID, 1030, 1.909585714757, 1e-12},
                              {18338, RHO, LIQUID, 1190, 1.841090476661, 1e-12},
                              {18338, RES, LIQUID, 1017, 8.441417e-3, 1e-6}});
  EXPECT_NEAR(100.64, p054().byId(3920).getMolecularWeight(), 1e-9);
  for (long uid : {3920L, 18338L}) EXPECT_NEAR(0.0, valueAt(p054().at(uid, DLL, LIQUID), DLL, 1030), 1e-9) << uid;
}

// The viscosity ranges end at 1103, 1073 and 1073.16 K, two pairs at
// 1255.41 K.
TEST(SaltMix2P054, GroupsKeepTheirOwnRanges) {
  expectRanges(p054(), {{3920, RES, 1006, 1255.41},  {3920, VIS, 992, 1103},     {18338, SIGMA, 1017, 1255.41},
                        {18338, VIS, 973, 1073},     {3921, RES, 1017, 1283},    {3921, VIS, 973, 1073.16},
                        {6142, SIGMA, 1025, 1304},   {8590, RES, 1038, 1336},    {3922, VIS, 973, 1073.16},
                        {6143, RES, 1076, 1340},     {8591, SIGMA, 1117, 1340},  {6886, VIS, 1001, 1073.16},
                        {3923, RES, 1150, 1336},     {3923, VIS, 1012, 1073.16}, {3923, ST, 1030, 1190},
                        {6886, CTE, 1030, 1190}});
}

// Every coefficient of the class is its cubic dL/L differentiated term by
// term (to 7 digits where it is printed so).  The class opens on the
// separator after the lithium sulfate melts.
TEST(SaltMix2P054, ExpansionFollowsEachDensityAndTheClassOpensOnASeparator) {
  expectExpansionAsPrinted(p054());
  const Mixtures seam(53, 54, 6);
  expectSeparatorsBetweenGroups(seam);
  const long first = Mixtures(53, 53, 6).count();
  EXPECT_EQ("Li2SO4", secondSalt(seam.record(first - 1)));
  EXPECT_TRUE(isSeparator(seam.record(first)));
}
