// Handbook values of RR2450, the duplex SAF 2707 HD and SAF 3207 HD, AISI
// 613, 16-25-6 and 17-14 CuMo (zDefineFeAlloysP123), the reference their
// data sets are checked against.  S04 has only tension curves at -180 C.
//
// Basis: Fe-Cr-Ni hard-facing alloys: E about 200 GPa; super duplex (2507
// class): density 7.8 g/cm^3, E 200 GPa at 293 K and 180 GPa at 573 K, mean
// expansion 13.0e-6/K from 293 K to 373 K, specific heat 0.48 J/(g-K),
// resistivity 0.8e-6 ohm-m; 4 Cr - 4 Mo - 1 V bearing steel (M50 class):
// density 7.85 g/cm^3, mean expansion 11.5e-6/K to 373 K and 13.0e-6/K to
// 811 K; austenitic Cr-Ni-Mo grades (304 and 316 class): density 7.95-8.0
// g/cm^3, E 196 GPa at 293 K and 160 GPa at 811 K, shear modulus 77 GPa,
// Poisson's ratio 0.29, conductivity 14.5 W/(m-K) at 293 K, mean expansion
// 18.4e-6/K to 811 K.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP123Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, cal/(g-K), 1/K, W/(cm-K), GPa, ohm-m.
const Case CASES[] = {
    {15113, "RR2450", E, 0, 0, 293, 200, 0.05},
    {10291, "SAF 2707 HD", RHO, 0, -1, 293, 7.8, 0.02},
    {10291, "SAF 2707 HD", E, 0, -1, 293, 200, 0.03},
    {10291, "SAF 2707 HD", E, 0, -1, 573, 180, 0.05},
    {10291, "SAF 2707 HD", MTE, 0, -1, 373, 13.0e-6, 0.06},
    {10291, "SAF 2707 HD", CP, 0, -1, 293, 0.48 / 4.184, 0.05},
    {10291, "SAF 2707 HD", RES, 0, -1, 293, 0.8e-6, 0.1},
    {10292, "SAF 3207 HD", RHO, 0, -1, 293, 7.8, 0.02},
    {10292, "SAF 3207 HD", MTE, 0, -1, 373, 13.0e-6, 0.06},
    {10292, "SAF 3207 HD", CP, 0, -1, 293, 0.48 / 4.184, 0.05},
    {10292, "SAF 3207 HD", RES, 0, -1, 293, 0.8e-6, 0.1},
    {1050, "AISI 613", RHO, 0, -1, 293, 7.85, 0.02},
    {1050, "AISI 613", MTE, 0, -1, 373, 11.5e-6, 0.06},
    {1050, "AISI 613", MTE, 0, -1, 811, 13.0e-6, 0.06},
    {1051, "16-25-6 (AISI 650)", RHO, 0, -1, 293, 8.0, 0.02},
    {1051, "16-25-6 (AISI 650)", E, 0, -1, 293, 196, 0.03},
    {1051, "16-25-6 (AISI 650)", E, 0, -1, 811, 160, 0.05},
    {1051, "16-25-6 (AISI 650)", G, 0, -1, 293, 77, 0.03},
    {1051, "16-25-6 (AISI 650)", NU, 0, -1, 293, 0.29, 0.05},
    {1051, "16-25-6 (AISI 650)", MTE, 0, -1, 811, 18.4e-6, 0.06},
    {1052, "17-14 CuMo (AISI 653)", RHO, 0, -1, 293, 7.95, 0.02},
    {1052, "17-14 CuMo (AISI 653)", E, 0, -1, 293, 196, 0.03},
    {1052, "17-14 CuMo (AISI 653)", E, 0, -1, 811, 160, 0.05},
    {1052, "17-14 CuMo (AISI 653)", K, 0, -1, 293, 0.145, 0.1},
};

// The sources' own departures, kept as they give them.
const Case SOURCES_OWN[] = {
    // the handbook's expansion of 16-25-6 and of 17-14 CuMo starts 14e-6/K
    // from 293 K to 373 K, 15 % under the austenitic 16.5e-6/K
    {1051, "16-25-6 (AISI 650)", MTE, 0, -1, 373, 16.5e-6, 0.1, Q},
    {1052, "17-14 CuMo (AISI 653)", MTE, 0, -1, 373, 16.5e-6, 0.1, Q},
};

}  // namespace FeAlloysP123Handbook
