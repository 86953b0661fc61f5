// Handbook values of Udimet 500 (zDefineNiAlloysP71) in the storage units
// (g/cm3, 1/K, W/cm-K, ohm-m, GPa, MPa): density, mean expansion,
// conductivity, resistivity and modulus of aged bar and its tensile data at
// room temperature.  The mean expansion near room temperature follows the
// source's dL/L, 8% above the alloy's handbook value.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP71 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1941, "Udimet 500", RHO, 0, -1, 293, 8.02, 0.005}, {1941, "Udimet 500", MTE, 0, -1, 373, 12.2e-6, 0.06, DQ, DLL},
    {1941, "Udimet 500", K, 0, -1, 293, 0.11, 0.05},    {1941, "Udimet 500", RES, 0, -1, 293, 1.20e-6, 0.03},
    {1941, "Udimet 500", E, 0, -1, 293, 222, 0.02},     {1941, "Udimet 500", UTS, 0, -1, 293, 1310, 0.03},
    {1941, "Udimet 500", YS, 0, -1, 293, 840, 0.05},
};

}  // namespace NiAlloysHandbookP71
