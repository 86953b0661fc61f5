// The polyetherimide classes from zDefinePolyetherimidesP00 on against
// well-established handbook values of unfilled polyetherimide (ULTEM 1000
// and its class): room temperature and one elevated temperature below the
// glass transition, the sources' own deviations, every supplied curve sampled
// for sign and the permittivity for its fall with frequency, and every
// curve's segments meeting.
#include <gtest/gtest.h>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolyetherimidesTestSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;

using P = DefinePropNames;

// Every landed class's records, looked up by unique ID.
const HandbookCheck::Family& grades() {
  static const HandbookCheck::Family f(PolyetherimidesTest::landedClasses(), 250, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

constexpr int FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, EL = P::PERCENT_ELONGATION;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, CS = P::COMP_ENG_STRESS_ENG_STRAIN;

// Unfilled polyetherimide (ULTEM 1000 and its class, plastics handbooks and
// the resin maker's tables), at 23 C: 1.27 g/cm3; thermal conductivity
// 0.22 W/m-K; tensile modulus 3.2-3.6 GPa, Poisson's ratio 0.36, yield
// strength 105-110 MPa at about 7 % strain, elongation at break about 60 %,
// flexural modulus 3.3-3.5 GPa and strength 150-165 MPa, compressive yield
// strength about 150 MPa; mean expansion 50-56e-6 1/K; volume resistivity
// about 1e15 ohm-m; permittivity 3.15 at 1 kHz and 3.1 at 1 MHz, dissipation
// factor 0.0013 at 1 kHz.  At 100 C, well below the glass transition of
// 217 C: the flexural modulus about 3.0 GPa, the tensile strength about two
// thirds of its room-temperature value.
// 10 % glass-fibre reinforced polyetherimide (ULTEM 2100 and its class) at
// 23 C: 1.34 g/cm3, thermal conductivity about 0.25 W/m-K, tensile modulus
// about 4.5 GPa, tensile strength about 114 MPa (about two thirds of it at
// 100 C), elongation at break about 6 %, flexural modulus 4.5-5.2 GPa and
// strength about 190 MPa; mean expansion about 3.2e-5 1/K along the flow and
// 4.4e-5 on average; permittivity 3.5 at 1 kHz.
// 20 % glass-fibre reinforced polyetherimide (ULTEM 2200 and its class) at
// 23 C: 1.42 g/cm3, thermal conductivity about 0.27 W/m-K, tensile modulus
// about 6.9 GPa, tensile strength about 140 MPa (about two thirds of it at
// 100 C), elongation at break about 3 %, flexural modulus about 6.6 GPa and
// strength about 210 MPa; mean expansion about 2.5e-5 1/K along the flow and
// 4e-5 on average; permittivity 3.5 at 1 kHz.
// 30 % glass-fibre reinforced polyetherimide (ULTEM 2300 and its class) at
// 23 C: 1.51 g/cm3, thermal conductivity about 0.29 W/m-K, tensile modulus
// and flexural modulus about 9 GPa, tensile strength about 165 MPa (about
// two thirds of it at 100 C), elongation at break about 3 %, flexural
// strength about 230 MPa; mean expansion about 2e-5 1/K along the flow and
// 3.8e-5 on average; permittivity 3.7 at 1 kHz to 1 MHz.
// 40 % glass-reinforced polyetherimide (ULTEM 2400 and its class) at 23 C:
// 1.61 g/cm3, thermal conductivity about 0.32 W/m-K, tensile modulus about
// 11.7 GPa, tensile strength about 185 MPa (about two thirds of it at
// 100 C), elongation at break about 2 %, flexural modulus about 11 GPa
// (about 10 at 100 C, well below the glass transition) and strength about 240 MPa; mean expansion about
// 1.5e-5 1/K along the flow and 3.5e-5 on average; permittivity 3.7 at
// 1 kHz.
const Case CASES[] = {
    {2223, "ULTEM 1000", RHO, 0, -1, 293, 1.27, 0.01},
    {2223, "ULTEM 1000", K, 0, -1, 296, 0.0022, 0.08},
    {2223, "ULTEM 1000", E, 0, 0, 296, 3.4, 0.1},
    {2223, "ULTEM 1000", NU, 0, -1, 296, 0.36, 0.05},
    {2223, "ULTEM 1000", YS, 0, 0, 296, 107, 0.08},
    {2223, "ULTEM 1000", EL, 0, 0, 296, 60, 0.3},
    {2223, "ULTEM 1000", FS, 0, 0, 296, 160, 0.08},
    {2223, "ULTEM 1000", FM, 0, -1, 296, 3.4, 0.1},
    {2223, "ULTEM 1000", FM, 0, -1, 373, 3.0, 0.12},
    {2223, "ULTEM 1000", UTS, 0, -1, 296, 105, 0.1},
    {2223, "ULTEM 1000", UTS, 0, -1, 373, 70, 0.15},
    {2223, "ULTEM 1000", MTE, 0, 2, 373, 5.3e-5, 0.08},
    {2223, "ULTEM 1000", RES, 0, -1, 293, 1e15, 0.5},
    {2223, "ULTEM 1000", DK, 0, 0, 1e3, 3.15, 0.03},
    {2223, "ULTEM 1000", DK, 0, 0, 1e6, 3.1, 0.03},
    {2223, "ULTEM 1000", DK, 0, 2, 1e6, 3.1, 0.03},
    {2223, "ULTEM 1000", DF, 0, 0, 1e3, 0.0013, 0.25},
    {2223, "ULTEM 1000", SS, 0, 0, 0.07, 107, 0.05},
    {2223, "ULTEM 1000", CS, 0, 0, 0.063, 150, 0.08},
    {10111, "ULTEM 1000E", RHO, 0, -1, 293, 1.27, 0.01},
    {10111, "ULTEM 1000E", K, 0, -1, 296, 0.0022, 0.08},
    {10111, "ULTEM 1000E", E, 0, 0, 296, 3.4, 0.1},
    {10111, "ULTEM 1000E", YS, 0, 0, 296, 107, 0.08},
    {10111, "ULTEM 1000E", FM, 0, 0, 296, 3.4, 0.1},
    {10111, "ULTEM 1000E", MTE, 0, 2, 373, 5.3e-5, 0.08},
    {10112, "ULTEM 1000EF", RHO, 0, -1, 293, 1.27, 0.01},
    {10112, "ULTEM 1000EF", K, 0, -1, 296, 0.0022, 0.08},
    {10112, "ULTEM 1000EF", E, 0, 0, 296, 3.4, 0.1},
    {10112, "ULTEM 1000EF", FS, 0, 0, 296, 160, 0.08},
    {10112, "ULTEM 1000EF", FM, 0, 0, 296, 3.4, 0.1},
    {10112, "ULTEM 1000EF", MTE, 0, 0, 373, 5.3e-5, 0.08},
    {10113, "ULTEM 1000F", RHO, 0, -1, 293, 1.27, 0.01},
    {10113, "ULTEM 1000F", E, 0, 0, 296, 3.4, 0.1},
    {10113, "ULTEM 1000F", YS, 0, 0, 296, 107, 0.08},
    {10113, "ULTEM 1000F", FM, 0, 0, 296, 3.4, 0.1},
    {10113, "ULTEM 1000F", RES, 0, -1, 293, 1e15, 0.5},
    {10113, "ULTEM 1000F", MTE, 0, 2, 373, 5.3e-5, 0.08},
    {10114, "ULTEM 1000F3SP", RHO, 0, -1, 293, 1.27, 0.01},
    {10114, "ULTEM 1000F3SP", K, 0, -1, 296, 0.0022, 0.08},
    {10114, "ULTEM 1000F3SP", E, 0, 0, 296, 3.4, 0.1},
    {10114, "ULTEM 1000F3SP", YS, 0, 0, 296, 107, 0.08},
    {10114, "ULTEM 1000F3SP", FS, 0, 0, 296, 160, 0.08},
    {10114, "ULTEM 1000F3SP", FM, 0, 0, 296, 3.4, 0.1},
    {10114, "ULTEM 1000F3SP", MTE, 0, 2, 373, 5.3e-5, 0.08},
    {10117, "ULTEM 1000P200", RHO, 0, -1, 293, 1.27, 0.01},
    {10117, "ULTEM 1000P200", K, 0, -1, 296, 0.0022, 0.1},
    {10117, "ULTEM 1000P200", E, 0, 0, 296, 3.4, 0.1},
    {10117, "ULTEM 1000P200", YS, 0, 0, 296, 107, 0.08},
    {10117, "ULTEM 1000P200", FS, 0, 0, 296, 160, 0.08},
    {10117, "ULTEM 1000P200", FM, 0, 0, 296, 3.4, 0.1},
    {10117, "ULTEM 1000P200", MTE, 0, 2, 373, 5.3e-5, 0.08},
    // ULTEM 1000P200's permittivity to IEC 60250, 2.9 from 50 Hz to 1 MHz,
    // lies below the 3.15 of the resin at 1 kHz, and its volume resistivity
    // to IEC 60093, 1e13 ohm-m, below its 1e15: the data sheet's values.
    {10117, "ULTEM 1000P200", DK, 0, 0, 1e3, 3.15, 0.04, Source::QUOTED},
    {10117, "ULTEM 1000P200", RES, 0, -1, 293, 1e15, 0.5, Source::STATED},
    {10118, "ULTEM 1000R", RHO, 0, -1, 293, 1.27, 0.01},
    {10118, "ULTEM 1000R", E, 0, 0, 296, 3.4, 0.1},
    {10118, "ULTEM 1000R", NU, 0, -1, 296, 0.36, 0.05},
    {10118, "ULTEM 1000R", YS, 0, 0, 296, 107, 0.08},
    {10118, "ULTEM 1000R", FM, 0, 0, 296, 3.4, 0.1},
    {10118, "ULTEM 1000R", RES, 0, -1, 293, 1e15, 0.5},
    {10119, "ULTEM 1010", RHO, 0, -1, 293, 1.27, 0.01},
    {10119, "ULTEM 1010", K, 0, -1, 296, 0.0022, 0.08},
    {10119, "ULTEM 1010", E, 0, 0, 296, 3.4, 0.1},
    {10119, "ULTEM 1010", YS, 0, 0, 296, 107, 0.08},
    {10119, "ULTEM 1010", FS, 0, 0, 296, 160, 0.08},
    {10119, "ULTEM 1010", MTE, 0, 2, 373, 5.3e-5, 0.08},
    {10120, "ULTEM 1010AR", RHO, 0, -1, 293, 1.27, 0.01},
    {10120, "ULTEM 1010AR", K, 0, -1, 296, 0.0022, 0.08},
    {10120, "ULTEM 1010AR", E, 0, 0, 296, 3.4, 0.1},
    {10120, "ULTEM 1010AR", YS, 0, 0, 296, 107, 0.08},
    {10120, "ULTEM 1010AR", FM, 0, 0, 296, 3.4, 0.1},
    {10120, "ULTEM 1010AR", MTE, 0, 2, 373, 5.3e-5, 0.08},
    {10121, "ULTEM 1010F", RHO, 0, -1, 293, 1.27, 0.01},
    {10121, "ULTEM 1010F", E, 0, 0, 296, 3.4, 0.1},
    {10121, "ULTEM 1010F", YS, 0, 0, 296, 107, 0.08},
    {10121, "ULTEM 1010F", FM, 0, 0, 296, 3.4, 0.1},
    {10121, "ULTEM 1010F", MTE, 0, 0, 373, 5.3e-5, 0.08},
    // The dry-as-moulded permittivity of ULTEM 1010 and the IEC 60250 one of
    // 1010AR, 2.9 up to 1 MHz, lie below the resin's 3.15 at 1 kHz; the
    // volume resistivities of 1010AR (IEC 60093) and 1010F, 1e13 ohm-m, below
    // its 1e15: the data sheet's values.
    {10119, "ULTEM 1010", DK, 0, 0, 1e3, 3.15, 0.04, Source::QUOTED},
    {10120, "ULTEM 1010AR", DK, 0, 0, 1e3, 3.15, 0.04, Source::QUOTED},
    {10120, "ULTEM 1010AR", RES, 0, -1, 293, 1e15, 0.5, Source::STATED},
    {10121, "ULTEM 1010F", RES, 0, -1, 293, 1e15, 0.5, Source::STATED},
    {10122, "ULTEM 1010M", RHO, 0, -1, 293, 1.27, 0.01},
    {10122, "ULTEM 1010M", E, 0, 0, 296, 3.4, 0.1},
    {10122, "ULTEM 1010M", NU, 0, -1, 296, 0.36, 0.05},
    {10122, "ULTEM 1010M", YS, 0, 0, 296, 107, 0.08},
    {10122, "ULTEM 1010M", FM, 0, 0, 296, 3.4, 0.1},
    {10122, "ULTEM 1010M", MTE, 0, 2, 373, 5.3e-5, 0.08},
    {10122, "ULTEM 1010M", DF, 0, 0, 1e3, 0.0013, 0.25},
    {10123, "ULTEM 1010P", RHO, 0, -1, 293, 1.27, 0.01},
    {10123, "ULTEM 1010P", K, 0, -1, 296, 0.0022, 0.08},
    {10123, "ULTEM 1010P", E, 0, 0, 296, 3.4, 0.1},
    {10123, "ULTEM 1010P", FS, 0, 0, 296, 160, 0.08},
    {10123, "ULTEM 1010P", MTE, 0, 2, 373, 5.3e-5, 0.08},
    {10123, "ULTEM 1010P", RES, 0, -1, 293, 1e15, 0.5},
    {10124, "ULTEM 1010P200", RHO, 0, -1, 293, 1.27, 0.01},
    {10124, "ULTEM 1010P200", K, 0, -1, 296, 0.0022, 0.1},
    {10124, "ULTEM 1010P200", E, 0, 0, 296, 3.4, 0.1},
    {10124, "ULTEM 1010P200", YS, 0, 0, 296, 107, 0.08},
    {10124, "ULTEM 1010P200", MTE, 0, 2, 373, 5.3e-5, 0.08},
    {10125, "ULTEM 1010R", RHO, 0, -1, 293, 1.27, 0.01},
    {10125, "ULTEM 1010R", E, 0, 0, 296, 3.4, 0.1},
    {10125, "ULTEM 1010R", YS, 0, 0, 296, 107, 0.08},
    {10125, "ULTEM 1010R", FM, 0, 0, 296, 3.4, 0.1},
    {10125, "ULTEM 1010R", MTE, 0, 2, 373, 5.3e-5, 0.08},
    {10125, "ULTEM 1010R", DF, 0, 0, 1e3, 0.0013, 0.25},
    // ULTEM 1010P200's permittivity, 2.9 up to 1 MHz, and the volume
    // resistivities of 1010M and 1010P200, 1e13 ohm-m: the data sheet's
    // values, as for 1010AR.
    {10124, "ULTEM 1010P200", DK, 0, 0, 1e3, 3.15, 0.04, Source::QUOTED},
    {10122, "ULTEM 1010M", RES, 0, -1, 293, 1e15, 0.5, Source::STATED},
    {10124, "ULTEM 1010P200", RES, 0, -1, 293, 1e15, 0.5, Source::STATED},
    {10126, "ULTEM 1010TC", RHO, 0, -1, 293, 1.27, 0.01},
    {10126, "ULTEM 1010TC", K, 0, -1, 296, 0.0022, 0.08},
    {10126, "ULTEM 1010TC", E, 0, 0, 296, 3.4, 0.1},
    {10126, "ULTEM 1010TC", FS, 0, 0, 296, 160, 0.1},
    {10126, "ULTEM 1010TC", MTE, 0, 2, 373, 5.3e-5, 0.08},
    {10127, "ULTEM 1040P", RHO, 0, -1, 293, 1.27, 0.01},
    {10127, "ULTEM 1040P", E, 0, 0, 296, 3.4, 0.1},
    {10127, "ULTEM 1040P", FS, 0, 0, 296, 160, 0.08},
    {10127, "ULTEM 1040P", FM, 0, 0, 296, 3.4, 0.1},
    {10127, "ULTEM 1040P", MTE, 0, 2, 300, 5.3e-5, 0.08},
    {10128, "ULTEM 1285", RHO, 0, -1, 293, 1.27, 0.03},
    {10128, "ULTEM 1285", E, 0, 0, 296, 3.4, 0.1},
    {10128, "ULTEM 1285", YS, 0, 0, 296, 107, 0.08},
    {10128, "ULTEM 1285", MTE, 0, 2, 300, 5.3e-5, 0.1},
    {2224, "ULTEM 2100", RHO, 0, -1, 293, 1.34, 0.02},
    {2224, "ULTEM 2100", K, 0, -1, 296, 0.0025, 0.15},
    {2224, "ULTEM 2100", E, 0, 0, 296, 4.5, 0.1},
    {2224, "ULTEM 2100", YS, 0, 0, 296, 114, 0.1},
    {2224, "ULTEM 2100", EL, 0, 0, 296, 6, 0.3},
    {2224, "ULTEM 2100", FM, 0, 0, 296, 4.8, 0.12},
    {2224, "ULTEM 2100", FS, 0, 0, 296, 190, 0.1},
    {2224, "ULTEM 2100", UTS, 0, -1, 296, 114, 0.1},
    {2224, "ULTEM 2100", UTS, 0, -1, 373, 76, 0.15},
    {2224, "ULTEM 2100", MTE, 0, 0, 373, 3.2e-5, 0.1},
    {2224, "ULTEM 2100", MTE, 0, 2, 373, 4.4e-5, 0.1},
    // ULTEM 1040P's 10 % elongation at break lies far below the resin's
    // 60 %: the data sheet's value of this grade.
    {10127, "ULTEM 1040P", EL, 0, 0, 296, 60, 0.3, Source::STATED},
    // ULTEM 2100's permittivity to IEC 60250, 3.0 at 50 Hz to 2.9 at 1 MHz,
    // lies below the 3.5 at 1 kHz of its own note and of a 10 % glass-filled
    // polyetherimide, and its volume resistivity, 1e13 ohm-m, below the
    // resin's 1e15: the data sheet's line and value.
    {2224, "ULTEM 2100", DK, 0, 0, 1e3, 3.5, 0.05, Source::QUOTED},
    {2224, "ULTEM 2100", RES, 0, -1, 293, 1e15, 0.5, Source::STATED},
    {10129, "ULTEM 2100F", RHO, 0, -1, 293, 1.34, 0.02},
    {10129, "ULTEM 2100F", K, 0, -1, 296, 0.0025, 0.15},
    {10129, "ULTEM 2100F", E, 0, 0, 296, 4.5, 0.1},
    {10129, "ULTEM 2100F", UTS, 0, 0, 296, 114, 0.1},
    {10129, "ULTEM 2100F", FM, 0, 0, 296, 4.8, 0.12},
    {10129, "ULTEM 2100F", MTE, 0, 0, 373, 3.2e-5, 0.1},
    {10130, "ULTEM 2100R", RHO, 0, -1, 293, 1.34, 0.02},
    {10130, "ULTEM 2100R", E, 0, 0, 296, 4.5, 0.1},
    {10130, "ULTEM 2100R", YS, 0, 0, 296, 114, 0.1},
    {10130, "ULTEM 2100R", MTE, 0, 2, 373, 4.4e-5, 0.1},
    {10131, "ULTEM 2110EPR", RHO, 0, -1, 293, 1.34, 0.02},
    {10131, "ULTEM 2110EPR", E, 0, 0, 296, 4.5, 0.17},
    {10131, "ULTEM 2110EPR", UTS, 0, 0, 296, 114, 0.1},
    {10131, "ULTEM 2110EPR", FS, 0, 0, 296, 190, 0.1},
    {10131, "ULTEM 2110EPR", MTE, 0, 0, 300, 3.2e-5, 0.15},
    {10132, "ULTEM 2110R", RHO, 0, -1, 293, 1.34, 0.02},
    {10132, "ULTEM 2110R", E, 0, 0, 296, 4.5, 0.1},
    {10132, "ULTEM 2110R", UTS, 0, 0, 296, 114, 0.1},
    {10132, "ULTEM 2110R", FM, 0, 0, 296, 4.8, 0.12},
    {10132, "ULTEM 2110R", MTE, 0, 0, 373, 3.2e-5, 0.1},
    {10132, "ULTEM 2110R", MTE, 0, 2, 373, 4.4e-5, 0.1},
    // ULTEM 2110EPR's cross-flow 8.1e-5 1/K, and so its weighted average of
    // 6.6e-5, lie above even the unfilled resin's 5.3e-5: the data sheet's
    // coefficients.
    {10131, "ULTEM 2110EPR", MTE, 0, 2, 300, 4.4e-5, 0.1, Source::QUOTED},
    // The 1e13 ohm-m of 2100F and 2100R to IEC 60093, below the resin's 1e15.
    {10129, "ULTEM 2100F", RES, 0, -1, 293, 1e15, 0.5, Source::STATED},
    {10130, "ULTEM 2100R", RES, 0, -1, 293, 1e15, 0.5, Source::STATED},
    {2225, "ULTEM 2200", RHO, 0, -1, 293, 1.42, 0.02},
    {2225, "ULTEM 2200", K, 0, -1, 296, 0.0027, 0.15},
    {2225, "ULTEM 2200", E, 0, 0, 296, 6.9, 0.1},
    {2225, "ULTEM 2200", EL, 0, 0, 296, 3, 0.35},
    {2225, "ULTEM 2200", FS, 0, 0, 296, 210, 0.1},
    {2225, "ULTEM 2200", FM, 0, 0, 296, 6.6, 0.1},
    {2225, "ULTEM 2200", UTS, 0, -1, 296, 140, 0.1},
    {2225, "ULTEM 2200", UTS, 0, -1, 373, 95, 0.15},
    {2225, "ULTEM 2200", MTE, 0, 0, 373, 2.5e-5, 0.2},
    {2225, "ULTEM 2200", MTE, 0, 2, 373, 4.0e-5, 0.1},
    {10133, "ULTEM 2200F", RHO, 0, -1, 293, 1.42, 0.02},
    {10133, "ULTEM 2200F", E, 0, 0, 296, 6.9, 0.1},
    {10133, "ULTEM 2200F", UTS, 0, 0, 296, 140, 0.1},
    {10133, "ULTEM 2200F", FS, 0, 0, 296, 210, 0.1},
    {10133, "ULTEM 2200F", FM, 0, 0, 296, 6.6, 0.1},
    {10133, "ULTEM 2200F", MTE, 0, 0, 373, 2.5e-5, 0.2},
    {10133, "ULTEM 2200F", RES, 0, -1, 293, 1e15, 0.5},
    {10134, "ULTEM 2200R", RHO, 0, -1, 293, 1.42, 0.02},
    {10134, "ULTEM 2200R", K, 0, -1, 296, 0.0027, 0.15},
    {10134, "ULTEM 2200R", E, 0, 0, 296, 6.9, 0.1},
    {10134, "ULTEM 2200R", UTS, 0, 0, 296, 140, 0.1},
    {10134, "ULTEM 2200R", MTE, 0, 2, 373, 4.0e-5, 0.1},
    {10135, "ULTEM 2210", RHO, 0, -1, 293, 1.42, 0.02},
    {10135, "ULTEM 2210", E, 0, 0, 296, 6.9, 0.1},
    {10135, "ULTEM 2210", UTS, 0, 0, 296, 140, 0.1},
    {10135, "ULTEM 2210", FM, 0, 0, 296, 6.6, 0.1},
    {10135, "ULTEM 2210", MTE, 0, 0, 373, 2.5e-5, 0.2},
    // The permittivity of 2200 and 2200R to IEC 60250, 3.1 at 50 Hz to 3.0 at
    // 1 MHz, lies below the 3.5 at 1 kHz of their notes and of a 20 %
    // glass-filled polyetherimide; their 1e13 ohm-m to IEC 60093 below the
    // resin's 1e15: the data sheet's line and values.
    {2225, "ULTEM 2200", DK, 0, 0, 1e3, 3.5, 0.05, Source::QUOTED},
    {10134, "ULTEM 2200R", DK, 0, 0, 1e3, 3.5, 0.05, Source::QUOTED},
    {2225, "ULTEM 2200", RES, 0, -1, 293, 1e15, 0.5, Source::STATED},
    {10134, "ULTEM 2200R", RES, 0, -1, 293, 1e15, 0.5, Source::STATED},
    {10136, "ULTEM 2210EPR", RHO, 0, -1, 293, 1.42, 0.03},
    {10136, "ULTEM 2210EPR", E, 0, 0, 296, 6.9, 0.1},
    {10136, "ULTEM 2210EPR", UTS, 0, 0, 296, 140, 0.1},
    {10136, "ULTEM 2210EPR", FS, 0, 0, 296, 210, 0.1},
    {10136, "ULTEM 2210EPR", FM, 0, 0, 296, 6.6, 0.1},
    {2226, "ULTEM 2300", RHO, 0, -1, 293, 1.51, 0.02},
    {2226, "ULTEM 2300", K, 0, -1, 296, 0.0029, 0.15},
    {2226, "ULTEM 2300", E, 0, 0, 296, 9.0, 0.1},
    {2226, "ULTEM 2300", YS, 0, 0, 296, 165, 0.08},
    {2226, "ULTEM 2300", EL, 0, 0, 296, 3, 0.35},
    {2226, "ULTEM 2300", FS, 0, 0, 296, 230, 0.1},
    {2226, "ULTEM 2300", FM, 0, 0, 296, 9.0, 0.1},
    {2226, "ULTEM 2300", UTS, 0, -1, 296, 165, 0.1},
    {2226, "ULTEM 2300", UTS, 0, -1, 373, 110, 0.15},
    {2226, "ULTEM 2300", MTE, 0, 0, 373, 2.0e-5, 0.12},
    {2226, "ULTEM 2300", MTE, 0, 2, 373, 3.8e-5, 0.1},
    {10137, "ULTEM 2300F", RHO, 0, -1, 293, 1.51, 0.02},
    {10137, "ULTEM 2300F", E, 0, 0, 296, 9.0, 0.1},
    {10137, "ULTEM 2300F", FM, 0, 0, 296, 9.0, 0.1},
    {10137, "ULTEM 2300F", MTE, 0, 0, 373, 2.0e-5, 0.12},
    {10137, "ULTEM 2300F", RES, 0, -1, 293, 1e15, 0.75},
    {10138, "ULTEM 2300R", RHO, 0, -1, 293, 1.51, 0.02},
    {10138, "ULTEM 2300R", K, 0, -1, 296, 0.0029, 0.15},
    {10138, "ULTEM 2300R", YS, 0, 0, 296, 165, 0.08},
    {10138, "ULTEM 2300R", FS, 0, 0, 296, 230, 0.1},
    {10138, "ULTEM 2300R", MTE, 0, 2, 373, 3.8e-5, 0.1},
    // ULTEM 2210EPR's cross-flow 7.2e-5 1/K and weighted average of 6e-5 lie
    // above the unfilled resin's, as 2110EPR's do: the data sheet's
    // coefficients.
    {10136, "ULTEM 2210EPR", MTE, 0, 2, 300, 4.0e-5, 0.1, Source::QUOTED},
    {2226, "ULTEM 2300", RES, 0, -1, 293, 1e15, 0.5, Source::STATED},
    // The dry-as-moulded permittivity of 2300 and 2300R, 3.3 at 1 kHz and 3.4
    // at 1 MHz, lies below the 3.7 at 1 kHz of 2300R's note and of a 30 %
    // glass-filled polyetherimide: the data sheet's line.
    {10138, "ULTEM 2300R", DK, 0, 0, 1e3, 3.7, 0.05, Source::QUOTED},
    {2226, "ULTEM 2300", DK, 0, 0, 1e6, 3.7, 0.05, Source::QUOTED},
    {10139, "ULTEM 2310", RHO, 0, -1, 293, 1.51, 0.02},
    {10139, "ULTEM 2310", E, 0, 0, 296, 9.0, 0.1},
    {10139, "ULTEM 2310", YS, 0, 0, 296, 165, 0.08},
    {10139, "ULTEM 2310", FM, 0, 0, 296, 9.0, 0.1},
    {10139, "ULTEM 2310", MTE, 0, 0, 373, 2.0e-5, 0.2},
    {10139, "ULTEM 2310", MTE, 0, 2, 373, 3.8e-5, 0.1},
    {10140, "ULTEM 2310EPR", RHO, 0, -1, 293, 1.51, 0.03},
    {10140, "ULTEM 2310EPR", K, 0, -1, 296, 0.0029, 0.15},
    {10140, "ULTEM 2310EPR", E, 0, 0, 296, 9.0, 0.1},
    {10140, "ULTEM 2310EPR", UTS, 0, 0, 296, 165, 0.08},
    {10140, "ULTEM 2310EPR", FS, 0, 0, 296, 230, 0.1},
    {10140, "ULTEM 2310EPR", MTE, 0, 0, 373, 2.0e-5, 0.12},
    {10141, "ULTEM 2310F", RHO, 0, -1, 293, 1.51, 0.02},
    {10141, "ULTEM 2310F", YS, 0, 0, 296, 165, 0.08},
    {10141, "ULTEM 2310F", FS, 0, 0, 296, 230, 0.1},
    {10141, "ULTEM 2310F", MTE, 0, 2, 373, 3.8e-5, 0.1},
    {10142, "ULTEM 2310R", RHO, 0, -1, 293, 1.51, 0.02},
    {10142, "ULTEM 2310R", E, 0, 0, 296, 9.0, 0.1},
    {10142, "ULTEM 2310R", MTE, 0, 0, 373, 2.0e-5, 0.2},
    {10142, "ULTEM 2310R", MTE, 0, 2, 373, 3.8e-5, 0.15},
    // 30 % milled glass stiffens and strengthens the resin less than fibres:
    // about 1.51 g/cm3, a tensile modulus of about 6 GPa and strength of
    // about 100 MPa, expansion about 2.5e-5 1/K in every direction.
    {10143, "ULTEM 2312", RHO, 0, -1, 293, 1.51, 0.02},
    {10143, "ULTEM 2312", E, 0, 0, 296, 6.0, 0.1},
    {10143, "ULTEM 2312", UTS, 0, 0, 296, 100, 0.1},
    {10143, "ULTEM 2312", MTE, 0, 2, 373, 2.5e-5, 0.1},
    // 2310EPR's weighted average of 2.6e-5 1/K, from 3.0e-5 across the flow,
    // lies well below the 30 % glass-filled grades' 3.8e-5: the data sheet's
    // coefficients.
    {10140, "ULTEM 2310EPR", MTE, 0, 2, 373, 3.8e-5, 0.1, Source::QUOTED},
    {10144, "ULTEM 2312EPR", RHO, 0, -1, 293, 1.51, 0.03},
    {10144, "ULTEM 2312EPR", K, 0, -1, 296, 0.0029, 0.15},
    {10144, "ULTEM 2312EPR", E, 0, 0, 296, 6.0, 0.1},
    {10144, "ULTEM 2312EPR", UTS, 0, 0, 296, 100, 0.1},
    {10144, "ULTEM 2312EPR", MTE, 0, 2, 373, 3.3e-5, 0.15},
    {2227, "ULTEM 2400", RHO, 0, -1, 293, 1.61, 0.02},
    {2227, "ULTEM 2400", K, 0, -1, 296, 0.0032, 0.15},
    {2227, "ULTEM 2400", E, 0, 0, 296, 11.7, 0.1},
    {2227, "ULTEM 2400", EL, 0, 0, 296, 2, 0.35},
    {2227, "ULTEM 2400", FS, 0, 0, 296, 240, 0.1},
    {2227, "ULTEM 2400", UTS, 0, -1, 296, 185, 0.1},
    {2227, "ULTEM 2400", UTS, 0, -1, 373, 125, 0.15},
    {2227, "ULTEM 2400", MTE, 0, 0, 373, 1.5e-5, 0.12},
    {2227, "ULTEM 2400", MTE, 0, 2, 373, 3.5e-5, 0.1},
    {10145, "ULTEM 2400F", RHO, 0, -1, 293, 1.61, 0.02},
    {10145, "ULTEM 2400F", K, 0, -1, 296, 0.0032, 0.15},
    {10145, "ULTEM 2400F", E, 0, 0, 296, 11.7, 0.1},
    {10145, "ULTEM 2400F", UTS, 0, 0, 296, 185, 0.1},
    {10145, "ULTEM 2400F", FS, 0, 0, 296, 240, 0.1},
    {10145, "ULTEM 2400F", FM, 0, 0, 296, 11.0, 0.12},
    {10145, "ULTEM 2400F", MTE, 0, 0, 373, 1.5e-5, 0.12},
    {10146, "ULTEM 2410", RHO, 0, -1, 293, 1.61, 0.02},
    {10146, "ULTEM 2410", E, 0, 0, 296, 11.7, 0.1},
    {10146, "ULTEM 2410", YS, 0, 0, 296, 185, 0.08},
    {10146, "ULTEM 2410", FS, 0, 0, 296, 240, 0.1},
    {10146, "ULTEM 2410", FM, 0, 0, 296, 11.0, 0.12},
    {10146, "ULTEM 2410", MTE, 0, 0, 373, 1.5e-5, 0.12},
    {10146, "ULTEM 2410", MTE, 0, 2, 373, 3.5e-5, 0.1},
    {10146, "ULTEM 2410", RES, 0, -1, 293, 1e15, 0.9},
    {2227, "ULTEM 2400", RES, 0, -1, 293, 1e15, 0.5, Source::STATED},
    // The GE guide's flexural modulus of 2400, 13.9 GPa at 23 C and 13.2 at
    // 100 C, lies above the 11-11.7 GPa of the data sheets; its permittivity
    // to IEC 60250, 3.4 at 1 kHz, below the 3.7 of 2410's note: the sources'
    // lines.
    {2227, "ULTEM 2400", FM, 0, -1, 296, 11.0, 0.12, Source::QUOTED},
    {2227, "ULTEM 2400", FM, 0, -1, 373, 10.0, 0.15, Source::QUOTED},
    {2227, "ULTEM 2400", DK, 0, 0, 1e3, 3.7, 0.05, Source::QUOTED},
    {10147, "ULTEM 2410EPR", RHO, 0, -1, 293, 1.61, 0.04},
    {10147, "ULTEM 2410EPR", K, 0, -1, 296, 0.0032, 0.1},
    {10147, "ULTEM 2410EPR", E, 0, 0, 296, 11.7, 0.1},
    {10147, "ULTEM 2410EPR", UTS, 0, 0, 296, 185, 0.12},
    {10147, "ULTEM 2410EPR", FS, 0, 0, 296, 240, 0.1},
    {10147, "ULTEM 2410EPR", FM, 0, 0, 296, 11.0, 0.12},
    {10147, "ULTEM 2410EPR", MTE, 0, 0, 373, 1.5e-5, 0.12},
    {10148, "ULTEM 2410R", RHO, 0, -1, 293, 1.61, 0.02},
    {10148, "ULTEM 2410R", K, 0, -1, 296, 0.0032, 0.15},
    {10148, "ULTEM 2410R", E, 0, 0, 296, 11.7, 0.1},
    {10148, "ULTEM 2410R", UTS, 0, 0, 296, 185, 0.1},
    {10148, "ULTEM 2410R", FM, 0, 0, 296, 11.0, 0.12},
    {10148, "ULTEM 2410R", MTE, 0, 2, 373, 3.5e-5, 0.1},
    // Glass fibre and mineral filled polyetherimide (ULTEM 3452 and its
    // class), 40-45 %: about 1.66 g/cm3, flexural modulus about 12 GPa,
    // tensile strength about 130 MPa, elongation at break about 1.5 %, mean
    // expansion about 2e-5 1/K along the flow.
    {10149, "ULTEM 3452", RHO, 0, -1, 293, 1.66, 0.02},
    {10149, "ULTEM 3452", UTS, 0, 0, 296, 130, 0.1},
    {10149, "ULTEM 3452", EL, 0, 0, 296, 1.5, 0.2},
    {10149, "ULTEM 3452", FM, 0, 0, 296, 12.0, 0.1},
    {10149, "ULTEM 3452", MTE, 0, 0, 373, 2.0e-5, 0.1},
    // Glass fibre, PTFE and graphite filled polyetherimide (ULTEM 4000): about
    // 1.7 g/cm3, tensile strength 80-90 MPa at about 1 % elongation, flexural
    // modulus 7-9 GPa, thermal conductivity about 0.4 W/m-K.
    {10150, "ULTEM 4000", RHO, 0, -1, 293, 1.70, 0.03},
    {10150, "ULTEM 4000", K, 0, -1, 296, 0.0043, 0.1},
    {10150, "ULTEM 4000", UTS, 0, 0, 296, 85, 0.1},
    {10150, "ULTEM 4000", UTS, 1, 0, 296, 85, 0.1},
    {10150, "ULTEM 4000", FM, 0, 0, 296, 8.0, 0.15},
    {10150, "ULTEM 4000", FM, 1, 0, 296, 8.0, 0.15},
    {10150, "ULTEM 4000", MTE, 0, 0, 373, 1.5e-5, 0.12},
    // ULTEM 4000's permittivity, 6.8 at 50 Hz to 6.2 at 1 MHz, and its
    // dissipation factor, 0.013 to 0.022, lie far above any other grade's:
    // the data sheet's lines for this graphite-filled grade.
    {10150, "ULTEM 4000", DK, 0, 0, 1e3, 3.7, 0.1, Source::QUOTED},
    {10150, "ULTEM 4000", DF, 0, 0, 1e3, 0.002, 0.5, Source::QUOTED},
    {10148, "ULTEM 2410R", RES, 0, -1, 293, 1e15, 0.5, Source::STATED},
    {10150, "ULTEM 4000", RES, 0, -1, 293, 1e15, 0.5, Source::STATED},
    // PTFE-lubricated polyetherimide (ULTEM 4002): about 1.33 g/cm3, E about
    // 3.5 GPa, tensile strength about 100 MPa, mean expansion about 4e-5 1/K.
    {10151, "ULTEM 4002", RHO, 0, -1, 293, 1.33, 0.02},
    {10151, "ULTEM 4002", E, 0, 0, 296, 3.5, 0.1},
    {10151, "ULTEM 4002", YS, 0, 0, 296, 100, 0.1},
    {10151, "ULTEM 4002", MTE, 0, 2, 373, 4.0e-5, 0.1},
    {10152, "ULTEM 6202", RHO, 0, -1, 293, 1.42, 0.03},
    {10152, "ULTEM 6202", YS, 0, 0, 296, 100, 0.1},
    {10152, "ULTEM 6202", FM, 0, 0, 296, 4.4, 0.1},
    {10152, "ULTEM 6202", MTE, 0, 2, 373, 4.7e-5, 0.1},
    {10152, "ULTEM 6202", RES, 0, -1, 293, 1e15, 0.5},
    // 25 % carbon-fibre polyetherimide: about 1.37-1.40 g/cm3, E about
    // 17 GPa, tensile strength about 200 MPa at 1.2-1.5 % strain.
    {3310, "ULTEM 7801", RHO, 0, -1, 293, 1.38, 0.02},
    {3310, "ULTEM 7801", SS, 0, 0, 0.001, 17, 0.15},
    {3310, "ULTEM 7801", SS, 0, 0, 0.016, 200, 0.15},
    {10153, "ULTEM 9011", RHO, 0, -1, 293, 1.27, 0.01},
    {10153, "ULTEM 9011", E, 0, 0, 296, 3.4, 0.1},
    {10153, "ULTEM 9011", YS, 0, 0, 296, 107, 0.08},
    {10153, "ULTEM 9011", FM, 1, 0, 296, 3.4, 0.1},
    {10153, "ULTEM 9011", MTE, 0, 2, 373, 5.3e-5, 0.08},
    // Flame-retardant polyetherimide (ULTEM 9085, a PEI/PC copolymer blend)
    // at 23 C: 1.34 g/cm3, thermal conductivity about 0.18 W/m-K, specific
    // heat about 1.1 J/g-K, tensile modulus about 3.4 GPa, yield strength
    // about 84 MPa, elongation at break 60-80 %, flexural modulus about
    // 2.9 GPa, mean expansion about 5.9e-5 1/K; printed parts 75-95 MPa at
    // 4-8 % strain.
    {2229, "ULTEM 9085", RHO, 0, -1, 293, 1.34, 0.01},
    {2229, "ULTEM 9085", K, 0, -1, 296, 0.00176, 0.1},
    {2229, "ULTEM 9085", CP, 0, -1, 296, 0.26, 0.08},
    {2229, "ULTEM 9085", E, 0, 0, 296, 3.4, 0.1},
    {2229, "ULTEM 9085", YS, 0, 0, 296, 84, 0.08},
    {2229, "ULTEM 9085", EL, 0, 0, 296, 72, 0.2},
    {2229, "ULTEM 9085", FM, 0, 0, 296, 2.9, 0.1},
    {2229, "ULTEM 9085", MTE, 0, 2, 323, 5.9e-5, 0.08},
    {2229, "ULTEM 9085", SS, 0, 0, 0.05, 62, 0.15},
    {2229, "ULTEM 9085", SS, 1, 0, 0.05, 70, 0.15},
    {15596, "ULTEM 9085 CG", CP, 0, 0, 293, 0.26, 0.08},
    {15596, "ULTEM 9085 CG", K, 0, 3, 293, 0.0020, 0.15},
    {15596, "ULTEM 9085 CG", MTE, 0, 3, 323, 5.9e-5, 0.2},
    // The printed parts of 9085 CG weigh 1.20 g/cm3 at room temperature, a
    // tenth below the moulded resin's 1.34: the study's line.
    {15596, "ULTEM 9085 CG", RHO, 0, 0, 293, 1.34, 0.02, Source::QUOTED},
    // 50 % glass-fibre and mineral filled polyetherimide: about 1.7 g/cm3,
    // tensile modulus about 14 GPa, tensile strength about 125 MPa at 2-2.5 %,
    // flexural modulus about 13 GPa, mean expansion about 1.6e-5 1/K along
    // the flow.
    {10154, "ULTEM ATX3562R", RHO, 0, -1, 293, 1.70, 0.02},
    {10154, "ULTEM ATX3562R", E, 0, 0, 296, 14.0, 0.1},
    {10154, "ULTEM ATX3562R", UTS, 0, 0, 296, 125, 0.1},
    {10154, "ULTEM ATX3562R", FM, 0, 0, 296, 13.0, 0.1},
    {10154, "ULTEM ATX3562R", MTE, 0, 0, 373, 1.6e-5, 0.12},
    {10155, "ULTEM AUR200G6", RHO, 0, -1, 293, 1.51, 0.03},
    {10155, "ULTEM AUR200G6", K, 0, -1, 296, 0.0029, 0.1},
    {10155, "ULTEM AUR200G6", UTS, 0, 0, 296, 130, 0.12},
    {10155, "ULTEM AUR200G6", MTE, 0, 0, 373, 2.0e-5, 0.25},
    {10156, "ULTEM AUT195", RHO, 0, -1, 293, 1.27, 0.02},
    {10156, "ULTEM AUT195", K, 0, -1, 296, 0.0022, 0.08},
    {10156, "ULTEM AUT195", E, 0, 0, 296, 3.2, 0.1},
    {10156, "ULTEM AUT195", YS, 0, 0, 296, 100, 0.1},
    {10156, "ULTEM AUT195", FS, 0, 0, 296, 150, 0.1},
    {10157, "ULTEM AUT195M", RHO, 0, -1, 293, 1.27, 0.02},
    {10157, "ULTEM AUT195M", E, 0, 0, 296, 3.4, 0.1},
    {10157, "ULTEM AUT195M", YS, 0, 0, 296, 100, 0.1},
    {10157, "ULTEM AUT195M", FM, 1, 0, 296, 3.2, 0.1},
    {10157, "ULTEM AUT195M", MTE, 0, 2, 373, 5.3e-5, 0.08},
    {10158, "ULTEM AUT200", RHO, 0, -1, 293, 1.27, 0.01},
    {10158, "ULTEM AUT200", E, 0, 0, 296, 3.4, 0.1},
    {10158, "ULTEM AUT200", YS, 0, 0, 296, 107, 0.08},
    {10158, "ULTEM AUT200", FS, 0, 0, 296, 160, 0.08},
    {10158, "ULTEM AUT200", MTE, 0, 2, 373, 5.3e-5, 0.08},
    // AUT195's 6e-5 1/K in every direction lies above the resin's 5.3e-5:
    // the data sheet's coefficient.
    {10156, "ULTEM AUT195", MTE, 0, 2, 373, 5.3e-5, 0.08, Source::QUOTED},
    {10154, "ULTEM ATX3562R", RES, 0, -1, 293, 1e15, 0.5, Source::STATED},
    {10159, "ULTEM AUT200AR", RHO, 0, -1, 293, 1.27, 0.01},
    {10159, "ULTEM AUT200AR", E, 0, 0, 296, 3.4, 0.1},
    {10159, "ULTEM AUT200AR", YS, 0, 0, 296, 107, 0.08},
    {10159, "ULTEM AUT200AR", FS, 0, 0, 296, 160, 0.08},
    {10159, "ULTEM AUT200AR", MTE, 0, 2, 373, 5.3e-5, 0.08},
    {10160, "ULTEM AUT200M", RHO, 0, -1, 293, 1.27, 0.01},
    {10160, "ULTEM AUT200M", K, 0, -1, 296, 0.0022, 0.1},
    {10160, "ULTEM AUT200M", E, 0, 0, 296, 3.4, 0.1},
    {10161, "ULTEM AUT210", RHO, 0, -1, 293, 1.27, 0.03},
    {10161, "ULTEM AUT210", E, 0, 0, 296, 3.4, 0.1},
    {10161, "ULTEM AUT210", YS, 0, 0, 296, 107, 0.08},
    {10161, "ULTEM AUT210", FM, 1, 0, 296, 3.3, 0.1},
    {10161, "ULTEM AUT210", MTE, 0, 2, 373, 5.3e-5, 0.08},
    {10162, "ULTEM AUT230", RHO, 0, -1, 293, 1.27, 0.03},
    {10162, "ULTEM AUT230", E, 0, 0, 296, 3.4, 0.1},
    {10162, "ULTEM AUT230", FM, 0, 0, 296, 3.3, 0.1},
    {10162, "ULTEM AUT230", MTE, 0, 2, 373, 5.3e-5, 0.08},
    // A higher-heat polyetherimide (ULTEM CRS5001, Tg 225 C): about
    // 1.28 g/cm3, tensile modulus about 3 GPa, yield strength about 100 MPa,
    // flexural modulus about 3.1 GPa, mean expansion about 5.5e-5 1/K; its
    // tensile strength falls to about two thirds at 100 C.
    {2228, "ULTEM CRS5001", RHO, 0, -1, 293, 1.28, 0.01},
    {2228, "ULTEM CRS5001", E, 0, 0, 296, 3.0, 0.1},
    {2228, "ULTEM CRS5001", YS, 0, 0, 296, 100, 0.08},
    {2228, "ULTEM CRS5001", FM, 0, 0, 296, 3.1, 0.08},
    {2228, "ULTEM CRS5001", UTS, 0, -1, 296, 95, 0.1},
    {2228, "ULTEM CRS5001", UTS, 0, -1, 373, 62, 0.15},
    {2228, "ULTEM CRS5001", MTE, 0, 2, 373, 5.5e-5, 0.08},
    {2228, "ULTEM CRS5001", RES, 0, -1, 293, 1e15, 0.5},
    // AUT230's elongation at break of 25 % lies well below the resin's 60 %:
    // the data sheet's value.
    {10162, "ULTEM AUT230", EL, 0, 0, 296, 60, 0.3, Source::STATED},
    {10163, "ULTEM CRS5011R", RHO, 0, -1, 293, 1.28, 0.01},
    {10163, "ULTEM CRS5011R", E, 0, 0, 296, 3.0, 0.1},
    {10163, "ULTEM CRS5011R", YS, 0, 0, 296, 100, 0.08},
    {10163, "ULTEM CRS5011R", FM, 0, 0, 296, 3.1, 0.08},
    {10163, "ULTEM CRS5011R", MTE, 0, 2, 373, 5.5e-5, 0.08},
    {10164, "ULTEM CRS5201R", RHO, 0, -1, 293, 1.42, 0.02},
    {10164, "ULTEM CRS5201R", E, 0, 0, 296, 6.9, 0.1},
    {10164, "ULTEM CRS5201R", UTS, 0, 0, 296, 140, 0.1},
    {10164, "ULTEM CRS5201R", MTE, 0, 0, 373, 2.5e-5, 0.12},
    {10165, "ULTEM DH1004", RHO, 0, -1, 293, 1.28, 0.01},
    {10165, "ULTEM DH1004", K, 0, -1, 296, 0.0022, 0.15},
    {10165, "ULTEM DH1004", E, 0, 0, 296, 3.0, 0.1},
    {10165, "ULTEM DH1004", YS, 0, 0, 296, 100, 0.08},
    {10165, "ULTEM DH1004", MTE, 0, 2, 373, 5.3e-5, 0.08},
    {10166, "ULTEM DT1810EV", RHO, 0, -1, 293, 1.27, 0.02},
    {10166, "ULTEM DT1810EV", E, 0, 0, 296, 3.4, 0.1},
    {10166, "ULTEM DT1810EV", YS, 0, 0, 296, 107, 0.08},
    {10166, "ULTEM DT1810EV", FM, 1, 0, 296, 3.2, 0.1},
    {10166, "ULTEM DT1810EV", MTE, 0, 2, 373, 5.5e-5, 0.08},
    {10167, "ULTEM DU319", RHO, 0, -1, 293, 1.27, 0.03},
    {10167, "ULTEM DU319", E, 0, 0, 296, 3.4, 0.1},
    {10167, "ULTEM DU319", YS, 0, 0, 296, 107, 0.08},
    {10167, "ULTEM DU319", FS, 0, 0, 296, 160, 0.08},
    {10167, "ULTEM DU319", MTE, 0, 2, 300, 5.3e-5, 0.1},
    {10163, "ULTEM CRS5011R", RES, 0, -1, 293, 1e15, 0.5, Source::STATED},
    // CRS5011R's 0.31 W/m-K at room temperature lies well above the unfilled
    // resin's 0.22: the data sheet's value, which its curve carries.
    {10163, "ULTEM CRS5011R", K, 0, -1, 296, 0.0022, 0.15, Source::QUOTED},
    {10168, "ULTEM HU1000", RHO, 0, -1, 293, 1.27, 0.01},
    {10168, "ULTEM HU1000", E, 0, 0, 296, 3.4, 0.1},
    {10168, "ULTEM HU1000", YS, 0, 0, 296, 107, 0.08},
    {10168, "ULTEM HU1000", FS, 1, 0, 296, 160, 0.08},
    {10168, "ULTEM HU1000", MTE, 0, 2, 373, 5.3e-5, 0.08},
    {10168, "ULTEM HU1000", DF, 0, 0, 1e3, 0.0013, 0.25},
    {10169, "ULTEM HU1000E", RHO, 0, -1, 293, 1.27, 0.01},
    {10169, "ULTEM HU1000E", E, 0, 0, 296, 3.4, 0.1},
    {10169, "ULTEM HU1000E", FM, 1, 0, 296, 3.3, 0.1},
    {10169, "ULTEM HU1000E", MTE, 0, 2, 373, 5.3e-5, 0.08},
    {10170, "ULTEM HU1004", RHO, 0, -1, 293, 1.28, 0.01},
    {10170, "ULTEM HU1004", E, 0, 0, 296, 3.0, 0.1},
    {10170, "ULTEM HU1004", MTE, 0, 2, 373, 5.3e-5, 0.08},
    {10171, "ULTEM HU1010", RHO, 0, -1, 293, 1.27, 0.01},
    {10171, "ULTEM HU1010", K, 0, -1, 296, 0.0022, 0.08},
    {10171, "ULTEM HU1010", E, 0, 0, 296, 3.4, 0.1},
    {10171, "ULTEM HU1010", YS, 0, 0, 296, 107, 0.08},
    {10171, "ULTEM HU1010", MTE, 0, 2, 373, 5.3e-5, 0.08},
    {10171, "ULTEM HU1010", RES, 0, -1, 293, 1e15, 0.5},
    {10172, "ULTEM HU1100", E, 0, 0, 296, 3.4, 0.1},
    {10172, "ULTEM HU1100", YS, 0, 0, 296, 107, 0.08},
    {10172, "ULTEM HU1100", FS, 1, 0, 296, 160, 0.08},
    {10172, "ULTEM HU1100", MTE, 0, 2, 373, 5.3e-5, 0.08},
    {10173, "ULTEM HU1110", E, 0, 0, 296, 3.4, 0.1},
    {10173, "ULTEM HU1110", YS, 0, 0, 296, 107, 0.08},
    {10173, "ULTEM HU1110", MTE, 0, 2, 300, 5.3e-5, 0.08},
    {10174, "ULTEM HU2100", RHO, 0, -1, 293, 1.34, 0.02},
    {10174, "ULTEM HU2100", E, 0, 0, 296, 4.5, 0.1},
    {10174, "ULTEM HU2100", UTS, 0, 0, 296, 114, 0.1},
    {10174, "ULTEM HU2100", EL, 0, 0, 296, 6, 0.3},
    {10174, "ULTEM HU2100", FM, 0, 0, 296, 4.8, 0.15},
    {10174, "ULTEM HU2100", MTE, 0, 0, 373, 3.2e-5, 0.12},
    {10175, "ULTEM HU2110", RHO, 0, -1, 293, 1.34, 0.02},
    {10175, "ULTEM HU2110", E, 0, 0, 296, 4.5, 0.1},
    {10175, "ULTEM HU2110", UTS, 0, 0, 296, 114, 0.1},
    {10176, "ULTEM HU2200", RHO, 0, -1, 293, 1.42, 0.02},
    {10176, "ULTEM HU2200", E, 0, 0, 296, 6.9, 0.1},
    {10176, "ULTEM HU2200", UTS, 0, 0, 296, 140, 0.1},
    {10176, "ULTEM HU2200", FM, 1, 0, 296, 6.6, 0.1},
    {10176, "ULTEM HU2200", MTE, 0, 0, 373, 2.5e-5, 0.12},
    // HU1100's and HU1110's density line gives 1.36 g/cm3 at room
    // temperature, above the unfilled resin's 1.27: the data sheet's line.
    {10172, "ULTEM HU1100", RHO, 0, -1, 293, 1.27, 0.03, Source::QUOTED},
    {10173, "ULTEM HU1110", RHO, 0, -1, 293, 1.27, 0.03, Source::QUOTED},
    {10177, "ULTEM HU2210", RHO, 0, -1, 293, 1.42, 0.02},
    {10177, "ULTEM HU2210", E, 0, 0, 296, 6.9, 0.1},
    {10177, "ULTEM HU2210", UTS, 0, 0, 296, 140, 0.1},
    {10177, "ULTEM HU2210", MTE, 0, 0, 300, 2.5e-5, 0.12},
    {10178, "ULTEM HU2300", RHO, 0, -1, 293, 1.51, 0.02},
    {10178, "ULTEM HU2300", E, 0, 0, 296, 9.0, 0.1},
    {10178, "ULTEM HU2300", YS, 0, 0, 296, 165, 0.08},
    {10178, "ULTEM HU2300", FM, 0, 0, 296, 9.0, 0.1},
    {10178, "ULTEM HU2300", MTE, 0, 0, 373, 1.8e-5, 0.15},
    {10178, "ULTEM HU2300", MTE, 0, 2, 373, 3.8e-5, 0.15},
    {10179, "ULTEM HU2310", RHO, 0, -1, 293, 1.51, 0.02},
    {10179, "ULTEM HU2310", E, 0, 0, 296, 9.0, 0.1},
    // A flame-retardant polyetherimide (ULTEM LTX300A): about 1.30 g/cm3,
    // tensile modulus about 3.3 GPa, yield strength about 97 MPa, mean
    // expansion about 5e-5 1/K.
    {10180, "ULTEM LTX300A", RHO, 0, -1, 293, 1.30, 0.02},
    {10180, "ULTEM LTX300A", E, 0, 0, 296, 3.3, 0.1},
    {10180, "ULTEM LTX300A", YS, 0, 0, 296, 97, 0.08},
    {10180, "ULTEM LTX300A", MTE, 0, 2, 373, 5.0e-5, 0.08},
    // LTX300A's 0.26 W/m-K at room temperature lies above the unfilled
    // resin's 0.22: the data sheet's value, which its curve carries.
    {10180, "ULTEM LTX300A", K, 0, -1, 296, 0.0022, 0.12, Source::QUOTED},
    {10181, "ULTEM MD130", RHO, 0, -1, 293, 1.27, 0.01},
    {10181, "ULTEM MD130", K, 0, -1, 296, 0.0022, 0.08},
    {10181, "ULTEM MD130", E, 0, 0, 296, 3.4, 0.1},
    {10181, "ULTEM MD130", YS, 0, 0, 296, 107, 0.08},
    {10181, "ULTEM MD130", MTE, 0, 2, 373, 5.3e-5, 0.08},
    {10181, "ULTEM MD130", DK, 0, 0, 1e3, 3.15, 0.03},
    {10181, "ULTEM MD130", DF, 0, 0, 1e3, 0.0013, 0.25},
    {10181, "ULTEM MD130", RES, 0, -1, 293, 1e15, 0.5},
    {10182, "ULTEM MD131", RHO, 0, -1, 293, 1.27, 0.01},
    {10182, "ULTEM MD131", K, 0, -1, 296, 0.0022, 0.08},
    {10182, "ULTEM MD131", E, 0, 0, 296, 3.4, 0.1},
    {10182, "ULTEM MD131", DF, 0, 0, 1e3, 0.0013, 0.25},
    {10183, "ULTEM PW1000", RHO, 0, -1, 293, 1.27, 0.01},
    {10183, "ULTEM PW1000", E, 0, 0, 296, 3.4, 0.1},
    {10183, "ULTEM PW1000", YS, 0, 0, 296, 107, 0.08},
    {10183, "ULTEM PW1000", MTE, 0, 2, 373, 5.3e-5, 0.08},
    {10184, "ULTEM PW2100", RHO, 0, -1, 293, 1.34, 0.02},
    {10184, "ULTEM PW2100", E, 0, 0, 296, 4.5, 0.1},
    {10184, "ULTEM PW2100", UTS, 0, 0, 296, 114, 0.1},
    {10184, "ULTEM PW2100", MTE, 0, 0, 373, 3.0e-5, 0.15},
    // The IEC 60250 permittivity of MD130 and MD131, 2.9, lies below the
    // resin's 3.15 at 1 kHz that their ASTM D150 line keeps: the data sheet's.
    {10181, "ULTEM MD130", DK, 1, 0, 1e3, 3.15, 0.04, Source::QUOTED},
    {10185, "ULTEM PW2200", RHO, 0, -1, 293, 1.42, 0.02},
    {10185, "ULTEM PW2200", K, 0, -1, 296, 0.0027, 0.1},
    {10185, "ULTEM PW2200", E, 0, 0, 296, 6.9, 0.1},
    {10185, "ULTEM PW2200", UTS, 0, 0, 296, 140, 0.1},
    {10185, "ULTEM PW2200", FM, 0, 0, 296, 6.6, 0.1},
    {10186, "ULTEM PW2300", RHO, 0, -1, 293, 1.51, 0.02},
    {10186, "ULTEM PW2300", K, 0, -1, 296, 0.0029, 0.1},
    {10186, "ULTEM PW2300", E, 0, 0, 296, 9.0, 0.1},
    {10186, "ULTEM PW2300", UTS, 0, 0, 296, 165, 0.08},
    {10186, "ULTEM PW2300", MTE, 0, 0, 373, 2.0e-5, 0.12},
    {10187, "ULTEM PW2400", RHO, 0, -1, 293, 1.61, 0.02},
    {10187, "ULTEM PW2400", E, 0, 0, 296, 11.7, 0.1},
    {10187, "ULTEM PW2400", YS, 0, 0, 296, 185, 0.08},
    {10187, "ULTEM PW2400", FM, 0, 0, 296, 11.0, 0.12},
    {10187, "ULTEM PW2400", MTE, 0, 0, 373, 1.5e-5, 0.12},
    // Glass-filled structural grades (ULTEM SF2250 and its kind, about 25 %
    // filler): about 1.44 g/cm3, tensile modulus about 9 GPa, tensile
    // strength 145-165 MPa at about 2 %, flexural modulus 7-8 GPa.
    {10188, "ULTEM SF2250", RHO, 0, -1, 293, 1.44, 0.02},
    {10188, "ULTEM SF2250", E, 0, 0, 296, 9.0, 0.1},
    {10188, "ULTEM SF2250", UTS, 0, 0, 296, 155, 0.1},
    {10188, "ULTEM SF2250", FM, 0, 0, 296, 7.5, 0.1},
    {10189, "ULTEM SF2250EPR", RHO, 0, -1, 293, 1.44, 0.02},
    {10189, "ULTEM SF2250EPR", E, 0, 0, 296, 9.0, 0.1},
    {10189, "ULTEM SF2250EPR", UTS, 0, 0, 296, 155, 0.1},
    {10190, "ULTEM SF2255", RHO, 0, -1, 293, 1.44, 0.02},
    {10190, "ULTEM SF2255", E, 0, 0, 296, 9.0, 0.15},
    {10190, "ULTEM SF2255", UTS, 0, 0, 296, 155, 0.1},
    {10191, "ULTEM SF2260", RHO, 0, -1, 293, 1.44, 0.02},
    {10191, "ULTEM SF2260", E, 0, 0, 296, 9.0, 0.1},
    {10191, "ULTEM SF2260", FM, 0, 0, 296, 7.5, 0.1},
    {10192, "ULTEM SF2270", RHO, 0, -1, 293, 1.44, 0.02},
    {10192, "ULTEM SF2270", E, 0, 0, 296, 9.0, 0.1},
    {10192, "ULTEM SF2270", UTS, 0, 0, 296, 155, 0.1},
    {10193, "ULTEM SF2350", RHO, 0, -1, 293, 1.51, 0.02},
    {10193, "ULTEM SF2350", E, 0, 0, 296, 11.0, 0.1},
    {10193, "ULTEM SF2350", UTS, 0, 0, 296, 165, 0.1},
    {10194, "ULTEM SF2360", RHO, 0, -1, 293, 1.51, 0.02},
    {10194, "ULTEM SF2360", E, 0, 0, 296, 11.0, 0.1},
    {10194, "ULTEM SF2360", UTS, 0, 0, 296, 165, 0.12},
    {10195, "ULTEM UF5011S", RHO, 0, -1, 293, 1.28, 0.01},
    {10195, "ULTEM UF5011S", E, 0, 0, 296, 3.0, 0.1},
    {10195, "ULTEM UF5011S", YS, 0, 0, 296, 100, 0.08},
    {10195, "ULTEM UF5011S", MTE, 0, 2, 373, 5.5e-5, 0.08},
};

}  // namespace

TEST(PolyetherimidesP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(495, grades().expectAgreeingUnsourced(CASES));
}

TEST(PolyetherimidesP00_HandbookValues, DeviationsAreTheSourcesOwn) { grades().expectSourcesOwnOf(CASES); }

TEST(PolyetherimidesP00_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, K, E, UTS, FM, SS, CS, P::FATIGUE_S_N_CURVE, DK, DF});
}

// A supplied permittivity falls with frequency, as a polar polymer's does.
TEST(PolyetherimidesP00_HandbookValues, SuppliedPermittivitiesFallWithFrequency) {
  grades().expectTrend(DK, -1, 1e-4, 1e11);
}

// The segments of every curve meet at their inner breakpoints within 0.1 %.
TEST(PolyetherimidesP00_HandbookValues, SegmentsMeetAtInnerBreakpoints) {
  for (long i = 0; i < grades().size(); ++i) CastIronsTest::expectSegmentsMeet(grades().materials()[(FXint)i], 1e-3);
}
