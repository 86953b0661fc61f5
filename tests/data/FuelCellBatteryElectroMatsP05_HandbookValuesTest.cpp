// The aluminates, chromites, cobaltites, strontium compounds, nitrides and
// PZT against well-established handbook values: room temperature and one
// elevated temperature, and every supplied curve sampled for sign and
// trend.
#include <gtest/gtest.h>

#include <string>

#include "data/FuelCellBatteryElectroMatsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace ElectroMatsTest::Shorthand;

const HandbookCheck::Family& materials() {
  static const HandbookCheck::Family f(ElectroMatsTest::classNames(5, 5), 46, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const Case CASES[] = {
    // X-ray densities: NaNbO3 4.55 g/cm3, NdAlO3 about 6.9-7.0, PbZrO3
    // about 8.0-8.1, SrCeO3 5.8.
    {1300, "CC(NaNbO3)CC", RHO, 0, -1, 293, 4.55, 0.02},
    {1301, "CC(NdAlO3)CC", RHO, 0, -1, 293, 6.95, 0.02},
    {1303, "CC(PbZrO3)CC", RHO, 0, -1, 293, 8.0, 0.02},
    {1307, "CC(SrCeO3)CC", RHO, 0, -1, 293, 5.8, 0.02},
    // The perovskites expand about 1e-5 /K at 600 K (SrCeO3 about 1.1e-5,
    // NdAlO3 9e-6).
    {1307, "CC(SrCeO3)CC", CTE, 0, -1, 600, 1.1e-5, 0.15},
    {1301, "CC(NdAlO3)CC", CTE, 0, -1, 600, 9.0e-6, 0.15},
    // LnCrO3 heat capacities near 108 J/mol-K at 298 K (LaCrO3 109).
    {1302, "CC(NdCrO3)CC", CPM, 0, -1, 298.15, 108.0 / 4.184, 0.06},
    {1306, "CC(SmCrO3)CC", CPM, 0, -1, 298.15, 108.0 / 4.184, 0.06},
    // Mn3InN near its Dulong-Petit 5 x 3R (29.8 cal/mol-K) at 383 K.
    {15414, "CC(Mn3InN)CC", CPM, 0, -1, 383, 29.8, 0.05},
    // PZT: about 0.35 J/g-K and 1.2-1.3 W/m-K near 500 K.
    {17382, "PZT", CP, 0, 1, 500, 0.35 / 4.184, 0.08},
    {17382, "PZT", K, 0, 0, 500, 0.0125, 0.15},
    // Gamma NaxCo2O4 ceramics about +150 uV/K at 600 K; the n-type
    // rare-earth strontium titanates about -200 uV/K at 600 K.
    {1369, "CC(NaxCo2O4)CC", SEEBECK, 0, -1, 600, 150, 0.2},
    {15490, "CC(Nd0.6Sr0.1TiO3)CC", SEEBECK, 0, -1, 600, -200, 0.2},
};

}  // namespace

TEST(FuelCellBatteryElectroMatsP05_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (materials().expectAgrees(c)) ++checked;
  EXPECT_EQ(13, checked);
}

// The expansion coefficients are held positive by the rising dL/L below;
// NaMn7O12's quoted density, a maximum near 114 K, gives it a slightly
// negative one under that.
TEST(FuelCellBatteryElectroMatsP05_HandbookValues, SuppliedCurvesArePositive) {
  materials().expectNonNegative({RHO, K, DIF, CPM, CP, RES, UTS});
}

// Densities fall and dL/L rises (but NaMn7O12's, which follow its quoted
// density through a shallow maximum near 114 K); the heat capacities rise
// (but through the chromites' Neel peaks); the titanates and Mn3InN are
// metallic conductors.
TEST(FuelCellBatteryElectroMatsP05_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = materials();
  f.expectTrend(RHO, -1, 0.0005, 1e9, {1299});
  f.expectTrend(DLL, 1, 0.002, 1e9, {1299});
  for (int p : {CPM, CP}) f.expectTrend(p, 1, 0.002, 1e9, {1302, 1305, 1306});
  for (long uid : {15490L, 15491L, 15492L, 15414L}) {
    SCOPED_TRACE(uid);
    const BlockOfData* res = nullptr;
    for (long i = 0; i < (long)f.materials().no(); ++i)
      if (f.materials()[(FXint)i].getUniqueID() == uid)
        DataTest::forEachDataSet(f.materials()[(FXint)i], [&](int p, int, int, const BlockOfData& d) {
          if (p == RES) res = &d;
        });
    ASSERT_NE(nullptr, res);
    const double lo = res->getTemperature(0), hi = res->getTemperature(res->getNumOfEqu());
    for (double T = lo; T + 10 <= hi; T += 10)
      EXPECT_LT(DataChecker::value(*res, RES, T), DataChecker::value(*res, RES, T + 10)) << T;
  }
}

// Every Seebeck coefficient has the sign of the carriers its note names.
TEST(FuelCellBatteryElectroMatsP05_HandbookValues, SeebeckSignFollowsTheCarriers) {
  const HandbookCheck::Family& f = materials();
  int checked = 0;
  for (long i = 0; i < (long)f.materials().no(); ++i)
    DataTest::forEachDataSet(f.materials()[(FXint)i], [&](int p, int, int, const BlockOfData& d) {
      if (p != SEEBECK) return;
      const std::string note = ElectroMatsTest::str(d.note);
      const double sign = ElectroMatsTest::endsWith(note, "n-type") ? -1 : 1;
      EXPECT_TRUE(ElectroMatsTest::endsWith(note, "n-type") || ElectroMatsTest::endsWith(note, "p-type")) << note;
      const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
      for (int k = 0; k <= 100; ++k) EXPECT_GT(sign * DataChecker::value(d, p, lo + (hi - lo) * k / 100), 0.0) << i;
      ++checked;
    });
  EXPECT_EQ(9, checked);
}
