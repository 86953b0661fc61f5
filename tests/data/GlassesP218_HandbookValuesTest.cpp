// The Schott glasses of zDefineGlassesP218 against well-established values of borosilicate laboratory glass (DURAN:
// 2.23 g/cm^3, 3.3 1E-06/K, E 63 GPa, 1.2 W/(m-K), n_d 1.473) and of the others' kinds; every set is the data sheet's
// or the journal's, none supplied.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(218); }

// clang-format off
const Case CASES[] = {
    {10635, "Schott DURAN", RHO, 0, -1, 293, 2.23, 0.01},
    {10635, "Schott DURAN", MTE, 0, -1, 573, 3.3e-6, 0.03},
    {10635, "Schott DURAN", E, 0, -1, 293, 63, 0.02},
    {10635, "Schott DURAN", CP, 0, -1, 300, 0.19, 0.05},
    {10635, "Schott DURAN", NT, 0, 0, 293, 1.473, 0.0005},
    {10660, "Schott FOTURAN II", RHO, 0, -1, 573, 2.35, 0.01},
    {10650, "Schott MEMpax", RHO, 0, -1, 293, 2.22, 0.01},
    {10653, "Schott Solar glass 0787", E, 0, -1, 293, 70, 0.02},
};
// clang-format on

}  // namespace

TEST(GlassesP218_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 8); }
