// Handbook values of Ni-SPAN C alloy 902 and the lean duplex steels 2003
// and 2102 (zDefineFeAlloysP125), the reference their data sets are checked
// against.
//
// Basis: Ni-SPAN C alloy 902 (the maker's sheet): density 8.14 g/cm^3,
// E about 186 GPa, mean expansion about 8.1e-6/K up to its Curie point
// (about 466 K), rising above it; conductivity
// 12.1 W/(m-K), resistivity 1.0e-6 ohm-m; lean duplex (2304 class): density
// 7.8 g/cm^3, E 200 GPa, Poisson's ratio 0.3, mean expansion 13.0e-6/K from
// 293 K to 373 K and 13.5e-6/K to 473 K, 14.5e-6/K to 673 K, conductivity
// 16 W/(m-K), specific heat 0.5 J/(g-K).
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP125Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, cal/(g-K), 1/K, W/(cm-K), GPa, ohm-m.
const Case CASES[] = {
    {1055, "Ni-SPAN C alloy 902 (Low expansion 43-PH)", RHO, 0, -1, 293, 8.14, 0.02},
    {1055, "Ni-SPAN C alloy 902 (Low expansion 43-PH)", E, 0, 0, 293, 186, 0.08},
    {1055, "Ni-SPAN C alloy 902 (Low expansion 43-PH)", MTE, 2, -1, 373, 8.1e-6, 0.1},
    {1055, "Ni-SPAN C alloy 902 (Low expansion 43-PH)", MTE, 2, -1, 450, 8.1e-6, 0.1},
    {1055, "Ni-SPAN C alloy 902 (Low expansion 43-PH)", K, 0, 0, 293, 0.121, 0.1},
    {1055, "Ni-SPAN C alloy 902 (Low expansion 43-PH)", RES, 0, -1, 293, 1.0e-6, 0.05},
    {8969, "2003", RHO, 0, 0, 293, 7.8, 0.02},
    {8969, "2003", MTE, 0, 0, 373, 13.0e-6, 0.08},
    {8969, "2003", MTE, 0, 0, 473, 13.5e-6, 0.08},
    {8969, "2003", K, 0, -1, 293, 0.16, 0.1},
    {8969, "2003", CP, 0, -1, 293, 0.5 / 4.184, 0.05},
    {8970, "2102", RHO, 0, 0, 293, 7.8, 0.02},
    {8970, "2102", MTE, 0, 0, 373, 13.0e-6, 0.06},
    {8970, "2102", MTE, 0, 0, 673, 14.5e-6, 0.06},
    {8970, "2102", K, 0, -1, 293, 0.16, 0.1},
    {8970, "2102", E, 0, -1, 293, 200, 0.03},
    {8970, "2102", NU, 0, -1, 293, 0.3, 0.05},
};

}  // namespace FeAlloysP125Handbook
