// Silver chloride with silver telluride, aluminium bromide, potassium
// bromide and potassium chloride, zDefine2SaltMixP008: the class's table of
// counts (three separators; it neither opens nor closes a group), the
// conductance measured on a neighbouring melt, the estimated sets, the sets
// each group holds and the expansion computed from each density.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "data/SaltMix2P003_Support.h"

using namespace SaltMix2P003Test;

namespace {

const Mixtures& p008() {
  static const Mixtures m(8, 8, 43);
  return m;
}

const std::string ESTIMATED = ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS.text();

}  // namespace

TEST(SaltMix2P008, AppendsEighteenMixturesInFourGroups) {
  expectClassCounts(8, {4, 4, -1, 2, -1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, -1, 2, 3, 4, 4, 8});
}

// Loaded after the class before, the first two melts go on with its
// telluride group.
TEST(SaltMix2P008, GoesOnWithTheTellurideGroup) {
  const Mixtures both(7, 8, 3);
  ASSERT_EQ(38, both.count());
  EXPECT_EQ(3608, both.record(16).getUniqueID());
  EXPECT_EQ(3609, both.record(17).getUniqueID());
}

// 47.8 AgCl - 52.2 KCl keeps its own composition; its pair, and only its
// pair, was measured on the 46.8 AgCl melt.
TEST(SaltMix2P008, OneConductanceWasMeasuredOnANeighbouringMelt) {
  const Material& m = p008().byId(3611);
  expectCompositionOf(str(m.getComposition()), str(m.getFullName()));
  for (int p : {RES, SIGMA}) expectMeasuredOnNeighbour(m, p008().at(3611, p, LIQUID));
  EXPECT_NE(std::string::npos, pairBase(p008(), 3611).find("46.8 AgCl"));
  for (long i = 0; i < p008().count(); ++i) {
    const Material& r = p008().record(i);
    DataTest::forEachDataSet(r, [&](int p, int, int, const BlockOfData& d) {
      if (r.getUniqueID() != 3611 || (p != RES && p != SIGMA)) {
        EXPECT_EQ("", str(d.getComposition())) << r.getUniqueID() << ", property " << p;
      }
    });
  }
}

// The estimated pairs alternate along the bromide series; three surface
// tensions and two viscosities are estimated; the chloride melts' surface
// tensions run to 973.16 K.
TEST(SaltMix2P008, EstimatedSetsAreTheOnesTheirNotesSay) {
  const std::set<long> pairs = {6062, 6064, 6066, 6068, 6069, 6071, 7322, 6072, 6520};
  const std::set<long> tensions = {6067, 6520, 3611}, viscosities = {6072, 3611};
  for (long i = 0; i < p008().count(); ++i) {
    const long uid = p008().record(i).getUniqueID();
    if (p008().find(uid, SIGMA, LIQUID) && uid != 3611) {
      EXPECT_EQ(pairs.count(uid) ? ESTIMATED : "", pairBase(p008(), uid)) << uid;
    }
    if (const BlockOfData* st = p008().find(uid, ST, LIQUID)) {
      EXPECT_EQ(tensions.count(uid) ? ESTIMATED : "", str(st->getNote())) << uid;
    }
    if (const BlockOfData* vis = p008().find(uid, VIS, LIQUID)) {
      EXPECT_EQ(viscosities.count(uid) ? ESTIMATED : "", str(vis->getNote())) << uid;
    }
  }
  for (long uid : {6072, 6520, 3611}) {
    EXPECT_EQ(973.16, high(p008().at(uid, ST, LIQUID))) << uid;
  }
  EXPECT_EQ(443.16, high(p008().at(6697, SIGMA, LIQUID)));
}

// The telluride melts hold only density and expansion, the aluminium
// bromide melt and 34.3 AgCl - 65.7 KCl only their pair, the bromide melts
// surface tension and pair.
TEST(SaltMix2P008, EachGroupHoldsItsOwnSets) {
  for (long i = 0; i < p008().count(); ++i) {
    const Material& m = p008().record(i);
    if (isSeparator(m)) continue;
    const long uid = m.getUniqueID();
    SCOPED_TRACE(uid);
    const std::string second = saltsOf(str(m.getFullName())).at(1).formula;
    EXPECT_EQ(second == "Ag2Te" || uid == 3611, p008().find(uid, RHO, LIQUID) != nullptr);
    EXPECT_EQ(second == "KBr" || uid == 6072 || uid == 6520 || uid == 3611, p008().find(uid, ST, LIQUID) != nullptr);
    EXPECT_EQ(second != "Ag2Te", p008().find(uid, SIGMA, LIQUID) != nullptr);
    EXPECT_EQ(uid == 7322 || uid == 6072 || uid == 6520 || uid == 3611, p008().find(uid, VIS, LIQUID) != nullptr);
  }
}

TEST(SaltMix2P008, ExpansionKeepsItsBoundsFromEachDensity) {
  for (long i = 0; i < p008().count(); ++i) expectExpansionBounds(p008().record(i));
}
