// Handbook values of Haynes HR-120 and HR-160 (zDefineNiAlloysP62) in the
// storage units (g/cm3, 1/K, W/cm-K, ohm-m, GPa, MPa): the producer's
// density, mean expansion, conductivity, resistivity and modulus at room
// temperature and 800 C, and the tensile data of plate at room temperature.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP62 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1937, "Haynes HR-120", RHO, 0, -1, 293, 8.07, 0.01},
    {1937, "Haynes HR-120", MTE, 0, -1, 373, 14.3e-6, 0.05},
    {1937, "Haynes HR-120", MTE, 0, -1, 1073, 17.1e-6, 0.05},
    {1937, "Haynes HR-120", K, 0, -1, 293, 0.114, 0.05},
    {1937, "Haynes HR-120", K, 0, -1, 1073, 0.233, 0.05},
    {1937, "Haynes HR-120", RES, 0, -1, 293, 1.05e-6, 0.05},
    {1937, "Haynes HR-120", E, 0, -1, 293, 197, 0.03},
    {1937, "Haynes HR-120", E, 0, -1, 1073, 147, 0.05},
    {1937, "Haynes HR-120", UTS, 0, -1, 293, 730, 0.05},
    {1937, "Haynes HR-120", YS, 0, -1, 293, 365, 0.1},
    {1938, "Haynes HR-160", RHO, 0, -1, 293, 8.08, 0.01},
    {1938, "Haynes HR-160", K, 0, -1, 293, 0.101, 0.05},
    {1938, "Haynes HR-160", RES, 0, -1, 293, 1.12e-6, 0.03},
    {1938, "Haynes HR-160", E, 0, -1, 293, 211, 0.03},
    {1938, "Haynes HR-160", YS, 0, 1, 293, 315, 0.1},
    {1938, "Haynes HR-160", UTS, 0, 1, 293, 745, 0.06},
};

}  // namespace NiAlloysHandbookP62
