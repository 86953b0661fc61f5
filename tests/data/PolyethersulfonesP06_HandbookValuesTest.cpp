// Veradel 3600 to A-101 against well-established handbook values of PESU,
// glass fibre PESU and carbon filled PESU: room temperature and 100 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyethersulfonesTestSupport.h"

namespace {

using namespace PolyethersulfonesTest::Handbook;

// PESU (makers' tables and plastics handbooks): 1.37 g/cm3, about 1.36 at
// 100 C; tensile modulus 2.65 GPa, flexural 2.6 GPa and 125 MPa,
// elongation at yield 6.5 %; expansion 5.5e-5 1/K; permittivity 3.5 at
// 1 MHz.  20 % and 30 % glass fibre PESU: 1.51 and 1.60 g/cm3, 7 and 9
// GPa, 120 and 135 MPa, about 2.5e-5 1/K along the flow.  Carbon fibre
// filled PESU: 12 GPa, specific heat about 0.8 J/g-K.
const Case CASES[] = {
    {12892, "Veradel 3600", E, 0, -1, 293.15, 2.65, 0.05},
    {12892, "Veradel 3600", FS, 0, -1, 293.15, 125, 0.08},
    {12892, "Veradel 3600", RHO, 0, -1, 373, 1.36, 0.01},
    {12892, "Veradel 3600", DK, 0, 0, 1e6, 3.5, 0.05},
    {12894, "Veradel A-101", EL, 0, 0, 293.15, 6.5, 0.1},
    {12894, "Veradel A-101", MTE, 0, 0, 323, 5.5e-5, 0.15},
    {12888, "Veradel 3320GF", RHO, 0, -1, 293.15, 1.51, 0.02},
    {12888, "Veradel 3320GF", E, 0, -1, 293.15, 7, 0.1},
    {12888, "Veradel 3320GF", UTS, 0, -1, 293.15, 120, 0.08},
    {12888, "Veradel 3320GF", MTE, 0, 0, 323, 2.5e-5, 0.2},
    {12889, "Veradel 3330GF", RHO, 0, -1, 293.15, 1.60, 0.02},
    {12889, "Veradel 3330GF", E, 0, -1, 293.15, 9, 0.1},
    {12889, "Veradel 3330GF", UTS, 0, -1, 293.15, 135, 0.08},
    {12887, "Veradel 3300 SL30", E, 0, -1, 293.15, 12, 0.1},
    {12887, "Veradel 3300 SL30", CP, 0, -1, 293, 0.8 / 4.184, 0.1},
};

}  // namespace

TEST(PolyethersulfonesP06_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, PolyethersulfonesTest::handbookFamily().expectAgreeingUnsourced(CASES));
}
