// The titanium-doped (La,Sr)CrO3 interconnects and the gadolinium
// manganite series against well-established handbook values, the
// sources' own curves that part from them, and every supplied curve
// sampled for sign and trend.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "data/FuelCellBatteryElectroMatsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& materials() {
  static const HandbookCheck::Family f(ElectroMatsTest::classNames(8, 8), 21, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const GD_CA = "CC(Gd1-xCaxMnO3)CC";
const char* const GD_CA_CO = "CC(Gd0.8Ca0.2Mn1-xCoxO3)CC";
const char* const GD_SR = "CC(Gd1-xSrxMnO3)CC";

const Case CASES[] = {
    // (La,Sr)CrO3 about 1.0e-5 /K, titanium lowering it a little.
    {1355, "CC(La0.85Sr0.15Cr0.9Ti0.1O3)CC", MTE, 0, -1, 1000, 1.0e-5, 0.06},
    {1357, "CC(La0.8Sr0.2Cr0.9Ti0.1O3)CC", MTE, 0, -1, 1000, 1.05e-5, 0.06},
    // The Gd manganites about 1.1e-5 to 1.2e-5 /K mean to 1273 K, more
    // with strontium; cobalt raises it towards the cobaltites' 1.7e-5.
    {1361, GD_CA, MTE, 2, -1, 1273, 1.15e-5, 0.1},
    {1365, GD_SR, MTE, 0, -1, 1273, 1.15e-5, 0.1},
    {1365, GD_SR, MTE, 4, -1, 1173, 1.5e-5, 0.12},
    {1370, GD_CA_CO, MTE, 1, -1, 1273, 1.2e-5, 0.1},
    {1370, GD_CA_CO, MTE, 6, -1, 1273, 1.7e-5, 0.1},
    // The sources' own: the x = 0.1 calcium lot's dL/L turns back above
    // 800 K (its mean coefficient, from it, near zero at 1273 K), the x =
    // 0.2 lot shrinks as it heats, the x = 0.2 cobalt lot's mean
    // coefficient is a tenth of a manganite's.
    {1361, GD_CA, MTE, 0, -1, 1273, 1.1e-5, 0.5, DQ, DLL},
    {1361, GD_CA, DLL, 1, -1, 1000, 1.1e-5 * 707, 0.5, Q},
    {1370, GD_CA_CO, MTE, 2, -1, 1000, 1.2e-5, 0.5, Q},
};

// The phases whose sets are, or follow, their sources' own curves.
const std::set<std::pair<long, int>> SOURCES_OWN = {{1361, 0}, {1361, 1}, {1370, 0}, {1370, 2}};

}  // namespace

TEST(FuelCellBatteryElectroMatsP08_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == HandbookCheck::Source::NONE && materials().expectAgrees(c)) ++checked;
  EXPECT_EQ(7, checked);
}

TEST(FuelCellBatteryElectroMatsP08_HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != HandbookCheck::Source::NONE) materials().expectSourcesOwn(c);
}

// Every supplied coefficient is positive and every supplied dL/L rises,
// but those of the phases that follow their sources' own curves.
TEST(FuelCellBatteryElectroMatsP08_HandbookValues, SuppliedCurvesArePositiveAndRise) {
  int sampled = 0;
  materials().forEachSuppliedCurve({DLL, CTE, MTE}, [&](const Material& m, int p, int ph, int, const BlockOfData& d) {
    if (SOURCES_OWN.count({m.getUniqueID(), ph})) return;
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    for (int k = 0; k < 100; ++k) {
      const double T = lo + (hi - lo) * k / 100, next = lo + (hi - lo) * (k + 1) / 100;
      if (p == DLL)
        EXPECT_LT(DataChecker::value(d, p, T), DataChecker::value(d, p, next)) << m.getUniqueID() << " " << ph;
      else
        EXPECT_GT(DataChecker::value(d, p, T), 0.0) << m.getUniqueID() << " " << p << " " << ph;
    }
    ++sampled;
  });
  EXPECT_EQ(54, sampled);
}
