// The elastomer classes from zDefineElastomersP00 on against
// well-established handbook values of their classes: room temperature and
// one elevated temperature, the sources' own deviations, and every supplied
// set sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/ElastomersTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;

constexpr int EL = DefinePropNames::PERCENT_ELONGATION;
constexpr int DK = DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
constexpr int DF = DefinePropNames::DISSIPATION_FACTOR;
constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr int TR = DefinePropNames::TRANSMISSION_VS_WL;
constexpr int ETA = DefinePropNames::VISCOSITY;

const HandbookCheck::Family& grades() {
  static const HandbookCheck::Family f(ElastomersTest::registeredClasses(), 400, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Unfilled addition-cured polydimethylsiloxane (clear potting grades): 1.03-1.05
// g/cm3, thermal conductivity 0.15-0.2 W/m-K, expansion 3.1-3.4e-4 1/K,
// tensile strength 6-7.5 MPa at 100-140 % elongation, permittivity 2.6-2.8
// and dissipation factor below 0.001 at 100 kHz, refractive index 1.40-1.43
// in the visible, volume resistivity 1e12-1e14 ohm-m; its volume expansion,
// about 9.6e-4 1/K, takes it to 0.98-0.99 g/cm3 at 67 C.  Mineral-filled
// thermally conductive silicone encapsulants: 1.55-1.65 g/cm3 at 0.5-0.7
// W/m-K, the moderately filled ones 1.35-1.40 g/cm3 at 0.4-0.5 W/m-K;
// expansion 2-2.8e-4 1/K, permittivity 3.1-3.6 at 100 kHz.  Silicone resin
// varnishes about 0.15 W/m-K.  Fluorosilicone gels: 1.25-1.35 g/cm3,
// permittivity 6.5-7.5 at 100 Hz.  Carbon-black filled semiconductive
// shield compounds (ethylene copolymers) for power cables: 1.08-1.16 g/cm3,
// tensile strength 12-20 MPa, elongation at break 150-350 %, volume
// resistivity 0.05-0.5 ohm-m at 23 C.  Silica-reinforced silicone
// elastomers: 1.10-1.18 g/cm3.  Soft silicone gels (lightly crosslinked
// polydimethylsiloxane): 0.96-0.98 g/cm3, permittivity 2.6-3.0, expansion
// 3-4.8e-4 1/K, clear gels transmitting about 0.9 through 3 mm in the
// visible.  Silver-filled conductive adhesives: 1e-7 to 3e-6 ohm-m.
// Filled modified-silane (silyl-terminated polyether) sealants: 1.4-1.6
// g/cm3, tensile strength 1.5-3 MPa, elongation at break 200-400 %, volume
// resistivity 1e9-1e11 ohm-m.
// Alumina-filled thermally conductive silicone adhesives and encapsulants:
// 2.3-2.8 g/cm3, 0.8-2 W/m-K, expansion 1.2-1.8e-4 1/K, permittivity 4.5-5.7
// at 100 kHz, volume resistivity 1e11-1e13 ohm-m.  A rubber's Young's
// modulus lies in the MPa range: under 0.05 GPa for a silicone of Shore A
// 90.  Silicone rubber's specific heat:
// 0.30-0.35 cal/(g K) (1.25-1.46 J/(g K)) at room temperature.
// Phenylmethyl silicone fluid of 125 cSt: 1.07 g/cm3 at 25 C, volume
// expansion 7.5e-4 1/K (linear 2.5e-4), 0.134 Pa-s, 0.15 W/m-K, 1.46 J/(g K).
// Styrenic block-copolymer elastomers: 0.89-0.92 g/cm3.  Acrylic (PMMA-b-
// PnBA) block copolymers: 1.03-1.10 g/cm3, 0.15-0.17 W/m-K, expansion about
// 1-1.5e-4 1/K in the hard grades.  Generic rubbers at room temperature:
// NR 0.91-0.93 g/cm3, 0.13-0.15 W/m-K, 1.88 J/(g K); SBR 0.93-0.95 g/cm3,
// 0.19-0.25 W/m-K; NBR 0.95-1.0; IIR and PIB 0.92; CR 1.23-1.25; filled
// red RTV silicone 1.42; ebonite 1.1-1.4 g/cm3.
const Case CASES[] = {
    {11531, "DOW CORNING 997 Varnish", K, 0, -1, 296, 0.0015, 0.2},
    {11537, "DOW ENDURANCE HFDA-0580 BK", RHO, 0, -1, 296, 1.12, 0.05},
    {11537, "DOW ENDURANCE HFDA-0580 BK", UTS, 0, -1, 296, 16, 0.35},
    {11537, "DOW ENDURANCE HFDA-0580 BK", RES, 0, -1, 296, 0.25, 0.8},
    {11538, "DOW ENDURANCE HFDA-0587 BK", EL, 0, 0, 296, 250, 0.4},
    {11538, "DOW ENDURANCE HFDA-0587 BK", RES, 0, -1, 296, 0.25, 0.8},
    {11539, "DOW ENDURANCE HFDA-0693 BK", RHO, 0, -1, 296, 1.12, 0.05},
    {11539, "DOW ENDURANCE HFDA-0693 BK", RES, 0, -1, 296, 0.25, 0.8},
    {11540, "DOW ENDURANCE HFDA-0800 BK EC", RES, 0, -1, 296, 0.25, 0.8},
    {11541, "DOW ENDURANCE HFDA-0802 BK EC", UTS, 0, -1, 296, 16, 0.35},
    {11548, "DOW ENDURANCE HFDB-0586 BK", RHO, 0, -1, 296, 1.12, 0.05},
    {11548, "DOW ENDURANCE HFDB-0586 BK", RES, 0, -1, 296, 0.25, 0.8},
    {11545, "DOW ENDURANCE HFDB-0801 BK EC", RHO, 0, -1, 296, 1.12, 0.07},
    {11545, "DOW ENDURANCE HFDB-0801 BK EC", EL, 0, 0, 296, 250, 0.4},
    {11544, "DOW ENDURANCE HFDC-0586 BK", RES, 0, -1, 296, 0.25, 0.8},
    {11543, "DOW ENDURANCE HFDK-0587 BK", UTS, 0, -1, 296, 16, 0.35},
    {11543, "DOW ENDURANCE HFDK-0587 BK", RES, 0, -1, 296, 0.25, 0.8},
    {11501, "DOW FLUOROGEL Q3-6679 Gel", RHO, 0, -1, 296, 1.30, 0.05},
    {11501, "DOW FLUOROGEL Q3-6679 Gel", DK, 0, 0, 100, 7.0, 0.08},
    {11510, "DOW SYLGARD 160", RHO, 0, -1, 293, 1.60, 0.04},
    {11510, "DOW SYLGARD 160", RHO, 0, -1, 340, 1.57, 0.04},
    {11510, "DOW SYLGARD 160", K, 0, -1, 296, 0.006, 0.2},
    {11510, "DOW SYLGARD 160", MTE, 0, -1, 340, 2.4e-4, 0.25},
    {11510, "DOW SYLGARD 160", DK, 0, 0, 1e5, 3.35, 0.08},
    {11489, "DOW SYLGARD 164", RHO, 0, -1, 293, 1.60, 0.04},
    {11489, "DOW SYLGARD 164", K, 0, -1, 296, 0.006, 0.2},
    {11489, "DOW SYLGARD 164", MTE, 0, -1, 300, 2.4e-4, 0.25},
    {823, "DOW SYLGARD 165", RHO, 0, -1, 293, 1.60, 0.04},
    {823, "DOW SYLGARD 165", MTE, 0, -1, 340, 2.4e-4, 0.25},
    {823, "DOW SYLGARD 165", DK, 0, 0, 1e5, 3.35, 0.08},
    {11511, "DOW SYLGARD 170", RHO, 0, -1, 293, 1.38, 0.03},
    {11511, "DOW SYLGARD 170", K, 0, -1, 296, 0.0045, 0.15},
    {11511, "DOW SYLGARD 170", MTE, 0, -1, 340, 2.6e-4, 0.1},
    {11512, "DOW SYLGARD 170 Fast Cure", RHO, 0, -1, 296, 1.38, 0.03},
    {11512, "DOW SYLGARD 170 Fast Cure", K, 0, -1, 296, 0.0045, 0.15},
    {11512, "DOW SYLGARD 170 Fast Cure", DK, 0, 0, 1e5, 3.35, 0.08},
    {11490, "DOW SYLGARD 182", RHO, 0, -1, 293, 1.04, 0.02},
    {11490, "DOW SYLGARD 182", RHO, 0, -1, 340, 0.985, 0.02},
    {11490, "DOW SYLGARD 182", K, 0, -1, 296, 0.0017, 0.15},
    {11490, "DOW SYLGARD 182", MTE, 0, -1, 340, 3.25e-4, 0.06},
    {11490, "DOW SYLGARD 182", UTS, 0, -1, 296, 6.7, 0.15},
    {11490, "DOW SYLGARD 182", EL, 0, 0, 296, 120, 0.2},
    {11490, "DOW SYLGARD 182", DK, 0, 0, 1e5, 2.7, 0.05},
    {11490, "DOW SYLGARD 182", RI, 0, 0, 296, 1.415, 0.01},
    {11490, "DOW SYLGARD 182", RES, 0, -1, 296, 1e13, 0.9},
    {11513, "DOW SYLGARD 184", RHO, 0, -1, 293, 1.04, 0.02},
    {11513, "DOW SYLGARD 184", MTE, 0, -1, 340, 3.25e-4, 0.06},
    {11513, "DOW SYLGARD 184", UTS, 0, -1, 296, 6.7, 0.15},
    {11513, "DOW SYLGARD 184", DK, 0, 0, 1e5, 2.7, 0.05},
    {11513, "DOW SYLGARD 184", RI, 0, 0, 296, 1.415, 0.01},
    {11513, "DOW SYLGARD 184", RES, 0, -1, 296, 1e13, 0.9},
    {11491, "DOW SYLGARD 186", RHO, 0, -1, 296, 1.14, 0.05},
    {11491, "DOW SYLGARD 186", DK, 0, 0, 1e5, 2.7, 0.05},
    {11514, "DOW SYLGARD 567", DK, 0, 0, 1e5, 2.8, 0.05},
    {11504, "DOW SYLGARD 527 Gel", RHO, 0, -1, 293, 0.97, 0.02},
    {11504, "DOW SYLGARD 527 Gel", MTE, 0, -1, 340, 3.8e-4, 0.25},
    {11495, "DOWSIL 3-4155 HV Gel", DK, 0, 0, 1e5, 2.8, 0.08},
    {11492, "DOWSIL 3-4150 Gel", RHO, 0, -1, 296, 0.97, 0.02},
    {11493, "DOWSIL 3-4170 Gel", RHO, 0, -1, 293, 0.97, 0.02},
    {11493, "DOWSIL 3-4170 Gel", MTE, 0, -1, 300, 3.8e-4, 0.25},
    {11498, "DOWSIL 3-4222 Gel", RHO, 0, -1, 296, 0.97, 0.02},
    {11498, "DOWSIL 3-4222 Gel", DK, 0, 0, 1e5, 2.8, 0.08},
    {11498, "DOWSIL 3-4222 Gel", RES, 0, -1, 296, 1e13, 0.9},
    {11499, "DOWSIL 3-4241 Gel", DK, 0, 0, 1e5, 2.8, 0.08},
    {11494, "DOWSIL 3-4680 Gel", RHO, 0, -1, 296, 0.97, 0.02},
    {11500, "DOWSIL 3-6371 UV Gel", RHO, 0, -1, 296, 0.97, 0.03},
    {11496, "DOWSIL 3-6635 Gel", RHO, 0, -1, 296, 0.97, 0.05},
    {11503, "DOWSIL EG-3810 Gel", RHO, 0, -1, 296, 0.97, 0.02},
    {11503, "DOWSIL EG-3810 Gel", DK, 0, 0, 1e6, 2.8, 0.08},
    {11506, "DOWSIL EG-3896 Gel", RHO, 0, -1, 296, 0.97, 0.02},
    {11506, "DOWSIL EG-3896 Gel", DK, 0, 0, 1e6, 2.8, 0.08},
    {11517, "DOWSIL EG-4131 Gel", MTE, 0, -1, 340, 3.8e-4, 0.25},
    {11517, "DOWSIL EG-4131 Gel", RI, 0, 0, 296, 1.41, 0.01},
    {11517, "DOWSIL EG-4131 Gel", TR, 0, 0, 450, 0.91, 0.05},
    {11520, "DOWSIL EG-4200 Blue Tough Gel", RHO, 0, -1, 293, 0.97, 0.02},
    {11520, "DOWSIL EG-4200 Blue Tough Gel", MTE, 0, -1, 300, 3.8e-4, 0.25},
    {11520, "DOWSIL EG-4200 Blue Tough Gel", DK, 0, 0, 1e6, 2.8, 0.08},
    {11520, "DOWSIL EG-4200 Blue Tough Gel", RES, 0, -1, 296, 1e13, 0.9},
    {11529, "DOWSIL EG-4234 Tough Gel", RHO, 0, -1, 296, 0.97, 0.02},
    {11529, "DOWSIL EG-4234 Tough Gel", DK, 0, 0, 1e5, 2.8, 0.08},
    {11519, "DOWSIL EG-4290 Gel", RHO, 0, -1, 296, 0.97, 0.03},
    {11519, "DOWSIL EG-4290 Gel", DK, 0, 0, 1e5, 2.8, 0.08},
    {11497, "DOWSIL Q3-6575 Gel", RHO, 0, -1, 296, 0.97, 0.07},
    {11522, "DOWSIL 6-1104 Space Grade encapsulant", RHO, 0, -1, 293, 1.14, 0.05},
    {11522, "DOWSIL 6-1104 Space Grade encapsulant", K, 0, -1, 296, 0.0020, 0.2},
    {11522, "DOWSIL 6-1104 Space Grade encapsulant", MTE, 0, -1, 340, 3.25e-4, 0.1},
    {11522, "DOWSIL 6-1104 Space Grade encapsulant", DK, 0, 0, 1e5, 2.7, 0.05},
    {11523, "DOWSIL 6-1125 Space Grade encapsulant", UTS, 0, -1, 296, 6.7, 0.15},
    {11521, "DOWSIL 93-500 Space Grade encapsulant", RHO, 0, -1, 293, 1.04, 0.02},
    {11521, "DOWSIL 93-500 Space Grade encapsulant", RHO, 0, -1, 340, 0.995, 0.02},
    {11521, "DOWSIL 93-500 Space Grade encapsulant", UTS, 0, -1, 296, 6.7, 0.15},
    {11521, "DOWSIL 93-500 Space Grade encapsulant", K, 0, -1, 296, 0.0020, 0.2},
    {11502, "DOWSIL 93-500 Thixotropic Space Grade", MTE, 0, -1, 300, 3.25e-4, 0.1},
    {11502, "DOWSIL 93-500 Thixotropic Space Grade", DK, 0, 0, 1e5, 2.7, 0.05},
    {18767, "DOWSIL 3140 RTV coating", RHO, 0, -1, 293, 1.04, 0.02},
    {18767, "DOWSIL 3140 RTV coating", MTE, 0, -1, 320, 3.25e-4, 0.06},
    {18767, "DOWSIL 3140 RTV coating", DK, 0, 0, 1e5, 2.7, 0.07},
    {18770, "DOWSIL 3-1944 RTV coating", RHO, 0, -1, 296, 1.04, 0.06},
    {18781, "DOWSIL 3-1953 coating", RHO, 0, -1, 296, 1.04, 0.06},
    {18784, "DOWSIL 1-4173 adhesive", RHO, 0, -1, 293, 2.6, 0.12},
    {18784, "DOWSIL 1-4173 adhesive", K, 0, -1, 296, 0.015, 0.35},
    {18784, "DOWSIL 1-4173 adhesive", MTE, 0, -1, 320, 1.5e-4, 0.25},
    {18837, "DOWSIL 1-4174 adhesive", RHO, 0, -1, 320, 2.6, 0.12},
    {18837, "DOWSIL 1-4174 adhesive", K, 0, -1, 296, 0.015, 0.35},
    {18837, "DOWSIL 1-4174 adhesive", DK, 0, 0, 1e5, 5.0, 0.15},
    {18838, "DOWSIL 3-6751 adhesive", RHO, 0, -1, 293, 2.6, 0.12},
    {18838, "DOWSIL 3-6751 adhesive", K, 0, -1, 296, 0.015, 0.35},
    {18838, "DOWSIL 3-6751 adhesive", MTE, 0, -1, 300, 1.5e-4, 0.25},
    {18838, "DOWSIL 3-6751 adhesive", DK, 0, 0, 1e5, 5.0, 0.15},
    {18786, "DOWSIL 3-6752 adhesive", RHO, 0, -1, 293, 2.6, 0.12},
    {18786, "DOWSIL 3-6752 adhesive", K, 0, -1, 296, 0.015, 0.35},
    {18786, "DOWSIL 3-6752 adhesive", MTE, 0, -1, 320, 1.5e-4, 0.25},
    {18786, "DOWSIL 3-6752 adhesive", DK, 0, 0, 1e5, 5.0, 0.15},
    {18776, "DOWSIL CI-9012 coating", RHO, 0, -1, 293, 1.04, 0.02},
    {18776, "DOWSIL CI-9012 coating", MTE, 0, -1, 320, 3.25e-4, 0.06},
    {18776, "DOWSIL CI-9012 coating", UTS, 0, -1, 296, 6.7, 0.15},
    {18776, "DOWSIL CI-9012 coating", RI, 0, 0, 296, 1.415, 0.01},
    {18777, "DOWSIL CI-9014 coating", RHO, 0, -1, 320, 1.02, 0.02},
    {18777, "DOWSIL CI-9014 coating", MTE, 0, -1, 300, 3.25e-4, 0.06},
    {18777, "DOWSIL CI-9014 coating", UTS, 0, -1, 296, 6.7, 0.15},
    {18777, "DOWSIL CI-9014 coating", RI, 0, 0, 296, 1.415, 0.01},
    {11507, "DOWSIL CN-8760", RHO, 0, -1, 293, 1.60, 0.04},
    {11507, "DOWSIL CN-8760", K, 0, -1, 296, 0.006, 0.2},
    {11507, "DOWSIL CN-8760", MTE, 0, -1, 340, 2.4e-4, 0.25},
    {11508, "DOWSIL CN-8760 G", RHO, 0, -1, 296, 1.60, 0.04},
    {11508, "DOWSIL CN-8760 G", K, 0, -1, 296, 0.006, 0.2},
    {11515, "DOWSIL EA-7100", DK, 0, 0, 1e5, 2.7, 0.08},
    {11534, "DOWSIL EE-1100 encapsulant", RHO, 0, -1, 296, 1.04, 0.06},
    {18806, "DOWSIL EE-9000 encapsulant", K, 0, -1, 296, 0.0017, 0.2},
    {11516, "DOWSIL EI-1184 optical encapsulant", RHO, 0, -1, 296, 1.04, 0.02},
    {11516, "DOWSIL EI-1184 optical encapsulant", RI, 0, 0, 296, 1.415, 0.01},
    {11516, "DOWSIL EI-1184 optical encapsulant", TR, 0, 0, 450, 0.91, 0.05},
    {11516, "DOWSIL EI-1184 optical encapsulant", DK, 0, 0, 1e5, 2.7, 0.05},
    {18797, "DOWSIL EI-2888 encapsulant", RHO, 0, -1, 293, 1.04, 0.02},
    {18797, "DOWSIL EI-2888 encapsulant", MTE, 0, -1, 320, 3.8e-4, 0.3},
    {18797, "DOWSIL EI-2888 encapsulant", TR, 0, 0, 450, 0.91, 0.05},
    {11535, "DOWSIL ME-4125", K, 0, -1, 296, 0.0017, 0.15},
    {11535, "DOWSIL ME-4125", RHO, 0, -1, 293, 1.0, 0.04},
    {11535, "DOWSIL ME-4125", MTE, 0, -1, 340, 3.25e-4, 0.06},
    {11524, "DOWSIL ME-4132", RHO, 0, -1, 293, 1.04, 0.02},
    {11524, "DOWSIL ME-4132", MTE, 0, -1, 340, 3.25e-4, 0.06},
    {11525, "DOWSIL ME-1140", RHO, 0, -1, 293, 1.02, 0.02},
    {18794, "SILASTIC MS-0002 moldable", RHO, 0, -1, 293, 1.04, 0.02},
    {18795, "SILASTIC MS-1002 moldable", RHO, 0, -1, 320, 1.04, 0.04},
    {18795, "SILASTIC MS-1002 moldable", RI, 0, 0, 296, 1.415, 0.01},
    {18795, "SILASTIC MS-1002 moldable", CP, 0, -1, 298, 0.325, 0.08},
    {18795, "SILASTIC MS-1002 moldable", CP, 0, -1, 323, 0.335, 0.08},
    {18796, "SILASTIC MS-1003 moldable", RHO, 0, -1, 293, 1.04, 0.02},
    {18796, "SILASTIC MS-1003 moldable", MTE, 0, -1, 320, 3.25e-4, 0.06},
    {18796, "SILASTIC MS-1003 moldable", RI, 0, 0, 296, 1.415, 0.01},
    {18802, "SILASTIC MS-2002 moldable", CP, 0, -1, 296, 0.325, 0.08},
    {18798, "SILASTIC MS-4002 moldable", CP, 0, -1, 298, 0.325, 0.08},
    {18798, "SILASTIC MS-4002 moldable", RI, 0, 0, 296, 1.415, 0.01},
    {18798, "SILASTIC MS-4002 moldable", RHO, 0, -1, 293, 1.06, 0.03},
    {18799, "SILASTIC MS-4007 moldable", RI, 0, 0, 296, 1.415, 0.01},
    {18800, "SILASTIC MS-4022 moldable", RI, 0, 0, 296, 1.415, 0.01},
    {18800, "SILASTIC MS-4022 moldable", TR, 0, 0, 450, 0.91, 0.05},
    {18808, "DOWSIL JCR 6140 optical encapsulant", RHO, 0, -1, 293, 1.04, 0.04},
    {18808, "DOWSIL JCR 6140 optical encapsulant", MTE, 0, -1, 320, 3.25e-4, 0.06},
    {18808, "DOWSIL JCR 6140 optical encapsulant", K, 0, -1, 296, 0.0017, 0.2},
    {11526, "DOWSIL SE 1817 CV M A/B", RHO, 0, -1, 293, 1.37, 0.05},
    {11526, "DOWSIL SE 1817 CV M A/B", K, 0, -1, 296, 0.0045, 0.15},
    {18788, "DOWSIL SE 4486 adhesive", RHO, 1, -1, 296, 2.6, 0.12},
    {18788, "DOWSIL SE 4486 adhesive", K, 1, -1, 296, 0.015, 0.35},
    {18787, "DOWSIL SE 4485 adhesive", RHO, 1, -1, 296, 2.6, 0.12},
    {18773, "DOWSIL SE 9186", RHO, 1, -1, 296, 1.04, 0.02},
    {18774, "DOWSIL SE 9187 L", RHO, 1, -1, 296, 1.04, 0.04},
    {18811, "DOWSIL 550 fluid", RHO, 1, -1, 293, 1.07, 0.02},
    {18811, "DOWSIL 550 fluid", CP, 1, -1, 298, 0.35, 0.08},
    {18811, "DOWSIL 550 fluid", K, 1, -1, 296, 0.0015, 0.15},
    {18811, "DOWSIL 550 fluid", ETA, 1, -1, 298, 0.134, 0.15},
    {11289, "LOCTITE ABLESTIK ABP 8035", K, 0, -1, 296, 0.0017, 0.2},
    {11289, "LOCTITE ABLESTIK ABP 8035", MTE, 0, -1, 300, 3.25e-4, 0.2},
    {11292, "LOCTITE ABLESTIK ABP SIL 3142 T", MTE, 0, -1, 300, 3.25e-4, 0.2},
    {11131, "LOCTITE ABLESTIK ICP 4000", RES, 0, -1, 296, 1.5e-6, 0.9},
    {11323, "LOCTITE ABLESTIK ICP 4298", RES, 0, -1, 296, 1.5e-6, 0.9},
    {11325, "LOCTITE ABLESTIK ICP CB 5424", RES, 0, -1, 296, 1.5e-6, 0.9},
    {11335, "LOCTITE ABLESTIK XCS 80255-1", RES, 0, -1, 296, 1.5e-6, 0.9},
    {11392, "LOCTITE SI 5092", RHO, 0, -1, 293, 1.04, 0.02},
    {11392, "LOCTITE SI 5092", MTE, 0, -1, 320, 3.8e-4, 0.25},
    {11392, "LOCTITE SI 5092", DK, 0, 0, 1e5, 2.9, 0.1},
    {11060, "LOCTITE SI 5248", RHO, 0, -1, 293, 1.04, 0.03},
    {11060, "LOCTITE SI 5248", MTE, 0, -1, 350, 3.25e-4, 0.15},
    {11060, "LOCTITE SI 5248", DK, 0, 0, 1e5, 2.8, 0.05},
    {11393, "LOCTITE SI 5290", RHO, 0, -1, 293, 1.04, 0.02},
    {11393, "LOCTITE SI 5290", K, 0, -1, 296, 0.0017, 0.15},
    {11393, "LOCTITE SI 5290", RES, 0, -1, 296, 1e13, 0.9},
    {11394, "LOCTITE SI 5620", K, 0, -1, 296, 0.0017, 0.15},
    {11394, "LOCTITE SI 5620", DK, 0, 0, 1e5, 2.7, 0.07},
    {11449, "LOCTITE Stycast 5954", RHO, 0, -1, 293, 2.6, 0.12},
    {11449, "LOCTITE Stycast 5954", K, 0, -1, 296, 0.015, 0.35},
    {11449, "LOCTITE Stycast 5954", MTE, 0, -1, 300, 1.5e-4, 0.25},
    {11079, "LOCTITE TEROSON MS 5510 Grey", RHO, 1, -1, 296, 1.5, 0.07},
    {11079, "LOCTITE TEROSON MS 5510 Grey", UTS, 0, -1, 296, 2.2, 0.35},
    {11079, "LOCTITE TEROSON MS 5510 Grey", EL, 0, 0, 296, 300, 0.3},
    {11079, "LOCTITE TEROSON MS 5510 Grey", RES, 0, -1, 296, 1e10, 0.9},
    {11080, "LOCTITE TEROSON MS 5510 White", RHO, 1, -1, 296, 1.5, 0.07},
    {11080, "LOCTITE TEROSON MS 5510 White", EL, 0, 0, 296, 300, 0.3},
    {11089, "LOCTITE TEROSON MS 5510 Black", RHO, 1, -1, 296, 1.5, 0.07},
    {11089, "LOCTITE TEROSON MS 5510 Black", RES, 0, -1, 296, 1e10, 0.9},
    {11078, "LOCTITE TEROSON MS 5510 Clear", UTS, 0, -1, 296, 2.2, 0.35},
    {11078, "LOCTITE TEROSON MS 5510 Clear", RES, 0, -1, 296, 1e10, 0.9},
    {11090, "LOCTITE TEROSON MS 5590", RHO, 1, -1, 296, 1.5, 0.07},
    {11627, "LORD CoolTherm MT-322", RHO, 0, -1, 293, 2.6, 0.12},
    {11627, "LORD CoolTherm MT-322", K, 0, -1, 296, 0.015, 0.35},
    {11627, "LORD CoolTherm MT-322", MTE, 0, -1, 350, 1.5e-4, 0.25},
    {11623, "LORD CoolTherm MG-120 gel", RHO, 0, -1, 293, 2.6, 0.12},
    {11624, "LORD CoolTherm MG-121 gel", RHO, 0, -1, 293, 2.6, 0.12},
    {11613, "LORD CoolTherm SC-104", MTE, 0, -1, 300, 1.5e-4, 0.25},
    {11616, "LORD CoolTherm SC-320 LVH", RHO, 0, -1, 293, 2.6, 0.12},
    {11616, "LORD CoolTherm SC-320 LVH", MTE, 0, -1, 350, 1.5e-4, 0.25},
    {11619, "LORD CoolTherm SC-322", RHO, 0, -1, 293, 2.6, 0.12},
    {11619, "LORD CoolTherm SC-322", K, 0, -1, 296, 0.015, 0.35},
    {11619, "LORD CoolTherm SC-322", RES, 0, -1, 296, 2e12, 0.9},
    {11622, "LORD CoolTherm SC-420", RES, 0, -1, 296, 2e12, 0.9},
    {11607, "LORD CoolTherm SC-6703", RES, 0, -1, 296, 2e12, 0.9},
    {11609, "LORD CoolTherm SC-6711 WHT", K, 0, -1, 296, 0.015, 0.35},
    {11605, "LORD CoolTherm SC-6714", K, 0, -1, 296, 0.015, 0.35},
    {14894, "HYBAR 7311", RHO, 0, -1, 296, 0.90, 0.03},
    {16262, "KURARITY KL-LK9333", RHO, 0, -1, 296, 1.07, 0.04},
    {16262, "KURARITY KL-LK9333", K, 0, -1, 296, 0.0016, 0.1},
    {14898, "KURARITY LA2250", RHO, 0, -1, 296, 1.07, 0.04},
    {14898, "KURARITY LA2250", K, 0, -1, 296, 0.0016, 0.1},
    {14899, "KURARITY LA2270", RHO, 0, -1, 296, 1.07, 0.04},
    {16259, "KURARITY LA2330", K, 0, -1, 296, 0.0016, 0.1},
    {14900, "KURARITY LA4285", MTE, 0, -1, 300, 1.2e-4, 0.25},
    {14895, "SEPTON BIO-series SF902", RHO, 0, -1, 296, 0.90, 0.03},
    {14896, "SEPTON BIO-series SF904", RHO, 0, -1, 296, 0.90, 0.03},
    {830, "NR (polyisoprene)", RHO, 0, -1, 296, 0.92, 0.02},
    {830, "NR (polyisoprene)", K, 0, -1, 300, 0.0014, 0.15},
    {830, "NR (polyisoprene)", CP, 0, -1, 300, 0.45, 0.1},
    {826, "SBR (23 styrene - 77 butadiene)", RHO, 0, -1, 296, 0.94, 0.03},
    {826, "SBR (23 styrene - 77 butadiene)", K, 0, -1, 300, 0.0022, 0.2},
    {827, "NBR (25 acrylonitrile - 75 butadiene)", RHO, 0, -1, 296, 0.96, 0.04},
    {828, "IIR (50 isobutylene - 50 isoprene)", RHO, 0, -1, 296, 0.92, 0.02},
    {829, "CR (polychloroprene or neoprene)", RHO, 0, -1, 296, 1.24, 0.04},
    {3141, "RTV-560", RHO, 0, -1, 296, 1.42, 0.03},
    {1816, "Ebonite", RHO, 0, -1, 296, 1.15, 0.25},
};

// The data sheets' own values that part from their class.
const Case DEVIATIONS[] = {
    // SYLGARD 170's data sheet states 5.6E+15 ohm-m, two orders above the
    // other grades.
    {11511, "DOW SYLGARD 170", RES, 0, -1, 296, 1e13, 0.9, Source::STATED},
    // SYLGARD 184's data sheet states 0.27 W/m-K, above unfilled silicone's
    // 0.15-0.2.
    {11513, "DOW SYLGARD 184", K, 0, -1, 296, 0.0017, 0.15, Source::STATED},
    // EE-1100's stated permittivity, 1.38 to 1.305 (below a dense
    // silicone's 2.6-3), is kept as its data sheet gives it; its lines are
    // supplied from the stated ends, so they are sampled for sign only.
    // The UV-cured gel's data sheet states 1.9E+10 ohm-m, far below the
    // heat-cured gels.
    {11500, "DOWSIL 3-6371 UV Gel", RES, 0, -1, 296, 1e13, 0.9, Source::STATED},
    // The 7091 sealant's data sheet states 1.0E+08 ohm-m, five orders below
    // silicone rubber.
    {18769, "DOWSIL 7091", RES, 0, -1, 296, 1e13, 0.9, Source::STATED},
    // The PIB record states 1 g/cm3, noting that reported values range from
    // 0.9 to 1.1 with the molecular weight; the polymer's is 0.92.
    {831, "PIB (polyisobutylene or butyl rubber)", RHO, 0, -1, 296, 0.92, 0.05, Source::STATED},
    // The 550 fluid's data sheet gives 7.5E-04 1/K, a silicone oil's volume
    // coefficient, as its linear one, and the density line made of it: 16 %
    // down from 20 to 100 C where the oil loses some 6 %.
    {18811, "DOWSIL 550 fluid", RHO, 1, -1, 373, 1.01, 0.02, Source::QUOTED},
    {18811, "DOWSIL 550 fluid", MTE, 1, -1, 350, 2.5e-4, 0.1, Source::QUOTED},
};

}  // namespace

TEST(ElastomersP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(238, grades().expectAgreeing(CASES));
}

TEST(ElastomersP00_HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : DEVIATIONS) grades().expectSourcesOwn(c);
}

