// The gear, bearing, chromium and heat-resisting steels of zDefineFeAlloysP062
// onwards: per class the records it appends (order, identity, separators and
// the number of data sets of each), and the edge cases that catch
// transcription faults (derived sets that must follow their source term by
// term, converted temperatures, metadata, knees of fatigue curves).
#include <gtest/gtest.h>

#include <cmath>

#include "data/FeAlloysTestSupport.h"
#include "model/Orientation.h"

using namespace FeAlloysTest;

namespace {

struct Row {
  long uid;  // -1: a separator
  const char* name;
  std::vector<Designation> designations;
  const char* otherNames;
  const char* composition;
  int curves, singles;
  double solidus, liquidus;
};

const Row SEPARATOR = {-1, "-----", {}, "", "", 0, 0, 0, 0};

/// Expects the rows' records in order from `steels`, and the index to
/// advance by their number when the class is loaded alone.
void expectRows(const Steels& steels, int part, const std::vector<Row>& rows) {
  ASSERT_EQ(rows.size(), (size_t)steels.records());
  for (int i = 0; i < steels.records(); ++i) {
    const Row& r = rows[i];
    const Material& rec = steels.record(i);
    SCOPED_TRACE(r.name);
    expectIdentity(rec, r.uid, r.name, r.otherNames, r.composition);
    expectDesignations(rec, r.designations);
    EXPECT_EQ(r.solidus, rec.getTsol());
    EXPECT_EQ(r.liquidus, rec.getTliq());
    const SetCounts n = countSets(rec);
    EXPECT_EQ(r.curves, n.curves);
    EXPECT_EQ(r.singles, n.singles);
  }
  expectAppends({part, (long)rows.size(), rows[0].uid}, 40, 100);
}

/// The coefficients of a polynomial text, x^0 first.
std::vector<double> coefficients(const BlockOfData& d, int segment) {
  std::vector<double> c;
  const FXString& text = d.getEquation(segment);
  // Five points determine a polynomial of degree four or less exactly.
  double v[5];
  for (int i = 0; i < 5; ++i) v[i] = DataTest::polynomialValue(text, i);
  // Newton forward differences at 0, 1, 2, 3, 4 to power coefficients.
  double d1[4], d2[3], d3[2], d4 = 0;
  for (int i = 0; i < 4; ++i) d1[i] = v[i + 1] - v[i];
  for (int i = 0; i < 3; ++i) d2[i] = d1[i + 1] - d1[i];
  for (int i = 0; i < 2; ++i) d3[i] = d2[i + 1] - d2[i];
  d4 = d3[1] - d3[0];
  c = {v[0], d1[0], d2[0] / 2, d3[0] / 6, d4 / 24};
  return c;
}

// ---- zDefineFeAlloysP062: AF1410 and the Ferrium C61, C64 and M54 steels ----

const Steels& ferrium() {
  static const Steels s(62, 62, 3000, 4);
  return s;
}

const long AF1410 = 6120, C61 = 1215, C64 = 1216, M54 = 1217;

}  // namespace

TEST(FeAlloysP062, AppendsItsRecordsInOrder) {
  expectRows(ferrium(), 62,
             {{AF1410, "AF1410", {{7, "6527"}}, "MMS-214 LCM05-1421",
               "bal. Fe, 14 Co, 10 Ni, 2 Cr, 1 Mo, 0.15 C, 0.1 Mn, 0.1 Si (wt %)", 47, 1, 1623.15, 1693.15},
              {C61, "Ferrium C61 (AMS 6517)", {{0, "K93061"}}, "",
               "bal. Fe, 18 Co, 9.5 Ni, 3.5 Cr, 1.1 Mo, 0.15 C, 0.08 V (wt %)", 13, 0, 0, 0},
              {C64, "Ferrium C64 (AMS 6509)", {{0, "K92731"}, {7, "6509"}}, "",
               "bal. Fe, 16.3 Co, 7.5 Ni, 3.5 Cr, 1.75 Mo, 0.2 W, 0.11 C, 0.02 V (wt %)", 10, 0, 0, 0},
              {M54, "Ferrium M54 (AMS 6516)", {}, "", "bal. Fe, 10 Ni, 7 Co, 2 Mo, 1.3 W, 1 Cr, 0.3 C, 0.1 V (wt %)",
               9, 7, 0, 0}});
  ferrium().expectVersionCounts(87, {{"958", 8}, {"952", 8}});
}

