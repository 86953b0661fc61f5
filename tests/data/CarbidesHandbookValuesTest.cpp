// The carbide data against well-established handbook values: room
// temperature and one elevated temperature of the carbides whose values are
// known, the deviations that are the sources' own, and every supplied curve
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/CarbidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;
constexpr int HE = DefinePropNames::HEMI_TOTAL_EMISSIVITY;
constexpr int NE = DefinePropNames::NORMAL_TOTAL_EMISSIVITY;
constexpr int SEEBECK = DefinePropNames::SEEBECK_COEFF;

const HandbookCheck::Family& carbides() {
  static const HandbookCheck::Family f(CarbidesTest::classNames(0, 1), 80, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const AL4C3 = "CC(Al4C3)CC";
const char* const B4C = "CC(B4C)CC";
const char* const BE2C = "CC(Be2C)CC";
const char* const CAC2 = "CC(CaC2)CC";
const char* const CR3C2 = "CC(Cr3C2)CC";
const char* const CR7C3 = "CC(Cr7C3)CC";
const char* const FE3C = "CC(Fe3C)CC";
const char* const HFC = "HfC";
const char* const MGC2 = "CC(MgC2)CC";
const char* const MO2C = "CC(Mo2C)CC";
const char* const NBC = "NbC";

const Case CASES[] = {
    // Al4C3: 2.99 g/cm3, 116.8 J/mol-K at 298 K and 165 J/mol-K at 1000 K.
    {181, AL4C3, RHO, 0, -1, 293.15, 2.99, 0.01},
    {181, AL4C3, CPM, 0, -1, 298, 116.8 / 4.184, 0.03},
    {181, AL4C3, CPM, 0, -1, 1000, 165.0 / 4.184, 0.06},
    // B4C: 2.52 g/cm3, 4.5e-6 /K near room temperature and about 5.5e-6 /K
    // to 1000 C, 52.8 J/mol-K at 298 K and 107 J/mol-K at 1000 K, E about
    // 450 GPa with v 0.17 to 0.18, about 0.3 W/cm-K when dense, a p-type
    // Seebeck coefficient of about 200 uV/K.
    {182, B4C, RHO, 0, -1, 293, 2.52, 0.01},
    {182, B4C, CTE, 0, -1, 300, 4.5e-6, 0.08},
    {182, B4C, MTE, 0, -1, 1273, 5.3e-6, 0.08},
    {182, B4C, CPM, 0, 0, 298, 52.8 / 4.184, 0.06},
    {182, B4C, CPM, 0, 0, 1000, 106.9 / 4.184, 0.05},
    {182, B4C, E, 0, -1, 293, 450.0, 0.05},
    {182, B4C, NU, 0, -1, 293, 0.175, 0.06},
    {182, B4C, K, 0, 1, 293, 0.30, 0.15},
    {182, B4C, SEEBECK, 0, 0, 300, 210.0, 0.15},
    // Be2C 2.44 g/cm3; CaC2 2.22 g/cm3 with 62.7 J/mol-K at 298 K; Cr3C2
    // 6.68 g/cm3 with 98.3 J/mol-K at 298 K, Cr7C3 208 J/mol-K.
    {183, BE2C, RHO, 0, -1, 293.15, 2.44, 0.01},
    {15686, CAC2, RHO, 0, -1, 293.15, 2.22, 0.01},
    {15686, CAC2, CPM, 0, -1, 298, 62.7 / 4.184, 0.05},
    {15695, CR3C2, RHO, 0, -1, 293.15, 6.68, 0.01},
    {15695, CR3C2, CPM, 0, -1, 298, 98.3 / 4.184, 0.03},
    {15694, CR7C3, CPM, 0, -1, 298, 208.0 / 4.184, 0.05},
    // Fe3C: 7.69 g/cm3, 105.9 J/mol-K at 298 K, E about 196 GPa, about
    // 120 uohm-cm.
    {184, FE3C, RHO, 0, -1, 293, 7.69, 0.01},
    {184, FE3C, CPM, 0, -1, 298, 105.9 / 4.184, 0.03},
    {184, FE3C, E, 0, -1, 293, 196.0, 0.05},
    // HfC: 12.7 g/cm3, 6.6e-6 /K to 1000 C, 37.5 J/mol-K at 298 K and
    // 52.7 J/mol-K at 1000 K, E about 420 GPa, 45 uohm-cm when hot-pressed.
    {187, HFC, RHO, 0, -1, 293, 12.7, 0.01},
    {187, HFC, MTE, 0, -1, 1273, 6.6e-6, 0.08},
    {187, HFC, CPM, 0, -1, 298, 37.5 / 4.184, 0.03},
    {187, HFC, CPM, 0, -1, 1000, 52.7 / 4.184, 0.03},
    {187, HFC, E, 0, -1, 293, 424.0, 0.05},
    {187, HFC, RES, 0, 0, 293, 4.5e-7, 0.15},
    // MgC2 52.8 J/mol-K at 298 K.  Mo2C: 9.06 g/cm3, 66.6 J/mol-K at 298 K.
    // NbC: 7.82 g/cm3, 36.8 J/mol-K at 298 K and 52 J/mol-K at 1000 K,
    // 6.6e-6 /K to 1000 C, E about 500 GPa near stoichiometry.
    {15938, MGC2, CPM, 0, -1, 298, 52.8 / 4.184, 0.05},
    {190, MO2C, RHO, 0, 0, 293, 9.06, 0.01},
    {190, MO2C, CPM, 0, -1, 298, 66.6 / 4.184, 0.05},
    {191, NBC, RHO, 0, 0, 293, 7.82, 0.01},
    {191, NBC, CPM, 0, -1, 298, 36.8 / 4.184, 0.03},
    {191, NBC, CPM, 0, -1, 1000, 52.0 / 4.184, 0.03},
    {191, NBC, MTE, 0, 1, 1273, 6.6e-6, 0.08},
    {191, NBC, E, 0, 0, 293, 500.0, 0.06},
    // The sources' own: Al8B4C7's constant CTE sits 5 % above its mean
    // coefficient, which holds from room temperature.
    {225, "CC(Al8B4C7)CC", CTE, 0, -1, 300, 6.478621e-6, 0.03, Source::QUOTED},
};

}  // namespace

TEST(CarbidesHandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == Source::NONE && carbides().expectAgrees(c)) ++checked;
  EXPECT_EQ(35, checked);
}

