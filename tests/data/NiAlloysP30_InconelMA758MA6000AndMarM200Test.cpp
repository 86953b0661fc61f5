// Inconel MA 758, Inconel MA 6000, MAR-M200 and MAR-M246 (zDefineNiAlloysP30):
// their records, the separator before the cast alloys and the sets per
// property; MA 758's resistivity twins; MA 6000's moduli and the ratio and
// bulk modulus taken from them; fatigue metadata; and MA 6000's stress rupture
// in its two regions on their master curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

// These uids are the keys of the lookups below. They do not follow the order of the records: 3011
// is appended second, ahead of the separator, 1879 and 1880.
constexpr long MA758 = 1878, MA6000 = 3011, MARM200 = 1879, MARM246 = 1880;
// Property ids, the same numbers that open the pairs in expectSetsPerProperty. The pair {22, 15},
// for instance, is the RUPTURE data of MA 6000: thirteen curves at one temperature and two master
// curves.
constexpr int DLL = 0, RHO_E = 2, E = 3, SN = 6, MTE = 8, SIGMA = 10, G = 11, EN = 14, CTE = 16, NU = 19, RUPTURE = 22,
              RHO = 24, K = 27;

// Built at the first call and then shared by the tests as a const object, so no test can change
// what another one reads.
const Alloys& alloys() {
  static const Alloys a(30, 30);
  return a;
}

}  // namespace

// The last two numbers of a Row add up to the data sets of the material. For MA 6000 that is 33 +
// 1 = 34, the total that its list of sets per property must also reach, so a new data set changes
// both places.
TEST(NiAlloysP30, AppendsFourMaterialsAndASeparator) {
  Row ma758{
      MA758, "Inconel MA 758", {}, "", "Ni", "bal. Ni, 30 Cr, 1 Fe, 0.6 CC(Y2O3)CC, 0.5 Ti, 0.3 Al, 0.05 C (wt %)", 9,
      0};
  // Only the solidus is set here, and the liquidus keeps the default of Row. The value is in
  // kelvin: 1648.15 K is 1375 C.
  ma758.solidus = 1648.15;
  Row ma6000{MA6000,
             "Inconel MA 6000",
             {},
             "",
             "Ni",
             "bal. Ni, 15 Cr, 2 Mo, 4 W, 4.5 Al, 2.5 Ti, 2 Ta, 0.01 B, 0.15 Zr, 0.05 C, 1.1 CC(Y2O3)CC (wt %) 2.5 "
             "CC(Y2O3)CC (vol %)",
             33,
             1};
  ma6000.solidus = 1568.15;
  ma6000.liquidus = 1648.15;
  Row m200{
      MARM200, "MAR-M200",
      {},      "",
      "Ni",    "bal. Ni, 10 W, 10 Co, 8.8 Cr, 5.5 Al, 1.2 Ti, Ta 3.1, Hf 1.6, 0.6 Mo, 0.06 Zr, 0.15 C, <0.5 Fe (wt %)",
      22,      0};
  m200.solidus = 1588.15;
  m200.liquidus = 1643.15;
  Row m246{MARM246, "MAR-M246",
           {},      "",
           "Ni",    "bal. Ni, 10 Co, 10 W, 9 Cr, 5.5 Al, 2.5 Mo, 1.5 Ta, 1.5 Ti, 0.15 C, 0.015 B, 0.05 Zr (wt %)",
           6,       0};
  m246.solidus = 1588.15;
  m246.liquidus = 1618.15;
  expectRows(alloys(), 30, {ma758, ma6000, separator("Ni"), m200, m246});
  for (long uid : {MA758, MA6000, MARM200, MARM246}) expectOwnIdentifiers(alloys().byId(uid));
  expectSetsPerProperty(alloys().byId(MA6000),
                        {{3, 3}, {5, 1}, {6, 2}, {11, 3}, {13, 1}, {14, 2}, {19, 3}, {22, 15}, {24, 1}, {27, 3}}, 34);
  expectSetsPerProperty(alloys().byId(MARM200),
                        {{0, 1},
                         {1, 1},
                         {3, 1},
                         {5, 1},
                         {6, 3},
                         {8, 1},
                         {9, 1},
                         {11, 1},
                         {13, 1},
                         {14, 5},
                         {16, 1},
                         {19, 1},
                         {24, 1},
                         {25, 1},
                         {27, 1},
                         {29, 1}},
                        22);
}

