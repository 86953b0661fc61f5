// Terbium sesquioxide, tellurium dioxide, thorium dioxide and titanium
// monoxide (zDefineSimpleOxidesP18): records and separators, sets per
// material, the melt's expansion referred to the melting point, the
// resistivity pair, and thoria's creep curves with their measured points.
#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/SimpleOxidesP08_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SimpleOxidesTest;
using P = DefinePropNames;

constexpr long TB2O3 = 2720, TEO2 = 2721, THO2 = 2722, TIO = 10951;
// Built on the first call and then shared by every test here, so the tests must only read it; the
// const reference holds them to that.
const Oxides& run() { static const Oxides o(18, 18, 450, 8); return o; }
// An orientation of -1 addresses a set that has no orientation level. x is a temperature except
// for CREEP_RATE, where it is the strain rate and the result is the stress.
double value(long uid, int p, int phase, int o, double x) { return FeAlloysTest::valueAt(run().at(uid, p, phase, o), p, x); }

TEST(SimpleOxidesP18_TerbiumToTitaniumMonoxide, RecordsAndSeparators) {
  // Separators sit at the even record indices and materials at the odd ones, which is why the
  // version count below visits 1, 3, 5 and 7.
  const SimpleOxidesP08::SeparatorRow separators[] = {{0, "O"}, {2, "O"}, {4, "O"}, {6, "O"}};
  const SimpleOxidesP08::MaterialRow materials[] = {
      {1, {TB2O3, "CC(Tb2O3)CC", "diterbium trioxide", "terbium oxide", "Tb O", {{64, 2}, {7, 3}}, 2683}, 12, 0},
      {3, {TEO2, "CC(TeO2)CC", "tellurium dioxide", "tellurium oxide", "Te O", {{51, 1}, {7, 2}}, 1006}, 19, 0},
      {5, {THO2, "CC(ThO2)CC", "throium dioxide", "throium oxide", "Th O", {{89, 1}, {7, 2}}, 0}, 21, 0},
      {7, {TIO, "TiO", "titanium oxide", "titanium oxide", "Ti O", {{21, 1}, {7, 1}}, 2023}, 6, 0}};
  SimpleOxidesP08::expectRecords(run(), separators, materials);
  // Versions: the melt's sets of terbium sesquioxide, the creep curves, the
  // default elsewhere.
  int v958 = 0, v994 = 0, other = 0;
  for (int i : {1, 3, 5, 7})
    DataTest::forEachDataSet(run().record(i), [&](int, int, int, const BlockOfData& d) {
      const std::string v = str(d.getAddEditHistoryVersionStr());
      if (v == "958") ++v958;
      else if (v == "994") ++v994;
      else if (v != str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY)) ++other;
    });
  // Exact counts catch a set that slips back to the default version, which the check on other
  // would let through.
  EXPECT_EQ(6, v958);
  EXPECT_EQ(6, v994);
  EXPECT_EQ(0, other);
}

TEST(SimpleOxidesP18_TerbiumToTitaniumMonoxide, MeltAndGasSets) {
  // The melt's expansion is referred to the melting point.
  EXPECT_NEAR(0.0, value(TB2O3, P::DL_L, 1, -1, 2683), 1e-9);
  // MTE is the expansion divided by the distance from the reference temperature, so both sets must
  // carry the same one.
  EXPECT_DOUBLE_EQ(2683, run().at(TB2O3, P::MTE, 1).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(2683, run().at(TB2O3, P::DL_L, 1).getRefTemperatureK());
  // At constant mass the volume grows as the density falls, and length goes with the cube root of
  // volume. A density 3% lower gives cbrt(1 / 0.97) - 1, about 0.0102. The samples run from 2700
  // to 3300 K.
  for (double x = 2700; x < 3320; x += 60) {
    EXPECT_NEAR(std::cbrt(value(TB2O3, P::DENSITY, 1, -1, 2683) / value(TB2O3, P::DENSITY, 1, -1, x)) - 1, value(TB2O3, P::DL_L, 1, -1, x), 2e-4) << x;
    // Central difference over 0.02 K: CTE here is the plain derivative of DL_L, not divided by the
    // current length.
    const double slope = (value(TB2O3, P::DL_L, 1, -1, x + 0.01) - value(TB2O3, P::DL_L, 1, -1, x - 0.01)) / 0.02;
    EXPECT_NEAR(slope, value(TB2O3, P::CTE, 1, -1, x), 1e-11) << x;
  }
  // The liquid tellurium dioxide's resistivity and conductivity: one text.
  const BlockOfData& r = run().at(TEO2, P::ELECTRICAL_RESISTIVITY, 1);
  // Both properties keep the same equation text, and the property number passed to value() decides
  // how it is read: 7.95e-3 as resistivity comes back as about 126 as conductivity.
  const BlockOfData& c = run().at(TEO2, P::ELECTRICAL_CONDUCTIVITY, 1);
  EXPECT_TRUE(FeAlloysTest::sameCurve(r, c));
  EXPECT_EQ("", str(r.note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(c.note));
  EXPECT_NEAR(7.95e-3, value(TEO2, P::ELECTRICAL_RESISTIVITY, 1, -1, 1023), 0.02e-3);
  EXPECT_NEAR(126, value(TEO2, P::ELECTRICAL_CONDUCTIVITY, 1, -1, 1023), 0.5);
  // The gas rows carry "ideal gas" as phase label and note.
  for (long id : {TEO2, THO2})
    for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
      EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(id, p, 2)) << id;
      EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), str(run().at(id, p, 2).note)) << id;
    }
  EXPECT_NEAR(27.6, value(TEO2, P::HEAT_CAPACITY, 1, -1, 1200), 1e-9);
  // Specific heats per molar mass, the divisor fixed per set.
  const struct {
    long id;
    int phase;
    double divisor, x;
  } heats[] = {{TB2O3, 0, 365.85068, 1000}, {TEO2, 0, 159.6, 600}, {TEO2, 1, 159.6, 1200}, {TEO2, 2, 159.6, 900}, {THO2, 0, 264.0381, 100},
               {THO2, 0, 264.0381, 2000}, {THO2, 2, 264.0381, 1000}, {TIO, 0, 63.867, 300}, {TIO, 0, 63.867, 1500}};
  // The tolerance is tight enough to pin the divisor itself: 159.601 in place of 159.6 is off by
  // 6e-6 and fails.
  for (const auto& h : heats)
    EXPECT_NEAR(1.0, value(h.id, P::HEAT_CAPACITY, h.phase, -1, h.x) / value(h.id, P::SPECIFIC_HEAT, h.phase, -1, h.x) / h.divisor, 1e-6) << h.id << " at " << h.x;
  // Thoria's expansion and density begin at 0 K; its MTE has its own breakpoints.
  EXPECT_DOUBLE_EQ(0, run().at(THO2, P::DL_L, 0).getTemperature(0));
  EXPECT_DOUBLE_EQ(410, run().at(THO2, P::MTE, 0).getTemperature(1));
  EXPECT_NEAR(0.0, value(THO2, P::DL_L, 0, -1, 293), 1e-8);
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(THO2, P::DL_L, 0));
  // For creep the phase index selects the crystal direction and the orientation index the test
  // temperature, 0 to 2 for 1650, 1750 and 1850 C.
  EXPECT_EQ("single crystal, [110] direction", run().phaseLabel(THO2, P::CREEP_RATE, 0));
  EXPECT_EQ("single crystal, [100] direction", run().phaseLabel(THO2, P::CREEP_RATE, 1));
  EXPECT_EQ("97.5% dense", run().orientationLabel(THO2, P::COMP_YIELD_STRENGTH, 0, 0));
}

