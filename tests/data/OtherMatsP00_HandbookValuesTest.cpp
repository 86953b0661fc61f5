// Air against well-established handbook values: the gas's density,
// conductivity, viscosity and specific heat at 1 atm, the dense gas at 10
// MPa, the liquid at its normal boiling point; every supplied curve sampled
// for sign, and the supplied sets that must run one way for their trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/OtherMatsP00_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int VISC = DefinePropNames::VISCOSITY;
constexpr int VP = DefinePropNames::VAPOR_PRESSURE;

const HandbookCheck::Family& air() {
  static const HandbookCheck::Family f(other00::classNames(0, 0), 10, HandbookCheck::Family::BY_UNIQUE_ID,
                                       other00::atomicWeights());
  return f;
}

const Case CASES[] = {
    // Dry air at 1 atm: 1.2922 kg/m3 at 0 C; 0.0264 W/m-K and 18.6 uPa-s at
    // 300 K, 0.0667 W/m-K and 42.4 uPa-s at 1000 K; 1.007 J/g-K at 300 K;
    // 0.222 cm2/s at 300 K.
    {2151, "Air", RHO, 2, -1, 273.15, 1.2922e-3, 0.005},
    {2151, "Air", K, 1, 0, 300, 2.64e-4, 0.02},
    {2151, "Air", K, 1, 0, 1000, 6.67e-4, 0.03},
    {2151, "Air", VISC, 2, 0, 300, 18.55e-6, 0.01},
    {2151, "Air", VISC, 2, 1, 300, 18.6e-6, 0.02},
    {2151, "Air", VISC, 2, 1, 1000, 42.4e-6, 0.03},
    {2151, "Air", CP, 2, -1, 300, 1.007 / 4.184, 0.01},
    {2151, "Air", DIF, 2, -1, 300, 0.222, 0.03},
    // 10 MPa at 300 K: 0.0306 W/m-K and 19.9 uPa-s; 100 MPa at 1000 K 49
    // uPa-s.
    {2151, "Air", K, 1, 8, 300, 3.06e-4, 0.05},
    {2151, "Air", VISC, 2, 7, 300, 19.9e-6, 0.05},
    // Liquid air at its normal boiling point: 0.87 g/cm3, 1 atm on the
    // bubble line at 78.8 K; 0.14 W/m-K at 5 MPa and 80 K.
    {2151, "Air", RHO, 1, -1, 79, 0.875, 0.04},
    {2151, "Air", VP, 1, -1, 78.8, 760, 0.05},
    {2151, "Air", K, 1, 5, 80, 1.4e-3, 0.1},
    {2151, "Air", K, 1, 15, 100, 1.45e-3, 0.15},
};

const HandbookCheck::Family& sea() {
  static const HandbookCheck::Family f(other00::classNames(1, 1), 10, HandbookCheck::Family::BY_UNIQUE_ID,
                                       other00::atomicWeights());
  return f;
}

const Case SEA_CASES[] = {
    // Sea water of 35 g/kg at 20 C: 0.596 W/m-K, 3.993 J/g-K, 1.077 mPa-s;
    // 72.7 mN/m at 25 C.
    {3428, "Seawater", K, 1, 0, 293.15, 5.96e-3, 0.02},
    {3428, "Seawater", CP, 1, 0, 293.15, 3.993 / 4.184, 0.01},
    {3428, "Seawater", VISC, 1, 0, 293.15, 1.077e-3, 0.02},
    {3428, "Seawater", DefinePropNames::SURFACE_TENSION, 1, 2, 298.15, 72.7e-3, 0.02},
};

// The sources' own: the Andaman Sea water measures 0.258 ohm-m at 25 C, where
// water of its 33 g/kg conducts 5.0 S/m (0.20 ohm-m); the other seas are
// scaled from it and carry its level.  The waveguide cell gives 10 k ppm
// water 50.6 at 6 GHz and 15 C, where its Debye relaxation gives 66.
const Case SEA_SOURCES_OWN[] = {
    {3428, "Seawater", RES, 0, 0, 298.15, 0.20, 0.1, Q},
    {3428, "Seawater", DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 6e9, 66, 0.1, Q},  // at 6 GHz
};

