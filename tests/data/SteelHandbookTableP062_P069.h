// Handbook values of the gear, bearing, chromium and heat-resisting steels of
// zDefineFeAlloysP062 onwards, the reference their data sets are checked
// against.
//
// Basis: producers' and ASM-level values of each grade or its class at room
// temperature and at one elevated temperature inside the set's range:
//   Co-Ni secondary-hardening steels (AF1410, Ferrium C61, C64, M54):
//     density 7.86 to 7.98 g/cm^3, E 200 to 205 GPa at 293 K and about
//     192 GPa at 700 K, mean expansion about 10.5e-6/K at 293 K and 12e-6/K
//     at 700 K, conductivity 0.25 to 0.30 W/(cm-K), UTS of the aged or
//     tempered core 1650 to 1700 MPa at 293 K.
//   duplex 25Cr stainless (255): 7.80 g/cm^3, k 0.135 W/(cm-K) at 293 K and
//     0.19 at 773 K, mean expansion 12.5e-6/K, resistivity 0.82e-6 ohm-m,
//     E 200 GPa, annealed UTS 800 MPa and YS 600 MPa.
//   austenitic and superaustenitic stainless (ATI 332Mo, 334Mo, AL-6XN):
//     7.9 to 8.1 g/cm^3, mean expansion 14.4e-6 to 15.8e-6/K at 293 K,
//     k 0.137 W/(cm-K), specific heat 0.12 cal/(g-K), E 195 GPa.
//   12 % chromium martensitic steels (HT-9, Lapelloy C, H-46, 12.25 Cr):
//     7.75 to 7.94 g/cm^3, mean expansion 10.0e-6 to 10.8e-6/K at 293 K
//     and 11.5e-6 to 12e-6/K at 773 K, k 0.25 W/(cm-K), resistivity
//     0.55e-6 to 0.6e-6 ohm-m at 293 K, E 215 GPa.
//   cast 25Cr-20Ni heat-resisting steels (IN-519): 7.92 g/cm^3, k 0.13
//     W/(cm-K) at 293 K and 0.20 at 773 K, E 193 GPa, mean expansion
//     15e-6/K at 293 K and 17e-6/K at 773 K.
//   Fe-Ni-Cr precipitation-hardened alloys (NCF 3015): 7.87 g/cm^3, mean
//     expansion 14.6e-6/K at 293 K and 16.5e-6/K at 773 K, E 200 GPa.
//   austenitic Cr-Ni-Mn-N steels (1.3964): 7.9 g/cm^3, 15.5e-6/K.
//   martensitic and ferritic Cr and Cr-Al steels (1.4037, 1.4122, 1.4713,
//     1.4724, 1.4732): 7.7 g/cm^3, mean expansion 10.5e-6 to 11.5e-6/K at
//     293 K and 11.5e-6 to 13e-6/K at 773 K, E 200 to 215 GPa, k 0.15 to
//     0.25 W/(cm-K), specific heat 0.107 cal/(g-K), resistivity 0.6e-6 to
//     0.9e-6 ohm-m.
// Tolerances follow the spread of such values: 1.5 % for density, 6 % for
// the moduli, 12 % for expansion, 20 % for conductivity, 20 % for tensile
// and 25 % for yield strength.  A row with a source marks a deviation that
// is the source's own (see SteelHandbookTable.h).
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace SteelHandbookP062 {

using HandbookCheck::Case;
using HandbookCheck::Source;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), GPa, MPa.
const Case CASES[] = {
    // AF1410, aged, forged: tested lot of the army report
    {6120, "AF1410", RHO, 0, -1, 293.15, 7.87, 0.015},
    {6120, "AF1410", E, 0, 0, 293, 203, 0.06},
    {6120, "AF1410", E, 0, 0, 700, 192, 0.06},
    {6120, "AF1410", E, 0, 1, 293, 203, 0.06},
    {6120, "AF1410", E, 0, 1, 700, 192, 0.06},
    {6120, "AF1410", UTS, 0, 0, 293, 1680, 0.2},
    {6120, "AF1410", UTS, 0, 1, 700, 1400, 0.2},
    {6120, "AF1410", YS, 0, 0, 293, 1520, 0.25},
    {6120, "AF1410", YS, 0, 1, 700, 1270, 0.25},
    // Ferrium C61, C64, M54
    {1215, "Ferrium C61 (AMS 6517)", RHO, 0, -1, 293, 7.98, 0.015},
    {1215, "Ferrium C61 (AMS 6517)", RHO, 0, -1, 700, 7.88, 0.015},
    {1215, "Ferrium C61 (AMS 6517)", MTE, 0, -1, 293, 10.5e-6, 0.12},
    {1215, "Ferrium C61 (AMS 6517)", MTE, 0, -1, 700, 11.9e-6, 0.12},
    {1215, "Ferrium C61 (AMS 6517)", UTS, 0, -1, 293, 1655, 0.2},
    {1215, "Ferrium C61 (AMS 6517)", YS, 0, -1, 293, 1550, 0.25},
    {1215, "Ferrium C61 (AMS 6517)", YS, 0, -1, 700, 1210, 0.25},
    {1216, "Ferrium C64 (AMS 6509)", RHO, 0, -1, 293, 7.98, 0.015},
    {1216, "Ferrium C64 (AMS 6509)", RHO, 0, -1, 700, 7.88, 0.015},
    {1216, "Ferrium C64 (AMS 6509)", MTE, 0, -1, 293, 10.5e-6, 0.12},
    {1216, "Ferrium C64 (AMS 6509)", MTE, 0, -1, 700, 12.0e-6, 0.12},
    {1216, "Ferrium C64 (AMS 6509)", CTE, 0, -1, 293, 10.5e-6, 0.12},
    {1217, "Ferrium M54 (AMS 6516)", RHO, 0, -1, 293, 7.98, 0.015},
    {1217, "Ferrium M54 (AMS 6516)", RHO, 0, -1, 700, 7.88, 0.015},
    {1217, "Ferrium M54 (AMS 6516)", E, 0, -1, 293.15, 196, 0.06},
    {1217, "Ferrium M54 (AMS 6516)", K, 0, -1, 293, 0.26, 0.2},
    {1217, "Ferrium M54 (AMS 6516)", K, 0, -1, 700, 0.28, 0.2},
    // 255, ATI 332Mo, ATI 334Mo, AL-6XN
    {1219, "255", RHO, 0, -1, 293, 7.80, 0.015},
    {1219, "255", RHO, 0, -1, 773, 7.68, 0.015},
    {1219, "255", MTE, 0, -1, 293, 12.5e-6, 0.12},
    {1219, "255", MTE, 0, -1, 773, 13.7e-6, 0.12},
    {1219, "255", K, 0, -1, 293, 0.135, 0.2},
    {1219, "255", K, 0, -1, 773, 0.19, 0.2},
    {1219, "255", CP, 0, -1, 293, 0.115, 0.1},
    {1219, "255", RES, 0, -1, 293, 0.82e-6, 0.15},
    {1219, "255", RES, 0, -1, 773, 1.0e-6, 0.15},
    {1219, "255", E, 0, -1, 293, 200, 0.06},
    {1219, "255", E, 0, -1, 773, 180, 0.06},
    {1219, "255", UTS, 0, -1, 293, 800, 0.2},
    {1219, "255", YS, 0, -1, 293, 600, 0.25},
    {8961, "ATI 332Mo", RHO, 0, -1, 293, 8.13, 0.015},
    {8961, "ATI 332Mo", MTE, 0, -1, 293, 14.4e-6, 0.12},
    {8961, "ATI 332Mo", MTE, 0, -1, 773, 16.3e-6, 0.12},
    {8962, "ATI 334Mo", RHO, 0, -1, 293, 7.93, 0.015},
    {8962, "ATI 334Mo", MTE, 0, -1, 293, 15.8e-6, 0.12},
    {8962, "ATI 334Mo", MTE, 0, -1, 773, 17.3e-6, 0.12},
    {1220, "AL-6XN", RHO, 0, -1, 293, 8.06, 0.015},
    {1220, "AL-6XN", RHO, 0, -1, 773, 7.93, 0.015},
    {1220, "AL-6XN", K, 0, -1, 293, 0.137, 0.2},
    {1220, "AL-6XN", K, 0, -1, 773, 0.20, 0.2},
    {1220, "AL-6XN", CP, 0, -1, 293, 0.12, 0.1},
    {1220, "AL-6XN", CP, 0, -1, 773, 0.133, 0.15},
    {1220, "AL-6XN", RES, 0, -1, 293.15, 0.89e-6, 0.15},
    {1220, "AL-6XN", E, 0, -1, 293, 195, 0.06},
    {1220, "AL-6XN", E, 0, -1, 773, 174, 0.06},
    {1220, "AL-6XN", UTS, 0, -1, 293, 805, 0.2},
    {1220, "AL-6XN", YS, 0, -1, 293, 365, 0.25},
    // HT-9, IN-519, Lapelloy C, H-46, 12.25 Cr
    {1221, "HT-9", RHO, 0, -1, 293, 7.75, 0.015},
    {1221, "HT-9", RHO, 0, -1, 773, 7.64, 0.015},
    {1221, "HT-9", MTE, 0, -1, 293, 10.4e-6, 0.12},
    {1221, "HT-9", MTE, 0, -1, 773, 11.6e-6, 0.12},
    {1221, "HT-9", K, 0, 0, 293, 0.25, 0.2},
    {1221, "HT-9", K, 0, 0, 773, 0.275, 0.2},
    {1221, "HT-9", CP, 0, -1, 293, 0.11, 0.1},
    {1221, "HT-9", CP, 0, -1, 773, 0.14, 0.15},
    {1221, "HT-9", RES, 0, -1, 293, 0.58e-6, 0.15},
    {1221, "HT-9", RES, 0, -1, 773, 0.91e-6, 0.15},
    {1221, "HT-9", E, 0, -1, 293, 215, 0.06},
    {1221, "HT-9", E, 0, -1, 773, 186, 0.06},
    {1222, "IN-519", RHO, 0, -1, 293, 7.92, 0.015},
    {1222, "IN-519", K, 0, 0, 293, 0.13, 0.2},
    {1222, "IN-519", K, 0, 0, 773, 0.20, 0.2},
    {1222, "IN-519", E, 0, -1, 293, 193, 0.06},
    {1222, "IN-519", E, 0, -1, 773, 167, 0.06},
    {1222, "IN-519", MTE, 0, -1, 293, 15e-6, 0.12, Q},  // the producers' curve starts low (11.6e-6/K) near room temperature
    {1222, "IN-519", MTE, 0, -1, 773, 16.6e-6, 0.12},
    {1222, "IN-519", CP, 0, -1, 293, 0.11, 0.1},
    {1223, "Lapelloy C", RHO, 0, -1, 293, 7.85, 0.015},
    {1223, "Lapelloy C", MTE, 0, -1, 293, 10.2e-6, 0.12},
    {1223, "Lapelloy C", MTE, 0, -1, 773, 11.5e-6, 0.12},
    {1224, "H-46", RHO, 0, -1, 293, 7.75, 0.015},
    {1224, "H-46", K, 0, 0, 293, 0.25, 0.2},
    {1224, "H-46", K, 0, 0, 773, 0.28, 0.2},
    {1224, "H-46", E, 0, -1, 293.15, 215, 0.06},
    {1918, "Chromium steel (12.25 Cr wt%)", RHO, 0, 0, 293, 7.94, 0.015},
    {1918, "Chromium steel (12.25 Cr wt%)", MTE, 0, 0, 293, 10.1e-6, 0.12},
    {1918, "Chromium steel (12.25 Cr wt%)", MTE, 0, 0, 773, 11.9e-6, 0.12},
    // NCF 3015, 1.3964, 1.4037, 1.4122, 1.4713, 1.4724, 1.4732
    {1225, "NCF 3015", RHO, 0, -1, 293, 7.87, 0.015},
    {1225, "NCF 3015", MTE, 0, -1, 293, 14.6e-6, 0.12},
    {1225, "NCF 3015", MTE, 0, -1, 773, 16.5e-6, 0.12},
    {1225, "NCF 3015", E, 0, -1, 293, 200, 0.06},
    {1225, "NCF 3015", E, 0, -1, 773, 174, 0.06},
    {1226, "1.3964", RHO, 0, -1, 293, 7.9, 0.015},
    {1226, "1.3964", MTE, 0, -1, 293, 15.5e-6, 0.12},
    {1226, "1.3964", MTE, 0, -1, 673, 17.0e-6, 0.12},
    {1227, "1.4037", RHO, 0, -1, 293, 7.7, 0.015},
    {1227, "1.4037", MTE, 0, -1, 293, 10.2e-6, 0.12},
    {1227, "1.4037", MTE, 0, -1, 673, 11.6e-6, 0.12},
    {1228, "1.4122", RHO, 0, -1, 293, 7.7, 0.015},
    {1228, "1.4122", RHO, 0, -1, 773, 7.58, 0.015},
    {1228, "1.4122", MTE, 0, -1, 293, 10.4e-6, 0.12},
    {1228, "1.4122", MTE, 0, -1, 773, 11.9e-6, 0.12},
    {1228, "1.4122", K, 0, -1, 293.15, 0.15, 0.2},
    {1228, "1.4122", CP, 0, -1, 293.15, 0.107, 0.1},
    {1228, "1.4122", RES, 0, -1, 293.15, 0.75e-6, 0.15},
    {1228, "1.4122", E, 0, -1, 293.15, 212, 0.06},
    {1232, "1.4713", RHO, 0, -1, 293, 7.7, 0.015},
    {1232, "1.4713", MTE, 0, -1, 293, 11.5e-6, 0.12},
    {1232, "1.4713", MTE, 0, -1, 773, 12.7e-6, 0.12},
    {1232, "1.4713", K, 0, -1, 293, 0.23, 0.2},
    {1232, "1.4713", K, 0, -1, 773, 0.235, 0.2},
    {1232, "1.4713", E, 0, -1, 293, 210, 0.06},
    {1232, "1.4713", E, 0, -1, 773, 183, 0.06},
    {1232, "1.4713", RES, 0, -1, 293.15, 0.7e-6, 0.15},
    {1229, "1.4724", RHO, 0, -1, 293, 7.7, 0.015},
    {1229, "1.4724", MTE, 0, -1, 293, 10.5e-6, 0.12},
    {1229, "1.4724", MTE, 0, -1, 773, 11.5e-6, 0.12},
    {1229, "1.4724", K, 0, -1, 293, 0.21, 0.2},
    {1229, "1.4724", K, 0, -1, 773, 0.235, 0.2},
    {1229, "1.4724", E, 0, -1, 293.15, 210, 0.06},
    {1229, "1.4724", RES, 0, -1, 293.15, 0.9e-6, 0.15},
    {11637, "1.4732", RHO, 0, -1, 293, 7.7, 0.015},
    {11637, "1.4732", MTE, 0, -1, 293, 10.5e-6, 0.12},
    {11637, "1.4732", MTE, 0, -1, 773, 11.7e-6, 0.12},
    {11637, "1.4732", K, 0, -1, 293.15, 0.17, 0.2},
    {11637, "1.4732", CP, 0, -1, 293.15, 0.107, 0.1},
};

}  // namespace SteelHandbookP062
