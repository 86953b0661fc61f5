// Handbook values of Type 204-Cu, Pyrowear 53, Pyrowear 675 and Greek
// Ascoloy (zDefineFeAlloysP122), the reference their data sets are checked
// against.
//
// Basis: 200-series Cr-Mn-Ni austenitic (201 class): density 7.8 g/cm^3, mean
// expansion 17.0e-6/K from 293 K to 373 K and 18.4e-6/K to 811 K,
// conductivity 21.5 W/(m-K) at 773 K; carburizing low-alloy gear steels
// (9310, 4320 class): density 7.85 g/cm^3, mean expansion 11.7e-6/K to 373 K
// and 13.7e-6/K to 811 K; 12-13 % Cr martensitic (410 class, for Pyrowear
// 675 and Greek Ascoloy): density 7.75-7.8 g/cm^3, mean expansion 10.2e-6 to
// 10.4e-6/K to 373 K and 11.6e-6/K to 811 K, E 200 GPa at 293 K and about
// 168 GPa (84 %) at 811 K, specific heat 0.46 J/(g-K), resistivity 0.57e-6
// ohm-m at 293 K rising to about 0.98e-6 ohm-m at 755 K.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP122Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, cal/(g-K), 1/K, W/(cm-K), GPa, ohm-m.
const Case CASES[] = {
    {1047, "Type 204-Cu", RHO, 0, -1, 293, 7.8, 0.02},
    {1047, "Type 204-Cu", MTE, 0, -1, 373, 17.0e-6, 0.06},
    {1047, "Type 204-Cu", MTE, 0, -1, 811, 18.4e-6, 0.06},
    {1047, "Type 204-Cu", K, 0, -1, 773, 0.215, 0.08},
    {3106, "Pyrowear 53", RHO, 0, -1, 293, 7.85, 0.02},
    {3106, "Pyrowear 53", MTE, 0, -1, 373, 11.7e-6, 0.06},
    {3106, "Pyrowear 53", MTE, 0, -1, 811, 13.7e-6, 0.08},
    {1048, "Pyrowear 675", RHO, 0, 0, 293, 7.75, 0.02},
    {1048, "Pyrowear 675", MTE, 0, 0, 373, 10.2e-6, 0.06},
    {1048, "Pyrowear 675", MTE, 0, 1, 811, 11.6e-6, 0.06},
    {1049, "Greek Ascoloy", RHO, 0, -1, 293, 7.8, 0.02},
    {1049, "Greek Ascoloy", CP, 0, -1, 293, 0.46 / 4.184, 0.05},
    {1049, "Greek Ascoloy", MTE, 0, -1, 373, 10.4e-6, 0.06},
    {1049, "Greek Ascoloy", MTE, 0, -1, 811, 11.6e-6, 0.06},
    {1049, "Greek Ascoloy", E, 0, -1, 293, 200, 0.03},
};

// The sources' own departures, kept as they give them.
const Case SOURCES_OWN[] = {
    // the handbook's modulus falls to 148 GPa at 811 K, 12 % under the class
    {1049, "Greek Ascoloy", E, 0, -1, 811, 168, 0.08, Q},
    // the handbook's resistivity starts 39 % above the class and falls with
    // temperature to 0.60e-6 ohm-m at 755 K, where the class has risen to
    // about 0.98e-6
    {1049, "Greek Ascoloy", RES, 0, -1, 293, 0.57e-6, 0.15, Q},
    {1049, "Greek Ascoloy", RES, 0, -1, 755, 0.98e-6, 0.15, Q},
};

}  // namespace FeAlloysP122Handbook
