// The TACONIC laminates and bonding films of zDefineCircuitBoardsSubstratesP00
// onwards against well-established handbook values of PTFE and
// hydrocarbon microwave laminates: room temperature and the top of the
// expansion range, the supplied curves sampled for sign and every curve of
// a class for its trend.
#include <gtest/gtest.h>

#include "data/CircuitBoardsSubstratesP00_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace cb00::Handbook;

// P00.  Woven-glass and filled PTFE laminates (laminate handbooks and the
// makers' tables): 2.1 to 2.3 g/cm3, in-plane expansion 1.5e-5 to 2.5e-5
// 1/K, thermal conductivity 0.2 to 0.8 W/(m K), about 0.5 for the filled
// grades, specific heat near that of PTFE, 1.0 J/(g K) (0.24 cal/(g K)),
// less with glass.  The EZ-IO-F's 1.18 J/(g K) is 18 % above PTFE's: the
// data sheet's own.  Ceramic-filled bonding films: permittivity 3.0 to
// 3.6 at 10 GHz, dissipation factor 0.002 to 0.004, conductivity about
// 0.5 W/(m K), in-plane expansion near 1.7e-5 1/K, matched to copper; the
// HB-350F's 4.5e-6 1/K is well below copper's 1.7e-5: the sheet's own.
const Case P00[] = {
    {10379, "TACONIC EZ-IO-F", RHO, 0, -1, 293, 2.2, 0.05},
    {10379, "TACONIC EZ-IO-F", RHO, 0, -1, 398.16, 2.18, 0.05},
    {10379, "TACONIC EZ-IO-F", MTE, 0, 0, 300, 2.0e-5, 0.3},
    {10379, "TACONIC EZ-IO-F", MTE, 0, 1, 398, 2.0e-5, 0.3},
    {10379, "TACONIC EZ-IO-F", K, 0, 0, 293.15, 0.005, 0.3},
    {10379, "TACONIC EZ-IO-F", K, 0, 1, 293.15, 0.005, 0.3},
    {10379, "TACONIC EZ-IO-F", CP, 0, -1, 293.15, 0.235, 0.1, S},
    {10384, "TACONIC HB-300F Bondply", DK, 0, 0, 1e10, 3.3, 0.12},
    {10384, "TACONIC HB-300F Bondply", DF, 0, 0, 1e10, 0.003, 0.25},
    {10384, "TACONIC HB-300F Bondply", K, 0, 0, 293.15, 0.005, 0.25},
    {10384, "TACONIC HB-300F Bondply", MTE, 0, 0, 420, 1.7e-5, 0.3},
    {10383, "TACONIC HB-350F Bondply", DK, 0, 0, 1e10, 3.3, 0.12},
    {10383, "TACONIC HB-350F Bondply", MTE, 0, 1, 300, 1.7e-5, 0.3, Q},
    {10382, "TACONIC HB-360 Bondply", DK, 0, 0, 1e10, 3.3, 0.12},
    {10382, "TACONIC HB-360 Bondply", DF, 0, 0, 1.9e9, 0.003, 0.25},
    {10382, "TACONIC HB-360 Bondply", K, 0, 0, 293.15, 0.005, 0.25},
};

// P01.  Ceramic-filled hydrocarbon laminates on woven glass: 1.6 to 1.9
// g/cm3, the low-permittivity grades with hollow fillers near 1.6;
// thermal conductivity 0.45 to 0.7 W/(m K); specific heat about 0.9
// J/(g K); in-plane expansion 1.1e-5 to 1.6e-5 1/K, through the thickness
// 3e-5 to 6.5e-5; tensile strength 100 to 150 MPa; permittivity 3.0 to
// 3.5 at 10 GHz, dissipation factor 0.002 to 0.004, rising slightly with
// temperature.
const Case P01[] = {
    {10333, "TACONIC HF-300F", RHO, 0, -1, 293, 1.6, 0.08},
    {10333, "TACONIC HF-300F", RHO, 0, -1, 423.16, 1.58, 0.08},
    {10333, "TACONIC HF-300F", K, 0, 0, 293.15, 0.0055, 0.2},
    {10333, "TACONIC HF-300F", CP, 0, 0, 293.15, 0.215, 0.15},
    {10333, "TACONIC HF-300F", MTE, 0, 0, 300, 1.4e-5, 0.2},
    {10333, "TACONIC HF-300F", MTE, 0, 2, 420, 5e-5, 0.35},
    {10333, "TACONIC HF-300F", UTS, 0, -1, 293.15, 140, 0.2},
    {10333, "TACONIC HF-300F", UTS, 1, -1, 293.15, 140, 0.2},
    {10333, "TACONIC HF-300F", DK, 0, 7, 1e10, 3.2, 0.1},
    {10333, "TACONIC HF-300F", DK, 1, 20, 1e10, 3.2, 0.1},
    {10333, "TACONIC HF-300F", DF, 0, 0, 1e10, 0.003, 0.25},
};

