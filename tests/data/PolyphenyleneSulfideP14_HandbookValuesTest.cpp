// The Fortron grades of zDefinePolyphenyleneSulfideP14 against
// well-established handbook values of glass, glass and PTFE, and mineral
// and glass filled PPS and of impact modified unfilled PPS: room
// temperature, 180 and 200 C, and every curve of the class sampled for its
// trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyphenyleneSulfideTestSupport.h"

namespace {

using namespace PolyphenyleneSulfideTest::Handbook;

// Filled PPS (makers' tables and plastics handbooks): 40 % glass 1.66 to
// 1.7 g/cm3, 13 to 15 GPa, 160 to 190 MPa, expansion in the flow 15 to
// 25e-6 1/K; 30 % glass with PTFE about 1.6 to 1.7 g/cm3 and 140 to 150
// MPa, about 50 MPa at 200 C; 50 % mineral and glass 1.8 g/cm3 and 17 to
// 19 GPa.  6341L4's data sheet gives its expansion a hundred times too
// small, and it is kept so.
const Case FILLED[] = {
    {13299, "Fortron 6341L4", RHO, 0, -1, 293.15, 1.68, 0.02}, {13299, "Fortron 6341L4", E, 0, -1, 293.15, 14, 0.08},
    {13299, "Fortron 6341L4", UTS, 0, 0, 293.15, 175, 0.1},    {13299, "Fortron 6341L4", CTE, 0, 0, 300, 20e-6, 0.25, Q},
    {13300, "Fortron 6345L4", RHO, 0, -1, 293.15, 1.65, 0.03}, {13300, "Fortron 6345L4", UTS, 0, 0, 296, 145, 0.1},
    {13300, "Fortron 6345L4", UTS, 0, 0, 473, 50, 0.15},       {13301, "Fortron 6850L6", RHO, 0, -1, 293.15, 1.8, 0.03},
    {13301, "Fortron 6850L6", E, 0, -1, 293.15, 18, 0.1},
};

// Impact modified unfilled PPS (makers' tables): 1.22 to 1.35 g/cm3;
// tensile modulus 2 to 2.6 GPa, Poisson's ratio about 0.4; yield 50 to 65
// MPa at about 4 to 5 % strain; expansion 60 to 80e-6 1/K below Tg.
const Case IMPACT[] = {
    {13302, "Fortron DEV FX40T1", E, 0, -1, 293.15, 2.3, 0.1},
    {13302, "Fortron DEV FX40T1", NU, 0, -1, 293.15, 0.4, 0.05},
    {13302, "Fortron DEV FX40T1", YS, 0, 0, 293.15, 58, 0.1},
    {13303, "Fortron FX32T4", RHO, 0, -1, 293, 1.25, 0.04},
    {13303, "Fortron FX32T4", E, 0, -1, 293.15, 2.2, 0.1},
    {13303, "Fortron FX32T4", YS, 0, 0, 296, 55, 0.1},
    {13303, "Fortron FX32T4", MTE, 0, 2, 300, 75e-6, 0.15},
    {13304, "Fortron FX32T4L", RHO, 0, -1, 293.15, 1.25, 0.04},
    {13304, "Fortron FX32T4L", YS, 0, 0, 293.15, 55, 0.1},
};

}  // namespace

TEST(PolyphenyleneSulfideP14_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, grades().expectAgreeingUnsourced(FILLED));
  EXPECT_EQ(9, grades().expectAgreeingUnsourced(IMPACT));
}

TEST(PolyphenyleneSulfideP14_HandbookValues, SourcesOwnValuesAreRecorded) { grades().expectSourcesOwnOf(FILLED); }

// The densities, 6345L4's strength and FX32T4's yield fall, staying
// positive; dL/L rises with temperature and the stress with strain: 3
// densities, 1 strength, 1 yield strength, 9 dL/L and 13 stress-strain
// curves, the impact modified grades' 23 C curves left out as they draw
// down after their yield (the class test follows them through the data
// sheets' stresses).  The elongations rise with temperature: 2.
TEST(PolyphenyleneSulfideP14_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 1 + 1 + 9 + 13 + 2,
            PolyphenyleneSulfideTest::expectCurveTrendsOf({13299, 13300, 13301, 13302, 13303, 13304},
                                                          {{RHO, true, true},
                                                           {UTS, true, true},
                                                           {YS, true, true},
                                                           {DLL, false, false},
                                                           {SS, false, false},
                                                           {EL, false, true}},
                                                          {{13302, SS, 0, 0}, {13303, SS, 0, 0}, {13304, SS, 0, 0}}));
}
