// Handbook values of the copper alloys, the reference their data sets are
// checked against.
//
// Basis: ASM and Copper Development Association values of the oxygen-free
// coppers C10100 to C10800 (density 8.94 g/cm^3, mean expansion 17.7e-6/K
// from 293 K to 573 K, conductivity 3.91 W/(cm-K) at 293 K for 101% IACS,
// resistivity 1.71e-8 ohm-m at 293 K, annealed strip UTS 221 MPa and YS 69
// MPa) and of pure copper (CRC Handbook: conductivity 4.01 W/(cm-K) at 300
// K, 3.39 at 1200 K; resistivity 3.60e-8 ohm-m at 573 K; specific heat 0.0923
// cal/(g-K) at 298 K and 0.0972 at 600 K from JANAF; dynamic modulus of
// annealed polycrystals 128 GPa, shear modulus 48 GPa, bulk modulus 138
// GPa, Poisson's ratio 0.34; diffusivity 1.16 cm^2/s at 293 K; liquid
// density 7.96 g/cm^3, conductivity 1.65 W/(cm-K), surface tension 1.29 N/m
// at 1400 K; absolute thermopower +1.83 uV/K at 300 K).
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace CuAlloysHandbook {

using HandbookCheck::Case;
using HandbookCheck::Source;

using namespace HandbookCheck::Shorthand;

constexpr int ST = DefinePropNames::SURFACE_TENSION;
constexpr int S = DefinePropNames::SEEBECK_COEFF;
constexpr int EL = DefinePropNames::PERCENT_ELONGATION;

// Units: g/cm^3, 1/K, W/(cm-K), cm^2/s, cal/(g-K), ohm-m, GPa, MPa, N/m, uV/K, %.
const Case CASES[] = {
    // C10100: the phase-level solid and liquid sets, conductivity by purity
    // (orientation 2 is a residual resistivity ratio of 300, orientation 0 of 30)
    {734, "UNS C10100 (OFE)", RHO, 0, -1, 293, 8.94, 0.005},
    {734, "UNS C10100 (OFE)", RHO, 0, -1, 1273, 8.45, 0.015},
    {734, "UNS C10100 (OFE)", CTE, 0, -1, 293, 16.5e-6, 0.05},
    {734, "UNS C10100 (OFE)", MTE, 0, -1, 573, 17.7e-6, 0.05},
    {734, "UNS C10100 (OFE)", K, 0, 2, 300, 4.01, 0.03},
    {734, "UNS C10100 (OFE)", K, 0, 2, 1200, 3.39, 0.05},
    {734, "UNS C10100 (OFE)", K, 0, 0, 293, 3.91, 0.03},
    {734, "UNS C10100 (OFE)", CP, 0, -1, 298, 0.0923, 0.02},
    {734, "UNS C10100 (OFE)", CP, 0, -1, 600, 0.0972, 0.03},
    {734, "UNS C10100 (OFE)", DIF, 0, 0, 293, 1.16, 0.03},
    {734, "UNS C10100 (OFE)", RES, 0, 0, 573, 3.60e-8, 0.03},
    // the three sources of the annealed curve give 4 % more than 101 % IACS
    {734, "UNS C10100 (OFE)", RES, 0, 0, 293, 1.71e-8, 0.03, Source::QUOTED},
    {734, "UNS C10100 (OFE)", E, 0, -1, 293, 128, 0.03},
    {734, "UNS C10100 (OFE)", E, 0, -1, 773, 110, 0.06},
    {734, "UNS C10100 (OFE)", G, 0, -1, 293, 48, 0.03},
    {734, "UNS C10100 (OFE)", NU, 0, -1, 293, 0.34, 0.03},
    {734, "UNS C10100 (OFE)", B, 0, -1, 293, 138, 0.04},
    {734, "UNS C10100 (OFE)", RHO, 1, -1, 1400, 7.96, 0.015},
    {734, "UNS C10100 (OFE)", K, 1, -1, 1400, 1.65, 0.05},
    {734, "UNS C10100 (OFE)", ST, 1, -1, 1400, 1.29, 0.05},
    {734, "UNS C10100 (OFE)", S, 0, -1, 300, 1.83, 0.1},
    {734, "UNS C10100 (OFE)", UTS, 0, 0, 293.15, 221, 0.05},
    {734, "UNS C10100 (OFE)", YS, 0, 0, 293.15, 69, 0.1},
    // the data sheet's annealed elongation, against 45 % of annealed strip
    {734, "UNS C10100 (OFE)", EL, 0, 0, 293.15, 45, 0.1, Source::STATED},
    // C10200: the solid and liquid sets, conductivity by purity, the
    // resistivity, strength of annealed 60-65 micron plate at 293 K and 473 K
    {735, "UNS C10200 (OFHC/OF)", RHO, 0, -1, 293, 8.94, 0.005},
    {735, "UNS C10200 (OFHC/OF)", RHO, 0, -1, 1273, 8.45, 0.015},
    {735, "UNS C10200 (OFHC/OF)", MTE, 0, -1, 573, 17.7e-6, 0.05},
    {735, "UNS C10200 (OFHC/OF)", K, 0, 2, 300, 4.01, 0.03},
    {735, "UNS C10200 (OFHC/OF)", K, 0, 2, 1200, 3.39, 0.05},
    {735, "UNS C10200 (OFHC/OF)", CP, 0, -1, 298, 0.0923, 0.02},
    {735, "UNS C10200 (OFHC/OF)", CP, 0, -1, 600, 0.0972, 0.03},
    {735, "UNS C10200 (OFHC/OF)", DIF, 0, 0, 293, 1.16, 0.03},
    {735, "UNS C10200 (OFHC/OF)", E, 0, -1, 293, 128, 0.03},
    {735, "UNS C10200 (OFHC/OF)", RHO, 1, -1, 1400, 7.96, 0.015},
    {735, "UNS C10200 (OFHC/OF)", UTS, 0, 5, 293, 221, 0.05},
    {735, "UNS C10200 (OFHC/OF)", UTS, 0, 5, 473, 180, 0.06},
    {735, "UNS C10200 (OFHC/OF)", YS, 0, 5, 293, 69, 0.1},
    // the annealed bar's source scaled its values above 0 C by 0.89 to meet
    // its low-temperature data: 3% under 101 % IACS at 293 K, 11% at 573 K
    {735, "UNS C10200 (OFHC/OF)", RES, 0, 0, 293, 1.71e-8, 0.03, Source::QUOTED},
    {735, "UNS C10200 (OFHC/OF)", RES, 0, 0, 573, 3.60e-8, 0.03, Source::QUOTED},
    // C10300 and C10400: the reference data of pure copper, the grades'
    // conductivity, resistivity and annealed strength (CDA: 3.91 and 3.88
    // W/(cm-K) at 293 K; pure copper 3.81 at 573 K, 2.90e-8 ohm-m at 473 K)
    {736, "UNS C10300", RHO, 0, -1, 293, 8.94, 0.005},
    {736, "UNS C10300", RHO, 0, -1, 1273, 8.45, 0.015},
    {736, "UNS C10300", CP, 0, -1, 600, 0.0972, 0.03},
    {736, "UNS C10300", K, 0, -1, 293, 3.91, 0.03},
    {736, "UNS C10300", RES, 0, -1, 293.15, 1.71e-8, 0.03},
    {736, "UNS C10300", UTS, 0, 0, 293.15, 221, 0.05},
    {736, "UNS C10300", E, 0, -1, 773, 110, 0.06},
    {737, "UNS C10400", K, 0, -1, 293, 3.88, 0.03},
    {737, "UNS C10400", K, 0, -1, 573, 3.81, 0.03},
    {737, "UNS C10400", RES, 0, 0, 293, 1.71e-8, 0.03},
    {737, "UNS C10400", RES, 0, 0, 473, 2.90e-8, 0.03},
    {737, "UNS C10400", UTS, 0, 0, 295, 221, 0.05},
    {737, "UNS C10400", UTS, 0, 1, 293, 221, 0.05},
    // C10500 to C10800: conductivity at 293 K (C10800 92 % IACS: 3.39
    // W/(cm-K), 1.87e-8 ohm-m) and the annealed sheet of the silver-bearing grades
    {738, "UNS C10500", K, 0, -1, 293, 3.88, 0.03},
    {738, "UNS C10500", K, 0, -1, 573, 3.81, 0.03},
    {738, "UNS C10500", UTS, 0, 0, 293, 221, 0.05},
    {739, "UNS C10700", RES, 0, 0, 293, 1.71e-8, 0.03},
    {739, "UNS C10700", DIF, 0, -1, 293, 1.16, 0.03},
    {740, "UNS C10800", K, 0, -1, 293, 3.39, 0.03},
    {740, "UNS C10800", RES, 0, -1, 293.15, 1.87e-8, 0.02},
    {740, "UNS C10800", RHO, 1, -1, 1400, 7.96, 0.015},
    // C11000: ETP copper (ASM and CDA: density 8.89 g/cm^3, conductivity 3.88
    // W/(cm-K) and 1.71e-8 ohm-m at 293 K for 101 % IACS, annealed temper
    // 220 MPa UTS and 69 MPa YS, annealed sheet about 180 MPa UTS at 477 K)
    {741, "UNS C11000 (ETP)", RHO, 0, -1, 293, 8.89, 0.005},
    {741, "UNS C11000 (ETP)", RHO, 0, -1, 1273, 8.40, 0.015},
    {741, "UNS C11000 (ETP)", K, 0, -1, 293, 3.88, 0.03},
    {741, "UNS C11000 (ETP)", K, 0, -1, 573, 3.81, 0.03},
    {741, "UNS C11000 (ETP)", CP, 0, -1, 298, 0.0923, 0.02},
    {741, "UNS C11000 (ETP)", CP, 0, -1, 600, 0.0972, 0.03},
    {741, "UNS C11000 (ETP)", DIF, 0, -1, 293, 1.14, 0.03},
    {741, "UNS C11000 (ETP)", E, 0, -1, 293, 128, 0.03},
    {741, "UNS C11000 (ETP)", RES, 0, 0, 293, 1.71e-8, 0.03},
    {741, "UNS C11000 (ETP)", RES, 0, 0, 573, 3.60e-8, 0.03},
    {741, "UNS C11000 (ETP)", UTS, 3, 0, 293.15, 220, 0.05},
    {741, "UNS C11000 (ETP)", YS, 3, 0, 293.15, 69, 0.05},
    {741, "UNS C11000 (ETP)", UTS, 0, 1, 293, 221, 0.05},
    {741, "UNS C11000 (ETP)", UTS, 0, 1, 477, 180, 0.06},
    {741, "UNS C11000 (ETP)", YS, 0, 1, 293, 69, 0.1},
    // the quoted handbook expansion, a quadratic from 83 K to 1373 K, gives a
    // mean coefficient 5% above the handbook's 17.7e-6/K from 293 K to 573 K
    {741, "UNS C11000 (ETP)", MTE, 0, -1, 573, 17.7e-6, 0.02, DQ, DLL, "derived from the quoted expansion, 18.6e-6/K"},
    // C11100 and C11400: tough-pitch coppers (CDA: density 8.89 g/cm^3,
    // conductivity 3.88 W/(cm-K) and 1.71e-8 ohm-m at 293 K, annealed strip
    // 221 MPa UTS); pure copper's resistivity 2.91e-8 ohm-m at 473 K
    {742, "UNS C11100", RHO, 0, -1, 293, 8.89, 0.005},
    {742, "UNS C11100", RHO, 0, -1, 1273, 8.40, 0.015},
    {742, "UNS C11100", K, 0, -1, 293, 3.88, 0.03},
    {742, "UNS C11100", CP, 0, -1, 298, 0.0923, 0.02},
    {742, "UNS C11100", CP, 0, -1, 600, 0.0972, 0.03},
    {742, "UNS C11100", DIF, 0, -1, 293, 1.14, 0.03},
    {742, "UNS C11100", E, 0, -1, 293, 128, 0.03},
    {742, "UNS C11100", E, 0, -1, 773, 110, 0.06},
    {742, "UNS C11100", RES, 0, -1, 293.15, 1.71e-8, 0.02},
    {743, "UNS C11400", RHO, 0, -1, 293, 8.89, 0.005},
    {743, "UNS C11400", K, 0, -1, 293, 3.88, 0.03},
    {743, "UNS C11400", DIF, 0, -1, 293, 1.14, 0.03},
    {743, "UNS C11400", RES, 0, 0, 293, 1.71e-8, 0.03},
    {743, "UNS C11400", RES, 0, 0, 473, 2.91e-8, 0.03},
    {743, "UNS C11400", UTS, 0, 0, 293, 221, 0.05},
    {743, "UNS C11400", UTS, 0, 1, 477, 180, 0.06},
    // the survey's annealed modulus is a static one, 20% under the dynamic
    {743, "UNS C11400", E, 0, 0, 293, 128, 0.03, Q},
    // C12210 and the fire-refined coppers (CDA: DHP copper 8.94 g/cm^3 and,
    // at 85 % IACS, 2.03e-8 ohm-m and 3.39 W/(cm-K) at 293 K; fire-refined
    // tough pitch 8.89 g/cm^3, 98 % IACS 1.76e-8 ohm-m, 3.88 W/(cm-K); mean
    // expansion 17.7e-6/K from 293 K to 573 K; modulus 17,000 ksi, 117 GPa;
    // specific heat of copper 0.0942 cal/(g-K) at 373 K)
    {747, "UNS C12210", RHO, 0, -1, 293, 8.94, 0.005},
    {747, "UNS C12210", MTE, 0, -1, 573, 17.7e-6, 0.03},
    {747, "UNS C12210", K, 0, -1, 293, 3.39, 0.03},
    {747, "UNS C12210", CP, 0, -1, 373, 0.0942, 0.02},
    {747, "UNS C12210", RES, 0, -1, 293.15, 2.03e-8, 0.02},
    {747, "UNS C12210", E, 0, -1, 293.15, 117, 0.04},
    {748, "UNS C12500", RHO, 0, -1, 293, 8.89, 0.005},
    {748, "UNS C12500", MTE, 0, -1, 573, 17.7e-6, 0.03},
    {748, "UNS C12500", K, 0, -1, 293, 3.88, 0.04},
    {748, "UNS C12500", RES, 0, -1, 293.15, 1.76e-8, 0.02},
    {752, "UNS C13000", RHO, 0, -1, 293, 8.89, 0.005},
    {752, "UNS C13000", CP, 0, -1, 373, 0.0942, 0.02},
};

}  // namespace CuAlloysHandbook
