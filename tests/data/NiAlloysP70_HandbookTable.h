// Handbook values of IN-939, TMS-26, TMS-138A, TMW-4M3 and Udimet 400
// (zDefineNiAlloysP70) in the storage units (g/cm3, 1/K, GPa, MPa): the
// density and mean expansion of heat-treated IN-939 and its cast tensile
// strength, the densities of the single-crystal alloys, the tensile data of
// the disk alloy and the bar data of Udimet 400.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP70 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1954, "IN-939", RHO, 0, 1, 293, 8.16, 0.005},        {1954, "IN-939", MTE, 0, 1, 373, 12.2e-6, 0.05},
    {1954, "IN-939", MTE, 0, 1, 1073, 15.0e-6, 0.05},     {1954, "IN-939", UTS, 0, -1, 293, 930, 0.05},
    {1886, "TMS-26", RHO, 0, -1, 293.15, 9.0, 0.02},      {15067, "TMS-138A", RHO, 0, -1, 293.15, 9.0, 0.02},
    {14929, "TMW-4M3", UTS, 0, -1, 293, 1580, 0.05},      {14929, "TMW-4M3", YS, 0, -1, 293, 1180, 0.05},
    {1940, "Udimet 400", UTS, 0, -1, 293, 1310, 0.03},    {1940, "Udimet 400", YS, 0, -1, 293, 896, 0.05},
    {1940, "Udimet 400", RHO, 0, -1, 293.15, 8.19, 0.01},
};

}  // namespace NiAlloysHandbookP70
