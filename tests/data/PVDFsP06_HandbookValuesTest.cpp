// Solef 1006 and 1008 against well-established values at room temperature
// and at 80 to 200 C; their curves' trends, sign and joins are checked with the
// family's in the P00 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PVDFsTestSupport.h"

namespace {

using namespace PVDFsTest::Handbook;

// PVDF homopolymer (plastics handbooks): 1.78 g/cm3, a thermal conductivity
// of 0.0017-0.0020 W/cm-K, a specific heat about 0.29 cal/g-K at 20 C and
// 0.38 at 100 C; a low-viscosity grade's melt about 500 Pa-s at 100 1/s.
// Solef 1008 (a medium-viscosity grade): 1.78 g/cm3 and 1.72 at 100 C, a
// tensile modulus of 2.2 GPa and a flexural modulus about 2.2, a yield
// stress about 55 MPa at 23 C and 35 at 80 C, a flexural strength about 75
// MPa, a mean expansion coefficient about 1.3e-4 1/K to 80 C, a volume
// resistivity about 1e12-1e13 ohm-m, 0.56 cm3/g solid and about 0.68 in
// the melt at 200 C, about 800 Pa-s at 100 1/s.
const Case CASES[] = {
    {3181, "Solef 1006", RHO, 0, -1, 293, 1.78, 0.01},   {3181, "Solef 1006", K, 0, -1, 293, 0.0019, 0.1},
    {3181, "Solef 1006", CP, 0, -1, 293, 0.29, 0.05},    {3181, "Solef 1006", CP, 0, -1, 373, 0.38, 0.05},
    {3181, "Solef 1006", AV, 1, 0, 100, 500, 0.3},       {3182, "Solef 1008", RHO, 0, -1, 293, 1.78, 0.01},
    {3182, "Solef 1008", RHO, 0, -1, 373, 1.72, 0.01},   {3182, "Solef 1008", E, 0, -1, 293, 2.2, 0.15},
    {3182, "Solef 1008", FM, 0, -1, 296.15, 2.2, 0.15},  {3182, "Solef 1008", YS, 0, 0, 296.15, 55, 0.15},
    {3182, "Solef 1008", YS, 0, 0, 353, 35, 0.2},        {3182, "Solef 1008", FS, 0, -1, 293, 75, 0.1},
    {3182, "Solef 1008", MTE, 0, -1, 353, 1.3e-4, 0.15}, {3182, "Solef 1008", RES, 0, -1, 293, 3e12, 0.9},
    {3182, "Solef 1008", SV, 0, -1, 293, 0.562, 0.02},   {3182, "Solef 1008", SV, 0, -1, 473, 0.68, 0.03},
    {3182, "Solef 1008", AV, 1, 0, 100, 800, 0.3},
};

}  // namespace

TEST(PVDFsP06_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(17, PVDFsTest::handbookFamily().expectAgreeingUnsourced(CASES));
}
