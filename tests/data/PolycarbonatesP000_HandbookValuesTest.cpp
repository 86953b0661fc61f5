// The polycarbonate classes from zDefinePolycarbonatesP000 on against
// well-established handbook values of polycarbonate: room temperature and
// one elevated temperature, the sources' own deviations, and every supplied
// curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PolycarbonatesTestSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;

constexpr int EL = DefinePropNames::PERCENT_ELONGATION;
constexpr int DK = DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
constexpr int SS = DefinePropNames::ENG_STRESS_ENG_STRAIN;
constexpr int ETA = DefinePropNames::APPARENT_VISCOSITY;
constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_WL;
constexpr int RIT = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr int DF = DefinePropNames::DISSIPATION_FACTOR;
constexpr int EPS = DefinePropNames::HEMI_TOTAL_EMISSIVITY;
constexpr int DIF = DefinePropNames::THERMAL_DIFFUSIVITY;
constexpr int NU = DefinePropNames::POISSONS_RATIO;
constexpr int SV = DefinePropNames::SPECIFIC_VOLUME;
constexpr int TR = DefinePropNames::TRANSMISSION_VS_WL;

const HandbookCheck::Family& grades() {
  static const HandbookCheck::Family f = [] {
    // Every registered class, in load order, also past a number not landed yet.
    std::vector<std::string> classes;
    for (const std::string& name : PolycarbonatesTest::classNames(0, 999))
      if (DataTest::isRegistered(name)) classes.push_back(name);
    return HandbookCheck::Family(classes, 1000, HandbookCheck::Family::BY_UNIQUE_ID);
  }();
  return f;
}

