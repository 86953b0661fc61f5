// The rocks, minerals and concretes of zDefineMineralsRocksSoilsP03 and the
// powders, tiles and soils of P04 against
// well-established handbook values: conductivities, specific heats and
// densities at room temperature and above, the sources' own deviations
// (the Acrogem sandstone's density loss on heating, the Ordos specific-heat
// peak, the pressed talc powders), and every supplied curve sampled for
// sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/MineralsRocksSoilsP03_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;

const HandbookCheck::Family& rocks() {
  static const HandbookCheck::Family f(min03::classNames(3, 3), 30, HandbookCheck::Family::BY_UNIQUE_ID,
                                       min03::atomicWeights());
  return f;
}

const Case CASES[] = {
    // Anhydrite 4.76 W/m-K at 20 C (rock compilations), about 1/T above.
    {12291, "Anhydrite (New Mexico) CC(CaSO4)CC", K, 0, 0, 293.15, 4.76e-2, 0.05},
    {12291, "Anhydrite (New Mexico) CC(CaSO4)CC", K, 0, 4, 473.15, 2.95e-2, 0.1},
    // Nearly pure halite rock 5.7 W/m-K at 20 C, 4.25 at 400 K (halite
    // 6.5 at 300 K falling as T^-1.1).
    {12290, "Rock salt (New Mexico)", K, 0, 4, 293.15, 5.7e-2, 0.1},
    {12290, "Rock salt (New Mexico)", K, 0, 4, 400, 4.25e-2, 0.1},
    // Dry quartz sandstone: 0.73 J/g-K at 20 C, 1.05 at 500 C; 2.2 W/m-K.
    {17500, "Sandstone", CP, 0, -1, 293.15, 0.1745, 0.03},
    {17500, "Sandstone", CP, 0, -1, 773.15, 0.251, 0.05},
    {17500, "Sandstone", K, 0, -1, 293.15, 2.2e-2, 0.15},
    {17500, "Sandstone", CP, 1, -1, 293.15, 0.1745, 0.05},
    // Quartzitic sandstone across the bed 5.4 W/m-K at 0 C.
    {17500, "Sandstone", K, 4, 0, 273.15, 5.4e-2, 0.1},
    {17500, "Sandstone", K, 4, 2, 473.15, 4.0e-2, 0.1},
    // Siltstone 2.6 W/m-K, shale across the bedding 1.2, slate 1.95,
    // syenite 2.25, tonalite 2.65 W/m-K at 0 to 20 C.
    {1771, "Siltstone", K, 0, 0, 293.15, 2.6e-2, 0.12},
    {12292, "Shale", K, 0, 0, 293.15, 1.2e-2, 0.15},
    {12292, "Shale", CP, 0, 0, 293.15, 0.195, 0.08},
    {1772, "Slate", K, 0, 0, 273.15, 1.95e-2, 0.12},
    {1773, "Augite syenite", K, 0, -1, 273.15, 2.25e-2, 0.12},
    {1774, "Tonalite", K, 0, -1, 273.15, 2.65e-2, 0.12},
    // Barite: 101.8 J/mol-K at 298 K; 1.5 W/m-K near room temperature.
    {1775, "Barite CC(BaSO4)CC", CPM, 0, -1, 298.15, 101.8 / 4.184, 0.02},
    {1775, "Barite CC(BaSO4)CC", CP, 0, -1, 298.15, 101.8 / 4.184 / 233.39, 0.02},
    {1775, "Barite CC(BaSO4)CC", K, 0, 0, 293.15, 1.5e-2, 0.15},
    // Asbestos-cement board 0.58 W/m-K; concrete dry 1.4, moist 1.9 W/m-K,
    // 0.7 to 0.8 mm2/s; concrete expands 10e-6 /K.
    {1776, "Transite", K, 0, -1, 300, 0.58e-2, 0.1},
    {1777, "Concrete", K, 0, 0, 293.15, 1.4e-2, 0.1},
    {1777, "Concrete", K, 0, 1, 293.15, 1.9e-2, 0.1},
    {1777, "Concrete", DIF, 0, 0, 293.15, 0.7e-2, 0.1},
    {1778, "HP Concrete", CTE, 0, -1, 293.15, 10e-6, 0.05},
    {1778, "HP Concrete", RHO, 0, -1, 293.15, 2.42, 0.05},
};

// The sources' own: the Acrogem density falls to 1.91 g/cm3 at 500 C, where
// a quartz sandstone's expansion (1.2 % in length) leaves 2.42, and the
// expansion derived from it reads 9.5 % in length; the Ordos specific heat
// peaks at 0.36 cal/g-K near 800 K where quartz-rich rock holds 0.26; the
// talc is a pressed powder measured by the hot wire, 3.7 to 4.1 W/m-K
// unfired and half that fired, where the talc mineral conducts 6.1 W/m-K.
const Case SOURCES_OWN[] = {
    {17500, "Sandstone", RHO, 0, -1, 773.15, 2.42, 0.05, Q},
    {17500, "Sandstone", DLL, 0, -1, 773.15, 0.012, 0.5, DQ, RHO},
    {17500, "Sandstone", CP, 1, -1, 800, 0.26, 0.1, Q},
    {17093, "Talc", K, 0, 0, 293.15, 6.1e-2, 0.15, S},
    {17093, "Talc", K, 1, 3, 293.15, 6.1e-2, 0.15, S},
};

