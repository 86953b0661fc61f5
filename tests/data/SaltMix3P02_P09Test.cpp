// zDefine3SaltMixP09: the last potassium chloride - lithium chloride -
// lead chloride melts, going on with the group the class before opens,
// and, each after a separator, two potassium chloride - magnesium chloride
// - sodium chloride melts of the 1981 compilation, potassium chloride -
// sodium chloride melts with lead, niobium and yttrium chloride, the last
// closing the class.  Its table of counts, its groups and separators, the
// atoms of each melt, the eutectic's heat capacity in two phases, the
// vapour pressure, the niobium chloride melts' pairs, sources and
// versions, ranges, values worked from the quoted texts, the expansion of
// each density and the family checks.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SaltMix3P02_Support.h"

using namespace ternary02;

namespace {

const Mixtures& p09Melts() {
  static const Mixtures m = alone(9);
  return m;
}

const std::vector<long> LITHIUM = {4677, 4678, 4679, 4680};
const std::vector<long> LEAD = {4718, 4719, 4720, 4721, 4722};
// In falling NbCl5 and YCl3 content.
const std::vector<long> NIOBIUM = {18856, 18857, 18858, 18859, 18860, 18861};
const std::vector<long> YTTRIUM = {4723, 4724, 4725, 4726, 4727};

}  // namespace

TEST(SaltMix3P09, AppendsItsRecordsInOrder) {
  expectTernaryClassCounts(9, {5, 5, 5, 5, -1, 4, 1, -1, 5, 5, 5, 5, 5, -1, 2, 2, 2, 2, 2, 2, -1, 4, 4, 4, 4, 4});
  expectIds(p09Melts(), joined({LITHIUM, {-1, 18332, 18333, -1}, LEAD, {-1}, NIOBIUM, {-1}, YTTRIUM}));
  expectHoldsAll(p09Melts(), {"DS", "DS", "DS", "DS", "-", "", "Q", "-", "DS", "DS", "DS", "DS", "DS", "-", "P", "P",
                              "P", "P", "P", "P", "-", "D", "D", "D", "D", "D"});
  expectNoSetsOf(p09Melts(), NIOBIUM, {RHO, DLL, MTE, CTE, ST, VIS});
  expectNoSetsOf(p09Melts(), YTTRIUM, {ST, RES, SIGMA, VIS});
}

// Each group is one system in the order the class keeps; the separators'
// texts stand as written: the first names calcium chloride and leaves out
// the lithium and lead chloride before it, the second leaves out
// magnesium chloride, the last two (one text) niobium chloride.
TEST(SaltMix3P09, ItsGroupsAndSeparators) {
  expectGroupsOfOneSystem(p09Melts(), {4, 7, 13, 20});
  expectSeparatorNaming(p09Melts().record(4), {" Ca ", "CaCl2", "MgCl2", "NaCl", "KCl"});
  expectSeparatorLeavingOut(p09Melts().record(4), {"LiCl", "PbCl2"});
  expectSeparatorLeavingOut(p09Melts().record(7), {"MgCl2", " Mg "});
  expectSeparatorLeavingOut(p09Melts().record(13), {"NbCl5", " Nb "});
  EXPECT_EQ(str(p09Melts().record(13).getElementFamily()), str(p09Melts().record(20).getElementFamily()));
  const auto first = [&](long uid) { return saltsOf(str(p09Melts().byId(uid).getFullName())); };
  for (const std::vector<long>* group : {&LITHIUM, &LEAD})
    for (size_t i = 1; i < group->size(); ++i) EXPECT_GE(first((*group)[i])[0].molPercent, first((*group)[i - 1])[0].molPercent);
  for (const std::vector<long>* group : {&NIOBIUM, &YTTRIUM})
    for (size_t i = 1; i < group->size(); ++i) EXPECT_LT(first((*group)[i])[2].molPercent, first((*group)[i - 1])[2].molPercent);
  expectTernaryOpensWithTheGroupBefore(9);
  EXPECT_FALSE(isSeparator(p09Melts().record(p09Melts().count() - 1)));
}

TEST(SaltMix3P09, EachMeltCarriesItsOwnAtoms) {
  expectAtomsPer100Mol(p09Melts(), {{4677, {{"K", 30}, {"Cl", 160}, {"Li", 10}, {"Pb", 60}}},
                                    {18332, {{"K", 21.6}, {"Mg", 45.4}, {"Na", 33}, {"Cl", 145.4}}},
                                    {18856, {{"K", 5}, {"Cl", 460}, {"Na", 5}, {"Nb", 90}}},
                                    {4723, {{"K", 8.1}, {"Cl", 267.6}, {"Na", 8.1}, {"Y", 83.8}}}});
  expectAtomsInOrder(p09Melts(), {{18333, {"K", "Mg", "Na", "Cl"}}, {4722, {"K", "Cl", "Na", "Pb"}}});
  EXPECT_EQ("SALTS Mg Cl K Na", str(p09Melts().byId(18333).getElementFamily()));
}

