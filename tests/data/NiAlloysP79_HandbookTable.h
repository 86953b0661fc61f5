// Handbook values of MC-102, MERL 76 and Pyromet alloy 860
// (zDefineNiAlloysP79) in the storage units (g/cm3, 1/K, GPa, MPa): the
// densities, the mean expansion and modulus of MERL 76, and tensile data at
// room temperature and 1200 F.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP79 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1957, "MC-102", RHO, 0, -1, 293, 8.44, 0.02},
    {1957, "MC-102", UTS, 0, -1, 293, 780, 0.10},
    {14932, "MERL 76", RHO, 0, -1, 293, 7.8, 0.02},
    {14932, "MERL 76", MTE, 0, -1, 373, 12.6e-6, 0.05},
    {14932, "MERL 76", E, 0, -1, 293, 218, 0.04},
    {14932, "MERL 76", UTS, 0, -1, 293, 1613, 0.03},
    {14932, "MERL 76", YS, 0, -1, 922, 1030, 0.05},
    {1958, "Pyromet alloy 860", RHO, 0, -1, 293, 8.21, 0.01},
    {1958, "Pyromet alloy 860", UTS, 0, -1, 293, 1280, 0.05},
    {1958, "Pyromet alloy 860", YS, 0, -1, 922, 780, 0.06},
};

}  // namespace NiAlloysHandbookP79
