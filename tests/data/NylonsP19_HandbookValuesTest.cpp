// The nylon and polyimide classes from zDefineNylonsPolyamidesP19 on against
// well-established handbook values of their polymer and filling: room
// temperature and one elevated temperature, the sources' own deviations,
// and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/NylonsTestSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;

constexpr int FM = DefinePropNames::FLEXURAL_MODULUS;
constexpr int FS = DefinePropNames::FLEXURAL_STRENGTH;
constexpr int EL = DefinePropNames::PERCENT_ELONGATION;
constexpr int SN = DefinePropNames::FATIGUE_S_N_CURVE;
constexpr int DK = DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;

const HandbookCheck::Family& grades() {
  static const HandbookCheck::Family f(NylonsTest::classNames(19, 27), 80, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Polyimide parts with 15 % graphite and 10 % PTFE: 1.51-1.55 g/cm3,
// conductivity 0.0076 W/cm-K, tensile strength 45 MPa at 23 C and 24 MPa at
// 260 C, flexural strength 69 and 34 MPa, flexural modulus 3.1 and 1.9 GPa,
// expansion 4.5-5.4e-5 1/K.  PA66 with 40 % mineral, dry: 1.48-1.52
// g/cm3, tensile strength 90-100 MPa at 23 C and about half at 120 C,
// flexural modulus 6.5-7 GPa, conductivity 0.0045-0.005 W/cm-K, expansion
// 3.5-4.5e-5 1/K, E 6-7 GPa (4 GPa conditioned); the melt of a 40 %
// mineral PA66 about 1.30 g/cm3 and 1.9 J/g-K (0.45 cal/g-K).  Toughened
// PA66 with 36 % mineral, dry: E 4.5-5 GPa.  PA66 with 36-40 % glass and
// mineral, dry: 1.42-1.49 g/cm3, E 7-8 GPa (40 % with more glass 9.5-11
// GPa and 150-165 MPa), expansion along the flow 2.5-3e-5 1/K.  Nylon 6
// dry: 1.13 g/cm3, shear modulus 1.0-1.2 GPa at 20 C; with 30 % glass fibre
// 1.35-1.37 g/cm3; with 40 % mineral and glass 1.45-1.50 g/cm3.  Polyamide
// MXD6 with 30 % glass fibre, dry: 1.43-1.46 g/cm3, E 11-12 GPa, 180-190
// MPa; with 50 % glass fibre 1.63-1.66 g/cm3.
const Case CASES[] = {
    {12244, "Meldin 7211", RHO, 0, 0, 293, 1.55, 0.02},
    {12244, "Meldin 7211", K, 0, -1, 293.15, 0.0076, 0.05},
    {12244, "Meldin 7211", MTE, 0, 2, 400, 4.5e-5, 0.10},
    {12244, "Meldin 7211", UTS, 0, -1, 296, 45, 0.06},
    {12244, "Meldin 7211", UTS, 0, -1, 533, 24, 0.10},
    {12244, "Meldin 7211", FS, 0, -1, 296, 69, 0.06},
    {12244, "Meldin 7211", FS, 0, -1, 533, 34, 0.10},
    {12244, "Meldin 7211", FM, 0, -1, 296, 3.1, 0.06},
    {12244, "Meldin 7211", FM, 0, -1, 533, 1.9, 0.10},
    {2022, "Minlon 10B40", RHO, 0, 0, 293, 1.50, 0.02},
    {2022, "Minlon 10B40", K, 0, 0, 293.15, 0.0047, 0.06},
    {2022, "Minlon 10B40", MTE, 0, 2, 350, 3.9e-5, 0.15},
    {2022, "Minlon 10B40", UTS, 0, -1, 296, 95, 0.06},
    {2022, "Minlon 10B40", UTS, 0, -1, 394, 47, 0.10},
    {2022, "Minlon 10B40", FM, 0, -1, 296, 6.8, 0.05},
    {2023, "Minlon 10B140", RHO, 0, -1, 293.15, 1.50, 0.02},
    {2023, "Minlon 10B140", E, 0, -1, 293.15, 6.6, 0.08},
    {2023, "Minlon 10B140", E, 1, -1, 293.15, 4.0, 0.08},
    {2023, "Minlon 10B140", RHO, 1, 0, 540, 1.30, 0.03},
    {2024, "Minlon 11C40", RHO, 0, 0, 293, 1.48, 0.02},
    {2024, "Minlon 11C40", UTS, 0, -1, 296, 90, 0.06},
    {2024, "Minlon 11C40", UTS, 0, -1, 394, 40, 0.15},
    {2024, "Minlon 11C40", E, 0, 0, 293.15, 6.0, 0.08},
    {2026, "Minlon 12T", E, 0, 0, 293.15, 4.8, 0.08},
    {2027, "Minlon 20B", RHO, 0, -1, 293.15, 1.43, 0.02},
    {2028, "Minlon 22C", E, 0, 0, 293.15, 7.5, 0.08},
    {2031, "Minlon EFE6053", E, 0, 0, 293.15, 10, 0.08},
    {2031, "Minlon EFE6053", UTS, 0, 0, 293.15, 155, 0.08},
    {2031, "Minlon EFE6053", RHO, 0, 0, 293, 1.48, 0.02},
    {2031, "Minlon EFE6053", MTE, 0, 0, 310, 2.8e-5, 0.10},
    {2031, "Minlon EFE6053", RHO, 1, 0, 540, 1.29, 0.05},
    {2047, "Nypel 2314", RHO, 0, -1, 293.15, 1.13, 0.02},
    {2047, "Nypel 2314", G, 0, -1, 293, 1.10, 0.10},
    {2048, "Nypel 2367G", RHO, 0, -1, 293.15, 1.47, 0.02},
    {2049, "Nypel 6030G", RHO, 0, -1, 293.15, 1.36, 0.02},
    {3315, "Reny 1002H", RHO, 0, -1, 293, 1.45, 0.02},
    {3315, "Reny 1002H", E, 0, 0, 293.15, 11.5, 0.08},
    {3315, "Reny 1002H", UTS, 0, 0, 293.15, 185, 0.08},
    {3316, "Reny 1022H", RHO, 0, -1, 293, 1.64, 0.02},
    // 10B40's tensile modulus on the brochure, 9.6 GPa dry, against 6-7 GPa
    // for its class and 6.6 GPa for 10B140 of the same filling.
    {2022, "Minlon 10B40", E, 0, 0, 293.15, 6.8, 0.15, Source::STATED},
    // 10B140's melt specific heat, 0.543 cal/g-K, above the 0.45 of the
    // unfilled melt and the mineral mixed by weight.
    {2023, "Minlon 10B140", CP, 1, 0, 540, 0.45, 0.10, Source::QUOTED},
    // RS 6030 NAT's dynamic shear modulus, 7.1 GPa at 23 C, against E / 2.8
    // = 3.2 GPa of its own 8.9 GPa tensile modulus: above E / 2, which no
    // Poisson's ratio allows.
    {2064, "Orgalloy RS 6030 NAT", G, 0, 0, 296.15, 3.2, 0.15, Source::QUOTED},
    // RS 6600 Black's specific volume at 0.1 MPa, 0.773 cm3/g at 313 K,
    // against 0.96 cm3/g from its own density of 1.04 g/cm3.
    {2066, "Orgalloy RS 6600 Black", DefinePropNames::SPECIFIC_VOLUME, 0, -1, 313, 0.96, 0.05, Source::QUOTED},
};

}  // namespace

TEST(NylonsP19_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == Source::NONE && grades().expectAgrees(c)) ++checked;
  EXPECT_EQ(39, checked);
}

TEST(NylonsP19_HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != Source::NONE) grades().expectSourcesOwn(c);
}

TEST(NylonsP19_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, E, UTS, FS, FM, EL, SN, DK, DefinePropNames::DISSIPATION_FACTOR, MTE, CTE});
}

// Below the melting of these grades the density, strengths and moduli fall
// with temperature and the expansion and elongation grow; fatigue strength
// falls with cycles and permittivity with frequency.
TEST(NylonsP19_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {RHO, UTS, FS, FM, SN, DK}) grades().expectTrend(p, -1, 0.0, 1e9);
  for (int p : {DLL, MTE, CTE, EL}) grades().expectTrend(p, 1, 0.0, 1e9);
}
