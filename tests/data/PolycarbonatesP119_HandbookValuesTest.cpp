// The Makrolon classes from zDefinePolycarbonatesP119 on against
// well-established handbook values of polycarbonate: room temperature and
// one elevated temperature, the sheets' own deviations, and every curve
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/PolycarbonatesP119_Support.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;
using PolycarbonatesTest::lineHandbook;

// The properties the cases name beyond the shared shorthand.
using PC = DefinePropNames;
constexpr int DK = PC::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = PC::DISSIPATION_FACTOR,
              EL = PC::PERCENT_ELONGATION, ETA = PC::APPARENT_VISCOSITY, FM = PC::FLEXURAL_MODULUS,
              RIT = PC::REFRACTIVE_INDEX_VS_T, RIW = PC::REFRACTIVE_INDEX_VS_WL, SS = PC::ENG_STRESS_ENG_STRAIN,
              TR = PC::TRANSMISSION_VS_WL, SV = PC::SPECIFIC_VOLUME;

// The handbook values the cases hold, by kind of grade.
// - Unfilled bisphenol-A polycarbonate, its flame-retardant grades a
//   little denser: density 1.20 g/cm3 (1.19 at 55 C, as it expands by
//   6.5-7e-5 1/K); tensile and flexural modulus 2.3-2.4 GPa; yield 60-70
//   MPa at 23 C and 45-50 MPa at 80 C, reached at about 6 % strain;
//   thermal conductivity 0.19-0.21 W/m-K; permittivity 2.9-3.0 at 100 Hz
//   and a dissipation factor near 0.009 at 1 MHz; refractive index
//   1.584-1.586 (589 nm, 23 C); 0.89-0.91 of visible light through a clear
//   1 mm piece; the solid's specific volume the reciprocal of its density.
// - Glass-fibre-reinforced grades: 1.25-1.27 g/cm3 with 10 % fibre and
//   1.34-1.35 with 20 %, 1.42-1.43 with 30 %, a 5 % structural-foam grade
//   1.23 as moulded; E 3.5-4 GPa with 10 %, 5.5-6 GPa with 20 %, which
//   breaks at 90-110 MPa, and 7-8 GPa with 30 %, which breaks at 115-135
//   MPa; 22-40e-6 1/K along the flow; permittivity 3.1-3.3.
const Case CASES[] = {
    {13678, "Makrolon FR6002", RHO, 0, -1, 293.15, 1.20, 0.01},
    {13678, "Makrolon FR6002", E, 0, 0, 293.15, 2.35, 0.05},
    {13678, "Makrolon FR6002", YS, 0, 0, 293.15, 65, 0.08},
    {13678, "Makrolon FR6002", EL, 0, 1, 293.15, 6.0, 0.1},
    {13678, "Makrolon FR6002", DK, 0, 0, 100, 3.0, 0.05},
    {13678, "Makrolon FR6002", DF, 0, 0, 1e6, 0.009, 0.1},
    {13874, "Makrolon FR6005", RHO, 0, -1, 293, 1.20, 0.01},
    {13874, "Makrolon FR6005", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13874, "Makrolon FR6005", E, 0, 0, 293.15, 2.35, 0.05},
    {13874, "Makrolon FR6005", FM, 0, 0, 293.15, 2.35, 0.05},
    {13874, "Makrolon FR6005", YS, 0, 0, 293.15, 65, 0.08},
    {13874, "Makrolon FR6005", MTE, 0, 2, 310, 6.7e-5, 0.06},
    {13875, "Makrolon FR6005 HF", RHO, 0, -1, 293, 1.20, 0.01},
    {13875, "Makrolon FR6005 HF", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13875, "Makrolon FR6005 HF", E, 0, 0, 293.15, 2.35, 0.05},
    {13875, "Makrolon FR6005 HF", YS, 0, 0, 293.15, 65, 0.08},
    {13875, "Makrolon FR6005 HF", MTE, 0, 2, 310, 6.7e-5, 0.06},
    {13876, "Makrolon FR6005 RE", RHO, 0, -1, 293, 1.20, 0.01},
    {13876, "Makrolon FR6005 RE", E, 0, 0, 293.15, 2.35, 0.05},
    {13876, "Makrolon FR6005 RE", YS, 0, 0, 293.15, 65, 0.08},
    {13877, "Makrolon FR6020", RHO, 0, -1, 293, 1.20, 0.01},
    {13877, "Makrolon FR6020", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13877, "Makrolon FR6020", E, 0, 0, 293.15, 2.35, 0.05},
    {13877, "Makrolon FR6020", FM, 0, 0, 293.15, 2.35, 0.05},
    {13877, "Makrolon FR6020", EL, 0, 1, 293.15, 6.0, 0.1},
    {13878, "Makrolon FR6020 RE", RHO, 0, -1, 293, 1.20, 0.01},
    {13878, "Makrolon FR6020 RE", E, 0, 0, 293.15, 2.35, 0.05},
    {13879, "Makrolon FR6040", RHO, 0, -1, 293, 1.20, 0.01},
    {13879, "Makrolon FR6040", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13879, "Makrolon FR6040", FM, 0, 0, 293.15, 2.35, 0.05},
    {13879, "Makrolon FR6040", MTE, 0, 2, 310, 6.7e-5, 0.06},
    {13880, "Makrolon FR6065", RHO, 0, -1, 293, 1.20, 0.01},
    {13880, "Makrolon FR6065", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13880, "Makrolon FR6065", E, 0, 0, 293.15, 2.35, 0.05},
    {13880, "Makrolon FR6065", YS, 0, 0, 293.15, 65, 0.08},
    {13880, "Makrolon FR6065", EL, 0, 1, 293.15, 6.0, 0.1},
    {13916, "Makrolon GF8001", RHO, 0, -1, 293, 1.345, 0.02},
    {13916, "Makrolon GF8001", RHO, 0, -1, 328.16, 1.335, 0.02},
    {13916, "Makrolon GF8001", E, 0, 0, 293.15, 5.8, 0.1},
    {13916, "Makrolon GF8001", UTS, 0, 0, 293.15, 100, 0.1},
    {13916, "Makrolon GF8001", MTE, 0, 0, 310, 3.1e-5, 0.3},
    {13916, "Makrolon GF8001", DK, 0, 0, 100, 3.2, 0.05},
    {13689, "Makrolon GF9002", RHO, 0, -1, 293, 1.26, 0.02},
    {13689, "Makrolon GF9002", RHO, 0, -1, 328.16, 1.25, 0.02},
    {13689, "Makrolon GF9002", E, 0, 0, 293.15, 3.7, 0.1},
    {13689, "Makrolon GF9002", MTE, 0, 0, 310, 3.1e-5, 0.3},
    {13689, "Makrolon GF9002", DK, 0, 0, 100, 3.2, 0.05},
    {13689, "Makrolon GF9002", SV, 0, -1, 303, 0.79, 0.02},
    {13696, "Makrolon LED2045", RHO, 0, -1, 293, 1.195, 0.01},
    {13696, "Makrolon LED2045", RHO, 0, -1, 328.16, 1.185, 0.01},
    {13696, "Makrolon LED2045", K, 0, 0, 293.15, 0.0020, 0.06},
    {13696, "Makrolon LED2045", YS, 0, 0, 293.15, 65, 0.08},
    {13696, "Makrolon LED2045", RIT, 0, 0, 293.15, 1.585, 0.003},
    {13696, "Makrolon LED2045", SV, 0, -1, 303, 0.8368, 0.01},
    {13697, "Makrolon LED2245", RHO, 0, -1, 293, 1.195, 0.01},
    {13697, "Makrolon LED2245", E, 0, 0, 293.15, 2.35, 0.05},
    {13697, "Makrolon LED2245", YS, 0, 0, 296.15, 65, 0.08},
    {13697, "Makrolon LED2245", YS, 0, 0, 353.15, 47, 0.1},
    {13697, "Makrolon LED2245", EL, 0, 1, 296.15, 6.0, 0.1},
    {13697, "Makrolon LED2245", SS, 0, 3, 0.05, 63, 0.08},
    {13697, "Makrolon LED2245", RIW, 0, 0, 589.26, 1.585, 0.003},
    {13697, "Makrolon LED2245", RIT, 0, 0, 353.15, 1.575, 0.003},
    {13697, "Makrolon LED2245", TR, 0, 0, 589.26, 0.90, 0.02},
    {13697, "Makrolon LED2245", DF, 0, 0, 1e6, 0.009, 0.1},
    {13881, "Makrolon LED2245 HP", RHO, 0, -1, 293, 1.195, 0.01},
    {13881, "Makrolon LED2245 HP", RHO, 0, -1, 328.16, 1.185, 0.01},
    {13881, "Makrolon LED2245 HP", E, 0, 0, 293.15, 2.35, 0.05},
    {13881, "Makrolon LED2245 HP", YS, 0, 0, 293.15, 65, 0.08},
    {13881, "Makrolon LED2245 HP", K, 0, 0, 293.15, 0.0020, 0.06},
    {13881, "Makrolon LED2245 HP", RIT, 0, 0, 293.15, 1.585, 0.003},
    {13882, "Makrolon LED2245 RE", RHO, 0, -1, 293, 1.195, 0.01},
    {13882, "Makrolon LED2245 RE", FM, 0, 0, 293.15, 2.35, 0.05},
    {13882, "Makrolon LED2245 RE", DK, 0, 0, 100, 3.0, 0.05},
    {13917, "Makrolon LED2643", RHO, 0, -1, 293, 1.20, 0.01},
    {13917, "Makrolon LED2643", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13917, "Makrolon LED2643", E, 0, 0, 293.15, 2.35, 0.05},
    {13917, "Makrolon LED2643", RIT, 0, 0, 293.15, 1.585, 0.003},
    {13917, "Makrolon LED2643", DF, 0, 0, 1e6, 0.009, 0.1},
    {13883, "Makrolon LED5102", RHO, 0, -1, 293, 1.195, 0.01},
    {13883, "Makrolon LED5102", E, 0, 0, 293.15, 2.35, 0.05},
    {13883, "Makrolon LED5102", YS, 0, 0, 293.15, 65, 0.08},
    {13883, "Makrolon LED5102", MTE, 0, 2, 310, 6.7e-5, 0.06},
    {13695, "Makrolon LQ2647", RHO, 0, -1, 293, 1.20, 0.01},
    {13695, "Makrolon LQ2647", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13695, "Makrolon LQ2647", E, 0, 0, 293.15, 2.35, 0.05},
    {13695, "Makrolon LQ2647", YS, 0, 0, 296.15, 65, 0.08},
    {13695, "Makrolon LQ2647", YS, 0, 0, 353.15, 47, 0.1},
    {13695, "Makrolon LQ2647", SS, 0, 3, 0.05, 63, 0.08},
    {13695, "Makrolon LQ2647", SV, 0, -1, 303, 0.8333, 0.01},
    {13695, "Makrolon LQ2647", RIT, 0, 0, 293.15, 1.585, 0.003},
    {13884, "Makrolon LQ3187", RHO, 0, -1, 293, 1.195, 0.01},
    {13884, "Makrolon LQ3187", E, 0, 0, 293.15, 2.35, 0.05},
    {13884, "Makrolon LQ3187", YS, 0, 0, 293.15, 65, 0.08},
    {13884, "Makrolon LQ3187", EL, 0, 1, 293.15, 6.0, 0.1},
    {13884, "Makrolon LQ3187", K, 0, 0, 293.15, 0.0020, 0.06},
    {13884, "Makrolon LQ3187", DF, 0, 0, 1e6, 0.009, 0.1},
    {13885, "Makrolon LQ3187 RE", RHO, 0, -1, 293, 1.20, 0.01},
    {13885, "Makrolon LQ3187 RE", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13885, "Makrolon LQ3187 RE", E, 0, 0, 293.15, 2.35, 0.05},
    {13885, "Makrolon LQ3187 RE", YS, 0, 0, 293.15, 65, 0.08},
    {13885, "Makrolon LQ3187 RE", K, 0, 0, 293.15, 0.0020, 0.06},
    {13885, "Makrolon LQ3187 RE", DF, 0, 0, 1e6, 0.009, 0.1},
    {13918, "Makrolon LTG2623", RHO, 0, -1, 293, 1.20, 0.01},
    {13918, "Makrolon LTG2623", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13918, "Makrolon LTG2623", E, 0, 0, 293.15, 2.35, 0.05},
    {13918, "Makrolon LTG2623", RIT, 0, 0, 293.15, 1.585, 0.003},
    {13918, "Makrolon LTG2623", DK, 0, 0, 100, 3.0, 0.05},
    {13886, "Makrolon M204 LF", RHO, 0, -1, 293, 1.195, 0.01},
    {13886, "Makrolon M204 LF", RHO, 0, -1, 328.16, 1.185, 0.01},
    {13886, "Makrolon M204 LF", E, 0, 0, 293.15, 2.35, 0.05},
    {13886, "Makrolon M204 LF", YS, 0, 0, 293.15, 65, 0.08},
    {13886, "Makrolon M204 LF", MTE, 0, 2, 310, 6.7e-5, 0.06},
    {13887, "Makrolon M410 GF", RHO, 0, -1, 293, 1.26, 0.01},
    {13887, "Makrolon M410 GF", RHO, 0, -1, 328.16, 1.255, 0.01},
    {13887, "Makrolon M410 GF", E, 0, 0, 293.15, 3.75, 0.08},
    {13887, "Makrolon M410 GF", MTE, 0, 0, 310, 3.5e-5, 0.2},
    {13888, "Makrolon M420 GF", RHO, 0, -1, 293, 1.345, 0.01},
    {13888, "Makrolon M420 GF", RHO, 0, -1, 328.16, 1.335, 0.01},
    {13888, "Makrolon M420 GF", E, 0, 0, 293.15, 5.75, 0.05},
    {13888, "Makrolon M420 GF", YS, 0, 0, 293.15, 100, 0.1},
    {13888, "Makrolon M420 GF", MTE, 0, 0, 310, 3.1e-5, 0.3},
    {13889, "Makrolon M430 GF", RHO, 0, -1, 293, 1.42, 0.01},
    {13889, "Makrolon M430 GF", RHO, 0, -1, 328.16, 1.415, 0.01},
    {13889, "Makrolon M430 GF", E, 0, 0, 293.15, 7.7, 0.06},
    {13889, "Makrolon M430 GF", UTS, 0, 0, 293.15, 125, 0.08},
    {13889, "Makrolon M430 GF", MTE, 0, 2, 310, 3.1e-5, 0.3},
    {13890, "Makrolon M810 GF", RHO, 0, -1, 293, 1.26, 0.02},
    {13890, "Makrolon M810 GF", RHO, 0, -1, 328.16, 1.255, 0.02},
    {13890, "Makrolon M810 GF", E, 0, 0, 293.15, 3.75, 0.08},
    {13890, "Makrolon M810 GF", MTE, 0, 0, 310, 3.5e-5, 0.2},
    {13891, "Makrolon M820 GF", RHO, 0, -1, 293, 1.345, 0.01},
    {13891, "Makrolon M820 GF", RHO, 0, -1, 328.16, 1.335, 0.01},
    {13891, "Makrolon M820 GF", E, 0, 0, 293.15, 5.75, 0.05},
    {13891, "Makrolon M820 GF", YS, 0, 0, 293.15, 100, 0.1},
    {13891, "Makrolon M820 GF", MTE, 0, 2, 310, 3.1e-5, 0.3},
    {13892, "Makrolon M830 GF", RHO, 0, -1, 293, 1.42, 0.01},
    {13892, "Makrolon M830 GF", RHO, 0, -1, 328.16, 1.415, 0.01},
    {13892, "Makrolon M830 GF", E, 0, 0, 293.15, 7.7, 0.06},
    {13892, "Makrolon M830 GF", FM, 0, 0, 293.15, 7.7, 0.06},
    {13892, "Makrolon M830 GF", MTE, 0, 0, 310, 2.2e-5, 0.1},
    {13893, "Makrolon MD4810", RHO, 0, -1, 293, 1.26, 0.02},
    {13893, "Makrolon MD4810", RHO, 0, -1, 328.16, 1.25, 0.02},
    {13893, "Makrolon MD4810", MTE, 0, 0, 310, 3.5e-5, 0.2},
    {13894, "Makrolon MD4820", RHO, 0, -1, 293, 1.335, 0.01},
    {13894, "Makrolon MD4820", RHO, 0, -1, 328.16, 1.325, 0.01},
    {13894, "Makrolon MD4820", E, 0, 0, 293.15, 5.75, 0.05},
    {13894, "Makrolon MD4820", MTE, 0, 0, 310, 3.1e-5, 0.3},
    {13895, "Makrolon MD4821", RHO, 0, -1, 293, 1.335, 0.02},
    {13895, "Makrolon MD4821", RHO, 0, -1, 328.16, 1.325, 0.02},
    {13895, "Makrolon MD4821", E, 0, 0, 293.15, 5.75, 0.08},
    {13895, "Makrolon MD4821", UTS, 0, 0, 293.15, 100, 0.1},
    {13895, "Makrolon MD4821", MTE, 0, 0, 310, 3.1e-5, 0.3},
    {13896, "Makrolon MR6005 HF", RHO, 0, -1, 293, 1.20, 0.01},
    {13896, "Makrolon MR6005 HF", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13896, "Makrolon MR6005 HF", E, 0, 0, 293.15, 2.35, 0.05},
    {13896, "Makrolon MR6005 HF", YS, 0, 0, 293.15, 65, 0.08},
    {13694, "Makrolon OD2015", RHO, 0, -1, 293, 1.195, 0.01},
    {13694, "Makrolon OD2015", RHO, 0, -1, 328.16, 1.185, 0.01},
    {13694, "Makrolon OD2015", E, 0, 0, 293.15, 2.35, 0.05},
    {13694, "Makrolon OD2015", YS, 0, 0, 293.15, 65, 0.08},
    {13694, "Makrolon OD2015", K, 0, 0, 293.15, 0.0020, 0.06},
    {13694, "Makrolon OD2015", RIW, 0, 0, 589.26, 1.585, 0.003},
    {13694, "Makrolon OD2015", TR, 0, 0, 589.26, 0.90, 0.02},
    {13694, "Makrolon OD2015", DK, 0, 0, 100, 3.0, 0.05},
    {13694, "Makrolon OD2015", DF, 0, 0, 1e6, 0.009, 0.1},
    {13694, "Makrolon OD2015", SV, 0, -1, 303, 0.8333, 0.01},
    {13897, "Makrolon Rx1452", RHO, 0, -1, 293, 1.20, 0.01},
    {13897, "Makrolon Rx1452", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13897, "Makrolon Rx1452", E, 0, 0, 293.15, 2.35, 0.05},
    {13897, "Makrolon Rx1452", FM, 0, 0, 293.15, 2.35, 0.05},
    {13897, "Makrolon Rx1452", YS, 0, 0, 293.15, 65, 0.08},
    {13897, "Makrolon Rx1452", EL, 0, 1, 293.15, 6.0, 0.1},
    {13897, "Makrolon Rx1452", K, 0, 0, 293.15, 0.0020, 0.06},
    {13898, "Makrolon Rx1805", RHO, 0, -1, 293, 1.20, 0.01},
    {13898, "Makrolon Rx1805", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13898, "Makrolon Rx1805", E, 0, 0, 293.15, 2.35, 0.05},
    {13898, "Makrolon Rx1805", YS, 0, 0, 296.15, 65, 0.08},
    {13898, "Makrolon Rx1805", YS, 0, 0, 353.15, 47, 0.1},
    {13898, "Makrolon Rx1805", EL, 0, 1, 296.15, 6.0, 0.1},
    {13898, "Makrolon Rx1805", SS, 0, 3, 0.05, 63, 0.08},
    {13898, "Makrolon Rx1805", SV, 0, -1, 303, 0.8333, 0.01},
    {13899, "Makrolon Rx1805 RE", RHO, 0, -1, 293, 1.20, 0.01},
    {13899, "Makrolon Rx1805 RE", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13899, "Makrolon Rx1805 RE", E, 0, 0, 293.15, 2.35, 0.05},
    {13899, "Makrolon Rx1805 RE", YS, 0, 0, 293.15, 65, 0.08},
    {13899, "Makrolon Rx1805 RE", EL, 0, 1, 293.15, 6.0, 0.1},
    {13900, "Makrolon Rx1851", RHO, 0, -1, 293, 1.20, 0.01},
    {13900, "Makrolon Rx1851", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13900, "Makrolon Rx1851", FM, 0, 0, 293.15, 2.35, 0.05},
    {13900, "Makrolon Rx1851", YS, 0, 0, 293.15, 65, 0.08},
    {13901, "Makrolon Rx2235", RHO, 0, -1, 293, 1.20, 0.01},
    {13901, "Makrolon Rx2235", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13901, "Makrolon Rx2235", E, 0, 0, 293.15, 2.35, 0.05},
    {13901, "Makrolon Rx2235", YS, 0, 0, 293.15, 65, 0.08},
    {13902, "Makrolon Rx2430", RHO, 0, -1, 293, 1.20, 0.01},
    {13902, "Makrolon Rx2430", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13902, "Makrolon Rx2430", E, 0, 0, 293.15, 2.35, 0.05},
    {13902, "Makrolon Rx2430", YS, 0, 0, 293.15, 65, 0.08},
    {13902, "Makrolon Rx2430", K, 0, 0, 293.15, 0.0020, 0.06},
    {13902, "Makrolon Rx2430", SV, 0, -1, 303, 0.8333, 0.01},
    {13903, "Makrolon Rx2430 RE", RHO, 0, -1, 293, 1.20, 0.01},
    {13903, "Makrolon Rx2430 RE", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13903, "Makrolon Rx2430 RE", E, 0, 0, 293.15, 2.35, 0.05},
    {13903, "Makrolon Rx2430 RE", YS, 0, 0, 293.15, 65, 0.08},
    {13903, "Makrolon Rx2430 RE", K, 0, 0, 293.15, 0.0020, 0.06},
    {13904, "Makrolon Rx2435", RHO, 0, -1, 293, 1.20, 0.01},
    {13904, "Makrolon Rx2435", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13904, "Makrolon Rx2435", YS, 0, 0, 293.15, 65, 0.08},
    {13904, "Makrolon Rx2435", EL, 0, 1, 293.15, 6.0, 0.1},
    {13905, "Makrolon Rx2440", RHO, 0, -1, 293, 1.20, 0.01},
    {13905, "Makrolon Rx2440", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13905, "Makrolon Rx2440", FM, 0, 0, 293.15, 2.35, 0.05},
    {13905, "Makrolon Rx2440", YS, 0, 0, 293.15, 65, 0.08},
    {13906, "Makrolon Rx2530", RHO, 0, -1, 293, 1.20, 0.01},
    {13906, "Makrolon Rx2530", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13906, "Makrolon Rx2530", E, 0, 0, 293.15, 2.35, 0.05},
    {13906, "Makrolon Rx2530", YS, 0, 0, 296.15, 65, 0.08},
    {13906, "Makrolon Rx2530", YS, 0, 0, 353.15, 47, 0.1},
    {13906, "Makrolon Rx2530", EL, 0, 1, 296.15, 6.0, 0.1},
    {13906, "Makrolon Rx2530", SS, 0, 3, 0.05, 63, 0.08},
    {13906, "Makrolon Rx2530", SV, 0, -1, 303, 0.8333, 0.01},
    {13907, "Makrolon Rx2530 RE", RHO, 0, -1, 293, 1.20, 0.01},
    {13907, "Makrolon Rx2530 RE", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13907, "Makrolon Rx2530 RE", E, 0, 0, 293.15, 2.35, 0.05},
    {13907, "Makrolon Rx2530 RE", YS, 0, 0, 293.15, 65, 0.08},
    {13907, "Makrolon Rx2530 RE", K, 0, 0, 293.15, 0.0020, 0.06},
    {13908, "Makrolon Rx2635", RHO, 0, -1, 293, 1.20, 0.01},
    {13908, "Makrolon Rx2635", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13908, "Makrolon Rx2635", E, 0, 0, 293.15, 2.35, 0.05},
    {13908, "Makrolon Rx2635", YS, 0, 0, 293.15, 65, 0.08},
    {13908, "Makrolon Rx2635", EL, 0, 1, 293.15, 6.0, 0.1},
    {13909, "Makrolon Rx3440", RHO, 0, -1, 293, 1.20, 0.01},
    {13909, "Makrolon Rx3440", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13909, "Makrolon Rx3440", E, 0, 0, 293.15, 2.35, 0.05},
    {13909, "Makrolon Rx3440", FM, 0, 0, 293.15, 2.35, 0.05},
    {13909, "Makrolon Rx3440", YS, 0, 0, 293.15, 65, 0.08},
    {13910, "Makrolon SF800", RHO, 0, -1, 293, 1.23, 0.01},
    {13910, "Makrolon SF800", RHO, 0, -1, 328.16, 1.22, 0.01},
    {13910, "Makrolon SF800", YS, 0, 0, 293.15, 65, 0.08},
    {13910, "Makrolon SF800", DF, 0, 0, 1e6, 0.009, 0.1},
    // FR6040's sheet gives a tensile modulus of 2.2 GPa and a yield strength
    // of 55 MPa, under polycarbonate's 2.3-2.4 GPa and 60-70 MPa; FR6065's
    // an expansion of 7.4e-5 1/K, above its 6.5-7e-5; the filled grades'
    // weighted averages are pulled up by their cross-flow values of 6.0 and
    // 6.5e-5, those of the unfilled resin.
    {13879, "Makrolon FR6040", E, 0, 0, 293.15, 2.35, 0.05, Source::STATED},
    {13879, "Makrolon FR6040", YS, 0, 0, 293.15, 65, 0.08, Source::STATED},
    {13880, "Makrolon FR6065", MTE, 0, 2, 310, 6.7e-5, 0.06, Source::QUOTED},
    {13916, "Makrolon GF8001", MTE, 0, 2, 310, 3.1e-5, 0.3, Source::QUOTED},
    {13689, "Makrolon GF9002", MTE, 0, 2, 310, 3.1e-5, 0.3, Source::QUOTED},
    // The impact-modified FR6020 sheets give a yield strength of 58 MPa,
    // below the 60-70 MPa of polycarbonate, and an expansion of 4.9e-5 1/K
    // along and 5.8e-5 across the flow, well under its 6.5-7e-5.
    {13877, "Makrolon FR6020", YS, 0, 0, 293.15, 65, 0.08, Source::STATED},
    {13878, "Makrolon FR6020 RE", YS, 0, 0, 293.15, 65, 0.08, Source::STATED},
    {13877, "Makrolon FR6020", MTE, 0, 2, 310, 6.7e-5, 0.06, Source::QUOTED},
    {13878, "Makrolon FR6020 RE", MTE, 0, 2, 310, 6.7e-5, 0.06, Source::QUOTED},
    // The impact-modified MD4810 with 10 % fibre gives a tensile modulus of
    // 2.45 GPa, well under the 3.5-4 GPa of its fibre content, and 7.0e-5
    // 1/K across the flow, the unfilled resin's, which lifts its weighted
    // average far above the 22-40e-6 of a glass-fibre grade.
    {13893, "Makrolon MD4810", E, 0, 0, 293.15, 3.75, 0.08, Source::STATED},
    {13893, "Makrolon MD4810", MTE, 0, 2, 310, 3.1e-5, 0.3, Source::QUOTED},
    // The impact-modified MD4820 and MD4821 with 20 % fibre expand by 7.0
    // and 5.8e-5 1/K across the flow, as the unfilled resin does, so their
    // weighted averages lie above the 22-40e-6 of a glass-fibre grade; the
    // impact-modified MR6005 HF expands by 7.8e-5, above polycarbonate's
    // 6.5-7e-5.
    {13894, "Makrolon MD4820", MTE, 0, 2, 310, 3.1e-5, 0.3, Source::QUOTED},
    {13895, "Makrolon MD4821", MTE, 0, 2, 310, 3.1e-5, 0.3, Source::QUOTED},
    {13896, "Makrolon MR6005 HF", MTE, 0, 2, 310, 6.7e-5, 0.06, Source::QUOTED},
};

}  // namespace

TEST(PolycarbonatesP119_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(240, lineHandbook().expectAgreeingUnsourced(CASES));
}

TEST(PolycarbonatesP119_HandbookValues, DeviationsAreTheSourcesOwn) { lineHandbook().expectSourcesOwnOf(CASES); }

// Every curve of the line stays positive over its range; the density falls
// with temperature, dL/L rises, the mean and instantaneous coefficients
// keep to their range either way, the permittivity falls with frequency and
// the dissipation factor rises; a melt thins with shear rate; the specific
// volume grows with temperature; the yield strength, the strain at yield
// and the refractive index fall with temperature, the index with
// wavelength.
TEST(PolycarbonatesP119_HandbookValues, CurvesArePositiveAndRunTheRightWay) {
  PolycarbonatesTest::expectLineCurvesFollow({{RHO, -1},
                                              {DLL, 1},
                                              {MTE, 0},
                                              {CTE, 0},
                                              {DK, -1},
                                              {DF, 1},
                                              {ETA, -1},
                                              {SV, 1},
                                              {YS, -1},
                                              {EL, -1},
                                              {SS, 0},
                                              {RIW, -1},
                                              {RIT, -1},
                                              {TR, 0}});
}
