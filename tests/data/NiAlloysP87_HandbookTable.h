// Handbook values of the last nickel alloys (zDefineNiAlloysP87) in the
// storage units (g/cm3, 1/K, MPa, %): the densities of the solid solutions by
// the mass-weighted rule of mixtures; nickel's expansion to 1073 K against
// Ni - 5 W, a little below it; and annealed nickel's tensile data at room
// temperature for the platinum-group additions.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP87 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

constexpr int EL = DefinePropNames::PERCENT_ELONGATION;

const Case CASES[] = {
    {17488, "Ni - 5 Mo (at %)", RHO, 0, -1, 293, 9.00, 0.01},
    {17485, "Ni - 25 Re (at %)", RHO, 0, -1, 293, 12.66, 0.02},
    {17479, "Ni - 5 W (at %)", RHO, 0, -1, 293, 9.64, 0.01},
    // nickel's dL/L of 1.10% at 1073 K
    {17479, "Ni - 5 W (at %)", DLL, 0, -1, 1073, 0.0110, 0.10},
    // annealed nickel: 400 MPa tensile and 120 MPa yield strength (coarse
    // grained), 45% elongation
    {9448, "Ni - 0.5 Pd (wt %)", UTS, 0, -1, 293, 400, 0.10},
    {9448, "Ni - 0.5 Pd (wt %)", YS, 0, -1, 293, 120, 0.15},
    {9448, "Ni - 0.5 Pd (wt %)", EL, 0, -1, 293, 45, 0.10},
    {9451, "Ni - 0.6 Rh (wt %)", RHO, 0, -1, 293.15, 8.95, 0.01},
};

}  // namespace NiAlloysHandbookP87