// P02.  The ceramic-filled hydrocarbon laminates of permittivity 3.5:
// 1.75 to 1.9 g/cm3, permittivity 3.3 to 3.7 at 10 GHz, rising a little
// with temperature, dissipation factor 0.002 to 0.004; conductivity and
// specific heat and expansion as for P01.
const Case P02[] = {
    {10334, "TACONIC HF-330", RHO, 0, -1, 293, 1.8, 0.08},
    {10334, "TACONIC HF-330", RHO, 0, -1, 423.16, 1.78, 0.08},
    {10334, "TACONIC HF-330", K, 0, 0, 293.15, 0.0055, 0.2},
    {10334, "TACONIC HF-330", CP, 0, 0, 293.15, 0.215, 0.15},
    {10334, "TACONIC HF-330", MTE, 0, 1, 300, 1.4e-5, 0.2},
    {10334, "TACONIC HF-330", MTE, 0, 2, 420, 5e-5, 0.35},
    {10334, "TACONIC HF-330", DK, 0, 7, 1e10, 3.5, 0.05},
    {10334, "TACONIC HF-330", DK, 0, 20, 1e10, 3.5, 0.05},
    {10334, "TACONIC HF-330", DK, 1, 0, 1e10, 3.5, 0.05},
    {10334, "TACONIC HF-330", DF, 0, 0, 1e10, 0.003, 0.25},
};

// P03.  The ceramic-filled hydrocarbon laminates of permittivity 3.5 to
// 3.7 as for P02: 1.75 to 1.9 g/cm3, permittivity 3.4 to 3.8 at 10 GHz,
// dissipation factor 0.002 to 0.004, volume resistivity 1e12 to 1e14
// ohm-m.
const Case P03[] = {
    {10335, "TACONIC HF-340", RHO, 0, -1, 293, 1.8, 0.08},
    {10335, "TACONIC HF-340", RHO, 0, -1, 423.16, 1.78, 0.08},
    {10335, "TACONIC HF-340", K, 0, 0, 293.15, 0.0055, 0.2},
    {10335, "TACONIC HF-340", CP, 0, 0, 293.15, 0.215, 0.15},
    {10335, "TACONIC HF-340", MTE, 0, 0, 300, 1.4e-5, 0.2},
    {10335, "TACONIC HF-340", MTE, 0, 2, 420, 5e-5, 0.35},
    {10335, "TACONIC HF-340", DK, 0, 7, 1e10, 3.6, 0.05},
    {10335, "TACONIC HF-340", DK, 0, 20, 1e10, 3.6, 0.05},
    {10335, "TACONIC HF-340", DK, 1, 0, 1e10, 3.6, 0.05},
    {10335, "TACONIC HF-340", DF, 0, 0, 1e10, 0.003, 0.25},
};

