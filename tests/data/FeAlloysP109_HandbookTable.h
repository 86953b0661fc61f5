// Handbook values of 15-7 Mo PH (zDefineFeAlloysP109), the reference its data
// sets are checked against.
//
// Basis: 15-7 Mo PH (ATI, MIL-HDBK-5, ASM): density 7.80 g/cm^3 annealed
// (condition A) and 7.67 hardened, mean expansion 15.0e-6/K in condition A
// near room temperature and 11.0e-6/K in RH950 from 294 K to 589 K,
// conductivity 15.1 W/(m-K) at room temperature and 20 at 766 K, E 200 GPa
// in tension and 207 in compression, G 76 GPa; sheet UTS 1793 MPa in
// CH900, 1655 and 0.2% yield 1551 MPa in RH950, 1448 and 1379 MPa in TH1050,
// about 0.85 of the RH950 strength at 643 K.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP109Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), GPa, MPa.
const Case CASES[] = {
    {1026, "15-7 Mo PH", RHO, 0, 0, 293, 7.80, 0.015},
    {1026, "15-7 Mo PH", RHO, 0, 0, 588, 7.71, 0.015},
    {1026, "15-7 Mo PH", RHO, 0, 1, 293, 7.67, 0.015},
    {1026, "15-7 Mo PH", MTE, 0, 0, 373, 15.0e-6, 0.12},
    {1026, "15-7 Mo PH", MTE, 0, 1, 588, 11.0e-6, 0.12},
    {1026, "15-7 Mo PH", K, 0, -1, 293, 0.151, 0.1},
    {1026, "15-7 Mo PH", K, 0, -1, 766, 0.20, 0.15},
    {1026, "15-7 Mo PH", E, 0, -1, 293, 200, 0.06},
    {1026, "15-7 Mo PH", E, 1, -1, 293, 207, 0.06},
    {1026, "15-7 Mo PH", G, 0, -1, 293, 76, 0.06},
    {1026, "15-7 Mo PH", UTS, 0, 0, 293, 1793, 0.1},
    {1026, "15-7 Mo PH", UTS, 0, 2, 293, 1655, 0.1},
    {1026, "15-7 Mo PH", UTS, 0, 2, 643, 1400, 0.1},
    {1026, "15-7 Mo PH", YS, 0, 2, 293, 1551, 0.1},
    {1026, "15-7 Mo PH", UTS, 0, 4, 293, 1448, 0.1},
    {1026, "15-7 Mo PH", YS, 0, 4, 293, 1379, 0.1},
};

}  // namespace FeAlloysP109Handbook
