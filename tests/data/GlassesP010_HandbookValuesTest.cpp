// The Hoya optical glasses BAC4 to BACD11 (zDefineGlassesP010) against
// well-established values of the glasses or their equivalents: room
// temperature and one elevated temperature, and every supplied curve
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(10); }

// The glass codes' n_d (569, 607, 613, 589 and 564 with their Abbe numbers
// 56.0, 56.7, 58.6, 61.3 and 60.8: n_F - n_C = (n_d - 1) / v_d), the
// densities of BAC4 (2.85) and of the equivalents N-SK2 3.55, N-SK4 3.54,
// N-SK5 3.30 and N-SK11 3.08 g/cm3 (within 2 %), their mean expansion
// coefficients from 20 to 300 C (7.0e-6, 7.3e-6, 6.6e-6 and 7.6e-6/K within
// 8 %), the strain points at 10^13.5 Pa-s and the softening points at
// 10^6.6 Pa-s; optical glasses of these types transmit more than 99.5 % over
// 10 mm in the visible.
const Case CASES[] = {
    {14088, "Hoya BAC4", NWL, 0, 3, 587.6, 1.5688, 1e-4},
    {14088, "Hoya BAC4", RHO, 0, -1, 293, 2.85, 0.005},
    {14088, "Hoya BAC4", VISC, 1, -1, 838, 3.16e13, 0.05},
    {14094, "Hoya BACD2", NWL, 0, 0, 587.6, 1.6074, 1e-4},
    {14094, "Hoya BACD2", NWL, 0, 0, 486.1, 1.6074 + 0.6074 / 56.7 * 0.7, 4e-4},
    {14094, "Hoya BACD2", RHO, 0, -1, 293, 3.55, 0.02},
    {14094, "Hoya BACD2", MTE, 0, -1, 573, 7.0e-6, 0.08},
    {14094, "Hoya BACD2", VISC, 1, -1, 1053, 3.98e6, 0.05},
    {14095, "Hoya BACD4", NWL, 0, 0, 587.6, 1.6128, 1e-4},
    {14095, "Hoya BACD4", RHO, 0, -1, 293, 3.54, 0.02},
    {14095, "Hoya BACD4", MTE, 0, -1, 573, 7.3e-6, 0.08},
    {14095, "Hoya BACD4", TR, 0, 0, 600, 0.999, 0.005},
    {14096, "Hoya BACD5", NWL, 0, 3, 587.6, 1.5892, 1e-4},
    {14096, "Hoya BACD5", NT, 0, 5, 293.15, 1.5892, 1e-4},
    {14096, "Hoya BACD5", RHO, 0, -1, 293, 3.30, 0.02},
    {14096, "Hoya BACD5", MTE, 0, -1, 573, 6.6e-6, 0.08},
    {14096, "Hoya BACD5", VISC, 1, -1, 852, 3.16e13, 0.05},
    {14089, "Hoya BACD11", NWL, 0, 0, 587.6, 1.5639, 1e-4},
    {14089, "Hoya BACD11", RHO, 0, -1, 293, 3.08, 0.02},
    {14089, "Hoya BACD11", MTE, 0, -1, 573, 7.6e-6, 0.08},
    {14089, "Hoya BACD11", TR, 1, 0, 600, 0.999, 0.005},
};

}  // namespace

TEST(GlassesP010_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 21); }

TEST(GlassesP010_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, VISC, NWL, NT, TR});
}

// Below the strain point a glass expands, so its density falls; the melt's
// viscosity falls as it heats; the index falls with wavelength.
TEST(GlassesP010_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
}
