// Handbook values of Rene 77, Rene 80, Rene 88 DT and Rene 90
// (zDefineNiAlloysP44) in the storage units (g/cm3, W/cm-K, cal/g-K, 1/K, GPa,
// MPa, N/m), at room temperature and one elevated temperature: the cast
// alloys' densities (7.91 and 8.16 g/cm3), Rene 80's modulus (30 and 23 Msi
// at room temperature and 1600 F), the disk alloy's strengths, and the values
// of the cast gamma-prime superalloys and their melts.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP44 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

constexpr int ST = DefinePropNames::SURFACE_TENSION;

const Case CASES[] = {
    {1909, "Rene 77", RHO, 0, -1, 293, 7.91, 0.01},
    {1909, "Rene 77", K, 0, -1, 293, 0.105, 0.1},
    {15036, "Rene 80", RHO, 0, -1, 293, 8.16, 0.01},
    {15036, "Rene 80", RHO, 0, -1, 1200, 7.83, 0.02},
    {15036, "Rene 80", RHO, 1, -1, 1650, 7.3, 0.03},
    {15036, "Rene 80", MTE, 0, -1, 800, 13.6e-6, 0.08},
    {15036, "Rene 80", CP, 0, -1, 293, 0.105, 0.08},
    {15036, "Rene 80", K, 0, -1, 293, 0.10, 0.12},
    {15036, "Rene 80", K, 0, -1, 1000, 0.21, 0.12},
    {15036, "Rene 80", E, 0, -1, 293, 207, 0.05},
    {15036, "Rene 80", E, 0, -1, 1144.26, 159, 0.05},
    {14924, "Rene 88 DT", RHO, 0, -1, 293, 8.37, 0.01},
    {14924, "Rene 88 DT", UTS, 0, -1, 293, 1600, 0.06},
    {14924, "Rene 88 DT", YS, 0, -1, 293, 1150, 0.06},
    {14924, "Rene 88 DT", YS, 0, -1, 922, 1080, 0.06},
    {3409, "Rene 90", RHO, 1, -1, 1700, 7.9, 0.04},
    {3409, "Rene 90", ST, 1, -1, 1700, 1.83, 0.06},
};

}  // namespace NiAlloysHandbookP44
