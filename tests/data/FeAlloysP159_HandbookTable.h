// Handbook values of the dual-phase sheet steels of zDefineFeAlloysP159, the
// reference their data sets are checked against.
//
// Basis: dual-phase sheet steels 7.87 g/cm^3 (as the carbon steel whose
// expansion they carry), E near 207 GPa, an electrical resistivity near
// 0.3e-6 ohm-m at 20 C and 0.75e-6 ohm-m at 500 C; tensile strengths near
// the grades' numbers (DP 590 about 600 MPa, DP 600 620-660 MPa, DP 690 about
// 720 MPa, DP 800 about 820 MPa), yield ratios of 0.55-0.8, the true stress at
// the uniform strain the tensile strength times exp(e); a low-carbon steel
// sheet magnetized to about 1.4 T by 4000 A/m.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP159Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, GPa, ohm-m, MPa, T; the stress-strain cases at a true strain
// and the flux density at a field strength (A/m) in place of a temperature.
constexpr int TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, BH = DefinePropNames::MAGNETIC_FLUX_DENSITY_B;
const Case CASES[] = {
    {1144, "DP 590", RHO, 0, -1, 293, 7.87, 0.01},
    {1144, "DP 590", UTS, 0, -1, 293.15, 600, 0.05},
    {1144, "DP 590", TSS, 1, 1, 0.146, 615 * 1.1572, 0.05},
    {1145, "DP 600", E, 0, -1, 293, 207, 0.03},
    {1145, "DP 600", RES, 0, -1, 293, 0.3e-6, 0.15},
    {1145, "DP 600", RES, 0, -1, 773, 0.75e-6, 0.1},
    {1145, "DP 600", UTS, 0, -1, 293.15, 640, 0.06},
    {1145, "DP 600", TSS, 0, 0, 0.11, 650 * 1.1163, 0.05},
    {1145, "DP 600", TSS, 2, 0, 0.164, 632 * 1.1782, 0.05},
    {10327, "DP 690", UTS, 0, -1, 293.15, 720, 0.05},
    {10327, "DP 690", TSS, 0, 0, 0, 584, 0.05},
    {1146, "DP 780", TSS, 0, 0, 0.16, 855 * 1.1735, 0.05},
    {1146, "DP 780", TSS, 0, 1, 0, 550, 0.05},
    {1147, "DP 800", UTS, 0, -1, 293.15, 820, 0.08},
    {1147, "DP 800", TSS, 0, 0, 0.11, 885 * 1.1163, 0.05},
    {1147, "DP 800", TSS, 2, 2, 0, 691, 0.05},
    {15103, "DP 820", TSS, 0, 2, 0.05, 1101 * 1.0513, 0.05},
};

// The sources' own departures, kept as they give them.
const Case SOURCES_OWN[] = {
    // the welding study's flux density of the 1.6 mm sheet: a fifth of what
    // a ferritic sheet reaches at 4000 A/m
    {1145, "DP 600", BH, 0, -1, 4000, 1.4, 0.3, Q},
};

}  // namespace FeAlloysP159Handbook
