// Handbook values of PWA 1484 and GTD111 DS (zDefineNiAlloysP33) in the
// storage units (g/cm3, W/cm-K, 1/K, GPa, MPa), at room temperature and one
// elevated temperature.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP33 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1888, "PWA 1484", RHO, 0, -1, 293.15, 8.95, 0.01}, {1888, "PWA 1484", K, 0, -1, 294, 0.088, 0.05},
    {1888, "PWA 1484", YS, 0, -1, 294, 955, 0.05},      {1888, "PWA 1484", YS, 0, -1, 1255, 700, 0.05},
    {1890, "GTD111 DS", RHO, 0, -1, 293, 8.26, 0.01},   {1890, "GTD111 DS", MTE, 0, -1, 973, 14.4e-6, 0.03},
    {1890, "GTD111 DS", K, 0, -1, 293, 0.098, 0.05},    {1890, "GTD111 DS", E, 0, 0, 294, 140, 0.03},
    {1890, "GTD111 DS", UTS, 0, 0, 922, 1060, 0.05},
};

}  // namespace NiAlloysHandbookP33