TEST(CarbidesHandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != Source::NONE) carbides().expectSourcesOwn(c);
}

TEST(CarbidesHandbookValues, SuppliedCurvesArePositive) {
  carbides().expectNonNegative({RHO, MTE, CTE, K, DIF, CP, CPM, RES, E, G, NU, B, HE, NE, SEEBECK});
}

// Below their melting points the carbides' densities and moduli fall with
// temperature, their heat capacities and mean expansion coefficients rise;
// B4C conducts and spreads heat less as it warms, HfC, Mo2C and NbC more
// (their electrons carry a growing share).
TEST(CarbidesHandbookValues, SuppliedCurvesRunTheRightWay) {
  carbides().expectTrend(RHO, -1, 0.0005, 1e9);
  // The fits ripple by a few tenths of a per cent at their breakpoints;
  // CaC2 (720 K) and Fe3C (478 K) step down at their transitions, as the
  // Bureau of Mines gives them.
  carbides().expectTrend(CP, 1, 0.005, 1e9, {15686, 184});
  carbides().expectTrend(CPM, 1, 0.005, 1e9, {15686, 184});
  carbides().expectTrend(MTE, 1, 0.01, 1e9);
  carbides().expectTrend(E, -1, 0.002, 1e9);
  carbides().expectTrend(RES, 1, 0.002, 1e9);
  carbides().expectTrend(K, -1, 0.002, 1e9, {187, 190, 191});
  carbides().expectTrend(DIF, -1, 0.002, 1e9, {187, 190, 191});
  carbides().expectTrend(SEEBECK, 1, 0.002, 1e9);
}
