// The Radel R-5100, R-5500 and R-5800 resins against well-established
// handbook values of PPSU at room temperature and 150 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolyphenylsulfonesTestSupport.h"

namespace {

using namespace PolyphenylsulfonesTest::Handbook;

// PPSU (makers' tables and plastics handbooks): 1.29-1.30 g/cm3, tensile
// modulus 2.3-2.4 GPa, Poisson's ratio about 0.42, tensile strength about
// 70 MPa and about 48 MPa at 150 C, flexural strength about 90 MPa,
// thermal conductivity 0.0030-0.0035 W/cm-K, specific heat about
// 1.15 J/g-K, permittivity 3.45 at 1 MHz; the melt viscosity of an
// injection grade about 400 Pa-s at 380 C and 1000 1/s.
const Case CASES[] = {
    {3089, "Radel R-5100", RHO, 0, -1, 293.15, 1.295, 0.01}, {3089, "Radel R-5100", E, 0, -1, 293.15, 2.34, 0.05},
    {3089, "Radel R-5100", NU, 0, -1, 293.15, 0.42, 0.05},   {3089, "Radel R-5100", K, 0, -1, 293.15, 0.0033, 0.12},
    {3089, "Radel R-5100", FS, 0, -1, 293.15, 90, 0.08},     {3089, "Radel R-5100", UTS, 0, -1, 296, 70, 0.08},
    {3090, "Radel R-5500", UTS, 0, -1, 423, 48, 0.15},       {3090, "Radel R-5500", CP, 0, -1, 296, 1.15 / 4.184, 0.08},
    {3091, "Radel R-5800", FM, 0, -1, 296, 2.4, 0.08},       {3091, "Radel R-5800", DK, 0, 0, 1e6, 3.45, 0.05},
    {3089, "Radel R-5100", AV, 1, 2, 1000, 400, 0.3},        {3091, "Radel R-5800", AV, 1, 2, 1000, 400, 0.3},
};

}  // namespace

TEST(PolyphenylsulfonesP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, grades().expectAgreeingUnsourced(CASES));
}
