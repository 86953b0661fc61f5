// Handbook values of Custom 465, JETHETE M-152, Stainless W and 182-FM
// (zDefineFeAlloysP114), the reference their data sets are checked against.
//
// Basis (Carpenter, ASM, AISI): Custom 465 density 7.83 g/cm^3, mean
// expansion 10.6e-6/K near room temperature in H900, E 200 GPa, H1000 bar
// UTS / 0.2% yield 1650 / 1550 MPa; 12Cr-Ni-Mo-V turbine steel (M-152):
// density 7.76 g/cm^3, conductivity 24.9 W/(m-K), E 211 GPa, quenched and
// tempered UTS about 1000 MPa; Stainless W (AISI 635): density 7.78 g/cm^3,
// E 197 GPa, aged UTS 1310 MPa; 18Cr-2Mo ferritic: density 7.70 g/cm^3,
// mean expansion 10.4e-6/K to 478 K.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP114Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), GPa, MPa.
const Case CASES[] = {
    {1033, "Custom 465", RHO, 0, -1, 293, 7.83, 0.01},
    {1033, "Custom 465", MTE, 0, 1, 366, 10.6e-6, 0.08},
    {1033, "Custom 465", E, 0, 0, 293, 200, 0.03},
    {1033, "Custom 465", UTS, 0, 0, 293, 1650, 0.05},
    {1033, "Custom 465", YS, 0, 0, 293, 1550, 0.05},
    {1034, "JETHETE M-152 (Moly Ascoloy or FV566)", RHO, 0, -1, 293, 7.76, 0.01},
    {1034, "JETHETE M-152 (Moly Ascoloy or FV566)", E, 0, -1, 293, 211, 0.03},
    {1034, "JETHETE M-152 (Moly Ascoloy or FV566)", UTS, 1, -1, 293, 1000, 0.06},
    {1035, "Stainless W", RHO, 0, -1, 293, 7.78, 0.01},
    {1035, "Stainless W", E, 0, 1, 293, 197, 0.05},
    {1035, "Stainless W", UTS, 0, -1, 293, 1310, 0.06},
    {1036, "182-FM", RHO, 0, -1, 293, 7.70, 0.01},
    {1036, "182-FM", MTE, 0, -1, 478, 10.4e-6, 0.05},
};

// The sources' own departures, kept as they give them.
const Case SOURCES_OWN[] = {
    // the producer's conductivity of M-152 reads 20.9 W/(m-K) at room
    // temperature, a sixth below the 12Cr class
    {1034, "JETHETE M-152 (Moly Ascoloy or FV566)", K, 0, -1, 293, 0.249, 0.1, Q},
    // the slope of the producer's annealed Custom 465 expansion turns
    // negative near 873 K
    {1033, "Custom 465", CTE, 0, 0, 873, 12.0e-6, 0.5, DQ, DefinePropNames::DL_L},
};

}  // namespace FeAlloysP114Handbook
