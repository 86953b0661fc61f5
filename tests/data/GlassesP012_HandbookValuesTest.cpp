// The Hoya optical glasses BAFD8 to E-CF6 (zDefineGlassesP012) against
// well-established values of the glasses or their equivalents: room
// temperature and one elevated temperature, and every supplied curve
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(12); }

// N-BK7 (BSC7): n_d 1.5168, 2.51 g/cm3, 82 GPa, 1.114 W/m-K, specific heat
// 0.858 J/g-K at 20 C rising to about 1.0 at 200 C, mean expansion 8.3e-6/K
// from 20 to 300 C, strain point about 530 C; the specific-heat curve the
// thermophysics papers give for BK7 runs lower.  N-KZFS4 (E-ADF10) n_d 1.6127,
// N-SK10 (E-BACD10) 1.6228; the glass codes' n_d for the others.
const Case CASES[] = {
    {14101, "Hoya BSC7", NWL, 0, 0, 587.56, 1.5168, 1e-4},
    {14101, "Hoya BSC7", RHO, 0, -1, 293, 2.51, 0.01},
    {14101, "Hoya BSC7", E, 0, -1, 293.15, 82.0, 0.04},
    {14101, "Hoya BSC7", K, 0, -1, 293.15, 0.01114, 0.1},
    {14101, "Hoya BSC7", CP, 0, -1, 293, 0.858 / 4.184, 0.05, Q, -1, "the quoted curve gives 0.758 J/(g-K)"},
    {14101, "Hoya BSC7", CP, 0, -1, 473, 1.0 / 4.184, 0.1},
    {14101, "Hoya BSC7", MTE, 0, -1, 573, 8.3e-6, 0.08},
    {14101, "Hoya BSC7", VISC, 1, -1, 802, 3.16e13, 0.05},
    {14118, "Hoya BAFD8", NWL, 0, 0, 587.56, 1.7234, 3e-4},
    {14102, "Hoya E-ADF10", NWL, 0, 0, 587.56, 1.6127, 1e-4},
    {14104, "Hoya E-BACD10", NWL, 0, 0, 587.56, 1.6228, 1e-4},
    {14104, "Hoya E-BACD10", TR, 0, 0, 600, 0.998, 0.005},
    {14107, "Hoya E-C3", NWL, 0, 0, 587.56, 1.5182, 1e-4},
    {14108, "Hoya E-CF6", NT, 0, 0, 293.15, 1.5148, 0.001},
};

}  // namespace

TEST(GlassesP012_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 13); }

TEST(GlassesP012_HandbookValues, TheSourcesOwnDeviationsAreRecorded) { expectSources(glasses(), CASES); }

TEST(GlassesP012_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT});
}

TEST(GlassesP012_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
}
