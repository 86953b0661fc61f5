// The PEEK classes from zDefinePEEKsP00 on against well-established handbook
// values of unfilled and short-glass-fibre PEEK: room temperature and one
// elevated temperature below the glass transition, the sources' own
// deviations, every curve sampled for its trend, every curve's segments
// meeting, and every supplied curve sampled for sign.
#include <gtest/gtest.h>

#include <cmath>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/PEEKsTestSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;

// Every landed class of the family, its records looked up by unique ID.
const HandbookCheck::Family& grades() {
  static const HandbookCheck::Family f(PEEKsTest::landedClassNames(), 100, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

constexpr int FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, EL = P::PERCENT_ELONGATION,
              DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

// Unfilled PEEK (plastics handbooks and resin makers' tables), at 23 C:
// 1.30-1.32 g/cm3; E 3.6-4.0 GPa, tensile and yield strength 90-100 MPa,
// flexural modulus 3.7-4.1 GPa and strength 150-170 MPa; mean expansion
// below the glass transition (143-150 C) 4.5-5e-5 1/K, so about 4.7e-5 at
// 100 C.  Short-glass-fibre PEEK with 14 % glass: 1.38-1.40 g/cm3 by the
// rule of mixtures (E-glass 2.55 g/cm3), tensile strength about 125 MPa
// between the unfilled 97 and the 30 % glass grade's 160 MPa.  30 % glass
// fibre PEEK: 1.49-1.53 g/cm3, thermal conductivity 0.28-0.43 W/m-K and a
// diffusivity of about 2.3e-3 cm2/s, Poisson's ratio 0.40-0.45, E and
// flexural modulus 10-11 GPa, tensile strength 150-180 MPa (three quarters of
// it at 100 C), elongation at break 2-3.5 %, flexural strength 220-270 MPa,
// mean expansion 1.5-2.2e-5 1/K along the flow and 3.5-4e-5 on average; with
// 20 % glass 1.44-1.46 g/cm3, E and flexural modulus 7-8 GPa, tensile
// strength 140-150 MPa, elongation 3-4 %, flexural strength 220-240 MPa,
// dissipation factor 0.003-0.005 at 1 MHz.  30 % carbon-fibre PEEK:
// 1.40-1.44 g/cm3, Poisson's ratio 0.40-0.45, E 20-24 GPa, tensile strength
// 200-230 MPa (three quarters of it at 100 C), elongation at break 1.5-2 %,
// flexural modulus 18-22 GPa and strength 280-320 MPa to ISO 178, specific
// heat 0.9-1.0 J/g-K, mean expansion 5-7e-6 1/K along the flow.  PEEK
// lubricated with 10 % PTFE: about 1.35 g/cm3 by the rule of mixtures (PTFE
// 2.15 g/cm3), yield strength and flexural modulus somewhat below the
// unfilled resin's, 90-100 MPa and 3.4-3.8 GPa; lubricated with carbon
// fibre, graphite and PTFE (30 %) 1.44-1.48 g/cm3, E 11-15 GPa, tensile
// strength 125-155 MPa, elongation at break 2-2.5 %, flexural modulus 10-14
// GPa; with 45 % about 1.51 g/cm3 by the rule of mixtures.  With 20 % and
// 40 % carbon fibre (1.78 g/cm3) the rule of mixtures gives 1.37 and 1.46
// g/cm3, with 20 % PTFE 1.41 g/cm3.  Unfilled
// PEEK's thermal conductivity 0.24-0.25 W/m-K, specific heat 1.0-1.1 J/g-K
// and so a diffusivity of about 1.8e-3 cm2/s; Poisson's ratio 0.38-0.40;
// elongation at break 20-40 %; compressive strength 118-125 MPa;
// permittivity 3.2-3.3 (about 3.3-3.4 at 160-200 C) and dissipation factor
// 0.003-0.004 at 1 MHz; at 100 C a modulus of about 3.3 GPa and about two
// thirds of the room-temperature yield strength.
const Case CASES[] = {
    {1802, "PEEK (polyetheretherketone)", RHO, 0, -1, 293, 1.31, 0.03},
    {1802, "PEEK (polyetheretherketone)", RHO, 0, -1, 373, 1.30, 0.03},
    {1802, "PEEK (polyetheretherketone)", E, 0, -1, 296, 3.7, 0.12},
    {1802, "PEEK (polyetheretherketone)", UTS, 0, -1, 296, 95, 0.15},
    {18900, "14% short glass fiber PEEK (PEEK-GF14)", RHO, 0, -1, 293, 1.39, 0.03},
    {18900, "14% short glass fiber PEEK (PEEK-GF14)", UTS, 0, -1, 293, 125, 0.12},
    {12821, "KetaSpire KT-820FP", RHO, 0, -1, 293, 1.31, 0.03},
    {12821, "KetaSpire KT-820FP", MTE, 0, 0, 296, 4.7e-5, 0.12},
    {12821, "KetaSpire KT-820FP", E, 0, -1, 293, 3.7, 0.12},
    {12821, "KetaSpire KT-820FP", UTS, 0, -1, 293, 97, 0.1},
    {12821, "KetaSpire KT-820FP", FM, 0, -1, 293, 3.9, 0.1},
    {12821, "KetaSpire KT-820FP", FS, 0, -1, 293, 160, 0.1},
    {12822, "KetaSpire KT-820P", E, 0, -1, 293, 3.7, 0.12},
    {12822, "KetaSpire KT-820P", UTS, 0, -1, 293, 97, 0.1},
    {12822, "KetaSpire KT-820P", FM, 0, -1, 293, 3.9, 0.1},
    {12822, "KetaSpire KT-820P", FS, 0, -1, 293, 160, 0.1},
    {12823, "KetaSpire KT-820SFP", E, 0, -1, 293, 3.7, 0.12},
    {12823, "KetaSpire KT-820SFP", UTS, 0, -1, 293, 97, 0.1},
    {12823, "KetaSpire KT-820SFP", FS, 0, -1, 293, 160, 0.1},
    {12824, "KetaSpire KT-820UFP", E, 0, -1, 293, 3.7, 0.12},
    {12824, "KetaSpire KT-820UFP", FM, 0, -1, 293, 3.9, 0.1},
    {12817, "KetaSpire KT-820 NL", RHO, 0, -1, 293, 1.31, 0.03},
    {12817, "KetaSpire KT-820 NL", E, 0, 0, 293, 3.7, 0.12},
    {12817, "KetaSpire KT-820 NL", E, 1, -1, 293, 3.7, 0.12},
    {12817, "KetaSpire KT-820 NL", YS, 0, 0, 293, 97, 0.1},
    {12817, "KetaSpire KT-820 NL", YS, 1, -1, 293, 97, 0.1},
    {12817, "KetaSpire KT-820 NL", FM, 0, -1, 293, 3.9, 0.1},
    {12817, "KetaSpire KT-820 NL", FS, 0, -1, 293, 160, 0.1},
    {12817, "KetaSpire KT-820 NL", EL, 1, 0, 293, 25, 0.2},
    {3170, "KetaSpire KT-820 NT", RHO, 0, 0, 293, 1.31, 0.03},
    {3170, "KetaSpire KT-820 NT", K, 0, -1, 293, 0.0025, 0.1},
    {3170, "KetaSpire KT-820 NT", CP, 0, -1, 293, 0.25, 0.1},
    {3170, "KetaSpire KT-820 NT", DIF, 0, -1, 293, 1.8e-3, 0.15},
    {3170, "KetaSpire KT-820 NT", NU, 0, -1, 293, 0.39, 0.08},
    {3170, "KetaSpire KT-820 NT", E, 0, -1, 296, 3.7, 0.12},
    {3170, "KetaSpire KT-820 NT", E, 0, -1, 373, 3.3, 0.15},
    {3170, "KetaSpire KT-820 NT", YS, 0, -1, 296, 97, 0.1},
    {3170, "KetaSpire KT-820 NT", YS, 0, -1, 373, 65, 0.15},
    {3170, "KetaSpire KT-820 NT", FM, 0, -1, 296, 3.9, 0.1},
    {3170, "KetaSpire KT-820 NT", FS, 0, -1, 296, 160, 0.1},
    {3170, "KetaSpire KT-820 NT", P::COMP_YIELD_STRENGTH, 0, -1, 296, 120, 0.1},
    {3170, "KetaSpire KT-820 NT", MTE, 0, 2, 373, 4.7e-5, 0.12},
    {3170, "KetaSpire KT-820 NT", DK, 0, 0, 1e6, 3.2, 0.05},
    {3170, "KetaSpire KT-820 NT", DF, 0, 0, 1e6, 0.0035, 0.2},
    {12825, "KetaSpire KT-850", E, 0, 0, 293, 3.7, 0.12},
    {12825, "KetaSpire KT-850", FM, 0, -1, 293, 3.9, 0.1},
    {12825, "KetaSpire KT-850", FS, 0, -1, 293, 160, 0.1},
    {12825, "KetaSpire KT-850", MTE, 0, 0, 296, 4.7e-5, 0.12},
    {12826, "KetaSpire KT-851", RHO, 0, -1, 293, 1.31, 0.03},
    {12826, "KetaSpire KT-851", K, 0, -1, 293, 0.0025, 0.1},
    {12826, "KetaSpire KT-851", E, 1, -1, 293, 3.7, 0.12},
    {12826, "KetaSpire KT-851", YS, 1, -1, 293, 97, 0.1},
    {12826, "KetaSpire KT-851", FM, 1, -1, 293, 3.9, 0.1},
    {12826, "KetaSpire KT-851", FS, 0, -1, 293, 160, 0.1},
    {12818, "KetaSpire KT-851 NL", RHO, 0, -1, 293, 1.31, 0.03},
    {12818, "KetaSpire KT-851 NL", K, 0, -1, 293, 0.0025, 0.1},
    {12818, "KetaSpire KT-851 NL", E, 1, -1, 293, 3.7, 0.12},
    {12818, "KetaSpire KT-851 NL", YS, 0, 0, 293, 97, 0.1},
    {12818, "KetaSpire KT-851 NL", FM, 0, -1, 293, 3.9, 0.1},
    {12818, "KetaSpire KT-851 NL", FS, 0, -1, 293, 160, 0.1},
    {12819, "KetaSpire KT-851 NL SP", E, 1, -1, 293, 3.7, 0.12},
    {12827, "KetaSpire KT-880", RHO, 0, -1, 293, 1.31, 0.03},
    {12827, "KetaSpire KT-880", K, 0, -1, 293, 0.0025, 0.1},
    {12827, "KetaSpire KT-880", DIF, 0, -1, 293, 1.8e-3, 0.15},
    {12827, "KetaSpire KT-880", NU, 0, -1, 293, 0.39, 0.08},
    {12827, "KetaSpire KT-880", E, 1, -1, 293, 3.7, 0.12},
    {12827, "KetaSpire KT-880", YS, 1, -1, 293, 97, 0.1},
    {12827, "KetaSpire KT-880", FM, 1, -1, 293, 3.9, 0.1},
    {12827, "KetaSpire KT-880", FS, 0, -1, 293, 160, 0.1},
    {12827, "KetaSpire KT-880", MTE, 0, 0, 296, 4.7e-5, 0.12},
    {12827, "KetaSpire KT-880", DK, 0, 0, 1e6, 3.2, 0.05},
    {12827, "KetaSpire KT-880", DF, 0, 0, 1e6, 0.0035, 0.2},
    {12828, "KetaSpire KT-880FP", RHO, 0, -1, 293, 1.31, 0.03},
    {12828, "KetaSpire KT-880FP", K, 0, -1, 293, 0.0025, 0.1},
    {12828, "KetaSpire KT-880FP", NU, 0, -1, 293, 0.39, 0.08},
    {12828, "KetaSpire KT-880FP", E, 1, -1, 293, 3.7, 0.12},
    {12828, "KetaSpire KT-880FP", YS, 1, -1, 293, 97, 0.1},
    {12828, "KetaSpire KT-880FP", FM, 1, -1, 293, 3.9, 0.1},
    {12828, "KetaSpire KT-880FP", FS, 0, -1, 293, 160, 0.1},
    {12828, "KetaSpire KT-880FP", MTE, 0, 0, 296, 4.7e-5, 0.12},
    {12828, "KetaSpire KT-880FP", DK, 0, 0, 1e6, 3.2, 0.05},
    {12828, "KetaSpire KT-880FP", DF, 0, 0, 1e6, 0.0035, 0.2},
    {12829, "KetaSpire KT-880P", E, 0, -1, 293, 3.7, 0.12},
    {12829, "KetaSpire KT-880P", YS, 0, -1, 293, 97, 0.1},
    {12829, "KetaSpire KT-880P", FM, 0, -1, 293, 3.9, 0.1},
    {12829, "KetaSpire KT-880P", FS, 0, -1, 293, 160, 0.1},
    {12830, "KetaSpire KT-880SFP", E, 0, -1, 293, 3.7, 0.12},
    {12830, "KetaSpire KT-880SFP", YS, 0, -1, 293, 97, 0.1},
    {12830, "KetaSpire KT-880SFP", FM, 0, -1, 293, 3.9, 0.1},
    {12830, "KetaSpire KT-880SFP", FS, 0, -1, 293, 160, 0.1},
    {12831, "KetaSpire KT-880UFP", E, 0, -1, 293, 3.7, 0.12},
    {12831, "KetaSpire KT-880UFP", FS, 0, -1, 293, 160, 0.1},
    {12820, "KetaSpire KT-880 NL", E, 0, -1, 293, 3.7, 0.12},
    {12820, "KetaSpire KT-880 NL", UTS, 0, -1, 293, 97, 0.1},
    {12820, "KetaSpire KT-880 NL", FM, 0, -1, 293, 3.9, 0.1},
    {12820, "KetaSpire KT-880 NL", FS, 0, -1, 293, 160, 0.1},
    {3171, "KetaSpire KT-880 NT", RHO, 0, 0, 293, 1.31, 0.03},
    {3171, "KetaSpire KT-880 NT", K, 0, -1, 293, 0.0025, 0.1},
    {3171, "KetaSpire KT-880 NT", CP, 0, -1, 293, 0.25, 0.1},
    {3171, "KetaSpire KT-880 NT", DIF, 0, -1, 293, 1.8e-3, 0.15},
    {3171, "KetaSpire KT-880 NT", NU, 0, -1, 293, 0.39, 0.08},
    {3171, "KetaSpire KT-880 NT", E, 0, -1, 296, 3.7, 0.12},
    {3171, "KetaSpire KT-880 NT", YS, 0, -1, 296, 97, 0.1},
    {3171, "KetaSpire KT-880 NT", YS, 0, -1, 373, 65, 0.15},
    {3171, "KetaSpire KT-880 NT", MTE, 0, 2, 373, 4.7e-5, 0.12},
    {3171, "KetaSpire KT-880 NT", DK, 0, 0, 1e6, 3.2, 0.05},
    {3171, "KetaSpire KT-880 NT", DF, 0, 0, 1e6, 0.0035, 0.2},
    {12834, "KetaSpire KT-1211FP", RHO, 0, -1, 293, 1.31, 0.03},
    {12834, "KetaSpire KT-1211FP", MTE, 0, 0, 296, 4.7e-5, 0.12},
    {12834, "KetaSpire KT-1211FP", E, 0, -1, 293, 3.7, 0.12},
    {12834, "KetaSpire KT-1211FP", UTS, 0, -1, 293, 97, 0.1},
    {12834, "KetaSpire KT-1211FP", FM, 0, -1, 293, 3.9, 0.1},
    {12834, "KetaSpire KT-1211FP", FS, 0, -1, 293, 160, 0.1},
    {3172, "KetaSpire KT-820 GF30", RHO, 0, 0, 293, 1.51, 0.03},
    {3172, "KetaSpire KT-820 GF30", NU, 0, -1, 293, 0.42, 0.08},
    {3172, "KetaSpire KT-820 GF30", E, 0, -1, 296, 10.5, 0.1},
    {3172, "KetaSpire KT-820 GF30", UTS, 0, -1, 296, 165, 0.12},
    {3172, "KetaSpire KT-820 GF30", UTS, 0, -1, 373, 124, 0.15},
    {3172, "KetaSpire KT-820 GF30", MTE, 0, 0, 296, 1.85e-5, 0.2},
    {3172, "KetaSpire KT-820 GF30", MTE, 0, 2, 373, 3.7e-5, 0.2},
    {3179, "KetaSpire KT-820 GF30 BG20", RHO, 0, 0, 293, 1.51, 0.03},
    {3179, "KetaSpire KT-820 GF30 BG20", K, 0, -1, 293, 0.0033, 0.2},
    {3179, "KetaSpire KT-820 GF30 BG20", DIF, 0, -1, 293, 2.28e-3, 0.2},
    {3179, "KetaSpire KT-820 GF30 BG20", NU, 0, -1, 293, 0.42, 0.08},
    {3179, "KetaSpire KT-820 GF30 BG20", E, 1, -1, 293, 10.5, 0.1},
    {3179, "KetaSpire KT-820 GF30 BG20", UTS, 0, -1, 293, 165, 0.12},
    {3179, "KetaSpire KT-820 GF30 BG20", EL, 0, 0, 293, 2.7, 0.3},
    {3179, "KetaSpire KT-820 GF30 BG20", FM, 0, -1, 296, 10, 0.12},
    {3179, "KetaSpire KT-820 GF30 BG20", FS, 0, -1, 296, 245, 0.12},
    {12832, "KetaSpire KT-880 GF20", RHO, 0, -1, 293, 1.45, 0.03},
    {12832, "KetaSpire KT-880 GF20", E, 0, -1, 293, 7.5, 0.12},
    {12832, "KetaSpire KT-880 GF20", E, 1, -1, 293, 7.5, 0.12},
    {12832, "KetaSpire KT-880 GF20", UTS, 0, -1, 293, 145, 0.12},
    {12832, "KetaSpire KT-880 GF20", UTS, 1, -1, 293, 145, 0.12},
    {12832, "KetaSpire KT-880 GF20", EL, 0, 0, 293, 3.5, 0.3},
    {12832, "KetaSpire KT-880 GF20", FM, 0, -1, 293, 7.5, 0.12},
    {12832, "KetaSpire KT-880 GF20", FS, 0, -1, 293, 230, 0.12},
    {12832, "KetaSpire KT-880 GF20", DF, 0, 0, 1e6, 0.004, 0.3},
    {3173, "KetaSpire KT-880 GF30", RHO, 0, 0, 293, 1.51, 0.03},
    {3173, "KetaSpire KT-880 GF30", E, 0, -1, 296, 10.5, 0.1},
    {3173, "KetaSpire KT-880 GF30", MTE, 0, 0, 296, 1.85e-5, 0.2},
    {9890, "KetaSpire KT-880 GF30 BG20", RHO, 0, 0, 293, 1.51, 0.03},
    {9890, "KetaSpire KT-880 GF30 BG20", K, 0, -1, 293, 0.0033, 0.2},
    {9890, "KetaSpire KT-880 GF30 BG20", DIF, 0, -1, 293, 2.28e-3, 0.2},
    {9890, "KetaSpire KT-880 GF30 BG20", E, 1, -1, 293, 10.5, 0.1},
    {9890, "KetaSpire KT-880 GF30 BG20", UTS, 0, -1, 293, 165, 0.12},
    {9890, "KetaSpire KT-880 GF30 BG20", EL, 0, 0, 293, 2.7, 0.3},
    {3174, "KetaSpire KT-820 CF30", RHO, 0, 0, 293, 1.42, 0.03},
    {3174, "KetaSpire KT-820 CF30", NU, 0, -1, 293, 0.42, 0.08},
    {3174, "KetaSpire KT-820 CF30", E, 0, -1, 296, 21.5, 0.12},
    {3174, "KetaSpire KT-820 CF30", UTS, 0, -1, 296, 215, 0.12},
    {3174, "KetaSpire KT-820 CF30", UTS, 0, -1, 373, 161, 0.15},
    {3174, "KetaSpire KT-820 CF30", FM, 1, -1, 293, 20, 0.12},
    {3174, "KetaSpire KT-820 CF30", FS, 1, -1, 293, 300, 0.12},
    {3174, "KetaSpire KT-820 CF30", EL, 0, 0, 293, 1.7, 0.2},
    {12833, "KetaSpire KT-880 ACF30", RHO, 0, 0, 293, 1.42, 0.03},
    {12833, "KetaSpire KT-880 ACF30", EL, 0, 0, 293, 1.7, 0.2},
    {3175, "KetaSpire KT-880 CF30", RHO, 0, 0, 293, 1.42, 0.03},
    {3175, "KetaSpire KT-880 CF30", NU, 0, -1, 293, 0.42, 0.08},
    {3175, "KetaSpire KT-880 CF30", E, 0, -1, 296, 21.5, 0.12},
    {3175, "KetaSpire KT-880 CF30", UTS, 0, -1, 296, 215, 0.12},
    {3175, "KetaSpire KT-880 CF30", UTS, 0, -1, 373, 161, 0.15},
    {3175, "KetaSpire KT-880 CF30", FM, 1, -1, 293, 20, 0.12},
    {3175, "KetaSpire KT-880 CF30", FS, 1, -1, 293, 300, 0.12},
    {3175, "KetaSpire KT-880 CF30", EL, 0, 0, 293, 1.7, 0.2},
    {3176, "KetaSpire KT-820 SL10", RHO, 0, 0, 293, 1.35, 0.03},
    {3176, "KetaSpire KT-820 SL10", YS, 0, -1, 296, 95, 0.12},
    {3176, "KetaSpire KT-820 SL10", YS, 0, -1, 373, 63, 0.15},
    {3176, "KetaSpire KT-820 SL10", FM, 0, -1, 293, 3.6, 0.12},
    {3177, "KetaSpire KT-820 SL30", RHO, 0, 0, 293, 1.46, 0.03},
    {3177, "KetaSpire KT-820 SL30", E, 0, -1, 296, 13, 0.15},
    {3177, "KetaSpire KT-820 SL30", UTS, 0, -1, 296, 140, 0.12},
    {3177, "KetaSpire KT-820 SL30", FM, 2, -1, 293, 12, 0.2},
    {3178, "KetaSpire KT-820 SL45", RHO, 0, 0, 293, 1.51, 0.03},
    {12835, "KetaSpire XT-920", RHO, 0, -1, 293, 1.31, 0.03},
    {12835, "KetaSpire XT-920", MTE, 0, 0, 296, 4.7e-5, 0.12},
    {12835, "KetaSpire XT-920", NU, 0, -1, 293, 0.39, 0.08},
    {12835, "KetaSpire XT-920", E, 1, -1, 293, 3.7, 0.12},
    {12835, "KetaSpire XT-920", YS, 1, -1, 293, 97, 0.1},
    {12835, "KetaSpire XT-920", FM, 0, -1, 293, 3.9, 0.1},
    {12836, "KetaSpire XT-920FP", RHO, 0, -1, 293, 1.31, 0.03},
    {12836, "KetaSpire XT-920FP", RHO, 0, -1, 323, 1.30, 0.03},
    {12836, "KetaSpire XT-920FP", MTE, 0, 0, 296, 4.7e-5, 0.12},
    {12836, "KetaSpire XT-920FP", E, 0, 0, 293, 3.7, 0.12},
    {12836, "KetaSpire XT-920FP", YS, 0, 0, 293, 97, 0.1},
    {12836, "KetaSpire XT-920FP", FM, 0, -1, 293, 3.9, 0.1},
    {12837, "KetaSpire XT-920 GF30", RHO, 0, -1, 293, 1.51, 0.03},
    {12837, "KetaSpire XT-920 GF30", MTE, 0, 0, 323, 1.85e-5, 0.2},
    {12837, "KetaSpire XT-920 GF30", E, 2, -1, 293, 10.5, 0.1},
    {12837, "KetaSpire XT-920 GF30", UTS, 1, -1, 293, 165, 0.12},
    {12837, "KetaSpire XT-920 GF30", EL, 2, 0, 293, 2.75, 0.3},
    {12837, "KetaSpire XT-920 GF30", FM, 2, -1, 293, 10.5, 0.1},
    {12837, "KetaSpire XT-920 GF30", FS, 2, -1, 293, 245, 0.12},
    {12838, "KetaSpire XT-920 CF30", RHO, 0, -1, 293, 1.42, 0.03},
    {12838, "KetaSpire XT-920 CF30", EL, 2, 0, 293, 1.75, 0.2},
    // The printed grade's values by direction (print direction and average).
    {15595, "Stratasys PEEK Antero 800NA", K, 0, 0, 293, 0.0025, 0.1},
    {15595, "Stratasys PEEK Antero 800NA", CP, 0, 0, 293, 0.25, 0.1},
    {15595, "Stratasys PEEK Antero 800NA", DIF, 0, 0, 293, 1.8e-3, 0.15},
    {15595, "Stratasys PEEK Antero 800NA", MTE, 0, 3, 296, 4.7e-5, 0.12},
    {15595, "Stratasys PEEK Antero 800NA", MTE, 0, 3, 373, 4.7e-5, 0.12},
    {12252, "VICTREX PEEK 90G", RHO, 0, -1, 293, 1.31, 0.03},
    {12252, "VICTREX PEEK 90G", RHO, 0, -1, 373, 1.30, 0.03},
    {12252, "VICTREX PEEK 90G", MTE, 0, 0, 296, 4.7e-5, 0.12},
    {12252, "VICTREX PEEK 90G", MTE, 0, 0, 373, 4.7e-5, 0.12},
    {12252, "VICTREX PEEK 90G", E, 0, -1, 293, 3.7, 0.12},
    {12252, "VICTREX PEEK 90G", FM, 0, -1, 293, 3.9, 0.1},
    // 1e14 ohm-m, the low end of PEEK's 1e14-1e15.
    {12252, "VICTREX PEEK 90G", RES, 0, -1, 293, 5e14, 0.8},
    {9424, "VICTREX PEEK 150G", RHO, 0, -1, 293, 1.31, 0.03},
    {12253, "VICTREX PEEK 151G", RHO, 0, -1, 293, 1.31, 0.03},
    {12253, "VICTREX PEEK 151G", RHO, 0, -1, 373, 1.30, 0.03},
    {12253, "VICTREX PEEK 151G", MTE, 0, 0, 373, 4.7e-5, 0.12},
    {12253, "VICTREX PEEK 151G", E, 0, -1, 293, 3.7, 0.12},
    {12253, "VICTREX PEEK 151G", FM, 0, -1, 293, 3.9, 0.1},
    {12253, "VICTREX PEEK 151G", RES, 0, -1, 293, 5e14, 0.8},
    {12254, "VICTREX PEEK 381G", RHO, 0, -1, 293, 1.31, 0.03},
    {12254, "VICTREX PEEK 381G", RHO, 0, -1, 373, 1.30, 0.03},
    {12254, "VICTREX PEEK 381G", MTE, 0, 0, 296, 4.7e-5, 0.12},
    {12254, "VICTREX PEEK 381G", MTE, 0, 0, 373, 4.7e-5, 0.12},
    {12254, "VICTREX PEEK 381G", E, 0, -1, 293, 3.7, 0.12},
    {12254, "VICTREX PEEK 381G", YS, 0, -1, 293, 97, 0.1},
    {12254, "VICTREX PEEK 381G", EL, 0, 0, 293, 30, 0.4},
    {12254, "VICTREX PEEK 381G", FM, 0, -1, 293, 3.9, 0.1},
    {12254, "VICTREX PEEK 381G", FS, 0, -1, 293, 160, 0.1},
    {12254, "VICTREX PEEK 381G", RES, 0, -1, 293, 5e14, 0.8},
    {9425, "VICTREX PEEK 450G", RHO, 0, -1, 293, 1.31, 0.03},
    {9425, "VICTREX PEEK 450G", RHO, 0, -1, 373, 1.30, 0.03},
    {9425, "VICTREX PEEK 450G", MTE, 0, 0, 373, 4.7e-5, 0.12},
    {9425, "VICTREX PEEK 450G", UTS, 0, -1, 296, 95, 0.15},
    {9425, "VICTREX PEEK 450G", UTS, 0, -1, 373, 63, 0.15},
    {9425, "VICTREX PEEK 450G", FS, 0, -1, 293, 160, 0.1},
    // The stress at 0.5 % strain after 1 h at 23 C, about E times the
    // strain for a creep modulus close to the short-term 3.6-4.0 GPa.
    {9425, "VICTREX PEEK 450G", P::ISOCHRONOUS_CREEP, 0, 4, 0.005, 18.5, 0.1},
    // Permittivity at 1 MHz at 23 C and, little changed, at 160 C and
    // 200 C above the glass transition.
    {9425, "VICTREX PEEK 450G", DK, 0, 0, 1e6, 3.2, 0.05},
    {9425, "VICTREX PEEK 450G", DK, 0, 1, 1e6, 3.3, 0.05},
    {9425, "VICTREX PEEK 450G", DK, 0, 2, 1e6, 3.3, 0.05},
    {9425, "VICTREX PEEK 450G", RES, 0, -1, 293, 5e14, 0.8},
    {9426, "VICTREX HT G22", RHO, 0, -1, 293, 1.31, 0.03},
    {9426, "VICTREX HT G22", RHO, 0, -1, 373, 1.30, 0.03},
    {9426, "VICTREX HT G22", MTE, 0, 0, 373, 4.7e-5, 0.12},
    {9426, "VICTREX HT G22", E, 0, -1, 293, 3.7, 0.12},
    {9426, "VICTREX HT G22", EL, 0, 0, 293, 30, 0.4},
    {9426, "VICTREX HT G22", FM, 0, -1, 293, 3.9, 0.1},
    {9426, "VICTREX HT G22", RES, 0, -1, 293, 5e14, 0.8},
    {9427, "VICTREX ST G45", RHO, 0, -1, 293, 1.31, 0.03},
    {9427, "VICTREX ST G45", MTE, 0, 0, 296, 4.7e-5, 0.12},
    {9427, "VICTREX ST G45", EL, 0, 0, 293, 30, 0.4},
    {9427, "VICTREX ST G45", FM, 0, -1, 293, 3.9, 0.1},
    {9427, "VICTREX ST G45", RES, 0, -1, 293, 5e14, 0.8},
    {12255, "VICTREX PEEK 90GL30", RHO, 0, -1, 293, 1.51, 0.03},
    {12255, "VICTREX PEEK 90GL30", EL, 0, 0, 293, 2.75, 0.3},
    {12255, "VICTREX PEEK 90GL30", K, 0, -1, 293, 0.0033, 0.2},
    {12255, "VICTREX PEEK 90GL30", MTE, 0, 0, 373, 1.85e-5, 0.2},
    {12255, "VICTREX PEEK 90GL30", RES, 0, -1, 293, 5e14, 0.8},
    {12256, "VICTREX PEEK 150GL30", RHO, 0, -1, 293, 1.51, 0.03},
    {12256, "VICTREX PEEK 150GL30", EL, 0, 0, 293, 2.75, 0.3},
    {12256, "VICTREX PEEK 150GL30", K, 0, -1, 293, 0.0033, 0.2},
    {12256, "VICTREX PEEK 150GL30", FM, 0, -1, 293, 10.5, 0.1},
    {12256, "VICTREX PEEK 150GL30", MTE, 0, 0, 373, 1.85e-5, 0.2},
    {12256, "VICTREX PEEK 150GL30", RES, 0, -1, 293, 5e14, 0.8},
    {9430, "VICTREX PEEK 450GL30", RHO, 0, -1, 293, 1.51, 0.03},
    {9430, "VICTREX PEEK 450GL30", EL, 0, 0, 293, 2.75, 0.3},
    {9430, "VICTREX PEEK 450GL30", K, 0, 0, 293, 0.0033, 0.2},
    {9430, "VICTREX PEEK 450GL30", FM, 0, -1, 293, 10.5, 0.1},
    {9430, "VICTREX PEEK 450GL30", UTS, 0, -1, 293, 165, 0.12},
    {9430, "VICTREX PEEK 450GL30", UTS, 0, -1, 373, 124, 0.15},
    {9430, "VICTREX PEEK 450GL30", FS, 0, -1, 293, 245, 0.12},
    {9430, "VICTREX PEEK 450GL30", MTE, 0, 0, 373, 1.85e-5, 0.2},
    {9430, "VICTREX PEEK 450GL30", RES, 0, -1, 293, 5e14, 0.8},
    {12257, "VICTREX HT 22GL30", RHO, 0, -1, 293, 1.51, 0.03},
    {12257, "VICTREX HT 22GL30", EL, 0, 0, 293, 2.75, 0.3},
    {12257, "VICTREX HT 22GL30", K, 0, -1, 293, 0.0033, 0.2},
    {12257, "VICTREX HT 22GL30", FM, 0, -1, 293, 10.5, 0.1},
    {12257, "VICTREX HT 22GL30", MTE, 0, 0, 373, 1.85e-5, 0.2},
    {12257, "VICTREX HT 22GL30", RES, 0, -1, 293, 5e14, 0.8},
    {9432, "VICTREX ST 45GL30", RHO, 0, -1, 293, 1.51, 0.03},
    {9432, "VICTREX ST 45GL30", EL, 0, 0, 293, 2.75, 0.3},
    {9432, "VICTREX ST 45GL30", FM, 0, -1, 293, 10.5, 0.1},
    {9432, "VICTREX ST 45GL30", K, 0, 0, 293, 0.0033, 0.2},
    {9432, "VICTREX ST 45GL30", MTE, 0, 0, 373, 1.85e-5, 0.2},
    {9432, "VICTREX ST 45GL30", RES, 0, -1, 293, 5e14, 0.8},
    {12258, "VICTREX PEEK 90CA30", RHO, 0, -1, 293, 1.42, 0.03},
    {12258, "VICTREX PEEK 90CA30", MTE, 0, 0, 373, 6e-6, 0.25},
    {3267, "VICTREX PEEK 150CA30", RHO, 0, -1, 293, 1.42, 0.03},
    {3267, "VICTREX PEEK 150CA30", EL, 0, 0, 293, 1.75, 0.2},
    {3267, "VICTREX PEEK 150CA30", MTE, 0, 0, 373, 6e-6, 0.25},
    {9429, "VICTREX PEEK 450CA30", RHO, 0, -1, 293, 1.42, 0.03},
    {9429, "VICTREX PEEK 450CA30", EL, 0, 0, 293, 1.75, 0.2},
    {9429, "VICTREX PEEK 450CA30", UTS, 0, -1, 293, 215, 0.12},
    {9429, "VICTREX PEEK 450CA30", UTS, 0, -1, 373, 161, 0.15},
    {9429, "VICTREX PEEK 450CA30", MTE, 0, 0, 373, 6e-6, 0.25},
    {12259, "VICTREX HT 22CA30", RHO, 0, -1, 293, 1.42, 0.03},
    {12259, "VICTREX HT 22CA30", EL, 0, 0, 293, 1.75, 0.2},
    {12259, "VICTREX HT 22CA30", MTE, 0, 0, 373, 6e-6, 0.25},
    {9433, "VICTREX ST 45CA30", RHO, 0, -1, 293, 1.42, 0.03},
    {9433, "VICTREX ST 45CA30", EL, 0, 0, 293, 1.75, 0.2},
    {9433, "VICTREX ST 45CA30", FM, 0, -1, 293, 20, 0.12},
    {12260, "VICTREX PEEK 90HMF20", RHO, 0, -1, 293, 1.37, 0.03},
    {12260, "VICTREX PEEK 90HMF20", RES, 0, -1, 293, 5e14, 0.8},
    {9428, "VICTREX PEEK 90HMF40", RHO, 0, -1, 293, 1.46, 0.03},
    {12261, "VICTREX PEEK 150FC30", RHO, 0, -1, 293, 1.46, 0.03},
    {12261, "VICTREX PEEK 150FC30", E, 0, -1, 293, 13, 0.15},
    {12261, "VICTREX PEEK 150FC30", UTS, 0, -1, 293, 140, 0.12},
    {12261, "VICTREX PEEK 150FC30", EL, 0, 0, 293, 2.25, 0.2},
    {12261, "VICTREX PEEK 150FC30", FM, 0, -1, 293, 12, 0.2},
    {9431, "VICTREX PEEK 450FC30", RHO, 0, -1, 293, 1.46, 0.03},
    {9431, "VICTREX PEEK 450FC30", E, 0, -1, 293, 13, 0.15},
    {9431, "VICTREX PEEK 450FC30", UTS, 0, -1, 293, 140, 0.12},
    {9431, "VICTREX PEEK 450FC30", EL, 0, 0, 293, 2.25, 0.2},
    {9431, "VICTREX PEEK 450FC30", FM, 0, -1, 293, 12, 0.2},
    {12262, "VICTREX PEEK 150FW30", RHO, 0, -1, 293, 1.42, 0.03},
    {12262, "VICTREX PEEK 150FW30", EL, 0, 0, 293, 1.75, 0.2},
    {12262, "VICTREX PEEK 150FW30", FS, 0, -1, 293, 300, 0.12},
    {12263, "VICTREX PEEK 450FE20", RHO, 0, -1, 293, 1.41, 0.03},
    {12263, "VICTREX PEEK 450FE20", EL, 0, 0, 293, 30, 0.4},
    {12263, "VICTREX PEEK 450FE20", FM, 0, -1, 293, 3.6, 0.12},
    {12263, "VICTREX PEEK 450FE20", MTE, 0, 0, 296, 4.7e-5, 0.2},
    {12263, "VICTREX PEEK 450FE20", RES, 0, -1, 293, 5e14, 0.8},
    // The 1990 study's expansion, 4.0e-5 1/K at room temperature and a mean
    // of 4.1e-5 up to 100 C, lies 13-15 % below the handbook's: within the
    // 15 % error its note gives.
    {1802, "PEEK (polyetheretherketone)", CTE, 0, -1, 296, 4.7e-5, 0.12, Source::QUOTED},
    {1802, "PEEK (polyetheretherketone)", MTE, 0, -1, 373, 4.7e-5, 0.12, Source::QUOTED},
    // The 2018 study's small ISO 527-2-5A bars soften well before the glass
    // transition (E 2.3 GPa and 45 MPa at 100 C, where PEEK keeps about 3.3
    // GPa and 63 MPa) and break at 5 % at room temperature, where the
    // handbook's bars reach 20-40 %: its own lines, quoted.
    {1802, "PEEK (polyetheretherketone)", E, 0, -1, 373, 3.3, 0.15, Source::QUOTED},
    {1802, "PEEK (polyetheretherketone)", UTS, 0, -1, 373, 63, 0.15, Source::QUOTED},
    {1802, "PEEK (polyetheretherketone)", EL, 0, 0, 296, 30, 0.4, Source::QUOTED},
    // The 2025 study's 8.69 GPa, fibres aligned with the load, lies above
    // the 6.9 GPa the rule of mixtures gives 14 % glass between unfilled
    // PEEK and the 30 % glass grade's 10.5 GPa: the study's stated value.
    {18900, "14% short glass fiber PEEK (PEEK-GF14)", E, 0, -1, 293, 6.9, 0.15, Source::STATED},
    // KT-820 NT's volume resistivity, 1.5e15 ohm-m, lies above PEEK's
    // 1e14-1e15: the guide's stated value.
    {3170, "KetaSpire KT-820 NT", RES, 0, -1, 293, 5e14, 0.5, Source::STATED},
    // The guide's tensile strength lines are the stress at break after
    // necking, 76 (KT-820 NT) and 69 MPa (KT-880 NT) at room temperature,
    // below the 97 MPa at yield the handbook gives as PEEK's tensile
    // strength: the guide's lines, quoted.
    {3170, "KetaSpire KT-820 NT", UTS, 0, -1, 296, 97, 0.15, Source::QUOTED},
    {3171, "KetaSpire KT-880 NT", UTS, 0, -1, 296, 97, 0.15, Source::QUOTED},
    // KT-880 NT's modulus line falls to 2.5 GPa at 100 C, below the 3.3 GPa
    // PEEK keeps there (KT-820 NT's line gives 3.4): the guide's line,
    // quoted.
    {3171, "KetaSpire KT-880 NT", E, 0, -1, 373, 3.3, 0.15, Source::QUOTED},
    // The data sheets' specific-heat lines, extrapolated from 50 C, give
    // 1.21-1.23 J/g-K at room temperature, above the class's 1.0-1.1, and
    // so KT-851's and KT-851 NL's diffusivities of 1.50e-3 cm2/s lie below
    // 1.8e-3.
    {12826, "KetaSpire KT-851", CP, 0, -1, 293, 0.25, 0.1, Source::QUOTED},
    {12826, "KetaSpire KT-851", DIF, 0, -1, 293, 1.8e-3, 0.15, Source::STATED},
    {12818, "KetaSpire KT-851 NL", CP, 0, -1, 293, 0.25, 0.1, Source::QUOTED},
    {12818, "KetaSpire KT-851 NL", DIF, 0, -1, 293, 1.8e-3, 0.15, Source::STATED},
    {12827, "KetaSpire KT-880", CP, 0, -1, 293, 0.25, 0.1, Source::QUOTED},
    {12828, "KetaSpire KT-880FP", CP, 0, -1, 293, 0.25, 0.1, Source::QUOTED},
    // Their flexural strengths to ISO 178, 112 MPa (KT-851, KT-851 NL) and
    // 134 MPa (KT-880), lie well below their 152-153 MPa to ASTM D790 and
    // the handbook's 150-170: the data sheets' stated values.
    {12826, "KetaSpire KT-851", FS, 1, -1, 293, 160, 0.15, Source::STATED},
    {12818, "KetaSpire KT-851 NL", FS, 1, -1, 293, 160, 0.15, Source::STATED},
    {12827, "KetaSpire KT-880", FS, 1, -1, 293, 160, 0.15, Source::STATED},
    {12828, "KetaSpire KT-880FP", FS, 1, -1, 293, 160, 0.15, Source::STATED},
    // The data sheets' and the guide's volume resistivities, 2.5e15
    // (KT-851 NL) and 3.8e15 ohm-m (the KT-880 grades), lie above PEEK's
    // 1e14-1e15 as KT-820 NT's does.
    {12818, "KetaSpire KT-851 NL", RES, 0, -1, 293, 5e14, 0.5, Source::STATED},
    {12827, "KetaSpire KT-880", RES, 0, -1, 293, 5e14, 0.5, Source::STATED},
    {12828, "KetaSpire KT-880FP", RES, 0, -1, 293, 5e14, 0.5, Source::STATED},
    {3171, "KetaSpire KT-880 NT", RES, 0, -1, 293, 5e14, 0.5, Source::STATED},
    {3179, "KetaSpire KT-820 GF30 BG20", RES, 0, -1, 293, 5e14, 0.5, Source::STATED},
    // KT-880 GF20's 7e13 ohm-m lies below that range: the data sheet's value.
    {12832, "KetaSpire KT-880 GF20", RES, 0, -1, 293, 5e14, 0.5, Source::STATED},
    // KT-820 GF30 BG20's specific heat, 0.865 J/g-K estimated from its 200 C
    // value, lies below the 0.95-1.0 a 30 % glass-filled PEEK has by the rule
    // of mixtures.
    {3179, "KetaSpire KT-820 GF30 BG20", CP, 0, -1, 293, 0.23, 0.1, Source::STATED},
    {9890, "KetaSpire KT-880 GF30 BG20", CP, 0, -1, 293, 0.23, 0.1, Source::STATED},
    {9890, "KetaSpire KT-880 GF30 BG20", RES, 0, -1, 293, 5e14, 0.5, Source::STATED},
    // KT-820 CF30's 0.81 J/g-K lies below the 0.9-1.0 of a 30 % carbon-filled
    // PEEK: the guide's stated value.
    {3174, "KetaSpire KT-820 CF30", CP, 0, -1, 293, 0.227, 0.1, Source::STATED},
    // Its mean expansion along the flow, 8.8e-6 1/K at room temperature, lies
    // above the class's 5-7e-6: the guide's line, quoted.
    {3174, "KetaSpire KT-820 CF30", MTE, 0, 0, 296, 6e-6, 0.25, Source::QUOTED},
    // KT-880 CF30's line gives 7.9e-6 1/K along the flow, above the same
    // range, and KT-880 ACF30's 2.3e-6, below it: their sources' lines.
    {3175, "KetaSpire KT-880 CF30", MTE, 0, 0, 296, 6e-6, 0.25, Source::QUOTED},
    {12833, "KetaSpire KT-880 ACF30", MTE, 0, 0, 296, 6e-6, 0.25, Source::QUOTED},
    // KT-880 CF30's specific-heat line is the data sheet's unfilled KT-880
    // value at room temperature, 1.21 J/g-K, above a 30 % carbon-filled
    // PEEK's 0.9-1.0: the data sheet's line, quoted.
    {3175, "KetaSpire KT-880 CF30", CP, 0, -1, 293, 0.227, 0.1, Source::QUOTED},
    // The chopped-fibre KT-880 ACF30's data sheet gives 27.5 GPa, 259 MPa,
    // and 24.9 GPa and 374 MPa in flexure, above the 20-24 GPa, 200-230 MPa,
    // 18-22 GPa and 280-320 MPa of 30 % carbon-fibre PEEK: its stated values.
    {12833, "KetaSpire KT-880 ACF30", E, 0, -1, 293, 21.5, 0.12, Source::STATED},
    {12833, "KetaSpire KT-880 ACF30", UTS, 0, -1, 293, 215, 0.12, Source::STATED},
    {12833, "KetaSpire KT-880 ACF30", FM, 0, -1, 293, 20, 0.12, Source::STATED},
    {12833, "KetaSpire KT-880 ACF30", FS, 0, -1, 293, 300, 0.12, Source::STATED},
    // KT-820 SL30's elongation at break, 2.8 %, lies above the 2-2.5 % of
    // lubricated (carbon fibre, graphite and PTFE, 30 %) PEEK: the guide's
    // stated value.
    {3177, "KetaSpire KT-820 SL30", EL, 0, 0, 293, 2.2, 0.2, Source::STATED},
    // XT-920's flexural strength to ASTM D790, 135 MPa, lies below the
    // 150-170 MPa of unfilled PEEK: the data sheet's stated value.
    {12835, "KetaSpire XT-920", FS, 0, -1, 293, 160, 0.12, Source::STATED},
    // KT-880 GF30's tensile strength line gives 196 MPa at room temperature,
    // above the 150-180 MPa of 30 % glass-filled PEEK, and its weighted
    // average expansion 4.8e-5 1/K up to 100 C, above the class's 3.5-4e-5:
    // the guide's lines, quoted.
    {3173, "KetaSpire KT-880 GF30", UTS, 0, -1, 296, 165, 0.12, Source::QUOTED},
    {3173, "KetaSpire KT-880 GF30", MTE, 0, 2, 373, 3.7e-5, 0.2, Source::QUOTED},
    // XT-920FP's flexural strength to ASTM D790 is XT-920's 135 MPa, below
    // the 150-170 MPa of unfilled PEEK: the data sheet's stated value.
    {12836, "KetaSpire XT-920FP", FS, 0, -1, 293, 160, 0.12, Source::STATED},
    // XT-920 GF30's dissipation factor, 0.002 at 1 MHz, lies below the
    // 0.003-0.005 of glass-filled PEEK: the data sheet's line, quoted.
    {12837, "KetaSpire XT-920 GF30", DF, 0, 0, 1e6, 0.004, 0.2, Source::QUOTED},
    // XT-920 CF30's data sheet gives 26.35 GPa, 255 MPa, and 23.0 GPa and
    // 365.5 MPa in flexure (averages of both standards), above the 20-24 GPa,
    // 200-230 MPa, 18-22 GPa and 280-320 MPa of 30 % carbon-fibre PEEK, and
    // 4.1e-6 1/K along the flow, below the class's 5-7e-6: its stated values
    // and its expansion line, quoted.
    {12838, "KetaSpire XT-920 CF30", E, 2, -1, 293, 22, 0.12, Source::STATED},
    {12838, "KetaSpire XT-920 CF30", UTS, 2, -1, 293, 215, 0.12, Source::STATED},
    {12838, "KetaSpire XT-920 CF30", FM, 2, -1, 293, 20, 0.12, Source::STATED},
    {12838, "KetaSpire XT-920 CF30", FS, 2, -1, 293, 300, 0.12, Source::STATED},
    {12838, "KetaSpire XT-920 CF30", MTE, 0, 0, 323, 6e-6, 0.25, Source::QUOTED},
    // The printed Antero 800NA's density line starts from 1.199 g/cm3, well
    // below moulded PEEK's 1.30-1.32, and its data sheet's minimum volume
    // resistivity, 1e12 ohm-m, lies below PEEK's 1e14-1e15: the sources' own.
    {15595, "Stratasys PEEK Antero 800NA", RHO, 0, 0, 293, 1.31, 0.03, Source::QUOTED},
    {15595, "Stratasys PEEK Antero 800NA", RES, 0, -1, 293, 5e14, 0.8, Source::STATED},
    // The guide gives VICTREX 90G and 151G a yield strength of 16 ksi
    // (110.3 MPa) and a thermal conductivity of 0.29 W/m-K, above unfilled
    // PEEK's 90-100 MPa and 0.24-0.25 W/m-K, and flexural strength lines
    // from 181 and 176 MPa, above its 150-170: the guide's values and lines.
    {12252, "VICTREX PEEK 90G", YS, 0, -1, 293, 97, 0.1, Source::STATED},
    {12252, "VICTREX PEEK 90G", K, 0, -1, 293, 0.0025, 0.1, Source::STATED},
    {12252, "VICTREX PEEK 90G", FS, 0, -1, 293, 160, 0.1, Source::QUOTED},
    {12253, "VICTREX PEEK 151G", YS, 0, -1, 293, 97, 0.1, Source::STATED},
    {12253, "VICTREX PEEK 151G", K, 0, -1, 293, 0.0025, 0.1, Source::STATED},
    {12253, "VICTREX PEEK 151G", FS, 0, -1, 293, 160, 0.1, Source::QUOTED},
    // The guide's 0.29 W/m-K for 381G, 450G and HT G22 as for 90G, and HT
    // G22's yield strength of 16.7 ksi (115.1 MPa), well above unfilled
    // PEEK's 90-100 MPa: the guide's values.
    {12254, "VICTREX PEEK 381G", K, 0, -1, 293, 0.0025, 0.1, Source::STATED},
    {9425, "VICTREX PEEK 450G", K, 0, -1, 293, 0.0025, 0.1, Source::STATED},
    {9426, "VICTREX HT G22", K, 0, -1, 293, 0.0025, 0.1, Source::STATED},
    {9426, "VICTREX HT G22", YS, 0, -1, 293, 97, 0.1, Source::STATED},
    // 450G's dissipation factor at 23 C peaks near 1 MHz at 0.0045, above
    // PEEK's 0.003-0.004 there: the guide's line, quoted.
    {9425, "VICTREX PEEK 450G", DF, 0, 0, 1e6, 0.0035, 0.2, Source::QUOTED},
    // The guide gives ST G45, a stiffer and stronger high-temperature grade,
    // E = 620 ksi (4.27 GPa) and a yield strength of 16.7 ksi (115.1 MPa),
    // above unfilled PEEK's 3.6-4.0 GPa and 90-100 MPa, a flexural strength
    // line from 183 MPa, above its 150-170, and 0.29 W/m-K as for 90G.
    {9427, "VICTREX ST G45", E, 0, -1, 293, 3.7, 0.12, Source::STATED},
    {9427, "VICTREX ST G45", YS, 0, -1, 293, 97, 0.1, Source::STATED},
    {9427, "VICTREX ST G45", FS, 0, -1, 293, 160, 0.1, Source::QUOTED},
    {9427, "VICTREX ST G45", K, 0, -1, 293, 0.0025, 0.1, Source::STATED},
    // The guide's glass-fibre grades have E = 1700 ksi (11.7 GPa), above the
    // 10-11 GPa of 30 % glass-fibre PEEK, 90GL30 a flexural modulus of 1740
    // ksi (12.0 GPa) and a tensile strength line from 191 MPa, above its
    // 150-180 MPa: the guide's values and line.
    {12255, "VICTREX PEEK 90GL30", E, 0, -1, 293, 10.5, 0.1, Source::STATED},
    {12255, "VICTREX PEEK 90GL30", FM, 0, -1, 293, 10.5, 0.1, Source::STATED},
    {12255, "VICTREX PEEK 90GL30", UTS, 0, -1, 293, 165, 0.12, Source::QUOTED},
    {12256, "VICTREX PEEK 150GL30", E, 0, -1, 293, 10.5, 0.1, Source::STATED},
    {9430, "VICTREX PEEK 450GL30", E, 0, -1, 293, 10.5, 0.1, Source::STATED},
    {12257, "VICTREX HT 22GL30", E, 0, -1, 293, 10.5, 0.1, Source::STATED},
    {9432, "VICTREX ST 45GL30", E, 0, -1, 293, 10.5, 0.1, Source::STATED},
    {9432, "VICTREX ST 45GL30", UTS, 0, -1, 293, 165, 0.12, Source::QUOTED},
    // The guide's carbon-fibre grades are stiffer than 30 % carbon-fibre
    // PEEK's 20-24 GPa and 18-22 GPa in flexure: E = 3600-3900 ksi (24.8-26.9
    // GPa) and 3300-3500 ksi (22.8-24.1 GPa); 90CA30 breaks at 1.3 %, below
    // the class's 1.5-2 %, and 150CA30's representative tensile line starts
    // at 271 MPa, above its 200-230: the guide's values and line.
    {12258, "VICTREX PEEK 90CA30", E, 0, -1, 293, 21.5, 0.12, Source::STATED},
    {12258, "VICTREX PEEK 90CA30", FM, 0, -1, 293, 20, 0.12, Source::STATED},
    {12258, "VICTREX PEEK 90CA30", EL, 0, 0, 293, 1.75, 0.2, Source::STATED},
    {3267, "VICTREX PEEK 150CA30", E, 0, -1, 293, 21.5, 0.12, Source::STATED},
    {3267, "VICTREX PEEK 150CA30", FM, 0, -1, 293, 20, 0.12, Source::STATED},
    {3267, "VICTREX PEEK 150CA30", UTS, 0, -1, 293, 215, 0.12, Source::QUOTED},
    {9429, "VICTREX PEEK 450CA30", E, 0, -1, 293, 21.5, 0.12, Source::STATED},
    {9429, "VICTREX PEEK 450CA30", FM, 0, -1, 293, 20, 0.12, Source::STATED},
    {12259, "VICTREX HT 22CA30", E, 0, -1, 293, 21.5, 0.12, Source::STATED},
    {12259, "VICTREX HT 22CA30", FM, 0, -1, 293, 20, 0.12, Source::STATED},
    {9433, "VICTREX ST 45CA30", E, 0, -1, 293, 21.5, 0.12, Source::STATED},
    {9433, "VICTREX ST 45CA30", UTS, 0, -1, 293, 215, 0.12, Source::QUOTED},
    // 150FW30's data sheet gives 2200 ksi (15.2 GPa), 26.1 ksi (180 MPa) and
    // 14.0 GPa in flexure, below 30 % carbon-fibre PEEK's 20-24 GPa, 200-230
    // MPa and 18-22 GPa: its stated values.
    {12262, "VICTREX PEEK 150FW30", E, 0, -1, 293, 21.5, 0.12, Source::STATED},
    {12262, "VICTREX PEEK 150FW30", UTS, 0, -1, 293, 215, 0.12, Source::STATED},
    {12262, "VICTREX PEEK 150FW30", FM, 0, -1, 293, 20, 0.12, Source::STATED},
};

}  // namespace

TEST(PEEKsP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(316, grades().expectAgreeingUnsourced(CASES));
}

TEST(PEEKsP00_HandbookValues, DeviationsAreTheSourcesOwn) { grades().expectSourcesOwnOf(CASES); }

TEST(PEEKsP00_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, K, CP, E, YS, UTS, FM, FS, P::COMP_YIELD_STRENGTH, P::ENG_STRESS_ENG_STRAIN,
                              P::COMP_ENG_STRESS_ENG_STRAIN, P::CREEP_MODULUS_PLASTICS, P::ISOCHRONOUS_CREEP,
                              P::FATIGUE_S_N_CURVE, P::CREEP_STRENGTH, DK, DF});
}