TEST(NiAlloysP30, ExpansionRelationsAndTheResistivityTwins) {
  const Alloys& a = alloys();
  expectTwin(a.at(MA758, RHO_E, 0), a.at(MA758, SIGMA, 0), "oxide dispersion strengthened");
  // MA 6000 is left out because it has no expansion data: its sets per property start at 3, with
  // neither DLL nor MTE among them.
  for (long uid : {MA758, MARM200, MARM246}) {
    for (int p : {DLL, MTE}) EXPECT_EQ(293, a.at(uid, p, 0).getRefTemperatureK()) << uid << " " << p;
    // Density is a value at a temperature and not a change counted from one, so its reference
    // temperature is 0, whereas dL/L and the mean coefficient carry 293.
    EXPECT_EQ(0, a.at(uid, RHO, 0).getRefTemperatureK()) << uid;
    // The check of the mean coefficient that follows divides by T - 293, which holds only if dL/L
    // starts from zero at 293 K. It samples well away from that point, where the divisor is 307 K
    // or more.
    EXPECT_NEAR(0, valueAt(a.at(uid, DLL, 0), DLL, 293), 1e-7) << uid;
    // the mean coefficient is dL/L over (T - 293)
    for (double T : {600.0, 1000.0})
      EXPECT_NEAR(1, valueAt(a.at(uid, DLL, 0), DLL, T) / ((T - 293) * valueAt(a.at(uid, MTE, 0), MTE, T)), 3e-3)
          << uid << " " << T;
  }
  for (long uid : {MA758, MARM200}) EXPECT_EQ(0, a.at(uid, CTE, 0).getRefTemperatureK());
  const BlockOfData& density = a.at(MA6000, RHO, 0);
  EXPECT_TRUE(density.isSinglePointData());
  EXPECT_EQ("", str(density.note));
  EXPECT_EQ("", str(density.getReference()));
  EXPECT_EQ(1033.16, a.at(MA758, DLL, 0).getTemperature(1));
}

// Poisson's ratio and the bulk modulus follow E and G where they are
// calculated from them.
TEST(NiAlloysP30, RatioAndBulkModulusFollowTheModuli) {
  // The four slots cover all E, G, NU and K sets of these two alloys: three of each for MA 6000
  // and one of each for MAR-M200, which is looked up with orientation -1.
  const Alloys& a = alloys();
  const struct {
    long uid;
    int phase, orientation;
  } slots[] = {{MA6000, 0, 0}, {MA6000, 0, 1}, {MA6000, 1, 0}, {MARM200, 0, -1}};
  for (const auto& s : slots) {
    SCOPED_TRACE(testing::Message() << s.uid << " " << s.phase << " " << s.orientation);
    const BlockOfData &e = a.at(s.uid, E, s.phase, s.orientation), &g = a.at(s.uid, G, s.phase, s.orientation),
                      &nu = a.at(s.uid, NU, s.phase, s.orientation), &k = a.at(s.uid, K, s.phase, s.orientation);
    // A curve calculated from E and G can reach no further than its inputs, so the ratio and the
    // bulk modulus must end where G ends. That end is also the last temperature sampled below.
    EXPECT_EQ(g.getTemperature(1), nu.getTemperature(1));
    EXPECT_EQ(g.getTemperature(1), k.getTemperature(1));
    for (double T : {293.0, 700.0, g.getTemperature(1)}) {
      const double vE = valueAt(e, E, T), vG = valueAt(g, G, T);
      // For an isotropic solid nu = E / (2 G) - 1. With E = 200 and G = 77 this gives 0.299.
      EXPECT_NEAR(vE / (2 * vG) - 1, valueAt(nu, NU, T), 1e-3) << T;
      // This is K = E G / (3 (3 G - E)) written as a quotient, so the tolerance is relative. The
      // small difference 3 G - E makes K sensitive: with E = 200 and G = 77 it is 31 and K is
      // 165.6, and one unit more in E raises K by about 4 %.
      EXPECT_NEAR(1, valueAt(k, K, T) * 3 * (3 * vG - vE) / (vE * vG), 1e-3) << T;
    }
  }
}

