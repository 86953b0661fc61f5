// The platinum-copper alloys of 24 to 49 wt % copper against
// well-established values: densities by the specific volumes of platinum
// (21.45 g/cm3) and copper (8.96); the disordered alloys' resistivity by
// Nordheim's rule, far above the ordered PtCu and Cu3Pt (about 10 to 20
// uohm-cm); the platinum-iron alloys' densities by the specific volumes
// of platinum and iron (7.874), their expansion between platinum's
// 8.8e-6 1/K and iron's 11.8e-6; the platinum-iridium, -nickel and -gold
// alloys' densities by the specific volumes of iridium (22.56), nickel
// (8.90) and gold (19.32), Pt - 10 Ir's 24.5 uohm-cm and its modulus
// (about 200 GPa, falling some 20 % to 1273 K as platinum's does), the
// annealed Pt - 5 Ir wire's 260 MPa.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PreciousMetalAlloysP07_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace PreciousMetalAlloysTest;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f = ownHandbookFamily(14, 27);
  return f;
}

double platinumCopper(double copper) { return mixtureDensity({{21.45, 100 - copper}, {8.96, copper}}); }
double platinumIron(double iron) { return mixtureDensity({{21.45, 100 - iron}, {7.874, iron}}); }

const Case CASES[] = {
    {9210, "Pt - 24 Cu (wt %)", RHO, 0, -1, 293, platinumCopper(24), 0.03},
    {9213, "Pt - 35 Cu (wt %)", RHO, 0, -1, 293, platinumCopper(34.73), 0.03},
    {9215, "Pt - 49 Cu (wt %)", RHO, 0, -1, 293, platinumCopper(49.14), 0.03},
    {9212, "Pt - 30 Cu (wt %)", RES, 0, 1, 293, 9.6e-8 + 258e-8 * 0.570 * 0.430, 0.05},
    {9215, "Pt - 49 Cu (wt %)", RES, 0, 1, 293, 9.6e-8 + 258e-8 * 0.748 * 0.252, 0.05},
    {9215, "Pt - 49 Cu (wt %)", RES, 0, 0, 293, 9e-8, 0.15},
    {9116, "Pt - 8 Fe (wt %)", RHO, 0, -1, 293, platinumIron(8), 0.03},
    {9117, "Pt - 23 Fe (wt %)", RHO, 0, -1, 293, platinumIron(22.5), 0.03},
    {9116, "Pt - 8 Fe (wt %)", CTE, 0, -1, 293, 9.5e-6, 0.15},
    {9117, "Pt - 23 Fe (wt %)", CTE, 0, -1, 773, 10.6e-6, 0.15},
    {9118, "Pt - 43 Fe (wt %)", RHO, 0, -1, 293, platinumIron(43), 0.03},
    {9014, "Pt - 55 Fe (wt %)", RHO, 0, -1, 293, platinumIron(55), 0.03},
    {9014, "Pt - 55 Fe (wt %)", CTE, 0, -1, 773, 13.3e-6, 0.15},
    {9459, "Pt - 5 Ir (wt %)", RHO, 0, -1, 293, mixtureDensity({{21.45, 95}, {22.56, 5}}), 0.01},
    {17544, "Pt - 25 Ir (wt %)", RHO, 0, -1, 293, mixtureDensity({{21.45, 75}, {22.56, 25}}), 0.01},
    {9460, "Pt - 5 Ni (wt %)", RHO, 0, -1, 293, mixtureDensity({{21.45, 95}, {8.90, 5}}), 0.01},
    {9463, "Pt - 1 Au (wt %)", RHO, 0, -1, 293, mixtureDensity({{21.45, 99}, {19.32, 1}}), 0.01},
    {9464, "Pt - 3 Au (wt %)", RHO, 0, -1, 293, mixtureDensity({{21.45, 97}, {19.32, 3}}), 0.01},
    {16236, "Pt - 10 Ir (wt %)", RES, 0, 0, 293, 24.5e-8, 0.04},
    {16236, "Pt - 10 Ir (wt %)", E, 0, -1, 293, 200, 0.1},
    {16236, "Pt - 10 Ir (wt %)", E, 0, -1, 1273, 160, 0.1},
    {9459, "Pt - 5 Ir (wt %)", UTS, 0, 0, 293, 260, 0.1},
};

}  // namespace

TEST(PreciousMetalAlloysP14_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  expectHandbookCases(alloys(), CASES);
}

// Resistivities, expansion and its coefficients rise with temperature, the
// densities, moduli and strengths fall, Poisson's ratio rises, the stress
// to rupture falls with the time; nothing goes below zero.
TEST(PreciousMetalAlloysP14_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  alloys().expectNonNegative({RES, RHO, CTE, MTE});
  alloys().expectTrend(RES, +1, 1e-3, 2000);
  alloys().expectTrend(DLL, +1, 1e-3, 2000);
  alloys().expectTrend(CTE, +1, 1e-3, 2000);
  alloys().expectTrend(RHO, -1, 1e-3, 2000);
  alloys().expectNonNegative({E, G, B, NU, UTS, DefinePropNames::PERCENT_ELONGATION});
  for (int p : {E, G, B, UTS}) alloys().expectTrend(p, -1, 1e-3, 2000);
  alloys().expectTrend(NU, +1, 1e-3, 2000);
  alloys().forEachSuppliedCurve({DefinePropNames::STRESS_RUPTURE},
                                [](const Material& m, int p, int q, int r, const BlockOfData& d) {
                                  HandbookCheck::Family::expectMonotone(m, p, q, r, d, true, 0.001, NAN, true);
                                });
}
