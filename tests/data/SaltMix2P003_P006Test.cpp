// Silver chloride with silver sulphide, zDefine2SaltMixP006: the class's
// table of counts (no separator: it closes the group the class before
// opened), the four conductances measured on neighbouring melts, the
// estimated sets and the two forms of expansion computed from the densities.
#include <string>

#include <gtest/gtest.h>

#include "data/SaltMix2P003_Support.h"

using namespace SaltMix2P003Test;

namespace {

const Mixtures& p006() {
  static const Mixtures m(6, 6, 31);
  return m;
}

const std::string ESTIMATED = ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS.text();

bool estimatedDensity(long uid) { return uid == 6694 || uid == 6695 || uid == 6696; }
bool onNeighbour(long uid) { return uid == 3588 || uid == 3590 || uid == 3591 || uid == 3592; }

}  // namespace

TEST(SaltMix2P006, AppendsTwelveMixturesAndNoSeparator) {
  expectClassCounts(6, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6});
}

// Loaded after the class before, the first melt follows its two sulphide
// melts directly.
TEST(SaltMix2P006, GoesOnWithTheSulphideGroup) {
  const Mixtures both(5, 6, 3);
  ASSERT_EQ(33, both.count());
  EXPECT_EQ(6693, both.record(20).getUniqueID());
  EXPECT_EQ(3584, both.record(21).getUniqueID());
}

// Four melts keep the composition of their names; their conductances were
// measured on the round-numbered neighbours the notes name, and both sets
// of each pair carry that composition.
TEST(SaltMix2P006, FourConductancesWereMeasuredOnNeighbouringMelts) {
  for (long i = 0; i < p006().count(); ++i) {
    const Material& m = p006().record(i);
    const long uid = m.getUniqueID();
    for (int p : {RES, SIGMA}) {
      SCOPED_TRACE(testing::Message() << uid << ", property " << p);
      const BlockOfData& d = p006().at(uid, p, LIQUID);
      if (onNeighbour(uid)) {
        expectMeasuredOnNeighbour(m, d);
      } else {
        EXPECT_EQ("", str(d.getComposition()));
      }
    }
    expectCompositionOf(str(m.getComposition()), str(m.getFullName()));
  }
}

// The three estimated densities go with pairs without base note; the other
// densities have the empty note and their pairs (not measured on a
// neighbour) are estimated.
TEST(SaltMix2P006, EstimatedSetsAreTheOnesTheirNotesSay) {
  for (long i = 0; i < p006().count(); ++i) {
    const long uid = p006().record(i).getUniqueID();
    SCOPED_TRACE(uid);
    EXPECT_EQ(estimatedDensity(uid) ? ESTIMATED : "", str(p006().at(uid, RHO, LIQUID).getNote()));
    if (!onNeighbour(uid)) {
      EXPECT_EQ(estimatedDensity(uid) ? "" : ESTIMATED, pairBase(p006(), uid));
    }
  }
  EXPECT_EQ(1103.16, high(p006().at(3584, SIGMA, LIQUID)));
  EXPECT_LT(low(p006().at(6696, SIGMA, LIQUID)), low(p006().at(6696, RHO, LIQUID)));
}

// Cubic dL/L for the estimated densities, quadratic for the others.
TEST(SaltMix2P006, ExpansionKeepsItsBoundsFromEachDensity) {
  for (long i = 0; i < p006().count(); ++i) {
    const Material& m = p006().record(i);
    const long uid = m.getUniqueID();
    EXPECT_EQ(estimatedDensity(uid), str(p006().at(uid, DLL, LIQUID).getEquation(0)).find("x3") != std::string::npos)
        << uid;
    expectExpansionBounds(m);
  }
}