// Every curve of the family, quoted or supplied, over its x axis: density,
// moduli and strengths fall with temperature, the fatigue strength with
// cycles, the creep modulus and creep strength with time and the melt
// viscosity with shear rate, staying positive; dL/L rises with temperature
// and the isochronous stress with strain.
TEST(PEEKsP00_HandbookValues, CurvesRunTheRightWay) {
  const PEEKsTest::Trend trends[] = {{RHO, true, true},
                                     {E, true, true},
                                     {UTS, true, true},
                                     {YS, true, true},
                                     {FS, true, true},
                                     {P::CREEP_STRENGTH, true, true},
                                     {P::FATIGUE_S_N_CURVE, true, true},
                                     {P::CREEP_MODULUS_PLASTICS, true, true},
                                     {P::APPARENT_VISCOSITY, true, true},
                                     {DLL, false, false},
                                     {P::ISOCHRONOUS_CREEP, false, false}};
  EXPECT_GE(PEEKsTest::expectTrends(grades(), trends, sizeof trends / sizeof trends[0]), 74);
}

// Every curve's segments give one value at each inner breakpoint, to 0.1 %.
TEST(PEEKsP00_HandbookValues, SegmentsJoinAtInnerBreakpoints) {
  for (long i = 0; i < grades().size(); ++i) CastIronsTest::expectSegmentsMeet(grades().materials()[(FXint)i], 1e-3);
}
