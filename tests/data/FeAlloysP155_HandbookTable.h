// Handbook values of the ferrosilicons, the hardened Fe-Ni-C steel and TRIP
// 590 of zDefineFeAlloysP155, the reference their data sets are checked
// against.
//
// Basis: ferrosilicon grades of 15 % Si near 6.9 g/cm^3, of 45 % Si near 5.2
// and of 75 % Si near 3.2 g/cm^3; FeSi2 4.93 g/cm^3, 9.8e-6/K and 0.143
// cal/(g-K) at 20 C; a 0.2 C martensite tempered at 250 C yielding near 1150
// MPa; a TRIP 590 sheet 7.85 g/cm^3, E 207 GPa, yielding near 400 MPa with a
// tensile strength near 620 MPa (757 MPa true stress at 0.2 true strain).
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP155Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

constexpr int TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;

// Units: g/cm^3, 1/K, cal/(g-K), GPa, MPa; the stress-strain cases at a true
// strain in place of a temperature.
const Case CASES[] = {
    {9018, "Fe - 15 Si (wt %)", RHO, 0, -1, 293.15, 6.9, 0.03},
    {9232, "Fe - 44 Si (wt %)", RHO, 0, -1, 293.15, 5.2, 0.04},
    {9017, "Fe - 50 Si (wt %)", RHO, 0, -1, 293, 4.93, 0.02},
    {9017, "Fe - 50 Si (wt %)", CTE, 0, -1, 293, 9.8e-6, 0.1},
    {9234, "Fe - 53 Si (wt %)", CP, 0, -1, 293, 0.143, 0.05},
    {9237, "Fe - 75 Si (wt %)", RHO, 0, -1, 293, 3.2, 0.05},
    {16407, "Fe - 6 Ni - 0.2 C (wt %)", YS, 0, 0, 295, 1150, 0.1},
    {1129, "TRIP 590", RHO, 0, -1, 293.15, 7.85, 0.01},
    {1129, "TRIP 590", E, 0, -1, 293, 207, 0.03},
    {1129, "TRIP 590", TSS, 0, 0, 0, 400, 0.15},
    {1129, "TRIP 590", TSS, 0, 0, 0.2, 757, 0.08},
};

}  // namespace FeAlloysP155Handbook
