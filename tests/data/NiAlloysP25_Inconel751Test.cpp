// Inconel 751 (zDefineNiAlloysP25): its one record and sets per property;
// the room-temperature single values and the resistivity pair; and the
// stress rupture of two heat treatments with their master curves, and
// rotating-beam fatigue, at converted test temperatures.
#include <gtest/gtest.h>

#include <string>

#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

// Checks the small data set of one nickel alloy through a shared const instance that inconel751()
// builds on first use. The record and its counts are tested apart from the values, so a failure
// tells a missing set from a changed number. Expected temperatures are converted from the
// Fahrenheit or Celsius test temperatures instead of being typed in kelvin.
constexpr long I751 = 1872;
constexpr int RHO_E = 2, SN = 6, SIGMA = 10, RUPTURE = 22;

const Alloys& inconel751() {
  static const Alloys a(25, 25);
  return a;
}

}  // namespace

TEST(NiAlloysP25, AppendsOneRecord) {
  // The last two numbers of the row add up to the number of sets counted below, 20 + 8 = 28.
  Row row{I751, "Inconel 751", {{0, "N07751"}, {3, "NCF751"}}, "Pyromet Alloy 751 Allvac X-751 Alloy", "Ni",
          "bal. Ni, (14-17) Cr, (5-9) Fe, (2-2.5) Ti, (0.9-1.5) Al, (0.7-1.2) Nb+Ta, 0.1 C max, 1 Mn max, 0.5 Si max, "
          "0.001 S max, 0.5 Cu max (wt %)",
          20, 8};
  row.solidus = 1663.15;
  row.liquidus = 1703.15;
  expectRows(inconel751(), 25, {row});
  const Material& m = inconel751().byId(I751);
  EXPECT_EQ(0u, str(m.getMaterialNote()).find("Curie temperature = "));
  expectOwnIdentifiers(m);
  const int counts[][2] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {5, 1}, {6, 3}, {8, 1}, {9, 1}, {10, 1}, {11, 1},
                           {13, 1}, {16, 1}, {19, 1}, {22, 9}, {24, 1}, {25, 1}, {27, 1}, {29, 1}};
  int all = 0;
  for (const auto& c : counts) {
    EXPECT_EQ(c[1], countSets(m, c[0]).all()) << "property " << c[0];
    all += c[1];
  }
  EXPECT_EQ(28, all);
  DataTest::forEachDataSet(m, [](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << " " << q << " " << r;
  });
}

TEST(NiAlloysP25, SingleValuesAndTheResistivityPair) {
  const Alloys& a = inconel751();
  const struct {
    int property;
    double value;
  } singles[] = {{1, 0.12}, {9, 0.103}, {25, 0.033834346}, {11, 76}, {19, 0.395}, {27, 336.9}};
  // Some of these values depend on each other. The ratio 0.395 of property 19 goes with the shear
  // modulus 76 of property 11, and property 25 fits 0.12 / (0.103 x 4.184 x 8.22), about 0.034, so
  // a change to one of them affects its partners.
  for (const auto& s : singles) {
    const BlockOfData& d = a.at(I751, s.property, 0);
    EXPECT_TRUE(d.isSinglePointData()) << s.property;
    EXPECT_DOUBLE_EQ(s.value, valueAt(d, s.property, 293.15)) << s.property;
  }
  const BlockOfData &r = a.at(I751, RHO_E, 0), &c = a.at(I751, SIGMA, 0);
  EXPECT_DOUBLE_EQ(1.22e-6, valueAt(r, RHO_E, 293.15));
  EXPECT_DOUBLE_EQ(1 / 1.22e-6, valueAt(c, SIGMA, 293.15));
  EXPECT_EQ("", str(r.note));
  EXPECT_EQ("calculated as the reciprocal of the resistivity", str(c.note));
  EXPECT_EQ(1143.16, a.at(I751, 0, 0).getTemperature(1));
  EXPECT_EQ(1144, a.at(I751, 3, 0).getTemperature(1));
}

TEST(NiAlloysP25, RuptureAndFatigue) {
  const Alloys& a = inconel751();
  // The master curve takes the slot after the single temperatures: 4 after 0 to 3, and 3 after 0
  // to 2 in phase 1, together the 9 rupture sets. Its range is that of the tests: 1350F is 1005 K
  // and 1700F is 1200 K, while phase 1 runs from 1200F, 922 K, to 1500F, 1089 K.
  expectMasterCurve(a.find(I751, RUPTURE, 0, 4), a.orientation(I751, RUPTURE, 0, 4), {27.0, 1005, 1200, 15}, 28.13, 35.65);
  expectMasterCurve(a.find(I751, RUPTURE, 1, 3), a.orientation(I751, RUPTURE, 1, 3), {9.5, 922, 1089, 20}, 10.59, 13.62);
  const int f0[] = {1350, 1500, 1600, 1700}, f1[] = {1200, 1350, 1500};
  for (int o = 0; o < 4; ++o)
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(f0[o]), a.at(I751, RUPTURE, 0, o).getRefTemperatureK()) << o;
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = a.at(I751, RUPTURE, 1, o);
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(f1[o]), d.getRefTemperatureK()) << o;
    // The heat treatment is told twice, in the note of the set and in the label of its phase, and
    // the two texts must stay identical.
    EXPECT_EQ(str(d.note), a.phaseLabel(I751, RUPTURE, 1));
  }
  const double fatigueT[] = {TempConversion::convertCtoK(20), TempConversion::convertFtoK(1350), TempConversion::convertFtoK(1500)};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = a.at(I751, SN, 0, o);
    expectExtras(d, -1, 1e10, 1.0);
    EXPECT_DOUBLE_EQ(fatigueT[o], d.getRefTemperatureK());
    EXPECT_EQ(7, (int)d.getEquationType());
  }
}
