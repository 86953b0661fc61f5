// Silver chloride with silver selenide and silver telluride,
// zDefine2SaltMixP007: the class's table of counts (two separators, each
// opening its group), the density and its expansion as the only data, and
// the two forms of expansion computed from the densities.
#include <string>

#include <gtest/gtest.h>

#include "data/SaltMix2P003_Support.h"

using namespace SaltMix2P003Test;

namespace {

const Mixtures& p007() {
  static const Mixtures m(7, 7, 41);
  return m;
}

}  // namespace

TEST(SaltMix2P007, AppendsFifteenMixturesInTwoGroups) {
  expectClassCounts(7, {-1, 4, 4, 4, 4, 4, 4, -1, 4, 4, 4, 4, 4, 4, 4, 4, 4});
}

// Here the unique IDs rise with the place, without a gap.
TEST(SaltMix2P007, UniqueIdsRiseWithThePlace) {
  long expected = 3594;
  for (long i = 0; i < p007().count(); ++i) {
    if (!isSeparator(p007().record(i))) {
      EXPECT_EQ(expected++, p007().record(i).getUniqueID()) << i;
    }
  }
  EXPECT_EQ(3609, expected);
}

// Every melt holds its density (empty note) and the three expansion curves
// and nothing else, measured on its own composition.
TEST(SaltMix2P007, EachMeltHoldsOnlyItsDensityAndExpansion) {
  for (long i = 0; i < p007().count(); ++i) {
    const Material& m = p007().record(i);
    if (isSeparator(m)) continue;
    const long uid = m.getUniqueID();
    SCOPED_TRACE(uid);
    EXPECT_EQ("", str(p007().at(uid, RHO, LIQUID).getNote()));
    for (int p : {ST, RES, SIGMA, VIS}) {
      EXPECT_EQ(nullptr, p007().find(uid, p, LIQUID)) << p;
    }
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ("", str(d.getComposition())) << "property " << p;
    });
  }
  EXPECT_EQ(1270, high(p007().at(3601, RHO, LIQUID)));
}

// Quadratic dL/L for 30 AgCl - 70 Ag2Se and 15 AgCl - 85 Ag2Te, cubic for
// the rest.
TEST(SaltMix2P007, ExpansionKeepsItsBoundsFromEachDensity) {
  for (long i = 0; i < p007().count(); ++i) {
    const Material& m = p007().record(i);
    if (isSeparator(m)) continue;
    const long uid = m.getUniqueID();
    EXPECT_EQ(uid != 3594 && uid != 3600, str(p007().at(uid, DLL, LIQUID).getEquation(0)).find("x3") != std::string::npos)
        << uid;
    expectExpansionBounds(m);
  }
}
