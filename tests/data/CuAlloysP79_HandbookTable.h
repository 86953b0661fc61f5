// Handbook values of the liquid copper-lead-iron alloys (zDefineCuAlloysP79).
//
// Basis: liquid copper (7.992 g/cm^3 at 1357.77 K, falling 0.835e-3 per K),
// lead (10.678 g/cm^3 at 600.6 K, falling 1.317e-3 per K) and iron (7.035
// g/cm^3 at 1811 K, falling 0.926e-3 per K) mixed by volume.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP79Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

// Units: g/cm^3.
const Case CASES[] = {
    {16222, "90 Cu - 0 Pb - 10 Fe (at %)", RHO, 1, -1, 1600, 7.736, 0.005},
};

const Case SOURCES_OWN[] = {
    // the 2015 paper's measured 90 Cu - 10 Pb melt, 4% over the elements mixed by volume
    {16217, "90 Cu - 10 Pb - 0 Fe (at %)", RHO, 1, -1, 1400, 8.341, 0.03, Q},
};

}  // namespace CuAlloysP79Handbook
