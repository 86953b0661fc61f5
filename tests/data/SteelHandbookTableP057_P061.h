// Handbook values of 19-9 DX, the nickel steels, the HP 9-4 steels and the
// AerMet steels, the reference their data sets are checked against, in the
// form of SteelHandbookTable.h.
//
// Basis: the class values of austenitic Cr-Ni steels for 19-9 DX (density
// 7.80 g/cm^3, instantaneous expansion 16.5e-6/K and mean 16e-6/K near room
// temperature, 18.5e-6/K and 17.5e-6/K at 773 K, conductivity 0.15 W/(cm-K)
// at 300 K and 0.21 at 773 K, E 200 GPa and G 77 GPa at 293 K, 167 and 64 at
// 773 K), and the grade's own strengths: annealed sheet UTS about 107 ksi
// and 0.2% yield about 55 ksi, hot-rolled and stress relieved bar about
// 128 ksi and 95 ksi, annealed sheet about 75 ksi UTS at 1000 F.
// The nickel steels: 9 Ni steel 7.86 g/cm^3, 11.2e-6/K near room temperature
// and 13.9e-6/K mean to 773 K, conductivity 0.29 and 0.33 W/(cm-K), E 200 GPa,
// quenched and tempered plate UTS 760 MPa and yield 650 MPa, double
// normalized and tempered 720 and 590 MPa; HP 9-4-20 7.86 g/cm^3,
// 11.2e-6/K, specific heat 0.108 cal/(g-K) at 300 K and 0.158 at 773 K,
// E 196 GPa (168 at 755 K), Ftu 190 ksi and Fty 175 ksi; HP 9-4-25 7.88
// g/cm^3, 11.5e-6/K, E 195 GPa (172 at 755 K), 1025 T temper UTS about
// 200 ksi and yield 185 ksi; HP 9-4-30 7.88 g/cm^3, 12e-6/K, E 195 GPa,
// hand forging Ftu 220 ksi (about 206 ksi at 500 F) and Fty 185 ksi; HP
// 9-4-45 7.83 g/cm^3, 11.5e-6/K, E 196 GPa (184 at 533 K), bainitic plate UTS 270 ksi and
// yield 230 ksi; AerMet 100 7.89 g/cm^3, mean expansion 10e-6/K near room
// temperature and 12e-6/K to 773 K, E 194 GPa, aged UTS 285 ksi and yield
// 250 ksi; AerMet 340 7.88 g/cm^3, 10e-6/K and 11.5e-6/K.
// Tolerances as in SteelHandbookTable.h.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace SteelHandbook {

using namespace HandbookCheck::Shorthand;

