// Inconel 693 (zDefineNiAlloysP16): its one record and sets per property, the
// room-temperature single values and the single-value resistivity pair, the
// tensile curves of annealed bar, and the rupture curves on their master
// curve, test temperatures converted at load.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long I693 = 1863;
constexpr int RUPTURE = 22;

const Alloys& inconel693() {
  static const Alloys a(16, 16);
  return a;
}

}  // namespace

TEST(NiAlloysP16, AppendsOneRecord) {
  expectRows(inconel693(), 16,
             {{I693, "Inconel 693", {{0, "N06693"}}, "", "Ni",
               "bal. Ni, (27-31) Cr, (2.5-6) Fe, (2.5-4) Al, (0.5-2.5) Nb, 1 max Mn, 1 max Ti, 0.5 max Cu, 0.5 max Cu, "
               "0.15 max C, 0.01 max S (wt %)",
               17, 5, 1590.15, 1640.15}});
  EXPECT_EQ("", str(inconel693().byId(I693).getMaterialNote()));
  expectOwnIdentifiers(inconel693().byId(I693));
  const int counts[][2] = {{0, 1}, {1, 1},  {2, 1},  {3, 1},  {5, 1},  {8, 1},  {9, 1},  {10, 1},
                           {11, 1}, {13, 1}, {16, 1}, {19, 1}, {22, 6}, {24, 1}, {25, 1}, {27, 1}, {29, 1}};
  int all = 0;
  for (const auto& c : counts) {
    EXPECT_EQ(c[1], countSets(inconel693().byId(I693), c[0]).all()) << "property " << c[0];
    all += c[1];
  }
  EXPECT_EQ(22, all);
  DataTest::forEachDataSet(inconel693().byId(I693), [](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << " " << q << " " << r;
  });
}

TEST(NiAlloysP16, SingleValuesAndTheResistivityPair) {
  const Alloys& a = inconel693();
  // (property, value): stored at room temperature, phase level, in eight decimals
  const struct {
    int property;
    double value;
  } singles[] = {{19, 0.3}, {11, 75.71296154}, {27, 164.04475}, {2, 1.168e-6}, {10, 1.168e-6}};
  for (const auto& s : singles) {
    const BlockOfData& d = a.at(I693, s.property, 0);
    SCOPED_TRACE(testing::Message() << "property " << s.property);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(293.15, d.getTemperature(0));
    EXPECT_EQ(0, d.getRefTemperatureK());
    EXPECT_NEAR(s.value, std::strtod(str(d.getEquation(0)).c_str(), nullptr), 1e-8 * s.value);
    EXPECT_EQ("solid", a.phaseLabel(I693, s.property, 0));
  }
  EXPECT_EQ("", str(a.at(I693, 19, 0).note));
  EXPECT_EQ(str(a.at(I693, 11, 0).note), str(a.at(I693, 27, 0).note));
  EXPECT_NE("", str(a.at(I693, 11, 0).note));
  EXPECT_EQ("", str(a.at(I693, 2, 0).note));
  EXPECT_EQ("calculated as the reciprocal of the resistivity", str(a.at(I693, 10, 0).note));
  EXPECT_EQ(str(a.at(I693, 2, 0).getReference()), str(a.at(I693, 10, 0).getReference()));
  EXPECT_EQ("1863|10|0|-1", str(a.at(I693, 10, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_NEAR(8.5616e5, valueAt(a.at(I693, 10, 0), 10, 293.15), 0.0005e5);
  // the elastic modulus and Poisson's ratio give the stored shear and bulk moduli
  const double E = valueAt(a.at(I693, 3, 0), 3, 293.15);
  EXPECT_NEAR(E / 2.6, 75.71296154, 0.3);
  EXPECT_NEAR(E / 1.2, 164.04475, 0.6);
  EXPECT_NEAR(0, valueAt(a.at(I693, 0, 0), 0, 293), 1e-6);
}

TEST(NiAlloysP16, TensileAndRupture) {
  const Alloys& a = inconel693();
  for (int p : {5, 13, 29}) {
    EXPECT_EQ("annealed", a.phaseLabel(I693, p, 0)) << p;
    EXPECT_EQ(1255.41, a.at(I693, p, 0).getTemperature(p == 29 ? 3 : 4)) << p;
  }
  EXPECT_EQ("0.2% offset, annealed bar", str(a.at(I693, 13, 0).note));
  const int fahrenheit[] = {1200, 1300, 1400, 1600, 1800};
  const BlockOfData& master = a.at(I693, RUPTURE, 0, 5);
  expectMasterCurve(&master, a.orientation(I693, RUPTURE, 0, 5), {18.0, 922, 1256, 20}, 17.53, 27.95);
  EXPECT_EQ(0, master.getRefTemperatureK());
  EXPECT_EQ("1863|22|0|5", str(master.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(nullptr, a.find(I693, RUPTURE, 0, 6));
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(testing::Message() << fahrenheit[o] << "F");
    const BlockOfData& d = a.at(I693, RUPTURE, 0, o);
    EXPECT_EQ("tested at $$" + std::to_string(fahrenheit[o]) + "F$$", a.orientationLabel(I693, RUPTURE, 0, o));
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(fahrenheit[o]), d.getRefTemperatureK());
    EXPECT_EQ(10, d.getTemperature(0));
    EXPECT_EQ(3, (int)d.getEquationType());
    EXPECT_EQ(str(master.note), str(d.note));
    // within the master curve's 20 % scatter from 100 h on; at 10 h the
    // source's own 1600F and 1800F lines part from it by up to a third
    for (double t : {100.0, 1000.0}) {
      const double P = d.getRefTemperatureK() * (18 + std::log10(t)) / 1000;
      if (P < 17.53 || P > 27.95) continue;
      EXPECT_NEAR(1, valueAt(master, RUPTURE, P) / valueAt(d, RUPTURE, t), 0.2) << t;
    }
  }
}