// The eutectic melts at 385 C; the 1981 compilation gives its heat
// capacity by drop calorimetry in the solid and in the liquid, each
// specific heat per 78.615 g/mol.
TEST(SaltMix3P09, TheEutecticCarriesItsHeatCapacityInBothPhases) {
  const Material& m = p09Melts().byId(18332);
  EXPECT_DOUBLE_EQ(658.15, m.getTmp());
  EXPECT_EQ(eutecticNote(), str(m.getMaterialNote()));
  for (long i = 0; i < p09Melts().count(); ++i) {
    if (p09Melts().record(i).getUniqueID() == 18332) continue;
    EXPECT_EQ(0.0, p09Melts().record(i).getTmp()) << i;
    EXPECT_EQ("", str(p09Melts().record(i).getMaterialNote())) << i;
  }
  const std::map<int, std::pair<double, double>> ranges = {{SOLID, {290, 620}}, {LIQUID, {673, 773}}};
  for (const auto& phase : ranges) {
    SCOPED_TRACE(phase.first);
    const BlockOfData& hc = p09Melts().at(18332, HCAP, phase.first);
    const BlockOfData& sh = p09Melts().at(18332, SPH, phase.first);
    EXPECT_EQ(std::string(phase.first == SOLID ? PhaseOrientationNames::SOLID_PHASE.text()
                                               : PhaseOrientationNames::LIQUID_PHASE.text()),
              str(DataTest::phaseLabel(m, HCAP, phase.first)));
    for (const BlockOfData* d : {&hc, &sh}) {
      EXPECT_EQ(phase.second.first, low(*d));
      EXPECT_EQ(phase.second.second, high(*d));
      EXPECT_EQ(ReferencesSalts::NSRDS_61_PT_4_1981.text(), str(d->getReference()));
      EXPECT_EQ("990", str(d->getAddEditHistoryVersionStr()));
      EXPECT_EQ(str(hc.getNote()), str(d->getNote()));
    }
    for (int k = 0; k <= 4; ++k) {
      const double T = low(hc) + (high(hc) - low(hc)) * k / 4;
      EXPECT_NEAR(valueAt(hc, HCAP, T) / 78.615, valueAt(sh, SPH, T), 1e-9) << T << " K";
    }
  }
  expectWorkedValues(p09Melts(), {{18332, HCAP, SOLID, 290, 16.14267, 1e-9}, {18332, HCAP, LIQUID, 700, 19, 1e-12}});
}

// The vapour pressure over the 52.7 mol % MgCl2 melt, 0.6115 mm Hg at 1000 K.
TEST(SaltMix3P09, TheVapourPressure) {
  const BlockOfData& vp = p09Melts().at(18333, VP, LIQUID);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, vp.getEquationType());
  EXPECT_EQ(ReferencesSalts::NSRDS_61_PT_4_1981.text(), str(vp.getReference()));
  EXPECT_EQ("990", str(vp.getAddEditHistoryVersionStr()));
  EXPECT_EQ("", str(vp.getNote()));
  expectRanges(p09Melts(), {{18333, VP, 820, 1125}});
  expectWorkedValues(p09Melts(), {{18333, VP, LIQUID, 1000, 0.61151181, 1e-6}});
}

