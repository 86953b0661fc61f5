// Silver bromide with a second silver salt, zDefine2SaltMixP001: the
// class's table of counts (three separators between the groups) and the
// places where a transcription slips (the conductance notes, the surface
// tension ranges, the sets each group holds).
#include <string>

#include <gtest/gtest.h>

#include "data/SaltMix2TestSupport.h"

using namespace SaltMix2Test;

namespace {

const Mixtures& p001() {
  static const Mixtures m(1, 1, 8);
  return m;
}

const std::string ESTIMATED = ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS.text();

}  // namespace

TEST(SaltMix2P001, AppendsTwentyMixturesInFourGroups) {
  expectClassCounts(1, {4, -1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, -1, 2, 2, 2, 2, 2, -1, 4, 4, 4, 4});
}

// Only the last bromide - chloride melt and 50 AgBr - 50 AgI have estimated
// conductances; of the surface tensions only that of 5 AgBr - 95 AgI is
// estimated.
TEST(SaltMix2P001, EstimatedSetsAreTheOnesTheirNotesSay) {
  for (long i = 0; i < p001().count(); ++i) {
    const Material& m = p001().record(i);
    const long uid = m.getUniqueID();
    if (const BlockOfData* sigma = p001().find(uid, SIGMA, LIQUID)) {
      EXPECT_EQ(uid == 6024 || uid == 6029 ? ESTIMATED : "", str(sigma->getNote())) << uid;
    }
    if (const BlockOfData* st = p001().find(uid, ST, LIQUID)) {
      EXPECT_EQ(uid == 6672 ? ESTIMATED : "", str(st->getNote())) << uid;
    }
  }
  EXPECT_EQ(ESTIMATED, str(p001().at(6024, VIS, LIQUID).getNote()));
}

// The chloride melt's surface tension runs to 883.16 K like the rest of its
// series, the iodide melts' to 873.16 K; the nitrate melts hold only their
// conductance and the telluride melts only the density with its expansion.
TEST(SaltMix2P001, EachGroupHoldsItsOwnSets) {
  for (long i = 0; i < p001().count(); ++i) {
    const Material& m = p001().record(i);
    if (isSeparator(m)) continue;
    const std::string name = str(m.getFullName());
    SCOPED_TRACE(name);
    const std::string second = saltsOf(name).at(1).formula;
    const bool withSurfaceTension = second == "AgCl" || second == "AgI";
    ASSERT_EQ(withSurfaceTension, p001().find(m.getUniqueID(), ST, LIQUID) != nullptr);
    if (withSurfaceTension) {
      const BlockOfData& st = p001().at(m.getUniqueID(), ST, LIQUID);
      EXPECT_EQ(773, low(st));
      EXPECT_EQ(second == "AgCl" ? 883.16 : 873.16, high(st));
    }
    EXPECT_EQ(second != "Ag2Te", p001().find(m.getUniqueID(), SIGMA, LIQUID) != nullptr);
    EXPECT_EQ(second == "Ag2Te", p001().find(m.getUniqueID(), RHO, LIQUID) != nullptr);
    EXPECT_EQ(second == "AgCl", p001().find(m.getUniqueID(), VIS, LIQUID) != nullptr);
  }
}
