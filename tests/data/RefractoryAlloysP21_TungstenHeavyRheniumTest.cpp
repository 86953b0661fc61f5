// The tungsten-nickel-iron heavy alloys and the tungsten-rhenium alloys
// (zDefineRefractoryAlloysP21): fifteen records around one separator, the
// magnetization curves stored under the three magnetic properties, the
// flow curves that start at their notes' yield, the tested lots'
// compositions made like the records', and the temperatures converted at
// load.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/RefractoryAlloysTestSupport.h"

namespace {

using namespace RefractoryAlloysTest;
using P = DefinePropNames;

const Alloys& a() { return tungstenNickelIronRhenium(); }

constexpr int FE = 25, NI = 27, MO = 41, W = 73, RE = 74;

const std::vector<Row> ROWS = {
    {2366, "W - 3 Ni - 2 Fe (wt %)", "W", Per::WT, {{W, 0}, {NI, 3.25}, {FE, 1.75}}, 0, 0, 1, 1},
    {2367, "W - 3.5 Ni - 1.5 Fe (wt %)", "W", Per::WT, {{W, 0}, {NI, 3.5}, {FE, 1.5}}, 0, 0, 6, 1},
    {3362, "W - 5 Ni - 2 Fe (wt %)", "W", Per::WT, {{W, 0}, {NI, 5}, {FE, 2}}, 0, 0, 11, 1},
    {2368, "W - 6 Ni - 3 Fe (wt %)", "W", Per::WT, {{W, 0}, {NI, 6.5}, {FE, 3.5}}, 0, 0, 4, 1},
    {2369, "W - 7 Ni - 3 Fe (wt %)", "W", Per::WT, {{W, 0}, {NI, 7}, {FE, 3}}, 0, 0, 10, 13},
    {2370, "W - 10 Ni - 5 Fe (wt %)", "W", Per::WT, {{W, 0}, {NI, 9.75}, {FE, 5.25}}, 0, 0, 1, 1},
    {2371, "W - 13 Ni - 7 Fe (wt %)", "W", Per::WT, {{W, 0}, {NI, 13}, {FE, 7}}, 0, 0, 1, 1},
    {-1, "", "", Per::WT, {}, 0, 0, 0, 0},
    {9789, "W - 3 Re (wt %)", "W", Per::WT, {{W, 0}, {RE, 3}}, 3623.15, 3658.15, 5, 1},
    {17436, "W - 4 Re (wt %)", "W", Per::WT, {{W, 0}, {RE, 4}}, 3330, 3380, 4, 0},
    {2372, "W - 5 Re (wt %)", "W", Per::WT, {{W, 0}, {RE, 5.2}}, 3578.15, 3633.15, 5, 1},
    {2373, "W - 22 Re (wt %)", "W", Per::WT, {{W, 0}, {RE, 22.15}, {MO, 0.04}}, 3343.15, 3463.15, 7, 1},
    {2374, "W - 25 Re (wt %)", "W", Per::WT, {{W, 0}, {RE, 25}}, 3320.15, 3433.15, 10, 0},
    {2375, "W - 27 Re (wt %)", "W", Per::WT, {{W, 0}, {RE, 27}}, 3306.15, 3419.15, 8, 1},
    {17437, "W - 31 Re (wt %)", "W", Per::WT, {{W, 0}, {RE, 31.09}}, 3287.15, 3386.15, 4, 0},
    {2376,
     "W - 26 Re - 1 CC(ThO2)CC (wt %)",
     "W",
     Per::WT,
     {},
     3310.15,
     3423.15,
     2,
     1,
     "bal. W, 26 Re, 1 CC(ThO2)CC (wt %)"},
};

// The number of terms of an equation text ("a x2 + b x - c" has three).
int termsOf(const std::string& text) {
  int n = 1;
  for (size_t i = 1; i < text.size(); ++i)
    if ((text[i] == '+' || text[i] == '-') && text[i - 1] == ' ') ++n;
  return n;
}

TEST(RefractoryAlloysP21_TungstenHeavyRhenium, AppendsFifteenAlloysAroundOneSeparator) {
  expectRecords(a(), ROWS);
  // The plate's twelve tensile values came later than its density.
  int plate = 0;
  DataTest::forEachDataSet(a().byId(2369), [&](int p, int, int o, const BlockOfData& d) {
    if (!d.isSinglePointData() || p == P::DENSITY) return;
    ++plate;
    EXPECT_EQ("956", str(d.getAddEditHistoryVersionStr())) << p << " " << o;
    EXPECT_EQ(0.001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << p << " " << o;
  });
  EXPECT_EQ(12, plate);
  EXPECT_EQ("948", str(a().at(2369, P::DENSITY, 0).getAddEditHistoryVersionStr()));
}

// No segment holds more than seven terms, and only two hold that many:
// the quoted 5000/s compressive curve and the gelcast curve's first
// segment of W-7Ni-3Fe.
TEST(RefractoryAlloysP21_TungstenHeavyRhenium, OnlyTwoSegmentsHaveSevenTerms) {
  std::vector<std::string> longest;
  for (int r = 0; r < (int)ROWS.size(); ++r)
    DataTest::forEachDataSet(a().record(r), [&](int p, int q, int, const BlockOfData& d) {
      for (int k = 0; k < d.getNumOfEqu(); ++k) {
        const int n = termsOf(str(d.getEquation(k)));
        EXPECT_LE(n, 7) << r << " " << p;
        if (n == 7)
          longest.push_back(str(a().record(r).getFullName()) + " " + std::to_string(p) + " " + std::to_string(q) + " " +
                            std::to_string(k));
      }
    });
  EXPECT_EQ((std::vector<std::string>{"W - 5 Ni - 2 Fe (wt %) 12 2 0", "W - 7 Ni - 3 Fe (wt %) 4 1 0"}), longest);
}

// One B-H curve per sintered alloy under 23, 15 and 7 at 80 F; the
// supplied W-7Ni-3Fe curve passes through the origin and its H-B curve
// is its inverse.
TEST(RefractoryAlloysP21_TungstenHeavyRhenium, MagnetizationCurvesComeFromOneBHCurve) {
  for (long uid : {2367, 2369}) {
    SCOPED_TRACE(uid);
    const Material& m = a().byId(uid);
    expectPair(m, P::MAGNETIC_FLUX_DENSITY_B, P::ABSOLUTE_PERMEABILITY, 0, 0, "");
    expectPair(m, P::MAGNETIC_FLUX_DENSITY_B, P::RELATIVE_PERMEABILITY, 0, 0, "");
    const std::string base = str(a().at(uid, P::MAGNETIC_FLUX_DENSITY_B, 0, 0).getNote());
    EXPECT_EQ(base, str(a().at(uid, P::MAGNETIC_FIELD_INTENSITY_H, 0, 0).getNote()));
    EXPECT_EQ(base + ", calculated from the B v H curve", str(a().at(uid, P::ABSOLUTE_PERMEABILITY, 0, 0).getNote()));
    for (int p : {P::MAGNETIC_FLUX_DENSITY_B, P::MAGNETIC_FIELD_INTENSITY_H})
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(80), a().at(uid, p, 0, 0).getRefTemperatureK());
  }
  const BlockOfData& bh = a().at(2369, P::MAGNETIC_FLUX_DENSITY_B, 0, 0);
  const BlockOfData& hb = a().at(2369, P::MAGNETIC_FIELD_INTENSITY_H, 0, 0);
  EXPECT_NEAR(0.0, DataChecker::value(bh, P::MAGNETIC_FLUX_DENSITY_B, 0.0), 1e-12);
  for (double h : {30000.0, 100000.0, 250000.0, 500000.0, 700000.0}) {
    const double b = DataChecker::value(bh, P::MAGNETIC_FLUX_DENSITY_B, h);
    EXPECT_NEAR(1.0, DataChecker::value(hb, P::MAGNETIC_FIELD_INTENSITY_H, b) / h, 0.03) << h;
  }
}

// Each room-temperature tensile curve starts at the yield strength its
// note states and ends above the tensile strength.
TEST(RefractoryAlloysP21_TungstenHeavyRhenium, TensileCurvesStartAtTheirYield) {
  struct Curve {
    long uid;
    int phase, orientation;
    double uts, ys;
  };
  for (const Curve& c : std::vector<Curve>{{2367, 0, 0, 800, 668},
                                           {2367, 1, 0, 918, 640},
                                           {3362, 0, 0, 860, 631},
                                           {3362, 1, 0, 926, 629},
                                           {2369, 0, 0, 858, 628},
                                           {2369, 1, 0, 917, 622},
                                           {2369, 2, 0, 891, 621},
                                           {2369, 2, 1, 1086, 930},
                                           {2369, 2, 2, 1064, 899},
                                           {2369, 2, 3, 925, 697}}) {
    SCOPED_TRACE(testing::Message() << c.uid << " " << c.phase << " " << c.orientation);
    const BlockOfData& d = a().at(c.uid, P::TRUE_STRESS_TRUE_STRAIN, c.phase, c.orientation);
    char ys[32];
    std::snprintf(ys, sizeof ys, "YS = SS(%.2f MPa)SS", c.ys);
    EXPECT_NE(std::string::npos, str(d.getNote()).find(ys));
    EXPECT_NEAR(c.ys, DataChecker::value(d, P::TRUE_STRESS_TRUE_STRAIN, 0.0), 0.01 * c.ys);
    EXPECT_GT(DataChecker::value(d, P::TRUE_STRESS_TRUE_STRAIN, d.getTemperature(d.getNumOfEqu())), c.uts);
  }
}

// Test temperatures in Celsius converted at load, the strain rate beside
// them.
TEST(RefractoryAlloysP21_TungstenHeavyRhenium, TestTemperaturesAreConvertedAtLoad) {
  struct Set {
    long uid;
    int property, phase, orientation;
    double celsius, rate;
  };
  for (const Set& s : std::vector<Set>{{3362, P::COMP_TRUE_STRESS_STRAIN, 0, 1, 325, 3000},
                                       {3362, P::COMP_TRUE_STRESS_STRAIN, 0, 3, 725, 3000},
                                       {3362, P::COMP_TRUE_STRESS_STRAIN, 2, 0, 25, 5000},
                                       {2368, P::TRUE_STRESS_TRUE_STRAIN, 2, 0, 20, 2000},
                                       {2369, P::TRUE_STRESS_TRUE_STRAIN, 2, 3, 23, 0.001},
                                       {2367, P::TRUE_STRESS_TRUE_STRAIN, 1, 0, 20, 1e10}}) {
    const BlockOfData& d = a().at(s.uid, s.property, s.phase, s.orientation);
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(s.celsius), d.getRefTemperatureK()) << s.uid << " " << s.phase;
    EXPECT_EQ(s.rate, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << s.uid << " " << s.phase;
  }
}

// The measured lots of W-22Re and W-25Re: compositions made from their
// amounts like the records'; W-3Re's pair carries the codes 948 980.
TEST(RefractoryAlloysP21_TungstenHeavyRhenium, TestedLotsAndThePulseHeatedSets) {
  const std::string lot22 = compositionOf(Per::WT, {{W, 0}, {RE, 21.24}});
  EXPECT_EQ(lot22, str(a().at(2373, P::THERMAL_CONDUCTIVITY, 1).getComposition()));
  EXPECT_EQ(lot22, str(a().at(2373, P::THERMAL_DIFFUSIVITY, 0).getComposition()));
  EXPECT_EQ(lot22, str(a().at(2373, P::THERMAL_DIFFUSIVITY, 1).getComposition()));
  EXPECT_EQ("", str(a().at(2373, P::THERMAL_CONDUCTIVITY, 0).getComposition()));
  EXPECT_EQ(compositionOf(Per::WT, {{W, 0}, {RE, 24.07}}),
            str(a().at(2374, P::THERMAL_CONDUCTIVITY, 1).getComposition()));
  EXPECT_FALSE(a().at(2374, P::DENSITY, 0).isSinglePointData());  // its density follows its expansion
  for (long uid : {9789, 2372, 2373, 2375})
    expectPair(a().byId(uid), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1, "");
  EXPECT_EQ("948 980", str(a().at(9789, P::ELECTRICAL_CONDUCTIVITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("calculated as the reciprocal of the resistivity",
            str(a().at(9789, P::ELECTRICAL_CONDUCTIVITY, 0).getNote()));
  EXPECT_EQ("", str(a().at(9789, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
  EXPECT_EQ("948 988", str(a().at(2374, P::THERMAL_CONDUCTIVITY, 0).getAddEditHistoryVersionStr()));
  for (long uid : {17436, 17437}) {
    DataTest::forEachDataSet(a().byId(uid), [&](int p, int q, int, const BlockOfData& d) {
      EXPECT_EQ("980", str(d.getAddEditHistoryVersionStr())) << uid << " " << p << " " << q;
    });
    // The melt's conductivity rises from where the solid's ends.
    EXPECT_GT(a().at(uid, P::THERMAL_CONDUCTIVITY, 1).getTemperature(0),
              a().at(uid, P::THERMAL_CONDUCTIVITY, 0).getTemperature(1));
  }
}

}  // namespace
