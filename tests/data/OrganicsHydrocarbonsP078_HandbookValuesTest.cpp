// The chloroalkanes, chloronaphthalene and perfluorocarbons
// (zDefineOrganicsHydrocarbonsP078) against well-established values: the
// liquids' densities, conductivities, surface tensions and 1-chloro-
// naphthalene's viscosity and heat capacity at 20 to 25 C, tetrafluoro-
// methane's gas at 300 K and ideal gas at 25 C and 1000 K; and every
// supplied set of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP077_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p077::handbook078;

constexpr const char* CN = "CC(C9H19Cl)CC (1-chlorononane)";
constexpr const char* CNA = "CC(C10H7Cl)CC (1-chloronaphthalene)";
constexpr const char* CF4 = "CC(CF4)CC (HFC-14)";

const Case CASES[] = {
    // 1-Chlorononane: 0.870 g/cm^3, 0.132 W/(m-K) and 28.3 mN/m at 20 C.
    {17579, CN, RHO, 1, -1, 293.15, 0.870, 0.005},
    {17579, CN, K, 1, -1, 293.15, 1.32e-3, 0.05},
    {17579, CN, ST, 1, -1, 293.15, 0.0283, 0.03},
    // 1-Chloronaphthalene: 1.194 g/cm^3, 3.4 mPa-s, 41.8 mN/m and about
    // 0.126 W/(m-K) at 20 C; 211 J/(mol-K) at 25 C.
    {17571, CNA, RHO, 1, -1, 293.15, 1.194, 0.01},
    {17571, CNA, VIS, 1, -1, 293.15, 3.4e-3, 0.05},
    {17571, CNA, ST, 1, -1, 293.15, 0.0418, 0.03},
    {17571, CNA, K, 1, -1, 293.15, 1.26e-3, 0.05},
    {17571, CNA, HC, 1, -1, 293.15, 211.0 / 4.184, 0.01},
    // Tetrafluoromethane gas at 300 K: 17.4 uPa-s and 0.0163 W/(m-K); the
    // ideal gas 61.1 J/(mol-K) at 25 C and 97.2 at 1000 K.
    {2156, CF4, VIS, 2, -1, 300, 17.4e-6, 0.03},
    {2156, CF4, K, 2, -1, 300, 1.63e-4, 0.05},
    {2156, CF4, HC, 2, -1, 298.15, 61.1 / 4.184, 0.02},
    {2156, CF4, HC, 2, -1, 1000, 97.2 / 4.184, 0.01},
    // Hexafluoroethane: the ideal gas 106.7 J/(mol-K) at 25 C, the gas 14.7
    // uPa-s and about 0.0145 W/(m-K) at 300 K.
    {2157, "CC(C2F6)CC (hexafluoroethane)", HC, 2, -1, 298.15, 106.7 / 4.184, 0.01},
    {2157, "CC(C2F6)CC (hexafluoroethane)", VIS, 2, -1, 300, 14.7e-6, 0.03},
    {2157, "CC(C2F6)CC (hexafluoroethane)", K, 2, -1, 300, 1.45e-4, 0.05},
    // Octafluorocyclobutane: the saturated liquid about 0.065 W/(m-K) at 25
    // C, the gas 0.0126 W/(m-K) at 300 K and 11.5 uPa-s at 25 C, 14.2 at
    // 100 C.
    {17142, "CC(C4F8)CC (octafluorocyclobutane)", K, 2, -1, 298.15, 6.5e-4, 0.05},
    {17142, "CC(C4F8)CC (octafluorocyclobutane)", K, 4, -1, 300, 1.26e-4, 0.05},
    {17142, "CC(C4F8)CC (octafluorocyclobutane)", VIS, 3, -1, 298.15, 11.5e-6, 0.03},
    {17142, "CC(C4F8)CC (octafluorocyclobutane)", VIS, 3, -1, 373.15, 14.2e-6, 0.03},
    // Hexafluorobenzene at one atmosphere: 1.607 g/cm^3 and 0.87 mPa-s at
    // 25 C.
    {17668, "CC(C6F6)CC (hexafluorobenzene)", RHO, 1, 0, 298.15, 1.607, 0.005},
    {17668, "CC(C6F6)CC (hexafluorobenzene)", VIS, 1, 0, 298.15, 0.87e-3, 0.03},
    // The perfluoroalkanes' liquids at 25 C: 1.67, 1.73 and 1.77 g/cm^3.
    {17754, "CC(C6F14)CC (tetradecafluorohexane)", RHO, 1, -1, 298.15, 1.67, 0.01},
    {17753, "CC(C7F16)CC (hexadecafluoroheptane)", RHO, 1, -1, 298.15, 1.73, 0.015},
    {17755, "CC(C8F18)CC (octadecafluorooctane)", RHO, 1, -1, 298.15, 1.77, 0.01},
};

}  // namespace

TEST(OrganicsHydrocarbonsP078_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(24, handbook078().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP078_HandbookValues, TheSourcesOwnDeviations) { handbook078().expectSourcesOwnOf(CASES); }

// The supplied liquid conductivities, viscosities and surface tensions
// fall, the heat capacities and specific heats rise with temperature (the
// gas's conductivity and viscosity rise: tetrafluoromethane aside;
// octafluorocyclobutane's fluid, vapour and gas have their own test).
TEST(OrganicsHydrocarbonsP078_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  const auto only = OrganicsHydrocarbonsTest::p050::uidsOf(OrganicsHydrocarbonsTest::p077::run078());
  handbook078().expectTrend(K, -1, 0, 1e4, {2156, 2157, 17142}, only);
  handbook078().expectTrend(VIS, -1, 0, 1e4, {2156, 2157, 17142}, only);
  handbook078().expectTrend(ST, -1, 0, 1e4, {}, only);
  handbook078().expectTrend(HC, +1, 0, 1e4, {}, only);
  handbook078().expectTrend(CP, +1, 0, 1e4, {}, only);
}