// The niobium chloride melts' pairs, of the 1988 book chapter (994), by
// the AC bridge method; the 90 mol % NbCl5 melt's ln y in two segments,
// with significant scatter; the others the resistivity as a polynomial of T.
TEST(SaltMix3P09, TheNiobiumChlorideMeltsPairs) {
  const std::string base = ReferencesSalts::MOLTEN_SALTS_BOOK_CHAPTER_1988_BASE_NOTE.text();
  for (long uid : NIOBIUM) {
    SCOPED_TRACE(uid);
    const BlockOfData& res = p09Melts().at(uid, RES, LIQUID);
    const BlockOfData& sigma = p09Melts().at(uid, SIGMA, LIQUID);
    EXPECT_EQ(ReferencesSalts::MOLTEN_SALTS_BOOK_CHAPTER_1988.text(), str(res.getReference()));
    EXPECT_EQ("994", str(sigma.getAddEditHistoryVersionStr()));
    const std::string note = uid == 18856 ? base + ", significant scatter in this data" : base;
    EXPECT_EQ(note, str(sigma.getNote()));
    EXPECT_EQ(note + ", " + ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY.text(), str(res.getNote()));
    EXPECT_EQ(uid == 18856 ? EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y : EquationTypeEnums::POLYNOMINAL,
              res.getEquationType());
    EXPECT_EQ(uid == 18856 ? 2 : 1, res.getNumOfEqu());
    ElementTest::expectSameSegments(res, sigma);
    EXPECT_DOUBLE_EQ(1 / valueAt(res, RES, high(res)), valueAt(sigma, SIGMA, high(res)));
  }
  EXPECT_EQ(604.92, p09Melts().at(18856, RES, LIQUID).getTemperature(1));
  expectWorkedValues(p09Melts(), {{18856, RES, LIQUID, 510, 208.81413, 1e-6},
                                  {18856, RES, LIQUID, 604.92, 67.262345, 1e-6},
                                  {18856, RES, LIQUID, 650, 1.0465642, 1e-6},
                                  {18857, RES, LIQUID, 600, 0.031024749, 1e-6},
                                  {18857, SIGMA, LIQUID, 600, 1 / 0.031024749, 1e-6}});
}

// The correlations (878) give the densities and surface tensions, the 1981
// compilation (990) the magnesium chloride melts' sets, the book chapter
// (994) the niobium chloride melts' pairs.
TEST(SaltMix3P09, NotesSourcesAndVersions) {
  expectVersionsAndSources(p09Melts(), {{"878", 65}, {"990", 5}, {"994", 12}},
                           {{"1988", 65}, {"1981", 5}, {ReferencesSalts::MOLTEN_SALTS_BOOK_CHAPTER_1988.text(), 12}});
  for (int p : {RHO, ST}) expectNotedSets(p09Melts(), p, {});
  // Every set liquid but the eutectic's solid heat capacity and specific
  // heat, each with its record's identifier.
  int solid = 0;
  for (long i = 0; i < p09Melts().count(); ++i) {
    const Material& m = p09Melts().record(i);
    DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
      EXPECT_EQ(std::to_string(m.getUniqueID()) + "|" + std::to_string(p) + "|" + std::to_string(q) + "|-1",
                str(d.getDatasetUniqueIdentifierStr()));
      EXPECT_EQ(-1, r);
      if (q == SOLID) {
        ++solid;
        EXPECT_EQ(18332, m.getUniqueID());
        EXPECT_TRUE(p == HCAP || p == SPH) << p;
      } else {
        EXPECT_EQ(LIQUID, q);
      }
    });
  }
  EXPECT_EQ(2, solid);
}

// The sets keep their own ranges.
TEST(SaltMix3P09, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p09Melts(), {4677, 4678, 4679}, p, 723, 1073.16);
    expectOneRange(p09Melts(), {4680}, p, 823, 1073.16);
    expectOneRange(p09Melts(), {4719}, p, 773, 873.16);
    expectOneRange(p09Melts(), {4722}, p, 823, 873.16);
    expectOneRange(p09Melts(), {4727}, p, 1093, 1268.16);
  }
  expectRanges(p09Melts(), {{4719, ST, 723, 873.16}, {4680, ST, 823, 1073.16}, {18858, RES, 645, 690},
                            {18861, SIGMA, 900, 970}, {4724, RHO, 1082, 1258.16}});
  EXPECT_NEAR(0.0, valueAt(p09Melts().at(4727, DLL, LIQUID), DLL, 1093), 1e-9);
}

// 30 KCl - 10 LiCl - 60 PbCl2 weighs 3.808 g/cm3 at 800 K, 8.1 KCl - 8.1
// NaCl - 83.8 YCl3 2.410 at 1100 K.
TEST(SaltMix3P09, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p09Melts(), {{4677, RHO, LIQUID, 800, 3.808, 1e-7}, {4723, RHO, LIQUID, 1100, 2.41015, 1e-7}});
}

// 41.85 KCl - 41.85 NaCl - 16.3 YCl3 keeps the correlations' own quartic
// expansion; the others' is derived here, cubics.
TEST(SaltMix3P09, ExpansionFollowsEachDensity) {
  std::map<long, int> degrees = {{4727, 4}};
  for (long uid : joined({LITHIUM, LEAD, {4723, 4724, 4725, 4726}})) degrees[uid] = 3;
  expectExpansionKeepsToItsDensity(p09Melts(), degrees);
}

TEST(SaltMix3P09, EveryRecordPassesTheFamilyChecks) { expectFamilyRecords(p09Melts()); }
