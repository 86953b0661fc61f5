// Handbook values of Nitinol, the two nickel weld metals and the nickel-cobalt
// alloys (zDefineNiAlloysP84) in the storage units (g/cm3, 1/K, W/cm-K,
// cal/g-K, ohm-m, GPa, MPa, N/m): Ni-Ti's density, expansion, conductivity
// and specific heat at room temperature, its resistivity in the martensite
// and the austenite and its modulus in both; the all-weld-metal tensile data
// of filler metal 82 and of ENiCrFe-2 deposits at room temperature and
// 600 C to 650 C; the surface tension of nickel at its melting point and the
// density of its melt.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP84 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

constexpr int ST = DefinePropNames::SURFACE_TENSION;

const Case CASES[] = {
    // Ni-Ti: 6.45 g/cm3; 11e-6 1/K in the austenite; 0.086 to 0.18 W/cm-K
    // from martensite to austenite; 0.46 J/g-K; 76 and 82 uohm-cm in the
    // martensite and the austenite; 28 to 41 GPa and 75 to 83 GPa
    {2851, "Ni-Ti (Nitinol)", RHO, 0, 0, 293, 6.45, 0.02},
    {2851, "Ni-Ti (Nitinol)", RHO, 0, 1, 293, 6.45, 0.01},
    {2851, "Ni-Ti (Nitinol)", CTE, 0, 0, 293, 11.0e-6, 0.08},
    {2851, "Ni-Ti (Nitinol)", K, 0, -1, 293, 0.13, 0.35},
    {2851, "Ni-Ti (Nitinol)", CP, 0, -1, 293, 0.110, 0.08},
    {2851, "Ni-Ti (Nitinol)", RES, 0, 1, 243, 7.6e-7, 0.05},
    {2851, "Ni-Ti (Nitinol)", RES, 0, 0, 350, 8.2e-7, 0.05},
    {2851, "Ni-Ti (Nitinol)", E, 0, 0, 225, 41, 0.10},
    {2851, "Ni-Ti (Nitinol)", E, 0, 1, 423.16, 75, 0.08},
    // filler metal 82: 640 MPa tensile, 380 MPa yield; 520 MPa at 600 C
    {3004, "ERNiCr-3 weld metal", UTS, 0, -1, 293, 640, 0.05},
    {3004, "ERNiCr-3 weld metal", YS, 0, -1, 293, 380, 0.06},
    {3004, "ERNiCr-3 weld metal", UTS, 0, -1, 873, 520, 0.08},
    // ENiCrFe-2: 650 MPa tensile, 390 MPa yield, 40% elongation; 480 MPa at
    // 650 C
    {3005, "INCO weld A", UTS, 0, -1, 293, 650, 0.05},
    {3005, "INCO weld A", YS, 0, -1, 293, 390, 0.06},
    {3005, "INCO weld A", DefinePropNames::PERCENT_ELONGATION, 0, -1, 293, 40, 0.10},
    {3005, "INCO weld A", UTS, 0, -1, 921, 480, 0.08},
    // liquid nickel: 1.78 N/m and 7.81 g/cm3 at its melting point
    {17406, "Ni - 0.5 Co (at %)", ST, 1, -1, 1728, 1.78, 0.02},
    {17410, "Ni - 10 Co (at %)", ST, 1, -1, 1728, 1.78, 0.02},
    {16984, "Ni - 20 Co (at %)", RHO, 1, -1, 1788, 7.81, 0.02},
};

}  // namespace NiAlloysHandbookP84
