// Handbook values of the nickel-cobalt, nickel-chromium and nickel-copper
// series (zDefineNiAlloysP85) in the storage units (N/m, g/cm3, 1/K, W/cm-K,
// ohm-m): the surface tension of the nickel-cobalt melts between those of
// nickel (1.78 N/m) and cobalt (1.87 N/m); the density of the nickel-chromium
// solid solutions and of 80-20 nichrome's neighbour, their expansion at room
// temperature and to 600 C and the conductivity of nichrome; nickel's
// density, conductivity and resistivity in its dilute copper alloys and the
// conductivity of the 70-30 alloy.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP85 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

constexpr int ST = DefinePropNames::SURFACE_TENSION;

const Case CASES[] = {
    {17413, "Ni - 30 Co (at %)", ST, 1, -1, 1740, 1.81, 0.02},
    {17416, "Ni - 50 Co (at %)", ST, 1, -1, 1750, 1.82, 0.02},
    // Ni-Cr solid solutions: 8.908 g/cm3 for nickel, 8.54 at 14.4 wt % Cr;
    // expansion 13.0e-6 1/K at room temperature, a mean of 15.0e-6 to 600 C
    {17486, "Ni - 8 Cr (at %)", RHO, 0, -1, 293, 8.73, 0.01},
    {17487, "Ni - 16 Cr (at %)", RHO, 0, -1, 293, 8.54, 0.01},
    {17487, "Ni - 16 Cr (at %)", CTE, 0, -1, 293, 13.0e-6, 0.05},
    {17487, "Ni - 16 Cr (at %)", MTE, 0, -1, 873, 15.0e-6, 0.08},
    // 80-20 nichrome: 0.113 W/cm-K at 20 C, 0.205 at 690 C
    {17498, "Ni - 22 Cr (at %)", K, 0, -1, 293, 0.113, 0.05},
    {17498, "Ni - 22 Cr (at %)", K, 0, -1, 963, 0.205, 0.08},
    // dilute Ni-Cu: 8.90 g/cm3; nickel's 0.907 W/cm-K and 6.93e-8 ohm-m at
    // room temperature and 4.4e-7 ohm-m at 1100 K, plus the residual
    // resistivity of the copper; the 70-30 alloy's 0.25 W/cm-K
    {15289, "Ni - 0.5 Cu (wt %)", RHO, 0, -1, 293.15, 8.90, 0.01},
    {15289, "Ni - 0.5 Cu (wt %)", K, 0, -1, 293, 0.88, 0.05},
    {15289, "Ni - 0.5 Cu (wt %)", RES, 0, -1, 293, 7.32e-8, 0.05},
    {15289, "Ni - 0.5 Cu (wt %)", RES, 0, -1, 1100, 4.44e-7, 0.05},
    {15303, "Ni - 30 Cu (wt %)", K, 0, -1, 293, 0.25, 0.15},
};

}  // namespace NiAlloysHandbookP85