// Polycarbonate (bisphenol A): 1.20 g/cm3; thermal conductivity 0.19-0.21
// W/m-K and diffusivity 1.4-1.5e-3 cm2/s at 23 C; specific heat 1.17-1.22
// J/g-K at 23 C, about 1.45 at 100 C and 1.85-1.95 in the melt at 200 C; E
// 2.3-2.4 GPa, Poisson's ratio 0.37-0.38, yield strength 60-70 MPa (the
// high-temperature grades at the top) and 45-50 MPa at 80 C, tensile strength
// 60-70 MPa, expansion 6.5-7e-5 1/K; permittivity 2.9-3.0 at 100 Hz,
// dissipation factor about 0.009 at 1 MHz; total emittance about 0.9;
// refractive index 1.584-1.586 at 589 nm and 23 C; the high-temperature
// grades 1.15-1.18 g/cm3, their solid's specific volume the reciprocal; the
// highest-temperature grades 1.13 g/cm3 with yield strength 70-75 MPa and
// index about 1.566.
// Glass-fibre polycarbonate: 10 % fibre 1.26-1.28 g/cm3 and E 3.5-4.5 GPa,
// 20 % 1.33-1.35 g/cm3 and E 5.5-6.5 GPa, 30 % 1.42-1.44 g/cm3 and E 8-9.5
// GPa, 40 % 1.51-1.53 g/cm3 and E 10-12.5 GPa; with 5, 10 and 15 % PTFE
// 1.22-1.24, 1.25-1.27 and 1.28-1.30 g/cm3 and E of the unfilled resin; 50 %
// glass fibre 1.62-1.64 g/cm3, by the mixture of the resin and glass.  With
// 30 % glass fibre the permittivity is 3.3-3.5 at 100 Hz and the dissipation
// factor 0.008-0.01 at 1 MHz.
// Carbon-fibre polycarbonate: 10 % fibre 1.24-1.25 g/cm3, E 6.5-8.5 GPa and
// tensile strength 100-120 MPa; 20 % 1.28-1.30 g/cm3, E 11-15 GPa, 125-155
// MPa; 30 % 1.31-1.33 g/cm3, E 15-20 GPa, 145-175 MPa; with 10 % glass and 10
// % carbon fibre 1.30-1.32 g/cm3 and E 7.5-9.5 GPa, with 10 % glass and 20 %
// carbon fibre 1.35-1.37 g/cm3 and E 11-15 GPa, with 20 % glass and 10 %
// carbon fibre 1.38-1.40 g/cm3.
// Flame-retardant PC+ABS blends: 1.17-1.20 g/cm3, E 2.3-2.7 GPa, yield
// strength 55-65 MPa, expansion 6.5-8.5e-5 1/K, permittivity 3.0-3.3 at
// 100 Hz; mineral-filled flame-retardant polycarbonates: 10 % filler
// 1.27-1.32 g/cm3 and E 3.5-4.2 GPa, 20 % filler 1.34-1.40 g/cm3 and E
// 4.6-5.6 GPa, expansion 4-6e-5 1/K; a flame-retardant PC+ABS melt about
// 200-250 Pa-s at 1000 1/s and 240 C (the high-flow grades lower, about
// 150), 100-150 Pa-s at 280 C; its yield strength about half the
// room-temperature one at 80 C; a flame-retardant PC+ASA blend 1.18-1.22
// g/cm3 with E 2.3-2.7 GPa; 5 % mineral filler raises a PC+ABS blend to
// 1.20-1.24 g/cm3 and E 2.8-3.4 GPa, 15 % to 1.27-1.31 g/cm3, E 4.2-5.0 GPa
// and expansion 5-6e-5 1/K; 15 % glass fibre raises it to 1.27-1.32 g/cm3,
// E 5-6 GPa and a tensile strength of 85-100 MPa; a flame-retardant PC+ABS
// melt about 150 Pa-s at 1000 1/s and 260 C; PC+ABS blends without flame
// retardant 1.10-1.15 g/cm3, E 2.0-2.4 GPa, yield strength 45-55 MPa (the
// high-impact grades at the bottom, about half of it at 80 C), expansion
// 7-9e-5 1/K, their melts about 180 Pa-s at 1000 1/s and 260 C, 130 Pa-s at
// 280 C; 10 % glass fibre raises such a blend to 1.20-1.24 g/cm3 and E
// 4.2-4.8 GPa, expansion 5-6e-5 1/K, 20 % to 1.27-1.31 g/cm3, E 6-7.5 GPa,
// tensile strength 105-125 MPa, expansion 4.5-5.5e-5 1/K and a melt of
// about 240 Pa-s at 1000 1/s and 260 C, 30 % to 1.35-1.40 g/cm3, E 9-10.5
// GPa and tensile strength 120-140 MPa; 20 % mineral filler 1.28-1.32
// g/cm3 and E 4.3-5.5 GPa, its melt about 240 Pa-s at 1000 1/s and 260 C;
// 9 % mineral filler raises a PC+ABS blend to 1.21-1.25 g/cm3 and E
// 3.0-3.6 GPa; PC+ASA blends without flame retardant 1.15-1.20 g/cm3, E
// 2.2-2.6 GPa, yield strength 55-65 MPa, expansion 7-8e-5 1/K.
// Unfilled blends of polycarbonate with a polyester (PBT or PET): 1.20-1.24
// g/cm3, about 1.20 at 80 C, E 2.0-2.5 GPa, yield strength 50-60 MPa,
// expansion 7-9e-5 1/K, permittivity 3.0-3.2 at 100 Hz; the
// flame-retardant ones 1.26-1.30 g/cm3; with 20 % mineral filler
// 1.34-1.38 g/cm3, E 3.5-4.0 GPa and expansion 5-6e-5 1/K.  With 5 and
// 15 % talc (2.7-2.8 g/cm3) such a blend is 1.24-1.27 and 1.32-1.35 g/cm3
// by the mixture of resin and filler, the 5 % one with E 2.4-3.2 GPa; a
// filled blend's yield strength 55-65 MPa at 23 C falls to about two
// thirds of it at 80 C.
const Case CASES[] = {
    {1792, "Polycarbonate", RHO, 0, -1, 293.15, 1.20, 0.01},
    {1792, "Polycarbonate", K, 0, -1, 296, 0.0020, 0.08},
    {1792, "Polycarbonate", DIF, 0, -1, 296, 1.45e-3, 0.08},
    {1792, "Polycarbonate", CP, 0, -1, 296, 0.286, 0.03},
    {1792, "Polycarbonate", CP, 0, -1, 373, 0.347, 0.06},
    {1792, "Polycarbonate", CP, 0, -1, 473, 0.454, 0.05},
    {1792, "Polycarbonate", NU, 0, -1, 296, 0.375, 0.03},
    {1792, "Polycarbonate", EPS, 0, -1, 296, 0.9, 0.05},
    {13713, "Apec 1603", E, 0, 0, 293.15, 2.35, 0.05},
    {13713, "Apec 1603", YS, 0, 0, 293.15, 68, 0.08},
    {13713, "Apec 1603", MTE, 0, 2, 310, 6.7e-5, 0.06},
    {13713, "Apec 1603", RHO, 0, -1, 293, 1.18, 0.02},
    {13713, "Apec 1603", DK, 0, 0, 100, 3.0, 0.05},
    {13615, "Apec 1695", YS, 0, 0, 296.15, 68, 0.08},
    {13615, "Apec 1695", RI, 0, 0, 589.26, 1.585, 0.005},
    {13657, "Apec 1697", RHO, 0, -1, 293, 1.18, 0.02},
    {13658, "Apec 1703", YS, 0, 0, 293.15, 70, 0.08},
    {13714, "Apec 1745", YS, 0, 0, 296.15, 70, 0.08},
    {13714, "Apec 1745", E, 0, 0, 293.15, 2.35, 0.05},
    {13659, "Apec 1795", YS, 0, 0, 293.15, 70, 0.08},
    {13661, "Apec 1803", RHO, 0, -1, 293, 1.15, 0.02},
    {13661, "Apec 1803", SV, 0, -1, 293, 0.8696, 0.01},
    {13616, "Apec 1895", YS, 0, 0, 296.15, 70, 0.08},
    {13617, "Apec 1897", RHO, 0, -1, 293, 1.15, 0.02},
    {13618, "Apec 2095", YS, 0, 0, 296.15, 72, 0.06},
    {13619, "Apec 2097", RI, 0, 0, 589.26, 1.566, 0.005},
    {13621, "Apec 9354", YS, 0, 0, 293.15, 72, 0.06},
    {13715, "Apec DP1-9354", YS, 0, 0, 296.15, 71, 0.06},
    {13646, "Bayblend ET3032 FR", RHO, 0, -1, 293, 1.30, 0.03},
    {13646, "Bayblend ET3032 FR", E, 0, 0, 293.15, 3.85, 0.1},
    {13646, "Bayblend ET3032 FR", MTE, 0, 2, 310, 5.0e-5, 0.15},
    {13740, "Bayblend FR411 MT", RHO, 0, -1, 293, 1.37, 0.03},
    {13740, "Bayblend FR411 MT", E, 0, 0, 293.15, 5.1, 0.12},
    {13741, "Bayblend FR630 GR", RHO, 0, -1, 293, 1.18, 0.02},
    {13741, "Bayblend FR630 GR", E, 0, 0, 293.15, 2.5, 0.08},
    {13741, "Bayblend FR630 GR", YS, 0, 0, 293.15, 60, 0.1},
    {13741, "Bayblend FR630 GR", MTE, 0, 2, 320, 7.5e-5, 0.13},
    {13741, "Bayblend FR630 GR", DK, 0, 0, 100, 3.15, 0.06},
    {13642, "Bayblend FR1514", RHO, 0, -1, 293, 1.185, 0.02},
    {13642, "Bayblend FR1514", E, 0, 0, 293.15, 2.5, 0.08},
    {13642, "Bayblend FR1514", YS, 0, 0, 293.15, 60, 0.1},
    {13642, "Bayblend FR1514", MTE, 0, 2, 320, 7.5e-5, 0.13},
    {13643, "Bayblend FR1514 BBSO73", RHO, 0, -1, 293, 1.185, 0.02},
    {13643, "Bayblend FR1514 BBSO73", MTE, 0, 2, 320, 7.5e-5, 0.13},
    {13662, "Bayblend FR3000", E, 0, 0, 293.15, 2.6, 0.08},
    {13662, "Bayblend FR3000", YS, 0, 0, 296.15, 57, 0.1},
    {13662, "Bayblend FR3000", YS, 0, 0, 353.15, 32, 0.15},
    {13662, "Bayblend FR3000", ETA, 1, 0, 1000, 220, 0.3},
    {13662, "Bayblend FR3000", ETA, 1, 2, 1000, 120, 0.3},
    {13637, "Bayblend FR3000 HI", YS, 0, 0, 293.15, 60, 0.1},
    {13739, "Bayblend FR3001", RHO, 0, -1, 293, 1.18, 0.02},
    {13735, "Bayblend FR3002", YS, 0, 0, 293.15, 60, 0.1},
    {13735, "Bayblend FR3002", ETA, 1, 1, 1000, 190, 0.3},
    {13742, "Bayblend FR3005 BBS310", E, 0, 0, 293.15, 2.6, 0.08},
    {13742, "Bayblend FR3005 BBS310", RHO, 0, -1, 293, 1.185, 0.02},
    {13638, "Bayblend FR3005 HF", ETA, 1, 0, 1000, 160, 0.3},
    {13638, "Bayblend FR3005 HF", MTE, 0, 2, 320, 7.5e-5, 0.13},
    {13743, "Bayblend FR3005 BBS314", MTE, 0, 2, 320, 7.5e-5, 0.13},
    {13744, "Bayblend FR3006 HF", DK, 0, 0, 100, 3.15, 0.06},
    {13736, "Bayblend FR3008", E, 0, 0, 293.15, 2.6, 0.08},
    {13736, "Bayblend FR3008", ETA, 1, 0, 1000, 240, 0.3},
    {13736, "Bayblend FR3008", ETA, 1, 2, 1000, 130, 0.3},
    {13639, "Bayblend FR3008 HR", RHO, 0, -1, 293, 1.19, 0.02},
    {13737, "Bayblend FR3009", MTE, 0, 2, 320, 7.5e-5, 0.13},
    {13737, "Bayblend FR3009", DK, 0, 0, 100, 3.15, 0.06},
    {13640, "Bayblend FR3010", YS, 0, 0, 296.15, 60, 0.1},
    {13640, "Bayblend FR3010", YS, 0, 0, 353.15, 36, 0.15},
    {13640, "Bayblend FR3010", ETA, 1, 1, 1000, 240, 0.3},
    {13641, "Bayblend FR3010 HF", E, 0, 0, 293.15, 2.5, 0.08},
    {13746, "Bayblend FR3010 IF", RHO, 0, -1, 293, 1.18, 0.02},
    {13738, "Bayblend FR3011", YS, 0, 0, 293.15, 62, 0.08},
    {13749, "Bayblend FR3013", MTE, 0, 2, 320, 7.5e-5, 0.13},
    {13750, "Bayblend FR3016 W", RHO, 0, -1, 293, 1.20, 0.03},
    {13750, "Bayblend FR3016 W", E, 0, 0, 293.15, 2.5, 0.1},
    {13751, "Bayblend FR3020", E, 0, 0, 293.15, 3.1, 0.1},
    {13751, "Bayblend FR3020", RHO, 0, -1, 293, 1.22, 0.03},
    {13751, "Bayblend FR3020", ETA, 1, 0, 1000, 270, 0.3},
    {13645, "Bayblend FR3021", RHO, 0, -1, 293, 1.29, 0.02},
    {13645, "Bayblend FR3021", E, 0, 0, 293.15, 4.6, 0.1},
    {13645, "Bayblend FR3021", MTE, 0, 2, 310, 5.5e-5, 0.1},
    {13645, "Bayblend FR3021", ETA, 1, 2, 1000, 125, 0.3},
    {13752, "Bayblend FR3021 RE", E, 0, 0, 293.15, 4.6, 0.1},
    {13644, "Bayblend FR3030", RHO, 0, -1, 293, 1.19, 0.02},
    {13644, "Bayblend FR3030", E, 0, 0, 293.15, 2.6, 0.08},
    {13644, "Bayblend FR3030", YS, 0, 0, 296.15, 62, 0.1},
    {13644, "Bayblend FR3030", YS, 0, 0, 353.15, 40, 0.15},
    {13644, "Bayblend FR3030", ETA, 1, 2, 1000, 240, 0.3},
    {13753, "Bayblend FR3040 D", RHO, 0, -1, 293, 1.19, 0.02},
    {13753, "Bayblend FR3040 D", YS, 0, 0, 293.15, 62, 0.1},
    {13755, "Bayblend FR3040 HR", E, 0, 0, 293.15, 2.5, 0.08},
    {13755, "Bayblend FR3040 HR", MTE, 0, 2, 320, 7.5e-5, 0.13},
    {13756, "Bayblend FR3040 W", RHO, 0, -1, 293, 1.19, 0.02},
    {13758, "Bayblend FR3042", RHO, 0, -1, 293, 1.19, 0.02},
    {13758, "Bayblend FR3042", YS, 0, 0, 293.15, 62, 0.1},
    {13759, "Bayblend FR3050", E, 0, 0, 293.15, 2.5, 0.08},
    {13760, "Bayblend FR3060 EV", RHO, 0, -1, 293, 1.29, 0.03},
    {13760, "Bayblend FR3060 EV", E, 0, 0, 293.15, 5.5, 0.1},
    {13760, "Bayblend FR3060 EV", UTS, 0, 0, 293.15, 92, 0.1},
    {13762, "Bayblend FR3110 TV", E, 0, 0, 293.15, 2.5, 0.08},
    {13762, "Bayblend FR3110 TV", ETA, 1, 1, 1000, 150, 0.3},
    {13763, "Bayblend FR3200 TV", RHO, 0, -1, 293, 1.19, 0.02},
    {13763, "Bayblend FR3200 TV", MTE, 0, 2, 320, 7.5e-5, 0.13},
    {13765, "Bayblend FR3311 TV", E, 0, 0, 293.15, 5.5, 0.1},
    {13765, "Bayblend FR3311 TV", UTS, 0, 0, 293.15, 92, 0.1},
    {13766, "Bayblend M301 FR", RHO, 0, -1, 293, 1.19, 0.02},
    {13766, "Bayblend M301 FR", YS, 0, 0, 293.15, 62, 0.1},
    {13767, "Bayblend M303 FR", YS, 0, 0, 293.15, 65, 0.1},
    {13767, "Bayblend M303 FR", DK, 0, 0, 100, 3.15, 0.06},
    {13768, "Bayblend M750", E, 0, 0, 293.15, 2.2, 0.1},
    {13768, "Bayblend M750", YS, 0, 0, 293.15, 50, 0.1},
    {13769, "Bayblend M850 XF", E, 0, 0, 293.15, 2.3, 0.1},
    {13771, "Bayblend T40 LG", E, 0, 0, 293.15, 2.2, 0.1},
    {13771, "Bayblend T40 LG", YS, 0, 0, 293.15, 50, 0.1},
    {13622, "Bayblend T45 PG", RHO, 0, -1, 293, 1.12, 0.02},
    {13622, "Bayblend T45 PG", E, 0, 0, 293.15, 2.2, 0.1},
    {13622, "Bayblend T45 PG", YS, 0, 0, 296.15, 50, 0.1},
    {13622, "Bayblend T45 PG", ETA, 1, 1, 1000, 130, 0.3},
    {13772, "Bayblend T50 PG", RHO, 0, -1, 293, 1.12, 0.02},
    {13772, "Bayblend T50 PG", E, 0, 0, 293.15, 2.1, 0.1},
    {13772, "Bayblend T50 PG", YS, 0, 0, 293.15, 50, 0.1},
    {13623, "Bayblend T50 XF", RHO, 0, -1, 293, 1.12, 0.02},
    {13623, "Bayblend T50 XF", YS, 0, 0, 296.15, 50, 0.1},
    {13623, "Bayblend T50 XF", ETA, 1, 1, 1000, 180, 0.3},
    {13626, "Bayblend T65 AT", RHO, 0, -1, 293, 1.13, 0.02},
    {13626, "Bayblend T65 AT", E, 0, 0, 293.15, 2.2, 0.1},
    {13626, "Bayblend T65 AT", YS, 0, 0, 293.15, 50, 0.1},
    {13627, "Bayblend T65 HI", RHO, 0, -1, 293, 1.12, 0.02},
    {13627, "Bayblend T65 HI", E, 0, 0, 293.15, 2.1, 0.1},
    {13627, "Bayblend T65 HI", YS, 0, 0, 296.15, 46, 0.1},
    {13627, "Bayblend T65 HI", YS, 0, 0, 353.15, 25, 0.15},
    {13628, "Bayblend T65 PG", RHO, 0, -1, 293, 1.12, 0.02},
    {13628, "Bayblend T65 PG", E, 0, 0, 293.15, 2.2, 0.1},
    {13628, "Bayblend T65 PG", YS, 0, 0, 293.15, 50, 0.1},
    {13624, "Bayblend T65 XF", E, 0, 0, 293.15, 2.2, 0.1},
    {13624, "Bayblend T65 XF", YS, 0, 0, 296.15, 50, 0.1},
    {13624, "Bayblend T65 XF", MTE, 0, 2, 320, 8.0e-5, 0.13},
    {13773, "Bayblend T70 X", RHO, 0, -1, 293, 1.12, 0.02},
    {13773, "Bayblend T70 X", E, 0, 0, 293.15, 2.2, 0.1},
    {13773, "Bayblend T70 X", YS, 0, 0, 293.15, 50, 0.1},
    {13636, "Bayblend T80 XG", RHO, 0, -1, 293, 1.13, 0.02},
    {13636, "Bayblend T80 XG", E, 0, 0, 293.15, 2.4, 0.1},
    {13636, "Bayblend T80 XG", ETA, 1, 1, 1000, 180, 0.3},
    {13775, "Bayblend T85 HG", E, 0, 0, 293.15, 2.2, 0.1},
    {13775, "Bayblend T85 HG", YS, 0, 0, 293.15, 52, 0.1},
    {13775, "Bayblend T85 HG", DK, 0, 0, 100, 3.0, 0.05},
    {13776, "Bayblend T85 X RE", RHO, 0, -1, 293, 1.13, 0.02},
    {13776, "Bayblend T85 X RE", YS, 0, 0, 293.15, 52, 0.1},
    {13625, "Bayblend T85 XF", E, 0, 0, 293.15, 2.2, 0.1},
    {13777, "Bayblend T85 XUV", E, 0, 0, 293.15, 2.2, 0.1},
    {13631, "Bayblend T88 GF-10", RHO, 0, -1, 293, 1.22, 0.02},
    {13631, "Bayblend T88 GF-10", E, 0, 0, 293.15, 4.5, 0.1},
    {13631, "Bayblend T88 GF-10", MTE, 0, 2, 320, 5.5e-5, 0.15},
    {13778, "Bayblend T88 GF-10 HI", RHO, 0, -1, 293, 1.22, 0.02},
    {13778, "Bayblend T88 GF-10 HI", E, 0, 0, 293.15, 4.5, 0.1},
    {13632, "Bayblend T88 GF-20", RHO, 0, -1, 293, 1.29, 0.02},
    {13632, "Bayblend T88 GF-20", E, 0, 0, 293.15, 7.0, 0.1},
    {13632, "Bayblend T88 GF-20", UTS, 0, 0, 296.15, 115, 0.1},
    {13632, "Bayblend T88 GF-20", MTE, 0, 2, 320, 5.0e-5, 0.15},
    {13632, "Bayblend T88 GF-20", ETA, 1, 1, 1000, 240, 0.3},
    {13779, "Bayblend T88 GF-20 HI", E, 0, 0, 293.15, 6.0, 0.1},
    {13633, "Bayblend T88 GF-30", RHO, 0, -1, 293, 1.37, 0.02},
    {13633, "Bayblend T88 GF-30", E, 0, 0, 293.15, 9.5, 0.1},
    {13633, "Bayblend T88 GF-30", UTS, 0, 0, 293.15, 130, 0.1},
    {13629, "Bayblend T90 HT", RHO, 0, -1, 293.15, 1.15, 0.02},
    {13629, "Bayblend T90 HT", E, 0, 0, 293.15, 2.3, 0.1},
    {13635, "Bayblend T90 MF-20", RHO, 0, -1, 293, 1.30, 0.03},
    {13635, "Bayblend T90 MF-20", E, 0, 0, 293.15, 4.9, 0.12},
    {13635, "Bayblend T90 MF-20", ETA, 1, 1, 1000, 240, 0.3},
    {13781, "Bayblend T90 XF", E, 0, 0, 293.15, 2.2, 0.1},
    {13780, "Bayblend T90 XG", YS, 0, 0, 293.15, 55, 0.12},
    {13634, "Bayblend T95 MF", RHO, 0, -1, 293, 1.23, 0.02},
    {13634, "Bayblend T95 MF", E, 0, 0, 293.15, 3.3, 0.1},
    {13634, "Bayblend T95 MF", ETA, 1, 1, 1000, 240, 0.3},
    {13782, "Bayblend W85 HI", RHO, 0, -1, 293, 1.18, 0.02},
    {13782, "Bayblend W85 HI", E, 0, 0, 293.15, 2.3, 0.1},
    {13783, "Bayblend W85 XB", YS, 0, 0, 293.15, 58, 0.1},
    {13630, "Bayblend W85 XF", E, 0, 0, 293.15, 2.4, 0.1},
    {13630, "Bayblend W85 XF", MTE, 0, 2, 320, 7.5e-5, 0.1},
    {13784, "Bayblend W90 XG", RHO, 0, -1, 293, 1.15, 0.02},
    {13784, "Bayblend W90 XG", YS, 0, 0, 293.15, 62, 0.1},
    {9972, "Iupilon 7025A", RHO, 0, -1, 293.15, 1.20, 0.01},
    {9972, "Iupilon 7025A", DK, 0, 0, 100, 3.0, 0.07},
    {9972, "Iupilon 7025A", RI, 0, 0, 589.26, 1.585, 0.006},
    {9413, "Iupilon E-2000", RHO, 0, -1, 293.15, 1.20, 0.01},
    {9413, "Iupilon E-2000", CP, 0, -1, 296, 0.286, 0.03},
    {9413, "Iupilon E-2000", E, 0, -1, 296.15, 2.35, 0.05},
    {9413, "Iupilon E-2000", NU, 0, -1, 296, 0.375, 0.03},
    {9413, "Iupilon E-2000", YS, 0, 2, 296.15, 65, 0.08},
    {9413, "Iupilon E-2000", YS, 0, 2, 353.15, 47, 0.1},
    {9413, "Iupilon E-2000", MTE, 0, 2, 310, 6.7e-5, 0.06},
    {9413, "Iupilon E-2000", DK, 0, 0, 100, 3.0, 0.05},
    {9413, "Iupilon E-2000", SV, 0, -1, 300, 0.8333, 0.015},
    {9413, "Iupilon E-2000", UTS, 0, 3, 296.15, 65, 0.12},
    {12669, "Iupilon E-2000R", RHO, 0, -1, 293.15, 1.20, 0.01},
    {12669, "Iupilon E-2000R", E, 0, -1, 293.15, 2.35, 0.05},
    {12669, "Iupilon E-2000R", YS, 0, -1, 293.15, 65, 0.08},
    {12669, "Iupilon E-2000R", DK, 0, 0, 100, 3.0, 0.05},
    {12675, "Iupilon E-2001", RHO, 0, -1, 293.15, 1.20, 0.01},
    {12675, "Iupilon E-2001", E, 0, -1, 293.15, 2.35, 0.05},
    {12676, "Iupilon E-2001R", YS, 0, -1, 293.15, 65, 0.08},
    {9973, "Iupilon H-2000", RHO, 0, -1, 293.15, 1.20, 0.01},
    {9973, "Iupilon H-2000", YS, 0, -1, 293.15, 65, 0.08},
    {12687, "Iupilon H-2000UR", E, 0, -1, 293.15, 2.35, 0.05},
    {12687, "Iupilon H-2000UR", MTE, 0, 2, 310, 6.7e-5, 0.06},
    {12688, "Iupilon H-2000V", RHO, 0, -1, 293.15, 1.20, 0.01},
    {12690, "Iupilon H-2000VUR", YS, 0, -1, 293.15, 65, 0.08},
    {9414, "Iupilon H-3000", RHO, 0, -1, 293.15, 1.20, 0.01},
    {9414, "Iupilon H-3000", E, 0, -1, 296.15, 2.35, 0.05},
    {9414, "Iupilon H-3000", YS, 0, 2, 353.15, 47, 0.1},
    {12691, "Iupilon H-3000R", RHO, 0, -1, 293.15, 1.20, 0.01},
    {12694, "Iupilon H-3000V", E, 0, -1, 293.15, 2.35, 0.05},
    {12696, "Iupilon H-3000VUR", YS, 0, -1, 293.15, 65, 0.08},
    {9415, "Iupilon H-4000", RHO, 0, -1, 293.15, 1.20, 0.01},
    {9415, "Iupilon H-4000", E, 0, -1, 296.15, 2.35, 0.05},
    {9418, "Iupilon S-1000", RHO, 0, -1, 293.15, 1.20, 0.01},
    {9418, "Iupilon S-1000", YS, 0, 2, 296.15, 65, 0.08},
    {12699, "Iupilon S-1000R", RHO, 0, -1, 293.15, 1.20, 0.01},
    {12699, "Iupilon S-1000R", E, 0, -1, 293.15, 2.35, 0.05},
    {12700, "Iupilon S-1000U", YS, 0, -1, 293.15, 65, 0.08},
    {12701, "Iupilon S-1000UR", MTE, 0, 2, 310, 6.7e-5, 0.06},
    {12702, "Iupilon S-1000V", DK, 0, 0, 100, 3.0, 0.05},
    {12703, "Iupilon S-1000VR", RHO, 0, -1, 293.15, 1.20, 0.01},
    {12704, "Iupilon S-1000VUR", E, 0, -1, 293.15, 2.35, 0.05},
    {12705, "Iupilon S-1001", YS, 0, -1, 293.15, 65, 0.08},
    {12706, "Iupilon S-1001R", MTE, 0, 2, 310, 6.7e-5, 0.06},
    {9416, "Iupilon S-2000", RHO, 0, -1, 293.15, 1.20, 0.01},
    {9416, "Iupilon S-2000", CP, 0, -1, 296, 0.286, 0.03},
    {9416, "Iupilon S-2000", E, 0, -1, 296.15, 2.35, 0.05},
    {9416, "Iupilon S-2000", YS, 0, 2, 296.15, 65, 0.08},
    {9416, "Iupilon S-2000", YS, 0, 2, 353.15, 47, 0.1},
    {9416, "Iupilon S-2000", MTE, 0, 2, 310, 6.7e-5, 0.06},
    {9416, "Iupilon S-2000", SV, 0, -1, 300, 0.8333, 0.015},
    {9416, "Iupilon S-2000", DK, 0, 0, 100, 3.0, 0.07},
    {9416, "Iupilon S-2000", DF, 0, 0, 1e6, 0.009, 0.15},
    {9416, "Iupilon S-2000", RI, 0, 0, 589.26, 1.585, 0.006},
    {9416, "Iupilon S-2000", RIT, 0, 0, 296.15, 1.585, 0.003},
    {12708, "Iupilon S-2000U", RHO, 0, -1, 293.15, 1.20, 0.01},
    {12708, "Iupilon S-2000U", E, 0, -1, 293.15, 2.35, 0.05},
    {12709, "Iupilon S-2000UR", YS, 0, -1, 293.15, 65, 0.08},
    {12709, "Iupilon S-2000UR", MTE, 0, 2, 310, 6.7e-5, 0.06},
    {12710, "Iupilon S-2000V", DK, 0, 0, 100, 3.0, 0.05},
    {12711, "Iupilon S-2000VR", YS, 0, -1, 293.15, 65, 0.08},
    {12712, "Iupilon S-2000VUR", RHO, 0, -1, 293.15, 1.20, 0.01},
    {12707, "Iupilon S-2001", E, 0, -1, 293.15, 2.35, 0.05},
    {12713, "Iupilon S-2001R", YS, 0, -1, 293.15, 65, 0.08},
    {9417, "Iupilon S-3000", RHO, 0, -1, 293.15, 1.20, 0.01},
    {9417, "Iupilon S-3000", E, 0, -1, 296.15, 2.35, 0.05},
    {9417, "Iupilon S-3000", YS, 0, 2, 353.15, 47, 0.1},
    {9417, "Iupilon S-3000", DK, 0, 0, 100, 3.0, 0.05},
    {12714, "Iupilon S-3000R", RHO, 0, -1, 293.15, 1.20, 0.01},
    {12715, "Iupilon S-3000U", E, 0, -1, 293.15, 2.35, 0.05},
    {12716, "Iupilon S-3000UR", YS, 0, -1, 293.15, 65, 0.08},
    {12717, "Iupilon S-3000V", MTE, 0, 2, 310, 6.7e-5, 0.06},
    {12718, "Iupilon S-3000VR", RHO, 0, -1, 293.15, 1.20, 0.01},
    {12719, "Iupilon S-3000VUR", E, 0, -1, 293.15, 2.35, 0.05},
    {12720, "Iupilon S-3001", YS, 0, -1, 293.15, 65, 0.08},
    {12721, "Iupilon S-3001R", DK, 0, 0, 100, 3.0, 0.05},
    {11987, "Iupilon CFH2010", RHO, 0, -1, 293.15, 1.24, 0.02},
    {11987, "Iupilon CFH2010", E, 0, -1, 293.15, 7.5, 0.15},
    {11987, "Iupilon CFH2010", UTS, 0, -1, 293.15, 110, 0.1},
    {11988, "Iupilon CFH2020", RHO, 0, -1, 293.15, 1.29, 0.02},
    {11988, "Iupilon CFH2020", E, 0, -1, 293.15, 13, 0.15},
    {11988, "Iupilon CFH2020", UTS, 0, -1, 293.15, 140, 0.1},
    {11989, "Iupilon CFH2030", RHO, 0, -1, 293.15, 1.32, 0.02},
    {11989, "Iupilon CFH2030", E, 0, -1, 293.15, 17.5, 0.15},
    {11989, "Iupilon CFH2030", UTS, 0, -1, 293.15, 160, 0.1},
    {11990, "Iupilon CGH1010R2", RHO, 0, -1, 293.15, 1.31, 0.02},
    {11990, "Iupilon CGH1010R2", E, 0, -1, 293.15, 8.5, 0.15},
    {11991, "Iupilon CGH1020KR", RHO, 0, -1, 293.15, 1.36, 0.02},
    {11991, "Iupilon CGH1020KR", E, 0, -1, 293.15, 13, 0.15},
    {9983, "Iupilon CLS400", RHO, 0, -1, 293.15, 1.20, 0.01},
    {9983, "Iupilon CLS400", YS, 0, -1, 293.15, 65, 0.08},
    {9984, "Iupilon CLS1000", E, 0, -1, 293.15, 2.35, 0.05},
    {12667, "Iupilon CLS1380", RHO, 0, -1, 248, 1.2107, 0.002},
    {12667, "Iupilon CLS1380", MTE, 0, 2, 310, 6.7e-5, 0.06},
    {9985, "Iupilon CLS3400", DK, 0, 0, 100, 3.0, 0.05},
    {9986, "Iupilon CLV1000", RHO, 0, -1, 293.15, 1.20, 0.01},
    {9986, "Iupilon CLV1000", DK, 0, 0, 100, 3.0, 0.05},
    {11943, "Iupilon EB-3001R", E, 0, -1, 293.15, 2.35, 0.07},
    {11942, "Iupilon RS-1001R", RHO, 0, -1, 293.15, 1.20, 0.01},
    {11942, "Iupilon RS-1001R", E, 0, -1, 293.15, 2.35, 0.08},
    {11941, "Iupilon RS-3001R", YS, 0, -1, 293.15, 65, 0.08},
    {12668, "Iupilon DSH3002R 7011A", RHO, 0, -1, 293.15, 1.20, 0.01},
    {12668, "Iupilon DSH3002R 7011A", YS, 0, -1, 293.15, 65, 0.1},
    {11944, "Iupilon DS3205VUR", RHO, 0, -1, 293.15, 1.20, 0.01},
    {11944, "Iupilon DS3205VUR", E, 0, -1, 293.15, 2.35, 0.07},
    {11945, "Iupilon DS3208VUR", YS, 0, -1, 293.15, 65, 0.08},
    {11946, "Iupilon DS3212VUR", MTE, 0, 2, 310, 6.7e-5, 0.06},
    {11947, "Iupilon EKD3408U", YS, 0, -1, 293.15, 65, 0.08},
    {11948, "Iupilon DM2207VUR", RHO, 0, -1, 293.15, 1.20, 0.01},
    {11949, "Iupilon EKD2108U", E, 0, -1, 293.15, 2.35, 0.07},
    {9977, "Iupilon EFR2150", RHO, 0, -1, 293.15, 1.19, 0.015},
    {9977, "Iupilon EFR2150", E, 0, -1, 293.15, 2.35, 0.05},
    {9977, "Iupilon EFR2150", DK, 0, 0, 100, 3.0, 0.05},
    {12677, "Iupilon EFR2150U", YS, 0, -1, 293.15, 65, 0.08},
    {9978, "Iupilon EFR2151H", RHO, 0, -1, 293.15, 1.20, 0.01},
    {9978, "Iupilon EFR2151H", MTE, 0, 2, 310, 6.7e-5, 0.06},
    {12678, "Iupilon EFR2151HU", RHO, 0, -1, 293.15, 1.20, 0.01},
    {9979, "Iupilon EFR3000", E, 0, -1, 293.15, 2.35, 0.05},
    {9979, "Iupilon EFR3000", DK, 0, 0, 100, 3.0, 0.05},
    {12679, "Iupilon EFR3000U", RHO, 0, -1, 293.15, 1.19, 0.015},
    {11937, "Iupilon EFT2200", E, 0, -1, 293.15, 2.35, 0.05},
    {11937, "Iupilon EFT2200", YS, 0, -1, 293.15, 65, 0.08},
    {11935, "Iupilon EFT3200", E, 0, -1, 293.15, 2.35, 0.05},
    {11936, "Iupilon EFT3200H", RHO, 0, -1, 293.15, 1.20, 0.01},
    {12680, "Iupilon EFT3200HU", YS, 0, -1, 293.15, 65, 0.08},
    {12681, "Iupilon EFT3200U", MTE, 0, 2, 310, 6.7e-5, 0.06},
    {11984, "Iupilon EGN2010R2", RHO, 0, -1, 293.15, 1.27, 0.02},
    {11985, "Iupilon EGN2020R2", RHO, 0, -1, 293.15, 1.34, 0.02},
    {11985, "Iupilon EGN2020R2", E, 0, -1, 293.15, 6.0, 0.12},
    {11986, "Iupilon EGN2030R2", RHO, 0, -1, 293.15, 1.43, 0.02},
    {11986, "Iupilon EGN2030R2", E, 0, -1, 293.15, 8.8, 0.12},
    {11950, "Iupilon EHR3100", MTE, 0, 2, 310, 6.7e-5, 0.08},
    {11996, "Iupilon ELV2010", RHO, 0, -1, 293.15, 1.23, 0.02},
    {11996, "Iupilon ELV2010", E, 0, -1, 293.15, 2.35, 0.1},
    {11997, "Iupilon ELV2020", RHO, 0, -1, 293.15, 1.26, 0.02},
    {11998, "Iupilon ELV2030", RHO, 0, -1, 293.15, 1.29, 0.02},
    {9974, "Iupilon FPR3000", RHO, 0, -1, 293.15, 1.20, 0.01},
    {9974, "Iupilon FPR3000", DK, 0, 0, 100, 3.0, 0.05},
    {9975, "Iupilon FPR3500", RHO, 0, -1, 293.15, 1.20, 0.01},
    {9976, "Iupilon FPR4500", E, 0, -1, 293.15, 2.35, 0.12},
    {11938, "Iupilon EMT3100", YS, 0, -1, 293.15, 65, 0.08},
    {12683, "Iupilon EMT3100HU", RHO, 0, -1, 293.15, 1.20, 0.01},
    {12682, "Iupilon EMT3100U", E, 0, -1, 293.15, 2.35, 0.05},
    {11939, "Iupilon EMT3150", YS, 0, -1, 293.15, 65, 0.08},
    {11940, "Iupilon EMT3150H", RHO, 0, -1, 293.15, 1.20, 0.01},
    {12684, "Iupilon EMT3150U", MTE, 0, 2, 310, 6.7e-5, 0.06},
    {11958, "Iupilon GSH2010KR", RHO, 0, -1, 293.15, 1.27, 0.02},
    {11958, "Iupilon GSH2010KR", E, 0, -1, 293.15, 4.0, 0.15},
    {11959, "Iupilon GSH2020KR", RHO, 0, -1, 293.15, 1.34, 0.02},
    {11959, "Iupilon GSH2020KR", E, 0, -1, 293.15, 6.0, 0.12},
    {11960, "Iupilon GSH2030KR", E, 0, -1, 293.15, 8.8, 0.12},
    {11961, "Iupilon GSH2040KR", RHO, 0, -1, 293.15, 1.52, 0.02},
    {11961, "Iupilon GSH2040KR", E, 0, -1, 293.15, 11.5, 0.12},
    {11954, "Iupilon GSH2010R2", E, 0, -1, 293.15, 4.0, 0.15},
    {11955, "Iupilon GSH2020R2", RHO, 0, -1, 293.15, 1.34, 0.02},
    {11956, "Iupilon GSH2030R2", RHO, 0, -1, 293.15, 1.43, 0.02},
    {11956, "Iupilon GSH2030R2", E, 0, -1, 293.15, 8.8, 0.12},
    {11956, "Iupilon GSH2030R2", DK, 0, 0, 100, 3.4, 0.08},
    {11956, "Iupilon GSH2030R2", DF, 0, 0, 1e6, 0.009, 0.15},
    {11957, "Iupilon GSH2040R2", RHO, 0, -1, 293.15, 1.52, 0.02},
    {11957, "Iupilon GSH2040R2", E, 0, -1, 293.15, 11.5, 0.12},
    {11962, "Iupilon GSH3110R", RHO, 0, -1, 293.15, 1.27, 0.02},
    {11963, "Iupilon GSH3120R", RHO, 0, -1, 293.15, 1.34, 0.02},
    {11965, "Iupilon GSH3140R", RHO, 0, -1, 293.15, 1.52, 0.02},
    {11967, "Iupilon GS2010MN1", RHO, 0, -1, 293.15, 1.27, 0.02},
    {11967, "Iupilon GS2010MN1", E, 0, -1, 293.15, 4.0, 0.15},
    {11968, "Iupilon GS2020MN1", E, 0, -1, 293.15, 6.0, 0.12},
    {11969, "Iupilon GS2030MN1", RHO, 0, -1, 293.15, 1.43, 0.02},
    {11969, "Iupilon GS2030MN1", E, 0, -1, 293.15, 8.8, 0.12},
    {11970, "Iupilon GSH2020DF", RHO, 0, -1, 293.15, 1.34, 0.02},
    {11970, "Iupilon GSH2020DF", E, 0, -1, 293.15, 6.0, 0.12},
    {11971, "Iupilon GSH2030DF", RHO, 0, -1, 293.15, 1.43, 0.02},
    {11972, "Iupilon GSH2040DF", RHO, 0, -1, 293.15, 1.52, 0.02},
    {11966, "Iupilon GSH2050DF", RHO, 0, -1, 293.15, 1.63, 0.02},
    {11973, "Iupilon GPN2020DF", RHO, 0, -1, 293.15, 1.34, 0.02},
    {11973, "Iupilon GPN2020DF", E, 0, -1, 293.15, 6.0, 0.12},
    {11974, "Iupilon GPN2030DF", RHO, 0, -1, 293.15, 1.43, 0.02},
    {11975, "Iupilon GPN2040DF", RHO, 0, -1, 293.15, 1.52, 0.02},
    {11976, "Iupilon GPF2040DF", RHO, 0, -1, 293.15, 1.52, 0.02},
    {11976, "Iupilon GPF2040DF", E, 0, -1, 293.15, 11.5, 0.12},
    {11977, "Iupilon GPN2050DF", RHO, 0, -1, 293.15, 1.63, 0.02},
    {11978, "Iupilon GPX2050DF", RHO, 0, -1, 293.15, 1.63, 0.02},
    {11979, "Iupilon GSH2010LR Y082", RHO, 0, -1, 293.15, 1.27, 0.02},
    {11980, "Iupilon GSH2020LR Y083", RHO, 0, -1, 293.15, 1.34, 0.02},
    {11980, "Iupilon GSH2020LR Y083", E, 0, -1, 293.15, 6.0, 0.12},
    {11981, "Iupilon GSH2010DR 9911A", RHO, 0, -1, 293.15, 1.27, 0.02},
    {11981, "Iupilon GSH2010DR 9911A", RHO, 0, -1, 353.15, 1.257, 0.01},
    {11981, "Iupilon GSH2010DR 9911A", E, 0, -1, 293.15, 4.0, 0.15},
    {11982, "Iupilon GSH2020DR 9913A", RHO, 0, -1, 293.15, 1.34, 0.02},
    {11982, "Iupilon GSH2020DR 9913A", E, 0, -1, 293.15, 6.0, 0.12},
    {11983, "Iupilon GSH2010PH", RHO, 0, -1, 293.15, 1.27, 0.02},
    {9987, "Iupilon HL-3000", RHO, 0, -1, 293.15, 1.20, 0.01},
    {9987, "Iupilon HL-3000", RHO, 0, -1, 373.15, 1.18, 0.01},
    {9987, "Iupilon HL-3000", E, 0, -1, 293.15, 2.35, 0.05},
    {9987, "Iupilon HL-3000", NU, 0, -1, 293.15, 0.375, 0.03},
    {9987, "Iupilon HL-3000", YS, 0, -1, 293.15, 65, 0.08},
    {9987, "Iupilon HL-3000", MTE, 0, 2, 310, 6.7e-5, 0.06},
    {9987, "Iupilon HL-3000", DK, 0, 0, 100, 3.0, 0.05},
    {9987, "Iupilon HL-3000", DF, 0, 0, 1e6, 0.009, 0.1},
    {9991, "Iupilon HL-3003", RHO, 0, -1, 293.15, 1.20, 0.01},
    {9991, "Iupilon HL-3003", E, 0, -1, 293.15, 2.35, 0.05},
    {12017, "Iupilon MB4303", RHO, 0, -1, 293.15, 1.22, 0.02},
    {12017, "Iupilon MB4303", RHO, 0, -1, 353.15, 1.20, 0.02},
    {12017, "Iupilon MB4303", E, 0, -1, 293.15, 2.25, 0.15},
    {12017, "Iupilon MB4303", YS, 0, -1, 293.15, 55, 0.15},
    {12019, "Iupilon MB4308", RHO, 0, -1, 293.15, 1.22, 0.02},
    {12020, "Iupilon MB4405U", E, 0, -1, 293.15, 2.25, 0.15},
    {12020, "Iupilon MB4405U", YS, 0, -1, 293.15, 55, 0.15},
    {12020, "Iupilon MB4405U", MTE, 0, 2, 330, 8.0e-5, 0.13},
    {9993, "Iupilon MB5002R", RHO, 0, -1, 293.15, 1.22, 0.02},
    {9993, "Iupilon MB5002R", RHO, 0, -1, 353.15, 1.20, 0.02},
    {12021, "Iupilon MB6004UR", RHO, 0, -1, 293.15, 1.22, 0.03},
    {9980, "Iupilon ML200", RHO, 0, -1, 293.15, 1.20, 0.01},
    {9980, "Iupilon ML200", RHO, 0, -1, 373.15, 1.18, 0.01},
    {9980, "Iupilon ML200", E, 0, -1, 293.15, 2.35, 0.1},
    {9980, "Iupilon ML200", YS, 0, -1, 293.15, 65, 0.08},
    {9980, "Iupilon ML200", MTE, 0, 2, 310, 6.7e-5, 0.06},
    {9980, "Iupilon ML200", DK, 0, 0, 100, 3.0, 0.05},
    {9980, "Iupilon ML200", DF, 0, 0, 1e6, 0.009, 0.1},
    {9982, "Iupilon ML400", YS, 0, -1, 293.15, 65, 0.08},
    {13704, "Makroblend AR205", RHO, 0, -1, 293, 1.22, 0.02},
    {13704, "Makroblend AR205", RHO, 0, -1, 323.15, 1.20, 0.02},
    {13704, "Makroblend AR205", E, 0, 0, 293.15, 2.25, 0.15},
    {13704, "Makroblend AR205", YS, 0, 0, 293.15, 55, 0.15},
    {13704, "Makroblend AR205", MTE, 0, 2, 310, 8.0e-5, 0.13},
    {13656, "Makroblend DP7645", E, 0, 0, 293.15, 2.25, 0.15},
    {13656, "Makroblend DP7645", YS, 0, 0, 293.15, 55, 0.15},
    {13656, "Makroblend DP7645", MTE, 0, 2, 310, 8.0e-5, 0.13},
    {13656, "Makroblend DP7645", DK, 0, 0, 100, 3.1, 0.05},
    {13711, "Makroblend EL700", RHO, 0, -1, 293, 1.28, 0.02},
    {13711, "Makroblend EL700", RHO, 0, -1, 323.15, 1.27, 0.02},
    {13711, "Makroblend EL700", E, 0, 0, 293.15, 2.25, 0.15},
    {13711, "Makroblend EL700", YS, 0, 0, 293.15, 55, 0.15},
    {13647, "Makroblend KU2-7609", E, 0, 0, 293.15, 3.75, 0.12},
    {13702, "Makroblend KU2-7912", RHO, 0, -1, 293, 1.22, 0.02},
    {13702, "Makroblend KU2-7912", E, 0, 0, 293.15, 2.25, 0.15},
    {13702, "Makroblend KU2-7912", YS, 0, 0, 293.15, 55, 0.15},
    {13702, "Makroblend KU2-7912", MTE, 0, 2, 310, 8.0e-5, 0.13},
    {13702, "Makroblend KU2-7912", DK, 0, 0, 100, 3.1, 0.05},
    {13703, "Makroblend KU2-7912/4", RHO, 0, -1, 323.15, 1.20, 0.02},
    {13703, "Makroblend KU2-7912/4", E, 0, 0, 293.15, 2.25, 0.15},
    {13648, "Makroblend KU2-7915", RHO, 0, -1, 293, 1.22, 0.02},
    {13701, "Makroblend M525", RHO, 0, -1, 293, 1.22, 0.02},
    {13701, "Makroblend M525", YS, 0, 0, 293.15, 55, 0.15},
    {13649, "Makroblend S7916", RHO, 0, -1, 293, 1.22, 0.02},
    {13649, "Makroblend S7916", RHO, 0, -1, 323.15, 1.20, 0.02},
    {13649, "Makroblend S7916", DK, 0, 0, 100, 3.1, 0.05},
    {13785, "Makroblend UT215 M", RHO, 0, -1, 293, 1.255, 0.02},
    {13785, "Makroblend UT215 M", RHO, 0, -1, 323.15, 1.245, 0.02},
    {13785, "Makroblend UT215 M", E, 0, 0, 293.15, 2.8, 0.15},
    {13650, "Makroblend UT235 M", RHO, 0, -1, 293, 1.33, 0.02},
    {13650, "Makroblend UT235 M", RHO, 0, -1, 358, 1.32, 0.02},
    {13650, "Makroblend UT235 M", YS, 0, 0, 296.15, 60, 0.15},
    {13650, "Makroblend UT235 M", YS, 0, 0, 353.15, 40, 0.2},
    {13786, "Makroblend UT235 M RE", RHO, 0, -1, 293, 1.33, 0.02},
    {13786, "Makroblend UT235 M RE", RHO, 0, -1, 358, 1.32, 0.02},
    {13786, "Makroblend UT235 M RE", YS, 0, 0, 293.15, 60, 0.15},
    {13705, "Makroblend UT250", RHO, 0, -1, 293, 1.22, 0.02},
    {13705, "Makroblend UT250", RHO, 0, -1, 323.15, 1.20, 0.02},
    {13705, "Makroblend UT250", E, 0, 0, 293.15, 2.25, 0.15},
    {13705, "Makroblend UT250", YS, 0, 0, 293.15, 55, 0.15},
    {13705, "Makroblend UT250", MTE, 0, 2, 310, 8.0e-5, 0.13},
    {13705, "Makroblend UT250", DK, 0, 0, 100, 3.1, 0.05},
    {13707, "Makroblend UT250 HR", RHO, 0, -1, 293, 1.22, 0.02},
    {13707, "Makroblend UT250 HR", RHO, 0, -1, 323.15, 1.20, 0.02},
    {13707, "Makroblend UT250 HR", E, 0, 0, 293.15, 2.25, 0.15},
    {13707, "Makroblend UT250 HR", K, 0, 0, 296, 0.0020, 0.1},
    {13706, "Makroblend UT305", RHO, 0, -1, 293, 1.22, 0.02},
    {13706, "Makroblend UT305", RHO, 0, -1, 323.15, 1.20, 0.03},
    {13709, "Makroblend UT403", RHO, 0, -1, 293, 1.22, 0.02},
    {13709, "Makroblend UT403", E, 0, 0, 293.15, 2.25, 0.15},
    {13709, "Makroblend UT403", YS, 0, 0, 293.15, 55, 0.15},
    {13709, "Makroblend UT403", DK, 0, 0, 100, 3.1, 0.05},
    {13710, "Makroblend UT408", RHO, 0, -1, 293, 1.22, 0.02},
    {13710, "Makroblend UT408", RHO, 0, -1, 323.15, 1.20, 0.02},
    {13710, "Makroblend UT408", E, 0, 0, 293.15, 2.25, 0.15},
    {13710, "Makroblend UT408", YS, 0, 0, 293.15, 55, 0.15},
    {13710, "Makroblend UT408", MTE, 0, 2, 310, 8.0e-5, 0.13},
    {13710, "Makroblend UT408", DK, 0, 0, 100, 3.1, 0.05},
    {13708, "Makroblend UT1018", RHO, 0, -1, 293, 1.22, 0.02},
    {13708, "Makroblend UT1018", RHO, 0, -1, 323.15, 1.20, 0.02},
    {13708, "Makroblend UT1018", E, 0, 0, 293.15, 2.25, 0.15},
    {13708, "Makroblend UT1018", YS, 0, 0, 293.15, 55, 0.15},
    {13708, "Makroblend UT1018", MTE, 0, 2, 310, 8.0e-5, 0.13},
    {13651, "Makroblend UT3905", RHO, 0, -1, 293, 1.22, 0.02},
    {13651, "Makroblend UT3905", RHO, 0, -1, 323.15, 1.20, 0.02},
    {13651, "Makroblend UT3905", E, 0, 0, 293.15, 2.25, 0.15},
    {13651, "Makroblend UT3905", YS, 0, 0, 293.15, 55, 0.15},
    {13651, "Makroblend UT3905", MTE, 0, 2, 310, 8.0e-5, 0.13},
    {13651, "Makroblend UT3905", DK, 0, 0, 100, 3.1, 0.05},
    {13652, "Makroblend UT3907", RHO, 0, -1, 293, 1.22, 0.02},
    {13652, "Makroblend UT3907", E, 0, 0, 293.15, 2.25, 0.15},
    {13652, "Makroblend UT3907", YS, 0, 0, 293.15, 55, 0.15},
    {13652, "Makroblend UT3907", ETA, 1, 1, 1000, 240, 0.3},
    {13653, "Makroblend UT4045 G", RHO, 0, -1, 293, 1.42, 0.02},
    {13653, "Makroblend UT4045 G", RHO, 0, -1, 323.15, 1.41, 0.02},
    {13653, "Makroblend UT4045 G", E, 0, 0, 293.15, 6.5, 0.15},
    {13653, "Makroblend UT4045 G", DK, 0, 0, 100, 3.5, 0.07},
    {13700, "Makroblend UT5205", RHO, 0, -1, 293, 1.22, 0.02},
    {13700, "Makroblend UT5205", RHO, 0, -1, 323.15, 1.20, 0.02},
    {13700, "Makroblend UT5205", E, 0, 0, 293.15, 2.1, 0.15},
    {13700, "Makroblend UT5205", YS, 0, 0, 293.15, 52, 0.15},
    {13654, "Makroblend UT6005", RHO, 0, -1, 293, 1.22, 0.02},
    {13654, "Makroblend UT6005", E, 0, 0, 293.15, 2.25, 0.15},
    {13654, "Makroblend UT6005", YS, 0, 0, 296.15, 55, 0.15},
    {13654, "Makroblend UT6005", YS, 0, 0, 353.15, 30, 0.2},
    {13654, "Makroblend UT6005", K, 0, 0, 296, 0.0020, 0.1},
    {13654, "Makroblend UT6005", ETA, 1, 3, 1000, 240, 0.3},
    {13655, "Makroblend UT6007", RHO, 0, -1, 293, 1.22, 0.02},
    {13655, "Makroblend UT6007", E, 0, 0, 293.15, 2.25, 0.15},
    {13655, "Makroblend UT6007", YS, 0, 0, 296.15, 55, 0.15},
    {13655, "Makroblend UT6007", YS, 0, 0, 353.15, 30, 0.2},
    {13655, "Makroblend UT6007", K, 0, 0, 296, 0.0020, 0.1},
    {13655, "Makroblend UT6007", ETA, 1, 3, 1000, 240, 0.3},
    {13787, "Makrofol DE 7-2 000000", RHO, 0, -1, 293, 1.20, 0.01},
    {13787, "Makrofol DE 7-2 000000", RHO, 0, -1, 373.15, 1.18, 0.01},
    {13787, "Makrofol DE 7-2 000000", YS, 0, -1, 293.15, 65, 0.08},
    {13787, "Makrofol DE 7-2 000000", MTE, 0, 2, 350, 6.8e-5, 0.06},
    {13686, "Makrolon 1095", RHO, 0, -1, 293, 1.30, 0.02},
    {13686, "Makrolon 1095", E, 0, 0, 293.15, 5.0, 0.12},
    {13686, "Makrolon 1095", DK, 0, 0, 100, 3.2, 0.05},
    {13686, "Makrolon 1095", ETA, 1, 2, 1000, 280, 0.3},
    {13788, "Makrolon 1205", RHO, 0, -1, 293, 1.20, 0.01},
    {13788, "Makrolon 1205", RHO, 0, -1, 323.15, 1.19, 0.01},
    {13788, "Makrolon 1205", E, 0, 0, 293.15, 2.35, 0.05},
    {13788, "Makrolon 1205", YS, 0, 0, 293.15, 65, 0.08},
    {13789, "Makrolon 1248", RHO, 0, -1, 293, 1.20, 0.01},
    {13789, "Makrolon 1248", E, 0, 0, 293.15, 2.35, 0.06},
    {13789, "Makrolon 1248", YS, 0, 0, 293.15, 65, 0.08},
    {13789, "Makrolon 1248", RIT, 0, 0, 293.15, 1.585, 0.005},
    {13789, "Makrolon 1248", DK, 0, 0, 100, 2.95, 0.07},
    {13789, "Makrolon 1248", SV, 0, -1, 303, 0.8333, 0.015},
    {13789, "Makrolon 1248", ETA, 1, 1, 1000, 280, 0.3},
    {13684, "Makrolon 1260", RHO, 0, -1, 293, 1.20, 0.01},
    {13684, "Makrolon 1260", E, 0, 0, 293.15, 2.35, 0.05},
    {13684, "Makrolon 1260", YS, 0, 0, 296.15, 65, 0.08},
    {13684, "Makrolon 1260", YS, 0, 0, 353.15, 47.5, 0.08},
    {13684, "Makrolon 1260", K, 0, 0, 296, 0.0020, 0.08},
    {13684, "Makrolon 1260", SV, 0, -1, 303, 0.8333, 0.015},
    {13790, "Makrolon 1804", RHO, 0, -1, 293, 1.20, 0.01},
    {13790, "Makrolon 1804", RHO, 0, -1, 323.15, 1.19, 0.01},
    {13790, "Makrolon 1804", E, 0, 0, 293.15, 2.35, 0.05},
    {13790, "Makrolon 1804", YS, 0, 0, 293.15, 65, 0.08},
    {13790, "Makrolon 1804", MTE, 0, 2, 310, 6.8e-5, 0.06},
    {13790, "Makrolon 1804", RIT, 0, 0, 293.15, 1.585, 0.005},
    {13685, "Makrolon 1837", RHO, 0, -1, 293, 1.20, 0.01},
    {13685, "Makrolon 1837", RHO, 0, -1, 323.15, 1.19, 0.01},
    {13685, "Makrolon 1837", E, 0, 0, 293.15, 2.35, 0.08},
    {13685, "Makrolon 1837", K, 0, 0, 296, 0.0020, 0.08},
    {13685, "Makrolon 1837", MTE, 0, 2, 310, 6.8e-5, 0.06},
    {13685, "Makrolon 1837", RIT, 0, 0, 293.15, 1.585, 0.005},
    {13685, "Makrolon 1837", ETA, 1, 1, 1000, 280, 0.3},
    {13791, "Makrolon 1837 MAS081", RHO, 0, -1, 293, 1.20, 0.01},
    {13791, "Makrolon 1837 MAS081", RHO, 0, -1, 323.15, 1.19, 0.01},
    {13791, "Makrolon 1837 MAS081", E, 0, 0, 293.15, 2.35, 0.08},
    {13792, "Makrolon 1899", RHO, 0, -1, 293, 1.20, 0.01},
    {13792, "Makrolon 1899", RHO, 0, -1, 323.15, 1.19, 0.01},
    {13792, "Makrolon 1899", YS, 0, 0, 293.15, 65, 0.08},
    {13792, "Makrolon 1899", MTE, 0, 2, 310, 6.8e-5, 0.06},
    {13792, "Makrolon 1899", ETA, 1, 2, 1000, 280, 0.3},
    {13663, "Makrolon 2205", RHO, 0, -1, 293, 1.20, 0.01},
    {13663, "Makrolon 2205", RHO, 0, -1, 323.15, 1.19, 0.01},
    {13663, "Makrolon 2205", E, 0, 0, 293.15, 2.35, 0.05},
    {13663, "Makrolon 2205", YS, 0, 0, 296.15, 65, 0.08},
    {13663, "Makrolon 2205", YS, 0, 0, 353.15, 47.5, 0.08},
    {13663, "Makrolon 2205", K, 0, 0, 296, 0.0020, 0.08},
    {13663, "Makrolon 2205", MTE, 0, 2, 310, 6.8e-5, 0.06},
    {13663, "Makrolon 2205", RIT, 0, 0, 293.15, 1.585, 0.005},
    {13663, "Makrolon 2205", SV, 0, -1, 303, 0.8333, 0.015},
    {13663, "Makrolon 2205", ETA, 1, 0, 1000, 280, 0.3},
    {13793, "Makrolon 2205 RE", RHO, 0, -1, 293, 1.20, 0.01},
    {13793, "Makrolon 2205 RE", RHO, 0, -1, 323.15, 1.19, 0.01},
    {13793, "Makrolon 2205 RE", E, 0, 0, 293.15, 2.35, 0.05},
    {13793, "Makrolon 2205 RE", YS, 0, 0, 293.15, 65, 0.08},
    {13664, "Makrolon 2207", RHO, 0, -1, 293, 1.20, 0.01},
    {13664, "Makrolon 2207", RHO, 0, -1, 323.15, 1.19, 0.01},
    {13664, "Makrolon 2207", E, 0, 0, 293.15, 2.35, 0.05},
    {13664, "Makrolon 2207", YS, 0, 0, 296.15, 65, 0.08},
    {13664, "Makrolon 2207", YS, 0, 0, 353.15, 47.5, 0.08},
    {13664, "Makrolon 2207", ETA, 1, 0, 1000, 280, 0.3},
    {13794, "Makrolon 2256", RHO, 0, -1, 293, 1.20, 0.01},
    {13794, "Makrolon 2256", RHO, 0, -1, 323.15, 1.19, 0.01},
    {13794, "Makrolon 2256", E, 0, 0, 293.15, 2.35, 0.05},
    {13794, "Makrolon 2256", YS, 0, 0, 293.15, 65, 0.08},
    {13794, "Makrolon 2256", SV, 0, -1, 303, 0.8333, 0.015},
    {13795, "Makrolon 2258", RHO, 0, -1, 293, 1.20, 0.01},
    {13795, "Makrolon 2258", RHO, 0, -1, 323.15, 1.19, 0.01},
    {13795, "Makrolon 2258", E, 0, 0, 293.15, 2.35, 0.05},
    {13795, "Makrolon 2258", YS, 0, 0, 293.15, 65, 0.08},
    {13795, "Makrolon 2258", RIT, 0, 0, 293.15, 1.585, 0.005},
    {13795, "Makrolon 2258", SV, 0, -1, 303, 0.8333, 0.015},
    {13795, "Makrolon 2258", ETA, 1, 0, 1000, 280, 0.3},
    {13665, "Makrolon 2405", RHO, 0, -1, 293, 1.20, 0.01},
    {13665, "Makrolon 2405", RHO, 0, -1, 323.15, 1.19, 0.01},
    {13665, "Makrolon 2405", E, 0, 0, 293.15, 2.35, 0.05},
    {13665, "Makrolon 2405", YS, 0, 0, 296.15, 65, 0.08},
    {13665, "Makrolon 2405", YS, 0, 0, 353.15, 47.5, 0.08},
    {13665, "Makrolon 2405", K, 0, 0, 296, 0.0020, 0.08},
    {13665, "Makrolon 2405", SV, 0, -1, 303, 0.8333, 0.015},
    {13665, "Makrolon 2405", ETA, 1, 1, 1000, 280, 0.3},
    {13796, "Makrolon 2405 MAS048", RHO, 0, -1, 293, 1.20, 0.01},
    {13796, "Makrolon 2405 MAS048", RHO, 0, -1, 323.15, 1.19, 0.01},
    {13796, "Makrolon 2405 MAS048", E, 0, 0, 293.15, 2.35, 0.05},
    {13796, "Makrolon 2405 MAS048", YS, 0, 0, 293.15, 65, 0.08},
    {13796, "Makrolon 2405 MAS048", RIT, 0, 0, 293.15, 1.585, 0.005},
    {13797, "Makrolon 2405 MAS056", RHO, 0, -1, 293, 1.20, 0.01},
    {13797, "Makrolon 2405 MAS056", RHO, 0, -1, 323.15, 1.19, 0.01},
    {13797, "Makrolon 2405 MAS056", E, 0, 0, 293.15, 2.35, 0.05},
    {13797, "Makrolon 2405 MAS056", YS, 0, 0, 293.15, 65, 0.08},
    {13797, "Makrolon 2405 MAS056", K, 0, 0, 296, 0.0020, 0.08},
    {13798, "Makrolon 2405 MAS057", RHO, 0, -1, 293, 1.20, 0.01},
    {13798, "Makrolon 2405 MAS057", RHO, 0, -1, 323.15, 1.19, 0.01},
    {13798, "Makrolon 2405 MAS057", E, 0, 0, 293.15, 2.35, 0.05},
    {13798, "Makrolon 2405 MAS057", MTE, 0, 2, 310, 6.8e-5, 0.06},
    {13666, "Makrolon 2407", RHO, 0, -1, 293, 1.20, 0.01},
    {13666, "Makrolon 2407", RHO, 0, -1, 323.15, 1.19, 0.01},
    {13666, "Makrolon 2407", E, 0, 0, 293.15, 2.35, 0.05},
    {13666, "Makrolon 2407", YS, 0, 0, 296.15, 65, 0.08},
    {13666, "Makrolon 2407", YS, 0, 0, 353.15, 47.5, 0.08},
    {13666, "Makrolon 2407", RIT, 0, 0, 293.15, 1.585, 0.005},
    {13666, "Makrolon 2407", ETA, 1, 1, 1000, 280, 0.3},
    {13799, "Makrolon 2407 MAS056", RHO, 0, -1, 293, 1.20, 0.01},
    {13799, "Makrolon 2407 MAS056", E, 0, 0, 293.15, 2.35, 0.05},
    {13800, "Makrolon 2407 RE", RHO, 0, -1, 323.15, 1.19, 0.01},
    {13800, "Makrolon 2407 RE", YS, 0, 0, 293.15, 65, 0.08},
    {13801, "Makrolon 2408", RHO, 0, -1, 293, 1.20, 0.01},
    {13801, "Makrolon 2408", RHO, 0, -1, 323.15, 1.19, 0.01},
    {13801, "Makrolon 2408", E, 0, 0, 293.15, 2.35, 0.05},
    {13801, "Makrolon 2408", YS, 0, 0, 293.15, 65, 0.08},
    {13801, "Makrolon 2408", RIT, 0, 0, 293.15, 1.585, 0.005},
    {13802, "Makrolon 2456", RHO, 0, -1, 293, 1.20, 0.01},
    {13802, "Makrolon 2456", RHO, 0, -1, 323.15, 1.19, 0.01},
    {13802, "Makrolon 2456", E, 0, 0, 293.15, 2.35, 0.05},
    {13802, "Makrolon 2456", YS, 0, 0, 296.15, 65, 0.08},
    {13802, "Makrolon 2456", YS, 0, 0, 353.15, 47.5, 0.08},
    {13802, "Makrolon 2456", SV, 0, -1, 303, 0.8333, 0.015},
    {13803, "Makrolon 2458", RHO, 0, -1, 293, 1.20, 0.01},
    {13803, "Makrolon 2458", RHO, 0, -1, 323.15, 1.19, 0.01},
    {13803, "Makrolon 2458", E, 0, 0, 293.15, 2.35, 0.05},
    {13803, "Makrolon 2458", YS, 0, 0, 296.15, 65, 0.08},
    {13803, "Makrolon 2458", YS, 0, 0, 353.15, 47.5, 0.08},
    {13803, "Makrolon 2458", RIT, 0, 0, 293.15, 1.585, 0.005},
    {13803, "Makrolon 2458", K, 0, 0, 296, 0.0020, 0.08},
    {13803, "Makrolon 2458", SV, 0, -1, 303, 0.8333, 0.015},
    {13803, "Makrolon 2458", ETA, 1, 1, 1000, 280, 0.3},
    {13804, "Makrolon 2458 RE", RHO, 0, -1, 293, 1.20, 0.01},
    {13804, "Makrolon 2458 RE", RHO, 0, -1, 323.15, 1.19, 0.01},
    {13804, "Makrolon 2458 RE", E, 0, 0, 293.15, 2.35, 0.05},
    {13804, "Makrolon 2458 RE", YS, 0, 0, 293.15, 65, 0.08},
    {13671, "Makrolon 2467", RHO, 0, -1, 293, 1.20, 0.01},
    {13671, "Makrolon 2467", RHO, 0, -1, 323.15, 1.19, 0.01},
    {13671, "Makrolon 2467", E, 0, 0, 293.15, 2.35, 0.05},
    {13671, "Makrolon 2467", YS, 0, 0, 296.15, 65, 0.08},
    {13671, "Makrolon 2467", YS, 0, 0, 353.15, 47.5, 0.08},
    {13671, "Makrolon 2467", RIT, 0, 0, 293.15, 1.585, 0.005},
    {13671, "Makrolon 2467", ETA, 1, 1, 1000, 280, 0.3},
    {13805, "Makrolon 2558", RHO, 0, -1, 293, 1.20, 0.01},
    {13805, "Makrolon 2558", RHO, 0, -1, 323.15, 1.19, 0.01},
    {13805, "Makrolon 2558", E, 0, 0, 293.15, 2.35, 0.05},
    {13805, "Makrolon 2558", YS, 0, 0, 293.15, 65, 0.08},
    {13805, "Makrolon 2558", SV, 0, -1, 303, 0.8333, 0.015},
    {13805, "Makrolon 2558", ETA, 1, 1, 1000, 350, 0.3},
    {13667, "Makrolon 2605", RHO, 0, -1, 293, 1.20, 0.01},
    {13667, "Makrolon 2605", RHO, 0, -1, 323.15, 1.19, 0.01},
    {13667, "Makrolon 2605", E, 0, 0, 293.15, 2.35, 0.05},
    {13667, "Makrolon 2605", YS, 0, 0, 296.15, 65, 0.08},
    {13667, "Makrolon 2605", YS, 0, 0, 353.15, 47.5, 0.08},
    {13667, "Makrolon 2605", RIT, 0, 0, 293.15, 1.585, 0.005},
    {13667, "Makrolon 2605", ETA, 1, 1, 1000, 400, 0.3},
    {13806, "Makrolon 2605 RE", RHO, 0, -1, 293, 1.20, 0.01},
    {13806, "Makrolon 2605 RE", E, 0, 0, 293.15, 2.35, 0.05},
    {13806, "Makrolon 2605 RE", YS, 0, 0, 293.15, 65, 0.08},
    {13668, "Makrolon 2607", RHO, 0, -1, 293, 1.20, 0.01},
    {13668, "Makrolon 2607", RHO, 0, -1, 323.15, 1.19, 0.01},
    {13668, "Makrolon 2607", E, 0, 0, 293.15, 2.35, 0.05},
    {13668, "Makrolon 2607", YS, 0, 0, 296.15, 65, 0.08},
    {13668, "Makrolon 2607", YS, 0, 0, 353.15, 47.5, 0.08},
    {13668, "Makrolon 2607", RIT, 0, 0, 293.15, 1.585, 0.005},
    {13807, "Makrolon 2608", RHO, 0, -1, 293, 1.20, 0.01},
    {13807, "Makrolon 2608", RHO, 0, -1, 323.15, 1.19, 0.01},
    {13807, "Makrolon 2608", E, 0, 0, 293.15, 2.35, 0.05},
    {13807, "Makrolon 2608", YS, 0, 0, 293.15, 65, 0.08},
    {13807, "Makrolon 2608", RIT, 0, 0, 293.15, 1.585, 0.005},
    {13808, "Makrolon 2656", RHO, 0, -1, 293, 1.20, 0.01},
    {13808, "Makrolon 2656", RHO, 0, -1, 323.15, 1.19, 0.01},
    {13808, "Makrolon 2656", E, 0, 0, 293.15, 2.35, 0.05},
    {13808, "Makrolon 2656", YS, 0, 0, 296.15, 65, 0.08},
    {13808, "Makrolon 2656", YS, 0, 0, 353.15, 47.5, 0.08},
    {13808, "Makrolon 2656", SV, 0, -1, 303, 0.8333, 0.015},
    {13809, "Makrolon 2658", RHO, 0, -1, 293, 1.20, 0.01},
    {13809, "Makrolon 2658", E, 0, 0, 293.15, 2.35, 0.05},
    {13809, "Makrolon 2658", YS, 0, 0, 296.15, 65, 0.08},
    {13809, "Makrolon 2658", RIT, 0, 0, 293.15, 1.585, 0.005},
    {13672, "Makrolon 2665", RHO, 0, -1, 293, 1.20, 0.01},
    {13672, "Makrolon 2665", RHO, 0, -1, 323.15, 1.19, 0.01},
    {13672, "Makrolon 2665", E, 0, 0, 293.15, 2.35, 0.05},
    {13672, "Makrolon 2665", YS, 0, 0, 296.15, 65, 0.08},
    {13672, "Makrolon 2665", YS, 0, 0, 353.15, 47.5, 0.08},
    {13672, "Makrolon 2665", K, 0, 0, 296, 0.0020, 0.08},
    {13810, "Makrolon 2665 MAS071", RHO, 0, -1, 293, 1.20, 0.01},
    {13810, "Makrolon 2665 MAS071", E, 0, 0, 293.15, 2.35, 0.05},
    {13810, "Makrolon 2665 MAS071", YS, 0, 0, 293.15, 65, 0.08},
    {13673, "Makrolon 2667", RHO, 0, -1, 293, 1.20, 0.01},
    {13673, "Makrolon 2667", RHO, 0, -1, 323.15, 1.19, 0.01},
    {13673, "Makrolon 2667", E, 0, 0, 293.15, 2.35, 0.05},
    {13673, "Makrolon 2667", YS, 0, 0, 296.15, 65, 0.08},
    {13673, "Makrolon 2667", YS, 0, 0, 353.15, 47.5, 0.08},
    {13669, "Makrolon 2805", RHO, 0, -1, 293, 1.20, 0.01},
    {13669, "Makrolon 2805", RHO, 0, -1, 323.15, 1.19, 0.01},
    {13669, "Makrolon 2805", E, 0, 0, 293.15, 2.35, 0.05},
    {13669, "Makrolon 2805", YS, 0, 0, 296.15, 65, 0.08},
    {13669, "Makrolon 2805", SV, 0, -1, 303, 0.8333, 0.015},
    {13669, "Makrolon 2805", ETA, 1, 1, 1000, 420, 0.3},
    // The ultrasonic moduli of the 1996 study read 3.6 GPa for E and 1.3 GPa
    // for G at 23 C, against 2.3-2.4 and 0.8-0.9 GPa quasi-statically.
    {1792, "Polycarbonate", E, 0, -1, 296, 2.35, 0.1, Source::QUOTED},
    {1792, "Polycarbonate", G, 0, -1, 296, 0.85, 0.1, Source::QUOTED},
    // The sheet of Makrolon 1837 and 1837 MAS081 gives the impact-modified
    // grades a yield strength of 58 MPa, below the 60-70 MPa of
    // polycarbonate; Makrolon 1899's gives the flame-retardant grade a
    // tensile modulus of 2.6 GPa, a tenth above its 2.3-2.4 GPa.
    {13685, "Makrolon 1837", YS, 0, 0, 293.15, 65, 0.08, Source::STATED},
    {13791, "Makrolon 1837 MAS081", YS, 0, 0, 293.15, 65, 0.08, Source::STATED},
    {13792, "Makrolon 1899", E, 0, 0, 293.15, 2.35, 0.08, Source::STATED},
    // The data sheets of Bayblend FR3040 W and FR3080 EV give 5.7 and 5.6e-5
    // 1/K along and across the flow, below the 6.5-8.5e-5 of an unfilled
    // flame-retardant PC+ABS blend.
    {13756, "Bayblend FR3040 W", MTE, 0, 2, 320, 7.5e-5, 0.13, Source::QUOTED},
    {13761, "Bayblend FR3080 EV", MTE, 0, 2, 320, 7.5e-5, 0.13, Source::QUOTED},
    // Bayblend M750's data sheet gives 1.12 g/cm3, a PC+ABS blend's without
    // flame retardant, though its composition names one.
    {13768, "Bayblend M750", RHO, 0, -1, 293, 1.185, 0.02, Source::QUOTED},
    // So do those of Bayblend M850 XF (1.14 g/cm3) and T40 LG (1.11 g/cm3),
    // rated HB.
    {13769, "Bayblend M850 XF", RHO, 0, -1, 293, 1.185, 0.02, Source::QUOTED},
    {13771, "Bayblend T40 LG", RHO, 0, -1, 293, 1.185, 0.02, Source::QUOTED},
    // Bayblend T65 HI's data-sheet melt at 260 C reads 287 Pa-s at 1000 1/s,
    // above the 180 of its class.
    {13627, "Bayblend T65 HI", ETA, 1, 0, 1000, 180, 0.3, Source::QUOTED},
    // So does Bayblend T85 XF's at 240 C, 357 Pa-s at 1000 1/s against about
    // 250.
    {13625, "Bayblend T85 XF", ETA, 1, 0, 1000, 250, 0.3, Source::QUOTED},
    // The curves Mitsubishi gives for all basic Iupilon grades read 0.235
    // W/m-K and 1.66e-3 cm2/s at 23 C, above the 0.19-0.21 W/m-K and 1.4-1.5e-3
    // cm2/s of polycarbonate.
    {9413, "Iupilon E-2000", K, 0, -1, 296, 0.0020, 0.08, Source::QUOTED},
    {9413, "Iupilon E-2000", DIF, 0, -1, 296, 1.45e-3, 0.08, Source::QUOTED},
    // Iupilon H-3000's melt, of a melt flow rate of 30 g/10 min, reads 17 Pa-s
    // at 1000 1/s and 280 C, against the 150-250 Pa-s of such a
    // polycarbonate, and a tenth of its own Newtonian viscosity.
    {9414, "Iupilon H-3000", ETA, 1, 1, 1000, 200, 0.5, Source::QUOTED},
    // So does Iupilon S-2000's, of 10 g/10 min: 24 Pa-s at 1000 1/s and 300 C
    // against about 250-300 Pa-s, and a twentieth of its own Newtonian
    // viscosity.
    {9416, "Iupilon S-2000", ETA, 1, 2, 1000, 280, 0.5, Source::QUOTED},
    // And Iupilon S-3000's, of 15 g/10 min: 16 Pa-s at 1000 1/s and 300 C
    // against about 200-250 Pa-s, and a twentieth of its own Newtonian
    // viscosity.
    {9417, "Iupilon S-3000", ETA, 1, 2, 1000, 230, 0.5, Source::QUOTED},
    // Iupilon CGH2010KR, of 20 % glass and 10 % carbon fibre, reads 1.35
    // g/cm3, below the 1.39 that these fibres give a polycarbonate and below
    // the 1.38 of CGH1020KR, which holds the lighter carbon fibre for most of
    // its filler.
    {11992, "Iupilon CGH2010KR", RHO, 0, -1, 293.15, 1.39, 0.02, Source::QUOTED},
    // Iupilon EGN2010R2's guide gives a tensile modulus of 8.9 GPa and a
    // flexural modulus of 8.5 GPa, the values of CGH1010R2 with 10 % glass
    // and 10 % carbon fibre, about twice the 3.5-4.5 GPa of a polycarbonate
    // with 10 % glass fibre.
    {11984, "Iupilon EGN2010R2", E, 0, -1, 293.15, 4.0, 0.15, Source::STATED},
    {11984, "Iupilon EGN2010R2", DefinePropNames::FLEXURAL_MODULUS, 0, -1, 293.15, 3.8, 0.15, Source::STATED},
    // The EHR grades' density line runs through 1.30 g/cm3 at 293 K, above
    // the 1.20 of polycarbonate.
    {11950, "Iupilon EHR3100", RHO, 0, -1, 293.15, 1.20, 0.03, Source::QUOTED},
    // EHR3200's reads 1.41 g/cm3.
    {11953, "Iupilon EHR3200", RHO, 0, -1, 293.15, 1.20, 0.03, Source::QUOTED},
    // Iupilon ELV2030's guide, of 15 % PTFE, gives CGH1010R2's tensile
    // modulus of 8.9 GPa too, against the 2.2-2.5 GPa of such a grade.
    {11998, "Iupilon ELV2030", E, 0, -1, 293.15, 2.3, 0.15, Source::STATED},
    // The GSH3000 grades' guide gives tensile moduli of 4.9, 6.8 and 10.7 GPa
    // with 10, 20 and 30 % glass fibre, a sixth to a fifth above such grades'
    // 4.0, 6.0 and 8.8 GPa, and GSH3130R 1.40 g/cm3, below the 1.42-1.44 of
    // its fibre content.
    {11962, "Iupilon GSH3110R", E, 0, -1, 293.15, 4.0, 0.15, Source::STATED},
    {11963, "Iupilon GSH3120R", E, 0, -1, 293.15, 6.0, 0.12, Source::STATED},
    {11964, "Iupilon GSH3130R", E, 0, -1, 293.15, 8.8, 0.12, Source::STATED},
    {11964, "Iupilon GSH3130R", RHO, 0, -1, 293.15, 1.43, 0.015, Source::QUOTED},
    // GSH3140R's, with 40 % fibre, reads 13.3 GPa against 10-12.5.
    {11965, "Iupilon GSH3140R", E, 0, -1, 293.15, 11.5, 0.12, Source::STATED},
    // The MN1 grades' density lines run through 1.29, 1.37 and 1.45 g/cm3,
    // about 0.02 above a polycarbonate of their fibre content.
    {11968, "Iupilon GS2020MN1", RHO, 0, -1, 293.15, 1.34, 0.02, Source::QUOTED},
    // The guide gives GSH2030DF and GSH2040DF tensile moduli of 7.3 and 9.3
    // GPa, a sixth to a fifth below the 8.8 and 11.5 of their fibre content.
    {11971, "Iupilon GSH2030DF", E, 0, -1, 293.15, 8.8, 0.12, Source::STATED},
    {11972, "Iupilon GSH2040DF", E, 0, -1, 293.15, 11.5, 0.12, Source::STATED},
    // GSH2010LR Y082's reads 3.3 GPa with 10 % fibre, against 3.5-4.5.
    {11979, "Iupilon GSH2010LR Y082", E, 0, -1, 293.15, 4.0, 0.15, Source::STATED},
    // GSH2010PH's data sheet gives 2.9 GPa with 10 % fibre, the modulus of
    // an unfilled grade.
    {11983, "Iupilon GSH2010PH", E, 0, -1, 293.15, 4.0, 0.15, Source::STATED},
    // The guide gives Iupilon MB5002R a permittivity of 4.4 at 100 Hz, a
    // third above such a blend's.
    {9993, "Iupilon MB5002R", DK, 0, 0, 100, 3.1, 0.1, Source::QUOTED},
    // Makroblend DP7645's data sheet gives the unfilled blend 1.30 g/cm3, and
    // KU2-7609's, with 20 % mineral filler, the same density line and the
    // unfilled blend's 7.0e-5 1/K.
    {13656, "Makroblend DP7645", RHO, 0, -1, 293, 1.22, 0.03, Source::QUOTED},
    {13647, "Makroblend KU2-7609", RHO, 0, -1, 293, 1.36, 0.03, Source::QUOTED},
    {13647, "Makroblend KU2-7609", MTE, 0, 2, 310, 5.5e-5, 0.15, Source::QUOTED},
    // Makroblend S7916's data sheet gives the impact-modified blend 1.8 GPa
    // and 1.1e-4 1/K, its yield line 39 MPa at 23 C; UT235 M's, with 15 %
    // mineral filler, 4.5 GPa and 3.6-4.7e-5 1/K.
    {13649, "Makroblend S7916", E, 0, 0, 293.15, 2.25, 0.15, Source::STATED},
    {13649, "Makroblend S7916", MTE, 0, 2, 310, 8.0e-5, 0.13, Source::QUOTED},
    {13649, "Makroblend S7916", YS, 0, 0, 296.15, 55, 0.15, Source::QUOTED},
    {13650, "Makroblend UT235 M", E, 0, 0, 293.15, 3.6, 0.15, Source::STATED},
    {13650, "Makroblend UT235 M", MTE, 0, 2, 310, 5.8e-5, 0.15, Source::QUOTED},
};

}  // namespace

