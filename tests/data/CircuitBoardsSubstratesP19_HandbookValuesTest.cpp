// The Isola and MEGTRON laminates of zDefineCircuitBoardsSubstratesP19 to
// P27 against well-established handbook values of glass-cloth epoxy (FR-4
// class) and polyimide laminates: room temperature, the Z expansion 30 C above the glass
// transition and the dielectric values at 100 MHz and 10 GHz; every curve
// sampled for sign and for its trend.
#include <gtest/gtest.h>

#include "data/CircuitBoardsSubstratesP19_Support.h"

namespace {

using namespace cb19::Handbook;

// Woven E-glass epoxy laminates of about 40 to 55 % resin (printed-circuit
// and composites handbooks): flexural strength about 500 MPa along the
// warp (440 to 570), tensile strength about 360 MPa (300 to 420), flexural
// modulus about 23 GPa along and 21 across, in-plane Poisson's ratio 0.12
// to 0.18, through-thickness conductivity 0.3 to 0.4 W/(m K) (filled
// halogen-free grades 0.5 to 0.7), in-plane expansion 11 to 16 ppm/K, Z
// expansion 40 to 60 ppm/K below Tg and 200 to 300 above it (filled
// halogen-free grades about 40 and 220), so that Z grows by about 1.5 %
// from 20 C to 30 C above Tg; relative permittivity 4.0 to 4.4 at 100 MHz
// and 3.7 to 4.5 at 10 GHz, dissipation factor 0.012 to 0.025 at GHz
// frequencies.  The IS550H's tensile strength, 31 ksi along the warp, is
// the sheet's own: well below glass-epoxy laminates generally.
const Case P19[] = {
    {10448, "Isola IS410", FS, 0, 0, 293.15, 500, 0.2},
    {10448, "Isola IS410", UTS, 0, 0, 293.15, 360, 0.2},
    {10448, "Isola IS410", NU, 0, 0, 293.15, 0.15, 0.2},
    {10448, "Isola IS410", K, 0, -1, 293.15, 0.004, 0.3},
    {10448, "Isola IS410", MTE, 0, 0, 300, 1.3e-5, 0.25},
    {10448, "Isola IS410", MTE, 0, 2, 300, 4.5e-5, 0.25},
    // 50 ppm/K to Tg (180 C), 250 above it: 1.55 % at 210 C.
    {10448, "Isola IS410", DLL, 0, 2, 483.16, 0.0155, 0.2},
    {10448, "Isola IS410", DK, 0, 0, 1e8, 4.2, 0.12},
    {10448, "Isola IS410", DK, 0, 0, 1e10, 4.1, 0.12},
    {10448, "Isola IS410", DF, 0, 0, 1e10, 0.019, 0.4},
    {10449, "Isola IS415", FS, 0, 0, 293.15, 500, 0.2},
    {10449, "Isola IS415", UTS, 0, 0, 293.15, 360, 0.2},
    {10449, "Isola IS415", E, 0, 0, 293.15, 23, 0.15},
    {10449, "Isola IS415", E, 0, 1, 293.15, 21, 0.15},
    {10449, "Isola IS415", NU, 0, 0, 293.15, 0.15, 0.2},
    {10449, "Isola IS415", K, 0, -1, 293.15, 0.004, 0.3},
    {10449, "Isola IS415", MTE, 0, 1, 300, 1.3e-5, 0.25},
    {10449, "Isola IS415", MTE, 0, 2, 300, 4.5e-5, 0.25},
    // 50 ppm/K to Tg (200 C), 250 above it: 1.65 % at 230 C.
    {10449, "Isola IS415", DLL, 0, 2, 503.16, 0.0165, 0.2},
    {10449, "Isola IS415", DK, 0, 0, 1e8, 4.2, 0.12},
    {10449, "Isola IS415", DK, 0, 0, 1e10, 4.1, 0.12},
    {10449, "Isola IS415", DF, 0, 0, 1e10, 0.019, 0.4},
    {10450, "Isola IS420", FS, 0, 0, 293.15, 500, 0.2},
    {10450, "Isola IS420", FS, 0, 1, 293.15, 430, 0.2},
    {10450, "Isola IS420", K, 0, -1, 293.15, 0.004, 0.3},
    {10450, "Isola IS420", MTE, 0, 1, 300, 1.3e-5, 0.25},
    {10450, "Isola IS420", MTE, 0, 2, 300, 4.5e-5, 0.25},
    // 50 ppm/K to Tg (170 C), 250 above it: 1.5 % at 200 C.
    {10450, "Isola IS420", DLL, 0, 2, 473.16, 0.015, 0.2},
    {10450, "Isola IS420", DK, 0, 0, 1e8, 4.2, 0.12},
    {10450, "Isola IS420", DK, 0, 0, 1e10, 4.1, 0.12},
    {10450, "Isola IS420", DF, 0, 0, 1e10, 0.019, 0.4},
    {10451, "Isola IS550H", FS, 0, 0, 293.15, 500, 0.2},
    {10451, "Isola IS550H", UTS, 0, 0, 293.15, 360, 0.2, S},
    {10451, "Isola IS550H", K, 0, -1, 293.15, 0.006, 0.25},
    {10451, "Isola IS550H", MTE, 0, 0, 300, 1.3e-5, 0.25},
    {10451, "Isola IS550H", MTE, 0, 2, 300, 4.5e-5, 0.25},
    // Filled halogen-free: 40 ppm/K to Tg (200 C), 220 above it: 1.38 % at
    // 230 C.
    {10451, "Isola IS550H", DLL, 0, 2, 503.16, 0.0138, 0.2},
    {10451, "Isola IS550H", DK, 0, 0, 2e9, 4.3, 0.12},
    {10451, "Isola IS550H", DK, 0, 0, 1e10, 4.1, 0.12},
    {10451, "Isola IS550H", DF, 0, 0, 1e10, 0.019, 0.4},
};

// Glass-cloth epoxy laminates of low permittivity for radio and microwave
// boards (makers' tables and the handbooks of printed-circuit materials):
// flexural strength 200 to 300 MPa, tensile strength about 200 MPa,
// flexural modulus about 18 GPa, in-plane Poisson's ratio about 0.13,
// conductivity 0.3 to 0.55 W/(m K), in-plane expansion 12 to 20 ppm/K, Z
// expansion about 45 ppm/K below Tg and about 200 above it (1.4 % from 20
// C to 30 C above a Tg of 200 C), relative permittivity 3.0 to 3.5 and
// dissipation factor 0.002 to 0.004 at 10 GHz.
const Case P20[] = {
    {10452, "Isola IS680", FS, 0, 0, 293.15, 250, 0.25},
    {10452, "Isola IS680", UTS, 0, 0, 293.15, 200, 0.25},
    {10452, "Isola IS680", E, 0, 0, 293.15, 18, 0.2},
    {10452, "Isola IS680", NU, 0, 0, 293.15, 0.13, 0.2},
    {10452, "Isola IS680", K, 0, -1, 293.15, 0.0035, 0.25},
    {10452, "Isola IS680", MTE, 0, 0, 300, 1.4e-5, 0.25},
    {10452, "Isola IS680", MTE, 0, 2, 300, 4.5e-5, 0.25},
    {10452, "Isola IS680", DLL, 0, 2, 503.16, 0.0141, 0.2},
    {11902, "Isola IS680-300", MTE, 0, 0, 480, 1.4e-5, 0.25},
    {11902, "Isola IS680-300", DK, 0, 0, 1e10, 3.2, 0.15},
    {11902, "Isola IS680-300", DF, 0, 0, 1e10, 0.003, 0.4},
    {10453, "Isola IS680 AG", K, 0, 2, 293.15, 0.0045, 0.25},
    {10453, "Isola IS680 AG", UTS, 0, 1, 293.15, 190, 0.25},
    {11903, "Isola IS680 AG338", FS, 0, 0, 293.15, 280, 0.25},
    {11903, "Isola IS680 AG338", MTE, 0, 0, 300, 1.6e-5, 0.25},
    {11903, "Isola IS680 AG338", DLL, 0, 2, 503.16, 0.0141, 0.2},
    {11903, "Isola IS680 AG338", DK, 0, 0, 1e10, 3.2, 0.15},
    {11903, "Isola IS680 AG338", DF, 0, 0, 1e10, 0.003, 0.4},
};

// The AG grades as the IS680 above.  FR402 and FR406 as the FR-4
// laminates above; the FR402's Tg of 140 C: 50 ppm/K to Tg, 250 above it,
// 1.35 % at 170 C; the FR406's (170 C) 1.5 % at 200 C.  Permittivity 4.4
// to 4.8 at 100 MHz and about 4.3 at 1 GHz for the FR402's higher resin
// content.
const Case P21[] = {
    {10471, "Isola IS680 AG345", FS, 0, 0, 293.15, 280, 0.25},
    {10471, "Isola IS680 AG345", E, 0, 0, 293.15, 18, 0.2},
    {10471, "Isola IS680 AG345", K, 0, -1, 293.15, 0.0035, 0.25},
    {10471, "Isola IS680 AG345", MTE, 0, 2, 300, 4.5e-5, 0.25},
    {10471, "Isola IS680 AG345", DLL, 0, 2, 503.16, 0.0141, 0.2},
    {10471, "Isola IS680 AG345", DK, 0, 0, 1e10, 3.2, 0.15},
    {10471, "Isola IS680 AG345", DF, 0, 0, 1e10, 0.003, 0.4},
    {11904, "Isola IS680 AG348", UTS, 0, 0, 293.15, 200, 0.25},
    {11904, "Isola IS680 AG348", K, 0, 2, 293.15, 0.0045, 0.25},
    {11904, "Isola IS680 AG348", MTE, 0, 0, 300, 1.4e-5, 0.25},
    {10458, "Isola FR402", FS, 0, 0, 293.15, 550, 0.2},
    {10458, "Isola FR402", UTS, 0, 0, 293.15, 360, 0.2},
    {10458, "Isola FR402", E, 0, 0, 293.15, 23, 0.15},
    {10458, "Isola FR402", K, 0, -1, 293.15, 0.004, 0.3},
    {10458, "Isola FR402", MTE, 0, 0, 300, 1.3e-5, 0.25},
    {10458, "Isola FR402", MTE, 0, 2, 300, 4.5e-5, 0.25},
    {10458, "Isola FR402", DLL, 0, 2, 443.16, 0.0135, 0.2},
    {10458, "Isola FR402", DK, 0, 0, 1e8, 4.6, 0.1},
    {10458, "Isola FR402", DK, 0, 0, 1e9, 4.3, 0.1},
    {10458, "Isola FR402", DF, 0, 0, 1e9, 0.019, 0.4},
    {10459, "Isola FR406", FS, 0, 0, 293.15, 550, 0.2},
    {10459, "Isola FR406", UTS, 0, 0, 293.15, 360, 0.25},
    {10459, "Isola FR406", E, 0, 0, 293.15, 23, 0.15},
    {10459, "Isola FR406", NU, 0, 0, 293.15, 0.15, 0.3},
    {10459, "Isola FR406", K, 0, 2, 293.15, 0.0035, 0.25},
    {10459, "Isola FR406", MTE, 0, 1, 300, 1.3e-5, 0.25},
    {10459, "Isola FR406", MTE, 0, 2, 300, 5.0e-5, 0.25},
    {10459, "Isola FR406", DLL, 0, 2, 473.16, 0.015, 0.2},
    {10459, "Isola FR406", DK, 0, 0, 1e8, 4.2, 0.12},
    {10459, "Isola FR406", DK, 0, 0, 1e10, 4.1, 0.12},
    {10459, "Isola FR406", DF, 0, 0, 1e10, 0.019, 0.4},
};

// FR408 and FR408HR as the FR-4 laminates above (Tg 180 and 190 C).
// Glass-cloth polyimide laminates: flexural strength about 500 MPa,
// tensile strength about 350 MPa, flexural modulus about 24 GPa,
// conductivity about 0.35 W/(m K), in-plane expansion 12 to 15 ppm/K, Z
// expansion 50 to 60 ppm/K below Tg (1.1 to 1.3 % at 240 C), relative
// permittivity 3.7 to 4.2 and dissipation factor 0.010 to 0.020 from 100
// MHz to 10 GHz.
const Case P22[] = {
    {10460, "Isola FR408", FS, 0, 0, 293.15, 500, 0.2},
    {10460, "Isola FR408", UTS, 0, 0, 293.15, 360, 0.2},
    {10460, "Isola FR408", E, 0, 0, 293.15, 23, 0.15},
    {10460, "Isola FR408", NU, 0, 1, 293.15, 0.15, 0.2},
    {10460, "Isola FR408", K, 0, -1, 293.15, 0.004, 0.3},
    {10460, "Isola FR408", MTE, 0, 0, 300, 1.3e-5, 0.25},
    {10460, "Isola FR408", MTE, 0, 2, 300, 5.0e-5, 0.25},
    // 50 ppm/K to Tg (180 C), 250 above it: 1.55 % at 210 C.
    {10460, "Isola FR408", DLL, 0, 2, 483.16, 0.0155, 0.2},
    {10460, "Isola FR408", DK, 0, 0, 1e8, 4.2, 0.15},
    {10460, "Isola FR408", DK, 0, 0, 1e10, 4.1, 0.12},
    {10460, "Isola FR408", DF, 0, 0, 1e10, 0.019, 0.4},
    {10461, "Isola FR408HR", FS, 0, 0, 293.15, 500, 0.2},
    {10461, "Isola FR408HR", E, 0, 1, 293.15, 21, 0.15},
    {10461, "Isola FR408HR", NU, 0, 0, 293.15, 0.15, 0.2},
    {10461, "Isola FR408HR", MTE, 0, 1, 300, 1.3e-5, 0.25},
    // 50 ppm/K to Tg (190 C), 250 above it: 1.6 % at 220 C.
    {10461, "Isola FR408HR", DLL, 0, 2, 493.16, 0.016, 0.2},
    {10461, "Isola FR408HR", DK, 0, 0, 1e10, 4.1, 0.12},
    {10462, "Isola P25N", FS, 0, 0, 293.15, 500, 0.2},
    {10462, "Isola P25N", UTS, 0, 0, 293.15, 350, 0.2},
    {10462, "Isola P25N", K, 0, -1, 293.15, 0.0035, 0.2},
    {10462, "Isola P25N", MTE, 0, 0, 300, 1.3e-5, 0.2},
    {10462, "Isola P25N", MTE, 0, 2, 500, 5.5e-5, 0.2},
    {10462, "Isola P25N", DLL, 0, 2, 513.16, 0.012, 0.2},
    {10462, "Isola P25N", DK, 0, 0, 1e9, 3.9, 0.12},
    {10462, "Isola P25N", DF, 0, 0, 2e9, 0.016, 0.4},
    {10463, "Isola P95/P25", FS, 0, 1, 293.15, 450, 0.2},
    {10463, "Isola P95/P25", UTS, 0, 0, 293.15, 350, 0.2},
    {10463, "Isola P95/P25", E, 0, 0, 293.15, 24, 0.15},
    {10463, "Isola P95/P25", NU, 0, 0, 293.15, 0.17, 0.2},
    {10463, "Isola P95/P25", MTE, 0, 1, 500, 1.4e-5, 0.2},
    {10463, "Isola P95/P25", DLL, 0, 2, 523.16, 0.0125, 0.2},
    {10463, "Isola P95/P25", DK, 0, 0, 1e9, 3.9, 0.12},
    {10463, "Isola P95/P25", DF, 0, 0, 1e10, 0.016, 0.4},
    // The length direction's 58.7 ksi, below the cross direction's: the
    // sheet's own.
    {10463, "Isola P95/P25", FS, 0, 0, 293.15, 500, 0.15, S},
};

// The P96/P26 as the polyimides above; I-Speed and I-Tera MT40 as the
// FR-4 laminates above, but low-loss resins: relative permittivity 3.4 to
// 3.7 and dissipation factor 0.003 to 0.007 at GHz frequencies.  The
// I-Tera MT40's Poisson's ratios (0.234 and 0.222) stand above glass
// laminates generally (0.12 to 0.18): the sheet's own.
const Case P23[] = {
    {10464, "Isola P96/P26", FS, 0, 0, 293.15, 500, 0.2},
    {10464, "Isola P96/P26", E, 0, 0, 293.15, 24, 0.15},
    {10464, "Isola P96/P26", MTE, 0, 2, 500, 5.5e-5, 0.2},
    {10464, "Isola P96/P26", DLL, 0, 2, 523.16, 0.0125, 0.2},
    {10464, "Isola P96/P26", DK, 0, 0, 1e9, 3.9, 0.12},
    {10465, "Isola I-Speed", FS, 0, 0, 293.15, 450, 0.2},
    {10465, "Isola I-Speed", UTS, 0, 0, 293.15, 330, 0.2},
    {10465, "Isola I-Speed", E, 0, 0, 293.15, 21, 0.15},
    {10465, "Isola I-Speed", K, 0, -1, 293.15, 0.004, 0.3},
    {10465, "Isola I-Speed", MTE, 0, 0, 300, 1.4e-5, 0.25},
    // 55 ppm/K to Tg (180 C), 230 above it: 1.6 % at 210 C.
    {10465, "Isola I-Speed", DLL, 0, 2, 483.16, 0.016, 0.2},
    {10465, "Isola I-Speed", DK, 0, 0, 1e10, 3.6, 0.1},
    {10465, "Isola I-Speed", DF, 0, 0, 1e10, 0.005, 0.5},
    {10466, "Isola I-Tera MT40", FS, 0, 0, 293.15, 450, 0.2},
    {10466, "Isola I-Tera MT40", E, 0, 0, 293.15, 21, 0.15},
    {10466, "Isola I-Tera MT40", MTE, 0, 0, 300, 1.3e-5, 0.25},
    // 55 ppm/K to Tg (205 C), 290 above it: 2.0 % at 235 C.
    {10466, "Isola I-Tera MT40", DLL, 0, 2, 508.16, 0.019, 0.2},
    {10466, "Isola I-Tera MT40", DK, 0, 0, 1e10, 3.5, 0.1},
    {10466, "Isola I-Tera MT40", DF, 0, 0, 1e10, 0.0035, 0.5},
    {10466, "Isola I-Tera MT40", NU, 0, 0, 293.15, 0.15, 0.2, S},
    {10467, "Isola I-Tera MT40 (RF/MW)", NU, 0, 1, 293.15, 0.15, 0.2, S},
};

// TerraGreen and Tachyon 100G: halogen-free and very low-loss resins on
// glass cloth, flexural strength 300 to 550 MPa, tensile strength 200 to
// 300 MPa, modulus 17 to 22 GPa, Poisson's ratio 0.12 to 0.18,
// conductivity about 0.4 W/(m K), in-plane expansion 12 to 16 ppm/K;
// relative permittivity 3.4 to 3.6 (TerraGreen) and 3.0 to 3.2 (Tachyon)
// and dissipation factor 0.003 to 0.006 and about 0.002 at 10 GHz.  DE104
// as the FR-4 laminates above, Tg 135 C: 60 ppm/K to Tg, 250 above it,
// 1.44 % at 165 C; relative permittivity about 4.4 at 100 MHz.  The
// TerraGreen's Poisson's ratios along (0.283 and 0.238) and the
// radio-frequency grade's conductivity (0.63 W/(m K), twice the
// laminate's) are the sheets' own.
const Case P24[] = {
    {10468, "Isola TerraGreen", FS, 0, 0, 293.15, 450, 0.2},
    {10468, "Isola TerraGreen", UTS, 0, 0, 293.15, 300, 0.2},
    {10468, "Isola TerraGreen", E, 0, 0, 293.15, 21, 0.15},
    {10468, "Isola TerraGreen", K, 0, -1, 293.15, 0.004, 0.25},
    {10468, "Isola TerraGreen", MTE, 0, 0, 300, 1.4e-5, 0.25},
    {10468, "Isola TerraGreen", DK, 0, 0, 1e10, 3.5, 0.1},
    {10468, "Isola TerraGreen", DF, 0, 0, 1e10, 0.0045, 0.5},
    {10469, "Isola TerraGreen (RF/MW)", MTE, 0, 1, 450, 1.4e-5, 0.25},
    {10469, "Isola TerraGreen (RF/MW)", DK, 0, 0, 1e10, 3.5, 0.1},
    {10469, "Isola TerraGreen (RF/MW)", DF, 0, 0, 1e10, 0.0045, 0.5},
    {10470, "Isola Tachyon 100G", FS, 0, 0, 293.15, 350, 0.25},
    {10470, "Isola Tachyon 100G", UTS, 0, 0, 293.15, 250, 0.25},
    {10470, "Isola Tachyon 100G", E, 0, 0, 293.15, 18, 0.15},
    {10470, "Isola Tachyon 100G", NU, 0, 0, 293.15, 0.15, 0.2},
    {10470, "Isola Tachyon 100G", K, 0, -1, 293.15, 0.004, 0.25},
    {10470, "Isola Tachyon 100G", MTE, 0, 0, 300, 1.4e-5, 0.25},
    {10470, "Isola Tachyon 100G", MTE, 0, 2, 300, 4.5e-5, 0.25},
    // 45 ppm/K to Tg (220 C), 250 above it: 1.65 % at 250 C.
    {10470, "Isola Tachyon 100G", DLL, 0, 2, 523.16, 0.0165, 0.2},
    {10470, "Isola Tachyon 100G", DK, 0, 0, 1e10, 3.1, 0.1},
    {10470, "Isola Tachyon 100G", DF, 0, 0, 1e10, 0.0025, 0.4},
    {10454, "Isola DE104", FS, 0, 0, 293.15, 500, 0.2},
    {10454, "Isola DE104", UTS, 0, 0, 293.15, 360, 0.2},
    {10454, "Isola DE104", K, 0, -1, 293.15, 0.004, 0.3},
    {10454, "Isola DE104", MTE, 0, 1, 300, 1.3e-5, 0.25},
    {10454, "Isola DE104", MTE, 0, 2, 300, 6.0e-5, 0.25},
    {10454, "Isola DE104", DLL, 0, 2, 438.16, 0.0144, 0.2},
    {10454, "Isola DE104", DK, 0, 0, 1e8, 4.4, 0.1},
    {10454, "Isola DE104", DK, 0, 0, 5e9, 4.2, 0.1},
    {10454, "Isola DE104", DF, 0, 0, 2e9, 0.02, 0.4},
    {10468, "Isola TerraGreen", NU, 0, 0, 293.15, 0.15, 0.2, S},
    {10469, "Isola TerraGreen (RF/MW)", NU, 0, 0, 293.15, 0.15, 0.2, S},
    {10469, "Isola TerraGreen (RF/MW)", K, 0, -1, 293.15, 0.004, 0.3, S},
};

// G200: BT-epoxy on glass cloth, flexural strength about 550 MPa,
// modulus about 23 GPa, conductivity about 0.4 W/(m K), Z expansion about
// 50 ppm/K below Tg and 250 above it (1.55 % at 210 C), relative
// permittivity 3.9 to 4.2 at 100 MHz and dissipation factor 0.010 to 0.015
// at 1 GHz.  Astra MT77 as the low-loss laminates above, permittivity 3.0
// to 3.2 and dissipation factor 0.0015 to 0.003 at GHz frequencies.  A11,
// a prepreg of 65 to 76 % resin: conductivity about 0.25 W/(m K), in-plane
// expansion about 19 ppm/K and Z about 80.
const Case P25[] = {
    {10455, "Isola G200", FS, 0, 0, 293.15, 550, 0.2},
    {10455, "Isola G200", UTS, 0, 0, 293.15, 360, 0.2},
    {10455, "Isola G200", E, 0, 0, 293.15, 23, 0.15},
    {10455, "Isola G200", NU, 0, 1, 293.15, 0.15, 0.2},
    {10455, "Isola G200", K, 0, -1, 293.15, 0.004, 0.25},
    {10455, "Isola G200", MTE, 0, 0, 300, 1.3e-5, 0.25},
    {10455, "Isola G200", MTE, 0, 2, 300, 5.0e-5, 0.25},
    {10455, "Isola G200", DLL, 0, 2, 483.16, 0.0155, 0.2},
    {10455, "Isola G200", DK, 0, 0, 1e8, 4.0, 0.1},
    {10455, "Isola G200", DF, 0, 0, 1e9, 0.013, 0.3},
    {10456, "Isola Astra MT77", FS, 0, 0, 293.15, 350, 0.25},
    {10456, "Isola Astra MT77", UTS, 0, 0, 293.15, 250, 0.25},
    {10456, "Isola Astra MT77", NU, 0, 0, 293.15, 0.15, 0.25},
    {10456, "Isola Astra MT77", K, 0, -1, 293.15, 0.004, 0.25},
    {10456, "Isola Astra MT77", MTE, 0, 0, 300, 1.4e-5, 0.25},
    {10456, "Isola Astra MT77", MTE, 0, 2, 300, 5.0e-5, 0.25},
    {10456, "Isola Astra MT77", DK, 0, 0, 1e10, 3.1, 0.1},
    {10456, "Isola Astra MT77", DF, 0, 0, 1e10, 0.002, 0.4},
    {10457, "Isola A11", K, 0, -1, 293.15, 0.0025, 0.25},
    {10457, "Isola A11", MTE, 0, 0, 300, 1.9e-5, 0.25},
    {10457, "Isola A11", MTE, 0, 2, 350, 8.0e-5, 0.25},
};

// MEGTRON 2, a glass-cloth laminate of FR-4 class: in-plane expansion 12
// to 16 ppm/K, Z expansion 35 to 50 ppm/K below Tg; relative permittivity
// 4.2 to 4.6 and dissipation factor 0.008 to 0.015 at 1 MHz to 1 GHz for
// 45 to 55 % resin, 3.8 to 4.0 at 70 %; 4.0 to 4.4 at 2 to 10 GHz.
const Case P26[] = {
    {10472, "MEGTRON 2 laminate R-1577", MTE, 0, 0, 300, 1.4e-5, 0.2},
    {10472, "MEGTRON 2 laminate R-1577", MTE, 0, 2, 300, 4.0e-5, 0.2},
    {10473, "MEGTRON 2 laminate R-1577E", MTE, 0, 0, 300, 4.0e-5, 0.2},
    {10472, "MEGTRON 2 laminate R-1577", DK, 0, 0, 1e8, 3.9, 0.05},
    {10472, "MEGTRON 2 laminate R-1577", DK, 5, 0, 1e6, 4.5, 0.1},
    {10472, "MEGTRON 2 laminate R-1577", DK, 8, 1, 1e9, 4.3, 0.1},
    {10472, "MEGTRON 2 laminate R-1577", DK, 24, 1, 1e10, 4.2, 0.1},
    {10472, "MEGTRON 2 laminate R-1577", DF, 8, 1, 1e9, 0.01, 0.3},
    {10472, "MEGTRON 2 laminate R-1577", DF, 26, 0, 1e10, 0.011, 0.3},
};

// MEGTRON 4, a low-loss glass-cloth laminate: in-plane expansion 12 to 16
// ppm/K, Z expansion 30 to 45 ppm/K below Tg; relative permittivity 3.4 to
// 3.9 and dissipation factor 0.004 to 0.008 from 1 MHz to 10 GHz.
const Case P27[] = {
    {10474, "MEGTRON 4 laminate R-5725", MTE, 0, 0, 300, 1.4e-5, 0.2},
    {10474, "MEGTRON 4 laminate R-5725", MTE, 0, 2, 300, 3.8e-5, 0.2},
    {10474, "MEGTRON 4 laminate R-5725", DK, 49, 0, 1e6, 3.8, 0.1},
    {10474, "MEGTRON 4 laminate R-5725", DK, 49, 0, 1e10, 3.7, 0.1},
    {10474, "MEGTRON 4 laminate R-5725", DK, 12, 0, 1e9, 3.9, 0.12},
    {10474, "MEGTRON 4 laminate R-5725", DF, 49, 0, 1e10, 0.0065, 0.3},
    {10474, "MEGTRON 4 laminate R-5725", DF, 31, 4, 1e10, 0.0075, 0.3},
};

}  // namespace

