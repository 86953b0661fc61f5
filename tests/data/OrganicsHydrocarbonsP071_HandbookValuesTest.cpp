// The anilines, pyridines and quinolines (zDefineOrganicsHydrocarbonsP071)
// against well-established values: the liquid densities at 20 C, one
// atmosphere at the boiling point, isoquinoline's saturated liquid,
// N-ethylaniline's and
// N,N-dimethylaniline's surface tension and conductivity; the sources' own
// deviations (the 1993 review's 2-methyl-5-vinylpyridine curve at its
// boiling point); quinoline's saturated liquid and transport sets; and
// every supplied set of sound trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/OrganicsHydrocarbonsP071_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p071::handbook;
namespace p071 = OrganicsHydrocarbonsTest::p071;

constexpr const char* MVP = "CC(C8H9N)CC (2-methyl-5-vinylpyridine)";
constexpr const char* NEA = "CC(C8H11N)CC (N-ethylaniline)";
constexpr const char* PEA = "CC(C8H11N)CC (4-ethylaniline)";
constexpr const char* DMA = "CC(C8H11N)CC (N,N-dimethylaniline)";
constexpr const char* X24 = "CC(C8H11N)CC (2,4-dimethlyaniline)";
constexpr const char* X26 = "CC(C8H11N)CC (2,6-dimethlyaniline)";
constexpr const char* MEP = "CC(C8H11N)CC (2-methyl-5-ethylpyridine)";
constexpr const char* TMP = "CC(C8H11N)CC (2,4,6-trimethylpyridine)";
constexpr const char* MPI = "CC(C8H17N)CC (2-methyl-5-ethylpiperidine)";
constexpr const char* QUI = "CC(C9H7N)CC (quinoline)";
constexpr const char* ISO = "CC(C9H7N)CC (isoquinoline)";
constexpr const char* CUM = "CC(C9H13N)CC (4-isopropylaniline)";
constexpr const char* T2A = "CC(C9H13N)CC (N,N,2-trimethylaniline)";
constexpr const char* T4A = "CC(C9H13N)CC (N,N,4-trimethylaniline)";
constexpr const char* Q2M = "CC(C10H9N)CC (2-methylquinoline)";
constexpr const char* Q4M = "CC(C10H9N)CC (4-methylquinoline)";
constexpr const char* Q6M = "CC(C10H9N)CC (6-methylquinoline)";

