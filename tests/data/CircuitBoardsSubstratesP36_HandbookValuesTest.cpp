// The Panasonic circuit-board materials of zDefineCircuitBoardsSubstratesP36
// to P44 (the MEGTRON 7 prepreg, the MEGTRON GX laminates, the MEGTRON M
// laminate and prepreg, the HIPER D laminate and the HIPER E, M and V
// laminates and prepregs) against well-established values of circuit-board
// materials: the permittivity and dissipation factor at 1 MHz to 10 GHz,
// the expansion at room temperature and near 450 K, the curves sampled for
// sign and for their trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/CircuitBoardsSubstratesP36_Support.h"

namespace {

using namespace cb36::Handbook;

// Low-loss polyphenylene-ether laminates and prepregs on low-Dk glass
// (the makers' tables and the circuit-board handbooks): a relative
// permittivity about 3.1 to 3.3 at 1 to 10 GHz, falling slightly with
// frequency and with the resin content, and a dissipation factor of 0.001
// to 0.002 at 1 GHz and about 0.002 at 10 GHz.  Package substrates on
// low-CTE glass cloth expand 4 to 6 ppm/K in plane below Tg, on E-glass
// 7 to 9 ppm/K.
const Case P36[] = {
    {10482, "MEGTRON 7 prepreg R-5680(N) low Dk glass", DK, 0, 0, 1e9, 3.2, 0.04},
    {10482, "MEGTRON 7 prepreg R-5680(N) low Dk glass", DK, 0, 0, 1e10, 3.15, 0.04},
    {10482, "MEGTRON 7 prepreg R-5680(N) low Dk glass", DK, 4, 0, 1e10, 3.3, 0.04},
    {10482, "MEGTRON 7 prepreg R-5680(N) low Dk glass", DK, 5, -1, 1e9, 3.2, 0.04},
    {10482, "MEGTRON 7 prepreg R-5680(N) low Dk glass", DK, 5, -1, 1e10, 3.17, 0.04},
    {10482, "MEGTRON 7 prepreg R-5680(N) low Dk glass", DF, 5, -1, 1e9, 1.5e-3, 0.25},
    {10482, "MEGTRON 7 prepreg R-5680(N) low Dk glass", DF, 5, -1, 1e10, 2.0e-3, 0.25},
    {10482, "MEGTRON 7 prepreg R-5680(N) low Dk glass", DF, 3, 0, 1e10, 2.0e-3, 0.25},
    {10503, "MEGTRON GX laminate R-G535S", MTE, 0, 0, 296, 5e-6, 0.2},
    {10503, "MEGTRON GX laminate R-G535S", CTE, 0, 1, 450, 5e-6, 0.2},
    {10504, "MEGTRON GX laminate R-G535E", MTE, 0, 0, 296, 8e-6, 0.15},
    {10504, "MEGTRON GX laminate R-G535E", CTE, 0, 1, 450, 8e-6, 0.15},
};

// Mid-loss epoxy-blend laminates on E-glass: a permittivity about 3.8 to 4
// (3.6 to 4.3 with the resin content) at 1 MHz to 10 GHz, a dissipation
// factor about 0.005 at 1 GHz and 0.006 to 0.008 at 10 GHz; in plane 13 to
// 16 ppm/K, through the thickness 3.5e-5 to 5e-5 per K below Tg for the
// filled high-Tg grades.  The sheet's 3.1e-5 through the thickness lies
// at the low end.
const Case P37[] = {
    {10476, "MEGTRON M laminate R-5735", DK, 15, -1, 1e6, 3.9, 0.05},
    {10476, "MEGTRON M laminate R-5735", DK, 15, -1, 1e9, 3.85, 0.05},
    {10476, "MEGTRON M laminate R-5735", DK, 31, -1, 1e10, 3.8, 0.05},
    {10476, "MEGTRON M laminate R-5735", DF, 15, -1, 1e9, 5.0e-3, 0.2},
    {10476, "MEGTRON M laminate R-5735", DF, 31, -1, 1e10, 7.0e-3, 0.2},
    {10476, "MEGTRON M laminate R-5735", MTE, 0, 0, 296, 1.4e-5, 0.1},
    {10476, "MEGTRON M laminate R-5735", CTE, 0, 1, 450, 1.4e-5, 0.1},
    {10476, "MEGTRON M laminate R-5735", MTE, 0, 2, 400, 4.0e-5, 0.25},
};

// The prepreg of the same resin: the permittivity of its resin-rich
// samples lies a little below the laminate's, its losses alike.
const Case P38[] = {
    {10484, "MEGTRON M prepreg R-5630", DK, 8, -1, 1e6, 3.85, 0.05},
    {10484, "MEGTRON M prepreg R-5630", DK, 8, -1, 1e9, 3.75, 0.05},
    {10484, "MEGTRON M prepreg R-5630", DK, 17, -1, 1e10, 3.7, 0.05},
    {10484, "MEGTRON M prepreg R-5630", DF, 8, -1, 1e9, 5.0e-3, 0.2},
    {10484, "MEGTRON M prepreg R-5630", DF, 17, -1, 1e10, 7.0e-3, 0.2},
};

// Halogen-free FR-4 class laminates on E-glass (epoxy with fillers): a
// permittivity about 4.8 to 5 at 1 MHz and 4.5 at 1 to 10 GHz, a
// dissipation factor 0.012 to 0.016 at 1 GHz and up to 0.02 at 10 GHz; in
// plane 11 to 15 ppm/K, through the thickness 4e-5 to 5e-5 per K below
// Tg and about 2.5e-4 above it.
const Case P39[] = {
    {10490, "HIPER E laminate R-1755E", DK, 24, -1, 1e6, 4.9, 0.05},
    {10490, "HIPER E laminate R-1755E", DK, 24, -1, 1e9, 4.55, 0.05},
    {10490, "HIPER E laminate R-1755E", DK, 24, -1, 1e10, 4.5, 0.05},
    {10490, "HIPER E laminate R-1755E", DF, 24, -1, 1e9, 0.014, 0.15},
    {10490, "HIPER E laminate R-1755E", DF, 24, -1, 1e10, 0.018, 0.15},
    {10490, "HIPER E laminate R-1755E", MTE, 0, 0, 296, 1.3e-5, 0.15},
    {10490, "HIPER E laminate R-1755E", MTE, 0, 2, 400, 4.5e-5, 0.15},
    {10500, "HIPER D laminate R-1755D", CTE, 0, 1, 400, 1.3e-5, 0.15},
    {10500, "HIPER D laminate R-1755D", MTE, 0, 2, 300, 4.5e-5, 0.15},
};

// The prepreg of the same resin system, richer in resin: a permittivity
// about 4.6 to 4.7 at 1 MHz and 4.2 to 4.3 at 1 to 10 GHz, the losses
// 0.015 to 0.02.
const Case P40[] = {
    {10491, "HIPER E prepreg R-1650E", DK, 12, -1, 1e6, 4.65, 0.04},
    {10491, "HIPER E prepreg R-1650E", DK, 12, -1, 1e9, 4.3, 0.04},
    {10491, "HIPER E prepreg R-1650E", DK, 12, -1, 1e10, 4.2, 0.04},
    {10491, "HIPER E prepreg R-1650E", DF, 12, -1, 1e9, 0.016, 0.15},
    {10491, "HIPER E prepreg R-1650E", DF, 12, -1, 1e10, 0.02, 0.15},
};

// Mid-Tg FR-4 class laminate on E-glass, as the R-1755E: a permittivity
// about 4.9 at 1 MHz and 4.5 at 1 to 10 GHz, losses 0.014 to 0.018; in
// plane 12 to 15 ppm/K, through the thickness 4e-5 to 5e-5 per K below Tg.
const Case P41[] = {
    {10488, "HIPER M laminate R-1755M", DK, 38, -1, 1e6, 4.9, 0.05},
    {10488, "HIPER M laminate R-1755M", DK, 38, -1, 1e9, 4.55, 0.05},
    {10488, "HIPER M laminate R-1755M", DK, 38, -1, 1e10, 4.45, 0.05},
    {10488, "HIPER M laminate R-1755M", DF, 38, -1, 1e9, 0.0146, 0.15},
    {10488, "HIPER M laminate R-1755M", DF, 38, -1, 1e10, 0.019, 0.15},
    {10488, "HIPER M laminate R-1755M", MTE, 0, 0, 296, 1.3e-5, 0.15},
    {10488, "HIPER M laminate R-1755M", MTE, 0, 2, 400, 4.5e-5, 0.15},
};

// The prepreg of the same resin system as the R-1755M, richer in resin: a
// permittivity about 4.6 at 1 MHz and 4.1 to 4.3 at 1 to 10 GHz, the
// losses 0.016 to 0.02.
const Case P42[] = {
    {10489, "HIPER M prepreg R-1650M", DK, 12, -1, 1e6, 4.65, 0.04},
    {10489, "HIPER M prepreg R-1650M", DK, 12, -1, 1e9, 4.25, 0.04},
    {10489, "HIPER M prepreg R-1650M", DK, 12, -1, 1e10, 4.1, 0.04},
    {10489, "HIPER M prepreg R-1650M", DF, 12, -1, 1e9, 0.0168, 0.15},
    {10489, "HIPER M prepreg R-1650M", DF, 12, -1, 1e10, 0.0215, 0.15},
};

// High-Tg FR-4 class laminate on E-glass: a permittivity about 4.5 at
// 1 MHz and 4.1 to 4.3 at 1 to 10 GHz, losses 0.016 to 0.022; in plane 12
// to 15 ppm/K, through the thickness 4e-5 to 5e-5 per K below Tg.
const Case P43[] = {
    {10483, "HIPER V laminate R-1755V", DK, 28, -1, 1e6, 4.5, 0.05},
    {10483, "HIPER V laminate R-1755V", DK, 28, -1, 1e9, 4.27, 0.05},
    {10483, "HIPER V laminate R-1755V", DK, 28, -1, 1e10, 4.15, 0.05},
    {10483, "HIPER V laminate R-1755V", DF, 13, -1, 1e9, 0.0167, 0.15},
    {10483, "HIPER V laminate R-1755V", DF, 28, -1, 1e10, 0.0216, 0.15},
    {10483, "HIPER V laminate R-1755V", MTE, 0, 0, 296, 1.3e-5, 0.15},
    {10483, "HIPER V laminate R-1755V", MTE, 0, 2, 400, 4.5e-5, 0.15},
};

// The prepreg of the same resin system as the R-1755V, richer in resin: a
// permittivity about 4.25 at 1 MHz and 3.9 to 4.1 at 1 to 10 GHz, the
// losses 0.016 to 0.023.
const Case P44[] = {
    {10487, "HIPER V prepreg R-1650V", DK, 20, -1, 1e6, 4.25, 0.04},
    {10487, "HIPER V prepreg R-1650V", DK, 20, -1, 1e9, 4.08, 0.04},
    {10487, "HIPER V prepreg R-1650V", DK, 20, -1, 1e10, 3.95, 0.04},
    {10487, "HIPER V prepreg R-1650V", DF, 20, -1, 1e9, 0.0173, 0.15},
    {10487, "HIPER V prepreg R-1650V", DF, 20, -1, 1e10, 0.0228, 0.15},
};

}  // namespace

