// 2-Chloroaniline with 2-butanol and methyl isobutyl ketone with
// 3-chloroaniline (zDefineOrganicHydrocarbonMixesP55) against
// well-established values: the pure liquids' densities and 2-butanol's
// refractive index; the mixtures between the pure liquids, near their
// ideal mixture; and the supplied curves of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP52_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::Series;
namespace Butanol = OrganicHydrocarbonMixesTest::ChloroanilineButanol2;
namespace Ketone = OrganicHydrocarbonMixesTest::MibkChloroaniline;

constexpr const char* BUTANOL = "CC(C6H6ClN)CC - CC(C4H10O)CC mixtures (2-chloroaniline/2-butanol)";
constexpr const char* KETONE = "CC(C6H12O)CC - CC(C6H6ClN)CC mixtures (methyl isobutyl ketone/3-chloroaniline)";
constexpr int VIS = DefinePropNames::VISCOSITY;
constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_T;

const Case CASES[] = {
    // 2-Butanol: 0.8063 g/cm^3 at 20 C and 0.7905 at 40 C, refractive
    // index 1.3978 at 20 C.  Methyl isobutyl ketone: 0.8006 g/cm^3 at 20 C.
    // 3-Chloroaniline: 1.2161 g/cm^3 at 20 C.
    {Butanol::UID, BUTANOL, RHO, LIQUID, 0, 293.15, 0.8063, 0.005},
    {Butanol::UID, BUTANOL, RHO, LIQUID, 0, 313.15, 0.7905, 0.005},
    {Butanol::UID, BUTANOL, RI, LIQUID, 0, 293.15, 1.3978, 0.002},
    {Ketone::UID, KETONE, RHO, LIQUID, 10, 293.15, 0.8006, 0.005},
    {Ketone::UID, KETONE, RHO, LIQUID, 0, 293.15, 1.2161, 0.005},
};

// The mol % of the first liquid of the nine mixtures, from mole fractions.
std::vector<double> percent(const std::vector<double>& x) {
  std::vector<double> p;
  for (double v : x) p.push_back(100 * v);
  return p;
}

}  // namespace

TEST(OrganicHydrocarbonMixesP55_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(5, handbook().expectAgreeingUnsourced(CASES));
}

// Each mixture's density and refractive index (viscosity) at 35 C lie
// between the pure liquids', and its density within 0.5 % of the ideal
// mixture of the two (2-chloroaniline and 3-chloroaniline 127.57,
// 2-butanol 74.12, methyl isobutyl ketone 100.16 g/mol) at its mole
// fraction.
TEST(OrganicHydrocarbonMixesP55_HandbookValues, MixturesLieBetweenThePureLiquids) {
  const auto& run = OrganicHydrocarbonMixesTest::classRun(55, 40, 3);
  expectMixturesBetween(run, Butanol::UID, Butanol::COMPOSITIONS, {RHO, RI}, 308.15);
  expectNearIdealDensity(run, Butanol::UID, percent(Butanol::X), 127.57, 74.12, 308.15, 0.005);
  expectMixturesBetween(run, Ketone::UID, Ketone::COMPOSITIONS, {RHO, VIS}, 308.15);
  expectNearIdealDensity(run, Ketone::UID, percent(Ketone::X), 100.16, 127.57, 308.15, 0.005);
}

// The supplied curves: the mixtures thin, expand, flow more easily and
// bend light less as they warm, their expansion coefficients grow, and
// none goes below zero.
TEST(OrganicHydrocarbonMixesP55_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  // Of each record the five curves of the eight mixtures mixed from the
  // pure liquids, and the CTE of the study's own mixture, derived from its
  // dL/L.
  expectSuppliedCurvesRunTheHandbookWay({Butanol::UID, Ketone::UID}, 2 * (8 * 5 + 1));
}
