// The polyphthalamide classes from zDefinePolyphthalamidesP00 on against
// well-established handbook values of glass-fibre polyphthalamide: room
// temperature and one elevated temperature above the glass transition,
// every curve sampled for its trend, every curve's segments meeting, and
// every supplied curve sampled for sign.
#include <gtest/gtest.h>

#include <iterator>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "data/PolyphthalamidesTestSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;

const HandbookCheck::Family& grades() { return PolyphthalamidesTest::handbookFamily(); }

constexpr int FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, EL = P::PERCENT_ELONGATION,
              DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR,
              TC = P::THERMAL_CONDUCTIVITY, CRM = P::CREEP_MODULUS_PLASTICS;

// Polyphthalamide with 33 % glass fibre, heat stabilised, dry as molded at
// 23 C (resin makers' tables and plastics handbooks): 1.46-1.48 g/cm3, E
// 12-13.5 GPa and flexural modulus 11-12, tensile strength 210-225 MPa,
// elongation at break 2-2.6 %, flexural strength 300-320 MPa, mean
// expansion 1.8-2.4e-5 1/K along the flow and 4.5-5e-5 across it; at 1 MHz
// a relative permittivity of 4.2-4.5 and a dissipation factor of 0.012-0.02.
// The glass transition lies near 123 C; at 150 C the grade keeps about half
// its modulus (7 GPa) and strength (105-110 MPa in tension, 150 in flexure).
// With 15 % glass fibre: 1.25-1.27 g/cm3 and a conductivity of about 0.3
// W/(m K) (0.003 W/(cm K)).
const Case CASES[] = {
    {3020, "Amodel A-1133 HS", RHO, 0, -1, 293, 1.47, 0.03},
    {3020, "Amodel A-1133 HS", E, 0, 0, 293, 12.8, 0.08},
    {3020, "Amodel A-1133 HS", E, 1, 0, 293, 12.8, 0.08},
    {3020, "Amodel A-1133 HS", E, 1, 0, 423, 7, 0.15},
    {3020, "Amodel A-1133 HS", UTS, 0, 0, 293, 217, 0.06},
    {3020, "Amodel A-1133 HS", UTS, 1, 0, 293, 217, 0.06},
    {3020, "Amodel A-1133 HS", UTS, 1, 0, 423, 108, 0.15},
    {3020, "Amodel A-1133 HS", EL, 0, 0, 293, 2.3, 0.15},
    {3020, "Amodel A-1133 HS", FM, 0, 0, 293, 11.5, 0.08},
    {3020, "Amodel A-1133 HS", FM, 1, 0, 293, 11.5, 0.08},
    {3020, "Amodel A-1133 HS", FS, 0, 0, 293, 310, 0.06},
    {3020, "Amodel A-1133 HS", FS, 1, 0, 423, 150, 0.15},
    {3020, "Amodel A-1133 HS", MTE, 0, 0, 296, 2.1e-5, 0.15},
    {3020, "Amodel A-1133 HS", MTE, 0, 1, 296, 4.7e-5, 0.1},
    {3020, "Amodel A-1133 HS", DK, 0, 0, 1e6, 4.35, 0.05},
    {3020, "Amodel A-1133 HS", DF, 0, 0, 1e6, 0.015, 0.35},
    {3041, "Amodel A-1115 HS", RHO, 0, -1, 293, 1.26, 0.02},
    {3041, "Amodel A-1115 HS", TC, 0, 0, 293, 0.003, 0.2},
    // With 45 % glass fibre: 1.58-1.60 g/cm3, E 16-17.5 GPa and flexural
    // modulus 13.5-15, tensile strength 250-265 MPa, elongation 2.2-2.6 %,
    // flexural strength 350-370 MPa, mean expansion about 4e-5 1/K across
    // the flow; at 150 C about half its modulus (9 GPa) and strength (125
    // MPa in tension).
    {3021, "Amodel A-1145 HS", RHO, 0, -1, 293, 1.59, 0.02},
    {3021, "Amodel A-1145 HS", E, 0, 0, 293, 16.8, 0.06},
    {3021, "Amodel A-1145 HS", E, 1, 0, 423, 9, 0.15},
    {3021, "Amodel A-1145 HS", UTS, 0, 0, 293, 257, 0.05},
    {3021, "Amodel A-1145 HS", UTS, 1, 0, 423, 125, 0.15},
    {3021, "Amodel A-1145 HS", EL, 0, 0, 293, 2.4, 0.12},
    {3021, "Amodel A-1145 HS", FM, 0, 0, 293, 14.2, 0.06},
    {3021, "Amodel A-1145 HS", FS, 0, 0, 293, 360, 0.05},
    {3021, "Amodel A-1145 HS", MTE, 0, 1, 296, 4e-5, 0.12},
    // With 60 % glass fibre: 1.74-1.78 g/cm3, E 23-26 GPa and flexural
    // modulus 21-22, tensile strength 270-285 MPa, elongation 1.4-1.6 %,
    // flexural strength about 400 MPa, mean expansion about 3.5e-5 1/K
    // across the flow; at 150 C about 55 % of its modulus (14 GPa).
    {3022, "Amodel A-1160 HSL", RHO, 0, -1, 293, 1.76, 0.02},
    {3022, "Amodel A-1160 HSL", E, 1, 0, 293, 25.7, 0.06},
    {3022, "Amodel A-1160 HSL", E, 1, 0, 423, 14, 0.15},
    {3022, "Amodel A-1160 HSL", UTS, 1, 0, 293, 278, 0.05},
    {3022, "Amodel A-1160 HSL", EL, 1, 0, 293, 1.5, 0.12},
    {3022, "Amodel A-1160 HSL", FS, 1, 0, 293, 400, 0.05},
    {3022, "Amodel A-1160 HSL", FM, 1, 0, 293, 21.7, 0.06},
    {3022, "Amodel A-1160 HSL", MTE, 0, 1, 296, 3.5e-5, 0.12},
    // With 40 % mineral: 1.52-1.56 g/cm3, E 9-10.5 GPa, tensile strength
    // about 100 MPa, flexural strength about 205 MPa, mean expansion 3-4e-5
    // 1/K and a conductivity of about 0.4 W/(m K); above the glass
    // transition it softens further than the glass grades (45 MPa at 150 C).
    {3033, "Amodel A-1240 L", RHO, 0, -1, 293, 1.54, 0.02},
    {3033, "Amodel A-1240 L", E, 1, 0, 293, 10.1, 0.08},
    {3033, "Amodel A-1240 L", UTS, 1, 0, 293, 103, 0.06},
    {3033, "Amodel A-1240 L", UTS, 1, 0, 423, 45, 0.2},
    {3033, "Amodel A-1240 L", FS, 1, 0, 293, 207, 0.06},
    {3033, "Amodel A-1240 L", MTE, 0, 2, 296, 3.7e-5, 0.15},
    {3033, "Amodel A-1240 L", TC, 0, 0, 293, 0.004, 0.2},
    // With 25 % mineral and 15 % glass: 1.53-1.55 g/cm3, E 10-11 GPa,
    // tensile strength 165-175 MPa, flexural strength 250-265 MPa, mean
    // expansion 2.9e-5 1/K along the flow, a conductivity of about 0.4
    // W/(m K); about half its strength at 150 C (85 MPa).
    {3034, "Amodel A-1340 HS", RHO, 0, -1, 293, 1.54, 0.02},
    {3034, "Amodel A-1340 HS", E, 1, 0, 293, 10.6, 0.08},
    {3034, "Amodel A-1340 HS", UTS, 1, 0, 293, 172, 0.06},
    {3034, "Amodel A-1340 HS", UTS, 1, 0, 423, 85, 0.2},
    {3034, "Amodel A-1340 HS", FS, 1, 0, 293, 258, 0.06},
    {3034, "Amodel A-1340 HS", MTE, 0, 0, 296, 2.9e-5, 0.15},
    {3034, "Amodel A-1340 HS", TC, 0, 0, 293, 0.004, 0.2},
    {3042, "Amodel A-1440 HS", TC, 0, 0, 293, 0.004, 0.2},
    // With 65 % mineral and glass: 1.88-1.92 g/cm3, E about 20 GPa,
    // tensile strength 125-135 MPa, flexural strength about 205 MPa; above
    // the glass transition the modulus drops to a third (6 GPa at 150 C).
    {3035, "Amodel A-1565 HS", RHO, 0, -1, 293, 1.9, 0.02},
    {3035, "Amodel A-1565 HS", E, 1, 0, 296, 20, 0.06},
    {3035, "Amodel A-1565 HS", E, 1, 0, 423, 6, 0.2},
    {3035, "Amodel A-1565 HS", UTS, 1, 0, 293, 130, 0.06},
    {3035, "Amodel A-1565 HS", FS, 1, 0, 293, 207, 0.06},
    {3035, "Amodel A-1565 HS", FM, 1, 0, 293, 17.7, 0.06},
    // With 33 % glass fibre, not heat stabilised: as the heat-stabilised
    // grade at room temperature; at 150 C about half its modulus.
    {3023, "Amodel A-4133 L", RHO, 0, -1, 293, 1.46, 0.02},
    {3023, "Amodel A-4133 L", E, 1, 0, 293, 12.3, 0.08},
    {3023, "Amodel A-4133 L", E, 1, 0, 423, 6.2, 0.15},
    {3023, "Amodel A-4133 L", UTS, 1, 0, 293, 200, 0.06},
    {3023, "Amodel A-4133 L", FS, 1, 0, 293, 290, 0.06},
    {3023, "Amodel A-4133 L", MTE, 0, 0, 296, 2.1e-5, 0.15},
    {3023, "Amodel A-4133 L", MTE, 0, 1, 296, 4.7e-5, 0.1},
    // The guide's 13.8 MPa creep modulus at 23 C after 1 h, 19.75, stored as
    // the guide gives it: half as much again as the short-term modulus it
    // cannot exceed (its numbers look like 1e5 psi).
    {3020, "Amodel A-1133 HS", CRM, 0, 0, 1, 12.8, 0.08, Source::QUOTED},
    // With 22 % glass fibre, light stabilised: E about 9 GPa, flexural
    // modulus about 8 GPa, mean expansion about 2.5e-5 1/K along the flow
    // and 6e-5 across it; glass-fibre PPA of that content reaches 150 MPa in
    // tension and 1.33-1.37 g/cm3, above the data sheet's values for this
    // pigmented grade.
    {15060, "Amodel A-4422 LS", E, 0, -1, 293, 9, 0.08},
    {15060, "Amodel A-4422 LS", FM, 0, -1, 293, 8, 0.08},
    {15060, "Amodel A-4422 LS", MTE, 0, 0, 296, 2.5e-5, 0.15},
    {15060, "Amodel A-4422 LS", MTE, 0, 1, 296, 6e-5, 0.12},
    {15060, "Amodel A-4422 LS", UTS, 0, -1, 293, 150, 0.1, Source::STATED},
    {15060, "Amodel A-4422 LS", RHO, 0, -1, 293, 1.35, 0.03, Source::QUOTED},
    // With 35 % glass fibre on the resin of lower glass transition (88 C):
    // 1.47-1.50 g/cm3, E 11.5-12.5 GPa, tensile strength 200-215 MPa,
    // flexural strength 300-310 MPa, flexural modulus about 11 GPa, mean
    // expansion 1.8-2.2e-5 1/K along the flow and 4.5-5e-5 across; at 150 C
    // about half its modulus (6 GPa) and strength (105 MPa in tension).
    {3024, "Amodel A-6135 HN", RHO, 0, -1, 293, 1.48, 0.02},
    {3024, "Amodel A-6135 HN", E, 1, 0, 293, 12, 0.08},
    {3024, "Amodel A-6135 HN", E, 1, 0, 423, 6, 0.15},
    {3024, "Amodel A-6135 HN", UTS, 1, 0, 293, 207, 0.06},
    {3024, "Amodel A-6135 HN", UTS, 1, 0, 423, 105, 0.15},
    {3024, "Amodel A-6135 HN", FS, 1, 0, 293, 305, 0.06},
    {3024, "Amodel A-6135 HN", FM, 1, 0, 293, 11.2, 0.08},
    {3024, "Amodel A-6135 HN", MTE, 0, 0, 296, 2e-5, 0.15},
    {3024, "Amodel A-6135 HN", MTE, 0, 1, 296, 4.7e-5, 0.1},
    // AE-1133 as the 33 % glass-fibre grade above (its sheet's ISO tensile
    // curve stays above it at room temperature and well below it at 150 C);
    // at 150 C about 55 % of its modulus (7 GPa).
    {15061, "Amodel AE-1133", RHO, 0, -1, 293, 1.47, 0.03},
    {15061, "Amodel AE-1133", E, 0, -1, 293, 12.8, 0.08},
    {15061, "Amodel AE-1133", E, 1, -1, 293, 12.8, 0.08},
    {15061, "Amodel AE-1133", E, 1, -1, 423, 7, 0.15},
    {15061, "Amodel AE-1133", UTS, 0, -1, 293, 217, 0.06},
    {15061, "Amodel AE-1133", UTS, 1, -1, 293, 217, 0.06, Source::QUOTED},
    {15061, "Amodel AE-1133", UTS, 1, -1, 423, 108, 0.15, Source::QUOTED},
    {15061, "Amodel AE-1133", FS, 0, -1, 293, 310, 0.06},
    {15061, "Amodel AE-1133", FS, 1, -1, 293, 310, 0.08},
    {15061, "Amodel AE-1133", FS, 1, -1, 423, 150, 0.2},
    {15061, "Amodel AE-1133", FM, 1, -1, 293, 11.5, 0.08},
    {15061, "Amodel AE-1133", MTE, 0, 0, 296, 2.1e-5, 0.15},
    {15061, "Amodel AE-1133", MTE, 0, 1, 296, 4.7e-5, 0.1},
    {15061, "Amodel AE-1133", DK, 0, 0, 1e6, 4.35, 0.05},
    {15061, "Amodel AE-1133", DF, 0, 0, 1e6, 0.015, 0.35},
    // With 30 % glass fibre: 1.42-1.45 g/cm3, E about 11 GPa, tensile
    // strength about 200 MPa, flexural strength about 290 MPa and modulus
    // about 10.5 GPa, mean expansion about 2.2e-5 1/K along the flow and 5e-5
    // across it (5.2e-5 at 100 C), a permittivity of about 4.2 at 1 MHz.
    {15062, "Amodel AE-8930", RHO, 0, -1, 293, 1.43, 0.02},
    {15062, "Amodel AE-8930", E, 0, -1, 293, 11, 0.1},
    {15062, "Amodel AE-8930", UTS, 0, -1, 293, 200, 0.08},
    {15062, "Amodel AE-8930", FS, 0, -1, 293, 290, 0.06},
    {15062, "Amodel AE-8930", FM, 0, -1, 293, 10.5, 0.08},
    {15062, "Amodel AE-8930", MTE, 0, 0, 296, 2.2e-5, 0.15},
    {15062, "Amodel AE-8930", MTE, 0, 1, 296, 5e-5, 0.1},
    {15062, "Amodel AE-8930", MTE, 0, 1, 373, 5.2e-5, 0.1},
    {15062, "Amodel AE-8930", DK, 0, 0, 1e6, 4.2, 0.05},
    // Flame retardant with 33 % glass on the resin of lower glass transition:
    // 1.66-1.70 g/cm3, E 13-15 GPa, tensile strength 190-200 MPa, flexural
    // strength about 230 MPa and modulus about 13 GPa, mean expansion about
    // 2e-5 1/K along the flow and 4.5e-5 across, a permittivity of about 4.3
    // at 1 MHz; at 150 C about half its modulus (7.5 GPa) and strength (100
    // MPa in tension).
    {3031, "Amodel AFA-6133 VO Z", RHO, 0, -1, 293, 1.68, 0.02},
    {3031, "Amodel AFA-6133 VO Z", E, 1, 0, 293, 14, 0.08},
    {3031, "Amodel AFA-6133 VO Z", E, 1, 0, 423, 7.5, 0.15},
    {3031, "Amodel AFA-6133 VO Z", UTS, 1, 0, 293, 195, 0.06},
    {3031, "Amodel AFA-6133 VO Z", UTS, 1, 0, 423, 100, 0.15},
    {3031, "Amodel AFA-6133 VO Z", FS, 1, 0, 293, 230, 0.06},
    {3031, "Amodel AFA-6133 VO Z", FM, 1, 0, 293, 13, 0.08},
    {3031, "Amodel AFA-6133 VO Z", MTE, 0, 0, 296, 2e-5, 0.15},
    {3031, "Amodel AFA-6133 VO Z", MTE, 0, 1, 296, 4.5e-5, 0.1},
    {3031, "Amodel AFA-6133 VO Z", DK, 0, 0, 1e6, 4.3, 0.05},
    // With 40 % mineral, the paintable grade of lower stiffness: 1.50-1.55
    // g/cm3, E about 6 GPa, tensile strength 85-95 MPa, flexural strength
    // about 150 MPa, mean expansion 3-3.7e-5 1/K; 45 MPa at 150 C.
    {3037, "Amodel AP-9240 NL", RHO, 0, -1, 293, 1.52, 0.03},
    {3037, "Amodel AP-9240 NL", E, 1, 0, 293, 6, 0.1},
    {3037, "Amodel AP-9240 NL", UTS, 1, 0, 293, 90, 0.08},
    {3037, "Amodel AP-9240 NL", UTS, 1, 0, 423, 45, 0.2},
    {3037, "Amodel AP-9240 NL", FS, 1, 0, 293, 150, 0.06},
    {3037, "Amodel AP-9240 NL", MTE, 0, 0, 296, 3e-5, 0.15},
    {3037, "Amodel AP-9240 NL", MTE, 0, 1, 296, 3.7e-5, 0.15},
    // The structural grades as the glass-fibre grades above: 33 % glass
    // with a conductivity of about 0.35 W/(m K), 45 % glass with about 0.4;
    // dry, 45 % glass keeps about half its tensile strength at 150 C (125
    // MPa), above the data sheet's stress-strain curve there.
    {3025, "Amodel AS-1133 HS", RHO, 0, -1, 293, 1.47, 0.03},
    {3025, "Amodel AS-1133 HS", TC, 0, 0, 293, 0.0035, 0.15},
    {3026, "Amodel AS-1145", RHO, 0, -1, 293, 1.59, 0.03},
    {3043, "Amodel AS-1145 HS", RHO, 0, -1, 293, 1.59, 0.03},
    {3043, "Amodel AS-1145 HS", E, 0, 0, 293, 16.8, 0.06},
    {3043, "Amodel AS-1145 HS", UTS, 2, 0, 293, 257, 0.05},
    {3043, "Amodel AS-1145 HS", UTS, 0, 0, 293, 257, 0.05},
    {3043, "Amodel AS-1145 HS", UTS, 0, 0, 423, 125, 0.15, Source::NOTED, -1,
     "estimated from the stress-strain curves"},
    {3043, "Amodel AS-1145 HS", FS, 0, 0, 293, 360, 0.05},
    {3043, "Amodel AS-1145 HS", FM, 0, 0, 293, 14.2, 0.06},
    {3043, "Amodel AS-1145 HS", TC, 0, 0, 293, 0.004, 0.15},
    {3043, "Amodel AS-1145 HS", DK, 0, 0, 1e6, 4.4, 0.05},
    {3043, "Amodel AS-1145 HS", DF, 0, 0, 1e6, 0.015, 0.35},
    // With 66 % mineral and glass, the structural grade stiffer than
    // A-1565 HS: E about 22 GPa and flexural modulus about 20, tensile
    // strength about 200 MPa, flexural strength about 280 MPa, mean expansion
    // about 1.8e-5 1/K along the flow, a permittivity of about 4.6 at 1 MHz;
    // at 150 C about 7 GPa and 60 MPa.  The guide's density stays below the
    // 1.88-1.92 g/cm3 of such a filling.
    {3036, "Amodel AS-1566 HS", E, 1, 0, 293, 22, 0.06},
    {3036, "Amodel AS-1566 HS", E, 1, 0, 423, 7, 0.15},
    {3036, "Amodel AS-1566 HS", UTS, 1, 0, 293, 200, 0.06},
    {3036, "Amodel AS-1566 HS", UTS, 1, 0, 423, 60, 0.2},
    {3036, "Amodel AS-1566 HS", FS, 1, 0, 293, 280, 0.06},
    {3036, "Amodel AS-1566 HS", FM, 1, 0, 293, 20, 0.08},
    {3036, "Amodel AS-1566 HS", MTE, 0, 0, 296, 1.8e-5, 0.15},
    {3036, "Amodel AS-1566 HS", DK, 0, 0, 1e6, 4.6, 0.05},
    {3036, "Amodel AS-1566 HS", RHO, 0, -1, 293, 1.9, 0.02, Source::QUOTED},
    // The structural 33 % glass-fibre grades as A-4133 L above, a
    // conductivity of about 0.35 W/(m K); the guide's permittivity of
    // AS-4133 HS and the sheet's transverse expansion of AS-4133 L stay
    // below and above the usual 4.35 and 4.7e-5 1/K.
    {3027, "Amodel AS-4133 HS", RHO, 0, -1, 293, 1.46, 0.02},
    {3027, "Amodel AS-4133 HS", E, 1, 0, 293, 12.3, 0.08},
    {3027, "Amodel AS-4133 HS", E, 1, 0, 423, 6, 0.15},
    {3027, "Amodel AS-4133 HS", UTS, 1, 0, 293, 200, 0.08},
    {3027, "Amodel AS-4133 HS", UTS, 1, 0, 423, 95, 0.15},
    {3027, "Amodel AS-4133 HS", FS, 0, -1, 293, 290, 0.06},
    {3027, "Amodel AS-4133 HS", TC, 0, 0, 293, 0.0035, 0.15},
    {3027, "Amodel AS-4133 HS", DF, 0, 0, 1e6, 0.015, 0.35},
    {3027, "Amodel AS-4133 HS", DK, 0, 0, 1e6, 4.35, 0.05, Source::QUOTED},
    {15059, "Amodel AS-4133 L", RHO, 0, -1, 293, 1.46, 0.02},
    {15059, "Amodel AS-4133 L", E, 0, -1, 293, 12.3, 0.08},
    {15059, "Amodel AS-4133 L", UTS, 0, 0, 293, 200, 0.06},
    {15059, "Amodel AS-4133 L", FS, 0, 0, 293, 290, 0.06},
    {15059, "Amodel AS-4133 L", MTE, 0, 0, 296, 2.1e-5, 0.15},
    {15059, "Amodel AS-4133 L", MTE, 0, 1, 296, 4.7e-5, 0.1, Source::QUOTED},
    // Toughened, unfilled PPA: 1.10-1.14 g/cm3, E 2.2-2.8 GPa (about 2 at
    // 100 C), yield strength 60-80 MPa, flexural strength 90-100 MPa and
    // modulus about 2.2 GPa, mean expansion about 6.5e-5 1/K along the
    // flow, a permittivity of about 3.3 and a dissipation factor of
    // 0.015-0.02 at 1 MHz.  The guide's ISO flexural line of AT-1002 HS
    // starts below its own ASTM value.
    {3028, "Amodel AT-1002 HS", RHO, 0, -1, 293, 1.13, 0.02},
    {3028, "Amodel AT-1002 HS", E, 0, 0, 293, 2.5, 0.15},
    {3028, "Amodel AT-1002 HS", E, 1, 0, 293, 2.5, 0.15},
    {3028, "Amodel AT-1002 HS", E, 1, 0, 373.16, 2, 0.15},
    {3028, "Amodel AT-1002 HS", YS, 0, 0, 293, 75, 0.08},
    {3028, "Amodel AT-1002 HS", FS, 0, 0, 293, 100, 0.06},
    {3028, "Amodel AT-1002 HS", FM, 1, 0, 293, 2.3, 0.08},
    {3028, "Amodel AT-1002 HS", MTE, 0, 0, 296, 6.5e-5, 0.15},
    {3028, "Amodel AT-1002 HS", DK, 0, 0, 1e6, 3.4, 0.05},
    {3028, "Amodel AT-1002 HS", DF, 0, 0, 1e6, 0.017, 0.35},
    {3028, "Amodel AT-1002 HS", FS, 1, 0, 293, 100, 0.1, Source::QUOTED},
    {3038, "Amodel AT-5001", RHO, 0, -1, 293, 1.11, 0.02},
    {3038, "Amodel AT-5001", E, 0, 0, 293, 2.4, 0.1},
    {3038, "Amodel AT-5001", YS, 0, 0, 293, 60, 0.08},
    {3038, "Amodel AT-5001", FS, 0, 0, 293, 90, 0.06},
    {3038, "Amodel AT-5001", FM, 0, 0, 293, 2.1, 0.08},
    {3038, "Amodel AT-5001", DK, 0, 0, 1e6, 3.3, 0.05},
    {3038, "Amodel AT-5001", DF, 0, 0, 1e6, 0.017, 0.35},
    // Toughened with 16 % glass: 1.27-1.29 g/cm3, E about 7 GPa, tensile
    // strength about 160 MPa, flexural strength about 200 MPa (145 at 100
    // C) and a conductivity of about 0.3 W/(m K).
    {3039, "Amodel AT-1116 HS", RHO, 0, -1, 293, 1.28, 0.02},
    {3039, "Amodel AT-1116 HS", E, 1, 0, 293, 7, 0.08},
    {3039, "Amodel AT-1116 HS", UTS, 1, 0, 293, 160, 0.06},
    {3039, "Amodel AT-1116 HS", FS, 1, 0, 293, 200, 0.06},
    {3039, "Amodel AT-1116 HS", FS, 1, 0, 373.16, 145, 0.1},
    {3039, "Amodel AT-1116 HS", TC, 0, 0, 293, 0.003, 0.15},
    // Toughened, with 15 % glass fibre, dry as molded: 1.21-1.23 g/cm3, E
    // about 5.5 GPa and flexural modulus 4.4, tensile strength 115-122 MPa,
    // flexural strength about 170 MPa, mean expansion about 2e-5 1/K along
    // the flow and 8e-5 across it, a conductivity of about 0.28 W/(m K);
    // at 100 C, above its glass transition near 88 C, a little over half
    // its strength (65-70 MPa).
    {3040, "Amodel AT-6115 HS", RHO, 0, -1, 293, 1.22, 0.02},
    {3040, "Amodel AT-6115 HS", E, 1, 0, 293, 5.5, 0.08},
    {3040, "Amodel AT-6115 HS", UTS, 1, 0, 293, 118, 0.06},
    {3040, "Amodel AT-6115 HS", UTS, 1, 0, 373, 67, 0.1},
    {3040, "Amodel AT-6115 HS", FS, 1, 0, 293, 170, 0.06},
    {3040, "Amodel AT-6115 HS", FM, 1, 0, 293, 4.4, 0.06},
    {3040, "Amodel AT-6115 HS", MTE, 0, 0, 296, 2e-5, 0.15},
    {3040, "Amodel AT-6115 HS", MTE, 0, 1, 296, 8e-5, 0.1},
    {3040, "Amodel AT-6115 HS", TC, 0, 0, 293, 0.0028, 0.2},
    // Toughened and unfilled: 1.13-1.15 g/cm3, yield strength 60-75 MPa, E
    // 2.3-2.5 GPa, flexural strength 105-130 MPa and flexural modulus
    // 2.2-2.6 GPa, mean expansion about 6e-5 1/K; at 100 C about half its
    // yield strength and 85 % of its modulus.  The guide's ISO 178 lines
    // lie a third below the flexural values.
    {3029, "Amodel ET-1000 HS", RHO, 0, -1, 293, 1.14, 0.02},
    {3029, "Amodel ET-1000 HS", YS, 0, 0, 293, 71, 0.1},
    {3029, "Amodel ET-1000 HS", YS, 0, 0, 373, 35, 0.15},
    {3029, "Amodel ET-1000 HS", E, 1, 0, 293, 2.4, 0.06},
    {3029, "Amodel ET-1000 HS", E, 1, 0, 373, 2.05, 0.1},
    {3029, "Amodel ET-1000 HS", MTE, 0, 0, 296, 6e-5, 0.1},
    {3029, "Amodel ET-1000 HS", FS, 1, 0, 293, 109, 0.1, Q},
    {3029, "Amodel ET-1000 HS", FM, 1, 0, 293, 2.3, 0.1, Q},
    {3030, "Amodel ET-1001 L", RHO, 0, -1, 293, 1.14, 0.02},
    {3030, "Amodel ET-1001 L", YS, 0, 0, 293, 62, 0.1},
    {3030, "Amodel ET-1001 L", E, 1, 0, 293, 2.4, 0.06},
    {3030, "Amodel ET-1001 L", MTE, 0, 0, 296, 6e-5, 0.1},
    {3030, "Amodel ET-1001 L", FS, 1, 0, 293, 125, 0.1, Q},
    {3030, "Amodel ET-1001 L", FM, 1, 0, 293, 2.6, 0.1, Q},
    // Flame retardant, with 33 % glass fibre: 1.67-1.70 g/cm3, E 14.5-15.5
    // GPa and flexural modulus 12-13, tensile strength 195-200 MPa,
    // elongation about 1.8 %, flexural strength 265-275 MPa, mean expansion
    // 2.2e-5 1/K along the flow and 5.2e-5 across it, a conductivity of
    // about 0.33 W/(m K); at 150 C about half its modulus (7 GPa) and
    // strength (85-95 MPa in tension, 125 in flexure).
    {3032, "Amodel FR-4133", RHO, 0, -1, 293, 1.68, 0.02},
    {3032, "Amodel FR-4133", E, 1, 0, 293, 15, 0.06},
    {3032, "Amodel FR-4133", E, 1, 0, 423, 7, 0.1},
    {3032, "Amodel FR-4133", UTS, 1, 0, 293, 197, 0.05},
    {3032, "Amodel FR-4133", UTS, 1, 0, 423, 90, 0.1},
    {3032, "Amodel FR-4133", EL, 1, 0, 293, 1.8, 0.1},
    {3032, "Amodel FR-4133", FS, 1, 0, 293, 270, 0.05},
    {3032, "Amodel FR-4133", FS, 1, 0, 423, 125, 0.1},
    {3032, "Amodel FR-4133", FM, 1, 0, 293, 12.5, 0.06},
    {3032, "Amodel FR-4133", MTE, 0, 0, 296, 2.2e-5, 0.1},
    {3032, "Amodel FR-4133", MTE, 0, 1, 296, 5.2e-5, 0.1},
    {3032, "Amodel FR-4133", TC, 0, 0, 293, 0.0033, 0.2},
    // With 33 % glass fibre, halogen-free flame retardant or lubricated
    // (data sheets): E about 12 GPa and flexural modulus 10.5-11, tensile
    // strength 150-185 MPa, elongation about 2 %, flexural strength
    // 225-260 MPa, mean expansion 2e-5 1/K along the flow and 4.5-5.5e-5
    // across it, at 1 MHz a permittivity of 3.5-3.8 and a dissipation
    // factor of 0.012-0.016; the lubricated grade 1.46 g/cm3 at room
    // temperature and 1.445 at 90 C.  The flame-retardant sheet's 8e-5 1/K
    // across the flow is its own.
    {15063, "Amodel HFFR-4133", E, 0, -1, 293, 12, 0.06},
    {15063, "Amodel HFFR-4133", YS, 0, -1, 293, 155, 0.06},
    {15063, "Amodel HFFR-4133", EL, 0, 0, 293, 2, 0.15},
    {15063, "Amodel HFFR-4133", FM, 0, -1, 293, 10.8, 0.06},
    {15063, "Amodel HFFR-4133", FS, 0, -1, 293, 230, 0.06},
    {15063, "Amodel HFFR-4133", MTE, 0, 0, 296, 2e-5, 0.1},
    {15063, "Amodel HFFR-4133", MTE, 0, 1, 296, 5e-5, 0.1, Q},
    {15063, "Amodel HFFR-4133", DK, 0, 0, 1e6, 3.6, 0.06},
    {15063, "Amodel HFFR-4133", DF, 0, 0, 1e6, 0.013, 0.25},
    {15064, "Amodel HFZ A-4133 L", RHO, 0, -1, 293, 1.46, 0.02},
    {15064, "Amodel HFZ A-4133 L", RHO, 0, -1, 363, 1.445, 0.02},
    {15064, "Amodel HFZ A-4133 L", E, 0, -1, 293, 12, 0.06},
    {15064, "Amodel HFZ A-4133 L", UTS, 0, -1, 293, 180, 0.06},
    {15064, "Amodel HFZ A-4133 L", FS, 0, -1, 293, 255, 0.06},
    {15064, "Amodel HFZ A-4133 L", MTE, 0, 1, 296, 5.5e-5, 0.15},
    {15064, "Amodel HFZ A-4133 L", DK, 0, 0, 1e6, 3.7, 0.06},
    {15064, "Amodel HFZ A-4133 L", DF, 0, 0, 1e6, 0.015, 0.25},
    // With 50 % glass fibre: 1.63-1.65 g/cm3, E 18-19 GPa and flexural
    // modulus about 18, tensile strength 255-265 MPa, elongation about 2 %.
    {13221, "Celanyl XT1 GF50 BK 9005/W/FA", RHO, 0, -1, 293, 1.64, 0.02},
    {13221, "Celanyl XT1 GF50 BK 9005/W/FA", E, 0, 0, 293, 18.5, 0.06},
    {13221, "Celanyl XT1 GF50 BK 9005/W/FA", UTS, 0, 0, 293, 260, 0.05},
    {13221, "Celanyl XT1 GF50 BK 9005/W/FA", EL, 0, 0, 293, 2, 0.15},
    {13221, "Celanyl XT1 GF50 BK 9005/W/FA", FM, 0, 0, 293, 18, 0.06},
    // With 35 % glass fibre, heat stabilised: 1.46-1.48 g/cm3, E about 13
    // GPa and flexural modulus 12, v about 0.35-0.39, tensile strength
    // 190-210 MPa and elongation about 1.8 % at 23 C; at 150 C, above the
    // glass transition, about 80 MPa and an elongation of 6-8 %; mean
    // expansion 2.3e-5 1/K along the flow and 5.5e-5 across it.  The XT4
    // sheet's strength curve starts at 160 MPa and ends above the XT1
    // grade's at 150 C, its own course.
    {13222, "Celanyl XT1 HH GF35 BK 9005/C", RHO, 0, -1, 293, 1.48, 0.02},
    {13222, "Celanyl XT1 HH GF35 BK 9005/C", E, 0, 0, 293, 13, 0.06},
    {13222, "Celanyl XT1 HH GF35 BK 9005/C", UTS, 0, 0, 296, 200, 0.06},
    {13222, "Celanyl XT1 HH GF35 BK 9005/C", UTS, 0, 0, 423, 80, 0.1},
    {13222, "Celanyl XT1 HH GF35 BK 9005/C", EL, 0, 0, 296, 1.8, 0.1},
    {13222, "Celanyl XT1 HH GF35 BK 9005/C", EL, 0, 0, 423, 7, 0.15},
    {13222, "Celanyl XT1 HH GF35 BK 9005/C", MTE, 0, 0, 296, 2.3e-5, 0.1},
    {13222, "Celanyl XT1 HH GF35 BK 9005/C", MTE, 0, 1, 296, 5.5e-5, 0.1},
    {13223, "Celanyl XT4 HH GF35 BK 9005/C", RHO, 0, -1, 293, 1.47, 0.02},
    {13223, "Celanyl XT4 HH GF35 BK 9005/C", E, 0, 0, 293, 13, 0.06},
    {13223, "Celanyl XT4 HH GF35 BK 9005/C", FM, 0, 0, 293, 12, 0.06},
    {13223, "Celanyl XT4 HH GF35 BK 9005/C", UTS, 0, 0, 296, 200, 0.06, Q},
    {13223, "Celanyl XT4 HH GF35 BK 9005/C", UTS, 0, 0, 423, 80, 0.1, Q},
    // Flexible, plasticised polyphthalamide, conditioned: about 1.05
    // g/cm3, E about 1 GPa, yield strength about 30 MPa.
    {11795, "Rilsan HT CESV Black P010 TL", RHO, 0, -1, 293, 1.05, 0.03},
    {11795, "Rilsan HT CESV Black P010 TL", E, 0, 0, 293, 1, 0.1},
    {11795, "Rilsan HT CESV Black P010 TL", YS, 0, 0, 293, 30, 0.1},
    // Partly bio-based, with 30 % glass fibre, conditioned: about 1.3
    // g/cm3, E about 8.5 GPa, tensile strength about 150 MPa at 23 C; above
    // its glass transition, at 120 C, a yield strength near 50 MPa.
    {11796, "Rilsan HT CZM 30 Black TLD", RHO, 0, -1, 293, 1.3, 0.03},
    {11796, "Rilsan HT CZM 30 Black TLD", E, 0, 0, 293, 8.5, 0.06},
    {11796, "Rilsan HT CZM 30 Black TLD", UTS, 0, -1, 296, 150, 0.06},
    {11796, "Rilsan HT CZM 30 Black TLD", YS, 0, -1, 393, 50, 0.1},
    // With 30 % short glass fibre and PTFE, dry: 1.54-1.56 g/cm3, E about
    // 11 GPa and flexural modulus 10.5, a strength of 185-190 MPa and a
    // flexural strength of 265 MPa; at 120 C about 8.8 GPa and 115 MPa;
    // mean expansion along the flow 2.5e-5 1/K, a conductivity of 0.3
    // W/(m K).
    {12877, "Tribocomp PPA GF30 TS0", RHO, 0, -1, 293, 1.55, 0.02},
    {12877, "Tribocomp PPA GF30 TS0", E, 0, 0, 293, 11.2, 0.06},
    {12877, "Tribocomp PPA GF30 TS0", E, 0, 0, 393, 8.8, 0.1},
    {12877, "Tribocomp PPA GF30 TS0", YS, 0, 0, 293, 187, 0.06},
    {12877, "Tribocomp PPA GF30 TS0", YS, 0, 0, 393, 115, 0.1},
    {12877, "Tribocomp PPA GF30 TS0", FM, 0, 0, 293, 10.5, 0.06},
    {12877, "Tribocomp PPA GF30 TS0", FS, 0, 0, 293, 265, 0.05},
    {12877, "Tribocomp PPA GF30 TS0", MTE, 0, 0, 296, 2.5e-5, 0.1},
    {12877, "Tribocomp PPA GF30 TS0", TC, 0, 0, 293, 0.003, 0.2},
    // With 30 % long glass fibre, dry: 1.44-1.55 g/cm3, E 11-12 GPa,
    // tensile strength 180-205 MPa, flexural strength 275-290 MPa; at 120 C
    // about 6.5 GPa and 110 MPa.  With 50 %: 1.61 g/cm3, E about 18.5 GPa,
    // tensile strength about 275 MPa (135 at 120 C), flexural strength 410.
    {12908, "Xencor PPA LGF-1930 HS", RHO, 0, -1, 293, 1.44, 0.02},
    {12908, "Xencor PPA LGF-1930 HS", E, 0, 0, 293, 11, 0.06},
    {12908, "Xencor PPA LGF-1930 HS", E, 0, 0, 393, 6.5, 0.1},
    {12908, "Xencor PPA LGF-1930 HS", UTS, 0, 0, 293, 180, 0.06},
    {12908, "Xencor PPA LGF-1930 HS", UTS, 0, 0, 393, 110, 0.1},
    {12908, "Xencor PPA LGF-1930 HS", FS, 0, 0, 293, 275, 0.05},
    {12907, "Xencor PPA LGF-1930 FW HS", RHO, 0, -1, 293, 1.55, 0.02},
    {12907, "Xencor PPA LGF-1930 FW HS", E, 0, 0, 293, 12, 0.06},
    {12907, "Xencor PPA LGF-1930 FW HS", UTS, 0, 0, 293, 205, 0.06},
    {12907, "Xencor PPA LGF-1930 FW HS", FS, 0, 0, 293, 290, 0.05},
    {12909, "Xencor PPA LGF-1950 HS", RHO, 0, -1, 293, 1.61, 0.02},
    {12909, "Xencor PPA LGF-1950 HS", E, 0, 0, 293, 18.5, 0.06},
    {12909, "Xencor PPA LGF-1950 HS", UTS, 0, 0, 293, 275, 0.05},
    {12909, "Xencor PPA LGF-1950 HS", UTS, 0, 0, 393, 135, 0.1},
    {12909, "Xencor PPA LGF-1950 HS", FS, 0, 0, 293, 410, 0.05},
    // With 35 % glass, heat stabilised and lubricated, dry as molded:
    // 1.46-1.48 g/cm3, E about 12.3 GPa in tension, tensile strength about
    // 214 MPa at 23 C and 80 MPa at 150 C, elongation 2.2-2.3 %, flexural
    // modulus 10.5 GPa, mean expansion about 1.7e-5 1/K along the flow, at
    // 1 MHz a permittivity of 4.0 and a dissipation factor of 0.012-0.018.
    {2019, "Zytel HTN51G35HSL", RHO, 0, 0, 293, 1.47, 0.02},
    {2019, "Zytel HTN51G35HSL", E, 0, 0, 296, 12.3, 0.06},
    {2019, "Zytel HTN51G35HSL", UTS, 0, 0, 296, 214, 0.05},
    {2019, "Zytel HTN51G35HSL", UTS, 0, 0, 423, 80, 0.1},
    {2019, "Zytel HTN51G35HSL", EL, 0, 0, 296, 2.25, 0.1},
    {2019, "Zytel HTN51G35HSL", FM, 0, 0, 293, 10.5, 0.06},
    {2019, "Zytel HTN51G35HSL", MTE, 0, 0, 296, 1.7e-5, 0.1},
    {2019, "Zytel HTN51G35HSL", DK, 0, 0, 1e6, 4, 0.06},
    {2019, "Zytel HTN51G35HSL", DF, 0, 0, 1e6, 0.015, 0.25},
    // With 45 % glass, dry as molded: 1.57-1.59 g/cm3, E about 15.5 GPa,
    // tensile strength about 245 MPa at 23 C and 80 MPa at 150 C,
    // elongation about 2.2 %, mean expansion 1.6e-5 1/K along the flow, at
    // 1 MHz a permittivity of about 4.5.
    {2020, "Zytel HTN51G45HSL", RHO, 0, 0, 293, 1.58, 0.02},
    {2020, "Zytel HTN51G45HSL", E, 0, 0, 296, 15.4, 0.06},
    {2020, "Zytel HTN51G45HSL", UTS, 0, 0, 296, 245, 0.05},
    {2020, "Zytel HTN51G45HSL", UTS, 0, 0, 423, 80, 0.1},
    {2020, "Zytel HTN51G45HSL", EL, 0, 0, 296, 2.2, 0.1},
    {2020, "Zytel HTN51G45HSL", MTE, 0, 0, 296, 1.6e-5, 0.1},
    {2020, "Zytel HTN51G45HSL", DK, 0, 0, 1e6, 4.5, 0.06},
    // Flame retardant with 35 % glass, dry as molded: 1.64-1.66 g/cm3, E
    // about 13 GPa and flexural modulus 12.4, tensile strength about 165
    // MPa and elongation 1.3 % at 23 C, flexural strength about 228 MPa;
    // above its glass transition (141 C), at 150 C, 55 MPa in tension and
    // a flexural modulus near 6 GPa; mean expansion 1.9e-5 1/K along the
    // flow.
    {2021, "Zytel HTNFR51G35L", RHO, 0, -1, 293, 1.65, 0.02},
    {2021, "Zytel HTNFR51G35L", E, 0, 0, 296, 13, 0.06},
    {2021, "Zytel HTNFR51G35L", UTS, 0, 0, 296, 165, 0.05},
    {2021, "Zytel HTNFR51G35L", UTS, 0, 0, 423, 55, 0.1},
    {2021, "Zytel HTNFR51G35L", EL, 0, 0, 296, 1.3, 0.1},
    {2021, "Zytel HTNFR51G35L", FM, 0, 0, 296, 12.4, 0.06},
    {2021, "Zytel HTNFR51G35L", FM, 0, 0, 423, 6, 0.1},
    {2021, "Zytel HTNFR51G35L", FS, 0, 0, 296, 228, 0.05},
    {2021, "Zytel HTNFR51G35L", MTE, 0, 0, 296, 1.9e-5, 0.1},
    {2021, "Zytel HTNFR51G35L", DK, 0, 0, 1e6, 4, 0.06},
};

}  // namespace

