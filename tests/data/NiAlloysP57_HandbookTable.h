// Handbook values of Haynes 230 (zDefineNiAlloysP57) in the storage units
// (g/cm3, 1/K, W/cm-K, cal/g-K, ohm-m, GPa, MPa, %): the producer's density,
// mean expansion, conductivity, specific heat, resistivity and moduli at room
// temperature and 800 C, the bulk modulus from E and Poisson's ratio, and the
// solution-annealed sheet's and plate's tensile data at room temperature and
// 1400 F.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP57 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1933, "Haynes 230 (Inconel 230)", RHO, 0, -1, 293, 8.97, 0.01},
    {1933, "Haynes 230 (Inconel 230)", MTE, 0, -1, 373, 12.7e-6, 0.05},
    {1933, "Haynes 230 (Inconel 230)", MTE, 0, -1, 1073, 15.2e-6, 0.05},
    {1933, "Haynes 230 (Inconel 230)", K, 0, -1, 293, 0.089, 0.05},
    {1933, "Haynes 230 (Inconel 230)", K, 0, -1, 1073, 0.244, 0.08},
    {1933, "Haynes 230 (Inconel 230)", CP, 0, -1, 293, 0.0949, 0.05},
    {1933, "Haynes 230 (Inconel 230)", RES, 0, -1, 293, 1.25e-6, 0.03},
    {1933, "Haynes 230 (Inconel 230)", E, 0, -1, 293, 211, 0.03},
    {1933, "Haynes 230 (Inconel 230)", E, 0, -1, 1073, 164, 0.05},
    {1933, "Haynes 230 (Inconel 230)", G, 0, -1, 293, 80, 0.05},
    {1933, "Haynes 230 (Inconel 230)", B, 0, -1, 293, 218, 0.05},
    {1933, "Haynes 230 (Inconel 230)", UTS, 0, 2, 293, 860, 0.05},
    {1933, "Haynes 230 (Inconel 230)", YS, 0, 2, 293, 390, 0.08},
    {1933, "Haynes 230 (Inconel 230)", DefinePropNames::PERCENT_ELONGATION, 0, 2, 293, 47, 0.1},
    {1933, "Haynes 230 (Inconel 230)", UTS, 0, 1, 293, 860, 0.05},
    {1933, "Haynes 230 (Inconel 230)", YS, 0, 1, 293, 390, 0.1},
    {1933, "Haynes 230 (Inconel 230)", UTS, 0, 2, 1033, 600, 0.1},
};

}  // namespace NiAlloysHandbookP57
