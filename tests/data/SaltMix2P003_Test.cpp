// Silver bromide with potassium bromide (the end of that group), potassium
// chloride and lithium bromide, zDefine2SaltMixP003: the class's table of
// counts (two separators) and the places where a transcription slips (the
// viscosity measured on a neighbouring melt, the estimated sets, the sets
// each group holds, the expansion computed from each density).
#include <string>

#include <gtest/gtest.h>

#include "data/SaltMix2P003_Support.h"

using namespace SaltMix2P003Test;

namespace {

const Mixtures& p003() {
  static const Mixtures m(3, 3, 17);
  return m;
}

const std::string ESTIMATED = ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS.text();

}  // namespace

TEST(SaltMix2P003, AppendsFourteenMixturesInThreeGroups) {
  expectClassCounts(3, {7, 8, 8, 8, -1, 3, 3, 3, 3, 7, 3, 3, 3, 3, -1, 4});
}

// 79.2 AgBr - 20.8 KBr keeps the composition of its name; only its
// viscosity was measured on the 79.7 AgBr melt, and carries that melt's
// composition.
TEST(SaltMix2P003, OneViscosityWasMeasuredOnANeighbouringMelt) {
  const Material& m = p003().byId(3568);
  expectCompositionOf(str(m.getComposition()), str(m.getFullName()));
  expectMeasuredOnNeighbour(m, p003().at(3568, VIS, LIQUID));
  EXPECT_NE(std::string::npos, str(p003().at(3568, VIS, LIQUID).getNote()).find("79.7 AgBr"));
  for (long i = 0; i < p003().count(); ++i) {
    DataTest::forEachDataSet(p003().record(i), [&](int p, int, int, const BlockOfData& d) {
      if (p003().record(i).getUniqueID() != 3568 || p != VIS) {
        EXPECT_EQ("", str(d.getComposition())) << p003().record(i).getUniqueID() << ", property " << p;
      }
    });
  }
}

// Five pairs have no base note, the other eight are estimated; of the
// surface tensions only 85.1 AgBr - 14.9 KBr and 80 AgBr - 20 KCl are
// estimated, and the estimated KBr melt's runs to 1024 K, the others' to
// 1023.16 K.
TEST(SaltMix2P003, EstimatedSetsAreTheOnesTheirNotesSay) {
  for (long i = 0; i < p003().count(); ++i) {
    const long uid = p003().record(i).getUniqueID();
    if (p003().find(uid, SIGMA, LIQUID)) {
      const bool plain = uid == 6682 || uid == 6040 || uid == 6042 || uid == 6043 || uid == 6683;
      EXPECT_EQ(plain ? "" : ESTIMATED, pairBase(p003(), uid)) << uid;
    }
    if (const BlockOfData* st = p003().find(uid, ST, LIQUID)) {
      EXPECT_EQ(uid == 6682 || uid == 6683 ? ESTIMATED : "", str(st->getNote())) << uid;
      if (saltsOf(str(p003().record(i).getFullName())).at(1).formula == "KBr") {
        EXPECT_EQ(973, low(*st)) << uid;
        EXPECT_EQ(uid == 6682 ? 1024 : 1023.16, high(*st)) << uid;
      }
    }
  }
}

// Of the chloride melts only the equimolar one has a density; the lithium
// bromide melt has nothing else; every potassium bromide melt but the first
// holds a viscosity.
TEST(SaltMix2P003, EachGroupHoldsItsOwnSets) {
  for (long i = 0; i < p003().count(); ++i) {
    const Material& m = p003().record(i);
    if (isSeparator(m)) continue;
    const long uid = m.getUniqueID();
    SCOPED_TRACE(uid);
    const std::string second = saltsOf(str(m.getFullName())).at(1).formula;
    EXPECT_EQ(second == "KBr" || uid == 3569 || uid == 3570, p003().find(uid, RHO, LIQUID) != nullptr);
    EXPECT_EQ(second != "LiBr", p003().find(uid, ST, LIQUID) != nullptr);
    EXPECT_EQ(second != "LiBr", p003().find(uid, SIGMA, LIQUID) != nullptr);
    EXPECT_EQ(second == "KBr" && uid != 6037, p003().find(uid, VIS, LIQUID) != nullptr);
  }
}

// Unique IDs follow no order: the records are where the class puts them.
TEST(SaltMix2P003, RecordsStandInTheirOrder) {
  const long ids[] = {6037, 3568, 6682, 6038, -1, 6039, 6040, 6041, 6042, 3569, 6043, 6044, 6683, 6045, -1, 3570};
  for (long i = 0; i < (long)(sizeof ids / sizeof ids[0]); ++i) {
    EXPECT_EQ(ids[i], p003().record(i).getUniqueID()) << i;
  }
}

TEST(SaltMix2P003, ExpansionKeepsItsBoundsFromEachDensity) {
  for (long i = 0; i < p003().count(); ++i) expectExpansionBounds(p003().record(i));
}
