// The Makrolon classes from zDefinePolycarbonatesP091 on against
// well-established handbook values of polycarbonate: room temperature and
// one elevated temperature, the sheets' own deviations, and every curve
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;
using PolycarbonatesTest::lineGrades;

// The ten constants from here to TR sit beside the names that come in through the Shorthand using
// directive, such as RHO and YS. The tests stand after the unnamed namespace closes and still see
// both groups, since lookup follows using directives from one namespace into the next. A name
// declared in both places would be ambiguous there. The rows read this property at 100 Hz, mostly
// expecting 3.0 within 0.05, so 2.85 to 3.15; more glass fibre raises the figure, up to 3.6 for
// 13835.
constexpr int DK = DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
// The rows read it at 1e6 Hz and expect 0.009. Two tolerances occur: 0.1 admits 0.0081 to 0.0099,
// while 0.12 admits 0.00792 to 0.01008. A sheet value of 0.01 is 11 % above the handbook figure,
// so it passes under 0.12 and would fail under 0.1.
constexpr int DF = DefinePropNames::DISSIPATION_FACTOR;
// Values are in percent, so 6.0 means a strain of 0.06, unlike the strains of SS, which are
// fractions. The rows use line index 1, the strain at yield; index 0 holds the elongation at
// break, such as 120 for 13667, and would miss by far. The slot may hold a line over temperature
// or a single value, which is why some rows read at 296.15 K and others at 293.15 K. With 6.0 and
// 0.1 the accepted range is 5.4 to 6.6.
constexpr int EL = DefinePropNames::PERCENT_ELONGATION;
constexpr int ETA = DefinePropNames::APPARENT_VISCOSITY;
// In GPa, and kept apart from the tensile modulus because a sheet can agree in one and deviate in
// the other. For 13825 the flexural row expects 2.35 within 0.05, so 2.2325 to 2.4675, and the
// sheet's 2.35 meets it, while the tensile 2.23 of the same grade needs a row marked with a
// Source. The glass-filled grades expect more: 4.0 for 13690 and 6.0 for 13693.
constexpr int FM = DefinePropNames::FLEXURAL_MODULUS;
// One row uses it, for 13693, expecting 140 MPa within 0.1, so 126 to 154. The set index matters
// when adding others: the unfilled grades 13667 and 13668 hold two strengths, the larger in set 0
// (97 and 98 MPa) and the smaller in set 1 (73 and 74 MPa).
constexpr int FS = DefinePropNames::FLEXURAL_STRENGTH;
// This carries the tightest tolerance of the table, 0.003 of 1.585, which accepts about 1.5802 to
// 1.5898. The sheets' 1.5846 and 1.586 both fit, whereas the 0.01 used for densities would let the
// index stray by 0.016. The number given as the place to read is a temperature, 293.15 K; the
// wavelength belongs to the stored data and is not part of the row.
constexpr int RIT = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr int SS = DefinePropNames::ENG_STRESS_ENG_STRAIN;
constexpr int SV = DefinePropNames::SPECIFIC_VOLUME;
constexpr int TR = DefinePropNames::TRANSMISSION_VS_WL;

