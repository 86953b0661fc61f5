// Handbook values of the steels of zDefineFeAlloysP148, named by their
// European names or material numbers, the reference their data sets are
// checked against.
//
// Basis: X46Cr13-16 (13 Cr, 0.44 C, annealed): E about 215 GPa, tensile
// strength about 780 MPa.  1.4418 (248 SV, 16 Cr, 5 Ni, martensitic): density
// 7.7 g/cm^3, mean expansion 10.8e-6/K from 293 K to 373 K, conductivity 15
// W/(m-K), E 200 GPa.  1.4460 (25 Cr duplex): density 7.8 g/cm^3, mean
// expansion 12.5e-6/K, conductivity 15 W/(m-K), E 200 GPa.  1.4520 (17 Cr-Ti
// ferritic): density 7.7 g/cm^3, mean expansion 10.4e-6/K, E 220 GPa.  1.4589
// (14 Cr-Ni-Mo-Ti): density 7.7 g/cm^3, E 215 GPa.  1.4872 (25 Cr, 9 Mn, 7
// Ni, N): density 7.8 g/cm^3, mean expansion about 16.5e-6/K to 200 C,
// conductivity 14.5 W/(m-K), specific heat 0.50 J/(g-K), resistivity 0.75
// uohm-m.  1.4877 (32 Ni, 27 Cr, Nb, Ce): density 8.0 g/cm^3, conductivity 12
// W/(m-K), resistivity 0.96 uohm-m.  1.7224 (904L type): conductivity 12
// W/(m-K), resistivity 0.87 uohm-m.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP148Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), cal/(g-K), GPa, ohm-m, MPa.
const Case CASES[] = {
    {12451, "X46Cr13-16", E, 0, 0, 293, 215, 0.04},
    {12451, "X46Cr13-16", UTS, 0, 0, 293, 780, 0.05},
    {12451, "X46Cr13-16", UTS, 0, 0, 773, 560, 0.08},
    {1118, "1.4418", RHO, 0, -1, 293, 7.7, 0.01},
    {1118, "1.4418", MTE, 0, -1, 373, 10.8e-6, 0.05},
    {1118, "1.4418", K, 0, -1, 293, 0.15, 0.05},
    {1118, "1.4418", E, 0, -1, 293, 200, 0.02},
    {1118, "1.4418", E, 0, -1, 673, 170, 0.03},
    {1119, "1.4460", RHO, 0, -1, 293, 7.8, 0.01},
    {1119, "1.4460", MTE, 0, -1, 373, 12.5e-6, 0.05},
    {1119, "1.4460", K, 0, -1, 293, 0.15, 0.05},
    {1119, "1.4460", E, 0, -1, 293, 200, 0.02},
    {1120, "1.4520", RHO, 0, -1, 293, 7.7, 0.01},
    {1120, "1.4520", MTE, 0, -1, 373, 10.4e-6, 0.05},
    {1120, "1.4520", E, 0, -1, 293, 220, 0.02},
    {1121, "1.4589", RHO, 0, -1, 293, 7.7, 0.01},
    {1121, "1.4589", E, 0, -1, 293, 215, 0.02},
    {12733, "1.4872", RHO, 0, -1, 293, 7.8, 0.01},
    {12733, "1.4872", MTE, 0, -1, 473, 16.5e-6, 0.05},
    {12733, "1.4872", K, 0, -1, 293, 0.145, 0.03},
    {12733, "1.4872", RES, 0, 0, 293.15, 0.75e-6, 0.03},
    {12734, "1.4877", RHO, 0, -1, 293, 8.0, 0.01},
    {12734, "1.4877", K, 0, -1, 293, 0.12, 0.03},
    {12734, "1.4877", RES, 0, 0, 293.15, 0.96e-6, 0.03},
    {1122, "1.7224", K, 0, -1, 293, 0.12, 0.05},
    {1122, "1.7224", RES, 0, -1, 293, 0.87e-6, 0.05},
};

}  // namespace FeAlloysP148Handbook
