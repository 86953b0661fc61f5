// The Hyflon class, zDefineFluoropolymersP02, against well-established
// handbook values of PFA and MFA: room temperature and 100 to 200 C.
#include <gtest/gtest.h>

#include "data/FluoropolymersTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace FluoropolymersTest::Handbook;
using HandbookCheck::Source;

constexpr const char* MFA1041 = "Hyflon MFA 1041";
constexpr const char* F1520 = "Hyflon MFA F1520";
constexpr const char* M = "Hyflon PFA M series";
constexpr const char* PS = "Hyflon PFA P series";

// PFA and MFA (plastics handbooks, makers' tables): 2.12-2.17 g/cm3, about
// 2.07 at 100 C; tensile modulus 0.5-0.7 GPa; tensile strength about
// 28 MPa, some 12 MPa at 200 C; yield strength about 14 MPa; elongation
// at break about 300 %; thermal conductivity 0.0019-0.0025 W/cm-K;
// specific heat about 0.25 cal/g-K; permittivity 2.0-2.1 and dissipation
// factor about 2e-4 up to 1 MHz; refractive index 1.34-1.35.  The MFA
// sheets' mean expansion coefficient, 160e-6 1/K, lies above the
// handbook's 100-140e-6 (the sheets say +/- 20 %), and the PFA guide's
// modulus at 293 K, 0.889 GPa, above 0.5-0.7: both their own, kept.
const Case CASES[] = {
    {12797, MFA1041, RHO, 0, -1, 293, 2.15, 0.02},
    {12798, F1520, RHO, 0, -1, 373, 2.07, 0.03},
    {12797, MFA1041, K, 0, -1, 293.15, 0.0022, 0.15},
    {12797, MFA1041, CP, 0, -1, 293.15, 0.25, 0.1},
    {12797, MFA1041, E, 0, -1, 293.15, 0.55, 0.2},
    {12798, F1520, E, 0, -1, 293.15, 0.55, 0.2},
    {12798, F1520, EL, 0, 0, 293.15, 300, 0.15},
    {12797, MFA1041, DK, 0, 0, 1e6, 2.05, 0.05},
    {12797, MFA1041, DF, 0, 0, 1e6, 2e-4, 0.5},
    {12798, F1520, DK, 0, 0, 1e3, 2.05, 0.05},
    {3191, M, RHO, 0, -1, 293.15, 2.15, 0.02},
    {3191, M, UTS, 0, 0, 293, 28, 0.15},
    {3191, M, UTS, 0, 0, 473, 12, 0.3},
    {3191, M, YS, 0, 0, 293, 14, 0.15},
    {3190, PS, UTS, 0, 0, 293, 28, 0.15},
    {3190, PS, EL, 0, 0, 293, 300, 0.15},
    {3190, PS, P::REFRACTIVE_INDEX_VS_T, 0, 0, 293.15, 1.345, 0.01},
    {12797, MFA1041, MTE, 0, 0, 323, 130e-6, 0.15, Source::QUOTED},
    {3191, M, E, 0, 0, 293, 0.6, 0.3, Source::QUOTED},
};

}  // namespace

TEST(FluoropolymersP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(17, grades().expectAgreeingUnsourced(CASES));
  grades().expectSourcesOwnOf(CASES);
}