const HandbookCheck::Family& mixtures() {
  static const HandbookCheck::Family f(other00::classNames(2, 2), 10, HandbookCheck::Family::BY_UNIQUE_ID,
                                       other00::atomicWeights());
  return f;
}

// Sulfur dioxide gas at 300 K: 12.9 uPa-s; sulfuryl fluoride at 300 K:
// 0.0136 W/m-K.  (Every equation of the mixtures is its source's own.)
const Case MIXTURE_CASES[] = {
    {17826, "CC(SO2F2)CC - CC(SO2)CC mixtures", VISC, 2, 0, 300, 12.9e-6, 0.05},
    {17826, "CC(SO2F2)CC - CC(SO2)CC mixtures", K, 2, 4, 300, 1.36e-4, 0.1},
};

// The database's sulfur dioxide conductivity, shared with the sulfur
// dioxide record, reads 0.0114 W/m-K at 300 K, where the gas conducts
// 0.0096: the source's own.
const Case MIXTURE_SOURCES_OWN[] = {
    {17826, "CC(SO2F2)CC - CC(SO2)CC mixtures", K, 2, 0, 300, 0.96e-4, 0.05, Q},
};

}  // namespace

TEST(OtherMatsP02_HandbookValues, PureGasValuesAgree) { EXPECT_EQ(2, mixtures().expectAgreeing(MIXTURE_CASES)); }

TEST(OtherMatsP02_HandbookValues, TheSourcesOwnDeviationsStayRecorded) {
  mixtures().expectSourcesOwnOf(MIXTURE_SOURCES_OWN);
}

TEST(OtherMatsP01_HandbookValues, SeawaterValuesAgree) { EXPECT_EQ(4, sea().expectAgreeing(SEA_CASES)); }

TEST(OtherMatsP01_HandbookValues, TheSourcesOwnDeviationsStayRecorded) { sea().expectSourcesOwnOf(SEA_SOURCES_OWN); }

TEST(OtherMatsP01_HandbookValues, SuppliedCurvesArePositive) {
  sea().expectNonNegative({K, CP, VISC, RES, DefinePropNames::SURFACE_TENSION,
                           DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY});
}

// Resistivities, viscosities and surface tensions fall with temperature;
// the specific heat rises.
TEST(OtherMatsP01_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = sea();
  f.expectTrend(RES, -1, 0.001, 1e9);
  f.expectTrend(VISC, -1, 0.001, 1e9);
  f.expectTrend(DefinePropNames::SURFACE_TENSION, -1, 0.001, 1e9);
  f.expectTrend(CP, 1, 0.001, 1e9);
}

TEST(OtherMatsP00_HandbookValues, GasAndLiquidValuesAgree) { EXPECT_EQ(14, air().expectAgreeing(CASES)); }

TEST(OtherMatsP00_HandbookValues, SuppliedCurvesArePositive) {
  air().expectNonNegative({RHO, MTE, K, DIF, CP, VISC, VP});
}

// The saturated liquid's density falls and its specific heat and vapour
// pressure rise; the gas's diffusivity rises; the mean CTE rises (the
// quotient of the source's dL/L dips by 0.7 % between 77 and 79 K).  (The isobars
// are liquid, then gas: not monotone.)
TEST(OtherMatsP00_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = air();
  f.expectTrend(RHO, -1, 0.0005, 1e9);
  f.expectTrend(CP, 1, 0.001, 1e9);
  f.expectTrend(VP, 1, 0.001, 1e9);
  f.expectTrend(DIF, 1, 0.001, 1e9);
  f.expectTrend(MTE, 1, 0.01, 1e9);
}
