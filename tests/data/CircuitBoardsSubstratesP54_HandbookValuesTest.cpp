// The laminates of zDefineCircuitBoardsSubstratesP54 against
// well-established values of their kinds of laminate: room temperature
// and the top of each sheet's range, the permittivity at the sheets' test
// frequencies, the curves sampled for sign and for their trend.
#include <gtest/gtest.h>

#include "data/CircuitBoardsSubstratesP54_Support.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;
using P = DefinePropNames;

constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR,
              FM = P::FLEXURAL_MODULUS;

// Non-woven glass PTFE laminates (the microwave laminate handbooks): 2.2
// to 2.3 g/cm3, relative permittivity 2.17 to 2.35 rising with the glass
// content, dissipation factor 0.0009 to 0.0016 at 10 GHz, conductivity
// about 0.26 W/(m-K), in-plane expansion 3e-5 to 5e-5 1/K and 2e-4 to
// 2.5e-4 through the thickness, and about 2.5 % less dense at 100 C.
// Woven-glass hydrocarbon ceramic laminates: about 1.9 to 2 g/cm3,
// permittivity 3.5 to 4.4, in-plane expansion matched to copper (1.1e-5
// to 1.7e-5), 3e-5 to 5e-5 through the thickness, conductivity 0.6 to
// 0.7 W/(m-K) for the ceramic-rich grades, flexural modulus 14 to 18 GPa.
// Ceramic-filled PTFE laminates: 2.1 g/cm3 at a permittivity of 3, 2.6
// at 6.15 and 2.8 to 2.9 at 10.2, about 1.5 % less dense at 290 C;
// expansion 1.1e-5 to 1.7e-5 in the plane and 1.6e-5 to 2.5e-5 through
// the thickness, conductivity 0.5 to 0.95 W/(m-K) rising with the filler,
// specific heat 0.8 to 0.9 J/(g-K).
// Woven-glass ceramic PTFE laminates: 2.1 g/cm3 at a permittivity of 3,
// 2.7 at 6.15 and 3.0 at 10.2, in-plane expansion 1.3e-5 1/K; woven
// glass hydrocarbon/ceramic laminates of permittivity 3.38 (process) to
// 3.55 (design): 1.79 g/cm3, 0.71 W/(m-K), tensile strength 100 to 140 MPa
// and flexural strength about 276 MPa, in-plane expansion 1.1e-5 to
// 1.4e-5 and 4.6e-5 1/K through the thickness.
// The RO4350B kind of hydrocarbon/ceramic laminate: 1.86 g/cm3,
// permittivity 3.48 (process) to 3.66 (design), 0.69 W/(m-K), in-plane
// expansion 1e-5 to 1.6e-5 and 3.2e-5 to 3.5e-5 1/K through the
// thickness; the RO4360G2 kind, of permittivity 6.15: 2.16 g/cm3 and
// 0.75 W/(m-K); the RO4835 kind 1.92 to 1.95 g/cm3.
// Ceramic-filled hydrocarbon thermoset bondplies: about 0.5 to
// 0.65 W/(m-K) through the thickness, in-plane expansion 1.5e-5 to 2e-5
// and 5e-5 to 6.5e-5 1/K through the thickness.
// Glass reinforced hydrocarbon antenna laminates: 1.8 to 1.9 g/cm3,
// permittivity 3.3 to 3.45, dissipation factor 0.002 to 0.004, about
// 0.6 W/(m-K); the hollow-filled low-permittivity grades about 1.27
// g/cm3, permittivity 2.55 and 0.38 W/(m-K).
// Ceramic-filled thermoplastic laminates of high permittivity: 3.3 to
// 3.5 g/cm3, permittivity 6 to 7 and expansion 2e-5 to 3e-5 1/K.
const Case CASES[] = {
    {10527, "IsoClad 917 laminate", RHO, 0, -1, 293, 2.23, 0.02},
    {10527, "IsoClad 917 laminate", RHO, 0, -1, 373.16, 2.175, 0.02},
    {10527, "IsoClad 917 laminate", DK, 0, 0, 1e10, 2.17, 0.02},
    {10527, "IsoClad 917 laminate", DK, 1, 0, 1e10, 2.2, 0.02},
    {10527, "IsoClad 917 laminate", DF, 0, 0, 1e10, 0.0013, 0.15},
    {10527, "IsoClad 917 laminate", K, 0, -1, 293.15, 0.0026, 0.1},
    {10527, "IsoClad 917 laminate", MTE, 0, 2, 373, 2.3e-4, 0.1},
    {10522, "IsoClad 933 laminate", RHO, 0, -1, 293, 2.26, 0.02},
    {10522, "IsoClad 933 laminate", RHO, 0, -1, 373.16, 2.21, 0.02},
    {10522, "IsoClad 933 laminate", MTE, 0, 0, 300, 3.5e-5, 0.15},
    {10522, "IsoClad 933 laminate", MTE, 0, 2, 373, 2.1e-4, 0.1},
    {10523, "Kappa 438 laminate", RHO, 0, -1, 293, 1.98, 0.03},
    {10523, "Kappa 438 laminate", RHO, 0, -1, 573, 1.95, 0.03},
    {10523, "Kappa 438 laminate", DK, 0, 0, 2.5e9, 4.3, 0.05},
    {10523, "Kappa 438 laminate", DK, 0, 0, 1e10, 4.3, 0.05},
    {10523, "Kappa 438 laminate", MTE, 0, 0, 400, 1.4e-5, 0.2},
    {10523, "Kappa 438 laminate", MTE, 0, 2, 550, 4e-5, 0.2},
    {10523, "Kappa 438 laminate", K, 0, 0, 293.15, 0.0065, 0.1},
    {10523, "Kappa 438 laminate", FM, 0, 0, 293.15, 16, 0.15},
    {10532, "MAGTREX 555 laminate", RHO, 0, -1, 293, 3.45, 0.03},
    {10532, "MAGTREX 555 laminate", RHO, 0, -1, 550, 3.39, 0.03},
    {10532, "MAGTREX 555 laminate", DK, 0, 0, 4e8, 6.5, 0.05},
    {10532, "MAGTREX 555 laminate", MTE, 0, 0, 500, 2.5e-5, 0.2},
};

