// The parylene coatings of zDefineParylenesPolyolefinsP00 against
// well-established handbook values of the parylenes: room temperature and
// 100 C, the supplied curves sampled for sign and every curve for its
// trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/ParylenesPolyolefinsP00_Support.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;
using HandbookCheck::Source;
using ParylenesPolyolefinsP00Test::grades;

constexpr int DK = DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = DefinePropNames::DISSIPATION_FACTOR,
              VIS = DefinePropNames::VISCOSITY, SS = DefinePropNames::ENG_STRESS_ENG_STRAIN;

// Parylenes (coating handbooks): C 1.289 g/cm3, 0.084 W/(m K), 3.5e-5 1/K,
// 2.76 GPa, 69 MPa, Dk 3.15 at 60 Hz and 2.95 at 1 MHz, Df 0.020 and
// 0.013; D 1.418, Dk 2.80 at 1 MHz; HT 1.32, 0.096 W/(m K), Df 0.001 at
// 1 MHz; N 1.11, 0.126 W/(m K), 6.9e-5 1/K, Dk 2.65, about 2.62 at 1 THz.
// Polyolefin hot melts 0.90 to 0.98 g/cm3 and a few Pa-s at 160 to 200 C;
// polybutylene 0.91 to 0.925 g/cm3, tensile strength about 16 to 30 MPa.
const Case CASES[] = {
    {10585, "Parylene C", RHO, 0, -1, 293, 1.289, 0.01},
    {10585, "Parylene C", RHO, 0, -1, 373, 1.278, 0.01},
    {10585, "Parylene C", K, 0, -1, 293.15, 8.4e-4, 0.05},
    {10585, "Parylene C", E, 0, -1, 293.15, 2.76, 0.05},
    {10585, "Parylene C", UTS, 0, -1, 293.15, 69, 0.05},
    {10585, "Parylene C", DK, 0, 0, 60, 3.15, 0.02},
    {10585, "Parylene C", DK, 0, 0, 1e6, 2.95, 0.02},
    {10585, "Parylene C", DF, 0, 0, 1e6, 0.013, 0.1},
    {10586, "Parylene D", RHO, 0, -1, 293, 1.418, 0.01},
    {10586, "Parylene D", DK, 0, 0, 1e6, 2.80, 0.02},
    {10587, "Parylene HT", K, 0, -1, 293.15, 9.6e-4, 0.05},
    {10587, "Parylene HT", DF, 0, 0, 1e6, 0.001, 0.2},
    {10584, "Parylene N", RHO, 0, -1, 293, 1.11, 0.01},
    {10584, "Parylene N", K, 0, -1, 293.15, 1.26e-3, 0.05},
    {10584, "Parylene N", MTE, 0, -1, 350, 6.9e-5, 0.05},
    {10584, "Parylene N", DK, 0, 0, 1e3, 2.65, 0.02},
    {10584, "Parylene N", DK, 1, 0, 1e12, 2.62, 0.02},
    {12457, "HZO Guardian Plus", RHO, 0, -1, 293, 1.29, 0.03},
    {11135, "HZO Guardian Zero", DK, 0, 0, 1e6, 2.65, 0.02},
    {11399, "TECHNOMELT 0430", RHO, 0, -1, 293.15, 0.94, 0.03},
    {11084, "TECHNOMELT 0450", VIS, 1, -1, 433, 4.0, 0.5},
    {11084, "TECHNOMELT 0450", VIS, 1, -1, 473, 1.8, 0.5},
    {10426, "Macromelt MM Q-5375", RHO, 0, -1, 293, 0.98, 0.03},
    {9798, "Polybutylene", RHO, 0, -1, 293.15, 0.92, 0.02},
    {9798, "Polybutylene", SS, 0, 0, 0.6, 16, 0.3},
};

}  // namespace

TEST(ParylenesPolyolefinsP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(19 + 6, grades().expectAgreeingUnsourced(CASES));
}

TEST(ParylenesPolyolefinsP00_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, MTE, CTE, DK, DF, VIS, SS});
}

// The densities and melt viscosities fall and dL/L rises with
// temperature; the dielectric constants do not rise with frequency
// (Parylene N's is constant): 7 densities, 7 dL/L, 7 dielectric constants
// and 2 viscosities.  Polybutylene's stress-strain curves yield; its
// class's own test checks them.
TEST(ParylenesPolyolefinsP00_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(7 + 7 + 7 + 2,
            PolymerGradesTest::expectCurveTrends(
                grades(), {{RHO, true, true}, {DLL, false, false}, {DK, true, true}, {VIS, true, true}}));
}
