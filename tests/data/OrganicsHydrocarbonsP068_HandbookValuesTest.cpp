// The nitrogen ring compounds (zDefineOrganicsHydrocarbonsP068) against
// well-established values: the liquids' densities at room temperature
// (pyrrole's at its boiling point too), the vapour pressures at the boiling
// points, the heat capacities of the liquids and of pyrrole's ideal gas at
// 25 C and pyrrole's surface tension; and the supplied sets of sound trend.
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
constexpr const char* PYRROLIDINE = "CC(C4H9N)CC (pyrrolidine)";
constexpr long C4H9N = OrganicsHydrocarbonsTest::p066::PYRROLIDINE;
constexpr const char* PYRIDINE = "CC(C5H5N)CC (pyridine)";
constexpr long C5H5N = OrganicsHydrocarbonsTest::p066::PYRIDINE;
constexpr const char* METHYLPYRROLE = "CC(C5H7N)CC (1-methylpyrrole)";
constexpr long C5H7N_1 = OrganicsHydrocarbonsTest::p066::METHYLPYRROLE_1;
constexpr const char* PIPERIDINE = "CC(C5H11N)CC (piperidine)";
constexpr long C5H11N = OrganicsHydrocarbonsTest::p066::PIPERIDINE;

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
    // Pyrrolidine: 0.8586 g/cm^3 at 20 C, one atmosphere at the 86.5 C
    // boiling point, the critical pressure of 6 MPa at the critical point,
    // and the liquid's heat capacity 156.6 J/(mol-K) (37.4 cal) at 25 C.
    {C4H9N, PYRROLIDINE, RHO, 2, -1, 293.15, 0.8586, 0.002},
    {C4H9N, PYRROLIDINE, VP, 1, -1, 359.7, 760, 0.01},
    {C4H9N, PYRROLIDINE, VP, 1, -1, 568, 6e6 / 133.322, 0.01},
    {C4H9N, PYRROLIDINE, CP, 1, -1, 298.15, 37.4, 0.01},
    // Pyridine: 0.9819 g/cm^3 at 20 C, 20.8 mm Hg at 25 C and one
    // atmosphere at the 115.2 C boiling point; the liquid's heat capacity
    // 132.7 J/(mol-K) (31.72 cal) and the ideal gas's 78.1 J/(mol-K) (18.67
    // cal) at 25 C; the surface tension 37.2 mN/m at 20 C.
    {C5H5N, PYRIDINE, RHO, 2, -1, 293.15, 0.9819, 0.002},
    {C5H5N, PYRIDINE, VP, 1, -1, 298.15, 20.8, 0.05},
    {C5H5N, PYRIDINE, VP, 1, -1, 388.4, 760, 0.02},
    {C5H5N, PYRIDINE, CP, 1, -1, 298.15, 31.72, 0.01},
    {C5H5N, PYRIDINE, CP, 3, 0, 298.15, 18.67, 0.01},
    {C5H5N, PYRIDINE, ST, 1, -1, 293.15, 0.0372, 0.01},
    // 1-Methylpyrrole: 0.9145 g/cm^3 at 20 C, one atmosphere at its 112.8 C
    // boiling point.  Piperidine: 0.8606 g/cm^3 at 20 C, one atmosphere at
    // 106.2 C, the liquid's heat capacity 179.9 J/(mol-K) (43.0 cal) at 25 C.
    {C5H7N_1, METHYLPYRROLE, RHO, 2, -1, 293.15, 0.9145, 0.002},
    {C5H7N_1, METHYLPYRROLE, VP, 1, -1, 386, 760, 0.02},
    {C5H11N, PIPERIDINE, RHO, 2, -1, 293.15, 0.8606, 0.002},
    {C5H11N, PIPERIDINE, VP, 1, -1, 379.4, 760, 0.02},
    {C5H11N, PIPERIDINE, CP, 1, -1, 298.15, 43.0, 0.01},
};

}  // namespace

TEST(OrganicsHydrocarbonsP068_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(22, handbook().expectAgreeingUnsourced(CASES));
}

// Pyrrole's supplied sets (the solid's heat capacity and specific heat,
// the ideal gas's specific heat and the MTE) stay positive; the MTE and the
// solid's heats rise with temperature within each segment.  Pyrrolidine's
// supplied density falls and its vapour pressure, heat capacities and MTE
// rise over their ranges; so do all of pyridine's, 1-methylpyrrole's and
// piperidine's supplied sets of these properties, the solid's within each
// segment.
TEST(OrganicsHydrocarbonsP068_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  const int HEAT = DefinePropNames::HEAT_CAPACITY, SPECIFIC = DefinePropNames::SPECIFIC_HEAT;
  handbook().expectNonNegative({HEAT, SPECIFIC, MTE});
  // Expects a set to run in `direction` (+1 rising) within each segment.
  auto expectTrend = [](const BlockOfData& d, int p, int direction) {
    for (int s = 0; s < d.getNumOfEqu(); ++s) {
      const double lo = d.getTemperature(s), hi = d.getTemperature(s + 1);
      for (int k = 1; k <= 50; ++k) {
        const double T = lo + (hi - lo) * k / 50 - 1e-9, before = lo + (hi - lo) * (k - 1) / 50 + 1e-9;
        EXPECT_GT(direction * (DataChecker::value(d, p, T) - DataChecker::value(d, p, before)), 0)
            << p << " at " << T << " K";
      }
    }
  };
  int pyrrole = 0, pyrrolidine = 0, pyridine = 0;
  handbook().forEachSuppliedCurve({RHO, VP, HEAT, SPECIFIC, MTE}, [&](const Material& m, int p, int phase, int,
                                                                      const BlockOfData& d) {
    if (m.getUniqueID() == UID) {
      ++pyrrole;
      if (p == MTE || phase == 0) expectTrend(d, p, 1);
    } else if (m.getUniqueID() == C4H9N && phase != 0 && p != SPECIFIC) {
      ++pyrrolidine;
      expectTrend(d, p, p == RHO ? -1 : 1);
    } else if (m.getUniqueID() == C5H5N || m.getUniqueID() == C5H7N_1 || m.getUniqueID() == C5H11N) {
      ++pyridine;
      expectTrend(d, p, p == RHO ? -1 : 1);
    }
  });
  EXPECT_EQ(4, pyrrole);
  EXPECT_EQ(5, pyrrolidine);
  EXPECT_EQ(3 * 9, pyridine);
}
