// Handbook values of 433, 434, 436S, 439 and 439HP (zDefineFeAlloysP101),
// the reference their data sets are checked against.
//
// Basis: 17-20Cr ferritic stainless steels (ASM, EN 10088, the makers'
// sheets): density 7.70 g/cm^3, mean expansion 10.0-10.8e-6/K to 373 K and
// 11.0-11.8e-6/K to 923 K, conductivity 0.21-0.26 W/(cm-K), specific heat
// 0.46 J/(g-K), resistivity about 0.60-0.63e-6 ohm-m, E 200-220 GPa at room
// temperature and about 195 GPa at 673 K (1.4113 and 1.4510); annealed
// sheet UTS about 480-500 MPa and 0.2% yield about 290-330 MPa; cold work
// to 70% raises the UTS of a 17Cr ferritic sheet to about 830 MPa.
// Tolerances follow the spread of such values (see
// SteelHandbookTableP062_P069.h).
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP101Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), cal/(g-K), ohm-m, GPa, MPa.
const Case CASES[] = {
    {1008, "433", RHO, 0, -1, 293, 7.70, 0.015},
    {1008, "433", RHO, 0, -1, 923, 7.53, 0.015},
    {1008, "433", MTE, 0, -1, 373, 10.8e-6, 0.12},
    {1008, "433", MTE, 0, -1, 923, 11.8e-6, 0.12},
    {1008, "433", K, 0, -1, 293, 0.22, 0.1},
    {1008, "433", CP, 0, -1, 293, 0.11, 0.1},
    {1008, "433", E, 0, -1, 293, 205, 0.06},
    {1008, "433", UTS, 0, -1, 293, 490, 0.15},
    {1008, "433", YS, 0, -1, 293, 310, 0.2},
    {1008, "433", UTS, 0, -1, 922, 280, 0.25},
    {1009, "434", RHO, 0, -1, 293, 7.70, 0.015},
    {1009, "434", RHO, 0, -1, 773, 7.58, 0.015},
    {1009, "434", MTE, 0, -1, 373, 10.0e-6, 0.12},
    {1009, "434", MTE, 0, -1, 773, 11.0e-6, 0.12},
    {1009, "434", E, 0, -1, 293, 220, 0.06},
    {1009, "434", E, 0, -1, 673, 195, 0.06},
    {1010, "436S", RHO, 0, -1, 293, 7.70, 0.015},
    {1010, "436S", MTE, 0, -1, 373, 10.4e-6, 0.12},
    {1010, "436S", MTE, 0, -1, 923, 11.4e-6, 0.12},
    {1010, "436S", K, 0, -1, 293, 0.24, 0.1},
    {1010, "436S", CP, 0, -1, 293, 0.11, 0.1},
    {1010, "436S", E, 0, -1, 293, 205, 0.06},
    {1010, "436S", UTS, 0, -1, 293, 490, 0.15},
    {1010, "436S", YS, 0, -1, 293, 320, 0.2},
    {1011, "439", RHO, 0, -1, 293, 7.70, 0.015},
    {1011, "439", RHO, 0, -1, 923, 7.53, 0.015},
    {1011, "439", MTE, 0, -1, 373, 10.4e-6, 0.12},
    {1011, "439", MTE, 0, -1, 923, 11.4e-6, 0.12},
    {1011, "439", K, 0, -1, 293, 0.245, 0.1},
    {1011, "439", CP, 0, -1, 293, 0.11, 0.1},
    {1011, "439", RES, 0, -1, 293, 0.62e-6, 0.1},
    {1011, "439", E, 0, -1, 293, 220, 0.06},
    {1011, "439", E, 0, -1, 673, 195, 0.06},
    {1011, "439", UTS, 0, -1, 293, 483, 0.15},
    {1011, "439", YS, 0, -1, 293, 290, 0.2},
    {1012, "439HP", RHO, 0, -1, 293, 7.70, 0.015},
    {1012, "439HP", MTE, 0, -1, 923, 11.4e-6, 0.12},
    {1012, "439HP", K, 0, -1, 293, 0.245, 0.1},
    {1012, "439HP", RES, 0, -1, 293, 0.62e-6, 0.1},
    {1012, "439HP", UTS, 0, -1, 293, 483, 0.15},
    {1012, "439HP", YS, 0, -1, 293, 290, 0.2},
    {1012, "439HP", UTS, 1, 0, 293, 483, 0.15},
    {1012, "439HP", UTS, 1, 6, 293, 830, 0.15},
};

}  // namespace FeAlloysP101Handbook
