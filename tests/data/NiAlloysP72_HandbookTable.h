// Handbook values of Udimet 520, 630 and 700 (zDefineNiAlloysP72) in the
// storage units (g/cm3, 1/K, W/cm-K, ohm-m, GPa, MPa): the makers' densities,
// the expansion, conductivity and modulus of Udimet 700 and the room-
// temperature tensile data of aged bar and sheet; the given resistivities
// agree with the alloys' handbook values at room temperature.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP72 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1942, "Udimet 520", RHO, 0, -1, 293, 8.21, 0.005},   {1942, "Udimet 520", UTS, 0, -1, 293, 1310, 0.03},
    {1942, "Udimet 520", YS, 0, -1, 293, 895, 0.05},      {1943, "Udimet 630", RHO, 0, -1, 293, 8.19, 0.005},
    {1943, "Udimet 630", UTS, 0, -1, 293, 1520, 0.03},    {1943, "Udimet 630", YS, 0, -1, 293, 1310, 0.05},
    {1943, "Udimet 630", RES, 0, -1, 293, 1.20e-6, 0.08}, {1944, "Udimet 700", RHO, 0, -1, 293, 7.91, 0.005},
    {1944, "Udimet 700", MTE, 0, -1, 373, 12.4e-6, 0.06}, {1944, "Udimet 700", K, 0, -1, 293, 0.11, 0.08},
    {1944, "Udimet 700", E, 0, -1, 293, 224, 0.02},       {1944, "Udimet 700", RES, 0, 0, 293, 1.30e-6, 0.05},
    {1944, "Udimet 700", UTS, 0, 0, 293, 1410, 0.03},     {1944, "Udimet 700", YS, 0, 0, 293, 965, 0.05},
    {1944, "Udimet 700", UTS, 1, 0, 293, 1400, 0.03},
};

}  // namespace NiAlloysHandbookP72