TEST(CircuitBoardsSubstratesP19_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(39, cb19::classFamily(19).expectAgreeingUnsourced(P19));
  EXPECT_EQ(18, cb19::classFamily(20).expectAgreeingUnsourced(P20));
  EXPECT_EQ(31, cb19::classFamily(21).expectAgreeingUnsourced(P21));
  EXPECT_EQ(33, cb19::classFamily(22).expectAgreeingUnsourced(P22));
  EXPECT_EQ(19, cb19::classFamily(23).expectAgreeingUnsourced(P23));
  EXPECT_EQ(29, cb19::classFamily(24).expectAgreeingUnsourced(P24));
  EXPECT_EQ(21, cb19::classFamily(25).expectAgreeingUnsourced(P25));
  EXPECT_EQ(9, cb19::classFamily(26).expectAgreeingUnsourced(P26));
  EXPECT_EQ(7, cb19::classFamily(27).expectAgreeingUnsourced(P27));
}

TEST(CircuitBoardsSubstratesP19_HandbookValues, TheSourcesOwnDeviations) {
  cb19::classFamily(19).expectSourcesOwnOf(P19);
  cb19::classFamily(22).expectSourcesOwnOf(P22);
  cb19::classFamily(23).expectSourcesOwnOf(P23);
  cb19::classFamily(24).expectSourcesOwnOf(P24);
}

