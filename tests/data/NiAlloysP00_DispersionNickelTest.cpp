// The dispersion-strengthened Nickel TD of zDefineNiAlloysP02 behind its
// separator: the records, the properties it holds, the resistivity pair,
// converted test temperatures, fatigue, Larson-Miller and raw-data metadata.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"
#include "model/RawData.h"

using namespace NiAlloysTest;

namespace {

// Lookups below go by this id, which belongs to the second record of the part; the separator
// before it is reached only through the row check.
constexpr long TD = 1841;

// Built once on first use and shared read-only by the tests and by orientationsOf.
const Alloys& nickelTD() {
  static const Alloys a(2, 2);
  return a;
}

// Probes the indices 0 to 63 and keeps those for which find returns a set. Returning the indices
// rather than a count lets a gap in the numbering show up; an index of 64 or more would not be
// seen.
std::set<int> orientationsOf(int property, int phase) {
  std::set<int> s;
  for (int o = 0; o < 64; ++o)
    if (nickelTD().find(TD, property, phase, o)) s.insert(o);
  return s;
}

}  // namespace

TEST(NiAlloysP02, AppendsASeparatorThenNickelTD) {
  expectRows(nickelTD(), 2,
             {separator("Fe"), {TD, "Nickel TD", {{0, "N03260"}}, "", "Ni", "bal. Ni, 2.4 CC(ThO2)CC (wt %)", 66, 0, 0, 0, 1727.6}});
  expectOwnIdentifiers(nickelTD().byId(TD));
}

TEST(NiAlloysP02, HoldsSeventeenProperties) {
  std::set<int> held;
  // The walk visits a property once per data set, and the std::set folds the repeats, so only
  // distinct properties are compared.
  DataTest::forEachDataSet(nickelTD().byId(TD), [&](int p, int, int, const BlockOfData&) { held.insert(p); });
  EXPECT_EQ((std::set<int>{0, 1, 2, 4, 5, 6, 8, 10, 13, 14, 16, 21, 22, 24, 29, 30, 51}), held);
  EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}), orientationsOf(4, 1));
  EXPECT_EQ((std::set<int>{0, 1, 2}), orientationsOf(4, 0));
  // Twelve orientations per phase are eleven single-temperature curves, 0 to 10, followed by the
  // master curve at 11. The later tests rely on that position.
  for (int phase : {0, 1}) EXPECT_EQ(12u, orientationsOf(22, phase).size()) << phase;
  EXPECT_EQ((std::set<int>{0, 1, 2, 3}), orientationsOf(30, 0));
}

TEST(NiAlloysP02, ResistivityPairSharesOneText) {
  const Alloys& a = nickelTD();
  const BlockOfData& rho = a.at(TD, 2, 0);
  const BlockOfData& sigma = a.at(TD, 10, 0);
  expectSameCurve(rho, sigma);
  // Two segments mean three breakpoints, so this must hold before index 2 is read.
  ASSERT_EQ(2, sigma.getNumOfEqu());
  EXPECT_EQ(4, sigma.getTemperature(0));
  EXPECT_EQ(19.7, sigma.getTemperature(1));
  EXPECT_EQ(293.16, sigma.getTemperature(2));
  // The conductivity note must be the resistivity note plus this fixed suffix, so a change to the
  // base text has to reach both sets.
  EXPECT_EQ(str(rho.note) + ", calculated as the reciprocal of the resistivity", str(sigma.note));
}

TEST(NiAlloysP02, TestTemperaturesAreConvertedAtLoad) {
  const Alloys& a = nickelTD();
  // The values stand in orientation order, which is not ascending: 500 comes before 400. Sorting
  // them would pair curves with the wrong temperatures.
  const double celsius[] = {25, 100, 200, 285, 500, 400, 600, 700, 800};
  for (int o = 0; o < 9; ++o) {
    const BlockOfData& d = a.at(TD, 4, 1, o);
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK()) << o;
    EXPECT_EQ(o == 8 ? 0.034 : 0.049, d.getTemperature(1)) << o;
    // This one getter serves several quantities. Here it holds the test rate, 1.67e-4 per second,
    // while property 30 uses it for the creep strain.
    EXPECT_EQ(0.000167, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  // This temperature is 397 K as it stands, so it is compared exactly, whereas the next
  // orientation is 250 C converted to 523.15 K.
  EXPECT_EQ(397, a.at(TD, 4, 0, 1).getRefTemperatureK());
  EXPECT_EQ("tested at $$397K$$, EE(1.67^-4)EE/s", a.orientationLabel(TD, 4, 0, 1));
  EXPECT_DOUBLE_EQ(523.15, a.at(TD, 4, 0, 2).getRefTemperatureK());
  // Orientations 0 to 10 run from 1200 F to 2200 F in steps of 100 F, that is from about 922.04 K
  // to 1477.59 K.
  for (int phase : {0, 1})
    for (int o = 0; o < 11; ++o)
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1200 + 100 * o), a.at(TD, 22, phase, o).getRefTemperatureK());
  // 2000 F converts to (2000 - 32) * 5 / 9 + 273.15 = 1366.48 K.
  EXPECT_NEAR(1366.48, a.at(TD, 51, 0, 0).getRefTemperatureK(), 0.01);
  // The master curve joins many temperatures, so it has no single reference temperature and holds
  // 0.
  EXPECT_EQ(0, a.at(TD, 22, 0, 11).getRefTemperatureK());
}

