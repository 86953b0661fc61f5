// The ketones and ethers (zDefineOrganicsHydrocarbonsP057) against
// well-established values: the densities, conductivities and surface
// tensions at 20 C, acetone's heat capacities at 25 C, its vapour pressure
// at 20 C and at the normal boiling point and its saturated vapour's
// density; dimethyl and diethyl ether's saturated liquids, vapour
// pressures and surface tensions, the ethers' heat capacities at 25 C; the
// sources' own deviations (methyl isobutyl ketone's viscosity); and every
// supplied set of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP056_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p057::handbook;

constexpr const char* ACAC = "CC(C5H8O2)CC (acetylacetone)";
constexpr const char* ACETONE = "CC(C3H6O)CC (acetone)";
constexpr const char* CYCLOHEXANONE = "CC(C6H10O)CC (cyclohexanone)";
constexpr const char* PENTANONE = "CC(C5H10O)CC (3-pentanone)";
constexpr const char* DMCH = "CC(C8H14O)CC (2,6-dimethylcyclohexanone)";
constexpr const char* MEK = "CC(C4H8O)CC (methyl ethyl ketone)";
constexpr const char* MIBK = "CC(C6H12O)CC (methyl isobutyl ketone)";
constexpr const char* DME = "CC(C2H6O)CC (dimethyl ether)";
constexpr const char* DEE = "CC(C4H10O)CC (diethyl ether)";

