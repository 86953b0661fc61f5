// zDefine2SaltMixP252: after a separator the lithium chloride - lithium
// nitrate melts from 10 to 30 mol % LiCl, one lithium chloride - lithium
// hydroxide melt between two separators, and the lithium chloride - lithium
// carbonate melts from 29 to 90 mol % LiCl, whose group ends with the
// class.  Its table of counts, its separators, the hydroxide melt's thermal
// conductivity of the solid and the melt, notes, sources and melting
// points, ranges, values worked from the quoted texts, the way the melts
// run with lithium chloride and the expansion derived from each density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaltMix2P252_Support.h"

using namespace SaltMix2P252Test;

namespace {

const Mixtures& p252() {
  static const Mixtures m(252, 252, 23);
  return m;
}

const std::vector<long> NITRATE = {5237, 5238, 5239};
const std::vector<long> CARBONATE = {5240, 8835, 5241, 5242, 5243, 5244, 5245, 8836, 5246};
const std::vector<long> CARBONATE_MELT_DATA = {8835, 5241, 5242, 5243, 5244, 5245, 8836, 5246};

}  // namespace

TEST(SaltMix2P252, AppendsItsRecordsInOrder) {
  expectClassCounts(252, {-1, 4, 4, 4, -1, 2, -1, 4, 6, 6, 6, 6, 6, 6, 6, 6});
  expectIds(p252(), joined({{-1}, NITRATE, {-1, 18344, -1}, CARBONATE}));
  std::vector<std::string> holds = {"-", "D", "D", "D", "-", "K", "-", "D"};
  holds.insert(holds.end(), CARBONATE_MELT_DATA.size(), "DVS");
  expectHoldsAll(p252(), holds);
  expectNoSetsOf(p252(), joined({NITRATE, CARBONATE}), {RES, VP, TC});
  expectNoSetsOf(p252(), joined({NITRATE, {5240}}), {VIS, ST});
  expectNoSetsOf(p252(), {18344}, {RHO, DLL, MTE, CTE, RES, VIS, ST});
}

// The separators' texts are the correlations' own: the first names the
// lithium chloride - lithium iodide group's salts and the nitrate melts'
// elements only; the two around the hydroxide melt carry one text, that of
// the nitrate and carbonate groups on either side.  Each melt holds the
// atoms of its two salts; inside each group the melts follow one another by
// rising mol % LiCl.
TEST(SaltMix2P252, ItsSeparatorsNameTheGroupsAround) {
  expectSeparatorsBetweenGroups(p252(), {0, 4, 6});
  EXPECT_EQ(std::string(CompoStr::SALTS_FAMILY.text()) + " Li Cl N O LiCl LiI", str(p252().record(0).getElementFamily()));
  expectSeparatorNaming(p252().record(4), {"LiCl", "LiNO3", "Li2CO3", " N ", " Li ", " Cl ", " C ", " O "});
  EXPECT_EQ(str(p252().record(4).getElementFamily()), str(p252().record(6).getElementFamily()));
  expectAtomsPer100Mol(p252(), {{5237, {{"Li", 100}, {"Cl", 10}, {"N", 90}, {"O", 270}}},
                                {18344, {{"Li", 100}, {"Cl", 37}, {"O", 63}, {"H", 63}}},
                                {5240, {{"Li", 171}, {"Cl", 29}, {"C", 71}, {"O", 213}}}});
  for (const std::vector<long>* group : {&NITRATE, &CARBONATE}) {
    for (size_t i = 1; i < group->size(); ++i) {
      EXPECT_LT(saltsOf(str(p252().byId((*group)[i - 1]).getFullName())).at(0).molPercent,
                saltsOf(str(p252().byId((*group)[i]).getFullName())).at(0).molPercent)
          << (*group)[i];
    }
  }
}

