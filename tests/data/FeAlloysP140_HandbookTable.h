// Handbook values of S-590 and Haynes Multimet (N-155) (zDefineFeAlloysP140),
// the reference their data sets are checked against.
//
// Basis: S-590, aged: density 8.34 g/cm^3, mean expansion 14.0e-6/K from
// 293 K to 373 K, conductivity 12.4 W/(m-K).  N-155, solution treated:
// density 8.19 g/cm^3, mean expansion 14.4e-6/K to 373 K, conductivity 13.3
// W/(m-K), E 201 GPa, resistivity 0.94 uohm-m; sheet tensile strength about
// 815 MPa and yield about 400 MPa at 293 K; 1 % creep strength about 275 MPa
// at 1200 F in 100 h.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP140Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), GPa, ohm-m, MPa.
const Case CASES[] = {
    {9457, "S-590", RHO, 0, -1, 293, 8.34, 0.01},
    {9457, "S-590", MTE, 0, -1, 373, 14.0e-6, 0.04},
    {9457, "S-590", K, 0, -1, 293, 0.124, 0.05},
    {1089, "Haynes Multimet (N-155)", RHO, 0, -1, 293, 8.19, 0.01},
    {1089, "Haynes Multimet (N-155)", MTE, 0, -1, 373, 14.4e-6, 0.04},
    {1089, "Haynes Multimet (N-155)", K, 0, -1, 293, 0.133, 0.05},
    {1089, "Haynes Multimet (N-155)", E, 0, -1, 293, 201, 0.02},
    {1089, "Haynes Multimet (N-155)", RES, 0, -1, 293, 0.94e-6, 0.03},
    {1089, "Haynes Multimet (N-155)", UTS, 0, 1, 293, 815, 0.04},
    {1089, "Haynes Multimet (N-155)", YS, 0, 1, 293, 400, 0.05},
};

}  // namespace FeAlloysP140Handbook
