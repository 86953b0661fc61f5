// The complex salts of zDefineSaltsMultiP08 on against well-established
// values: the melts' densities, conductances, viscosities, surface
// tensions and conductivities near and well above their melting points,
// the solids' heat capacities at room temperature, and every supplied
// curve sampled over its range for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SaltsMultiP08_Support.h"

namespace {

using namespace multi08;
using HandbookCheck::Case;
using HandbookCheck::Source;

const MeltAudit& audit() {
  static const MeltAudit a(multi08::landedParts());
  return a;
}

constexpr int SOLID_PHASE = 0;
constexpr double CAL = 4.184;

const Case CASES[] = {
    // Molten NaNO2 1.794 g/cm3 at 573 K; AgNO3 3.943 at 500 K; CsNO3 2.80
    // at 700 K; KNO3 1.805 at 700 K and 1.74 at 790 K; LiNO3 1.74 at 600 K.
    {4950, "CC(NaNO2)CC", RHO, LIQUID, -1, 573, 1.794, 0.02},
    {3576, "CC(AgNO3)CC", RHO, LIQUID, -1, 500, 3.943, 0.02},
    {3663, "CC(CsNO3)CC", RHO, LIQUID, -1, 700, 2.80, 0.02},
    {3488, "CC(KNO3)CC", RHO, LIQUID, -1, 700, 1.805, 0.01},
    {3488, "CC(KNO3)CC", RHO, LIQUID, -1, 790, 1.74, 0.02},
    {2467, "CC(LiNO3)CC", RHO, LIQUID, -1, 600, 1.74, 0.02},
    // Molten KNO3 conducts 0.84 S/cm at 673 K; AgNO3 about 1.3 S/cm at
    // 630 K; LiNO3 about 1.0 S/cm at 560 K.
    {3488, "CC(KNO3)CC", SIGMA, LIQUID, -1, 673, 84, 0.10},
    {3576, "CC(AgNO3)CC", SIGMA, LIQUID, -1, 630, 130, 0.15},
    {2467, "CC(LiNO3)CC", SIGMA, LIQUID, -1, 560, 100, 0.15},
    // Viscosities: KNO3 2.5 mPa-s at 650 K, LiNO3 about 4.7 at 560 K,
    // AgNO3 about 3 at 530 K.
    {3488, "CC(KNO3)CC", VIS, LIQUID, -1, 650, 2.5e-3, 0.10},
    {2467, "CC(LiNO3)CC", VIS, LIQUID, -1, 560, 4.7e-3, 0.15},
    {3576, "CC(AgNO3)CC", VIS, LIQUID, -1, 530, 3.0e-3, 0.15},
    // Surface tensions: NaNO2 0.119 N/m at 600 K, KNO3 0.109 at 620 K,
    // LiNO3 0.115 at 580 K, AgNO3 0.147 at 500 K.
    {4950, "CC(NaNO2)CC", ST, LIQUID, -1, 600, 0.119, 0.03},
    {3488, "CC(KNO3)CC", ST, LIQUID, -1, 620, 0.109, 0.03},
    {2467, "CC(LiNO3)CC", ST, LIQUID, -1, 580, 0.115, 0.05},
    {3576, "CC(AgNO3)CC", ST, LIQUID, -1, 500, 0.147, 0.05},
    // Molten KNO3 conducts heat at about 0.43 W/m-K, LiNO3 0.58.
    {3488, "CC(KNO3)CC", TC, LIQUID, -1, 650, 4.3e-3, 0.10},
    {2467, "CC(LiNO3)CC", TC, LIQUID, -1, 560, 5.8e-3, 0.10},
    // Heat capacities of the solids at 298 K: KNO3 96.4, LiNO3 90.3, AgNO3
    // 93.1, Ca(NO3)2 149.4 J/mol-K; molten KNO3 about 1.4 J/g-K.
    {3488, "CC(KNO3)CC", HCAP, SOLID_PHASE, -1, 298, 96.4 / CAL, 0.02},
    {2467, "CC(LiNO3)CC", HCAP, SOLID_PHASE, -1, 298, 90.3 / CAL, 0.02},
    {3576, "CC(AgNO3)CC", HCAP, SOLID_PHASE, -1, 298, 93.1 / CAL, 0.02},
    {9315, "CC(Ca(NO3)2)CC", HCAP, SOLID_PHASE, -1, 298, 149.4 / CAL, 0.02},
    {3488, "CC(KNO3)CC", SPH, LIQUID, -1, 700, 1.40 / CAL, 0.05},
    // Molten NaNO3 1.90 g/cm3 at 590 K, conducting 1.06 S/cm at 600 K and
    // holding 0.116 N/m at 600 K; molten NaOH 1.78 g/cm3 at 600 K, KOH 1.74
    // at 673 K.
    {3513, "CC(NaNO3)CC", RHO, LIQUID, -1, 590, 1.90, 0.01},
    {3513, "CC(NaNO3)CC", SIGMA, LIQUID, -1, 600, 106, 0.05},
    {3513, "CC(NaNO3)CC", ST, LIQUID, -1, 600, 0.116, 0.03},
    {5680, "NaOH", RHO, LIQUID, -1, 600, 1.78, 0.02},
    {4970, "KOH", RHO, LIQUID, -1, 673, 1.74, 0.02},
    // Heat capacities at 298 K: NaNO3 92.9, Mg(NO3)2 141.9, Sr(NO3)2 149.9,
    // CsOH 69.9, KOH 64.9, LiOH 49.6, NaOH 59.5 J/mol-K.
    {3513, "CC(NaNO3)CC", HCAP, SOLID_PHASE, -1, 298, 92.9 / CAL, 0.02},
    {9318, "CC(Mg(NO3)2)CC", HCAP, SOLID_PHASE, -1, 298, 141.9 / CAL, 0.02},
    {9321, "CC(Sr(NO3)2)CC", HCAP, SOLID_PHASE, -1, 298, 149.9 / CAL, 0.02},
    {18596, "CsOH", HCAP, SOLID_PHASE, -1, 298, 69.9 / CAL, 0.02},
    {4970, "KOH", HCAP, SOLID_PHASE, -1, 298, 64.9 / CAL, 0.02},
    {5338, "LiOH", HCAP, SOLID_PHASE, -1, 298, 49.6 / CAL, 0.02},
    {5680, "NaOH", HCAP, SOLID_PHASE, -1, 298, 59.5 / CAL, 0.02},
    // KOH boils at 1600 K (1327 C), NaOH at 1661 K (1388 C).
    {4970, "KOH", VP, LIQUID, -1, 1600, 760, 0.03},
    {5680, "NaOH", VP, LIQUID, -1, 1661, 760, 0.10},
    // Sulfate and tungstate melts: Na2SO4 2.07 g/cm3 at 1173 K, Li2SO4 2.00
    // at 1133 K, K2SO4 1.88 at 1350 K; heat capacities at 298 K: CaSO4
    // 99.7, Na2SO4 128.2, K2SO4 131.5, Li2SO4 117.6, CaWO4 114.1, FeWO4
    // 114.7, LaPO4 101.3 J/mol-K.
    {3514, "CC(Na2SO4)CC", RHO, LIQUID, -1, 1173, 2.07, 0.02},
    {1296, "CC(Li2SO4)CC", RHO, LIQUID, -1, 1133, 2.00, 0.02},
    {3546, "CC(K2SO4)CC", RHO, LIQUID, -1, 1350, 1.88, 0.02},
    {9316, "CC(CaSO4)CC", HCAP, SOLID_PHASE, 0, 298, 99.7 / CAL, 0.02},
    {3514, "CC(Na2SO4)CC", HCAP, SOLID_PHASE, -1, 298, 128.2 / CAL, 0.03},
    {3546, "CC(K2SO4)CC", HCAP, SOLID_PHASE, -1, 298, 131.5 / CAL, 0.02},
    {1296, "CC(Li2SO4)CC", HCAP, SOLID_PHASE, -1, 298, 117.6 / CAL, 0.02},
    {15692, "CC(CaWO4)CC", HCAP, SOLID_PHASE, -1, 298, 114.1 / CAL, 0.02},
    {15894, "CC(FeWO4)CC", HCAP, SOLID_PHASE, -1, 298, 114.7 / CAL, 0.02},
    {15921, "CC(LaPO4)CC", HCAP, SOLID_PHASE, -1, 298, 101.3 / CAL, 0.02},
};

// The bulletin's four coefficients of Ba(NO3)2 give 33.3 cal/mol-K (139
// J) at 298 K, 8 % below the 151.4 J/mol-K of the thermochemical tables:
// the bulletin's own, kept as quoted.
const Case SOURCES_OWN[] = {
    {6181, "CC(Ba(NO3)2)CC", HCAP, SOLID_PHASE, -1, 298, 151.4 / CAL, 0.05, Source::QUOTED},
};

}  // namespace

