// Silver iodide with silver nitrate, silver sulphide and silver telluride,
// zDefine2SaltMixP013: the class's table of counts (two separators), the
// viscosity measured on a neighbouring melt, the estimated sets, the sets
// each group holds and the expansion computed from each density.
#include <string>

#include <gtest/gtest.h>

#include "data/SaltMix2P003_Support.h"

using namespace SaltMix2P003Test;

namespace {

const Mixtures& p013() {
  static const Mixtures m(13, 13, 67);
  return m;
}

const std::string ESTIMATED = ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS.text();

}  // namespace

TEST(SaltMix2P013, AppendsThirteenMixturesInThreeGroups) {
  expectClassCounts(13, {7, 7, 7, 5, 5, -1, 4, 4, 4, 4, 4, 4, -1, 4, 4});
}

// Loaded after the class before, the first melt follows its 37.2 AgI melt.
TEST(SaltMix2P013, GoesOnWithTheNitrateGroup) {
  const Mixtures both(12, 13, 3);
  ASSERT_EQ(25, both.count());
  EXPECT_EQ(3627, both.record(9).getUniqueID());
  EXPECT_EQ(6709, both.record(10).getUniqueID());
}

// Only 47 AgI - 53 AgNO3's viscosity was measured on a neighbouring melt.
TEST(SaltMix2P013, OneViscosityWasMeasuredOnANeighbouringMelt) {
  const Material& m = p013().byId(3629);
  expectCompositionOf(str(m.getComposition()), str(m.getFullName()));
  expectMeasuredOnNeighbour(m, p013().at(3629, VIS, LIQUID));
  for (long i = 0; i < p013().count(); ++i) {
    const Material& r = p013().record(i);
    DataTest::forEachDataSet(r, [&](int p, int, int, const BlockOfData& d) {
      if (r.getUniqueID() != 3629 || p != VIS) {
        EXPECT_EQ("", str(d.getComposition())) << r.getUniqueID() << ", property " << p;
      }
    });
  }
}

// The estimated densities are 6709's and 6710's; of the viscosities only
// 6710's; the pairs have no base note whatever the density's.
TEST(SaltMix2P013, EstimatedSetsAreTheOnesTheirNotesSay) {
  for (long i = 0; i < p013().count(); ++i) {
    const long uid = p013().record(i).getUniqueID();
    if (uid < 0) continue;
    SCOPED_TRACE(uid);
    EXPECT_EQ(uid == 6709 || uid == 6710 ? ESTIMATED : "", str(p013().at(uid, RHO, LIQUID).getNote()));
    if (p013().find(uid, SIGMA, LIQUID)) {
      EXPECT_EQ("", pairBase(p013(), uid));
    }
    if (uid != 3629 && p013().find(uid, VIS, LIQUID)) {
      EXPECT_EQ(uid == 6710 ? ESTIMATED : "", str(p013().at(uid, VIS, LIQUID).getNote()));
    }
  }
}

// The nitrate melts hold density and viscosity (the first three their pair
// too, on 400 to 560 K); the sulphide and telluride melts only density and
// expansion; no melt has a surface tension.
TEST(SaltMix2P013, EachGroupHoldsItsOwnSets) {
  for (long i = 0; i < p013().count(); ++i) {
    const Material& m = p013().record(i);
    if (isSeparator(m)) continue;
    const long uid = m.getUniqueID();
    SCOPED_TRACE(uid);
    const bool nitrate = saltsOf(str(m.getFullName())).at(1).formula == "AgNO3";
    EXPECT_NE(nullptr, p013().find(uid, RHO, LIQUID));
    EXPECT_EQ(nitrate, p013().find(uid, VIS, LIQUID) != nullptr);
    EXPECT_EQ(uid == 6709 || uid == 3628 || uid == 6710, p013().find(uid, SIGMA, LIQUID) != nullptr);
    EXPECT_EQ(nullptr, p013().find(uid, ST, LIQUID));
  }
  EXPECT_EQ(400, low(p013().at(6709, SIGMA, LIQUID)));
  EXPECT_EQ(560, high(p013().at(6709, SIGMA, LIQUID)));
}

// Cubic dL/L for the nitrate melts and 85 AgI - 15 Ag2S, quadratic for the
// other sulphide and telluride melts.
TEST(SaltMix2P013, ExpansionKeepsItsBoundsFromEachDensity) {
  for (long i = 0; i < p013().count(); ++i) {
    const Material& m = p013().record(i);
    if (isSeparator(m)) continue;
    const long uid = m.getUniqueID();
    const bool cubic = saltsOf(str(m.getFullName())).at(1).formula == "AgNO3" || uid == 3636;
    EXPECT_EQ(cubic, str(p013().at(uid, DLL, LIQUID).getEquation(0)).find("x3") != std::string::npos) << uid;
    expectExpansionBounds(m);
  }
}
