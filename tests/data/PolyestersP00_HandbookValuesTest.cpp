// The polyester classes from zDefinePolyestersP00 on against
// well-established handbook values of the homopolymers and the elastomer
// grades: room temperature and elevated temperatures, every supplied curve
// sampled for sign, every curve for its trend, and every curve's segments
// meeting.
#include <gtest/gtest.h>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolyestersTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PolyestersTest::Handbook;

const HandbookCheck::Family& grades() { return PolyestersTest::handbookFamily(); }

// Polyglycolide: crystal density 1.70 g/cm3, amorphous 1.45 to 1.50; heat
// capacity of the solid about 1.1 J/g-K at room temperature and of the
// melt about 2.1 J/g-K near 500 K.  Poly(e-caprolactone): crystal 1.19 to
// 1.20 g/cm3, amorphous 1.09 to 1.10; solid about 1.0 J/g-K near 200 K,
// melt about 1.9 J/g-K at 340 K.  Polyester polyurethane of Shore 85A:
// 1.22 g/cm3, strength about 40 MPa at 600 % elongation.  Soft copolyester
// elastomers: Hytrel 3078 of Shore D 30, 1.07 g/cm3, tensile modulus about
// 25 MPa, strength about 24 MPa at 900 % elongation, thermal conductivity
// about 0.19 W/m-K, volume expansion about 6e-4 1/K (1.047 g/cm3 at 55 C);
// Hytrel 4053FG of Shore D 40, 1.16 g/cm3 and a tensile modulus about
// 55 MPa, its volume expansion 6.6e-4 1/K (1.133 g/cm3 at 55 C).
const Case CASES[] = {
    {17934, "Polyglycolide (CC(C2H2O2)CC)", RHO, 0, 0, 293, 1.70, 0.02},
    {17934, "Polyglycolide (CC(C2H2O2)CC)", RHO, 0, 1, 293, 1.47, 0.03},
    // the reference-data article's heat capacity runs at twice these, as if
    // of the glycolide unit C4H4O4; the solid's specific heat is worked from it
    {17934, "Polyglycolide (CC(C2H2O2)CC)", CP, 0, 0, 300, 1.1 / 4.184, 0.1, DQ, DefinePropNames::HEAT_CAPACITY},
    {17934, "Polyglycolide (CC(C2H2O2)CC)", CP, 1, -1, 500, 2.1 / 4.184, 0.1, Q},
    {17935, "Poly(e-caprolactone) (CC(C6H10O2)CC)", RHO, 0, 0, 293, 1.195, 0.02},
    {17935, "Poly(e-caprolactone) (CC(C6H10O2)CC)", RHO, 0, 1, 293, 1.095, 0.02},
    {17935, "Poly(e-caprolactone) (CC(C6H10O2)CC)", CP, 0, 0, 200, 1.0 / 4.184, 0.1},
    {17935, "Poly(e-caprolactone) (CC(C6H10O2)CC)", CP, 1, -1, 340, 1.9 / 4.184, 0.1},
    {9959, "Elastollan S 85 AN", RHO, 0, -1, 293, 1.22, 0.01},
    {9959, "Elastollan S 85 AN", UTS, 0, -1, 293, 40, 0.1},
    {9959, "Elastollan S 85 AN", EL, 0, 0, 293, 600, 0.05},
    {2230, "Hytrel 3078", RHO, 0, -1, 293, 1.07, 0.01},
    {2230, "Hytrel 3078", RHO, 0, -1, 328, 1.047, 0.01},
    {2230, "Hytrel 3078", E, 0, -1, 293, 0.025, 0.1},
    {2230, "Hytrel 3078", UTS, 0, -1, 293, 24, 0.1},
    {2230, "Hytrel 3078", EL, 0, 0, 293, 900, 0.1},
    {2230, "Hytrel 3078", K, 0, -1, 323, 0.0019, 0.1},
    {11870, "Hytrel 4053FG", RHO, 0, -1, 293, 1.16, 0.01},
    {11870, "Hytrel 4053FG", RHO, 0, -1, 328, 1.133, 0.01},
    {11870, "Hytrel 4053FG", E, 0, -1, 293, 0.055, 0.1},
};

}  // namespace