// P04.  Hydrocarbon-ceramic laminates of permittivity 3.5 to 4.1: 1.8 to
// 1.95 g/cm3, thermal conductivity 0.6 to 0.8 W/(m K), specific heat
// about 0.9 J/(g K), flexural strength 150 to 280 MPa, tensile strength
// about 140 MPa, permittivity near 3.8 at 10 GHz (thinner laminates read
// higher, their copper roughness counting for more).  The HF-350F's
// tensile strength along the machine direction, 110 MPa, is the sheet's
// own.
const Case P04[] = {
    {10336, "TACONIC HF-350F", RHO, 0, -1, 293, 1.85, 0.08},
    {10336, "TACONIC HF-350F", RHO, 0, -1, 423.16, 1.83, 0.08},
    {10336, "TACONIC HF-350F", K, 0, 0, 293.15, 0.007, 0.15},
    {10336, "TACONIC HF-350F", CP, 0, 0, 293.15, 0.215, 0.15},
    {10336, "TACONIC HF-350F", FS, 0, -1, 293.15, 200, 0.25},
    {10336, "TACONIC HF-350F", FS, 1, -1, 293.15, 200, 0.25},
    {10336, "TACONIC HF-350F", UTS, 0, -1, 293.15, 140, 0.2, S},
    {10336, "TACONIC HF-350F", MTE, 0, 0, 300, 1.4e-5, 0.2},
    {10336, "TACONIC HF-350F", MTE, 0, 2, 420, 5e-5, 0.35},
    {10336, "TACONIC HF-350F", DK, 0, 7, 1e10, 3.8, 0.08},
    {10336, "TACONIC HF-350F", DK, 1, 7, 1e10, 3.8, 0.08},
    {10336, "TACONIC HF-350F", DK, 2, 20, 1e10, 3.8, 0.08},
    {10336, "TACONIC HF-350F", DF, 0, 0, 1e10, 0.003, 0.25},
};

// P05.  Hydrocarbon-ceramic laminates as for P04 (the thermally
// conductive HF-350FTC at about 0.8 W/(m K)); ceramic-filled PTFE without
// glass: 2.0 to 2.2 g/cm3, tensile strength 7 to 12 MPa, tensile modulus
// 0.5 to 1 GPa, elongation 150 to 300 %, in-plane expansion near that of
// copper, 1.3e-5 to 1.7e-5 1/K, through the thickness 2.5e-5 to 3.5e-5,
// specific heat near PTFE's 1.0 J/(g K), permittivity about 3.0 and
// dissipation factor about 0.001 at 10 GHz.  The NF-30's 6.5 MPa tensile
// strength is the sheet's own.
const Case P05[] = {
    {10337, "TACONIC HF-350FTC", RHO, 0, -1, 293, 1.9, 0.08},
    {10337, "TACONIC HF-350FTC", RHO, 0, -1, 423.16, 1.88, 0.08},
    {10337, "TACONIC HF-350FTC", K, 0, 0, 293.15, 0.008, 0.15},
    {10337, "TACONIC HF-350FTC", FS, 0, -1, 293.15, 200, 0.35},
    {10337, "TACONIC HF-350FTC", DK, 0, 7, 1e10, 3.6, 0.05},
    {10337, "TACONIC HF-350FTC", DK, 0, 20, 1e10, 3.6, 0.05},
    {1906, "TACONIC HF-360", RHO, 0, -1, 293, 1.85, 0.08},
    {1906, "TACONIC HF-360", MTE, 0, 2, 420, 5e-5, 0.35},
    {1906, "TACONIC HF-360", DK, 0, 0, 1e10, 3.6, 0.05},
    {10380, "TACONIC NF-30", RHO, 0, -1, 293, 2.1, 0.05},
    {10380, "TACONIC NF-30", RHO, 0, -1, 423.16, 2.09, 0.05},
    {10380, "TACONIC NF-30", E, 0, -1, 293.15, 0.75, 0.3},
    {10380, "TACONIC NF-30", UTS, 0, -1, 293.15, 9, 0.25, S},
    {10380, "TACONIC NF-30", MTE, 0, 0, 300, 1.5e-5, 0.2},
    {10380, "TACONIC NF-30", MTE, 0, 2, 420, 3e-5, 0.2},
    {10380, "TACONIC NF-30", CP, 0, 0, 293.15, 0.235, 0.1},
    {10380, "TACONIC NF-30", DK, 0, 0, 1e10, 3.0, 0.05},
    {10380, "TACONIC NF-30", DF, 0, 0, 1e10, 0.001, 0.25},
};

