// Handbook values of Maraging 300 and 350 (C-type) (zDefineFeAlloysP130),
// the reference their data sets are checked against.
//
// Basis: 18 Ni maraging steel, solution annealed and aged.  300 grade:
// density 8.0 g/cm^3, mean expansion 10.1e-6/K from 293 K to 755 K,
// conductivity about 20 W/(m-K) and specific heat 0.45 J/(g-K) at room
// temperature, E 190 GPa and G 73 GPa, Poisson's ratio 0.31; plate: ultimate
// tensile strength about 275 ksi and yield strength about 265 ksi.  350
// grade: density 8.08 g/cm^3, mean expansion 11.3e-6/K to 755 K, E 200 GPa,
// conductivity about 18 W/(m-K), aged 6 h at 900 F: ultimate tensile
// strength about 355 ksi and yield strength about 345 ksi.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP130Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, cal/(g-K), 1/K, W/(cm-K), GPa, MPa.
const Case CASES[] = {
    {1063, "Maraging 300 (C-type)", RHO, 0, -1, 293, 8.0, 0.02},
    {1063, "Maraging 300 (C-type)", MTE, 0, -1, 755, 10.1e-6, 0.05},
    {1063, "Maraging 300 (C-type)", K, 0, -1, 293, 0.20, 0.1},
    {1063, "Maraging 300 (C-type)", CP, 0, -1, 293, 0.45 / 4.184, 0.05},
    {1063, "Maraging 300 (C-type)", E, 0, -1, 293, 190, 0.03},
    {1063, "Maraging 300 (C-type)", G, 0, -1, 293, 73, 0.03},
    {1063, "Maraging 300 (C-type)", NU, 0, -1, 293, 0.31, 0.04},
    {1063, "Maraging 300 (C-type)", UTS, 0, 0, 293, 275 * 6.895, 0.03},
    {1063, "Maraging 300 (C-type)", YS, 0, 0, 293, 265 * 6.895, 0.03},
    {1064, "Maraging 350 (C-type)", RHO, 0, -1, 293, 8.08, 0.02},
    {1064, "Maraging 350 (C-type)", MTE, 0, -1, 755, 11.3e-6, 0.05},
    {1064, "Maraging 350 (C-type)", K, 0, 0, 293, 0.18, 0.1},
    {1064, "Maraging 350 (C-type)", UTS, 0, -1, 293, 355 * 6.895, 0.03},
    {1064, "Maraging 350 (C-type)", YS, 0, -1, 293, 345 * 6.895, 0.03},
};

}  // namespace FeAlloysP130Handbook