const Case CASES[] = {
    // 2-Methyl-5-vinylpyridine: 0.978 g/cm^3 at 20 C.
    {18132, MVP, RHO, 1, -1, 293.15, 0.978, 0.01},
    // N-Ethylaniline: 0.9625 g/cm^3 and about 36.5 mN/m at 20 C, 0.15
    // W/(m-K) near room temperature, 1.9 mPa-s at 30 C; boils at 205 C.
    {17632, NEA, RHO, 1, -1, 303.15, 0.9625 - 0.00086 * 10, 0.003},
    {17632, NEA, ST, 1, -1, 293.15, 0.0365, 0.04},
    {17632, NEA, VIS, 1, -1, 303.15, 1.8e-3, 0.1},
    {17632, NEA, VP, 1, -1, 478.15, 760, 0.015},
    // 4-Ethylaniline: 0.975 g/cm^3 at 20 C; boils at 216 C.
    {18133, PEA, RHO, 1, -1, 293.15, 0.975, 0.01},
    {18133, PEA, VP, 1, -1, 489.15, 760, 0.015},
    // N,N-Dimethylaniline: 0.9557 g/cm^3 and 36 mN/m at 20 C, 0.142
    // W/(m-K) at 25 C.
    {17612, DMA, RHO, 1, -1, 293.15, 0.9557, 0.003},
    {17612, DMA, ST, 1, -1, 293.15, 0.0360, 0.03},
    {17612, DMA, K, 1, -1, 298.15, 1.42e-3, 0.05},
    // The xylidines: 0.973 and 0.984 g/cm^3 at 20 C; both boil near 215 C.
    {18134, X24, RHO, 1, -1, 293.15, 0.973, 0.01},
    {18134, X24, VP, 1, -1, 487.15, 760, 0.015},
    {18135, X26, RHO, 1, -1, 293.15, 0.984, 0.01},
    {18135, X26, VP, 1, -1, 489.15, 760, 0.015},
    // The pyridines: 0.919 and 0.917 g/cm^3 at 20 C; they boil at 175 C
    // and 170 C.
    {18136, MEP, RHO, 1, -1, 293.15, 0.919, 0.01},
    {18136, MEP, VP, 1, -1, 448.15, 760, 0.015},
    {18137, TMP, RHO, 1, -1, 293.15, 0.917, 0.01},
    {18137, TMP, VP, 1, -1, 443.15, 760, 0.015},
    // The piperidine boils at 164 C.
    {18138, MPI, VP, 1, -1, 437.15, 760, 0.015},
    // Quinoline: 1.0977 g/cm^3, about 3.4 mPa-s and 43.5 mN/m at 20 C, 0.147
    // W/(m-K) near room temperature, 194.6 J/(mol-K) at 25 C; one
    // atmosphere at 237.2 C.
    {17033, QUI, RHO, 2, -1, 293.15, 1.0977, 0.004},
    {17033, QUI, VIS, 1, -1, 293.15, 3.4e-3, 0.08},
    {17033, QUI, ST, 1, -1, 293.15, 0.0435, 0.03},
    {17033, QUI, K, 1, -1, 298.15, 1.47e-3, 0.05},
    {17033, QUI, HC, 2, -1, 298.15, 194.6 / 4.184, 0.02},
    {17033, QUI, VP, 1, -1, 510.35, 760, 0.01},
    // Isoquinoline: 1.0910 g/cm^3 at 30 C, just above its melting point;
    // boils at 243.2 C.
    {17910, ISO, RHO, 2, -1, 303.15, 1.0910, 0.005},
    {17910, ISO, VP, 1, -1, 516.4, 760, 0.01},
    // The C9 anilines: 0.989 and 0.937 g/cm^3 at 20 C; they boil at 227 C,
    // 186 C and 211 C.
    {18139, CUM, RHO, 1, -1, 293.15, 0.989, 0.01},
    {18139, CUM, VP, 1, -1, 500.15, 760, 0.015},
    {18140, T2A, VP, 1, -1, 459.15, 760, 0.015},
    {18141, T4A, RHO, 1, -1, 293.15, 0.937, 0.01},
    {18141, T4A, VP, 1, -1, 484.15, 760, 0.015},
    // The methylquinolines: 1.058, 1.083 and 1.065 g/cm^3 at 20 C; they
    // boil at 247 C, 262 C and 260 C.
    {18144, Q2M, RHO, 1, -1, 293.15, 1.058, 0.01},
    {18144, Q2M, VP, 1, -1, 520.15, 760, 0.015},
    {18145, Q4M, RHO, 1, -1, 293.15, 1.083, 0.01},
    {18145, Q4M, VP, 1, -1, 535.15, 760, 0.015},
    {18146, Q6M, RHO, 1, -1, 293.15, 1.065, 0.01},
    {18146, Q6M, VP, 1, -1, 533.15, 760, 0.015},
    // The source's own: the review's 2-methyl-5-vinylpyridine curve gives
    // 733 mm Hg at the record's boiling point, 181 C, 3.5 % under one
    // atmosphere.
    {18132, MVP, VP, 1, -1, 454, 760, 0.015, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP071_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(38, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP071_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied sets run the handbook way: vapour pressures rise with
// temperature, quinoline's liquid densities thin as they warm and their
// expansion and heat capacities grow.
TEST(OrganicsHydrocarbonsP071_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  const std::vector<long> only = p071::uidsOf(OrganicsHydrocarbonsTest::classRun(71, 40, 20));
  handbook().expectTrend(DefinePropNames::VAPOR_PRESSURE, +1, 0, 1e4, {}, only);
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, only);
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, only);
  handbook().expectTrend(HC, +1, 0, 1e4, {}, only);
  handbook().expectTrend(CP, +1, 0, 1e4, {}, only);
}