TEST(SaltsMultiP08_HandbookValues, TheSaltsAgreeWithTheHandbooks) {
  ASSERT_FALSE(multi08::landedParts().empty());
  EXPECT_GT(audit().check.expectAgreeing(CASES), 0);
}

TEST(SaltsMultiP08_HandbookValues, TheSourcesOwnDeviationsStayRecorded) {
  audit().check.expectSourcesOwnOf(SOURCES_OWN);
}

// Every supplied melt curve stays positive and runs the way a melt's does
// (the tension of silver metaphosphate, a glass-forming melt, rising; the
// expansion of a melt rising); heat capacities, specific heats,
// conductivities and diffusivities stay positive, and the solids' heat
// capacities without a transition rise with temperature.  The expansion of
// the solid frameworks may be negative (the NZP phosphates).
TEST(SaltsMultiP08_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = audit().check;
  f.expectNonNegative({RHO, ST, RES, SIGMA, VIS, HCAP, SPH, TC, DIFFUSIVITY, VP});
  // Sodium titanium phosphate (608), NaTi0.5Sn1.5(PO4)3 (611) and sodium
  // zirconium phosphate (612) shrink as they warm from room temperature
  // (-0.5e-6 to -1.5e-6 /K at 293 K), and aluminium tungstate (493) below
  // 400 K, Er2W3O12 (535) and Hf0.5Mg0.5(WO4)3 (561) throughout: their
  // densities rise there.
  f.expectTrend(RHO, -1, 0, 1e9, {608, 611, 612, 493, 535, 561});
  for (int p : {RES, VIS}) f.expectTrend(p, -1, 0, 1e9);
  for (int p : {SIGMA, VP}) f.expectTrend(p, 1, 0, 1e9);
  f.forEachSuppliedCurve({DLL, MTE, CTE}, [](const Material& m, int p, int q, int, const BlockOfData& d) {
    if (!isMelt(m, p, q)) return;
    for (int k = 1; k <= 60; ++k) {
      const double T0 = low(d) + (high(d) - low(d)) * (k - 1) / 60, T1 = low(d) + (high(d) - low(d)) * k / 60;
      // dL/L rises; a coefficient may stay constant (a linear dL/L).
      if (p == DLL) {
        EXPECT_GT(valueAt(d, p, T1), valueAt(d, p, T0)) << str(m.getFullName()) << ", property " << p << " at " << T1;
      } else {
        EXPECT_GE(valueAt(d, p, T1), valueAt(d, p, T0) - 1e-15) << str(m.getFullName()) << ", property " << p << " at " << T1;
      }
      EXPECT_GT(valueAt(d, p, T1), 0) << str(m.getFullName()) << ", property " << p << " at " << T1;
    }
  });
  const long risingTension = 3494;
  f.expectTrend(ST, -1, 0, 1e9, {risingTension});
  if (audit().find(risingTension)) f.expectTrend(ST, 1, 0, 1e9, {}, {risingTension});
  f.forEachSuppliedCurve({HCAP, SPH}, [](const Material& m, int p, int q, int, const BlockOfData& d) {
    if (q != SOLID_PHASE || !str(d.getNote()).empty()) return;
    for (int k = 1; k <= 100; ++k) {
      const double lo = low(d), hi = high(d);
      const double T0 = lo + (hi - lo) * (k - 1) / 100, T1 = lo + (hi - lo) * k / 100;
      EXPECT_GE(valueAt(d, p, T1), valueAt(d, p, T0) - 1e-9)
          << str(m.getFullName()) << ", property " << p << " at " << T1 << " K";
    }
  });
}
