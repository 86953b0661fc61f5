// The Reny polyamide MXD6 grades and the polyamide 11 and 12 grades from
// zDefineNylonsPolyamidesP28 on against well-established handbook values of
// their polymer and filling: room temperature and one elevated temperature,
// the sources' own deviations, and every supplied curve sampled for sign
// and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/NylonsTestSupport.h"
#include "support/DataTestSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;

constexpr int FM = DefinePropNames::FLEXURAL_MODULUS;
constexpr int FS = DefinePropNames::FLEXURAL_STRENGTH;
constexpr int EL = DefinePropNames::PERCENT_ELONGATION;
constexpr int DK = DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
constexpr int DF = DefinePropNames::DISSIPATION_FACTOR;
constexpr int SS = DefinePropNames::ENG_STRESS_ENG_STRAIN;
constexpr int ETA = DefinePropNames::APPARENT_VISCOSITY;
constexpr int SV = DefinePropNames::SPECIFIC_VOLUME;
constexpr int CM = DefinePropNames::CREEP_MODULUS_PLASTICS;
constexpr int CS = DefinePropNames::CREEP_STRENGTH;
constexpr int IC = DefinePropNames::ISOCHRONOUS_CREEP;

// The classes of the family registered from P28 on.
const HandbookCheck::Family& grades() {
  static const HandbookCheck::Family f = [] {
    int last = 28;
    while (DataTest::isRegistered(NylonsTest::classNames(last + 1, last + 1)[0])) ++last;
    return HandbookCheck::Family(NylonsTest::classNames(28, last), 300, HandbookCheck::Family::BY_UNIQUE_ID);
  }();
  return f;
}