// dL/L and the mean coefficients rise (the Z mean coefficient above the
// glass transition a quadratic rising to its end), the permittivity falls
// with frequency and the dissipation factor rises, all above zero: 12
// dL/L, 12 mean coefficients, 8 coefficients, 4 permittivities and 3
// dissipation factors.  The IS415's dissipation factor is the sheet's own
// course through its values: 0.0131 at 1 GHz, 0.0120 at 2 GHz and 0.0125
// at 10 GHz; it is left out.
TEST(CircuitBoardsSubstratesP19_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(12 + 12 + 8 + 4 + 3,
            PolymerGradesTest::expectCurveTrends(
                cb19::classFamily(19),
                {{DLL, false, false}, {MTE, false, true}, {CTE, false, true}, {DK, true, true}, {DF, false, true}},
                {{10449, DF, 0, 0}}));
}

// P20: 12 dL/L, 12 mean coefficients (the IS680-300's X and Y quadratic
// above Tg rising too), 6 coefficients and 2 each of the constant
// permittivities and dissipation factors.
TEST(CircuitBoardsSubstratesP19_HandbookValues, IS680CurvesRunTheRightWay) {
  EXPECT_EQ(12 + 12 + 6 + 2 + 2,
            PolymerGradesTest::expectCurveTrends(
                cb19::classFamily(20),
                {{DLL, false, false}, {MTE, false, true}, {CTE, false, true}, {DK, true, true}, {DF, false, true}}));
}