// Polycarbonate (bisphenol A): 1.20 g/cm3, about 1.19 at 55 C by its
// expansion of 6.5-7e-5 1/K; thermal conductivity 0.19-0.21 W/m-K; E 2.3-2.4
// GPa in tension and flexure; yield strength 60-70 MPa at 23 C and 45-50 MPa
// at 80 C, at a strain of about 6 % at 23 C; permittivity 2.9-3.0 at 100
// Hz, dissipation factor about 0.009 at 1 MHz; refractive index 1.584-1.586
// at 589 nm and 23 C; the solid's specific volume the reciprocal of its
// density; a melt of a melt flow rate of about 10 g/10 min 250-300 Pa-s at
// 1000 1/s and 300 C, one of about 6 g/10 min 350-450 Pa-s, 20 % glass fibre
// raising a melt by about a third.  Polycarbonate of 20 % glass fibre: 1.33-1.35
// g/cm3, permittivity 3.2-3.4 at 100 Hz, flexural strength 130-150 MPa; of
// 30 %: 1.42-1.44 g/cm3,
// permittivity 3.3-3.5 at 100 Hz, dissipation factor 0.008-0.01 at 1 MHz.
// Flame-retardant polycarbonate of 10 % glass fibre: 1.26-1.28 g/cm3, E
// 3.6-4.4 GPa in tension and flexure, yield strength 60-70 MPa at 23 C at
// a strain of 4-5 %, permittivity 3.1-3.2 at 100 Hz, a melt about a sixth
// above the resin's.  Clear polycarbonate of 2 mm passes 0.88-0.90 of the
// near infrared at 1000 nm, the loss of its two surfaces and little more.
const Case CASES[] = {
    {13811, "Makrolon 2805 MAS145", RHO, 0, -1, 293, 1.20, 0.01},
    {13811, "Makrolon 2805 MAS145", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13811, "Makrolon 2805 MAS145", K, 0, 0, 293.15, 0.0020, 0.06},
    {13811, "Makrolon 2805 MAS145", E, 0, 0, 293.15, 2.35, 0.05},
    {13811, "Makrolon 2805 MAS145", FM, 0, 0, 293.15, 2.35, 0.05},
    {13811, "Makrolon 2805 MAS145", YS, 0, 0, 293.15, 65, 0.08},
    {13811, "Makrolon 2805 MAS145", MTE, 0, 2, 310, 6.7e-5, 0.06},
    {13811, "Makrolon 2805 MAS145", DK, 0, 0, 100, 3.0, 0.05},
    {13811, "Makrolon 2805 MAS145", DF, 0, 0, 1e6, 0.009, 0.1},
    {13811, "Makrolon 2805 MAS145", RIT, 0, 0, 293.15, 1.585, 0.003},
    {13812, "Makrolon 2805 MAS152", RHO, 0, -1, 293, 1.20, 0.01},
    {13812, "Makrolon 2805 MAS152", YS, 0, 0, 293.15, 65, 0.08},
    {13670, "Makrolon 2807", RHO, 0, -1, 293, 1.20, 0.01},
    {13670, "Makrolon 2807", E, 0, 0, 293.15, 2.35, 0.05},
    {13670, "Makrolon 2807", YS, 0, 0, 296.15, 65, 0.08},
    {13670, "Makrolon 2807", YS, 0, 0, 353.15, 47, 0.1},
    {13670, "Makrolon 2807", EL, 0, 1, 296.15, 6.0, 0.1},
    {13670, "Makrolon 2807", SS, 0, 3, 0.05, 63, 0.08},
    {13670, "Makrolon 2807", SV, 0, -1, 303, 0.8333, 0.01},
    {13670, "Makrolon 2807", ETA, 1, 2, 1000, 280, 0.15},
    {13670, "Makrolon 2807", RIT, 0, 0, 293.15, 1.585, 0.003},
    {13813, "Makrolon 2807 RE", RHO, 0, -1, 293, 1.20, 0.01},
    {13813, "Makrolon 2807 RE", E, 0, 0, 293.15, 2.35, 0.05},
    {13813, "Makrolon 2807 RE", YS, 0, 0, 293.15, 65, 0.08},
    {13813, "Makrolon 2807 RE", EL, 0, 1, 293.15, 6.0, 0.1},
    {13814, "Makrolon 2808", RHO, 0, -1, 293, 1.20, 0.01},
    {13814, "Makrolon 2808", E, 0, 0, 293.15, 2.35, 0.05},
    {13814, "Makrolon 2808", FM, 0, 0, 293.15, 2.35, 0.05},
    {13814, "Makrolon 2808", YS, 0, 0, 293.15, 65, 0.08},
    {13814, "Makrolon 2808", DF, 0, 0, 1e6, 0.009, 0.1},
    {13815, "Makrolon 2856", RHO, 0, -1, 293, 1.20, 0.01},
    {13815, "Makrolon 2856", E, 0, 0, 293.15, 2.35, 0.05},
    {13815, "Makrolon 2856", YS, 0, 0, 353.15, 47, 0.1},
    {13815, "Makrolon 2856", SV, 0, -1, 303, 0.8333, 0.01},
    {13816, "Makrolon 2858", RHO, 0, -1, 293, 1.20, 0.01},
    {13816, "Makrolon 2858", E, 0, 0, 293.15, 2.35, 0.05},
    {13816, "Makrolon 2858", YS, 0, 0, 296.15, 65, 0.08},
    {13816, "Makrolon 2858", DK, 0, 0, 100, 3.0, 0.05},
    {13674, "Makrolon 2865", RHO, 0, -1, 293, 1.20, 0.01},
    {13674, "Makrolon 2865", E, 0, 0, 293.15, 2.35, 0.05},
    {13674, "Makrolon 2865", YS, 0, 0, 353.15, 47, 0.1},
    {13674, "Makrolon 2865", ETA, 1, 2, 1000, 280, 0.15},
    {13817, "Makrolon 3105", RHO, 0, -1, 293, 1.20, 0.01},
    {13817, "Makrolon 3105", E, 0, 0, 293.15, 2.35, 0.05},
    {13817, "Makrolon 3105", YS, 0, 0, 296.15, 65, 0.08},
    {13817, "Makrolon 3105", DF, 0, 0, 1e6, 0.009, 0.1},
    {13818, "Makrolon 3106", RHO, 0, -1, 293, 1.20, 0.01},
    {13818, "Makrolon 3106", E, 0, 0, 293.15, 2.35, 0.05},
    {13818, "Makrolon 3106", FM, 0, 0, 293.15, 2.35, 0.05},
    {13818, "Makrolon 3106", YS, 0, 0, 353.15, 47, 0.1},
    {13819, "Makrolon 3107", RHO, 0, -1, 293, 1.20, 0.01},
    {13819, "Makrolon 3107", E, 0, 0, 293.15, 2.35, 0.05},
    {13819, "Makrolon 3107", YS, 0, 0, 296.15, 65, 0.08},
    {13819, "Makrolon 3107", ETA, 1, 2, 1000, 400, 0.15},
    {13820, "Makrolon 3107 MAS167", RHO, 0, -1, 293, 1.20, 0.01},
    {13820, "Makrolon 3107 MAS167", YS, 0, 0, 293.15, 65, 0.08},
    {13821, "Makrolon 3108", RHO, 0, -1, 293, 1.20, 0.01},
    {13821, "Makrolon 3108", E, 0, 0, 293.15, 2.35, 0.05},
    {13821, "Makrolon 3108", YS, 0, 0, 353.15, 47, 0.1},
    {13821, "Makrolon 3108", RIT, 0, 0, 293.15, 1.585, 0.003},
    {13822, "Makrolon 3152", RHO, 0, -1, 293, 1.20, 0.01},
    {13822, "Makrolon 3152", YS, 0, 0, 293.15, 65, 0.08},
    {13822, "Makrolon 3152", EL, 0, 1, 293.15, 6.0, 0.1},
    {13823, "Makrolon 3156", RHO, 0, -1, 293, 1.20, 0.01},
    {13823, "Makrolon 3156", E, 0, 0, 293.15, 2.35, 0.05},
    {13823, "Makrolon 3156", YS, 0, 0, 293.15, 65, 0.08},
    {13823, "Makrolon 3156", DK, 0, 0, 100, 3.0, 0.05},
    {13824, "Makrolon 3158", RHO, 0, -1, 293, 1.20, 0.01},
    {13824, "Makrolon 3158", FM, 0, 0, 293.15, 2.35, 0.05},
    {13824, "Makrolon 3158", RIT, 0, 0, 293.15, 1.585, 0.003},
    {13825, "Makrolon 3206", RHO, 0, -1, 293, 1.20, 0.01},
    {13825, "Makrolon 3206", FM, 0, 0, 293.15, 2.35, 0.05},
    {13825, "Makrolon 3206", YS, 0, 0, 296.15, 65, 0.08},
    {13825, "Makrolon 3206", YS, 0, 0, 353.15, 47, 0.1},
    {13825, "Makrolon 3206", SS, 0, 3, 0.05, 63, 0.08},
    {13826, "Makrolon 3208", RHO, 0, -1, 293, 1.20, 0.01},
    {13826, "Makrolon 3208", E, 0, 0, 293.15, 2.35, 0.05},
    {13826, "Makrolon 3208", YS, 0, 0, 293.15, 65, 0.08},
    {13826, "Makrolon 3208", EL, 0, 1, 293.15, 6.0, 0.1},
    {13827, "Makrolon 3258", RHO, 0, -1, 293, 1.20, 0.01},
    {13827, "Makrolon 3258", YS, 0, 0, 293.15, 65, 0.08},
    {13827, "Makrolon 3258", K, 0, 0, 293.15, 0.0020, 0.06},
    {13828, "Makrolon 3638", RHO, 0, -1, 293, 1.20, 0.01},
    {13828, "Makrolon 3638", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13828, "Makrolon 3638", E, 0, 0, 293.15, 2.35, 0.05},
    {13828, "Makrolon 3638", MTE, 0, 2, 310, 6.7e-5, 0.06},
    {13675, "Makrolon 6165 X", RHO, 0, -1, 293, 1.20, 0.01},
    {13675, "Makrolon 6165 X", E, 0, 0, 293.15, 2.35, 0.05},
    {13675, "Makrolon 6165 X", YS, 0, 0, 293.15, 65, 0.08},
    {13675, "Makrolon 6165 X", DK, 0, 0, 100, 3.0, 0.05},
    {13832, "Makrolon 6165 X RE", RHO, 0, -1, 293, 1.20, 0.01},
    {13832, "Makrolon 6165 X RE", YS, 0, 0, 293.15, 65, 0.08},
    {13676, "Makrolon 6265 X", RHO, 0, -1, 293, 1.20, 0.01},
    {13676, "Makrolon 6265 X", E, 0, 0, 293.15, 2.35, 0.05},
    {13676, "Makrolon 6265 X", YS, 0, 0, 296.15, 65, 0.08},
    {13676, "Makrolon 6265 X", YS, 0, 0, 353.15, 47, 0.1},
    {13676, "Makrolon 6265 X", SS, 0, 3, 0.05, 62, 0.08},
    {13676, "Makrolon 6265 X", ETA, 1, 2, 1000, 280, 0.15},
    {13676, "Makrolon 6265 X", SV, 0, -1, 303, 0.8333, 0.01},
    {13677, "Makrolon 6267 X", RHO, 0, -1, 293, 1.20, 0.01},
    {13677, "Makrolon 6267 X", E, 0, 0, 293.15, 2.35, 0.05},
    {13677, "Makrolon 6267 X", YS, 0, 0, 353.15, 47, 0.1},
    {13829, "Makrolon 6455", RHO, 0, -1, 293, 1.20, 0.01},
    {13829, "Makrolon 6455", E, 0, 0, 293.15, 2.35, 0.05},
    {13829, "Makrolon 6455", YS, 0, 0, 293.15, 65, 0.08},
    {13829, "Makrolon 6455", ETA, 1, 2, 1000, 280, 0.15},
    {13830, "Makrolon 6457", RHO, 0, -1, 293, 1.20, 0.01},
    {13830, "Makrolon 6457", E, 0, 0, 293.15, 2.35, 0.05},
    {13830, "Makrolon 6457", YS, 0, 0, 293.15, 65, 0.08},
    {13830, "Makrolon 6457", SV, 0, -1, 303, 0.8333, 0.01},
    {13681, "Makrolon 6485", RHO, 0, -1, 293, 1.20, 0.01},
    {13681, "Makrolon 6485", E, 0, 0, 293.15, 2.35, 0.05},
    {13681, "Makrolon 6485", YS, 0, 0, 296.15, 65, 0.08},
    {13681, "Makrolon 6485", YS, 0, 0, 353.15, 47, 0.1},
    {13681, "Makrolon 6485", ETA, 1, 2, 1000, 280, 0.15},
    {13682, "Makrolon 6487", RHO, 0, -1, 293, 1.20, 0.01},
    {13682, "Makrolon 6487", E, 0, 0, 293.15, 2.35, 0.05},
    {13682, "Makrolon 6487", SS, 0, 3, 0.05, 62, 0.08},
    {13831, "Makrolon 6487 RE", RHO, 0, -1, 293, 1.20, 0.01},
    {13831, "Makrolon 6487 RE", E, 0, 0, 293.15, 2.35, 0.05},
    {13831, "Makrolon 6487 RE", YS, 0, 0, 293.15, 65, 0.08},
    {13679, "Makrolon 6555", RHO, 0, -1, 293, 1.20, 0.01},
    {13679, "Makrolon 6555", E, 0, 0, 293.15, 2.35, 0.05},
    {13679, "Makrolon 6555", YS, 0, 0, 353.15, 47, 0.1},
    {13679, "Makrolon 6555", RIT, 0, 0, 293.15, 1.585, 0.003},
    {13680, "Makrolon 6557", RHO, 0, -1, 293, 1.20, 0.01},
    {13680, "Makrolon 6557", E, 0, 0, 293.15, 2.35, 0.05},
    {13680, "Makrolon 6557", YS, 0, 0, 296.15, 65, 0.08},
    {13680, "Makrolon 6557", ETA, 1, 2, 1000, 280, 0.15},
    {13833, "Makrolon 6557 RE", RHO, 0, -1, 293, 1.20, 0.01},
    {13833, "Makrolon 6557 RE", YS, 0, 0, 293.15, 65, 0.08},
    {13833, "Makrolon 6557 RE", EL, 0, 1, 293.15, 6.0, 0.1},
    {13683, "Makrolon 6717", RHO, 0, -1, 293, 1.20, 0.01},
    {13683, "Makrolon 6717", E, 0, 0, 293.15, 2.35, 0.05},
    {13683, "Makrolon 6717", YS, 0, 0, 293.15, 65, 0.08},
    {13683, "Makrolon 6717", MTE, 0, 2, 310, 6.7e-5, 0.06},
    {13683, "Makrolon 6717", SS, 0, 0, 0.05, 63, 0.08},
    {13687, "Makrolon 8025", RHO, 0, -1, 293, 1.34, 0.01},
    {13687, "Makrolon 8025", SV, 0, -1, 293, 0.7463, 0.01},
    {13687, "Makrolon 8025", DK, 0, 0, 100, 3.3, 0.05},
    {13687, "Makrolon 8025", ETA, 1, 2, 1000, 330, 0.2},
    {13688, "Makrolon 8035", RHO, 0, -1, 293, 1.43, 0.01},
    {13688, "Makrolon 8035", DK, 0, 0, 100, 3.4, 0.05},
    {13688, "Makrolon 8035", DF, 0, 0, 1e6, 0.009, 0.12},
    {13834, "Makrolon 8325", RHO, 0, -1, 293, 1.34, 0.01},
    {13834, "Makrolon 8325", RHO, 0, -1, 328.16, 1.333, 0.01},
    {13834, "Makrolon 8325", K, 0, 0, 293.15, 0.0022, 0.1},
    {13834, "Makrolon 8325", E, 0, 0, 293.15, 6.0, 0.1},
    {13834, "Makrolon 8325", YS, 0, 0, 293.15, 100, 0.1},
    {13834, "Makrolon 8325", DK, 0, 0, 100, 3.3, 0.05},
    {13834, "Makrolon 8325", DF, 0, 0, 1e6, 0.009, 0.12},
    {13834, "Makrolon 8325", SV, 0, -1, 293, 0.7463, 0.01},
    {13834, "Makrolon 8325", ETA, 1, 2, 1000, 330, 0.2},
    {13835, "Makrolon 8345", RHO, 0, -1, 293, 1.49, 0.01},
    {13835, "Makrolon 8345", RHO, 0, -1, 328.16, 1.477, 0.01},
    {13835, "Makrolon 8345", E, 0, 0, 293.15, 9.5, 0.1},
    {13835, "Makrolon 8345", MTE, 0, 2, 310, 2.5e-5, 0.25},
    {13835, "Makrolon 8345", DK, 0, 0, 100, 3.6, 0.05},
    {13692, "Makrolon 9125", RHO, 0, -1, 293, 1.35, 0.01},
    {13692, "Makrolon 9125", RHO, 0, -1, 328.16, 1.343, 0.01},
    {13692, "Makrolon 9125", K, 0, 0, 293.15, 0.0022, 0.1},
    {13692, "Makrolon 9125", E, 0, 0, 293.15, 6.0, 0.1},
    {13692, "Makrolon 9125", UTS, 0, 0, 296.15, 90, 0.1},
    {13692, "Makrolon 9125", UTS, 0, 0, 353.15, 70, 0.15},
    {13692, "Makrolon 9125", DK, 0, 0, 100, 3.3, 0.05},
    {13692, "Makrolon 9125", SV, 0, -1, 293, 0.7463, 0.01},
    {13693, "Makrolon 9425", RHO, 0, -1, 293, 1.35, 0.01},
    {13693, "Makrolon 9425", RHO, 0, -1, 328.16, 1.343, 0.01},
    {13693, "Makrolon 9425", K, 0, 0, 293.15, 0.0022, 0.1},
    {13693, "Makrolon 9425", E, 0, 0, 293.15, 6.0, 0.1},
    {13693, "Makrolon 9425", FM, 0, 0, 293.15, 6.0, 0.1},
    {13693, "Makrolon 9425", FS, 0, 0, 293.15, 140, 0.1},
    {13693, "Makrolon 9425", UTS, 0, 0, 296.15, 90, 0.1},
    {13693, "Makrolon 9425", UTS, 0, 0, 353.15, 70, 0.15},
    {13693, "Makrolon 9425", DK, 0, 0, 100, 3.3, 0.05},
    {13693, "Makrolon 9425", SV, 0, -1, 293, 0.7463, 0.01},
    {13693, "Makrolon 9425", ETA, 1, 2, 1000, 330, 0.2},
    {13836, "Makrolon AG2477", RHO, 0, -1, 293, 1.20, 0.01},
    {13836, "Makrolon AG2477", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13836, "Makrolon AG2477", E, 0, 0, 293.15, 2.35, 0.05},
    {13836, "Makrolon AG2477", FM, 0, 0, 293.15, 2.35, 0.05},
    {13836, "Makrolon AG2477", YS, 0, 0, 293.15, 65, 0.08},
    {13836, "Makrolon AG2477", EL, 0, 1, 293.15, 6.0, 0.1},
    {13836, "Makrolon AG2477", MTE, 0, 2, 310, 6.7e-5, 0.06},
    {13837, "Makrolon AG2477 DQ", RHO, 0, -1, 293, 1.20, 0.01},
    {13837, "Makrolon AG2477 DQ", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13837, "Makrolon AG2477 DQ", E, 0, 0, 293.15, 2.35, 0.05},
    {13837, "Makrolon AG2477 DQ", YS, 0, 0, 293.15, 65, 0.08},
    {13838, "Makrolon AG2677", RHO, 0, -1, 293, 1.20, 0.01},
    {13838, "Makrolon AG2677", E, 0, 0, 293.15, 2.35, 0.05},
    {13838, "Makrolon AG2677", YS, 0, 0, 296.15, 65, 0.08},
    {13838, "Makrolon AG2677", YS, 0, 0, 353.15, 47, 0.1},
    {13838, "Makrolon AG2677", SS, 0, 3, 0.05, 63, 0.08},
    {13838, "Makrolon AG2677", SV, 0, -1, 303, 0.8333, 0.01},
    {13838, "Makrolon AG2677", ETA, 1, 2, 1000, 280, 0.15},
    {13838, "Makrolon AG2677", RIT, 0, 0, 293.15, 1.585, 0.003},
    {13839, "Makrolon AG2677 RE", RHO, 0, -1, 293, 1.20, 0.01},
    {13839, "Makrolon AG2677 RE", YS, 0, 0, 293.15, 65, 0.08},
    {13839, "Makrolon AG2677 RE", EL, 0, 1, 293.15, 6.0, 0.1},
    {13840, "Makrolon Ai2215", RHO, 0, -1, 293, 1.20, 0.01},
    {13840, "Makrolon Ai2215", E, 0, 0, 293.15, 2.35, 0.05},
    {13840, "Makrolon Ai2215", YS, 0, 0, 293.15, 65, 0.08},
    {13840, "Makrolon Ai2215", EL, 0, 1, 293.15, 6.0, 0.1},
    {13841, "Makrolon Ai2215 ST", RHO, 0, -1, 293, 1.20, 0.01},
    {13841, "Makrolon Ai2215 ST", E, 0, 0, 293.15, 2.35, 0.05},
    {13841, "Makrolon Ai2215 ST", YS, 0, 0, 293.15, 65, 0.08},
    {13842, "Makrolon Ai2217", RHO, 0, -1, 293, 1.20, 0.01},
    {13842, "Makrolon Ai2217", FM, 0, 0, 293.15, 2.35, 0.05},
    {13843, "Makrolon Ai2217 RE", RHO, 0, -1, 293, 1.20, 0.01},
    {13843, "Makrolon Ai2217 RE", EL, 0, 1, 293.15, 6.0, 0.1},
    {13844, "Makrolon Ai2257", RHO, 0, -1, 293, 1.20, 0.01},
    {13844, "Makrolon Ai2257", YS, 0, 0, 293.15, 65, 0.08},
    {18839, "Makrolon Ai2415", RHO, 0, -1, 293, 1.20, 0.01},
    {18839, "Makrolon Ai2415", RHO, 0, -1, 328.16, 1.19, 0.01},
    {18839, "Makrolon Ai2415", E, 0, 0, 293.15, 2.35, 0.05},
    {18839, "Makrolon Ai2415", YS, 0, 0, 293.15, 65, 0.08},
    {13845, "Makrolon Ai2417", RHO, 0, -1, 293, 1.20, 0.01},
    {13845, "Makrolon Ai2417", E, 0, 0, 293.15, 2.35, 0.05},
    {13845, "Makrolon Ai2417", MTE, 0, 2, 310, 6.7e-5, 0.06},
    {13846, "Makrolon Ai2417 RE", RHO, 0, -1, 293, 1.20, 0.01},
    {13846, "Makrolon Ai2417 RE", YS, 0, 0, 293.15, 65, 0.08},
    {13849, "Makrolon Ai2497", E, 0, 0, 293.15, 2.35, 0.05},
    {13850, "Makrolon Ai2695 ST", RHO, 0, -1, 293, 1.20, 0.01},
    {13850, "Makrolon Ai2695 ST", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13850, "Makrolon Ai2695 ST", E, 0, 0, 293.15, 2.35, 0.05},
    {13850, "Makrolon Ai2695 ST", YS, 0, 0, 293.15, 65, 0.08},
    {13850, "Makrolon Ai2695 ST", K, 0, 0, 293.15, 0.0020, 0.06},
    {13850, "Makrolon Ai2695 ST", DK, 0, 0, 100, 3.0, 0.05},
    {13850, "Makrolon Ai2695 ST", DF, 0, 0, 1e6, 0.009, 0.12},
    {13698, "Makrolon AL2447", RHO, 0, -1, 293, 1.20, 0.01},
    {13698, "Makrolon AL2447", E, 0, 0, 293.15, 2.35, 0.05},
    {13698, "Makrolon AL2447", YS, 0, 0, 296.15, 65, 0.08},
    {13698, "Makrolon AL2447", YS, 0, 0, 353.15, 47, 0.1},
    {13698, "Makrolon AL2447", SS, 0, 3, 0.05, 62, 0.08},
    {13698, "Makrolon AL2447", SV, 0, -1, 303, 0.8333, 0.01},
    {13698, "Makrolon AL2447", RIT, 0, 0, 293.15, 1.585, 0.003},
    {13699, "Makrolon AL2647", RHO, 0, -1, 293, 1.20, 0.01},
    {13699, "Makrolon AL2647", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13699, "Makrolon AL2647", E, 0, 0, 293.15, 2.35, 0.05},
    {13699, "Makrolon AL2647", FM, 0, 0, 293.15, 2.35, 0.05},
    {13699, "Makrolon AL2647", YS, 0, 0, 296.15, 65, 0.08},
    {13699, "Makrolon AL2647", YS, 0, 0, 353.15, 47, 0.1},
    {13699, "Makrolon AL2647", SS, 0, 3, 0.05, 63, 0.08},
    {13699, "Makrolon AL2647", SV, 0, -1, 303, 0.8333, 0.01},
    {13699, "Makrolon AL2647", ETA, 1, 2, 1000, 280, 0.15},
    {13699, "Makrolon AL2647", RIT, 0, 0, 293.15, 1.585, 0.003},
    {13699, "Makrolon AL2647", K, 0, 0, 293.15, 0.0020, 0.06},
    {13699, "Makrolon AL2647", DK, 0, 0, 100, 3.0, 0.05},
    {13699, "Makrolon AL2647", DF, 0, 0, 1e6, 0.009, 0.12},
    {13853, "Makrolon AX2475", RHO, 0, -1, 293, 1.20, 0.01},
    {13853, "Makrolon AX2475", E, 0, 0, 293.15, 2.35, 0.05},
    {13853, "Makrolon AX2475", YS, 0, 0, 293.15, 65, 0.08},
    {13853, "Makrolon AX2475", EL, 0, 1, 293.15, 6.0, 0.1},
    {13854, "Makrolon AX2477", RHO, 0, -1, 293, 1.20, 0.01},
    {13854, "Makrolon AX2477", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13854, "Makrolon AX2477", E, 0, 0, 293.15, 2.35, 0.05},
    {13854, "Makrolon AX2477", YS, 0, 0, 293.15, 65, 0.08},
    {13854, "Makrolon AX2477", K, 0, 0, 293.15, 0.0020, 0.06},
    {13854, "Makrolon AX2477", DK, 0, 0, 100, 3.0, 0.05},
    {13854, "Makrolon AX2477", DF, 0, 0, 1e6, 0.009, 0.12},
    {13855, "Makrolon AX2477 ST", RHO, 0, -1, 293, 1.20, 0.01},
    {13855, "Makrolon AX2477 ST", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13855, "Makrolon AX2477 ST", YS, 0, 0, 293.15, 65, 0.08},
    {13855, "Makrolon AX2477 ST", FM, 0, 0, 293.15, 2.35, 0.05},
    {13856, "Makrolon AX2675", RHO, 0, -1, 293, 1.20, 0.01},
    {13856, "Makrolon AX2675", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13856, "Makrolon AX2675", E, 0, 0, 293.15, 2.35, 0.05},
    {13856, "Makrolon AX2675", FM, 0, 0, 293.15, 2.35, 0.05},
    {13856, "Makrolon AX2675", YS, 0, 0, 293.15, 65, 0.08},
    {13856, "Makrolon AX2675", EL, 0, 1, 293.15, 6.0, 0.1},
    {13856, "Makrolon AX2675", K, 0, 0, 293.15, 0.0020, 0.06},
    {13856, "Makrolon AX2675", MTE, 0, 2, 310, 6.7e-5, 0.06},
    {13856, "Makrolon AX2675", DK, 0, 0, 100, 3.0, 0.05},
    {13856, "Makrolon AX2675", DF, 0, 0, 1e6, 0.009, 0.12},
    {13857, "Makrolon AX2675 RE", RHO, 0, -1, 293, 1.20, 0.01},
    {13857, "Makrolon AX2675 RE", YS, 0, 0, 293.15, 65, 0.08},
    {13858, "Makrolon AX2675 ST", RHO, 0, -1, 293, 1.20, 0.01},
    {13858, "Makrolon AX2675 ST", YS, 0, 0, 293.15, 65, 0.08},
    {13859, "Makrolon AX2677", RHO, 0, -1, 293, 1.20, 0.01},
    {13859, "Makrolon AX2677", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13859, "Makrolon AX2677", E, 0, 0, 293.15, 2.35, 0.05},
    {13859, "Makrolon AX2677", YS, 0, 0, 293.15, 65, 0.08},
    {13859, "Makrolon AX2677", DK, 0, 0, 100, 3.0, 0.05},
    {18842, "Makrolon AX ST", TR, 1, 0, 1000, 0.89, 0.02},
    {13860, "Makrolon DP1-1821", RHO, 0, -1, 293, 1.20, 0.01},
    {13860, "Makrolon DP1-1821", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13860, "Makrolon DP1-1821", K, 0, 0, 293.15, 0.0020, 0.06},
    {13860, "Makrolon DP1-1821", E, 0, 0, 293.15, 2.35, 0.05},
    {13860, "Makrolon DP1-1821", YS, 0, 0, 293.15, 65, 0.08},
    {13860, "Makrolon DP1-1821", EL, 0, 1, 293.15, 6.0, 0.1},
    {13860, "Makrolon DP1-1821", MTE, 0, 2, 310, 6.7e-5, 0.06},
    {13860, "Makrolon DP1-1821", RIT, 0, 0, 293.15, 1.585, 0.003},
    {13860, "Makrolon DP1-1821", ETA, 1, 2, 1000, 400, 0.15},
    {13861, "Makrolon EM9417", RHO, 0, -1, 293, 1.27, 0.01},
    {13861, "Makrolon EM9417", RHO, 0, -1, 328.16, 1.262, 0.01},
    {13861, "Makrolon EM9417", E, 0, 0, 293.15, 4.0, 0.1},
    {13861, "Makrolon EM9417", YS, 0, 0, 293.15, 65, 0.08},
    {13919, "Makrolon ET2613", RHO, 0, -1, 293, 1.20, 0.01},
    {13919, "Makrolon ET2613", E, 0, 0, 293.15, 2.35, 0.05},
    {13919, "Makrolon ET2613", YS, 0, 0, 293.15, 65, 0.08},
    {13919, "Makrolon ET2613", EL, 0, 1, 293.15, 6.0, 0.1},
    {13919, "Makrolon ET2613", DK, 0, 0, 100, 3.0, 0.05},
    {13919, "Makrolon ET2613", DF, 0, 0, 1e6, 0.009, 0.12},
    {13919, "Makrolon ET2613", RIT, 0, 0, 293.15, 1.585, 0.003},
    {13862, "Makrolon ET3113", RHO, 0, -1, 293, 1.20, 0.01},
    {13862, "Makrolon ET3113", RHO, 0, -1, 328.16, 1.19, 0.01},
    {13862, "Makrolon ET3113", K, 0, 0, 293.15, 0.0020, 0.06},
    {13862, "Makrolon ET3113", FM, 0, 0, 293.15, 2.35, 0.05},
    {13862, "Makrolon ET3113", YS, 0, 0, 293.15, 65, 0.08},
    {13862, "Makrolon ET3113", EL, 0, 1, 293.15, 6.0, 0.1},
    {13862, "Makrolon ET3113", DF, 0, 0, 1e6, 0.009, 0.12},
    {13862, "Makrolon ET3113", RIT, 0, 0, 293.15, 1.585, 0.003},
    {13862, "Makrolon ET3113", ETA, 1, 2, 1000, 400, 0.15},
    {13862, "Makrolon ET3113", SV, 0, -1, 303, 0.8333, 0.01},
    {13863, "Makrolon ET3113 RE", RHO, 0, -1, 293, 1.20, 0.01},
    {13863, "Makrolon ET3113 RE", E, 0, 0, 293.15, 2.35, 0.05},
    {13863, "Makrolon ET3113 RE", YS, 0, 0, 293.15, 65, 0.08},
    {13864, "Makrolon ET3117", RHO, 0, -1, 293, 1.20, 0.01},
    {13864, "Makrolon ET3117", E, 0, 0, 293.15, 2.35, 0.05},
    {13864, "Makrolon ET3117", YS, 0, 0, 293.15, 65, 0.08},
    {13864, "Makrolon ET3117", SS, 0, 0, 0.05, 63, 0.08},
    {13864, "Makrolon ET3117", DK, 0, 0, 100, 3.0, 0.05},
    {13864, "Makrolon ET3117", DF, 0, 0, 1e6, 0.009, 0.12},
    {13864, "Makrolon ET3117", SV, 0, -1, 303, 0.8333, 0.01},
    {13851, "Makrolon AL2447 MAS181", RHO, 0, -1, 293, 1.20, 0.01},
    {13851, "Makrolon AL2447 MAS181", YS, 0, 0, 293.15, 65, 0.08},
    {13852, "Makrolon AL2447 RE", RHO, 0, -1, 293, 1.20, 0.01},
    {13852, "Makrolon AL2447 RE", E, 0, 0, 293.15, 2.35, 0.05},
    {13852, "Makrolon AL2447 RE", YS, 0, 0, 293.15, 65, 0.08},
    {13852, "Makrolon AL2447 RE", K, 0, 0, 293.15, 0.0020, 0.06},
    {13690, "Makrolon 9415", RHO, 0, -1, 293, 1.27, 0.01},
    {13690, "Makrolon 9415", RHO, 0, -1, 328.16, 1.262, 0.01},
    {13690, "Makrolon 9415", K, 0, 0, 293.15, 0.0022, 0.1},
    {13690, "Makrolon 9415", E, 0, 0, 293.15, 4.0, 0.1},
    {13690, "Makrolon 9415", FM, 0, 0, 293.15, 4.0, 0.12},
    {13690, "Makrolon 9415", YS, 0, 0, 296.15, 65, 0.08},
    {13690, "Makrolon 9415", YS, 0, 0, 353.15, 47, 0.1},
    {13690, "Makrolon 9415", EL, 0, 1, 296.15, 4.5, 0.1},
    {13690, "Makrolon 9415", SS, 0, 3, 0.03, 60, 0.1},
    {13690, "Makrolon 9415", DK, 0, 0, 100, 3.15, 0.05},
    {13690, "Makrolon 9415", DF, 0, 0, 1e6, 0.009, 0.12},
    {13690, "Makrolon 9415", SV, 0, -1, 293, 0.7874, 0.01},
    {13690, "Makrolon 9415", ETA, 1, 2, 1000, 300, 0.2},
    {13691, "Makrolon 9417", RHO, 0, -1, 293, 1.27, 0.01},
    {13691, "Makrolon 9417", E, 0, 0, 293.15, 4.0, 0.1},
    {13691, "Makrolon 9417", YS, 0, 0, 296.15, 65, 0.08},
    // Makrolon 3206's sheet gives a tensile modulus of 2.23 GPa, below the
    // 2.3-2.4 GPa of polycarbonate and its own flexural modulus of 2.35.
    {13825, "Makrolon 3206", E, 0, 0, 293.15, 2.35, 0.04, Source::STATED},
    // Makrolon ET3113's sheet gives it 2.23 GPa in tension as well, below its
    // own 2.35 GPa in flexure and the 2.34 GPa of ET3113 RE.
    {13862, "Makrolon ET3113", E, 0, 0, 293.15, 2.35, 0.04, Source::STATED},
    // Makrolon 6487 RE's sheet gives an elongation at yield of 4 %, two thirds
    // of the 6 % of polycarbonate and of 6487's own yield line.
    {13831, "Makrolon 6487 RE", EL, 0, 1, 293.15, 6.0, 0.1, Source::STATED},
    // Makrolon 8025's sheet gives the grade of 20 % glass fibre a tensile
    // modulus of 4 GPa, a yield line of 51 MPa at 23 C and expansions of 4.5
    // and 5.5e-5 1/K, against the 5.5-6.5 GPa, 90-110 MPa and 2.5-4e-5 1/K
    // of such a polycarbonate.
    {13687, "Makrolon 8025", E, 0, 0, 293.15, 6.0, 0.15, Source::STATED},
    {13687, "Makrolon 8025", YS, 0, 0, 296.15, 100, 0.15, Source::QUOTED},
    {13687, "Makrolon 8025", MTE, 0, 2, 310, 3.2e-5, 0.25, Source::QUOTED},
    // Makrolon 8035's sheet gives the grade of 30 % glass fibre a tensile
    // modulus of 5.1 GPa and a yield line of 55 MPa at 23 C, against the 8-9.5
    // GPa and 110-130 MPa of such a polycarbonate.
    {13688, "Makrolon 8035", E, 0, 0, 293.15, 8.5, 0.2, Source::STATED},
    {13688, "Makrolon 8035", YS, 0, 0, 296.15, 120, 0.2, Source::QUOTED},
    // Makrolon 8325's sheet gives the grade of 20 % glass fibre expansions of
    // 3.0 and 6.5e-5 1/K, against the 2.5-4e-5 1/K of such a polycarbonate.
    {13834, "Makrolon 8325", MTE, 0, 2, 310, 3.2e-5, 0.25, Source::QUOTED},
    {13692, "Makrolon 9125", MTE, 0, 2, 310, 3.2e-5, 0.25, Source::QUOTED},
    {13693, "Makrolon 9425", MTE, 0, 2, 310, 3.2e-5, 0.25, Source::QUOTED},
    // Makrolon 9415's and 9417's sheet gives the grades of 10 % glass fibre
    // expansions of 4.0 and 6.5e-5 1/K, against the 3-4e-5 1/K of such a
    // polycarbonate.
    {13690, "Makrolon 9415", MTE, 0, 2, 310, 3.5e-5, 0.25, Source::QUOTED},
    {13691, "Makrolon 9417", MTE, 0, 2, 310, 3.5e-5, 0.25, Source::QUOTED},
    // Makrolon EM9417's sheet gives the grade of 10 % glass fibre expansions
    // of 4.0 and 6.0e-5 1/K, against the same 3-4e-5 1/K.
    {13861, "Makrolon EM9417", MTE, 0, 2, 310, 3.5e-5, 0.25, Source::QUOTED},
    // Makrolon 6165 X, a high-flow grade, reads 145 Pa-s at 1000 1/s and 300
    // C, about half the 250-300 Pa-s of a grade of about 10 g/10 min.
    {13675, "Makrolon 6165 X", ETA, 1, 2, 1000, 280, 0.3, Source::QUOTED},
};

}  // namespace