TEST(NiAlloysP30, FatigueMetadata) {
  const Alloys& a = alloys();
  // In R and rate, 1e10 stands for a value that is not given, while 0 and -1 are real stress or
  // strain ratios.
  const struct {
    long uid;
    int property, phase, orientation;
    double R, rate;
    const char* version;
  } sets[] = {{MA6000, SN, 0, 0, 0, 1e10, "948"},     {MA6000, SN, 1, 0, 0, 1e10, "948"},
              {MA6000, EN, 0, 0, -1, 0.001, "948"},   {MA6000, EN, 0, 1, -1, 0.001, "948"},
              {MARM200, SN, 0, 0, -1, 1e10, "948"},   {MARM200, SN, 1, 0, 1e10, 1e10, "978"},
              {MARM200, SN, 1, 1, 1e10, 1e10, "978"}, {MARM200, EN, 0, 0, -1, 1e10, "948"},
              {MARM200, EN, 0, 1, -1, 1e10, "948"},   {MARM200, EN, 1, 0, -1, 1e10, "948"},
              {MARM200, EN, 1, 1, -1, 1e10, "948"},   {MARM200, EN, 1, 2, -1, 1e10, "978"}};
  for (const auto& s : sets) {
    SCOPED_TRACE(testing::Message() << s.uid << " " << s.property << " " << s.phase << " " << s.orientation);
    const BlockOfData& d = a.at(s.uid, s.property, s.phase, s.orientation);
    expectExtras(d, s.R, s.rate, 1.0);
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    const std::string label = a.orientationLabel(s.uid, s.property, s.phase, s.orientation);
    // The label must name R exactly when the set has one. Any limit between the real ratios and
    // the 1e10 placeholder would do; 1e9 lets 0 and -1 through and stops 1e10.
    EXPECT_EQ(s.R < 1e9, label.find("R = ") != std::string::npos);
    expectNoteEndsWithLabelKind(label, str(d.note));
    expectZonesMeet(d, s.property, 1e-4);
  }
  // the plastic part of MAR-M200's strain range stays under the total
  for (double n : {190.0, 1000.0, 15400.0})
    EXPECT_LT(valueAt(a.at(MARM200, EN, 0, 1), EN, n), valueAt(a.at(MARM200, EN, 0, 0), EN, n));
  // For fatigue sets the reference temperature holds the test temperature, here 70 F or about
  // 294.3 K.
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(70), a.at(MARM200, EN, 1, 2).getRefTemperatureK());
  // getTemperature returns limits along the x axis of a curve, which for fatigue data is cycles,
  // so 1e10 is a life here and not the mark of an absent value.
  EXPECT_EQ(1e10, a.at(MARM200, EN, 1, 2).getTemperature(2));
}

