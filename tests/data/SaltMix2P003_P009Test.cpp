// Silver chloride with potassium chloride, lithium bromide and sodium
// bromide, zDefine2SaltMixP009: the class's table of counts (two
// separators), the two single sets measured on neighbouring melts, the two
// conductances of a later revision, the estimated sets and the call order
// of the two melts that store their surface tension last.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "data/SaltMix2P003_Support.h"

using namespace SaltMix2P003Test;

namespace {

const Mixtures& p009() {
  static const Mixtures m(9, 9, 47);
  return m;
}

const std::string ESTIMATED = ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS.text();

}  // namespace

TEST(SaltMix2P009, AppendsThirteenMixturesInThreeGroups) {
  expectClassCounts(9, {8, 8, 8, 8, 8, 8, 8, 8, -1, 2, 2, 2, 2, -1, 3});
}

// Loaded after the class before, the first melt goes on with its potassium
// chloride group.
TEST(SaltMix2P009, GoesOnWithThePotassiumChlorideGroup) {
  const Mixtures both(8, 9, 3);
  ASSERT_EQ(36, both.count());
  EXPECT_EQ(3611, both.record(20).getUniqueID());
  EXPECT_EQ(6073, both.record(21).getUniqueID());
}

// 68 AgCl - 32 KCl's viscosity and 80.6 AgCl - 19.4 KCl's surface tension
// were measured on neighbouring melts; their notes are the plain "data for"
// texts and nothing else of the class carries a composition.
TEST(SaltMix2P009, TwoSingleSetsWereMeasuredOnNeighbouringMelts) {
  expectMeasuredOnNeighbour(p009().byId(3612), p009().at(3612, VIS, LIQUID));
  expectMeasuredOnNeighbour(p009().byId(3613), p009().at(3613, ST, LIQUID));
  EXPECT_NE(std::string::npos, str(p009().at(3612, VIS, LIQUID).getNote()).find("67.9 AgCl"));
  EXPECT_NE(std::string::npos, str(p009().at(3613, ST, LIQUID).getNote()).find("80 AgCl"));
  for (long i = 0; i < p009().count(); ++i) {
    const Material& r = p009().record(i);
    const long uid = r.getUniqueID();
    DataTest::forEachDataSet(r, [&](int p, int, int, const BlockOfData& d) {
      if (!(uid == 3612 && p == VIS) && !(uid == 3613 && p == ST)) {
        EXPECT_EQ("", str(d.getComposition())) << uid << ", property " << p;
      }
    });
  }
}

// Exactly four sets carry the later version: the pairs of 40 and 60 AgCl -
// LiBr, under their own unique IDs.
TEST(SaltMix2P009, TwoConductancesAreOfTheLaterRevision) {
  int revised = 0;
  for (long i = 0; i < p009().count(); ++i) {
    const Material& r = p009().record(i);
    DataTest::forEachDataSet(r, [&](int, int, int, const BlockOfData& d) {
      if (str(d.getAddEditHistoryVersionStr()) == "990") ++revised;
    });
  }
  EXPECT_EQ(4, revised);
  for (long uid : {18371, 18372}) {
    for (int p : {RES, SIGMA}) {
      const BlockOfData& d = p009().at(uid, p, LIQUID);
      EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr())) << uid;
      EXPECT_EQ(std::to_string(uid) + "|" + std::to_string(p) + "|1|-1", str(d.getDatasetUniqueIdentifierStr()));
    }
  }
}

TEST(SaltMix2P009, EstimatedSetsAreTheOnesTheirNotesSay) {
  const std::set<long> densities = {6073, 6699, 6074, 6075, 6700, 6076};
  const std::set<long> tensions = {6699, 3612, 6700};
  const std::set<long> viscosities = {6073, 6699, 6074, 6075, 6700, 6076};
  const std::set<long> pairs = {6073, 6699, 6074, 3612, 6075, 3613, 6076, 6077};
  for (long i = 0; i < p009().count(); ++i) {
    const long uid = p009().record(i).getUniqueID();
    if (const BlockOfData* d = p009().find(uid, RHO, LIQUID)) {
      EXPECT_EQ(densities.count(uid) ? ESTIMATED : "", str(d->getNote())) << uid;
    }
    if (uid != 3613) {
      if (const BlockOfData* d = p009().find(uid, ST, LIQUID)) {
        EXPECT_EQ(tensions.count(uid) ? ESTIMATED : "", str(d->getNote())) << uid;
      }
    }
    if (uid != 3612) {
      if (const BlockOfData* d = p009().find(uid, VIS, LIQUID)) {
        EXPECT_EQ(viscosities.count(uid) ? ESTIMATED : "", str(d->getNote())) << uid;
      }
    }
    if (p009().find(uid, SIGMA, LIQUID)) {
      EXPECT_EQ(pairs.count(uid) ? ESTIMATED : "", pairBase(p009(), uid)) << uid;
    }
  }
  EXPECT_EQ(972, high(p009().at(6076, VIS, LIQUID)));
}

// The chloride melts hold all four kinds of data, their surface tensions on
// 873 to 973.16 K; the bromide melts only their pair, on 830 to 1070 K.
TEST(SaltMix2P009, EachGroupHoldsItsOwnSets) {
  for (long i = 0; i < p009().count(); ++i) {
    const Material& m = p009().record(i);
    if (isSeparator(m)) continue;
    const long uid = m.getUniqueID();
    SCOPED_TRACE(uid);
    const std::string second = saltsOf(str(m.getFullName())).at(1).formula;
    EXPECT_EQ(second == "KCl", p009().find(uid, RHO, LIQUID) != nullptr);
    EXPECT_EQ(second == "KCl", p009().find(uid, VIS, LIQUID) != nullptr);
    EXPECT_EQ(second != "LiBr", p009().find(uid, ST, LIQUID) != nullptr);
    EXPECT_NE(nullptr, p009().find(uid, SIGMA, LIQUID));
    if (second == "KCl") {
      EXPECT_EQ(973.16, high(p009().at(uid, ST, LIQUID)));
    }
    if (second == "LiBr") {
      EXPECT_EQ(830, low(p009().at(uid, SIGMA, LIQUID)));
      EXPECT_EQ(1070, high(p009().at(uid, SIGMA, LIQUID)));
    }
  }
}

TEST(SaltMix2P009, ExpansionKeepsItsBoundsFromEachDensity) {
  for (long i = 0; i < p009().count(); ++i) expectExpansionBounds(p009().record(i));
}