const HandbookCheck::Case CASES_P057_P061[] = {
    // 19-9 DX: austenitic Cr-Ni steel
    {9462, "19-9 DX", RHO, 0, -1, 293, 7.8, 0.01},
    {9462, "19-9 DX", RHO, 0, -1, 773, 7.62, 0.015},
    {9462, "19-9 DX", CTE, 0, -1, 293, 1.65e-5, 0.12},
    {9462, "19-9 DX", CTE, 0, -1, 773, 1.85e-5, 0.12},
    {9462, "19-9 DX", MTE, 0, -1, 293, 1.6e-5, 0.12},
    {9462, "19-9 DX", MTE, 0, -1, 773, 1.75e-5, 0.12},
    {9462, "19-9 DX", K, 0, -1, 300, 0.15, 0.15},
    {9462, "19-9 DX", K, 0, -1, 773, 0.21, 0.15},
    {9462, "19-9 DX", E, 0, -1, 293, 200, 0.06},
    {9462, "19-9 DX", E, 0, -1, 773, 167, 0.08},
    {9462, "19-9 DX", G, 0, -1, 293, 77, 0.07},
    {9462, "19-9 DX", G, 0, -1, 773, 64, 0.1},
    {9462, "19-9 DX", NU, 0, -1, 293, 0.29, 0.06},
    {9462, "19-9 DX", B, 0, -1, 293, 160, 0.08},
    {9462, "19-9 DX", UTS, 0, 3, 293, 740, 0.2},  // hot-rolled and annealed, the average
    {9462, "19-9 DX", UTS, 0, 3, 811, 517, 0.2},
    {9462, "19-9 DX", YS, 0, 3, 293, 380, 0.25},
    {9462, "19-9 DX", UTS, 1, 3, 293, 880, 0.2},  // hot-rolled and stress relieved, the average
    {9462, "19-9 DX", YS, 1, 3, 293, 655, 0.25},
    // 9 Ni steel: Ni steel, quenched and tempered plate
    {1211, "9 Ni steel", RHO, 0, -1, 293, 7.86, 0.015},
    {1211, "9 Ni steel", CTE, 0, -1, 293, 1.12e-5, 0.12},
    {1211, "9 Ni steel", MTE, 0, -1, 773, 1.39e-5, 0.12},
    {1211, "9 Ni steel", K, 0, 0, 300, 0.29, 0.2},
    {1211, "9 Ni steel", K, 0, 0, 773, 0.33, 0.2},
    {1211, "9 Ni steel", E, 0, -1, 293, 200, 0.06},
    {1211, "9 Ni steel", UTS, 0, 0, 293, 760, 0.2},  // heat treated at 1475 F, quenched and tempered
    {1211, "9 Ni steel", YS, 0, 0, 293, 650, 0.25},
    {1211, "9 Ni steel", UTS, 0, 1, 293, 720, 0.2},  // double normalized and tempered
    {1211, "9 Ni steel", YS, 0, 1, 293, 590, 0.25},
    // HP 9-4-20: Ni-Co martensitic steel, quenched and tempered
    {1212, "HP 9-4-20", RHO, 0, -1, 293, 7.86, 0.015},
    {1212, "HP 9-4-20", MTE, 0, -1, 293, 1.12e-5, 0.12},
    {1212, "HP 9-4-20", CP, 0, -1, 300, 0.108, 0.1},
    {1212, "HP 9-4-20", CP, 0, -1, 773, 0.158, 0.15},
    {1212, "HP 9-4-20", E, 0, -1, 293, 196, 0.06},
    {1212, "HP 9-4-20", E, 0, -1, 755, 168, 0.08},
    {1212, "HP 9-4-20", UTS, 0, -1, 293, 1310, 0.2},
    {1212, "HP 9-4-20", YS, 0, 0, 293, 1207, 0.25},
    // HP 9-4-25: Ni-Co martensitic steel, 1025 T temper
    {8988, "HP 9-4-25", RHO, 0, -1, 293, 7.88, 0.015},
    {8988, "HP 9-4-25", CTE, 0, -1, 293, 1.15e-5, 0.12},
    {8988, "HP 9-4-25", MTE, 0, -1, 293, 1.15e-5, 0.12},
    {8988, "HP 9-4-25", E, 0, 0, 293, 195, 0.06},  // plate in tension, longitudinal
    {8988, "HP 9-4-25", E, 2, 0, 755, 172, 0.08},  // forgings in tension, longitudinal
    {8988, "HP 9-4-25", E, 6, 0, 293, 195, 0.06},  // average of all
    {8988, "HP 9-4-25", UTS, 0, 0, 293, 1380, 0.2},
    {8988, "HP 9-4-25", YS, 0, 0, 293, 1280, 0.25},
    {8988, "HP 9-4-25", UTS, 1, 0, 293, 1350, 0.2},
    // HP 9-4-30: Ni-Co martensitic steel, quenched and tempered
    {1213, "HP 9-4-30", RHO, 0, -1, 293, 7.88, 0.015},
    {1213, "HP 9-4-30", CTE, 0, -1, 293, 1.2e-5, 0.12},
    {1213, "HP 9-4-30", MTE, 0, -1, 293, 1.2e-5, 0.12},
    {1213, "HP 9-4-30", E, 0, 0, 293, 195, 0.06},   // in tension
    {1213, "HP 9-4-30", E, 0, 1, 293, 198, 0.06},   // in compression
    {1213, "HP 9-4-30", UTS, 0, 0, 293, 1517, 0.2},  // hand forging
    {1213, "HP 9-4-30", UTS, 0, 0, 533, 1420, 0.2},
    {1213, "HP 9-4-30", YS, 0, 0, 293, 1276, 0.25},
    // HP 9-4-45: Ni-Co steel, bainitic treatment
    {8989, "HP 9-4-45", RHO, 0, 0, 293, 7.83, 0.015},
    {8989, "HP 9-4-45", CTE, 0, 0, 293, 1.15e-5, 0.12},
    {8989, "HP 9-4-45", E, 0, 0, 293, 196, 0.06},
    {8989, "HP 9-4-45", E, 0, 0, 533, 184, 0.08},
    {8989, "HP 9-4-45", E, 1, 2, 533, 187, 0.08},  // in compression, average
    {8989, "HP 9-4-45", UTS, 0, 0, 293, 1860, 0.2},  // plate, longitudinal
    {8989, "HP 9-4-45", YS, 0, 0, 293, 1590, 0.25},
    // AerMet 100 and AerMet 340: Co-Ni ultrahigh-strength steels
    {1214, "AerMet 100", RHO, 0, 0, 293, 7.89, 0.015},
    {1214, "AerMet 100", RHO, 0, 1, 293, 7.89, 0.015},
    {1214, "AerMet 100", MTE, 0, 1, 293, 1.0e-5, 0.12},
    {1214, "AerMet 100", MTE, 0, 1, 773, 1.2e-5, 0.12},
    {1214, "AerMet 100", CTE, 0, 2, 293, 1.05e-5, 0.12},
    {1214, "AerMet 100", E, 0, -1, 293, 194, 0.06},
    {1214, "AerMet 100", UTS, 0, 0, 293, 1965, 0.2},  // solution annealed and aged
    {1214, "AerMet 100", YS, 0, 0, 293, 1724, 0.25},
    {8946, "AerMet 340", RHO, 0, 0, 293, 7.88, 0.015},
    {8946, "AerMet 340", MTE, 0, 0, 293, 1.0e-5, 0.12},
    {8946, "AerMet 340", MTE, 0, 1, 773, 1.15e-5, 0.12},
};

}  // namespace SteelHandbook
