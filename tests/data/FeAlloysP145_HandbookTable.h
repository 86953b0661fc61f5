// Handbook values of UNS S32654 (zDefineFeAlloysP145), the reference its
// data sets are checked against.
//
// Basis: the super austenitic stainless steel 654 SMO (24 Cr, 22 Ni, 7.3 Mo,
// 0.5 N), annealed: density 8.0 g/cm^3, mean expansion 15.0e-6/K from 293 K
// to 373 K, conductivity 8.6 W/(m-K), specific heat 0.50 J/(g-K), E 190 GPa
// falling to about 163 GPa at 400 C, resistivity 0.78 uohm-m, plate tensile
// strength about 850 MPa and yield about 460 MPa.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP145Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), cal/(g-K), GPa, ohm-m, MPa.
const Case CASES[] = {
    {1112, "UNS S32654", RHO, 0, -1, 293, 8.0, 0.01},
    {1112, "UNS S32654", MTE, 0, -1, 373, 15.0e-6, 0.05},
    {1112, "UNS S32654", K, 0, -1, 293, 0.086, 0.05},
    {1112, "UNS S32654", CP, 0, -1, 293, 0.50 / 4.184, 0.03},
    {1112, "UNS S32654", E, 0, -1, 293, 190, 0.02},
    {1112, "UNS S32654", E, 0, -1, 673, 163, 0.03},
    {1112, "UNS S32654", RES, 0, -1, 293, 0.78e-6, 0.03},
    {1112, "UNS S32654", UTS, 0, -1, 293, 850, 0.07},
    {1112, "UNS S32654", YS, 0, -1, 293, 460, 0.07},
};

}  // namespace FeAlloysP145Handbook
