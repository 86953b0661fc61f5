// The Corning borosilicates 51-V, 51-D, 51-L (amber) and 33
// (zDefineGlassesP009) against well-established values of the glasses or
// their type: room temperature and one elevated temperature, and every
// supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(9); }

// Low-expansion borosilicate 3.3 (Corning 33, the 7740 type): 2.23 g/cm3,
// 3.25e-6/K from 0 to 300 C, n_d 1.47, strain point 515 C (10^13.5 Pa-s),
// working point 1240 C (10^3 Pa-s).  Alkali borosilicate tubing glasses of
// the 51 series: 2.33 to 2.37 g/cm3, 5.1e-6 to 5.4e-6/K, n_d 1.49 to 1.50;
// the fixed points of their notes.
const Case CASES[] = {
    {10617, "Corning 33", RHO, 0, -1, 293, 2.23, 0.005},
    {10617, "Corning 33", RHO, 0, -1, 573, 2.23 * (1 - 3 * 3.25e-6 * 280), 0.005},
    {10617, "Corning 33", MTE, 0, -1, 573, 3.25e-6, 0.03},
    {10617, "Corning 33", NT, 0, 0, 293.15, 1.474, 0.005},
    {10617, "Corning 33", VISC, 1, -1, 788, 3.16e13, 0.15},
    {10617, "Corning 33", VISC, 1, -1, 1513, 1e3, 0.05},
    {10614, "Corning 51-V", RHO, 0, -1, 293, 2.33, 0.005},
    {10614, "Corning 51-V", MTE, 0, -1, 573, 5.4e-6, 0.03},
    {10614, "Corning 51-V", VISC, 1, -1, 1058, 3.98e6, 0.15},
    {10615, "Corning 51-D", RHO, 0, -1, 573, 2.34 * (1 - 3 * 5.1e-6 * 280), 0.005},
    {10615, "Corning 51-D", VISC, 1, -1, 828, 1e12, 0.15},
    {10616, "Corning 51-L (amber)", RHO, 0, -1, 293, 2.37, 0.005},
    {10616, "Corning 51-L (amber)", NT, 0, 0, 293.15, 1.50, 0.005},
    {10616, "Corning 51-L (amber)", VISC, 1, -1, 1413, 1e3, 0.05},
};

}  // namespace

TEST(GlassesP009_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 14); }

TEST(GlassesP009_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, VISC});
}

TEST(GlassesP009_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
}