const Case RO3000[] = {
    {10528, "RO3003 laminate", RHO, 0, -1, 293, 2.1, 0.02},
    {10528, "RO3003 laminate", RHO, 0, -1, 561, 2.07, 0.02},
    {10528, "RO3003 laminate", DK, 0, 0, 1e10, 3.0, 0.02},
    {10528, "RO3003 laminate", K, 0, -1, 293.15, 0.005, 0.1},
    {10528, "RO3003 laminate", CP, 0, -1, 293.15, 0.9 * 0.239, 0.05},
    {10528, "RO3003 laminate", MTE, 0, 0, 500, 1.7e-5, 0.15},
    {10533, "RO3003G2 laminate", RHO, 0, -1, 293, 2.15, 0.03},
    {10533, "RO3003G2 laminate", RHO, 0, -1, 423.16, 2.13, 0.03},
    {10533, "RO3003G2 laminate", DK, 1, 0, 1e10, 3.0, 0.04},
    {10533, "RO3003G2 laminate", CP, 0, -1, 293, 0.77 * 0.239, 0.05},
    {10529, "RO3006 laminate", RHO, 0, -1, 293, 2.6, 0.02},
    {10529, "RO3006 laminate", RHO, 0, -1, 561, 2.56, 0.02},
    {10529, "RO3006 laminate", DK, 0, 0, 1e10, 6.15, 0.02},
    {10529, "RO3006 laminate", K, 0, -1, 293.15, 0.0079, 0.1},
    {10530, "RO3010 laminate", RHO, 0, -1, 293, 2.8, 0.03},
    {10530, "RO3010 laminate", RHO, 0, -1, 561, 2.77, 0.03},
    {10530, "RO3010 laminate", DK, 0, 0, 1e10, 10.2, 0.02},
    {10530, "RO3010 laminate", K, 0, -1, 293.15, 0.0095, 0.1},
    {10530, "RO3010 laminate", MTE, 0, 2, 500, 1.6e-5, 0.15},
};

