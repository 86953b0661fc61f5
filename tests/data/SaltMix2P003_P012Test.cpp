// Silver iodide with silver nitrate, zDefine2SaltMixP012: the class's table
// of counts (no separator: the group runs through it), the sets measured on
// neighbouring melts, the estimated sets and the expansion computed from
// each density.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "data/SaltMix2P003_Support.h"

using namespace SaltMix2P003Test;

namespace {

const Mixtures& p012() {
  static const Mixtures m(12, 12, 61);
  return m;
}

const std::string ESTIMATED = ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS.text();

bool estimatedDensity(long uid) { return uid >= 6705 && uid <= 6708; }

}  // namespace

TEST(SaltMix2P012, AppendsTenMixturesAndNoSeparator) {
  expectClassCounts(12, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
}

// Loaded after the class before, the first melt follows its 7.4 AgI melt.
TEST(SaltMix2P012, GoesOnWithTheNitrateGroup) {
  const Mixtures both(11, 12, 3);
  ASSERT_EQ(21, both.count());
  EXPECT_EQ(3621, both.record(10).getUniqueID());
  EXPECT_EQ(3622, both.record(11).getUniqueID());
}

// Two viscosities and one pair were measured on neighbouring melts; the
// rest of the class carries no composition.
TEST(SaltMix2P012, SetsMeasuredOnNeighbouringMeltsCarryTheirCompositions) {
  for (long uid : {6705, 6706}) expectMeasuredOnNeighbour(p012().byId(uid), p012().at(uid, VIS, LIQUID));
  for (int p : {RES, SIGMA}) expectMeasuredOnNeighbour(p012().byId(3627), p012().at(3627, p, LIQUID));
  for (long i = 0; i < p012().count(); ++i) {
    const Material& r = p012().record(i);
    const long uid = r.getUniqueID();
    DataTest::forEachDataSet(r, [&](int p, int, int, const BlockOfData& d) {
      const bool onNeighbour = ((uid == 6705 || uid == 6706) && p == VIS) || (uid == 3627 && (p == RES || p == SIGMA));
      if (!onNeighbour) {
        EXPECT_EQ("", str(d.getComposition())) << uid << ", property " << p;
      }
    });
  }
  EXPECT_EQ("", str(p012().at(3627, VIS, LIQUID).getNote()));
}

// The four records 6705 to 6708 have estimated densities; 6707 and 6708
// estimated viscosities too; no pair has a base note but 3627's.
TEST(SaltMix2P012, EstimatedSetsAreTheOnesTheirNotesSay) {
  for (long i = 0; i < p012().count(); ++i) {
    const long uid = p012().record(i).getUniqueID();
    SCOPED_TRACE(uid);
    EXPECT_EQ(estimatedDensity(uid) ? ESTIMATED : "", str(p012().at(uid, RHO, LIQUID).getNote()));
    if (uid != 3627) {
      EXPECT_EQ("", pairBase(p012(), uid));
    }
    if (uid != 6705 && uid != 6706) {
      EXPECT_EQ(uid == 6707 || uid == 6708 ? ESTIMATED : "", str(p012().at(uid, VIS, LIQUID).getNote()));
    }
  }
}

// Every density on 420 to 500 K, every pair to 560 K from 425 (the first),
// 410 (the next two) or 400 K; no surface tension.
TEST(SaltMix2P012, RangesAreTheTablesOwn) {
  for (long i = 0; i < p012().count(); ++i) {
    const long uid = p012().record(i).getUniqueID();
    SCOPED_TRACE(uid);
    EXPECT_EQ(420, low(p012().at(uid, RHO, LIQUID)));
    EXPECT_EQ(500, high(p012().at(uid, RHO, LIQUID)));
    EXPECT_EQ(560, high(p012().at(uid, SIGMA, LIQUID)));
    EXPECT_EQ(uid == 3622 ? 425 : uid == 3623 || uid == 6705 ? 410 : 400, low(p012().at(uid, SIGMA, LIQUID)));
    EXPECT_EQ(nullptr, p012().find(uid, ST, LIQUID));
  }
}

// Cubic dL/L throughout.
TEST(SaltMix2P012, ExpansionKeepsItsBoundsFromEachDensity) {
  for (long i = 0; i < p012().count(); ++i) {
    const Material& m = p012().record(i);
    EXPECT_NE(std::string::npos, str(p012().at(m.getUniqueID(), DLL, LIQUID).getEquation(0)).find("x3"));
    expectExpansionBounds(m);
  }
}