// Holds the rows that name no Source against the stored data. A row joins this group simply by
// leaving out its last field, so a new grade that agrees with the handbook needs no marking. Of
// the 361 rows, 346 are of this kind and 15 carry a Source, which the next test takes up from the
// same table.
TEST(PolycarbonatesP091_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  // A row gives the ID, the name, the property, the set, the line (-1 for none), the place to
  // read, the expected value and the tolerance. The tolerance is a fraction of the expected value:
  // 65 with 0.08 accepts 59.8 to 70.2 MPa. The literal 346 is the number of rows without a Source,
  // so dropping a row, or marking one as a deviation to silence a mismatch, shows up here. Whoever
  // adds or removes an unmarked row has to change the number with it.
  EXPECT_EQ(346, lineGrades().expectAgreeingUnsourced(CASES));
}

// Takes the rows whose last field is set, five STATED and ten QUOTED. Their expected values remain
// the handbook's, not the sheet's, so the gap stays visible: 13825 is to have 2.35 GPa within
// 0.04, at least 2.256, and its sheet gives 2.23. The tolerance of such a row has to stay smaller
// than the deviation. For 13675 it is 0.3, which puts the floor at 196 Pa-s against the 145 read;
// above about 0.48 the row would count as agreeing and no longer describe a deviation.
TEST(PolycarbonatesP091_HandbookValues, DeviationsAreTheSourcesOwn) { lineGrades().expectSourcesOwnOf(CASES); }

