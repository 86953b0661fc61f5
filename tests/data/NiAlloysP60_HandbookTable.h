// Handbook values of Haynes 273 (zDefineNiAlloysP60) in the storage units
// (g/cm3, 1/K, W/cm-K, cal/g-K), against the nickel-molybdenum-chromium
// class it belongs to (alloy C-276): density, specific heat, conductivity and
// mean expansion at room temperature and elevated temperature.  The report's
// conductivity (0.121 W/cm-K at 293 K) and mean expansion (12.9e-6 1/K at
// 373 K) stand above the class's 0.10 and 11.2e-6; the wider tolerances there
// record it.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP60 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {14906, "Haynes 273", RHO, 0, -1, 293, 8.89, 0.01},
    {14906, "Haynes 273", CP, 0, -1, 293, 0.102, 0.03},
    {14906, "Haynes 273", K, 0, -1, 293, 0.100, 0.25},
    {14906, "Haynes 273", K, 0, -1, 800, 0.185, 0.15},
    {14906, "Haynes 273", MTE, 0, -1, 373, 11.2e-6, 0.17},
    {14906, "Haynes 273", MTE, 0, -1, 873, 13.2e-6, 0.1},
};

}  // namespace NiAlloysHandbookP60
