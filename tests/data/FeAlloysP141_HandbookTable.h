// Handbook values of UNS S29108 (zDefineFeAlloysP141), the reference its
// data sets are checked against.
//
// Basis: the nickel-free high-nitrogen austenitic stainless steel (BioDur
// 108), annealed: E 200 GPa, G 77 GPa, density about 7.65 g/cm^3, tensile
// strength about 930 MPa and yield strength about 600 MPa.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP141Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, GPa, MPa.
const Case CASES[] = {
    {11722, "UNS S29108", RHO, 0, -1, 293.15, 7.65, 0.02},
    {11722, "UNS S29108", E, 0, -1, 293.15, 200, 0.03},
    {11722, "UNS S29108", G, 0, -1, 293.15, 77, 0.03},
    {11722, "UNS S29108", UTS, 0, 0, 293.15, 930, 0.05},
    {11722, "UNS S29108", YS, 0, 0, 293.15, 600, 0.06},
};

}  // namespace FeAlloysP141Handbook
