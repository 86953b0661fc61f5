// Handbook values of the boiler-tube, duplex, cast stainless and
// ultra-high-strength steels (zDefineFeAlloysP046 to P056), the reference
// their data sets are checked against.
//
// Basis: ASM-, ASME- and supplier-level values of each grade's class at room
// temperature (density, expansion and moduli at 293 K, conductivity and
// specific heat at 300 K) and at 773 K (500 C):
//                      k W/(cm-K)     mean CTE from 20 C    E GPa       density
//                      300 K / 773 K  to 100 C / to 500 C   293 / 773   293 K / 773 K
//   18Cr-10Ni(-Nb,W)   0.150 / 0.215  16.6e-6 / 18.0e-6     195 / 162   7.96 / 7.72
//   20-25Cr-20-25Ni    0.135 / 0.195  15.6e-6 / 17.0e-6     195 / 162   7.92 / 7.70
//   lean duplex        0.150 / -      13.0e-6 / -           200 / -     7.76 / -
// Tolerances as for the first family: 1.5 % for density, 6 % (293 K) and
// 8 % (773 K) for the moduli, 12 % for expansion, 15 % for the conductivity
// of the austenitic grades, 20 % (tensile) and 25 % (yield) around a grade's
// typical strength in a stated condition.
//
// A row with a source names why the stored value differs from the handbook
// (see SteelHandbookTable.h).
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace SteelHandbookP046_P056 {

using HandbookCheck::Case;
using HandbookCheck::Source;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), cal/(g-K), ohm-m, GPa, MPa.
const Case CASES[] = {
    // ASME TP347HFG: 18Cr-10Ni-Nb
    {3212, "ASME TP347HFG", RHO, 0, -1, 293, 7.96, 0.015},
    {3212, "ASME TP347HFG", MTE, 0, -1, 373, 16.6e-6, 0.12},
    {3212, "ASME TP347HFG", K, 0, -1, 300, 0.150, 0.15},
    {3212, "ASME TP347HFG", K, 0, -1, 773, 0.215, 0.15},
    {3212, "ASME TP347HFG", E, 0, -1, 293, 195, 0.06},
    {3212, "ASME TP347HFG", E, 0, -1, 773, 162, 0.08},
    // XA704: 18Cr-9Ni-W-Nb-V
    {3214, "XA704", RHO, 0, -1, 293, 7.96, 0.015},
    {3214, "XA704", RHO, 0, -1, 773, 7.72, 0.015},
    {3214, "XA704", MTE, 0, -1, 373, 16.6e-6, 0.12},
    {3214, "XA704", MTE, 0, -1, 773, 18.0e-6, 0.12},
    {3214, "XA704", E, 0, -1, 293, 195, 0.06},
    {3214, "XA704", E, 0, -1, 773, 162, 0.08},
    // Alloy 709: 20Cr-25Ni-Mo-Nb-N
    {3215, "Alloy 709 (NF 709)", RHO, 0, -1, 293, 7.92, 0.015},
    {3215, "Alloy 709 (NF 709)", RHO, 0, -1, 773, 7.70, 0.015},
    {3215, "Alloy 709 (NF 709)", MTE, 0, -1, 373, 15.6e-6, 0.12},
    {3215, "Alloy 709 (NF 709)", MTE, 0, -1, 773, 17.0e-6, 0.12},
    {3215, "Alloy 709 (NF 709)", E, 0, -1, 293, 195, 0.06},
    {3215, "Alloy 709 (NF 709)", E, 0, -1, 773, 162, 0.08},
    {3215, "Alloy 709 (NF 709)", UTS, 0, 0, 293, 680, 0.2},
    {3215, "Alloy 709 (NF 709)", YS, 0, 0, 293, 300, 0.25},
    {3215, "Alloy 709 (NF 709)", UTS, 0, 1, 293, 680, 0.2},
    {3215, "Alloy 709 (NF 709)", YS, 0, 1, 293, 300, 0.25},
    // HR3C: 25Cr-20Ni-Nb-N
    {3216, "HR3C", RHO, 0, -1, 293, 7.92, 0.015},
    {3216, "HR3C", RHO, 0, -1, 773, 7.70, 0.015},
    {3216, "HR3C", MTE, 0, -1, 373, 15.6e-6, 0.12},
    {3216, "HR3C", MTE, 0, -1, 773, 17.0e-6, 0.12},
    {3216, "HR3C", K, 0, -1, 300, 0.135, 0.15},
    {3216, "HR3C", K, 0, -1, 773, 0.195, 0.15},
    {3216, "HR3C", E, 0, -1, 293, 195, 0.06},
    {3216, "HR3C", E, 0, -1, 773, 162, 0.08},
    // MN25R: 25Cr-14Ni-Mo-N, an estimated density only
    {3217, "MN25R", RHO, 0, -1, 293, 7.92, 0.015},
    // ATI 20-25+Nb: 21Cr-26Ni-Mo-Nb-N, annealed sheet
    {8963, "ATI 20-25+Nb", RHO, 0, -1, 293, 7.92, 0.015},
    {8963, "ATI 20-25+Nb", MTE, 0, -1, 373, 15.6e-6, 0.12},
    {8963, "ATI 20-25+Nb", UTS, 0, -1, 293, 655, 0.2},
    {8963, "ATI 20-25+Nb", YS, 0, -1, 293, 310, 0.25},
    {8963, "ATI 20-25+Nb", UTS, 0, -1, 773, 530, 0.2},
    // UNS N08354: 35Ni-23Cr-7.5Mo-N superaustenitic (the AL-6XN class: k 0.115)
    {1854, "UNS N08354", K, 0, -1, 300, 0.115, 0.15},
    {1854, "UNS N08354", E, 0, -1, 293, 195, 0.06},
    {1854, "UNS N08354", UTS, 0, -1, 293, 790, 0.2},
    {1854, "UNS N08354", YS, 0, -1, 293, 380, 0.25},
    {1854, "UNS N08354", UTS, 0, -1, 773, 600, 0.2},
    // UNS K63017: 21Cr-12Ni-N valve steel, solution treated
    {3107, "UNS K63017", RHO, 0, -1, 293, 7.83, 0.015},
    {3107, "UNS K63017", E, 0, -1, 293, 195, 0.06},
    {3107, "UNS K63017", UTS, 0, -1, 293, 830, 0.2},
    {3107, "UNS K63017", YS, 0, -1, 293, 430, 0.25},
    // 2101: lean duplex
    {1204, "2101 duplex stainless", RHO, 0, -1, 293, 7.76, 0.015},
    {1204, "2101 duplex stainless", MTE, 0, -1, 373, 13.0e-6, 0.12},
    {1204, "2101 duplex stainless", K, 0, -1, 300, 0.150, 0.15},
    {1204, "2101 duplex stainless", CP, 0, -1, 300, 0.12, 0.1},
    {1204, "2101 duplex stainless", E, 0, -1, 293, 200, 0.06},
    // CA6NM: cast 13Cr-4Ni martensitic, normalized and tempered
    {9632, "CA6NM", RHO, 0, -1, 293, 7.70, 0.015},
    {9632, "CA6NM", MTE, 0, -1, 373, 10.8e-6, 0.12},
    {9632, "CA6NM", K, 0, -1, 373, 0.251, 0.2},
    {9632, "CA6NM", UTS, 0, 0, 293, 827, 0.2},
    {9632, "CA6NM", YS, 0, 0, 293, 689, 0.25},
    // CA15: cast 12Cr (type 410 class, dynamic moduli of the wrought alloy)
    {9633, "CA15", RHO, 0, -1, 293, 7.61, 0.015},
    {9633, "CA15", MTE, 0, -1, 373, 9.9e-6, 0.12},
    {9633, "CA15", K, 0, -1, 300, 0.249, 0.2},
    {9633, "CA15", CP, 0, -1, 300, 0.11, 0.1},
    {9633, "CA15", CP, 0, -1, 773, 0.16, 0.15},
    {9633, "CA15", UTS, 0, 1, 293, 931, 0.2},
    {9633, "CA15", YS, 0, 1, 293, 758, 0.25},
    {9633, "CA15", E, 0, -1, 293, 200, 0.06, DQ, B, "the source's bulk modulus and Poisson's ratio give 213 GPa"},
    {9633, "CA15", NU, 0, -1, 1073, 0.30, 0.1, Q},
    // CA40: cast 12Cr-0.3C (type 420 class)
    {9634, "CA40", E, 0, -1, 293, 200, 0.06},
    {9634, "CA40", E, 0, -1, 773, 166, 0.08},
    {9634, "CA40", CP, 0, -1, 300, 0.11, 0.1},
    {9634, "CA40", NU, 0, -1, 293, 0.29, 0.1},
    {9634, "CA40", B, 0, -1, 293, 159, 0.1, Q},
    {9634, "CA40", NU, 0, -1, 1073, 0.30, 0.1, Q},
    // CB7Cu-1 and CB7Cu-2: cast 17-4PH and 15-5PH, aged at 900 F
    {9635, "CB7Cu-1", RHO, 0, 0, 293, 7.78, 0.015},
    {9635, "CB7Cu-1", MTE, 0, 0, 373, 10.8e-6, 0.12},
    {9635, "CB7Cu-1", K, 0, -1, 300, 0.17, 0.15},
    {9635, "CB7Cu-1", K, 0, -1, 700, 0.215, 0.15},
    {9635, "CB7Cu-1", CP, 0, 1, 300, 0.11, 0.1},
    {9635, "CB7Cu-1", E, 1, 0, 293, 197, 0.06},
    {9635, "CB7Cu-1", UTS, 0, 0, 293, 1310, 0.2},
    {9635, "CB7Cu-1", YS, 0, 0, 293, 1170, 0.25},
    {9636, "CB7Cu-2", K, 0, -1, 300, 0.17, 0.15},
    {9636, "CB7Cu-2", UTS, 0, 0, 293, 1310, 0.2},
    // CB30: cast 20Cr ferritic
    {9637, "CB30", RHO, 0, -1, 293, 7.53, 0.015},
    {9637, "CB30", MTE, 0, -1, 373, 10.4e-6, 0.12},
    {9637, "CB30", K, 0, -1, 300, 0.215, 0.2},
    {9637, "CB30", E, 0, -1, 293, 200, 0.06},
    {9637, "CB30", NU, 0, -1, 293, 0.28, 0.1},
    // CC50: cast 28Cr ferritic (type 446 class)
    {9638, "CC50", RHO, 0, -1, 293, 7.53, 0.015},
    {9638, "CC50", MTE, 0, -1, 373, 10.4e-6, 0.12},
    {9638, "CC50", K, 0, -1, 300, 0.21, 0.2},
    {9638, "CC50", E, 0, -1, 293, 200, 0.06},
    {9638, "CC50", E, 0, -1, 773, 174, 0.08},
    // CD4MCu: cast duplex
    {9639, "CD4MCu", RHO, 0, -1, 293, 7.70, 0.015},
    {9639, "CD4MCu", K, 0, -1, 300, 0.15, 0.15},
    // CE30: cast 28Cr-9Ni
    {9640, "CE30", K, 0, -1, 300, 0.14, 0.15},
    {9640, "CE30", MTE, 0, -1, 373, 15.5e-6, 0.12},
    {9640, "CE30", CP, 0, -1, 300, 0.12, 0.1, S},
    // CF3: cast 19Cr-10Ni (type 304L class)
    {9641, "CF3", RHO, 0, -1, 293, 7.75, 0.015},
    {9641, "CF3", MTE, 0, -1, 373, 17.3e-6, 0.12},
    {9641, "CF3", MTE, 0, -1, 773, 18.0e-6, 0.12},
    {9641, "CF3", K, 0, -1, 300, 0.150, 0.15},
    {9641, "CF3", K, 0, -1, 773, 0.215, 0.15},
    {9641, "CF3", CP, 0, -1, 300, 0.12, 0.1},
    {9641, "CF3", DIF, 0, -1, 300, 0.040, 0.2},
    {9641, "CF3", E, 0, -1, 293, 195, 0.06},
    {9641, "CF3", E, 0, -1, 773, 155, 0.08},
    {9641, "CF3", G, 0, -1, 293, 77, 0.06},
    {9641, "CF3", NU, 0, -1, 293, 0.29, 0.1},
    {9641, "CF3", RES, 0, -1, 293, 0.72e-6, 0.15},
    {9641, "CF3", UTS, 0, -1, 293, 600, 0.2},
    // CF3M and CF8: cast 316L and 304 (the elastic constants of wrought 316)
    {9642, "CF3M", RHO, 0, -1, 293, 7.75, 0.015},
    {9642, "CF3M", MTE, 0, -1, 373, 16.0e-6, 0.12},
    {9642, "CF3M", K, 0, -1, 300, 0.150, 0.15},
    {9642, "CF3M", CP, 0, -1, 300, 0.12, 0.1},
    {9642, "CF3M", RES, 0, -1, 293, 0.74e-6, 0.15},
    {9642, "CF3M", E, 0, -1, 293, 193, 0.06},
    {9642, "CF3M", E, 0, -1, 773, 160, 0.08},
    {9642, "CF3M", G, 0, -1, 293, 75, 0.06},
    {9642, "CF3M", UTS, 0, -1, 293, 590, 0.2},
    {9642, "CF3M", YS, 0, -1, 293, 260, 0.25},
    {9643, "CF8", CP, 0, -1, 300, 0.12, 0.1},
    {9643, "CF8", DIF, 0, -1, 300, 0.040, 0.2},
    {9643, "CF8", RES, 0, -1, 293, 0.72e-6, 0.15},
    {9643, "CF8", UTS, 5, -1, 293, 530, 0.2},
    {9643, "CF8", YS, 5, -1, 293, 250, 0.25},
    {9643, "CF8", UTS, 5, -1, 773, 410, 0.2},
};

}  // namespace SteelHandbookP046_P056
