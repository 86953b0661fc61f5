// The Ohara lanthanum crown L-LAL15, lanthanum flints L-LAM60 and L-LAM69 and titanium flint L-TIM28
// (zDefineGlassesP130): four records keeping the rules of an Ohara record from their own data; L-LAM69's and
// L-TIM28's first-degree curves against temperature, which their 20 C curves meet as the glasses they are built on
// do; the 643.8 nm curves against temperature meeting the 20 C curves at 656.27 nm; the records that share an
// expansion slope or a shear modulus keep them each in sets of their own; the supplied densities of the lanthanum
// glasses heavier the higher the index.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP125_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long LLAL15 = 10804, LLAM60 = 10805, LLAM69 = 10806, LTIM28 = 10807;

const Glasses& classP130() { return oharaClass(130, 4); }

// clang-format off
const CountRow ROWS[] = {{LLAL15, "Ohara L-LAL15", 20, 4}, {LLAM60, "Ohara L-LAM60", 20, 4},
                         {LLAM69, "Ohara L-LAM69", 20, 4}, {LTIM28, "Ohara L-TIM28", 20, 4}};

// The lanthanum flints are built on L-LAH53's curves: their index changes as
// fast with temperature and meets the 20 C curve within 2E-04; L-LAM69's own
// straight 643.8 nm curve rises slower than the others and ends up to
// 1.1E-03 below them at 70 C.  L-TIM28 is built on L-TIM28P's curves, whose
// 480 nm one stands 1.7E-04 above the 20 C curve and whose index hardly
// changes with temperature, at 589.3 nm by less than 1E-06/K, rising in the
// blue and falling in the red; its 643.8 nm curve lies 1.0E-03 below the
// 20 C curve.
const OharaRules RULES[] = {{LLAL15}, {LLAM60, 1, 0.5, 2e-4, 1.1e-5},
                            {LLAM69, 1, 0.5, 2e-4, 1.1e-5, 1.1e-3}, {LTIM28, 0, 0.5, 1.8e-4, 1e-6, 1.1e-3}};
// clang-format on

TEST(GlassesP130_Ohara, AppendsFourGlasses) {
  const SetCounts total = expectCounts(classP130(), ROWS);
  EXPECT_EQ(80, total.curves);
  EXPECT_EQ(16, total.singles);
  expectIdsInLoadOrder(classP130(), {LLAL15, LLAM60, LLAM69, LTIM28});
}

TEST(GlassesP130_Ohara, EveryRecordKeepsTheRules) { expectOharaRules(classP130(), RULES, LTIM28); }

// L-LAM69's curve against temperature at 643.8 nm and L-TIM28's at 546.1 nm
// are straight lines, every other one of the class a quadratic.
TEST(GlassesP130_Ohara, TwoStraightLinesAgainstTemperature) {
  for (const CountRow& r : ROWS)
    for (int l = 0; l < 7; ++l)
      EXPECT_EQ((r.uid == LLAM69 && l == 5) || (r.uid == LTIM28 && l == 2) ? 1 : 2,
                nikonDegree(classP130().at(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, l), 0))
          << r.name << " " << l;
}

// The 643.8 nm curve against temperature gives at 293.15 K the 20 C curve's
// index at 656.27 nm within 3E-05 (L-TIM28's, moved with the 20 C curve at
// 643.8 nm, 5E-05), and so lies below it at 643.8 nm by the more the lower
// the Abbe number.
TEST(GlassesP130_Ohara, The6438NmCurvesMeetTheCLine) {
  expectOharaRedLineMeetsTheCLine(classP130(), LLAL15, 656.27, 3e-5, 5.5e-4, 7e-4);
  expectOharaRedLineMeetsTheCLine(classP130(), LLAM60, 656.27, 3e-5, 6.5e-4, 8e-4);
  expectOharaRedLineMeetsTheCLine(classP130(), LLAM69, 656.27, 3e-5, 8e-4, 9e-4);
  expectOharaRedLineMeetsTheCLine(classP130(), LTIM28, 656.27, 5e-5, 9.5e-4, 1.05e-3);
}

// L-LAL15 and L-LAM60 share the x2 term of dL/L, so their mean CTE and CTE
// rise alike, their first-degree terms 2E-06/K apart; L-LAM60 and L-LAM69
// share a shear modulus: each in a set of its own.
TEST(GlassesP130_Ohara, SharedValuesStaySeparate) {
  auto term = [](long uid, int property, int power) {
    const Glasses& g = classP130();
    const BlockOfData& d = g.at(uid, property, 0);
    const double x1 = 300, x2 = 500, y1 = DataChecker::value(d, property, x1), y2 = DataChecker::value(d, property, x2);
    return power == 1 ? (y2 - y1) / (x2 - x1) : y1 - x1 * (y2 - y1) / (x2 - x1);
  };
  for (int property : {P::MTE, P::CTE}) {
    EXPECT_NEAR(term(LLAL15, property, 1), term(LLAM60, property, 1), 1e-17) << property;
  }
  EXPECT_NEAR(2e-6, term(LLAM60, P::CTE, 0) - term(LLAL15, P::CTE, 0), 1e-14);
  const BlockOfData &a = classP130().at(LLAM60, P::SHEAR_MODULUS, 0), &b = classP130().at(LLAM69, P::SHEAR_MODULUS, 0);
  EXPECT_EQ(setTexts(a), setTexts(b));
  EXPECT_NE(&a, &b);
  EXPECT_NE(str(a.getDatasetUniqueIdentifierStr()), str(b.getDatasetUniqueIdentifierStr()));
}

// The densities of the lanthanum glasses, supplied from neighbouring
// lanthanum glasses: heavier the higher the index, and each 0.3 to 1 %
// lower at 300 C than at 20 C.
TEST(GlassesP130_Ohara, DensitiesRiseWithTheIndex) {
  const long byIndex[] = {LLAL15, LLAM69, LLAM60};
  auto rho = [](long uid, double T) { return nikonValue(classP130(), uid, P::DENSITY, 0, -1, T); };
  for (int i = 1; i < 3; ++i) {
    EXPECT_GT(rho(byIndex[i], 293.15), rho(byIndex[i - 1], 293.15) + 0.2) << byIndex[i];
  }
  for (long uid : byIndex) {
    EXPECT_GT(rho(uid, 573.15) / rho(uid, 293.15), 0.99) << uid;
    EXPECT_LT(rho(uid, 573.15) / rho(uid, 293.15), 0.997) << uid;
  }
}

}  // namespace
