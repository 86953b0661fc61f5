// The niobium to strontium carbides against well-established handbook
// values: room temperature and one elevated temperature of Nb2C, Ni3C,
// SrC2, the rare-earth dicarbides and both silicon carbides, the deviations
// that are the sources' own, and every supplied curve sampled for sign and
// trend.
#include <gtest/gtest.h>

#include "data/CarbidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;
constexpr int NE = DefinePropNames::NORMAL_TOTAL_EMISSIVITY;
constexpr int SEEBECK = DefinePropNames::SEEBECK_COEFF;
constexpr int FLEX = DefinePropNames::FLEXURAL_STRENGTH;
constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_WL;

const HandbookCheck::Family& carbides() {
  static const HandbookCheck::Family f(CarbidesTest::classNames(2, 2), 40, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const NB2C = "CC(Nb2C)CC";
const char* const NI3C = "CC(Ni3C)CC";
const char* const SRC2 = "CC(SrC2)CC";
const char* const NDC2 = "CC(NdC2)CC";
const char* const SMC2 = "CC(SmC2)CC";
const char* const SIC_A = "SiC (alpha)";
const char* const SIC_B = "SiC (beta)";

const Case CASES[] = {
    // Nb2C: 7.80 g/cm3, about 61 J/mol-K at 298 K and, as NbC and Nb
    // together, 85 J/mol-K at 1500 K; Ni3C about 106 J/mol-K, SrC2 about
    // 63 J/mol-K at 298 K.
    {192, NB2C, RHO, 0, 0, 293, 7.80, 0.01},
    {192, NB2C, CPM, 0, -1, 298, 61.0 / 4.184, 0.05},
    {192, NB2C, CPM, 0, -1, 1500, 85.0 / 4.184, 0.05},
    {16003, NI3C, CPM, 0, -1, 298, 106.0 / 4.184, 0.05},
    {16044, SRC2, CPM, 0, -1, 298, 63.0 / 4.184, 0.06},
    // The lanthanide dicarbides: about 74 J/mol-K at 298 K.
    {193, NDC2, CPM, 0, -1, 298, 74.0 / 4.184, 0.06},
    {199, SMC2, CPM, 0, -1, 298, 76.0 / 4.184, 0.06},
    // Sintered alpha SiC: 3.21 g/cm3, about 2.8e-6 /K at room temperature
    // and 4.5e-6 /K mean to 1000 C, 0.67 J/g-K at 298 K and 1.15 J/g-K at
    // 1000 K, E 415 GPa with v 0.16, 1.26 W/cm-K at 25 C and 0.78 at 400 C,
    // emissivity about 0.85, flexural strength about 380 MPa.
    {197, SIC_A, RHO, 0, -1, 293, 3.21, 0.01},
    {197, SIC_A, CTE, 0, 0, 300, 2.8e-6, 0.1},
    {197, SIC_A, MTE, 0, 0, 1273, 4.5e-6, 0.1},
    {197, SIC_A, CP, 0, -1, 298, 0.67 / 4.184, 0.04},
    {197, SIC_A, CP, 0, -1, 1000, 1.15 / 4.184, 0.04},
    {197, SIC_A, E, 0, 0, 293, 415.0, 0.03},
    {197, SIC_A, E, 0, 0, 1273, 402.0, 0.04},
    {197, SIC_A, NU, 0, 0, 293, 0.16, 0.06},
    {197, SIC_A, K, 0, 0, 298, 1.26, 0.05},
    {197, SIC_A, K, 0, 0, 673, 0.78, 0.08},
    {197, SIC_A, NE, 0, -1, 800, 0.85, 0.06},
    {197, SIC_A, FLEX, 0, -1, 293, 380.0, 0.1},
    // Beta SiC: 3.215 g/cm3, about 2.8e-6 /K at room temperature and
    // 4.3e-6 /K mean to 800 C, 26.7 J/mol-K at 298 K and 45.9 at 1000 K,
    // refractive index 2.63 at 633 nm.
    {198, SIC_B, RHO, 0, -1, 293, 3.215, 0.01},
    {198, SIC_B, CTE, 0, -1, 300, 2.8e-6, 0.12},
    {198, SIC_B, MTE, 0, -1, 1073, 4.3e-6, 0.08},
    {198, SIC_B, CPM, 0, -1, 298, 26.7 / 4.184, 0.03},
    {198, SIC_B, CPM, 0, -1, 1000, 45.9 / 4.184, 0.03},
    {198, SIC_B, RI, 0, -1, 633, 2.63, 0.01},
    // The sources' own: the transparent CVD grade's conductivity sits well
    // below the 3 W/cm-K of dense CVD beta SiC.
    {198, SIC_B, K, 0, 0, 293.15, 3.0, 0.15, S},
};

}  // namespace

TEST(CarbidesP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == HandbookCheck::Source::NONE && carbides().expectAgrees(c)) ++checked;
  EXPECT_EQ(25, checked);
}

TEST(CarbidesP02_HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != HandbookCheck::Source::NONE) carbides().expectSourcesOwn(c);
}

TEST(CarbidesP02_HandbookValues, SuppliedCurvesArePositive) {
  carbides().expectNonNegative({RHO, MTE, CTE, K, DIF, CP, CPM, RES, E, G, NU, B, NE, SEEBECK, FLEX, RI});
}

// Below their melting points the carbides' densities and moduli fall with
// temperature, their heat capacities, mean expansion coefficients and
// expansions rise; the silicon carbides conduct and spread heat less as
// they warm, their resistivity falls (a semiconductor) and the p-type
// Seebeck coefficient grows; the emissivity and refractive index drift
// down.
TEST(CarbidesP02_HandbookValues, SuppliedCurvesRunTheRightWay) {
  carbides().expectTrend(RHO, -1, 0.0005, 1e9);
  carbides().expectTrend(CP, 1, 0.002, 1e9);
  carbides().expectTrend(CPM, 1, 0.002, 1e9);
  carbides().expectTrend(DLL, 1, 0.001, 1e9);
  carbides().expectTrend(MTE, 1, 0.002, 1e9);
  carbides().expectTrend(CTE, 1, 0.002, 1e9);
  carbides().expectTrend(E, -1, 0.002, 1e9);
  carbides().expectTrend(G, -1, 0.002, 1e9);
  carbides().expectTrend(B, -1, 0.002, 1e9);
  carbides().expectTrend(K, -1, 0.002, 1e9);
  carbides().expectTrend(DIF, -1, 0.002, 1e9);
  carbides().expectTrend(RES, -1, 0.002, 1e9);
  carbides().expectTrend(SEEBECK, 1, 0.002, 1e9);
  carbides().expectTrend(NE, -1, 0.002, 1e9);
  carbides().expectTrend(RI, -1, 0.002, 1e9);
}