const Case RO4350B_LOPRO[] = {
    {10537, "RO4350B laminate", RHO, 0, -1, 293, 1.86, 0.02},
    {10537, "RO4350B laminate", RHO, 0, -1, 591, 1.83, 0.02},
    {10537, "RO4350B laminate", DK, 0, 0, 1e10, 3.66, 0.03},
    {10537, "RO4350B laminate", K, 0, -1, 293.15, 0.0069, 0.1},
    {10537, "RO4350B laminate", MTE, 0, 2, 500, 3.2e-5, 0.15},
    {10556, "RO4360G2 laminate", RHO, 0, -1, 293, 2.16, 0.02},
    {10556, "RO4360G2 laminate", RHO, 0, -1, 561, 2.13, 0.02},
    {10556, "RO4360G2 laminate", K, 0, -1, 293.15, 0.0075, 0.1},
    {10538, "RO4003C LoPro laminate", RHO, 0, -1, 293, 1.79, 0.02},
    {10538, "RO4003C LoPro laminate", DK, 0, 0, 1e10, 3.5, 0.03},
    {10539, "RO4350B LoPro laminate", RHO, 0, -1, 591, 1.83, 0.02},
    {10539, "RO4350B LoPro laminate", DK, 0, 0, 1e10, 3.55, 0.03},
    {10540, "RO4835 LoPro laminate", RHO, 0, -1, 293, 1.93, 0.02},
    {10540, "RO4835 LoPro laminate", RHO, 0, -1, 591, 1.9, 0.02},
    {10540, "RO4835 LoPro laminate", MTE, 0, 0, 400, 1.1e-5, 0.15},
};

const Case RO4450F[] = {
    {10557, "RO4450F Bondply", K, 0, 0, 293.15, 0.0065, 0.1},
    {10557, "RO4450F Bondply", MTE, 0, 0, 500, 1.9e-5, 0.15},
    {10557, "RO4450F Bondply", MTE, 0, 2, 550, 5e-5, 0.15},
    {10557, "RO4450F Bondply", DLL, 0, 2, 561, 5e-5 * 268, 0.15},
};

const Case RO4450T[] = {
    {10559, "RO4450T Bondply", K, 0, 0, 293.15, 0.0053, 0.1},
    {10559, "RO4450T Bondply", K, 6, 0, 293.15, 0.0053, 0.1},
    {10559, "RO4450T Bondply", MTE, 7, 0, 400, 1.8e-5, 0.15},
    {10559, "RO4450T Bondply", MTE, 7, 2, 440, 6e-5, 0.15},
    {10559, "RO4450T Bondply", DLL, 0, 2, 448.16, 5.8e-5 * 155.16, 0.15},
};

const Case RO4460G2_RO4725JXR[] = {
    {10558, "RO4460G2 Bondply", K, 0, 0, 293.15, 0.0067, 0.1},
    {10558, "RO4460G2 Bondply", MTE, 0, 2, 550, 4.3e-5, 0.15},
    {10560, "RO4533 laminate", RHO, 0, -1, 293, 1.8, 0.02},
    {10560, "RO4533 laminate", RHO, 0, -1, 561, 1.78, 0.02},
    {10560, "RO4533 laminate", DK, 0, 0, 5e9, 3.3, 0.02},
    {10560, "RO4533 laminate", DF, 0, 0, 1e10, 0.0025, 0.1},
    {10561, "RO4534 laminate", DK, 0, 0, 5e9, 3.4, 0.02},
    {10562, "RO4535 laminate", RHO, 0, -1, 293, 1.9, 0.02},
    {10562, "RO4535 laminate", DK, 0, 0, 5e9, 3.44, 0.02},
    {10563, "RO4725JXR laminates", RHO, 0, -1, 293, 1.27, 0.02},
    {10563, "RO4725JXR laminates", RHO, 0, -1, 561, 1.25, 0.02},
    {10563, "RO4725JXR laminates", K, 0, -1, 293.15, 0.0038, 0.1},
    {10563, "RO4725JXR laminates", MTE, 0, 1, 500, 1.9e-5, 0.15},
};

