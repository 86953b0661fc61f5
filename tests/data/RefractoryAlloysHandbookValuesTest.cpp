// The refractory alloy data against well-established values of these
// alloys or their base metals: room temperature and one elevated
// temperature, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/RefractoryAlloysTestSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;

constexpr int EMIS = DefinePropNames::HEMI_TOTAL_EMISSIVITY;
constexpr int EL = DefinePropNames::PERCENT_ELONGATION;
constexpr int SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;
constexpr int SR = DefinePropNames::STRESS_RUPTURE;
constexpr int CRS = DefinePropNames::CREEP_STRENGTH;
constexpr int CRR = DefinePropNames::CREEP_RATE;
constexpr int CYS = DefinePropNames::COMP_YIELD_STRENGTH;
constexpr int CSSC = DefinePropNames::COMP_TRUE_STRESS_STRAIN;
constexpr int ST = DefinePropNames::SURFACE_TENSION;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f(DataTest::registeredOnly(RefractoryAlloysTest::classNames(0, 25)), 400,
                                       HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// The chromium melts near the ideal mixture of liquid Cr (6.28 g/cm3 at
// 2180 K), Fe (7.03 at 1811 K) and Ni (7.85 at 1728 K): Cr-40Fe about 6.59
// g/cm3 at 2006 K, Cr-43Ni 7.10 at 1710 K, Cr40Fe36Ni24 7.08 at 1723 K and
// Cr40Fe24Ni36 7.24 at 1635 K.  The solid chromium alloys: densities the
// weight-averaged ones of Cr 7.19, Fe 7.874, Ni 8.90, Mo 10.22 and W 19.3
// g/cm3; expansion about chromium's 6.2e-6/K at room temperature, less with
// Mo or W and more with Fe or Ni, a mean near 7.6e-6/K (Cr-20Mo) and
// 9.5e-6/K (Cr-35Fe-5Mo) to 1273 K.  Hf-3Zr: 12.9 g/cm3 and 5.9e-6/K at
// room temperature, the melt 12.0 g/cm3 at 2504 K, about 1.6e-6 ohm-m in
// the beta solid near 2400 K, 30 J/mol-K (0.040 cal/g-K) at 1500 K, an
// emittance near 0.32 at 2000 K and about 0.36 W/cm-K near its melting
// point.  Hf-20Ta-2Mo near hafnium's 0.22 W/cm-K at 477 K and 0.10 cm2/s at
// room temperature.  80Mn-20Cu about 7.5 g/cm3 and 1.7e-6 ohm-m, Mn-Ni
// alloys about 7.4-7.6 g/cm3 and 2.6-3.0e-5/K at room temperature.  Mo-30Cu: 9.7-9.8 g/cm3, 7.2e-6/K and about 1.95
// W/cm-K at room temperature, 1.8 W/cm-K at 873 K.  Mo-1.5Nb near
// molybdenum's 10.2 g/cm3, stress-relieved sheet about 850 MPa tensile
// strength at room temperature.  The Mo-Re alloys: 13.3 (44.5 Re) and 13.5
// g/cm3 (47.5 Re), Mo-47.5Re about 1100 MPa tensile strength at room
// temperature and 450 MPa at 1473 K, conducting about 0.36 W/cm-K at room
// temperature and 0.5 W/cm-K near 2000 K, expanding about 5.5e-6/K.
// TZM: 10.22 g/cm3, about 5.0-5.3e-6/K, 1.26 W/cm-K and 320 GPa at room
// temperature, 0.98 W/cm-K near 1273 K; its plate about 880 MPa tensile
// strength at room temperature; 0.06 cal/g-K (0.25 J/g-K) at room
// temperature.  TZC about 10.0 g/cm3.  Mo-V alloys between molybdenum
// (10.22 g/cm3, 4.8e-6/K) and vanadium (6.11, 8.4e-6/K): Mo-10.9V 9.52
// g/cm3 and 5.2e-6/K, Mo-29V 8.55 g/cm3.  Mo-30W 11.9 g/cm3, 4.9e-6/K,
// about 0.95 W/cm-K at room temperature.  Lanthana-strengthened molybdenum
// about 325 GPa and 800-850 MPa tensile strength at room temperature.  The
// Mn-Cu alloys about 7.3-7.4 g/cm3, 2.2-2.3e-5/K and 1.3-1.6e-6 ohm-m at
// room temperature.  The Mn-Cu-Ni alloys with 48 to 53 % Mn: 7.9-8.0
// g/cm3 and about 2.1e-5/K at room temperature, 2.2e-5/K on average to
// 1073 K.  Nb-2Cr the weight-averaged 8.54 g/cm3 of Nb 8.57 and Cr 7.19.
// C-103: 8.86 g/cm3, about 7.3e-6/K (niobium's) at room temperature and
// 8.1e-6/K on average to 2000 F, 0.30-0.42 W/cm-K, 90 GPa, an emittance
// near 0.19 at 1500 K, and recrystallized sheet about 400 MPa tensile and
// 296 MPa yield strength at room temperature and 185 MPa tensile strength
// at 2000 F.  Its specific heat, by the Kopp-Neumann rule from Nb 0.064
// and Hf 0.035 cal/g-K, near 0.061 cal/g-K; the source's 0.082 is kept.
// The niobium alloys: niobium's 15.2e-8 ohm-m at room temperature and
// about 59e-8 at 1600 K raised by the solutes (Nb-5Mo 16e-8, Nb-10Mo
// 17e-8), the densities the volume averages of their elements (Nb 8.57,
// Mo 10.22, V 6.11, Zr 6.51, Ta 16.65, Si 2.33 g/cm3), FS-85 10.61 g/cm3;
// expansion near niobium's 7.3e-6/K at room temperature, less with tantalum
// and tungsten; B-66 near 0.45 W/cm-K and the weight-averaged specific
// heats (Nb 0.064, Mo 0.060, V 0.117, Ta 0.033, W 0.032 cal/g-K);
// recrystallized FS-85 sheet about 585 MPa tensile and 460 MPa yield
// strength at room temperature.  NbTi47 about 68e-8 ohm-m at room
// temperature and the weight-averaged 0.092 cal/g-K of Nb and Ti 0.125;
// D-31, D-36, B-33, Nb-9.1W and C-129Y the volume-averaged densities of
// their elements (Ti 4.51, W 19.3, Hf 13.31 g/cm3); Nb-9.1W niobium's
// resistivity and about 4e-8 ohm-m for its 5 at. % W; recrystallized
// B-33 about 550 MPa and C-129Y sheet about 620 MPa tensile strength at
// room temperature.  The Nb-W alloys the volume-averaged densities of
// their elements, Cb-752 9.03 g/cm3 and about 585 MPa tensile strength at
// room temperature; F-48 the weight-averaged 0.0584 cal/g-K.  The Nb-Zr
// and Ta-Nb alloys the volume-averaged densities of their elements, Nb-1Zr
// 8.59 g/cm3, about 7.1e-6/K, 0.52 W/cm-K, niobium's 0.064 cal/g-K and
// 14.6e-8 ohm-m near room temperature, annealed about 275 MPa tensile
// strength.  The Ta-Mo alloys and Ta-2.5W the volume-averaged densities
// of Ta 16.65, Mo 10.22 and W 19.3 g/cm3 (Ta-5W too); Ta-2.5W about 360
// MPa tensile strength at room temperature.  Ta-10W: 16.9 g/cm3, about
// 6.4e-6/K at room temperature and a mean of 6.9e-6/K to 1273 K (tantalum's
// 6.5e-6 and 7.0e-6, less with tungsten), 0.54 W/cm-K, 0.22 cm2/s and 205
// GPa near room temperature, tantalum's 0.156 J/g-K (0.0373 cal/g-K) at
// 1500 K and its emittance near 0.24 at 2000 K, about 60e-8 ohm-m at 1500 K
// (tantalum's 54e-8 and the tungsten's share); annealed sheet about 560 MPa
// and 90 % cold worked sheet about 1000 MPa tensile strength at room
// temperature.  Ta-20W the volume-averaged 17.12 g/cm3.  The Ta-W-Mo alloys
// and T-222 the volume-averaged densities of their elements; T-111 16.7
// g/cm3, about 6.9e-6/K on average to 1273 K, 0.45 W/cm-K, tantalum's 0.14
// J/g-K (0.0335 cal/g-K) and 200 GPa at room temperature, recrystallized
// sheet about 620 MPa tensile and 480 MPa yield strength.  The vanadium
// alloys' densities are the volume averages of V 6.11, Al 2.70, Cr 7.19,
// Fe 7.874, Mo 10.22 and Nb 8.57 g/cm3; the estimates stated for them are
// 3 to 5 % lower throughout, as an average with about 5.8 g/cm3 for
// vanadium gives, and are kept as stated.  Annealed V-2.7Al about
// vanadium's 270 MPa tensile strength at room temperature.  The V-Ta,
// V-Ti and V-Cr-Ti alloys the volume averages of their elements (Ta 16.65,
// Ti 4.51 g/cm3), their stated estimates 3 to 5 % lower in the same way;
// V-5Cr-5Ti 6.05 g/cm3, about 0.31 W/cm-K, vanadium's 0.49 J/g-K (0.117
// cal/g-K) and 127 GPa at room temperature.  V-15Cr-5Ti and the W-Cu
// composites the volume averages of their elements (Cu 8.96 g/cm3); W-10Cu
// about 6.5e-6/K and 1.9 W/cm-K, W-20Cu 8.3e-6/K and 2.0 W/cm-K, W-40Cu
// 11e-6/K at room temperature.  The tungsten alloys: W-2Mo, W-15Mo and
// W-0.6Nb the volume averages of their elements (18.96, 17.03 and 19.16
// g/cm3); the heavy alloys near 0.9
// W/cm-K, Anviloy 17.0 g/cm3 and about 5.3e-6/K at room temperature.
// Zircaloy-2: 6.55 g/cm3, about 13.5 W/m-K at room temperature rising to
// 21 W/m-K at 1000 K, 0.286 J/g-K (0.0685 cal/g-K), 0.071 cm2/s, 74e-8
// ohm-m and 99.3 GPa at room temperature; annealed sheet about 470 MPa
// tensile and 310 MPa yield strength with 25 % elongation; bare metal
// emitting about 0.33 near 1000 K.  Zircaloy-4 6.56 g/cm3 (the 6.63
// stated for its density curve is 1 % above) with Zircaloy-2's
// conductivity, specific heat and diffusivity and 99.3 GPa; Zr-1.24Cr near
// zirconium's 97 GPa; Zr-1Nb about 18 W/m-K and 0.275 J/g-K, Zr-1.5Nb about
// 18.5 W/m-K, Zr-2.5Nb 6.55 g/cm3, about 17 W/m-K and 96 GPa at room
// temperature; Zr-1Sn near zirconium's 6.52 g/cm3 and 5.7e-6/K, Zr-3Sn and
// Zr-5Sn about 6.53 and 6.54 g/cm3 and 6.0e-6/K (the quoted Zr-7Sn's 6.7e-6
// lies 12 % above); the Zr-Ni-Al-Nb melt near 6.4 g/cm3 and 1.46 N/m at its
// liquidus, as zirconium-rich glass-forming melts are.
const Case CASES[] = {
    {16351, "Cr - 40 Fe (wt %)", RHO, 1, -1, 2006, 6.59, 0.03},
    {16347, "Cr - 43 Ni (wt %)", RHO, 1, -1, 1710, 7.10, 0.03},
    {17526, "CC(Cr40Fe36Ni24)CC", RHO, 1, -1, 1723, 7.08, 0.03},
    {17527, "CC(Cr40Fe24Ni36)CC", RHO, 1, -1, 1635, 7.24, 0.03},
    {9034, "Cr - 20 Mo (wt %)", RHO, 0, -1, 293, 7.64, 0.02},
    {9034, "Cr - 20 Mo (wt %)", CTE, 0, -1, 293, 6.0e-6, 0.15},
    {9034, "Cr - 20 Mo (wt %)", MTE, 0, -1, 1273, 7.6e-6, 0.15},
    {9032, "Cr - 10 Ni (wt %)", RHO, 0, -1, 293, 7.33, 0.02},
    {9032, "Cr - 10 Ni (wt %)", CTE, 0, -1, 293, 6.8e-6, 0.15},
    {9038, "Cr - 35 W (wt %)", RHO, 0, -1, 293, 9.21, 0.02},
    {9038, "Cr - 35 W (wt %)", CTE, 0, -1, 293, 5.6e-6, 0.15},
    {9033, "Cr - 15 Fe - 25 Mo (wt %)", RHO, 0, -1, 293, 7.88, 0.02},
    {9035, "Cr - 25 Fe - 15 Mo (wt %)", RHO, 0, -1, 293, 7.70, 0.02},
    {9036, "Cr - 30 Fe - 10 Mo (wt %)", RHO, 0, -1, 293, 7.61, 0.02},
    {9037, "Cr - 35 Fe - 5 Mo (wt %)", RHO, 0, -1, 293, 7.53, 0.02},
    {9037, "Cr - 35 Fe - 5 Mo (wt %)", CTE, 0, -1, 293, 7.6e-6, 0.15},
    {9037, "Cr - 35 Fe - 5 Mo (wt %)", MTE, 0, -1, 1273, 9.5e-6, 0.15},
    {2298, "Hf - 3 Zr (wt %)", RHO, 0, -1, 293, 12.9, 0.02},
    {2298, "Hf - 3 Zr (wt %)", CTE, 0, -1, 293, 5.9e-6, 0.10},
    {2298, "Hf - 3 Zr (wt %)", RHO, 1, -1, 2504, 12.0, 0.02},
    {2298, "Hf - 3 Zr (wt %)", RES, 0, 1, 2400, 1.6e-6, 0.10},
    {2298, "Hf - 3 Zr (wt %)", CP, 0, 0, 1500, 0.040, 0.10},
    {2298, "Hf - 3 Zr (wt %)", EMIS, 0, -1, 2000, 0.32, 0.10},
    {2298, "Hf - 3 Zr (wt %)", K, 0, -1, 2400, 0.36, 0.10},
    {2299, "Hf - 20 Ta - 2 Mo (wt %)", K, 0, -1, 477, 0.22, 0.10},
    {2299, "Hf - 20 Ta - 2 Mo (wt %)", DIF, 0, -1, 293, 0.10, 0.15},
    {2302, "Mo - 30 Cu (wt %)", RHO, 0, -1, 293, 9.75, 0.02},
    {2302, "Mo - 30 Cu (wt %)", CTE, 0, -1, 293, 7.2e-6, 0.10},
    {2302, "Mo - 30 Cu (wt %)", K, 0, -1, 293, 1.95, 0.10},
    {2302, "Mo - 30 Cu (wt %)", K, 0, -1, 873, 1.8, 0.10},
    {9774, "Mo - 1.5 Nb (wt %)", RHO, 0, -1, 293.15, 10.2, 0.02},
    {9774, "Mo - 1.5 Nb (wt %)", UTS, 0, 0, 293, 850, 0.10},
    {2303, "Mo - 44.5 Re (wt %)", RHO, 0, -1, 293, 13.3, 0.02},
    {2304, "Mo - 47.5 Re (wt %)", RHO, 0, -1, 293, 13.5, 0.02},
    {2304, "Mo - 47.5 Re (wt %)", MTE, 0, -1, 293, 5.5e-6, 0.10},
    {2304, "Mo - 47.5 Re (wt %)", UTS, 0, -1, 293, 1100, 0.10},
    {2304, "Mo - 47.5 Re (wt %)", UTS, 0, -1, 1473, 450, 0.15},
    {2304, "Mo - 47.5 Re (wt %)", K, 0, -1, 293, 0.36, 0.10},
    {2304, "Mo - 47.5 Re (wt %)", K, 0, -1, 2000, 0.51, 0.10},
    {2300, "TZM", RHO, 0, -1, 293, 10.22, 0.02},
    {2300, "TZM", CTE, 0, -1, 293, 5.2e-6, 0.10},
    {2300, "TZM", K, 0, 0, 293, 1.26, 0.05},
    {2300, "TZM", K, 0, 0, 1273, 0.98, 0.08},
    {2300, "TZM", E, 0, 0, 293, 320, 0.05},
    {2300, "TZM", CP, 0, -1, 293, 0.060, 0.05},
    {2300, "TZM", UTS, 0, 1, 293, 880, 0.10},
    {9775, "TZC", RHO, 0, -1, 293.15, 10.0, 0.02},
    {2305, "Mo - 10.9 V (wt %)", RHO, 0, -1, 293, 9.52, 0.02},
    {2305, "Mo - 10.9 V (wt %)", CTE, 0, -1, 293, 5.2e-6, 0.10},
    {2308, "Mo - 29 V (wt %)", RHO, 0, -1, 293, 8.55, 0.02},
    {10261, "Mo - 30 W (wt %)", RHO, 0, -1, 293, 11.9, 0.02},
    {10261, "Mo - 30 W (wt %)", CTE, 0, -1, 293, 4.9e-6, 0.10},
    {10261, "Mo - 30 W (wt %)", K, 0, -1, 293, 0.95, 0.10},
    {2301, "ODS Mo (CC(La2O3)CC)", E, 0, 1, 293, 325, 0.05},
    {2301, "ODS Mo (CC(La2O3)CC)", UTS, 0, 1, 293, 830, 0.10},
    {9155, "94 Mn - 6 Cu (wt %)", RHO, 0, -1, 293, 7.29, 0.02},
    {9155, "94 Mn - 6 Cu (wt %)", MTE, 0, -1, 293, 2.2e-5, 0.10},
    {9153, "84 Mn - 16 Cu (wt %)", CTE, 0, -1, 293, 2.3e-5, 0.10},
    {9154, "89 Mn - 11 Cu (wt %)", RES, 0, -1, 293, 1.45e-6, 0.10},
    {9152, "80 Mn - 20 Cu (wt %)", RHO, 0, -1, 293, 7.52, 0.02},
    {9152, "80 Mn - 20 Cu (wt %)", RES, 0, -1, 293, 1.7e-6, 0.10},
    {9156, "52 Mn - 48 Cu (wt %)", MTE, 0, -1, 1073, 2.1e-5, 0.15},
    {9183, "90 Mn - 10 Ni (wt %)", RHO, 0, -1, 293, 7.36, 0.02},
    {9183, "90 Mn - 10 Ni (wt %)", CTE, 0, -1, 293, 2.6e-5, 0.10},
    {9187, "70 Mn - 30 Ni (wt %)", RHO, 0, -1, 293, 7.67, 0.02},
    {9135, "53 Mn - 41 Cu - 6 Ni (wt %)", RHO, 0, -1, 293, 7.93, 0.02},
    {9135, "53 Mn - 41 Cu - 6 Ni (wt %)", CTE, 0, -1, 293, 2.1e-5, 0.10},
    {9133, "50 Mn - 45 Cu - 5 Ni (wt %)", MTE, 0, -1, 1073, 2.2e-5, 0.15},
    {9168, "50 Mn - 5 Cu - 45 Ni (wt %)", RHO, 0, -1, 293, 7.97, 0.02},
    {9169, "48 Mn - 9 Cu - 43 Ni (wt %)", RHO, 0, -1, 293, 8.00, 0.02},
    {18992, "Nb - 2 Cr (wt %)", RHO, 0, -1, 293.15, 8.54, 0.02},
    {2318, "Nb - 10 Hf - 1 Ti (wt %) (C-103)", RHO, 0, -1, 293, 8.86, 0.01},
    {2318, "Nb - 10 Hf - 1 Ti (wt %) (C-103)", CTE, 0, -1, 293, 7.3e-6, 0.10},
    {2318, "Nb - 10 Hf - 1 Ti (wt %) (C-103)", MTE, 0, -1, 1366, 8.1e-6, 0.10},
    {2318, "Nb - 10 Hf - 1 Ti (wt %) (C-103)", K, 0, -1, 293, 0.35, 0.20},
    {2318, "Nb - 10 Hf - 1 Ti (wt %) (C-103)", E, 0, -1, 293, 90, 0.05},
    {2318, "Nb - 10 Hf - 1 Ti (wt %) (C-103)", EMIS, 0, -1, 1500, 0.19, 0.15},
    {2318, "Nb - 10 Hf - 1 Ti (wt %) (C-103)", UTS, 0, -1, 293, 400, 0.10},
    {2318, "Nb - 10 Hf - 1 Ti (wt %) (C-103)", YS, 0, -1, 293, 296, 0.10},
    {2318, "Nb - 10 Hf - 1 Ti (wt %) (C-103)", UTS, 0, -1, 1366, 185, 0.15},
    {2318, "Nb - 10 Hf - 1 Ti (wt %) (C-103)", CP, 0, -1, 293.15, 0.061, 0.10, S},
    {2315, "Nb - 5 Mo (at %)", RES, 0, -1, 293, 1.6e-7, 0.10},
    {2316, "Nb - 10 Mo (at %)", RES, 0, -1, 293, 1.7e-7, 0.10},
    {2316, "Nb - 10 Mo (at %)", RES, 0, -1, 1600, 6.1e-7, 0.10},
    {2316, "Nb - 10 Mo (at %)", RHO, 0, -1, 293.15, 8.72, 0.02},
    {2317, "Nb - 2.48 Mo - 2.36 Zr (at %)", RHO, 0, -1, 293.15, 8.55, 0.02},
    {3399, "Nb - 5 Mo - 5 V - 1 Zr (wt %)", RHO, 0, -1, 293, 8.44, 0.02},
    {3399, "Nb - 5 Mo - 5 V - 1 Zr (wt %)", CTE, 0, -1, 293, 7.0e-6, 0.10},
    {3399, "Nb - 5 Mo - 5 V - 1 Zr (wt %)", CP, 0, -1, 293, 0.066, 0.10},
    {3399, "Nb - 5 Mo - 5 V - 1 Zr (wt %)", K, 0, -1, 293, 0.45, 0.15},
    {2312, "Nb - 0.38 Si (wt %)", RHO, 0, -1, 293.15, 8.48, 0.02},
    {9791, "Nb - 32 Ta - 1 Zr (wt %) (FS-82)", RHO, 0, 0, 293, 10.1, 0.02},
    {9791, "Nb - 32 Ta - 1 Zr (wt %) (FS-82)", CTE, 0, 0, 293, 7.0e-6, 0.10},
    {2321, "Nb - 28 Ta - 10 W - 1 Zr (wt %) (FS-85)", RHO, 0, -1, 293, 10.61, 0.01},
    {2321, "Nb - 28 Ta - 10 W - 1 Zr (wt %) (FS-85)", CTE, 0, -1, 293, 6.7e-6, 0.10},
    {2321, "Nb - 28 Ta - 10 W - 1 Zr (wt %) (FS-85)", CP, 0, -1, 293, 0.0513, 0.10},
    {2321, "Nb - 28 Ta - 10 W - 1 Zr (wt %) (FS-85)", UTS, 0, -1, 293, 585, 0.10},
    {2321, "Nb - 28 Ta - 10 W - 1 Zr (wt %) (FS-85)", YS, 0, -1, 293, 460, 0.10},
    {17384, "Nb - 47 Ti (wt %)", RES, 0, -1, 290, 6.8e-7, 0.15},
    {17384, "Nb - 47 Ti (wt %)", CP, 0, -1, 293, 0.092, 0.10},
    {9792, "Nb - 10 Ti - 10 Mo (wt %) (D-31)", RHO, 0, -1, 293.15, 7.98, 0.02},
    {3401, "Nb - 10 Ti - 5 Zr (wt %) (D-36)", RHO, 0, -1, 293, 7.75, 0.02},
    {3401, "Nb - 10 Ti - 5 Zr (wt %) (D-36)", CP, 0, -1, 293, 0.0697, 0.10},
    {9760, "Nb - 5 V (wt %) (B-33)", RHO, 0, -1, 293, 8.40, 0.02},
    {9760, "Nb - 5 V (wt %) (B-33)", MTE, 0, -1, 293, 7.3e-6, 0.10},
    {9760, "Nb - 5 V (wt %) (B-33)", UTS, 0, -1, 293, 550, 0.10},
    {2314, "Nb - 9.1 W (wt %)", RHO, 0, -1, 293.15, 9.03, 0.02},
    {2314, "Nb - 9.1 W (wt %)", RES, 0, -1, 293, 1.95e-7, 0.10},
    {2319, "Nb - 10 W - 10 Hf (wt %) (C-129Y)", RHO, 0, -1, 293.15, 9.43, 0.01},
    {2319, "Nb - 10 W - 10 Hf (wt %) (C-129Y)", UTS, 1, 0, 293, 620, 0.10},
    {9758, "Nb - 10 W - 10 Ta (wt %) (SCb-291)", RHO, 0, -1, 293.15, 9.57, 0.02},
    {9793, "Nb - 5 W - 1 Zr (wt %) (AS-55)", RHO, 0, -1, 293.15, 8.80, 0.02},
    {3398, "Nb - 10 W - 1 Zr (wt %)", RHO, 0, -1, 293, 9.04, 0.02},
    {3398, "Nb - 10 W - 1 Zr (wt %)", CTE, 0, -1, 293, 7.0e-6, 0.10},
    {3398, "Nb - 10 W - 1 Zr (wt %)", CP, 0, -1, 293, 0.0603, 0.10},
    {2320, "Nb - 10 W - 2.5 Zr (wt %) (Cb-752)", RHO, 0, -1, 293, 9.03, 0.01},
    {2320, "Nb - 10 W - 2.5 Zr (wt %) (Cb-752)", UTS, 0, 0, 293, 585, 0.10},
    {3400, "Nb - 10 W - 5 Zr (wt %)", RHO, 0, -1, 293, 8.99, 0.02},
    {3402, "Nb - 15 W - 5 Mo - 1 Zr (wt %)", RHO, 0, -1, 293, 9.43, 0.02},
    {3402, "Nb - 15 W - 5 Mo - 1 Zr (wt %)", CTE, 0, -1, 293, 6.8e-6, 0.10},
    {3402, "Nb - 15 W - 5 Mo - 1 Zr (wt %)", CP, 0, -1, 293, 0.0584, 0.10},
    {9795, "Nb - 15 W - 5 Mo - 5 Ti - 1 Zr (wt %)", RHO, 0, -1, 293.15, 8.96, 0.03},
    {9796, "Nb - 20 W - 1 Zr (wt %)", RHO, 0, -1, 293.15, 9.61, 0.01},
    {9797, "Nb - 20 W - 10 Ti - 6 Mo (wt %)", RHO, 0, -1, 293.15, 8.84, 0.02},
    {9270, "Nb - 0.5 Zr (wt %)", RHO, 0, -1, 293.15, 8.56, 0.01},
    {2313, "Nb - 1 Zr (wt %) (F-80)", RHO, 0, -1, 293, 8.59, 0.01},
    {2313, "Nb - 1 Zr (wt %) (F-80)", CTE, 0, -1, 293, 7.1e-6, 0.10},
    {2313, "Nb - 1 Zr (wt %) (F-80)", K, 0, -1, 293, 0.52, 0.10},
    {2313, "Nb - 1 Zr (wt %) (F-80)", CP, 0, -1, 293, 0.064, 0.05},
    {2313, "Nb - 1 Zr (wt %) (F-80)", RES, 0, -1, 273, 1.46e-7, 0.10},
    {2313, "Nb - 1 Zr (wt %) (F-80)", UTS, 0, 0, 293, 275, 0.10},
    {18993, "Nb - 3 Zr (wt %)", RHO, 0, -1, 293.15, 8.49, 0.01},
    {9790, "Nb - 5 Zr (wt %) (D-14)", RHO, 0, -1, 293, 8.44, 0.02},
    {10262, "Ta - 30 Nb - 7.5 V (wt %)", RHO, 0, -1, 293, 11.77, 0.02},
    {2325, "Ta - 40 Nb (wt %)", RHO, 0, -1, 293.15, 12.09, 0.01},
    {18982, "Ta - 2.5 Mo (wt %)", RHO, 0, -1, 293.15, 16.39, 0.02},
    {18985, "Ta - 10 Mo (wt %)", RHO, 0, -1, 293.15, 15.67, 0.02},
    {2322, "Ta - 2.5 W (wt %)", RHO, 0, -1, 293.15, 16.70, 0.01},
    {2322, "Ta - 2.5 W (wt %)", UTS, 0, -1, 293, 360, 0.10},
    {2323, "Ta - 5 W (wt %)", RHO, 0, -1, 293.15, 16.77, 0.01},
    {2324, "Ta - 10 W (wt %)", RHO, 0, -1, 293, 16.9, 0.01},
    {2324, "Ta - 10 W (wt %)", CTE, 0, -1, 293, 6.4e-6, 0.10},
    {2324, "Ta - 10 W (wt %)", MTE, 0, -1, 1273, 6.9e-6, 0.10},
    {2324, "Ta - 10 W (wt %)", K, 0, -1, 477, 0.54, 0.10},
    {2324, "Ta - 10 W (wt %)", DIF, 0, -1, 293, 0.22, 0.10},
    {2324, "Ta - 10 W (wt %)", E, 0, -1, 293, 205, 0.05},
    {2324, "Ta - 10 W (wt %)", CP, 0, -1, 1500, 0.0373, 0.08},
    {2324, "Ta - 10 W (wt %)", EMIS, 0, -1, 2000, 0.24, 0.15},
    {2324, "Ta - 10 W (wt %)", RES, 0, -1, 1500, 6.0e-7, 0.10},
    {2324, "Ta - 10 W (wt %)", UTS, 1, 0, 293, 560, 0.10},
    {2324, "Ta - 10 W (wt %)", UTS, 1, 1, 293, 1000, 0.10},
    {18986, "Ta - 20 W (wt %)", RHO, 0, -1, 293.15, 17.12, 0.01},
    {18978, "Ta - 5 W - 2.5 Mo (wt %)", RHO, 0, -1, 293.15, 16.50, 0.01},
    {18987, "Ta - 5 W - 5 Mo (wt %)", RHO, 0, -1, 293.15, 16.25, 0.01},
    {18981, "Ta - 5 W - 2.5 Mo - 0.5 Zr - 0.07 C (wt %)", RHO, 0, -1, 293.15, 16.31, 0.01},
    {18988, "Ta - 7.5 W - 2.5 Mo (wt %)", RHO, 0, -1, 293.15, 16.56, 0.01},
    {2326, "Ta - 8 W - 2 Hf (wt %) (T-111)", RHO, 0, -1, 293, 16.7, 0.01},
    {2326, "Ta - 8 W - 2 Hf (wt %) (T-111)", MTE, 0, -1, 1273, 6.9e-6, 0.10},
    {2326, "Ta - 8 W - 2 Hf (wt %) (T-111)", K, 0, -1, 293, 0.45, 0.15},
    {2326, "Ta - 8 W - 2 Hf (wt %) (T-111)", CP, 0, -1, 293, 0.0335, 0.05},
    {2326, "Ta - 8 W - 2 Hf (wt %) (T-111)", E, 0, -1, 293, 200, 0.05},
    {2326, "Ta - 8 W - 2 Hf (wt %) (T-111)", UTS, 1, -1, 293, 620, 0.10},
    {2326, "Ta - 8 W - 2 Hf (wt %) (T-111)", YS, 1, -1, 293, 480, 0.10},
    {18979, "Ta - 10 W - 2.5 Hf (wt %) (T-222)", RHO, 0, -1, 293.15, 16.78, 0.01},
    {18980, "Ta - 10 W - 2.5 Mo (wt %)", RHO, 0, -1, 293.15, 16.62, 0.01},
    {2327, "V - 2.7 Al (wt %)", RHO, 0, -1, 293.15, 5.91, 0.025, S},
    {2327, "V - 2.7 Al (wt %)", UTS, 0, -1, 293, 270, 0.10},
    {2328, "V - 5.7 Al (wt %)", RHO, 0, -1, 293.15, 5.70, 0.025, S},
    {2329, "V - 8 Al (wt %)", RHO, 0, -1, 293.15, 5.55, 0.025, S},
    {2330, "V - 11.7 Al (wt %)", RHO, 0, -1, 293.15, 5.32, 0.025, S},
    {2331, "V - 4.7 Cr (wt %)", RHO, 0, -1, 293.15, 6.15, 0.025, S},
    {2332, "V - 15.1 Cr (wt %)", RHO, 0, -1, 293.15, 6.25, 0.025, S},
    {2333, "V - 5.2 Fe (wt %)", RHO, 0, -1, 293.15, 6.18, 0.025, S},
    {2334, "V - 11 Fe (wt %)", RHO, 0, -1, 293.15, 6.26, 0.025, S},
    {2335, "V - 16.2 Fe (wt %)", RHO, 0, -1, 293.15, 6.34, 0.025, S},
    {2336, "V - 9 Mo (wt %)", RHO, 0, -1, 293.15, 6.34, 0.025, S},
    {2337, "V - 16.5 Mo (wt %)", RHO, 0, -1, 293.15, 6.54, 0.025, S},
    {2338, "V - 25.2 Mo (wt %)", RHO, 0, -1, 293.15, 6.80, 0.025, S},
    {2339, "V - 10.8 Nb (wt %)", RHO, 0, -1, 293.15, 6.31, 0.025, S},
    {2340, "V - 19.6 Nb (wt %)", RHO, 0, -1, 293.15, 6.47, 0.025, S},
    {2341, "V - 49.4 Nb (wt %)", RHO, 0, -1, 293.15, 7.12, 0.025, S},
    {2342, "V - 22.6 Ta (wt %)", RHO, 0, -1, 293.15, 7.13, 0.025, S},
    {2343, "V - 35.9 Ta (wt %)", RHO, 0, -1, 293.15, 7.91, 0.025, S},
    {2344, "V - 46.4 Ta (wt %)", RHO, 0, -1, 293.15, 8.65, 0.025, S},
    {2345, "V - 63.4 Ta (wt %)", RHO, 0, -1, 293.15, 10.21, 0.025, S},
    {2346, "V - 4.7 Ti (wt %)", RHO, 0, -1, 293.15, 6.01, 0.025, S},
    {2347, "V - 9.4 Ti (wt %)", RHO, 0, -1, 293.15, 5.91, 0.025, S},
    {2348, "V - 14.2 Ti (wt %)", RHO, 0, -1, 293.15, 5.82, 0.025, S},
    {2349, "V - 20 Ti (wt %)", RHO, 0, -1, 293.15, 5.71, 0.025, S},
    {2350, "V - 4 Cr - 4 Ti (wt %)", RHO, 0, -1, 293.15, 6.06, 0.025, S},
    {16304, "V - 5 Cr - 5 Ti (wt %)", RHO, 0, -1, 293, 6.05, 0.01},
    {16304, "V - 5 Cr - 5 Ti (wt %)", K, 0, -1, 293, 0.31, 0.10},
    {16304, "V - 5 Cr - 5 Ti (wt %)", CP, 0, -1, 293, 0.117, 0.05},
    {16304, "V - 5 Cr - 5 Ti (wt %)", E, 0, -1, 293, 127, 0.05},
    {2351, "V - 15 Cr - 5 Ti (wt %)", RHO, 0, -1, 293, 6.14, 0.01},
    {2356, "W - 10 Cu (wt %)", RHO, 0, -1, 293, 17.30, 0.01},
    {2356, "W - 10 Cu (wt %)", CTE, 0, -1, 293, 6.5e-6, 0.10},
    {2356, "W - 10 Cu (wt %)", K, 0, -1, 293, 1.9, 0.10},
    {2357, "W - 20 Cu (wt %)", RHO, 0, -1, 293, 15.68, 0.01},
    {2357, "W - 20 Cu (wt %)", CTE, 0, -1, 293, 8.3e-6, 0.10},
    {2357, "W - 20 Cu (wt %)", K, 0, -1, 293, 2.0, 0.10},
    {9031, "W - 40 Cu (wt %)", RHO, 0, -1, 293, 13.20, 0.01},
    {9031, "W - 40 Cu (wt %)", CTE, 0, -1, 293, 11.0e-6, 0.10},
    {9787, "W - 2 Mo (wt %)", RHO, 0, -1, 293.15, 18.96, 0.01},
    {9788, "W - 15 Mo (wt %)", RHO, 0, -1, 293.15, 17.03, 0.01},
    {9786, "W - 0.6 Nb (wt %)", RHO, 0, -1, 293.15, 19.16, 0.01},
    {2360, "W - 6 Ni - 4 Cu (wt %)", K, 0, -1, 293, 0.9, 0.10},
    {2364, "W - 4 Mo - 4 Ni - 2 Fe (wt %) (Anviloy)", RHO, 0, -1, 293, 17.0, 0.01},
    {2364, "W - 4 Mo - 4 Ni - 2 Fe (wt %) (Anviloy)", MTE, 0, -1, 400, 5.4e-6, 0.10},
    {2366, "W - 3 Ni - 2 Fe (wt %)", RHO, 0, -1, 293.15, 18.1, 0.01},
    {2366, "W - 3 Ni - 2 Fe (wt %)", E, 0, -1, 293, 360, 0.05},
    {2366, "W - 3 Ni - 2 Fe (wt %)", E, 0, -1, 1000, 335, 0.05},
    {2368, "W - 6 Ni - 3 Fe (wt %)", E, 0, -1, 293, 340, 0.10},
    {2368, "W - 6 Ni - 3 Fe (wt %)", E, 0, -1, 1000, 310, 0.10},
    {2369, "W - 7 Ni - 3 Fe (wt %)", RHO, 0, -1, 293.15, 17.1, 0.01},
    {2370, "W - 10 Ni - 5 Fe (wt %)", E, 0, -1, 293, 300, 0.10},
    {3362, "W - 5 Ni - 2 Fe (wt %)", UTS, 0, -1, 293, 1100, 0.10},
    {3362, "W - 5 Ni - 2 Fe (wt %)", UTS, 0, -1, 813, 700, 0.15},
    {9789, "W - 3 Re (wt %)", RHO, 0, -1, 293.15, 19.4, 0.01},
    {9789, "W - 3 Re (wt %)", RES, 0, -1, 293, 1.0e-7, 0.10},
    {9789, "W - 3 Re (wt %)", RES, 0, -1, 3000, 9.6e-7, 0.10},
    {9789, "W - 3 Re (wt %)", CP, 0, -1, 1500, 0.036, 0.05},
    {9789, "W - 3 Re (wt %)", EMIS, 0, -1, 2000, 0.24, 0.10},
    {17436, "W - 4 Re (wt %)", K, 0, -1, 2500, 0.90, 0.10},
    {2372, "W - 5 Re (wt %)", RES, 0, -1, 293, 1.2e-7, 0.15},
    {2372, "W - 5 Re (wt %)", RES, 0, -1, 2500, 8.2e-7, 0.10},
    {2372, "W - 5 Re (wt %)", K, 0, -1, 1273, 0.90, 0.10},
    {2372, "W - 5 Re (wt %)", EMIS, 0, -1, 3000, 0.31, 0.10},
    {2373, "W - 22 Re (wt %)", RES, 0, -1, 293, 2.8e-7, 0.15},
    {2374, "W - 25 Re (wt %)", RHO, 0, -1, 293, 19.7, 0.01},
    {2374, "W - 25 Re (wt %)", K, 0, -1, 293, 0.60, 0.10},
    {2374, "W - 25 Re (wt %)", CP, 0, -1, 293, 0.032, 0.05},
    {2374, "W - 25 Re (wt %)", UTS, 0, -1, 293, 1400, 0.10},
    {2375, "W - 27 Re (wt %)", RES, 0, -1, 293, 2.8e-7, 0.15},
    {17437, "W - 31 Re (wt %)", K, 0, -1, 3000, 0.82, 0.10},
    {9519, "W - 20 Ta - 12 Mo (wt %)", UTS, 0, -1, 1650, 460, 0.15},
    {9785, "W - 2 CC(ThO2)CC (wt %)", RHO, 0, -1, 293.15, 18.9, 0.01},
    {9785, "W - 2 CC(ThO2)CC (wt %)", UTS, 0, -1, 2000, 230, 0.15},
    {9039, "Zr - 0.14 Hf (wt %)", K, 0, -1, 293, 0.227, 0.05},
    {9039, "Zr - 0.14 Hf (wt %)", RES, 0, -1, 293, 4.2e-7, 0.10, Q},
    {9040, "Zr - 1 Hf (wt %)", K, 0, -1, 600, 0.205, 0.05},
    {2377, "Zr 702", RHO, 0, -1, 293, 6.51, 0.01},
    {2377, "Zr 702", MTE, 0, -1, 800, 6.5e-6, 0.10},
    {2377, "Zr 702", CP, 0, -1, 298, 0.0671, 0.03},
    {2377, "Zr 702", E, 0, -1, 293, 99.3, 0.03},
    {2377, "Zr 702", UTS, 0, -1, 293, 430, 0.10},
    {2377, "Zr 702", YS, 0, -1, 293, 300, 0.15},
    {2378, "Zr 705", E, 0, -1, 293, 94.8, 0.03},
    {2378, "Zr 705", UTS, 0, -1, 293, 552, 0.10},
    {2379, "Zircaloy-2", RHO, 0, -1, 293, 6.55, 0.01},
    {2379, "Zircaloy-2", K, 0, -1, 300, 0.135, 0.05},
    {2379, "Zircaloy-2", K, 0, -1, 1000, 0.21, 0.05},
    {2379, "Zircaloy-2", CP, 0, -1, 300, 0.0685, 0.03},
    {2379, "Zircaloy-2", DIF, 0, 2, 293, 0.071, 0.05},
    {2379, "Zircaloy-2", RES, 0, -1, 293, 7.4e-7, 0.10},
    {2379, "Zircaloy-2", E, 0, -1, 293, 99.3, 0.03},
    {2379, "Zircaloy-2", UTS, 0, -1, 293, 470, 0.10},
    {2379, "Zircaloy-2", YS, 0, -1, 293, 310, 0.10},
    {2379, "Zircaloy-2", EL, 0, -1, 293, 25, 0.15},
    {2379, "Zircaloy-2", EMIS, 0, 0, 1000, 0.33, 0.10},
    {2380, "Zircaloy-4", RHO, 0, -1, 293, 6.56, 0.015},
    {2380, "Zircaloy-4", K, 0, -1, 300, 0.135, 0.05},
    {2380, "Zircaloy-4", CP, 0, -1, 300, 0.0685, 0.03},
    {2380, "Zircaloy-4", DIF, 0, -1, 300, 0.071, 0.05},
    {2380, "Zircaloy-4", E, 0, 1, 293, 99.3, 0.03},
    {2381, "Zr - 1.24 Cr (wt %)", E, 0, -1, 293, 97, 0.05},
    {2382, "Zr - 1 Nb (wt %)", K, 0, -1, 293, 0.18, 0.10},
    {2382, "Zr - 1 Nb (wt %)", CP, 0, -1, 300, 0.0657, 0.05},
    {9042, "Zr - 1.5 Nb (wt %)", K, 0, -1, 293, 0.185, 0.10},
    {2383, "Zr - 2.5 Nb (wt %)", RHO, 0, -1, 293.15, 6.55, 0.01},
    {2383, "Zr - 2.5 Nb (wt %)", K, 0, -1, 293, 0.17, 0.10},
    {2383, "Zr - 2.5 Nb (wt %)", E, 0, 0, 293, 96, 0.05},
    {2384, "Zr - 1 Sn (wt %)", RHO, 0, -1, 293, 6.52, 0.01},
    {2384, "Zr - 1 Sn (wt %)", CTE, 0, -1, 293, 5.7e-6, 0.10},
    {2385, "Zr - 3 Sn (wt %)", RHO, 0, -1, 293, 6.53, 0.01},
    {2385, "Zr - 3 Sn (wt %)", CTE, 0, -1, 293, 6.0e-6, 0.10},
    {2386, "Zr - 5 Sn (wt %)", RHO, 0, -1, 293, 6.54, 0.01},
    {2386, "Zr - 5 Sn (wt %)", CTE, 0, -1, 293, 6.0e-6, 0.10},
    {2387, "Zr - 7 Sn (wt %)", CTE, 0, -1, 293, 6.0e-6, 0.10, Q},
    {2387, "Zr - 7 Sn (wt %)", CP, 0, -1, 293, 0.0657, 0.03},
    {17310, "Zr - 25 Ni - 15 Al - 4 Nb (at %)", RHO, 1, -1, 1273, 6.4, 0.03},
    {17310, "Zr - 25 Ni - 15 Al - 4 Nb (at %)", ST, 1, -1, 1273, 1.46, 0.05},
};

}  // namespace

