// Handbook values of Unitemp AF2-1 DA (zDefineNiAlloysP81) in the storage
// units (g/cm3, 1/K, W/cm-K, MPa): its density, mean expansion and tensile
// data of aged sheet at room temperature and 1400 F, and the conductivity of
// the cast-and-wrought disk alloys of its kind, with the wider tolerance of a
// class.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP81 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1963, "Unitemp AF2-1 DA", RHO, 0, -1, 293, 8.26, 0.01}, {1963, "Unitemp AF2-1 DA", MTE, 0, -1, 811, 13.0e-6, 0.08},
    {1963, "Unitemp AF2-1 DA", K, 0, -1, 293, 0.092, 0.15},  {1963, "Unitemp AF2-1 DA", UTS, 0, 0, 293, 1320, 0.05},
    {1963, "Unitemp AF2-1 DA", YS, 0, 0, 293, 1000, 0.08},   {1963, "Unitemp AF2-1 DA", YS, 0, 0, 1033, 810, 0.10},
};

}  // namespace NiAlloysHandbookP81
