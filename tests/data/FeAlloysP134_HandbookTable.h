// Handbook values of Incoloy 800H & 800HT, Incoloy 801 and Incoloy 802
// (zDefineFeAlloysP134), the reference their data sets are checked against.
//
// Basis: the 32 Ni, 21 Cr alloys, annealed.  800H and 800HT: density 7.94
// g/cm^3, mean expansion 14.4e-6/K from 293 K to 373 K and 18.0e-6/K to
// 1073 K, conductivity 11.5 W/(m-K) at 293 K, specific heat 0.46 J/(g-K),
// E 196.5 GPa at 293 K and about 147 GPa at 1073 K, resistivity 0.99
// uohm-m at room temperature; annealed at 2100 F: tensile strength about 550 MPa (80 ksi) and
// yield strength about 205 MPa (30 ksi).  801: density 7.94 g/cm^3,
// conductivity 12.4 W/(m-K), E 197 GPa, tensile strength about 590 MPa.
// 802: density 7.95 g/cm^3, conductivity 11.8 W/(m-K), E 200 GPa, tensile
// strength about 690 MPa, resistivity 1.06 uohm-m.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP134Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), cal/(g-K), GPa, ohm-m, MPa.
const Case CASES[] = {
    {1073, "Incoloy 800H & 800HT", RHO, 0, -1, 293, 7.94, 0.01},
    {1073, "Incoloy 800H & 800HT", MTE, 0, -1, 373, 14.4e-6, 0.05},
    {1073, "Incoloy 800H & 800HT", MTE, 0, -1, 1073, 18.0e-6, 0.05},
    {1073, "Incoloy 800H & 800HT", K, 0, 0, 293, 0.115, 0.05},
    {1073, "Incoloy 800H & 800HT", CP, 0, -1, 293, 0.46 / 4.184, 0.05},
    {1073, "Incoloy 800H & 800HT", E, 0, -1, 293, 196.5, 0.02},
    {1073, "Incoloy 800H & 800HT", E, 0, -1, 1073, 147, 0.04},
    {1073, "Incoloy 800H & 800HT", UTS, 0, -1, 293, 550, 0.05},
    {1073, "Incoloy 800H & 800HT", YS, 0, -1, 293, 205, 0.1},
    {1074, "Incoloy 801", RHO, 0, -1, 293, 7.94, 0.01},
    {1074, "Incoloy 801", K, 0, 0, 293, 0.124, 0.05},
    {1074, "Incoloy 801", E, 0, -1, 293, 197, 0.03},
    {1074, "Incoloy 801", UTS, 0, -1, 293, 590, 0.06},
    {1075, "Incoloy 802", RHO, 0, -1, 293, 7.95, 0.01},
    {1075, "Incoloy 802", K, 0, 0, 293, 0.118, 0.05},
    {1075, "Incoloy 802", E, 0, -1, 293, 200, 0.03},
    {1075, "Incoloy 802", UTS, 0, -1, 293, 690, 0.06},
    {1075, "Incoloy 802", RES, 0, -1, 293, 1.06e-6, 0.03},
};

// The sources' own departures, kept as they give them.
const Case SOURCES_OWN[] = {
    // the quoted resistivity reads 1.12 uohm-m at room temperature, 13 %
    // over the alloy's 0.99 uohm-m
    {1073, "Incoloy 800H & 800HT", RES, 0, 0, 293, 0.99e-6, 0.03, Q},
};

}  // namespace FeAlloysP134Handbook
