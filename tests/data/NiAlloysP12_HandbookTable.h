// Handbook values of Inconel 601 (zDefineNiAlloysP12) in the storage units
// (g/cm3, W/cm-K, cal/g-K, cm2/s, ohm-m, GPa, 1/K, MPa), at room temperature
// and one elevated temperature, for the shared handbook check.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP12 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1857, "Inconel 601", RHO, 0, -1, 293, 8.11, 0.01},
    {1857, "Inconel 601", MTE, 0, -1, 366, 13.7e-6, 0.04},
    {1857, "Inconel 601", MTE, 0, -1, 811, 15.5e-6, 0.04},
    {1857, "Inconel 601", K, 0, 0, 294, 0.112, 0.03},
    {1857, "Inconel 601", K, 0, 0, 811, 0.200, 0.04},
    {1857, "Inconel 601", CP, 0, 0, 294, 0.107, 0.03},
    {1857, "Inconel 601", CP, 0, 0, 811, 0.135, 0.04},
    {1857, "Inconel 601", DIF, 0, 0, 293, 0.031, 0.05},
    {1857, "Inconel 601", RES, 0, -1, 293, 1.18e-6, 0.03},
    {1857, "Inconel 601", RES, 0, -1, 811, 1.24e-6, 0.04},
    {1857, "Inconel 601", E, 0, -1, 294, 206.2, 0.03},
    {1857, "Inconel 601", E, 0, -1, 811, 174.4, 0.03},
    {1857, "Inconel 601", G, 0, -1, 294, 80.0, 0.04},
    // the quoted bulk modulus, 150 GPa at room temperature, takes Poisson's
    // ratio through E and G to 0.27, under the grade's 0.29
    {1857, "Inconel 601", NU, 0, -1, 294, 0.29, 0.05, DQ, DefinePropNames::BULK_MODULUS},
    {1857, "Inconel 601", UTS, 0, 1, 294, 760, 0.05},
    {1857, "Inconel 601", UTS, 0, 0, 294, 700, 0.08},
    {1857, "Inconel 601", UTS, 0, 0, 922, 510, 0.10},
    {1857, "Inconel 601", YS, 0, 1, 294, 345, 0.08},
    {1857, "Inconel 601", YS, 0, 0, 294, 240, 0.08},
};

}  // namespace NiAlloysHandbookP12
