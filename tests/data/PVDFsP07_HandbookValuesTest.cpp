// Solef 1010 against well-established values at room temperature and at 60
// to 200 C; its curves' trends, sign and joins are checked with the
// family's in the P00 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PVDFsTestSupport.h"

namespace {

using namespace PVDFsTest::Handbook;

// PVDF homopolymer (plastics handbooks): 1.78 g/cm3, a linear expansion
// about 1.3e-4 1/K, a thermal conductivity of 0.0017-0.0020 W/cm-K, a
// specific heat about 0.29 cal/g-K at 20 C and 0.38 at 100 C, a tensile
// modulus of 2.2-2.5 GPa (about 1.3 at 80 C), a flexural modulus about 2.2,
// a yield stress about 55 MPa at 23 C and 35 at 80 C, a melt near 0.0017
// W/cm-K and 0.35 cal/g-K; a dielectric constant about 8.5 at 1 kHz and
// 20 C (about 9 at 60 C), a dissipation factor about 0.02-0.03 at 1 kHz
// rising to about 0.08 at 100 kHz; a medium- to high-viscosity melt about
// 1000 Pa-s at 100 1/s and 200 C; a pipe grade's hoop stress about 25 MPa
// for 10^4 to 10^5 h at 20-30 C.
const Case CASES[] = {
    {3183, "Solef 1010", RHO, 0, -1, 293, 1.78, 0.01}, {3183, "Solef 1010", CTE, 0, -1, 293, 1.3e-4, 0.15},
    {3183, "Solef 1010", K, 0, -1, 293, 0.0019, 0.1},  {3183, "Solef 1010", CP, 0, -1, 293, 0.29, 0.05},
    {3183, "Solef 1010", CP, 0, -1, 373, 0.38, 0.05},  {3183, "Solef 1010", E, 0, 0, 296.15, 2.4, 0.1},
    {3183, "Solef 1010", E, 0, 0, 353, 1.3, 0.2},      {3183, "Solef 1010", FM, 0, 0, 296.15, 2.2, 0.1},
    {3183, "Solef 1010", YS, 0, 0, 296.15, 55, 0.1},   {3183, "Solef 1010", YS, 0, 0, 353, 35, 0.15},
    {3183, "Solef 1010", K, 1, -1, 473, 0.0017, 0.1},  {3183, "Solef 1010", CP, 1, -1, 473, 0.35, 0.05},
    {3183, "Solef 1010", DK, 0, 7, 1000, 8.5, 0.05},   {3183, "Solef 1010", DK, 0, 11, 1000, 9, 0.1},
    {3183, "Solef 1010", DF, 0, 7, 1000, 0.025, 0.3},  {3183, "Solef 1010", DF, 0, 7, 1e5, 0.08, 0.3},
    {3183, "Solef 1010", AV, 1, 1, 100, 1000, 0.3},    {3183, "Solef 1010", P::STRESS_RUPTURE, 0, 0, 1e4, 25, 0.1},
};

}  // namespace

TEST(PVDFsP07_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(18, PVDFsTest::handbookFamily().expectAgreeingUnsourced(CASES));
}
