// The mould materials against well-established handbook values: the
// specific heats of quartz, zircon, chromite and olivine, the boiling point
// of silica, the expansion of olivine and the conductivity of dry sands;
// the sources' own deviations (the bonded sand's specific heat, the wet
// densities of the 1985 paper); and every supplied curve sampled for sign
// and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/MoldMatsP00_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int VP = DefinePropNames::VAPOR_PRESSURE;

const HandbookCheck::Family& moulds() {
  static const HandbookCheck::Family f(mold00::classNames(0, 0), 30, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const Case CASES[] = {
    // Quartz 0.741 J/g-K at 298 K, beta quartz 1.13 J/g-K at 1000 K; silica
    // boils at 2503 K.
    {1831, "Silica sand", CP, 0, 1, 298.15, 0.741 / 4.184, 0.03},
    {1831, "Silica sand", CP, 0, 1, 1000, 1.13 / 4.184, 0.03},
    {1831, "Silica sand", VP, 1, -1, 2503, 760, 0.05},
    // Zircon 98.7 J/mol-K (183.3 g/mol), chromite 133 J/mol-K (223.8
    // g/mol), forsterite 118.6 and fayalite 131.7 J/mol-K at 298 K; the
    // olivine mix 1.165 J/g-K at 1000 K.
    {1833, "Zircon sand", CP, 0, 1, 298.15, 98.7 / 183.3 / 4.184, 0.03},
    {1834, "Chromite sand", CP, 0, 1, 298.15, 133.0 / 223.8 / 4.184, 0.05},
    {1832, "Olivine sand", CP, 0, 1, 298.15, (0.85 * 118.6 / 140.7 + 0.15 * 131.7 / 203.8) / 4.184, 0.03},
    {1832, "Olivine sand", CP, 0, 1, 1000, 1.165 / 4.184, 0.03},
    // Forsterite expands about 1.0 % in length from 20 C to 970 C.
    {1832, "Olivine sand", DLL, 0, 0, 1243, 0.0100, 0.15},
    // Dry bonded silica sands 0.5 to 0.6 W/m-K at room temperature.
    {1831, "Silica sand", K, 0, -1, 293.15, 0.55e-2, 0.2},
    {1823, "Chem bonded Furan molding sand - core (fine)", K, 0, -1, 293.15, 0.55e-2, 0.2},
    {1835, "Silica sand + 4 bentonite", K, 0, -1, 293.15, 0.6e-2, 0.2},
};

// The sources' own: the coarse urethane sand's calorimeter gives 0.263
// cal/g-K at room temperature, where quartz sand with 1 % binder holds
// about 0.19; the 1985 paper's wet densities, 4.49, 2.66 and 4.65 g/cm3,
// are 1.6 to 1.75 times the dry ones, where a few per cent water would add
// only a few per cent (about 2.9 for chromite and zircon, 1.6 for silica).
const Case SOURCES_OWN[] = {
    {1821, "Chem bonded urethane molding sand - mold (coarse)", CP, 0, -1, 293.15, 0.19, 0.1, Q},
    {1834, "Chromite sand", RHO, 0, 0, 293.15, 2.9, 0.1, S},
    {1831, "Silica sand", RHO, 0, 0, 293.15, 1.6, 0.1, S},
    {1833, "Zircon sand", RHO, 0, 0, 293.15, 2.9, 0.1, S},
};

}  // namespace

TEST(MoldMatsP00_HandbookValues, RoomTemperatureAndElevatedValuesAgree) { EXPECT_EQ(11, moulds().expectAgreeing(CASES)); }

TEST(MoldMatsP00_HandbookValues, TheSourcesOwnDeviationsStayRecorded) { moulds().expectSourcesOwnOf(SOURCES_OWN); }

TEST(MoldMatsP00_HandbookValues, SuppliedCurvesArePositive) {
  moulds().expectNonNegative({RHO, DLL, CTE, MTE, K, DIF, CP});
}

// Specific heats rise (silica's apparent value eases past the inversion;
// the fits of the saturating curves wander by up to 0.2 % near 1750 K);
// densities fall and dL/L rises with the sands' expansion; diffusivities
// fall to 650 K, past which the radiation across the pores lifts the
// sands' conductivity (and silica's steps up as its specific heat steps
// down at the inversion).
TEST(MoldMatsP00_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = moulds();
  f.expectTrend(CP, 1, 0.002, 1e9, {1831});
  f.expectTrend(CP, 1, 0.002, 846, {}, {1831});
  f.expectTrend(RHO, -1, 0.001, 1e9);
  f.expectTrend(DLL, 1, 0.001, 1e9);
  f.expectTrend(DIF, -1, 0.002, 650);
}
