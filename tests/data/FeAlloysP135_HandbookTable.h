// Handbook values of Incoloy 803, 832, 840, 864 and 865 (zDefineFeAlloysP135),
// the reference their data sets are checked against.
//
// Basis: the austenitic iron-nickel-chromium alloys, annealed.  803 (35 Ni,
// 27 Cr): density 7.86 g/cm^3, mean expansion 14.9e-6/K from 293 K to 373 K,
// conductivity 11.2 W/(m-K), specific heat 0.48 J/(g-K), E 196 GPa, tensile
// strength about 600 MPa.  832 (lean austenitic, 20 Cr): density 7.9 g/cm^3,
// mean expansion 16.5e-6/K to 373 K, conductivity 14.5 W/(m-K), resistivity
// 0.78 uohm-m.  840 (20 Ni, 20 Cr): density 7.95 g/cm^3, conductivity 12
// W/(m-K), resistivity 0.9 uohm-m.  864 (34 Ni, 21 Cr, 4.4 Mo): density
// 7.98 g/cm^3, conductivity 11.5 W/(m-K), E 196 GPa, resistivity 1.04
// uohm-m.  865 (24 Cr, 2 Mo, N): density about 7.85 g/cm^3, E 195 GPa,
// resistivity about 0.9 uohm-m.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP135Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), cal/(g-K), cm^2/s, GPa, ohm-m, MPa.
const Case CASES[] = {
    {1076, "Incoloy 803", RHO, 0, -1, 293, 7.86, 0.01},
    {1076, "Incoloy 803", MTE, 0, -1, 373, 14.9e-6, 0.05},
    {1076, "Incoloy 803", K, 0, 0, 293, 0.112, 0.05},
    {1076, "Incoloy 803", CP, 0, -1, 293, 0.48 / 4.184, 0.03},
    {1076, "Incoloy 803", DIF, 0, -1, 293, 0.0297, 0.05},
    {1076, "Incoloy 803", E, 0, -1, 293, 196, 0.02},
    {1076, "Incoloy 803", UTS, 0, 1, 293, 600, 0.05},
    {1077, "Incoloy 832", RHO, 0, -1, 293, 7.9, 0.01},
    {1077, "Incoloy 832", MTE, 0, -1, 373, 16.5e-6, 0.05},
    {1077, "Incoloy 832", K, 0, 0, 293, 0.145, 0.05},
    {1077, "Incoloy 832", RES, 0, -1, 293, 0.78e-6, 0.05},
    {1078, "Incoloy 840", RHO, 0, -1, 293, 7.95, 0.01},
    {1078, "Incoloy 840", K, 0, 0, 293, 0.12, 0.05},
    {1078, "Incoloy 840", RES, 0, 0, 293, 0.9e-6, 0.05},
    {1079, "Incoloy 864", RHO, 0, -1, 293, 7.98, 0.01},
    {1079, "Incoloy 864", K, 0, -1, 293, 0.115, 0.05},
    {1079, "Incoloy 864", E, 0, -1, 293, 196, 0.02},
    {1079, "Incoloy 864", RES, 0, -1, 293, 1.04e-6, 0.03},
    {10953, "Incoloy 865", E, 0, -1, 293, 195, 0.03},
    {10953, "Incoloy 865", RES, 0, -1, 293, 0.9e-6, 0.05},
};

// The sources' own departures, kept as they give them.
const Case SOURCES_OWN[] = {
    // the handbook's estimated density of Incoloy 865, 7.64 g/cm^3, is 2.7 %
    // under what its 24 Cr, 16 Ni, 2 Mo composition gives
    {10953, "Incoloy 865", RHO, 0, 0, 293, 7.85, 0.02, S},
};

}  // namespace FeAlloysP135Handbook
