// zDefine2SaltMixP288: the sodium metaborate - sodium metaphosphate melts
// from 73.8 to 97.4 mol % NaBO2, closing the group the class before opens,
// their densities rising with temperature as reported; after a separator,
// the sodium bromide - sodium chloride melts from 20 to 80 mol % NaBr;
// after a second, the first sodium bromide - sodium iodide melt.  Its
// table of counts, the groups across the bound and its separators, notes,
// sources and versions, the atoms, ranges, values worked from the quoted
// texts, the way the melts run and the expansion of each density.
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
const std::vector<long> BROMIDE_CHLORIDE = {5466, 5467, 5468, 5469, 5470};
const std::vector<long> QUOTED_QUARTICS = {5467, 5468, 5469, 5470};
constexpr long BROMIDE_IODIDE = 5471;

}  // namespace

TEST(SaltMix2P288, AppendsItsRecordsInOrder) {
  expectClassCounts(288, {5, 5, 4, 4, 4, -1, 7, 7, 8, 7, 7, -1, 6});
  expectIds(p288run(), joined({METABORATE, {-1}, BROMIDE_CHLORIDE, {-1, BROMIDE_IODIDE}}));
  expectHoldsAll(p288run(), {"DV", "DV", "D", "D", "D", "-", "DPV", "DPV", "DPVS", "DPV", "DPV", "-", "DP"});
  expectNoSetsOf(p288run(), METABORATE, {ST, RES, SIGMA, TC, VP});
  expectNoSetsOf(p288run(), {5466, 5467, 5469, 5470}, {ST, TC, VP});
  expectNoSetsOf(p288run(), {BROMIDE_IODIDE}, {ST, VIS, TC, VP});
}

// The metaborate melts go on from the class before's last (61.5 mol %
// NaBO2) with no separator, the bromide - iodide melts run on into the
// class after; each separator names the salts and elements of the groups
// on both sides (NaBr, common to the two halide groups, once).
TEST(SaltMix2P288, ItsGroupsRunAcrossTheBound) {
  expectOpensWithTheGroupBefore(288);
  if (DataTest::isRegistered(classNames(287, 287)[0])) expectGroupRunsOnFrom(288, 6011);
  expectEndsWithTheGroupAfter(288);
  expectSeparatorsBetweenGroups(p288run());
  expectSeparatorNaming(p288run().record(5),
                        {"NaBO2", "NaPO3", "NaBr", "NaCl", " B ", " O ", " P ", " Na ", " Br ", " Cl "});
  expectSeparatorNaming(p288run().record(11), {"NaBr", "NaCl", "NaI", " Cl ", " Na ", " Br ", " I "});
}

// Every metaborate density carries the report of its rise with
// temperature, after the estimate for 80 mol %; the expansion after its
// calculation from the density; the viscosity of 73.8 mol % is estimated
// from the neighbouring melts.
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
  expectMeasuredOn(p288run(), {});
  expectVersionsAndSources(p288run(), {{"878", 64}}, {{"1988", 64}});
  expectLiquidIdentifiers(p288run());
}

// The halide melts' densities carry no note and their expansion the
// calculation from the density alone; of their viscosities only that of
// 50 mol % NaBr - NaCl is estimated from the neighbouring melts (with the
// metaborate's of 73.8 mol %); no pair or surface tension is.
TEST(SaltMix2P288, TheHalideMeltsNotes) {
  const std::string calculated = ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY.text();
  for (long uid : joined({BROMIDE_CHLORIDE, {BROMIDE_IODIDE}})) {
    EXPECT_EQ("", str(p288run().at(uid, RHO, LIQUID).getNote())) << uid;
    for (int p : {DLL, MTE, CTE}) EXPECT_EQ(calculated, str(p288run().at(uid, p, LIQUID).getNote())) << uid << ", " << p;
  }
  expectNotedSets(p288run(), VIS, {6012, 5468});
  expectNotedSets(p288run(), RES, {});
  expectNotedSets(p288run(), ST, {});
}

// The metaborate names wrap the pair in the markup, the halide names hold
// no formula with a digit and stay plain; each melt's atoms are the two
// salts' (Na 100 throughout).
TEST(SaltMix2P288, NamesAndAtoms) {
  EXPECT_EQ("CC(84.1 NaBO2 - 15.9 NaPO3)CC (mol %)", str(p288run().byId(6014).getFullName()));
  EXPECT_EQ("20 NaBr - 80 NaCl (mol %)", str(p288run().byId(5466).getFullName()));
  EXPECT_EQ("20 NaBr - 80 NaI (mol %)", str(p288run().byId(BROMIDE_IODIDE).getFullName()));
  expectAtomsPer100Mol(p288run(), {{6012, {{"Na", 100}, {"B", 73.8}, {"O", 226.2}, {"P", 26.2}}},
                                   {6014, {{"Na", 100}, {"B", 84.1}, {"O", 215.9}, {"P", 15.9}}},
                                   {6015, {{"Na", 100}, {"B", 97.4}, {"O", 202.6}, {"P", 2.6}}},
                                   {5466, {{"Na", 100}, {"Br", 20}, {"Cl", 80}}},
                                   {5470, {{"Na", 100}, {"Br", 80}, {"Cl", 20}}},
                                   {BROMIDE_IODIDE, {{"Na", 100}, {"Br", 20}, {"I", 80}}}});
  for (long i = 0; i < p288run().count(); ++i) {
    const Material& m = p288run().record(i);
    EXPECT_EQ(0.0, m.getTmp()) << i;
    EXPECT_EQ("", str(m.getMaterialNote())) << i;
  }
}

