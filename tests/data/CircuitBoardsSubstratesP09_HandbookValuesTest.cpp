// The TACONIC laminates of zDefineCircuitBoardsSubstratesP09 against
// well-established values of woven-glass PTFE microwave laminates: room
// temperature and 100 to 230 C, the dielectric curves at 10 GHz, and every
// curve sampled for its sign and its way.
#include <gtest/gtest.h>

#include <vector>

#include "data/CircuitBoardsSubstratesP09_Support.h"

namespace {

using namespace cb09::Handbook;

// How a laminate's curves run: the density falls, dL/L and the
// coefficients rise, the dissipation factor rises with frequency and the
// dielectric constant falls (`dkFalls`) or rises.
std::vector<PolymerGradesTest::Trend> laminateTrends(bool dkFalls) {
  return {{RHO, true, true},  {DLL, false, false}, {MTE, false, true},
          {CTE, false, true}, {DF, false, true},   {DK, dkFalls, true}};
}

// Woven-glass PTFE laminates (the laminate and PTFE handbooks): thermal
// conductivity 0.2 to 0.26 W/(m K); volume resistivity about 1e11 ohm-m
// (1e7 Mohm-cm) and surface resistivity 1e13 ohm; in-plane expansion 9e-6
// to 2e-5 1/K, through the thickness 6e-5 to 1.5e-4 1/K; flexural
// strength 80 to 170 MPa; at 10 GHz a dielectric constant of 2.6 at the
// lowest glass content and 2.95 to 3.0 at the usual, a dissipation factor
// of 0.0015 to 0.003.  RF-301's resistivity of 1e13 ohm-m and its surface
// resistivity of 1e14 ohm are its sheet's own, a hundred and ten times
// the usual; so are the minimum flexural strengths of the TLC series and
// TLE-95 (207 to 276 MPa, of the stiffest woven-glass PTFE) and RF-301's 59
// MPa across the machine direction.
const Case CASES[] = {
    {10338, "TACONIC RF-301", K, 0, 0, 293.15, 0.0023, 0.15},
    {10358, "TACONIC TLA-6", K, 0, -1, 293.15, 0.0023, 0.15},
    {10364, "TACONIC TLC series", K, 0, -1, 293.15, 0.0023, 0.15},
    {10365, "TACONIC TLE series", K, 0, -1, 293.15, 0.0023, 0.15},
    {10359, "TACONIC TLE-95", K, 0, -1, 293.15, 0.0023, 0.15},
    {10358, "TACONIC TLA-6", RES, 0, -1, 293.15, 1e11, 0.01},
    {10364, "TACONIC TLC series", SR, 0, -1, 293.15, 1e13, 0.01},
    {10338, "TACONIC RF-301", RES, 0, -1, 293.15, 1e11, 0.01, S},
    {10338, "TACONIC RF-301", SR, 0, -1, 293.15, 1e13, 0.01, S},
    {10338, "TACONIC RF-301", FS, 0, -1, 293.15, 120, 0.4},
    {10358, "TACONIC TLA-6", FS, 0, -1, 293.15, 120, 0.4},
    {10358, "TACONIC TLA-6", FS, 1, -1, 293.15, 120, 0.4},
    {10338, "TACONIC RF-301", FS, 1, -1, 293.15, 120, 0.4, S},
    {10364, "TACONIC TLC series", FS, 0, -1, 293.15, 120, 0.4, S},
    {10359, "TACONIC TLE-95", FS, 1, -1, 293.15, 120, 0.4, S},
    // in-plane expansion at 100 and 150 C
    {10338, "TACONIC RF-301", MTE, 0, 0, 423.16, 1.5e-5, 0.35},
    {10338, "TACONIC RF-301", MTE, 0, 1, 423.16, 1.5e-5, 0.35},
    {10358, "TACONIC TLA-6", DLL, 0, 0, 423.16, 1.5e-5 * 130.16, 0.35},
    {10364, "TACONIC TLC series", MTE, 0, 1, 373.16, 1.5e-5, 0.35},
    {10365, "TACONIC TLE series", CTE, 0, 0, 373.16, 1.2e-5, 0.3},
    {10359, "TACONIC TLE-95", DLL, 0, 1, 373.16, 1.2e-5 * 80.16, 0.3},
    // through the thickness, at 150 and 230 C
    {10338, "TACONIC RF-301", MTE, 0, 2, 423.16, 1.05e-4, 0.45},
    {10358, "TACONIC TLA-6", MTE, 0, 2, 423.16, 1.05e-4, 0.45},
    {10364, "TACONIC TLC series", MTE, 0, 2, 503.16, 1.05e-4, 0.45},
    {10359, "TACONIC TLE-95", DLL, 0, 2, 503.16, 1.05e-4 * 210.16, 0.45},
    // dielectric constant and dissipation factor at 10 GHz
    {10338, "TACONIC RF-301", DK, 0, 0, 1e10, 2.97, 0.03},
    {10358, "TACONIC TLA-6", DK, 0, 0, 1e10, 2.6, 0.03},
    {10359, "TACONIC TLE-95", DK, 0, 0, 1e10, 2.97, 0.03},
    {10338, "TACONIC RF-301", DF, 0, 0, 1e10, 0.0022, 0.4},
    {10358, "TACONIC TLA-6", DF, 0, 0, 1e10, 0.0022, 0.4},
    {10359, "TACONIC TLE-95", DF, 0, 0, 1e10, 0.0022, 0.4},
};

// P10: the low-glass woven PTFE laminates of a dielectric constant of 2.2
// to 2.65: 2.2 g/cm3; conductivity 0.2 to 0.26 W/(m K); in-plane
// expansion 1.5e-5 to 3e-5 1/K and through the thickness 2e-4 to 2.8e-4
// 1/K; tensile modulus about 10 GPa; flexural strength 80 to 170 MPa; at
// 10 GHz a dielectric constant of 2.17 to 2.2 at the lowest glass content
// and 2.5 at the TLT-9's, a dissipation factor of about 0.0009.  The
// sheets' own: TLP-5A's fit gives 2.25 at 10 GHz, 3.7 % above the line's
// 2.17; the TLT series' dissipation factor rises to 0.0017 at 10 GHz and
// TLY-5A's in the warp direction to 0.0014; the TLT volume resistivity of
// 1.7e13 ohm-m and the TLY's 1e14 are 170 and 1000 times the usual, and the
// TLY's surface resistivity of 1e14 ohm ten times.
const Case P10[] = {
    {10366, "TACONIC TLP series", K, 0, -1, 293.15, 0.0022, 0.2},
    {10352, "TACONIC TLP-5A", K, 0, -1, 293.15, 0.0022, 0.2},
    {10367, "TACONIC TLT series", K, 0, -1, 293.15, 0.0022, 0.2},
    {10354, "TACONIC TLT-9", K, 0, -1, 293.15, 0.0022, 0.2},
    {10369, "TACONIC TLY series", K, 0, -1, 293.15, 0.0022, 0.2},
    {10366, "TACONIC TLP series", RES, 0, -1, 293.15, 1e11, 0.01},
    {10366, "TACONIC TLP series", SR, 0, -1, 293.15, 1e13, 0.5},
    {10367, "TACONIC TLT series", SR, 0, -1, 293.15, 1e13, 0.5},
    {10367, "TACONIC TLT series", RES, 0, -1, 293.15, 1e11, 0.5, S},
    {10369, "TACONIC TLY series", RES, 0, 0, 293.15, 1e11, 0.5, S},
    {10369, "TACONIC TLY series", SR, 1, -1, 293.15, 1e13, 0.5, S},
    {10366, "TACONIC TLP series", FS, 0, -1, 293.15, 120, 0.4},
    {10367, "TACONIC TLT series", FS, 0, -1, 293.15, 120, 0.4},
    {10369, "TACONIC TLY series", FS, 1, -1, 293.15, 120, 0.4},
    {10369, "TACONIC TLY series", E, 0, 0, 293.15, 10, 0.2},
    {10369, "TACONIC TLY series", RHO, 0, -1, 293, 2.2, 0.02},
    {10369, "TACONIC TLY series", RHO, 0, -1, 523.16, 2.2 / (1 + 2.5e-4 * 230.16), 0.02},
    // in-plane and through-the-thickness expansion at 100 C and 250 C
    {10366, "TACONIC TLP series", MTE, 0, 0, 373.16, 2.2e-5, 0.4},
    {10367, "TACONIC TLT series", CTE, 0, 1, 373.16, 2.2e-5, 0.4},
    {10369, "TACONIC TLY series", DLL, 0, 0, 523.16, 2.2e-5 * 230.16, 0.4},
    {10369, "TACONIC TLY series", MTE, 0, 1, 523.16, 2.2e-5, 0.4},
    {10366, "TACONIC TLP series", MTE, 0, 2, 373.16, 2.4e-4, 0.2},
    {10367, "TACONIC TLT series", DLL, 0, 2, 373.16, 2.4e-4 * 80.16, 0.2},
    {10369, "TACONIC TLY series", MTE, 0, 2, 523.16, 2.4e-4, 0.2},
    // dielectric constant and dissipation factor at 10 GHz
    {10354, "TACONIC TLT-9", DK, 0, 0, 1e10, 2.5, 0.02},
    {10367, "TACONIC TLT series", DK, 0, 0, 1e10, 2.5, 0.02},
    {10361, "TACONIC TLY-5A", DK, 0, 0, 1e10, 2.2, 0.04},
    {10361, "TACONIC TLY-5A", DK, 2, 0, 1e10, 2.2, 0.04},
    {10352, "TACONIC TLP-5A", DK, 0, 0, 1e10, 2.17, 0.02, Q},
    {10352, "TACONIC TLP-5A", DF, 0, 0, 1e10, 0.0009, 0.3},
    {10361, "TACONIC TLY-5A", DF, 2, 0, 1e10, 0.0009, 0.3},
    {10367, "TACONIC TLT series", DF, 0, 0, 1e10, 0.0009, 0.3, Q},
    {10361, "TACONIC TLY-5A", DF, 0, 0, 1e10, 0.0009, 0.3, Q},
};

// P11: woven-glass PTFE as above, 2.2 g/cm3 and a diffusivity of about
// 0.00105 cm2/s (0.22 W/(m K) over 2.2 g/cm3 and 0.96 J/(g K)); the
// specific heat 0.23 cal/(g K) between PTFE's 0.25 and E-glass's 0.19; the
// tensile modulus about 10 GPa to ASTM D3039; the TLX line's dissipation
// factor about 0.0017 at 10 GHz.  Ceramic-filled woven PTFE of a
// dielectric constant of 4.1 (TRF-41): 0.45 W/(m K), in-plane expansion
// 1e-5 1/K and 4.5e-5 through the thickness, a dissipation factor of
// 0.0035 at 10 GHz.  The sheets' own: TLY-5Z, filled with hollow
// microspheres, 1.92 g/cm3, 3.5e-5 1/K in-plane and 1.3e-4 through the
// thickness, a tensile modulus of 1.26 GPa, 71 MPa in flexure and a loss
// of 0.0015 at 10 GHz, the TLX line's; TLX-8's 6.8 GPa to ASTM D902 and
// 199 MPa in flexure; TRF-41's surface resistivity of 3e13 ohm.
const Case P11[] = {
    {10370, "TACONIC TLY-5Z", K, 0, -1, 293.15, 0.0022, 0.2},
    {10368, "TACONIC TLX series", K, 0, -1, 293.15, 0.0022, 0.2},
    {10347, "TACONIC TRF-41", K, 0, -1, 293.15, 0.0045, 0.25},
    {10370, "TACONIC TLY-5Z", CP, 0, -1, 293.15, 0.23, 0.15},
    {10370, "TACONIC TLY-5Z", DIF, 0, -1, 293.15, 0.00105, 0.15},
    {10351, "TACONIC TLY-3FF", RHO, 0, -1, 293.15, 2.2, 0.03},
    {10368, "TACONIC TLX series", RHO, 0, -1, 293, 2.2, 0.03},
    {12251, "TACONIC TLX-8", RHO, 0, -1, 523.16, 2.2 / (1 + 2.5e-4 * 230.16), 0.03},
    {10370, "TACONIC TLY-5Z", RHO, 0, -1, 293, 2.2, 0.03, Q},
    {12251, "TACONIC TLX-8", E, 2, -1, 293.15, 10, 0.25},
    {12251, "TACONIC TLX-8", E, 0, -1, 293.15, 10, 0.25, S},
    {10370, "TACONIC TLY-5Z", E, 0, -1, 293.15, 10, 0.25, S},
    {10347, "TACONIC TRF-41", FS, 0, -1, 293.15, 120, 0.4},
    {12251, "TACONIC TLX-8", FS, 0, -1, 293.15, 120, 0.4, S},
    {10370, "TACONIC TLY-5Z", FS, 0, -1, 293.15, 120, 0.4, S},
    {10347, "TACONIC TRF-41", SR, 0, -1, 293.15, 1e13, 0.5, S},
    // expansion at 100, 150 and 250 C
    {10368, "TACONIC TLX series", MTE, 0, 0, 523.16, 2.2e-5, 0.4},
    {12251, "TACONIC TLX-8", DLL, 0, 1, 523.16, 2.2e-5 * 230.16, 0.4},
    {10368, "TACONIC TLX series", MTE, 0, 2, 523.16, 2.4e-4, 0.2},
    {10347, "TACONIC TRF-41", MTE, 0, 0, 373.16, 1e-5, 0.2},
    {10347, "TACONIC TRF-41", CTE, 0, 2, 373.16, 4.5e-5, 0.3},
    {10370, "TACONIC TLY-5Z", MTE, 0, 0, 423.16, 2.2e-5, 0.4, Q},
    {10370, "TACONIC TLY-5Z", MTE, 0, 2, 423.16, 2.4e-4, 0.2, Q},
    // dielectric values at 5 and 10 GHz
    {10347, "TACONIC TRF-41", DK, 0, 0, 5e9, 4.1, 0.02},
    {10351, "TACONIC TLY-3FF", DK, 0, 0, 1e10, 2.33, 0.02},
    {10347, "TACONIC TRF-41", DF, 0, 0, 1e10, 0.0035, 0.2},
    {12251, "TACONIC TLX-8", DF, 0, 0, 1e10, 0.0017, 0.3},
    {10351, "TACONIC TLY-3FF", DF, 0, 0, 1e10, 0.0009, 0.3},
    {10370, "TACONIC TLY-5Z", DF, 0, 0, 1e10, 0.0009, 0.3, Q},
};

// P12: ceramic-filled woven PTFE of a dielectric constant of 4.3 (TRF-43)
// as TRF-41 above; ceramic-filled PTFE of 3.0 with a few per cent of glass
// (TSM-DS3): 2.1 g/cm3, 0.6 W/(m K), expansion 1e-5 1/K in-plane and 2.4e-5
// through the thickness, a dielectric constant of 3.0 and a dissipation
// factor of 0.0011 at 10 GHz, the constant steady from -30 to 110 C.
const Case P12[] = {
    {10348, "TACONIC TRF-43", K, 0, -1, 293.15, 0.0045, 0.25},
    {10348, "TACONIC TRF-43", FS, 0, -1, 293.15, 120, 0.4},
    {10348, "TACONIC TRF-43", MTE, 0, 0, 373.16, 1e-5, 0.2},
    {10348, "TACONIC TRF-43", CTE, 0, 2, 373.16, 4.5e-5, 0.3},
    {10348, "TACONIC TRF-43", DK, 0, 0, 5e9, 4.3, 0.02},
    {10343, "TACONIC TSM-DS3", K, 0, -1, 293.15, 0.006, 0.15},
    {10343, "TACONIC TSM-DS3", RHO, 0, -1, 293, 2.1, 0.03},
    {10343, "TACONIC TSM-DS3", RHO, 0, -1, 398.16, 2.1 / (1 + 5e-5 * 105.16), 0.03},
    {10343, "TACONIC TSM-DS3", MTE, 0, 0, 398.16, 1e-5, 0.2},
    {10343, "TACONIC TSM-DS3", DLL, 0, 2, 398.16, 2.4e-5 * 105.16, 0.2},
    {10343, "TACONIC TSM-DS3", FS, 0, -1, 293.15, 120, 0.4},
    {10343, "TACONIC TSM-DS3", DK, 0, 5, 1e10, 3.0, 0.02},
    {10343, "TACONIC TSM-DS3", DK, 0, 0, 1e10, 3.0, 0.02},
    {10343, "TACONIC TSM-DS3", DK, 0, 14, 1e10, 3.0, 0.02},
    {10343, "TACONIC TSM-DS3", DF, 0, 5, 1e10, 0.0011, 0.2},
    {10343, "TACONIC TSM-DS3", DF, 0, 13, 1e10, 0.0011, 0.2},
};

// P13: TSM-DS3b and TSM-DS3M as TSM-DS3 above; the non-reinforced
// fastRise 27 bonding material of a dielectric constant of 2.7 and a
// dissipation factor of about 0.0017.
const Case P13[] = {
    {10341, "TACONIC TSM-DS3b", K, 0, -1, 293.15, 0.006, 0.15},
    {10341, "TACONIC TSM-DS3b", RHO, 0, -1, 398.16, 2.1 / (1 + 5e-5 * 105.16), 0.03},
    {10341, "TACONIC TSM-DS3b", DK, 0, 8, 1e10, 3.0, 0.02},
    {10341, "TACONIC TSM-DS3b", DF, 0, 5, 1e10, 0.0011, 0.2},
    {10363, "TACONIC TSM-DS3M", RHO, 0, -1, 293, 2.1, 0.03},
    {10363, "TACONIC TSM-DS3M", MTE, 0, 1, 398.16, 1.3e-5, 0.3},
    {10363, "TACONIC TSM-DS3M", CTE, 0, 2, 398.16, 2.4e-5, 0.2},
    {10360, "TACONIC fastRise FR-27-0042-75", DK, 0, 0, 1.2e10, 2.7, 0.02},
    {10360, "TACONIC fastRise FR-27-0042-75", DK, 1, 0, 1.2e10, 2.7, 0.02},
    {10360, "TACONIC fastRise FR-27-0042-75", DF, 0, 0, 3.3e10, 0.0017, 0.2},
    {10360, "TACONIC fastRise FR-27-0042-75", DF, 1, 0, 4.2e10, 0.0017, 0.2},
};

// P14: filled non-reinforced low-loss thermoset films of a dielectric
// constant of 2.7: about 0.25 W/(m K), expansion about 6.5e-5 1/K in
// every direction, a dissipation factor of about 0.0017 at 10 GHz; the
// unreinforced bondplies on a PTFE carrier expand as unfilled polymer
// films, about 1.3e-4 1/K.
const Case P14[] = {
    {10371, "TACONIC fastRise FR-27-0045-35", K, 0, -1, 293.15, 0.0025, 0.25},
    {10371, "TACONIC fastRise FR-27-0045-35", MTE, 0, 0, 398.16, 6.5e-5, 0.25},
    {10371, "TACONIC fastRise FR-27-0045-35", CTE, 0, 1, 250, 6.5e-5, 0.25},
    {10371, "TACONIC fastRise FR-27-0045-35", DLL, 0, 2, 398.16, 6.5e-5 * 105.16, 0.25},
    {10371, "TACONIC fastRise FR-27-0045-35", DK, 0, 0, 1e10, 2.7, 0.02},
    {10371, "TACONIC fastRise FR-27-0045-35", DF, 0, 0, 1e10, 0.0017, 0.2},
    {10373, "TACONIC fastRise EZ FR-EZ22p Bondply", MTE, 0, 0, 398.16, 1.3e-4, 0.35},
    {10373, "TACONIC fastRise EZ FR-EZ22p Bondply", MTE, 0, 1, 398.16, 1.3e-4, 0.35},
    {10374, "TACONIC fastRise EZ FR-EZ33p Bondply", DLL, 0, 1, 398.16, 1.3e-4 * 105.16, 0.35},
    {10374, "TACONIC fastRise EZ FR-EZ33p Bondply", CTE, 0, 2, 398.16, 1.3e-4, 0.35},
    {10375, "TACONIC fastRise EZ FR-EZ27f Bondply", MTE, 0, 0, 398.16, 1.3e-4, 0.35},
    {10375, "TACONIC fastRise EZ FR-EZ27f Bondply", MTE, 0, 2, 398.16, 1.3e-4, 0.35},
};

// P15: the coverplies expand as the bondplies above; ceramic-filled
// glass-reinforced prepregs of a high dielectric constant (fastRise 7):
// 0.45 W/(m K), in-plane expansion 1.2e-5 1/K and 5e-5 through the
// thickness; low-loss woven-glass thermoset prepregs (meteorwave): 1.9
// g/cm3, 0.4 W/(m K), 0.22 cal/(g K), an in-plane modulus of 20 GPa,
// expansion 1.4e-5 1/K in-plane and 5e-5 through the thickness, a
// dielectric constant of 3.4 and a dissipation factor of 0.002 at 10 GHz.
// fastRise 7's 1.7e-5 1/K in the Y direction is its sheet's own.
const Case P15[] = {
    {10376, "TACONIC fastRise EZ FR-EZCLHH Coverply", MTE, 0, 0, 398.16, 1.3e-4, 0.35},
    {10376, "TACONIC fastRise EZ FR-EZCLHH Coverply", CTE, 0, 2, 398.16, 1.3e-4, 0.35},
    {10377, "TACONIC fastRise EZ FR-EZCL2H Coverply", DLL, 0, 0, 398.16, 1.3e-4 * 105.16, 0.35},
    {10377, "TACONIC fastRise EZ FR-EZCL2H Coverply", MTE, 0, 2, 398.16, 1.3e-4, 0.35},
    {10372, "TACONIC fastRise 7 prepreg", K, 0, -1, 293.15, 0.0045, 0.25},
    {10372, "TACONIC fastRise 7 prepreg", MTE, 0, 0, 398.16, 1.2e-5, 0.35},
    {10372, "TACONIC fastRise 7 prepreg", MTE, 0, 2, 398.16, 5e-5, 0.3},
    {10372, "TACONIC fastRise 7 prepreg", MTE, 0, 1, 398.16, 1.2e-5, 0.35, Q},
    {10394, "meteorwave m-ply", RHO, 0, -1, 293, 1.9, 0.05},
    {10394, "meteorwave m-ply", RHO, 0, -1, 398.16, 1.9 / (1 + 8e-5 * 105.16), 0.05},
    {10394, "meteorwave m-ply", K, 0, -1, 293.15, 0.004, 0.2},
    {10394, "meteorwave m-ply", CP, 0, -1, 293.15, 0.22, 0.15},
    {10394, "meteorwave m-ply", E, 0, 0, 293.15, 20, 0.15},
    {10394, "meteorwave m-ply", E, 0, 2, 293.15, 20, 0.15},
    {10394, "meteorwave m-ply", CTE, 0, 0, 250, 1.4e-5, 0.25},
    {10394, "meteorwave m-ply", DLL, 0, 2, 398.16, 5e-5 * 105.16, 0.3},
    {10394, "meteorwave m-ply", DK, 0, 0, 1e10, 3.4, 0.05},
    {10394, "meteorwave m-ply", DF, 0, 0, 1e10, 0.002, 0.3},
};

// P16 and P17: low-loss woven-glass thermoset laminates, 1.8 to 2.1
// g/cm3 by glass and filler content, 0.3 to 0.5 W/(m K), 0.22 cal/(g K),
// expansion 1.4e-5 1/K in-plane and 3e-5 to 6e-5 through the thickness, a
// dielectric constant of 3.0 to 3.6 at 10 GHz, a dissipation factor of
// about 0.004 (the 1000 to 3000 grades) or 0.002 (the 4000 and 8000
// grades).
const Case P16[] = {
    {10389, "meteorwave 1000", RHO, 0, -1, 293, 1.9, 0.1},
    {10390, "meteorwave 2000", RHO, 0, -1, 398.16, 1.9 / (1 + 8e-5 * 105.16), 0.1},
    {10391, "meteorwave 3000", RHO, 0, -1, 293, 1.9, 0.1},
    {10389, "meteorwave 1000", K, 0, -1, 293.15, 0.004, 0.3},
    {10391, "meteorwave 3000", CP, 0, -1, 293.15, 0.22, 0.15},
    {10385, "meteorwave 1000NF", DIF, 0, -1, 293.15, 0.004 / (1.9 * 0.92), 0.3},
    {10385, "meteorwave 1000NF", MTE, 0, 0, 398.16, 1.4e-5, 0.25},
    {10390, "meteorwave 2000", CTE, 0, 1, 250, 1.4e-5, 0.25},
    {10391, "meteorwave 3000", DLL, 0, 2, 398.16, 4.5e-5 * 105.16, 0.3},
    {10389, "meteorwave 1000", DK, 0, 0, 1e10, 3.3, 0.1},
    {10390, "meteorwave 2000", DK, 0, 0, 1e10, 3.3, 0.1},
    {10391, "meteorwave 3000", DK, 0, 0, 1e10, 3.3, 0.1},
    {10389, "meteorwave 1000", DF, 0, 0, 1e10, 0.004, 0.25},
    {10390, "meteorwave 2000", DF, 0, 0, 1e10, 0.004, 0.25},
    {10391, "meteorwave 3000", DF, 0, 0, 1e10, 0.004, 0.25},
};
const Case P17[] = {
    {10392, "meteorwave 4000", RHO, 0, -1, 293, 1.9, 0.1},
    {10386, "meteorwave 8000", RHO, 0, -1, 398.16, 1.9 / (1 + 6.5e-5 * 105.16), 0.1},
    {10387, "meteorwave 8300", K, 0, -1, 293.15, 0.004, 0.3},
    {10388, "meteorwave 8350", CP, 0, -1, 293.15, 0.22, 0.15},
    {10392, "meteorwave 4000", MTE, 0, 1, 398.16, 1.4e-5, 0.25},
    {10386, "meteorwave 8000", DLL, 0, 0, 398.16, 1.4e-5 * 105.16, 0.25},
    {10387, "meteorwave 8300", MTE, 0, 2, 398.16, 4.5e-5, 0.3},
    {10388, "meteorwave 8350", CTE, 0, 2, 350, 4.5e-5, 0.3},
    {10392, "meteorwave 4000", DK, 0, 0, 1e10, 3.3, 0.1},
    {10387, "meteorwave 8300", DK, 0, 0, 1e10, 3.3, 0.1},
    {10388, "meteorwave 8350", DK, 0, 0, 1e10, 3.3, 0.1},
    {10392, "meteorwave 4000", DF, 0, 0, 1e10, 0.002, 0.3},
    {10386, "meteorwave 8000", DF, 0, 0, 1e10, 0.002, 0.3},
    {10387, "meteorwave 8300", DF, 0, 0, 1e10, 0.002, 0.3},
};

// P18: epoxy woven E-glass laminates (FR-4 and its high-Tg grades): 1.9
// g/cm3, 0.35 W/(m K), 0.22 cal/(g K), expansion 1.4e-5 1/K in-plane and
// 4.5e-5 through the thickness below the glass transition, an in-plane
// modulus of 24 GPa, tensile strength 350 MPa, flexural strength 550 MPa,
// Poisson's ratio 0.17, a dielectric constant of 4.4 at 1 MHz and 4.1 at
// 0.5 to 1 GHz and a dissipation factor of 0.016 to 0.02.  N4000-29NF's
// conductivity of 0.46 W/(m K) is its sheet's own.
const Case P18[] = {
    {10393, "meteorwave N4000-29NF", RHO, 0, -1, 293, 1.9, 0.05},
    {10393, "meteorwave N4000-29NF", CP, 0, -1, 293.15, 0.22, 0.15},
    {10393, "meteorwave N4000-29NF", MTE, 0, 0, 398.16, 1.4e-5, 0.2},
    {10393, "meteorwave N4000-29NF", DLL, 0, 2, 398.16, 4.5e-5 * 105.16, 0.25},
    {10393, "meteorwave N4000-29NF", DK, 0, 0, 1e6, 4.4, 0.05},
    {10393, "meteorwave N4000-29NF", DF, 0, 0, 1e6, 0.016, 0.2},
    {10393, "meteorwave N4000-29NF", K, 0, -1, 293.15, 0.0035, 0.2, S},
    {10445, "Isola 185HR", K, 0, -1, 293.15, 0.0035, 0.2},
    {10447, "Isola IS400", K, 0, -1, 293.15, 0.0035, 0.2},
    {10445, "Isola 185HR", MTE, 0, 0, 448.16, 1.4e-5, 0.2},
    {10446, "Isola 370HR", CTE, 0, 1, 300, 1.4e-5, 0.2},
    {10447, "Isola IS400", DLL, 0, 0, 413.16, 1.4e-5 * 120.16, 0.2},
    {10445, "Isola 185HR", MTE, 0, 2, 400, 4.5e-5, 0.25},
    {10446, "Isola 370HR", MTE, 0, 2, 400, 4.5e-5, 0.25},
    {10447, "Isola IS400", DLL, 0, 2, 400, 4.5e-5 * 107, 0.25},
    {10445, "Isola 185HR", E, 0, 0, 293.15, 24, 0.15},
    {10446, "Isola 370HR", E, 0, 1, 293.15, 24, 0.15},
    {10447, "Isola IS400", UTS, 0, 0, 293.15, 350, 0.2},
    {10446, "Isola 370HR", FS, 0, 0, 293.15, 550, 0.25},
    {10445, "Isola 185HR", FS, 0, 0, 293.15, 550, 0.25},
    {10447, "Isola IS400", NU, 0, 0, 293.15, 0.17, 0.1},
    {10445, "Isola 185HR", DK, 0, 0, 1e9, 4.1, 0.06},
    {10446, "Isola 370HR", DK, 0, 0, 1e9, 4.1, 0.06},
    {10447, "Isola IS400", DK, 0, 0, 5e8, 4.1, 0.06},
    {10445, "Isola 185HR", DF, 0, 0, 1e9, 0.017, 0.25},
    {10446, "Isola 370HR", DF, 0, 0, 1e9, 0.017, 0.25},
    {10447, "Isola IS400", DF, 0, 0, 1e8, 0.017, 0.25},
};

const HandbookCheck::Family& family() { return cb09::classFamily(9); }

}  // namespace

