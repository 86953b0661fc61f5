// The branched heptanols and 1-octanol (zDefineOrganicsHydrocarbonsP049)
// against well-established values: the liquid densities at 20 C, the
// vapour pressure of one atmosphere at the boiling point, the sodium-line
// index at 20 C, 1-octanol's density compressed to 40 MPa, heat capacity,
// viscosity and surface tension at room temperature and its vapour
// pressure at the boiling point; and every supplied set of sound sign and
// trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP047_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Alcohols::handbook;

constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr const char* MH2 = "CC(C7H16O)CC (2-methyl-2-hexanol)";
constexpr const char* MH33 = "CC(C7H16O)CC (3-methyl-3-hexanol)";
constexpr const char* EP3 = "CC(C7H16O)CC (3-ethyl-3-pentanol)";
constexpr const char* DMP = "CC(C7H16O)CC (2,4-dimethyl-3-pentanol)";
constexpr const char* OC1 = "CC(C8H18O)CC (1-octanol)";

const Case CASES[] = {
    // 2-Methyl-2-hexanol: 0.8119 g/cm^3 at 20 C; boils at 142.5 C.
    {18628, MH2, RHO, 1, -1, 293.15, 0.8119, 0.002},
    {18628, MH2, VP, 1, -1, 415.65, 760, 0.02},
    // 3-Methyl-3-hexanol: nD 1.4231 at 20 C.
    {18631, MH33, RI, 0, 0, 293.15, 1.4231, 0.0005},
    // 3-Ethyl-3-pentanol: 0.8407 g/cm^3 and nD 1.4294 at 20 C.
    {18634, EP3, RHO, 1, -1, 293.15, 0.8407, 0.002},
    {18634, EP3, RI, 0, 0, 293.15, 1.4294, 0.001},
    // 2,4-Dimethyl-3-pentanol: 0.8288 g/cm^3 at 20 C; boils at 138.8 C.
    {18637, DMP, RHO, 1, -1, 293.15, 0.8288, 0.002},
    {18637, DMP, VP, 1, -1, 411.9, 760, 0.02},
    // 1-Octanol: 0.8262 g/cm^3 at 20 C, 1.6 % denser at 40 MPa (a
    // compressibility near 0.75 /GPa); 305.2 J/(mol-K) at 25 C; 7.29 mPa-s
    // at 25 C; 27.1 mN/m at 20 C; nD 1.4295; one atmosphere at 195.2 C.
    {17105, OC1, RHO, 1, 0, 293.15, 0.8262, 0.002},
    {17105, OC1, RHO, 1, 3, 293.15, 0.8262 * 1.026, 0.006},
    {17105, OC1, HC, 1, -1, 298.15, 305.2 / 4.184, 0.01},
    {17105, OC1, VIS, 1, 0, 298.15, 7.29e-3, 0.04},
    {17105, OC1, ST, 1, -1, 293.15, 0.0271, 0.03},
    {17105, OC1, RI, 0, 2, 293.15, 1.4295, 0.0005},
    {17105, OC1, VP, 1, -1, 468.35, 760, 0.02},
};

}  // namespace

TEST(OrganicsHydrocarbonsP049_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, handbook().expectAgreeingUnsourced(CASES));
}

// The supplied liquid densities thin as they warm and the expansion grows;
// vapour pressures and heat capacities rise; refractive indices fall with
// temperature and wavelength; nothing goes below zero.
TEST(OrganicsHydrocarbonsP049_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, MTE, CTE, HC, CP, VP, RI, DefinePropNames::REFRACTIVE_INDEX_VS_WL});
  handbook().expectTrend(RHO, -1, 0, 1e4);
  handbook().expectTrend(DLL, +1, 0, 1e4);
  handbook().expectTrend(VP, +1, 0, 1e4);
  handbook().expectTrend(HC, +1, 0, 1e4);
  handbook().expectTrend(RI, -1, 0, 1e4);
  handbook().expectTrend(DefinePropNames::REFRACTIVE_INDEX_VS_WL, -1, 0, 1e4);
}
