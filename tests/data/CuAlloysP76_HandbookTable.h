// Handbook values of the aluminium-rich copper-aluminium, nickel aluminium
// bronze and liquid copper-bismuth alloys (zDefineCuAlloysP76).
//
// Basis: the Copper Development Association's aluminium bronze C60800
// (Cu-5 Al: 8.17 g/cm^3) and aluminium bronzes' mean coefficient of about
// 16.8e-6/K from 20 C to 300 C; liquid copper's 7.98 g/cm^3 at 1373 K;
// liquid bismuth's surface tension of 0.35 N/m at 1000 K, copper raising it
// a little.
#pragma once

#include "data/CuAlloysP74_HandbookTable.h"
#include "data/HandbookCheckSupport.h"

namespace CuAlloysP76Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using CuAlloysP74Handbook::ST;

// Units: g/cm^3, 1/K, N/m.
const Case CASES[] = {
    {818, "Cu - 5 Al - 4.5 Ni (wt %)", RHO, 0, -1, 293, 8.17, 0.02},
    {818, "Cu - 5 Al - 4.5 Ni (wt %)", MTE, 0, -1, 573, 16.8e-6, 0.08},
    {16239, "99.7 Cu - 0.3 Bi (at %)", RHO, 1, -1, 1373, 7.99, 0.01},
    {12273, "25 Cu - 75 Bi (at %)", ST, 1, -1, 1000, 0.37, 0.1},
};

}  // namespace CuAlloysP76Handbook