const HandbookCheck::Family& soils() {
  static const HandbookCheck::Family f(min03::classNames(4, 4), 30, HandbookCheck::Family::BY_UNIQUE_ID,
                                       min03::atomicWeights());
  return f;
}

const Case SOIL_CASES[] = {
    // Loose dry mineral powders 0.1 to 0.2 W/m-K at room temperature.
    {1786, "Brick powder", K, 0, -1, 293.15, 0.16e-2, 0.25},
    {1789, "Swamp clay", K, 0, -1, 293.15, 0.15e-2, 0.25},
    // Fire-clay brick 0.5 to 0.6 mm2/s; fired clay roofing tile 15 to 20
    // MPa in bending.
    {1779, "Aluminosilicate fire clay brick", DIF, 0, -1, 293.15, 0.55e-2, 0.1},
    {1782, "Roofing tile K12 fired at 1200 C", UTS, 0, -1, 293.15, 17, 0.15},
    // Dry loam 0.8 J/g-K and 0.3 to 0.5 W/m-K at room temperature.
    {1783, "Soil (Egyptian farmland)", K, 0, -1, 293.15, 0.45e-2, 0.2},
    // Wet marl: frozen 2.0 W/m-K, thawed 1.55 W/m-K.
    {17171, "Soil (blue marlstone rock)", K, 0, 0, 258.15, 2.0e-2, 0.1},
    {17171, "Soil (blue marlstone rock)", K, 0, 0, 283.15, 1.55e-2, 0.1},
};

}  // namespace

// The Egyptian farmland soil's specific heat is its source's, in texts that
// read a hundredth of a soil's: 0.0019 cal/g-K at 293 K.
const Case SOIL_SOURCES_OWN[] = {
    {1783, "Soil (Egyptian farmland)", CP, 0, -1, 293.15, 0.8 / 4.184, 0.1, Q},
};

TEST(MineralsRocksSoilsP04_HandbookValues, RoomTemperatureValuesAgree) { EXPECT_EQ(7, soils().expectAgreeing(SOIL_CASES)); }

TEST(MineralsRocksSoilsP04_HandbookValues, TheSourcesOwnDeviationsStayRecorded) { soils().expectSourcesOwnOf(SOIL_SOURCES_OWN); }

TEST(MineralsRocksSoilsP04_HandbookValues, SuppliedCurvesArePositive) {
  soils().expectNonNegative({K, DIF, CP, UTS, RES});
}

// The powder beds conduct better as radiation crosses them; diffusivities
// fall with temperature; the tiles weaken as the ice in their pores melts.
// (The farmland soil's conductivity and specific heat peak where it loses
// its bound water, and the Italian soils thaw: neither is monotone.)
TEST(MineralsRocksSoilsP04_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = soils();
  f.expectTrend(K, 1, 0.001, 1e9, {}, {1786, 1788, 1787, 1791, 1789});
  f.expectTrend(DIF, -1, 0.001, 1e9);
  f.expectTrend(UTS, -1, 0.001, 1e9);
}

TEST(MineralsRocksSoilsP03_HandbookValues, RoomTemperatureAndElevatedValuesAgree) {
  EXPECT_EQ(25, rocks().expectAgreeing(CASES));
}

TEST(MineralsRocksSoilsP03_HandbookValues, TheSourcesOwnDeviationsStayRecorded) {
  rocks().expectSourcesOwnOf(SOURCES_OWN);
}

TEST(MineralsRocksSoilsP03_HandbookValues, SuppliedCurvesArePositive) {
  rocks().expectNonNegative({RHO, DLL, CTE, MTE, K, DIF, CP, E});
}

// Rock conductivities and diffusivities fall with temperature (the Ordos
// diffusivity up to 850 K, past which the source's specific heat falls
// back; the Acrogem conductivity flattens at 773 K with the source's
// density, within 0.2 %); those of the asbestos board and the loose vermiculite bed rise
// (pores and radiation); specific heats rise; the HP concrete density and
// the heated sandstone's modulus fall.
TEST(MineralsRocksSoilsP03_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = rocks();
  const std::vector<long> rising = {1776, 1790};
  const std::vector<long> falling = {12291, 12290, 17500, 1771, 12292, 1772, 1773, 1774, 1775, 17093, 1777};
  f.expectTrend(K, -1, 0.002, 1e9, {}, falling);
  f.expectTrend(K, 1, 0.001, 1e9, {}, rising);
  f.expectTrend(DIF, -1, 0.001, 850);
  f.expectTrend(CP, 1, 0.001, 1e9);
  f.expectTrend(RHO, -1, 0.0005, 1e9);
  f.expectTrend(E, -1, 0.001, 1e9);
  f.expectTrend(DLL, 1, 0.001, 1e9);
  f.expectTrend(MTE, -1, 0.001, 1e9);
}
