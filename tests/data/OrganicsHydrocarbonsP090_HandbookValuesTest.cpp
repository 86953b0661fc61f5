// The sulfides, thiophenes and organometallics
// (zDefineOrganicsHydrocarbonsP090) against well-established values: the
// liquids' room-temperature densities and heat capacities, one atmosphere
// at the boiling points, trimethyl gallium's vapour pressure at 25 C; the
// source's own allyl isothiocyanate density; and every supplied set of
// sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP090_Support.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p090::handbook;
namespace p090 = OrganicsHydrocarbonsTest::p090;

constexpr const char *EPS = "CC(C5H12S)CC (ethyl propyl sulfide)";
constexpr const char *DPS = "CC(C6H14S)CC (dipropyl sulfide)";
constexpr const char *DIPS = "CC(C6H14S)CC (2-propan-2-ylsulfanylpropane)";
constexpr const char *PHSH = "CC(C6H6S)CC (benzenethiol)";
constexpr const char *CHSH = "CC(C6H12S)CC (cyclohexanthiol)";
constexpr const char *PHSME = "CC(C7H8S)CC (1-thiaethylbenzene)";
constexpr const char *AITC = "CC(C4H5NS)CC (allyl isothiocyanate)";

const Case CASES[] = {
    // Ethyl propyl sulfide: 0.837 g/cm^3 at 20 C, boiling at 118.5 C, its
    // liquid 197.4 J/(mol-K) at 25 C.
    {p090::ETHYL_PROPYL_SULFIDE, EPS, RHO, 1, -1, 293.15, 0.837, 0.01},
    {p090::ETHYL_PROPYL_SULFIDE, EPS, VP, 1, -1, 391.65, 760, 0.03},
    {p090::ETHYL_PROPYL_SULFIDE, EPS, HC, 1, -1, 298.15, 197.4 / 4.184, 0.02},
    // Dipropyl sulfide: 0.838 g/cm^3, boiling at 142.6 C, its liquid 228
    // J/(mol-K) at 25 C.
    {p090::DIPROPYL_SULFIDE, DPS, RHO, 1, -1, 293.15, 0.838, 0.01},
    {p090::DIPROPYL_SULFIDE, DPS, VP, 1, -1, 415.75, 760, 0.03},
    {p090::DIPROPYL_SULFIDE, DPS, HC, 1, -1, 298.15, 228.0 / 4.184, 0.03},
    // Diisopropyl sulfide: 0.815 g/cm^3, boiling at 120 C.
    {p090::DIISOPROPYL_SULFIDE, DIPS, RHO, 1, -1, 293.15, 0.815, 0.01},
    {p090::DIISOPROPYL_SULFIDE, DIPS, VP, 1, -1, 393.2, 760, 0.03},
    // Benzenethiol: 1.077 g/cm^3, boiling at 169 C.
    {p090::BENZENETHIOL, PHSH, RHO, 1, -1, 293.15, 1.077, 0.01},
    {p090::BENZENETHIOL, PHSH, VP, 1, -1, 442.3, 760, 0.02},
    // Cyclohexanethiol: 0.978 g/cm^3, boiling at 159 C.
    {p090::CYCLOHEXANETHIOL, CHSH, RHO, 1, -1, 293.15, 0.978, 0.01},
    {p090::CYCLOHEXANETHIOL, CHSH, VP, 1, -1, 432.15, 760, 0.03},
    // Thioanisole: 1.057 g/cm^3, boiling at 188 C.
    {p090::THIOANISOLE, PHSME, RHO, 1, -1, 293.15, 1.057, 0.01},
    {p090::THIOANISOLE, PHSME, VP, 1, -1, 461.15, 760, 0.05},
    // 2,5-Dimethylthiophene 0.985 g/cm^3, 2-ethylthiophene 0.990,
    // dibenzothiophene's solid 1.252.
    {p090::DIMETHYLTHIOPHENE, "CC(C6H8S)CC (2,5-dimethylthiophene)", RHO, 1, -1, 293.15, 0.985, 0.01},
    {p090::ETHYLTHIOPHENE, "CC(C6H8S)CC (2-ethylthiophene)", RHO, 1, -1, 293.15, 0.990, 0.01},
    {p090::DIBENZOTHIOPHENE, "CC(C12H8S)CC (dibenzothiophene)", RHO, 0, -1, 293.15, 1.252, 0.01},
    // Trimethyl gallium: 227 mm Hg at 25 C.
    {p090::TRIMETHYL_GALLIUM, "CC(Ga(CH3)3)CC (trimethyl gallium)", VP, 0, -1, 298.15, 227, 0.03},
    // The source's own: allyl isothiocyanate's 1.13 g/cm^3 against the
    // handbook's 1.013 for the liquid at 20 C.
    {p090::ALLYL_ISOTHIOCYANATE, AITC, RHO, 0, -1, 293.15, 1.013, 0.01, Source::STATED},
};

} // namespace

TEST(OrganicsHydrocarbonsP090_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(18, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP090_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// Every supplied set stays positive; surface tensions fall as the liquids
// warm, vapour pressures, heat capacities and specific heats rise.  Ethyl
// propyl sulfide's liquid specific heat follows its quoted heat capacity,
// which dips by 0.2 % over the first 16 K above the melting point (the
// source's own).
TEST(OrganicsHydrocarbonsP090_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  const std::vector<long> only = OrganicsHydrocarbonsTest::p050::uidsOf(p090::run());
  handbook().expectNonNegative({ST, VP, HC, CP, DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY});
  handbook().expectTrend(ST, -1, 0, 1e4, {}, only);
  handbook().expectTrend(VP, +1, 0, 1e4, {}, only);
  handbook().expectTrend(HC, +1, 0, 1e4, {}, only);
  handbook().expectTrend(CP, +1, 0, 1e4, {p090::ETHYL_PROPYL_SULFIDE}, only);
}