TEST(PolyphthalamidesP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(291, grades().expectAgreeingUnsourced(CASES));
}

TEST(PolyphthalamidesP00_HandbookValues, DeviationsAreTheSourcesOwn) { grades().expectSourcesOwnOf(CASES); }

TEST(PolyphthalamidesP00_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, E, UTS, FM, FS, EL, TC, P::SPECIFIC_HEAT, CRM, P::STRESS_RUPTURE,
                              P::ISOCHRONOUS_CREEP, P::CREEP_STRENGTH, P::APPARENT_VISCOSITY, DK, DF,
                              P::FATIGUE_S_N_CURVE, P::ENG_STRESS_ENG_STRAIN, MTE, CTE});
}

// The quoted yield curves of Rilsan HT CZM 30 at 100 and 120 C, whose
// polynomials pass their maximum a little before the yield strain they end
// at and come down by about 0.1 % there: the database's own curves, kept.
const PolymerGradesTest::TrendExemption PAST_THEIR_PEAK[] = {{11796, P::ENG_STRESS_ENG_STRAIN, 0, 4},
                                                             {11796, P::ENG_STRESS_ENG_STRAIN, 0, 5}};

// Every curve of the family, quoted or supplied, over its x axis: density,
// moduli and strengths fall with temperature, creep modulus, rupture and
// creep strength with time, the fatigue strength with cycles and the melt
// viscosity with shear rate, staying positive; dL/L, the specific heat and
// the conductivity rise with temperature, the isochronous and the tensile
// stress with strain.
TEST(PolyphthalamidesP00_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(366, PolymerGradesTest::expectCurveTrends(grades(),
                                                      {{RHO, true, true},
                                                       {E, true, true},
                                                       {UTS, true, true},
                                                       {FM, true, true},
                                                       {FS, true, true},
                                                       {CRM, true, true},
                                                       {P::STRESS_RUPTURE, true, true},
                                                       {P::CREEP_STRENGTH, true, true},
                                                       {P::APPARENT_VISCOSITY, true, true},
                                                       {DLL, false, false},
                                                       {P::SPECIFIC_HEAT, false, true},
                                                       {TC, false, true},
                                                       {P::ISOCHRONOUS_CREEP, false, false},
                                                       {P::FATIGUE_S_N_CURVE, true, true},
                                                       {P::ENG_STRESS_ENG_STRAIN, false, false}},
                                                      {std::begin(PAST_THEIR_PEAK), std::end(PAST_THEIR_PEAK)}));
}

// Every curve's segments give one value at each inner breakpoint, to 0.1 %.
TEST(PolyphthalamidesP00_HandbookValues, SegmentsJoinAtInnerBreakpoints) {
  for (long i = 0; i < grades().size(); ++i) CastIronsTest::expectSegmentsMeet(grades().materials()[(FXint)i], 1e-3);
}
