// Handbook values of Nimonic 75 (zDefineNiAlloysP37) in the storage units
// (g/cm3, W/cm-K, cm2/s, cal/g-K, ohm-m, 1/K, GPa, MPa), at room temperature
// and one elevated temperature: the maker's density, resistivity and specific
// heat (8.37 g/cm3, 1.09e-6 ohm-m, 461 J/kg-K) and the values of the wrought
// 80Ni-20Cr alloys.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP37 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1898, "Nimonic 75", RHO, 0, -1, 293, 8.37, 0.01},
    {1898, "Nimonic 75", RHO, 0, -1, 1073, 8.07, 0.01},
    {1898, "Nimonic 75", RES, 0, -1, 293.15, 1.09e-6, 0.03},
    {1898, "Nimonic 75", MTE, 0, -1, 373, 12.0e-6, 0.08},
    {1898, "Nimonic 75", MTE, 0, -1, 1173, 16.5e-6, 0.05},
    {1898, "Nimonic 75", K, 0, -1, 293, 0.117, 0.05},
    {1898, "Nimonic 75", K, 0, -1, 873, 0.212, 0.08},
    {1898, "Nimonic 75", CP, 0, -1, 293, 0.1102, 0.05},
    {1898, "Nimonic 75", DIF, 0, -1, 293, 0.031, 0.08},
    {1898, "Nimonic 75", DIF, 0, -1, 1073, 0.050, 0.1},
    {1898, "Nimonic 75", E, 0, -1, 293, 206, 0.03},
    {1898, "Nimonic 75", E, 0, -1, 1073, 157, 0.05},
    {1898, "Nimonic 75", UTS, 0, 1, 293, 750, 0.05},
    {1898, "Nimonic 75", UTS, 0, 1, 1073, 270, 0.15},
    {1898, "Nimonic 75", YS, 0, 0, 293, 387, 0.05},
    {1898, "Nimonic 75", YS, 0, 1, 873, 235, 0.1},
};

}  // namespace NiAlloysHandbookP37
