// Handbook values of the AMPCO aluminium bronzes AMPCO 18 to AMPCO 18.136
// (zDefineCuAlloysP66), against their class.
//
// Basis: the Copper Development Association's values of the cast
// aluminium bronze of the same aluminium and iron, C95400 (10-11.5 Al,
// 3-5 Fe): 0.269 lb/in^3 (7.45 g/cm^3), 13 % IACS (1.326e-7 ohm-m), 33.9
// Btu/(ft-h-F) (0.587 W/(cm-K)), 15,500 ksi (107 GPa), sand cast 85 ksi
// (586 MPa), 9.0e-6/F (16.2e-6/K) from 68 F to 572 F.  The producer's
// values of the grade differ from the class by up to 8 %.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP66Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {12352, "AMPCO 18", RHO, 0, -1, 293, 7.45, 0.005},       {12352, "AMPCO 18", RES, 0, -1, 293, 1.326e-7, 0.08},
    {12352, "AMPCO 18", K, 0, -1, 293, 0.587, 0.08},         {12352, "AMPCO 18", E, 5, -1, 293, 107, 0.05},
    {12352, "AMPCO 18", MTE, 0, -1, 573, 16.2e-6, 0.01},     {12352, "AMPCO 18", UTS, 5, -1, 293, 586, 0.06},
    {12353, "AMPCO 18.22", RHO, 0, -1, 293, 7.45, 0.005},    {12353, "AMPCO 18.22", RES, 0, -1, 293, 1.326e-7, 0.01},
    {12353, "AMPCO 18.22", K, 0, -1, 293, 0.587, 0.01},      {12354, "AMPCO 18.23", E, 0, -1, 293, 107, 0.05},
    {12355, "AMPCO 18.136", MTE, 0, -1, 573, 16.2e-6, 0.01},
};

}  // namespace CuAlloysP66Handbook