TEST(PolyestersP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(18, grades().expectAgreeingUnsourced(CASES));
  grades().expectSourcesOwnOf(CASES);
}

TEST(PolyestersP00_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative(
      {RHO, E, FM, UTS, SS, CS, CM, V, CP, HC, K, DK, DF, P::ISOCHRONOUS_CREEP, P::CREEP_STRENGTH});
}

// Every curve of the family, quoted or supplied, over its x axis: density
// and permittivity fall (with temperature, with frequency), the melt
// viscosity falls with shear rate, staying positive; dL/L, conductivity,
// heat capacity and specific heat rise with temperature, the dissipation
// factor with frequency, the tensile, compressive and isochronous stress
// with strain;
// the moduli fall with temperature, the creep modulus and the creep
// strength with time (and the master curves with their parameter).  The
// exempted curves run otherwise in their source: Hytrel 4056's modulus in
// tension holds a plateau from 273 to 293 K, rising by less than 0.5 %
// within it, Hytrel 7246's flattens near 420 K, rising by 0.2 % there,
// Hytrel G3548's near 271 K, rising by 0.1 %, and Hytrel HTR4275 BK316's
// tensile curve at -40 C falls by 5 % before its fracture; the tensile
// curves of Hytrel 5526, 5556, 6356, 7246 and 8238 at 23 C yield near 30 %
// strain and draw on, and their curves at the other temperatures and
// Hytrel 5555HS's, made from them or given so, do the same (their class's
// tests check them).  30 curves of the homopolymers, Elastollan S 85 AN and
// Hytrel 3078 and 4053FG, 128 of Hytrel 4056, 25 of Hytrel 4068, 4068FG
// and 4069, 39 of Hytrel 4556, 24 of Hytrel 5526 and 5555HS, 114 of
// Hytrel 5556, 122 of Hytrel 6356, 117 of Hytrel 7246, 41 of Hytrel 8238,
// DYM350BK and G3548, 52 of Hytrel G4074, G4078 and G4078LS and 47 of
// Hytrel G4078W, G4774, G5544 and HTR4275 BK316, 27 of Hytrel HTR6108,
// HTR8068, HTR8139 BK, HTR8223 BK320 and HTR8341C BK320 and 38 of Hytrel
// HTR8441 BK316, HTR8685 BK022A, RS 40F3 and RS 40F5 and the Lavanta
// grades, 45 of Selectron 44 and the Tritan grades.
TEST(PolyestersP00_HandbookValues, CurvesRunTheRightWay) {
  const int curves = 30 + 128 + 25 + 39 + 24 + 114 + 122 + 117 + 41 + 52 + 47 + 27 + 38 + 45;
  std::vector<PolymerGradesTest::TrendExemption> exempted = {
      {2231, E, 0, -1}, {2237, E, 0, -1}, {2239, E, 0, -1}, {3304, SS, 0, 0}};
  for (long yielding : {2234, 3303, 2235, 2236, 2237, 2238}) {
    for (int o = 0; o < 8; ++o) exempted.push_back({yielding, SS, 0, o});
  }
  EXPECT_EQ(curves, PolymerGradesTest::expectCurveTrends(grades(),
                                                         {{RHO, true, true},
                                                          {E, true, true},
                                                          {FM, true, true},
                                                          {CM, true, true},
                                                          {CS, false, false},
                                                          {UTS, true, true},
                                                          {DK, true, true},
                                                          {V, true, true},
                                                          {K, false, true},
                                                          {CP, false, true},
                                                          {HC, false, true},
                                                          {DF, false, true},
                                                          {DLL, false, false},
                                                          {SS, false, false},
                                                          {P::ISOCHRONOUS_CREEP, false, false},
                                                          {P::CREEP_STRENGTH, true, true}},
                                                         exempted));
}

// Every curve's segments give one value at each inner breakpoint, to 0.1 %.
TEST(PolyestersP00_HandbookValues, SegmentsJoinAtInnerBreakpoints) {
  for (long i = 0; i < grades().size(); ++i) CastIronsTest::expectSegmentsMeet(grades().materials()[(FXint)i], 1e-3);
}
