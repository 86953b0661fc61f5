// Handbook values of Haynes 263 (zDefineNiAlloysP59) in the storage units
// (g/cm3, 1/K, W/cm-K, ohm-m, GPa, MPa, %): the producer's density, mean
// expansion, conductivity, resistivity and modulus at room temperature and
// 800 C, and the aged sheet's tensile data at room temperature.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP59 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1935, "Haynes 263", RHO, 0, -1, 293, 8.36, 0.01},
    {1935, "Haynes 263", MTE, 0, -1, 373, 11.1e-6, 0.05},
    {1935, "Haynes 263", MTE, 0, -1, 1073, 15.2e-6, 0.05},
    {1935, "Haynes 263", K, 0, -1, 293, 0.117, 0.05},
    {1935, "Haynes 263", K, 0, -1, 1073, 0.25, 0.1},
    {1935, "Haynes 263", RES, 0, -1, 293, 1.15e-6, 0.03},
    {1935, "Haynes 263", E, 0, -1, 293, 221, 0.03},
    {1935, "Haynes 263", E, 0, -1, 1073, 166, 0.05},
    {1935, "Haynes 263", UTS, 0, 0, 293, 1000, 0.08},
    {1935, "Haynes 263", YS, 0, 0, 293, 600, 0.1},
    {1935, "Haynes 263", DefinePropNames::PERCENT_ELONGATION, 0, 0, 293, 39, 0.15},
};

}  // namespace NiAlloysHandbookP59
