// The platinum alloys of zDefinePreciousMetalAlloysP16 against
// well-established values: densities by the specific volumes of platinum
// (21.45 g/cm3), ruthenium (12.45) and tungsten (19.3); the ruthenium
// alloys' resistivity (Pt - 10 Ru about 43 uohm-cm) far above platinum's
// 10.6; dispersion-hardened platinum close to pure platinum (21.45 g/cm3,
// 10.6 uohm-cm at 293 K and 43 at 1273 K, 171 GPa, 8.8e-6 1/K) and the
// hardened PtRh10 and PtRh20 to their alloys (about 20.0 and 18.7 g/cm3);
// resistivities rise with temperature, strengths and moduli fall, the
// stress to rupture falls with the time and the true stress rises with
// the strain.
#include <gtest/gtest.h>

#include <cmath>

#include "data/HandbookCheckSupport.h"
#include "data/PreciousMetalAlloysP07_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace PreciousMetalAlloysTest;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f = ownHandbookFamily(16, 21);
  return f;
}

const Case CASES[] = {
    {17545, "Pt - 5 Ru (wt %)", RHO, 0, -1, 293, mixtureDensity({{21.45, 95}, {12.45, 5}}), 0.01},
    {17546, "Pt - 10 Ru (wt %)", RHO, 0, -1, 293, mixtureDensity({{21.45, 90}, {12.45, 10}}), 0.01},
    {17547, "Pt - 4 W (wt %)", RHO, 0, -1, 293, mixtureDensity({{21.45, 96}, {19.3, 4}}), 0.01},
    {17546, "Pt - 10 Ru (wt %)", RES, 0, 0, 293, 43e-8, 0.05},
    {17545, "Pt - 5 Ru (wt %)", RES, 0, 0, 373, 31.5e-8 * 1.076, 0.05},
    {3381, "Pt DPH", RHO, 0, -1, 293, 21.45, 0.01},
    {3381, "Pt DPH", RES, 0, -1, 293, 10.6e-8, 0.05},
    {3381, "Pt DPH", RES, 0, -1, 1273, 43e-8, 0.05},
    {3381, "Pt DPH", CTE, 0, -1, 293, 8.8e-6, 0.05},
    {16337, "Pt DPH-Strong", E, 0, -1, 293, 171, 0.03},
    {3380, "PtRh10-DPH", RHO, 0, -1, 293, 20.0, 0.015},
    {3380, "PtRh10-DPH", RES, 0, -1, 293, 19e-8, 0.05},
    {16342, "PtRh10 DPH-Strong", RHO, 0, -1, 293, 20.0, 0.015},
    {16343, "PtRh20 DPH-L", RHO, 0, -1, 293, 18.72, 0.01},
};

}  // namespace

TEST(PreciousMetalAlloysP16_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  expectHandbookCases(alloys(), CASES);
}

TEST(PreciousMetalAlloysP16_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  alloys().expectNonNegative({RES, RHO, K, CP, DIF, E, UTS, YS, DefinePropNames::PERCENT_ELONGATION});
  for (int p : {RES, DLL, CTE, MTE, K, CP}) alloys().expectTrend(p, +1, 1e-3, 2100);
  for (int p : {RHO, E, UTS, YS}) alloys().expectTrend(p, -1, 1e-3, 2100);
  alloys().expectYieldBelowTensile();
  alloys().forEachSuppliedCurve({DefinePropNames::STRESS_RUPTURE, DefinePropNames::TRUE_STRESS_TRUE_STRAIN},
                                [](const Material& m, int p, int q, int r, const BlockOfData& d) {
                                  const bool rupture = p == DefinePropNames::STRESS_RUPTURE;
                                  HandbookCheck::Family::expectMonotone(m, p, q, r, d, rupture, 0.001, NAN, true);
                                });
}