TEST(CircuitBoardsSubstratesP09_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(26, family().expectAgreeingUnsourced(CASES));
  family().expectSourcesOwnOf(CASES);
  EXPECT_EQ(27, cb09::classFamily(10).expectAgreeingUnsourced(P10));
  cb09::classFamily(10).expectSourcesOwnOf(P10);
  EXPECT_EQ(20, cb09::classFamily(11).expectAgreeingUnsourced(P11));
  cb09::classFamily(11).expectSourcesOwnOf(P11);
  EXPECT_EQ(16, cb09::classFamily(12).expectAgreeingUnsourced(P12));
  EXPECT_EQ(11, cb09::classFamily(13).expectAgreeingUnsourced(P13));
  EXPECT_EQ(12, cb09::classFamily(14).expectAgreeingUnsourced(P14));
  EXPECT_EQ(17, cb09::classFamily(15).expectAgreeingUnsourced(P15));
  cb09::classFamily(15).expectSourcesOwnOf(P15);
  EXPECT_EQ(15, cb09::classFamily(16).expectAgreeingUnsourced(P16));
  EXPECT_EQ(14, cb09::classFamily(17).expectAgreeingUnsourced(P17));
  EXPECT_EQ(26, cb09::classFamily(18).expectAgreeingUnsourced(P18));
  cb09::classFamily(18).expectSourcesOwnOf(P18);
}

