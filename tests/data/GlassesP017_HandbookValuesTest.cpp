// The Hoya optical glasses E-FDS2 to E-FEL6 (zDefineGlassesP017) against
// well-established values of their kinds: room temperature and one elevated
// temperature, the sources' own deviations, and every supplied curve sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(17); }

// The glass codes' n_d (the code's first group gives the first three
// decimals: 003 for E-FDS2's 2.003, 104 for E-FDS3's 2.104), at 20 C and at
// 145 C (the index of these glasses moves by about 1e-3 over 125 K); the
// very dense flints pass about 0.99 of the light through 10 mm at 600 nm.
// The lead-free titanium light flints (E-FEL1, E-FEL2, E-FEL6): about 2.5
// g/cm3, 1.0 W/m-K and a mean expansion of about 9e-6/K from 20 to 300 C.
const Case CASES[] = {
    {14126, "Hoya E-FDS2", NWL, 0, 3, 587.56, 2.003, 5e-4},
    {14126, "Hoya E-FDS2", NWL, 0, 10, 587.56, 2.003, 1e-3},
    {14126, "Hoya E-FDS2", TR, 0, 0, 600, 0.99, 0.01},
    {14127, "Hoya E-FDS3", NWL, 0, 3, 587.56, 2.104, 5e-4},
    {14127, "Hoya E-FDS3", NWL, 0, 10, 587.56, 2.104, 1e-3},
    {14127, "Hoya E-FDS3", TR, 0, 0, 600, 0.99, 0.01},
    {17345, "Hoya E-FDS3-W", TR, 1, 0, 600, 0.995, 0.01},
    {14128, "Hoya E-FEL1", NWL, 0, 0, 587.56, 1.548, 5e-4},
    {14128, "Hoya E-FEL1", RHO, 0, -1, 293, 2.5, 0.05},
    {14128, "Hoya E-FEL1", MTE, 0, -1, 573, 9.0e-6, 0.15},
    {14129, "Hoya E-FEL2", NWL, 0, 0, 587.56, 1.541, 5e-4},
    {14129, "Hoya E-FEL2", K, 0, -1, 293.15, 0.0100, 0.15},
    {14129, "Hoya E-FEL2", MTE, 0, -1, 573, 9.0e-6, 0.15},
    {14130, "Hoya E-FEL6", NWL, 0, 0, 587.56, 1.532, 5e-4},
    {14130, "Hoya E-FEL6", RHO, 0, -1, 293, 2.5, 0.05},
    {14130, "Hoya E-FEL6", MTE, 0, -1, 573, 9.0e-6, 0.15},
    // The 2024 file's 20 C curve of E-FDS3 (E-FDS3-W) wanders by about 1e-3
    // between 435 and 633 nm and gives n_d 2.1055; the code and the 2017
    // file give 2.104.
    {17345, "Hoya E-FDS3-W", NWL, 0, 3, 587.56, 2.104, 5e-4, Q, -1, "the quoted 20 C curve gives n_d 2.1055"},
};

}  // namespace

TEST(GlassesP017_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 16); }

TEST(GlassesP017_HandbookValues, TheSourcesOwnDeviationsAreRecorded) { expectSources(glasses(), CASES); }

TEST(GlassesP017_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP017_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  // The transmission rises from the absorption edge into the visible.
  glasses().expectTrend(TR, 1, 0.0, 550);
}
