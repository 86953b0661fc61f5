// The Hoya coloured filter glasses of zDefineGlassesP065: the heat absorbing,
// infrared transmitting and multiband calibration filters and the first
// neutral density filters, many with their density alone; identity, the
// expansion groups from the sheets' mean coefficient, the index at 20 C and
// the values the sheets give, and what the records share.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP036_Support.h"
#include "data/GlassesP063_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(65, 65, 40, 26);
  return glasses;
}

const long HA5 = 14473, HA15 = 14474, HA30 = 14475, IR76N = 14477, RM100 = 14482, RT830 = 14483, HY1 = 14484,
           V10 = 14485, V11 = 14486, ND0 = 14559, ND001 = 14487, ND006 = 14488, ND03 = 14489;

// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0}, {HA5, "Hoya HA5", 1, 1}, {HA15, "Hoya HA15", 1, 1}, {HA30, "Hoya HA30", 1, 1},
    {14476, "Hoya HA50", 1, 1}, {-1, "-----", 0, 0}, {IR76N, "Hoya IR76N", 5, 0}, {14478, "Hoya IR80N", 5, 0},
    {14479, "Hoya IR83N", 5, 0}, {14480, "Hoya IR85N", 5, 0}, {14481, "Hoya RM90", 5, 0}, {RM100, "Hoya RM100", 5, 0},
    {RT830, "Hoya RT830", 1, 1}, {-1, "-----", 0, 0}, {HY1, "Hoya HY1", 5, 0}, {V10, "Hoya V10", 5, 0},
    {V11, "Hoya V11", 1, 1}, {-1, "-----", 0, 0}, {ND0, "Hoya ND0", 1, 1}, {ND001, "Hoya ND001", 1, 1},
    {ND006, "Hoya ND006", 1, 1}, {14560, "Hoya ND0.1", 1, 1}, {ND03, "Hoya ND0.3", 1, 1}, {14561, "Hoya ND1", 1, 1},
    {14562, "Hoya ND3", 1, 1}, {14563, "Hoya ND5", 1, 1},
};

const FilterRow FILTERS[] = {
    {IR76N, "IR transmitting filter", 768.15, 2.84, 1}, {14478, "IR transmitting filter", 768.15, 2.85, 1},
    {14479, "IR transmitting filter", 773.15, 2.99, 1}, {14480, "IR transmitting filter", 763.15, 3.02, 1},
    {14481, "IR transmitting filter", 673.15, 3.15, 1}, {RM100, "IR transmitting filter", 723.15, 3.23, 1},
    {HY1, "multiband calibration filter", 863.15, 3.19, 4}, {V10, "multiband calibration filter", 773.15, 2.87, 2},
};

const DensityOnlyRow DENSITY_ONLY[] = {
    {HA5, "heat absorbing filter", 868.15, 2.63, 1}, {HA15, "heat absorbing filter", 870.15, 2.64, 1},
    {HA30, "heat absorbing filter", 838.15, 2.61, 1}, {14476, "heat absorbing filter", 833.15, 2.6, 1},
    {RT830, "IR transmitting filter", 818.15, 2.75, 1}, {V11, "multiband calibration filter", 869.15, 2.83, 1},
    {ND0, "neutral density filter", 815.15, 2.47, 1}, {ND001, "neutral density filter", 815.15, 2.47, 1},
    {ND006, "neutral density filter", 815.15, 2.47, 1}, {14560, "neutral density filter", 763.15, 2.41, 1},
    {ND03, "neutral density filter", 763.15, 2.41, 3}, {14561, "neutral density filter", 763.15, 2.41, 1},
    {14562, "neutral density filter", 763.15, 2.41, 1}, {14563, "neutral density filter", 763.15, 2.41, 1},
};
// clang-format on

double index(long uid, double wl) { return filterIndex(g(), uid, wl); }

TEST(GlassesP065_Hoya, AppendsTheFilterGroups) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(54, total.curves);
  EXPECT_EQ(14, total.singles);
  EXPECT_EQ(g().start() + 26, g().end());
  for (int i : {0, 5, 13, 17}) {
    EXPECT_EQ("Si", str(g().record(i).getElementFamily()));
    EXPECT_EQ(-1, g().record(i).getUniqueID());
    EXPECT_EQ(0, DataTest::countDataSets(g().record(i)));
  }
}

TEST(GlassesP065_Hoya, FilterGlasses) {
  expectFilterGlasses(g(), FILTERS);
  EXPECT_NEAR(2.707e-3, DataChecker::value(g().at(IR76N, P::DL_L, 0), P::DL_L, 573.16), 1e-6);
  EXPECT_NEAR(2.81706, DataChecker::value(g().at(IR76N, P::DENSITY, 0), P::DENSITY, 573.16), 1e-5);
}

TEST(GlassesP065_Hoya, FiltersOfTheirDensityAlone) { expectDensityOnlyFilters(g(), DENSITY_ONLY); }

// Every index of the class falls with the wavelength (HY1 level on its two
// constant zones), its zones meeting, between 1.50 and 1.65.
TEST(GlassesP065_Hoya, IndexFallsAndZonesMeet) { expectFilterIndexFalls(g(), ROWS, 1.50, 1.65); }

// The values the sheets give: where a supplied curve must pass through them,
// and the quoted curves' own.
TEST(GlassesP065_Hoya, IndexMeetsTheSheetsValues) {
  const struct {
    long uid;
    double wl, n, tolerance;
  } VALUES[] = {
      {HA5, 400, 1.539, 5e-5},  {HA5, 1000, 1.518, 5e-5}, {RM100, 400, 1.64996, 5e-6}, {V10, 800, 1.523, 1e-7},
      {ND03, 600, 1.514, 1e-7}, {ND03, 800, 1.508, 1e-7}, {HY1, 700, 1.508, 1e-9},     {HY1, 800, 1.508, 1e-9},
      {HY1, 900, 1.507, 1e-9},  {HY1, 1000, 1.507, 1e-9},
  };
  for (const auto& v : VALUES) EXPECT_NEAR(v.n, index(v.uid, v.wl), v.tolerance) << v.uid << " " << v.wl;
  for (double wl = 400; wl <= 1000; wl += 25) EXPECT_NEAR(0.005, index(HA15, wl) - index(HA30, wl), 1e-9) << wl;
}

// ND0 and ND001 differ in their identity alone; ND006 shares their Tg and
// density and, its own curve not being at hand, their index.
TEST(GlassesP065_Hoya, NeutralDensityFiltersShareTheirGlass) {
  EXPECT_EQ(2, expectSetsSameWhere(g(), ND0, ND001, [](int, int, int) { return true; }));
  EXPECT_EQ(setTexts(g().at(ND0, P::REFRACTIVE_INDEX_VS_WL, 0, 0)),
            setTexts(g().at(ND006, P::REFRACTIVE_INDEX_VS_WL, 0, 0)));
  for (long uid : {14561L, 14562L, 14563L})
    EXPECT_EQ(setTexts(g().at(14560, P::REFRACTIVE_INDEX_VS_WL, 0, 0)),
              setTexts(g().at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0)))
        << uid;
}

}  // namespace
