// The nitrides of calcium to holmium against well-established handbook
// values at room temperature: the GaN and HfN sets the class supplies.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/NitridesBeryllidesTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;

const std::vector<Case> CASES = {
    // GaN: 6.15 g/cm3, 35.3 J/mol-K at 298 K, about 2.3 W/cm-K for a bulk
    // crystal of low dislocation density, c-axis expansion 3.2e-6 /K.
    {1970, "GaN", RHO, 0, -1, 293, 6.15, 0.01},
    {1970, "GaN", CPM, 0, -1, 298, 35.3 / 4.184, 0.03},
    {1970, "GaN", K, 0, 0, 300, 2.3, 0.08},
    {1970, "GaN", CTE, 0, 2, 500, 3.2e-6, 0.10},
    // HfN 13.8 g/cm3 dense.
    {1972, "HfN", RHO, 0, -1, 293, 13.8, 0.01},
};

}  // namespace

TEST(NitridesBeryllidesP01_HandbookValues, RoomTemperatureValuesAgree) {
  NitridesBeryllidesTest::expectHandbookCasesAgree(1, CASES);
}
