// Inconel 700 (zDefineNiAlloysP17): its one record and sets per property, the
// physical and tensile sets, rupture and creep strength with their master
// curves, and the isochronous creep grid whose curves pass through the four
// creep-strength master curves at their strains, test temperatures converted
// at load.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long I700 = 1864;
constexpr int RUPTURE = 22, CREEP_STRENGTH = 30, ISOCHRONOUS = 39;

// One const instance, built on first use, serves the four tests of this file.
const Alloys& inconel700() {
  static const Alloys a(17, 17);
  return a;
}

bool has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

}  // namespace

TEST(NiAlloysP17, AppendsOneRecord) {
  expectRows(inconel700(), 17,
             {{I700, "Inconel 700", {}, "", "Ni",
               "bal. Ni, (13-17) Cr, (24-34) Co, (1-4.5) Mo, (1.75-2.75) Ti, (2.5-3.5) Al, 4 Fe max, 2 Mn max, 1 Si max, "
               "0.5 Cu max, 0.16 C max, 0.015 S max (wt %)",
               72, 0}});
  EXPECT_EQ("", str(inconel700().byId(I700).getMaterialNote()));
  expectOwnIdentifiers(inconel700().byId(I700));
  // The groups follow the layout checked further down: 4 rupture sets are three temperatures and a
  // master curve, 16 creep-strength sets are the same four for each of four strains, and 43 are
  // the filled places of the isochronous grid. With nine single sets this makes 72.
  const int counts[][2] = {{0, 1}, {1, 1}, {3, 1}, {5, 1}, {8, 1}, {13, 1}, {16, 1}, {22, 4}, {24, 1}, {29, 1},
                           {30, 16}, {39, 43}};
  int all = 0;
  for (const auto& c : counts) {
    EXPECT_EQ(c[1], countSets(inconel700().byId(I700), c[0]).all()) << "property " << c[0];
    all += c[1];
  }
  EXPECT_EQ(72, all);
  DataTest::forEachDataSet(inconel700().byId(I700), [](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << " " << q << " " << r;
  });
}

TEST(NiAlloysP17, PhysicalAndTensileSets) {
  const Alloys& a = inconel700();
  for (int p : {0, 8}) EXPECT_EQ(293.0, a.at(I700, p, 0).getRefTemperatureK()) << p;
  for (int p : {24, 16, 1, 3}) EXPECT_EQ(0, a.at(I700, p, 0).getRefTemperatureK()) << p;
  EXPECT_EQ("", str(a.at(I700, 8, 0).note));
  EXPECT_EQ(str(a.at(I700, 0, 0).note), str(a.at(I700, 16, 0).note));
  EXPECT_EQ("solution annealed & treated bar", a.phaseLabel(I700, 3, 0));
  EXPECT_EQ(1250, a.at(I700, 3, 0).getTemperature(1));
  for (int p : {0, 24, 8, 16, 1}) EXPECT_EQ(1144, a.at(I700, p, 0).getTemperature(1)) << p;
  // the coefficient is the derivative of the expansion
  const BlockOfData& dll = a.at(I700, 0, 0);
  // The two points lie exactly 1 K apart, so their difference is already the slope per kelvin and
  // needs no division. The outermost point, 1100.5 K, stays below the curve's bound of 1144 K.
  for (double T : {300.0, 700.0, 1100.0})
    EXPECT_NEAR(valueAt(a.at(I700, 16, 0), 16, T), (valueAt(dll, 0, T + 0.5) - valueAt(dll, 0, T - 0.5)), 1e-9) << T;
  for (int p : {5, 13, 29}) {
    const BlockOfData& d = a.at(I700, p, 0, 0);
    EXPECT_EQ("aged at $$1600F$$", a.orientationLabel(I700, p, 0, 0)) << p;
    EXPECT_EQ(1089, d.getTemperature(1));
    EXPECT_EQ(1200, d.getTemperature(2));
    // The limit joins a fixed part, which matters for small values, with 1 % of the value: at 700
    // it is 7.02.
    EXPECT_NEAR(valueAt(d, p, 1089), valueAt(d, p, 1089.0001), 0.02 + 0.01 * std::fabs(valueAt(d, p, 1089))) << p;
  }
}

TEST(NiAlloysP17, RuptureAndCreepStrengthOnTheirMasterCurves) {
  const Alloys& a = inconel700();
  const int fahrenheit[] = {1500, 1600, 1700};
  const BlockOfData& rupture = a.at(I700, RUPTURE, 0, 3);
  expectMasterCurve(&rupture, a.orientation(I700, RUPTURE, 0, 3), {30.0, 1088, 1200, 5}, 33.2, 39.54);
  EXPECT_EQ(0, rupture.getRefTemperatureK());
  EXPECT_EQ(1e10, rupture.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // Strains are in per cent here, as the creep-strength sets store them; the isochronous curves
  // use fractions, so 0.1 here is 0.001 there.
  const double strain[] = {0.1, 0.3, 0.5, 1.0};
  // Each strain has its own constant, and the rows follow the order of the strains and prefixes.
  // Mixing them up matters: at 1500F one unit in the constant moves the parameter by about 1.09.
  const ElementTest::Lmp lmp[] = {{30.0, 1088, 1200, 12}, {33.0, 1088, 1200, 7}, {31.0, 1088, 1200, 7}, {32.0, 1088, 1200, 7}};
  const char* const prefix[] = {"0.1% ", "0.3% ", "0.5% ", "1% "};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = a.at(I700, RUPTURE, 0, o);
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(fahrenheit[o]), d.getRefTemperatureK());
    EXPECT_EQ("tested at $$" + std::to_string(fahrenheit[o]) + "F$$", a.orientationLabel(I700, RUPTURE, 0, o));
  }
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(testing::Message() << strain[q] << "%");
    EXPECT_EQ(std::string(prefix[q]) + "plastic strain, solution annealed & treated bar", a.phaseLabel(I700, CREEP_STRENGTH, q));
    const BlockOfData& m = a.at(I700, CREEP_STRENGTH, q, 3);
    ElementTest::expectLmp(&m, a.orientation(I700, CREEP_STRENGTH, q, 3), lmp[q]);
    EXPECT_EQ(strain[q], m.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0, m.getRefTemperatureK());
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = a.at(I700, CREEP_STRENGTH, q, o);
      EXPECT_EQ(strain[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(fahrenheit[o]), d.getRefTemperatureK());
      EXPECT_EQ(7, (int)d.getEquationType());
    }
  }
}