// Every curve is a sheet's own: each is sampled over its range (the
// dielectric fits on a log scale of the frequency) for its sign and way.
// dL/L and the mean coefficient rise (the TLC and TLE Z coefficients above
// their break, the others constant), the dissipation factor rises with
// frequency and the dielectric constant falls, but for TLE-95's, which
// rises slowly to 20 GHz, its sheet's own: 2.947 at 1 GHz, 2.968 at 20 GHz.
TEST(CircuitBoardsSubstratesP09_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(
      15 + 15 + 15 + 3 + 2,
      PolymerGradesTest::expectCurveTrends(
          family(), {{DLL, false, false}, {MTE, false, true}, {CTE, false, true}, {DF, false, true}, {DK, true, true}},
          {{10359, DK, 0, 0}}));
  cb09::expectMonotoneOf(family(), 10359, DK, 0, 0, false);
}

// P10: the density falls, dL/L and the coefficients rise, and the
// dissipation factor rises with frequency; the dielectric constants rise
// slowly with it as well, their sheets' own (TLP-5A from 2.247 to 2.255,
// the TLT grades' quadratics in ln f towards their peaks past 100 GHz,
// TLY-5A's lines by 1e-2), but for the TLT series' line, which falls from
// 2.50 at 1 MHz to 2.48 at 10 GHz.
TEST(CircuitBoardsSubstratesP09_HandbookValues, P10CurvesRunTheRightWay) {
  const HandbookCheck::Family& p10 = cb09::classFamily(10);
  EXPECT_EQ(1 + 9 + 9 + 9 + 6 + 9,
            PolymerGradesTest::expectCurveTrends(p10, laminateTrends(false), {{10367, DK, 0, 0}}));
  cb09::expectMonotoneOf(p10, 10367, DK, 0, 0, true);
}

