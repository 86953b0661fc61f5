// Handbook values of Udimet 710, 720, 720LI and D-979 (zDefineNiAlloysP73)
// in the storage units (g/cm3, 1/K, W/cm-K, GPa, MPa): the makers'
// densities, expansion coefficients, conductivity and moduli, and the
// tensile data of the aged alloys at room temperature and at one elevated
// temperature.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP73 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1945, "Udimet 710", RHO, 0, 0, 293, 8.08, 0.005},    {1945, "Udimet 710", MTE, 0, 0, 366, 12.4e-6, 0.05},
    {1945, "Udimet 710", K, 0, 0, 293, 0.105, 0.1},       {1945, "Udimet 710", E, 0, 0, 293, 222, 0.03},
    {1945, "Udimet 710", UTS, 0, -1, 293, 1185, 0.03},    {1945, "Udimet 710", YS, 0, -1, 293, 910, 0.05},
    {1945, "Udimet 710", YS, 0, -1, 1033, 845, 0.05},     {1946, "Udimet 720", RHO, 0, -1, 293, 8.08, 0.005},
    {1946, "Udimet 720", UTS, 0, -1, 293, 1570, 0.03},    {1946, "Udimet 720", YS, 0, -1, 293, 1195, 0.05},
    {1946, "Udimet 720", UTS, 0, -1, 1033, 1290, 0.05},   {1947, "Udimet 720LI", UTS, 0, -1, 293, 1620, 0.03},
    {1947, "Udimet 720LI", YS, 0, -1, 293, 1180, 0.05},   {1947, "Udimet 720LI", YS, 0, -1, 923, 1080, 0.05},
    {1948, "Udimet D-979", RHO, 0, -1, 293, 8.22, 0.005}, {1948, "Udimet D-979", MTE, 0, -1, 366, 12.3e-6, 0.05},
    {1948, "Udimet D-979", K, 0, -1, 293, 0.126, 0.1},    {1948, "Udimet D-979", E, 0, -1, 293, 205, 0.03},
    {1948, "Udimet D-979", G, 0, -1, 293, 79.3, 0.03},    {1948, "Udimet D-979", UTS, 0, -1, 293, 1410, 0.03},
    {1948, "Udimet D-979", YS, 0, -1, 293, 1005, 0.05},   {1948, "Udimet D-979", UTS, 0, -1, 1033, 1000, 0.05},
};

}  // namespace NiAlloysHandbookP73
