// 2-Ethylhexanol with 2,6-dimethylcyclohexanone and 2-chloroaniline with
// 1-butanol (zDefineOrganicHydrocarbonMixesP54) against well-established
// values: the pure liquids' densities and 1-butanol's refractive index;
// the source's own deviation (the viscous 2-ethylhexanol of the 2020
// study); the mixtures between the pure liquids, near their ideal mixture;
// and the supplied curves of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP52_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::Series;
namespace Ketone = OrganicHydrocarbonMixesTest::EthylhexanolDimethylcyclohexanone;
namespace Butanol = OrganicHydrocarbonMixesTest::ChloroanilineButanol1;

constexpr const char* KETONE = "CC(C8H18O)CC - CC(C8H14O)CC mixtures (2-ethylhexanol/2,6-dimethylcyclohexanone)";
constexpr const char* BUTANOL = "CC(C6H6ClN)CC - CC(C4H10O)CC mixtures (2-chloroaniline/1-butanol)";
constexpr int VIS = DefinePropNames::VISCOSITY;
constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_T;

const Case CASES[] = {
    // 2-Ethylhexanol: 0.829 g/cm^3 at 25 C and 0.818 at 40 C.
    {Ketone::UID, KETONE, RHO, LIQUID, 10, 298.15, 0.829, 0.005},
    {Ketone::UID, KETONE, RHO, LIQUID, 10, 313.15, 0.818, 0.005},
    // 1-Butanol: 0.8098 g/cm^3 at 20 C and 0.794 at 40 C, refractive index
    // 1.3993 at 20 C.  2-Chloroaniline: 1.2125 g/cm^3 at 20 C.
    {Butanol::UID, BUTANOL, RHO, LIQUID, 0, 293.15, 0.8098, 0.005},
    {Butanol::UID, BUTANOL, RHO, LIQUID, 0, 313.15, 0.794, 0.005},
    {Butanol::UID, BUTANOL, RI, LIQUID, 0, 293.15, 1.3993, 0.002},
    {Butanol::UID, BUTANOL, RHO, LIQUID, 10, 293.15, 1.2125, 0.005},
    // The source's own: the 2020 study's 2-ethylhexanol gives 8.9 mPa-s at
    // 25 C, two fifths above the well-established 6.3 mPa-s.
    {Ketone::UID, KETONE, VIS, LIQUID, 10, 298.15, 6.3e-3, 0.1, Q},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP54_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(6, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicHydrocarbonMixesP54_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// Each mixture's density and viscosity (refractive index) at 35 C lie
// between the pure liquids', and its density within 0.2 % (0.5 %) of the
// ideal mixture of the two (2-ethylhexanol 130.23, 2,6-dimethylcyclohexanone
// 126.20, 2-chloroaniline 127.57, 1-butanol 74.12 g/mol) at its mole
// fraction.
TEST(OrganicHydrocarbonMixesP54_HandbookValues, MixturesLieBetweenThePureLiquids) {
  const auto& run = OrganicHydrocarbonMixesTest::classRun(54, 40, 3);
  expectMixturesBetween(run, Ketone::UID, Ketone::COMPOSITIONS, {RHO, VIS}, 308.15);
  expectNearIdealDensity(run, Ketone::UID, Ketone::MOL_PCT_A, 130.23, 126.20, 308.15, 0.002);
  expectMixturesBetween(run, Butanol::UID, Butanol::COMPOSITIONS, {RHO, RI}, 308.15);
  std::vector<double> molPct;
  for (double x : Butanol::X) molPct.push_back(100 * x);
  expectNearIdealDensity(run, Butanol::UID, molPct, 127.57, 74.12, 308.15, 0.005);
}

// The supplied curves: the mixtures thin, expand, flow more easily and
// bend light less as they warm, their expansion coefficients grow, and
// none goes below zero.
TEST(OrganicHydrocarbonMixesP54_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  // Of each record the five curves of the eight mixtures mixed from the
  // pure liquids, and the CTE of the study's own first mixture, derived
  // from its dL/L.
  expectSuppliedCurvesRunTheHandbookWay({Ketone::UID, Butanol::UID}, 2 * (8 * 5 + 1));
}