// P11: the densities fall, dL/L and the coefficients rise, the dissipation
// factors rise with frequency and TLY-3FF's dielectric constant falls;
// TRF-41's rises from 4.04 at 1 GHz to 4.09 at 9 GHz, its sheet's own.
TEST(CircuitBoardsSubstratesP09_HandbookValues, P11CurvesRunTheRightWay) {
  const HandbookCheck::Family& p11 = cb09::classFamily(11);
  EXPECT_EQ(3 + 12 + 12 + 12 + 4 + 1,
            PolymerGradesTest::expectCurveTrends(p11, laminateTrends(true), {{10347, DK, 0, 0}}));
  cb09::expectMonotoneOf(p11, 10347, DK, 0, 0, false);
}

// P12: the density falls, dL/L and the coefficients rise, the dissipation
// factors rise with frequency and TSM-DS3's dielectric constants fall;
// TRF-43's rises from 4.23 at 1 GHz to 4.29 at 9 GHz, its sheet's own.
TEST(CircuitBoardsSubstratesP09_HandbookValues, P12CurvesRunTheRightWay) {
  const HandbookCheck::Family& p12 = cb09::classFamily(12);
  EXPECT_EQ(1 + 6 + 6 + 6 + 16 + 15,
            PolymerGradesTest::expectCurveTrends(p12, laminateTrends(true), {{10348, DK, 0, 0}}));
  cb09::expectMonotoneOf(p12, 10348, DK, 0, 0, false);
}

