// The Petra grades against well-established handbook values of glass
// reinforced PET: room temperature and 120 C, and the selection guide's own
// deviations.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PETsTestSupport.h"

namespace {

using namespace PETsTest::Handbook;

// 15 % glass fibre PET of a largely amorphous recycled resin (1.34 g/cm3
// with glass of 2.55): 1.44 g/cm3, 5-6 GPa, 100-120 MPa, 3-4 % at break,
// flexural 5.5-6 GPa and 160-190 MPa; above Tg, at 120 C, about a quarter
// of its room-temperature modulus.
const Case CASES[] = {
    {2216, "Petra 110", RHO, 0, -1, 293.15, 1.44, 0.02},
    {2216, "Petra 110", E, 0, -1, 296, 5.5, 0.1},
    {2216, "Petra 110", E, 0, -1, 393, 1.4, 0.25},
    {2216, "Petra 110", UTS, 0, -1, 293.15, 110, 0.1},
    {2216, "Petra 110", EL, 0, 0, 293.15, 3.5, 0.2},
    {2216, "Petra 110", FM, 0, -1, 296, 5.8, 0.1},
    {2216, "Petra 110", FS, 0, -1, 293.15, 175, 0.1},
    // 30 % glass fibre PET: 1.67 g/cm3, 9-10 GPa, 140-160 MPa, 2.5-3.5 % at
    // break, flexural 9 GPa and 210-240 MPa; at 120 C, above Tg, a modulus
    // near 3 GPa and half its room-temperature flexural strength.
    {2217, "Petra 130", RHO, 0, -1, 293.15, 1.67, 0.02},
    {2217, "Petra 130", E, 0, -1, 296, 9.3, 0.1},
    {2217, "Petra 130", E, 0, -1, 393, 3.0, 0.25},
    {2217, "Petra 130", UTS, 0, -1, 293.15, 150, 0.1},
    {2217, "Petra 130", EL, 0, 0, 293.15, 3.0, 0.2},
    {2217, "Petra 130", FM, 0, -1, 296, 9.0, 0.1},
    {2217, "Petra 130", FS, 0, -1, 293.15, 225, 0.1},
    {2217, "Petra 130", FS, 0, -1, 393, 110, 0.25},
    // Its flame-retardant variant, filled more heavily with the retardant:
    // 1.68 g/cm3, flexural 9.5-10 GPa and about 210 MPa, 130-145 MPa in
    // tension at 50 % RH, about 2 % at break, and near 75 MPa at 120 C.
    {2218, "Petra 130 FR BK-112", RHO, 0, -1, 293.15, 1.68, 0.02},
    {2218, "Petra 130 FR BK-112", FM, 0, -1, 293.15, 9.7, 0.1},
    {2218, "Petra 130 FR BK-112", FS, 0, -1, 293.15, 210, 0.1},
    {2218, "Petra 130 FR BK-112", UTS, 1, -1, 296, 135, 0.1},
    {2218, "Petra 130 FR BK-112", UTS, 1, -1, 393, 75, 0.2},
    {2218, "Petra 130 FR BK-112", EL, 0, 0, 296, 2.0, 0.25},
    // 45 % glass fibre PET: 1.70 g/cm3, 14-15 GPa in tension and flexure,
    // 150-165 MPa, 2-3 % at break, 250-270 MPa in flexure; at 120 C about a
    // third of its modulus and half its flexural strength.
    {2219, "Petra 140", RHO, 0, -1, 293.15, 1.70, 0.02},
    {2219, "Petra 140", E, 0, -1, 296, 14.5, 0.1},
    {2219, "Petra 140", E, 0, -1, 393, 5.0, 0.25},
    {2219, "Petra 140", UTS, 0, -1, 293.15, 155, 0.1},
    {2219, "Petra 140", EL, 0, 0, 293.15, 2.5, 0.25},
    {2219, "Petra 140", FM, 0, -1, 296, 14.5, 0.1},
    {2219, "Petra 140", FS, 0, -1, 293.15, 260, 0.1},
    {2219, "Petra 140", FS, 0, -1, 393, 130, 0.25},
    // 35 % mineral and glass filled PET: 1.61 g/cm3, about 10 GPa, 110-120
    // MPa, about 2 % at break, flexural 9-10 GPa and 170 MPa; at 120 C near
    // 2 GPa, with less glass to carry it above Tg.
    {2220, "Petra 230", RHO, 0, -1, 293.15, 1.61, 0.02},
    {2220, "Petra 230", E, 0, -1, 296, 10.0, 0.1},
    {2220, "Petra 230", E, 0, -1, 393, 2.2, 0.25},
    {2220, "Petra 230", UTS, 0, -1, 293.15, 115, 0.1},
    {2220, "Petra 230", EL, 0, 0, 293.15, 2.0, 0.25},
    {2220, "Petra 230", FM, 0, -1, 296, 9.5, 0.15},
    {2220, "Petra 230", FS, 0, -1, 293.15, 170, 0.1},
    // Its non-plasticized variant, of the same 35 % mineral and glass: 1.61
    // g/cm3, about 110 MPa, 1.5-2 % at break, flexural about 10 GPa and
    // 175 MPa.
    {3295, "Petra 239", RHO, 0, -1, 293.15, 1.61, 0.02},
    {3295, "Petra 239", UTS, 0, -1, 293.15, 112, 0.1},
    {3295, "Petra 239", EL, 0, 0, 293.15, 1.7, 0.25},
    {3295, "Petra 239", FM, 0, -1, 293.15, 10.0, 0.1},
    {3295, "Petra 239", FS, 0, -1, 293.15, 175, 0.1},
    // Its black variant: 1.61 g/cm3, and a shear modulus near 3 GPa at room
    // temperature, falling to about 0.7 GPa at 120 C, above Tg.
    {2221, "Petra 239 BK-112", RHO, 0, -1, 293.15, 1.61, 0.02},
    {2221, "Petra 239 BK-112", G, 0, -1, 296, 3.0, 0.2},
    {2221, "Petra 239 BK-112", G, 0, -1, 393, 0.7, 0.3},
    // Petra 7030, 30 % glass fibre PET of a gray resin: 1.57 g/cm3 (its
    // own 1.55), 150 MPa, 3 % at break, flexural 9 GPa and 225 MPa at room
    // temperature, half that strength and about 3.5 GPa at 120 C; a mean
    // expansion coefficient of 2.3e-5 1/K below its glass transition.
    {2222, "Petra 7030", RHO, 0, -1, 293, 1.57, 0.02},
    {2222, "Petra 7030", UTS, 0, -1, 293.15, 150, 0.1},
    {2222, "Petra 7030", EL, 0, 0, 293.15, 3.0, 0.2},
    {2222, "Petra 7030", FM, 0, -1, 296, 9.0, 0.1},
    {2222, "Petra 7030", FM, 0, -1, 393, 3.5, 0.25},
    {2222, "Petra 7030", FS, 0, -1, 293.15, 225, 0.1},
    {2222, "Petra 7030", FS, 0, -1, 393, 110, 0.25},
    {2222, "Petra 7030", MTE, 0, -1, 293, 2.3e-5, 0.1},
    // The selection guide's shear modulus of Petra 7030, 1.63 GPa at 23 C,
    // is half of the 3.3 GPa that its 9 GPa modulus and a Poisson's ratio
    // of 0.4 give: the guide's own curve, quoted.
    {2222, "Petra 7030", G, 0, -1, 296, 3.3, 0.3, Q},
};

}  // namespace

TEST(PETsP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(52, grades().expectAgreeingUnsourced(CASES));
}

TEST(PETsP03_HandbookValues, DeviationsAreTheSourcesOwn) { grades().expectSourcesOwnOf(CASES); }
