// Pyrrole (zDefineOrganicsHydrocarbonsP068) against well-established
// values: the liquid's density at room temperature and at its boiling
// point, its vapour pressure at 25 C and at the boiling point, the heat
// capacities of the liquid and the ideal gas at 25 C and the surface
// tension; and the supplied solid heat capacity of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP066_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p066::handbook;

constexpr const char* PYRROLE = "CC(C4H5N)CC (pyrrole)";
constexpr long UID = OrganicsHydrocarbonsTest::p066::PYRROLE;
constexpr int CP = DefinePropNames::HEAT_CAPACITY;

const Case CASES[] = {
    // 0.9698 g/cm^3 at 20 C; about 0.867 at the 129.8 C boiling point (the
    // Rackett equation, Tc 639.7 K, through the 20 C density).
    {UID, PYRROLE, RHO, 2, -1, 293.15, 0.9698, 0.002},
    {UID, PYRROLE, RHO, 2, -1, 402.9, 0.867, 0.01},
    // 8.35 mm Hg at 25 C and one atmosphere at the boiling point.
    {UID, PYRROLE, VP, 1, -1, 298.15, 8.35, 0.03},
    {UID, PYRROLE, VP, 1, -1, 402.9, 760, 0.01},
    // The liquid's heat capacity 127.7 J/(mol-K) (30.52 cal) at 25 C, the
    // ideal gas's 71.6 J/(mol-K) (17.11 cal).
    {UID, PYRROLE, CP, 1, -1, 298.15, 30.52, 0.01},
    {UID, PYRROLE, CP, 2, 0, 298.15, 17.11, 0.01},
    // The surface tension about 37.5 mN/m at 20 C.
    {UID, PYRROLE, ST, 1, -1, 293.15, 0.0375, 0.02},
};

}  // namespace

TEST(OrganicsHydrocarbonsP068_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(7, handbook().expectAgreeingUnsourced(CASES));
}

// The supplied sets (the solid's heat capacity and specific heat, the
// ideal gas's specific heat and the MTE) stay positive; the MTE and the
// solid's heats rise with temperature within each segment.
TEST(OrganicsHydrocarbonsP068_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  handbook().expectNonNegative({DefinePropNames::HEAT_CAPACITY, DefinePropNames::SPECIFIC_HEAT, MTE});
  int supplied = 0;
  handbook().forEachSuppliedCurve({DefinePropNames::HEAT_CAPACITY, DefinePropNames::SPECIFIC_HEAT, MTE},
                                  [&](const Material& m, int p, int phase, int, const BlockOfData& d) {
                                    if (m.getUniqueID() != UID) return;
                                    ++supplied;
                                    if (p != MTE && phase != 0) return;
                                    for (int s = 0; s < d.getNumOfEqu(); ++s) {
                                      const double lo = d.getTemperature(s), hi = d.getTemperature(s + 1);
                                      for (int k = 1; k <= 50; ++k) {
                                        const double T = lo + (hi - lo) * k / 50, before = lo + (hi - lo) * (k - 1) / 50;
                                        EXPECT_GT(DataChecker::value(d, p, T - 1e-9), DataChecker::value(d, p, before + 1e-9))
                                            << p << " at " << T << " K";
                                      }
                                    }
                                  });
  EXPECT_EQ(4, supplied);
}