// P13: the TSM-DS3 variants' curves run as TSM-DS3's.  FR-27-0042-75's
// curves are its sources' own: the 0.032 inch constant rises from 2.680 at
// 9.7 GHz to 2.702 at 17 GHz, the 0.017 inch one passes a highest 2.674
// near 17 GHz and falls to 2.669 at 19 GHz, and both losses fall slowly,
// from 0.00172 and 0.00163 at 33 GHz by 0.0001 to 42 GHz.
TEST(CircuitBoardsSubstratesP09_HandbookValues, P13CurvesRunTheRightWay) {
  const HandbookCheck::Family& p13 = cb09::classFamily(13);
  EXPECT_EQ(2 + 6 + 6 + 6 + 15 + 15, PolymerGradesTest::expectCurveTrends(
                                         p13, laminateTrends(true),
                                         {{10360, DK, 0, 0}, {10360, DK, 1, 0}, {10360, DF, 0, 0}, {10360, DF, 1, 0}}));
  cb09::expectMonotoneOf(p13, 10360, DK, 1, 0, false);
  cb09::expectMonotoneOf(p13, 10360, DF, 0, 0, true);
  cb09::expectMonotoneOf(p13, 10360, DF, 1, 0, true);
}

// P14: the densities fall, dL/L and the coefficients rise, FR-27-0045-35's
// dielectric constant falls and its loss rises with frequency.
TEST(CircuitBoardsSubstratesP09_HandbookValues, P14CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 12 + 12 + 12 + 1 + 1,
            PolymerGradesTest::expectCurveTrends(cb09::classFamily(14), laminateTrends(true)));
}

