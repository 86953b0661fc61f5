// Handbook values of 441, 441 HP, 443, 444 and 446 (zDefineFeAlloysP103), the
// reference their data sets are checked against.
//
// Basis: 18Cr-Nb-Ti ferritic 1.4509 / 441 (EN 10088, the makers' sheets):
// density 7.70 g/cm^3, mean expansion 10.0e-6/K to 373 K and about
// 10.5-11.0e-6/K to 773 K, resistivity 0.60e-6 ohm-m, E 220 GPa at 293 K and
// 195 GPa at 673 K; annealed sheet UTS about 480 MPa and YS about 300 MPa.
// 20Cr-Cu 443 (annealed): density 7.70 g/cm^3, mean expansion 10.4e-6/K to
// 373 K, UTS 515 MPa, YS 275 MPa.  18Cr-2Mo 444 / 1.4521: density
// 7.75 g/cm^3, mean expansion 10.4e-6/K to 373 K and 11.5e-6/K to 773 K,
// conductivity 0.23 W/(cm-K), specific heat 430 J/(kg-K), resistivity
// 0.62e-6 ohm-m, E 220 GPa.  27Cr 446 (ASM): density 7.50 g/cm^3, mean
// expansion 10.4e-6/K to 373 K, conductivity 0.209 W/(cm-K) at 373 K and
// 0.244 at 773 K, specific heat 500 J/(kg-K), resistivity 0.67e-6 ohm-m,
// E 200 GPa; annealed UTS 550 MPa, YS 345 MPa.
// Tolerances follow the spread of such values (see
// SteelHandbookTableP062_P069.h).
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP103Handbook {

using HandbookCheck::Case;
using HandbookCheck::Source;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), cal/(g-K), cm^2/s, ohm-m, GPa, MPa.
const Case CASES[] = {
    {1016, "441", RHO, 0, -1, 293, 7.70, 0.015},
    {1016, "441", RHO, 0, -1, 773, 7.58, 0.015},
    {1016, "441", MTE, 0, -1, 373, 10.0e-6, 0.12},
    {1016, "441", MTE, 0, -1, 773, 11.0e-6, 0.12},
    {1016, "441", RES, 0, -1, 293, 0.60e-6, 0.1},
    {1016, "441", E, 0, -1, 293, 220, 0.06},
    {1016, "441", E, 0, -1, 673, 195, 0.06},
    {1016, "441", UTS, 0, -1, 293, 480, 0.2},
    {1016, "441", YS, 0, -1, 293, 300, 0.25},
    {1017, "441 HP", RHO, 0, -1, 293, 7.70, 0.015},
    {1017, "441 HP", RES, 0, -1, 293, 0.60e-6, 0.1},
    {1017, "441 HP", UTS, 0, -1, 293, 480, 0.2},
    {1017, "441 HP", YS, 0, -1, 293, 300, 0.25},
    {1018, "443", RHO, 0, -1, 293, 7.70, 0.015},
    {1018, "443", MTE, 0, -1, 373, 10.4e-6, 0.12},
    {1018, "443", MTE, 0, -1, 773, 11.0e-6, 0.12},
    {1018, "443", UTS, 0, -1, 293, 515, 0.2},
    {1018, "443", YS, 0, -1, 293, 275, 0.25},
    {1019, "444", RHO, 0, -1, 293, 7.75, 0.015},
    {1019, "444", MTE, 0, -1, 373, 10.4e-6, 0.12},
    {1019, "444", MTE, 0, -1, 773, 11.5e-6, 0.12},
    {1019, "444", K, 0, -1, 293, 0.23, 0.1},
    {1019, "444", CP, 0, -1, 293, 0.103, 0.1},
    {1019, "444", RES, 0, 0, 293, 0.62e-6, 0.1},
    {1019, "444", E, 0, -1, 293, 220, 0.06},
    {1019, "444", E, 0, -1, 673, 195, 0.06},
    {1019, "444", UTS, 0, -1, 293, 517, 0.2},
    {1020, "446", MTE, 0, -1, 373, 10.4e-6, 0.12},
    {1020, "446", MTE, 0, -1, 773, 11.0e-6, 0.12},
    {1020, "446", K, 0, -1, 373, 0.209, 0.1},
    {1020, "446", K, 0, -1, 773, 0.244, 0.1},
    {1020, "446", CP, 0, -1, 293, 0.119, 0.1},
    {1020, "446", DIF, 0, -1, 293, 0.055, 0.12},
    {1020, "446", RES, 0, -1, 293, 0.67e-6, 0.12},  // the source's curve reads 0.605e-6
    {1020, "446", E, 0, -1, 293, 200, 0.06},
    {1020, "446", E, 0, -1, 673, 180, 0.06},
    {1020, "446", UTS, 0, -1, 293, 550, 0.2},
    {1020, "446", YS, 0, -1, 293, 345, 0.25},
    // 446 carries the annealed 4xx class's density (7.70 g/cm^3 at 293 K)
    // with the class's quoted expansion, which 443 shares
    {1020, "446", RHO, 0, -1, 293, 7.50, 0.015, Source::FROM_QUOTED, DLL},
};

}  // namespace FeAlloysP103Handbook
