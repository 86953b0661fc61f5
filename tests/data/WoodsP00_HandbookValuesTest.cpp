// The first woods against well-established values of wood: specific heats
// of dry and moist wood, storage moduli of the species, conductivities
// of balsa and beech across and along the grain, char; every supplied
// curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/WoodsP00_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int FSN = DefinePropNames::FATIGUE_S_N_CURVE;
constexpr long BEECH = 17511;

const HandbookCheck::Family& woods() {
  static const HandbookCheck::Family f(woods00::classNames(0, 0), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const Case CASES[] = {
    // Wood at 12% moisture: 1.55 kJ/kg-K at 293 K; dry wood 1.24.
    {12287, "General solid wood", CP, 3, -1, 293, 1.55 / 4.184, 0.05},
    {17511, "Beech", CP, 0, -1, 293, 1.24 / 4.184, 0.03},
    // Storage moduli by DMA: the same measurements of pine, spruce and
    // sapele run 5.9 GPa per g/cm3 of density at 293 K (European ash 0.68,
    // keruing 0.681 and obeche 0.395 g/cm3).
    {2932, "Ash", G, 0, -1, 293, 5.9 * 0.68, 0.10},
    {2936, "Keruing", G, 0, -1, 293, 5.9 * 0.681, 0.10},
    {2938, "Obeche", G, 0, -1, 293, 5.9 * 0.395, 0.10},
    // Balsa of 0.176 g/cm3: 0.060 W/m-K at 300 K.
    {2933, "Balsa", K, 0, 1, 300, 0.060e-2, 0.15},
    // Dry beech: 0.15 W/m-K across, 0.37 along the grain at 293 K.
    {17511, "Beech", K, 0, 0, 293, 0.15e-2, 0.15},
    {17511, "Beech", K, 0, 1, 293, 0.37e-2, 0.15},
    // Wood char: 0.7 J/g-K at 293 K, near carbon's.
    {17511, "Beech", CP, 2, -1, 293, 0.70 / 4.184, 0.10},
    // Dry beech 0.68 g/cm3.
    {17511, "Beech", RHO, 0, -1, 293, 0.68, 0.03},
};

}  // namespace

TEST(WoodsP00_HandbookValues, RoomTemperatureValuesAgree) { EXPECT_EQ(10, woods().expectAgreeingUnsourced(CASES)); }

TEST(WoodsP00_HandbookValues, SuppliedCurvesArePositive) { woods().expectNonNegative({K, DIF, CP, RHO, G, FSN}); }

// Conductivities and specific heats rise with temperature, moduli and
// densities fall, fatigue stresses fall with the cycles.  Moist beech's
// apparent specific heat, which holds the heat that evaporates its water,
// peaks near 361 K: its dry and charred phases are checked apart.
TEST(WoodsP00_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = woods();
  f.expectTrend(K, 1, 0.001, 1e9);
  f.expectTrend(CP, 1, 0.001, 1e9, {BEECH});
  f.expectTrend(G, -1, 0.001, 1e9);
  f.expectTrend(RHO, -1, 0.001, 1e9);
  f.forEachSuppliedCurve({CP, FSN}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    if (p == CP && m.getUniqueID() == BEECH && q != 1) HandbookCheck::Family::expectMonotone(m, p, q, r, d, false);
    if (p == FSN) HandbookCheck::Family::expectMonotone(m, p, q, r, d, true);
  });
}