// Region I of the rupture curves lies on the master curve of region I, region
// II on that of region II; the curves run on without a step where the region
// changes.
TEST(NiAlloysP30, RuptureInTwoRegionsOnTheirMasterCurves) {
  const Alloys& a = alloys();
  const struct {
    int orientation;
    const char* label;
    ElementTest::Lmp lmp;
    double first, last;
  } masters[] = {{13, "Master curve (LMP) (region I)", {23, 973, 1366, 8}, 22.95, 32.85},
                 {14, "Master curve (LMP) (region II)", {39, 1023, 1422, 7}, 43.5, 59.27}};
  for (const auto& m : masters) {
    const BlockOfData& d = a.at(MA6000, RUPTURE, 0, m.orientation);
    EXPECT_EQ(m.label, a.orientationLabel(MA6000, RUPTURE, 0, m.orientation));
    EXPECT_EQ(6, (int)d.getEquationType());
    // A master curve joins many test temperatures and so has none of its own; the curves at one
    // temperature keep theirs in this field.
    EXPECT_EQ(0, d.getRefTemperatureK());
    EXPECT_EQ(m.lmp.c, d.getLMP_Constant());
    EXPECT_EQ(m.lmp.minT, d.getLMP_MinT());
    EXPECT_EQ(m.lmp.maxT, d.getLMP_MaxT());
    EXPECT_EQ(m.lmp.spread, d.getLMP_info().getPercentSpread());
    EXPECT_EQ(m.first, d.getTemperature(0));
    EXPECT_EQ(m.last, d.getTemperature(1));
  }
  const BlockOfData &regionI = a.at(MA6000, RUPTURE, 0, 13), &regionII = a.at(MA6000, RUPTURE, 0, 14);
  // The position in this table is the orientation of the curve in the data, so the rows must stay
  // in the order of the sets, Celsius and Fahrenheit tests mixed.
  const struct {
    double T;
    int regions;  // 1: region I only, 2: both, 3: region II only
  } curves[] = {{TempConversion::convertCtoK(700), 1},  {TempConversion::convertCtoK(750), 2},
                {TempConversion::convertFtoK(1400), 1}, {TempConversion::convertCtoK(800), 1},
                {TempConversion::convertFtoK(1500), 1}, {TempConversion::convertFtoK(1600), 1},
                {TempConversion::convertCtoK(900), 2},  {TempConversion::convertCtoK(950), 2},
                {TempConversion::convertFtoK(1800), 2}, {TempConversion::convertCtoK(1000), 2},
                {TempConversion::convertFtoK(2000), 2}, {TempConversion::convertCtoK(1100), 3},
                {TempConversion::convertFtoK(2100), 3}};
  for (int o = 0; o < 13; ++o) {
    SCOPED_TRACE(testing::Message() << "orientation " << o);
    const BlockOfData& d = a.at(MA6000, RUPTURE, 0, o);
    EXPECT_DOUBLE_EQ(curves[o].T, d.getRefTemperatureK());
    EXPECT_EQ(curves[o].regions == 2 ? 2 : 1, d.getNumOfEqu());
    if (o == 1) continue;  // the quoted 750 C curve
    const double first = d.getTemperature(0), last = d.getTemperature(d.getNumOfEqu());
    // The time at which the region changes. A curve within one region gets it at its end (region
    // I) or its start (region II), so that one list of sample times serves all three cases.
    const double change = curves[o].regions == 2 ? d.getTemperature(1) : curves[o].regions == 1 ? last : first;
    // The square roots are midpoints on a log time scale: between 10 h and 1000 h the sample is
    // 100 h. For a curve in one region some of the samples coincide.
    for (double t : {first, std::sqrt(first * change), change, std::sqrt(change * last), last}) {
      const bool inI = t < change || (t == change && curves[o].regions == 1);
      const BlockOfData& m = inI ? regionI : regionII;
      // For a curve of region II alone change equals first, so nothing but a rounded square root
      // could fall below it, and that must not be compared with region I.
      if (curves[o].regions == 3 && t < change) continue;
      // Converts the time in hours at the temperature of this curve into the x value of the master
      // curve.
      const double lmp = curves[o].T * (m.getLMP_Constant() + std::log10(t)) / 1000;
      EXPECT_NEAR(1, valueAt(d, RUPTURE, t) / valueAt(m, RUPTURE, lmp), 0.06) << t << " h";
    }
    if (curves[o].regions == 2) {
      // The two times lie a billionth to either side of the change, so each is evaluated with a
      // different equation.
      EXPECT_NEAR(valueAt(d, RUPTURE, change * (1 - 1e-9)), valueAt(d, RUPTURE, change * (1 + 1e-9)), 1e-3);
    }
  }
  // Orientation 2 is the 1400 F row of the table above, which is the same temperature as 760 C.
  EXPECT_EQ("tested at $$760C$$", a.orientationLabel(MA6000, RUPTURE, 0, 2));
}
