// Inconel C-276 (zDefineNiAlloysP26): its one record and sets per property;
// the room-temperature values, the one emissivity and the resistivity pair;
// the tensile curves of four product forms and the tensile true stress-strain
// curve; and the grid of compressive true stress-strain curves of one tested
// lot, eight strain rates by seven temperatures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/NiAlloysTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

using namespace NiAlloysTest;

namespace {

// Checks the data of one nickel alloy, from its record and single values to a full grid of
// compression curves, through a const instance built once by inconelC276(). Sets are found by
// material, property, phase and orientation, then evaluated with the local at(). In the
// compression grid the phase stands for the strain rate and the orientation for the temperature,
// so the position of a set carries meaning and inserting one would shift the others.
constexpr long C276 = 1875;
constexpr int RHO_E = 2, TRUE_SS = 4, UTS = 5, COMP_SS = 12, YS = 13, EMISSIVITY = 20, NU = 19, ELONG = 29;

const Alloys& inconelC276() {
  static const Alloys a(26, 26);
  return a;
}

// Evaluates a set already in hand, whereas the member a.at() looks the set up. The property must
// be the one the set was found under.
double at(const BlockOfData& d, int property, double x) { return valueAt(d, property, x); }

}  // namespace

TEST(NiAlloysP26, AppendsOneRecord) {
  Row row{C276,
          "Inconel C-276",
          {{0, "N10276"},
           {1, "2.4819 / 2.4375 / 2.4537"},
           {2, "NiMo16Cr15W / NiMo16Cr / NiMo16Cr15Fe6W4 / NW0276"},
           {3, "NW 0276"}},
          "Haynes alloy C Hastelloy C-276",
          "Ni",
          "bal. Ni, (15-17) Mo, (14.5-16.5) Cr, (4-7) Fe, (3-4.5) W, 2.5 Co max, 1 Mn max, 0.01 C max, 0.35 V max, "
          "0.04 P max, 0.03 S max, 0.08 Si max (wt %)",
          81,
          2};
  row.solidus = 1598.15;
  row.liquidus = 1643.15;
  expectRows(inconelC276(), 26, {row});
  const Material& m = inconelC276().byId(C276);
  EXPECT_EQ("", str(m.getMaterialNote()));
  expectOwnIdentifiers(m);
  // The 56 sets of property 12 are the grid of eight rates by seven temperatures. The total of 83
  // equals 81 + 2, the last two numbers of the row.
  const int counts[][2] = {{0, 1},  {1, 1},  {2, 1},  {3, 1},  {4, 1},  {5, 4},  {8, 1},  {9, 1},  {10, 1}, {11, 1},
                           {12, 56}, {13, 4}, {16, 1}, {19, 1}, {20, 1}, {24, 1}, {25, 1}, {27, 1}, {29, 4}};
  int all = 0;
  for (const auto& c : counts) {
    EXPECT_EQ(c[1], countSets(m, c[0]).all()) << "property " << c[0];
    all += c[1];
  }
  EXPECT_EQ(83, all);
  DataTest::forEachDataSet(m, [](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << " " << q << " " << r;
    EXPECT_EQ(0, (int)d.getEquationType()) << p << " " << q << " " << r;
  });
}