// Shear and bulk modulus follow E / 2.54 and E / 1.38 term by term, the
// average the mean of the two directions; Poisson's ratio is 0.27 throughout.
TEST(FeAlloysP062, AF1410ElasticConstantsFollowTheirRelations) {
  const Steels& s = ferrium();
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const std::vector<double> e = coefficients(s.at(AF1410, 3, 0, o), 0);
    const std::vector<double> g = coefficients(s.at(AF1410, 11, 0, o), 0);
    const std::vector<double> k = coefficients(s.at(AF1410, 27, 0, o), 0);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(g[i], e[i] / 2.54, 1e-8 * std::fabs(e[i]) + 1e-14) << i;
      EXPECT_NEAR(k[i], e[i] / 1.38, 1e-8 * std::fabs(e[i]) + 1e-14) << i;
    }
    EXPECT_DOUBLE_EQ(0.27, valueAt(s.at(AF1410, 19, 0, o), 19, 500));
    EXPECT_EQ(str(s.at(AF1410, 3, 0, o).note), str(s.at(AF1410, 27, 0, o).note));
    EXPECT_EQ(str(s.at(AF1410, 3, 0, o).getComposition()), str(s.at(AF1410, 5, 0, 0).getComposition()));
  }
  for (double T : {293.0, 500.0, 700.0})
    EXPECT_NEAR(valueAt(s.at(AF1410, 3, 0, 2), 3, T),
                (valueAt(s.at(AF1410, 3, 0, 0), 3, T) + valueAt(s.at(AF1410, 3, 0, 1), 3, T)) / 2, 1e-5);
  EXPECT_DOUBLE_EQ(7.86, valueAt(s.at(AF1410, 24, 0), 24, 293.15));
  EXPECT_EQ("estimated value", str(s.at(AF1410, 24, 0).note));
  EXPECT_EQ("", str(s.at(AF1410, 24, 0).getReference()));
}

