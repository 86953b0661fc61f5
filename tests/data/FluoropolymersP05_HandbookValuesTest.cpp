// The Tefzel ETFE grades, Tefzel 200 (zDefineFluoropolymersP04) and
// Tefzel 210, 280 and HT-2004 (zDefineFluoropolymersP05), against
// well-established handbook values at room and elevated temperature.
#include <gtest/gtest.h>

#include "data/FluoropolymersTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace FluoropolymersTest::Handbook;

constexpr const char* T200 = "Tefzel 200";
constexpr const char* T210 = "Tefzel 210";
constexpr const char* T280 = "Tefzel 280";
constexpr const char* HT = "Tefzel HT-2004";

// ETFE: 1.70-1.76 g/cm3; expansion 90-130E-06 1/K near room temperature;
// tensile strength 40-46 MPa, about 20 at 150 C; tensile modulus 0.8-1.2
// GPa, about 0.45 at 100 C; flexural modulus about 1.2 GPa; conductivity
// about 0.0024 W/cm-K; specific heat 0.25-0.33 cal/g-K; permittivity
// 2.5-2.6; dissipation factor 0.0006-0.001 at 1 kHz to 0.005-0.01 at 1
// MHz.  25 % glass-filled ETFE:
// 1.8-1.9 g/cm3, tensile modulus 6-8 GPa, tensile strength about 80 MPa.
const Case CASES[] = {
    {9825, T200, RHO, 0, -1, 293, 1.72, 0.02},  {9825, T200, E, 0, -1, 296, 1.0, 0.2},
    {9825, T200, E, 0, -1, 373, 0.45, 0.2},     {9825, T200, UTS, 0, -1, 296, 46, 0.1},
    {9825, T200, UTS, 0, -1, 423, 20, 0.2},     {9825, T200, K, 0, -1, 293.15, 0.0024, 0.1},
    {9825, T200, CP, 0, -1, 293, 0.28, 0.15},   {9825, T200, DK, 0, 0, 1e3, 2.55, 0.03},
    {9825, T200, DF, 0, 0, 1e3, 8e-4, 0.3},     {9825, T200, DF, 0, 0, 1e6, 7e-3, 0.3},
    {9826, T210, RHO, 0, -1, 293, 1.72, 0.02},  {9826, T210, MTE, 0, -1, 323, 1.1e-4, 0.2},
    {9826, T210, UTS, 0, -1, 293.15, 43, 0.1},  {9827, T280, RHO, 0, -1, 373, 1.68, 0.03},
    {9827, T280, E, 0, -1, 296, 1.0, 0.2},      {9827, T280, UTS, 0, -1, 423, 20, 0.2},
    {9827, T280, DK, 0, 0, 1e3, 2.55, 0.03},    {9827, T280, DF, 0, 0, 1e6, 7e-3, 0.3},
    {9828, HT, RHO, 0, -1, 293.15, 1.86, 0.03}, {9828, HT, E, 0, -1, 296, 7.5, 0.15},
    {9828, HT, UTS, 0, -1, 296, 80, 0.1},       {9828, HT, UTS, 0, -1, 373, 52, 0.15},
};

}  // namespace

TEST(FluoropolymersP05_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(22, grades().expectAgreeingUnsourced(CASES));
}
