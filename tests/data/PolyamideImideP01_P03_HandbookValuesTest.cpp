// The filled Torlon grades of zDefinePolyamideImideP01 (4275, 4301, 4435),
// zDefinePolyamideImideP02 (4601, 4630, 4645, 5030) and
// zDefinePolyamideImideP03 (7130) against well-established values of these
// grades: room temperature and one elevated temperature below the glass
// transition.  The family's handbook
// test samples every curve for sign, trend and joins.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyamideImideTestSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace PolyamideImideTest::Shorthand;
using PolyamideImideTest::handbookGrades;

// The makers' tables and plastics handbooks, at 23 C: Torlon 4275 1.51
// g/cm3, tensile strength about 130 MPa and elongation about 7 % (ASTM
// D1708), flexural strength 210 MPa and modulus 7.3 GPa, mean expansion
// 2.5e-5 1/K, conductivity 0.65 W/m-K, permittivity 7.3 and dissipation
// factor 0.06 at 1 kHz; Torlon 4301 1.45-1.46 g/cm3, tensile strength 113
// MPa, flexural strength 215 MPa and modulus 6.9 GPa, conductivity 0.54
// W/m-K, specific heat near 0.97 J/g-K (0.23 cal/g-K), permittivity 6.0 at
// 1 kHz; Torlon 4435 1.59 g/cm3, tensile strength 94 MPa, flexural strength
// 150 MPa and modulus 14.5 GPa, mean expansion 1.5e-5 1/K.  At 135 C (408
// K) the tensile and flexural strengths of these grades keep about 85 and 75
// % of their room-temperature values, the flexural modulus about 75 %.
const Case CASES_P01[] = {
    {3097, "Torlon 4275", RHO, 0, 0, 293, 1.51, 0.02},
    {3097, "Torlon 4275", UTS, 0, -1, 296, 131, 0.05},
    {3097, "Torlon 4275", UTS, 0, -1, 408, 114, 0.08},
    {3097, "Torlon 4275", EL, 0, 0, 296, 7, 0.2},
    {3097, "Torlon 4275", FS, 0, -1, 296, 210, 0.05},
    {3097, "Torlon 4275", FS, 0, -1, 408, 158, 0.1},
    {3097, "Torlon 4275", FM, 0, -1, 296, 7.3, 0.05},
    {3097, "Torlon 4275", FM, 0, -1, 408, 5.5, 0.1},
    {3097, "Torlon 4275", MTE, 0, 0, 330, 2.5e-5, 0.05},
    {3097, "Torlon 4275", K, 0, -1, 296, 0.0065, 0.05},
    {3097, "Torlon 4275", DK, 0, 0, 1e3, 7.3, 0.05},
    {3097, "Torlon 4275", DF, 0, 0, 1e3, 0.06, 0.1},
    {3098, "Torlon 4301", RHO, 0, -1, 293, 1.455, 0.02},
    {3098, "Torlon 4301", UTS, 0, -1, 296, 113, 0.05},
    {3098, "Torlon 4301", UTS, 0, -1, 408, 96, 0.1},
    {3098, "Torlon 4301", FS, 0, -1, 296, 215, 0.05},
    {3098, "Torlon 4301", FS, 0, -1, 408, 161, 0.1},
    {3098, "Torlon 4301", FM, 0, -1, 296, 6.9, 0.05},
    {3098, "Torlon 4301", FM, 0, -1, 408, 5.2, 0.1},
    {3098, "Torlon 4301", K, 0, -1, 296, 0.0054, 0.05},
    {3098, "Torlon 4301", CP, 0, -1, 296, 0.23, 0.06},
    {3098, "Torlon 4301", DK, 0, 0, 1e3, 6.0, 0.05},
    {3099, "Torlon 4435", RHO, 0, 0, 293, 1.59, 0.02},
    {3099, "Torlon 4435", UTS, 0, -1, 296, 94, 0.05},
    {3099, "Torlon 4435", UTS, 0, -1, 408, 80, 0.1},
    {3099, "Torlon 4435", FS, 0, -1, 296, 150, 0.05},
    {3099, "Torlon 4435", FS, 0, -1, 408, 114, 0.12},
    {3099, "Torlon 4435", FM, 0, -1, 296, 14.5, 0.05},
    {3099, "Torlon 4435", FM, 0, -1, 408, 11, 0.1},
    {3099, "Torlon 4435", MTE, 0, 0, 330, 1.5e-5, 0.05},
};

