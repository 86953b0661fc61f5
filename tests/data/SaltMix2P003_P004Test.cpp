// Silver bromide with lithium chloride, sodium bromide and sodium chloride,
// zDefine2SaltMixP004: the class's table of counts (it opens with a
// separator), the estimated sets, the sets each group holds and the
// quadratic expansion computed from each density.
#include <string>

#include <gtest/gtest.h>

#include "data/SaltMix2P003_Support.h"

using namespace SaltMix2P003Test;

namespace {

const Mixtures& p004() {
  static const Mixtures m(4, 4, 23);
  return m;
}

const std::string ESTIMATED = ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS.text();

}  // namespace

TEST(SaltMix2P004, AppendsTwentyMixturesInThreeGroups) {
  expectClassCounts(4, {-1, 2, 2, 6, 2, 2, -1, 1, 1, 1, 3, 7, 3, 3, 3, 3, -1, 3, 3, 3, 3, 7, 3});
}

// The pairs of the equimolar melts and of every other sodium halide melt
// are estimated, as are the surface tensions between the measured ones.
TEST(SaltMix2P004, EstimatedSetsAreTheOnesTheirNotesSay) {
  for (long i = 0; i < p004().count(); ++i) {
    const long uid = p004().record(i).getUniqueID();
    if (p004().find(uid, SIGMA, LIQUID)) {
      const bool estimated = uid == 3571 || uid == 3572 || uid == 6051 || uid == 6053 || uid == 6054 ||
                             uid == 6056 || uid == 3573;
      EXPECT_EQ(estimated ? ESTIMATED : "", pairBase(p004(), uid)) << uid;
    }
    if (const BlockOfData* st = p004().find(uid, ST, LIQUID)) {
      const bool estimated = uid == 6047 || uid == 6049 || uid == 6050 || uid == 6052 || uid == 6057 || uid == 6058;
      EXPECT_EQ(estimated ? ESTIMATED : "", str(st->getNote())) << uid;
    }
  }
}

// The lithium chloride melts hold only their pair (and the equimolar one
// its density); the three most dilute sodium bromide melts only their
// surface tension; no set is measured on a neighbouring melt.
TEST(SaltMix2P004, EachGroupHoldsItsOwnSets) {
  for (long i = 0; i < p004().count(); ++i) {
    const Material& m = p004().record(i);
    if (isSeparator(m)) continue;
    const long uid = m.getUniqueID();
    SCOPED_TRACE(uid);
    const std::string second = saltsOf(str(m.getFullName())).at(1).formula;
    EXPECT_EQ(uid == 3571 || uid == 3572 || uid == 3573, p004().find(uid, RHO, LIQUID) != nullptr);
    EXPECT_EQ(second != "LiCl", p004().find(uid, ST, LIQUID) != nullptr);
    EXPECT_EQ(uid != 6046 && uid != 6047 && uid != 6048, p004().find(uid, SIGMA, LIQUID) != nullptr);
    EXPECT_EQ(nullptr, p004().find(uid, VIS, LIQUID));
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ("", str(d.getComposition())) << "property " << p;
    });
  }
}

// Every dL/L of the class is quadratic, the mean coefficient and the
// coefficient linear.
TEST(SaltMix2P004, ExpansionKeepsItsBoundsFromEachDensity) {
  for (long uid : {3571, 3572, 3573}) {
    EXPECT_EQ(std::string::npos, str(p004().at(uid, DLL, LIQUID).getEquation(0)).find("x3")) << uid;
    EXPECT_EQ(std::string::npos, str(p004().at(uid, CTE, LIQUID).getEquation(0)).find("x2")) << uid;
  }
  for (long i = 0; i < p004().count(); ++i) expectExpansionBounds(p004().record(i));
}
