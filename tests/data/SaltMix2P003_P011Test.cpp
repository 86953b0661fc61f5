// Silver chloride with lead(II) chloride, silver chlorate with lithium
// nitrate and silver iodide with silver nitrate, zDefine2SaltMixP011: the
// class's table of counts (two separators), the sets measured on
// neighbouring melts, the estimated sets, the melt that stores its surface
// tension last and the expansion computed from each density.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "data/SaltMix2P003_Support.h"

using namespace SaltMix2P003Test;

namespace {

const Mixtures& p011() {
  static const Mixtures m(11, 11, 59);
  return m;
}

const std::string ESTIMATED = ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS.text();

}  // namespace

TEST(SaltMix2P011, AppendsNineMixturesInThreeGroups) {
  expectClassCounts(11, {8, 8, 8, 8, 8, 8, 8, -1, 6, -1, 7});
}

// Loaded after the class before, the first melt goes on with its lead
// chloride group.
TEST(SaltMix2P011, GoesOnWithTheLeadChlorideGroup) {
  const Mixtures both(10, 11, 3);
  ASSERT_EQ(25, both.count());
  EXPECT_EQ(3617, both.record(13).getUniqueID());
  EXPECT_EQ(6087, both.record(14).getUniqueID());
}

// 60 AgCl - 40 PbCl2 holds three compositions; 79.7 AgCl - 20.3 PbCl2's
// surface tension and viscosity were measured on two other melts, none of
// them the record's own.
TEST(SaltMix2P011, SetsMeasuredOnNeighbouringMeltsCarryTheirCompositions) {
  const Material& m6088 = p011().byId(6088);
  std::set<std::string> three = {str(m6088.getComposition())};
  for (int p : {RES, SIGMA, VIS}) {
    expectMeasuredOnNeighbour(m6088, p011().at(6088, p, LIQUID));
    three.insert(str(p011().at(6088, p, LIQUID).getComposition()));
  }
  EXPECT_EQ(3u, three.size());
  const Material& m3619 = p011().byId(3619);
  for (int p : {ST, VIS}) expectMeasuredOnNeighbour(m3619, p011().at(3619, p, LIQUID));
  EXPECT_NE(str(p011().at(3619, ST, LIQUID).getComposition()), str(p011().at(3619, VIS, LIQUID).getComposition()));
}

TEST(SaltMix2P011, EstimatedSetsAreTheOnesTheirNotesSay) {
  const std::set<long> densities = {6087, 6088, 6089, 6703, 6090};
  const std::set<long> tensions = {3618, 6703};
  const std::set<long> viscosities = {6087, 3618, 6089, 6703, 6090};
  for (long i = 0; i < p011().count(); ++i) {
    const long uid = p011().record(i).getUniqueID();
    if (uid < 0) continue;
    SCOPED_TRACE(uid);
    EXPECT_EQ(densities.count(uid) ? ESTIMATED : "", str(p011().at(uid, RHO, LIQUID).getNote()));
    if (uid != 6088) {
      EXPECT_EQ("", pairBase(p011(), uid));
    }
    if (uid != 3619) {
      if (const BlockOfData* d = p011().find(uid, ST, LIQUID)) {
        EXPECT_EQ(tensions.count(uid) ? ESTIMATED : "", str(d->getNote()));
      }
    }
    if (uid != 6088 && uid != 3619) {
      if (const BlockOfData* d = p011().find(uid, VIS, LIQUID)) {
        EXPECT_EQ(viscosities.count(uid) ? ESTIMATED : "", str(d->getNote()));
      }
    }
  }
}

// The lead chloride melts hold all four kinds, their surface tensions on
// 773 to 873.16 K but 86.2 AgCl's to 874 K; the chlorate melt has neither
// surface tension nor viscosity, the iodide melt no surface tension.
TEST(SaltMix2P011, EachGroupHoldsItsOwnSets) {
  for (long uid : {6087, 3618, 6088, 6089, 3619, 6703, 6090}) {
    EXPECT_EQ(773, low(p011().at(uid, ST, LIQUID))) << uid;
    EXPECT_EQ(uid == 6703 ? 874 : 873.16, high(p011().at(uid, ST, LIQUID))) << uid;
    EXPECT_NE(nullptr, p011().find(uid, VIS, LIQUID)) << uid;
  }
  EXPECT_EQ(nullptr, p011().find(3620, ST, LIQUID));
  EXPECT_EQ(nullptr, p011().find(3620, VIS, LIQUID));
  EXPECT_EQ(nullptr, p011().find(3621, ST, LIQUID));
  EXPECT_EQ("", str(p011().at(3621, VIS, LIQUID).getNote()));
}

// The chlorate and the iodide - nitrate melts read their atoms through the
// label markup (three oxygens per chlorate and nitrate).
TEST(SaltMix2P011, MarkedUpNamesGiveTheirAtoms) {
  for (long uid : {3620, 3621}) expectMixtureIdentity(p011().byId(uid));
}

// Cubic dL/L throughout.
TEST(SaltMix2P011, ExpansionKeepsItsBoundsFromEachDensity) {
  for (long i = 0; i < p011().count(); ++i) {
    const Material& m = p011().record(i);
    if (const BlockOfData* dll = DataTest::dataSet(m, DLL, LIQUID)) {
      EXPECT_NE(std::string::npos, str(dll->getEquation(0)).find("x3")) << m.getUniqueID();
    }
    expectExpansionBounds(m);
  }
}