TEST(NiAlloysP26, RoomTemperatureValuesEmissivityAndTheResistivityPair) {
  const Alloys& a = inconelC276();
  const BlockOfData& cp = a.at(C276, 9, 0);
  EXPECT_TRUE(cp.isSinglePointData());
  // given per joule and converted when loaded
  EXPECT_NEAR(0.427 * ConstantsForSinglePointData::JOULES_TO_CALS, at(cp, 9, 293.15), 1e-9);
  EXPECT_TRUE(a.at(C276, 25, 0).isSinglePointData());
  EXPECT_DOUBLE_EQ(0.025932, at(a.at(C276, 25, 0), 25, 293.15));
  // the conductivity alone starts below room temperature
  EXPECT_EQ(105, a.at(C276, 1, 0).getTemperature(0));
  for (int p : {0, 3, 8, 16, 24}) EXPECT_EQ(293, a.at(C276, p, 0).getTemperature(0)) << p;
  const BlockOfData& eps = a.at(C276, EMISSIVITY, 0, 0);
  EXPECT_EQ("oxidized", a.orientationLabel(C276, EMISSIVITY, 0, 0));
  EXPECT_EQ(600, eps.getTemperature(0));
  EXPECT_EQ(2000, eps.getTemperature(1));
  // The emissivity has a labelled condition and so sits in orientation 0. A lookup without an
  // orientation is a different slot and must stay empty.
  EXPECT_EQ(nullptr, a.find(C276, EMISSIVITY, 0));
  EXPECT_DOUBLE_EQ(0.33, at(a.at(C276, NU, 0), NU, 293));
  EXPECT_DOUBLE_EQ(0.33, at(a.at(C276, NU, 0), NU, 1273.1));
  const BlockOfData &r = a.at(C276, RHO_E, 0), &c = a.at(C276, 10, 0);
  // The two sets hold the same curve although their values are reciprocals, so the inversion takes
  // place on evaluation and not in the stored curve.
  EXPECT_TRUE(sameCurve(r, c));
  EXPECT_EQ("annealed", str(r.note));
  EXPECT_EQ(0u, str(c.note).find("annealed, "));
  for (double T : {300.0, 900.0, 1200.0}) EXPECT_DOUBLE_EQ(1 / at(r, RHO_E, T), at(c, 10, T)) << T;
}

TEST(NiAlloysP26, TensileCurvesOfFourProductFormsAndTheTrueStressStrainCurve) {
  const Alloys& a = inconelC276();
  const struct {
    int phase, orientation;
    double end;
  } forms[] = {{0, 0, 533.16}, {1, 0, 1088.71}, {2, 0, 811}, {2, 1, 700}};
  // Each form must have all three tensile properties over the same temperature range. With n
  // equations the limits run from index 0 to n, so getNumOfEqu() is the index of the upper end.
  for (const auto& f : forms)
    for (int p : {UTS, YS, ELONG}) {
      const BlockOfData& d = a.at(C276, p, f.phase, f.orientation);
      EXPECT_EQ(293, d.getTemperature(0)) << p << " " << f.phase << " " << f.orientation;
      EXPECT_EQ(f.end, d.getTemperature(d.getNumOfEqu())) << p << " " << f.phase << " " << f.orientation;
      EXPECT_GT(at(d, p, 293), 0);
    }
  for (int o : {0, 1}) {
    EXPECT_EQ("solution annealed", a.phaseLabel(C276, UTS, 2));
    // 400 K lies inside both curves of this phase, which end at 811 K and 700 K.
    EXPECT_LT(at(a.at(C276, YS, 2, o), YS, 400), at(a.at(C276, UTS, 2, o), UTS, 400)) << o;
  }
  EXPECT_EQ(nullptr, a.find(C276, UTS, 0, 1));
  EXPECT_EQ(nullptr, a.find(C276, UTS, 1, 1));
  const BlockOfData& t = a.at(C276, TRUE_SS, 0, 0);
  // The first 1e10 says that no strain rate is given for this curve.
  expectExtras(t, 1e10, 1e10, 1);
  EXPECT_DOUBLE_EQ(293.15, t.getRefTemperatureK());
  EXPECT_EQ("annealed sheet", a.phaseLabel(C276, TRUE_SS, 0));
  EXPECT_EQ(0u, a.orientationLabel(C276, TRUE_SS, 0, 0).find("tested at $$20C$$, "));
  EXPECT_NE(std::string::npos, str(t.note).find("UTS = "));
  EXPECT_EQ(0, t.getTemperature(0));
  EXPECT_EQ(0.22, t.getTemperature(2));
}