// RO4830 kind of thin hydrocarbon/ceramic laminates: permittivity 3.2
// to 3.3, through-thickness expansion about 1e-4 1/K in the thinnest
// dielectric; RO4835 kind 1.92 g/cm3, 0.66 W/(m-K); RO4730G3 kind 1.58
// g/cm3, 0.45 W/(m-K).
const Case RO4730G3_RO4835[] = {
    {10564, "RO4730G3 laminates", RHO, 0, -1, 293, 1.58, 0.02},
    {10564, "RO4730G3 laminates", RHO, 0, -1, 561, 1.55, 0.02},
    {10564, "RO4730G3 laminates", K, 0, -1, 293.15, 0.0045, 0.1},
    {10541, "RO4830 laminate", DK, 0, 0, 1e10, 3.24, 0.02},
    {10541, "RO4830 laminate", MTE, 1, 2, 400, 8.3e-5, 0.15},
    {10565, "RO4835 laminates", RHO, 0, -1, 293, 1.92, 0.02},
    {10565, "RO4835 laminates", RHO, 0, -1, 561, 1.89, 0.02},
    {10565, "RO4835 laminates", K, 0, -1, 293.15, 0.0066, 0.1},
};

// The thin RO4835T kind: 1.81 g/cm3, 0.52 W/(m-K), 6e-5 1/K through the
// thickness.
const Case RO4835T[] = {
    {10566, "RO4835T laminates", RHO, 0, -1, 293, 1.81, 0.02},
    {10566, "RO4835T laminates", RHO, 0, -1, 561, 1.77, 0.02},
    {10566, "RO4835T laminates", K, 0, 0, 293.15, 0.0052, 0.1},
    {10566, "RO4835T laminates", MTE, 4, 2, 500, 6.1e-5, 0.15},
};

// Glass microfiber reinforced PTFE laminates (the RT/duroid kind): 2.2
// g/cm3 at a permittivity of 2.2 to 2.33, about 2.5 % less dense at 100 C
// in the low-glass grade (1.8 % in the high-glass one); 0.20 to 0.22
// W/(m-K), about 0.96 J/(g-K); 2e-5 to 5e-5 1/K in the plane and 1.7e-4
// to 2.4e-4 through the thickness; in tension 1.0 to 1.3 GPa and 30 to 50
// MPa at room temperature, about 0.45 GPa and 20 to 35 MPa at 100 C.  The
// hollow-filled low-density grade about 1.4 g/cm3 and 0.33 W/(m-K); the
// ceramic-filled grade of permittivity 2.94 2.1 g/cm3, 0.6 W/(m-K),
// 0.93 J/(g-K) and 1.6e-5 1/K in the plane, 2.4e-5 through it, about 1.5 %
// less dense at 290 C.
const Case RT_DUROID[] = {
    {10567, "RT/duroid 5870", RHO, 0, -1, 293, 2.2, 0.02},
    {10567, "RT/duroid 5870", RHO, 0, -1, 373.16, 2.16, 0.02},
    {10567, "RT/duroid 5870", K, 0, 0, 293.15, 0.0022, 0.1},
    {10567, "RT/duroid 5870", CP, 0, -1, 293.15, 0.96 * 0.239, 0.05},
    {10567, "RT/duroid 5870", MTE, 0, 2, 350, 1.73e-4, 0.1},
    {10567, "RT/duroid 5870", E, 0, 0, 296, 1.3, 0.1},
    {10567, "RT/duroid 5870", UTS, 0, 0, 296, 50, 0.1},
    {10567, "RT/duroid 5870", UTS, 0, 0, 373, 34, 0.15},
    {10568, "RT/duroid 5880", RHO, 0, -1, 293, 2.2, 0.02},
    {10568, "RT/duroid 5880", RHO, 0, -1, 373.16, 2.145, 0.02},
    {10568, "RT/duroid 5880", K, 0, 0, 293.15, 0.002, 0.1},
    {10568, "RT/duroid 5880", DIF, 0, 0, 293.15, 0.002 / (2.2 * 0.96), 0.05},
    {10568, "RT/duroid 5880", MTE, 0, 0, 300, 3.1e-5, 0.15},
    {10568, "RT/duroid 5880", MTE, 0, 2, 350, 2.37e-4, 0.1},
    {10568, "RT/duroid 5880", E, 0, 0, 296, 1.07, 0.1},
    {10568, "RT/duroid 5880", E, 0, 0, 373, 0.45, 0.15},
    {10568, "RT/duroid 5880", UTS, 0, 0, 373, 20, 0.15},
    {10569, "RT/duroid 5880LZ", RHO, 0, -1, 293, 1.4, 0.02},
    {10569, "RT/duroid 5880LZ", RHO, 0, -1, 423.16, 1.375, 0.02},
    {10569, "RT/duroid 5880LZ", K, 0, 0, 293.15, 0.0033, 0.1},
    {10570, "RT/duroid 6002", RHO, 0, -1, 293, 2.1, 0.02},
    {10570, "RT/duroid 6002", RHO, 0, -1, 561, 2.069, 0.02},
    {10570, "RT/duroid 6002", K, 0, -1, 293.15, 0.006, 0.1},
    {10570, "RT/duroid 6002", CP, 0, -1, 293.15, 0.93 * 0.239, 0.05},
    {10570, "RT/duroid 6002", MTE, 0, 0, 400, 1.6e-5, 0.15},
    {10570, "RT/duroid 6002", MTE, 0, 2, 500, 2.4e-5, 0.15},
};