TEST(CircuitBoardsSubstratesP36_HandbookValues, RoomAndElevatedValuesAgree) {
  EXPECT_EQ(12, cb36::classFamily(36).expectAgreeingUnsourced(P36));
  EXPECT_EQ(8, cb36::classFamily(37).expectAgreeingUnsourced(P37));
  EXPECT_EQ(5, cb36::classFamily(38).expectAgreeingUnsourced(P38));
  EXPECT_EQ(9, cb36::classFamily(39).expectAgreeingUnsourced(P39));
  EXPECT_EQ(5, cb36::classFamily(40).expectAgreeingUnsourced(P40));
  EXPECT_EQ(7, cb36::classFamily(41).expectAgreeingUnsourced(P41));
  EXPECT_EQ(5, cb36::classFamily(42).expectAgreeingUnsourced(P42));
  EXPECT_EQ(7, cb36::classFamily(43).expectAgreeingUnsourced(P43));
  EXPECT_EQ(5, cb36::classFamily(44).expectAgreeingUnsourced(P44));
}

TEST(CircuitBoardsSubstratesP36_HandbookValues, CurvesArePositive) {
  for (int part : {36, 37, 38, 39, 40, 41, 42, 43, 44}) cb36::classFamily(part).expectNonNegative({MTE, CTE, DK, DF});
}

