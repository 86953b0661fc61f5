// Hytrel 6356 (zDefinePolyestersP06) against well-established values of a
// copolyester elastomer of Shore D 63: room temperature, elevated
// temperatures and the melt.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyestersTestSupport.h"

namespace {

using namespace PolyestersTest::Handbook;

const HandbookCheck::Family& grades() { return PolyestersTest::handbookFamily(); }

// Copolyester elastomers of Shore D 63: 1.22 g/cm3, about 1.165 at 120 C
// along a volume expansion of about 4.5e-4 1/K, 1.06 in the melt; tensile
// modulus about 0.28 GPa at room temperature and about 0.1 GPa at 100 C,
// flexural modulus about 0.35 GPa; strength about 40 MPa at 400 to 500 %
// elongation, yield about 20 MPa; thermal
// conductivity about 0.2 W/m-K in the solid and 0.15 in the melt, the
// melt's specific heat about 2.15 J/g-K; melt viscosity about 280 Pa-s at
// 1,000 1/s and 230 C; creep modulus about 0.25 GPa after 1 h at 23 C
// under a low stress and about 0.2 GPa after 1,000 h, so about 2 MPa at
// 1 % strain on the 1,000 h isochrone.
const Case CASES[] = {
    {2236, "Hytrel 6356", RHO, 0, -1, 293, 1.22, 0.01},
    {2236, "Hytrel 6356", RHO, 0, -1, 393, 1.165, 0.01},
    {2236, "Hytrel 6356", RHO, 1, -1, 488, 1.06, 0.02},
    {2236, "Hytrel 6356", E, 0, -1, 293, 0.28, 0.1},
    {2236, "Hytrel 6356", E, 0, -1, 373, 0.10, 0.15},
    {2236, "Hytrel 6356", FM, 0, -1, 296, 0.35, 0.15},
    {2236, "Hytrel 6356", UTS, 0, -1, 293, 40, 0.1},
    {2236, "Hytrel 6356", P::YIELD_STRENGTH, 0, 0, 293, 20, 0.1},
    {2236, "Hytrel 6356", K, 0, -1, 323, 0.0021, 0.1},
    {2236, "Hytrel 6356", K, 1, -1, 488, 0.0015, 0.1},
    {2236, "Hytrel 6356", CP, 1, -1, 488, 2.15 / 4.184, 0.05},
    {2236, "Hytrel 6356", V, 1, 0, 1000, 280, 0.1},
    {2236, "Hytrel 6356", CM, 0, 0, 1, 0.25, 0.1},
    {2236, "Hytrel 6356", CM, 0, 0, 1000, 0.19, 0.1},
    {2236, "Hytrel 6356", P::ISOCHRONOUS_CREEP, 0, 6, 0.01, 2.0, 0.1},
};

}  // namespace

TEST(PolyestersP06_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, grades().expectAgreeingUnsourced(CASES));
}
