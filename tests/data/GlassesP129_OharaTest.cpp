// The Ohara lanthanum dense flints L-LAH91 and L-LAH94 and the lanthanum crown L-LAL13 (zDefineGlassesP129): three
// records keeping the rules of an Ohara record from their own data; L-LAL13's first-degree curve against
// temperature at 1014 nm, which its 20 C curve meets; the 643.8 nm curves against temperature meeting the 20 C
// curves at 656.27 nm; the records that share a bulk modulus keep it each in a set of their own; the supplied
// densities heavier the higher the index.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP125_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long LLAH91 = 10801, LLAH94 = 10802, LLAL13 = 10803;

const Glasses& classP129() { return oharaClass(129, 3); }

// clang-format off
const CountRow ROWS[] = {{LLAH91, "Ohara L-LAH91", 20, 4}, {LLAH94, "Ohara L-LAH94", 20, 4},
                         {LLAL13, "Ohara L-LAL13", 20, 4}};

// The dense flints are built on L-LAH53's curves: their index changes as
// fast with temperature, and L-LAH94's, spread 1.18 times as wide, meets its
// 20 C curve within 2.5E-04 and the other test temperatures' within 4.5E-04
// (L-LAH53's 632.8 nm curve stands 3.7E-04 above its 30 C curve), and has
// its 643.8 nm curve (at the C line) up to 1.2E-03 below the others.
const OharaRules RULES[] = {{LLAH91, 1, 0.5, 2e-4, 1.1e-5}, {LLAH94, 1, 0.5, 2.5e-4, 1.1e-5, 1.2e-3, 4.5e-4},
                            {LLAL13}};
// clang-format on

TEST(GlassesP129_Ohara, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(classP129(), ROWS);
  EXPECT_EQ(60, total.curves);
  EXPECT_EQ(12, total.singles);
  expectIdsInLoadOrder(classP129(), {LLAH91, LLAH94, LLAL13});
}

TEST(GlassesP129_Ohara, EveryRecordKeepsTheRules) { expectOharaRules(classP129(), RULES, LLAH91); }

// L-LAL13's curve against temperature at 1014 nm is a straight line, every
// other one of the class a quadratic; its 20 C curve gives that line's index
// at 293.15 K.
TEST(GlassesP129_Ohara, LLal13sStraightLineAt1014Nm) {
  for (const CountRow& r : ROWS)
    for (int l = 0; l < 7; ++l)
      EXPECT_EQ(r.uid == LLAL13 && l == 6 ? 1 : 2,
                nikonDegree(classP129().at(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, l), 0))
          << r.name << " " << l;
  const BlockOfData& twenty = classP129().at(LLAL13, P::REFRACTIVE_INDEX_VS_WL, 0, 3);
  EXPECT_NEAR(nikonValue(classP129(), LLAL13, P::REFRACTIVE_INDEX_VS_T, 0, 6, 293.15),
              DataChecker::value(twenty, P::REFRACTIVE_INDEX_VS_WL, 1014), 1e-7);
}

// The 643.8 nm curve against temperature gives at 293.15 K the 20 C curve's
// index at 656.27 nm within 4E-05, and so lies below it at 643.8 nm by the
// more the lower the Abbe number.
TEST(GlassesP129_Ohara, The6438NmCurvesMeetTheCLine) {
  expectOharaRedLineMeetsTheCLine(classP129(), LLAL13, 656.27, 4e-5, 5.5e-4, 7e-4);
  expectOharaRedLineMeetsTheCLine(classP129(), LLAH91, 656.27, 4e-5, 7e-4, 8e-4);
  expectOharaRedLineMeetsTheCLine(classP129(), LLAH94, 656.27, 4e-5, 1.05e-3, 1.2e-3);
}

// L-LAH91 and L-LAH94 store the same bulk modulus, each in a set of its own
// identified by its record; their curves are their own.
TEST(GlassesP129_Ohara, SharedBulkModulusStaysSeparate) {
  const BlockOfData &a = classP129().at(LLAH91, P::BULK_MODULUS, 0), &b = classP129().at(LLAH94, P::BULK_MODULUS, 0);
  EXPECT_EQ(setTexts(a), setTexts(b));
  EXPECT_NE(&a, &b);
  EXPECT_NE(str(a.getDatasetUniqueIdentifierStr()), str(b.getDatasetUniqueIdentifierStr()));
  EXPECT_NE(setTexts(classP129().at(LLAH91, P::DENSITY, 0)), setTexts(classP129().at(LLAH94, P::DENSITY, 0)));
}

// The densities, supplied from neighbouring lanthanum glasses: heavier the
// higher the index, the crown lighter than either flint, and each 0.3 to 1 %
// lower at 300 C than at 20 C.
TEST(GlassesP129_Ohara, DensitiesRiseWithTheIndex) {
  const long byIndex[] = {LLAL13, LLAH91, LLAH94};
  auto rho = [](long uid, double T) { return nikonValue(classP129(), uid, P::DENSITY, 0, -1, T); };
  for (int i = 1; i < 3; ++i) {
    EXPECT_GT(rho(byIndex[i], 293.15), rho(byIndex[i - 1], 293.15) + 0.3) << byIndex[i];
  }
  for (long uid : byIndex) {
    EXPECT_GT(rho(uid, 573.15) / rho(uid, 293.15), 0.99) << uid;
    EXPECT_LT(rho(uid, 573.15) / rho(uid, 293.15), 0.997) << uid;
  }
}

}  // namespace
