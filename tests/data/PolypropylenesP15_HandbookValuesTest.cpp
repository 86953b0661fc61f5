// The PPcompound grades of zDefinePolypropylenesP15 to P22 against well-established
// handbook values of mineral-filled (and glass-fibre-reinforced) polypropylene: room temperature and the
// density at 80 C, and every density and linear expansion of the class for
// its trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolypropylenesP15_Support.h"

namespace {

using namespace pp04::Handbook;

// Modified PP with 10 to 16 % mineral (plastics handbooks): about 0.96 to
// 1.02 g/cm3, tensile and flexural modulus 1.5 to 2.0 GPa, yield 15 to
// 25 MPa, expanding 7e-5 to 1e-4 1/K, across the flow more than along
// it.  The sheet of 7707 gives a yield strength (15 MPa) at the low end,
// that of 7985 a coefficient along the flow of 7e-6 and across it of
// 1.8e-5 1/K, a tenth of what mineral-filled PP expands: the sheet's own,
// kept as it gives them with the density along them, so 7985's expansion
// is no handbook case here.
const Case P15[] = {
    {12531, "PPcompound 7707", RHO, 0, -1, 293, 1.00, 0.03}, {12531, "PPcompound 7707", E, 0, -1, 293.15, 1.7, 0.2},
    {12532, "PPcompound 7708", FM, 0, -1, 293.15, 1.7, 0.2}, {12533, "PPcompound 7716", YS, 0, -1, 293.15, 22, 0.15},
    {12534, "PPcompound 7727", MTE, 0, 2, 300, 9e-5, 0.15}, {12534, "PPcompound 7727", RHO, 0, -1, 353, 0.975, 0.03},
    {12536, "PPcompound 7890", RHO, 0, -1, 293, 0.96, 0.03}, {12536, "PPcompound 7890", MTE, 0, -1, 300, 9e-5, 0.15},
    {12538, "PPcompound 7985", RHO, 0, -1, 293, 1.02, 0.03}, {12538, "PPcompound 7985", FM, 1, 0, 293.15, 2.0, 0.15},
};

// P16: modified PP with 11 to 22 % mineral, most also elastomer-modified,
// about 0.97 to 1.05 g/cm3, 1.2 to 2.2 GPa, yield 16 to 26 MPa, expanding
// 4.5e-5 to 9e-5 1/K (the most filled the least).
const Case P16[] = {
    {12539, "PPcompound 7990E", RHO, 0, -1, 293, 1.04, 0.03}, {12539, "PPcompound 7990E", FM, 0, -1, 293.15, 2.2, 0.15},
    {12541, "PPcompound 8250U", E, 0, -1, 293.15, 1.3, 0.15}, {12542, "PPcompound 8500", YS, 0, -1, 293.15, 20, 0.15},
    {12547, "PPcompound 8511E", MTE, 0, -1, 300, 7e-5, 0.15}, {12548, "PPcompound 8520U", RHO, 0, -1, 353, 1.01, 0.03},
};

// P17: modified PP with 12 to 29 % mineral or talc, about 0.96 to 1.13
// g/cm3 (the most filled the densest), 1.35 to 1.9 GPa, yield 17 to 20
// MPa, expanding 6e-5 to 1.25e-4 1/K on average, along the flow a third of
// across it.
const Case P17[] = {
    {12549, "PPcompound 8536B", RHO, 0, -1, 293, 0.99, 0.03}, {12551, "PPcompound 8609U", RHO, 0, -1, 293, 1.12, 0.03},
    {12551, "PPcompound 8609U", FM, 0, -1, 293.15, 2.0, 0.15}, {12552, "PPcompound 8611", YS, 0, -1, 293.15, 20, 0.15},
    {12553, "PPcompound 8611A", MTE, 0, 2, 300, 1.0e-4, 0.15}, {12554, "PPcompound 8620", FM, 1, 0, 293.15, 1.7, 0.15},
    {12555, "PPcompound 8620A", RHO, 0, -1, 353, 1.01, 0.03},
};

// P18: PP with 10 to 30 % mineral or talc, about 0.96 to 1.14 g/cm3 (the
// most filled the densest and stiffest), 1.45 to 2.9 GPa, yield 18 to 27
// MPa, expanding 5e-5 to 8.3e-5 1/K.
const Case P18[] = {
    {12556, "PPcompound 8650U", RHO, 0, -1, 293, 0.97, 0.03}, {12557, "PPcompound 8671", E, 0, -1, 293.15, 1.6, 0.15},
    {12560, "PPcompound 8900", RHO, 0, -1, 293, 1.08, 0.03},  {12562, "PPcompound 8925", FM, 0, -1, 293.15, 2.6, 0.15},
    {12564, "PPcompound 8950", RHO, 0, -1, 353, 1.125, 0.03}, {12564, "PPcompound 8950", MTE, 0, -1, 300, 5e-5, 0.15},
    {12565, "PPcompound 9110", YS, 0, -1, 293.15, 22, 0.15},
};

// P19: modified PP with 10 to 20 % mineral, about 0.96 to 1.02 g/cm3, 1.5
// to 1.9 GPa, yield 17 to 25 MPa, expanding 6e-5 to 9.3e-5 1/K.
const Case P19[] = {
    {12566, "PPcompound 9116", RHO, 0, -1, 293, 1.02, 0.03}, {12567, "PPcompound 9125", MTE, 0, -1, 300, 6e-5, 0.15},
    {12569, "PPcompound 9150", E, 0, -1, 293.15, 1.8, 0.15}, {12572, "PPcompound 9180", YS, 0, -1, 293.15, 24, 0.15},
    {12574, "PPcompound 9310", RHO, 0, -1, 293, 0.96, 0.03}, {12574, "PPcompound 9310", RHO, 0, -1, 353, 0.944, 0.03},
};

// P20: PP with 5 to 22 % mineral or talc, about 0.93 to 1.06 g/cm3, 1.4
// to 2.05 GPa, yield 20 to 28 MPa, expanding 6.5e-5 to 1.3e-4 1/K (the
// least filled the most); PP with 20 % short glass fibre about 1.04
// g/cm3, 4.5 GPa, 80 MPa, 5e-5 1/K.
const Case P20[] = {
    {12576, "PPcompound 9510E", RHO, 0, -1, 293, 1.05, 0.03},  {12577, "PPcompound 9710", MTE, 0, 2, 300, 1.1e-4, 0.15},
    {12579, "PPcompound F9005", RHO, 0, -1, 293, 0.93, 0.03},  {12579, "PPcompound F9005", MTE, 0, -1, 300, 1.2e-4, 0.15},
    {12582, "PPcompound F9022", FM, 0, -1, 293.15, 2.1, 0.15}, {12583, "PPcompound G1120U", E, 0, -1, 293.15, 4.5, 0.15},
    {12583, "PPcompound G1120U", UTS, 0, -1, 293.15, 80, 0.15}, {12583, "PPcompound G1120U", RHO, 0, -1, 353, 1.03, 0.03},
};

// P21: PP with 20 and 30 % short glass fibre, about 1.04 and 1.12 g/cm3,
// 5 and 6.5 GPa, tensile strength 80 and 90 MPa, expanding 5e-5 and 3.5e-5
// 1/K, along the flow a tenth of across it.
const Case P21[] = {
    {12584, "PPcompound G1520U", RHO, 0, -1, 293, 1.04, 0.03},   {12584, "PPcompound G1520U", E, 0, -1, 293.15, 4.7, 0.15},
    {12587, "PPcompound G3220AU", UTS, 0, -1, 293.15, 80, 0.15}, {12589, "PPcompound G3230A", E, 1, 0, 293.15, 6.5, 0.15},
    {12590, "PPcompound G3230AE", RHO, 0, -1, 293, 1.12, 0.03},  {12590, "PPcompound G3230AE", MTE, 0, -1, 300, 3.5e-5, 0.15},
    {12591, "PPcompound G3230X", RHO, 0, -1, 353, 1.112, 0.03},
};

// P22: PP with 40 % short glass fibre about 1.22 g/cm3 and 9 GPa; flame
// retardant unfilled PP about 1 GPa; PP with 20 % talc about 1.04 g/cm3;
// the unfilled resin 0.90 g/cm3 at 20 C and 0.85 at 120 C, expanding
// about 1.5e-4 1/K at 65 C (the dissertation's mean coefficient near 293 K
// its own, see the data file).
const Case P22[] = {
    {12592, "PPcompound G3240A", RHO, 0, -1, 293, 1.22, 0.03},      {12592, "PPcompound G3240A", E, 1, 0, 293.15, 9.0, 0.15},
    {12594, "PPcompound H1200", FM, 0, -1, 293.15, 1.1, 0.15},      {12595, "PPcompound PHC22/20", RHO, 0, -1, 293, 1.04, 0.03},
    {2284, "Pro-fax 6823", RHO, 0, -1, 293, 0.90, 0.02},            {2284, "Pro-fax 6823", RHO, 0, -1, 393, 0.85, 0.02},
    {2284, "Pro-fax 6823", MTE, 0, -1, 338, 1.5e-4, 0.15},
};

}  // namespace

