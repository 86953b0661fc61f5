// Handbook values of M-252 (zDefineNiAlloysP78) in the storage units (g/cm3,
// W/cm-K, cal/g-K, GPa, MPa): density, conductivity, specific heat and
// modulus of the alloy and tensile data of aged bar at room temperature and
// 1500 F.  The expansion is the source's own (its dL/L linear to 903 K) and
// is checked by its relations in the class test.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP78 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1956, "M-252", RHO, 0, -1, 293, 8.25, 0.005}, {1956, "M-252", K, 0, 0, 366, 0.117, 0.08},
    {1956, "M-252", K, 0, 0, 1144, 0.20, 0.10},    {1956, "M-252", CP, 0, 0, 293, 0.100, 0.05},
    {1956, "M-252", E, 0, -1, 293, 206, 0.03},     {1956, "M-252", E, 0, -1, 1144, 160, 0.05},
    {1956, "M-252", UTS, 0, -1, 293, 1240, 0.05},  {1956, "M-252", YS, 0, -1, 293, 840, 0.05},
    {1956, "M-252", UTS, 0, -1, 1089, 945, 0.08},  {1956, "M-252", YS, 0, -1, 1089, 720, 0.08},
};

}  // namespace NiAlloysHandbookP78