// A record's sets keep their own ranges: the pairs end at 1223.16 K, but
// 40 mol % NaBr's at 1228.16 K and the iodide melt's at 1124 K; the
// viscosities span 1083-1143.16 K, but 50 mol %'s to 1144 K.
TEST(SaltMix2P288, EachSetKeepsItsOwnRange) {
  expectOneRange(p288run(), {5466, 5467, 5469, 5470}, VIS, 1083, 1143.16);
  expectRanges(p288run(), {{6012, RHO, 1120, 1220}, {6012, VIS, 1120, 1220}, {8871, VIS, 1120, 1220},
                           {6015, CTE, 1120, 1220}, {5466, RHO, 1070, 1200}, {5466, RES, 1073, 1223.16},
                           {5467, DLL, 1050, 1210}, {5467, RES, 1056, 1228.16}, {5468, MTE, 1030, 1210},
                           {5468, ST, 1030, 1170}, {5468, SIGMA, 1043, 1223.16}, {5468, VIS, 1083, 1144},
                           {5469, RES, 1038, 1223.16}, {5470, CTE, 1050, 1200}, {5470, RES, 1080, 1223.16},
                           {BROMIDE_IODIDE, RHO, 1000, 1120}, {BROMIDE_IODIDE, RES, 981, 1124}});
}

// Worked from the quoted texts of 73.8 mol % NaBO2: 2.2306 g/cm3 at
// 1170 K, rising; 0.98 Pa s at 1120 K; dL/L -0.49 % at 1220 K; the quartic
// dL/L of 40 mol % NaBr - NaCl 1.93 % at the top of its range.
TEST(SaltMix2P288, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p288run(), {{6012, RHO, LIQUID, 1170, 2.2306, 1e-7},
                                 {6012, VIS, LIQUID, 1120, std::exp(8211.27606 / 1120 - 7.35042204), 1e-9},
                                 {5467, DLL, LIQUID, 1210, 1.9333006e-2, 1e-6}});
  // (A negative dL/L: held to an absolute bound; the printed cubic keeps
  // within 5e-9 of the cube-root relation there.)
  EXPECT_NEAR(std::cbrt(2.2141 / 2.2471) - 1, valueAt(p288run().at(6012, DLL, LIQUID), DLL, 1220), 1e-8);
}

// The metaborate melts grow a little heavier as NaBO2 is added, on from
// the class before's; the bromide - chloride melts grow heavier, conduct
// less and flow more slowly as NaBr takes the place of NaCl, their pairs
// on one line in mol %.
TEST(SaltMix2P288, TheMeltsRunWithTheirMakeUp) {
  expectRunsAlong(p288run(), METABORATE, RHO, 1170, 1);
  expectRunsAlong(p288run(), BROMIDE_CHLORIDE, RHO, 1100, 1);
  expectRunsAlong(p288run(), BROMIDE_CHLORIDE, SIGMA, 1100, -1);
  expectRunsAlong(p288run(), BROMIDE_CHLORIDE, VIS, 1100, 1);
  expectArrheniusAlongMolPercent(p288run(), SIGMA, {{5466, 20}, {5467, 40}, {5468, 50}, {5469, 60}, {5470, 80}},
                                 1100);
  expectPairFits(p288run(), {});
}

// The derived expansion of the metaborate melts, of 20 mol % NaBr - NaCl
// and of the iodide melt are cubics, the quoted dL/L of 40 to 80 mol %
// NaBr quartics, each within the bounds the correlations' keeps (those
// melts' densities the lines their dL/L follows).
TEST(SaltMix2P288, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p288run(), joined({METABORATE, {5466, BROMIDE_IODIDE}}), QUOTED_QUARTICS);
  expectExpansionWithinTheBounds(p288run(), joined({METABORATE, BROMIDE_CHLORIDE, {BROMIDE_IODIDE}}));
  expectDecimals(p288run(), RHO, 6);
  expectDecimals(p288run(), ST, 6);
  for (int p : {DLL, MTE, CTE, RES, VIS}) expectDecimals(p288run(), p, 8);
}
