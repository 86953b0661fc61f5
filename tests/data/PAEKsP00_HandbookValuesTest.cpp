// The PAEK classes from zDefinePAEKsP00 on against well-established handbook
// values of unfilled and glass-filled polyaryletherketones (PEEK and its PAEK
// relatives): room temperature and one elevated temperature below the glass
// transition, the sources' own deviations, the quoted creep, fatigue and
// stress-strain curves sampled for their trend, every curve's segments
// meeting, and every supplied curve sampled for sign.
#include <gtest/gtest.h>

#include <cmath>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/PAEKsTestSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;

using P = DefinePropNames;

const HandbookCheck::Family& grades() {
  static const HandbookCheck::Family f = [] {
    int last = 0;
    while (DataTest::isRegistered(PAEKsTest::classNames(last + 1, last + 1)[0])) ++last;
    return HandbookCheck::Family(PAEKsTest::classNames(0, last), 100, HandbookCheck::Family::BY_UNIQUE_ID);
  }();
  return f;
}

// Unfilled PAEK (PEEK and the AvaSpire and similar PAEKs, plastics handbooks
// and resin makers' tables), at 23 C: 1.26-1.32 g/cm3; thermal conductivity
// 0.20-0.25 W/m-K, specific heat 1.0-1.1 J/g-K and so a diffusivity of about
// 1.5-1.9e-3 cm2/s; E 3.0-4.0 GPa, Poisson's ratio 0.38-0.40, yield strength
// 80-100 MPa, flexural modulus 3.3-4 GPa and strength 125-170 MPa,
// compressive strength 100-125 MPa; permittivity 3.1-3.3 and dissipation
// factor 0.003-0.004 at 1 MHz.  At 100 C, below the glass transition of
// 143-160 C: the mean expansion about 4.5-5e-5 1/K and the yield strength
// about two thirds of the room-temperature value.
// 30 % glass-fibre-reinforced PAEK at 23 C: 1.49-1.53 g/cm3, thermal
// conductivity 0.28-0.43 W/m-K, E and flexural modulus 9.5-11 GPa, Poisson's
// ratio 0.40-0.45, tensile strength 150-180 MPa (about three quarters of it
// at 100 C), elongation at break 2-3.5 %, flexural strength 220-270 MPa,
// mean expansion 1.5-2e-5 1/K along the flow and about 3.5-4e-5 on average,
// permittivity 3.5-3.8 and dissipation factor 0.003-0.005 at 1 MHz; with
// 40 % glass 1.60-1.66 g/cm3, E and flexural modulus 13-16 GPa, tensile
// strength 170-200 MPa, flexural strength 240-300 MPa, mean expansion about
// 1.5e-5 1/K along the flow, permittivity 3.7-4.0.  30 % carbon-fibre PAEK:
// 1.40-1.44 g/cm3, specific heat 0.9-1.0 J/g-K, E 20-24 GPa, tensile
// strength 200-230 MPa (three quarters of it at 100 C), elongation at break
// 1.5-2 %, flexural modulus 18-22 GPa and strength 280-320 MPa to ISO 178,
// mean expansion 5-7e-6 1/K along the flow.  Lubricated (carbon fibre,
// graphite and PTFE, 30 %) PAEK: 1.44-1.48 g/cm3, E 11-15 GPa, tensile
// strength 125-155 MPa, elongation at break 2-2.5 %, flexural modulus 10-14
// GPa to ISO 178; with 45 % carbon fibre and graphite about 1.51 g/cm3 by
// the rule of mixtures.
const Case CASES[] = {
    {3153, "AvaSpire AV-621 NT", RHO, 0, 0, 293, 1.30, 0.03},
    {3153, "AvaSpire AV-621 NT", K, 0, 0, 296, 0.00225, 0.15},
    {3153, "AvaSpire AV-621 NT", CP, 0, -1, 296, 0.25, 0.08},
    {3153, "AvaSpire AV-621 NT", DIF, 0, -1, 296, 1.7e-3, 0.15},
    {3153, "AvaSpire AV-621 NT", E, 0, -1, 296, 3.5, 0.17},
    {3153, "AvaSpire AV-621 NT", NU, 0, -1, 296, 0.39, 0.05},
    {3153, "AvaSpire AV-621 NT", YS, 0, -1, 296, 88, 0.15},
    {3153, "AvaSpire AV-621 NT", YS, 0, -1, 373, 60, 0.15},
    {3153, "AvaSpire AV-621 NT", P::FLEXURAL_MODULUS, 0, -1, 296, 3.6, 0.12},
    {3153, "AvaSpire AV-621 NT", P::FLEXURAL_STRENGTH, 0, -1, 296, 145, 0.15},
    {3153, "AvaSpire AV-621 NT", P::COMP_YIELD_STRENGTH, 0, -1, 296, 112, 0.12},
    {3153, "AvaSpire AV-621 NT", MTE, 0, 2, 373, 4.7e-5, 0.15},
    {3153, "AvaSpire AV-621 NT", P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6, 3.2, 0.05},
    {3153, "AvaSpire AV-621 NT", P::DISSIPATION_FACTOR, 0, 0, 1e6, 0.0035, 0.2},
    {3154, "AvaSpire AV-621 BG20", RHO, 0, -1, 293, 1.30, 0.03},
    {3154, "AvaSpire AV-621 BG20", E, 0, -1, 296, 3.5, 0.17},
    {3154, "AvaSpire AV-621 BG20", YS, 0, -1, 296, 88, 0.15},
    {3154, "AvaSpire AV-621 BG20", YS, 0, -1, 373, 60, 0.15},
    {3154, "AvaSpire AV-621 BG20", NU, 0, -1, 296, 0.40, 0.08},
    {3311, "AvaSpire AV-651 BG15", RHO, 0, -1, 293, 1.30, 0.03},
    {3311, "AvaSpire AV-651 BG15", K, 0, 0, 296, 0.00225, 0.15},
    {3311, "AvaSpire AV-651 BG15", DIF, 0, -1, 296, 1.7e-3, 0.25},
    {3311, "AvaSpire AV-651 BG15", E, 0, -1, 296, 3.5, 0.17},
    {3311, "AvaSpire AV-651 BG15", NU, 0, -1, 296, 0.40, 0.08},
    {3311, "AvaSpire AV-651 BG15", P::FLEXURAL_MODULUS, 0, -1, 296, 3.6, 0.15},
    {3311, "AvaSpire AV-651 BG15", P::FLEXURAL_STRENGTH, 0, -1, 296, 145, 0.15},
    {3311, "AvaSpire AV-651 BG15", P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6, 3.2, 0.05},
    {3311, "AvaSpire AV-651 BG15", P::DISSIPATION_FACTOR, 0, 0, 1e6, 0.0035, 0.2},
    {3168, "AvaSpire AV-651 BG20", RHO, 0, 0, 293, 1.30, 0.03},
    {3168, "AvaSpire AV-651 BG20", MTE, 0, 2, 373, 4.7e-5, 0.15},
    {3155, "AvaSpire AV-722 BG20", RHO, 0, 0, 293, 1.30, 0.03},
    {3155, "AvaSpire AV-722 BG20", K, 0, 0, 296, 0.00225, 0.15},
    {3155, "AvaSpire AV-722 BG20", CP, 0, -1, 296, 0.25, 0.08},
    {3155, "AvaSpire AV-722 BG20", DIF, 0, -1, 296, 1.7e-3, 0.15},
    {3155, "AvaSpire AV-722 BG20", E, 0, -1, 296, 3.5, 0.17},
    {3155, "AvaSpire AV-722 BG20", YS, 0, -1, 296, 88, 0.15},
    {3155, "AvaSpire AV-722 BG20", YS, 0, -1, 373, 60, 0.15},
    {3155, "AvaSpire AV-722 BG20", NU, 0, -1, 296, 0.40, 0.08},
    {3155, "AvaSpire AV-722 BG20", P::FLEXURAL_MODULUS, 0, -1, 296, 3.6, 0.12},
    {3155, "AvaSpire AV-722 BG20", P::FLEXURAL_STRENGTH, 0, -1, 296, 145, 0.15},
    {3155, "AvaSpire AV-722 BG20", P::COMP_YIELD_STRENGTH, 0, -1, 296, 112, 0.12},
    {3155, "AvaSpire AV-722 BG20", P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6, 3.2, 0.05},
    {3155, "AvaSpire AV-722 BG20", P::DISSIPATION_FACTOR, 0, 0, 1e6, 0.0035, 0.2},
    {3155, "AvaSpire AV-722 BG20", MTE, 0, 2, 373, 4.7e-5, 0.15},
    {3156, "AvaSpire AV-848 NT", RHO, 0, 0, 293, 1.30, 0.03},
    {3156, "AvaSpire AV-848 NT", K, 0, 0, 296, 0.00225, 0.15},
    {3156, "AvaSpire AV-848 NT", DIF, 0, -1, 296, 1.7e-3, 0.25},
    {3156, "AvaSpire AV-848 NT", E, 0, -1, 296, 3.5, 0.17},
    {3156, "AvaSpire AV-848 NT", YS, 0, -1, 296, 88, 0.15},
    {3156, "AvaSpire AV-848 NT", YS, 0, -1, 373, 60, 0.15},
    {3156, "AvaSpire AV-848 NT", P::FLEXURAL_MODULUS, 0, -1, 296, 3.6, 0.12},
    {3156, "AvaSpire AV-848 NT", P::FLEXURAL_STRENGTH, 0, -1, 296, 145, 0.15},
    {3156, "AvaSpire AV-848 NT", RES, 0, -1, 293, 5e14, 0.5},
    {3156, "AvaSpire AV-848 NT", P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6, 3.2, 0.05},
    {3156, "AvaSpire AV-848 NT", MTE, 0, 2, 373, 4.7e-5, 0.15},
    {3157, "AvaSpire AV-621 GF30", RHO, 0, -1, 293, 1.51, 0.03},
    {3157, "AvaSpire AV-621 GF30", K, 0, 0, 296, 0.0033, 0.2},
    {3157, "AvaSpire AV-621 GF30", E, 0, -1, 296, 10.5, 0.1},
    {3157, "AvaSpire AV-621 GF30", UTS, 0, -1, 296, 160, 0.12},
    {3157, "AvaSpire AV-621 GF30", UTS, 0, -1, 373, 120, 0.15},
    {3157, "AvaSpire AV-621 GF30", P::PERCENT_ELONGATION, 0, 0, 296, 2.7, 0.3},
    {3169, "AvaSpire AV-621 GF30 BG20", RHO, 0, 0, 293, 1.51, 0.03},
    {3169, "AvaSpire AV-621 GF30 BG20", K, 0, -1, 293, 0.0033, 0.2},
    {3169, "AvaSpire AV-621 GF30 BG20", DIF, 0, -1, 293, 2.28e-3, 0.2},
    {3169, "AvaSpire AV-621 GF30 BG20", E, 0, -1, 293, 10.5, 0.1},
    {3169, "AvaSpire AV-621 GF30 BG20", NU, 0, -1, 293, 0.42, 0.08},
    {3169, "AvaSpire AV-621 GF30 BG20", UTS, 0, -1, 293, 160, 0.12},
    {3169, "AvaSpire AV-621 GF30 BG20", P::PERCENT_ELONGATION, 0, 0, 293, 2.7, 0.3},
    {3169, "AvaSpire AV-621 GF30 BG20", P::FLEXURAL_MODULUS, 0, -1, 293, 10, 0.12},
    {3169, "AvaSpire AV-621 GF30 BG20", P::FLEXURAL_STRENGTH, 0, -1, 293, 245, 0.1},
    {3169, "AvaSpire AV-621 GF30 BG20", MTE, 0, 0, 296, 1.8e-5, 0.2},
    {3169, "AvaSpire AV-621 GF30 BG20", MTE, 0, 2, 373, 3.7e-5, 0.2},
    {3169, "AvaSpire AV-621 GF30 BG20", P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6, 3.6, 0.05},
    {3169, "AvaSpire AV-621 GF30 BG20", P::DISSIPATION_FACTOR, 0, 0, 1e6, 0.004, 0.3},
    {3312, "AvaSpire AV-651 GF30", RHO, 0, -1, 293, 1.51, 0.03},
    {3312, "AvaSpire AV-651 GF30", K, 0, 0, 296, 0.0033, 0.2},
    {3158, "AvaSpire AV-651 GF30 BG20", RHO, 0, 0, 293, 1.51, 0.03},
    {3158, "AvaSpire AV-651 GF30 BG20", K, 0, -1, 293, 0.0033, 0.2},
    {3158, "AvaSpire AV-651 GF30 BG20", DIF, 0, -1, 293, 2.28e-3, 0.2},
    {3158, "AvaSpire AV-651 GF30 BG20", E, 0, -1, 296, 10.5, 0.1},
    {3158, "AvaSpire AV-651 GF30 BG20", UTS, 0, -1, 296, 160, 0.12},
    {3158, "AvaSpire AV-651 GF30 BG20", UTS, 0, -1, 373, 120, 0.15},
    {3158, "AvaSpire AV-651 GF30 BG20", P::PERCENT_ELONGATION, 0, 0, 296, 2.7, 0.3},
    {3158, "AvaSpire AV-651 GF30 BG20", P::FLEXURAL_MODULUS, 0, -1, 296, 10, 0.12},
    {3158, "AvaSpire AV-651 GF30 BG20", P::FLEXURAL_STRENGTH, 0, -1, 296, 245, 0.1},
    {3158, "AvaSpire AV-651 GF30 BG20", MTE, 0, 2, 373, 3.7e-5, 0.2},
    {3158, "AvaSpire AV-651 GF30 BG20", P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6, 3.6, 0.05},
    {3158, "AvaSpire AV-651 GF30 BG20", P::DISSIPATION_FACTOR, 0, 0, 1e6, 0.004, 0.3},
    {3159, "AvaSpire AV-750 GF40", RHO, 0, 0, 293, 1.63, 0.03},
    {3159, "AvaSpire AV-750 GF40", K, 0, 0, 296, 0.0036, 0.2},
    {3159, "AvaSpire AV-750 GF40", E, 0, -1, 296, 14.5, 0.12},
    {3159, "AvaSpire AV-750 GF40", UTS, 0, -1, 296, 185, 0.12},
    {3159, "AvaSpire AV-750 GF40", P::FLEXURAL_MODULUS, 0, -1, 293, 14.5, 0.12},
    {3159, "AvaSpire AV-750 GF40", P::FLEXURAL_STRENGTH, 0, -1, 293, 270, 0.12},
    {3159, "AvaSpire AV-750 GF40", MTE, 0, 0, 296, 1.5e-5, 0.2},
    {3159, "AvaSpire AV-750 GF40", P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6, 3.8, 0.05},
    {3159, "AvaSpire AV-750 GF40", P::DISSIPATION_FACTOR, 0, 0, 1e6, 0.004, 0.3},
    {3160, "AvaSpire AV-848 GF30", RHO, 0, 0, 293, 1.51, 0.03},
    {3160, "AvaSpire AV-848 GF30", K, 0, 0, 296, 0.0033, 0.2},
    {3160, "AvaSpire AV-848 GF30", E, 0, -1, 296, 10.5, 0.1},
    {3160, "AvaSpire AV-848 GF30", UTS, 0, -1, 296, 160, 0.12},
    {3160, "AvaSpire AV-848 GF30", UTS, 0, -1, 373, 120, 0.15},
    {3160, "AvaSpire AV-848 GF30", P::PERCENT_ELONGATION, 0, 0, 296, 2.7, 0.3},
    {3160, "AvaSpire AV-848 GF30", P::FLEXURAL_MODULUS, 0, -1, 293, 10, 0.12},
    {3160, "AvaSpire AV-848 GF30", P::FLEXURAL_STRENGTH, 0, -1, 293, 245, 0.1},
    {3160, "AvaSpire AV-848 GF30", MTE, 0, 0, 296, 1.8e-5, 0.2},
    {3160, "AvaSpire AV-848 GF30", P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6, 3.6, 0.05},
    {3161, "AvaSpire AV-621 CF30", RHO, 0, 0, 293, 1.42, 0.03},
    {3161, "AvaSpire AV-621 CF30", CP, 0, -1, 293, 0.227, 0.1},
    {3161, "AvaSpire AV-621 CF30", E, 0, -1, 296, 22, 0.12},
    {3161, "AvaSpire AV-621 CF30", UTS, 0, -1, 296, 215, 0.12},
    {3161, "AvaSpire AV-621 CF30", UTS, 0, -1, 373, 161, 0.15},
    {3161, "AvaSpire AV-621 CF30", P::PERCENT_ELONGATION, 0, 0, 296, 1.7, 0.2},
    {3161, "AvaSpire AV-621 CF30", P::FLEXURAL_MODULUS, 1, -1, 293, 20, 0.12},
    {3161, "AvaSpire AV-621 CF30", P::FLEXURAL_STRENGTH, 1, -1, 293, 300, 0.12},
    {3161, "AvaSpire AV-621 CF30", MTE, 0, 0, 296, 6e-6, 0.25},
    {3162, "AvaSpire AV-651 CF30", RHO, 0, 0, 293, 1.42, 0.03},
    {3162, "AvaSpire AV-651 CF30", CP, 0, -1, 293, 0.227, 0.1},
    {3162, "AvaSpire AV-651 CF30", E, 0, -1, 296, 22, 0.12},
    {3162, "AvaSpire AV-651 CF30", UTS, 0, -1, 296, 215, 0.12},
    {3162, "AvaSpire AV-651 CF30", UTS, 0, -1, 373, 161, 0.15},
    {3162, "AvaSpire AV-651 CF30", P::PERCENT_ELONGATION, 0, 0, 296, 1.7, 0.2},
    {3162, "AvaSpire AV-651 CF30", P::FLEXURAL_MODULUS, 1, -1, 293, 20, 0.12},
    {3162, "AvaSpire AV-651 CF30", P::FLEXURAL_STRENGTH, 1, -1, 293, 300, 0.12},
    {3162, "AvaSpire AV-651 CF30", MTE, 0, 0, 296, 6e-6, 0.25},
    {3163, "AvaSpire AV-722 CF30", RHO, 0, 0, 293, 1.42, 0.03},
    {3163, "AvaSpire AV-722 CF30", E, 0, -1, 296, 22, 0.12},
    {3163, "AvaSpire AV-722 CF30", NU, 0, -1, 293, 0.42, 0.08},
    {3163, "AvaSpire AV-722 CF30", UTS, 0, -1, 296, 215, 0.12},
    {3163, "AvaSpire AV-722 CF30", P::PERCENT_ELONGATION, 0, 0, 296, 1.7, 0.2},
    {3163, "AvaSpire AV-722 CF30", P::FLEXURAL_STRENGTH, 1, -1, 293, 300, 0.12},
    {3163, "AvaSpire AV-722 CF30", MTE, 0, 0, 296, 6e-6, 0.25},
    {3164, "AvaSpire AV-848 CF30", RHO, 0, -1, 293, 1.42, 0.03},
    {3164, "AvaSpire AV-848 CF30", E, 0, -1, 296, 22, 0.12},
    {3164, "AvaSpire AV-848 CF30", UTS, 0, -1, 296, 215, 0.12},
    {3164, "AvaSpire AV-848 CF30", UTS, 0, -1, 373, 161, 0.15},
    {3164, "AvaSpire AV-848 CF30", P::PERCENT_ELONGATION, 0, 0, 296, 1.7, 0.2},
    {3165, "AvaSpire AV-722 SL30", RHO, 0, 0, 293, 1.46, 0.03},
    {3165, "AvaSpire AV-722 SL30", CP, 0, -1, 293, 0.227, 0.1},
    {3165, "AvaSpire AV-722 SL30", E, 0, -1, 296, 13, 0.15},
    {3165, "AvaSpire AV-722 SL30", UTS, 0, -1, 296, 140, 0.12},
    {3165, "AvaSpire AV-722 SL30", P::PERCENT_ELONGATION, 0, 0, 296, 2.2, 0.2},
    {3165, "AvaSpire AV-722 SL30", P::FLEXURAL_MODULUS, 1, -1, 293, 12, 0.2},
    {3166, "AvaSpire AV-742 SL30", RHO, 0, 0, 293, 1.46, 0.03},
    {3166, "AvaSpire AV-742 SL30", E, 0, -1, 296, 13, 0.15},
    {3166, "AvaSpire AV-742 SL30", UTS, 0, -1, 296, 140, 0.12},
    {3166, "AvaSpire AV-742 SL30", P::PERCENT_ELONGATION, 0, 0, 296, 2.2, 0.2},
    {3166, "AvaSpire AV-742 SL30", P::FLEXURAL_MODULUS, 1, -1, 293, 12, 0.2},
    {3167, "AvaSpire AV-755 SL45", RHO, 0, -1, 293, 1.51, 0.03},
    // The guide's AV-621 expansion below 100 C is about half the handbook's
    // (2.4-2.6e-5 1/K at room temperature in both directions); its
    // dl/L lines are quoted and kept.
    {3153, "AvaSpire AV-621 NT", MTE, 0, 2, 296, 5.0e-5, 0.2, Source::QUOTED},
    // The volume resistivities of AV-621 NT, AV-651 BG15, AV-722 BG20 and
    // the glass-filled grades, 1.8-6.2e15 ohm-m, lie above PEEK's 1e14-1e15:
    // the guide's stated values.
    {3153, "AvaSpire AV-621 NT", RES, 0, -1, 293, 5e14, 0.5, Source::STATED},
    {3311, "AvaSpire AV-651 BG15", RES, 0, -1, 293, 5e14, 0.5, Source::STATED},
    {3155, "AvaSpire AV-722 BG20", RES, 0, -1, 293, 5e14, 0.5, Source::STATED},
    {3169, "AvaSpire AV-621 GF30 BG20", RES, 0, -1, 293, 5e14, 0.5, Source::STATED},
    {3158, "AvaSpire AV-651 GF30 BG20", RES, 0, -1, 293, 5e14, 0.5, Source::STATED},
    {3159, "AvaSpire AV-750 GF40", RES, 0, -1, 293, 5e14, 0.5, Source::STATED},
    {3160, "AvaSpire AV-848 GF30", RES, 0, -1, 293, 5e14, 0.5, Source::STATED},
    // The specific heats of AV-651 BG15 and AV-848 NT, 0.91 and 0.83 J/g-K
    // estimated from their 200 C values, lie below the class's 1.0-1.1.
    {3311, "AvaSpire AV-651 BG15", CP, 0, -1, 296, 0.25, 0.08, Source::STATED},
    {3156, "AvaSpire AV-848 NT", CP, 0, -1, 296, 0.25, 0.08, Source::STATED},
    // The glass-filled grades' 0.81-0.855 J/g-K lie below the 0.95-1.0 a 30
    // or 40 % glass-filled PAEK has by the rule of mixtures.
    {3169, "AvaSpire AV-621 GF30 BG20", CP, 0, -1, 293, 0.23, 0.1, Source::STATED},
    {3158, "AvaSpire AV-651 GF30 BG20", CP, 0, -1, 293, 0.23, 0.1, Source::STATED},
    {3160, "AvaSpire AV-848 GF30", CP, 0, -1, 293, 0.23, 0.1, Source::STATED},
    {3159, "AvaSpire AV-750 GF40", CP, 0, -1, 293, 0.227, 0.1, Source::STATED},
    // AV-848 NT's dissipation factor rises to 0.006 at 1 MHz, above the
    // class's 0.003-0.004: the guide's line, quoted.
    {3156, "AvaSpire AV-848 NT", P::DISSIPATION_FACTOR, 0, 0, 1e6, 0.0035, 0.2, Source::QUOTED},
    // So does AV-848 GF30's, above the glass-filled grades' 0.003-0.005.
    {3160, "AvaSpire AV-848 GF30", P::DISSIPATION_FACTOR, 0, 0, 1e6, 0.004, 0.3, Source::QUOTED},
    // AV-722 CF30, of the lower glass transition (150 C), keeps only 60 % of
    // its tensile strength at 100 C: the guide's line, quoted.
    {3163, "AvaSpire AV-722 CF30", UTS, 0, -1, 373, 161, 0.15, Source::QUOTED},
    // Its 25 GPa to ISO 178 lies above the class's 18-22 GPa, and its
    // specific heat of 0.71 J/g-K below the 0.9-1.0 of a 30 % carbon-filled
    // PAEK: the guide's stated values.
    {3163, "AvaSpire AV-722 CF30", P::FLEXURAL_MODULUS, 1, -1, 293, 20, 0.12, Source::STATED},
    {3163, "AvaSpire AV-722 CF30", CP, 0, -1, 293, 0.227, 0.1, Source::STATED},
};

}  // namespace