// P06.  Ceramic-filled PTFE without glass as for P05; ceramic-filled PTFE
// on glass of permittivity 10: 2.8 to 3.2 g/cm3, thermal conductivity 0.6
// to 0.9 W/(m K); woven-glass PTFE of permittivity 3: 2.1 to 2.3 g/cm3,
// conductivity 0.2 to 0.3 W/(m K), specific heat near 0.96 J/(g K),
// expansion through the thickness 1e-4 to 2.5e-4 1/K, dissipation factor
// 0.001 to 0.002.  The RF-10's density, 2.12 g/cm3 (the EZ-IO-F's curve,
// with the EZ-IO-F's expansion), is low for a permittivity of 10: the
// sheet's own.
const Case P06[] = {
    {10342, "TACONIC NF-30L", RHO, 0, -1, 293, 2.1, 0.05},
    {10342, "TACONIC NF-30L", RHO, 0, -1, 423.16, 2.09, 0.05},
    {10342, "TACONIC NF-30L", MTE, 0, 0, 300, 1.5e-5, 0.3},
    {10342, "TACONIC NF-30L", MTE, 0, 2, 420, 3e-5, 0.2},
    {10342, "TACONIC NF-30L", CP, 0, 0, 293.15, 0.235, 0.1},
    {10342, "TACONIC NF-30L", DK, 0, 0, 1e10, 3.0, 0.05},
    {10350, "TACONIC RF-10", RHO, 0, -1, 293, 3.0, 0.1, Q},
    {10350, "TACONIC RF-10", K, 0, 0, 293.15, 0.0075, 0.2},
    {10350, "TACONIC RF-10", DK, 0, 7, 1e10, 10.2, 0.05},
    {10350, "TACONIC RF-10", DK, 0, 20, 1e10, 10.2, 0.05},
    {10344, "TACONIC RF-30", K, 0, 0, 293.15, 0.0025, 0.2},
    {10344, "TACONIC RF-30", CP, 0, -1, 293.15, 0.23, 0.1},
    {10344, "TACONIC RF-30", MTE, 0, 0, 370, 1.5e-4, 0.35},
    {10344, "TACONIC RF-30", DK, 0, 0, 1e10, 3.0, 0.05},
    {10344, "TACONIC RF-30", DF, 0, 0, 1e10, 0.0015, 0.35},
};

// P07.  Woven-glass PTFE and organic-ceramic laminates of permittivity 3
// to 3.5: 2.1 to 2.4 g/cm3, thermal conductivity 0.2 to 0.5 W/(m K),
// specific heat 0.9 to 1.0 J/(g K), in-plane expansion 8e-6 to 2.5e-5 1/K,
// through the thickness 6e-5 to 1.2e-4, tensile strength 70 to 190 MPa,
// dissipation factor 0.001 to 0.003.  The RF-35A2's elongation of 1.6 %
// and tensile modulus of 8.3 GPa are those of a glass-laden laminate, not
// of PTFE.
const Case P07[] = {
    {10339, "TACONIC RF-30A", RHO, 0, -1, 293, 2.2, 0.06},
    {10339, "TACONIC RF-30A", RHO, 0, -1, 423.16, 2.18, 0.06},
    {10339, "TACONIC RF-30A", K, 0, 0, 293.15, 0.0035, 0.3},
    {10339, "TACONIC RF-30A", CP, 0, 0, 293.15, 0.225, 0.1},
    {10339, "TACONIC RF-30A", MTE, 0, 2, 420, 8e-5, 0.3},
    {10339, "TACONIC RF-30A", DK, 0, 0, 1e10, 3.0, 0.05},
    {10339, "TACONIC RF-30A", DF, 0, 0, 1e10, 0.002, 0.25},
    {10340, "TACONIC RF-30A2", RHO, 0, -1, 293, 2.2, 0.06},
    {10340, "TACONIC RF-30A2", MTE, 0, 2, 420, 1e-4, 0.2},
    {10346, "TACONIC RF-35", UTS, 0, -1, 293.15, 150, 0.3},
    {10346, "TACONIC RF-35", MTE, 0, 1, 370, 2e-5, 0.25},
    {10346, "TACONIC RF-35", DK, 0, 0, 1e10, 3.5, 0.05},
    {10345, "TACONIC RF-35A2", RHO, 0, -1, 293, 2.3, 0.06},
    {10345, "TACONIC RF-35A2", RHO, 0, -1, 398.16, 2.28, 0.06},
    {10345, "TACONIC RF-35A2", UTS, 0, -1, 293.15, 130, 0.15},
    {10345, "TACONIC RF-35A2", CP, 0, 0, 293.15, 0.235, 0.1},
    {10345, "TACONIC RF-35A2", DF, 0, 0, 9e9, 0.0015, 0.25},
};

