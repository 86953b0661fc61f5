// Silver chloride with sodium bromide and lead(II) chloride,
// zDefine2SaltMixP010: the class's table of counts (one separator), the
// lead chloride melts whose surface tension, pair and viscosity were
// measured on up to three neighbouring melts, the estimated sets and the
// expansion computed from each density.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "data/SaltMix2P003_Support.h"

using namespace SaltMix2P003Test;

namespace {

const Mixtures& p010() {
  static const Mixtures m(10, 10, 53);
  return m;
}

const std::string ESTIMATED = ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS.text();

}  // namespace

TEST(SaltMix2P010, AppendsThirteenMixturesInTwoGroups) {
  expectClassCounts(10, {3, 3, 3, 3, 3, 3, 3, 3, -1, 8, 8, 8, 8, 8});
}

// Loaded after the class before, the first melt goes on with its sodium
// bromide group.
TEST(SaltMix2P010, GoesOnWithTheSodiumBromideGroup) {
  const Mixtures both(9, 10, 3);
  ASSERT_EQ(29, both.count());
  EXPECT_EQ(6077, both.record(14).getUniqueID());
  EXPECT_EQ(6078, both.record(15).getUniqueID());
}

// 19.4 AgCl - 80.6 PbCl2 holds three compositions (its own, the surface
// tension's, and one shared by its pair and viscosity); 38.9 AgCl - 61.1
// PbCl2 holds four.
TEST(SaltMix2P010, LeadChlorideMeltsCarryTheirNeighboursCompositions) {
  for (long uid : {3614, 3615, 3616}) {
    const Material& m = p010().byId(uid);
    expectCompositionOf(str(m.getComposition()), str(m.getFullName()));
    expectMeasuredOnNeighbour(m, p010().at(uid, ST, LIQUID));
  }
  for (long uid : {3614, 3616}) {
    const Material& m = p010().byId(uid);
    for (int p : {RES, SIGMA, VIS}) expectMeasuredOnNeighbour(m, p010().at(uid, p, LIQUID));
  }
  const std::string pair = str(p010().at(3614, SIGMA, LIQUID).getComposition());
  EXPECT_EQ(pair, str(p010().at(3614, VIS, LIQUID).getComposition()));
  EXPECT_NE(pair, str(p010().at(3614, ST, LIQUID).getComposition()));
  std::set<std::string> four = {str(p010().byId(3616).getComposition())};
  for (int p : {ST, SIGMA, VIS}) four.insert(str(p010().at(3616, p, LIQUID).getComposition()));
  EXPECT_EQ(4u, four.size());
  for (long uid : {6086, 3617}) {
    DataTest::forEachDataSet(p010().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ("", str(d.getComposition())) << uid << ", property " << p;
    });
  }
}

TEST(SaltMix2P010, EstimatedSetsAreTheOnesTheirNotesSay) {
  const std::set<long> tensions = {6078, 6080, 6082, 3617};
  const std::set<long> pairs = {6079, 6081, 6083, 6085};
  for (long i = 0; i < p010().count(); ++i) {
    const long uid = p010().record(i).getUniqueID();
    if (uid < 0) continue;
    if (uid != 3614 && uid != 3615 && uid != 3616) {
      EXPECT_EQ(tensions.count(uid) ? ESTIMATED : "", str(p010().at(uid, ST, LIQUID).getNote())) << uid;
    }
    if (uid != 3614 && uid != 3616) {
      EXPECT_EQ(pairs.count(uid) ? ESTIMATED : "", pairBase(p010(), uid)) << uid;
    }
  }
  EXPECT_EQ(ESTIMATED, str(p010().at(6086, RHO, LIQUID).getNote()));
  for (long uid : {6086, 3615, 3617}) {
    EXPECT_EQ(ESTIMATED, str(p010().at(uid, VIS, LIQUID).getNote())) << uid;
  }
}

// The bromide melts hold surface tension and pair only; every lead chloride
// melt's surface tension runs from 773 to 873.16 K.
TEST(SaltMix2P010, EachGroupHoldsItsOwnSets) {
  for (long i = 0; i < p010().count(); ++i) {
    const Material& m = p010().record(i);
    if (isSeparator(m)) continue;
    const long uid = m.getUniqueID();
    SCOPED_TRACE(uid);
    const bool lead = saltsOf(str(m.getFullName())).at(1).formula == "PbCl2";
    EXPECT_EQ(lead, p010().find(uid, RHO, LIQUID) != nullptr);
    EXPECT_EQ(lead, p010().find(uid, VIS, LIQUID) != nullptr);
    if (lead) {
      EXPECT_EQ(773, low(p010().at(uid, ST, LIQUID)));
      EXPECT_EQ(873.16, high(p010().at(uid, ST, LIQUID)));
    }
  }
}

// Cubic dL/L throughout.
TEST(SaltMix2P010, ExpansionKeepsItsBoundsFromEachDensity) {
  for (long i = 0; i < p010().count(); ++i) {
    const Material& m = p010().record(i);
    if (const BlockOfData* dll = DataTest::dataSet(m, DLL, LIQUID)) {
      EXPECT_NE(std::string::npos, str(dll->getEquation(0)).find("x3")) << m.getUniqueID();
    }
    expectExpansionBounds(m);
  }
}
