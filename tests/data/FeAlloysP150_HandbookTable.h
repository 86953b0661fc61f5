// Handbook values of the steels of zDefineFeAlloysP150, the reference their
// data sets are checked against, and the sources' own departures from them.
//
// Basis: austenitic manganese steel (Fe-13Mn-1.2C, water quenched): density
// 7.88 g/cm^3, mean expansion about 19e-6/K from 20 C to 100 C, conductivity
// about 13.5 W/(m-K) at 20 C and 19 at 500 C, yield about 380 MPa at 20 C and
// 330 MPa at 250 C.  Fe-Mn-Al-C steels by the class's density rule (about
// 7.87 g/cm^3 less 0.1 per wt % Al and 0.4 per wt % C): 7.39 for the 8 Mn - 2
// Al - 0.6 C lot, 7.37 for the 17 Mn - 2 Al - 0.6 C lot; a high-manganese
// austenite expands about 18e-6/K near 20 C.  The Fe-20Mn-(10 to 13)Al-C
// low-density steels: 6.5 to 6.9 g/cm^3.  An annealed Fe-30Mn-5Al-1C steel:
// tensile strength about 840 MPa at 20 C and 420 MPa at 600 C.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP150Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), MPa.
const Case CASES[] = {
    {1179, "TWIP steel 8 Mn - 2 Al - 0.6 C (wt %)", RHO, 0, -1, 293, 7.39, 0.02},
    {1179, "TWIP steel 8 Mn - 2 Al - 0.6 C (wt %)", MTE, 0, -1, 373, 17e-6, 0.1},
    {1180, "TWIP steel 18 Mn - 0.5 C (wt %)", MTE, 0, -1, 373, 18e-6, 0.1},
    {1124, "A128-E2 Hadfield steel (Fe - 13 Mn (wt %))", RHO, 0, -1, 293, 7.88, 0.01},
    {1124, "A128-E2 Hadfield steel (Fe - 13 Mn (wt %))", K, 0, 0, 293, 0.135, 0.08},
    {1124, "A128-E2 Hadfield steel (Fe - 13 Mn (wt %))", K, 0, 0, 773, 0.19, 0.08},
    {1124, "A128-E2 Hadfield steel (Fe - 13 Mn (wt %))", YS, 0, -1, 293, 380, 0.1},
    {1124, "A128-E2 Hadfield steel (Fe - 13 Mn (wt %))", YS, 0, -1, 523, 330, 0.1},
    {18972, "Fe - 30 Mn - 5 Al - 1 C + x Mo (wt %)", UTS, 0, 0, 293, 840, 0.05},
    {18972, "Fe - 30 Mn - 5 Al - 1 C + x Mo (wt %)", UTS, 0, 0, 873, 420, 0.06},
    {9439, "Fe - 20 Mn - 10 Al - 0.5 C (wt %)", RHO, 0, -1, 293.15, 6.85, 0.03},
    {9442, "Fe - 20 Mn - 13 Al - 0.75 C (wt %)", RHO, 0, -1, 293.15, 6.6, 0.03},
    {9446, "Fe - 20 Mn - 13 Al - 5 Cr - 1.3 C (wt %)", RHO, 0, -1, 293.15, 6.5, 0.03},
};

const Case SOURCES_OWN[] = {
    // the producer's expansion, 25.3e-6/K at 100 C, is for a 12Mn-4Cr-3Ni
    // steel and a third above the handbook's manganese steel
    {1124, "A128-E2 Hadfield steel (Fe - 13 Mn (wt %))", MTE, 0, -1, 373, 19e-6, 0.1, Q},
    // the study's 6.9133 g/cm^3 at 293 K is 6 % under what the class's rule
    // gives the 17 Mn - 2 Al - 0.6 C lot
    {1180, "TWIP steel 18 Mn - 0.5 C (wt %)", RHO, 0, -1, 293, 7.37, 0.03, N, -1, "approximate values"},
};

}  // namespace FeAlloysP150Handbook
