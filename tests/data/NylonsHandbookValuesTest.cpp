// The nylon and polyimide data against well-established handbook values of
// the polymers: room temperature and one elevated temperature where the
// handbook has one, the deviations that are the sources' own, and every
// supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/NylonsTestSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;

constexpr int HC = DefinePropNames::HEAT_CAPACITY;
constexpr int SV = DefinePropNames::SPECIFIC_VOLUME;
constexpr int EL = DefinePropNames::PERCENT_ELONGATION;
constexpr int FS = DefinePropNames::FLEXURAL_STRENGTH;
constexpr int FM = DefinePropNames::FLEXURAL_MODULUS;
constexpr int SS = DefinePropNames::ENG_STRESS_ENG_STRAIN;

const HandbookCheck::Family& nylons() {
  static const HandbookCheck::Family f(NylonsTest::classNames(0, 2), 60, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Densities: nylon 6 1.13-1.14, nylon 11 1.03-1.04, nylon 66 1.14, nylon 612
// 1.06-1.07 g/cm3; laser-sintered polyamide 12 parts 0.95-1.0 g/cm3.
// Specific heat of the semi-crystalline solids about 1.5 J/g-K at room
// temperature, of their melts 2.6-2.8 J/g-K (heat-capacity review of the
// polyamides).  Nylon 66's specific volume: 0.877 cm3/g at room temperature,
// 1.04 cm3/g in the melt at 290 C, 0.1 MPa.  UPILEX-S: tensile modulus 9.1
// GPa at 25 C and about 7.7 GPa at 200 C, Poisson's ratio 0.34.  Sintered
// polyamide 12: E 1.7 GPa, strength 48-50 MPa.  Aurum (thermoplastic
// polyimide): expansion of the unfilled resin 5.5e-5/K, 30 % carbon fibre
// grade strength 230 MPa at 23 C.  Nylon 6 dry as moulded: E 2.8 GPa, G 1.0
// GPa; 33 % glass-fibre nylon 66 1.39 g/cm3 and 40 % glass and mineral
// filled nylon 6 1.46 g/cm3; 35 % glass-fibre PA66 dry: E 11.5 GPa, tensile
// strength 190 MPa at 23 C and 90 MPa at 150 C, 135 MPa conditioned,
// expansion in the flow direction 2.2e-5/K, density 1.41 g/cm3; 50 % glass
// fibre PA66 dry: E 18 GPa, 245 MPa.
const Case CASES[] = {
    {17941, "Nylon 6 (CC(C6H11NO)CC)", RHO, 0, -1, 293.15, 1.135, 0.01},
    {17941, "Nylon 6 (CC(C6H11NO)CC)", CP, 0, 0, 296, 1.50 / 4.184, 0.05},
    {17941, "Nylon 6 (CC(C6H11NO)CC)", CP, 1, -1, 520, 2.70 / 4.184, 0.05},
    {9799, "Nylon 11 (CC(C33H63N3O3)CC)", RHO, 0, -1, 293.15, 1.035, 0.01},
    {17942, "Nylon 66 (CC(C12H22N2O2)CC)", RHO, 0, -1, 293.15, 1.14, 0.01},
    {17942, "Nylon 66 (CC(C12H22N2O2)CC)", CP, 0, 0, 300, 1.50 / 4.184, 0.05},
    {17942, "Nylon 66 (CC(C12H22N2O2)CC)", CP, 1, -1, 560, 2.70 / 4.184, 0.05},
    {17942, "Nylon 66 (CC(C12H22N2O2)CC)", SV, 0, -1, 300, 0.877, 0.01},
    {17942, "Nylon 66 (CC(C12H22N2O2)CC)", SV, 0, -1, 563, 1.04, 0.02},
    {17943, "Nylon 612 (CC(C18H34N2O2)CC)", RHO, 0, -1, 293.15, 1.065, 0.01},
    {17943, "Nylon 612 (CC(C18H34N2O2)CC)", CP, 1, -1, 520, 2.60 / 4.184, 0.08},
    {1809, "Polyimide", E, 0, -1, 298, 9.1, 0.03},
    {1809, "Polyimide", E, 0, -1, 473, 7.7, 0.08},
    {1809, "Polyimide", NU, 0, -1, 298, 0.34, 0.03},
    {15128, "Polyamide 12 (CC(C12H23NO)CC)", RHO, 0, 0, 293.15, 0.975, 0.03},
    {15128, "Polyamide 12 (CC(C12H23NO)CC)", E, 0, 0, 293.15, 1.7, 0.05},
    {15128, "Polyamide 12 (CC(C12H23NO)CC)", UTS, 0, 0, 293.15, 48, 0.05},
    {11896, "Aurum JCL3030", UTS, 0, -1, 296, 230, 0.03},
    {11896, "Aurum JCL3030", RHO, 0, -1, 296, 1.42, 0.01},
    {2033, "Capron 8202", E, 0, -1, 296, 2.8, 0.06},
    {2033, "Capron 8202", G, 0, -1, 296, 1.0, 0.06},
    {2033, "Capron 8202", RHO, 0, -1, 293.15, 1.13, 0.01},
    {2034, "Capron 8233G", RHO, 0, -1, 293.15, 1.39, 0.01},
    {2040, "Capron 8267G", RHO, 0, -1, 293.15, 1.46, 0.02},
    {13199, "Celanyl A2 HH GF35 BK 9005 (NX)", E, 0, 0, 293.15, 11.5, 0.05},
    {13199, "Celanyl A2 HH GF35 BK 9005 (NX)", UTS, 0, 0, 296, 190, 0.05},
    {13199, "Celanyl A2 HH GF35 BK 9005 (NX)", UTS, 0, 0, 423, 90, 0.10},
    {13199, "Celanyl A2 HH GF35 BK 9005 (NX)", UTS, 0, 1, 296, 135, 0.05},
    {13199, "Celanyl A2 HH GF35 BK 9005 (NX)", MTE, 0, 0, 320, 2.2e-5, 0.10},
    {13199, "Celanyl A2 HH GF35 BK 9005 (NX)", RHO, 0, -1, 296, 1.41, 0.01},
    {13200, "Celanyl A2 HH GF50 BK 9005/1B", UTS, 0, 0, 296, 245, 0.05},
    {13200, "Celanyl A2 HH GF50 BK 9005/1B", E, 0, 0, 293.15, 18, 0.05},
    // The record names the grade and the source's test method: the heat
    // capacity review gives nylon 6's solid heat capacity, 40.64 cal/mol-K
    // at 300 K; the handbook's 1.6 J/g-K of moulded parts holds moisture.
    {17941, "Nylon 6 (CC(C6H11NO)CC)", HC, 0, 0, 300, 1.6 / 4.184 * 113.159, 0.03, Source::QUOTED},
    // UPILEX-S as the ultrasonic source measured it: 1.488 g/cm3, above the
    // film's 1.47 of the maker's data.
    {1809, "Polyimide", RHO, 0, 0, 293.15, 1.47, 0.005, Source::STATED},
};

}  // namespace

TEST(NylonsHandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == Source::NONE && nylons().expectAgrees(c)) ++checked;
  EXPECT_EQ(32, checked);
}

