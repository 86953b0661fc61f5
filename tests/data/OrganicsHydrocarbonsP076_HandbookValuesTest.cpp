// The halogenated hydrocarbons (zDefineOrganicsHydrocarbonsP076) against
// well-established values: the liquid densities at 20 C, dibromomethane's
// boiling point and surface tension, the bromomethanes' ideal gas at 25 C,
// bromobenzene's liquid and ideal gas, carbon tetrachloride's liquid and
// ideal gas, chloroform's liquid and ideal gas, the chloroalkanes', the
// dichloroethylenes' and the chlorobenzenes' liquids;
// the sources' own deviations (1-bromonaphthalene's density of the 1994
// study, trans-1,2-dichloroethylene's of its database entry and the 2014
// 1,2-dichlorobenzene density line); and every supplied set of sound
// trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/OrganicsHydrocarbonsP074_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p074::handbook76;

constexpr const char* DBM = "CC(CH2Br2)CC (dibromomethane)";
constexpr const char* TBM = "CC(CHBr3)CC (tribromomethane)";
constexpr const char* BPR = "CC(C3H7Br)CC (1-bromopropane)";
constexpr const char* BBU = "CC(C4H9Br)CC (1-bromobutane)";
constexpr const char* BPE = "CC(C5H11Br)CC (1-bromopentane)";
constexpr const char* BHE = "CC(C6H13Br)CC (1-bromohexane)";
constexpr const char* BNO = "CC(C9H19Br)CC (1-bromononane)";
constexpr const char* BNA = "CC(C10H7Br)CC (1-bromonaphthalene)";
constexpr const char* BBZ = "CC(C6H5Br)CC (bromobenzene)";
constexpr const char* CTC = "CC(CCl4)CC (carbon tetrachloride)";
constexpr const char* PCE = "CC(C2Cl4)CC (tetrachloroethene)";
constexpr const char* HCE = "CC(C2Cl6)CC (hexachloroethane)";
constexpr const char* TCM = "CC(CHCl3)CC (chloroform)";
constexpr const char* TDE = "CC(C2H2Cl2)CC (trans-dichlorethylene)";
constexpr const char* CDE = "CC(C2H2Cl2)CC (cis-dichlorethylene)";
constexpr const char* CPR = "CC(C3H7Cl)CC (1-chloropropane)";
constexpr const char* CPE = "CC(C5H11Cl)CC (1-chloropentane)";
constexpr const char* ODB = "CC(C6H4Cl2)CC (1,2-dichlorobenzene)";
constexpr const char* MDB = "CC(C6H4Cl2)CC (1,3-dichlorobenzene)";
constexpr const char* TCB = "CC(C6H3Cl3)CC (1,2,4-trichlorobenzene)";

