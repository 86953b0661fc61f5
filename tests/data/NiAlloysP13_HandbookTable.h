// Handbook values of Inconel 603XL and Inconel 617 (zDefineNiAlloysP13) in
// the storage units (g/cm3, W/cm-K, cal/g-K, cm2/s, ohm-m, GPa, 1/K, MPa), at
// room temperature and one elevated temperature, for the shared handbook
// check.  Inconel 603XL has few published values: its rows are those of the
// nickel-chromium solid-solution alloys.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP13 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1858, "Inconel 603XL", RHO, 0, -1, 293, 8.1, 0.03},
    {1858, "Inconel 603XL", MTE, 0, -1, 373, 12.5e-6, 0.08},
    {1858, "Inconel 603XL", MTE, 0, -1, 873, 14.8e-6, 0.08},
    {1858, "Inconel 603XL", K, 0, 0, 293, 0.11, 0.10},
    {1858, "Inconel 603XL", K, 0, 0, 873, 0.20, 0.10},
    {1858, "Inconel 603XL", CP, 0, 0, 293, 0.106, 0.05},
    {1858, "Inconel 603XL", E, 0, -1, 293, 206, 0.05},
    {1858, "Inconel 603XL", E, 0, -1, 873, 173, 0.05},
    {1858, "Inconel 603XL", NU, 0, -1, 293, 0.30, 0.05},
    {1858, "Inconel 603XL", YS, 0, -1, 293, 350, 0.15},
    {1859, "Inconel 617", RHO, 0, -1, 293, 8.36, 0.01},
    {1859, "Inconel 617", MTE, 0, -1, 373, 11.6e-6, 0.04},
    {1859, "Inconel 617", MTE, 0, -1, 873, 14.0e-6, 0.04},
    {1859, "Inconel 617", K, 0, -1, 293, 0.134, 0.03},
    {1859, "Inconel 617", K, 0, -1, 873, 0.225, 0.03},
    {1859, "Inconel 617", CP, 0, -1, 293, 0.100, 0.03},
    {1859, "Inconel 617", CP, 0, -1, 873, 0.134, 0.03},
    {1859, "Inconel 617", DIF, 0, -1, 293, 0.038, 0.05},
    {1859, "Inconel 617", RES, 0, -1, 293, 1.22e-6, 0.03},
    {1859, "Inconel 617", RES, 0, -1, 873, 1.31e-6, 0.04},
    {1859, "Inconel 617", E, 0, -1, 293, 211, 0.03},
    {1859, "Inconel 617", E, 0, -1, 873, 177, 0.03},
    {1859, "Inconel 617", G, 0, -1, 293, 81, 0.03},
    {1859, "Inconel 617", NU, 0, -1, 293, 0.30, 0.05},
    // the sheet of the source is stronger than the grade's typical annealed
    // 760 MPa at room temperature
    {1859, "Inconel 617", UTS, 0, 1, 293, 760, 0.08, Q},
    {1859, "Inconel 617", UTS, 0, 0, 922, 650, 0.08},
    {1859, "Inconel 617", YS, 0, 0, 293, 350, 0.08},
    {1859, "Inconel 617", YS, 0, 0, 922, 250, 0.10},
};

}  // namespace NiAlloysHandbookP13