TEST(NylonsHandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != Source::NONE) nylons().expectSourcesOwn(c);
}

TEST(NylonsHandbookValues, SuppliedCurvesArePositive) {
  // dL/L is negative below its reference temperature and left out.
  nylons().expectNonNegative({RHO, SV, CP, HC, E, G, NU, B, UTS, EL, FS, FM, SS, MTE, CTE});
}

// Below the glass transition and melting of these records a polymer's
// density, moduli and strengths fall with temperature and its specific
// volume and elongation grow; a tensile curve rises with strain up to where
// these sources stop it.
TEST(NylonsHandbookValues, SuppliedCurvesRunTheRightWay) {
  nylons().expectTrend(RHO, -1, 0.0, 1e9);
  nylons().expectTrend(SV, 1, 0.0, 1e9);
  nylons().expectTrend(CP, 1, 0.0, 1e9);
  nylons().expectTrend(E, -1, 0.0, 1e9);
  nylons().expectTrend(G, -1, 0.0, 1e9);
  nylons().expectTrend(B, -1, 0.0, 1e9);
  nylons().expectTrend(NU, 1, 0.0, 1e9);
  nylons().expectTrend(UTS, -1, 0.0, 1e9);
  nylons().expectTrend(FS, -1, 0.0, 1e9);
  nylons().expectTrend(FM, -1, 0.0, 1e9);
  nylons().expectTrend(EL, 1, 0.0, 1e9);
  nylons().expectTrend(SS, 1, 0.0, 1e9);
  nylons().expectTrend(DLL, 1, 0.0, 1e9);
  nylons().expectTrend(MTE, 1, 0.0, 1e9);
}