TEST(PolycarbonatesP000_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == Source::NONE && grades().expectAgrees(c)) ++checked;
  EXPECT_EQ(694, checked);
}

TEST(PolycarbonatesP000_HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != Source::NONE) grades().expectSourcesOwn(c);
}

TEST(PolycarbonatesP000_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, CP, E, YS, EL, SS, ETA, SV});
}

// Every supplied transmission spectrum stays a fraction over its whole
// range (401 samples).
TEST(PolycarbonatesP000_HandbookValues, SuppliedSpectraAreFractions) {
  int spectra = 0;
  grades().forEachSuppliedCurve({TR}, [&](const Material& m, int p, int, int, const BlockOfData& d) {
    ++spectra;
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    for (int k = 0; k <= 400; ++k) {
      const double x = lo + (hi - lo) * k / 400, v = DataChecker::value(d, p, x);
      EXPECT_TRUE(v >= 0 && v <= 1) << m.getUniqueID() << ": " << v << " at " << x << " nm";
    }
  });
  EXPECT_LE(4, spectra);
}

// The specific heat grows with temperature, through the glass transition;
// the strain at yield falls; a melt thins with shear rate; a tensile curve
// drawn to yield rises with strain (Apec 1745's, Bayblend FR3008's and
// Makrolon 1899's curves drawn past their highest stress fall after it:
// their class tests check them).
TEST(PolycarbonatesP000_HandbookValues, SuppliedCurvesRunTheRightWay) {
  grades().expectTrend(CP, 1, 0.0, 1e9);
  grades().expectTrend(EL, -1, 0.0, 1e9);
  grades().expectTrend(ETA, -1, 1e-9, 1e9);
  grades().expectTrend(SS, 1, 1e-6, 1e9, {13714, 13736, 13792});
}
