// The epoxy classes from zDefineEpoxiesP00 on against well-established
// handbook values of epoxies and the adhesives among them: room
// temperature and one elevated temperature, the sources' own deviations,
// and the sets sampled over their range for sign and trend.
#include <gtest/gtest.h>

#include "data/EpoxiesHandbookSupport.h"

namespace {

using namespace EpoxiesHandbook;

// Cured epoxies at room temperature: unfilled 1.1-1.25 g/cm3, silica-filled
// underfills and encapsulants 1.6-2.0; linear expansion below Tg 50-70e-6
// 1/K unfilled, 20-35e-6 highly filled (about three times that above Tg),
// thermal conductivity 0.002 W/cm-K unfilled, 0.005-0.02 filled; tensile
// modulus 2-4 GPa unfilled, 7-12 GPa filled; permittivity 3-4.5.  Lightly
// filled glob tops (40-45 %) lie between unfilled and highly filled.
// Cyanoacrylate adhesives: about 1.1 g/cm3, 80e-6 1/K, 0.001-0.002 W/cm-K.
const Case CASES[] = {
    {11136, "HYSOL 0151", CTE, 0, -1, 296, 60e-6, 0.2},     {11136, "HYSOL 0151", MTE, 0, -1, 330, 60e-6, 0.2},
    {11136, "HYSOL 0151", K, 0, 0, 296, 0.002, 0.25},       {11136, "HYSOL 0151", E, 0, -1, 296, 3, 0.35},
    {10409, "HYSOL E 1016", CTE, 0, -1, 296, 42e-6, 0.2},   {10442, "HYSOL E 1926", CTE, 0, -1, 296, 42e-6, 0.2},
    {10410, "HYSOL E 01061", CTE, 0, -1, 296, 30e-6, 0.35}, {10411, "HYSOL E 07038", MTE, 0, -1, 380, 28e-6, 0.25},
    {10443, "HYSOL FP 0114", CTE, 0, -1, 296, 28e-6, 0.25}, {10444, "HYSOL FP 4530", MTE, 0, -1, 296, 40e-6, 0.3},
    {10444, "HYSOL FP 4530", FM, 0, -1, 296, 7, 0.3},       {10435, "HYSOL FP 4531", MTE, 0, -1, 296, 28e-6, 0.25},
    {10435, "HYSOL FP 4531", K, 0, -1, 296, 0.008, 0.3},    {10435, "HYSOL FP 4531", FM, 0, -1, 296, 9, 0.3},
    {10435, "HYSOL FP 4531", DK, 0, 0, 1e6, 3.75, 0.2},     {951, "HYSOL FP 4401", RHO, 0, -1, 293, 1.8, 0.1},
    {951, "HYSOL FP 4401", CTE, 0, -1, 296, 25e-6, 0.25},   {951, "HYSOL FP 4401", K, 0, -1, 296, 0.008, 0.3},
    {951, "HYSOL FP 4401", K, 0, -1, 400, 0.008, 0.3},      {951, "HYSOL FP 4401", DK, 0, 0, 1e4, 3.75, 0.2},
    {952, "HYSOL FP 4526", RHO, 0, -1, 293, 1.8, 0.1},      {952, "HYSOL FP 4526", CTE, 0, -1, 296, 28e-6, 0.25},
    {952, "HYSOL FP 4526", CTE, 0, -1, 420, 84e-6, 0.3},    {952, "HYSOL FP 4526", E, 0, -1, 296, 9, 0.3},
    {952, "HYSOL FP 4526", E, 0, -1, 360, 8, 0.35},         {11377, "LOCTITE 315", CTE, 0, -1, 296, 60e-6, 0.2},
    {11377, "LOCTITE 315", E, 0, -1, 296, 3, 0.35},         {10955, "LOCTITE 348", RHO, 0, -1, 293, 1.2, 0.1},
    {10955, "LOCTITE 348", MTE, 0, -1, 296, 60e-6, 0.2},    {10955, "LOCTITE 348", K, 0, -1, 296, 0.002, 0.3},
    {10955, "LOCTITE 348", DK, 0, 0, 1e3, 3.75, 0.2},       {11375, "LOCTITE 380", RHO, 0, -1, 293, 1.1, 0.06},
    {11375, "LOCTITE 380", CTE, 0, -1, 350, 80e-6, 0.15},   {11375, "LOCTITE 380", K, 0, -1, 296, 0.0015, 0.4},
};

// LOCTITE 348's sheet gives 0.3 J/(g-K) (0.072 cal/(g-K)), a quarter of
// the 1.0-1.2 J/(g-K) of cured epoxies, and its diffusivity follows from
// it; LOCTITE 315, a modified acrylic, weighs 1.68 g/cm3, conducts 0.0081
// W/cm-K and has a permittivity of 5.6 at 1 kHz, values of a filled
// compound: the sheets' own, kept.
const Case OWN[] = {
    {10955, "LOCTITE 348", CP, 0, -1, 296, 0.26, 0.5, HandbookCheck::Source::STATED},
    {10955, "LOCTITE 348", DIF, 0, -1, 296, 0.0016, 0.5, HandbookCheck::Source::STATED},
    {11377, "LOCTITE 315", RHO, 0, -1, 293, 1.2, 0.1, HandbookCheck::Source::QUOTED},
    {11377, "LOCTITE 315", K, 0, -1, 296, 0.002, 0.5, HandbookCheck::Source::STATED},
    {11377, "LOCTITE 315", DK, 0, 0, 1e3, 3.75, 0.2, HandbookCheck::Source::QUOTED},
};

}  // namespace

TEST(EpoxiesP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(34, epoxies().expectAgreeing(CASES));
}

TEST(EpoxiesP00_HandbookValues, LowSpecificHeatAndFilledAcrylicAreTheSourcesOwn) { epoxies().expectSourcesOwnOf(OWN); }

TEST(EpoxiesP00_HandbookValues, SuppliedCurvesArePositive) { epoxies().expectNonNegative({CTE, MTE, RHO, K, E}); }

// The class's curves are its sources' own; sampled over their ranges, the
// densities fall and the expansion coefficients and conductivities stay
// positive.
TEST(EpoxiesP00_HandbookValues, TheSourcesCurvesRunAsAnEpoxysDo) {
  using namespace EpoxiesTest;
  const Epoxies& run = classRun(0, 13, 16);
  for (long i = run.start(); i < run.end(); ++i)
    DataTest::forEachDataSet(run.materials()[(FXint)i], [&](int p, int q, int r, const BlockOfData& d) {
      if (d.isSinglePointData() || (p != CTE && p != MTE && p != RHO && p != K && p != E)) return;
      const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
      double last = valueAt(d, p, lo);
      for (int k = 1; k <= 100; ++k) {
        const double v = valueAt(d, p, lo + (hi - lo) * k / 100);
        EXPECT_GT(v, 0) << i << " " << p << " " << q << " " << r;
        if (p == RHO) {
          EXPECT_LT(v, last) << i << " " << q;
        }
        last = v;
      }
    });
}
