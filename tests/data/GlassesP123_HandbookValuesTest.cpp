// The Nikon lanthanum flint and phosphate crowns of zDefineGlassesP123 against well-established values of their kinds:
// n_d against the glass codes, the index at 85 C (a lanthanum flint's dn/dT about +8E-06/K, a phosphate crown's about
// -3E-06/K in air), the moduli, densities and mean expansion to 300 C, and every supplied curve sampled for sign and
// trend, the phosphate crowns' index falling with temperature.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(123); }

// Phosphate dense crowns of codes 593-679, 619-637 and 592-669: E about 76 to
// 82 GPa, 3.3 to 4.1 g/cm^3, mean expansion to 300 C about 1.3E-05, 1.1E-05
// and 1.1E-05/K, n_d some 2 to 3E-04 lower at 85 C than at 20 C.
// clang-format off
const Case CASES[] = {
    {14084, "Nikon Q-LASFPH3S", NWL, 0, 5, 587.56, 1.795, 0.001},
    {14064, "Nikon Q-PSKH1S",   NWL, 0, 5, 587.56, 1.593, 0.001},
    {14065, "Nikon Q-PSKH2S",   NWL, 0, 5, 587.56, 1.619, 0.001},
    {14069, "Nikon Q-PSKH4S",   NWL, 0, 5, 587.56, 1.592, 0.001},
    {14084, "Nikon Q-LASFPH3S", NT, 0, 3, 358.15, 1.7958, 1e-4},
    {14064, "Nikon Q-PSKH1S",   NT, 0, 3, 358.15, 1.5923, 1e-4},
    {14065, "Nikon Q-PSKH2S",   NT, 0, 3, 358.15, 1.6185, 1e-4},
    {14069, "Nikon Q-PSKH4S",   NT, 0, 3, 358.15, 1.5922, 1e-4},
    {14084, "Nikon Q-LASFPH3S", E, 0, -1, 293.15, 118, 0.1},
    {14064, "Nikon Q-PSKH1S",   E, 0, -1, 293.15, 76, 0.1},
    {14065, "Nikon Q-PSKH2S",   E, 0, -1, 293.15, 78, 0.1},
    {14069, "Nikon Q-PSKH4S",   E, 0, -1, 293.15, 82, 0.1},
    {14084, "Nikon Q-LASFPH3S", RHO, 0, -1, 293.15, 4.83, 0.1},
    {14064, "Nikon Q-PSKH1S",   RHO, 0, -1, 293.15, 4.10, 0.1},
    {14065, "Nikon Q-PSKH2S",   RHO, 0, -1, 293.15, 3.52, 0.1},
    {14069, "Nikon Q-PSKH4S",   RHO, 0, -1, 293.15, 3.28, 0.1},
    {14084, "Nikon Q-LASFPH3S", MTE, 0, -1, 573, 7.1e-6, 0.15},
    {14064, "Nikon Q-PSKH1S",   MTE, 0, -1, 573, 1.27e-5, 0.15},
    {14065, "Nikon Q-PSKH2S",   MTE, 0, -1, 573, 1.08e-5, 0.15},
    {14069, "Nikon Q-PSKH4S",   MTE, 0, -1, 573, 1.08e-5, 0.15},
    // A phosphate dense crown's Poisson's ratio, about 0.29.
    {14064, "Nikon Q-PSKH1S",   NU, 0, -1, 293.15, 0.29, 0.05},
};
// clang-format on

}  // namespace

TEST(GlassesP123_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 21); }

TEST(GlassesP123_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, NWL, NT, TR});
}

// The transmission rises from the absorption edge to past 430 nm; the index
// of every supplied curve falls with temperature (Q-LASFPH3S's own curves
// are not sampled).
TEST(GlassesP123_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), -1); }
