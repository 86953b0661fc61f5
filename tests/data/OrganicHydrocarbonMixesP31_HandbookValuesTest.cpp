// The organic mixtures under pressure (zDefineOrganicHydrocarbonMixesP31)
// against well-established values: the density, linear expansion and
// viscosity of each mixture near room temperature and at 348-350 K, as the
// handbook values of the pure liquids give them for the stated mole
// fractions (additive molar volumes, ln viscosity linear in the mole
// fraction); every set, all of them the sources' own, sampled over its
// range for sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP31_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::Pressurised;
constexpr int VIS = DefinePropNames::VISCOSITY;

const HandbookCheck::Family& handbook() { return OrganicHydrocarbonMixesTest::lineHandbook(PART); }

constexpr const char* C6H6_C6F6 = "50 CC(C6H6)CC - 50 CC(C6F6)CC (mol %) (benzene/hexafluorobenzene)";
constexpr const char* DMC_10 = "10 CC(C3H6O3)CC - 90 CC(C7H16)CC (mol %) (dimethyl carbonate/n-heptane)";
constexpr const char* DMC_30 = "30 CC(C3H6O3)CC - 70 CC(C7H16)CC (mol %) (dimethyl carbonate/n-heptane)";
constexpr const char* DMC_60 = "60 CC(C3H6O3)CC - 40 CC(C7H16)CC (mol %) (dimethyl carbonate/n-heptane)";

const Case CASES[] = {
    // Benzene 0.847 g/cm^3 at 323 K and 0.820 at 348 K, hexafluorobenzene
    // 1.555 and 1.498: the equimolar mixture 1.247 and 1.204 (the measured
    // mixture lies about 1 % lower, its excess volume being positive).
    {BENZENE_MIX, C6H6_C6F6, RHO, 1, 0, 323, 1.247, 0.02},
    {BENZENE_MIX, C6H6_C6F6, RHO, 1, 0, 348, 1.204, 0.02},
    // Volume expansion about 1.33e-3/K of benzene and 1.45e-3/K of
    // hexafluorobenzene at 323 K: 1.4e-3/K of the mixture.
    {BENZENE_MIX, C6H6_C6F6, CTE, 1, 0, 323, 1.4e-3 / 3, 0.08},
    // Viscosity 0.436 mPa-s of benzene and about 0.60 of hexafluorobenzene
    // at 323 K, 0.335 and 0.44 at 348 K: 0.51 and 0.38 mPa-s.
    {BENZENE_MIX, C6H6_C6F6, VIS, 1, 0, 323, 0.51e-3, 0.1},
    {BENZENE_MIX, C6H6_C6F6, VIS, 1, 0, 348, 0.38e-3, 0.1},
    // n-Heptane 0.6838 g/cm^3 at 293 K and 0.6355 at 350 K, dimethyl
    // carbonate 1.0694 and 1.000; 1 MPa adds about 0.1 %: the mixtures of
    // 10, 30 and 60 mol % 0.708, 0.761, 0.863 at 293 K and 0.658, 0.708,
    // 0.805 at 350 K (the measured ones lie up to 1.5 % lower, their excess
    // volume being positive).
    {CARBONATE_MIXES[0], DMC_10, RHO, 1, 0, 293, 0.708, 0.01},
    {CARBONATE_MIXES[1], DMC_30, RHO, 1, 0, 293, 0.761, 0.015},
    {CARBONATE_MIXES[2], DMC_60, RHO, 1, 0, 293, 0.863, 0.015},
    {CARBONATE_MIXES[0], DMC_10, RHO, 1, 0, 350, 0.658, 0.015},
    {CARBONATE_MIXES[1], DMC_30, RHO, 1, 0, 350, 0.708, 0.02},
    {CARBONATE_MIXES[2], DMC_60, RHO, 1, 0, 350, 0.805, 0.025},
    // Compressed to 50 MPa at 293 K: n-heptane 5.2 % and dimethyl carbonate
    // 3.5 % denser, the 10 mol % mixture 0.743.
    {CARBONATE_MIXES[0], DMC_10, RHO, 1, 3, 293, 0.743, 0.01},
    // Volume expansion about 1.24e-3/K of n-heptane and 1.2e-3/K of
    // dimethyl carbonate at 293 K.
    {CARBONATE_MIXES[0], DMC_10, CTE, 1, 0, 293, 1.24e-3 / 3, 0.06},
    {CARBONATE_MIXES[2], DMC_60, CTE, 1, 0, 293, 1.22e-3 / 3, 0.1},
};

TEST(OrganicHydrocarbonMixesP31_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(14, handbook().expectAgreeingUnsourced(CASES));
}

// Nothing is supplied: every set is the sources' own.  Each one stays
// positive (dL/L apart, below its reference temperature) and runs the
// handbook way over its whole range: the liquid thins and flows more
// easily as it warms, and expands more.
TEST(OrganicHydrocarbonMixesP31_HandbookValues, EverySetRunsTheHandbookWay) {
  OrganicHydrocarbonMixesTest::expectEverySetRunsTheHandbookWay(handbook(), 93);
}

}  // namespace
