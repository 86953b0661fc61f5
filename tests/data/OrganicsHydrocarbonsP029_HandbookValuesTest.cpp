// 1,3,5-Trimethylbenzene and 1-ethyl-2-methylbenzene
// (zDefineOrganicsHydrocarbonsP029) against well-established values: the
// liquid's density and expansion at 293 K, conductivity, vapour pressure,
// surface tension and refractive index, one atmosphere at the boiling
// point; the sources' own deviations (1-ethyl-2-methylbenzene's density and
// boiling point); and the supplied sets of sound sign and trend.
#include <gtest/gtest.h>

#include <map>

#include "data/OrganicsHydrocarbonsP027_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::C8::handbook;
using OrganicsHydrocarbonsTest::Mesitylene::ETHYLTOLUENE;
using OrganicsHydrocarbonsTest::Mesitylene::UID;

constexpr const char* MESITYLENE = "CC(C9H12)CC (1,3,5-trimethylbenzene)";
constexpr const char* ETHYLTOLUENE_NAME = "CC(C9H12)CC (1-ethyl-2-methylbenzene)";
const int RT = DefinePropNames::REFRACTIVE_INDEX_VS_T;

const Case CASES[] = {
    // Mesitylene: 0.8652 g/cm^3 and a volume expansion of 9.4e-4/K at
    // 293 K, 0.781 at its saturated 393 K; 0.136 W/(m-K) at 293 K; 2.48 mm
    // Hg and 27.55 mN/m at 298 K; nD 1.4994 at 293 K; one atmosphere at the
    // boiling point of 164.7 C.
    {UID, MESITYLENE, RHO, 1, 0, 293.15, 0.8652, 0.002},
    {UID, MESITYLENE, CTE, 1, 0, 293.15, 9.4e-4 / 3, 0.04},
    {UID, MESITYLENE, RHO, 2, -1, 393.15, 0.781, 0.005},
    {UID, MESITYLENE, K, 1, -1, 293.15, 1.36e-3, 0.03},
    {UID, MESITYLENE, VP, 1, -1, 298.15, 2.48, 0.03},
    {UID, MESITYLENE, ST, 1, -1, 298.15, 0.02755, 0.01},
    {UID, MESITYLENE, RT, 0, 2, 293.15, 1.4994, 0.0003},
    {UID, MESITYLENE, VP, 1, -1, 437.85, 760, 0.01},
    // 1-Ethyl-2-methylbenzene: nD 1.5046 at 293 K, 2.6 mm Hg at 298 K, one
    // atmosphere at its boiling point of 165.2 C.
    {ETHYLTOLUENE, ETHYLTOLUENE_NAME, RT, 0, 2, 293.15, 1.5046, 0.0003},
    {ETHYLTOLUENE, ETHYLTOLUENE_NAME, VP, 1, -1, 298.15, 2.6, 0.05},
    {ETHYLTOLUENE, ETHYLTOLUENE_NAME, VP, 1, -1, 438.35, 760, 0.01},
    // The source's own: 1-ethyl-2-methylbenzene's density at room
    // temperature, 0.917 g/cm^3, lies 4 % over the handbook's 0.8807 at
    // 293 K.
    {ETHYLTOLUENE, ETHYLTOLUENE_NAME, RHO, 1, -1, 293.15, 0.8807, 0.01, S},
};

}  // namespace

TEST(OrganicsHydrocarbonsP029_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP029_HandbookValues, TheSourcesOwnDeviations) {
  handbook().expectSourcesOwnOf(CASES);
  // The record's boiling point, 144.4 C, lies 20.8 K under the handbook's
  // 165.2 C, where the record's own vapour pressure reaches one atmosphere:
  // at the stored point it gives 433 mm Hg.
  const OrganicsHydrocarbonsTest::Fluids& run = OrganicsHydrocarbonsTest::Mesitylene::run();
  EXPECT_NEAR(417.55, run.record(1).getTbp(), 1e-9);
  EXPECT_NEAR(433.5, DataChecker::value(run.at(ETHYLTOLUENE, VP, 1), VP, 417.55), 0.5);
}

// The supplied isobars grow thinner and longer as they warm and their
// expansion stays positive; the viscosity falls as the liquid warms; every
// refractive index falls as it warms and towards the red.
TEST(OrganicsHydrocarbonsP029_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  const int WL = DefinePropNames::REFRACTIVE_INDEX_VS_WL;
  handbook().expectNonNegative({RHO, CTE, MTE, VIS, RT, WL});
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, {UID});
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, {UID});
  handbook().expectTrend(VIS, -1, 0, 1e4, {}, {UID});
  handbook().expectTrend(RT, -1, 0, 1e4, {}, {UID, ETHYLTOLUENE});
  handbook().expectTrend(WL, -1, 0, 1e4, {}, {UID, ETHYLTOLUENE});
  std::map<long, int> supplied;
  handbook().forEachSuppliedCurve(
      {RHO, DLL, CTE, MTE, VIS, RT, WL},
      [&](const Material& m, int, int, int, const BlockOfData&) { ++supplied[m.getUniqueID()]; });
  // Mesitylene: 24 isobars of each family, seven viscosity isobars, the
  // 25 C curve against wavelength and five curves against temperature.
  EXPECT_EQ(4 * 24 + 7 + 1 + 5, supplied[UID]);
  EXPECT_EQ(1 + 5, supplied[ETHYLTOLUENE]);
}