// The RO4003C's curve, measured by the microstrip differential phase
// length method, gives 3.65 at 10 GHz: above the 3.55 design value its
// sheet states for stripline circuits.
const Case RO3035_RO4003C[] = {
    {10531, "RO3035 laminate", RHO, 0, -1, 293, 2.1, 0.02},
    {10531, "RO3035 laminate", RHO, 0, -1, 561, 2.07, 0.02},
    {10531, "RO3035 laminate", DK, 0, 0, 1e10, 3.5, 0.02},
    {10531, "RO3035 laminate", DK, 1, 0, 1e10, 3.6, 0.02},
    {12268, "RO3203 laminate", RHO, 0, -1, 293, 2.1, 0.02},
    {12268, "RO3203 laminate", RHO, 0, -1, 561, 2.06, 0.02},
    {12268, "RO3203 laminate", CP, 0, -1, 293.15, 0.95 * 0.239, 0.05},
    {12269, "RO3206 laminate", RHO, 0, -1, 293, 2.7, 0.02},
    {12269, "RO3206 laminate", RHO, 0, -1, 561, 2.66, 0.02},
    {10555, "RO3210 laminate", RHO, 0, -1, 293, 3.0, 0.02},
    {10555, "RO3210 laminate", RHO, 0, -1, 561, 2.95, 0.02},
    {10555, "RO3210 laminate", MTE, 0, 0, 500, 1.3e-5, 0.15},
    {10536, "RO4003C laminate", RHO, 0, -1, 293, 1.79, 0.02},
    {10536, "RO4003C laminate", RHO, 0, -1, 591, 1.75, 0.02},
    {10536, "RO4003C laminate", K, 0, -1, 293.15, 0.0071, 0.1},
    {10536, "RO4003C laminate", P::FLEXURAL_STRENGTH, 0, -1, 293.15, 276, 0.1},
    {10536, "RO4003C laminate", MTE, 0, 2, 500, 4.6e-5, 0.15},
    {10536, "RO4003C laminate", DK, 0, 0, 1e10, 3.55, 0.02, Q, -1, "3.65 at 10 GHz by the microstrip method"},
};

}  // namespace

