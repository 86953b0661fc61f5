// Handbook values of Nimonic 80A (zDefineNiAlloysP38) in the storage units
// (g/cm3, W/cm-K, cm2/s, cal/g-K, ohm-m, 1/K, GPa, MPa), at room temperature
// and one elevated temperature: the maker's density, resistivity, specific
// heat and modulus (8.19 g/cm3, 1.24e-6 ohm-m, 448 J/kg-K, 222 GPa) and the
// values of the age-hardened alloy.  The extruded section's quoted yield
// strength, 923 MPa at room temperature, stands above the alloy's 780.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP38 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {1899, "Nimonic 80A", RHO, 0, -1, 293, 8.19, 0.01},
    {1899, "Nimonic 80A", RHO, 0, -1, 1073, 7.89, 0.01},
    {1899, "Nimonic 80A", RES, 0, -1, 293, 1.24e-6, 0.03},
    {1899, "Nimonic 80A", MTE, 0, 2, 373, 12.7e-6, 0.05},
    {1899, "Nimonic 80A", MTE, 0, 2, 1073, 16.2e-6, 0.05},
    {1899, "Nimonic 80A", K, 0, 0, 293, 0.112, 0.05},
    {1899, "Nimonic 80A", K, 0, 0, 873, 0.206, 0.08},
    {1899, "Nimonic 80A", CP, 0, 0, 293, 0.1071, 0.05},
    {1899, "Nimonic 80A", DIF, 0, 0, 293, 0.0305, 0.08},
    {1899, "Nimonic 80A", E, 0, -1, 293, 222, 0.03},
    {1899, "Nimonic 80A", E, 1, -1, 873, 187, 0.05},
    {1899, "Nimonic 80A", G, 0, -1, 293, 86, 0.05},
    {1899, "Nimonic 80A", UTS, 0, 1, 293, 1250, 0.05},
    {1899, "Nimonic 80A", UTS, 0, 3, 973, 1000, 0.1},
    {1899, "Nimonic 80A", YS, 0, 3, 293, 780, 0.05},
    {1899, "Nimonic 80A", YS, 0, 2, 293, 780, 0.05, Q, -1, "923 MPa at room temperature"},
};

}  // namespace NiAlloysHandbookP38