TEST(PolypropylenesP15_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, pp04::classFamily(15).expectAgreeingUnsourced(P15));
  EXPECT_EQ(6, pp04::classFamily(16).expectAgreeingUnsourced(P16));
  EXPECT_EQ(7, pp04::classFamily(17).expectAgreeingUnsourced(P17));
  EXPECT_EQ(7, pp04::classFamily(18).expectAgreeingUnsourced(P18));
  EXPECT_EQ(6, pp04::classFamily(19).expectAgreeingUnsourced(P19));
  EXPECT_EQ(8, pp04::classFamily(20).expectAgreeingUnsourced(P20));
  EXPECT_EQ(7, pp04::classFamily(21).expectAgreeingUnsourced(P21));
  EXPECT_EQ(7, pp04::classFamily(22).expectAgreeingUnsourced(P22));
}

// P15: 8 densities falling and 12 dL/L rising with temperature.
TEST(PolypropylenesP15_HandbookValues, P15CurvesRunTheRightWay) {
  EXPECT_EQ(8 + 12,
            PolymerGradesTest::expectCurveTrends(pp04::classFamily(15), {{RHO, true, true}, {DLL, false, false}}));
}

// P16: 10 densities falling and 10 dL/L rising with temperature.
TEST(PolypropylenesP15_HandbookValues, P16CurvesRunTheRightWay) {
  EXPECT_EQ(10 + 10,
            PolymerGradesTest::expectCurveTrends(pp04::classFamily(16), {{RHO, true, true}, {DLL, false, false}}));
}

