// Handbook values of Inconel 702 (zDefineNiAlloysP18) in the storage units
// (g/cm3, 1/K, W/cm-K, cal/g-K, ohm-m, GPa, MPa), at room temperature and
// one elevated temperature; where the alloy has no value in the handbooks
// the row is that of the nickel-chromium alloys.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP18 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    // the density from the sheet's expansion starts from 8.45 at 293 K,
    // 2 % above the alloy's 8.28
    {1865, "Inconel 702", RHO, 0, -1, 293, 8.28, 0.01, Q},
    // one mean coefficient to 1088.7 K, its temperature dependence estimated:
    // 11.6e-6 at 366 K, 10 % under the class's 12.8e-6
    {1865, "Inconel 702", MTE, 0, -1, 366, 12.8e-6, 0.08, Q},
    {1865, "Inconel 702", MTE, 0, -1, 811, 14.4e-6, 0.05},
    {1865, "Inconel 702", K, 0, 0, 294, 0.12, 0.10},
    {1865, "Inconel 702", K, 0, 0, 811, 0.20, 0.10},
    // the research institute's specific heat, 0.133 at room temperature,
    // lies 27 % above the class's 0.105 (its note gives 5 % to 10 % error)
    {1865, "Inconel 702", CP, 0, -1, 294, 0.105, 0.05, Q},
    {1865, "Inconel 702", RES, 0, -1, 294, 1.22e-6, 0.08},
    {1865, "Inconel 702", RES, 0, -1, 811, 1.30e-6, 0.08},
    // the data sheet's modulus of aged sheet, 238 GPa at room temperature
    // and 139 GPa at 533 K, against the class's 214 and 200 GPa
    {1865, "Inconel 702", E, 0, 0, 294, 214, 0.05, Q},
    {1865, "Inconel 702", E, 0, 0, 533, 200, 0.05, Q},
    // the thin strip: 807 MPa at room temperature against the 1000 MPa
    // (145 ksi) of aged sheet
    {1865, "Inconel 702", UTS, 0, 0, 294, 1000, 0.05, Q},
    {1865, "Inconel 702", UTS, 1, 0, 294, 1000, 0.05},
    {1865, "Inconel 702", YS, 1, 0, 294, 586, 0.05},
};

}  // namespace NiAlloysHandbookP18