const Case CASES[] = {
    // Dibromomethane: 2.4970 g/cm^3 and 39.7 mN/m at 20 C; boils at 97 C;
    // its ideal gas holds 54.6 J/(mol-K) at 25 C.
    {17594, DBM, RHO, 1, -1, 293.15, 2.4970, 0.005},
    {17594, DBM, ST, 1, -1, 293.15, 0.0397, 0.03},
    {17594, DBM, VP, 1, -1, 370.1, 760, 0.03},
    {17594, DBM, HC, 2, -1, 298.15, 54.6 / 4.184, 0.02},
    // Tribromomethane: 2.894 g/cm^3 and 45.5 mN/m at 20 C; its ideal gas
    // holds 71.2 J/(mol-K) at 25 C.
    {17886, TBM, RHO, 1, -1, 293.15, 2.894, 0.005},
    {17886, TBM, ST, 1, -1, 293.15, 0.0455, 0.03},
    {17886, TBM, HC, 2, -1, 298.15, 71.2 / 4.184, 0.03},
    // The 1-bromoalkanes: 1.354, 1.2758, 1.218, 1.176 and 1.084 g/cm^3 at
    // 20 C; about 0.10 W/(m-K) at 25 C; 1-bromopropane 25.9 mN/m and
    // 1-bromobutane 26.3 mN/m at 20 C.
    {17555, BPR, RHO, 1, -1, 293.15, 1.354, 0.005},
    {17555, BPR, K, 1, -1, 298.15, 1.04e-3, 0.05},
    {17555, BPR, ST, 1, -1, 293.15, 0.0259, 0.03},
    {1723, BBU, RHO, 1, -1, 293.15, 1.2758, 0.005},
    {1723, BBU, ST, 1, -1, 293.15, 0.0263, 0.03},
    {17554, BPE, RHO, 1, -1, 293.15, 1.218, 0.005},
    {17551, BHE, RHO, 1, -1, 293.15, 1.176, 0.005},
    {17553, BNO, RHO, 1, -1, 293.15, 1.084, 0.005},
    // Bromobenzene: 1.495 g/cm^3 at 20 C; 0.113 W/(m-K), 154.3 J/(mol-K)
    // and 35.5 mN/m at 25 C; its ideal gas holds 100.8 J/(mol-K).
    {2124, BBZ, RHO, 1, -1, 293.15, 1.495, 0.005},
    {2124, BBZ, K, 1, -1, 298.15, 1.13e-3, 0.05},
    {2124, BBZ, HC, 1, -1, 298.15, 154.3 / 4.184, 0.01},
    {2124, BBZ, ST, 1, -1, 298.15, 0.0355, 0.03},
    {2124, BBZ, HC, 2, -1, 298.15, 100.8 / 4.184, 0.01},
    // Carbon tetrachloride: 1.594 g/cm^3 at 20 C; 0.099 W/(m-K) near 1 atm,
    // 131.3 J/(mol-K) and 26.43 mN/m at 25 C; its ideal gas holds
    // 83.4 J/(mol-K) at 25 C and 102.3 J/(mol-K) at 800 K.
    {14671, CTC, RHO, 1, -1, 293.15, 1.594, 0.005},
    {14671, CTC, K, 1, 0, 298.15, 0.99e-3, 0.05},
    {14671, CTC, HC, 1, -1, 298.15, 131.3 / 4.184, 0.01},
    {14671, CTC, ST, 1, -1, 298.15, 0.02643, 0.01},
    {14671, CTC, HC, 2, -1, 298.15, 83.4 / 4.184, 0.01},
    {14671, CTC, HC, 2, -1, 800, 102.3 / 4.184, 0.02},
    // Tetrachloroethene: 1.623 g/cm^3 at 20 C, 0.110 W/(m-K) at 25 C.
    {17768, PCE, RHO, 1, -1, 293.15, 1.623, 0.005},
    {17768, PCE, K, 1, -1, 298.15, 1.10e-3, 0.05},
    // Hexachloroethane: 2.091 g/cm^3 at 20 C; its ideal gas holds
    // 136.7 J/(mol-K) at 25 C.
    {17973, HCE, RHO, 1, -1, 293.15, 2.091, 0.005},
    {17973, HCE, HC, 2, -1, 298.15, 136.7 / 4.184, 0.02},
    // Chloroform: 1.4788 g/cm^3, 114.25 J/(mol-K), 0.117 W/(m-K),
    // 0.537 mPa-s, 26.2 kPa (196.5 mm Hg) and 26.67 mN/m at 25 C,
    // 1.394 g/cm^3 at 60 C; its ideal gas holds 65.7 J/(mol-K) at 25 C.
    {3432, TCM, RHO, 1, -1, 298.15, 1.4788, 0.005},
    {3432, TCM, RHO, 1, -1, 333.15, 1.394, 0.01},
    {3432, TCM, HC, 1, -1, 298.15, 114.25 / 4.184, 0.01},
    {3432, TCM, K, 1, -1, 298.15, 1.17e-3, 0.05},
    {3432, TCM, VIS, 1, -1, 298.15, 0.537e-3, 0.02},
    {3432, TCM, VP, 1, -1, 298.15, 196.5, 0.03},
    {3432, TCM, ST, 1, -1, 298.15, 0.02667, 0.01},
    {3432, TCM, HC, 2, -1, 298.15, 65.7 / 4.184, 0.01},
    // cis-1,2-Dichloroethylene: 1.2837 g/cm^3 at 20 C, 0.445 mPa-s at
    // 25 C.
    {17823, CDE, RHO, 1, -1, 293.15, 1.2837, 0.005},
    {17823, CDE, VIS, 1, -1, 298.15, 0.445e-3, 0.05},
    // 1-Chloropropane: 0.8899 g/cm^3 and 21.8 mN/m at 20 C; about
    // 0.12 W/(m-K) at 25 C.  1-Chloropentane: 0.8820 g/cm^3 at 20 C.
    {17582, CPR, RHO, 1, -1, 293.15, 0.8899, 0.005},
    {17582, CPR, ST, 1, -1, 293.15, 0.0218, 0.03},
    {17582, CPR, K, 1, -1, 298.15, 1.2e-3, 0.06},
    {17581, CPE, RHO, 1, -1, 293.15, 0.8820, 0.005},
    // The dichlorobenzenes: 1,2- 1.324 mPa-s, 1,3- 1.2884 g/cm^3 at 20 C
    // and 1.044 mPa-s at 25 C; 1,2,4-trichlorobenzene 1.4590 g/cm^3 at
    // 25 C.
    {17598, ODB, VIS, 1, -1, 298.15, 1.324e-3, 0.02},
    {17599, MDB, RHO, 1, -1, 293.15, 1.2884, 0.005},
    {17599, MDB, VIS, 1, -1, 298.15, 1.044e-3, 0.02},
    {17633, TCB, RHO, 1, -1, 298.15, 1.4590, 0.005},
    // The source's own: the 1994 study's 1.1 g/cm^3 for
    // 1-bromonaphthalene, whose liquid holds 1.4785 g/cm^3 at 20 C.
    {17552, BNA, RHO, 1, -1, 293.15, 1.4785, 0.02, S},
    // The database entry's 1.274 g/cm^3 for trans-1,2-dichloroethylene,
    // 1.4 % above its 1.2565 g/cm^3 at 20 C.
    {17822, TDE, RHO, 1, -1, 293.15, 1.2565, 0.005, S},
    // The 2014 study's line for 1,2-dichlorobenzene falls 1.994e-03 g/cm^3
    // per K through its 30 C and 35 C values: carried back to 20 C it
    // holds 1.3192 g/cm^3 against the liquid's 1.3059 g/cm^3.
    {17598, ODB, RHO, 1, -1, 293.15, 1.3059, 0.005, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP076_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(48, handbook76().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP076_HandbookValues, TheSourcesOwnDeviations) { handbook76().expectSourcesOwnOf(CASES); }

// The supplied sets run the handbook way: densities, conductivities,
// viscosities, diffusivities and surface tensions fall as the liquids warm,
// their expansion and the ideal gas's heat capacity grow; none turns
// negative.
TEST(OrganicsHydrocarbonsP076_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  handbook76().expectTrend(K, -1, 0, 1e4);
  handbook76().expectTrend(ST, -1, 0, 1e4);
  handbook76().expectTrend(HC, +1, 0, 1e4);
  handbook76().expectTrend(CP, +1, 0, 1e4);
  handbook76().expectTrend(RHO, -1, 0, 1e4);
  handbook76().expectTrend(VIS, -1, 0, 1e4);
  handbook76().expectTrend(DIF, -1, 0, 1e4);
  handbook76().expectTrend(DLL, +1, 0, 1e4);
  handbook76().expectTrend(CTE, +1, 0, 1e4);
  handbook76().expectTrend(MTE, +1, 0, 1e4);
  handbook76().expectNonNegative({K, ST, HC, CP, RHO, VIS, DIF, CTE, MTE});
}
