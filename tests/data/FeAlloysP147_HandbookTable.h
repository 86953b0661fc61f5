// Handbook values of UNS S35315, S40977, S42010 and S44627
// (zDefineFeAlloysP147), the reference their data sets are checked against.
//
// Basis: S35315 (353 MA, 35 Ni, 25 Cr, Ce): density 7.9 g/cm^3, mean
// expansion 15.3e-6/K from 293 K to 373 K, conductivity 11 W/(m-K), specific
// heat 0.45 J/(g-K), E 193 GPa, resistivity 1.0 uohm-m.  S40977 (3Cr12, a
// 12 Cr ferritic steel): mean expansion 10.4e-6/K to 100 C, conductivity
// 30.5 W/(m-K) at 100 C, E about 210 GPa, resistivity 0.57 uohm-m, annealed
// tensile strength about 480 MPa and yield about 320 MPa (its density, 7.7
// g/cm^3, is left out: the source's 8.0 stands, see the class test).  S42010
// (420 type): density 7.75 g/cm^3, E 200 GPa, specific heat 0.11 cal/(g-K),
// resistivity 0.55 uohm-m.  S44627 (E-BRITE 26-1): density 7.66 g/cm^3,
// mean expansion 9.9e-6/K to 100 C, conductivity 16.7 W/(m-K), E 200 GPa,
// annealed plate tensile strength 485 MPa and yield 345 MPa, yield about 280
// MPa at 600 F.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP147Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), cal/(g-K), GPa, ohm-m, MPa.
const Case CASES[] = {
    {1116, "UNS S35315", RHO, 0, -1, 293, 7.9, 0.01},
    {1116, "UNS S35315", MTE, 0, -1, 373, 15.3e-6, 0.05},
    {1116, "UNS S35315", K, 0, -1, 293, 0.11, 0.05},
    {1116, "UNS S35315", CP, 0, -1, 293, 0.45 / 4.184, 0.03},
    {1116, "UNS S35315", E, 0, -1, 293, 193, 0.02},
    {1116, "UNS S35315", E, 0, -1, 1073, 135, 0.04},
    {1116, "UNS S35315", RES, 0, -1, 293, 1.0e-6, 0.03},
    {1117, "UNS S40977 (3Cr12)", MTE, 0, -1, 373, 10.4e-6, 0.05},
    {1117, "UNS S40977 (3Cr12)", K, 0, 0, 373, 0.305, 0.05},
    {1117, "UNS S40977 (3Cr12)", E, 0, -1, 293, 210, 0.05},
    {1117, "UNS S40977 (3Cr12)", RES, 0, 0, 293.15, 0.57e-6, 0.05},
    {1117, "UNS S40977 (3Cr12)", UTS, 0, -1, 293, 480, 0.08},
    {1117, "UNS S40977 (3Cr12)", YS, 0, -1, 293, 320, 0.08},
    {11730, "UNS S42010", RHO, 0, -1, 293.15, 7.75, 0.01},
    {11730, "UNS S42010", E, 0, -1, 293.15, 200, 0.03},
    {11730, "UNS S42010", CP, 0, -1, 293.15, 0.11, 0.05},
    {11730, "UNS S42010", RES, 0, -1, 293.15, 0.55e-6, 0.05},
    {8971, "UNS S44627 (E-BRITE)", RHO, 0, -1, 293, 7.66, 0.01},
    {8971, "UNS S44627 (E-BRITE)", MTE, 0, -1, 373, 9.9e-6, 0.05},
    {8971, "UNS S44627 (E-BRITE)", K, 0, -1, 293.15, 0.167, 0.05},
    {8971, "UNS S44627 (E-BRITE)", E, 0, -1, 293.15, 200, 0.03},
    {8971, "UNS S44627 (E-BRITE)", UTS, 0, 0, 293, 485, 0.05},
    {8971, "UNS S44627 (E-BRITE)", YS, 0, 0, 293, 345, 0.06},
    {8971, "UNS S44627 (E-BRITE)", YS, 0, 0, 589, 278, 0.05},
};

}  // namespace FeAlloysP147Handbook
