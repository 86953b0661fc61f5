// zDefine2SaltMixP288: the sodium metaborate - sodium metaphosphate melts
// from 73.8 to 97.4 mol % NaBO2, closing the group the class before opens,
// their densities rising with temperature as reported.  Its table of
// counts, the group across the bound, notes, sources and versions, the
// atoms, ranges, values worked from the quoted texts, the way the melts
// run and the expansion of each density.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/SaltMix2P285_Support.h"

using namespace p285;

namespace {

const Mixtures& p288run() {
  static const Mixtures m(288, 288, 13);
  return m;
}

const std::vector<long> METABORATE = {6012, 8871, 6013, 6014, 6015};

}  // namespace

TEST(SaltMix2P288, AppendsItsRecordsInOrder) {
  expectClassCounts(288, {5, 5, 4, 4, 4});
  expectIds(p288run(), METABORATE);
  expectHoldsAll(p288run(), {"DV", "DV", "D", "D", "D"});
  expectNoSetsOf(p288run(), METABORATE, {ST, RES, SIGMA, TC, VP});
}

// The metaborate melts go on from the class before's last (61.5 mol %
// NaBO2) with no separator.
TEST(SaltMix2P288, ItsGroupRunsAcrossTheBound) {
  expectOpensWithTheGroupBefore(288);
  if (DataTest::isRegistered(classNames(287, 287)[0])) expectGroupRunsOnFrom(288, 6011);
}

// Every density carries the report of its rise with temperature, after
// the estimate for 80 mol %; the expansion after its calculation from the
// density; the viscosity of 73.8 mol % is estimated from the neighbouring
// melts.
TEST(SaltMix2P288, NotesSourcesAndVersions) {
  const std::string estimated = ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS.text();
  const std::string calculated = ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY.text();
  for (long uid : METABORATE) {
    EXPECT_EQ(uid == 8871 ? estimated + ", " + risingDensityReport() : risingDensityReport(),
              str(p288run().at(uid, RHO, LIQUID).getNote()))
        << uid;
    for (int p : {DLL, MTE, CTE})
      EXPECT_EQ(calculated + ", " + risingDensityReport(), str(p288run().at(uid, p, LIQUID).getNote()))
          << uid << ", property " << p;
    const std::vector<long>& rising = risingDensityMelts();
    EXPECT_NE(rising.end(), std::find(rising.begin(), rising.end(), uid)) << uid;
  }
  expectNotedSets(p288run(), VIS, {6012});
  expectMeasuredOn(p288run(), {});
  expectVersionsAndSources(p288run(), {{"878", 22}}, {{"1988", 22}});
  expectLiquidIdentifiers(p288run());
}

// Every name wraps the pair in the markup; each melt's atoms are the two
// salts' (Na 100 throughout).
TEST(SaltMix2P288, NamesAndAtoms) {
  EXPECT_EQ("CC(84.1 NaBO2 - 15.9 NaPO3)CC (mol %)", str(p288run().byId(6014).getFullName()));
  expectAtomsPer100Mol(p288run(), {{6012, {{"Na", 100}, {"B", 73.8}, {"O", 226.2}, {"P", 26.2}}},
                                   {6014, {{"Na", 100}, {"B", 84.1}, {"O", 215.9}, {"P", 15.9}}},
                                   {6015, {{"Na", 100}, {"B", 97.4}, {"O", 202.6}, {"P", 2.6}}}});
  for (long i = 0; i < p288run().count(); ++i) {
    const Material& m = p288run().record(i);
    EXPECT_EQ(0.0, m.getTmp()) << i;
    EXPECT_EQ("", str(m.getMaterialNote())) << i;
  }
}

// Worked from the quoted texts of 73.8 mol % NaBO2: 2.2306 g/cm3 at
// 1170 K, rising; 0.98 Pa s at 1120 K; dL/L -0.49 % at 1220 K.
TEST(SaltMix2P288, ValuesWorkedFromTheTexts) {
  expectRanges(p288run(), {{6012, RHO, 1120, 1220}, {6012, VIS, 1120, 1220}, {8871, VIS, 1120, 1220},
                           {6015, CTE, 1120, 1220}});
  expectWorkedValues(p288run(), {{6012, RHO, LIQUID, 1170, 2.2306, 1e-7},
                                 {6012, VIS, LIQUID, 1120, std::exp(8211.27606 / 1120 - 7.35042204), 1e-9}});
  // (A negative dL/L: held to an absolute bound; the printed cubic keeps
  // within 5e-9 of the cube-root relation there.)
  EXPECT_NEAR(std::cbrt(2.2141 / 2.2471) - 1, valueAt(p288run().at(6012, DLL, LIQUID), DLL, 1220), 1e-8);
}

// The melts grow a little heavier as NaBO2 is added, on from the class
// before's; their expansion is the cubic their density line gives.
TEST(SaltMix2P288, ExpansionFollowsEachDensity) {
  expectRunsAlong(p288run(), METABORATE, RHO, 1170, 1);
  expectCubicsAndQuartics(p288run(), METABORATE, {});
  expectExpansionWithinTheBounds(p288run(), METABORATE);
  expectDecimals(p288run(), RHO, 6);
  for (int p : {DLL, MTE, CTE, VIS}) expectDecimals(p288run(), p, 8);
}
