// The glass classes zDefineGlassesP001 onwards against well-established
// handbook values of the glasses or their types: room temperature and one
// elevated temperature, the deviations that are the sources' own, and every
// supplied curve sampled for sign and trend.
#include <vector>

#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

constexpr int NEMIS = DefinePropNames::NORMAL_TOTAL_EMISSIVITY;
constexpr int HEMIS = DefinePropNames::HEMI_TOTAL_EMISSIVITY;
constexpr int HC = DefinePropNames::HEAT_CAPACITY;

const HandbookCheck::Family& glasses() {
  static const HandbookCheck::Family f(GlassesTest::classNames(1, 5), 100, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Corning's tables: density, mean expansion from 0 to 300 C, Young's
// modulus; log10 of the volume resistivity at 250 C (ohm-cm); thermal
// conductivity and specific heat of the glass types.  Display glass 1737:
// 2.54 g/cm3, 3.76e-6/K, 1.0 W/m-K, 0.72 J/g-K.  Kovar sealing glass 7052:
// 2.27 g/cm3, 4.6e-6/K, 9.2.  Pyrex 7740: 2.23 g/cm3, 3.25e-6/K, 62.75 GPa,
// 1.10 W/m-K and 0.75 J/g-K at room temperature, 1.40 W/m-K at 300 C.
// Vycor 7900: 2.18 g/cm3, 7.5e-7/K, 67.6 GPa, 1.38 W/m-K, 0.74 J/g-K.
// Fused silica 7940: 2.201 g/cm3, 72.9 GPa, 1.38 W/m-K and 0.74 J/g-K at room
// temperature, 1.19 J/g-K at 1000 K.  ULE 7971: 67.6 GPa, 0.77 J/g-K.
const Case CASES[] = {
    {1412, "Corning 1737", RHO, 0, -1, 293, 2.54, 0.01},
    {1412, "Corning 1737", MTE, 0, -1, 573, 3.76e-6, 0.03},
    {1412, "Corning 1737", K, 0, -1, 293, 0.0100, 0.10},
    {1412, "Corning 1737", CP, 0, -1, 293, 0.72 / 4.184, 0.10},
    {1412, "Corning 1737", RHO, 0, -1, 873, 2.54 * (1 - 3 * 3.9e-6 * 580), 0.01},
    {14961, "Corning 1990", RHO, 0, -1, 293, 3.47, 0.01},
    {14962, "Corning 7046", MTE, 0, -1, 573, 4.6e-6, 0.05},
    {1415, "Corning 7052", RHO, 0, -1, 293, 2.27, 0.01},
    {1415, "Corning 7052", MTE, 0, -1, 573, 4.6e-6, 0.05},
    {1415, "Corning 7052", RES, 0, -1, 523, 1.58e7, 0.25},
    {10598, "Corning 7056", RHO, 0, -1, 293, 2.29, 0.01},
    {1416, "Corning 7059", RHO, 0, -1, 293, 2.76, 0.01},
    {1416, "Corning 7059", MTE, 0, -1, 573, 4.6e-6, 0.05},
    {1417, "Corning 7070", RHO, 0, -1, 293, 2.13, 0.01},
    {14967, "Corning 7570", RHO, 0, -1, 293, 5.46, 0.01},
    {1419, "Corning 7740 (Pyrex)", RHO, 0, -1, 293, 2.23, 0.01},
    {1419, "Corning 7740 (Pyrex)", MTE, 0, -1, 573, 3.25e-6, 0.03},
    {1419, "Corning 7740 (Pyrex)", K, 0, -1, 293, 0.0110, 0.08},
    {1419, "Corning 7740 (Pyrex)", K, 0, -1, 573, 0.0140, 0.08},
    {1419, "Corning 7740 (Pyrex)", CP, 0, -1, 293, 0.75 / 4.184, 0.05},
    {1419, "Corning 7740 (Pyrex)", DIF, 0, -1, 293, 0.0065, 0.10},
    {1419, "Corning 7740 (Pyrex)", E, 0, -1, 293, 62.75, 0.02},
    {1406, "Corning 7900 (Vycor)", RHO, 0, -1, 293, 2.18, 0.01},
    {1406, "Corning 7900 (Vycor)", MTE, 0, -1, 573, 7.5e-7, 0.05},
    {1406, "Corning 7900 (Vycor)", K, 0, -1, 293, 0.0138, 0.05},
    {1406, "Corning 7900 (Vycor)", CP, 0, -1, 293, 0.74 / 4.184, 0.05},
    {1406, "Corning 7900 (Vycor)", E, 0, -1, 293, 67.6, 0.03},
    {1405, "Corning 7940 (fused silica)", RHO, 0, -1, 293, 2.201, 0.005},
    {1405, "Corning 7940 (fused silica)", K, 0, -1, 293, 0.0138, 0.05},
    {1405, "Corning 7940 (fused silica)", CP, 0, -1, 298, 0.74 / 4.184, 0.05},
    {1405, "Corning 7940 (fused silica)", CP, 0, -1, 1000, 1.19 / 4.184, 0.05},
    {1405, "Corning 7940 (fused silica)", E, 0, -1, 293, 72.9, 0.02},
    {1420, "Corning 7971 (ULE)", E, 0, -1, 293, 67.6, 0.02},
    {1420, "Corning 7971 (ULE)", CP, 0, -1, 300, 0.77 / 4.184, 0.05},
    // The source's mean coefficient of 7059 climbs from 3.2e-6 at room
    // temperature: only its mean to 300 C is the handbook's 4.6e-6.
    {1416, "Corning 7059", MTE, 0, -1, 350, 4.6e-6, 0.05, Source::QUOTED},
    // 7070's source states 3.44e-6/K, the tables 3.2e-6.
    {1417, "Corning 7070", MTE, 0, -1, 573, 3.2e-6, 0.05, Source::QUOTED},
};

}  // namespace

TEST(GlassesP001_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 34); }