// P08.  Thermally conductive ceramic-filled PTFE laminates: 2.2 to 2.4
// g/cm3 at permittivity 3.5, 2.8 to 3.0 g/cm3 at 6.15, thermal
// conductivity 0.6 to 1.0 W/(m K) (about 2 W/(m K) for the high-conductivity
// grade), specific heat near 1.0 J/(g K), in-plane expansion 9e-6 to
// 1.5e-5 1/K; filled PTFE on glass about 60 to 150 MPa in flexure.  The
// RF-35HTC's strengths, 18.4 MPa in flexure and 6.6 MPa in tension, are
// those of unreinforced filled PTFE, not of a woven-glass laminate: the
// sheet's own.
const Case P08[] = {
    {10362, "TACONIC RF-35HTC", RHO, 0, -1, 293, 2.3, 0.06},
    {10362, "TACONIC RF-35HTC", RHO, 0, -1, 398.16, 2.28, 0.06},
    {10362, "TACONIC RF-35HTC", K, 0, 0, 293.15, 0.02, 0.15},
    {10362, "TACONIC RF-35HTC", CP, 0, 0, 293.15, 0.235, 0.1},
    {10362, "TACONIC RF-35HTC", FS, 0, -1, 293.15, 100, 0.4, S},
    {10381, "TACONIC RF-35TC-A", RHO, 0, -1, 293, 2.3, 0.06},
    {10381, "TACONIC RF-35TC-A", RHO, 0, -1, 423.16, 2.29, 0.06},
    {10381, "TACONIC RF-35TC-A", K, 0, 0, 293.15, 0.008, 0.2},
    {10381, "TACONIC RF-35TC-A", MTE, 0, 0, 420, 1.2e-5, 0.3},
    {10349, "TACONIC RF-60TC", RHO, 0, -1, 293, 2.9, 0.05},
    {10349, "TACONIC RF-60TC", K, 0, 0, 293.15, 0.009, 0.2},
    {10349, "TACONIC RF-60TC", FS, 0, -1, 293.15, 80, 0.25},
    {10349, "TACONIC RF-60TC", MTE, 0, 1, 300, 1.2e-5, 0.3},
    {10349, "TACONIC RF-60TC", DK, 0, 7, 1e10, 6.15, 0.03},
    {10349, "TACONIC RF-60TC", DK, 0, 20, 1e10, 6.15, 0.03},
    {10349, "TACONIC RF-60TC", DF, 0, 0, 1e10, 0.002, 0.25},
};

// How the curves run: density falls with temperature staying positive,
// dL/L rises through zero; the permittivity falls with frequency and the
// dissipation factor rises.
const std::vector<PolymerGradesTest::Trend> TRENDS = {
    {RHO, true, true}, {DLL, false, false}, {DK, true, true}, {DF, false, true}};

}  // namespace

