// Silver bromide with sodium chloride, rubidium bromide and rubidium
// chloride, silver chloride with silver nitrate and silver sulphide,
// zDefine2SaltMixP005: the class's table of counts (it goes on with the
// group the class before opened), the estimated sets, the sets each group
// holds and the expansion computed from each density in its three forms.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "data/SaltMix2P003_Support.h"

using namespace SaltMix2P003Test;

namespace {

const Mixtures& p005() {
  static const Mixtures m(5, 5, 29);
  return m;
}

const std::string ESTIMATED = ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS.text();

}  // namespace

TEST(SaltMix2P005, AppendsSeventeenMixturesInFiveGroups) {
  expectClassCounts(5, {3, 3, 3, -1, 2, 2, 6, 2, 2, 2, -1, 4, -1, 4, 4, 4, 4, 4, -1, 4, 6});
}

// Loaded after the class before, the first three melts go on with its
// sodium chloride group: no separator between them.
TEST(SaltMix2P005, GoesOnWithTheSodiumChlorideGroup) {
  const Mixtures both(4, 5, 3);
  ASSERT_EQ(44, both.count());
  long first = 0;
  while (first < both.count() && both.record(first).getUniqueID() != 6059) ++first;
  ASSERT_EQ(23, first);
  EXPECT_EQ("NaCl", saltsOf(str(both.record(first - 1).getFullName())).at(1).formula);
  EXPECT_EQ(60, saltsOf(str(both.record(first - 1).getFullName())).at(0).molPercent);
}

// Three pairs are estimated; of the densities only that of 10.06 AgCl -
// 89.94 Ag2S, whose expansion is still noted as calculated from it; its
// pair was measured below its density's range.
TEST(SaltMix2P005, EstimatedSetsAreTheOnesTheirNotesSay) {
  for (long i = 0; i < p005().count(); ++i) {
    const long uid = p005().record(i).getUniqueID();
    if (p005().find(uid, SIGMA, LIQUID)) {
      EXPECT_EQ(uid == 6059 || uid == 6061 || uid == 3574 ? ESTIMATED : "", pairBase(p005(), uid)) << uid;
    }
    if (const BlockOfData* rho = p005().find(uid, RHO, LIQUID)) {
      EXPECT_EQ(uid == 6693 ? ESTIMATED : "", str(rho->getNote())) << uid;
    }
    if (const BlockOfData* st = p005().find(uid, ST, LIQUID)) {
      EXPECT_EQ("", str(st->getNote())) << uid;
    }
  }
  EXPECT_LT(high(p005().at(6693, SIGMA, LIQUID)), low(p005().at(6693, RHO, LIQUID)));
}

// The sodium chloride melts hold surface tension and their pair; the
// rubidium bromide melts their pair (the equimolar one its density too);
// the rubidium chloride and silver nitrate melts only their density; of
// the sulphide melts only the second has a pair.
TEST(SaltMix2P005, EachGroupHoldsItsOwnSets) {
  for (long i = 0; i < p005().count(); ++i) {
    const Material& m = p005().record(i);
    if (isSeparator(m)) continue;
    const long uid = m.getUniqueID();
    SCOPED_TRACE(uid);
    const std::string second = saltsOf(str(m.getFullName())).at(1).formula;
    const bool densityGroup = second == "RbCl" || second == "AgNO3" || second == "Ag2S";
    EXPECT_EQ(densityGroup || uid == 3574, p005().find(uid, RHO, LIQUID) != nullptr);
    EXPECT_EQ(second == "NaCl", p005().find(uid, ST, LIQUID) != nullptr);
    EXPECT_EQ(second == "NaCl" || second == "RbBr" || uid == 6693, p005().find(uid, SIGMA, LIQUID) != nullptr);
    EXPECT_EQ(nullptr, p005().find(uid, VIS, LIQUID));
  }
}

// The silver nitrate and sulphide melts are named in label markup; their
// atoms are read through it (three oxygens per nitrate, two silvers per
// sulphide).
TEST(SaltMix2P005, MarkedUpNamesGiveTheirAtoms) {
  for (long uid : {3577, 3578, 3579, 3580, 3581, 3583, 6693}) {
    const Material& m = p005().byId(uid);
    EXPECT_EQ(0u, str(m.getFullName()).find("CC(")) << uid;
    expectMixtureIdentity(m);
  }
}

// Cubic dL/L for the rubidium melts and 10.06 AgCl - 89.94 Ag2S, quadratic
// for the rest; every one within the family's bounds.
TEST(SaltMix2P005, ExpansionKeepsItsBoundsFromEachDensity) {
  for (long i = 0; i < p005().count(); ++i) {
    const Material& m = p005().record(i);
    if (const BlockOfData* dll = DataTest::dataSet(m, DLL, LIQUID)) {
      const long uid = m.getUniqueID();
      const bool cubic = uid == 3574 || uid == 3575 || uid == 6693;
      EXPECT_EQ(cubic, str(dll->getEquation(0)).find("x3") != std::string::npos) << uid;
    }
    expectExpansionBounds(m);
  }
}
