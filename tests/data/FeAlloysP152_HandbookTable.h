// Handbook values of the laboratory iron alloys of zDefineFeAlloysP152, the
// reference their data sets are checked against.
//
// Basis: liquid iron 7.03 g/cm^3 and 1.87 N/m at its melting point, liquid
// cobalt 7.75 and copper about 7.75 g/cm^3 near 1800 K (alloys by their molar
// volumes), copper lowering the surface tension; bcc iron E 211 GPa and G 82
// GPa at 20 C, 196 GPa at 200 C, a few per cent lower with nickel; iron 0.80
// W/(cm-K) and 9.7e-8 ohm-m at 300 K, 0.30 W/(cm-K) at 1100 K, dilute nickel
// adding its residual resistivity; a cobalt-bearing iron-metalloid glass
// 7.56 g/cm^3 with CTE 7.6e-6/K; quenched dilute iron alloys yielding near
// 200 MPa at 20 C; equiatomic FeCo yielding 300 to 350 MPa at 20 C.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP152Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

constexpr int ST = DefinePropNames::SURFACE_TENSION, CYS = DefinePropNames::COMP_YIELD_STRENGTH;

// Units: g/cm^3, 1/K, GPa, W/(cm-K), ohm-m, N/m, MPa.
const Case CASES[] = {
    {16378, "Fe - 0.5 Au (at %)", YS, 0, -1, 293, 200, 0.1},
    {16988, "Fe - 20 Co (at %)", RHO, 1, -1, 1800, 7.18, 0.02},
    {16800, "Fe - 30 Co (at %)", RHO, 1, -1, 1763, 7.22, 0.02},
    {16436, "Fe - 50 Co (at %)", CYS, 0, -1, 293, 300, 0.15},
    {16436, "Fe - 50 Co (at %)", CYS, 1, -1, 293, 330, 0.15},
    {17536, "CC(Fe60Co20Si8B12)CC", RHO, 2, -1, 293, 7.56, 0.02},
    {17536, "CC(Fe60Co20Si8B12)CC", CTE, 2, -1, 293, 7.6e-6, 0.15},
    {17536, "CC(Fe60Co20Si8B12)CC", CTE, 0, -1, 293, 11.8e-6, 0.1},
    {16348, "Fe - 10 Cr (at %)", RHO, 1, -1, 1811, 6.98, 0.02},
    {16348, "Fe - 10 Cr (at %)", E, 0, -1, 293, 212, 0.03},
    {16348, "Fe - 10 Cr (at %)", E, 0, -1, 473, 198, 0.04},
    {16350, "Fe - 40 Cr (at %)", RHO, 1, -1, 1900, 6.82, 0.02},
    {16379, "Fe - 1.67 Cu (at %)", YS, 0, 0, 293, 250, 0.15},
    {16994, "Fe - 20 Cu (at %)", RHO, 1, -1, 1800, 7.15, 0.02},
    {16994, "Fe - 20 Cu (at %)", ST, 1, -1, 1800, 1.4, 0.08},
    {16995, "Fe - 40 Cu (at %)", RHO, 1, -1, 1800, 7.3, 0.02},
    {17187, "60 Fe - 20 Co - 20 Cu (at %)", RHO, 1, -1, 1800, 7.22, 0.02},
    {16412, "Fe - 3 Ir (at %)", E, 0, -1, 293, 208, 0.03},
    {16412, "Fe - 3 Ir (at %)", G, 0, -1, 473, 76.5, 0.04},
    {16102, "Fe - 0.5 Ni (wt %)", K, 0, -1, 300, 0.72, 0.08},
    {16102, "Fe - 0.5 Ni (wt %)", K, 0, -1, 1100, 0.3, 0.08},
    {16102, "Fe - 0.5 Ni (wt %)", ST, 1, -1, 1811, 1.87, 0.03},
    {16103, "Fe - 1 Ni (wt %)", RES, 0, -1, 300, 1.22e-7, 0.08},
    {16103, "Fe - 1 Ni (wt %)", RES, 1, -1, 1850, 1.38e-6, 0.05},
    {16104, "Fe - 3 Ni (wt %)", K, 0, -1, 300, 0.5, 0.1},
    {16104, "Fe - 3 Ni (wt %)", RES, 0, 0, 300, 1.7e-7, 0.1},
    {16104, "Fe - 3 Ni (wt %)", E, 0, 0, 293, 206, 0.03},
    {16104, "Fe - 3 Ni (wt %)", E, 0, 0, 473, 196, 0.04},
};

}  // namespace FeAlloysP152Handbook
