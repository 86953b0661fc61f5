// Handbook values of the nickel-bearing coppers C19000 to C19020
// (zDefineCuAlloysP20).
//
// Basis: the grades' Copper Development Association and producer values
// where they are well known, else those of their class, the lean
// nickel-bearing high coppers: density 8.94 g/cm^3 (C19000) and 8.89 to
// 8.91 (the nickel-silicon and nickel-tin coppers) at 293 K, falling as
// copper's does, 1.5 % by 573 K; 60 % IACS (2.87e-8 ohm-m) for C19000, 50
// and 54 % IACS for C19005 and C19010; 17.0e-6/K (the data sheet) to
// 17.7e-6/K (the handbook) from 293 K to 573 K; specific heat 0.092
// cal/(g-K); modulus 18,500 ksi (127 GPa) to 129 GPa; Poisson's ratio 0.34.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP20Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {9672, "UNS C19000", RHO, 0, -1, 293, 8.94, 0.005},
    {9672, "UNS C19000", RHO, 0, -1, 573, 8.81, 0.005},
    {9672, "UNS C19000", RES, 0, -1, 293.15, 2.87e-8, 0.02},
    {9672, "UNS C19000", MTE, 0, -1, 573, 17.7e-6, 0.03},
    {9672, "UNS C19000", CP, 0, -1, 293.15, 0.0923, 0.02},
    {9672, "UNS C19000", E, 0, -1, 293.15, 127, 0.03},
    {12442, "UNS C19005", RHO, 0, -1, 293, 8.89, 0.005},
    {12442, "UNS C19005", RHO, 0, -1, 573, 8.76, 0.005},
    {12442, "UNS C19005", RES, 0, -1, 293.15, 3.45e-8, 0.02},
    {12442, "UNS C19005", MTE, 0, -1, 573, 17.0e-6, 0.03},
    {12442, "UNS C19005", NU, 0, -1, 293.15, 0.34, 0.02},
    {12444, "UNS C19010", RES, 0, -1, 293.15, 3.19e-8, 0.02},
    {12444, "UNS C19010", MTE, 0, -1, 573, 17.0e-6, 0.03},
    {12436, "UNS C19020", RHO, 0, -1, 293, 8.91, 0.005},
    {12436, "UNS C19020", RHO, 0, -1, 573, 8.78, 0.005},
    {12436, "UNS C19020", MTE, 0, -1, 573, 17.0e-6, 0.03},
    {12436, "UNS C19020", E, 0, -1, 293.15, 129, 0.03},
};

}  // namespace CuAlloysP20Handbook