// The permittivity falls with frequency (15 sets), the dissipation factor
// (15) and dL/L (4) rise.
TEST(CircuitBoardsSubstratesP36_HandbookValues, CurvesRunTheRightWay) {
  const std::vector<PolymerGradesTest::Trend> dielectric = {{DK, true, true}, {DF, false, true}},
                                              withExpansion = {{DK, true, true}, {DF, false, true}, {DLL, false, false}};
  EXPECT_EQ(15 + 15 + 4, PolymerGradesTest::expectCurveTrends(cb36::classFamily(36), withExpansion));
  // P38: 38 permittivities and 38 dissipation factors.
  EXPECT_EQ(38 + 38, PolymerGradesTest::expectCurveTrends(cb36::classFamily(38), dielectric));
  // P39: 25 permittivities, 25 dissipation factors and 6 dL/L.
  EXPECT_EQ(25 + 25 + 6, PolymerGradesTest::expectCurveTrends(cb36::classFamily(39), withExpansion));
  // P40: 27 permittivities and 27 dissipation factors.
  EXPECT_EQ(27 + 27, PolymerGradesTest::expectCurveTrends(cb36::classFamily(40), dielectric));
  // P41: 51 permittivities, 51 dissipation factors and 3 dL/L.
  EXPECT_EQ(51 + 51 + 3, PolymerGradesTest::expectCurveTrends(cb36::classFamily(41), withExpansion));
  // P42: 29 permittivities and 29 dissipation factors.
  EXPECT_EQ(29 + 29, PolymerGradesTest::expectCurveTrends(cb36::classFamily(42), dielectric));
  // P43: 33 permittivities, 33 dissipation factors and 3 dL/L.
  EXPECT_EQ(33 + 33 + 3, PolymerGradesTest::expectCurveTrends(cb36::classFamily(43), withExpansion));
  // P44: 51 permittivities and 51 dissipation factors.
  EXPECT_EQ(51 + 51, PolymerGradesTest::expectCurveTrends(cb36::classFamily(44), dielectric));
  // P37: 50 permittivities, 50 dissipation factors and 3 dL/L.
  EXPECT_EQ(50 + 50 + 3, PolymerGradesTest::expectCurveTrends(cb36::classFamily(37), withExpansion));
}
