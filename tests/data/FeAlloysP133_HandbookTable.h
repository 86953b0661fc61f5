// Handbook values of Incoloy 800 (zDefineFeAlloysP133), the reference its
// data sets are checked against.
//
// Basis: the 32 Ni, 21 Cr alloy, annealed: density 7.94 g/cm^3, mean
// expansion 14.4e-6/K from 293 K to 373 K and 18.0e-6/K to 1073 K,
// conductivity 11.5 W/(m-K) at 293 K and about 24.7 W/(m-K) at 1073 K,
// specific heat 0.46 J/(g-K) at 293 K, E 196.5 GPa (28.5 Msi) and G 73.1 GPa
// at 293 K, Poisson's ratio 0.34, resistivity 0.99 uohm-m; annealed rod:
// tensile strength about 600 MPa and yield strength about 280 MPa at room
// temperature.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP133Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), cal/(g-K), GPa, ohm-m, MPa.
const Case CASES[] = {
    {1072, "Incoloy 800", RHO, 0, -1, 293, 7.94, 0.01},
    {1072, "Incoloy 800", MTE, 0, -1, 373, 14.4e-6, 0.05},
    {1072, "Incoloy 800", MTE, 0, -1, 1073, 18.0e-6, 0.05},
    {1072, "Incoloy 800", K, 0, 0, 293, 0.115, 0.05},
    {1072, "Incoloy 800", K, 0, 0, 1073, 0.247, 0.08},
    {1072, "Incoloy 800", CP, 0, -1, 293, 0.46 / 4.184, 0.05},
    {1072, "Incoloy 800", E, 0, -1, 293, 196.5, 0.02},
    {1072, "Incoloy 800", G, 0, -1, 293, 73.1, 0.02},
    {1072, "Incoloy 800", NU, 0, -1, 293, 0.34, 0.04},
    {1072, "Incoloy 800", RES, 0, 0, 293, 0.99e-6, 0.03},
    {1072, "Incoloy 800", UTS, 0, 2, 293, 600, 0.05},
    {1072, "Incoloy 800", YS, 0, 2, 293, 280, 0.1},
};

}  // namespace FeAlloysP133Handbook
