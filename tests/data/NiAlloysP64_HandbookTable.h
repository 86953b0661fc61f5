// Handbook values of Haynes HR-235 (zDefineNiAlloysP64) in the storage units
// (g/cm3, 1/K, W/cm-K, ohm-m, GPa, MPa): the producer's density, mean
// expansion, conductivity, resistivity and modulus at room temperature, and
// the tensile data of plate at room temperature.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP64 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {14917, "Haynes HR-235", RHO, 0, -1, 293, 8.16, 0.01},
    {14917, "Haynes HR-235", MTE, 0, -1, 373, 12.2e-6, 0.05},
    {14917, "Haynes HR-235", K, 0, -1, 293, 0.10, 0.05},
    {14917, "Haynes HR-235", RES, 0, -1, 293, 1.23e-6, 0.03},
    {14917, "Haynes HR-235", E, 0, -1, 293, 200, 0.03},
    {14917, "Haynes HR-235", UTS, 0, -1, 293, 740, 0.05},
    {14917, "Haynes HR-235", DefinePropNames::PERCENT_ELONGATION, 0, -1, 293, 58, 0.15},
};

}  // namespace NiAlloysHandbookP64
