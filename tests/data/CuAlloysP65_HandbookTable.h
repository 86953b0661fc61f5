// Handbook values of the cast alloys C99300, C99500 and C99750, CuAl9Mn2
// and the AMPCO aluminium bronzes (zDefineCuAlloysP65).
//
// Basis: Copper Development Association values for the casting alloys.
// C99300: 0.274 lb/in^3 (7.58 g/cm^3), 18,000 ksi (124 GPa), 95 ksi (655
// MPa) and 55 ksi (379 MPa).  C99500: 0.30 lb/in^3 (8.30 g/cm^3), 19,000
// ksi (131 GPa), 86 ksi (593 MPa) and 62 ksi (427 MPa).  C99750: 0.29
// lb/in^3 (8.03 g/cm^3), 2 % IACS (8.62e-7 ohm-m), 17,000 ksi (117 GPa),
// 65 ksi (448 MPa) and 32 ksi (221 MPa).  The aluminium bronzes' mean
// coefficient 9.0e-6/F (16.2e-6/K) from 68 F to 572 F.  The wrought
// aluminium bronzes of AMPCO 8 and AMPCO 15: C61400 0.285 lb/in^3 (7.89
// g/cm^3); C62300 0.276 lb/in^3 (7.64 g/cm^3), 12 % IACS (1.437e-7 ohm-m),
// 31.4 Btu/(ft-h-F) (0.543 W/(cm-K)), 17,000 ksi (117 GPa).
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP65Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {810, "UNS C99300", RHO, 0, -1, 293, 7.58, 0.005},     {810, "UNS C99300", E, 0, -1, 293, 124, 0.01},
    {810, "UNS C99300", MTE, 0, -1, 573, 16.2e-6, 0.03},   {810, "UNS C99300", UTS, 0, 0, 293, 655, 0.01},
    {810, "UNS C99300", YS, 0, 0, 293, 379, 0.01},         {811, "UNS C99500", RHO, 0, -1, 293, 8.30, 0.005},
    {811, "UNS C99500", E, 0, -1, 293, 131, 0.01},         {811, "UNS C99500", UTS, 0, 0, 293, 593, 0.01},
    {811, "UNS C99500", YS, 0, 0, 293, 427, 0.01},         {12433, "UNS C99750", RHO, 0, -1, 293, 8.03, 0.005},
    {12433, "UNS C99750", RES, 0, -1, 293, 8.62e-7, 0.03}, {12433, "UNS C99750", E, 0, -1, 293, 117, 0.01},
    {12433, "UNS C99750", UTS, 0, 0, 293, 448, 0.01},      {12433, "UNS C99750", YS, 0, 1, 293, 276, 0.01},
    {12350, "AMPCO 8", RHO, 0, -1, 293, 7.89, 0.01},       {12350, "AMPCO 8", MTE, 0, -1, 573, 16.2e-6, 0.01},
    {12351, "AMPCO 15", RHO, 0, -1, 293, 7.64, 0.005},     {12351, "AMPCO 15", RES, 0, -1, 293, 1.437e-7, 0.01},
    {12351, "AMPCO 15", K, 0, -1, 293, 0.543, 0.01},       {12351, "AMPCO 15", E, 0, -1, 293, 117, 0.01},
    {12351, "AMPCO 15", MTE, 0, -1, 573, 16.2e-6, 0.01},
};

}  // namespace CuAlloysP65Handbook
