// Handbook values of Inconel MA 758, Inconel MA 6000, MAR-M200 and MAR-M246
// (zDefineNiAlloysP30) in the storage units (g/cm3, W/cm-K, 1/K, GPa, MPa),
// at room temperature and one elevated temperature.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP30 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1878, "Inconel MA 758", RHO, 0, -1, 293, 8.14, 0.01},
    {1878, "Inconel MA 758", UTS, 0, 0, 294, 950, 0.03},
    {1878, "Inconel MA 758", YS, 0, 0, 294, 585, 0.05},
    {1878, "Inconel MA 758", YS, 0, 0, 1273, 125, 0.08},
    {3011, "Inconel MA 6000", RHO, 0, -1, 293.15, 8.1, 0.01},
    {3011, "Inconel MA 6000", UTS, 0, 0, 294, 1293, 0.03},
    {3011, "Inconel MA 6000", YS, 0, 0, 294, 1192, 0.03},
    {3011, "Inconel MA 6000", UTS, 0, 0, 1353, 215, 0.05},
    {1879, "MAR-M200", RHO, 0, -1, 293, 8.53, 0.01},
    {1879, "MAR-M200", E, 0, -1, 294, 213, 0.03},
    {1879, "MAR-M200", UTS, 0, -1, 294, 930, 0.05},
    {1879, "MAR-M200", YS, 0, -1, 294, 840, 0.05},
    {1879, "MAR-M200", UTS, 0, -1, 1144, 795, 0.05},
    {1879, "MAR-M200", MTE, 0, -1, 1273, 15.6e-6, 0.03},
    {1880, "MAR-M246", RHO, 0, -1, 293, 8.44, 0.01},
    {1880, "MAR-M246", UTS, 0, -1, 294, 965, 0.03},
    {1880, "MAR-M246", YS, 0, -1, 294, 860, 0.03},
    {1880, "MAR-M246", UTS, 0, -1, 1033, 1034, 0.03},
};

}  // namespace NiAlloysHandbookP30
