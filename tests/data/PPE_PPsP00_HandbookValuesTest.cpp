// The PPE/PP blend classes from zDefinePPE_PPsP00 on against
// well-established handbook values of PPE/PP and glass fibre PPE/PP
// blends: room temperature and an elevated temperature, the curves sampled
// for sign and every curve for its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PPsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PPE_PPsTest::Handbook;

// Unfilled PPE/PP blends: 0.97-1.0 g/cm3, tensile modulus 1.2-2.0 GPa,
// yield strength 30-40 MPa, the expansion some 90-160e-6 1/K,
// permittivity 2.2-2.4.  Glass fibre PPE/PP (makers' tables and plastics handbooks): 30 % glass
// 1.18-1.20 g/cm3, 40 % glass 1.28-1.32, tensile modulus 6.5-8 GPa (30 %)
// and 9-10 GPa (40 %), tensile strength 80-100 MPa, the expansion across
// the flow some 60-125e-6 1/K and along it 10-25e-6, permittivity 2.4-2.9
// and dissipation factor below 0.001; the density a few tenths of a per
// cent lower at 60 C.  PPO and polystyrene blends 1.06-1.10 g/cm3 with a
// hemispherical total emissivity of about 0.85-0.9 near room temperature.
const Case CASES[] = {
    {1796, "NORYL PPO", RHO, 0, -1, 293.15, 1.08, 0.02},   {1796, "NORYL PPO", EM, 0, -1, 296, 0.86, 0.05},
    {12641, "NORYL PPX830", E, 0, 0, 293.15, 7.5, 0.1},    {12641, "NORYL PPX830", RHO, 0, -1, 296, 1.19, 0.01},
    {12641, "NORYL PPX830", RHO, 0, -1, 353, 1.17, 0.01},  {12641, "NORYL PPX830", CTE, 0, 1, 296, 110e-6, 0.2},
    {12458, "NORYL PPX630", UTS, 0, 0, 293.15, 85, 0.15},  {12458, "NORYL PPX630", E, 0, 0, 293.15, 7, 0.1},
    {12458, "NORYL PPX630", RHO, 0, -1, 333, 1.18, 0.01},  {12458, "NORYL PPX630", DK, 0, 0, 1e6, 2.5, 0.1},
    {12459, "NORYL PPX630F", RHO, 0, -1, 296, 1.19, 0.01}, {12459, "NORYL PPX630F", MTE, 0, 2, 296, 56e-6, 0.1},
    {12460, "NORYL PPX640", E, 0, 0, 293.15, 9.5, 0.1},    {12460, "NORYL PPX640", RHO, 0, -1, 296, 1.3, 0.01},
    {12460, "NORYL PPX640", DK, 0, 0, 1e6, 2.8, 0.1},      {12461, "NORYL PPX640F", RHO, 0, -1, 313, 1.296, 0.01},
    {12461, "NORYL PPX640F", UTS, 0, 0, 293.15, 95, 0.1},  {12462, "NORYL PPX7110", YS, 0, 0, 293.15, 34, 0.15, S},
    {12462, "NORYL PPX7110", E, 0, 0, 293.15, 1.5, 0.2},   {12462, "NORYL PPX7110", RHO, 0, -1, 333, 0.957, 0.01},
    {12462, "NORYL PPX7110", DK, 0, 0, 1e6, 2.3, 0.1},     {12463, "NORYL PPX7112", RHO, 0, -1, 296, 0.99, 0.01},
    {12464, "NORYL PPX7115", YS, 0, 0, 293.15, 35, 0.1},   {12464, "NORYL PPX7115", CTE, 0, 2, 296, 120e-6, 0.2},
    {12466, "NORYL PPX7200U", FM, 0, 0, 293.15, 1.5, 0.2}, {12466, "NORYL PPX7200U", RHO, 0, -1, 313, 0.984, 0.01},
};

}  // namespace

TEST(PPE_PPsP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(25, grades().expectAgreeingUnsourced(CASES));
}

// PPX7110's yield strength is its data sheet's 3.4 MPa, a tenth of the
// handbook's: the source's own value, stored as it stands.
TEST(PPE_PPsP00_HandbookValues, SourcesOwnValuesAreRecorded) { grades().expectSourcesOwnOf(CASES); }

TEST(PPE_PPsP00_HandbookValues, CurvesArePositive) { grades().expectNonNegative({RHO, EM, CTE, MTE, DK, DF}); }

// Every curve of the family over its x axis: density and emissivity fall
// with temperature, staying positive; dL/L rises.  P00: 5 densities, 1
// emissivity, 15 dL/L; P01: 5 densities, 15 dL/L.
TEST(PPE_PPsP00_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(5 + 1 + 15 + 5 + 15,
            PolymerGradesTest::expectCurveTrends(grades(), {{RHO, true, true}, {EM, true, true}, {DLL, false, false}}));
}
