// The n-alkane and water and alcohol mixtures of
// zDefineOrganicHydrocarbonMixesP21 against well-established values: the
// pure liquids' handbook values mixed by the usual rules (conductivity by
// weight fraction, ideal volumes for the density, ln of the viscosity by
// mole fraction), and the handbook water and alcohol mixtures; the source's own
// deviation (the measured viscosity of the mixtures by mole above the ln
// rule, which the supplied ones of the group follow); and the supplied
// curves of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP16_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using OrganicHydrocarbonMixesTest::Mixes::handbook;

constexpr int VIS = DefinePropNames::VISCOSITY;
constexpr const char* C11_C16 = "50 CC(C11H24)CC - 50 CC(C16H34)CC (wt %) (n-undecane/n-hexadecane)";
constexpr const char* C7_C11_C16 =
    "60 CC(C7H16)CC - 30 CC(C11H24)CC - 10 CC(C16H34)CC (wt %) (n-heptane/n-undecane/n-hexadecane)";
constexpr const char* HEXANE_QUARTER = "25 CC(C6H14)CC - 25 CC(C10H22)CC - 25 CC(C12H26)CC - 25 CC(C16H34)CC (mol %) "
                                       "(n-hexane/n-decane/n-dodecane/n-hexadecane)";
constexpr const char* HEPTANE_QUARTER = "25 CC(C7H16)CC - 25 CC(C9H20)CC - 25 CC(C12H26)CC - 25 CC(C16H34)CC (mol %) "
                                        "(n-heptane/n-nonane/n-dodecane/n-hexadecane)";
constexpr const char* HEXANE_FIRST = "8.5 CC(C6H14)CC - 7.5 CC(C10H22)CC - 42 CC(C12H26)CC - 42 CC(C16H34)CC (mol %) "
                                     "(n-hexane/n-decane/n-dodecane/n-hexadecane)";

const Case CASES[] = {
    // Conductivity at 293 K: n-heptane 0.125 W/(m-K), n-undecane 0.136,
    // n-hexadecane 0.145; by weight fraction 0.1405 and 0.1303.
    {17016, C11_C16, K, 1, -1, 293, 1.405e-3, 0.04},
    {17021, C7_C11_C16, K, 1, -1, 293, 1.303e-3, 0.04},
    // Density at 293 K, the ideal mixtures of n-hexane 0.6594 g/cm^3,
    // n-heptane 0.6837, n-nonane 0.7176, n-decane 0.7301, n-dodecane 0.7487
    // and n-hexadecane 0.7733: 0.7391 and 0.7394.
    {17085, HEXANE_QUARTER, RHO, 1, -1, 293, 0.7391, 0.004},
    {17080, HEPTANE_QUARTER, RHO, 1, -1, 293, 0.7394, 0.004},
    // Viscosity at 303 K, ln-mixed of the components (n-hexane 0.29 mPa-s,
    // n-heptane 0.38, n-nonane 0.63, n-decane 0.80, n-dodecane 1.27,
    // n-hexadecane 2.79): 0.940 mPa-s for the equimolar n-hexane group
    // mixture, within the group's own shift.
    {17085, HEXANE_QUARTER, VIS, 1, -1, 303, 0.940e-3, 0.12},
    // Water and alcohols at one atmosphere: conductivity 0.457 W/(m-K) at
    // 305 K for 84 mol % water (water 0.62, methanol 0.20, mixed by weight
    // fraction with the usual correction); viscosity at 298 K 1.58 mPa-s for
    // 25 mol % methanol and 2.35 for 20 mol % ethanol.
    {17097, "84 CC(H2O)CC - 16 CC(CH4O)CC (mol %) (water/methanol)", K, 1, -1, 305, 4.57e-3, 0.03},
    {17039, "75 CC(H2O)CC - 25 CC(CH4O)CC (mol %) (water/methanol)", VIS, 1, 0, 298, 1.58e-3, 0.06},
    {17044, "80 CC(H2O)CC - 20 CC(C2H6O)CC (mol %) (water/ethanol)", VIS, 1, 0, 298, 2.35e-3, 0.08},
    // The source's own: 1.631 mPa-s at 303 K, 9 % above the ln-mixed 1.491.
    {17083, HEXANE_FIRST, VIS, 1, -1, 303, 1.491e-3, 0.06, Q},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP21_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(8, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicHydrocarbonMixesP21_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied curves of these mixtures thin, expand and flow more easily
// as they warm, the alkanes conduct less; nothing supplied goes below zero.
TEST(OrganicHydrocarbonMixesP21_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  const std::vector<long> mixtures = {17016, 17017, 17022, 17023, 17084, 17085, 17086, 17087,
                                      17078, 17079, 17080, 17081, 17039, 17040, 17041, 17042, 17043, 17044};
  handbook().expectNonNegative({RHO, CTE, MTE, VIS, K});
  for (int p : {RHO, VIS, K}) handbook().expectTrend(p, -1, 0, 1e4, {}, mixtures);
  for (int p : {DLL, CTE, MTE}) handbook().expectTrend(p, +1, 0, 1e4, {}, mixtures);
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE, VIS, K},
                                  [&](const Material& m, int, int, int, const BlockOfData&) {
                                    for (long id : mixtures) supplied += m.getUniqueID() == id;
                                  });
  // Four conductivity lines, eight mixtures of five sets; the water and
  // alcohol viscosity isobars between the source's own (6 and 5 of them),
  // and all eight of three mixtures.
  EXPECT_EQ(4 + 8 * 5 + 6 + 5 + 5 + 3 * 8, supplied);
}
