// The Ohara barium light crowns L-BAL35P and L-BAL42 (zDefineGlassesP126): two records keeping the rules of an Ohara
// record from their own data; L-BAL35P the moulding variant of L-BAL35 (zDefineGlassesP125), one record but for the
// codes and the index, their curves against temperature alike but for their constants; L-BAL42's first-degree curves
// at 546.1 and 632.8 nm.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP125_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long LBAL35 = 10791, LBAL35P = 10792, LBAL42 = 10793;

const Glasses& classP126() { return oharaClass(126, 2); }

// clang-format off
const CountRow ROWS[] = {{LBAL35P, "Ohara L-BAL35P", 20, 4}, {LBAL42, "Ohara L-BAL42", 20, 4}};
const OharaRules RULES[] = {{LBAL35P}, {LBAL42}};
// clang-format on

TEST(GlassesP126_Ohara, AppendsTwoGlasses) {
  const SetCounts total = expectCounts(classP126(), ROWS);
  EXPECT_EQ(40, total.curves);
  EXPECT_EQ(8, total.singles);
  expectIdsInLoadOrder(classP126(), {LBAL35P, LBAL42});
}

TEST(GlassesP126_Ohara, EveryRecordKeepsTheRules) { expectOharaRules(classP126(), RULES, LBAL35P); }

// L-BAL35P shares its record with L-BAL35, across the neighbouring class,
// but for the codes and the index.
TEST(GlassesP126_Ohara, LBal35AndItsMouldingVariant) {
  const Glasses both(125, 126, 40, 4);
  expectOharaVariant(both, LBAL35, LBAL35P);
}

// L-BAL42's curves against temperature at 546.1 and 632.8 nm are straight
// lines, the others quadratics; L-BAL35P's note ends after the softening
// point.
TEST(GlassesP126_Ohara, DegreesAndNote) {
  for (int l = 0; l < 7; ++l) {
    EXPECT_EQ(l == 2 || l == 4 ? 1 : 2, nikonDegree(classP126().at(LBAL42, P::REFRACTIVE_INDEX_VS_T, 0, l), 0)) << l;
    EXPECT_EQ(2, nikonDegree(classP126().at(LBAL35P, P::REFRACTIVE_INDEX_VS_T, 0, l), 0)) << l;
  }
  const std::string note = str(classP126().byId(LBAL35P).getMaterialNote());
  EXPECT_EQ(std::string::npos, note.find("working point"));
  EXPECT_EQ(note.size() - 2, note.rfind("$$"));
}

}  // namespace