// P15: the densities fall, dL/L and the coefficients rise and the m-ply's
// loss rises with frequency; its dielectric constant rises too, from 3.2
// at 2 GHz to 3.3 at 10 GHz, and fastRise 7's loss falls from 0.00375 at
// 1.2 GHz to 0.00332 at 8.2 GHz: the sheets' own.
TEST(CircuitBoardsSubstratesP09_HandbookValues, P15CurvesRunTheRightWay) {
  const HandbookCheck::Family& p15 = cb09::classFamily(15);
  EXPECT_EQ(4 + 12 + 12 + 12 + 1,
            PolymerGradesTest::expectCurveTrends(p15, laminateTrends(true), {{10372, DF, 0, 0}, {10394, DK, 0, 0}}));
  cb09::expectMonotoneOf(p15, 10372, DF, 0, 0, true);
  cb09::expectMonotoneOf(p15, 10394, DK, 0, 0, false);
}

// P16 and P17: the densities fall, dL/L and the coefficients rise, the
// dielectric constants fall and the losses rise with frequency.
TEST(CircuitBoardsSubstratesP09_HandbookValues, P16AndP17CurvesRunTheRightWay) {
  for (int part : {16, 17})
    EXPECT_EQ(4 + 12 + 12 + 12 + 4 + 4,
              PolymerGradesTest::expectCurveTrends(cb09::classFamily(part), laminateTrends(true)))
        << part;
}

// P18: the density falls, dL/L and the coefficients rise (the Isola Z
// mean coefficients faster above the glass transition), the dielectric
// constants fall and the Isola losses rise with frequency; N4000-29NF's
// loss passes a lowest 0.0148 near 4.2 GHz between its 0.016 at 1 MHz and
// 0.0170 at 10 GHz, its sheet's own fit.
TEST(CircuitBoardsSubstratesP09_HandbookValues, P18CurvesRunTheRightWay) {
  EXPECT_EQ(1 + 12 + 12 + 9 + 3 + 4,
            PolymerGradesTest::expectCurveTrends(cb09::classFamily(18), laminateTrends(true), {{10393, DF, 0, 0}}));
}