TEST(GlassesP001_HandbookValues, DeviationsAreTheSourcesOwn) { expectSources(glasses(), CASES); }

// The expansion coefficients too, except those of vitreous silica (7940)
// and the ULE glasses (7971 to 7973), which are negative at low temperature.
TEST(GlassesP001_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, K, DIF, CP, HC, RES, COND, E, G, NU, B, VISC, NEMIS, HEMIS, DK, DF});
  const std::vector<long> silicas = {1405, 1420, 10609, 10610};
  glasses().forEachSuppliedCurve({MTE, CTE}, [&](const Material& m, int p, int, int r, const BlockOfData& d) {
    for (long id : silicas)
      if (m.getUniqueID() == id) return;
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    for (int k = 0; k <= 200; ++k)
      EXPECT_GT(DataChecker::value(d, p, lo + (hi - lo) * k / 200), 0) << m.getFullName().text() << " " << p << " " << r;
  });
}

// Below the strain point a glass expands, so its density falls; Pyrex,
// Vycor and the silicas stiffen as they heat; conductivity and specific
// heat rise, the melt's viscosity and the resistivity fall, and samples lose
// emissivity as they heat.  Vitreous silica (7940) and the ULE glasses
// (7971 to 7973) are left out of the expansion trends: their coefficient is
// negative at low temperature (ULE's up to room temperature), so they shrink
// as they warm there, and fused silica's coefficient passes a maximum near
// 400 K; vitreous silica also softens on warming up to about 100 K (its own
// test checks that minimum).
TEST(GlassesP001_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const std::vector<long> silicas = {1405, 1420, 10609, 10610};
  glasses().expectTrend(RHO, -1, 0.0005, 1e9, silicas);
  glasses().expectTrend(DLL, 1, 0.0, 1e9, silicas);
  glasses().expectTrend(CTE, 1, 0.0, 1e9, silicas);
  glasses().expectTrend(MTE, 1, 0.001, 1e9, silicas);
  glasses().expectTrend(E, 1, 0.002, 1e9, {1405});
  glasses().expectTrend(G, 1, 0.002, 1e9, {1405});
  glasses().expectTrend(B, 1, 0.01, 1e9, {1405});
  glasses().expectTrend(HC, 1, 0.002, 1e9);
  glasses().expectTrend(K, 1, 0.002, 1e9);
  glasses().expectTrend(CP, 1, 0.002, 1e9);
  glasses().expectTrend(RES, -1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NEMIS, -1, 0.0, 1e9);
  glasses().expectTrend(HEMIS, -1, 0.0, 1e9);
}
