// The nitro-aromatics, amides, amino acids and polypeptides
// (zDefineOrganicsHydrocarbonsP074) against well-established values: the
// solid densities at room temperature and 2-nitrophenol's one atmosphere at
// its boiling point; the liquids' densities, conductivities, formamide's
// viscosity and surface tension, the heterocycles' boiling points; the
// crystals of L-alanine and urea, urea's heat capacity at 25 C; the
// sources' own deviations (the 1,2-dinitrobenzene density of the
// compound's page, the melt's near 120 C, L-valine's density and heat
// capacity); and every supplied set of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP074_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p074::handbook;
namespace p074 = OrganicsHydrocarbonsTest::p074;

constexpr const char* ONP = "CC(C6H5NO3)CC (2-nitrophenol)";
constexpr const char* ODN = "CC(C6H4N2O4)CC (1,2-dinitrobenzene)";
constexpr const char* MDN = "CC(C6H4N2O4)CC (1,3-dinitrobenzene)";
constexpr const char* PDN = "CC(C6H4N2O4)CC (1,4-dinitrobenzene)";
constexpr const char* TNB = "CC(C6H3N3O6)CC (1,3,5-trinitrobenzene)";
constexpr const char* FOR = "CC(CH3NO)CC (formamide)";
constexpr const char* NMF = "CC(C2H5NO)CC (N-methylformamide)";
constexpr const char* MEA = "CC(C2H7NO)CC (ethanolamine)";
constexpr const char* ISO = "CC(C3H3NO)CC (isoxazole)";
constexpr const char* OXA = "CC(C3H3NO)CC (oxazole)";
constexpr const char* DMF = "CC(C3H7NO)CC (N,N-dimethylformamide)";
constexpr const char* DMA = "CC(C4H9NO)CC (N,N-dimethylacetamide)";
constexpr const char* NMP = "CC(C5H9NO)CC (N-methyl-2-pyrrolidinone)";
constexpr const char* ALA = "CC(C3H7NO2)CC (L-alanine)";
constexpr const char* URE = "CC(CH4N2O)CC (Urea)";
constexpr const char* NDM = "CC(C2H6N2O)CC (N-nitrosodimethylamine)";
constexpr const char* MAN = "CC(C7H9NO)CC (3-methoxyaniline)";
constexpr const char* VAL = "CC(C5H11NO2)CC (L-valine)";

const Case CASES[] = {
    // 2-Nitrophenol: 1.495 g/cm^3 at 20 C; boils at 216 C.
    {18171, ONP, RHO, 0, -1, 293.15, 1.495, 0.01},
    {18171, ONP, VP, 1, -1, 488, 760, 0.015},
    // 1,3- and 1,4-dinitrobenzene: 1.575 and 1.625 g/cm^3; 1,3,5-
    // trinitrobenzene: 1.76 g/cm^3.
    {18221, MDN, RHO, 0, -1, 293.15, 1.575, 0.01},
    {18222, PDN, RHO, 0, -1, 293.15, 1.625, 0.01},
    {18225, TNB, RHO, 0, -1, 293.15, 1.76, 0.04},
    // Formamide: 1.133 g/cm^3 and 58.2 mN/m at 20 C, 3.34 mPa-s at 25 C.
    {17963, FOR, RHO, 1, -1, 293.15, 1.133, 0.01},
    {17963, FOR, ST, 1, -1, 293.15, 0.0582, 0.02},
    {17963, FOR, VIS, 1, -1, 298.15, 3.34e-3, 0.03},
    // N-Methylformamide: 1.011 g/cm^3 at 20 C.
    {17719, NMF, RHO, 1, -1, 293.15, 1.011, 0.01},
    // Ethanolamine: 1.018 g/cm^3 at 20 C, about 0.30 W/(m-K) near room
    // temperature.
    {17627, MEA, RHO, 1, -1, 293.15, 1.018, 0.01},
    {17627, MEA, K, 1, -1, 298.15, 2.99e-3, 0.05},
    // Isoxazole and oxazole: 1.078 and 1.050 g/cm^3; they boil at 95 C and
    // 69.5 C.
    {18169, ISO, RHO, 1, -1, 293.15, 1.078, 0.01},
    {18169, ISO, VP, 1, -1, 368.15, 760, 0.02},
    {18170, OXA, RHO, 1, -1, 293.15, 1.050, 0.01},
    {18170, OXA, VP, 1, -1, 342.65, 760, 0.02},
    // N,N-Dimethylformamide: 0.9487 g/cm^3 at 20 C, 0.184 W/(m-K) at 25 C.
    {17615, DMF, RHO, 1, -1, 293.15, 0.9487, 0.005},
    {17615, DMF, K, 1, -1, 298.15, 1.84e-3, 0.05},
    // N,N-Dimethylacetamide: 0.9429 g/cm^3 at 20 C, 0.168 W/(m-K) at 25 C.
    {17629, DMA, RHO, 1, -1, 293.15, 0.9429, 0.005},
    {17629, DMA, K, 1, -1, 298.15, 1.68e-3, 0.05},
    // N-Methyl-2-pyrrolidinone: 1.0328 g/cm^3 at 20 C, 0.161 W/(m-K) at
    // 25 C.
    {17733, NMP, RHO, 1, -1, 293.15, 1.0328, 0.005},
    {17733, NMP, K, 1, -1, 298.15, 1.61e-3, 0.05},
    // L-Alanine: 1.42 g/cm^3; urea: 1.32 g/cm^3 and 93.1 J/(mol-K) at
    // 25 C.
    {16293, ALA, RHO, 0, -1, 293.15, 1.42, 0.015},
    {17238, URE, RHO, 0, -1, 293.15, 1.32, 0.02},
    {17238, URE, HC, 0, -1, 298.15, 93.1 / 4.184, 0.01},
    // N-Nitrosodimethylamine: the liquid's 1.0048 g/cm^3 at 20 C.
    {17967, NDM, RHO, 0, -1, 293.15, 1.0048, 0.005},
    // 3-Methoxyaniline: 1.096 g/cm^3 at 20 C.
    {17812, MAN, RHO, 1, -1, 293.15, 1.096, 0.005},
    // The source's own: the compound page's 1.31 g/cm^3 for
    // 1,2-dinitrobenzene is the melt's near 120 C; the crystal holds
    // 1.565 g/cm^3.
    {18220, ODN, RHO, 0, -1, 293.15, 1.565, 0.02, S},
    // The encyclopedia's 1.62 g/cm^3 for the L-valine crystal; the crystal
    // holds 1.316 g/cm^3.
    {17940, VAL, RHO, 0, 0, 293.15, 1.316, 0.03, S},
    // The biopolymers study's L-valine gives 34.5 cal/(mol-K) at 25 C, 14 %
    // under the calorimetric 168.8 J/(mol-K).
    {17940, VAL, HC, 0, -1, 298.15, 168.8 / 4.184, 0.05, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP074_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(26, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP074_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied sets run the handbook way: heat capacities and specific
// heats grow with temperature, vapour pressures rise.
TEST(OrganicsHydrocarbonsP074_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  const std::vector<long> only = p074::uids();
  handbook().expectTrend(HC, +1, 0, 1e4, {}, only);
  handbook().expectTrend(CP, +1, 0, 1e4, {}, only);
  handbook().expectTrend(VP, +1, 0, 1e4, {}, only);
}
