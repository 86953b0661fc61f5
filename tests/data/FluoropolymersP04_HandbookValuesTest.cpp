// The grades of zDefineFluoropolymersP04 against well-established
// handbook values at room and elevated temperature: Hyflon PFA P420 and
// P450 against PFA's, Microlam 400 against expanded PTFE's (Tefzel 200
// with the other Tefzel grades).
#include <gtest/gtest.h>

#include "data/FluoropolymersTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace FluoropolymersTest::Handbook;

constexpr const char* P420 = "Hyflon PFA P420";
constexpr const char* P450 = "Hyflon PFA P450";

// PFA (plastics handbooks, makers' tables): 2.12-2.17 g/cm3, about 2.07 at
// 100 C; tensile strength 25-30 MPa (the sheets give smallest values);
// yield strength about 14 MPa; elongation at break about 300 %; tensile
// and flexural modulus about 0.55-0.7 GPa; thermal conductivity
// 0.0019-0.0025 W/cm-K; permittivity 2.0-2.1, dissipation factor below
// 5e-4.
const Case CASES[] = {
    {9420, P420, RHO, 0, -1, 293, 2.15, 0.02},    {9420, P420, RHO, 0, -1, 373, 2.07, 0.03},
    {12801, P450, RHO, 0, -1, 293, 2.15, 0.02},   {9420, P420, UTS, 0, -1, 293.15, 27, 0.1},
    {12801, P450, UTS, 0, -1, 293.15, 25, 0.2},   {9420, P420, YS, 0, -1, 293.15, 14, 0.1},
    {9420, P420, EL, 0, 0, 293.15, 300, 0.1},     {9420, P420, E, 0, -1, 293.15, 0.6, 0.15},
    {9420, P420, K, 0, -1, 293.15, 0.0022, 0.15}, {12801, P450, DK, 0, 0, 1e3, 2.05, 0.05},
    {12801, P450, DF, 0, 0, 1e3, 3e-4, 0.7},
};

constexpr const char* MICROLAM = "Microlam 400";

// Expanded PTFE: far lighter than PTFE (0.2-1.0 g/cm3 by porosity), its
// expansion PTFE's, 100-140E-06 1/K.  Tefzel 200 is audited with the
// other Tefzel grades.
const Case MICROLAM_CASES[] = {
    {1820, MICROLAM, RHO, 0, -1, 293, 0.6, 0.67},
    {1820, MICROLAM, MTE, 0, -1, 373, 1.2e-4, 0.17},
};

}  // namespace

TEST(FluoropolymersP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, grades().expectAgreeingUnsourced(CASES));
}

TEST(FluoropolymersP04_HandbookValues, MicrolamAgrees) {
  EXPECT_EQ(2, grades().expectAgreeingUnsourced(MICROLAM_CASES));
}
