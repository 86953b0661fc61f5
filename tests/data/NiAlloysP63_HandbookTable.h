// Handbook values of Haynes HR-224 (zDefineNiAlloysP63) in the storage units
// (g/cm3, 1/K, W/cm-K, ohm-m, GPa, MPa): the producer's density, mean
// expansion, conductivity, resistivity and modulus at room temperature and
// 800 C, and the tensile data of sheet at room temperature.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP63 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {14915, "Haynes HR-224", RHO, 0, -1, 293, 7.72, 0.01},
    {14915, "Haynes HR-224", MTE, 0, -1, 373, 14.1e-6, 0.05},
    {14915, "Haynes HR-224", MTE, 0, -1, 1073, 16.7e-6, 0.05},
    {14915, "Haynes HR-224", K, 0, -1, 293, 0.106, 0.05},
    {14915, "Haynes HR-224", K, 0, -1, 1073, 0.22, 0.08},
    {14915, "Haynes HR-224", RES, 0, -1, 293, 1.24e-6, 0.03},
    {14915, "Haynes HR-224", E, 0, -1, 293, 198, 0.03},
    {14915, "Haynes HR-224", UTS, 0, 0, 293, 738, 0.03},
    {14915, "Haynes HR-224", YS, 0, 0, 293, 352, 0.08},
    {14915, "Haynes HR-224", DefinePropNames::PERCENT_ELONGATION, 0, 0, 293, 47, 0.1},
};

}  // namespace NiAlloysHandbookP63
