// 2-Ethylhexanol with m-toluidine and with 3-methoxyaniline
// (zDefineOrganicHydrocarbonMixesP53) against well-established values: the
// pure liquids' densities and m-toluidine's viscosity; the source's own
// deviation (the viscous 2-ethylhexanol of the 2020 study); the mixtures
// between the pure liquids, near their ideal mixture; and the supplied
// curves of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP52_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest::Series;
namespace Toluidine = OrganicHydrocarbonMixesTest::EthylhexanolToluidine;
namespace Methoxy = OrganicHydrocarbonMixesTest::EthylhexanolMethoxyaniline;

constexpr const char* TOLUIDINE = "CC(C8H18O)CC - CC(C7H9N)CC mixtures (2-ethylhexanol/m-toluidine)";
constexpr const char* METHOXY = "CC(C8H18O)CC - CC(C7H9NO)CC mixtures (2-ethylhexanol/3-methoxyaniline)";
constexpr int VIS = DefinePropNames::VISCOSITY;

const Case CASES[] = {
    // m-Toluidine: 0.9889 g/cm^3 at 20 C, viscosity 3.31 mPa-s at 25 C.
    // 3-Methoxyaniline: 1.096 g/cm^3 at 25 C.  2-Ethylhexanol: 0.833
    // g/cm^3 at 20 C and 0.818 at 40 C.
    {Toluidine::UID, TOLUIDINE, RHO, LIQUID, 0, 293.15, 0.9889, 0.005},
    {Toluidine::UID, TOLUIDINE, VIS, LIQUID, 0, 298.15, 3.31e-3, 0.05},
    {Methoxy::UID, METHOXY, RHO, LIQUID, 0, 298.15, 1.096, 0.005},
    {Toluidine::UID, TOLUIDINE, RHO, LIQUID, 10, 293.15, 0.833, 0.005},
    {Toluidine::UID, TOLUIDINE, RHO, LIQUID, 10, 313.15, 0.818, 0.005},
    // The source's own: the study's 2-ethylhexanol gives 8.9 mPa-s at 25 C,
    // two fifths above the well-established 6.3 mPa-s.
    {Methoxy::UID, METHOXY, VIS, LIQUID, 10, 298.15, 6.3e-3, 0.1, Q},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP53_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(5, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicHydrocarbonMixesP53_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// Each mixture's density and viscosity at 35 C lie between the pure
// liquids', and its density within 1 % of the ideal mixture of the two
// (2-ethylhexanol 130.23, m-toluidine 107.15, 3-methoxyaniline 123.15
// g/mol) at its mole fraction.
TEST(OrganicHydrocarbonMixesP53_HandbookValues, MixturesLieBetweenThePureLiquids) {
  const auto& run = OrganicHydrocarbonMixesTest::classRun(53, 40, 2);
  expectMixturesBetween(run, Toluidine::UID, Toluidine::COMPOSITIONS, {RHO, VIS}, 308.15);
  expectNearIdealDensity(run, Toluidine::UID, Toluidine::MOL_PCT_A, 130.23, 107.15, 308.15, 0.01);
  expectMixturesBetween(run, Methoxy::UID, Methoxy::COMPOSITIONS, {RHO, VIS}, 308.15);
  expectNearIdealDensity(run, Methoxy::UID, Methoxy::MOL_PCT_A, 130.23, 123.15, 308.15, 0.01);
}

// The supplied curves: the expansion coefficients of the mixtures stay
// above 1.5e-4 1/K and grow as they warm.
TEST(OrganicHydrocarbonMixesP53_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, DLL, CTE, MTE, VIS});
  handbook().expectTrend(CTE, +1, 0, 1e4, {}, {Toluidine::UID, Methoxy::UID});
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE, VIS}, [&](const Material& m, int p, int, int o,
                                                                const BlockOfData& d) {
    if (m.getUniqueID() != Toluidine::UID && m.getUniqueID() != Methoxy::UID) return;
    ++supplied;
    EXPECT_EQ(CTE, p);
    for (double T : {293.0, 303.0, 313.16}) EXPECT_GT(valueAt(d, CTE, T), 1.5e-4) << o << " " << T;
  });
  // Every text of the two records is the study's own or a shared curve but
  // the CTE of their nine mixtures, derived from their dL/L.
  EXPECT_EQ(2 * 9, supplied);
}
