// Handbook values of the copper-nickel alloys (zDefineCuAlloysP78).
//
// Basis: 70-30 cupronickel (C71500) with a resistivity of 37.5e-8 ohm-m
// and a conductivity of 0.29 W/(cm-K) at room temperature (its 0.5 Mn and
// 0.5 Fe add about 1e-8 ohm-m to the binary alloy's); constantan (Cu - 45
// Ni) with 49e-8 ohm-m and 0.22 W/(cm-K); 90-10 cupronickel's mean
// expansion coefficient of 17.1e-6 1/K from 293 K to 573 K.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP78Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

// Units: ohm-m, W/(cm-K), 1/K.
const Case CASES[] = {
    {15295, "Cu - 30 Ni (wt %)", RES, 0, -1, 293.15, 37.5e-8, 0.05},
    {15295, "Cu - 30 Ni (wt %)", K, 0, -1, 293.15, 0.29, 0.1},
    {15298, "Cu - 45 Ni (wt %)", RES, 0, -1, 293.15, 49e-8, 0.03},
    {15298, "Cu - 45 Ni (wt %)", K, 0, -1, 293.15, 0.22, 0.1},
    {15291, "Cu - 10 Ni (wt %)", MTE, 0, -1, 573.15, 17.1e-6, 0.03},
};

}  // namespace CuAlloysP78Handbook
