// Hytrel 5556 (zDefinePolyestersP05) against well-established values of a
// copolyester elastomer of Shore D 55: room temperature and elevated
// temperatures.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyestersTestSupport.h"

namespace {

using namespace PolyestersTest::Handbook;

const HandbookCheck::Family& grades() { return PolyestersTest::handbookFamily(); }

// Hytrel 5556 (Shore D 55): 1.19 to 1.20 g/cm3, about 1.125 at 120 C
// along a volume expansion of about 6e-4 1/K; flexural modulus about 0.2
// GPa, about half of it at 100 C; strength about 40 MPa at about 500 to
// 600 % elongation, yield about 14 MPa;
// specific heat about 1.6 J/g-K; thermal conductivity about 0.2 W/m-K and
// diffusivity about 1e-3 cm2/s; a creep modulus of about 0.12 GPa after
// 10,000 h at 23 C under a low stress, about 0.17 GPa after 1 h.
const Case CASES[] = {
    {2235, "Hytrel 5556", RHO, 0, -1, 293, 1.195, 0.01},
    {2235, "Hytrel 5556", RHO, 0, -1, 393, 1.125, 0.01},
    {2235, "Hytrel 5556", FM, 0, -1, 296, 0.21, 0.1},
    {2235, "Hytrel 5556", FM, 0, -1, 373, 0.11, 0.2},
    {2235, "Hytrel 5556", UTS, 0, -1, 293, 40, 0.1},
    {2235, "Hytrel 5556", P::YIELD_STRENGTH, 0, -1, 293, 14, 0.1},
    {2235, "Hytrel 5556", CP, 0, -1, 296, 1.6 / 4.184, 0.15},
    {2235, "Hytrel 5556", K, 0, -1, 323, 0.0021, 0.1},
    {2235, "Hytrel 5556", P::THERMAL_DIFFUSIVITY, 0, -1, 296, 0.0011, 0.15},
    {2235, "Hytrel 5556", CM, 0, 0, 1, 0.17, 0.1},
    {2235, "Hytrel 5556", CM, 0, 0, 10000, 0.12, 0.1},
    {2235, "Hytrel 5556", P::ISOCHRONOUS_CREEP, 0, 0, 0.01, 1.7, 0.1},
};

}  // namespace

TEST(PolyestersP05_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, grades().expectAgreeingUnsourced(CASES));
}
