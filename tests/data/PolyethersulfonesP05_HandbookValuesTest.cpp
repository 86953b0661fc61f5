// The Veradel 3000 series grades against well-established handbook values
// of PESU: room temperature and 100 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyethersulfonesTestSupport.h"

namespace {

using namespace PolyethersulfonesTest::Handbook;

// PESU (makers' tables and plastics handbooks): 1.37 g/cm3, about 1.36 at
// 100 C; tensile modulus 2.65 GPa, strength 85 MPa, yield at 6.5 %,
// flexural 2.6 GPa and 125 MPa; expansion 5.5e-5 1/K; permittivity 3.5
// and dissipation factor about 0.005 at 1 MHz.
const Case CASES[] = {
    {12881, "Veradel 3100", RHO, 0, -1, 293, 1.37, 0.01},
    {12881, "Veradel 3100", E, 0, -1, 293.15, 2.65, 0.05},
    {12881, "Veradel 3100", MTE, 0, 0, 323, 5.5e-5, 0.15},
    {12883, "Veradel 3200", RHO, 0, -1, 373, 1.36, 0.01},
    {12883, "Veradel 3200", FM, 0, -1, 293.15, 2.6, 0.05},
    {12883, "Veradel 3200", FS, 0, -1, 293.15, 125, 0.08},
    {12883, "Veradel 3200", EL, 0, 0, 293.15, 6.5, 0.1},
    {12883, "Veradel 3200", DK, 0, 0, 1e6, 3.5, 0.05},
    {12883, "Veradel 3200", DF, 0, 0, 1e6, 0.005, 0.2},
    {12885, "Veradel 3300 PREM MR", UTS, 0, -1, 293.15, 85, 0.08},
};

}  // namespace

TEST(PolyethersulfonesP05_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, PolyethersulfonesTest::handbookFamily().expectAgreeingUnsourced(CASES));
}