// The hydroxide melt holds only the 1981 compilation's thermal
// conductivity, of the solid below its melting point and of the melt, each
// on its own range, with that compilation's uncertainty and version code.
TEST(SaltMix2P252, TheHydroxideMeltHoldsTheSolidsAndTheMeltsThermalConductivity) {
  const Material& m = p252().byId(18344);
  EXPECT_EQ(2, DataTest::countDataSets(m));
  const std::pair<int, const char*> phases[] = {{SOLID, "18344|1|0|-1"}, {LIQUID, "18344|1|1|-1"}};
  for (const auto& phase : phases) {
    SCOPED_TRACE(phase.first);
    const BlockOfData& d = p252().at(18344, TC, phase.first);
    EXPECT_EQ(phase.second, str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ((phase.first == SOLID ? PhaseOrientationNames::SOLID_PHASE : PhaseOrientationNames::LIQUID_PHASE).text(),
              str(DataTest::phaseLabel(m, TC, phase.first)));
    EXPECT_EQ(ReferencesSalts::NSRDS_61_PT_4_1981.text(), str(d.getReference()));
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ("+/- 15% uncertainty", str(d.getNote()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    EXPECT_EQ(1, d.getNumOfEqu());
  }
  expectRanges(p252(), {{18344, TC, 550, 650}});
  const BlockOfData& solid = p252().at(18344, TC, SOLID);
  EXPECT_EQ(320.0, low(solid));
  EXPECT_EQ(520.0, high(solid));
  // The solid conducts more than the melt, and less as it warms.
  EXPECT_GT(valueAt(solid, TC, 520), valueAt(p252().at(18344, TC, LIQUID), TC, 550));
  EXPECT_GT(valueAt(solid, TC, 320), valueAt(solid, TC, 520));
}

// The estimates: the densities of 30 and 85 mol % LiCl with lithium
// carbonate, the viscosity of 74.8 mol % and the surface tensions of 74.8
// and 85 mol %.  The 10 mol % nitrate melt and the 74.8 mol % carbonate
// melt melt near their eutectics, given in degrees Celsius.
TEST(SaltMix2P252, NotesSourcesAndMeltingPoints) {
  expectNotedSets(p252(), RHO, {8835, 8836});
  expectNotedSets(p252(), VIS, {5244});
  expectNotedSets(p252(), ST, {5244, 8836});
  const std::vector<long> dense = joined({NITRATE, CARBONATE});
  expectExpansionFromDensity(p252(), {dense.begin(), dense.end()});
  expectMeasuredOn(p252(), {});
  expectVersionsAndSources(p252(), {{"878", 64}, {"990", 2}}, {{"1988", 64}, {"1981", 2}});
  for (long i = 0; i < p252().count(); ++i) {
    const Material& m = p252().record(i);
    SCOPED_TRACE(m.getUniqueID());
    const long uid = m.getUniqueID();
    EXPECT_NEAR(uid == 5237 ? 517.15 : uid == 5244 ? 779.15 : 0.0, m.getTmp(), 1e-9);
    EXPECT_EQ(uid == 5237   ? closeToEutecticNote() + " at 87.5 mol % CC(LiNO3)CC"
              : uid == 5244 ? closeToEutecticNote() + " at 75.6 mol % LiCl"
                            : "",
              str(m.getMaterialNote()));
  }
}

// Each set keeps its own range; the bounds 0.16 K past a whole kelvin are
// stored as written.
TEST(SaltMix2P252, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectRanges(p252(), {{5237, p, 550, 700}, {5238, p, 610, 760}, {5239, p, 670, 760}, {5240, p, 970, 1030},
                          {8835, p, 970, 1017}, {5241, p, 909, 1017}, {5242, p, 910, 1030}, {5243, p, 812, 981},
                          {5244, p, 850, 1030}, {5245, p, 835, 1023.16}, {8836, p, 850, 1023.16},
                          {5246, p, 850, 1030}});
  }
  expectRanges(p252(), {{8835, VIS, 1000, 1020}, {5241, VIS, 892, 1020}, {5242, VIS, 880, 1020},
                        {5243, VIS, 825, 999},   {5244, VIS, 832, 1010}, {5245, VIS, 840, 1023.16},
                        {8836, VIS, 850, 1023.16}, {5246, VIS, 880, 1020}});
  expectRanges(p252(), {{8835, ST, 970, 1050},   {5241, ST, 930, 1030},   {5242, ST, 890, 970},
                        {5243, ST, 810, 1013.16}, {5244, ST, 819, 1023.16}, {5245, ST, 830, 1023.16},
                        {8836, ST, 834, 1023.16}, {5246, ST, 838, 1018.16}});
}

TEST(SaltMix2P252, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p252(), {{5237, RHO, LIQUID, 600, 1.7358, 1e-6},
                              {5240, RHO, LIQUID, 1000, 1.7279, 1e-6},
                              {5245, VIS, LIQUID, 900, 2.4558577e-3, 1e-6},
                              {5243, ST, LIQUID, 900, 0.153841, 1e-6},
                              {18344, TC, LIQUID, 600, 7.3664733e-3, 1e-6},
                              {18344, TC, SOLID, 400, 1.27151760e-2, 1e-6}});
}

// The melts grow lighter and flow more freely as LiCl takes the place of
// the other salt; from 50 mol % LiCl on the carbonate melts hold a lower
// surface tension with more LiCl.  The correlations' estimate for 30 mol %
// (0.154 N/m at 1000 K) lies below the measured 50 mol % melt's (0.166):
// the source's own, kept as quoted.
TEST(SaltMix2P252, TheMeltsRunWithLithiumChloride) {
  expectRunsAlong(p252(), NITRATE, RHO, 700, -1);
  expectRunsAlong(p252(), CARBONATE, RHO, 1000, -1);
  expectRunsAlong(p252(), CARBONATE_MELT_DATA, VIS, 1000, -1);
  expectRunsAlong(p252(), {5241, 5242, 5243, 5244, 5245, 8836, 5246}, ST, 1000, -1);
  EXPECT_LT(valueAt(p252().at(8835, ST, LIQUID), ST, 1000), valueAt(p252().at(5241, ST, LIQUID), ST, 1000));
}

// The expansion keeps to each density as the correlations derive theirs:
// a cubic dL/L, the mean coefficient printed to six decimals where the
// density is an estimate printed to eight.
TEST(SaltMix2P252, ExpansionFollowsEachDensity) {
  expectExpansionDerivedFromDensity(p252(), joined({NITRATE, CARBONATE}));
  expectDecimals(p252(), RHO, 6, {{8835, 8}, {8836, 8}});
  expectDecimals(p252(), MTE, 8, {{8835, 6}, {8836, 6}});
  for (int p : {DLL, CTE, VIS}) expectDecimals(p252(), p, 8);
  expectDecimals(p252(), ST, 6);
}
