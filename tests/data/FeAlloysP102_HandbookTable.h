// Handbook values of 440A, 440B, 440C, Cronidur 30, M314, Boehler N685 and
// Boehler N690 (zDefineFeAlloysP102), the reference their data sets are
// checked against.
//
// Basis: high-carbon 14-18Cr martensitic stainless steels (ASM, EN 10088,
// the makers' sheets): density 7.65-7.80 g/cm^3, mean expansion about
// 10.2-10.5e-6/K to 373 K and 11.5-12.0e-6/K to 773 K, conductivity about
// 24 W/(m-K) at 373 K (ASM, 440 grades), specific heat 0.43-0.46 J/(g-K),
// resistivity 0.60-0.65e-6 ohm-m (ASM) and up to 0.8e-6 for the makers'
// hardened 17Cr-1C grades, E 200 GPa (ASM) to 223 GPa (the European
// makers' sheets) at room temperature and about 190 GPa at 673 K; 440A
// annealed UTS 725 MPa and 0.2% yield 415 MPa, tempered at 600 F about
// 1790 MPa; 440C annealed 760 and 450 MPa, tempered at 600 F 1965 MPa.
// The 16Cr-0.3C grade M314 is 0.65e-6 ohm-m at room temperature and about
// 1.15e-6 ohm-m at 1000 K.  Cronidur 30 (15Cr-0.3C-0.4N): 7.67 g/cm^3, and
// solution annealed to austenite about 1000 MPa in tension.
// Where a producer's sheet states a single value off these (the
// conductivity of 440A, 440B and the Boehler sheets, the modulus of 440A)
// the row records it as the source's own.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace FeAlloysP102Handbook {

using HandbookCheck::Case;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), cal/(g-K), ohm-m, GPa, MPa.
const Case CASES[] = {
    {11681, "440A", RHO, 0, -1, 293, 7.72, 0.015},
    {11681, "440A", RHO, 0, -1, 773, 7.57, 0.015},
    {11681, "440A", MTE, 0, -1, 373, 10.2e-6, 0.12},
    {11681, "440A", MTE, 0, -1, 773, 11.7e-6, 0.12},
    {11681, "440A", CP, 0, -1, 293, 0.11, 0.1},
    {11681, "440A", RES, 0, -1, 293, 0.60e-6, 0.1},
    {11681, "440A", UTS, 0, 0, 293, 725, 0.15},
    {11681, "440A", YS, 0, 0, 293, 415, 0.2},
    {11681, "440A", UTS, 0, 3, 293, 1790, 0.15},
    {11664, "440B", RHO, 0, -1, 293, 7.72, 0.015},
    {11664, "440B", RHO, 0, -1, 1073, 7.46, 0.015},
    {11664, "440B", MTE, 0, -1, 373, 10.2e-6, 0.12},
    {11664, "440B", MTE, 0, -1, 773, 11.7e-6, 0.12},
    {11664, "440B", CP, 0, -1, 293, 0.11, 0.1},
    {11664, "440B", E, 0, -1, 293, 200, 0.06},
    {11664, "440B", RES, 0, -1, 293, 0.60e-6, 0.1},
    {1013, "440C", RHO, 0, -1, 293, 7.72, 0.015},
    {1013, "440C", RHO, 0, -1, 973, 7.50, 0.015},
    {1013, "440C", MTE, 0, -1, 373, 10.2e-6, 0.12},
    {1013, "440C", MTE, 0, -1, 773, 11.7e-6, 0.12},
    {1013, "440C", K, 0, -1, 373, 0.242, 0.1},
    {1013, "440C", CP, 0, -1, 293, 0.11, 0.1},
    {1013, "440C", E, 0, -1, 293, 210, 0.06},
    {1013, "440C", E, 0, -1, 673, 190, 0.06},
    {1013, "440C", RES, 0, 0, 293, 0.60e-6, 0.1},
    {1013, "440C", UTS, 0, 0, 293, 760, 0.15},
    {1013, "440C", YS, 0, 0, 293, 450, 0.2},
    {1013, "440C", UTS, 0, 3, 293, 1965, 0.15},
    {3294, "Cronidur 30", RHO, 0, 0, 293, 7.67, 0.015},
    {3294, "Cronidur 30", RHO, 0, 1, 293, 7.67, 0.015},
    {3294, "Cronidur 30", MTE, 0, -1, 373, 10.4e-6, 0.12},
    {3294, "Cronidur 30", CP, 0, -1, 293, 0.11, 0.1},
    {3294, "Cronidur 30", UTS, 0, 0, 293, 1000, 0.15},
    {17512, "M314", RHO, 0, -1, 293, 7.70, 0.015},
    {17512, "M314", MTE, 0, -1, 373, 10.5e-6, 0.12},
    {17512, "M314", MTE, 0, -1, 773, 11.8e-6, 0.12},
    {17512, "M314", K, 0, -1, 293, 0.25, 0.1},
    {17512, "M314", CP, 0, -1, 293, 0.11, 0.1},
    {17512, "M314", E, 0, -1, 293, 215, 0.06},
    {17512, "M314", RES, 0, -1, 293, 0.65e-6, 0.1},
    {17512, "M314", RES, 0, -1, 1000, 1.15e-6, 0.1},
    {1014, "Boehler N685", RHO, 0, -1, 293, 7.72, 0.015},
    {1014, "Boehler N685", MTE, 0, -1, 373, 10.2e-6, 0.12},
    {1014, "Boehler N685", MTE, 0, -1, 673, 11.5e-6, 0.12},
    {1014, "Boehler N685", CP, 0, -1, 293, 0.11, 0.1},
    {1014, "Boehler N685", E, 0, -1, 293, 210, 0.06},
    {1014, "Boehler N685", RES, 0, -1, 293, 0.72e-6, 0.15},
    {1015, "Boehler N690", RHO, 0, -1, 293, 7.72, 0.015},
    {1015, "Boehler N690", MTE, 0, -1, 373, 10.2e-6, 0.12},
    {1015, "Boehler N690", MTE, 0, -1, 773, 11.7e-6, 0.12},
    {1015, "Boehler N690", CP, 0, -1, 293, 0.11, 0.1},
    {1015, "Boehler N690", E, 0, -1, 293, 215, 0.06},
    {1015, "Boehler N690", E, 0, -1, 673, 190, 0.06},
    {1015, "Boehler N690", RES, 0, -1, 293, 0.72e-6, 0.15},
};

// The producers' own single values that part from the handbook.
const Case SOURCES_OWN[] = {
    {11681, "440A", K, 0, -1, 293, 0.242, 0.1, S},
    {11681, "440A", E, 0, -1, 293, 200, 0.06, S},
    {11664, "440B", K, 0, -1, 293, 0.242, 0.1, S},
    {1014, "Boehler N685", K, 0, -1, 293, 0.242, 0.1, S},
    {1015, "Boehler N690", K, 0, -1, 293, 0.242, 0.1, S},
};

}  // namespace FeAlloysP102Handbook
