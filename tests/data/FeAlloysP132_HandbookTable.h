// Handbook values of Incoloy 028, ASTM B625 and Incoloy 330 (RA 330)
// (zDefineFeAlloysP132), the reference their data sets are checked against.
//
// Basis: the austenitic iron-nickel-chromium alloys, annealed.  Alloy 28
// (31 Ni, 27 Cr, 3.5 Mo): density 8.0 g/cm^3, mean expansion 15e-6/K from
// 293 K to 373 K, conductivity 11.4 W/(m-K) at 293 K and about 21 at 873 K,
// specific heat 0.45 J/(g-K), E 200 GPa at 293 K and about 176 GPa at
// 673 K, resistivity 1.0 uohm-m.  Alloy 31 (31 Ni, 27 Cr, 6.5 Mo, N): density
// 8.1 g/cm^3, mean expansion about 14.5e-6/K to 373 K and 15.7e-6/K to 673 K,
// conductivity 11 W/(m-K), E 195 GPa to 200 GPa, resistivity 1.0 uohm-m.
// Alloy 330 (35 Ni, 19 Cr, 1.2 Si): density 8.08 g/cm^3, mean expansion
// 14.9e-6/K to 373 K (8.3e-6/F from 70 F to 200 F) and 18.4e-6/K to 1255 K,
// conductivity 12.5 W/(m-K) at 293 K, specific heat 0.46 J/(g-K), E 196.5
// GPa (28.5 Msi) at 293 K and about 135 GPa at 1255 K, resistivity 1.02
// uohm-m; tensile strength 586 MPa (85 ksi) and yield strength 255 MPa (37
// ksi) at room temperature, about 170 MPa (24.5 ksi) and 107 MPa (15.5 ksi)
// at 1600 F.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP132Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), cal/(g-K), GPa, ohm-m, MPa.
const Case CASES[] = {
    {1069, "Incoloy 028", RHO, 0, -1, 293, 8.0, 0.01},
    {1069, "Incoloy 028", MTE, 0, -1, 373, 15.0e-6, 0.05},
    {1069, "Incoloy 028", K, 0, -1, 293, 0.114, 0.05},
    {1069, "Incoloy 028", K, 0, -1, 873, 0.21, 0.1},
    {1069, "Incoloy 028", CP, 0, -1, 293, 0.45 / 4.184, 0.05},
    {1069, "Incoloy 028", E, 0, -1, 293, 200, 0.03},
    {1069, "Incoloy 028", E, 0, -1, 673, 176, 0.04},
    {1069, "Incoloy 028", RES, 0, -1, 293, 1.0e-6, 0.05},
    {1070, "ASTM B625", RHO, 0, -1, 293, 8.1, 0.01},
    {1070, "ASTM B625", MTE, 0, -1, 373, 14.5e-6, 0.05},
    {1070, "ASTM B625", MTE, 0, -1, 673, 15.7e-6, 0.05},
    {1070, "ASTM B625", K, 0, -1, 293, 0.11, 0.1},
    {1070, "ASTM B625", E, 0, -1, 293, 197, 0.03},
    {1070, "ASTM B625", RES, 0, -1, 293, 1.0e-6, 0.05},
    {1071, "Incoloy 330 (RA 330)", RHO, 0, -1, 293, 8.08, 0.01},
    {1071, "Incoloy 330 (RA 330)", MTE, 0, -1, 373, 14.9e-6, 0.05},
    {1071, "Incoloy 330 (RA 330)", MTE, 0, -1, 1255, 18.4e-6, 0.05},
    {1071, "Incoloy 330 (RA 330)", K, 0, 0, 293, 0.125, 0.05},
    {1071, "Incoloy 330 (RA 330)", CP, 0, -1, 293, 0.46 / 4.184, 0.05},
    {1071, "Incoloy 330 (RA 330)", E, 0, -1, 293, 196.5, 0.02},
    {1071, "Incoloy 330 (RA 330)", E, 0, -1, 1255, 135, 0.05},
    {1071, "Incoloy 330 (RA 330)", RES, 0, 0, 293, 1.02e-6, 0.03},
    {1071, "Incoloy 330 (RA 330)", UTS, 0, -1, 293, 586, 0.05},
    {1071, "Incoloy 330 (RA 330)", UTS, 0, -1, 1144, 170, 0.15},
    {1071, "Incoloy 330 (RA 330)", YS, 0, -1, 293, 255, 0.06},
    {1071, "Incoloy 330 (RA 330)", YS, 0, -1, 1144, 107, 0.15},
};

}  // namespace FeAlloysP132Handbook
