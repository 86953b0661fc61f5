// The organic nitrogen compounds (zDefineOrganicsHydrocarbonsP072) against
// well-established values: the densities at room temperature, one
// atmosphere at the boiling points, the nitroalkanes' densities and
// nitromethane's conductivity; the sources' own deviations (the density
// values of N,N-diethylaniline and cis-2,5-dimethylpiperazine); and every
// supplied set of sound trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP072_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p072::handbook;

constexpr const char* MQ8 = "CC(C10H9N)CC (8-methylquinoline)";
constexpr const char* DEA = "CC(C10H15N)CC (N,N-Diethylaniline)";
constexpr const char* CARBAZOLE = "CC(C12H9N)CC (carbazole)";
constexpr const char* PYRAZINE = "CC(C4H4N2)CC (pyrazine)";
constexpr const char* PIPERAZINE = "CC(C4H10N2)CC (piperazine)";
constexpr const char* DMP = "CC(C6H14N2)CC (cis-2,5-dimethylpiperazine)";
constexpr const char* NM = "CC(CH3NO2)CC (nitromethane)";

const Case CASES[] = {
    // 8-Methylquinoline: 1.052 g/cm^3 at 25 C; boils at 248 C.
    {18148, MQ8, RHO, 1, -1, 293.15, 1.052, 0.02},
    {18148, MQ8, VP, 1, -1, 521, 760, 0.015},
    // Carbazole boils at 354.7 C, 9-methylcarbazole at 343.7 C, acridine at
    // 344.9 C, phenanthridine at 348.9 C.
    {17911, CARBAZOLE, VP, 1, -1, 627.8, 760, 0.015},
    {17916, "CC(C12H9N)CC (9-methylcarbazole)", VP, 1, -1, 616.8, 760, 0.015},
    {17912, "CC(C13H9N)CC (acridine)", VP, 1, -1, 618, 760, 0.015},
    {17913, "CC(C13H9N)CC (phenanthridine)", VP, 1, -1, 622, 760, 0.015},
    // Pyrazine: 1.031 g/cm^3, boils at 115 C; piperazine boils at 146 C;
    // 2-methylpyrazine 1.03 g/cm^3 at 25 C.
    {18157, PYRAZINE, RHO, 0, -1, 293.15, 1.031, 0.01},
    {18157, PYRAZINE, VP, 1, -1, 388, 760, 0.015},
    {18158, PIPERAZINE, VP, 1, -1, 419.15, 760, 0.015},
    {18159, "CC(C5H6N2)CC (2-methylpyrazine)", RHO, 1, -1, 293.15, 1.03, 0.02},
    // Phenylhydrazine: 1.098 g/cm^3 at 20 C; azobenzene 1.203 g/cm^3.
    {18161, "CC(C6H8N2)CC (phenylhydrazine)", RHO, 1, -1, 293.15, 1.098, 0.01},
    {18167, "CC(C12H10N2)CC (azobenzene)", RHO, 1, -1, 293.15, 1.203, 0.01},
    // Nitromethane: 1.137 g/cm^3 and 0.204 W/(m-K) at 20 C; nitroethane
    // 1.045 g/cm^3 and 1-nitropropane 0.998 g/cm^3 at 25 C.
    {17736, NM, RHO, 1, -1, 293.15, 1.137, 0.005},
    {17736, NM, K, 1, -1, 293.15, 2.04e-3, 0.03},
    {17735, "CC(C2H5NO2)CC (nitroethane)", RHO, 1, -1, 293.15, 1.045, 0.01},
    {17737, "CC(C3H7NO2)CC (1-nitropropane)", RHO, 1, -1, 293.15, 0.998, 0.01},
    // The sources' own: N,N-diethylaniline's 0.91 g/cm^3 where the
    // handbooks have 0.938 at 25 C, and cis-2,5-dimethylpiperazine's
    // 0.53 g/cm^3, far below the 0.9 or so of a solid amine of its size.
    {18149, DEA, RHO, 1, -1, 293.15, 0.938, 0.02, S},
    {18162, DMP, RHO, 1, -1, 293.15, 0.9, 0.2, S},
};

}  // namespace

TEST(OrganicsHydrocarbonsP072_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP072_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied vapour pressures rise, the saturated liquids thin and their
// expansion grows, the heat capacities rise with temperature.
TEST(OrganicsHydrocarbonsP072_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  const auto only = OrganicsHydrocarbonsTest::p071::uidsOf(OrganicsHydrocarbonsTest::p072::run());
  handbook().expectTrend(DefinePropNames::VAPOR_PRESSURE, +1, 0, 1e4, {}, only);
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, only);
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, only);
  handbook().expectTrend(HC, +1, 0, 1e4, {}, only);
  handbook().expectTrend(CP, +1, 0, 1e4, {}, only);
}
