// 1,3,5-Trimethylbenzene and 1-ethyl-2-methylbenzene
// (zDefineOrganicsHydrocarbonsP029) against well-established values: the
// liquid's density and expansion at 293 K, conductivity, vapour pressure,
// surface tension and refractive index, one atmosphere at the boiling
// point, and 1-ethyl-2-methylbenzene's density and boiling point (mended
// from the source's); and the supplied sets of sound sign and trend.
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
    // 1-Ethyl-2-methylbenzene: 0.8807 g/cm^3 at 293 K (mended from the
    // source's 0.917, 4 % over it), nD 1.5046 at 293 K, 2.6 mm Hg at 298 K,
    // one atmosphere at its boiling point of 165.2 C.
    {ETHYLTOLUENE, ETHYLTOLUENE_NAME, RHO, 1, -1, 293.15, 0.8807, 0.002},
    {ETHYLTOLUENE, ETHYLTOLUENE_NAME, RT, 0, 2, 293.15, 1.5046, 0.0003},
    {ETHYLTOLUENE, ETHYLTOLUENE_NAME, VP, 1, -1, 298.15, 2.6, 0.05},
    {ETHYLTOLUENE, ETHYLTOLUENE_NAME, VP, 1, -1, 438.35, 760, 0.01},
};

}  // namespace

TEST(OrganicsHydrocarbonsP029_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP029_HandbookValues, TheMendedBoilingPointIsWhereTheVapourPressureMeetsOneAtmosphere) {
  // 1-Ethyl-2-methylbenzene's boiling point is its own 165.2 C (mended from
  // o-xylene's 144.4 C, where its vapour pressure gives only 433 mm Hg):
  // the record's own vapour pressure reaches one atmosphere there.
  const OrganicsHydrocarbonsTest::Fluids& run = OrganicsHydrocarbonsTest::Mesitylene::run();
  EXPECT_NEAR(438.35, run.record(1).getTbp(), 1e-9);
  EXPECT_NEAR(760, DataChecker::value(run.at(ETHYLTOLUENE, VP, 1), VP, run.record(1).getTbp()), 7.6);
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
