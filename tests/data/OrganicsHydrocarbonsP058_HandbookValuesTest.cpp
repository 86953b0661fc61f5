// The ethers, glycols and glycol ethers (zDefineOrganicsHydrocarbonsP058)
// against well-established values: the densities, conductivities and
// surface tensions at 20 C, the heat capacities of ethylene glycol,
// propylene glycol and furan at 25 C, propylene glycol's isobar at 20 C and
// its vapour pressure at the boiling point, furan's vapour pressure at 20 C
// and at its boiling point; the sources' own deviations (the sources'
// single densities of ethyl hexyl and diethylene glycol monomethyl ether,
// ethylene glycol's conductivity); and every supplied set of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP058_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p058::handbook;

constexpr const char* DPE = "CC(C10H22O)CC (dipentyl ether)";
constexpr const char* DPHE = "CC(C12H10O)CC (diphenyl ether)";
constexpr const char* EG = "CC(C2H6O2)CC (ethylene glycol)";
constexpr const char* PG = "CC(C3H8O2)CC (propylene glycol)";
constexpr const char* TEG = "CC(C6H14O4)CC (triethylene glycol)";
constexpr const char* EGME = "CC(C3H8O2)CC (ethylene glycol monomethyl ether)";
constexpr const char* FURAN = "CC(C4H4O)CC (furan)";