// Isochronous creep: phases are 1500F to 1700F, orientations the times of one
// grid; each curve starts at 0 and passes through the 0.1 %, 0.3 %, 0.5 % and
// 1 % master curves at their strains.
TEST(NiAlloysP17, IsochronousCreepGridReadsTheMasterCurves) {
  const Alloys& a = inconel700();
  const double hours[] = {0.1, 1, 10, 30, 100, 300, 1000, 3000, 1e4, 3e4, 1e5, 3e5};
  const char* const shown[] = {"0.1", "1", "10", "30", "100", "300", "1,000", "3,000", "10,000", "30,000", "100,000", "300,000"};
  const int fahrenheit[] = {1500, 1550, 1600, 1650, 1700};
  // First and last filled orientation of each phase; the hotter the test, the earlier its curves
  // end. Both ends count, so the phases hold 11, 10, 9, 7 and 6 curves, 43 in all.
  const int first[] = {1, 1, 0, 0, 0}, last[] = {11, 10, 8, 6, 5};
  const double strains[] = {0.001, 0.003, 0.005, 0.01};
  int sets = 0;
  for (int q = 0; q < 5; ++q) {
    // The 1650F phase stores 1172.0 K, while the conversion gives 1172.039 K. The exact comparison
    // with the stored temperature therefore needs T, and the master curves are read with the
    // converted Tlmp.
    const double T = q == 3 ? 1172.0 : TempConversion::convertFtoK(fahrenheit[q]);
    const double Tlmp = TempConversion::convertFtoK(fahrenheit[q]);
    EXPECT_EQ("tested at $$" + std::to_string(fahrenheit[q]) + "F$$, plastic strain, solution annealed & treated bar",
              a.phaseLabel(I700, ISOCHRONOUS, q));
    for (int o = 0; o < 12; ++o) {
      const BlockOfData* d = a.find(I700, ISOCHRONOUS, q, o);
      // Checks both ways: a curve missing inside the range fails, and so does one outside it. The
      // assertion ends the test at the first mismatch, so beyond it a null pointer only means an
      // expected gap.
      ASSERT_EQ(o >= first[q] && o <= last[q], d != nullptr) << q << " " << o;
      if (!d) continue;
      ++sets;
      SCOPED_TRACE(testing::Message() << fahrenheit[q] << "F, " << hours[o] << " h");
      EXPECT_EQ(hours[o], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(T, d->getRefTemperatureK());
      EXPECT_EQ(std::string(shown[o]) + " h", a.orientationLabel(I700, ISOCHRONOUS, q, o));
      EXPECT_TRUE(has(str(d->note), "between 0 and EE(1^-3)EE strain"));
      EXPECT_TRUE(has(str(d->note), std::string(", data for ") + shown[o] + " h, plastic strain"));
      EXPECT_EQ(0.001, d->getTemperature(1));
      // The 1 h curve at 1500F stops at 0.5 % strain with two equations; the others reach 1 % with
      // four.
      const bool short1h = q == 0 && o == 1;
      EXPECT_EQ(short1h ? 2 : 4, d->getNumOfEqu());
      EXPECT_EQ(short1h ? 0.005 : 0.01, d->getTemperature(d->getNumOfEqu()));
      EXPECT_EQ(0, valueAt(*d, ISOCHRONOUS, 0));
      double before = 0;
      for (int s = 0; s < 4; ++s) {
        const double e = strains[s];
        // Leaves out the 1 % point on the short curve, which ends before it.
        if (e > d->getTemperature(d->getNumOfEqu())) continue;
        const BlockOfData& m = a.at(I700, CREEP_STRENGTH, s, 3);
        const double stress = valueAt(*d, ISOCHRONOUS, e);
        // Phase s of the creep strength belongs to strains[s], and its master curve brings its own
        // constant. For 0.1 % at 1500F and 100 h the parameter is 1088.706 * (30 + 2) / 1000 =
        // 34.84; the stress read there must match the isochronous curve within 0.1 %.
        EXPECT_NEAR(1, valueAt(m, CREEP_STRENGTH, Tlmp * (m.getLMP_Constant() + std::log10(hours[o])) / 1000) / stress, 1e-3)
            << e;
        EXPECT_NEAR(stress, valueAt(*d, ISOCHRONOUS, e * (1 + 1e-9)), 1e-4 * stress) << e;
        // The stress must grow from one strain point to the next, starting above 0. Only these
        // points are compared, so a dip between two of them would not show here.
        EXPECT_GT(stress, before) << e;
        before = stress;
      }
    }
  }
  EXPECT_EQ(43, sets);
}
