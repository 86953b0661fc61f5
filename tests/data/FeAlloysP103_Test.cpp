// zDefineFeAlloysP103: 441, 441 HP, 443, 444 and 446.  The records, sets per
// record, the resistivity loops, the data 441 HP shares with 441 and 446 with
// 443, the orientations of 446's emissivity, creep and rupture data,
// converted test temperatures and the rupture and creep lines against their
// master curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "data/FeAlloysP103_Support.h"

using namespace FeAlloysP103Test;

namespace {

// Every test reads this one const instance, which is built on the first call, so no test can alter
// the data another one sees.
const Steels& s() { return ferritic441To446(); }

// EXPECT_DOUBLE_EQ compares this with the stored temperatures, so it allows for rounding only:
// 1200 F gives 1168 / 1.8 + 273.15 = 922.04 K.
double fahrenheit(double f) { return (f - 32) / 1.8 + 273.15; }

}  // namespace

TEST(FeAlloysP103, AppendsItsRecords) {
  // The first two counts of each row add up to the 82 sets checked below: 73 in the first column
  // and 9 in the second. The second matches the single-point sets tested further down: a
  // resistivity pair for 441 and for 441 HP, and a pair plus three single values for 444.
  expectRows(s(), 103,
             {{T441, "441", {{0, "S44100"}, {1, "1.4509"}, {2, "X2CrTiNb18"}, {4, "A240 / A554"}, {5, "441"}},
               "ferritic 18CrCb 4509",
               "bal. Fe, (17.5-18.5) Cr, (0.1-0.6) Ti, [3xC + 0.3 min, 1 max] Nb, 0.03 C max (wt %)", 10, 2, 0, 0},
              {T441HP, "441 HP", {{5, "441 HP"}}, "ferritic",
               "bal. Fe, 18 Cr, 0.29 Ti, 0.35 Mn, 0.3 Ni, 0.71 Nb, 0.009 C max (wt %)", 10, 2, 0, 0},
              {T443, "443", {{0, "S44300"}, {5, "443"}}, "",
               "bal. Fe, (18-23) Cr, (0.9-1.25) Cu, 0.2 C max, 1 Mn max, 0.04 P max, 0.03 S max (wt %)", 8, 0, 0, 0},
              {T444, "444",
               {{0, "S44400"}, {1, "1.4511 / 1.4521"}, {2, "X2CrMoTi18-2 / X3CrNb17"}, {3, "SUS 444"},
                {4, "A176 / A240 / A268 / A276 / SA 240 / SA 268"}, {6, "51444"}, {8, "Z3 CDT 18-02"}, {9, "00Cr18Mo2"}},
               "ferritic 4521 SS 2326 Durinox F18MS",
               "bal. Fe, (17-20) Cr, (1.8-2.5) Mo, (4xC+N + 0.15 - 0.8 max) Ti, 0.03 N max, 0.025 C max (wt %)", 8, 5, 0,
               0},
              {T446, "446",
               {{0, "S44600"}, {1, "1.4749 / 1.4763 / 1.4762"}, {2, "X18CrN28 / X8Cr24 / X10CrAlSi25"}, {3, "SUH 446"},
                {4, "A268"}, {8, "Z10C24"}, {9, "2Cr25N"}},
               "Sandvik 4C54 2322", "bal. Fe, 25 Cr, 0.2 C, 1.5 Mn, 1 Si (wt %)", 37, 0, 1698.15, 1783.15}});
  for (int i = 0; i < 5; ++i) EXPECT_EQ("", str(s().record(i).getMaterialNote())) << i;
  // Of the 82 sets, two carry history 976. The next two lines pin them to 446's property 28, so
  // moving the mark to another set fails even though the count still holds.
  s().expectVersionCounts(82, {{"976", 2}});
  EXPECT_EQ("976", str(s().at(T446, 28, 0, 2).getAddEditHistoryVersionStr()));
  EXPECT_EQ("976", str(s().at(T446, 28, 1).getAddEditHistoryVersionStr()));
  // no two sets share a path, and 446's yield is the one four-segment curve
  EXPECT_EQ(82u, identifiers(s()).size());
  // The maximum, the count of four-segment curves and the direct look at 446's property 13 work
  // together: a second curve of four segments, or one of five, fails here.
  int most = 0, fours = 0;
  s().forEachSet([&](const Material&, int, int, int, const BlockOfData& d) {
    most = std::max(most, d.getNumOfEqu());
    fours += d.getNumOfEqu() == 4;
  });
  EXPECT_EQ(4, most);
  EXPECT_EQ(1, fours);
  EXPECT_EQ(4, s().at(T446, 13, 0).getNumOfEqu());
  // A curve of n segments has n + 1 bounds, so the index getNumOfEqu() reads its upper end: bound
  // 4 for the four-segment yield curve. All three tensile properties must stop at the same
  // temperature.
  for (int p : {5, 13, 29}) EXPECT_EQ(1033.51, s().at(T446, p, 0).getTemperature(s().at(T446, p, 0).getNumOfEqu())) << p;
}

