// Handbook values of UNS S31050, S31254, S31266, S31500, S31725 and S31726
// (zDefineFeAlloysP144), the reference their data sets are checked against.
//
// Basis: the chromium-nickel-molybdenum stainless steels, annealed.  S31050
// (2RE69, 25 Cr, 22 Ni, 2 Mo, N): density 7.9 g/cm^3, mean expansion
// 16.2e-6/K from 293 K to 373 K, conductivity 12 W/(m-K), specific heat 0.45
// J/(g-K), E 195 GPa falling to 158 GPa at 500 C.  S31254 (254 SMO): density
// 8.0 g/cm^3, mean expansion 16.0e-6/K, conductivity 14 W/(m-K) rising to
// 19.5 at 400 C, E 195 GPa, resistivity 0.85 uohm-m, plate tensile strength
// about 690 MPa and yield about 340 MPa.  S31266 (UR 66): density 8.1
// g/cm^3, E 195 GPa, minimum tensile strength 750 MPa and yield 420 MPa,
// yield 290 MPa at 300 C.  S31500 (3RE60, duplex): density 7.75 g/cm^3, mean
// expansion 13.0e-6/K, conductivity 14.5 W/(m-K), E 200 GPa falling to 172
// GPa at 400 C.  S31725 (317LM): density 8.0 g/cm^3, mean expansion 16.5e-6/K
// to 100 C and 17.5e-6/K to 538 C, conductivity 14.5 W/(m-K).  S31726
// (317LMN): density 8.0 g/cm^3, mean expansion 16.0e-6/K to 100 C and
// 18.0e-6/K to 500 C, diffusivity about 0.0396 cm^2/s.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP144Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), cal/(g-K), cm^2/s, GPa, ohm-m, MPa.
const Case CASES[] = {
    {1098, "UNS S31050", RHO, 0, -1, 293, 7.9, 0.01},
    {1098, "UNS S31050", MTE, 0, -1, 373, 16.2e-6, 0.05},
    {1098, "UNS S31050", K, 0, -1, 293, 0.12, 0.05},
    {1098, "UNS S31050", CP, 0, -1, 293, 0.45 / 4.184, 0.03},
    {1098, "UNS S31050", E, 0, -1, 293, 195, 0.02},
    {1098, "UNS S31050", E, 0, -1, 773, 158, 0.03},
    {1099, "UNS S31254", RHO, 0, -1, 293, 8.0, 0.01},
    {1099, "UNS S31254", MTE, 0, -1, 373, 16.0e-6, 0.05},
    {1099, "UNS S31254", K, 0, -1, 293, 0.14, 0.05},
    {1099, "UNS S31254", K, 0, -1, 673, 0.195, 0.05},
    {1099, "UNS S31254", E, 0, -1, 293, 195, 0.02},
    {1099, "UNS S31254", RES, 0, -1, 293, 0.85e-6, 0.03},
    {1099, "UNS S31254", UTS, 0, -1, 293, 690, 0.06},
    {1099, "UNS S31254", YS, 0, -1, 293, 340, 0.08},
    {10321, "UNS S31266", RHO, 0, 0, 293, 8.1, 0.015},
    {10321, "UNS S31266", E, 0, 0, 293, 195, 0.03},
    {10321, "UNS S31266", UTS, 0, 0, 293, 750, 0.05},
    {10321, "UNS S31266", YS, 0, 0, 293, 420, 0.05},
    {10321, "UNS S31266", YS, 0, 0, 573, 290, 0.05},
    {1100, "UNS S31500", RHO, 0, -1, 293, 7.75, 0.01},
    {1100, "UNS S31500", MTE, 0, -1, 373, 13.0e-6, 0.05},
    {1100, "UNS S31500", K, 0, -1, 293, 0.145, 0.07},
    {1100, "UNS S31500", E, 0, -1, 293, 200, 0.02},
    {1100, "UNS S31500", E, 0, -1, 673, 172, 0.03},
    {8964, "UNS S31725", RHO, 0, -1, 293, 8.0, 0.01},
    {8964, "UNS S31725", MTE, 0, -1, 373, 16.5e-6, 0.05},
    {8964, "UNS S31725", MTE, 0, -1, 811, 17.5e-6, 0.05},
    {8964, "UNS S31725", K, 0, -1, 293.15, 0.145, 0.05},
    {1111, "UNS S31726", RHO, 0, -1, 293, 8.0, 0.01},
    {1111, "UNS S31726", MTE, 0, -1, 373, 16.0e-6, 0.05},
    {1111, "UNS S31726", MTE, 0, -1, 773, 18.0e-6, 0.05},
    {1111, "UNS S31726", DIF, 0, -1, 293.15, 0.0396, 0.02},
};

// The sources' own departures, kept as they give them.
const Case SOURCES_OWN[] = {
    // the producers' diffusivity of S31725 is 9 % over what its conductivity
    // and specific heat give with the grade's 8.0 g/cm^3 (0.0416 cm^2/s)
    {8964, "UNS S31725", DIF, 0, -1, 293.15, 0.0416, 0.05, S},
};

}  // namespace FeAlloysP144Handbook
