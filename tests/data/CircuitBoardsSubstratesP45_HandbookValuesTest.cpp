// The halogen-free laminates and prepregs of zDefineCircuitBoardsSubstratesP45
// to P47, the package-substrate laminates and flexible materials of P48,
// the thermally conductive, printable and PTFE materials of P49 and the
// PTFE laminates of P50 to P53 against
// well-established handbook values of glass-cloth reinforced laminates,
// filled epoxies, photopolymers and flexible circuit films: the expansion at room temperature and above the
// glass transition, the permittivity and dissipation factor from 1 MHz to
// 10 GHz; every curve sampled for its sign and its trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/CircuitBoardsSubstratesP45_Support.h"

namespace {

using namespace cb45::Handbook;

constexpr long LAMINATE = 10496, PREPREG = 10497;
const char *const LAM = "Halogen-free laminate R-A555(W)", *const PRE = "Halogen-free prepreg R-A550(W)";

// Woven E-glass laminates of about 50 % glass by weight (the handbooks'
// FR-4 class): 12 to 16 ppm/K in the plane, held by the cloth; through the
// thickness 40 to 60 ppm/K below the glass transition for unfilled epoxy
// and 30 to 45 for the filled halogen-free resins, four to six times that
// above it, so that the mean from 20 C to 30 C above a 200 C glass
// transition is about 6e-5 1/K.  Resin-rich constructions (55 to 78 %
// resin, about 70 to 85 % resin by volume) of the low-loss resins: a
// relative permittivity of 3.3 to 3.8 from 1 to 10 GHz, slowly falling,
// and a dissipation factor of 0.006 to 0.012, slowly rising.
const Case P45[] = {
    {LAMINATE, LAM, MTE, 0, 0, 300, 1.3e-5, 0.15},
    {LAMINATE, LAM, MTE, 0, 1, 300, 1.3e-5, 0.15},
    {LAMINATE, LAM, CTE, 0, 0, 400, 1.3e-5, 0.15},
    {LAMINATE, LAM, MTE, 0, 2, 300, 4.0e-5, 0.2},
    {LAMINATE, LAM, MTE, 0, 2, 420, 4.0e-5, 0.2},
    {LAMINATE, LAM, MTE, 0, 2, 503, 6.3e-5, 0.2},
    {LAMINATE, LAM, DLL, 0, 2, 503, 1.32e-2, 0.2},
    {LAMINATE, LAM, DK, 0, 0, 1e9, 3.5, 0.1},
    {LAMINATE, LAM, DK, 0, 0, 1e10, 3.5, 0.1},
    {LAMINATE, LAM, DK, 4, -1, 1e9, 3.5, 0.1},
    {LAMINATE, LAM, DK, 4, -1, 1e10, 3.5, 0.1},
    {LAMINATE, LAM, DF, 4, -1, 1e9, 0.009, 0.3},
    {LAMINATE, LAM, DF, 4, -1, 5e9, 0.009, 0.3},
    {LAMINATE, LAM, DF, 4, -1, 1e10, 0.009, 0.3},
    {PREPREG, PRE, DK, 7, -1, 1e9, 3.5, 0.1},
    {PREPREG, PRE, DK, 7, -1, 1e10, 3.5, 0.1},
    {PREPREG, PRE, DF, 7, -1, 5e9, 0.009, 0.3},
    {PREPREG, PRE, DF, 7, -1, 1e10, 0.009, 0.3},
};

// Halogen-free FR-4 class laminates of 40 to 77 % resin: 12 to 16 ppm/K in
// the plane, 40 to 50 ppm/K through the thickness below the glass
// transition and about five times that above it (about 1.3 % from 20 C to
// 200 C); a relative permittivity of about 4.5 at 1 MHz falling to 4.3 at
// 1 GHz and 4.4 to 4.6 at 2 to 10 GHz; a dissipation factor of 0.010 to
// 0.016.
constexpr long R1566 = 10498;
const char* const R = "Halogen-free laminate R-1566(W/WN)";
const Case P46[] = {
    {R1566, R, MTE, 0, 0, 300, 1.3e-5, 0.15},
    {R1566, R, MTE, 0, 1, 300, 1.3e-5, 0.15},
    {R1566, R, MTE, 0, 2, 300, 4.5e-5, 0.15},
    {R1566, R, MTE, 0, 2, 473, 7.4e-5, 0.2},
    {R1566, R, DLL, 0, 2, 473, 1.34e-2, 0.2},
    {R1566, R, DK, 5, -1, 1e6, 4.5, 0.1},
    {R1566, R, DK, 5, -1, 1e9, 4.3, 0.1},
    {R1566, R, DK, 19, -1, 2e9, 4.5, 0.1},
    {R1566, R, DK, 19, -1, 1e10, 4.4, 0.1},
    {R1566, R, DF, 5, -1, 1e6, 0.013, 0.25},
    {R1566, R, DF, 19, -1, 1e10, 0.015, 0.25},
    {R1566, R, DF, 20, -1, 1e9, 0.013, 0.25},
};

// The same resin system as a prepreg, over the same cloth styles: the
// averages of all samples to each method and of both.
constexpr long R1551 = 10499;
const char* const PP = "Halogen-free prepreg R-1551(W/WN)";
const Case P47[] = {
    {R1551, PP, DK, 10, -1, 1e6, 4.6, 0.1},
    {R1551, PP, DK, 10, -1, 1e9, 4.3, 0.1},
    {R1551, PP, DK, 21, -1, 2e9, 4.4, 0.1},
    {R1551, PP, DK, 21, -1, 1e10, 4.3, 0.1},
    {R1551, PP, DK, 22, -1, 1e8, 4.4, 0.1},
    {R1551, PP, DF, 10, -1, 1e6, 0.013, 0.25},
    {R1551, PP, DF, 21, -1, 1e10, 0.015, 0.25},
    {R1551, PP, DF, 22, -1, 5e9, 0.014, 0.25},
};

// Package-substrate laminates of high filler and glass content: 8 to 11
// ppm/K in the plane on E-glass with the high-elasticity resins, 6 to 8 on
// normal cloth and 3 to 6 on low-expansion (T or S) glass; 20 to 30 ppm/K
// through the thickness below the glass transition and 80 to 120 above
// it; flexural modulus 30 to 35 GPa at room temperature, about half of it
// at 250 C; the low-loss grades' dissipation factor 0.003 to 0.004 at
// 20 GHz, less on low-Dk glass.  Flexible liquid-crystal polymer and
// modified polyimide films: a relative permittivity of 3.0 to 3.3 and a
// dissipation factor of 0.002 to 0.004 at 1 to 10 GHz.  Stretchable
// thermoset (elastomer-modified) films: about 3.0 and a high loss, 0.05 to
// 0.08.
const Case P48[] = {
    {10506, "LEXCM GX laminate R-1515E", MTE, 0, 0, 300, 9.5e-6, 0.2},
    {10506, "LEXCM GX laminate R-1515E", MTE, 0, 2, 300, 2.5e-5, 0.2},
    {10506, "LEXCM GX laminate R-1515E", MTE, 0, 2, 573, 3.0e-5, 0.2},
    {10506, "LEXCM GX laminate R-1515E", FM, 0, -1, 298, 32, 0.15},
    {10506, "LEXCM GX laminate R-1515E", FM, 0, -1, 523, 17, 0.2},
    {10502, "LEXCM GX laminate R-1515W", FM, 0, -1, 298, 32, 0.15},
    {10509, "LEXCM GX laminate R-G525F", MTE, 0, 0, 300, 7e-6, 0.2},
    {10510, "LEXCM GX laminate R-G525T", MTE, 0, 0, 400, 4.5e-6, 0.25},
    {10507, "LEXCM GX laminate R-G545E", MTE, 0, 2, 300, 2.5e-5, 0.2},
    {10507, "LEXCM GX laminate R-G545E", DF, 0, -1, 2e10, 0.0035, 0.3},
    {10508, "LEXCM GX laminate R-G545L", DF, 0, -1, 2e10, 0.003, 0.3},
    {10501, "Felios R-F775", DK, 0, 0, 1e9, 3.2, 0.1},
    {10501, "Felios R-F775", DF, 0, 0, 1e10, 0.003, 0.3},
    {10505, "BEYOLEX", DK, 0, 0, 2e9, 3.0, 0.15},
    {10505, "BEYOLEX", DF, 0, 0, 2e9, 0.065, 0.25},
};

// Ceramic-filled thermally conductive epoxy laminates: 1.5 to 3 W/(m K) in
// the plane, 2.0 to 2.3 g/cm3, 14 to 20 ppm/K.  Silver-filled epoxy films:
// 3 to 8 W/(m K), 1e-6 to 1e-5 ohm-m, 40 to 50 ppm/K below the glass
// transition, a modulus of 5 to 8 GPa at room temperature and about 0.5
// GPa above the transition.  Filled photopolymer dielectrics: 0.2 to 0.3
// W/(m K), about 1.3 g/cm3, 60 to 80 ppm/K, 35 to 45 MPa and 2.3 to 2.8
// GPa, a permittivity of about 2.8 and a loss of 0.004 at 10 to 24 GHz.
// Woven-glass PTFE laminates of low glass content: about 2.25 g/cm3, 20
// to 35 ppm/K in the plane (less as the glass content rises) and 100 to
// 200 through the thickness, 0.3 to 0.4 W/(m K), 0.8 to 0.9 J/(g K).
const Case P49[] = {
    {10546, "92ML StaCool laminates & prepregs", K, 0, 0, 293.15, 0.02, 0.3},
    {10546, "92ML StaCool laminates & prepregs", K, 0, 2, 323, 0.015, 0.2},
    {10546, "92ML StaCool laminates & prepregs", RHO, 0, -1, 293, 2.2, 0.1},
    {10546, "92ML StaCool laminates & prepregs", MTE, 0, 0, 350, 1.6e-5, 0.2},
    {10547, "COOLSPAN TECA", K, 0, 0, 293.15, 0.05, 0.3},
    {10547, "COOLSPAN TECA", RES, 0, 0, 293.15, 3e-6, 0.5},
    {10547, "COOLSPAN TECA", MTE, 0, 0, 300, 4.5e-5, 0.2},
    {10547, "COOLSPAN TECA", E, 0, -1, 293, 6, 0.2},
    {10547, "COOLSPAN TECA", E, 0, -1, 400, 0.5, 0.3},
    {12267, "Radix Printable Dielectric", K, 0, 0, 293.15, 0.0025, 0.3},
    {12267, "Radix Printable Dielectric", RHO, 0, -1, 293, 1.3, 0.1},
    {12267, "Radix Printable Dielectric", MTE, 0, 0, 300, 7e-5, 0.2},
    {12267, "Radix Printable Dielectric", MTE, 0, 0, 610, 7e-5, 0.2},
    {12267, "Radix Printable Dielectric", UTS, 0, -1, 293.15, 40, 0.2},
    {12267, "Radix Printable Dielectric", E, 0, -1, 293.15, 2.5, 0.2},
    {12267, "Radix Printable Dielectric", DK, 0, 0, 1e10, 2.8, 0.1},
    {12267, "Radix Printable Dielectric", DF, 0, 0, 2.4e10, 0.004, 0.3},
    {10553, "AD255C-IM laminate", RHO, 0, -1, 293, 2.25, 0.05},
    {10553, "AD255C-IM laminate", MTE, 0, 0, 300, 3.0e-5, 0.2},
    {10553, "AD255C-IM laminate", MTE, 0, 2, 500, 2.0e-4, 0.2},
    {10553, "AD255C-IM laminate", K, 0, 0, 293.15, 0.0033, 0.2},
    {10553, "AD255C-IM laminate", CP, 0, -1, 293.15, 0.2, 0.1},
    {10554, "AD300D-IM laminate", RHO, 0, -1, 293, 2.25, 0.05},
    {10554, "AD300D-IM laminate", MTE, 0, 0, 300, 2.0e-5, 0.25},
    {10554, "AD300D-IM laminate", MTE, 0, 2, 500, 1.0e-4, 0.2},
    {10554, "AD300D-IM laminate", CP, 0, -1, 293.15, 0.2, 0.1},
};

// Woven-glass PTFE laminates as above; the DiClad 880's low glass content
// gives it 2.2 to 2.25 g/cm3, 25 to 50 ppm/K in the plane and 250 to 350
// through the thickness, 0.25 W/(m K).
const Case P50[] = {
    {10552, "DiClad 880-IM laminate", RHO, 0, -1, 293, 2.23, 0.05},
    {10552, "DiClad 880-IM laminate", MTE, 0, 2, 300, 3.0e-4, 0.2},
    {10552, "DiClad 880-IM laminate", K, 0, 0, 293.15, 0.0025, 0.2},
    {10552, "DiClad 880-IM laminate", CP, 0, -1, 293.15, 0.21, 0.1},
    {10548, "AD250C laminate", RHO, 0, -1, 293, 2.25, 0.05},
    {10548, "AD250C laminate", RHO, 0, -1, 500, 2.1, 0.05},
    {10548, "AD250C laminate", MTE, 0, 2, 500, 2.0e-4, 0.2},
    {10549, "AD255C laminate", K, 0, 0, 293.15, 0.0033, 0.2},
    {10550, "AD300D laminate", MTE, 0, 0, 300, 2.0e-5, 0.25},
    {10550, "AD300D laminate", CP, 0, -1, 293.15, 0.2, 0.1},
};

// Ceramic-filled PTFE laminates: the AD350A 2.4 to 2.5 g/cm3, 15 to 20
// ppm/K in the plane and 50 to 70 through the thickness, 0.4 to 0.5
// W/(m K); the high-permittivity AD1000 about 3.2 g/cm3, a relative
// permittivity near 10 and a loss of 0.002 to 0.003 at 10 GHz, 0.8 W/(m K);
// the low-expansion CLTE about 2.3 g/cm3, about 10 ppm/K in the plane and
// 60 through the thickness, a permittivity near 3.0 and 0.5 W/(m K).
const Case P51[] = {
    {10551, "AD350A laminate", RHO, 0, -1, 293, 2.45, 0.05},
    {10551, "AD350A laminate", MTE, 0, 2, 500, 6.0e-5, 0.2},
    {10551, "AD350A laminate", K, 0, 0, 293.15, 0.0045, 0.2},
    {10515, "AD1000 laminate", RHO, 0, -1, 293, 3.2, 0.05},
    {10515, "AD1000 laminate", DK, 4, 0, 1e10, 10.2, 0.05},
    {10515, "AD1000 laminate", DF, 0, 0, 1e10, 0.0023, 0.3},
    {10515, "AD1000 laminate", K, 0, -1, 293.15, 0.008, 0.2},
    {10511, "CLTE laminate", RHO, 0, -1, 293, 2.3, 0.05},
    {10511, "CLTE laminate", RHO, 0, -1, 500, 2.28, 0.05},
    {10511, "CLTE laminate", MTE, 0, 0, 300, 1.0e-5, 0.2},
    {10511, "CLTE laminate", DK, 0, 0, 1e10, 3.0, 0.05},
    {10511, "CLTE laminate", K, 0, 0, 293.15, 0.005, 0.2},
};

// Ceramic-filled PTFE laminates of low expansion: 2.0 to 2.2 g/cm3, 8 to
// 14 ppm/K in the plane and 20 to 45 through the thickness, a relative
// permittivity near 3.0 and a loss of about 0.001 at 10 GHz, 0.4 to 0.65
// W/(m K), 0.6 to 0.95 J/(g K).  Woven fiberglass PTFE laminates of low
// glass content (permittivity 2.17 to 2.2): about 2.23 g/cm3, 25 to 30
// ppm/K in the plane and about 250 through the thickness, 0.26 W/(m K), a
// loss of about 0.0009 at 10 GHz.
const Case P52[] = {
    {10513, "CLTE-AT laminate", RHO, 0, -1, 293, 2.06, 0.05},
    {10513, "CLTE-AT laminate", MTE, 0, 0, 400, 8e-6, 0.25},
    {10513, "CLTE-AT laminate", DK, 0, 0, 1e10, 3.0, 0.05},
    {10513, "CLTE-AT laminate", DF, 0, 0, 1e10, 0.0011, 0.3},
    {10513, "CLTE-AT laminate", K, 0, -1, 293.15, 0.0064, 0.2},
    {10514, "CLTE-MW laminate", RHO, 0, -1, 293, 2.1, 0.05},
    {10514, "CLTE-MW laminate", RHO, 0, -1, 500, 2.08, 0.05},
    {10514, "CLTE-MW laminate", MTE, 0, 2, 500, 3.0e-5, 0.25},
    {10514, "CLTE-MW laminate", DK, 0, 0, 1e10, 3.05, 0.05},
    {10514, "CLTE-MW laminate", CP, 0, -1, 293.15, 0.22, 0.1},
    {10512, "CLTE-XT laminate", RHO, 0, -1, 293, 2.17, 0.05},
    {10512, "CLTE-XT laminate", MTE, 0, 0, 300, 1.2e-5, 0.2},
    {10512, "CLTE-XT laminate", DK, 0, 0, 1e10, 2.9, 0.05},
    {10512, "CLTE-XT laminate", K, 0, 0, 293.15, 0.0056, 0.2},
    {10516, "CuClad 217 laminate", RHO, 0, -1, 293, 2.23, 0.05},
    {10516, "CuClad 217 laminate", RHO, 0, -1, 373, 2.18, 0.05},
    {10516, "CuClad 217 laminate", MTE, 0, 0, 300, 2.9e-5, 0.2},
    {10516, "CuClad 217 laminate", MTE, 0, 2, 350, 2.5e-4, 0.2},
    {10516, "CuClad 217 laminate", DK, 0, 0, 1e10, 2.17, 0.03},
    {10516, "CuClad 217 laminate", DF, 0, 0, 1e10, 0.0009, 0.3},
    {10516, "CuClad 217 laminate", K, 0, -1, 293.15, 0.0026, 0.2},
};

// Woven fiberglass PTFE laminates as above, the glass content rising with
// the permittivity: 2.23 to 2.31 g/cm3, 14 to 30 ppm/K in the plane and 170
// to 250 through the thickness (less as the glass content rises), 0.25 to
// 0.26 W/(m K), a loss of 0.0009 to 0.0022 at 10 GHz.
const Case P53[] = {
    {10517, "CuClad 233 laminate", RHO, 0, -1, 293, 2.26, 0.05},
    {10517, "CuClad 233 laminate", MTE, 0, 2, 350, 2.0e-4, 0.2},
    {10517, "CuClad 233 laminate", K, 0, -1, 293.15, 0.0026, 0.2},
    {10518, "CuClad 250 laminate", RHO, 0, -1, 373, 2.27, 0.05},
    {10518, "CuClad 250 laminate", MTE, 0, 0, 300, 1.8e-5, 0.25},
    {10518, "CuClad 250 laminate", DK, 1, 0, 1e10, 2.5, 0.03},
    {10518, "CuClad 250 laminate", DF, 0, 0, 1e10, 0.0018, 0.3},
    {10519, "DiClad 527 laminate", RHO, 0, -1, 293, 2.31, 0.05},
    {10519, "DiClad 527 laminate", MTE, 0, 2, 350, 1.7e-4, 0.2},
    {10519, "DiClad 527 laminate", DK, 3, 0, 1e10, 2.65, 0.03},
    {10519, "DiClad 527 laminate", DF, 0, 0, 1e10, 0.0022, 0.3},
    {10520, "DiClad 870 laminate", RHO, 0, -1, 293, 2.26, 0.05},
    {10520, "DiClad 870 laminate", DK, 0, 0, 1e10, 2.33, 0.03},
    {10520, "DiClad 870 laminate", DF, 0, 0, 1e10, 0.0013, 0.3},
    {10521, "DiClad 880 laminate", RHO, 0, -1, 373, 2.18, 0.05},
    {10521, "DiClad 880 laminate", MTE, 0, 1, 300, 3.4e-5, 0.2},
    {10521, "DiClad 880 laminate", DK, 1, 0, 1e10, 2.2, 0.03},
    {10521, "DiClad 880 laminate", DF, 0, 0, 1e10, 0.0009, 0.3},
    {10521, "DiClad 880 laminate", K, 0, -1, 293.15, 0.0026, 0.2},
};

}  // namespace

