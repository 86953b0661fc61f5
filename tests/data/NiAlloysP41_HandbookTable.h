// Handbook values of Nimonic 91, 95, 100 and 101 (zDefineNiAlloysP41) in the
// storage units (g/cm3, W/cm-K, cal/g-K, 1/K, GPa), at room temperature and
// one elevated temperature: the makers' densities and the values of the
// age-hardened nickel-chromium-cobalt alloys.  Every set of the class is its
// sources' own.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP41 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1903, "Nimonic 91", RHO, 0, -1, 293.15, 8.08, 0.01},
    {1903, "Nimonic 91", CP, 0, -1, 293, 0.107, 0.05},
    {1903, "Nimonic 91", E, 0, -1, 293, 220, 0.05},
    {1903, "Nimonic 91", E, 0, -1, 1073, 145, 0.1},
    {1904, "Nimonic 95", RHO, 0, -1, 293.15, 8.18, 0.01},
    {1904, "Nimonic 95", K, 0, -1, 293, 0.115, 0.05},
    {1904, "Nimonic 95", K, 0, -1, 873, 0.205, 0.1},
    {9027, "Nimonic 100", RHO, 0, -1, 293, 7.85, 0.05},
    {9027, "Nimonic 100", MTE, 0, -1, 773, 13.5e-6, 0.1},
    {1905, "Nimonic 101", RHO, 0, -1, 293.15, 8.04, 0.01},
    {1905, "Nimonic 101", CP, 0, -1, 293, 0.107, 0.05},
    {1905, "Nimonic 101", E, 0, -1, 293, 190, 0.05},
};

}  // namespace NiAlloysHandbookP41