// Polyamide MXD6 with glass fibre, dry as moulded: 30 % 1.43-1.46 g/cm3,
// flame-retardant 30 % grades 1.55-1.60 g/cm3, expansion along the flow
// about 2e-5 1/K; 40 % impact-modified 1.48-1.52 g/cm3; 50 % 1.63-1.66
// g/cm3, E 19-20 GPa, tensile strength 265-280 MPa, flexural modulus 18-19
// GPa, expansion across the flow about 4e-5 1/K; 60 % 1.77-1.79 g/cm3, E
// 23-25 GPa, 250-270 MPa.  With carbon fibre: 30 % 1.33-1.36 g/cm3 and E
// 24-28 GPa, 50 % 1.44-1.47 g/cm3 and E 40-45 GPa.  Glass-filled
// polyamides dry: permittivity 4-4.5 at 1 MHz.  Polyamide 12 unfilled:
// 1.01-1.02 g/cm3, E 1.3-1.45 GPa dry and 1.1-1.25 GPa conditioned, yield
// strength 40-45 MPa at 23 C, about 68 MPa at -30 C and 21-25 MPa at 60 C;
// plasticised grades 1.03 g/cm3 and E 0.4-0.45 GPa; specific volume of the
// solid 0.98 cm3/g at 40 C and of the melt 1.10-1.11 cm3/g at 200 C, 0.1
// MPa.  Polyamide 12 with 30 % glass fibre: 1.23-1.25 g/cm3, E 6.5-7.5 GPa,
// tensile strength 110-130 MPa at 23 C; with 23 % 1.17-1.19 g/cm3 and E
// 5-6 GPa.  Polyamide 11: 1.03-1.05 g/cm3, E 1.4-1.5 GPa dry, yield
// strength 38-40 MPa at 23 C and about 64 MPa at -30 C; with 30 % glass
// fibre 1.23-1.25 g/cm3 and 110-130 MPa at 23 C.  The filled solids lose about 0.6 % of
// their density from 20 to 90 C.  Unplasticised polyamide 11 and 12: dynamic
// shear modulus 0.42-0.5 GPa at 23 C, 1.1-1.3 GPa at -40 C, 0.12-0.15 GPa at
// 100 C.  Polyamide 66 with long glass fibre, dry: 40 % 1.45-1.47 g/cm3, E
// 12.5-13.5 GPa, tensile strength 220-250 MPa at 23 C, about 8.5 GPa at 120 C,
// expansion along the flow about 2e-5 1/K; 50 % 1.55-1.58 g/cm3, E 15.5-17 GPa,
// 240-260 MPa.  Polyamide hot melts: permittivity 3-4 at 1 MHz, density
// 0.96-1.0 g/cm3.  Polyamide 66 with 30 % glass fibre, dry: 1.35-1.37 g/cm3,
// E 9.5-10.5 GPa, 180-200 MPa; with 40 % glass E 12.5-13.5 GPa; with 15 %
// aramid fibre and PTFE 1.2-1.25 g/cm3 and E 3.5-4 GPa; with 30 % long glass
// fibre and 12 % PTFE 1.44-1.48 g/cm3, with 15 % PTFE about 1.5 g/cm3; with 35
// % long glass fibre 1.41-1.44 g/cm3 and E 12-13 GPa; with 25 % glass fibre
// 1.31-1.33 g/cm3, E 8-9 GPa, 170-180 MPa, expansion along the flow 2.5-3e-5
// 1/K.  Dry short-glass-fibre polyamide 66: with 30 % torsion modulus about
// 3 GPa at 23 C and 2.1 GPa at 100 C, melt specific volume 0.85-0.86 cm3/g at
// 300 C and 0.1 MPa; with 35 % 1.40-1.42 g/cm3, E 11-12 GPa, 200-215 MPa,
// flexural modulus 10-10.5 GPa at 23 C; with 50 %
// 1.55-1.58 g/cm3, E 16-17 GPa at 23 C and about 11.5 GPa at 100 C, 240-260
// MPa, torsion modulus about 4.5 GPa at 23 C, expansion along the flow about
// 1.7e-5 1/K, melt specific volume 0.72-0.73 cm3/g at 300 C; with 25 %
// flexural modulus about 7.3 GPa at 23 C and 4 GPa at 100 C; with 35 % yield
// strength 200-215 MPa.  Unfilled polyamide 66: 1.13-1.14 g/cm3, dry E
// 2.9-3.2 GPa at 23 C and about 1 GPa at 100 C, yield strength 80-85 MPa,
// torsion modulus 1.1-1.4 GPa at 23 C dry, expansion 8-10e-5 1/K, melt
// viscosity 100-200 Pa s at 280 C and 100 1/s, specific volume of the melt
// 1.02-1.04 cm3/g at 280 C and 0.1 MPa, creep strength at 1 % total strain
// about 8 MPa after 10 h at 23 C and 50 % RH; flame-retardant unfilled grades
// 1.17-1.19 g/cm3, E 3.5-3.8 GPa dry.  Polyamide 66 with 15 % glass fibre,
// dry: 1.22-1.24 g/cm3, E 5.5-6.5 GPa, 120-140 MPa, torsion modulus about 2.2
// GPa at 20 C, melt viscosity 300-500 Pa s at 280 C and 100 1/s;
// flame-retardant polyamide 66 and 6/66 with 25-30 % glass fibre E 9.5-11
// GPa dry, 140-150 MPa.  Polyamide 66 with 25 % glass fibre and 15 % mineral,
// dry: 1.46-1.50 g/cm3, E 10-12 GPa, 150-170 MPa, expansion along the flow
// about 3e-5 1/K.  Polyamide 66 with red phosphorus as the flame retardant,
// dry: with 25 % glass fibre 1.36-1.38 g/cm3, E 8-9 GPa; with 35 % 1.44-1.46
// g/cm3, E 10.5-11.5 GPa; with 50 % 1.59-1.62 g/cm3, E 16-17 GPa; the
// expansion along the flow as that of the same glass content.
// Impact-modified polyamide 66, dry: 1.06-1.08 g/cm3, E 1.8-2.2 GPa, yield
// strength 48-55 MPa, expansion 1.1-1.4e-4 1/K; with 30 % glass fibre
// 1.32-1.34 g/cm3, E 8-9 GPa, 130-150 MPa, expansion along the flow about
// 2.5e-5 1/K.  Polyamide 6 unfilled: 1.12-1.14 g/cm3.  Polyamide 6 with
// glass fibre, dry: 15 % 1.22-1.24 g/cm3, E 5.5-6 GPa, 120-135 MPa,
// expansion along the flow 3-4e-5 1/K; 25 % 1.31-1.33 g/cm3, E 7.5-8.5 GPa,
// 150-165 MPa, 2.5-3e-5 1/K; 30 % 1.35-1.37 g/cm3, E 9.5-10 GPa, 180-190
// MPa, 2-2.5e-5 1/K, melt specific volume about 0.855 cm3/g at 300 C and 0.1
// MPa; 35 % 1.40-1.42 g/cm3, E 10.5-11.5 GPa, 190-200 MPa, about 2e-5 1/K;
// 50 % 1.55-1.57 g/cm3, E 16-17 GPa, 220-235 MPa, about 1.5e-5 1/K; 60 %
// 1.70-1.73 g/cm3, E 20-22 GPa, 240-260 MPa; 10 % glass fibre and 20 %
// mineral 1.36-1.38 g/cm3; impact-modified with 15 % 1.21-1.23 g/cm3, E 5-6
// GPa, with 30 % 1.32-1.34 g/cm3, E 8.5-9.5 GPa, 140-160 MPa, with 40 %
// 1.39-1.42 g/cm3, E 11-12 GPa; 40 % 1.45-1.47 g/cm3, E 12.5-13.5 GPa,
// 200-210 MPa, about 1.7e-5 1/K. Unfilled polyamide 6 dry: E 2.8-3.2 GPa, yield strength 80-85 MPa, torsion modulus
// about 1.05 GPa at 23 C; impact-modified 1.08-1.10 g/cm3.  Filled polyamide 6 dry: 10 % glass fibre and 20 % glass
// beads 1.34-1.36 g/cm3, E 5.5-6.5 GPa, 100-120 MPa; 15 % glass fibre and 25 % mineral 1.47-1.49 g/cm3, E 8-8.5 GPa; 30
// % mineral 1.36-1.38 g/cm3, E 4.5-5 GPa.  Nucleated polyamide 6 dry: E 3.2-3.5 GPa, yield strength 85-90 MPa.
// Halogen-free flame-retardant polyamide 6: with 30 % glass fibre 1.42-1.46 g/cm3, with 20 % 1.29-1.33 g/cm3; with 10 %
// glass fibre and 50 % mineral 1.65-1.70 g/cm3.  Unfilled polyamide 610 dry: 1.07-1.08 g/cm3, E 2.0-2.5 GPa, yield
// strength 55-65 MPa, expansion 1.0-1.2e-4 1/K; with 30 % glass fibre 1.31-1.33 g/cm3, E 8-9 GPa.  Polyamide 6T/6
// unfilled 1.16-1.18 g/cm3, with 30 % glass fibre 1.44-1.47 g/cm3; with 35 % 1.43-1.47 g/cm3, E 11.5-12.5 GPa dry,
// tensile strength 200-220 MPa, expansion along the flow 1.5-2e-5 1/K; with 50 % 1.60-1.65 g/cm3, E 16.5-18 GPa,
// 230-250 MPa; impact-modified with 30 % 1.36-1.40 g/cm3, E 9-10 GPa; flame-retardant with 25 % 1.36-1.40 g/cm3, E
// 8-8.5 GPa, 145-155 MPa.  Unfilled polyamides as printed parts: 1.08-1.14 g/cm3, expansion about 1.0-1.2e-4 1/K
// from 20 to 40 C, conductivity 0.25-0.29 W/m-K and specific heat 1.5-1.7 J/g-K at room temperature.  Moulded
// polyimide with chopped carbon fibre 1.52-1.58 g/cm3, conductivity about 0.3-0.4 W/m-K across the sheet; with
// woven carbon fabric 1.48-1.56 g/cm3, in-plane expansion 1.5-4.5e-6 1/K; with chopped glass fibre 1.78-1.88
// g/cm3, E 15-17 GPa at 23 C, Poisson's ratio 0.3.  Polyimide foams: conductivity 0.035-0.045 W/m-K, tensile
// strength 0.35-0.5 MPa at 0.15 g/cm3; the solid polyimide expands 4.5-5.5e-5 1/K and its foam as much.  Unfilled
// polyimide parts: 1.42-1.46 g/cm3, E 3-3.5 GPa at 23 C and 1.75-2.25 GPa at 260 C, permittivity 3.3-3.6 at 1 MHz,
// specific heat 1.09-1.13 J/g-K; with 15 % graphite 1.49-1.53 g/cm3 isostatic molded, direct-formed parts 4-7 %
// lighter; with 40 % graphite 1.62-1.68 g/cm3.  Direct-formed polyimide parts 1.36-1.43 g/cm3, expansion 5-6e-5 1/K;
// with carbon fibre and graphite 1.50-1.56 g/cm3, E 11-14 GPa.  Vespel SP-1 machined from isostatic shapes: 1.43
// g/cm3, E 2.5-3.2 GPa, tensile strength 86 MPa at 23 C and 41 MPa at 260 C, flexural modulus 3.1 GPa at 23 C and
// 1.7 GPa at 260 C, Poisson's ratio 0.41, conductivity 0.35 W/m-K, specific heat 1.13 J/g-K, mean expansion 5.4e-5
// 1/K from 23 to 300 C, permittivity 3.55 at 1 MHz; direct-formed parts 1.34 g/cm3.  Vespel SP-21 (15 % graphite)
// machined: 1.51 g/cm3, compressive modulus 2.9 GPa, tensile strength 65.5 MPa at 23 C and 38 MPa at 260 C,
// flexural modulus 3.8 GPa at 23 C and 2.07 GPa at 260 C, flexural strength 110 MPa at 23 C, conductivity 0.87
// W/m-K, mean expansion 4.9e-5 1/K from 23 to 300 C.  Vespel SP-22 (40 % graphite) machined: 1.65 g/cm3,
// direct-formed parts 4-7 % lighter, compressive modulus 3.27 GPa, tensile strength 51.7 MPa at 23 C and 26.2 MPa at
// 260 C, flexural modulus 4.83 GPa at 23 C and 2.76 GPa at 260 C, flexural strength 89.6 MPa at 23 C, conductivity
// 1.73 W/m-K, mean expansion about 3.8e-5 1/K from 23 to 300 C.  The conductive Vespel SP-202 against the
// graphite-filled S-line polyimides (SP-21, SP-22): about 1.5 g/cm3, tensile strength 52-66 MPa, tensile and
// flexural modulus 3.8-4.8 GPa and flexural strength 90-110 MPa at 23 C.  Vespel SP-211 (15 % graphite and 10 % PTFE)
// machined: 1.55 g/cm3, compressive modulus 2.07 GPa, tensile strength 44.8 MPa at 23 C and 24.1 MPa at 260 C, flexural
// modulus 3.1 GPa and flexural strength 68.9 MPa at 23 C, conductivity 0.76 W/m-K, mean expansion 5.4e-5 1/K from 23 to
// 300 C as SP-1's.  Vespel SP-3 (15 % molybdenum disulphide) machined: 1.60 g/cm3, compressive modulus 2.41 GPa,
// conductivity 0.47 W/m-K, expansion 5.2e-5 1/K.  Direct-formed graphite-filled polyimides: with 10 % graphite
// 1.36-1.40 g/cm3, E 2.6-3.0 GPa, tensile strength 60-70 MPa at 23 C and about half at 300 C; with 30 % 1.46-1.52
// g/cm3, tensile strength 50-60 MPa.  Unfilled thermoplastic polyimide: 1.33 g/cm3, E 3.0-3.3 GPa, tensile strength
// 85-92 MPa at 23 C and about 55 MPa at 150 C, flexural modulus 2.9-3.2 GPa, conductivity 0.17-0.18 W/m-K, specific
// heat about 1.0-1.1 J/g-K, permittivity 2.9-3.2, shear modulus 1.1-1.2 GPa; with 30 % carbon fibre 1.41-1.45 g/cm3,
// E 20-24 GPa, tensile strength 200-230 MPa, flexural modulus 18-21 GPa, Poisson's ratio about 0.35; with 10 % carbon
// fibre about 1.35 g/cm3, E 10-13 GPa, tensile strength 150-170 MPa; with 30 % glass fibre 1.55-1.58 g/cm3, E 9.5-11
// GPa, tensile strength 140-150 MPa, conductivity about 0.34 W/m-K, shear modulus about 3.9 GPa; with PTFE and
// graphite 1.36-1.40 g/cm3, E 2.3-2.9 GPa, tensile strength 55-70 MPa; with 15 % carbon fibre and 15 % PTFE
// 1.45-1.48 g/cm3, E 14-16 GPa, tensile strength 160-180 MPa and flexural modulus 13-14.5 GPa at 23 C.  Polyamide 66
// with long glass fibre, dry: 60 % 1.69-1.72 g/cm3 and E 20-22 GPa at 23 C; with 30 % long carbon fibre 1.27-1.30
// g/cm3 and E 22-26 GPa.  Unfilled polyamide 66: flexural modulus 1.1-1.3 GPa at 23 C and 50 % relative humidity,
// specific heat 1.6-1.7 J/g-K, conductivity 0.23-0.25 W/m-K and permittivity 3.4-3.6 at 1 MHz dry as moulded; tensile
// modulus 1.2-1.4 GPa at 50 % relative humidity, dry flexural modulus 2.7-2.9 GPa and tensile strength 80-85 MPa at
// 23 C; the solid's specific heat 1.45-1.55 J/g-K at 300 K, the melt's 2.6-2.8 J/g-K at 560 K; specific volume
// 0.877 cm3/g at 300 K and 1.02-1.06 cm3/g in the melt at 290 C, 0.1 MPa; flexural strength 100-120 MPa dry as
// moulded.  Unfilled polyamide 612 dry as moulded: E 2.0-2.4 GPa, yield and tensile strength 60-62 MPa,
// expansion 0.9-1.1e-4 1/K.  Polyamide 66 with glass fibre, dry: 13 % 1.22-1.23 g/cm3, E 5-5.5 GPa; 20 % 1.28-1.30
// g/cm3; 33 % 1.38-1.39 g/cm3, E 10-11 GPa; 43 % 1.48-1.50 g/cm3, E 13.5-14.5 GPa.
const Case CASES[] = {
    {12037, "Reny 1025", RHO, 0, -1, 293, 1.645, 0.025},
    {12037, "Reny 1025", RHO, 0, -1, 363, 1.635, 0.025},
    {12037, "Reny 1025", E, 0, 0, 293.15, 19.5, 0.05},
    {12037, "Reny 1025", UTS, 0, 0, 293.15, 272, 0.05},
    {12037, "Reny 1025", FM, 0, 0, 293.15, 18.5, 0.05},
    {12037, "Reny 1025", MTE, 0, 1, 330, 4.0e-5, 0.15},
    {10013, "Reny 1032H", RHO, 0, -1, 293, 1.78, 0.02},
    {10013, "Reny 1032H", RHO, 0, -1, 363, 1.77, 0.02},
    {10013, "Reny 1032H", E, 0, 0, 293.15, 24, 0.06},
    {10013, "Reny 1032H", UTS, 0, 0, 293.15, 260, 0.06},
    {12038, "Reny 1071", RHO, 0, -1, 293, 1.645, 0.04},
    {10017, "Reny 1313H", RHO, 0, -1, 293, 1.50, 0.03},
    {10015, "Reny 1501AH", RHO, 0, -1, 293, 1.575, 0.02},
    {10015, "Reny 1501AH", MTE, 0, 0, 330, 2.0e-5, 0.10},
    {10016, "Reny 2502AH", MTE, 0, 0, 330, 2.0e-5, 0.10},
    {12044, "Reny C-36", RHO, 0, -1, 293, 1.345, 0.02},
    {12044, "Reny C-36", RHO, 0, -1, 363, 1.335, 0.02},
    {12044, "Reny C-36", E, 0, 0, 293.15, 26, 0.08},
    {12045, "Reny C-56", RHO, 0, -1, 293, 1.455, 0.02},
    {12045, "Reny C-56", E, 0, 0, 293.15, 42.5, 0.08},
    {10019, "Reny NXG5050", RHO, 0, -1, 293, 1.645, 0.02},
    {10019, "Reny NXG5050", RHO, 0, -1, 363, 1.635, 0.02},
    {10019, "Reny NXG5050", E, 0, 0, 293.15, 19.5, 0.05},
    {12645, "Reny NXG5050NF", RHO, 0, -1, 293, 1.645, 0.025},
    {12645, "Reny NXG5050NF", E, 0, -1, 293.15, 20.5, 0.08},
    {10020, "Reny NXG5945S", DK, 0, 0, 1e6, 4.2, 0.05},
    {10021, "Reny PG-1050A", E, 0, 0, 293.15, 19.5, 0.05},
    {12646, "Reny XJ1521L", E, 0, -1, 293.15, 19.5, 0.05},
    {11763, "Rilsamid AECNO TL", RHO, 0, -1, 293.15, 1.015, 0.01},
    {11763, "Rilsamid AECNO TL", E, 0, 0, 293.15, 1.18, 0.08},
    {11763, "Rilsamid AECNO TL", YS, 0, -1, 296.15, 42, 0.08},
    {11763, "Rilsamid AECNO TL", YS, 0, -1, 333.15, 23, 0.12},
    {11764, "Rilsamid AECV Black T8L", E, 0, 0, 293.15, 1.38, 0.06},
    {11764, "Rilsamid AECV Black T8L", YS, 0, -1, 243.15, 68, 0.06},
    {11767, "Rilsamid AESNO P40 TL", RHO, 0, -1, 293.15, 1.03, 0.01},
    {11767, "Rilsamid AESNO P40 TL", E, 0, 0, 293.15, 0.42, 0.06},
    {11767, "Rilsamid AESNO P40 TL", SV, 0, -1, 313, 0.98, 0.01},
    {11767, "Rilsamid AESNO P40 TL", SV, 0, -1, 473.15, 1.105, 0.01},
    {11770, "Rilsamid AMNO P20 TLD", RHO, 0, -1, 293.15, 1.02, 0.01},
    {11770, "Rilsamid AMNO P20 TLD", YS, 0, -1, 243.15, 68, 0.06},
    {11771, "Rilsamid AMNO P40 TLD", E, 0, 0, 293.15, 0.42, 0.06},
    {11775, "Rilsamid AZM 30 Black T6LD", RHO, 0, -1, 293.15, 1.24, 0.01},
    {11775, "Rilsamid AZM 30 Black T6LD", E, 0, 0, 293.15, 7.0, 0.06},
    {11775, "Rilsamid AZM 30 Black T6LD", UTS, 0, -1, 296.15, 120, 0.12},
    {11774, "Rilsamid AZM 23 Black T6LD", RHO, 0, -1, 293.15, 1.18, 0.01},
    {11774, "Rilsamid AZM 23 Black T6LD", E, 0, 0, 293.15, 5.5, 0.06},
    {2070, "Rilsan AESN P302 TL", RHO, 0, -1, 293.15, 1.04, 0.01},
    {11777, "Rilsan BECNO TL", RHO, 0, -1, 293.15, 1.03, 0.01},
    {11777, "Rilsan BECNO TL", E, 0, 0, 293.15, 1.45, 0.06},
    {11777, "Rilsan BECNO TL", YS, 0, -1, 296, 39, 0.08},
    {11777, "Rilsan BECNO TL", YS, 0, -1, 243.15, 64, 0.08},
    {2082, "Rilsan BESN TL", RHO, 0, -1, 293.15, 1.03, 0.01},
    {11781, "Rilsan BESNO P40 TL", RHO, 0, -1, 293.15, 1.04, 0.01},
    {11782, "Rilsan BESNO TL", E, 0, 0, 293.15, 1.3, 0.06},
    {11782, "Rilsan BESNO TL", RHO, 0, -1, 293.15, 1.03, 0.015},
    {11786, "Rilsan BMN Black TLD", E, 0, 0, 293.15, 1.45, 0.06},
    {11786, "Rilsan BMN Black TLD", RHO, 0, -1, 293.15, 1.03, 0.015},
    {11794, "Rilsan BZM 30 0 TL", RHO, 0, -1, 293.15, 1.24, 0.02},
    {11794, "Rilsan BZM 30 0 TL", UTS, 0, -1, 296.15, 120, 0.12},
    {2088, "Rilsan MA 4411", G, 0, 0, 296, 0.46, 0.1},
    {2088, "Rilsan MA 4411", G, 0, 0, 233, 1.2, 0.1},
    {2088, "Rilsan MA 4411", G, 0, 0, 373, 0.135, 0.12},
    {2090, "Rilsan MB 3504 HP", G, 0, 0, 296, 0.46, 0.1},
    {2091, "Rilsan MB 3750", G, 0, 0, 296, 0.46, 0.1},
    {2091, "Rilsan MB 3750", RHO, 0, -1, 293.15, 1.04, 0.01},
    {11797, "Rilsan MB 3610 NAT", RHO, 0, -1, 293.15, 1.03, 0.015},
    {12866, "Strator C-4", RHO, 0, 0, 293.15, 1.46, 0.04},
    {12866, "Strator C-4", E, 0, 0, 296.15, 13, 0.06},
    {12866, "Strator C-4", E, 0, 0, 393.16, 8.5, 0.1},
    {12866, "Strator C-4", UTS, 0, 0, 296.15, 235, 0.08},
    {12866, "Strator C-4", MTE, 0, 0, 330, 2.0e-5, 0.2},
    {12867, "Strator C-5", RHO, 0, 0, 293.15, 1.57, 0.03},
    {12867, "Strator C-5", E, 0, 0, 296.15, 16, 0.06},
    {12867, "Strator C-5", UTS, 0, 0, 296.15, 250, 0.06},
    {11484, "TECHNOMELT PA 633 (e)", DK, 0, 0, 1e6, 3.5, 0.12},
    {11086, "TECHNOMELT PA 6208 N", RHO, 0, -1, 293.15, 0.98, 0.03},
    {9423, "TECHNYL A218 V30 Natural", RHO, 0, -1, 293.15, 1.36, 0.02},
    {9423, "TECHNYL A218 V30 Natural", E, 0, -1, 293.15, 10, 0.06},
    {9423, "TECHNYL A218 V30 Natural", UTS, 0, -1, 293.15, 190, 0.06},
    {12869, "Tribocomp PA66 AF15 TS0", RHO, 0, -1, 293.15, 1.225, 0.03},
    {12869, "Tribocomp PA66 AF15 TS0", E, 0, -1, 296.15, 3.75, 0.08},
    {12870, "Tribocomp PA66 GF40 TS5", E, 0, -1, 296.15, 13, 0.1},
    {12871, "Tribocomp PA66 LGF30 PTFE12 N6", RHO, 0, -1, 293.15, 1.46, 0.02},
    {12872, "Tribocomp PA66 LGF30 PTFE15 MoS0.5", RHO, 0, -1, 293.15, 1.5, 0.03},
    {12875, "Tribocomp PA66 LGF35 S9 MoS2", RHO, 0, -1, 293.15, 1.425, 0.03},
    {12875, "Tribocomp PA66 LGF35 S9 MoS2", E, 0, -1, 296.15, 12.5, 0.06},
    {3064, "Ultramid A3EG5", RHO, 0, -1, 293, 1.32, 0.02},
    {3064, "Ultramid A3EG5", E, 0, 0, 293.15, 8.5, 0.06},
    {3064, "Ultramid A3EG5", UTS, 0, 0, 293.15, 175, 0.05},
    {3064, "Ultramid A3EG5", MTE, 0, 0, 310, 2.75e-5, 0.15},
    {3051, "Ultramid A3EG6", RHO, 0, -1, 293, 1.36, 0.02},
    {3051, "Ultramid A3EG6", E, 0, 0, 293.15, 10, 0.06},
    {3051, "Ultramid A3EG6", UTS, 0, 0, 293.15, 190, 0.06},
    {3051, "Ultramid A3EG6", G, 0, -1, 296.15, 3.0, 0.08},
    {3051, "Ultramid A3EG6", G, 0, -1, 373.15, 2.1, 0.1},
    {3051, "Ultramid A3EG6", SV, 0, -1, 573.15, 0.855, 0.02},
    {3062, "Ultramid A3EG7", RHO, 0, -1, 293, 1.41, 0.02},
    {3062, "Ultramid A3EG7", E, 0, 0, 293.15, 11.5, 0.06},
    {3062, "Ultramid A3EG7", UTS, 0, 0, 293.15, 207, 0.06},
    {3048, "Ultramid A3EG10", RHO, 0, -1, 293, 1.565, 0.02},
    {3048, "Ultramid A3EG10", E, 0, -1, 296.15, 16.5, 0.06},
    {3048, "Ultramid A3EG10", E, 0, -1, 373.15, 11.5, 0.1},
    {3048, "Ultramid A3EG10", UTS, 0, 0, 293.15, 250, 0.06},
    {3048, "Ultramid A3EG10", G, 0, -1, 296.15, 4.5, 0.08},
    {3048, "Ultramid A3EG10", MTE, 0, 0, 310, 1.7e-5, 0.15},
    {3048, "Ultramid A3EG10", SV, 0, -1, 573.15, 0.725, 0.03},
    {3065, "Ultramid A3HG5", RHO, 0, -1, 293, 1.32, 0.02},
    {3065, "Ultramid A3HG5", E, 0, 0, 293.15, 8.5, 0.06},
    {3065, "Ultramid A3HG5", UTS, 0, 0, 293.15, 175, 0.05},
    {3065, "Ultramid A3HG5", FM, 0, 0, 296.15, 7.3, 0.06},
    {3065, "Ultramid A3HG5", FM, 0, 0, 373.15, 4.0, 0.1},
    {11809, "Ultramid A3HG6 HR", RHO, 0, -1, 293, 1.36, 0.02},
    {11809, "Ultramid A3HG6 HR", E, 0, 0, 293.15, 10, 0.06},
    {11809, "Ultramid A3HG6 HR", UTS, 0, 0, 293.15, 190, 0.06},
    {11810, "Ultramid A3HG7", RHO, 0, -1, 293, 1.41, 0.02},
    {11810, "Ultramid A3HG7", E, 0, 0, 293.15, 11.5, 0.06},
    {11810, "Ultramid A3HG7", UTS, 0, 0, 293.15, 207, 0.06},
    {11810, "Ultramid A3HG7", FM, 0, 0, 293.15, 10.5, 0.06},
    {11811, "Ultramid A3WG7 HRX", RHO, 0, -1, 293, 1.41, 0.02},
    {11811, "Ultramid A3WG7 HRX", E, 0, 0, 293.15, 11.5, 0.06},
    {11811, "Ultramid A3WG7 HRX", YS, 0, 0, 293.15, 207, 0.06},
    {11811, "Ultramid A3WG7 HRX", MTE, 0, 0, 330, 2.2e-5, 0.15},
    {3049, "Ultramid A3K", RHO, 0, -1, 293, 1.135, 0.01},
    {3049, "Ultramid A3K", E, 0, -1, 296.15, 3.0, 0.06},
    {3049, "Ultramid A3K", E, 0, -1, 373.15, 1.0, 0.15},
    {3049, "Ultramid A3K", YS, 0, 0, 293.15, 82, 0.05},
    {3049, "Ultramid A3K", G, 0, -1, 296.15, 1.25, 0.12},
    {3049, "Ultramid A3K", MTE, 0, 0, 310, 9e-5, 0.12},
    {3049, "Ultramid A3K", ETA, 1, 0, 100, 150, 0.2},
    {3049, "Ultramid A3K", SV, 0, -1, 553.15, 1.03, 0.02},
    {3049, "Ultramid A3K", CS, 0, 0, 10, 8, 0.05},
    {11834, "Ultramid A3U30", RHO, 0, -1, 293, 1.18, 0.01},
    {11834, "Ultramid A3U30", E, 0, 0, 293.15, 3.65, 0.05},
    {11844, "Ultramid A3U41 G5 SI", E, 0, 0, 293.15, 10, 0.06},
    {11838, "Ultramid A3U42G6", E, 0, 0, 293.15, 10.5, 0.06},
    {11838, "Ultramid A3U42G6", UTS, 0, 0, 293.15, 145, 0.05},
    {11837, "Ultramid A3UG5", E, 0, 0, 293.15, 10, 0.06},
    {11806, "Ultramid A3W", RHO, 0, -1, 293, 1.135, 0.01},
    {11806, "Ultramid A3W", E, 0, 0, 293.15, 3.0, 0.06},
    {11806, "Ultramid A3W", YS, 0, 0, 293.15, 82, 0.05},
    {3050, "Ultramid A3WG3", RHO, 0, -1, 293, 1.23, 0.02},
    {3050, "Ultramid A3WG3", E, 0, 0, 293.15, 6, 0.08},
    {3050, "Ultramid A3WG3", UTS, 0, 0, 293.15, 130, 0.08},
    {3050, "Ultramid A3WG3", G, 0, -1, 293, 2.2, 0.06},
    {3050, "Ultramid A3WG3", ETA, 1, 0, 100, 400, 0.2},
    {3063, "Ultramid A3WG5", RHO, 0, -1, 293, 1.32, 0.02},
    {3063, "Ultramid A3WG5", E, 0, 0, 293.15, 8.5, 0.06},
    {3076, "Ultramid A3WG6", RHO, 0, -1, 293, 1.36, 0.02},
    {3076, "Ultramid A3WG6", E, 0, 0, 293.15, 10, 0.06},
    {3076, "Ultramid A3WG6", UTS, 0, 0, 293.15, 190, 0.06},
    {3076, "Ultramid A3WG6", ETA, 1, 0, 100, 400, 0.2},
    {3061, "Ultramid A3WG7", RHO, 0, -1, 293, 1.41, 0.02},
    {3061, "Ultramid A3WG7", E, 0, 0, 293.15, 11.5, 0.06},
    {3061, "Ultramid A3WG7", UTS, 0, 0, 293.15, 207, 0.06},
    {11812, "Ultramid A3WG8", RHO, 0, -1, 293, 1.46, 0.02},
    {11812, "Ultramid A3WG8", E, 0, 0, 293.15, 13, 0.06},
    {11812, "Ultramid A3WG8", YS, 0, 0, 293.15, 230, 0.06},
    {11849, "Ultramid A3WG8 LFX", RHO, 0, -1, 293, 1.46, 0.02},
    {11849, "Ultramid A3WG8 LFX", E, 0, 0, 293.15, 13, 0.06},
    {3060, "Ultramid A3WG10", RHO, 0, -1, 293, 1.565, 0.02},
    {3060, "Ultramid A3WG10", RHO, 0, -1, 328.16, 1.56, 0.02},
    {3060, "Ultramid A3WG10", E, 0, 0, 293.15, 16.5, 0.06},
    {3060, "Ultramid A3WG10", UTS, 0, 0, 293.15, 250, 0.06},
    {3060, "Ultramid A3WG10", MTE, 0, 0, 310, 1.7e-5, 0.15},
    {11813, "Ultramid A3WGM53", RHO, 0, -1, 293, 1.48, 0.02},
    {11813, "Ultramid A3WGM53", RHO, 0, -1, 328.16, 1.475, 0.02},
    {11813, "Ultramid A3WGM53", E, 0, 0, 293.15, 11, 0.12},
    {11813, "Ultramid A3WGM53", UTS, 0, 0, 293.15, 160, 0.08},
    {11813, "Ultramid A3WGM53", MTE, 0, 0, 310, 3e-5, 0.15},
    {3066, "Ultramid A3X2G5", RHO, 0, -1, 293, 1.37, 0.02},
    {3066, "Ultramid A3X2G5", RHO, 0, -1, 328.16, 1.365, 0.02},
    {3066, "Ultramid A3X2G5", E, 0, 0, 293.15, 8.5, 0.08},
    {3066, "Ultramid A3X2G5", UTS, 0, 0, 293.15, 145, 0.06},
    {3066, "Ultramid A3X2G5", MTE, 0, 0, 310, 2.75e-5, 0.15},
    {11840, "Ultramid A3X2G7", RHO, 0, -1, 293, 1.45, 0.02},
    {11840, "Ultramid A3X2G7", E, 0, 0, 293.15, 11, 0.06},
    {11840, "Ultramid A3X2G7", MTE, 0, 0, 310, 2.1e-5, 0.15},
    {11841, "Ultramid A3X2G10", RHO, 0, -1, 293, 1.605, 0.02},
    {11841, "Ultramid A3X2G10", E, 0, 0, 293.15, 16.5, 0.06},
    {11841, "Ultramid A3X2G10", MTE, 0, 0, 310, 1.7e-5, 0.15},
    {11807, "Ultramid A3Z", RHO, 0, -1, 293, 1.07, 0.02},
    {11807, "Ultramid A3Z", E, 0, 0, 293.15, 2.0, 0.1},
    {11807, "Ultramid A3Z", YS, 0, 0, 293.15, 51, 0.08},
    {11807, "Ultramid A3Z", MTE, 0, 0, 310, 1.25e-4, 0.15},
    {11839, "Ultramid A3XZG5", RHO, 0, -1, 293, 1.32, 0.03},
    {11814, "Ultramid A3ZG6", RHO, 0, -1, 293, 1.33, 0.02},
    {11814, "Ultramid A3ZG6", RHO, 0, -1, 328.16, 1.325, 0.02},
    {11814, "Ultramid A3ZG6", E, 0, 0, 293.15, 8.5, 0.08},
    {11814, "Ultramid A3ZG6", UTS, 0, 0, 293.15, 140, 0.08},
    {11814, "Ultramid A3ZG6", MTE, 0, 0, 310, 2.5e-5, 0.15},
    {11808, "Ultramid A4H", RHO, 0, -1, 293, 1.135, 0.01},
    {11808, "Ultramid A4H", RHO, 0, -1, 328.16, 1.12, 0.02},
    {11808, "Ultramid A4H", E, 0, 0, 293.15, 3.05, 0.06},
    {11808, "Ultramid A4H", MTE, 0, 0, 310, 9e-5, 0.12},
    {3073, "Ultramid B3", RHO, 0, -1, 293.15, 1.13, 0.01},
    {3057, "Ultramid B3EG3", RHO, 0, -1, 293, 1.23, 0.02},
    {3057, "Ultramid B3EG3", E, 0, 0, 293.15, 5.75, 0.06},
    {3057, "Ultramid B3EG3", UTS, 0, 0, 293.15, 128, 0.06},
    {3057, "Ultramid B3EG3", MTE, 0, 0, 310, 3.5e-5, 0.15},
    {11816, "Ultramid B3EG5", RHO, 0, -1, 293, 1.32, 0.02},
    {11816, "Ultramid B3EG5", E, 0, 0, 293.15, 8, 0.08},
    {11816, "Ultramid B3EG5", UTS, 0, 0, 293.15, 158, 0.06},
    {11816, "Ultramid B3EG5", MTE, 0, 0, 310, 2.75e-5, 0.15},
    {3055, "Ultramid B3EG6", RHO, 0, -1, 293, 1.36, 0.02},
    {3055, "Ultramid B3EG6", RHO, 0, -1, 328.16, 1.355, 0.02},
    {3055, "Ultramid B3EG6", E, 0, 0, 293.15, 9.75, 0.06},
    {3055, "Ultramid B3EG6", UTS, 0, 0, 293.15, 185, 0.05},
    {3055, "Ultramid B3EG6", MTE, 0, 0, 310, 2.25e-5, 0.15},
    {3055, "Ultramid B3EG6", SV, 0, -1, 573.15, 0.855, 0.02},
    {11819, "Ultramid B3G8", RHO, 0, -1, 293, 1.46, 0.03},
    {11819, "Ultramid B3G8", E, 0, 0, 293.15, 13, 0.06},
    {11819, "Ultramid B3G8", UTS, 0, 0, 293.15, 205, 0.05},
    {11819, "Ultramid B3G8", MTE, 0, 0, 310, 1.7e-5, 0.15},
    {11825, "Ultramid B3GK24", RHO, 0, -1, 293, 1.35, 0.02},
    {11825, "Ultramid B3GK24", E, 0, 0, 293.15, 6, 0.1},
    {11825, "Ultramid B3GK24", UTS, 0, 0, 293.15, 110, 0.1},
    {11824, "Ultramid B3GM35", RHO, 0, -1, 293, 1.48, 0.02},
    {11824, "Ultramid B3GM35", E, 0, 0, 293.15, 8.25, 0.06},
    {3052, "Ultramid B3K", RHO, 0, -1, 293.15, 1.13, 0.01},
    {3052, "Ultramid B3K", E, 0, 0, 293.15, 3.0, 0.06},
    {3052, "Ultramid B3K", YS, 0, 0, 293.15, 82, 0.05},
    {3052, "Ultramid B3K", G, 0, -1, 296.15, 1.05, 0.15},
    {11815, "Ultramid B3L", RHO, 0, -1, 293, 1.09, 0.02},
    {3053, "Ultramid B3M6", RHO, 0, -1, 293, 1.37, 0.02},
    {3053, "Ultramid B3M6", RHO, 0, -1, 328.16, 1.365, 0.02},
    {3053, "Ultramid B3M6", E, 0, 0, 293.15, 4.75, 0.08},
    {3296, "Ultramid B3S", RHO, 0, -1, 293, 1.13, 0.01},
    {3296, "Ultramid B3S", RHO, 0, -1, 328.16, 1.12, 0.02},
    {3296, "Ultramid B3S", E, 0, 0, 293.15, 3.35, 0.06},
    {3296, "Ultramid B3S", YS, 0, 0, 293.15, 87, 0.05},
    {3296, "Ultramid B3S", MTE, 0, 0, 310, 9e-5, 0.15},
    {11843, "Ultramid B3U30G6", RHO, 0, -1, 293, 1.44, 0.03},
    {11842, "Ultramid B3UG4", RHO, 0, -1, 293, 1.31, 0.03},
    {11845, "Ultramid B3UGM210", RHO, 0, -1, 293, 1.675, 0.03},
    {3058, "Ultramid B3WG5", RHO, 0, -1, 293, 1.32, 0.02},
    {3058, "Ultramid B3WG5", E, 0, 0, 293.15, 8, 0.08},
    {3058, "Ultramid B3WG5", UTS, 0, 0, 293.15, 158, 0.06},
    {3058, "Ultramid B3WG5", MTE, 0, 0, 310, 2.75e-5, 0.15},
    {3056, "Ultramid B3WG6", RHO, 0, -1, 293, 1.36, 0.02},
    {3056, "Ultramid B3WG6", RHO, 0, -1, 328.16, 1.355, 0.02},
    {3056, "Ultramid B3WG6", E, 0, 0, 293.15, 9.75, 0.06},
    {3056, "Ultramid B3WG6", UTS, 0, 0, 293.15, 185, 0.05},
    {3056, "Ultramid B3WG6", MTE, 0, 0, 310, 2.25e-5, 0.15},
    {3077, "Ultramid B3WG6 high speed", RHO, 0, -1, 293, 1.36, 0.02},
    {3077, "Ultramid B3WG6 high speed", E, 0, 0, 293.15, 9.75, 0.06},
    {11817, "Ultramid B3WG7", RHO, 0, -1, 293, 1.41, 0.02},
    {11817, "Ultramid B3WG7", E, 0, 0, 293.15, 11, 0.06},
    {11817, "Ultramid B3WG7", UTS, 0, 0, 293.15, 195, 0.05},
    {11817, "Ultramid B3WG7", MTE, 0, 0, 310, 2e-5, 0.15},
    {11818, "Ultramid B3WG10", RHO, 0, -1, 293, 1.56, 0.02},
    {11818, "Ultramid B3WG10", RHO, 0, -1, 328.16, 1.555, 0.02},
    {11818, "Ultramid B3WG10", E, 0, 0, 293.15, 16.5, 0.06},
    {11818, "Ultramid B3WG10", UTS, 0, 0, 293.15, 228, 0.05},
    {11818, "Ultramid B3WG10", MTE, 0, 0, 310, 1.5e-5, 0.15},
    {3317, "Ultramid B3WG12 HSP", RHO, 0, -1, 293, 1.715, 0.02},
    {3317, "Ultramid B3WG12 HSP", E, 0, -1, 296.15, 21, 0.06},
    {3317, "Ultramid B3WG12 HSP", UTS, 0, 0, 293.15, 250, 0.05},
    {3059, "Ultramid B3WGM24", RHO, 0, -1, 293, 1.37, 0.02},
    {11823, "Ultramid B3WGM24 HP", RHO, 0, -1, 293, 1.37, 0.02},
    {11820, "Ultramid B3ZG3", RHO, 0, -1, 293, 1.22, 0.02},
    {11820, "Ultramid B3ZG3", E, 0, 0, 293.15, 5.5, 0.1},
    {11821, "Ultramid B3ZG6", RHO, 0, -1, 293, 1.33, 0.02},
    {11821, "Ultramid B3ZG6", RHO, 0, -1, 328.16, 1.325, 0.02},
    {11821, "Ultramid B3ZG6", E, 0, 0, 293.15, 9, 0.06},
    {11821, "Ultramid B3ZG6", UTS, 0, 0, 293.15, 150, 0.07},
    {11822, "Ultramid B3ZG8", RHO, 0, -1, 293, 1.405, 0.02},
    {11822, "Ultramid B3ZG8", E, 0, 0, 293.15, 11.5, 0.06},
    {3074, "Ultramid B35", RHO, 0, -1, 293.15, 1.13, 0.01},
    {3054, "Ultramid B35EG3", RHO, 0, -1, 293, 1.23, 0.02},
    {3054, "Ultramid B35EG3", RHO, 0, -1, 328.16, 1.225, 0.02},
    {3054, "Ultramid B35EG3", E, 0, 0, 293.15, 5.75, 0.06},
    {3054, "Ultramid B35EG3", UTS, 0, 0, 293.15, 128, 0.06},
    {3054, "Ultramid B35EG3", MTE, 0, 0, 310, 3.5e-5, 0.15},
    {11847, "Ultramid B35WZ4", RHO, 0, -1, 293, 1.085, 0.02},
    {3075, "Ultramid B4", RHO, 0, -1, 293.15, 1.13, 0.01},
    {11835, "Ultramid C3U", RHO, 0, -1, 293, 1.18, 0.02},
    {11835, "Ultramid C3U", E, 0, 0, 293.15, 3.65, 0.06},
    {11826, "Ultramid D3EG10 FC Aqua", RHO, 0, -1, 293.15, 1.565, 0.02},
    {11826, "Ultramid D3EG10 FC Aqua", E, 0, 0, 293.15, 16.5, 0.06},
    {11826, "Ultramid D3EG10 FC Aqua", UTS, 0, 0, 293.15, 250, 0.06},
    {3350, "Ultramid Endure D3G7", RHO, 0, -1, 293, 1.41, 0.02},
    {3350, "Ultramid Endure D3G7", RHO, 0, -1, 328.16, 1.405, 0.02},
    {3350, "Ultramid Endure D3G7", E, 0, 0, 296.15, 11.5, 0.06},
    {3350, "Ultramid Endure D3G7", UTS, 0, 0, 293.15, 207, 0.06},
    {3350, "Ultramid Endure D3G7", MTE, 0, 0, 310, 2.2e-5, 0.15},
    {11827, "Ultramid S3K Balance", RHO, 0, -1, 293, 1.075, 0.01},
    {11827, "Ultramid S3K Balance", E, 0, 0, 293.15, 2.25, 0.1},
    {11827, "Ultramid S3K Balance", YS, 0, 0, 293.15, 60, 0.1},
    {11827, "Ultramid S3K Balance", MTE, 0, 0, 310, 1.1e-4, 0.15},
    {11828, "Ultramid S3WG6 Balance reinforced", RHO, 0, -1, 293, 1.32, 0.02},
    {11828, "Ultramid S3WG6 Balance reinforced", E, 0, 0, 293.15, 8.5, 0.06},
    {11848, "Ultramid T KR 4340 G6", RHO, 0, -1, 293, 1.455, 0.02},
    {11829, "Ultramid T KR 4350 unreinforced", RHO, 0, -1, 293, 1.17, 0.02},
    {11831, "Ultramid T KR 4355 G7 reinforced", RHO, 0, -1, 293, 1.45, 0.02},
    {11831, "Ultramid T KR 4355 G7 reinforced", RHO, 0, -1, 328.16, 1.445, 0.02},
    {11831, "Ultramid T KR 4355 G7 reinforced", E, 0, 0, 293.15, 12, 0.06},
    {11831, "Ultramid T KR 4355 G7 reinforced", YS, 0, 0, 293.15, 210, 0.06},
    {11831, "Ultramid T KR 4355 G7 reinforced", MTE, 0, 0, 310, 1.75e-5, 0.15},
    {11832, "Ultramid T KR 4355 G10 reinforced", RHO, 0, -1, 293, 1.625, 0.02},
    {11832, "Ultramid T KR 4355 G10 reinforced", E, 0, 0, 293.15, 17.25, 0.06},
    {11832, "Ultramid T KR 4355 G10 reinforced", YS, 0, 0, 293.15, 240, 0.06},
    {11833, "Ultramid T KR 4357 G6 reinforced", RHO, 0, -1, 293, 1.38, 0.02},
    {11833, "Ultramid T KR 4357 G6 reinforced", E, 0, 0, 293.15, 9.5, 0.06},
    {11846, "Ultramid T KR 4365 G5", RHO, 0, -1, 293, 1.38, 0.02},
    {11846, "Ultramid T KR 4365 G5", RHO, 0, -1, 335, 1.375, 0.02},
    {11846, "Ultramid T KR 4365 G5", E, 0, 0, 293.15, 8.25, 0.06},
    {11846, "Ultramid T KR 4365 G5", UTS, 0, 0, 293.15, 150, 0.06},
    {15594, "UltiMaker PA transparent 1647", RHO, 0, 0, 293, 1.11, 0.03},
    {15594, "UltiMaker PA transparent 1647", MTE, 0, 3, 310, 1.1e-4, 0.15},
    {11879, "Vespel CP-0301", RHO, 0, -1, 293, 1.55, 0.03},
    {11879, "Vespel CP-0301", RHO, 0, -1, 573.16, 1.525, 0.03},
    {11879, "Vespel CP-0301", K, 0, -1, 293.15, 0.0035, 0.2},
    {11883, "Vespel CP-0644", RHO, 0, -1, 293, 1.52, 0.03},
    {11883, "Vespel CP-0644", MTE, 0, 1, 400, 3e-6, 0.5},
    {11881, "Vespel CP-0648", RHO, 0, -1, 293, 1.52, 0.03},
    {11881, "Vespel CP-0648", MTE, 0, 1, 400, 3e-6, 0.5},
    {11882, "Vespel CP-0650", RHO, 0, -1, 293, 1.52, 0.03},
    {11882, "Vespel CP-0650", MTE, 0, 1, 400, 3e-6, 0.5},
    {11880, "Vespel CP-0801", RHO, 0, -1, 293.15, 1.83, 0.03},
    {11880, "Vespel CP-0801", E, 0, -1, 296.15, 16, 0.07},
    {11880, "Vespel CP-0801", NU, 0, -1, 293.15, 0.3, 0.05},
    {11886, "Vespel SF-0920", K, 0, 0, 293.15, 0.0004, 0.15},
    {11886, "Vespel SF-0920", UTS, 0, 0, 293.15, 0.425, 0.15},
    {11892, "Vespel SCP-5000", RHO, 0, 0, 293, 1.44, 0.03},
    {11892, "Vespel SCP-5000", E, 0, 0, 296.15, 3.25, 0.25},
    {11892, "Vespel SCP-5000", E, 0, 0, 533.16, 2.0, 0.25},
    {11892, "Vespel SCP-5000", MTE, 0, 0, 400, 5e-5, 0.15},
    {11892, "Vespel SCP-5000", DK, 0, 0, 1e6, 3.45, 0.06},
    {11901, "Vespel SCP-5050", RHO, 0, 0, 293, 1.65, 0.03},
    {11891, "Vespel SCP-50094", RHO, 0, 1, 293.15, 1.51, 0.02},
    {11891, "Vespel SCP-50094", RHO, 0, 0, 293, 1.42, 0.03},
    {11889, "Vespel SMP-40025", RHO, 0, -1, 293, 1.40, 0.03},
    {11889, "Vespel SMP-40025", MTE, 0, 0, 400, 5.5e-5, 0.2},
    {11890, "Vespel SMR-0454", RHO, 0, 0, 293.15, 1.53, 0.03},
    {11890, "Vespel SMR-0454", RHO, 0, 1, 293.15, 1.53, 0.03},
    {11890, "Vespel SMR-0454", E, 0, 0, 293.15, 12.5, 0.1},
    {2098, "Vespel SP-1", RHO, 0, 0, 293, 1.43, 0.01},
    {2098, "Vespel SP-1", RHO, 0, 1, 293.15, 1.34, 0.02},
    {2098, "Vespel SP-1", E, 0, 0, 296.15, 3.0, 0.08},
    {2098, "Vespel SP-1", UTS, 0, 0, 296.15, 86, 0.03},
    {2098, "Vespel SP-1", UTS, 0, 0, 533.16, 41, 0.05},
    {2098, "Vespel SP-1", FM, 0, 0, 296.15, 3.1, 0.03},
    {2098, "Vespel SP-1", FM, 0, 0, 533.16, 1.7, 0.06},
    {2098, "Vespel SP-1", NU, 0, -1, 293.15, 0.41, 0.03},
    {2098, "Vespel SP-1", K, 0, 0, 293.15, 0.0035, 0.05},
    {2098, "Vespel SP-1", CP, 0, 0, 293.15, 1.13 / 4.184, 0.02},
    {2098, "Vespel SP-1", MTE, 0, 0, 573.16, 5.4e-5, 0.1},
    {2098, "Vespel SP-1", DK, 0, 0, 1e6, 3.55, 0.03},
    {2099, "Vespel SP-21", RHO, 0, 0, 293, 1.51, 0.01},
    {2099, "Vespel SP-21", E, 1, 0, 293.15, 2.9, 0.03},
    {2099, "Vespel SP-21", UTS, 0, 0, 296.15, 65.5, 0.03},
    {2099, "Vespel SP-21", UTS, 0, 0, 533.16, 38, 0.05},
    {2099, "Vespel SP-21", FM, 0, 0, 296.15, 3.8, 0.03},
    {2099, "Vespel SP-21", FM, 0, 0, 533.16, 2.07, 0.05},
    {2099, "Vespel SP-21", FS, 0, 0, 296.15, 110, 0.03},
    {2099, "Vespel SP-21", K, 0, 0, 293.15, 0.0087, 0.05},
    {2099, "Vespel SP-21", MTE, 0, 0, 573.16, 4.9e-5, 0.15},
    {2100, "Vespel SP-22", RHO, 0, 0, 293, 1.65, 0.01},
    {2100, "Vespel SP-22", RHO, 0, 1, 293, 1.65 * 0.945, 0.02},
    {2100, "Vespel SP-22", E, 1, 0, 293.15, 3.27, 0.03},
    {2100, "Vespel SP-22", UTS, 0, 0, 296.15, 51.7, 0.03},
    {2100, "Vespel SP-22", UTS, 0, 0, 533.16, 26.2, 0.05},
    {2100, "Vespel SP-22", FM, 0, 0, 296.15, 4.83, 0.03},
    {2100, "Vespel SP-22", FM, 0, 0, 533.16, 2.76, 0.05},
    {2100, "Vespel SP-22", FS, 0, 0, 296.15, 89.6, 0.03},
    {2100, "Vespel SP-22", K, 0, 0, 293.15, 0.0173, 0.05},
    {2100, "Vespel SP-22", MTE, 0, 0, 573.16, 3.8e-5, 0.1},
    {11878, "Vespel SP-202", RHO, 0, -1, 293, 1.5, 0.03},
    {11878, "Vespel SP-202", UTS, 0, 0, 296.15, 59, 0.15},
    {11878, "Vespel SP-202", UTS, 0, 1, 296.15, 59, 0.15},
    {11878, "Vespel SP-202", E, 0, 1, 296.15, 4.3, 0.15},
    {11878, "Vespel SP-202", FM, 0, 1, 296.15, 4.3, 0.15},
    {11878, "Vespel SP-202", FS, 0, 1, 296.15, 100, 0.15},
    {2101, "Vespel SP-211", RHO, 0, 0, 293, 1.55, 0.01},
    {2101, "Vespel SP-211", E, 1, 0, 293.15, 2.07, 0.03},
    {2101, "Vespel SP-211", UTS, 0, 0, 296.15, 44.8, 0.03},
    {2101, "Vespel SP-211", UTS, 0, 0, 533.16, 24.1, 0.05},
    {2101, "Vespel SP-211", FM, 0, 0, 296.15, 3.1, 0.05},
    {2101, "Vespel SP-211", FS, 0, 0, 296.15, 68.9, 0.05},
    {2101, "Vespel SP-211", K, 0, 0, 293.15, 0.0076, 0.05},
    {2101, "Vespel SP-211", MTE, 0, 0, 573.16, 5.4e-5, 0.1},
    {9397, "Vespel SP-3", RHO, 0, 0, 293, 1.60, 0.01},
    {9397, "Vespel SP-3", E, 0, 0, 293.15, 2.41, 0.03},
    {9397, "Vespel SP-3", K, 0, 0, 293.15, 0.0047, 0.05},
    {9397, "Vespel SP-3", MTE, 0, 0, 400, 5.2e-5, 0.05},
    {9399, "Vespel ST-2010", RHO, 0, 0, 293, 1.38, 0.02},
    {9399, "Vespel ST-2010", E, 0, 0, 293.15, 2.8, 0.08},
    {9399, "Vespel ST-2010", UTS, 0, -1, 296.15, 65, 0.08},
    {9399, "Vespel ST-2010", UTS, 0, -1, 573.16, 33, 0.1},
    {9412, "Vespel ST-2030", RHO, 0, 0, 293, 1.49, 0.03},
    {9412, "Vespel ST-2030", UTS, 0, -1, 296.15, 55, 0.1},
    {9400, "Vespel TP-8054", RHO, 0, -1, 293.15, 1.33, 0.02},
    {9400, "Vespel TP-8054", E, 0, -1, 296.15, 3.15, 0.06},
    {9400, "Vespel TP-8054", UTS, 0, -1, 296.15, 88, 0.06},
    {9400, "Vespel TP-8054", UTS, 0, -1, 423.16, 55, 0.1},
    {9400, "Vespel TP-8054", FM, 0, -1, 296.15, 3.05, 0.06},
    {9400, "Vespel TP-8054", K, 0, -1, 293.15, 0.00175, 0.05},
    {9400, "Vespel TP-8054", CP, 0, -1, 293.15, 1.05 / 4.184, 0.06},
    {9400, "Vespel TP-8054", DK, 0, 0, 1e6, 3.05, 0.06},
    {9400, "Vespel TP-8054", G, 0, -1, 293.15, 1.15, 0.06},
    {9403, "Vespel TP-8130", RHO, 0, -1, 293.15, 1.43, 0.02},
    {9403, "Vespel TP-8130", E, 0, -1, 296.15, 22, 0.1},
    {9403, "Vespel TP-8130", UTS, 0, -1, 296.15, 215, 0.08},
    {9403, "Vespel TP-8130", FM, 0, -1, 296.15, 19.5, 0.08},
    {9402, "Vespel TP-8212", RHO, 0, -1, 293.15, 1.565, 0.02},
    {9402, "Vespel TP-8212", E, 0, -1, 296.15, 10.2, 0.07},
    {9402, "Vespel TP-8212", UTS, 0, -1, 296.15, 145, 0.05},
    {9402, "Vespel TP-8212", K, 0, -1, 293.15, 0.0034, 0.1},
    {9404, "Vespel TP-8311", RHO, 0, -1, 293.15, 1.35, 0.03},
    {9404, "Vespel TP-8311", E, 0, -1, 296.15, 11.5, 0.12},
    {9404, "Vespel TP-8311", UTS, 0, -1, 296.15, 160, 0.08},
    {9401, "Vespel TP-8395", RHO, 0, -1, 293.15, 1.38, 0.02},
    {9401, "Vespel TP-8395", E, 0, -1, 296.15, 2.6, 0.12},
    {9401, "Vespel TP-8395", UTS, 0, -1, 296.15, 62, 0.12},
    {9405, "Vespel TP-8549", RHO, 0, -1, 293.15, 1.43, 0.02},
    {9405, "Vespel TP-8549", E, 0, -1, 296.15, 22, 0.1},
    {9405, "Vespel TP-8549", UTS, 0, -1, 296.15, 215, 0.08},
    {9406, "Vespel TP-8792", RHO, 0, -1, 293.15, 1.465, 0.02},
    {9406, "Vespel TP-8792", E, 0, -1, 296.15, 15, 0.07},
    {9406, "Vespel TP-8792", UTS, 0, -1, 296.15, 170, 0.07},
    {9406, "Vespel TP-8792", FM, 0, -1, 296.15, 13.75, 0.06},
    {12901, "Xencor HPPA LGF-4050", RHO, 0, -1, 293.15, 1.565, 0.02},
    {12901, "Xencor HPPA LGF-4050", E, 0, 0, 293.15, 16.25, 0.1},
    {12901, "Xencor HPPA LGF-4050", UTS, 0, 0, 293.15, 250, 0.1},
    {12902, "Xencor HPPA LGF-4060", RHO, 0, -1, 293.15, 1.705, 0.02},
    {12902, "Xencor HPPA LGF-4060", E, 0, 0, 296.15, 21, 0.1},
    {12903, "Xencor PA66 LCF-2030", RHO, 0, -1, 293.15, 1.285, 0.02},
    {12903, "Xencor PA66 LCF-2030", E, 0, -1, 293.15, 24, 0.1},
    {12904, "Xencor PA66 LGF-2040", E, 0, 0, 296.15, 13, 0.05},
    {12904, "Xencor PA66 LGF-2040", E, 0, 0, 393.15, 8.5, 0.08},
    {12904, "Xencor PA66 LGF-2040", UTS, 0, 0, 296.15, 235, 0.07},
    {12904, "Xencor PA66 LGF-2040", MTE, 0, 0, 330, 2e-5, 0.2},
    {11854, "Zytel 42A", RHO, 0, -1, 293.15, 1.14, 0.01},
    {11854, "Zytel 42A", E, 0, 0, 293.15, 3.05, 0.06},
    {11854, "Zytel 42A", YS, 0, 0, 293.15, 82.5, 0.05},
    {11854, "Zytel 42A", FM, 0, 1, 296.15, 1.2, 0.1},
    {11854, "Zytel 42A", MTE, 0, 0, 310, 9e-5, 0.15},
    {11854, "Zytel 42A", CP, 0, 0, 293.15, 1.65 / 4.184, 0.05},
    {11854, "Zytel 42A", K, 0, 0, 293.15, 0.0024, 0.1},
    {11854, "Zytel 42A", DK, 0, 0, 1e6, 3.5, 0.05},
    {1998, "Zytel 101", RHO, 0, -1, 293.15, 1.14, 0.01},
    {1998, "Zytel 101", E, 0, -1, 293.15, 3.05, 0.06},
    {1998, "Zytel 101", E, 1, -1, 293.15, 1.3, 0.1},
    {1998, "Zytel 101", YS, 0, -1, 296.15, 82.5, 0.05},
    {1998, "Zytel 101", UTS, 0, -1, 296.15, 83, 0.05},
    {1998, "Zytel 101", FM, 1, -1, 296.15, 1.2, 0.1},
    {1998, "Zytel 101", CP, 0, 0, 300, 1.50 / 4.184, 0.05},
    {1998, "Zytel 101", CP, 1, -1, 560, 2.70 / 4.184, 0.05},
    {1998, "Zytel 101", SV, 0, -1, 300, 0.877, 0.01},
    {1998, "Zytel 101", SV, 0, -1, 563, 1.04, 0.02},
    {1998, "Zytel 101", MTE, 0, -1, 310, 9e-5, 0.15},
    {1998, "Zytel 101", K, 0, -1, 293.15, 0.0024, 0.1},
    {9812, "Zytel 101F", RHO, 0, -1, 293.15, 1.14, 0.01},
    {9812, "Zytel 101F", FM, 0, 0, 293.15, 2.8, 0.06},
    {1999, "Zytel 101L", RHO, 0, 0, 293, 1.14, 0.01},
    {1999, "Zytel 101L", E, 0, -1, 293.15, 3.05, 0.06},
    {1999, "Zytel 101L", YS, 0, -1, 296.15, 82.5, 0.05},
    {1999, "Zytel 101L", K, 0, 0, 293.15, 0.0024, 0.1},
    {1999, "Zytel 101L", CP, 0, 0, 293.15, 1.65 / 4.184, 0.05},
    {1999, "Zytel 101L", MTE, 0, 2, 310, 9e-5, 0.2},
    {1999, "Zytel 101L", DK, 0, 0, 1e6, 3.5, 0.05},
    {2000, "Zytel 103HSL", YS, 0, 0, 293.15, 82.5, 0.05},
    {2000, "Zytel 103HSL", E, 0, 0, 293.15, 3.05, 0.06},
    {2000, "Zytel 103HSL", FM, 0, 0, 293.15, 2.8, 0.06},
    {2000, "Zytel 103HSL", RHO, 0, 0, 293, 1.14, 0.01},
    {2001, "Zytel 105 BK010A", RHO, 0, -1, 293.15, 1.14, 0.01},
    {2001, "Zytel 105 BK010A", E, 0, 0, 293.15, 3.05, 0.06},
    {2001, "Zytel 105 BK010A", FM, 0, -1, 296.15, 2.8, 0.06},
    {2001, "Zytel 105 BK010A", CP, 0, 0, 293.15, 1.65 / 4.184, 0.05},
    {2001, "Zytel 105 BK010A", DK, 0, 0, 1e6, 3.5, 0.05},
    {9813, "Zytel 105F BK010", RHO, 0, -1, 293.15, 1.14, 0.01},
    {9813, "Zytel 105F BK010", E, 0, 0, 293.15, 3.05, 0.06},
    {3067, "Zytel 151", RHO, 0, -1, 293.15, 1.065, 0.01},
    {2002, "Zytel 151L", RHO, 0, -1, 293, 1.065, 0.01},
    {2002, "Zytel 151L", E, 0, 0, 293.15, 2.2, 0.1},
    {2002, "Zytel 151L", YS, 0, 0, 293.15, 61, 0.05},
    {2002, "Zytel 151L", MTE, 0, 2, 310, 1.0e-4, 0.2},
    {2003, "Zytel 153HSL", RHO, 0, 0, 293, 1.065, 0.01},
    {2003, "Zytel 153HSL", E, 0, 0, 293.15, 2.2, 0.1},
    {2003, "Zytel 153HSL", YS, 0, 0, 293.15, 61, 0.05},
    {2003, "Zytel 153HSL", MTE, 0, 2, 310, 1.0e-4, 0.2},
    {2004, "Zytel 158", RHO, 0, -1, 293.15, 1.065, 0.01},
    {2004, "Zytel 158", E, 0, -1, 293.15, 2.2, 0.1},
    {2005, "Zytel 158L", E, 0, -1, 293.15, 2.2, 0.1},
    {2005, "Zytel 158L", UTS, 0, -1, 296.15, 61, 0.05},
    {2005, "Zytel 158L", RHO, 0, -1, 293, 1.065, 0.01},
    {2006, "Zytel 408", RHO, 0, -1, 293.15, 1.07, 0.02},
    {2006, "Zytel 408", E, 0, 0, 293.15, 2.0, 0.12},
    {2007, "Zytel 408L", RHO, 0, -1, 293, 1.07, 0.03},
    {2008, "Zytel 408HS", RHO, 0, -1, 293, 1.07, 0.03},
    {2009, "Zytel 408HSL", RHO, 0, -1, 293.15, 1.08, 0.03},
    {9409, "Zytel 70G13L", RHO, 0, -1, 293.15, 1.225, 0.01},
    {9409, "Zytel 70G13L", E, 0, 0, 293.15, 5.25, 0.06},
    {9817, "Zytel 70G20HSL", RHO, 0, -1, 293.15, 1.29, 0.01},
    {9818, "Zytel 70G25HSL", RHO, 0, -1, 293.15, 1.32, 0.01},
    {2013, "Zytel 70G30HSL", RHO, 0, -1, 293.15, 1.36, 0.01},
    {2013, "Zytel 70G30HSL", E, 0, 0, 293.15, 10, 0.05},
    {2014, "Zytel 70G33L", RHO, 0, -1, 293, 1.385, 0.01},
    {2014, "Zytel 70G33L", E, 0, -1, 293.15, 10.5, 0.05},
    {9407, "Zytel 70G33HRL", RHO, 0, -1, 293.15, 1.385, 0.01},
    {9408, "Zytel 70G33HS1L", RHO, 0, -1, 293.15, 1.385, 0.01},
    {9819, "Zytel 70G35HSL", RHO, 0, -1, 293.15, 1.41, 0.01},
    {2015, "Zytel 70G43L", RHO, 0, 0, 293, 1.49, 0.02},
    {2015, "Zytel 70G43L", E, 0, 0, 293.15, 14, 0.06},
    // The 71G grades, named nylon 6 grades, carry the melting point of
    // polyamide 66 (262 C) and the densities of toughened polyamide 66 with
    // glass: 1.17-1.20 g/cm3 at 13 % and 1.34-1.36 at 33 %, tensile strength
    // 100-110 and 140-150 MPa dry.  Polyamide 6 with 30 % glass fibre, dry:
    // 1.35-1.37 g/cm3, E 9.5-10 GPa, tensile strength 165-185 MPa.  Polyamide
    // 612 with glass fibre, dry: 33 % 1.31-1.33 g/cm3, E 8.5-9.5 GPa, flexural
    // modulus 7.8-8.6 GPa, tensile strength 160-170 MPa; 43 % 1.41-1.44 g/cm3.
    {9410, "Zytel 71G13L", RHO, 0, -1, 293.15, 1.185, 0.02},
    {9410, "Zytel 71G13L", UTS, 0, 0, 293.15, 105, 0.05},
    {9411, "Zytel 71G33L", RHO, 0, -1, 293.15, 1.35, 0.015},
    {9411, "Zytel 71G33L", UTS, 0, 0, 296.15, 145, 0.05},
    {2016, "Zytel 73G30L", RHO, 0, 0, 293, 1.36, 0.01},
    {2016, "Zytel 73G30L", E, 0, 0, 293.15, 9.75, 0.05},
    {2016, "Zytel 73G30L", UTS, 0, 0, 296.15, 175, 0.06},
    {2017, "Zytel 77G33L", RHO, 0, -1, 293, 1.32, 0.01},
    {2017, "Zytel 77G33L", E, 0, 0, 293.15, 9.0, 0.07},
    {2017, "Zytel 77G33L", FM, 0, -1, 296.15, 8.2, 0.06},
    {2017, "Zytel 77G33L", UTS, 0, 0, 296.15, 165, 0.04},
    {2018, "Zytel 77G43", RHO, 0, -1, 293.15, 1.425, 0.015},
    // Polyamide 612 with 43 % glass fibre, dry: E 12-13 GPa, tensile strength
    // 185-200 MPa.  Toughened polyamide 66 with 13 % glass: 1.18-1.21 g/cm3.
    // Unfilled polyamide 66 dry as moulded: 1.14 g/cm3, tensile strength
    // 80-85 MPa, flexural modulus 2.8-2.9 GPa at 23 C; toughened: 1.08-1.09
    // g/cm3, E 2.0-2.2 GPa, yield strength 55-61 MPa.
    {3309, "Zytel 77G43L", RHO, 0, -1, 293.15, 1.425, 0.015},
    {3309, "Zytel 77G43L", E, 0, 0, 293.15, 12.5, 0.06},
    {3309, "Zytel 77G43L", UTS, 0, 0, 293.15, 192, 0.05},
    {9816, "Zytel 79G13L", RHO, 0, -1, 293.15, 1.195, 0.02},
    {2012, "Zytel E42A", RHO, 0, -1, 293.15, 1.14, 0.01},
    {2012, "Zytel E42A", UTS, 0, -1, 296.15, 82.5, 0.05},
    {2012, "Zytel E42A", FM, 0, -1, 296.15, 2.85, 0.05},
    {11853, "Zytel FG408L", RHO, 0, -1, 293, 1.085, 0.01},
    {11853, "Zytel FG408L", E, 0, 0, 293.15, 2.1, 0.06},
    {11853, "Zytel FG408L", YS, 0, 0, 293.15, 58, 0.06},
    // Flame-retardant polyamide 66 dry as moulded: unfilled, flexural
    // modulus 2.7-2.9 GPa; halogen-free unfilled 1.15-1.19 g/cm3; halogenated
    // with 25 % glass fibre 1.52-1.60 g/cm3, tensile strength 140-160 MPa and
    // flexural modulus 8-9 GPa at 23 C.  Amorphous transparent polyamide
    // 6I/6T dry: 1.18-1.19 g/cm3, E 2.8-3.0 GPa, yield strength 90-100 MPa at
    // 23 C, expansion 6-7e-5 1/K; polyamide melts 2.4-2.6 J/g-K.
    {11875, "Zytel FR10 V0", FM, 0, 0, 293.15, 2.8, 0.06},
    {3307, "Zytel FR50 V0", RHO, 0, -1, 293.15, 1.56, 0.03},
    {3307, "Zytel FR50 V0", UTS, 0, 0, 293.15, 150, 0.08},
    {3307, "Zytel FR50 V0", FM, 0, 0, 293.15, 8.5, 0.08},
    {9821, "Zytel FR7200V0F", RHO, 0, -1, 293.15, 1.17, 0.03},
    {18766, "Zytel HTN330", RHO, 0, -1, 293, 1.185, 0.01},
    {18766, "Zytel HTN330", E, 0, 0, 293.15, 2.9, 0.05},
    {18766, "Zytel HTN330", YS, 0, 0, 296.15, 95, 0.06},
    {18766, "Zytel HTN330", MTE, 0, 0, 310, 6.5e-5, 0.1},
    {18766, "Zytel HTN330", CP, 1, -1, 538, 2.5 / 4.184, 0.05},
    // Polyphthalamide with 30 % glass fibre, dry: E 10-11 GPa, tensile
    // strength 190-210 MPa at 23 C, expansion along the flow 1.5-1.7e-5 1/K.
    // Super-tough (impact-modified) polyamide 66 dry as moulded: 1.06-1.08
    // g/cm3, E 1.8-2.2 GPa, tensile strength 50-55 MPa and flexural modulus
    // 1.6-1.8 GPa at 23 C; its melt 2.6-2.8 J/g-K.  Drawn polyamide
    // monofilament: 1.13-1.15 g/cm3, E 3.5-4.5 GPa at 20 C.
    {18763, "Zytel HTNWRF51G30", E, 0, 0, 293.15, 10.5, 0.05},
    {18763, "Zytel HTNWRF51G30", YS, 0, 0, 293.15, 200, 0.06},
    {18763, "Zytel HTNWRF51G30", MTE, 0, 0, 310, 1.6e-5, 0.1},
    {2010, "Zytel ST801", RHO, 0, -1, 293.15, 1.07, 0.02},
    {2010, "Zytel ST801", E, 0, -1, 293.15, 2.0, 0.1},
    {2010, "Zytel ST801", UTS, 0, -1, 296.15, 52.5, 0.06},
    {2010, "Zytel ST801", FM, 0, -1, 296.15, 1.7, 0.06},
    {2010, "Zytel ST801", CP, 1, -1, 541, 2.7 / 4.184, 0.06},
    {2011, "Zytel ST801HS", RHO, 0, -1, 293.15, 1.07, 0.02},
    {15165, "nylon harp strings", RHO, 0, 0, 293.15, 1.14, 0.02},
    {15165, "nylon harp strings", E, 0, 0, 293, 4.0, 0.1},
    // 1071's tensile modulus, 24.9 GPa dry, against 19-20 GPa for its 50 %
    // glass fibre and 19.6 GPa of 1025 of the same filling.
    {12038, "Reny 1071", E, 0, 0, 293.15, 19.5, 0.10, Source::STATED},
    // 2620, named a 20 % glass fibre grade, has the density and modulus of
    // a grade with about 50 % glass (1022HS's 1.66 g/cm3): 20 % glass fibre
    // polyamide MXD6 is 1.34-1.36 g/cm3 with E 8-9 GPa.
    {12039, "Reny 2620", RHO, 0, -1, 293, 1.35, 0.05, Source::QUOTED},
    {12039, "Reny 2620", E, 0, 0, 293.15, 8.5, 0.10, Source::STATED},
    // 4011 and 4511, named 40 % glass fibre grades, at 1.66 and 1.77 g/cm3
    // against 1.54-1.56 for 40 % glass fibre polyamide MXD6; their surface
    // and volume resistivities (300 and 3 ohm-m dry) are those of a
    // conductive filling their names do not state.
    {12041, "Reny 4011", RHO, 0, -1, 293, 1.55, 0.05, Source::QUOTED},
    {12042, "Reny 4511", RHO, 0, -1, 293, 1.55, 0.05, Source::QUOTED},
    // BESNO P40 TL's specific volume at 0.1 MPa, 0.790 cm3/g at 313 K and
    // 0.933 in the melt at 493 K, against 0.97 from its own density of 1.04
    // g/cm3 and 1.10-1.11 for a polyamide 11 melt; the sheet's curve is kept
    // and the higher pressures follow it.
    {11781, "Rilsan BESNO P40 TL", SV, 0, -1, 313, 0.97, 0.05, Source::QUOTED},
    {11781, "Rilsan BESNO P40 TL", SV, 0, -1, 493, 1.105, 0.05, Source::QUOTED},
    // PG-1050A and XJ1521L, both 50 % glass fibre, at 1.57 and 1.74 g/cm3
    // against 1.63-1.66 for the filling.
    {10021, "Reny PG-1050A", RHO, 0, -1, 293, 1.645, 0.03, Source::QUOTED},
    // MB 3000 NAT's density 1.09 g/cm3, conditioned modulus 1.83 GPa and yield
    // strength 45 MPa against 1.03-1.05 g/cm3, 1.0-1.2 GPa and 38-42 MPa for
    // polyamide 11.
    {2089, "Rilsan MB 3000 NAT", RHO, 0, -1, 293.15, 1.04, 0.02, Source::STATED},
    {2089, "Rilsan MB 3000 NAT", E, 0, 0, 293.15, 1.1, 0.1, Source::STATED},
    {2089, "Rilsan MB 3000 NAT", YS, 0, 0, 293.15, 40, 0.08, Source::STATED},
    {12646, "Reny XJ1521L", RHO, 0, -1, 293, 1.645, 0.04, Source::QUOTED},
    // The brochure's dry flexural moduli that Ultramid A3EG7 shares with
    // A3WG7 and A3EG10 with A3WG10, 8.9 and 12.7 GPa at 23 C, against 10-10.5
    // GPa for 35 % and 14-15 GPa for 50 % glass-fibre polyamide 66.
    {3062, "Ultramid A3EG7", FM, 0, -1, 296.15, 10.2, 0.08, Source::QUOTED},
    {3048, "Ultramid A3EG10", FM, 0, -1, 296.15, 14.5, 0.08, Source::QUOTED},
    // The same curve of Ultramid A3WG10, and at 100 C its 6.2 GPa against
    // about 11.5 GPa for dry 50 % glass-fibre polyamide 66.
    {3060, "Ultramid A3WG10", FM, 0, -1, 296.15, 14.5, 0.08, Source::QUOTED},
    {3060, "Ultramid A3WG10", FM, 0, -1, 373.15, 11.5, 0.1, Source::QUOTED},
    // The printed UltiMaker filament's hot-disk conductivity, 0.334 W/m-K
    // averaged over its directions, and its DSC specific heat, 1.89 J/g-K,
    // against 0.25-0.29 W/m-K and 1.5-1.7 J/g-K for polyamides.
    {15594, "UltiMaker PA transparent 1647", K, 0, 3, 293.15, 0.0027, 0.1, Source::STATED},
    {15594, "UltiMaker PA transparent 1647", CP, 0, 0, 293.15, 1.6 / 4.184, 0.1, Source::STATED},
    // The brochure's expansion of the Vespel SF-0920 foam, 5.04e-7 1/K, a
    // hundredth of a polyimide's; the density curve is made of it.
    {11886, "Vespel SF-0920", MTE, 0, -1, 300, 5e-5, 0.3, Source::QUOTED},
    // Vespel SCP-5000's specific heat, 0.92 J/g-K, against 1.09-1.13 J/g-K
    // for polyimides.
    {11892, "Vespel SCP-5000", CP, 0, 0, 293.15, 1.11 / 4.184, 0.1, Source::STATED},
    // Vespel TP-8130's Poisson's ratio, 0.45, against about 0.35 for carbon-fibre
    // thermoplastics, and the bulk modulus of 73 GPa it makes of 22 GPa against 24 GPa.
    {9403, "Vespel TP-8130", NU, 0, -1, 293.15, 0.35, 0.15, Source::STATED},
    {9403, "Vespel TP-8130", B, 0, -1, 293.15, 24.4, 0.3, Source::STATED},
    // Vespel TP-8212's shear modulus, 2.83 GPa, of a tensile modulus of 7.36 GPa
    // against its own 10.2 GPa at 23 C and 3.9 GPa for 30 % glass-fibre polyimide.
    {9402, "Vespel TP-8212", G, 0, -1, 293.15, 3.9, 0.15, Source::STATED},
    // Vespel TP-8549's Poisson's ratio, 0.48, and the bulk modulus of 197 GPa it makes.
    {9405, "Vespel TP-8549", NU, 0, -1, 293.15, 0.35, 0.15, Source::STATED},
    {9405, "Vespel TP-8549", B, 0, -1, 293.15, 26, 0.3, Source::STATED},
    // Xencor PA66 LGF-2040's density, 1.50 g/cm3, against 1.45-1.47 for 40 % long-glass-fibre polyamide 66.
    {12904, "Xencor PA66 LGF-2040", RHO, 0, -1, 293.15, 1.46, 0.02, Source::STATED},
    // Zytel 103HSL's flexural strength dry as molded, 60 MPa, against 100-120 MPa for unfilled polyamide 66.
    {2000, "Zytel 103HSL", FS, 0, 0, 293.15, 110, 0.1, Source::STATED},
    // Zytel 114L BK097's density, 1.12 g/cm3, against 1.06-1.08 for impact-modified polyamide 66.
    {9814, "Zytel 114L BK097", RHO, 0, -1, 293.15, 1.07, 0.02, Source::STATED},
};

}  // namespace

