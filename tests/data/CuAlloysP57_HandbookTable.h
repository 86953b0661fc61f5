// Handbook values of the permanent mold brass C85700 and the manganese
// bronzes C86100 to C86700 (zDefineCuAlloysP57).
//
// Basis: Copper Development Association values for the casting alloys.
// C85700: 0.304 lb/in^3 (8.41 g/cm^3), 22 % IACS (7.84e-8 ohm-m), 48.5
// Btu/(ft-h-F) (0.839 W/(cm-K)) at 68 F, 12.0e-6/F (21.6e-6/K) from 68 F
// to 572 F, a modulus of 14,000 ksi (96.5 GPa).  C86100 and C86200: 0.288
// lb/in^3 (7.97 g/cm^3), 7.6 % IACS (2.27e-7 ohm-m), 20.5 Btu/(ft-h-F)
// (0.355 W/(cm-K)), 15,000 ksi (103 GPa).  C86300: 0.283 lb/in^3 (7.83
// g/cm^3), 8 % IACS (2.155e-7 ohm-m).  C86400: 0.301 lb/in^3 (8.33
// g/cm^3), 19 % IACS (9.07e-8 ohm-m), 51 Btu/(ft-h-F) (0.883 W/(cm-K)).
// C86500: 0.301 lb/in^3, 22 % IACS (7.84e-8 ohm-m), 49.6 Btu/(ft-h-F)
// (0.858 W/(cm-K)), 15,000 ksi (103 GPa), 11.3e-6/F (20.3e-6/K) from 68
// F to 212 F.  C86700: 0.301 lb/in^3, 17 % IACS (1.014e-7 ohm-m).
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP57Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {12394, "UNS C85700", RHO, 0, -1, 293, 8.41, 0.005},
    {12394, "UNS C85700", RES, 0, -1, 293, 7.84e-8, 0.01},
    {12394, "UNS C85700", K, 0, -1, 293, 0.839, 0.02},
    {12394, "UNS C85700", MTE, 0, -1, 573, 21.6e-6, 0.02},
    {12394, "UNS C85700", E, 0, -1, 293, 96.5, 0.02},
    {12395, "UNS C86100", RHO, 0, -1, 293, 7.97, 0.005},
    {12395, "UNS C86100", RES, 0, -1, 293, 2.27e-7, 0.01},
    {12395, "UNS C86100", K, 0, -1, 293, 0.355, 0.02},
    {12397, "UNS C86300", RHO, 0, -1, 293, 7.83, 0.005},
    {12397, "UNS C86300", RES, 0, -1, 293, 2.155e-7, 0.015},
    {12398, "UNS C86400", RHO, 0, -1, 293, 8.33, 0.005},
    {12398, "UNS C86400", RES, 0, -1, 293, 9.07e-8, 0.01},
    {12398, "UNS C86400", K, 0, -1, 293, 0.883, 0.02},
    {800, "UNS C86500", RHO, 0, -1, 293, 8.33, 0.005},
    {800, "UNS C86500", K, 0, -1, 293, 0.858, 0.02},
    {800, "UNS C86500", E, 0, -1, 293, 103, 0.03},
    {800, "UNS C86500", MTE, 0, -1, 373, 20.3e-6, 0.02},
    {12399, "UNS C86700", RHO, 0, -1, 293, 8.33, 0.005},
    {12399, "UNS C86700", RES, 0, -1, 293, 1.014e-7, 0.02},
};

const Case SOURCES_OWN[] = {
    // the ASM handbook's resistivity curve of C86500: 8.40e-8 ohm-m at
    // 293 K (20.5 % IACS), 7 % over the copper association's 22 % IACS
    {800, "UNS C86500", RES, 0, -1, 293, 7.84e-8, 0.05, Q},
};

}  // namespace CuAlloysP57Handbook
