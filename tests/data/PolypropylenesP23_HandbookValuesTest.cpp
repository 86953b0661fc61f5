// The Talcoprene and Tecnoprene grades of zDefinePolypropylenesP23 and
// the Tecnoprene AK6HI of P24 against well-established handbook values of
// talc-filled and glass-fibre polypropylene: room temperature and 80 C,
// the A60K6's permittivity at 1.9 and 10 GHz, the curves sampled for sign
// and for their trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolypropylenesP23_Support.h"

namespace {

using namespace pp04::Handbook;

constexpr int DK = DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = DefinePropNames::DISSIPATION_FACTOR;

// 20 % talc PP (plastics handbooks and the makers' tables): about 1.04 to
// 1.06 g/cm3, tensile modulus 2 to 2.5 GPa for the impact copolymers and
// up to 3.5 GPa for the homopolymers, yield strength 25 to 30 MPa,
// expansion 8e-5 to 1.2e-4 1/K; tensile strength 25 to 30 MPa at 23 C and
// about half of it at 80 C.  The flame-retarded 1020CMV0's 1.3 g/cm3 is
// its additives' own, as for flame-retarded talc PP generally (1.25 to
// 1.35).  Short-glass PP: at 10 % about 0.97 to 0.99 g/cm3, 2.5 to 3 GPa
// and 45 to 50 MPa; at 20 % about 1.04 g/cm3, 4.2 to 4.8 GPa chemically
// coupled (3.2 to 4 GPa for the elastomer-modified 3K4ELU1), 70 to 80 MPa
// at 23 C, about 42 at 80 C, 3e-5 to 4e-5 1/K along the flow; at 30 % 1.12
// to 1.14 g/cm3, 6 to 7 GPa, 85 to 100 MPa at 23 C and about 45 MPa at
// 80 C, flexural strength 110 to 150 MPa, relative permittivity 2.6 to 2.7
// at GHz frequencies; at 40 % about 1.22 g/cm3, 8 to 9 GPa and a flexural
// modulus about 7.5 GPa.
const Case P23[] = {
    {13071, "Talcoprene 1020CMV0", RHO, 0, -1, 293.15, 1.3, 0.05},
    {13071, "Talcoprene 1020CMV0", E, 0, -1, 293.15, 3.3, 0.1},
    {13071, "Talcoprene 1020CMV0", UTS, 0, 0, 296.15, 27, 0.1},
    {13071, "Talcoprene 1020CMV0", UTS, 0, 0, 353.15, 14, 0.15},
    {13072, "Talcoprene 1522SMT Y1", RHO, 0, -1, 293, 1.05, 0.02},
    {13072, "Talcoprene 1522SMT Y1", E, 0, -1, 293.15, 2.3, 0.1},
    {13072, "Talcoprene 1522SMT Y1", YS, 0, 0, 293.15, 28, 0.1},
    {13072, "Talcoprene 1522SMT Y1", MTE, 0, 0, 300, 9e-5, 0.15},
    {13072, "Talcoprene 1522SMT Y1", MTE, 0, 1, 300, 1.1e-4, 0.15},
    {13072, "Talcoprene 1522SMT Y1", RHO, 0, -1, 353, 1.04, 0.02},
    {14685, "Tecnoprene 3K2", RHO, 0, -1, 293.15, 0.98, 0.02},
    {14685, "Tecnoprene 3K2", E, 0, -1, 293.15, 2.8, 0.12},
    {14685, "Tecnoprene 3K2", YS, 0, 0, 293.15, 47, 0.1},
    {13073, "Tecnoprene 3K4ELU1", RHO, 0, -1, 293.15, 1.04, 0.02},
    {13073, "Tecnoprene 3K4ELU1", E, 0, -1, 293.15, 3.6, 0.12},
    {14686, "Tecnoprene 3K6", RHO, 0, -1, 293.15, 1.13, 0.02},
    {14686, "Tecnoprene 3K6", E, 0, -1, 293.15, 6.5, 0.1},
    {14686, "Tecnoprene 3K6", FS, 0, -1, 293.15, 120, 0.1},
    {14687, "Tecnoprene 3VK8", RHO, 0, -1, 293.15, 1.22, 0.02},
    {14687, "Tecnoprene 3VK8", E, 0, -1, 293.15, 8.3, 0.1},
    {14687, "Tecnoprene 3VK8", FM, 0, -1, 293.15, 7.5, 0.1},
    {13074, "Tecnoprene A60K4", E, 0, -1, 293.15, 4.5, 0.1},
    {13074, "Tecnoprene A60K4", UTS, 0, 0, 296.15, 75, 0.1},
    {13074, "Tecnoprene A60K4", UTS, 0, 0, 353.15, 42, 0.12},
    {13074, "Tecnoprene A60K4", MTE, 0, 0, 300, 3.5e-5, 0.2},
    {13074, "Tecnoprene A60K4", RHO, 0, -1, 293, 1.04, 0.02},
    {13075, "Tecnoprene A60K6", RHO, 0, -1, 293.15, 1.13, 0.02},
    {13075, "Tecnoprene A60K6", E, 0, -1, 293.15, 6.5, 0.1},
    {13075, "Tecnoprene A60K6", UTS, 0, 0, 296.15, 90, 0.1},
    {13075, "Tecnoprene A60K6", UTS, 0, 0, 353.15, 45, 0.12},
    {13075, "Tecnoprene A60K6", DK, 0, 0, 1.9e9, 2.65, 0.05},
    {13075, "Tecnoprene A60K6", DK, 0, 0, 1e10, 2.65, 0.05},
};

// 31 % short-glass PP as above: 6.5 to 7 GPa, about 90 MPa, 1.13 g/cm3,
// flexural modulus 6 to 7 GPa and strength 130 to 150 MPa; its modulus
// about half of that at 90 C and a third at 120 C, which the short-time
// creep moduli (0.1 h at 5 MPa) follow.  At 23 C the sheet's creep
// modulus at 10 MPa starts at 7.64 GPa at 0.03 h (7.41 at 0.1 h), above
// the 6.7 GPa of its own tensile modulus: the sheet's smoothed curve.
const Case P24[] = {
    {13076, "Tecnoprene AK6HI", CM, 1, 0, 0.1, 3.35, 0.1},
    {13076, "Tecnoprene AK6HI", CM, 2, 0, 0.1, 2.25, 0.1},
    {13076, "Tecnoprene AK6HI", CM, 0, 0, 0.03, 6.7, 0.1, Q, -1, "7.64 GPa at 0.03 h, above the tensile modulus"},
    {13076, "Tecnoprene AK6HI", E, 0, -1, 293.15, 6.8, 0.1},
    {13076, "Tecnoprene AK6HI", UTS, 0, 0, 293.15, 90, 0.1},
    {13076, "Tecnoprene AK6HI", RHO, 0, -1, 293.15, 1.13, 0.02},
    {13076, "Tecnoprene AK6HI", FM, 0, -1, 293.15, 6.5, 0.1},
    {13076, "Tecnoprene AK6HI", FS, 0, -1, 293.15, 140, 0.1},
};

}  // namespace