TEST(ElastomersP00_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, CTE, MTE, DK, DF, TR});
}

// The stated dL/L lines rise with temperature (the dielectric lines may run
// either way with frequency: some gels' losses rise towards 1 MHz).
TEST(ElastomersP00_HandbookValues, ExpansionRisesWithTemperature) { grades().expectTrend(DLL, 1, 0.0, 1e9); }

// Cured silicones without a metal filler insulate: their volume resistivity
// lies between 1e9 ohm-m (the gels at their lowest) and 1e17 ohm-m, within a
// few orders of the 1e12-1e14 of unfilled silicone rubber (the 7091
// sealant's stated value is among the deviations).  The Young's moduli the
// data sheets state at room temperature are a rubber's (the curves of the
// rigid die- and lid-attach grades run through their glass transition).
TEST(ElastomersP00_HandbookValues, SiliconesInsulateAndAreRubbery) {
  int resistivities = 0, moduli = 0;
  for (long i = 0; i < grades().size(); ++i) {
    const Material& m = grades().materials()[(FXint)i];
    if ((int)m.getGenericPolymerType() != 91) continue;
    const bool metalFilled = ElastomersTest::str(m.getElementFamily()).find("Ag") != std::string::npos;
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
      const double v = DataChecker::value(d, p, 296);
      if (p == RES && m.getUniqueID() != 18769 && !metalFilled) {
        ++resistivities;
        EXPECT_GT(v, 1e9) << m.getFullName().text();
        EXPECT_LT(v, 1e17) << m.getFullName().text();
      }
      if (p == E && d.isSinglePointData()) {
        ++moduli;
        EXPECT_LT(v, 0.05) << m.getFullName().text();
        EXPECT_GT(v, 1e-6) << m.getFullName().text();
      }
    });
  }
  EXPECT_GE(resistivities, 26);
  EXPECT_GE(moduli, 4);
}
