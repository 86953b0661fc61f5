// Solef 31508 to PVC (MW = 2000) against well-established values of
// flexible PVDF, polyvinyl fluoride film and polyvinyl chloride at room
// temperature and at 60 to 220 C; their curves' trends, sign and joins are
// checked with the family's in the P00 audit.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PVDFsTestSupport.h"

namespace {

using namespace PVDFsTest::Handbook;

// Flexible VDF copolymers (plastics handbooks): 1.76-1.78 g/cm3, a
// tensile modulus of 0.5-1 GPa (about 0.5 at 80 C for the stiffer), a
// yield stress about 20-35 MPa, a thermal conductivity about 0.0018-0.0021
// W/cm-K, a specific heat about 0.28 cal/g-K at 20 C, a permittivity about
// 7 at 1 kHz, a melt about 1000-2000 Pa-s at 100 1/s and 220 C.  PVF film:
// a tensile modulus about 2.1 GPa, a strength about 50-120 MPa and an
// elongation of 100-250 % at 23 C.  Rigid PVC: 1.35-1.45 g/cm3, a yield
// stress about 45 MPa; plasticized PVC a conductivity about 0.0016
// W/cm-K.
const Case CASES[] = {
    {3187, "Solef 31508", RHO, 0, -1, 293, 1.77, 0.01},
    {3187, "Solef 31508", K, 0, -1, 293, 0.0018, 0.1},
    {3187, "Solef 31508", CP, 0, -1, 293, 0.28, 0.05},
    {3187, "Solef 31508", DK, 0, 0, 1000, 7, 0.05},
    {3188, "Solef 60512", E, 0, 0, 296, 1.0, 0.6},
    {3188, "Solef 60512", E, 0, 0, 353, 0.5, 0.2},
    {3188, "Solef 60512", YS, 0, 0, 293, 35, 0.1},
    {3188, "Solef 60512", AV, 1, 0, 100, 1500, 0.3},
    {12865, "Solef 90615/2002", RHO, 0, -1, 293, 1.77, 0.01},
    {12865, "Solef 90615/2002", YS, 0, 0, 293, 30, 0.1},
    {12865, "Solef 90615/2002", K, 0, -1, 293, 0.0020, 0.1},
    {11862, "Tedlar 2", E, 0, -1, 296, 2.1, 0.15},
    {11863, "Tedlar 3 pigmented", UTS, 0, -1, 296, 100, 0.2},
    {11863, "Tedlar 3 pigmented", EL, 0, 0, 296, 140, 0.3},
    {11864, "Tedlar 4", E, 0, -1, 296, 2.1, 0.15},
    {9802, "PVC", RHO, 0, -1, 293, 1.40, 0.05},
    {9802, "PVC", SS, 0, 0, 0.09, 45, 0.1},
    {1810, "PVC (10% plasticizer)", K, 0, -1, 293, 0.0016, 0.1},
    {1811, "PVC (40% plasticizer)", K, 0, -1, 293, 0.0016, 0.1},
};

}  // namespace

TEST(PVDFsP10_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(19, PVDFsTest::handbookFamily().expectAgreeingUnsourced(CASES));
}