TEST(SimpleOxidesP18_TerbiumToTitaniumMonoxide, ThoriaCreepCurvesKeepTheirPoints) {
  const struct {
    int phase, orientation;
    double celsius;
    int points;
  } tests[] = {{0, 0, 1650, 3}, {1, 0, 1650, 4}, {0, 1, 1750, 2}, {1, 1, 1750, 4}, {0, 2, 1850, 2}, {1, 2, 1850, 4}};
  int total = 0;
  for (const auto& t : tests) {
    SCOPED_TRACE(t.celsius);
    const BlockOfData& d = run().at(THO2, P::CREEP_RATE, t.phase, t.orientation);
    // The curve runs over strain rate, so the set's one test temperature is kept as its reference,
    // 1650 C as 1923.15 K.
    EXPECT_DOUBLE_EQ(t.celsius + 273.15, d.getRefTemperatureK());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, d.getEquationType());
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
    const Orientation* o = run().orientation(THO2, P::CREEP_RATE, t.phase, t.orientation);
    // Fatal checks, because the lines below dereference o and index into points.
    ASSERT_TRUE(o && o->hasRawData());
    const std::vector<FXString> points = o->getRawData().getDataPoints();
    ASSERT_EQ((size_t)t.points, points.size());
    total += (int)points.size();
    // Each point is text, the rate, a space, then the stress. strtod skips the space it starts on,
    // so this reads the second column.
    EXPECT_NEAR(50.0, std::strtod(str(points[0]).c_str() + str(points[0]).find(' '), nullptr), 1e-12);
    for (const FXString& p : points) {
      const std::string line = str(p);
      const double rate = std::strtod(line.c_str(), nullptr), stress = std::strtod(line.c_str() + line.find(' '), nullptr);
      // The fit gives stress from rate, so a measured stress of 100 accepts 80 to 120.
      EXPECT_NEAR(1.0, FeAlloysTest::valueAt(d, P::CREEP_RATE, rate) / stress, 0.2) << line;
    }
    // The four-point sets end with two measurements at one stress but different rates, so no
    // single curve of stress against rate meets both exactly. The stresses are compared as text,
    // so they must also be written alike.
    if (t.points == 4) {
      EXPECT_NE(str(points[2]), str(points[3]));
      EXPECT_EQ(str(points[2]).substr(str(points[2]).find(' ')), str(points[3]).substr(str(points[3]).find(' ')));
    }
  }
  EXPECT_EQ(19, total);
  // Spot values along [110] at 1650 C, then at 1750 C. The second set has just two points and is
  // held more closely.
  EXPECT_NEAR(50.6, value(THO2, P::CREEP_RATE, 0, 0, 1.37e-8), 0.2);
  EXPECT_NEAR(101, value(THO2, P::CREEP_RATE, 0, 0, 1.45e-6), 1);
  EXPECT_NEAR(50.0, value(THO2, P::CREEP_RATE, 0, 1, 1.02e-7), 0.05);
  EXPECT_NEAR(100.0, value(THO2, P::CREEP_RATE, 0, 1, 7.58e-6), 0.1);
}

}  // namespace
