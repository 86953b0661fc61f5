// Handbook values of the phosphor bronzes C51100 and C51900
// (zDefineCuAlloysP36).
//
// Basis: Copper Development Association and maker's values.  CuSn4,
// C51100: 8.86 g/cm^3, 0.84 W/(cm-K), 116 GPa.  CuSn6, C51900: 8.80
// g/cm^3, 0.75 W/(cm-K), 118 GPa with Poisson's ratio 0.34.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP36Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {782, "UNS C51100", RHO, 0, -1, 293, 8.86, 0.005},
    {782, "UNS C51100", K, 0, 0, 293, 0.84, 0.03},
    {782, "UNS C51100", E, 0, -1, 293, 116, 0.01},
    {12435, "UNS C51900", RHO, 0, -1, 293, 8.80, 0.005},
    {12435, "UNS C51900", K, 0, -1, 293, 0.75, 0.01},
    {12435, "UNS C51900", E, 0, -1, 293, 118, 0.01},
    {12435, "UNS C51900", NU, 0, -1, 293, 0.34, 0.01},
};

const Case SOURCES_OWN[] = {
    // the handbook's C51100 diffusivity 0.1918 cm^2/s belongs to 0.64
    // W/(cm-K), 23 % under what the grade's 0.84 gives (0.252)
    {782, "UNS C51100", DIF, 0, -1, 293, 0.252, 0.03, S},
};

}  // namespace CuAlloysP36Handbook