TEST(NylonsP28_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == Source::NONE && grades().expectAgrees(c)) ++checked;
  EXPECT_EQ(547, checked);
}

TEST(NylonsP28_HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != Source::NONE) grades().expectSourcesOwn(c);
}

TEST(NylonsP28_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, E, G, UTS, YS, FS, FM, EL, DK, DF, MTE, CTE, SS, ETA, SV, CM, CS, IC});
}

// Below the melting of these grades the density, moduli and strengths fall
// with temperature and the expansion grows; permittivity falls with
// frequency, melt viscosity with shear rate, creep modulus and creep
// strength with time; specific volume grows with temperature and an
// isochronous curve with strain; a tensile curve rises with strain up to
// where these sources stop it.
TEST(NylonsP28_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (int p : {RHO, E, G, UTS, YS, FS, FM, DK, CM, CS}) grades().expectTrend(p, -1, 0.0, 1e9);
  // A melt is level at its Newtonian plateau, to rounding.
  grades().expectTrend(ETA, -1, 1e-9, 1e9);
  for (int p : {DLL, MTE, CTE, SV, IC}) grades().expectTrend(p, 1, 0.0, 1e9);
  // A curve tested to yield is level at its end, within the rounding of
  // its printed coefficients.
  grades().expectTrend(SS, 1, 1e-6, 1e9);
}
