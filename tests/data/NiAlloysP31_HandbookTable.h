// Handbook values of MAR-M247 and CMSX-4 (zDefineNiAlloysP31) in the storage
// units (g/cm3, W/cm-K, 1/K, GPa, MPa, N/m), at room temperature and one
// elevated temperature, for the melt at the liquidus.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP31 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1881, "MAR-M247", RHO, 0, -1, 293.15, 8.54, 0.01},
    {1881, "MAR-M247", UTS, 0, -1, 294, 965, 0.03},
    {1881, "MAR-M247", YS, 0, -1, 294, 815, 0.05},
    {1881, "MAR-M247", UTS, 0, -1, 1033, 1035, 0.05},
    {1882, "CMSX-4", RHO, 0, -1, 293, 8.70, 0.01},
    {1882, "CMSX-4", RHO, 1, -1, 1660, 7.75, 0.02},
    {1882, "CMSX-4", K, 0, -1, 293, 0.0865, 0.05},
    {1882, "CMSX-4", MTE, 0, 0, 1273, 15.6e-6, 0.03},
    {1882, "CMSX-4", E, 0, 0, 294, 128, 0.03},
    {1882, "CMSX-4", E, 0, 0, 1073, 110, 0.05},
    {1882, "CMSX-4", YS, 0, 0, 294, 960, 0.05},
    {1882, "CMSX-4", YS, 0, 0, 1033, 1090, 0.05},
    {1882, "CMSX-4", DefinePropNames::SURFACE_TENSION, 1, 2, 1673, 1.84, 0.03},
};

}  // namespace NiAlloysHandbookP31
