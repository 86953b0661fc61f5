// The Hoya fluorophosphate and phosphate crowns FCD100 to FCD515
// (zDefineGlassesP020) against well-established values of their
// equivalents: room temperature and one elevated temperature, and every
// supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(20); }

// The fluorophosphate crowns of the S-FPL53 kind (FCD100, n_d 1.437 by its
// code): about 3.6 g/cm3 and 15e-6/K from 20 to 300 C; FCD500: its code's
// n_d; the
// phosphate crowns of code 593-686 (FCD505, FCD515): n_d 1.593, above 4
// g/cm3; the index at 145 C within 1e-3 of n_d.
const Case CASES[] = {
    {14137, "Hoya FCD100", NWL, 0, 3, 587.56, 1.437, 5e-4},
    {14137, "Hoya FCD100", NWL, 0, 10, 587.56, 1.437, 1e-3},
    {14137, "Hoya FCD100", RHO, 0, -1, 293, 3.6, 0.03},
    {14137, "Hoya FCD100", MTE, 0, -1, 573, 15e-6, 0.15},
    {17338, "Hoya FCD500", NWL, 0, 3, 587.56, 1.554, 5e-4},
    {17338, "Hoya FCD500", NWL, 0, 10, 587.56, 1.554, 1e-3},
    {14140, "Hoya FCD505", NWL, 0, 3, 587.56, 1.593, 5e-4},
    {14140, "Hoya FCD505", RHO, 0, -1, 293, 4.2, 0.03},
    {14141, "Hoya FCD515", NWL, 0, 3, 587.56, 1.593, 5e-4},
    {14141, "Hoya FCD515", NWL, 0, 10, 587.56, 1.593, 1e-3},
};

}  // namespace

TEST(GlassesP020_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 10); }

TEST(GlassesP020_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP020_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  // The transmission rises from the absorption edge into the blue.
  glasses().expectTrend(TR, 1, 0.0, 480);
}
