// Handbook values of the melts and steels of zDefineFeAlloysP151, the
// reference their data sets are checked against.
//
// Basis: liquid iron 7.03 g/cm^3 and 1.85 N/m near its melting point, a few
// tenths of a per cent lighter and a few per cent lower per wt % Mn, about
// 0.045 g/cm^3 lighter per wt % C; Fe-22Mn and Fe-22Mn-0.6C TWIP steels 7.8
// to 7.9 g/cm^3, the latter with tensile strength about 950 MPa and yield
// about 420 MPa at 20 C, 650 MPa and 300 MPa at 400 C; an austenitic steel's
// specific heat 0.48 J/(g-K) at 20 C; an annealed coarse-grained Fe-35Mn
// steel's tensile strength about 500 MPa.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP151Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

constexpr int ST = DefinePropNames::SURFACE_TENSION;

// Units: g/cm^3, N/m, cal/(g-K), MPa.
const Case CASES[] = {
    {16680, "Fe - 3 Mn (wt %)", RHO, 1, -1, 1823, 7.0, 0.02},
    {16680, "Fe - 3 Mn (wt %)", ST, 1, -1, 1823, 1.78, 0.05},
    {16682, "Fe - 10 Mn (wt %)", RHO, 1, -1, 1823, 6.95, 0.02},
    {16698, "Fe - 5 Mn - 4.2 C (wt %)", RHO, 1, -1, 1700, 6.95, 0.02},
    {3277, "Fe - 22 Mn (wt %)", RHO, 0, -1, 293.15, 7.85, 0.02},
    {3232, "Fe - 22 Mn - 0.6 C (wt %)", RHO, 0, -1, 293.15, 7.75, 0.02},
    {3232, "Fe - 22 Mn - 0.6 C (wt %)", UTS, 0, -1, 293, 950, 0.08},
    {3232, "Fe - 22 Mn - 0.6 C (wt %)", UTS, 0, -1, 673, 650, 0.1},
    {3232, "Fe - 22 Mn - 0.6 C (wt %)", YS, 0, -1, 293, 420, 0.1},
    {3232, "Fe - 22 Mn - 0.6 C (wt %)", YS, 0, -1, 673, 300, 0.1},
    {14919, "Fe - 30 Mn - 1 C (wt %)", CP, 0, -1, 293, 0.115, 0.05},
    {15092, "Fe - 35 Mn (wt %)", UTS, 0, 5, 293.15, 500, 0.1},
};

}  // namespace FeAlloysP151Handbook