// P21: 12 dL/L, 12 mean coefficients, 8 coefficients (none in Z), 3
// permittivities and 3 dissipation factors.  FR402's dissipation factor
// falls from 0.016 at 100 MHz to 0.015 at 500 MHz and stays there, the
// sheet's own course; it is left out and checked falling instead.
TEST(CircuitBoardsSubstratesP19_HandbookValues, AG345ToFR406CurvesRunTheRightWay) {
  const HandbookCheck::Family& family = cb19::classFamily(21);
  EXPECT_EQ(12 + 12 + 8 + 3 + 2,
            PolymerGradesTest::expectCurveTrends(
                family, {{DLL, false, false}, {MTE, false, true}, {CTE, false, true}, {DK, true, true}, {DF, false, true}},
                {{10458, DF, 0, 0}}));
  EXPECT_EQ(1, PolymerGradesTest::expectCurveTrends(family, {{DF, true, true}},
                                                    {{10471, DF, 0, 0}, {10459, DF, 0, 0}}));
}

// P22: 12 dL/L, 12 mean coefficients, 10 coefficients (the polyimides'
// Z too), 3 permittivities and 2 dissipation factors.  The sheets' own
// courses are left out: FR408's dissipation factor, 0.0127 at 5 GHz and
// 0.0125 at 10 GHz; FR408HR's permittivity, 3.64 at 5 GHz and 3.65 at 10
// GHz, and its dissipation factor, highest (0.0098) near 6.5 GHz and
// 0.0095 at 10 GHz.
TEST(CircuitBoardsSubstratesP19_HandbookValues, FR408ToP95CurvesRunTheRightWay) {
  EXPECT_EQ(12 + 12 + 10 + 3 + 2,
            PolymerGradesTest::expectCurveTrends(
                cb19::classFamily(22),
                {{DLL, false, false}, {MTE, false, true}, {CTE, false, true}, {DK, true, true}, {DF, false, true}},
                {{10460, DF, 0, 0}, {10461, DK, 0, 0}, {10461, DF, 0, 0}}));
}

