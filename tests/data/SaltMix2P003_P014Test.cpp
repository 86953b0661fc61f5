// Silver iodide with silver telluride, aluminium iodide and mercury(II)
// iodide, silver nitrate with barium and calcium nitrate,
// zDefine2SaltMixP014: the class's table of counts (four separators), the
// sets each group holds, the estimated pairs, and the twelve classes from
// zDefine2SaltMixP003 on loaded together.
#include <string>

#include <gtest/gtest.h>

#include "data/SaltMix2P003_Support.h"

using namespace SaltMix2P003Test;

namespace {

const Mixtures& p014() {
  static const Mixtures m(14, 14, 71);
  return m;
}

const std::string ESTIMATED = ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS.text();

}  // namespace

TEST(SaltMix2P014, AppendsSixteenMixturesInFiveGroups) {
  expectClassCounts(14, {4, 4, 4, 4, -1, 2, -1, 1, 1, 1, 1, -1, 6, 6, -1, 6, 6, 6, 6, 6});
}

// The twelve classes from the potassium bromide melts on append 195
// records, 25 of them separators, and 784 data sets.
TEST(SaltMix2P014, TheTwelveClassesAppendTheirRecords) {
  const Mixtures run(3, 14, 2);
  ASSERT_EQ(195, run.count());
  long separators = 0, sets = 0;
  for (long i = 0; i < run.count(); ++i) {
    if (isSeparator(run.record(i))) ++separators;
    sets += DataTest::countDataSets(run.record(i));
  }
  EXPECT_EQ(25, separators);
  EXPECT_EQ(784, sets);
  EXPECT_EQ(3638, run.record(174).getUniqueID());
  EXPECT_EQ(3639, run.record(175).getUniqueID());
}

// The telluride melts hold only density and expansion, the aluminium iodide
// melt only its pair, the mercury iodide melts only a viscosity, the
// nitrate melts density, expansion and pair.
TEST(SaltMix2P014, EachGroupHoldsItsOwnSets) {
  for (long i = 0; i < p014().count(); ++i) {
    const Material& m = p014().record(i);
    if (isSeparator(m)) continue;
    const long uid = m.getUniqueID();
    SCOPED_TRACE(uid);
    const std::string second = saltsOf(str(m.getFullName())).at(1).formula;
    const bool nitrate = second == "Ba(NO3)2" || second == "Ca(NO3)2";
    EXPECT_EQ(second == "Ag2Te" || nitrate, p014().find(uid, RHO, LIQUID) != nullptr);
    EXPECT_EQ(second == "AlI3" || nitrate, p014().find(uid, SIGMA, LIQUID) != nullptr);
    EXPECT_EQ(second == "HgI2", p014().find(uid, VIS, LIQUID) != nullptr);
    EXPECT_EQ(nullptr, p014().find(uid, ST, LIQUID));
  }
  EXPECT_EQ(470, low(p014().at(6711, SIGMA, LIQUID)));
  EXPECT_EQ(580, high(p014().at(6711, SIGMA, LIQUID)));
}

// The calcium nitrate melts' pairs are estimated and start 5 K above their
// densities; every density note is empty.
TEST(SaltMix2P014, EstimatedSetsAreTheOnesTheirNotesSay) {
  for (long i = 0; i < p014().count(); ++i) {
    const Material& m = p014().record(i);
    if (isSeparator(m)) continue;
    const long uid = m.getUniqueID();
    SCOPED_TRACE(uid);
    if (const BlockOfData* d = p014().find(uid, RHO, LIQUID)) {
      EXPECT_EQ("", str(d->getNote()));
    }
    if (p014().find(uid, SIGMA, LIQUID)) {
      EXPECT_EQ(uid >= 3645 && uid <= 3649 ? ESTIMATED : "", pairBase(p014(), uid));
    }
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ("", str(d.getComposition())) << "property " << p;
    });
  }
  EXPECT_EQ(low(p014().at(3645, RHO, LIQUID)) + 5, low(p014().at(3645, SIGMA, LIQUID)));
}

// Nitrate names with brackets give their atoms (two nitrogens and six
// oxygens per alkaline-earth nitrate).
TEST(SaltMix2P014, BracketedFormulasGiveTheirAtoms) {
  for (long uid : {3643, 3644, 3645, 3649}) expectMixtureIdentity(p014().byId(uid));
}

// Cubic dL/L for 80 and 90 AgI - Ag2Te, quadratic for the rest.
TEST(SaltMix2P014, ExpansionKeepsItsBoundsFromEachDensity) {
  for (long i = 0; i < p014().count(); ++i) {
    const Material& m = p014().record(i);
    if (const BlockOfData* dll = DataTest::dataSet(m, DLL, LIQUID)) {
      const long uid = m.getUniqueID();
      EXPECT_EQ(uid == 3641 || uid == 3642, str(dll->getEquation(0)).find("x3") != std::string::npos) << uid;
    }
    expectExpansionBounds(m);
  }
}
