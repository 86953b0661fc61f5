// Handbook values of Maraging 250 (C-type) (zDefineFeAlloysP129), the
// reference its data sets are checked against.
//
// Basis: 18 Ni maraging steel, 250 grade, solution annealed and aged:
// density 8.0 g/cm^3, mean expansion 10.1e-6/K from 293 K to 755 K,
// conductivity about 20 W/(m-K) and specific heat 0.45 J/(g-K) at room
// temperature, E 190 GPa and G 72 GPa (the aerospace handbook's 26.5 and 10.1
// Msi times 1.04, as the elastic-constant study finds), Poisson's ratio 0.31,
// E at 755 K 0.88 of its room value; plate: ultimate tensile strength 255 ksi
// and yield strength 240 ksi, the tensile strength at 727 K (850 F) 0.8 of
// its room value.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP129Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, cal/(g-K), 1/K, W/(cm-K), GPa, MPa.
const Case CASES[] = {
    {1062, "Maraging 250 (C-type)", RHO, 0, -1, 293, 8.0, 0.02},
    {1062, "Maraging 250 (C-type)", MTE, 0, -1, 755, 10.1e-6, 0.05},
    {1062, "Maraging 250 (C-type)", K, 0, -1, 293, 0.20, 0.1},
    {1062, "Maraging 250 (C-type)", CP, 0, -1, 293, 0.45 / 4.184, 0.05},
    {1062, "Maraging 250 (C-type)", E, 0, -1, 293, 190, 0.03},
    {1062, "Maraging 250 (C-type)", E, 0, -1, 755, 0.88 * 190, 0.04},
    {1062, "Maraging 250 (C-type)", G, 0, -1, 293, 72, 0.03},
    {1062, "Maraging 250 (C-type)", NU, 0, -1, 293, 0.31, 0.04},
    {1062, "Maraging 250 (C-type)", UTS, 0, 0, 293, 255 * 6.895, 0.03},
    {1062, "Maraging 250 (C-type)", UTS, 0, 0, 727, 0.8 * 255 * 6.895, 0.05},
    {1062, "Maraging 250 (C-type)", YS, 0, 0, 293, 240 * 6.895, 0.03},
};

}  // namespace FeAlloysP129Handbook