// P23: 12 dL/L, 12 mean coefficients, 9 coefficients, 3 permittivities
// and 3 dissipation factors, all rising or falling as they should.
TEST(CircuitBoardsSubstratesP19_HandbookValues, P96ToITeraCurvesRunTheRightWay) {
  EXPECT_EQ(12 + 12 + 9 + 3 + 3,
            PolymerGradesTest::expectCurveTrends(
                cb19::classFamily(23),
                {{DLL, false, false}, {MTE, false, true}, {CTE, false, true}, {DK, true, true}, {DF, false, true}}));
}

// P24: 10 dL/L, 10 mean coefficients, 8 coefficients, 4 permittivities
// and 4 dissipation factors.
TEST(CircuitBoardsSubstratesP19_HandbookValues, TerraGreenToDE104CurvesRunTheRightWay) {
  EXPECT_EQ(10 + 10 + 8 + 4 + 4,
            PolymerGradesTest::expectCurveTrends(
                cb19::classFamily(24),
                {{DLL, false, false}, {MTE, false, true}, {CTE, false, true}, {DK, true, true}, {DF, false, true}}));
}

// P25: 9 dL/L, 9 mean coefficients, 7 coefficients, 2 permittivities and
// the Astra MT77's dissipation factor.  G200's dissipation factor, a
// quadratic in ln of the frequency, falls to 0.0141 near 1 GHz and rises
// to 0.0150 at 10 GHz through the sheet's values: the sheet's own course,
// left out.
TEST(CircuitBoardsSubstratesP19_HandbookValues, G200ToA11CurvesRunTheRightWay) {
  EXPECT_EQ(9 + 9 + 7 + 2 + 1,
            PolymerGradesTest::expectCurveTrends(
                cb19::classFamily(25),
                {{DLL, false, false}, {MTE, false, true}, {CTE, false, true}, {DK, true, true}, {DF, false, true}},
                {{10455, DF, 0, 0}}));
}

// P26: 4 dL/L, 4 mean coefficients, 2 coefficients, and every one of the
// 45 permittivities falling and 45 dissipation factors rising with
// frequency (the averages among them).
TEST(CircuitBoardsSubstratesP19_HandbookValues, Megtron2CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 4 + 2 + 45 + 45,
            PolymerGradesTest::expectCurveTrends(
                cb19::classFamily(26),
                {{DLL, false, false}, {MTE, false, true}, {CTE, false, true}, {DK, true, true}, {DF, false, true}}));
}

// P27: 3 dL/L, 3 mean coefficients, 2 coefficients, and every one of the
// 75 permittivities falling and 75 dissipation factors rising with
// frequency (the averages among them).
TEST(CircuitBoardsSubstratesP19_HandbookValues, Megtron4CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 3 + 2 + 75 + 75,
            PolymerGradesTest::expectCurveTrends(
                cb19::classFamily(27),
                {{DLL, false, false}, {MTE, false, true}, {CTE, false, true}, {DK, true, true}, {DF, false, true}}));
}
