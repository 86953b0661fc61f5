// Handbook values of the copper-silver alloys (zDefineCuAlloysP74), against
// their elements' documented values mixed by volume.
//
// Basis: copper's 8.96 g/cm^3 and silver's 10.49 g/cm^3 at room
// temperature mixed by volume (9.05 g/cm^3 at 7 wt % Ag, 9.17 at 15.86,
// 9.28 at 24); a mean coefficient from 20 C to 100 C between copper's
// 16.9e-6/K and silver's 19.1e-6/K; liquid copper's 7.992 g/cm^3 at its
// melting point (falling 0.835e-3 per K) and liquid silver's 9.320
// (falling 0.915e-3 per K) mixed by volume; liquid copper's surface tension
// of 1.29 N/m at 1400 K, silver's lowering it to about 1.08 N/m at 40 wt %
// Ag and 1373 K; liquid copper's viscosity of about 4.0 mPa-s near its
// melting point.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace CuAlloysP74Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int ST = DefinePropNames::SURFACE_TENSION;
constexpr int VISC = DefinePropNames::VISCOSITY;

// Units: g/cm^3, 1/K, N/m, Pa-s.
const Case CASES[] = {
    {16249, "Cu - 2 Ag (wt %)", RHO, 1, -1, 1373, 8.00, 0.01},
    {16249, "Cu - 2 Ag (wt %)", ST, 1, -1, 1400, 1.29, 0.05},
    {854, "Cu - 7 Ag (wt %)", RHO, 0, -1, 293, 9.05, 0.01},
    {854, "Cu - 7 Ag (wt %)", MTE, 0, -1, 373, 17.0e-6, 0.05},
    {854, "Cu - 7 Ag (wt %)", RHO, 1, -1, 1323, 8.10, 0.015},
    {1959, "Cu - 7 Ag - 0.05 Zr (wt %)", RHO, 0, -1, 293, 9.05, 0.01},
    {16252, "Cu - 8 Ag (wt %)", VISC, 1, -1, 1308.16, 4.0e-3, 0.25},
    {9088, "Cu - 16 Ag (wt %)", RHO, 0, -1, 293, 9.17, 0.01},
    {9088, "Cu - 16 Ag (wt %)", RHO, 1, -1, 1473, 8.06, 0.01},
    {853, "Cu - 24 Ag (wt %)", RHO, 0, -1, 293, 9.28, 0.01},
    {853, "Cu - 24 Ag (wt %)", MTE, 0, -1, 373, 17.4e-6, 0.05},
    {853, "Cu - 24 Ag (wt %)", RHO, 1, -1, 1300, 8.30, 0.015},
    {16256, "Cu - 40 Ag (wt %)", RHO, 1, -1, 1373, 8.42, 0.01},
    {16256, "Cu - 40 Ag (wt %)", ST, 1, -1, 1373, 1.08, 0.05},
};

const Case SOURCES_OWN[] = {
    // the 1976 paper's 3.38 wt % Ag melt, 6.2 mPa-s at 1338 K, is half as
    // viscous again as liquid copper near its melting point
    {16250, "Cu - 4 Ag (wt %)", VISC, 1, -1, 1338.16, 4.0e-3, 0.25, Q},
};

}  // namespace CuAlloysP74Handbook
