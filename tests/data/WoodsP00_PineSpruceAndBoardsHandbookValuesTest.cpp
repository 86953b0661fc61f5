// Pine, sapele, spruce and the wood boards (zDefineWoodsP01, zDefineWoodsP02)
// against well-established values of wood: across the grain a wood of
// specific gravity G at moisture M (%) conducts G (0.1941 + 0.004064 M) +
// 0.01864 W/m-K; sapele weighs about 0.62 g/cm3.  Every curve of the two
// classes is its source's own (no supplied curve to sample).
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/WoodsP00_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& woods() {
  static const HandbookCheck::Family f(woods00::classNames(1, 2), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

double acrossTheGrain(double g, double moisture) { return (g * (0.1941 + 0.004064 * moisture) + 0.01864) / 100; }

const Case CASES[] = {
    {2940, "Pine", K, 0, 0, 293.15, acrossTheGrain(0.37, 0), 0.05},
    {2940, "Pine", K, 2, 1, 293.15, acrossTheGrain(0.54, 12), 0.05},
    {2940, "Pine", K, 4, 1, 293.15, acrossTheGrain(0.62, 12), 0.05},
    {2942, "Spruce", K, 3, 0, 293.15, acrossTheGrain(0.42, 0), 0.05},
    {2942, "Spruce", K, 3, 1, 293.15, acrossTheGrain(0.42, 12), 0.05},
    {2941, "Sapele", RHO, 0, -1, 293.15, 0.62, 0.08},
    // Sitka spruce 0.42 g/cm3 at 12% moisture; longleaf pine 0.62.
    {2942, "Spruce", RHO, 3, -1, 293.15, 0.42, 0.05},
    {2940, "Pine", RHO, 4, -1, 293.15, 0.62, 0.05},
};

}  // namespace

TEST(WoodsP01_HandbookValues, RoomTemperatureValuesAgree) { EXPECT_EQ(8, woods().expectAgreeingUnsourced(CASES)); }