// Every curve of the line, quoted or supplied, stays positive over its
// range (a tensile curve past its zero start; dL/L, zero at 293 K, is left
// to the data checker).
TEST(PolycarbonatesP091_HandbookValues, CurvesArePositive) {
  // The properties are named one by one, so a property that gains curves has to be added here to
  // be sampled. CTE appears although the table has no row for it, since a sign can be checked
  // without a handbook figure. MTE can be held to a positive sign because the rows expect
  // expansion coefficients of about 2.5e-5 to 6.7e-5 1/K. The call is qualified because lineGrades
  // is the one name taken from PolycarbonatesTest by a using declaration.
  PolycarbonatesTest::expectLineCurvesPositive({RHO, MTE, CTE, YS, EL, SS, ETA, SV, DK, DF, TR});
}

// The density falls with temperature and the strain at yield with it; a
// melt thins with shear rate; the specific volume grows with temperature.
TEST(PolycarbonatesP091_HandbookValues, CurvesRunTheRightWay) {
  // The second argument is the direction, -1 for falling and 1 for rising. The table checks
  // density at two points at most, 293 and 328.16 K, where 1.20 drops to about 1.19. That
  // difference is smaller than the 0.01 tolerance of either row, so a density line sloping the
  // wrong way could still satisfy both rows, and it takes this check to catch it.
  lineGrades().expectTrend(RHO, -1, 0.0, 1e9);
  // The yield lines show the expected course: for 13667 the strain at yield is 8.32 % at 233 K,
  // 5.92 % at 296.15 K and 2.69 % at 393.16 K. The table reads this property near room temperature
  // and nowhere else, so a line bending upwards at higher temperatures would go unnoticed there.
  lineGrades().expectTrend(EL, -1, 0.0, 1e9);
  // The lower bound is 1e-9 here instead of 0.0 because the melts are polynomials in ln-ln: the
  // shear rate goes through a logarithm, which has no finite value at zero. For 13808 the
  // polynomial gives 6.2691 at ln 1300, and exp(6.2691) is about 528 Pa-s. The direction runs
  // along the shear rate, the variable of each curve, and not across the temperatures of the set;
  // for 13667 at 260 C the viscosity falls from 1750.3 at 25 1/s to 29.97 at 50000 1/s.
  lineGrades().expectTrend(ETA, -1, 1e-9, 1e9);
  // The one rising property of the four, hence 1 where the others have -1. It mirrors the density,
  // whose reciprocal it is: in set 0 of 13808 it grows from 0.83403 at 303 K to 0.97302 at 593.16
  // K. The table reads it at 293 or 303 K, in the solid, so the course up into the melt is covered
  // by this check and not by the rows.
  lineGrades().expectTrend(SV, 1, 0.0, 1e9);
}
