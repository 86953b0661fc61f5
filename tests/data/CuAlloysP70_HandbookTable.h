// Handbook values of GLIDCOP AL-25 and GLIDCOP AL-60 (zDefineCuAlloysP70).
//
// Basis: the producer's values of the internally oxidized coppers: AL-25
// (C15725) 0.320 lb/in^3 (8.86 g/cm^3), 344 W/(m-K), 130 GPa, 16.6e-6/K
// from 20 C to 100 C; AL-60 (C15760) 0.318 lb/in^3 (8.81 g/cm^3), 322
// W/(m-K).
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP70Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {813, "GLIDCOP AL-25", RHO, 0, -1, 293, 8.86, 0.005}, {813, "GLIDCOP AL-25", K, 0, -1, 293, 3.44, 0.02},
    {813, "GLIDCOP AL-25", E, 0, -1, 293, 130, 0.03},     {813, "GLIDCOP AL-25", MTE, 0, 0, 373, 16.6e-6, 0.03},
    {814, "GLIDCOP AL-60", RHO, 0, -1, 293, 8.81, 0.005}, {814, "GLIDCOP AL-60", K, 0, -1, 293, 3.22, 0.05},
};

}  // namespace CuAlloysP70Handbook
