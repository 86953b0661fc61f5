// Data sets of xenon to iridium whose shape a transcription easily gets wrong: phase and
// orientation slots and labels, segment counts, fit types, reference temperatures,
// ranges, versions, notes and the metadata of the mechanical curves.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/ElementTestSupport.h"

using namespace ElementTest;
using P = DefinePropNames;

namespace {

// One expected data set. The first four fields address its slot, and the others are what
// SlotsLabelsRangesAndVersions reads back from the set found there. The rows are brace-initialized
// by position, so a field added or moved here shifts the meaning of every row in SHAPES.
struct Shape {
  // Position in elements(), which is the atomic number less one: xenon, element 54, is 53, and
  // iridium, element 77, is 76.
  long index;
  // The orientation is -1 for a set that hangs on the phase itself. A phase number has no fixed
  // meaning across properties: for xenon, phase 1 is the fluid under density but the liquid under
  // thermal conductivity, so the label has to be checked along with the number.
  int property, phase, orientation;
  const char* phaseLabel;
  const char* orientationLabel;  // nullptr for a phase-level set
  // The segment count doubles as the index of the last breakpoint, since n segments have
  // breakpoints 0 to n. The fit is the equation type as an integer; the fatigue rows carry 7 and
  // the stress-rupture rows 3, while plain polynomials carry 0.
  int segments, fit;
  // The reference temperature is in kelvin. For an expansion curve it is where the curve passes
  // through zero, for a mechanical curve it is the test temperature, and 0 stands in rows that
  // have neither. x0 and xn are the ends of the curve's own x axis, which is temperature for the
  // thermal properties but strain for a stress-strain curve (0 to 0.2) and cycles for a fatigue
  // curve (40000 to 10000000).
  double refT, x0, xn;
  // The whole history string is compared, so a set touched by several versions needs all of them
  // in stored order, separated by single spaces, as in "948 982".
  const char* version;
  // An empty string is not the same as nullptr: it is compared and demands that the set has no
  // note.
  const char* note;  // nullptr: not compared
};

// Test temperatures shared by several rows, in kelvin: 75 F is (75 + 459.67) / 1.8 = 297.0389, and
// 20 C is 20 + 273.15.
const double F75 = 297.03888888888889, CM20 = 293.15;

// Labels and notes are compared character for character, including the paired markers around
// units, temperatures and exponents, so these must be copied exactly as stored. To read a row,
// take tantalum's fatigue curve in phase 1, orientation 1: two segments of type 7, tested at -100
// F, which is (-100 + 459.67) / 1.8 = 199.8167 K, running from 40000 to 10000000 cycles.
const Shape SHAPES[] = {
    // xenon: one phase index names different phases per property; the fluid isobars
    {53, P::DL_L, 0, -1, "solid", nullptr, 3, 0, 4, 0, 160, "948", ""},
    {53, P::MTE, 0, -1, "solid", nullptr, 3, 0, 4, 0, 160, "948", "calculated from the linear expansion"},
    {53, P::DENSITY, 0, -1, "solid", nullptr, 3, 0, 0, 0, 160, "948", "calculated from the linear expansion and the room temperature density"},
    {53, P::DENSITY, 2, -1, "ideal gas", nullptr, 1, 2, 0, 165, 3000, "948", "dry gas at 1 atm pressure"},
    {53, P::DENSITY, 1, 0, "fluid", "at SS(0.1 MPa)SS", 2, 0, 0, 165, 800, "990", "at SS(0.1 MPa)SS"},
    {53, P::DENSITY, 1, 1, "fluid", "at SS(0.101325 MPa)SS", 2, 0, 0, 170, 800, "990", "at SS(0.101325 MPa)SS"},
    {53, P::DENSITY, 1, 2, "fluid", "at SS(0.5 MPa)SS", 4, 0, 0, 165, 800, "990", "at SS(0.5 MPa)SS, limited data in transition region"},
    {53, P::DENSITY, 1, 6, "fluid", "at SS(4 MPa)SS", 6, 0, 0, 165, 800, "990", "at SS(4 MPa)SS, limited data in transition region"},
    {53, P::DENSITY, 1, 8, "fluid", "at SS(6 MPa)SS", 5, 0, 0, 165, 800, "990", "at SS(6 MPa)SS"},
    {53, P::DENSITY, 1, 25, "fluid", "at SS(350 MPa)SS", 1, 0, 0, 280, 800, "990", "at SS(350 MPa)SS"},
    {53, P::HEAT_CAPACITY, 1, 7, "fluid", "at SS(5 MPa)SS", 8, 0, 0, 165, 800, "990", "at SS(5 MPa)SS, limited data in transition region"},
    {53, P::SPECIFIC_HEAT, 1, 15, "fluid", "at SS(30 MPa)SS", 4, 0, 0, 175, 800, "990", "at SS(30 MPa)SS"},
    {53, P::HEAT_CAPACITY, 2, -1, "gas", nullptr, 4, 0, 0, 100, 20000, "948", ""},
    {53, P::THERMAL_CONDUCTIVITY, 1, -1, "liquid", nullptr, 2, 0, 0, 161, 290, "948", "error is 2%"},
    {53, P::THERMAL_CONDUCTIVITY, 3, -1, "vapor", nullptr, 2, 0, 0, 165, 290, "948", "error is 3% below $$250K$$, 25% at $$60F$$"},
    {53, P::THERMAL_CONDUCTIVITY, 2, -1, "gas", nullptr, 1, 0, 0, 165, 1500, "948", "error is 5% below $$200K$$, 10% at others"},
    {53, P::VISCOSITY, 2, -1, "gas", nullptr, 2, 0, 0, 50, 3273.16, "948", ""},
    {53, P::SURFACE_TENSION, 1, -1, "liquid", nullptr, 1, 0, 0, 165, 285, "948", "capillary rise method in xenon vapor"},
    {53, P::THERMAL_DIFFUSIVITY, 2, -1, "gas", nullptr, 2, 0, 0, 50, 3273.16, "948", "at 1.013 bar pressure"},
    {53, P::VAPOR_PRESSURE, 0, -1, "solid", nullptr, 1, 1, 0, 100, 155, "948", ""},
    {53, P::VAPOR_PRESSURE, 1, -1, "saturated liquid", nullptr, 1, 1, 0, 162, 280, "948", ""},
    {53, P::BULK_MODULUS, 0, -1, "solid", nullptr, 2, 0, 0, 0, 160, "948", ""},
    // caesium, barium, lanthanum
    {54, P::DENSITY, 1, -1, "liquid", nullptr, 1, 0, 0, 301, 1303.16, "948 982", ""},
    {54, P::DL_L, 1, -1, "liquid", nullptr, 1, 0, 301, 301, 1303.16, "948 982", "calculated from the density"},
    {54, P::HEAT_CAPACITY, 2, 1, "gas", "CC(Cs2)CC", 1, 0, 0, 293, 2000, "948", "ideal diatomic gas"},
    {54, P::SPECIFIC_HEAT, 2, 0, "gas", "Cs", 2, 0, 0, 293, 2000, "948", "ideal monatomic gas"},
    {54, P::VISCOSITY, 1, -1, "liquid", nullptr, 2, 9, 0, 408, 1878.16, "922 952 976", ""},
    {54, P::VISCOSITY, 2, -1, "gas", nullptr, 1, 9, 0, 903, 1243.16, "982", "monotonic gas"},
    {54, P::VAPOR_PRESSURE, 0, -1, "entire range", nullptr, 3, 8, 0, 293, 933, "948", "5% error or less"},
    {54, P::ELECTRICAL_CONDUCTIVITY, 0, -1, "solid", nullptr, 4, 0, 0, 1, 302, "948",
     "5% error below $$1500K$$, calculated as the reciprocal of the resistivity"},
    {54, P::ELECTRICAL_RESISTIVITY, 1, -1, "liquid", nullptr, 2, 0, 0, 302, 2000, "948", "5% error below $$1500K$$, 10% above $$1500K$$"},
    {55, P::HEAT_CAPACITY, 0, -1, "solid", nullptr, 6, 0, 0, 0, 1000, "948", ""},
    {55, P::ELECTRICAL_CONDUCTIVITY, 1, -1, "liquid", nullptr, 1, 0, 0, 938, 1500, "948", "calculated as the reciprocal of the resistivity"},
    {56, P::THERMAL_CONDUCTIVITY, 0, 0, "solid", "annealed", 5, 0, 0, 0, 1100, "948", nullptr},
    {56, P::SPECIFIC_HEAT, 0, -1, "solid", nullptr, 1, 4, 0, 293, 800, "948", ""},
    {56, P::DENSITY, 1, -1, "liquid", nullptr, 1, 0, 0, 1193, 1393, "948", ""},
    {56, P::CTE, 1, -1, "liquid", nullptr, 1, 0, 0, 1193, 1393, "948", "calculated from the density"},
    {56, P::THERMAL_DIFFUSIVITY, 0, -1, "solid", nullptr, 1, 0, 0, 293, 800, "948",
     "calculated from the thermal conductivity, specific heat, and a constant density"},
    // cerium to promethium
    {57, P::DENSITY, 1, -1, "liquid", nullptr, 1, 0, 0, 1068, 1268, "948", ""},
    {57, P::SURFACE_TENSION, 1, -1, "liquid", nullptr, 1, 0, 0, 1073, 1973.16, "968", "measured in an inert atmosphere"},
    {57, P::ELECTRICAL_RESISTIVITY, 1, -1, "liquid", nullptr, 1, 0, 0, 1300, 1800, "948", ""},
    {58, P::HEAT_CAPACITY, 0, -1, "solid", nullptr, 2, 0, 0, 293, 1204, "948", "alpha-beta phase change at $$1068K$$"},
    {58, P::POISSONS_RATIO, 0, -1, "solid", nullptr, 2, 0, 0, 20, 300, "948", "estimated from the single crystal values"},
    {58, P::THERMAL_CONDUCTIVITY, 0, 0, "solid", "annealed", 1, 0, 0, 80, 1000, "948", nullptr},
    {59, P::DL_L, 1, -1, "liquid", nullptr, 1, 0, 1297, 1297, 1497, "948", "calculated from the density"},
    {60, P::SPECIFIC_HEAT, 0, -1, "solid", nullptr, 1, 4, 0, 293, 1300.16, "970", "estimated"},
    {60, P::THERMAL_CONDUCTIVITY, 1, -1, "liquid", nullptr, 1, 0, 0, 1353, 2253.16, "948", "estimated values, 40% error"},
    // samarium to dysprosium
    {61, P::DL_L, 0, -1, "solid", nullptr, 7, 0, 293, 100, 1360, "982",
     "transition near $$109.7K$$, phase changes near $$536K$$, $$950K$$, and $$1220K$$"},
    {61, P::DENSITY, 1, -1, "liquid", nullptr, 1, 0, 0, 1360, 1900, "982", ""},
    {61, P::MTE, 1, -1, "liquid", nullptr, 1, 0, 1360, 1360, 1900, "982", "calculated from the density"},
    {61, P::THERMAL_CONDUCTIVITY, 0, 0, "solid", "annealed", 6, 0, 0, 0, 600, "948", nullptr},
    {61, P::VAPOR_PRESSURE, 0, -1, "solid", nullptr, 1, 1, 0, 293, 1345, "948", "5% error or less"},
    {62, P::DL_L, 0, -1, "solid", nullptr, 1, 0, 293, 293, 1100, "992",
     "EVM-1 brand, annealed in EE(^-5)EE mbar vacuum for 4 h at $$850K$$ and at $$1500K$$, calculated from the density"},
    {62, P::THERMAL_CONDUCTIVITY, 0, 1, "solid", "annealed, Ho et al.", 1, 0, 0, 123, 300, "948", "well-annealed high purity, error is 20%"},
    {62, P::THERMAL_DIFFUSIVITY, 1, -1, "liquid", nullptr, 1, 0, 0, 1100, 1600, "992",
     "calculated from the thermal conductivity, specific heat, and density"},
    {63, P::THERMAL_CONDUCTIVITY, 0, 0, "solid", "annealed", 4, 0, 0, 0, 1300, "948 992", nullptr},
    {63, P::HEAT_CAPACITY, 0, -1, "solid", nullptr, 3, 0, 0, 293, 1585, "948", "phase change near $$1533K$$"},
    {63, P::VISCOSITY, 1, -1, "liquid", nullptr, 1, 9, 0, 1613, 1803.16, "982", "in EE(^-5)EE Pa vacuum"},
    {64, P::VAPOR_PRESSURE, 1, -1, "liquid", nullptr, 1, 1, 0, 1629, 2200, "948", "5% error or less"},
    {65, P::DENSITY, 1, -1, "liquid", nullptr, 1, 0, 0, 1683, 1950, "948", ""},
    {65, P::BULK_MODULUS, 0, -1, "solid", nullptr, 1, 0, 0, 293, 698.16, "948", "average of Voigt and Reuss bounds"},
    // holmium to lutetium
    {66, P::HEAT_CAPACITY, 0, -1, "solid", nullptr, 2, 0, 0, 293, 1743.16, "948", "alpha-beta phase change at $$1701K$$"},
    {67, P::VAPOR_PRESSURE, 0, -1, "entire range", nullptr, 4, 8, 0, 293, 1900, "948", "5% error or less"},
    {67, P::THERMAL_DIFFUSIVITY, 0, 0, "solid", "annealed", 2, 0, 0, 293, 1173.16, "948", nullptr},
    {69, P::HEAT_CAPACITY, 0, -1, "solid", nullptr, 4, 0, 0, 293, 1097, "948",
     "second order transition at $$553K$$, alpha-beta phase change at $$1033K$$"},
    {70, P::YIELD_STRENGTH, 0, 0, "annealed", "0.48 at% H", 1, 0, 0, 78, 473.16, "948",
     "cast, swaged 40%, vacuum annealed at $$800C$$, 30 micron equiaxed grains"},
    {70, P::YIELD_STRENGTH, 0, 1, "annealed", "12.8 at% H", 1, 0, 0, 200, 473.16, "948", nullptr},
    {70, P::TRUE_STRESS_TRUE_STRAIN, 1, 1, "7.1 at% H, annealed", "tested at $$78K$$, EE(3.3^-5)EE/s", 1, 0, 78, 0, 0.07, "948", nullptr},
    // hafnium
    {71, P::VAPOR_PRESSURE, 0, 1, "solid", "beta", 1, 8, 0, 2016, 2502, "948", ""},
    {71, P::VAPOR_PRESSURE, 1, -1, "saturated liquid", nullptr, 1, 8, 0, 2506.1, 4900, "948", ""},
    {71, P::THERMAL_CONDUCTIVITY, 1, -1, "liquid", nullptr, 1, 0, 0, 2506, 3500.16, "988", ""},
    {71, P::ELECTRICAL_CONDUCTIVITY, 1, -1, "liquid", nullptr, 1, 0, 0, 2015, 2500, "948",
     "10% error, calculated as the reciprocal of the resistivity"},
    {71, P::HEMI_TOTAL_EMISSIVITY, 0, -1, "solid", nullptr, 1, 0, 0, 1100, 2300, "948 980", "smooth surface"},
    {71, P::COMP_TRUE_STRESS_STRAIN, 1, 0, "annealed, 0.001/s through-plane", "tested at $$20C$$", 2, 0, CM20, 0, 0.2, "948", nullptr},
    {71, P::COMP_TRUE_STRESS_STRAIN, 7, 0, "EE(2.5^-4)EE/s, bar", "tested at $$20C$$", 1, 0, CM20, 0, 0.4, "948", nullptr},
    {71, P::TRUE_STRESS_TRUE_STRAIN, 0, 0, "annealed, 0.001/s, in-plane", "tested at $$20C$$", 2, 0, CM20, 0, 0.2, "948", nullptr},
    // tantalum (its creep data have a test of their own)
    {72, P::DL_L, 1, -1, "liquid", nullptr, 1, 0, 3293, 2760, 7250, "948 988", "calculated from the density"},
    {72, P::THERMAL_DIFFUSIVITY, 1, -1, "liquid", nullptr, 1, 0, 0, 3293, 6000.16, "988", nullptr},
    {72, P::THERMAL_DIFFUSIVITY, 0, 1, "solid", "calculated", 4, 0, 0, 90, 2800, "948", nullptr},
    {72, P::NORMAL_TOTAL_EMISSIVITY, 0, 2, "solid", "oxidized", 1, 0, 0, 370, 1127.5, "976", "oxidized 30 minutes at red heat, measured in air"},
    {72, P::HEMI_TOTAL_EMISSIVITY, 0, 0, "solid", "polished & aged", 1, 0, 0, 2273, 3000, "948", "polished & aged"},
    {72, P::ELECTRICAL_CONDUCTIVITY, 1, -1, "liquid", nullptr, 1, 0, 0, 3258, 7400, "948 982",
     "corrected for thermal expansion, calculated as the reciprocal of the resistivity"},
    {72, P::SEEBECK_COEFF, 0, -1, "solid", nullptr, 1, 0, 0, 293, 580, "994", "n-type"},
    {72, P::COMP_YIELD_STRENGTH, 0, 7, "annealed", "5000/s strain rate", 1, 0, 0, 293, 1000, "948", nullptr},
    {72, P::COMP_TRUE_STRESS_STRAIN, 3, 7, "annealed, 5000/s", "tested at $$1000C$$", 2, 0, 1273.15, 0, 0.25, "948", nullptr},
    {72, P::FATIGUE_S_N_CURVE, 1, 1, "wire annealed at $$2550F$$", "tested at $$-100F$$, R = -1, maximum stress", 2, 7,
     199.81666666666666, 40000, 10000000, "948", "LL(0.004 inch)LL diameter wire, annealed for 1 h at $$2550F$$, maximum stress"},
    {72, P::FATIGUE_S_N_CURVE, 0, 0, "wire annealed at $$2085F$$", "tested at $$75F$$, R = -1, maximum stress", 2, 7, F75,
     13000, 10000000, "948", nullptr},
    // tungsten
    {73, P::DENSITY, 0, -1, "solid", nullptr, 4, 0, 0, 0, 3400, "948", "calculated from the linear expansion and the room temperature density"},
    {73, P::MTE, 0, -1, "solid", nullptr, 3, 0, 293, 0, 3400, "948", ""},
    {73, P::THERMAL_CONDUCTIVITY, 0, 0, "solid", "Ho et al.", 6, 0, 0, 0, 3660, "948", nullptr},
    {73, P::THERMAL_DIFFUSIVITY, 0, -1, "solid", nullptr, 8, 0, 0, 1, 3400, "948", nullptr},
    {73, P::SEEBECK_COEFF, 0, -1, "solid", nullptr, 2, 0, 0, 273, 2400, "962", "p-type"},
    {73, P::VAPOR_PRESSURE, 0, -1, "entire range", nullptr, 5, 8, 0, 293, 6200, "948", ""},
    {73, P::ELECTRICAL_CONDUCTIVITY, 0, 1, "solid", "K-doped", 2, 0, 0, 273, 3400, "948",
     "General Electric 218 K-doped wire, calculated as the reciprocal of the resistivity"},
    {73, P::NORMAL_TOTAL_EMISSIVITY, 1, -1, "liquid", nullptr, 1, 0, 0, 3680, 10915, "948", "estimated values"},
    {73, P::VISCOSITY, 1, -1, "liquid", nullptr, 1, 9, 0, 3398, 3693.16, "948", "some data is for the supercooled state, 15% uncertainty"},
    {73, P::YIELD_STRENGTH, 4, 3, "PLANSEE material, K-doped", "LL(0.35 mm)LL sheet", 2, 0, 0, 293, 1073.16, "948", nullptr},
    {73, P::YIELD_STRENGTH, 0, 0, "LL(0.1 inch)LL sheet", "strain relieved at $$2100F$$", 2, 0, 0, 293, 2755, "948", nullptr},
    {73, P::PERCENT_ELONGATION, 1, 1, "LL(1.5 mm)LL sheet", "recrystallized at $$2550F$$", 3, 0, 0, 293, 2755, "948", nullptr},
    {73, P::TRUE_STRESS_TRUE_STRAIN, 1, 0, "CVD <011>", "tested at $$20C$$, EE(3^-4)EE/s", 2, 0, CM20, 0, 0.75, "948", nullptr},
    {73, P::TRUE_STRESS_TRUE_STRAIN, 2, 5, "CVD <001>", "tested at $$20C$$, 9500/s", 1, 0, CM20, 0, 0.15, "948", nullptr},
    {73, P::TRUE_STRESS_TRUE_STRAIN, 0, 6, "recrystallized swaged bar", "tested at $$1250K$$, unknown strain rate", 1, 0, 1250, 0, 0.35, "948",
     "recrystallized swaged rods, same data given for $$1150K$$ and $$1250K$$"},
    {73, P::TRUE_STRESS_TRUE_STRAIN, 3, 4, "powder metallurgy", "tested at $$20C$$, 1000/s, annealed at $$2600C$$", 1, 0, CM20, 0, 0.025,
     "948", nullptr},
    {73, P::STRESS_RUPTURE, 0, 3, "rod", "tested at $$2800C$$", 1, 3, 3073.15, 0.1, 3.4, "948", nullptr},
    // rhenium, osmium, iridium
    {74, P::DL_L, 1, -1, "liquid", nullptr, 1, 0, 3453, 2700, 11800, "948 982", "some data is for the supercooled state"},
    {74, P::SPECIFIC_HEAT, 1, -1, "liquid", nullptr, 1, 0, 0, 3453, 4500, "948", ""},
    {74, P::VAPOR_PRESSURE, 0, -1, "entire range", nullptr, 6, 8, 0, 293, 5900, "948", "5% error or less"},
    {74, P::ELECTRICAL_CONDUCTIVITY, 0, 0, "solid", "annealed", 1, 0, 0, 200, 2600, "948",
     "annealed for 2 h at $$1750C$$, calculated as the reciprocal of the resistivity"},
    {74, P::PERCENT_ELONGATION, 0, 2, "solid", "15% worked", 2, 0, 0, 0, 2673.16, "948", nullptr},
    {74, P::ULTIMATE_TENSILE_STRENGTH, 0, 1, "solid", "9% worked", 1, 0, 0, 293, 2215, "948", nullptr},
    {74, P::TRUE_STRESS_TRUE_STRAIN, 0, 0, "swaged rods from powders, annealed", "tested at $$20C$$, unknown strain rate", 3, 0, CM20, 0, 1.0,
     "948", "average of 3 curves from round swaged rods made from powders, LL(0.125 inch)LL gage section"},
    {74, P::COMP_TRUE_STRESS_STRAIN, 2, 2, "0.3/s", "tested at $$1550C$$", 2, 0, 1823.15, 0, 0.41, "994", nullptr},
    {74, P::FATIGUE_S_N_CURVE, 0, 0, "plate from powders, as-received rolled condition", "tested at $$20C$$, R = -1, axial, stress amplitude", 1,
     7, CM20, 40000, 3300000, "948", nullptr},
    {74, P::STRESS_RUPTURE, 1, 2, "commercial powder metallurgical sheet", "tested at $$4000F$$", 1, 3, 2477.5944444444444, 0.4, 18, "978",
     "same data given for electron beam refined LL(0.02 inch)LL thick sheet and commercial powder metallurgical sheet, both annealed 1 h at $$3000F$$, fully recrystallized"},
    {75, P::DL_L, 0, 1, "solid", "a-axis", 3, 0, 293, 0, 1300, "948", ""},
    {75, P::MTE, 0, 2, "solid", "c-axis", 3, 0, 293, 0, 1300, "948", ""},
    {75, P::CTE, 0, 0, "solid", "polycrystal", 3, 0, 0, 0, 1300, "948", ""},
    {75, P::THERMAL_CONDUCTIVITY, 0, 0, "solid", "annealed", 6, 0, 0, 0, 1673.16, "948", nullptr},
    {76, P::DL_L, 1, -1, "liquid", nullptr, 1, 0, 2719, 2719, 4000, "948 982", "estimated from the lattice parameters"},
    {76, P::CTE, 1, -1, "liquid", nullptr, 1, 0, 0, 2719, 4000, "948 982", "estimated from the lattice parameters"},
    {76, P::HEAT_CAPACITY, 1, -1, "liquid", nullptr, 1, 0, 0, 2719, 3500, "988",
     "calculated from the thermal conductivity, thermal diffusivity, and density"},
    {76, P::SURFACE_TENSION, 1, -1, "liquid", nullptr, 1, 0, 0, 2723, 2873.16, "948", "measured in an inert atmosphere"},
    {76, P::STRESS_RUPTURE, 0, 4, "wires & sheets", "tested at $$2300C$$", 1, 3, 2573.15, 0.2, 100, "948", "wires and sheets"},
};

// Looks up each row's slot and compares everything the row states. The checks on a found set are
// EXPECTs, so one run reports every mismatch in a row and goes on to the next row.
TEST(XenonToIridiumSets, SlotsLabelsRangesAndVersions) {
  const FXArray<Material>& m = elements();
  for (const Shape& s : SHAPES) {
    const Material& e = m[(FXint)s.index];
    // The assertions below sit on the same source lines for every row, so this trace is what tells
    // which element and slot a failure belongs to.
    SCOPED_TRACE(testing::Message() << e.getFullName().text() << " " << s.property << "|" << s.phase << "|" << s.orientation);
    const BlockOfData* d = dataSet(e, s.property, s.phase, s.orientation);
    // The lines below dereference the set, so a missing one has to stop here. ASSERT returns from
    // the whole test, which means the rows after an empty slot are not checked in that run.
    ASSERT_TRUE(d);
    EXPECT_STREQ(phaseLabel(e, s.property, s.phase).text(), s.phaseLabel);
    // Phase-level rows have no orientation to label. A row with an orientation of 0 or more should
    // therefore give its label, since a nullptr there skips the check without a message.
    if (s.orientationLabel) {
      EXPECT_STREQ(orientationLabel(e, s.property, s.phase, s.orientation).text(), s.orientationLabel);
    }
    // A mismatch here does not stop the row, and the last breakpoint below is read at the expected
    // count, so a wrong count can show up as a wrong end of range too. Look at this failure first.
    EXPECT_EQ(d->getNumOfEqu(), s.segments);
    EXPECT_EQ((int)d->getEquationType(), s.fit);
    // The 1e-9 K leaves room for rounding in converted temperatures such as 4000 F = 2477.5944 K.
    // The breakpoints below are stricter and must agree to within a few units in the last place.
    EXPECT_NEAR(d->getRefTemperatureK(), s.refT, 1e-9);
    EXPECT_DOUBLE_EQ(d->getTemperature(0), s.x0);
    // Breakpoint 0 opens the first segment and breakpoint n closes the last. A curve of 3 segments
    // from 0 to 160 thus has 0 at index 0 and 160 at index 3; the inner joints are not compared
    // here.
    EXPECT_DOUBLE_EQ(d->getTemperature(s.segments), s.xn);
    EXPECT_STREQ(d->getAddEditHistoryVersionStr().text(), s.version);
    if (s.note) {
      EXPECT_STREQ(d->getNote().text(), s.note);
    }
  }
}

// A quantity that vanishes at absolute zero needs a first segment without a constant term, or the
// curve would start at an offset. The test reads this from the equation text instead of evaluating
// it, and first makes sure that the segment does begin at 0.
TEST(XenonToIridiumSets, CurvesFromAbsoluteZeroStartAtZero) {
  struct Start { long index; int property, phase, orientation; };
  // The orientation follows where the element keeps its curve. Lanthanum (56), for example, has
  // its conductivity at orientation 0, labelled annealed, and SlotsThatMustStayEmpty expects the
  // phase level of that same slot to be empty.
  const Start starts[] = {
      {54, P::HEAT_CAPACITY, 0, -1}, {54, P::SPECIFIC_HEAT, 0, -1}, {54, P::THERMAL_CONDUCTIVITY, 0, -1},
      {55, P::HEAT_CAPACITY, 0, -1}, {56, P::THERMAL_CONDUCTIVITY, 0, 0}, {57, P::THERMAL_CONDUCTIVITY, 0, -1},
      {61, P::THERMAL_CONDUCTIVITY, 0, 0}, {63, P::THERMAL_CONDUCTIVITY, 0, 0}, {64, P::THERMAL_CONDUCTIVITY, 0, 0},
      {65, P::THERMAL_CONDUCTIVITY, 0, 0}, {66, P::THERMAL_CONDUCTIVITY, 0, 0}, {67, P::THERMAL_CONDUCTIVITY, 0, 0},
      {68, P::THERMAL_CONDUCTIVITY, 0, 0}, {71, P::THERMAL_CONDUCTIVITY, 0, 0}, {72, P::THERMAL_CONDUCTIVITY, 0, 0},
      {73, P::THERMAL_CONDUCTIVITY, 0, 0}, {74, P::THERMAL_CONDUCTIVITY, 0, 0}, {75, P::THERMAL_CONDUCTIVITY, 0, 0},
      {76, P::THERMAL_CONDUCTIVITY, 0, 0}, {76, P::HEAT_CAPACITY, 0, -1}, {76, P::SPECIFIC_HEAT, 0, -1},
  };
  const FXArray<Material>& m = elements();
  for (const Start& s : starts) {
    const BlockOfData* d = dataSet(m[(FXint)s.index], s.property, s.phase, s.orientation);
    ASSERT_TRUE(d) << s.index << " " << s.property;
    EXPECT_DOUBLE_EQ(d->getTemperature(0), 0);
    FXString first = d->getEquation(0);
    // Takes the text after the last space, which is the final term of the polynomial. This relies
    // on the constant being written last: a final term with an x in it means that there is none,
    // while a bare number such as lutetium's 7.170072000E-04 would fail.
    FXString last = first.rafter(' ');
    EXPECT_TRUE(last.find('x') >= 0) << s.index << " " << s.property << ": " << first.text();
  }
  // lutetium's conductivity from 0 K keeps its small constant term
  EXPECT_TRUE(dataSet(m[70], P::THERMAL_CONDUCTIVITY, 0)->getEquation(0).right(15) == "7.170072000E-04");
}

// Evaluates stored curves at chosen points, which catches a wrong digit in a coefficient that the
// checks of shape and labels would let through. Many points lie at a reference temperature or at
// an end of a range, where the expected value is easiest to pin down.
TEST(XenonToIridiumSets, CurvesGiveTheStatedValues) {
  // The tolerance is absolute and in the property's own unit, so it has to suit the size of the
  // value: 5e-11 for a resistivity near 1.3e-07, but 5e-4 for a density near 15. A tolerance of 0
  // demands the exact number.
  struct Value { long index; int property, phase, orientation; double x, value, tolerance; };
  // The tantalum liquid rows support each other. Expansion is zero at its reference of 3293 K and
  // -0.00797 at 2760 K, so the density of 14.978 should rise to about 14.978 / 0.99203^3 = 15.34,
  // which is the density row at 2760 K. For the isochronous creep rows x is a strain, not a
  // temperature.
  const Value values[] = {
      {53, P::DL_L, 0, -1, 4, 0, 1e-16},                   // zero at its reference temperature
      {72, P::DL_L, 0, -1, 293, 0, 1e-8},
      {72, P::DL_L, 0, -1, 2800, 0.01979, 1e-5},
      {72, P::DL_L, 1, -1, 3293, 0, 1e-10},
      {72, P::DL_L, 1, -1, 2760, -0.00797, 1e-5},
      {72, P::DENSITY, 1, -1, 2760, 15.340, 5e-4},
      {72, P::DENSITY, 1, -1, 3293, 14.978, 5e-4},
      {72, P::DENSITY, 1, -1, 7250, 12.286, 5e-4},
      {72, P::HEAT_CAPACITY, 0, -1, 3258.16, 10.549, 5e-4},
      {72, P::HEAT_CAPACITY, 2, -1, 293, 4.985, 5e-3},
      {72, P::THERMAL_CONDUCTIVITY, 0, 0, 0, 0, 0},
      {72, P::THERMAL_CONDUCTIVITY, 0, 0, 3200, 0.6688, 5e-4},
      {72, P::THERMAL_CONDUCTIVITY, 1, -1, 3293, 0.6222, 5e-4},
      {72, P::ELECTRICAL_RESISTIVITY, 0, -1, 293, 1.3238e-07, 5e-11},
      {72, P::ELASTIC_MODULUS, 0, -1, 0, 191.72, 1e-6},
      {72, P::ISOCHRONOUS_CREEP, 0, 0, 0.005, 94.690, 5e-4},
      {72, P::ISOCHRONOUS_CREEP, 0, 0, 0.05, 115.885, 5e-4},
      {72, P::COMP_TRUE_STRESS_STRAIN, 0, 7, 0, 55.0000188, 1e-7},
      {56, P::HEAT_CAPACITY, 1, -1, 1500, 8.2, 0},
      {71, P::ELECTRICAL_RESISTIVITY, 0, -1, 4, 1e-8, 0},
  };
  const FXArray<Material>& m = elements();
  for (const Value& v : values) {
    const BlockOfData* d = dataSet(m[(FXint)v.index], v.property, v.phase, v.orientation);
    ASSERT_TRUE(d) << v.index << " " << v.property;
    EXPECT_NEAR(curveValue(*d, v.x), v.value, v.tolerance) << v.index << " " << v.property << " at " << v.x;
  }
  // the isochronous curve of 0.1 h at 750 C is continuous at its first joint
  const BlockOfData* iso = dataSet(m[72], P::ISOCHRONOUS_CREEP, 0, 0);
  // The joint at 0.005 belongs to both segments, so each polynomial is evaluated there directly; a
  // single reading of the curve would not reveal a step between them.
  EXPECT_NEAR(polynomialValue(iso->getEquation(0), 0.005), polynomialValue(iso->getEquation(1), 0.005), 1e-3);
}

// Guards against data filed one level too high or under the wrong phase. A set in one of these
// slots would not disturb the other tests, because they look only at the slots they name.
TEST(XenonToIridiumSets, SlotsThatMustStayEmpty) {
  struct Empty { long index; int property, phase, orientation; };
  // Several of these are the phase level of data that exist only as orientations: xenon's fluid
  // density is a family of isobars, and osmium's expansion is split into polycrystal, a-axis and
  // c-axis. Filling the phase level would give the same phase a second, competing curve.
  const Empty empty[] = {
      {53, P::HEAT_CAPACITY, 0, -1}, {53, P::DENSITY, 1, -1}, {53, P::VISCOSITY, 1, -1}, {53, P::SURFACE_TENSION, 2, -1},
      {54, P::HEAT_CAPACITY, 2, -1},  // caesium's gas data are orientations only
      {56, P::THERMAL_CONDUCTIVITY, 0, -1}, {57, P::ELECTRICAL_RESISTIVITY, 0, -1}, {59, P::VISCOSITY, 1, -1},
      {60, P::DL_L, 0, -1}, {60, P::VAPOR_PRESSURE, 0, -1}, {61, P::CTE, 0, -1}, {75, P::DL_L, 0, -1},
      {75, P::DENSITY, 1, -1}, {76, P::CTE, 0, -1}, {73, P::CTE, 0, -1}, {72, P::CTE, 0, -1},
  };
  const FXArray<Material>& m = elements();
  for (const Empty& x : empty)
    EXPECT_EQ(dataSet(m[(FXint)x.index], x.property, x.phase, x.orientation), nullptr)
        << x.index << " " << x.property << "|" << x.phase << "|" << x.orientation;
}

// Conductivity and resistivity of one slot are checked as a pair by expectConductivityTwin, which
// also hands back both sets. The notes must then show which of the two was derived: the
// conductivity says it is the reciprocal, and the resistivity must not mention a reciprocal at
// all.
TEST(XenonToIridiumSets, ConductivityPairsStoreTheResistivityTexts) {
  struct Pair { long index; int phase, orientation; };
  // Phase and orientation are the same for both members of a pair. Cerium (57) appears with its
  // liquid only, as its solid resistivity slot is expected to be empty, and tungsten (73) has two
  // solid pairs, the second being the K-doped wire.
  const Pair pairs[] = {{54, 0, -1}, {54, 1, -1}, {55, 0, -1}, {55, 1, -1}, {56, 0, -1}, {56, 1, -1}, {57, 1, -1},
                        {59, 0, -1}, {59, 1, -1}, {63, 0, -1}, {65, 0, -1}, {67, 0, -1}, {71, 0, -1}, {71, 1, -1},
                        {72, 0, -1}, {72, 1, -1}, {73, 0, 0}, {73, 0, 1}, {73, 1, -1}, {74, 0, 0}, {74, 1, -1},
                        {76, 0, -1}, {76, 1, -1}};
  for (const Pair& p : pairs) {
    const Twin t = expectConductivityTwin(p.index, p.phase, p.orientation);
    // Without both sets the notes below cannot be read. The return leaves the test, so the pairs
    // after a failed one are not examined in that run.
    if (!t) return;
    // Searches for the phrase instead of comparing the whole note, because other remarks may stand
    // beside it: tantalum's liquid note opens with the correction for thermal expansion. find
    // gives a negative number when the text is absent.
    EXPECT_TRUE(t.conductivity->getNote().find("calculated as the reciprocal of the resistivity") >= 0) << p.index;
    EXPECT_TRUE(t.resistivity->getNote().find("reciprocal") < 0) << p.index;
  }
}

TEST(XenonToIridiumSets, StrainRatesTestCompositionsAndJoinedReferences) {
  const FXArray<Material>& m = elements();
  const BlockOfData* lu = dataSet(m[70], P::TRUE_STRESS_TRUE_STRAIN, 0, 0);
  ASSERT_TRUE(lu);
  // One stored number serves several kinds of curve. For a stress-strain or strength curve it is
  // the strain rate per second, and for a fatigue curve, as in the next test, it is the stress
  // ratio R.
  EXPECT_DOUBLE_EQ(lu->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 3.3e-05);
  EXPECT_STREQ(lu->getComposition().text(), "bal. Lu, 0.48 H, 0.21 O, 0.012 N (at %)");
  EXPECT_DOUBLE_EQ(lu->getRefTemperatureK(), 295);
  const BlockOfData* hf = dataSet(m[71], P::COMP_TRUE_STRESS_STRAIN, 2, 0);
  ASSERT_TRUE(hf);
  EXPECT_DOUBLE_EQ(hf->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 5200);
  EXPECT_STREQ(hf->getComposition().text(), "bal. Hf, 0.003 C, 0.0034 N, 0.027 O, 0.0003 H max (wt %)");
  const BlockOfData* w = dataSet(m[73], P::TRUE_STRESS_TRUE_STRAIN, 0, 0);
  ASSERT_TRUE(w);
  EXPECT_GT(w->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 5e9);  // not given
  // 600 F is (600 + 459.67) / 1.8 = 588.7056 K. Using the catalog's own conversion gives the same
  // rounding as a value converted by it.
  EXPECT_DOUBLE_EQ(w->getRefTemperatureK(), TempConversion::convertFtoK(600));
  // Greater than 0, not just found: a separator at position 0 would mean an empty first citation.
  EXPECT_TRUE(w->getReference().find("|||") > 0);
  // The length passed to right must equal that of the literal, here 21 characters; change both
  // together, or the comparison can never succeed.
  EXPECT_TRUE(w->getReference().right(21) == ", p726, Figure RM.038");
  const BlockOfData* sheet = dataSet(m[73], P::ULTIMATE_TENSILE_STRENGTH, 1, 0);
  ASSERT_TRUE(sheet);
  EXPECT_DOUBLE_EQ(sheet->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 0.00083);
  const BlockOfData* plansee = dataSet(m[73], P::ULTIMATE_TENSILE_STRENGTH, 3, 0);
  ASSERT_TRUE(plansee);
  // As with the curve above, a huge number marks a rate that the source does not give. Real rates
  // in these sets, from 3.3e-05 to 9500 per second, stay far below the limit of 5e9.
  EXPECT_GT(plansee->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 5e9);
  EXPECT_STREQ(plansee->getComposition().text(), "");
  EXPECT_STREQ(dataSet(m[73], P::YIELD_STRENGTH, 4, 4)->getComposition().text(), "bal. W, 0.006 K (wt %)");
  // joined references: two to five citations with the separator between them
  struct Joined { long index; int property, phase, orientation, parts; };
  // The last number counts citations, not separators: tungsten's emissivity has 5, so its
  // reference must hold 4 separators.
  const Joined joined[] = {{54, P::DENSITY, 1, -1, 2}, {73, P::DL_L, 0, -1, 4}, {73, P::HEMI_TOTAL_EMISSIVITY, 0, -1, 5},
                           {63, P::SURFACE_TENSION, 1, -1, 2}, {76, P::THERMAL_CONDUCTIVITY, 0, 0, 2}, {72, P::HEAT_CAPACITY, 0, -1, 2}};
  for (const Joined& j : joined) {
    FXString ref = dataSet(m[(FXint)j.index], j.property, j.phase, j.orientation)->getReference();
    // contains counts the occurrences of the separator, and n citations have n - 1 between them. A
    // reference without any separator counts as 1.
    EXPECT_EQ(ref.contains("|||") + 1, j.parts) << j.index << " " << j.property;
  }
  // hafnium's solid heat capacity cites two sources, its specific-heat twin one
  EXPECT_TRUE(dataSet(m[71], P::HEAT_CAPACITY, 0)->getReference().find("|||") > 0);
  EXPECT_TRUE(dataSet(m[71], P::SPECIFIC_HEAT, 0)->getReference().find("|||") < 0);
}

// Covers the fields that only some kinds of curve use: stress ratio and notch factor for fatigue,
// the Larson-Miller data for stress rupture, and the crystal directions of osmium.
TEST(XenonToIridiumSets, MetadataOfFatigueLarsonMillerAndCrystalDirections) {
  const FXArray<Material>& m = elements();
  const BlockOfData* f = dataSet(m[74], P::FATIGUE_S_N_CURVE, 0, 0);
  ASSERT_TRUE(f);
  // The same getter that returned strain rates in the previous test. Here -1 is the fully reversed
  // loading that the curve's label states as R = -1.
  EXPECT_DOUBLE_EQ(f->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), -1);
  EXPECT_GT(f->getTrueStrainAtOnsetOfNecking_eNStrainRate(), 5e9);
  // A stress concentration factor of 1 means a smooth specimen without a notch.
  EXPECT_DOUBLE_EQ(f->getKtForFatigue(), 1.0);
  struct Master { long index; int phase, orientation; Lmp lmp; };
  // The master curves share the stress-rupture property with the curves at a single temperature
  // and come after them. Iridium's is orientation 5, for instance, right behind the curve tested
  // at 2300 C at orientation 4, so inserting another temperature would move it.
  const Master masters[] = {{73, 0, 4, {12.0, 2523, 3074, 12}}, {74, 0, 3, {8.68, 1477, 2478, 10}},
                            {74, 1, 3, {6.62, 1477, 2478, 15}}, {76, 0, 5, {12.0, 1922, 2474, 12}}};
  for (const Master& l : masters) {
    SCOPED_TRACE(l.index);
    // The helper receives both the set and the orientation that owns it, so the two must be looked
    // up with the same phase and orientation numbers.
    expectLmp(dataSet(m[(FXint)l.index], P::STRESS_RUPTURE, l.phase, l.orientation),
              orientation(m[(FXint)l.index], P::STRESS_RUPTURE, l.phase, l.orientation), l.lmp);
  }
  // Osmium keeps one order for all its expansion properties: polycrystal 0, a-axis 1, c-axis 2.
  // These two lines and the osmium rows of SHAPES check it at different properties, since a swap
  // in just one of them would pair a label with the wrong direction.
  EXPECT_STREQ(orientationLabel(m[75], P::CTE, 0, 1).text(), "a-axis");
  EXPECT_STREQ(orientationLabel(m[75], P::DL_L, 0, 0).text(), "polycrystal");
  // osmium's density and conductivity end in constant segments
  EXPECT_STREQ(dataSet(m[75], P::DENSITY, 0)->getEquation(0).text(), "2.265804447E+01");
  // Index 5 is the last of the six segments that SHAPES expects for this curve. The equation is
  // compared as text, so the number of trailing zeros counts as well as the value.
  EXPECT_STREQ(dataSet(m[75], P::THERMAL_CONDUCTIVITY, 0, 0)->getEquation(5).text(), "8.69000000E-01");
  EXPECT_STREQ(dataSet(m[73], P::DENSITY, 0)->getEquation(0).text(), "1.934983225E+01");
}

}  // namespace
