// Handbook values of the leaded semi-red brasses C84200 to C84800 and the
// yellow brasses C85200 to C85500 (zDefineCuAlloysP56).
//
// Basis: Copper Development Association values for the casting alloys.
// C84200: 0.311 lb/in^3 (8.61 g/cm^3), 41.8 Btu/(ft-h-F) (0.724 W/(cm-K))
// at 68 F, a modulus of 14,000 ksi (96.5 GPa).  C84400: 0.314 lb/in^3
// (8.69 g/cm^3), 16.4 % IACS (1.05e-7 ohm-m), 41.8 Btu/(ft-h-F), 13,000
// ksi (89.6 GPa).  C84800: 0.310 lb/in^3 (8.58 g/cm^3), 41.6 Btu/(ft-h-F)
// (0.720 W/(cm-K)), 15,000 ksi (103 GPa).  C85200: 0.307 lb/in^3 (8.50
// g/cm^3), 48.5 Btu/(ft-h-F) (0.839 W/(cm-K)), 11.5e-6/F (20.7e-6/K) from
// 68 F to 212 F, 11,000 ksi (75.8 GPa).  C85400: 0.305 lb/in^3 (8.44
// g/cm^3), 19.6 % IACS (8.80e-8 ohm-m), 50.8 Btu/(ft-h-F) (0.879
// W/(cm-K)), 11.2e-6/F (20.2e-6/K).  C85500: 0.304 lb/in^3 (8.41 g/cm^3),
// 26 % IACS (6.63e-8 ohm-m), 67 Btu/(ft-h-F) (1.16 W/(cm-K)), 11.8e-6/F
// (21.2e-6/K), 15,000 ksi (103 GPa).
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP56Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {12387, "UNS C84200", RHO, 0, -1, 293, 8.61, 0.005},
    {12387, "UNS C84200", K, 0, -1, 293, 0.724, 0.02},
    {12387, "UNS C84200", E, 0, -1, 293, 96.5, 0.02},
    {12388, "UNS C84400", RHO, 0, -1, 293, 8.69, 0.005},
    {12388, "UNS C84400", RES, 0, -1, 293, 1.05e-7, 0.01},
    {12388, "UNS C84400", K, 0, -1, 293, 0.724, 0.02},
    {12388, "UNS C84400", E, 0, -1, 293, 89.6, 0.02},
    {12390, "UNS C84800", RHO, 0, -1, 293, 8.58, 0.005},
    {12390, "UNS C84800", K, 0, -1, 293, 0.720, 0.02},
    {12391, "UNS C85200", RHO, 0, -1, 293, 8.50, 0.005},
    {12391, "UNS C85200", K, 0, -1, 293, 0.839, 0.02},
    {12391, "UNS C85200", MTE, 0, -1, 373, 20.7e-6, 0.02},
    {12391, "UNS C85200", E, 0, -1, 293, 75.8, 0.02},
    {12392, "UNS C85400", RHO, 0, -1, 293, 8.44, 0.005},
    {12392, "UNS C85400", RES, 0, -1, 293, 8.80e-8, 0.01},
    {12392, "UNS C85400", K, 0, -1, 293, 0.879, 0.02},
    {12392, "UNS C85400", MTE, 0, -1, 373, 20.2e-6, 0.02},
    {12393, "UNS C85500", RHO, 0, -1, 293, 8.41, 0.005},
    {12393, "UNS C85500", RES, 0, -1, 293, 6.63e-8, 0.01},
    {12393, "UNS C85500", K, 0, -1, 293, 1.16, 0.02},
    {12393, "UNS C85500", MTE, 0, -1, 373, 21.2e-6, 0.02},
};

}  // namespace CuAlloysP56Handbook