// The 28 flow curves: phase = strain rate (extra value), orientation = test
// temperature (reference temperature, converted from deg C), one lot and note.
TEST(FeAlloysP062, AF1410CompressionCurvesCarryRateAndTemperature) {
  const Steels& s = ferrium();
  const double rates[] = {0.001, 0.01, 0.1, 1};
  const std::string note = str(s.at(AF1410, 12, 0, 0).note);
  const std::string lot = str(s.at(AF1410, 12, 0, 0).getComposition());
  EXPECT_EQ(lot, "bal. Fe, 0.18 C, 13.74 Co, 10.44 Ni, 2 Cr, 1.02 Mo, 0.01 Mn, 0.03 Si, 0.015 Al, 0.013 Ti, 0.002 P, 0.0015 S (wt %)");
  for (int p = 0; p < 4; ++p)
    for (int o = 0; o < 7; ++o) {
      SCOPED_TRACE(testing::Message() << p << " " << o);
      const BlockOfData& d = s.at(AF1410, 12, p, o);
      EXPECT_EQ(2, d.getNumOfEqu());
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_DOUBLE_EQ(850 + 50 * o + 273.15, d.getRefTemperatureK());
      EXPECT_EQ(rates[p], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(note, str(d.note));
      EXPECT_EQ(lot, str(d.getComposition()));
      // flow stress falls with temperature and rises with strain rate
      if (o > 0) {
        EXPECT_LT(valueAt(d, 12, 0.5), valueAt(s.at(AF1410, 12, p, o - 1), 12, 0.5));
      }
      if (p > 0) {
        EXPECT_GT(valueAt(d, 12, 0.5), valueAt(s.at(AF1410, 12, p - 1, o), 12, 0.5));
      }
    }
  EXPECT_EQ(0.87, s.at(AF1410, 12, 3, 4).getTemperature(2));
  EXPECT_EQ(0.006, s.at(AF1410, 12, 0, 1).getTemperature(1));
  const BlockOfData& en = s.at(AF1410, 14, 0, 0);
  EXPECT_NEAR(0.0197, valueAt(en, 14, 100), 2e-4);
  EXPECT_NEAR(0.0062, valueAt(en, 14, 10000), 1e-4);
  EXPECT_NEAR(0.0039, valueAt(en, 14, 1e7), 1e-4);
  expectExtras(en, -1, 1e10, 1);
  EXPECT_DOUBLE_EQ(293.15, en.getRefTemperatureK());
}

// Gear-tooth bending fatigue: the falling line meets the fatigue limit at the
// knee breakpoint; the limits are the article's.
TEST(FeAlloysP062, GearFatigueCurvesMeetTheirLimitAtTheKnee) {
  const Steels& s = ferrium();
  const struct {
    long uid;
    int orientation;
    double limit, refT;
  } cases[] = {{C61, 1, 1865.7, 293.15}, {C61, 2, 1622.64, 293.15}, {C61, 3, 1580.3, 403.15},
               {C61, 4, 1049.07, 403.15}, {C64, 1, 1851.3, 293.15}, {C64, 2, 1598.1, 293.15},
               {C64, 3, 1464.2, 403.15},  {C64, 4, 1272.82, 403.15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.uid << " " << c.orientation);
    const BlockOfData& d = s.at(c.uid, 6, 1, c.orientation);
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_NEAR(c.limit, valueAt(d, 6, 5e6), 0.01);
    EXPECT_NEAR(valueAt(d, 6, d.getTemperature(1) * (1 - 1e-12)), valueAt(d, 6, d.getTemperature(1) * (1 + 1e-9)),
                1e-5 * c.limit);
    EXPECT_GT(valueAt(d, 6, d.getTemperature(0)), c.limit);
    EXPECT_DOUBLE_EQ(c.refT, d.getRefTemperatureK());
    expectExtras(d, 0.05, 1e10, 1);
    EXPECT_EQ("958", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(s.phaseLabel(c.uid, 6, 1), "single tooth bending fatigue");
  }
  // the shot-peened set passes R, no e-N rate and Kt = 1 explicitly
  expectExtras(s.at(C61, 6, 0, 0), 0.1, 1e10, 1);
  // the NASA curve of C64 steps by 0.2 MPa at its knee
  const BlockOfData& nasa = s.at(C64, 6, 1, 0);
  EXPECT_NEAR(0.2, valueAt(nasa, 6, 1098682) - valueAt(nasa, 6, 1098682.001), 1e-3);
  EXPECT_EQ(1, s.at(C64, 6, 0, 0).getNumOfEqu());
  expectExtras(s.at(C64, 6, 0, 0), -1, 1e10, 1);
}

// The Ferrium expansion sets: reference temperature 293 K for dL/L and MTE,
// densities of 7.98 g/cm^3 at 293 K, and the ends of their ranges.
TEST(FeAlloysP062, FerriumExpansionAndDensity) {
  const Steels& s = ferrium();
  for (long uid : {C61, C64, M54}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(293.0, s.at(uid, 0, 0).getRefTemperatureK());
    EXPECT_EQ(293.0, s.at(uid, 8, 0).getRefTemperatureK());
    EXPECT_EQ(0.0, s.at(uid, 16, 0).getRefTemperatureK());
    EXPECT_EQ(0.0, s.at(uid, 24, 0).getRefTemperatureK());
    // 7.98 g/cm^3 over (1 + dL/L)^3 of the stored dL/L, a few 1e-6 off zero at 293 K
    EXPECT_NEAR(7.98, valueAt(s.at(uid, 24, 0), 24, 293), 1e-4);
    EXPECT_EQ(uid == M54 ? 813.16 : 811.0, s.at(uid, 0, 0).getTemperature(1));
    EXPECT_NEAR(0.0, valueAt(s.at(uid, 0, 0), 0, 293), 3e-6);
  }
  EXPECT_EQ(866.0, s.at(M54, 1, 0).getTemperature(1));
  EXPECT_EQ("952", str(s.at(M54, 1, 0).getAddEditHistoryVersionStr()));
  // C64's CTE says it comes from the MTE, M54's only that it is interpolated
  EXPECT_NE(str(s.at(C64, 16, 0).note), str(s.at(M54, 16, 0).note));
  EXPECT_EQ(str(s.at(C64, 0, 0).note), str(s.at(C64, 16, 0).note));
  // M54's Poisson's ratio and bulk modulus are computed from E and G
  EXPECT_NEAR(191.7 / (2 * 73.78) - 1, valueAt(s.at(M54, 19, 0), 19, 293.15), 0.001);
  EXPECT_NEAR(191.7 * 73.78 / (3 * (3 * 73.78 - 191.7)), valueAt(s.at(M54, 27, 0), 27, 293.15), 0.1);
  // the environment is the phase, the coating the orientation, under both phases alike
  for (int o = 0; o < 2; ++o) EXPECT_EQ(s.orientationLabel(M54, 6, 0, o), s.orientationLabel(M54, 6, 1, o));
  EXPECT_EQ("in NaCl", s.phaseLabel(M54, 6, 1));
}
