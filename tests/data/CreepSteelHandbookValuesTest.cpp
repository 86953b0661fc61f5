// The creep-resisting Cr-Mo steels from zDefineFeAlloysP035 on against
// handbook values of each grade's class, at room temperature and at 773 K,
// and their supplied curves against plain physics over their whole range.
//
// Basis: ASM- and ASME-level values of the grade or its class: 2.25 Cr - 1 Mo
// (k 0.36 W/(cm-K) at 300 K, 0.33 at 773 K; E 211 GPa, 178 at 773 K), the
// Cr-Mo-V rotor and bolting steels (k 0.33 to 0.40 W/(cm-K), E 210 GPa, 175
// at 773 K), density 7.85 g/cm^3 (7.70 at 773 K), mean expansion
// 11.5e-6/K at 293 K and 13.9e-6/K at 773 K, instantaneous 15.6e-6/K at
// 773 K.  Strengths only where the set names a clear condition, with 20 %
// (tensile) and 25 % (yield) around the grade's typical value.  The
// tolerances are those of the first steel family's audit.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "data/FeAlloysP035_P045Support.h"
#include "data/HandbookCheckSupport.h"

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;

namespace {

// Units: g/cm^3, dL/L a fraction, 1/K, W/(cm-K), cal/(g-K), ohm-m, GPa, MPa.
const Case CASES[] = {
    // 2.25 Cr - 1 Mo
    {1186, "2.25 Cr - 1 Mo (ASTM A542)", RHO, 0, -1, 293, 7.86, 0.015},
    {1186, "2.25 Cr - 1 Mo (ASTM A542)", RHO, 0, -1, 773, 7.70, 0.015},
    {1186, "2.25 Cr - 1 Mo (ASTM A542)", CTE, 0, -1, 293, 1.17e-5, 0.12},
    {1186, "2.25 Cr - 1 Mo (ASTM A542)", CTE, 0, -1, 773, 1.56e-5, 0.12},
    {1186, "2.25 Cr - 1 Mo (ASTM A542)", MTE, 0, -1, 773, 1.39e-5, 0.12},
    {1186, "2.25 Cr - 1 Mo (ASTM A542)", K, 0, -1, 300, 0.36, 0.15},
    {1186, "2.25 Cr - 1 Mo (ASTM A542)", K, 0, -1, 773, 0.33, 0.15},
    {1186, "2.25 Cr - 1 Mo (ASTM A542)", E, 0, -1, 293, 211, 0.06},
    {1186, "2.25 Cr - 1 Mo (ASTM A542)", E, 0, -1, 773, 178, 0.08},
    {1186, "2.25 Cr - 1 Mo (ASTM A542)", G, 0, -1, 293, 81, 0.06},
    {1186, "2.25 Cr - 1 Mo (ASTM A542)", UTS, 0, 0, 293, 480, 0.2},  // annealed
    {1186, "2.25 Cr - 1 Mo (ASTM A542)", YS, 0, 0, 293, 280, 0.25},
    {1186, "2.25 Cr - 1 Mo (ASTM A542)", UTS, 0, 1, 293, 790, 0.2},  // quenched and tempered (A542)
    {1186, "2.25 Cr - 1 Mo (ASTM A542)", YS, 0, 1, 293, 650, 0.25},
    // the Cr-Mo-V steels
    {1187, "17-22A", RHO, 0, -1, 293, 7.85, 0.015},
    {1187, "17-22A", RHO, 0, -1, 773, 7.70, 0.015},
    {1187, "17-22A", MTE, 0, -1, 773, 1.39e-5, 0.12},
    {1187, "17-22A", K, 0, -1, 300, 0.38, 0.2},
    {1187, "17-22A", E, 0, -1, 293, 210, 0.06},
    {1187, "17-22A", E, 0, -1, 773, 175, 0.08},
    {1188, "17-22AS", RHO, 0, -1, 293, 7.85, 0.015},
    {1188, "17-22AS", RHO, 0, -1, 773, 7.70, 0.015},
    {1188, "17-22AS", CTE, 0, -1, 293, 1.15e-5, 0.12},
    {1188, "17-22AS", CTE, 0, -1, 773, 1.56e-5, 0.12},
    {1188, "17-22AS", MTE, 0, -1, 293, 1.15e-5, 0.12},
    {1188, "17-22AS", MTE, 0, -1, 773, 1.39e-5, 0.12},
    {1188, "17-22AS", K, 0, -1, 300, 0.38, 0.2},
    {1188, "17-22AS", K, 0, -1, 773, 0.33, 0.2},
    {1188, "17-22AS", E, 0, -1, 293, 210, 0.06},
    {1188, "17-22AS", E, 0, -1, 773, 175, 0.08},
    {1188, "17-22AS", G, 0, -1, 293, 80, 0.06},
    {1188, "17-22AS", NU, 0, -1, 293, 0.29, 0.06},
    {1188, "17-22AS", UTS, 0, 0, 293, 800, 0.2},  // 235HB
    {1188, "17-22AS", UTS, 0, 4, 293, 1450, 0.2},  // 420HB
    {1189, "17-22AV", RHO, 0, -1, 293, 7.85, 0.015},
    {1189, "17-22AV", RHO, 0, -1, 773, 7.70, 0.015},
    {1189, "17-22AV", MTE, 0, -1, 773, 1.39e-5, 0.12},
    {1189, "17-22AV", E, 0, -1, 293, 210, 0.06},
    {1189, "17-22AV", E, 0, -1, 773, 175, 0.08},
    {1189, "17-22AV", UTS, 0, 2, 293, 1170, 0.2},  // 341HB
    // D6ac and the SIQUAL data-sheet steels
    {1190, "D6a/D6ac", RHO, 0, -1, 293, 7.85, 0.015},
    {1190, "D6a/D6ac", RHO, 0, -1, 773, 7.70, 0.015},
    {1190, "D6a/D6ac", MTE, 0, -1, 293, 1.15e-5, 0.12, Q, -1, "the quoted mean coefficient starts at 13.4e-6/K"},
    {1190, "D6a/D6ac", MTE, 0, -1, 773, 1.39e-5, 0.12},
    {1190, "D6a/D6ac", E, 0, -1, 293, 207, 0.06},
    {1190, "D6a/D6ac", E, 0, -1, 773, 175, 0.08},
    {1190, "D6a/D6ac", UTS, 1, 3, 293, 1520, 0.2},  // tempered at 1000 F
    {1190, "D6a/D6ac", YS, 1, 3, 293, 1380, 0.25},
    {11704, "SIQUAL 5122", RHO, 0, -1, 293, 7.85, 0.015},
    {11704, "SIQUAL 5122", MTE, 0, -1, 773, 1.39e-5, 0.12},
    {11655, "SIQUAL 5752", RHO, 0, -1, 293, 7.85, 0.015},
    {11655, "SIQUAL 5752", RHO, 0, -1, 773, 7.70, 0.015},
    {11655, "SIQUAL 5752", K, 0, -1, 293, 0.36, 0.2},
    {11655, "SIQUAL 5752", CP, 0, -1, 293, 0.113, 0.1},
    {11655, "SIQUAL 5752", DIF, 0, -1, 293, 0.10, 0.2},
    {11656, "SIQUAL 5919", RHO, 0, -1, 293, 7.85, 0.015},
    {11656, "SIQUAL 5919", RHO, 0, -1, 773, 7.70, 0.015},
    {11656, "SIQUAL 5919", CTE, 0, -1, 293, 1.15e-5, 0.12},
    {11656, "SIQUAL 5919", CTE, 0, -1, 773, 1.56e-5, 0.12},
    {11656, "SIQUAL 5919", MTE, 0, -1, 773, 1.39e-5, 0.12},
    {11656, "SIQUAL 5919", E, 0, -1, 293, 210, 0.06},
    {11650, "SIQUAL 6587", RHO, 0, -1, 293, 7.85, 0.015},
    {11650, "SIQUAL 6587", RHO, 0, -1, 773, 7.70, 0.015},
    {11650, "SIQUAL 6587", MTE, 0, -1, 773, 1.39e-5, 0.12},
    {11650, "SIQUAL 6587", K, 0, -1, 293, 0.38, 0.2},
    {11650, "SIQUAL 6587", RES, 0, -1, 293, 2.5e-7, 0.2, S, -1, "the data sheet states 0.18 uohm-m"},
    {11650, "SIQUAL 6587", E, 0, -1, 293, 210, 0.06},
    {11650, "SIQUAL 6587", E, 0, -1, 773, 175, 0.08},
    {11651, "SIQUAL 7016", RHO, 0, -1, 293, 7.85, 0.015},
    {11651, "SIQUAL 7016", RHO, 0, -1, 773, 7.70, 0.015},
    {11651, "SIQUAL 7016", CTE, 0, -1, 293, 1.15e-5, 0.12},
    {11651, "SIQUAL 7016", CTE, 0, -1, 773, 1.56e-5, 0.12},
    {11651, "SIQUAL 7016", MTE, 0, -1, 773, 1.39e-5, 0.12},
    {11651, "SIQUAL 7016", K, 0, -1, 293, 0.43, 0.2},
    {11651, "SIQUAL 7016", RES, 0, -1, 293, 2.2e-7, 0.2, S, -1, "the data sheet states 0.16 uohm-m"},
    {11652, "SIQUAL 7131", RHO, 0, -1, 773, 7.70, 0.015},
    {11653, "SIQUAL 7147", RHO, 0, -1, 293, 7.85, 0.015},
    {11653, "SIQUAL 7147", MTE, 0, -1, 573, 1.28e-5, 0.12},
    {11654, "SIQUAL 7264", RHO, 0, -1, 773, 7.70, 0.015},
    {11654, "SIQUAL 7264", CTE, 0, -1, 773, 1.56e-5, 0.12},
    {11640, "SIQUAL 8509", RHO, 0, -1, 293, 7.72, 0.015},  // 1 % Al nitriding steel
    {11640, "SIQUAL 8509", MTE, 0, -1, 773, 1.39e-5, 0.12},
    {11640, "SIQUAL 8509", DLL, 0, -1, 82, -0.00195, 0.12},  // iron-based steels at 82 K
    {11641, "SIQUAL 8519", RHO, 0, -1, 293, 7.78, 0.015},
    {11641, "SIQUAL 8519", DLL, 0, -1, 82, -0.00195, 0.12},
    {11641, "SIQUAL 8519", MTE, 0, -1, 773, 1.39e-5, 0.12},
    {8976, "HY-80", RHO, 0, -1, 293, 7.75, 0.015},
    {8976, "HY-80", K, 0, 0, 300, 0.38, 0.2},
    {8976, "HY-80", K, 0, 0, 773, 0.33, 0.2},
    // Ni-Cr-Mo steel; the source's polynomial reads its uohm-cm as ohm-m
    {8976, "HY-80", RES, 0, 0, 293, 2.5e-7, 0.2, Q, -1, "the source's ohm-cm polynomial"},
    {8976, "HY-80", RES, 0, 0, 773, 6.6e-7, 0.2, Q, -1, "the source's ohm-cm polynomial"},
    {8976, "HY-80", E, 0, 0, 293, 207, 0.06},
    {8976, "HY-80", UTS, 0, 0, 293, 700, 0.2},  // HY-80 plate
    {8976, "HY-80", YS, 0, 0, 293, 600, 0.25},
    {1191, "HY-100", UTS, 0, 0, 293, 860, 0.2},
    {1191, "HY-100", YS, 0, 0, 293, 760, 0.25},
    {8977, "HY-130", RHO, 0, -1, 293, 7.87, 0.015},
    {8977, "HY-130", RHO, 0, -1, 773, 7.72, 0.015},
    {8977, "HY-130", MTE, 0, -1, 293, 1.15e-5, 0.12},
    {8977, "HY-130", MTE, 0, -1, 773, 1.33e-5, 0.12},  // 5 Ni steel
    {8977, "HY-130", CTE, 0, -1, 773, 1.5e-5, 0.12},
    {8977, "HY-130", UTS, 1, 3, 293, 1000, 0.2},
    {8977, "HY-130", YS, 1, 3, 293, 930, 0.25},
    {10209, "30Cr1Mo1V", RHO, 0, -1, 293, 7.8, 0.015},
    {10208, "30Cr2Ni4MoV", RHO, 0, -1, 293, 7.85, 0.015},
    {1192, "ASME Grade P23/T23", RHO, 0, -1, 293, 7.85, 0.015},
    {1193, "ASME Grade T23", RHO, 0, -1, 293, 7.85, 0.015},
    // the 9 Cr - 1 Mo steels (P91: 7.77 g/cm^3, k 0.26 W/(cm-K), mean expansion 10.9e-6/K at 293 K)
    {1195, "P91 (9 Cr - 1 Mo (wt %))", RHO, 0, -1, 293, 7.77, 0.015},
    {1195, "P91 (9 Cr - 1 Mo (wt %))", RHO, 0, -1, 773, 7.65, 0.015},
    {1195, "P91 (9 Cr - 1 Mo (wt %))", MTE, 0, -1, 293, 1.09e-5, 0.12},
    {1195, "P91 (9 Cr - 1 Mo (wt %))", K, 0, -1, 300, 0.26, 0.2},
    {1195, "P91 (9 Cr - 1 Mo (wt %))", K, 0, -1, 773, 0.285, 0.2},
    {1195, "P91 (9 Cr - 1 Mo (wt %))", E, 0, -1, 293, 215, 0.06},
    {1195, "P91 (9 Cr - 1 Mo (wt %))", E, 0, -1, 773, 175, 0.08},
    {1195, "P91 (9 Cr - 1 Mo (wt %))", RES, 0, -1, 293, 5.0e-7, 0.2, S, -1, "the data sheet states 0.24 uohm-m"},
    {1195, "P91 (9 Cr - 1 Mo (wt %))", YS, 0, 0, 293, 530, 0.25},
    {1195, "P91 (9 Cr - 1 Mo (wt %))", UTS, 0, 0, 293, 700, 0.2},
    {1195, "P91 (9 Cr - 1 Mo (wt %))", CP, 0, 0, 293, 0.113, 0.1, Q, -1, "the measured curve starts at 0.0996 cal/(g-K)"},
    {1194, "P9 (9 Cr - 1 Mo (wt %))", K, 0, 0, 300, 0.26, 0.2},
    {1194, "P9 (9 Cr - 1 Mo (wt %))", K, 0, 0, 773, 0.285, 0.2},
    {1194, "P9 (9 Cr - 1 Mo (wt %))", RES, 0, -1, 293, 5.5e-7, 0.2},
    {1194, "P9 (9 Cr - 1 Mo (wt %))", RES, 0, -1, 773, 9.5e-7, 0.2},
    {1196, "ASME P92 (9 Cr - 0.5 Mo - 2 W (wt %))", RHO, 0, -1, 293, 7.77, 0.015},
    {1196, "ASME P92 (9 Cr - 0.5 Mo - 2 W (wt %))", K, 0, -1, 300, 0.27, 0.2, Q, -1, "the quoted curve gives 0.354 W/(cm-K)"},
    {1196, "ASME P92 (9 Cr - 0.5 Mo - 2 W (wt %))", E, 0, -1, 293, 215, 0.06},
    {1196, "ASME P92 (9 Cr - 0.5 Mo - 2 W (wt %))", E, 0, -1, 773, 178, 0.08},
    {1196, "ASME P92 (9 Cr - 0.5 Mo - 2 W (wt %))", YS, 0, 2, 293, 540, 0.25},  // 0.00126/s
    {1196, "ASME P92 (9 Cr - 0.5 Mo - 2 W (wt %))", YS, 0, 2, 773, 420, 0.25},
    {1196, "ASME P92 (9 Cr - 0.5 Mo - 2 W (wt %))", UTS, 0, 2, 293, 710, 0.2},
    {1196, "ASME P92 (9 Cr - 0.5 Mo - 2 W (wt %))", UTS, 0, 2, 773, 540, 0.2},
    {1197, "ASTM A213 / SA-387 (9 Cr - 1 Mo (wt %) or G91)", UTS, 0, 0, 293, 620, 0.2},  // T9 normalized and tempered
    {1197, "ASTM A213 / SA-387 (9 Cr - 1 Mo (wt %) or G91)", YS, 0, 0, 293, 420, 0.25},
    {1197, "ASTM A213 / SA-387 (9 Cr - 1 Mo (wt %) or G91)", UTS, 0, 0, 773, 480, 0.2},
    {1200, "GP91", RHO, 0, -1, 293, 7.77, 0.015},
    {3390, "9 Cr - 1 Mo - V - Nb (wt %) (T91)", K, 0, -1, 300, 0.26, 0.2},
    {3390, "9 Cr - 1 Mo - V - Nb (wt %) (T91)", K, 0, -1, 773, 0.285, 0.2},
    {3390, "9 Cr - 1 Mo - V - Nb (wt %) (T91)", E, 0, -1, 293, 215, 0.06},
    {1198, "Modified 9 Cr - 1 Mo (wt %) (Gr. 91)", RHO, 0, -1, 773, 7.65, 0.015},
    {3266, "E911 (9 Cr - 1 Mo - 1 W (wt %))", RHO, 0, -1, 293, 7.8, 0.015},
    {11643, "SINOXX 4903", RHO, 0, -1, 293, 7.77, 0.015},
    {11643, "SINOXX 4903", K, 0, -1, 293, 0.26, 0.15},
    {11643, "SINOXX 4903", MTE, 0, -1, 773, 1.2e-5, 0.12},  // P91
    {11643, "SINOXX 4903", YS, 0, 0, 293, 450, 0.25},
    {3220, "RAFM steel (9 Cr - 1 W (wt %))", E, 0, 1, 293, 215, 0.06},
    {3220, "RAFM steel (9 Cr - 1 W (wt %))", E, 1, 0, 293, 215, 0.06},
    {3220, "RAFM steel (9 Cr - 1 W (wt %))", G, 0, 1, 293, 83, 0.06},
    {3220, "RAFM steel (9 Cr - 1 W (wt %))", NU, 1, 0, 293, 0.29, 0.06},
    {3220, "RAFM steel (9 Cr - 1 W (wt %))", RHO, 0, 0, 293, 7.75, 0.015},
    {1202, "9 Cr - 2 Mo (wt %)", YS, 0, 0, 293, 560, 0.25},
    {1203, "9 Cr - 3 Mo (wt %)", UTS, 0, 0, 293, 720, 0.2},
    // valve steels, VM12-SHC and AFC-260
    {3103, "S65007", RHO, 0, -1, 293, 7.65, 0.015},
    {3103, "S65007", E, 0, -1, 293, 211, 0.06},
    {3103, "S65007", K, 0, -1, 293, 0.21, 0.2},
    {3103, "S65007", CTE, 0, -1, 773, 1.36e-5, 0.12},
    {1205, "VM12-SHC (ASME Code Case 2781)", RHO, 0, -1, 293, 7.75, 0.015},
    {1205, "VM12-SHC (ASME Code Case 2781)", MTE, 0, -1, 293, 1.04e-5, 0.12},
    {1205, "VM12-SHC (ASME Code Case 2781)", MTE, 0, -1, 773, 1.2e-5, 0.12},
    {1205, "VM12-SHC (ASME Code Case 2781)", K, 0, 0, 300, 0.25, 0.2},
    {1205, "VM12-SHC (ASME Code Case 2781)", E, 0, -1, 293, 218, 0.06},
    {1205, "VM12-SHC (ASME Code Case 2781)", E, 0, -1, 773, 180, 0.08},
    {1205, "VM12-SHC (ASME Code Case 2781)", UTS, 0, -1, 293, 700, 0.2},
    {1205, "VM12-SHC (ASME Code Case 2781)", YS, 0, -1, 293, 520, 0.25},
    {8990, "AFC-260 (Fe - 16 Cr - 13 Co - 5 Mo - 2 Ni (wt %))", RHO, 0, 0, 293, 7.82, 0.015},
    {8990, "AFC-260 (Fe - 16 Cr - 13 Co - 5 Mo - 2 Ni (wt %))", E, 0, 2, 293, 200, 0.06},
    {8990, "AFC-260 (Fe - 16 Cr - 13 Co - 5 Mo - 2 Ni (wt %))", UTS, 0, 0, 293, 1790, 0.2},  // 260 ksi
    {3104, "UNS S65006", RHO, 0, -1, 293, 7.62, 0.015},
    {3104, "UNS S65006", MTE, 0, -1, 293, 1.0e-5, 0.12},
    {3104, "UNS S65006", K, 0, 0, 300, 0.17, 0.2},
};

// Built on the first call rather than at program start, so it doesn't depend on the order in which
// other files' statics are initialised, and every test in this file then shares the one instance.
// The reference is const and the object lives until the program ends, so callers may hold on to it
// but can't alter what a later test sees.
const HandbookCheck::Family& steels() {
  // The 3 is the width the class number is padded to, so 35 becomes "zDefineFeAlloysP035". The
  // upper end comes from the shared constant: raising it brings the added classes into the
  // family-wide curve checks below with no edit here, while the value checks still cover only the
  // records that have rows in CASES. BY_UNIQUE_ID goes with the first column of CASES, which holds
  // ids such as 1186 and 11704 and not positions in the run.
  static const HandbookCheck::Family f(DataTest::range("zDefineFeAlloysP", 35, FeAlloysTest::lastCreepSteelClass, 3),
                                       200, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

}  // namespace

// Takes the rows of CASES that carry no source mark; the marked ones belong to
// DeviationsAreTheSourcesOwn, whose condition is the exact opposite, so each row is used by one of
// the two tests and by one only. Besides the values themselves, the test counts the records that
// were really compared, so that rows which drop out can't leave it passing on an emptier table.
TEST(CreepSteelHandbookValues, ValuesAgreeWithTheHandbook) {
  // A set, because the final count is of records and not of rows: the fourteen rows of 1186 add
  // one entry between them.
  std::set<long> checked;
  for (const Case& c : CASES) {
    // The order matters: a row with a source mark is skipped before expectAgrees is called, since
    // its value is known to lie outside the tolerance and would fail here. For an unmarked row the
    // tolerance is a fraction of the handbook value, so 7.86 g/cm^3 with 0.015 accepts about 7.74
    // to 7.98. A row for which expectAgrees returns false goes no further and doesn't count its
    // record.
    if (c.source != Source::NONE || !steels().expectAgrees(c)) continue;
    // Reached only by an unmarked row that expectAgrees accepted, so one such row is enough to
    // count its record, whatever became of the record's other rows.
    checked.insert(c.record);
  }
  // CASES names 38 different records, and each has at least one unmarked row, so the count must
  // reach them all. Records with a single row, such as 11652 with its density at 773 K, are the
  // most sensitive: if that row isn't accepted, the count falls to 37. Adding a record to the
  // table, removing one, or putting a source mark on a record's last unmarked row means changing
  // this number too.
  EXPECT_EQ(checked.size(), 38u);
}

// Covers the rows where the supplied data departs from the handbook value because its source does.
// D6ac's mean coefficient is one: 1.15e-5 with a tolerance of 0.12 reaches only 1.288e-5, while
// the quoted coefficient starts at 1.34e-5. Another is the resistivity of SIQUAL 6587: 2.5e-7 less
// 20 % is 2.0e-7 ohm-m, and the data sheet states 1.8e-7. The text at the end of such a row gives
// the reason, so a new exception needs both the mark and a reason.
TEST(CreepSteelHandbookValues, DeviationsAreTheSourcesOwn) {
  // No records are counted here: if no row carried a mark, the loop would do nothing and the test
  // would pass.
  for (const Case& c : CASES)
    if (c.source != Source::NONE) steels().expectSourcesOwn(c);
}

// Runs over the supplied curves of the whole family and not over CASES, so records without a row
// in the table are covered as well.
TEST(CreepSteelHandbookValues, SuppliedCurvesStayNonNegative) {
  // Only properties that can't be negative belong in this list. Linear expansion must stay out of
  // it: it is measured from a reference temperature and is negative below that, as in the table's
  // -0.00195 at 82 K.
  steels().expectNonNegative({DefinePropNames::THERMAL_CONDUCTIVITY, DefinePropNames::DENSITY,
                              DefinePropNames::SPECIFIC_HEAT, DefinePropNames::ELASTIC_MODULUS,
                              DefinePropNames::SHEAR_MODULUS, DefinePropNames::BULK_MODULUS,
                              DefinePropNames::ULTIMATE_TENSILE_STRENGTH, DefinePropNames::YIELD_STRENGTH,
                              DefinePropNames::PERCENT_ELONGATION, DefinePropNames::STRESS_RUPTURE,
                              DefinePropNames::CREEP_STRENGTH, DefinePropNames::ISOCHRONOUS_CREEP,
                              DefinePropNames::TRUE_STRESS_TRUE_STRAIN, DefinePropNames::FATIGUE_E_N_CURVE});
}

// Below the ferrite-austenite change a steel's density and moduli fall with
// temperature and its resistivity and specific heat rise.
TEST(CreepSteelHandbookValues, SuppliedCurvesFollowTheirTrend) { steels().expectSteelTrends(); }

// Rupture, creep-strength and fatigue curves fall with time or cycles;
// isochronous curves rise with strain.  Every supplied one is sampled over
// its range (in ln x for the ln-ln fits).
TEST(CreepSteelHandbookValues, SuppliedTimeCurvesFollowTheirTrend) {
  // These four properties must fall along their curves. The same four open the list passed to
  // forEachSuppliedCurve, and the two lists have to be changed together: a property added only to
  // that call would be required to rise, and one added only here would not be visited at all.
  const int falling[] = {DefinePropNames::STRESS_RUPTURE, DefinePropNames::CREEP_STRENGTH,
                         DefinePropNames::FATIGUE_E_N_CURVE, DefinePropNames::FATIGUE_S_N_CURVE};
  // Isochronous creep is the one property in this list that isn't in `falling`, which is how it
  // comes to be tested for a rise. The lambda captures by reference, so it uses the `falling`
  // array of this test body directly.
  steels().forEachSuppliedCurve({DefinePropNames::STRESS_RUPTURE, DefinePropNames::CREEP_STRENGTH,
                                 DefinePropNames::FATIGUE_E_N_CURVE, DefinePropNames::FATIGUE_S_N_CURVE,
                                 DefinePropNames::ISOCHRONOUS_CREEP},
                                [&](const Material& m, int p, int q, int r, const BlockOfData& d) {
                                  // Starts as false, meaning a rising curve, so a property that
                                  // matches nothing in `falling` is held to a rise.
                                  bool down = false;
                                  // Once a match is found, `down` stays true through the remaining
                                  // entries. For CREEP_STRENGTH the first comparison leaves it
                                  // false, the second sets it, and the last two can't clear it;
                                  // for ISOCHRONOUS_CREEP all four comparisons fail and it ends
                                  // false.
                                  for (int f : falling) down = down || f == p;
                                  // The material and the indices p, q and r are handed on
                                  // unchanged; the direction is the only thing decided here.
                                  HandbookCheck::Family::expectMonotone(m, p, q, r, d, down);
                                });
}

// The value checks can't stand in for this one, because their tolerances overlap. For quenched and
// tempered 1186 the yield row accepts up to 650 * 1.25 = 812.5 MPa and the tensile row accepts
// down to 790 * 0.8 = 632 MPa, so a yield strength above the tensile strength could satisfy both
// rows. Comparing the two supplied curves with each other catches that.
TEST(CreepSteelHandbookValues, SuppliedYieldStaysBelowTensileStrength) { steels().expectYieldBelowTensile(); }
