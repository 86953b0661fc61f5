// Handbook values of UNS S32760 (Zeron 100), 7-Mo Plus and UNS S34565
// (zDefineFeAlloysP146), the reference their data sets are checked against.
//
// Basis: S32760, a 25 Cr super duplex steel, solution annealed: density 7.8
// g/cm^3, mean expansion 13.0e-6/K from 293 K to 373 K, conductivity 14
// W/(m-K), specific heat 0.475 J/(g-K), E 200 GPa, wrought resistivity 0.85
// uohm-m, minimum tensile strength 750 MPa and yield 550 MPa of wrought
// product up to 30 mm.  7-Mo Plus (UNS S32950, 27 Cr duplex): density 7.74
// g/cm^3, conductivity 14 W/(m-K), bar tensile strength about 730 MPa and
// yield about 550 MPa, elongation about 35 %.  S34565 (4565, 24 Cr, 17 Ni,
// 6 Mn, 4.5 Mo, 0.45 N): density 8.0 g/cm^3, mean expansion 14.5e-6/K to
// 100 C, E 190 GPa, yield about 440 MPa and tensile strength about 745 MPa.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP146Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), cal/(g-K), GPa, ohm-m, MPa.
const Case CASES[] = {
    {1113, "UNS S32760 / J93380", RHO, 0, -1, 293, 7.8, 0.01},
    {1113, "UNS S32760 / J93380", MTE, 0, -1, 373, 13.0e-6, 0.05},
    {1113, "UNS S32760 / J93380", K, 0, -1, 293, 0.14, 0.05},
    {1113, "UNS S32760 / J93380", CP, 0, -1, 293, 0.475 / 4.184, 0.03},
    {1113, "UNS S32760 / J93380", E, 0, -1, 293, 200, 0.02},
    {1113, "UNS S32760 / J93380", E, 0, -1, 773, 165, 0.03},
    {1113, "UNS S32760 / J93380", RES, 0, 0, 293, 0.85e-6, 0.03},
    {1113, "UNS S32760 / J93380", UTS, 0, 1, 293, 750, 0.03},
    {1113, "UNS S32760 / J93380", YS, 0, 1, 293, 550, 0.03},
    {1113, "UNS S32760 / J93380", YS, 0, 1, 573, 380, 0.05},
    {1114, "7-Mo Plus", RHO, 0, -1, 293, 7.74, 0.01},
    {1114, "7-Mo Plus", K, 0, -1, 293, 0.14, 0.07},
    {1114, "7-Mo Plus", UTS, 0, 1, 293, 730, 0.05},
    {1114, "7-Mo Plus", YS, 0, 1, 293, 550, 0.06},
    {1114, "7-Mo Plus", YS, 0, 1, 644, 390, 0.06},
    {1115, "UNS S34565", RHO, 0, -1, 293, 8.0, 0.01},
    {1115, "UNS S34565", MTE, 0, -1, 373, 14.5e-6, 0.05},
    {1115, "UNS S34565", E, 0, -1, 293, 190, 0.02},
    {1115, "UNS S34565", YS, 0, -1, 293, 430, 0.05},
    {1115, "UNS S34565", UTS, 0, -1, 293, 745, 0.03},
};

}  // namespace FeAlloysP146Handbook
