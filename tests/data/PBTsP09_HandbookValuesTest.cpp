// zDefinePBTsP09 and its twin zDefinePBTsP10 against well-established
// handbook values of 30 % glass fibre PBT, the sources' own deviations,
// and every curve of the two classes sampled for its sign and trend.
#include <gtest/gtest.h>

#include <cstddef>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// 30 % glass fibre PBT: 1.52-1.55 g/cm3, 9-11 GPa, 120-140 MPa at room
// temperature and about half that near 100 C, 2-3 % at break, expansion in
// the flow 20-30e-6 1/K, volume resistivity about 1e13-1e14 ohm-m; its
// melt about 1.3 g/cm3 and 1.7 J/g-K; a creep modulus near the short-term
// modulus after an hour at low stress.
const Case GV130[] = {
    {12992, "Celanex 2300 GV1/30", RHO, 0, -1, 293.15, 1.53, 0.02},
    {12992, "Celanex 2300 GV1/30", E, 0, 0, 293.15, 10, 0.1},
    {12992, "Celanex 2300 GV1/30", UTS, 0, 0, 296.15, 130, 0.1},
    {12992, "Celanex 2300 GV1/30", UTS, 0, 0, 373.15, 75, 0.15},
    {12992, "Celanex 2300 GV1/30", EL, 0, 0, 296.15, 2.5, 0.15},
    {12992, "Celanex 2300 GV1/30", MTE, 0, 0, 300, 25e-6, 0.2},
    {12992, "Celanex 2300 GV1/30", RES, 0, 0, 293.15, 3e13, 0.7},
    {12992, "Celanex 2300 GV1/30", RHO, 1, -1, 500, 1.32, 0.05},
    {12992, "Celanex 2300 GV1/30", CP, 1, -1, 500, 1.7 / 4.184, 0.1},
    {12992, "Celanex 2300 GV1/30", P::CREEP_MODULUS_PLASTICS, 0, 0, 1, 9.5, 0.1},
    // The data sheet's permittivity, 4.4 at 100 Hz, is its own: quoted.
    {12992, "Celanex 2300 GV1/30", DK, 0, 0, 100, 3.8, 0.1, Q},
};

// The twin Celanex 2300 GV1/30G holds the same values: the same cases.
constexpr std::size_t N = sizeof(GV130) / sizeof(GV130[0]);
struct Twins {
  Case cases[2 * N];
  Twins() {
    for (std::size_t i = 0; i < N; ++i) {
      cases[i] = cases[N + i] = GV130[i];
      cases[N + i].record = 12993;
      cases[N + i].name = "Celanex 2300 GV1/30G";
    }
  }
};
const Twins CASES;

}  // namespace

TEST(PBTsP09_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(2 * 10, grades().expectAgreeingUnsourced(CASES.cases));
}

TEST(PBTsP09_HandbookValues, DeviationsAreTheSourcesOwn) { grades().expectSourcesOwnOf(CASES.cases); }

TEST(PBTsP09_HandbookValues, SuppliedCurvesArePositive) {
  for (int part : {9, 10}) {
    PBTsTest::classFamily(part).expectNonNegative(
        {UTS, SS, P::APPARENT_VISCOSITY, P::CREEP_MODULUS_PLASTICS, P::ISOCHRONOUS_CREEP, P::CREEP_STRENGTH});
  }
}

// Every curve of each class over its x axis: the melt density, strength,
// permittivity, melt viscosity, creep modulus and creep strength (its
// master curve too) fall, dL/L rises with temperature, the tensile and
// isochronous stresses with strain: 1 dL/L, 1 density, 1 strength, 1
// permittivity, 3 melt viscosity, 17 creep modulus, 10 creep strength, 5
// stress-strain and 13 isochronous curves.
TEST(PBTsP09_HandbookValues, CurvesRunTheRightWay) {
  for (int part : {9, 10}) {
    EXPECT_EQ(
        1 + 1 + 1 + 1 + 3 + 17 + 10 + 5 + 13,
        PolymerGradesTest::expectCurveTrends(PBTsTest::classFamily(part), {{RHO, true, true},
                                                                           {UTS, true, true},
                                                                           {DK, true, true},
                                                                           {P::APPARENT_VISCOSITY, true, true},
                                                                           {P::CREEP_MODULUS_PLASTICS, true, true},
                                                                           {P::CREEP_STRENGTH, true, true},
                                                                           {DLL, false, false},
                                                                           {SS, false, false},
                                                                           {P::ISOCHRONOUS_CREEP, false, false}}))
        << part;
  }
}
