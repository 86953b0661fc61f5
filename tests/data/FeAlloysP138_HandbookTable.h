// Handbook values of Incoloy DS, Incoloy MA 956, ATI JS700, Carpenter
// 286-LNi alloy and Discaloy (zDefineFeAlloysP138), the reference their data
// sets are checked against.
//
// Basis: Incoloy DS (37 Ni, 18 Cr, 2 Si): density 7.92 g/cm^3, mean
// expansion 15.0e-6/K to 373 K, resistivity 1.08 uohm-m, E 196 GPa, plate
// tensile strength about 600 MPa.  MA 956 (FeCrAl with yttria): density 7.25
// g/cm^3, mean expansion 11.1e-6/K to 373 K, conductivity 10.9 W/(m-K),
// sheet tensile strength about 650 MPa.  ATI JS700: density 7.95 g/cm^3.
// 286-LNi and Discaloy, aged: density 7.92 and 7.97 g/cm^3, tensile strength
// about 1000 MPa and yield about 700 MPa; Discaloy E 196 GPa and
// conductivity 13.3 W/(m-K).
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP138Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), cal/(g-K), GPa, ohm-m, MPa.
const Case CASES[] = {
    {1081, "Incoloy DS", RHO, 0, -1, 293, 7.92, 0.01},
    {1081, "Incoloy DS", MTE, 0, -1, 373, 15.0e-6, 0.05},
    {1081, "Incoloy DS", RES, 0, -1, 293, 1.08e-6, 0.03},
    {1081, "Incoloy DS", E, 0, -1, 293, 196, 0.03},
    {1081, "Incoloy DS", UTS, 0, 2, 293, 600, 0.08},
    {1085, "Incoloy MA 956", RHO, 0, -1, 293, 7.25, 0.01},
    {1085, "Incoloy MA 956", MTE, 0, -1, 373, 11.1e-6, 0.05},
    {1085, "Incoloy MA 956", K, 0, -1, 293, 0.109, 0.05},
    {1085, "Incoloy MA 956", UTS, 0, -1, 293, 650, 0.08},
    {11733, "ATI JS700", RHO, 0, -1, 293, 7.95, 0.01},
    {1086, "Carpenter 286-LNi alloy", RHO, 0, -1, 293, 7.92, 0.01},
    {1086, "Carpenter 286-LNi alloy", UTS, 0, 0, 293, 1000, 0.06},
    {1086, "Carpenter 286-LNi alloy", YS, 0, 0, 293, 690, 0.06},
    {1087, "Discaloy", RHO, 0, -1, 293, 7.97, 0.01},
    {1087, "Discaloy", E, 0, -1, 293, 196, 0.03},
    {1087, "Discaloy", K, 0, 0, 293, 0.133, 0.06},
    {1087, "Discaloy", UTS, 0, 0, 293, 1000, 0.06},
    {1087, "Discaloy", YS, 0, 0, 293, 720, 0.06},
};

}  // namespace FeAlloysP138Handbook
