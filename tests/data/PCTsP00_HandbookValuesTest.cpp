// The PCT classes from zDefinePCTsP00 on against well-established handbook
// values of glass fibre filled PCT: room temperature, 150 C and the melt,
// the sources' own deviations, and every curve sampled for its trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/PCTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PCTsTest::Handbook;

// Glass fibre PCT (makers' tables and plastics handbooks): moulded PCT of
// about 1.23 g/cm3 with glass of 2.55 gives 1.38 g/cm3 at 20 % and 1.45 at
// 30 %, a flame retardant 20 % grade about 1.57; 7 and 9.5 GPa, 105 and
// 125 MPa, about 2.2 % at break, flexural 9 GPa and 160 to 185 MPa; a
// flame retardant 20 % grade about 95 MPa at room temperature and, far
// above the glass transition of about 100 C, a third of that at 150 C;
// the melt's thermal conductivity about 0.2 W/m-K; at 0.5 % strain a
// stress of the modulus times the strain, 40 MPa for 8 GPa.
const Case CASES[] = {
    {13085, "Thermx CG023", RHO, 0, -1, 293, 1.38, 0.02},
    {13085, "Thermx CG023", E, 0, -1, 293.15, 7.0, 0.15},
    {13085, "Thermx CG023", UTS, 0, 0, 293.15, 105, 0.1},
    {13085, "Thermx CG023", EL, 0, 0, 293.15, 2.2, 0.15},
    {13085, "Thermx CG023", FS, 0, -1, 293.15, 160, 0.1},
    {13085, "Thermx CG023", K, 1, -1, 563, 0.002, 0.15},
    {13086, "Thermx CG033", RHO, 0, -1, 293, 1.45, 0.02},
    {13086, "Thermx CG033", E, 0, -1, 293.15, 9.5, 0.15},
    {13086, "Thermx CG033", UTS, 0, 0, 293.15, 125, 0.1},
    {13086, "Thermx CG033", FM, 0, -1, 293.15, 9.0, 0.15},
    {13086, "Thermx CG033", FS, 0, -1, 293.15, 185, 0.1},
    {13087, "Thermx CG923", RHO, 0, -1, 293, 1.57, 0.02},
    {13087, "Thermx CG923", UTS, 0, -1, 296.15, 95, 0.1},
    {13087, "Thermx CG923", UTS, 0, -1, 423.15, 32, 0.15},
    {13087, "Thermx CG923", SS, 0, 2, 0.005, 40, 0.15},
    // The data sheet's melt densities, 1.14 g/cm3 for CG023 and 1.42 for
    // CG033, against about 1.27 and 1.33 from their solid densities and
    // the 8 % a polyester expands on melting: quoted.
    {13085, "Thermx CG023", RHO, 1, -1, 563, 1.27, 0.05, Q},
    {13086, "Thermx CG033", RHO, 1, -1, 561, 1.33, 0.05, Q},
};

}  // namespace

TEST(PCTsP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, grades().expectAgreeingUnsourced(CASES));
}

TEST(PCTsP00_HandbookValues, DeviationsAreTheSourcesOwn) { grades().expectSourcesOwnOf(CASES); }

// Every curve of the family over its x axis: density and tensile strength
// fall with temperature, staying positive; dL/L rises with temperature and
// the stress with strain from zero.  P00 and P01 each: 1 strength curve,
// 9 dL/L and 8 stress-strain curves; 5 densities of P00 (two of them melt
// constants) and 3 of P01.
TEST(PCTsP00_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(23 + 21, PolymerGradesTest::expectCurveTrends(
                         grades(), {{RHO, true, true}, {UTS, true, true}, {DLL, false, false}, {SS, false, false}}));
}