TEST(CircuitBoardsSubstratesP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, cb00::classFamily(0).expectAgreeingUnsourced(P00));
  cb00::classFamily(0).expectSourcesOwnOf(P00);
  EXPECT_EQ(11, cb00::classFamily(1).expectAgreeingUnsourced(P01));
  EXPECT_EQ(10, cb00::classFamily(2).expectAgreeingUnsourced(P02));
  EXPECT_EQ(10, cb00::classFamily(3).expectAgreeingUnsourced(P03));
  EXPECT_EQ(12, cb00::classFamily(4).expectAgreeingUnsourced(P04));
  cb00::classFamily(4).expectSourcesOwnOf(P04);
  EXPECT_EQ(17, cb00::classFamily(5).expectAgreeingUnsourced(P05));
  cb00::classFamily(5).expectSourcesOwnOf(P05);
  EXPECT_EQ(14, cb00::classFamily(6).expectAgreeingUnsourced(P06));
  cb00::classFamily(6).expectSourcesOwnOf(P06);
  EXPECT_EQ(17, cb00::classFamily(7).expectAgreeingUnsourced(P07));
  EXPECT_EQ(15, cb00::classFamily(8).expectAgreeingUnsourced(P08));
  cb00::classFamily(8).expectSourcesOwnOf(P08);
}

TEST(CircuitBoardsSubstratesP00_HandbookValues, SuppliedCurvesArePositive) {
  for (int part = 0; part <= 8; ++part) cb00::classFamily(part).expectNonNegative({RHO, MTE, CTE, DK, DF});
}

// P00: 1 density and 3 + 3 * 2 dL/L, 3 permittivities and 3 dissipation
// factors.
TEST(CircuitBoardsSubstratesP00_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(1 + 9 + 3 + 3, PolymerGradesTest::expectCurveTrends(cb00::classFamily(0), TRENDS));
}

// P01: 1 density, 3 dL/L, 42 permittivities and 1 dissipation factor.
TEST(CircuitBoardsSubstratesP00_HandbookValues, P01CurvesRunTheRightWay) {
  EXPECT_EQ(1 + 3 + 42 + 1, PolymerGradesTest::expectCurveTrends(cb00::classFamily(1), TRENDS));
}

// P02: 1 density, 3 dL/L, 42 permittivities and 1 dissipation factor.
TEST(CircuitBoardsSubstratesP00_HandbookValues, P02CurvesRunTheRightWay) {
  EXPECT_EQ(1 + 3 + 42 + 1, PolymerGradesTest::expectCurveTrends(cb00::classFamily(2), TRENDS));
}

// P03: 1 density, 3 dL/L, 42 permittivities and 1 dissipation factor.
TEST(CircuitBoardsSubstratesP00_HandbookValues, P03CurvesRunTheRightWay) {
  EXPECT_EQ(1 + 3 + 42 + 1, PolymerGradesTest::expectCurveTrends(cb00::classFamily(3), TRENDS));
}

// P04: 1 density, 3 dL/L, 63 permittivities and 1 dissipation factor.
TEST(CircuitBoardsSubstratesP00_HandbookValues, P04CurvesRunTheRightWay) {
  EXPECT_EQ(1 + 3 + 63 + 1, PolymerGradesTest::expectCurveTrends(cb00::classFamily(4), TRENDS));
}

// P05: 3 densities, 9 dL/L, 21 + 1 + 1 permittivities and 3 dissipation
// factors.
TEST(CircuitBoardsSubstratesP00_HandbookValues, P05CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 9 + 23 + 3, PolymerGradesTest::expectCurveTrends(cb00::classFamily(5), TRENDS));
}

// P06: 2 densities, 7 dL/L, 1 + 21 + 1 permittivities and 2 dissipation
// factors.
TEST(CircuitBoardsSubstratesP00_HandbookValues, P06CurvesRunTheRightWay) {
  EXPECT_EQ(2 + 7 + 23 + 2, PolymerGradesTest::expectCurveTrends(cb00::classFamily(6), TRENDS));
}

// P07: 3 densities, 12 dL/L, 3 permittivities and 4 dissipation factors.
TEST(CircuitBoardsSubstratesP00_HandbookValues, P07CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 12 + 3 + 4, PolymerGradesTest::expectCurveTrends(cb00::classFamily(7), TRENDS));
}

// P08: 3 densities, 9 dL/L, 21 permittivities and 1 dissipation factor.
TEST(CircuitBoardsSubstratesP00_HandbookValues, P08CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 9 + 21 + 1, PolymerGradesTest::expectCurveTrends(cb00::classFamily(8), TRENDS));
}
