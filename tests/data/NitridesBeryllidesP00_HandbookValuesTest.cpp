// The first nitrides against well-established handbook values at room
// temperature: the sets the class supplies must agree; those quoted from
// their sources are compared once, as the source's own where they part.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/NitridesBeryllidesTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;

const std::vector<Case> CASES = {
    // AlN: 30.1 J/mol-K at 298 K, 3.26 g/cm3, the intrinsic 3.2 W/cm-K of a
    // pure crystal and about 310 GPa for dense hot-pressed material.
    {1965, "AlN", CPM, 0, -1, 298, 30.1 / 4.184, 0.03},
    {1965, "AlN", RHO, 0, -1, 293, 3.26, 0.01},
    {1965, "AlN", K, 0, 0, 300, 3.2, 0.05},
    {1965, "AlN", E, 0, -1, 293, 310, 0.04},
    {1965, "AlN", DLL, 0, 0, 1269, 5.5e-3, 0.15},
    // ALON: 3.69 g/cm3 dense, a mean expansion of 5.6e-6 /K to 200 C.
    {1966, "ALON", RHO, 0, -1, 293, 3.69, 0.01},
    {1966, "ALON", MTE, 0, -1, 473, 5.6e-6, 0.05},
    // Cubic BN 3.48 g/cm3; hexagonal BN 2.28 g/cm3 and 19.7 J/mol-K at 298 K.
    {1967, "BN (cubic)", RHO, 0, -1, 293, 3.48, 0.01},
    {1968, "BN (hexagonal)", RHO, 0, -1, 293, 2.28, 0.01},
    {1968, "BN (hexagonal)", CPM, 0, -1, 298, 19.7 / 4.184, 0.03},
    // Barium azide 2.94 g/cm3; Be3N2 about 64 J/mol-K at 298 K.
    {2163, "CC(Ba(N3)2)CC", RHO, 0, -1, 293, 2.936, 0.01},
    {14675, "CC(Be3N2)CC", CPM, 0, 0, 298, 64.4 / 4.184, 0.03},
};

}  // namespace

TEST(NitridesBeryllidesP00_HandbookValues, RoomTemperatureValuesAgree) {
  NitridesBeryllidesTest::expectHandbookCasesAgree(0, CASES);
}