// The makers' tables and plastics handbooks, at 23 C: Torlon 4645 1.57
// g/cm3 with a mean expansion of 1.4e-5 1/K; Torlon 5030 (30 % glass fibre)
// 1.61 g/cm3, tensile modulus about 11 GPa, tensile strength 221 MPa and
// elongation 7 % (ASTM D1708), flexural strength 338 MPa and modulus 11.7
// GPa, compressive strength 260 MPa, conductivity 0.37 W/m-K, specific heat
// near 0.94 J/g-K (0.225 cal/g-K), permittivity 4.4 at 1 kHz.  At 135 C
// (408 K) 5030 keeps about 158 MPa in tension, 251 MPa and 10.7 GPa in
// flexure.
const Case CASES_P02[] = {
    {3102, "Torlon 4645", RHO, 0, -1, 293, 1.57, 0.02},
    {3102, "Torlon 4645", MTE, 0, -1, 330, 1.4e-5, 0.05},
    {3095, "Torlon 5030", RHO, 0, -1, 293, 1.61, 0.02},
    {3095, "Torlon 5030", E, 0, -1, 293, 10.8, 0.05},
    {3095, "Torlon 5030", UTS, 0, -1, 296, 221, 0.05},
    {3095, "Torlon 5030", UTS, 0, -1, 408, 158, 0.08},
    {3095, "Torlon 5030", EL, 0, 0, 296, 7, 0.2},
    {3095, "Torlon 5030", FS, 0, -1, 296, 338, 0.05},
    {3095, "Torlon 5030", FS, 0, -1, 408, 251, 0.08},
    {3095, "Torlon 5030", FM, 0, -1, 296, 11.7, 0.05},
    {3095, "Torlon 5030", FM, 0, -1, 408, 10.7, 0.08},
    {3095, "Torlon 5030", CS, 0, -1, 293, 260, 0.05},
    {3095, "Torlon 5030", K, 0, -1, 296, 0.0037, 0.05},
    {3095, "Torlon 5030", CP, 0, -1, 296, 0.225, 0.06},
    {3095, "Torlon 5030", DK, 0, 0, 1e3, 4.4, 0.05},
};

// Torlon 7130 (30 % carbon fibre), at 23 C: 1.48 g/cm3, tensile modulus
// 16-22 GPa, tensile strength 203 MPa (ASTM D1708), flexural strength 355
// MPa and modulus 19.9 GPa, compressive strength 250 MPa, conductivity 0.53
// W/m-K, specific heat near 0.92 J/g-K (0.22 cal/g-K).  At 135 C (408 K)
// about 158 MPa in tension, 265 MPa and 17.5 GPa in flexure.
const Case CASES_P03[] = {
    {3096, "Torlon 7130", RHO, 0, -1, 293, 1.48, 0.02},
    {3096, "Torlon 7130", E, 0, 2, 293, 19.4, 0.1},
    {3096, "Torlon 7130", CS, 0, -1, 293, 250, 0.05},
    {3096, "Torlon 7130", UTS, 0, -1, 296, 203, 0.05},
    {3096, "Torlon 7130", UTS, 0, -1, 408, 158, 0.08},
    {3096, "Torlon 7130", FS, 0, -1, 296, 355, 0.05},
    {3096, "Torlon 7130", FS, 0, -1, 408, 265, 0.08},
    {3096, "Torlon 7130", FM, 0, -1, 296, 19.9, 0.05},
    {3096, "Torlon 7130", FM, 0, -1, 408, 17.5, 0.08},
    {3096, "Torlon 7130", CP, 0, -1, 296, 0.22, 0.06},
    // The conductivity follows from the guide's quoted diffusivity, 1.48
    // g/cm3 and the specific heat: 0.42 W/m-K against the listed 0.53.
    {3096, "Torlon 7130", K, 0, -1, 296, 0.0053, 0.1, Source::FROM_QUOTED, DIF},
};

}  // namespace

TEST(PolyamideImideP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(30, handbookGrades().expectAgreeingUnsourced(CASES_P01));
}

TEST(PolyamideImideP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, handbookGrades().expectAgreeingUnsourced(CASES_P02));
}

TEST(PolyamideImideP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, handbookGrades().expectAgreeingUnsourced(CASES_P03));
}

TEST(PolyamideImideP03_HandbookValues, DeviationsAreTheSourcesOwn) { handbookGrades().expectSourcesOwnOf(CASES_P03); }
