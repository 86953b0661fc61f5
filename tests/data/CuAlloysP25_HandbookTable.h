// Handbook values of the 70/30 brasses C26000, C26100 and C26130
// (zDefineCuAlloysP25).
//
// Basis: Copper Development Association and ASM values of cartridge brass:
// 8.53 g/cm^3, 28 % IACS annealed (6.16e-8 ohm-m), 70 Btu/(ft-h-F) (1.21
// W/(cm-K)), 19.9e-6/K from 293 K to 573 K, 16,000 ksi (110 GPa), 0.09
// cal/(g-K); the density falls by 1.7 % by 573 K.  The phosphorus and
// arsenic grades are cartridge brass in these properties.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP25Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {772, "UNS C26000", RHO, 0, -1, 293, 8.53, 0.005},
    {772, "UNS C26000", RHO, 0, -1, 573, 8.39, 0.005},
    {772, "UNS C26000", RES, 0, 0, 293, 6.16e-8, 0.02},
    {772, "UNS C26000", K, 0, 0, 293, 1.21, 0.03},
    {772, "UNS C26000", MTE, 0, -1, 573, 19.9e-6, 0.03},
    {772, "UNS C26000", E, 0, -1, 293, 110, 0.04},
    {772, "UNS C26000", CP, 0, -1, 293.15, 0.09, 0.02},
    {9754, "UNS C26100", RHO, 0, -1, 293, 8.53, 0.005},
    {9754, "UNS C26100", RHO, 0, -1, 573, 8.39, 0.005},
    {9754, "UNS C26100", RES, 0, -1, 293.15, 6.16e-8, 0.02},
    {9754, "UNS C26100", K, 0, -1, 293, 1.21, 0.03},
    {9754, "UNS C26100", MTE, 0, -1, 573, 19.9e-6, 0.03},
    {9754, "UNS C26100", E, 0, -1, 293.15, 110, 0.03},
    {9755, "UNS C26130", RHO, 0, -1, 293, 8.53, 0.005},
    {9755, "UNS C26130", K, 0, -1, 293, 1.21, 0.03},
    {9755, "UNS C26130", MTE, 0, -1, 573, 19.9e-6, 0.03},
};

}  // namespace CuAlloysP25Handbook