const Case CASES[] = {
    // Dipentyl ether: 0.783 g/cm^3, about 0.13 W/(m-K) and 24.7 mN/m at 20 C.
    {17623, DPE, RHO, 1, -1, 293.15, 0.783, 0.01},
    {17623, DPE, K, 1, -1, 293.15, 1.33e-3, 0.05},
    {17623, DPE, ST, 1, -1, 293.15, 0.0247, 0.05},
    // Diphenyl ether (supercooled just below its melting point): 1.073
    // g/cm^3 at 20 C, 0.14 W/(m-K) at 50 C.
    {17624, DPHE, RHO, 1, -1, 293.15, 1.073, 0.01},
    {17624, DPHE, K, 1, -1, 323.15, 1.40e-3, 0.05},
    // Ethylene glycol: 149.5 J/(mol-K) liquid and 82.7 J/(mol-K) ideal gas
    // at 25 C, 111.2 J/(mol-K) ideal gas at 500 K; 47.7 mN/m at 20 C.
    {17119, EG, HC, 1, -1, 298.15, 149.5 / 4.184, 0.01},
    {17119, EG, HC, 2, -1, 298.15, 82.7 / 4.184, 0.02},
    {17119, EG, HC, 2, -1, 500, 111.2 / 4.184, 0.02},
    {17119, EG, ST, 1, -1, 293.15, 0.0477, 0.03},
    // Propylene glycol: 1.036 g/cm^3 at 20 C at one atmosphere; 189.9
    // J/(mol-K) liquid at 25 C; about 0.20 W/(m-K) at 20 C; boils at 187.4 C
    // (460.5 K).
    {3372, PG, RHO, 1, 0, 293.15, 1.036, 0.005},
    {3372, PG, HC, 1, -1, 298.15, 189.9 / 4.184, 0.02},
    {3372, PG, K, 1, -1, 293.15, 2.0e-3, 0.05},
    {3372, PG, VP, 1, -1, 460.5, 760, 0.02},
    // Pentamethylene glycol 0.994, triethylene glycol 1.125 and
    // tetraethylene glycol 1.125 g/cm^3 at 20 C; triethylene glycol 45.5
    // mN/m.
    {17745, "CC(C5H12O2)CC (pentamethylene glycol)", RHO, 1, -1, 293.15, 0.994, 0.01},
    {17778, TEG, RHO, 1, -1, 293.15, 1.125, 0.01},
    {17778, TEG, ST, 1, -1, 293.15, 0.0455, 0.03},
    {17770, "CC(C8H18O5)CC (tetraethylene glycol)", RHO, 1, -1, 293.15, 1.125, 0.01},
    // 2-Methoxyethanol: 0.965 g/cm^3 and 31.8 mN/m at 20 C.
    {17711, EGME, RHO, 1, -1, 293.15, 0.965, 0.01},
    {17711, EGME, ST, 1, -1, 293.15, 0.0318, 0.03},
    // The glycol ethers at 20 C: carbitol 0.989, phenoxyethanol 1.102,
    // butyl carbitol 0.955, triglyme 0.986 and diethylene glycol dibutyl
    // ether 0.885 g/cm^3.
    {17606, "CC(C6H14O3)CC (diethylene glycol monoethyl ether)", RHO, 1, -1, 293.15, 0.989, 0.01},
    {17758, "CC(C8H10O2)CC (ethylene glycol monophenyl ether)", RHO, 1, -1, 293.15, 1.102, 0.01},
    {17605, "CC(C8H18O3)CC (diethylene glycol monobutyl ether)", RHO, 1, -1, 293.15, 0.955, 0.01},
    {17779, "CC(C8H18O4)CC (triethylene glycol dimethyl ether)", RHO, 1, -1, 293.15, 0.986, 0.01},
    {17604, "CC(C12H26O3)CC (diethylene glycol dibutyl ether)", RHO, 1, -1, 293.15, 0.885, 0.01},
    // Furan: 0.936 g/cm^3 at 20 C; 114.8 J/(mol-K) liquid and 65.4 J/(mol-K)
    // ideal gas at 25 C; 493 mm Hg at 20 C and boiling at 31.4 C.
    {17654, FURAN, RHO, 1, -1, 293.15, 0.936, 0.01},
    {17654, FURAN, HC, 1, -1, 298.15, 114.8 / 4.184, 0.01},
    {17654, FURAN, HC, 2, -1, 298.15, 65.4 / 4.184, 0.01},
    {17654, FURAN, VP, 1, -1, 293.15, 493, 0.03},
    {17654, FURAN, VP, 1, -1, 304.55, 760, 0.03},
    // The sources' own: ethyl hexyl ether's stated 0.75 g/cm^3 where the
    // handbooks have 0.772, diethylene glycol monomethyl ether's 1.025 where
    // they have 1.035 at 20 C (both within 3 %), and ethylene glycol's
    // hot-wire conductivity, 0.249 W/(m-K) at 25 C where the handbooks have
    // 0.256 (3 %).
    {17643, "CC(C8H18O)CC (ethyl hexyl ether)", RHO, 1, -1, 293.15, 0.772, 0.02, S},
    {17609, "CC(C5H12O3)CC (diethylene glycol monomethyl ether)", RHO, 1, -1, 293.15, 1.035, 0.005, S},
    {17119, EG, K, 1, -1, 298.15, 2.56e-3, 0.02, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP058_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(29, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP058_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied conductivities, surface tensions and diffusivities fall,
// heat capacities, specific heats and propylene glycol's expansion rise
// with temperature (propylene glycol's glass and liquid apart);
// furan's saturated vapour thickens as it warms.
TEST(OrganicsHydrocarbonsP058_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  const auto only = OrganicsHydrocarbonsTest::p050::uidsOf(OrganicsHydrocarbonsTest::p058::run());
  handbook().expectTrend(RHO, -1, 0, 1e4, {17654}, only);
  using OrganicsHydrocarbonsTest::valueAt;
  const OrganicsHydrocarbonsTest::Fluids& run = OrganicsHydrocarbonsTest::p058::run();
  for (double T = 260; T < 300; T += 5) EXPECT_LT(valueAt(run.at(17654, RHO, 4), RHO, T), valueAt(run.at(17654, RHO, 4), RHO, T + 5));
  handbook().expectTrend(K, -1, 0, 1e4, {}, only);
  handbook().expectTrend(ST, -1, 0, 1e4, {}, only);
  handbook().expectTrend(DIF, -1, 0, 1e4, {}, only);
  handbook().expectTrend(HC, +1, 0, 1e4, {}, only);
  // Propylene glycol's specific heat of the glass and liquid follows the
  // quoted heat capacity, which overshoots past the glass transition and
  // comes back by 0.1 % near 170 K: the source's own.
  handbook().expectTrend(CP, +1, 0, 1e4, {3372}, only);
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, only);
  handbook().expectTrend(MTE, +1, 0, 1e4, {}, only);
}