TEST(FeAlloysP103, ResistivityLoopsAndSingleValues) {
  // An orientation of -1 marks a set stored at phase level, which is fetched by the shorter at()
  // call without an orientation.
  const struct {
    long uid;
    int orientation;
    double rho;
    const char* note;
  } rows[] = {{T441, -1, 5.87e-7, ""},
              {T441HP, -1, 5.87e-7, "same data for 441 and 441 HP"},
              {T444, 0, 6.2e-7, "annealed"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& rho = r.orientation < 0 ? s().at(r.uid, 2, 0) : s().at(r.uid, 2, 0, r.orientation);
    const BlockOfData& sigma = r.orientation < 0 ? s().at(r.uid, 10, 0) : s().at(r.uid, 10, 0, r.orientation);
    expectTwin(rho, sigma, r.note);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_EQ(r.rho, valueAt(rho, 2, 293.15));
    // The tolerance is one part in a million of the expected conductivity: for 5.87e-7 ohm-m that
    // is about 1.7 in 1.70e6.
    EXPECT_NEAR(1 / r.rho, valueAt(sigma, 10, 293.15), 1e-6 / r.rho);
  }
  EXPECT_EQ("annealed", s().orientationLabel(T444, 2, 0, 0));
  // 446's pair is one curve on 250 to 1150 K
  expectTwin(s().at(T446, 2, 0), s().at(T446, 10, 0), "Sandvik");
  EXPECT_FALSE(s().at(T446, 2, 0).isSinglePointData());
  EXPECT_EQ(1150, s().at(T446, 2, 0).getTemperature(1));
  // single values read back as one-segment curves at room temperature
  const struct {
    int property;
    double value;
  } singles[] = {{5, 517}, {13, 345}, {29, 30}};
  for (const auto& v : singles) {
    // A single value is kept as one segment whose two bounds are both 293.15 K, so it has no width
    // and is read at exactly that temperature.
    const BlockOfData& d = s().at(T444, v.property, 0);
    EXPECT_TRUE(d.isSinglePointData()) << v.property;
    EXPECT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(293.15, d.getTemperature(0));
    EXPECT_EQ(293.15, d.getTemperature(1));
    EXPECT_EQ(v.value, valueAt(d, v.property, 293.15));
  }
  EXPECT_EQ("", str(s().at(T441, 3, 0).note));
  EXPECT_EQ("same data as for 441", str(s().at(T441HP, 3, 0).note));
}

// 441 HP carries 441's expansion, density and modulus; 446 carries 443's
// expansion and density.
TEST(FeAlloysP103, SharedCurves) {
  // Only the segments are compared for this pair, because the notes differ: property 3 has an
  // empty note on 441 and "same data as for 441" on 441 HP. For 443 and 446 the notes must match
  // too.
  for (int p : {0, 24, 8, 16, 3}) ElementTest::expectSameSegments(s().at(T441, p, 0), s().at(T441HP, p, 0));
  for (int p : {0, 8, 16, 24}) {
    ElementTest::expectSameSegments(s().at(T443, p, 0), s().at(T446, p, 0));
    EXPECT_EQ(str(s().at(T443, p, 0).note), str(s().at(T446, p, 0).note)) << p;
  }
  // ... and the curves differ where the grades do
  EXPECT_FALSE(sameCurve(s().at(T441, 0, 0), s().at(T444, 0, 0)));
  EXPECT_NE(str(s().at(T441, 5, 0).getEquation(0)), str(s().at(T441HP, 5, 0).getEquation(0)));
  // the one literal 1946 citation of the 27Cr iron data, nine sets
  const std::string cite = str(s().at(T446, 5, 0).reference);
  // Equality with the tensile set's citation catches a copy that differs elsewhere in its text,
  // while the count catches a set whose citation no longer contains the search words.
  int nine = 0;
  s().forEachSet([&](const Material& m, int, int, int, const BlockOfData& d) {
    if (m.getUniqueID() == T446 && str(d.reference).find("Metal Progress") != std::string::npos) {
      ++nine;
      EXPECT_EQ(cite, str(d.reference));
    }
  });
  EXPECT_EQ(9, nine);
}

TEST(FeAlloysP103, OrientationsOf446) {
  // Comparing whole sets of orientation numbers catches an extra orientation as well as a lost
  // one.
  EXPECT_EQ((std::set<int>{0, 1, 2}), orientations(s(), T446, 28, 0));
  EXPECT_EQ("polished", s().orientationLabel(T446, 28, 0, 2));
  // This bound is the literal 1783, not the 1783.15 that ends 446's record row.
  EXPECT_EQ(1783, s().at(T446, 28, 1).getTemperature(0));
  EXPECT_NE(std::string::npos, str(s().at(T446, 28, 1).getComposition()).find("26.8 Cr"));
  // The isothermal lines come first and the master curve takes the last number: 6 after six lines
  // here, 5 after five lines for property 22. The master curve test relies on this order.
  EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4, 5, 6}), orientations(s(), T446, 30, 0));
  for (int o = 0; o <= 6; ++o)
    EXPECT_EQ(1, s().at(T446, 30, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
  EXPECT_EQ("Master curve (LMP)", s().orientationLabel(T446, 30, 0, 6));
  EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4, 5}), orientations(s(), T446, 22, 0));
  EXPECT_EQ("Master curve (LMP)", s().orientationLabel(T446, 22, 0, 5));
  EXPECT_EQ((std::set<int>{0, 1, 2, 3}), orientations(s(), T446, 4, 0));
  const std::string bar = str(s().at(T446, 4, 0, 0).getComposition());
  EXPECT_NE(std::string::npos, bar.find("1.23 Al"));
  for (int o = 0; o < 4; ++o) {
    EXPECT_EQ(bar, str(s().at(T446, 4, 0, o).getComposition())) << o;
    EXPECT_EQ(1e10, s().at(T446, 4, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
  }
  EXPECT_NE(std::string::npos, str(s().at(T443, 1, 0, 0).getComposition()).find("(1.2-1.7) Al"));
}

TEST(FeAlloysP103, ConvertedTestTemperatures) {
  for (long uid : {T441, T441HP}) {
    EXPECT_DOUBLE_EQ(fahrenheit(1200), s().at(uid, 22, 0, 0).getRefTemperatureK());
    EXPECT_DOUBLE_EQ(fahrenheit(1500), s().at(uid, 22, 0, 1).getRefTemperatureK());
  }
  const double celsius[] = {20, 200, 400, 600};
  for (int o = 0; o < 4; ++o) EXPECT_DOUBLE_EQ(celsius[o] + 273.15, s().at(T446, 4, 0, o).getRefTemperatureK());
  // The loop stops before orientation 6, the master curve, which has no single test temperature.
  // The lines run from 900 F (755.37 K) to 1400 F (1033.15 K), within the 755 to 1034 K given for
  // that master curve below.
  for (int o = 0; o < 6; ++o) EXPECT_DOUBLE_EQ(fahrenheit(900 + 100 * o), s().at(T446, 30, 0, o).getRefTemperatureK());
  for (int o = 0; o < 5; ++o) EXPECT_DOUBLE_EQ(773.15 + 100 * o, s().at(T446, 22, 0, o).getRefTemperatureK());
  for (int p : {0, 8}) EXPECT_EQ(293, s().at(T446, p, 0).getRefTemperatureK());
}

// Only the master curves carry Larson-Miller information; every line lies on
// its master curve, and the lines fall with temperature.
TEST(FeAlloysP103, LinesLieOnTheirMasterCurves) {
  // Each row gives the master curve's orientation, the number of lines before it, its
  // Larson-Miller constant with temperature range and spread, the parameter at its two ends, and
  // the times and relative slack for the comparison. The first line has a slack of its own because
  // 446's 500 C line strays further than the others.
  const struct {
    long uid;
    int property, master, lines;
    ElementTest::Lmp lmp;
    double first, last, t0, t1, slack, firstLineSlack;
  } rows[] = {{T441, 22, 2, 2, {24, 921, 1089, 5}, 22.14, 29.4, 1, 1000, 0.03, 0.03},
              {T441HP, 22, 2, 2, {24.5, 922, 1089, 5}, 22.613, 29.868, 1, 1000, 0.01, 0.01},
              {T446, 30, 6, 6, {29, 755, 1034, 15}, 24.927, 35.127, 1e4, 1e5, 0.01, 0.01},
              {T446, 22, 5, 5, {11.8, 773, 1174, 20}, 11.443, 19.709, 1e3, 1e5, 0.03, 0.08}};
  // 446's quoted 500 C line bends more than its master curve, which meets it
  // at 1,000 and 100,000 h: 7 % apart at 10,000 h, the source's own shape
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.uid << " " << r.property);
    expectMasterCurve(s().find(r.uid, r.property, 0, r.master), s().orientation(r.uid, r.property, 0, r.master),
                      r.lmp, r.first, r.last);
    const BlockOfData& master = s().at(r.uid, r.property, 0, r.master);
    for (int o = 0; o < r.lines; ++o) {
      const BlockOfData& d = s().at(r.uid, r.property, 0, o);
      // The lines store no constant, so the parameter below has to use the one from the table row.
      EXPECT_EQ(0, d.getLMP_Constant()) << o;
      const double T = d.getRefTemperatureK();
      // The middle time is the geometric mean, halfway on the logarithmic time scale. For 446's
      // property 22 it is sqrt(1e3 * 1e5) = 10,000 h, just where the 500 C line is 7 % off and
      // needs its slack of 0.08.
      for (double t : {r.t0, std::sqrt(r.t0 * r.t1), r.t1}) {
        const double line = valueAt(d, r.property, t);
        // The parameter is T (C + log10 t) / 1000 with T in kelvin and t in hours: 773.15 K and
        // 10,000 h with C = 11.8 give 773.15 * 15.8 / 1000 = 12.216.
        const double lmp = valueAt(master, r.property, T * (r.lmp.c + std::log10(t)) / 1000);
        EXPECT_NEAR(lmp, line, (o == 0 ? r.firstLineSlack : r.slack) * lmp) << o << " " << t;
      }
      if (o > 0) {
        // Each line is compared with the one before it at the longest time, which works only while
        // orientations are numbered by rising temperature. The first line has no predecessor.
        EXPECT_LT(valueAt(d, r.property, r.t1), valueAt(s().at(r.uid, r.property, 0, o - 1), r.property, r.t1)) << o;
      }
    }
  }
}
