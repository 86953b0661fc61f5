// CFC-12, CFC-13 and the halomethanes of zDefineOrganicsHydrocarbonsP084
// against well-established values: CFC-12's saturated and compressed
// liquid at room temperature and 40 C, its liquid and vapour conductivity,
// viscosities, specific heat, ideal-gas heat capacity at 25 C and 500 K and
// its boiling point; CFC-13's gas and ideal gas, HCFC-21's ideal gas,
// R-13B1's liquid, the boiling points of the vapour pressures and R-12B2's
// density; the source's own deviation (CFC-12's surface tension); and
// every supplied set of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP084_Support.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p084::handbook;
namespace p084 = OrganicsHydrocarbonsTest::p084;

constexpr const char* R12 = "CC(CCl2F2)CC (CFC-12)";
constexpr const char* R13 = "CC(CClF3)CC (CFC-13)";
constexpr const char* R13B1 = "CC(CBrF3)CC (R-13B1)";

const Case CASES[] = {
    // CFC-12: the saturated liquid 1.329 g/cm^3 at 20 C and 1.253 at 40 C,
    // the liquid at one atmosphere 1.329 at 20 C; the saturated liquid
    // conducts 0.0705 W/(m-K) at 20 C, the vapour at one atmosphere 9.8
    // mW/(m-K) at 300 K; the liquid flows at 0.20 mPa-s at 25 C, the
    // vapour at 12.6 uPa-s; the saturated liquid's specific heat 0.977
    // J/(g-K) at 25 C; the ideal gas 72.3 J/(mol-K) at 25 C and 88.9 at
    // 500 K; boils at -29.8 C.
    {16280, R12, RHO, 2, -1, 293.15, 1.329, 0.003},
    {16280, R12, RHO, 2, -1, 313.15, 1.253, 0.005},
    {16280, R12, RHO, 1, 0, 293.15, 1.329, 0.005},
    {16280, R12, K, 2, -1, 293.15, 0.0705e-2, 0.05},
    {16280, R12, K, 1, 0, 300, 0.0098e-2, 0.05},
    {16280, R12, VIS, 1, 0, 298.15, 0.20e-3, 0.05},
    {16280, R12, VIS, 2, 0, 298.15, 12.6e-6, 0.03},
    {16280, R12, CP, 2, -1, 298.15, 0.977 / 4.184, 0.03},
    {16280, R12, HC, 3, -1, 298.15, 72.3 / 4.184, 0.01},
    {16280, R12, HC, 3, -1, 500, 88.9 / 4.184, 0.01},
    {16280, R12, VP, 1, -1, 243.36, 760, 0.01},
    // CFC-13: the gas conducts 12.1 mW/(m-K) and flows at 14.4 uPa-s at 25
    // C and one bar; the ideal gas 66.9 J/(mol-K) at 25 C; boils at
    // -81.5 C.
    {16283, R13, K, 2, 0, 298.15, 0.0121e-2, 0.03},
    {16283, R13, VIS, 2, -1, 298.15, 14.4e-6, 0.03},
    {16283, R13, HC, 2, -1, 298.15, 66.9 / 4.184, 0.01},
    {16283, R13, VP, 1, -1, 191.65, 760, 0.01},
    // HCFC-21: the ideal gas 60.9 J/(mol-K) at 25 C.
    {17035, "CC(CHCl2F)CC (HCFC-21)", HC, 2, -1, 298.15, 60.9 / 4.184, 0.01},
    // R-13B1: the saturated liquid 1.538 g/cm^3 at 25 C; boils at -57.75 C.
    {17141, R13B1, RHO, 1, -1, 298.15, 1.538, 0.003},
    {17141, R13B1, VP, 1, -1, 215.4, 760, 0.01},
    // R-12B1 boils at -3.7 C, R-12B2 at 22.75 C; R-12B2 2.27 g/cm^3 at
    // 20 C.
    {17893, "CC(CBrClF2)CC (R-12B1)", VP, 1, -1, 269.45, 760, 0.01},
    {17894, "CC(CBr2F2)CC (R-12B2)", VP, 1, -1, 295.9, 760, 0.01},
    {17894, "CC(CBr2F2)CC (R-12B2)", RHO, 1, -1, 293.15, 2.27, 0.01},
    // The source's own: the 1981 surface tension of CFC-12, 7.4 mN/m at
    // 25 C against the handbook's 9.0 (the parachor gives 9.1), falling
    // too fast from its 11.4 at 0 C.
    {16280, R12, ST, 2, -1, 298.15, 9.0e-3, 0.1, Source::QUOTED},
};

}  // namespace

TEST(OrganicsHydrocarbonsP084_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(21, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP084_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// Liquid densities thin and the expansion, vapour pressures and heat
// capacities rise as they warm; CFC-12's liquid viscosity isobars fall
// over their whole range and its vapour's viscosity rises (the gases'
// viscosities and R-13B1's liquid are the other records' own test).
TEST(OrganicsHydrocarbonsP084_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  p084::expectSuppliedTrends(OrganicsHydrocarbonsTest::p050::uidsOf(p084::run()));
  using OrganicsHydrocarbonsTest::valueAt;
  for (int o = 1; o <= 6; ++o) {
    const BlockOfData& d = p084::run().at(p084::CFC_12, VIS, 1, o);
    for (double T = 273; T + 5 <= 333.16; T += 5)
      EXPECT_GT(valueAt(d, VIS, T), valueAt(d, VIS, T + 5)) << o << " " << T;
  }
  const BlockOfData& vapour = p084::run().at(p084::CFC_12, VIS, 2, 0);
  for (double T = 244; T + 5 <= 421.89; T += 5) EXPECT_LT(valueAt(vapour, VIS, T), valueAt(vapour, VIS, T + 5)) << T;
}
