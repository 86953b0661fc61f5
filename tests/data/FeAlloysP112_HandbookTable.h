// Handbook values of the Gall-tough grades, ATI S240 alloy, EOS
// StainlessSteel CX and THERMAK 17 (zDefineFeAlloysP112), the reference
// their data sets are checked against.
//
// Basis: Cr-Mn-Ni-Si-N austenitic stainless (Nitronic 60 class): density
// about 7.62 g/cm^3, E 180 to 195 GPa, resistivity 0.98e-6 ohm-m; 12Cr-10Ni
// martensitic precipitation-hardening bar (ATI S240, Custom 465 class):
// density 7.83 g/cm^3, mean expansion 10.6e-6/K near room temperature,
// conductivity 15 W/(m-K), specific heat 0.46 J/(g-K), H950 UTS about 1700
// MPa; EOS CX: density 7.7 g/cm^3, heat-treated UTS 1720 to 1740 MPa;
// stabilized 17Cr ferritic (441 class): density 7.70 g/cm^3, mean
// expansion 10.8e-6/K to 473 K and 11.9e-6/K to 873 K, specific heat 0.46
// J/(g-K), annealed UTS 480 to 600 MPa.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP112Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), cal/(g-K), GPa, ohm-m, MPa.
const Case CASES[] = {
    {1029, "Gall-tough", RHO, 0, -1, 293, 7.62, 0.02},
    {1030, "Gall-tough Plus", RHO, 0, -1, 293, 7.62, 0.02},
    {1030, "Gall-tough Plus", E, 0, -1, 293, 185, 0.05},
    {1030, "Gall-tough Plus", RES, 0, -1, 293, 0.98e-6, 0.05},
    {8972, "ATI S240 alloy", RHO, 0, -1, 293, 7.83, 0.01},
    {8972, "ATI S240 alloy", MTE, 0, -1, 373, 10.6e-6, 0.08},
    {8972, "ATI S240 alloy", K, 0, -1, 293, 0.15, 0.1},
    {8972, "ATI S240 alloy", CP, 0, -1, 293, 0.110, 0.05},
    {8972, "ATI S240 alloy", UTS, 0, 0, 293, 1700, 0.05},
    {15094, "EOS StainlessSteel CX", RHO, 0, -1, 293, 7.70, 0.01},
    {15094, "EOS StainlessSteel CX", UTS, 0, 0, 293, 1730, 0.03},
    {10319, "THERMAK 17", RHO, 0, -1, 293, 7.70, 0.01},
    {10319, "THERMAK 17", MTE, 0, -1, 473, 10.8e-6, 0.05},
    {10319, "THERMAK 17", MTE, 0, -1, 873, 11.9e-6, 0.05},
    {10319, "THERMAK 17", CP, 0, -1, 293, 0.110, 0.05},
    {10319, "THERMAK 17", UTS, 0, -1, 293, 540, 0.1},
};

// The sources' own departures, kept as they give them.
const Case SOURCES_OWN[] = {
    // the producer gives 179.3 GPa for the aged bar, about a tenth below the
    // class's 200 GPa
    {8972, "ATI S240 alloy", E, 0, -1, 293, 200, 0.05, S},
};

}  // namespace FeAlloysP112Handbook
