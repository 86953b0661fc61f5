// Handbook values of Incoloy 904 (904L), 25-6Mo, 25-6HN and 27-7MO
// (zDefineFeAlloysP136), the reference their data sets are checked against.
//
// Basis: the super-austenitic stainless steels, annealed.  904L: density
// 8.0 g/cm^3, mean expansion 15.8e-6/K from 293 K to 373 K, conductivity
// 11.5 W/(m-K), specific heat 0.45 J/(g-K), E 195 GPa, resistivity 0.95
// uohm-m, plate: tensile strength about 590 MPa and yield strength about
// 260 MPa.  25-6Mo: density 8.1 g/cm^3, mean expansion 15.1e-6/K to 373 K,
// conductivity 11.6 W/(m-K) (as its diffusivity and specific heat give),
// E 190 GPa, resistivity 0.8 uohm-m, tensile strength about 750 MPa.
// 25-6HN: density 8.06 g/cm^3, tensile strength about 730 MPa.  27-7MO:
// density 8.0 g/cm^3, conductivity 10 W/(m-K), E 191 GPa, tensile strength
// about 880 MPa and yield strength about 430 MPa.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP136Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), cal/(g-K), GPa, ohm-m, MPa.
const Case CASES[] = {
    {1080, "Incoloy 904 (904L)", RHO, 0, -1, 293, 8.0, 0.01},
    {1080, "Incoloy 904 (904L)", MTE, 0, -1, 373, 15.8e-6, 0.05},
    {1080, "Incoloy 904 (904L)", K, 0, -1, 293, 0.115, 0.05},
    {1080, "Incoloy 904 (904L)", CP, 0, -1, 293, 0.45 / 4.184, 0.03},
    {1080, "Incoloy 904 (904L)", E, 0, -1, 293, 195, 0.02},
    {1080, "Incoloy 904 (904L)", RES, 0, -1, 293, 0.95e-6, 0.05},
    {1080, "Incoloy 904 (904L)", UTS, 0, -1, 293, 590, 0.05},
    {1080, "Incoloy 904 (904L)", YS, 0, -1, 293, 260, 0.06},
    {1082, "Incoloy 25-6Mo", RHO, 0, -1, 293, 8.1, 0.01},
    {1082, "Incoloy 25-6Mo", MTE, 0, -1, 373, 15.1e-6, 0.05},
    {1082, "Incoloy 25-6Mo", K, 0, 0, 293, 0.116, 0.05},
    {1082, "Incoloy 25-6Mo", E, 0, -1, 293, 190, 0.03},
    {1082, "Incoloy 25-6Mo", UTS, 0, -1, 293, 750, 0.05},
    {10300, "Incoloy 25-6HN", RHO, 0, -1, 293, 8.06, 0.01},
    {10300, "Incoloy 25-6HN", UTS, 0, -1, 293, 730, 0.05},
    {1083, "Incoloy 27-7MO", RHO, 0, -1, 293, 8.0, 0.01},
    {1083, "Incoloy 27-7MO", K, 0, 0, 293, 0.10, 0.05},
    {1083, "Incoloy 27-7MO", E, 0, -1, 293, 191, 0.03},
    {1083, "Incoloy 27-7MO", UTS, 0, -1, 293, 880, 0.05},
    {1083, "Incoloy 27-7MO", YS, 0, -1, 293, 430, 0.06},
};

}  // namespace FeAlloysP136Handbook
