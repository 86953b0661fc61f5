// Handbook values of SCF 19 Max, NAS H840, NAS NM15M, NAS NM17 and Datalloy 2
// ESR (zDefineFeAlloysP115), the reference their data sets are checked
// against.
//
// Basis: nitrogen-strengthened Cr-Mn-Ni-Mo austenitic (Nitronic 50 class):
// density 7.88 g/cm^3, E 195 GPa; 20Cr-20Ni heat-resisting (310 class):
// density 7.90 g/cm^3, conductivity 14 W/(m-K), resistivity 0.95e-6
// ohm-m, mean expansion 17.0e-6/K from 293 K to 811 K, E 200 GPa; Cr-Mn-N
// austenitic (201 and Nitronic 30 class): density 7.8 g/cm^3, E 197 GPa,
// resistivity 0.7e-6 ohm-m, mean expansion 18.5e-6/K from 293 K to 811 K.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP115Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), GPa, ohm-m.
const Case CASES[] = {
    {1037, "SCF 19 Max", RHO, 0, -1, 293, 7.88, 0.02},
    {1037, "SCF 19 Max", E, 0, -1, 293, 195, 0.03},
    {1037, "SCF 19 Max", MTE, 0, -1, 811, 17.0e-6, 0.1},
    {1038, "NAS H840", RHO, 0, -1, 293, 7.90, 0.02},
    {1038, "NAS H840", K, 0, -1, 293, 0.14, 0.1},
    {1038, "NAS H840", RES, 0, -1, 293, 0.95e-6, 0.06},
    {1038, "NAS H840", MTE, 0, -1, 811, 17.0e-6, 0.05},
    {1038, "NAS H840", E, 0, -1, 293, 200, 0.03},
    {1039, "NAS NM15M", RHO, 0, -1, 293, 7.80, 0.03},
    {1039, "NAS NM15M", E, 0, -1, 293, 197, 0.04},
    {1039, "NAS NM15M", MTE, 0, -1, 811, 18.5e-6, 0.08},
    {1040, "NAS NM17", RHO, 0, -1, 293, 7.80, 0.02},
    {1040, "NAS NM17", RES, 0, -1, 293, 0.72e-6, 0.06},
    {1040, "NAS NM17", MTE, 0, -1, 811, 18.5e-6, 0.08},
    {3254, "Datalloy 2 ESR", RHO, 0, -1, 293, 7.80, 0.02},
    {3254, "Datalloy 2 ESR", E, 0, -1, 293, 197, 0.03},
};

// The sources' own departures, kept as they give them.
const Case SOURCES_OWN[] = {
    // the maker's Poisson's ratio of 0.4 lifts the bulk modulus derived
    // from it to 333 GPa, twice the class's
    {3254, "Datalloy 2 ESR", B, 0, -1, 293, 160, 0.1, S},
};

}  // namespace FeAlloysP115Handbook
