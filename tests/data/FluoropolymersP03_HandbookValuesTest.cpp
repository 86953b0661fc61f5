// Hyflon PFA M620 and M640, zDefineFluoropolymersP03, against
// well-established handbook values of PFA at room temperature and 100 C.
#include <gtest/gtest.h>

#include "data/FluoropolymersTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace FluoropolymersTest::Handbook;

constexpr const char* M620 = "Hyflon PFA M620";
constexpr const char* M640 = "Hyflon PFA M640";

// PFA (plastics handbooks, makers' tables): 2.12-2.17 g/cm3, about 2.07 at
// 100 C; tensile and flexural modulus about 0.55-0.7 GPa; yield strength
// about 14 MPa; elongation at break about 300 %; thermal conductivity
// 0.0019-0.0025 W/cm-K; specific heat about 0.25 cal/g-K; diffusivity
// about 0.0009-0.0011 cm2/s; permittivity 2.0-2.1, dissipation factor
// below 5e-4.
const Case CASES[] = {
    {9419, M620, RHO, 0, -1, 293, 2.15, 0.02},
    {9419, M620, RHO, 0, -1, 373, 2.07, 0.03},
    {12800, M640, RHO, 0, -1, 293, 2.15, 0.02},
    {9419, M620, E, 0, -1, 293.15, 0.6, 0.15},
    {9419, M620, P::FLEXURAL_MODULUS, 0, -1, 293.15, 0.6, 0.15},
    {9419, M620, YS, 0, -1, 293.15, 14, 0.1},
    {9419, M620, EL, 0, 0, 293.15, 300, 0.1},
    {12800, M640, EL, 0, 0, 293.15, 300, 0.15},
    {9419, M620, K, 0, -1, 293.15, 0.0022, 0.15},
    {12800, M640, CP, 0, -1, 293.15, 0.25, 0.1},
    {9419, M620, DIF, 0, -1, 293.15, 0.001, 0.1},
    {9419, M620, DK, 0, 0, 1e3, 2.05, 0.05},
    {12800, M640, DF, 0, 0, 1e3, 3e-4, 0.7},
};

}  // namespace

TEST(FluoropolymersP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, grades().expectAgreeingUnsourced(CASES));
}