TEST(NiAlloysP02, FatigueAndCreepMetadata) {
  const Alloys& a = nickelTD();
  expectExtras(a.at(TD, 6, 0, 0), -1, 1e10, 1.0);
  for (int o = 0; o < 3; ++o) {
    expectExtras(a.at(TD, 6, 1, o), 0.1, 1e10, 1.0);
    expectExtras(a.at(TD, 6, 2, o), 0.1, 1e10, 3.0);
  }
  EXPECT_EQ(3, a.at(TD, 6, 1, 0).getNumOfEqu());
  expectExtras(a.at(TD, 14, 0, 0), 0, 1e10, 1.0);
  // 922 and 1478 are the rounded kelvin values of 1200 F and 2200 F, the ends of the
  // single-temperature curves. The lower limit fits the Larson-Miller form: 922 * (14 + 2) / 1000
  // = 14.75, where 2 is log10 of 100.
  expectMasterCurve(a.find(TD, 22, 0, 11), a.orientation(TD, 22, 0, 11), {14, 922, 1478, 5}, 14.75, 25.11);
  expectMasterCurve(a.find(TD, 22, 1, 11), a.orientation(TD, 22, 1, 11), {27, 922, 1478, 10}, 26.73, 44.32);
  // the creep-strength master curve keeps its creep strain as well
  expectMasterCurve(a.find(TD, 30, 0, 3), a.orientation(TD, 30, 0, 3), {14, 1144, 1367, 15}, 17.18, 23.22);
  for (int o = 0; o < 4; ++o)
    EXPECT_EQ(0.2, a.at(TD, 30, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
  // A set may state its own composition, here 2 instead of the record's 2.4; the set of phase 0
  // leaves it empty.
  EXPECT_EQ("bal. Ni, 2 CC(ThO2)CC (wt %)", str(a.at(TD, 13, 1, 0).getComposition()));
  EXPECT_EQ("", str(a.at(TD, 13, 0, 0).getComposition()));
}

// The minimum creep rate is the only set with raw data and the only one of
// history 994; its points lie inside its breakpoints.
TEST(NiAlloysP02, CreepRateKeepsItsRawPoints) {
  const Alloys& a = nickelTD();
  int withRaw = 0;
  DataTest::forEachDataSet(a.byId(TD), [&](int p, int q, int r, const BlockOfData& d) {
    // A negative r marks a set that hangs on the phase itself, so there is no orientation to ask
    // for raw data.
    const Orientation* o = r >= 0 ? a.orientation(TD, p, q, r) : nullptr;
    if (o && o->hasRawData()) ++withRaw;
    EXPECT_EQ(p == 51 ? "994" : "948", str(d.getAddEditHistoryVersionStr())) << p << " " << q << " " << r;
  });
  EXPECT_EQ(1, withRaw);
  const BlockOfData& d = a.at(TD, 51, 0, 0);
  RawData raw = a.orientation(TD, 51, 0, 0)->getRawData();
  // The lines at index 0 and 3 are read next, so the count has to be right first.
  ASSERT_EQ(4, raw.getNumDataPoints());
  EXPECT_EQ("1.600000E-09 58.6", str(raw.getDataPoints()[0]));
  EXPECT_EQ("1.450000E-08 68.9", str(raw.getDataPoints()[3]));
  for (const FXString& line : raw.getDataPoints()) {
    // A raw line holds two numbers, and atof stops at the space, so only the rate is read:
    // "1.600000E-09 58.6" gives 1.6e-9.
    const double rate = std::atof(line.text());
    // Despite the getter's name, the breakpoints of this set bound the creep rate, the variable
    // the curve runs over.
    EXPECT_GE(rate, d.getTemperature(0)) << line.text();
    EXPECT_LE(rate, d.getTemperature(1)) << line.text();
  }
  EXPECT_EQ("bal. Ni, 2 CC(ThO2)CC, 0.027 C (wt %)", str(d.getComposition()));
}

// Every single-temperature rupture curve lies on its phase's master curve.
TEST(NiAlloysP02, RuptureCurvesFollowTheirMasterCurves) {
  const Alloys& a = nickelTD();
  for (int phase : {0, 1}) {
    const BlockOfData& master = a.at(TD, 22, phase, 11);
    // Each phase has its own constant, so it is read from that phase's master curve and not shared
    // between the two.
    const double C = master.getLMP_Constant();
    for (int o = 0; o < 11; ++o) {
      const BlockOfData& d = a.at(TD, 22, phase, o);
      const double T = d.getRefTemperatureK();
      for (double t : {100.0, 300.0, 1000.0}) {
        // Temperature and time fold into one parameter. With a constant of 14, 922.04 K and a time
        // of 100 it is 922.04 * (14 + 2) / 1000 = 14.75.
        const double lmp = T * (C + std::log10(t)) / 1000;
        // The master curve is evaluated at the parameter and the single curve at the time itself.
        // They are separate fits, so they need to agree only within 3 percent of the master value.
        EXPECT_NEAR(valueAt(master, 22, lmp), valueAt(d, 22, t), 0.03 * valueAt(master, 22, lmp))
            << phase << " " << o << " " << t;
      }
    }
  }
}
