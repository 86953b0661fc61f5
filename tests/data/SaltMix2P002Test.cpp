// Silver bromide with silver telluride and caesium, mercury and potassium
// halides, zDefine2SaltMixP002: the class's table of counts (four
// separators) and the places where a transcription slips (the two
// conductances measured on neighbouring melts, the estimated sets and
// their ranges).
#include <string>

#include <gtest/gtest.h>

#include "data/SaltMix2TestSupport.h"

using namespace SaltMix2Test;

namespace {

const Mixtures& p002() {
  static const Mixtures m(2, 2, 21);
  return m;
}

const std::string ESTIMATED = ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS.text();

}  // namespace

TEST(SaltMix2P002, AppendsNineteenMixturesInFiveGroups) {
  expectClassCounts(2, {4, -1, 2, 2, 6, 2, 2, -1, 4, -1, 1, 1, 1, 1, -1, 1, 1, 7, 4, 4, 4, 8, 4});
}

// 39.5 AgBr - 60.5 KBr and 50 AgBr - 50 KBr keep the compositions of their
// names; their conductances were measured on the neighbouring melts the
// notes name and carry those melts' compositions.
TEST(SaltMix2P002, TwoConductancesWereMeasuredOnNeighbouringMelts) {
  for (long uid : {3566, 6036}) {
    const Material& m = p002().byId(uid);
    for (int p : {RES, SIGMA}) {
      SCOPED_TRACE(testing::Message() << uid << ", property " << p);
      expectMeasuredOnNeighbour(m, p002().at(uid, p, LIQUID));
    }
  }
}

// The estimated surface tensions run from 973 to 1024 K, the measured ones
// to 1023.16 K; the estimated conductances are those of 45.7, 55.2 and
// 60.1 mol % AgBr.
TEST(SaltMix2P002, EstimatedSetsAndTheirRanges) {
  for (long i = 0; i < p002().count(); ++i) {
    const long uid = p002().record(i).getUniqueID();
    if (const BlockOfData* st = p002().find(uid, ST, LIQUID)) {
      EXPECT_EQ(973, low(*st)) << uid;
      EXPECT_EQ(str(st->getNote()) == ESTIMATED ? 1024 : 1023.16, high(*st)) << uid;
    }
    if (const BlockOfData* sigma = p002().find(uid, SIGMA, LIQUID)) {
      if (uid == 3566 || uid == 6036) continue;
      EXPECT_EQ(uid == 8517 || uid == 8518 || uid == 3567 ? ESTIMATED : "", str(sigma->getNote())) << uid;
    }
  }
  const BlockOfData& pair = p002().at(8518, SIGMA, LIQUID);
  EXPECT_EQ(744, low(pair));
  EXPECT_EQ(871, high(pair));
}

// The mercury(II) bromide melts hold one viscosity each, on 528 to 548.16 K.
TEST(SaltMix2P002, MercuryBromideMeltsHoldOneViscosity) {
  for (long uid : {8513, 8514, 8515, 8516}) {
    const BlockOfData& d = p002().at(uid, VIS, LIQUID);
    EXPECT_EQ(528, low(d)) << uid;
    EXPECT_EQ(548.16, high(d)) << uid;
    EXPECT_EQ(1, DataTest::countDataSets(p002().byId(uid))) << uid;
  }
}
