// zDefine2SaltMixP046: its table of counts (7 separators, two of them the
// tag alone), what each melt holds, the estimated sets, sources and
// versions, the zinc borates' printed names and solid densities, values
// worked from the texts and the expansion computed from each density.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/SaltMix2P039_Support.h"

using namespace SaltMix2P039Test;

namespace {

const Mixtures& p046() {
  static const Mixtures m(46, 46, 91);
  return m;
}

constexpr long FIRST_ZINC_BORATE = 28, LAST_ZINC_BORATE = 38;

}  // namespace

TEST(SaltMix2P046, AppendsItsRecordsInOrder) {
  expectClassCounts(46, {5, -1, 3, 1, -1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, -1, 1, 1, 1, -1, 1, 1, -1, 1, 1, -1, 1, 1, 2,
                         2, 2, 2, 2, 2, 1, 2, 2, -1, 6});
  EXPECT_EQ(4027, p046().record(0).getUniqueID());
  EXPECT_EQ(3878, p046().record(p046().count() - 1).getUniqueID());
  for (long i : {27, 39}) EXPECT_EQ(CompoStr::SALTS_FAMILY.text(), str(p046().record(i).getElementFamily())) << i;
}

TEST(SaltMix2P046, EachMeltHoldsItsOwnSets) {
  expectHoldsAll(p046(), {"DV", "-",  "PV", "V",  "-",  "VS", "VS", "VS", "VS", "VS", "VS", "VS", "VS", "VS",
                          "VS", "V",  "V",  "-",  "V",  "V",  "V",  "-",  "V",  "V",  "-",  "V",  "V",  "-",
                          "S",  "S",  "SR", "SR", "SR", "SR", "SR", "SR", "S",  "SR", "SR", "-",  "DP"});
}

TEST(SaltMix2P046, EstimatedSetsAndSourcesAreTheOnesTheTablesGive) {
  expectNotedSets(p046(), RHO, {});
  expectNotedSets(p046(), RES, {});
  expectNotedSets(p046(), VIS, {4027});
  expectNotedSets(p046(), ST, {8647, 8648, 8649, 8650, 8651, 8652, 8653});
  expectMeasuredOn(p046(), {});
  expectVersionsAndSources(p046(), {{"878", 43}, {"878 952", 1}, {"992", 19}}, {{"1988", 44}, {"1949", 19}});
  EXPECT_EQ(952, p046().at(7045, VIS, LIQUID).getLastAddEditHistoryVersion());
}

// The zinc borates' names are printed from two amounts that add up to 100,
// with at most one decimal (no trace of 100 - 91.3 = 8.700000000000003) and
// the formula markup on boron oxide alone.
TEST(SaltMix2P046, ZincBorateNamesArePrintedFromTheirAmounts) {
  for (long i = FIRST_ZINC_BORATE; i <= LAST_ZINC_BORATE; ++i) {
    const std::string name = str(p046().record(i).getFullName());
    SCOPED_TRACE(name);
    const std::vector<Salt> salts = saltsOf(name);
    ASSERT_EQ(2u, salts.size());
    EXPECT_EQ("B2O3", salts[0].formula);
    EXPECT_EQ("ZnO", salts[1].formula);
    EXPECT_NEAR(100, salts[0].molPercent + salts[1].molPercent, 1e-9);
    std::istringstream in(name);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    ASSERT_GE(words.size(), 4u);
    for (const std::string& amount : {words[0], words[3]}) {
      const size_t point = amount.find('.');
      EXPECT_TRUE(point == std::string::npos || point + 2 == amount.size()) << amount;
    }
    EXPECT_NE(0u, name.find("CC("));
    EXPECT_NE(std::string::npos, name.find("CC(B2O3)CC"));
  }
  EXPECT_EQ(8.7, saltsOf(str(p046().byId(18475).getFullName())).at(1).molPercent);
}

// Eight zinc borates carry the density of the solid at room temperature on
// phase 0, beside the melt's surface tension on phase 1; it rises with the
// zinc oxide from 3.37 to 4.22 g/cm3.
TEST(SaltMix2P046, ZincBoratesCarryTheirSolidDensities) {
  double before = 0;
  int solids = 0;
  for (long i = FIRST_ZINC_BORATE; i <= LAST_ZINC_BORATE; ++i) {
    const Material& m = p046().record(i);
    const BlockOfData* d = DataTest::dataSet(m, RHO, SOLID);
    EXPECT_EQ(nullptr, DataTest::dataSet(m, RHO, LIQUID));
    if (!d) continue;
    ++solids;
    EXPECT_EQ(PhaseOrientationNames::SOLID_PHASE.text(), str(DataTest::phaseLabel(m, RHO, SOLID)));
    const double rho = valueAt(*d, RHO, 293.15);
    EXPECT_GT(rho, before) << m.getUniqueID();
    before = rho;
  }
  EXPECT_EQ(8, solids);
  EXPECT_EQ(3.37, valueAt(p046().at(18477, RHO, SOLID), RHO, 293.15));
}

TEST(SaltMix2P046, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p046(), {{4027, RHO, LIQUID, 870, 1.62065, 1e-6},
                              {4027, RHO, LIQUID, 1070, 1.57965, 1e-6},
                              {4027, DLL, LIQUID, 1070, 0.0085777, 1e-4},
                              {4027, VIS, LIQUID, 870, 186.62, 1e-4},
                              {4027, VIS, LIQUID, 1010, 18.834, 1e-4},
                              {7045, VIS, LIQUID, 1070, 2.5209, 1e-4},
                              {7045, VIS, LIQUID, 1120, 1.0845, 1e-4},
                              {3878, RES, LIQUID, 930, 0.0093438, 1e-4},
                              {3878, SIGMA, LIQUID, 930, 107.02, 1e-4},
                              {18477, ST, LIQUID, 1273, 0.13805, 1e-4},
                              {18477, ST, LIQUID, 1573, 0.15395, 1e-4}});
  EXPECT_NEAR(0.0, valueAt(p046().at(4027, DLL, LIQUID), DLL, 870), 1e-10);
}

// The coefficient of 4027 carries a rounding remnant, 6.6e-24 x2, beside
// the dL/L's derivative.
TEST(SaltMix2P046, ExpansionFollowsEachDensityAndSeparatorsStandBetweenGroups) {
  expectExpansionAsPrinted(p046(), {4027});
  expectSeparatorsBetweenGroups(p046(), {27, 39});
}