TEST(CircuitBoardsSubstratesP54_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  cb54::classFamily(54).expectAgreeing(CASES);
  cb54::classFamily(55).expectAgreeing(RO3000);
  cb54::classFamily(56).expectAgreeingUnsourced(RO3035_RO4003C);
  cb54::classFamily(57).expectAgreeing(RO4350B_LOPRO);
  cb54::classFamily(58).expectAgreeing(RO4450F);
  cb54::classFamily(59).expectAgreeing(RO4450T);
  cb54::classFamily(60).expectAgreeing(RO4460G2_RO4725JXR);
  cb54::classFamily(61).expectAgreeing(RO4730G3_RO4835);
  cb54::classFamily(62).expectAgreeing(RO4835T);
  cb54::classFamily(63).expectAgreeing(RT_DUROID);
}

TEST(CircuitBoardsSubstratesP54_HandbookValues, TheSourcesOwnDeviations) {
  cb54::classFamily(56).expectSourcesOwnOf(RO3035_RO4003C);
}

// Density falls and dL/L rises with temperature; the PTFE and hydrocarbon
// laminates' permittivity falls with frequency and the IsoClad 917's
// dissipation factor rises with it.  The MAGTREX 555's permittivity rises
// from 6.47 at 110 MHz to 6.72 at 5 GHz: the sheet's own curve, in-plane
// as measured, which its class test checks.
TEST(CircuitBoardsSubstratesP54_HandbookValues, CurvesRunTheirWay) {
  const auto& family = cb54::classFamily(54);
  EXPECT_LT(0, PolymerGradesTest::expectCurveTrends(family,
                                                     {{RHO, true, true}, {DLL, false, false}, {DK, true, true},
                                                      {DF, false, true}, {MTE, false, true}, {CTE, false, true}},
                                                     {{10532, DK, 0, 0}}));
  family.expectNonNegative({RHO, MTE, CTE, DK, DF, K, FM, CP, DIF});
}

// The RO3000 and RO4000 laminates' permittivities fall with frequency,
// by 2 % or less over the sheets' ranges (the RO4533 to RO4535 keep
// theirs), and their dissipation factors rise; the RO3003G2's specific
// heat rises with temperature.
TEST(CircuitBoardsSubstratesP54_HandbookValues, RogersCurvesRunTheirWay) {
  for (int part : {55, 56, 57, 58, 59, 60, 61, 62}) {
    const auto& family = cb54::classFamily(part);
    EXPECT_LT(0, PolymerGradesTest::expectCurveTrends(family, {{RHO, true, true},
                                                               {DLL, false, false},
                                                               {DK, true, true},
                                                               {DF, false, true},
                                                               {MTE, false, true},
                                                               {CTE, false, true},
                                                               {CP, false, true}}))
        << part;
    family.expectNonNegative({RHO, MTE, CTE, DK, DF, K, CP, DIF, P::ELASTIC_MODULUS});
  }
}

// The RT/duroid tension curves from 23 C to 100 C: the modulus and the
// strength fall, and so does the 5870's elongation, while the 5880's
// rises, from 6.0 to 7.2 % along X and 4.9 to 5.8 % along Y: the sheet's
// own values.
TEST(CircuitBoardsSubstratesP54_HandbookValues, RTDuroidCurvesRunTheirWay) {
  constexpr int EL = P::PERCENT_ELONGATION;
  const auto& family = cb54::classFamily(63);
  EXPECT_LT(0, PolymerGradesTest::expectCurveTrends(family,
                                                     {{RHO, true, true},
                                                      {DLL, false, false},
                                                      {MTE, false, true},
                                                      {CTE, false, true},
                                                      {E, true, true},
                                                      {UTS, true, true},
                                                      {EL, true, true}},
                                                     {{10568, EL, 0, 0}, {10568, EL, 0, 1}}));
  const FXArray<Material>& m = family.materials();
  int rising = 0;
  for (long i = 0; i < family.size(); ++i)
    if (m[(FXint)i].getUniqueID() == 10568)
      for (int o : {0, 1}) {
        const BlockOfData* d = DataTest::dataSet(m[(FXint)i], EL, 0, o);
        ASSERT_NE(nullptr, d) << o;
        HandbookCheck::Family::expectMonotone(m[(FXint)i], EL, 0, o, *d, false, 1e-3, NAN, true);
        ++rising;
      }
  EXPECT_EQ(2, rising);
}