TEST(NiAlloysP26, CompressiveCurvesOfOneLotOverStrainRateAndTemperature) {
  const Alloys& a = inconelC276();
  const std::vector<double> rates{0.001, 0.01, 0.05, 0.1, 0.5, 1, 5, 20};
  const std::vector<double> celsius{950, 1000, 1050, 1100, 1125, 1150, 1200};
  // The lambda answers 2 for every rate and temperature, the number of segments that the loop
  // below relies on when it takes limit 2 as the end of a curve.
  expectFlowCurveGrid(a, C276, rates, celsius, [](int, int) { return 2; }, 0.3);
  const BlockOfData& first = a.at(C276, COMP_SS, 0, 0);
  // The composition stored with a set is that of the tested lot and differs from the nominal one
  // of the record, with 15.19 Cr against a range of 14.5 to 16.5.
  const std::string lot = str(first.getComposition());
  EXPECT_EQ(0u, lot.find("bal. Ni, 15.19 Cr, 15.03 Mo"));
  EXPECT_NE(lot, str(a.byId(C276).getComposition()));
  EXPECT_EQ(0u, str(first.note).find("wrought bars solution treated at $$2075F$$"));
  // The starting values lie outside the range of the end strains, 0.32 to 0.67, so the first curve
  // replaces both.
  double shortest = 1, longest = 0;
  for (int p = 0; p < 8; ++p)
    for (int o = 0; o < 7; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << p << ", orientation " << o);
      const BlockOfData& d = a.at(C276, COMP_SS, p, o);
      EXPECT_EQ(str(first.getReference()), str(d.getReference()));
      const double x1 = d.getTemperature(1), x2 = d.getTemperature(2);
      shortest = std::min(shortest, x2);
      longest = std::max(longest, x2);
      // the two segments meet, and the stress stays positive and below the
      // highest stress of the grid's coldest, fastest test
      EXPECT_NEAR(at(d, COMP_SS, x1 - 1e-9), at(d, COMP_SS, x1 + 1e-9), 0.01 * at(d, COMP_SS, x1));
      // The 21 points run from zero strain to the end of the curve, both included, so the stress
      // has to be above zero even at zero strain.
      for (int i = 0; i <= 20; ++i) {
        const double v = at(d, COMP_SS, x2 * i / 20);
        EXPECT_GT(v, 0) << i;
        EXPECT_LT(v, 1100) << i;
      }
    }
  EXPECT_EQ(0.32, shortest);
  // The extremes are also tied to their places in the grid: 0.32 belongs to 0.001/s at 1200 C, and
  // 0.67 to 0.5/s at 1000 C and to 5/s at 1200 C.
  EXPECT_EQ(0.32, a.at(C276, COMP_SS, 0, 6).getTemperature(2));
  EXPECT_EQ(0.67, longest);
  EXPECT_EQ(0.67, a.at(C276, COMP_SS, 4, 1).getTemperature(2));
  EXPECT_EQ(0.67, a.at(C276, COMP_SS, 6, 6).getTemperature(2));
  EXPECT_EQ("1875|12|7|6", str(a.at(C276, COMP_SS, 7, 6).getDatasetUniqueIdentifierStr()));
  // The labels confirm how the indices map to the tests. Orientation 4 is 1125 C, which breaks the
  // even 50 degree steps, so a temperature cannot be computed from its index.
  EXPECT_EQ("annealed, 20/s", a.phaseLabel(C276, COMP_SS, 7));
  EXPECT_EQ("annealed, 0.001/s", a.phaseLabel(C276, COMP_SS, 0));
  EXPECT_EQ("tested at $$1200C$$", a.orientationLabel(C276, COMP_SS, 7, 6));
  EXPECT_EQ("tested at $$1125C$$", a.orientationLabel(C276, COMP_SS, 0, 4));
}