TEST(PolypropylenesP23_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(32, pp04::classFamily(23).expectAgreeingUnsourced(P23));
  EXPECT_EQ(7, pp04::classFamily(24).expectAgreeingUnsourced(P24));
}

TEST(PolypropylenesP23_HandbookValues, TheSourcesOwnDeviations) { pp04::classFamily(24).expectSourcesOwnOf(P24); }

TEST(PolypropylenesP23_HandbookValues, CurvesArePositive) {
  for (int part : {23, 24}) pp04::classFamily(part).expectNonNegative({RHO, MTE, CTE, UTS, EL, SS, DK, DF, CM, IC, CS});
}

// The densities and tensile strengths fall and dL/L, the elongations, the
// dissipation factor and the stresses of the stress-strain curves rise
// (P23: 2 densities, 6 dL/L, 3 tensile strengths, 3 elongations, 1
// dissipation factor and 11 of the 17 stress-strain curves).  Six
// stress-strain curves pass a highest stress just before they end and fall
// by 0.1 to 0.2 % to the break, as the sheets draw them: the 1020CMV0's at
// 23 C, the 1522SMT Y1's, the 3K4ELU1's, the 3VK8's at 23 and 100 C and
// the A60K4's at 95 C; they are left out.  The 3K6's 100 C curve ends on a line
// falling by 0.5 % from 0.0955 to 0.143, the sheet's own, gently enough to
// pass.
TEST(PolypropylenesP23_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(2 + 6 + 3 + 3 + 1 + 11, PolymerGradesTest::expectCurveTrends(pp04::classFamily(23),
                                                                         {{RHO, true, true},
                                                                          {DLL, false, false},
                                                                          {UTS, true, true},
                                                                          {EL, false, true},
                                                                          {DF, false, true},
                                                                          {SS, false, false}},
                                                                         {{13071, SS, 0, 1},
                                                                          {13072, SS, 0, 0},
                                                                          {13073, SS, 0, 0},
                                                                          {14687, SS, 0, 0},
                                                                          {14687, SS, 0, 1},
                                                                          {13074, SS, 0, 2}}));
}

// The creep moduli and strengths fall with time and the isochronous
// stresses rise with strain: 8 creep moduli, 27 isochronous curves and 6
// creep strengths.
TEST(PolypropylenesP23_HandbookValues, CreepCurvesRunTheRightWay) {
  EXPECT_EQ(8 + 27 + 6, PolymerGradesTest::expectCurveTrends(pp04::classFamily(24),
                                                             {{CM, true, true}, {IC, false, false}, {CS, true, true}}));
}