TEST(PAEKsP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(149, grades().expectAgreeingUnsourced(CASES));
}

TEST(PAEKsP00_HandbookValues, DeviationsAreTheSourcesOwn) { grades().expectSourcesOwnOf(CASES); }

TEST(PAEKsP00_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, K, CP, E, YS, UTS, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH, P::COMP_YIELD_STRENGTH,
                              P::ENG_STRESS_ENG_STRAIN, P::COMP_ENG_STRESS_ENG_STRAIN, P::CREEP_MODULUS_PLASTICS,
                              P::ISOCHRONOUS_CREEP, P::FATIGUE_S_N_CURVE});
}

// Every curve of the family, quoted or supplied: the creep modulus falls
// with time and the fatigue strength with cycles, staying positive; the
// isochronous stress rises with strain; a stress-strain curve stays positive
// after zero strain.
TEST(PAEKsP00_HandbookValues, CreepFatigueAndStressStrainCurvesRunTheRightWay) {
  const FXArray<Material>& m = grades().materials();
  int curves = 0;
  for (long i = 0; i < grades().size(); ++i)
    DataTest::forEachDataSet(m[(FXint)i], [&](int p, int q, int r, const BlockOfData& d) {
      if (d.isSinglePointData()) return;
      if (p == P::CREEP_MODULUS_PLASTICS || p == P::FATIGUE_S_N_CURVE) {
        HandbookCheck::Family::expectMonotone(m[(FXint)i], p, q, r, d, true, 1e-3, NAN, true);
        ++curves;
      } else if (p == P::ISOCHRONOUS_CREEP) {
        HandbookCheck::Family::expectMonotone(m[(FXint)i], p, q, r, d, false, 1e-6);
        ++curves;
      } else if (p == P::ENG_STRESS_ENG_STRAIN || p == P::COMP_ENG_STRESS_ENG_STRAIN) {
        const double end = d.getTemperature(d.getNumOfEqu());
        for (int k = 1; k <= 200; ++k)
          EXPECT_GT(DataChecker::value(d, p, end * k / 200), 0.0) << m[(FXint)i].getUniqueID() << " " << p << " " << r;
        ++curves;
      }
    });
  EXPECT_GE(curves, 25);
}

// The segments of every curve meet at their inner breakpoints within 0.1 %.
TEST(PAEKsP00_HandbookValues, SegmentsMeetAtInnerBreakpoints) {
  for (long i = 0; i < grades().size(); ++i) CastIronsTest::expectSegmentsMeet(grades().materials()[(FXint)i], 1e-3);
}