TEST(CircuitBoardsSubstratesP45_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(18, cb45::classFamily(45).expectAgreeingUnsourced(P45));
  EXPECT_EQ(12, cb45::classFamily(46).expectAgreeingUnsourced(P46));
  EXPECT_EQ(8, cb45::classFamily(47).expectAgreeingUnsourced(P47));
  EXPECT_EQ(15, cb45::classFamily(48).expectAgreeingUnsourced(P48));
  EXPECT_EQ(26, cb45::classFamily(49).expectAgreeingUnsourced(P49));
  EXPECT_EQ(10, cb45::classFamily(50).expectAgreeingUnsourced(P50));
  EXPECT_EQ(12, cb45::classFamily(51).expectAgreeingUnsourced(P51));
  EXPECT_EQ(21, cb45::classFamily(52).expectAgreeingUnsourced(P52));
  EXPECT_EQ(19, cb45::classFamily(53).expectAgreeingUnsourced(P53));
}

// dL/L and the mean coefficients rise with temperature (3 and 3 per
// laminate), the permittivities fall and stay positive with frequency and
// the dissipation factors rise: in P45 30 each (28 constructions and two
// averages), in P46 30 permittivities and 31 dissipation factors (28
// samples, the average of each method and that of both), in P47 59 each
// (56 samples and three averages); in P48 16 dL/L and 16 mean
// coefficients, 3 permittivities, 4 dissipation factors and the 2
// flexural moduli falling with temperature.  BEYOLEX's dissipation factor
// falls from 0.073 at 2 GHz to 0.052 at 10 GHz, as its sheet gives it: it
// is left out.  In P49 13 dL/L, 10 mean coefficients, one permittivity,
// one dissipation factor, 4 densities and the storage modulus falling with
// temperature; the printable dielectric's mean coefficients fall above its
// glass transition (7.5e-5 and 1.2e-4 1/K above it against 7.6e-5 and
// 1.23e-4 below, its source's own): they are left out.  In P50 12 dL/L,
// 12 mean coefficients and 4 densities; in P51 9 dL/L, 9 mean
// coefficients, 3 densities, the AD1000's dissipation factor rising and
// the CLTE's 2 permittivities falling with frequency; the AD1000's
// quintics fall to about 6 GHz and rise by 0.23 % from there to 14 GHz,
// their source's own: they are left out.
TEST(CircuitBoardsSubstratesP45_HandbookValues, CurvesRunTheRightWay) {
  const std::vector<PolymerGradesTest::Trend> trends = {
      {DLL, false, false}, {MTE, false, true}, {DK, true, true}, {DF, false, true}};
  EXPECT_EQ(3 + 3 + 30 + 30, PolymerGradesTest::expectCurveTrends(cb45::classFamily(45), trends));
  EXPECT_EQ(3 + 3 + 30 + 31, PolymerGradesTest::expectCurveTrends(cb45::classFamily(46), trends));
  EXPECT_EQ(59 + 59, PolymerGradesTest::expectCurveTrends(cb45::classFamily(47), trends));
  std::vector<PolymerGradesTest::Trend> withModulus = trends;
  withModulus.push_back({FM, true, true});
  EXPECT_EQ(16 + 16 + 3 + 4 + 2,
            PolymerGradesTest::expectCurveTrends(cb45::classFamily(48), withModulus, {{10505, DF, 0, 0}}));
  std::vector<PolymerGradesTest::Trend> thermal = trends;
  thermal.push_back({RHO, true, true});
  thermal.push_back({E, true, true});
  EXPECT_EQ(13 + 10 + 1 + 1 + 4 + 1,
            PolymerGradesTest::expectCurveTrends(cb45::classFamily(49), thermal,
                                                 {{12267, MTE, 0, 0}, {12267, MTE, 0, 1}, {12267, MTE, 0, 2}}));
  EXPECT_EQ(12 + 12 + 4, PolymerGradesTest::expectCurveTrends(cb45::classFamily(50), thermal));
  std::vector<PolymerGradesTest::TrendExemption> quintics;
  for (int q = 0; q < 9; ++q) quintics.push_back({10515, DK, q, 0});
  EXPECT_EQ(9 + 9 + 3 + 1 + 2, PolymerGradesTest::expectCurveTrends(cb45::classFamily(51), thermal, quintics));
  // The CLTE-AT's permittivity rises by 0.14 % to 8.84 GHz and falls by
  // 0.11 % from there to 26 GHz, and both grades of the CuClad 217 rise by
  // 0.1 % from 3 to 25.6 GHz, their sheets' own: they are left out.
  EXPECT_EQ(12 + 12 + 4 + 5 + 2,
            PolymerGradesTest::expectCurveTrends(cb45::classFamily(52), thermal,
                                                 {{10513, DK, 0, 0}, {10516, DK, 0, 0}, {10516, DK, 1, 0}}));
  EXPECT_EQ(15 + 15 + 5 + 10 + 4, PolymerGradesTest::expectCurveTrends(cb45::classFamily(53), thermal));
}
