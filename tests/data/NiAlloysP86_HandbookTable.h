// Handbook values of the nickel-copper, nickel-iron and ternary nickel
// alloys (zDefineNiAlloysP86) in the storage units (g/cm3, W/cm-K, ohm-m,
// N/m): constantan-like Ni - 45 Cu at room temperature; 80-20 permalloy's
// density, conductivity and resistivity; dilute Ni-Fe at room temperature
// and 1100 K against nickel; the surface tension of liquid nickel.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP86 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

constexpr int ST = DefinePropNames::SURFACE_TENSION;

const Case CASES[] = {
    // constantan: 4.9e-7 ohm-m and 0.22 W/cm-K at room temperature
    {15300, "Ni - 45 Cu (wt %)", RES, 0, -1, 293, 4.9e-7, 0.06},
    {15300, "Ni - 45 Cu (wt %)", K, 0, -1, 293, 0.22, 0.10},
    {15300, "Ni - 45 Cu (wt %)", RHO, 0, -1, 293.15, 8.9, 0.01},
    // 80-20 permalloy: 8.7 g/cm3, 0.346 W/cm-K, 1.6e-7 ohm-m
    {16120, "Ni - 20 Fe (wt %)", RHO, 0, -1, 293.15, 8.7, 0.01},
    {16120, "Ni - 20 Fe (wt %)", K, 0, -1, 293, 0.346, 0.25},
    {16120, "Ni - 20 Fe (wt %)", RES, 0, -1, 293, 1.6e-7, 0.06},
    // nickel: 0.907 W/cm-K and 6.93e-8 ohm-m at room temperature, 4.40e-7
    // ohm-m at 1100 K; 1.78 N/m at its melting point
    {16126, "Ni - 0.5 Fe (wt %)", K, 0, -1, 293, 0.88, 0.08},
    {16126, "Ni - 0.5 Fe (wt %)", RES, 0, -1, 293, 7.2e-8, 0.05},
    {16126, "Ni - 0.5 Fe (wt %)", RES, 0, -1, 1100, 4.40e-7, 0.05},
    {16126, "Ni - 0.5 Fe (wt %)", ST, 1, -1, 1728, 1.78, 0.02},
};

}  // namespace NiAlloysHandbookP86