// P17: 7 densities falling and 4 + 3 x 3 dL/L rising with temperature.
TEST(PolypropylenesP15_HandbookValues, P17CurvesRunTheRightWay) {
  EXPECT_EQ(7 + 13,
            PolymerGradesTest::expectCurveTrends(pp04::classFamily(17), {{RHO, true, true}, {DLL, false, false}}));
}

// P18: 10 densities falling and 10 dL/L rising with temperature.
TEST(PolypropylenesP15_HandbookValues, P18CurvesRunTheRightWay) {
  EXPECT_EQ(10 + 10,
            PolymerGradesTest::expectCurveTrends(pp04::classFamily(18), {{RHO, true, true}, {DLL, false, false}}));
}

// P19: 10 densities falling and 10 dL/L rising with temperature.
TEST(PolypropylenesP15_HandbookValues, P19CurvesRunTheRightWay) {
  EXPECT_EQ(10 + 10,
            PolymerGradesTest::expectCurveTrends(pp04::classFamily(19), {{RHO, true, true}, {DLL, false, false}}));
}

// P20: 8 densities falling and 6 + 2 x 3 dL/L rising with temperature.
TEST(PolypropylenesP15_HandbookValues, P20CurvesRunTheRightWay) {
  EXPECT_EQ(8 + 12,
            PolymerGradesTest::expectCurveTrends(pp04::classFamily(20), {{RHO, true, true}, {DLL, false, false}}));
}

// P21: 8 densities falling and 6 + 2 x 3 dL/L rising with temperature.
TEST(PolypropylenesP15_HandbookValues, P21CurvesRunTheRightWay) {
  EXPECT_EQ(8 + 12,
            PolymerGradesTest::expectCurveTrends(pp04::classFamily(21), {{RHO, true, true}, {DLL, false, false}}));
}

// P22: 8 densities falling and 5 + 2 x 3 dL/L rising with temperature.
// The resin's dL/L, the dissertation's own cubic, starts with a slope of
// -3.4e-6 1/K at 293 K and dips to -7e-7 before it rises (its test checks
// it from 320 K on).
TEST(PolypropylenesP15_HandbookValues, P22CurvesRunTheRightWay) {
  EXPECT_EQ(8 + 11, PolymerGradesTest::expectCurveTrends(pp04::classFamily(22), {{RHO, true, true}, {DLL, false, false}},
                                                         {{2284, DLL, 0, -1}}));
}