const Case CASES[] = {
    // Acetylacetone: 0.975 g/cm^3, about 0.15 W/(m-K) and 31 mN/m at 20 C.
    {17743, ACAC, RHO, 1, -1, 293.15, 0.975, 0.01},
    {17743, ACAC, K, 1, -1, 293.15, 1.55e-3, 0.05},
    {17743, ACAC, ST, 1, -1, 293.15, 0.0312, 0.05},
    // Acetone: 0.7908 g/cm^3 at 20 C and 0.8125 at 0 C; 0.161 W/(m-K) at
    // 20 C; 125.5 J/(mol-K) liquid and 74.5 J/(mol-K) ideal gas at 25 C;
    // 23.7 mN/m at 20 C; 184.5 mm Hg at 20 C, boils at 56.1 C; the saturated
    // vapour 2.1e-03 g/cm^3 at the boiling point.
    {2129, ACETONE, RHO, 1, -1, 293.15, 0.7908, 0.005},
    {2129, ACETONE, RHO, 1, -1, 273.15, 0.8125, 0.005},
    {2129, ACETONE, K, 1, -1, 293.15, 1.61e-3, 0.03},
    {2129, ACETONE, HC, 1, -1, 298.15, 125.5 / 4.184, 0.02},
    {2129, ACETONE, HC, 2, -1, 298.15, 74.5 / 4.184, 0.02},
    {2129, ACETONE, ST, 1, -1, 293.15, 0.0237, 0.02},
    {2129, ACETONE, VP, 2, -1, 293.15, 184.5, 0.03},
    {2129, ACETONE, VP, 2, -1, 329.25, 760, 0.02},
    {2129, ACETONE, RHO, 3, -1, 329.25, 2.15e-3, 0.05},
    // 3-Pentanone: 0.814 g/cm^3 and 25 mN/m at 20 C.
    {17748, PENTANONE, RHO, 1, -1, 293.15, 0.814, 0.01},
    {17748, PENTANONE, ST, 1, -1, 293.15, 0.0252, 0.03},
    // Cyclohexanone: 0.947 g/cm^3, 34.5 mN/m at 20 C, 4.5 mm Hg at 25 C.
    {17585, CYCLOHEXANONE, RHO, 1, -1, 293.15, 0.947, 0.01},
    {17585, CYCLOHEXANONE, ST, 1, -1, 293.15, 0.0345, 0.03},
    {17585, CYCLOHEXANONE, VP, 1, -1, 298.15, 4.5, 0.15},
    // 2,6-Dimethylcyclohexanone: 0.925 g/cm^3 at 20 C.
    {17813, DMCH, RHO, 1, -1, 293.15, 0.925, 0.01},
    // Methyl ethyl ketone: 0.805 g/cm^3, 0.147 W/(m-K), 24.6 mN/m and
    // 71 mm Hg at 20 C; 158.9 J/(mol-K) liquid and 101.7 J/(mol-K) ideal gas
    // at 25 C.
    {17260, MEK, RHO, 1, -1, 293.15, 0.805, 0.005},
    {17260, MEK, K, 1, 0, 293.15, 1.47e-3, 0.03},
    {17260, MEK, ST, 1, -1, 293.15, 0.0246, 0.03},
    {17260, MEK, VP, 1, -1, 293.15, 71, 0.05},
    {17260, MEK, HC, 1, -1, 298.15, 158.9 / 4.184, 0.02},
    {17260, MEK, HC, 2, -1, 298.15, 101.7 / 4.184, 0.02},
    // Methyl isobutyl ketone: 0.801 g/cm^3 at 20 C.
    {17261, MIBK, RHO, 1, -1, 293.15, 0.801, 0.01},
    // Methyl butyl ketone boils at 127.6 C.
    {17672, "CC(C6H12O)CC (methyl butyl ketone)", VP, 1, -1, 400.85, 760, 0.01},
    // Dimethyl ether: the saturated liquid 0.668 g/cm^3, 12.0 mN/m and
    // 0.51 MPa (3825 mm Hg) at 20 C; boils at 248.3 K.
    {3422, DME, RHO, 2, -1, 293.15, 0.668, 0.01},
    {3422, DME, ST, 1, -1, 293.15, 0.0120, 0.05},
    {3422, DME, VP, 1, -1, 293.15, 3825, 0.05},
    {3422, DME, VP, 1, -1, 248.3, 760, 0.03},
    // Ethyl methyl ether: 93.3 J/(mol-K) ideal gas at 25 C.
    {17932, "CC(C3H8O)CC (ethyl methyl ether)", HC, 2, -1, 298.15, 93.3 / 4.184, 0.02},
    // Diethyl ether: 0.7135 g/cm^3 at 20 C and 0.7362 at 0 C; 0.130
    // W/(m-K), 17.0 mN/m and 440 mm Hg at 20 C, boils at 34.6 C with a
    // vapour of 2.93e-03 g/cm^3; 172.5 J/(mol-K) liquid and 119.5 ideal gas
    // at 25 C.
    {17607, DEE, RHO, 1, -1, 293.15, 0.7135, 0.005},
    {17607, DEE, RHO, 1, -1, 273.15, 0.7362, 0.005},
    {17607, DEE, K, 1, -1, 293.15, 1.30e-3, 0.05},
    {17607, DEE, ST, 1, -1, 293.15, 0.0170, 0.03},
    {17607, DEE, VP, 1, -1, 293.15, 440, 0.03},
    {17607, DEE, VP, 1, -1, 307.75, 760, 0.02},
    {17607, DEE, RHO, 2, -1, 307.75, 2.93e-3, 0.05},
    {17607, DEE, HC, 1, -1, 298.15, 172.5 / 4.184, 0.02},
    {17607, DEE, HC, 2, -1, 298.15, 119.5 / 4.184, 0.02},
    // Dipropyl, diisopropyl and dibutyl ether: 20.5, 17.3 and 22.9 mN/m at
    // 20 C.
    {17625, "CC(C6H14O)CC (dipropyl ether)", ST, 1, -1, 293.15, 0.0205, 0.05},
    {17258, "CC(C6H14O)CC (diisopropyl ether)", ST, 1, -1, 293.15, 0.0173, 0.05},
    {17259, "CC(C8H18O)CC (dibutyl ether)", ST, 1, -1, 293.15, 0.0229, 0.05},
    // The source's own: methyl isobutyl ketone's viscosity of the mixture
    // study, taken from 30 C to 20 C, gives 0.68 mPa-s where the handbooks
    // have 0.58.
    {17261, MIBK, VIS, 1, -1, 293.15, 0.58e-3, 0.1, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP057_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(43, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP057_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES);
}

// The supplied vapour pressures rise, liquid densities, conductivities and
// surface tensions fall with temperature, heat capacities and expansion
// rise; acetone's, methyl ethyl ketone's and diethyl ether's saturated
// vapours thicken as they warm.
TEST(OrganicsHydrocarbonsP057_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  const auto only = OrganicsHydrocarbonsTest::p050::uidsOf(OrganicsHydrocarbonsTest::p057::run());
  handbook().expectTrend(RHO, -1, 0, 1e4, {2129, 17260, 17607}, only);
  using OrganicsHydrocarbonsTest::valueAt;
  const OrganicsHydrocarbonsTest::Fluids& run = OrganicsHydrocarbonsTest::p057::run();
  for (double T = 188; T < 322; T += 5) EXPECT_GT(valueAt(run.at(2129, RHO, 1), RHO, T), valueAt(run.at(2129, RHO, 1), RHO, T + 5));
  for (double T = 244; T < 360; T += 5) EXPECT_LT(valueAt(run.at(2129, RHO, 3), RHO, T), valueAt(run.at(2129, RHO, 3), RHO, T + 5));
  for (double T = 255; T < 388; T += 5) EXPECT_LT(valueAt(run.at(17260, RHO, 2), RHO, T), valueAt(run.at(17260, RHO, 2), RHO, T + 5));
  for (double T = 194; T < 305; T += 5) EXPECT_GT(valueAt(run.at(17607, RHO, 1), RHO, T), valueAt(run.at(17607, RHO, 1), RHO, T + 5));
  for (double T = 216; T < 333; T += 5) EXPECT_LT(valueAt(run.at(17607, RHO, 2), RHO, T), valueAt(run.at(17607, RHO, 2), RHO, T + 5));
  handbook().expectTrend(DefinePropNames::VAPOR_PRESSURE, +1, 0, 1e4, {}, only);
  handbook().expectTrend(K, -1, 0, 1e4, {}, only);
  handbook().expectTrend(ST, -1, 0, 1e4, {}, only);
  handbook().expectTrend(HC, +1, 0, 1e4, {}, only);
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, only);
}