TEST(RefractoryAlloysHandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == Source::NONE && alloys().expectAgrees(c)) ++checked;
  EXPECT_EQ(255, checked);
}

TEST(RefractoryAlloysHandbookValues, DeviationsAreTheSourcesOwn) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source != Source::NONE) alloys().expectSourcesOwn(c), ++checked;
  EXPECT_EQ(27, checked);
}

TEST(RefractoryAlloysHandbookValues, SuppliedCurvesArePositive) {
  alloys().expectNonNegative({RHO, MTE, CTE, K, DIF, CP, RES, EMIS, UTS, YS, EL, SSC, SR, CRS, CRR, CYS, CSSC});
}

// Densities fall with temperature; expansion, specific heat, resistivity,
// emittance and the conductivity and diffusivity of the refractory solids
// and melts rise.  Mo-30Cu's, TZM's, Mo-30W's, the W-Cu composites' and
// the tungsten heavy alloys' (2360 to 2364) conductivity and diffusivity
// fall, as copper's, molybdenum's and tungsten's do; the niobium alloys'
// diffusivity levels off above 2300 K, where their specific heat rises
// fastest (within 0.2 %).
// Strengths fall with temperature and elongation rises, but for Mo-1.5Nb's
// stress-relieved longitudinal sheet (9774), whose elongation the source
// gives falling from 10.3 % at 254 K to 9.4 % at 297 K, and V-4Cr-4Ti's
// un-irradiated sheet (2350), which the source gives 30 % at room
// temperature and 17 to 22 % at 600 to 800 C, and the V-Nb and V-Ta
// ternaries (2353 to 2355), whose elongation follows the quoted V-21Nb-4.7Al
// curve's fall above 973 K; a stress-strain
// curve hardens over its strain range; creep strength falls with time and
// with the Larson-Miller parameter, and the stress rises with the creep
// rate; compressive yield strength falls with temperature (to the athermal
// stress, within 0.2 %) and the
// compressive flow stress rises with strain.  The mean coefficients of
// 67 Mn - 33 Ni (9191) and 75 Mn - 15 Cu - 10 Ni (9145) follow the source's
// expansion and density, which give them a shallow maximum near 700 K;
// the four alloys with the expansion given alike for 70 Mn - 6 Cu - 24 Ni
// (9178, 9179, 9180, 9176) and 70 Mn - 6 Cu - 24 Ni itself (9177) follow that quoted cubic, whose slope peaks at
// 3.09e-5/K near 644 K.  The pulse-heated W-Re solids (17436, 2373, 17437)
// lose diffusivity above 2500 K as tungsten does, their specific heat
// rising faster than their conductivity; W-5Ni-2Fe's Hopkinson curves
// (3362) soften with strain by adiabatic heating, as its quoted 5000/s
// curve does.  Zr 702 and Zr 705 (2377, 2378) share zirconium's expansion,
// whose mean coefficient drops and density rises at the alpha-beta change
// near 1137 K; the Zr-Hf alloys' conductivity (9039 to 9041) passes
// through zirconium's shallow minimum near 500-600 K.  The Zircaloys' crystal
// axes (2379, 2380) follow their quoted polycrystal, which contracts through
// the alpha-beta change from 1083 to 1244 K; Zr-1Nb's diffusivity (2382)
// follows its quoted conductivity's minimum near 571 K.
TEST(RefractoryAlloysHandbookValues, SuppliedCurvesRunTheRightWay) {
  alloys().expectTrend(RHO, -1, 0.0, 1e9, {2377, 2378});
  alloys().expectTrend(DLL, 1, 0.0, 1e9, {2379, 2380});
  alloys().expectTrend(MTE, 1, 0.0, 1e9, {9191, 9145, 9178, 9179, 9180, 9176, 9177, 2377, 2378, 2379, 2380});
  alloys().expectTrend(CTE, 1, 0.0, 1e9, {9178, 9179, 9180, 9176, 9177});
  alloys().expectTrend(K, 1, 0.0, 1e9, {2302, 2300, 10261, 2356, 2357, 2360, 2361, 2362, 2363, 2364, 9039, 9040, 9041});
  alloys().expectTrend(DIF, 1, 0.002, 1e9, {2300, 10261, 2356, 2357, 2364, 17436, 2373, 17437, 2382});
  alloys().expectTrend(CP, 1, 0.0, 1e9);
  alloys().expectTrend(RES, 1, 0.0, 1e9);
  alloys().expectTrend(EMIS, 1, 0.0, 1e9);
  alloys().expectTrend(UTS, -1, 0.0, 1e9);
  alloys().expectTrend(YS, -1, 0.0, 1e9);
  alloys().expectTrend(EL, 1, 0.0, 1e9, {9774, 2350, 2353, 2354, 2355});
  alloys().expectTrend(SSC, 1, 0.0, 1e9);
  alloys().expectTrend(CRS, -1, 0.0, 1e9);
  alloys().expectTrend(CRR, 1, 0.0, 1e9);
  alloys().expectTrend(CYS, -1, 0.002, 1e9);
  alloys().expectTrend(CSSC, 1, 0.0, 1e9, {3362});
}

// A yield curve stays under the tensile curve of the same condition.
TEST(RefractoryAlloysHandbookValues, YieldStaysBelowTensile) { alloys().expectYieldBelowTensile(); }
