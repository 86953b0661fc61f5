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

// Checks the records that classes 62 to 69 append, one class at a time and finally all eight
// loaded together. For each class a function loads it once into a constant static object, a table
// test fixes order, identity and set counts through expectRows, and further tests fetch sets by
// unique ID, property, phase and orientation to compare values, metadata and relations between
// sets. The tests only read these objects, so they can run in any order. Tests of classes 66 and
// 67 also read class 65, whose creep curves some of their grades repeat.
struct Row {
  long uid;  // -1: a separator
  const char* name;
  std::vector<Designation> designations;
  const char* otherNames;
  const char* composition;
  // Compared with what countSets finds in the record. Summed over a table they give the total
  // handed to expectVersionCounts, 79 + 8 = 87 for class 62, so a new data set means changing both
  // places.
  int curves, singles;
  // Compared with EXPECT_EQ, without tolerance, so a value such as 1623.15 must be written exactly
  // as the record holds it. 0 is expected of records without the value.
  double solidus, liquidus;
};

// A separator passes through the same identity, designation and count checks as a material, so it
// needs its own row at its own position. Only the table of class 63 has one.
const Row SEPARATOR = {-1, "-----", {}, "", "", 0, 0, 0, 0};

/// Expects the rows' records in order from `steels`, and the index to
/// advance by their number when the class is loaded alone.
void expectRows(const Steels& steels, int part, const std::vector<Row>& rows) {
  // The size check keeps rows[i] in range below. ASSERT_EQ returns from this function only, so the
  // calling test still goes on to its next statement. The table must not be empty, because
  // rows[0].uid is read at the end.
  ASSERT_EQ(rows.size(), (size_t)steels.records());
  for (int i = 0; i < steels.records(); ++i) {
    const Row& r = rows[i];
    const Material& rec = steels.record(i);
    // Adds the row's name to the failures of this pass, which otherwise would not say which record
    // they belong to.
    SCOPED_TRACE(r.name);
    expectIdentity(rec, r.uid, r.name, r.otherNames, r.composition);
    expectDesignations(rec, r.designations);
    EXPECT_EQ(r.solidus, rec.getTsol());
    EXPECT_EQ(r.liquidus, rec.getTliq());
    const SetCounts n = countSets(rec);
    EXPECT_EQ(r.curves, n.curves);
    EXPECT_EQ(r.singles, n.singles);
  }
  // Describes the class by its number, its count of entries and the unique ID of its first one.
  // Separators count as entries: class 63 passes 7 although it has six materials. The first row
  // must therefore be a real record.
  expectAppends({part, (long)rows.size(), rows[0].uid}, 40, 100);
}

/// The coefficients of a polynomial text, x^0 first.
std::vector<double> coefficients(const BlockOfData& d, int segment) {
  std::vector<double> c;
  const FXString& text = d.getEquation(segment);
  // Five points determine a polynomial of degree four or less exactly.
  double v[5];
  // Sampling at the whole numbers 0 to 4 gives steps of one, so the differences below need no
  // division by a step width.
  for (int i = 0; i < 5; ++i) v[i] = DataTest::polynomialValue(text, i);
  // Newton forward differences at 0, 1, 2, 3, 4 to power coefficients.
  double d1[4], d2[3], d3[2], d4 = 0;
  for (int i = 0; i < 4; ++i) d1[i] = v[i + 1] - v[i];
  for (int i = 0; i < 3; ++i) d2[i] = d1[i + 1] - d1[i];
  for (int i = 0; i < 2; ++i) d3[i] = d2[i + 1] - d2[i];
  d4 = d3[1] - d3[0];
  // Entry n is the n-th forward difference at 0 divided by n!. For 2x + 3 the values 3, 5, 7, 9,
  // 11 have first differences of 2 and no higher ones, which gives {3, 2, 0, 0, 0}. Every entry is
  // linear in the five values, so a curve divided by 2.54 has its entries divided by 2.54 as well;
  // the modulus test below rests on that.
  c = {v[0], d1[0], d2[0] / 2, d3[0] / 6, d4 / 24};
  return c;
}

// ---- zDefineFeAlloysP062: AF1410 and the Ferrium C61, C64 and M54 steels ----

const Steels& ferrium() {
  // Constructed on the first call and kept to the end of the program, so the tests of this class
  // share one load. The last argument equals the number of rows in the class's table, separators
  // included. The functions for the other classes work the same way.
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
  // The 87 is 79 curves plus 8 single values from the table. The eight "958" sets are the
  // gear-tooth curves at R = 0.05, four each of C61 and C64, whose version is read again in the
  // fatigue test.
  ferrium().expectVersionCounts(87, {{"958", 8}, {"952", 8}});
}

// Shear and bulk modulus follow E / 2.54 and E / 1.38 term by term, the
// average the mean of the two directions; Poisson's ratio is 0.27 throughout.
TEST(FeAlloysP062, AF1410ElasticConstantsFollowTheirRelations) {
  // Both divisors come from Poisson's ratio of 0.27: G = E / (2 x 1.27) = E / 2.54 and K = E / (3
  // x (1 - 0.54)) = E / 1.38. A change of the ratio changes both. Property 3 is E, 11 is G, 27 is
  // K and 19 is the ratio itself.
  const Steels& s = ferrium();
  // Orientations 0 and 1 are the two directions and 2 is their average, which is compared with the
  // mean of the others after the loop.
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const std::vector<double> e = coefficients(s.at(AF1410, 3, 0, o), 0);
    const std::vector<double> g = coefficients(s.at(AF1410, 11, 0, o), 0);
    const std::vector<double> k = coefficients(s.at(AF1410, 27, 0, o), 0);
    // Comparing term by term shows a wrong digit in a single term, which values at a few
    // temperatures might hide. The added 1e-14 keeps the tolerance above zero where a term of E is
    // zero.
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
  // Indexed by phase: every curve of phase p must return rates[p] as its extra value, so the order
  // here is the order of the phases.
  const double rates[] = {0.001, 0.01, 0.1, 1};
  const std::string note = str(s.at(AF1410, 12, 0, 0).note);
  const std::string lot = str(s.at(AF1410, 12, 0, 0).getComposition());
  EXPECT_EQ(lot, "bal. Fe, 0.18 C, 13.74 Co, 10.44 Ni, 2 Cr, 1.02 Mo, 0.01 Mn, 0.03 Si, 0.015 Al, 0.013 Ti, 0.002 P, 0.0015 S (wt %)");
  for (int p = 0; p < 4; ++p)
    for (int o = 0; o < 7; ++o) {
      SCOPED_TRACE(testing::Message() << p << " " << o);
      const BlockOfData& d = s.at(AF1410, 12, p, o);
      EXPECT_EQ(2, d.getNumOfEqu());
      // getTemperature returns a breakpoint of the x axis, whatever quantity that is; for property
      // 12 it is strain. Two equations have the breakpoints 0, 1 and 2, so the 0.87 read after the
      // loop is the end of a curve and the 0.006 is a joint.
      EXPECT_EQ(0.0, d.getTemperature(0));
      // The seven orientations step by 50 deg C from 850 to 1150, which is 1123.15 K to 1423.15 K.
      EXPECT_DOUBLE_EQ(850 + 50 * o + 273.15, d.getRefTemperatureK());
      EXPECT_EQ(rates[p], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(note, str(d.note));
      EXPECT_EQ(lot, str(d.getComposition()));
      // flow stress falls with temperature and rises with strain rate
      if (o > 0) {
        // Neighbouring curves are compared at a strain of 0.5. This shows two exchanged equations
        // even where the temperature and rate stored beside them are right.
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
  // The three values are the stress ratio R, the rate and the notch factor Kt, in that order. 1e10
  // stands for no rate.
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
    // Breakpoint 1 is the knee only if there are two equations, so a curve with another number of
    // segments ends the test here before the knee is read.
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_NEAR(c.limit, valueAt(d, 6, 5e6), 0.01);
    // The offsets are relative because the x axis is in cycles and a fixed step would mean
    // something different at each knee. The two segments must agree to 1e-5 of the limit, which is
    // about 0.019 MPa for the limit of 1865.7.
    EXPECT_NEAR(valueAt(d, 6, d.getTemperature(1) * (1 - 1e-12)), valueAt(d, 6, d.getTemperature(1) * (1 + 1e-9)),
                1e-5 * c.limit);
    // The first breakpoint must lie above the limit; together with the check at the knee this
    // shows that the first segment comes down to the limit.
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
  // Read just before and just after the joint, the value drops by 0.2. This curve therefore stands
  // outside the table above, whose continuity tolerance it would not meet.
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
    // dL/L and MTE are measured from a base temperature, so they must carry 293. CTE is a local
    // slope and density an absolute value; neither has a base, and their reference temperature
    // stays 0.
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

// ---- zDefineFeAlloysP063: Ferrium S53 to AL-6XN ----

namespace {

const Steels& duplexAndAustenitic() {
  static const Steels s(63, 63, 3100, 7);
  return s;
}

const long S53 = 1218, P800 = 17513, D255 = 1219, ATI332 = 8961, ATI334 = 8962, AL6XN = 1220;

}  // namespace

TEST(FeAlloysP063, AppendsItsRecordsInOrder) {
  expectRows(duplexAndAustenitic(), 63,
             {{S53, "Ferrium S53", {{0, "S10500"}}, "",
               "bal. Fe, (13.5-14.5) Co, (9.5-10.5) Cr, (5.2-5.8) Ni, (1.8-2.2) Mo, (0.8-1.2) W, (0.25-0.35) V, (0.19-0.23) C, 0.015 Ti max, 0.01 Al max, 0.1 Mn max, 0.1 Si max, 0.008 P max, 0.006 S max (wt %)",
               9, 4, 0, 0},
              {P800, "Boehler P800", {}, "", "bal. Fe, (16.8-17.3) Co, 0.03 C max, (1.1-1.3) Si, (0.7-1.3) Mn, (1.3-1.5) Cr, (0.1-0.3) V (wt %)",
               6, 1, 0, 1724},
              SEPARATOR,
              {D255, "255", {{0, "S32520 / S32550"}, {1, "1.4507"}, {2, "X2CrNiMoCuN25-6-3"}, {4, "A240 / A479 / A276M"}},
               "duplex ferralium 255 2507Cu UR52N+",
               "bal. Fe, (24-27) Cr, (4.5-6.5) Ni, (3-4) Mo, 1.5 Mn max, 1 Si max, (0.1-0.3) N, 0.04 C, 0.04 S, (1-2.5) Cu (wt %)",
               13, 0, 0, 0},
              {ATI332, "ATI 332Mo", {{0, "S35125"}, {4, "A240"}}, "austenitic",
               "bal. Fe, 34.5 Ni, 21 Cr, 2.4 Mo, 1.1 Mn, 0.4 Si, 0.4 Nb, 0.04 C, 0.04 N (wt %)", 8, 1, 0, 0},
              {ATI334, "ATI 334Mo", {{0, "S33425"}, {4, "A240 / A480"}}, "austenitic",
               "bal. Fe, (21-23) Cr, (20-23) Ni, (2-3) Mo, (0.15-0.6) Al, (0.15-0.6) Ti, 1.5 Mn max, 1 Si max, 0.08 C max, 0.045 P max, 0.02 S max (wt %)",
               8, 1, 0, 0},
              {AL6XN, "AL-6XN",
               {{0, "N08367"}, {1, "1.4529"}, {3, "SUS 836L"}, {2, "X1NiCrMoCuN25-20-7"},
                {4, "A240 / A479 / A194 / A358 / A409 / A813 / A814 / A269 / A270 / A249 / A688 / A182 / A351 / A743 / A744 / B366 / B564 / B462 / B472 / B675 / B676 / B688 / B690 / B691 / B804 / B834"}},
               "super austenitic SA240 SB688 SB691 SA358 SA409 SB675 SA813 SA814 SA312 SA249 SA688 SB676 SB690 SB462 SB366 SB564 SB804 SA351",
               "bal. Fe, (23.5-25.5) Ni, (20-22) Cr, (6-7) Mo, 1 Si max, 2 Mn max, (0.18-0.25) N, 0.75 Cu max, 0.03 C max, 0.03 S max, 0.04 P max (wt %)",
               36, 5, 0, 0}});
  // The 92 is 80 curves plus 12 single values. The separator contributes nothing to it, as the
  // next line confirms.
  duplexAndAustenitic().expectVersionCounts(92, {{"988", 7}});
  EXPECT_EQ(0, DataTest::countDataSets(duplexAndAustenitic().record(2)));  // the separator
}

// The resistivity loops: the conductivity set holds the resistivity text and
// evaluates to its reciprocal; the P800 solid set precedes the liquid one.
TEST(FeAlloysP063, ConductivityIsTheReciprocalOfTheResistivity) {
  const Steels& s = duplexAndAustenitic();
  expectTwin(s.at(D255, 2, 0), s.at(D255, 10, 0), "");
  expectTwin(s.at(P800, 2, 0), s.at(P800, 10, 0), "");
  // Phase 0 is the solid and phase 1 the liquid. Each has its own pair of resistivity and
  // conductivity, so both pairs have to be compared.
  expectTwin(s.at(P800, 2, 1), s.at(P800, 10, 1), "");
  expectTwin(s.at(AL6XN, 2, 0), s.at(AL6XN, 10, 0), "");
  EXPECT_NEAR(1.2202e6, valueAt(s.at(D255, 10, 0), 10, 293), 100);
  EXPECT_NEAR(8.2447e5, valueAt(s.at(P800, 10, 0), 10, 1293), 100);
  EXPECT_NEAR(1.2901e-6, valueAt(s.at(P800, 2, 1), 2, 1747), 1e-10);
  EXPECT_EQ(1734.16, s.at(P800, 2, 0).getTemperature(1));
  EXPECT_EQ(1724.16, s.at(P800, 25, 0).getTemperature(1));
  // The liquid set starts at 1747, the same temperature at which the liquid resistivity is read
  // above.
  EXPECT_EQ(1747.0, s.at(P800, 25, 1).getTemperature(0));
  // AL-6XN's resistivity is 0.89 uohm-m, as for any 6Mo superaustenitic
  // stainless; a hundredth of it would be the resistivity of copper.
  EXPECT_DOUBLE_EQ(8.9e-7, valueAt(s.at(AL6XN, 2, 0), 2, 293.15));
  // This is the reciprocal of the line before: 1 / 8.9e-7 = 1123595.5, written as 1.1236e6 and
  // accepted within 100.
  EXPECT_NEAR(1.1236e6, valueAt(s.at(AL6XN, 10, 0), 10, 293.15), 100);
}

// Converted test temperatures, strain rates and tested lots of the
// stress-strain curves; S-N curves read ln N.
TEST(FeAlloysP063, StressStrainAndFatigueMetadata) {
  const Steels& s = duplexAndAustenitic();
  // 400, 500 and 600 deg C in kelvins, indexed by orientation.
  const double tension[] = {673.15, 773.15, 873.15};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = s.at(AL6XN, 4, 0, o);
    EXPECT_DOUBLE_EQ(tension[o], d.getRefTemperatureK());
    EXPECT_EQ(0.002, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("bal. Fe, 24 Ni, 21.6 Cr, 6.1 Mo, 0.36 Si, 0.23 Mn, 0.21 N, 0.1 Cu, 0.016 C (wt %)", str(d.getComposition()));
  }
  // The rows cover the first and last curves at each strain rate: orientations 0 and 8 at 0.001, 9
  // and 16 at 3500, 17 and 20 at 8300. The temperature starts again at 77 K when the rate changes,
  // so a curve inserted in the middle shifts the later rows.
  const struct {
    int orientation;
    double refT, rate, end;
  } compression[] = {{0, 77, 0.001, 0.45},   {1, 293.15, 0.001, 0.55}, {8, 1000, 0.001, 0.55}, {9, 77, 3500, 0.34},
                     {10, 293.15, 3500, 0.35}, {16, 1000, 3500, 0.35},  {17, 77, 8300, 0.35},  {20, 1000, 8300, 0.35}};
  for (const auto& c : compression) {
    SCOPED_TRACE(c.orientation);
    const BlockOfData& d = s.at(AL6XN, 12, 0, c.orientation);
    EXPECT_DOUBLE_EQ(c.refT, d.getRefTemperatureK());
    EXPECT_EQ(c.rate, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(c.end, d.getTemperature(1));
    EXPECT_EQ("bal. Fe, 23.84 Ni, 20.56 Cr, 6.21 Mo, 0.41 Mn, 0.36 Si, 0.213 N, 0.2 Cu, 0.024 C (wt %)", str(d.getComposition()));
  }
  // Twenty-one curves fill orientations 0 to 20, so the last row of the table above is also the
  // last curve.
  EXPECT_EQ(21, countSets(s.byId(AL6XN), 12).curves);
  // colder and faster is stronger
  EXPECT_GT(valueAt(s.at(AL6XN, 12, 0, 0), 12, 0.2), valueAt(s.at(AL6XN, 12, 0, 1), 12, 0.2));
  // Orientations 1 and 10 are both at 293.15 K, at rates of 0.001 and 3500, so only the rate
  // differs. The line before compares orientations 0 and 1, which have the same rate at 77 K and
  // 293.15 K.
  EXPECT_GT(valueAt(s.at(AL6XN, 12, 0, 10), 12, 0.02), valueAt(s.at(AL6XN, 12, 0, 1), 12, 0.02));
  const BlockOfData& sn = s.at(ATI334, 6, 0, 0);
  EXPECT_NEAR(424.66, valueAt(sn, 6, 2650), 0.01);
  // 5e6 and 9e6 cycles give the same stress, so the curve is level there; at 2650 cycles it is
  // still about twice as high, 424.66.
  EXPECT_NEAR(213.397, valueAt(sn, 6, 5e6), 0.001);
  EXPECT_NEAR(213.397493, valueAt(sn, 6, 9e6), 1e-6);
  expectExtras(s.at(S53, 6, 1, 0), -0.33, 1e10, 1);
  EXPECT_DOUBLE_EQ(293.15, s.at(S53, 6, 1, 0).getRefTemperatureK());
  EXPECT_EQ(5.0, s.at(AL6XN, 29, 0).getTemperature(0));
}

TEST(FeAlloysP063, SingleValuesAndPhaseSlots) {
  const Steels& s = duplexAndAustenitic();
  EXPECT_NEAR(204.092, valueAt(s.at(S53, 3, 0), 3, 293.15), 1e-9);
  for (int p : {3, 13, 5, 29}) EXPECT_EQ("hardness HRC 54", str(s.at(S53, p, 0).note)) << p;
  // The state "aged" names the phase for property 9, but the orientation for properties 1 and 25.
  // Those two are therefore read with a fourth argument, as on the line after next.
  EXPECT_EQ("aged", s.phaseLabel(S53, 9, 0));
  EXPECT_EQ("aged", s.orientationLabel(S53, 1, 0, 0));
  EXPECT_EQ("aged", s.orientationLabel(S53, 25, 0, 0));
  EXPECT_EQ(848.16, s.at(S53, 25, 0, 0).getTemperature(3));
  EXPECT_EQ(775.0, s.at(D255, 25, 0).getTemperature(2));
  EXPECT_DOUBLE_EQ(74.4, valueAt(s.at(AL6XN, 11, 0), 11, 293.15));
  EXPECT_DOUBLE_EQ(178.1, valueAt(s.at(AL6XN, 27, 0), 27, 293.15));
  const struct {
    long uid;
    double rho;
  } densities[] = {{S53, 7.98}, {D255, 7.80}, {ATI332, 8.13}, {ATI334, 7.93}, {AL6XN, 8.06}};
  // The tolerance of 0.005 is half a unit in the second decimal, the precision to which the
  // densities are written in this table.
  for (const auto& d : densities) EXPECT_NEAR(d.rho, valueAt(s.at(d.uid, 24, 0), 24, 293), 0.005) << d.uid;
  // the ATI records carry the same nine sets in the same order
  EXPECT_EQ(countSets(s.byId(ATI332)).all(), countSets(s.byId(ATI334)).all());
  // Equal set counts do not mean equal shapes: for property 5 the first grade has two equations
  // and the second only one, so one cannot be copied from the other.
  EXPECT_EQ(2, s.at(ATI332, 5, 0).getNumOfEqu());
  EXPECT_EQ(1, s.at(ATI334, 5, 0).getNumOfEqu());
}

// ---- zDefineFeAlloysP064: 12Cr steels and cast IN-519 ----

namespace {

const Steels& chromiumSteels() {
  static const Steels s(64, 64, 3200, 5);
  return s;
}

const long HT9 = 1221, IN519 = 1222, LAPELLOY = 1223, H46 = 1224, CR1225 = 1918;

}  // namespace

TEST(FeAlloysP064, AppendsItsRecordsInOrder) {
  expectRows(chromiumSteels(), 64,
             {{HT9, "HT-9", {}, "", "bal. Fe, 11.5 Cr, 1 Mo, 0.5 Ni, 0.5 W, 0.3 V, 0.6 Mn, 0.4 Si, 0.2 C, 0.02 P max, 0.02 S max (wt %)", 13, 0, 0, 0},
              {IN519, "IN-519", {{1, "1.4855"}, {2, "GX40CrNiSiNb24-24"}}, "",
               "bal. Fe, 24 Ni, 24 Cr, 1.5 Nb, 0.75 Mn, 0.75 Si, 0.3 C, 0.015 S, 0.015 P (wt %)", 27, 0, 0, 0},
              {LAPELLOY, "Lapelloy C", {}, "",
               "bal. Fe, (11-12) Cr, 0.5 Ni max, (2.5-3) Mo, (1.75-2.25) Cu, (0.06-0.1) N, (0.2-0.25) C, (0.65-1) Mn, 0.5 Si max, 0.03 P max, 0.03 S max (wt %)",
               7, 0, 0, 0},
              {H46, "H-46", {}, "",
               "bal. Fe, (10-14) Cr, (0.5-1) Mo, (0.2-0.4) V, (0.2-0.6) Nb+Ta, (0.04-0.1) N, (0.15-0.2) C, (0.5-0.8) Mn, (0.2-0.6) Si, (0.3-0.6) Ni (wt %)",
               9, 3, 0, 0},
              {CR1225, "Chromium steel (12.25 Cr wt%)", {}, "",
               "bal. Fe, 12.25 Cr, 0.62 Mn, 0.52 Ni, 0.28 Nb, 0.25 Si, 0.15 C, 0.02 Mo (wt %)", 19, 0, 0, 0}});
  // The 78 is 75 curves plus 3 single values. The four "970" sets are dL/L, MTE, CTE and density
  // of the 12.25 Cr steel, and the "976" set is the emissivity of H-46; both are read again in
  // later tests.
  chromiumSteels().expectVersionCounts(78, {{"948 980", 2}, {"976", 1}, {"970", 4}});
}

// Each stress-rupture isotherm is the master curve at its temperature.
TEST(FeAlloysP064, IN519RuptureIsothermsFollowTheMasterCurve) {
  const Steels& s = chromiumSteels();
  // Nine isotherms take orientations 0 to 8 and the master curve follows as 9. find hands back a
  // pointer that may be null, hence the ASSERT_TRUE before it is dereferenced.
  const BlockOfData* master = s.find(IN519, 22, 0, 9);
  expectMasterCurve(master, s.orientation(IN519, 22, 0, 9), {16, 973, 1374, 25}, 17, 26.25);
  ASSERT_TRUE(master);
  EXPECT_EQ(0.0, master->getRefTemperatureK());
  for (int o = 0; o < 9; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = s.at(IN519, 22, 0, o);
    const double T = 973.15 + 50 * o;
    EXPECT_DOUBLE_EQ(T, d.getRefTemperatureK());
    // The square root of the product is the middle of the range in log t and so also in P. At
    // 973.15 K and 30 h, P = 973.15 x (16 + 1.4771) / 1000 = 17.008, just inside the master's
    // start of 17.
    for (double t : {d.getTemperature(0), std::sqrt(d.getTemperature(0) * d.getTemperature(1)), d.getTemperature(1)}) {
      const double P = T * (16 + std::log10(t)) / 1000;
      // The isotherms are the master curve rewritten for one temperature, so only rounding
      // separates them and 1e-5 is enough. The creep strengths below were tabulated apart from
      // their master and need a tolerance of several percent.
      EXPECT_NEAR(valueAt(d, 22, t), valueAt(*master, 22, P), 1e-5 * valueAt(*master, 22, P)) << t;
    }
    EXPECT_LT(T * (16 + std::log10(d.getTemperature(1))) / 1000, 26.31);  // each isotherm ends inside the master range
  }
  EXPECT_NEAR(152.94, valueAt(s.at(IN519, 22, 0, 0), 22, 30), 0.01);
  EXPECT_NEAR(78.576, valueAt(s.at(IN519, 22, 0, 2), 22, 1000), 0.005);
  // creep strength: creep strain 1 % on the isotherms and the master curve
  const BlockOfData* creep = s.find(IN519, 30, 0, 3);
  expectMasterCurve(creep, s.orientation(IN519, 30, 0, 3), {17, 1073, 1274, 7}, 20.501, 27.136);
  // Runs to orientation 3, the master curve, because it carries the creep strain as well. The next
  // loop stops at 2 and compares the isotherms with it.
  for (int o = 0; o < 4; ++o) {
    EXPECT_EQ(1.0, s.at(IN519, 30, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
  }
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = s.at(IN519, 30, 0, o);
    const double t = d.getTemperature(1), P = d.getRefTemperatureK() * (17 + std::log10(t)) / 1000;
    // The 0.08 leaves a little room above the spread of 7 % that the master curve states.
    EXPECT_NEAR(valueAt(d, 30, t), valueAt(*creep, 30, P), 0.08 * valueAt(d, 30, t)) << o;
    // a 1 % creep strength stays below the rupture strength
    EXPECT_LT(valueAt(d, 30, t), valueAt(*master, 22, d.getRefTemperatureK() * (16 + std::log10(t)) / 1000)) << o;
  }
  EXPECT_EQ("1% total strain, as-cast", s.phaseLabel(IN519, 30, 0));
}

TEST(FeAlloysP064, ExpansionRelationsAndSharedTexts) {
  const Steels& s = chromiumSteels();
  // HT-9: CTE = MTE at 293 K, dL/L = MTE x (T - 293) exactly
  EXPECT_NEAR(valueAt(s.at(HT9, 16, 0), 16, 293), valueAt(s.at(HT9, 8, 0), 8, 293), 1e-12);
  for (double T : {400.0, 700.0, 1000.0})
    EXPECT_NEAR(valueAt(s.at(HT9, 0, 0), 0, T), valueAt(s.at(HT9, 8, 0), 8, T) * (T - 293), 1e-9) << T;
  // Lapelloy C and H-46 share the expansion texts; the densities differ by 7.75 / 7.85
  for (int p : {0, 8, 16}) expectSameCurve(s.at(LAPELLOY, p, 0), s.at(H46, p, 0));
  for (double T : {293.0, 600.0, 923.0})
    EXPECT_NEAR(valueAt(s.at(H46, 24, 0), 24, T), valueAt(s.at(LAPELLOY, 24, 0), 24, T) * 7.75 / 7.85, 1e-6);
  // 12.25 Cr: dL/L / (T - 293) is the MTE; one lot, version and orientation
  for (double T : {400.0, 700.0, 1000.0})
    EXPECT_NEAR(valueAt(s.at(CR1225, 0, 0, 0), 0, T) / (T - 293), valueAt(s.at(CR1225, 8, 0, 0), 8, T), 1e-11) << T;
  for (int p : {0, 8, 16, 24}) {
    EXPECT_EQ("970", str(s.at(CR1225, p, 0, 0).getAddEditHistoryVersionStr()));
    EXPECT_EQ("bal. Fe, 12.2 Cr, 0.09 C, 0.56 Mn, 0.31 Si, 0.01 P, 0.01 S (wt %)", str(s.at(CR1225, p, 0, 0).getComposition()));
  }
  EXPECT_EQ(293.0, s.at(CR1225, 0, 0, 0).getRefTemperatureK());
  EXPECT_EQ(0.0, s.at(CR1225, 24, 0, 0).getRefTemperatureK());
}

TEST(FeAlloysP064, ResistivityPairsEmissivityAndCompression) {
  const Steels& s = chromiumSteels();
  expectTwin(s.at(HT9, 2, 0), s.at(HT9, 10, 0), "Sandvik");
  expectTwin(s.at(IN519, 2, 0, 0), s.at(IN519, 10, 0, 0), "as-cast");
  expectTwin(s.at(H46, 2, 0), s.at(H46, 10, 0), "");
  EXPECT_NEAR(5.9628e-7, valueAt(s.at(HT9, 2, 0), 2, 293), 1e-10);
  // The reciprocal of the resistivity on the line before, 1 / 5.9628e-7 = 1.6771e6. The tolerance
  // of 200 covers the rounding to five digits.
  EXPECT_NEAR(1.6771e6, valueAt(s.at(HT9, 10, 0), 10, 293), 200);
  EXPECT_NEAR(9.7045e-7, valueAt(s.at(IN519, 2, 0, 0), 2, 293), 1e-10);
  EXPECT_NEAR(1.2346e6, valueAt(s.at(H46, 10, 0), 10, 293.15), 200);
  EXPECT_EQ("", str(s.at(H46, 3, 0).note));
  // the emissivity of the melt, of another 12 Cr lot
  const BlockOfData& e = s.at(H46, 28, 1);
  EXPECT_EQ("liquid", s.phaseLabel(H46, 28, 1));
  EXPECT_EQ(1783.0, e.getTemperature(0));
  EXPECT_EQ("976", str(e.getAddEditHistoryVersionStr()));
  EXPECT_EQ("bal. Fe, 12 Cr, 0.093 C, 0.39 Mn, 0.4 Mo, 0.21 Ni, 0.25 Si, 0.012 P, 0.021 S (wt %)", str(e.getComposition()));
  // compression: strain rate as the phase and extra value, deg F converted
  const double rates[] = {0.002, 0.02, 0.5};
  // Kept in deg F and converted in the check, since the stored kelvins are not round numbers:
  // (1500 - 32) / 1.8 + 273.15 = 1088.7056. The first and last results are written out after the
  // loop, so an error in the formula itself would show.
  const double temperaturesF[] = {1500, 1700, 1900, 2100, 2250};
  for (int p = 0; p < 3; ++p)
    for (int o = 0; o < 5; ++o) {
      const BlockOfData& d = s.at(CR1225, 12, p, o);
      EXPECT_NEAR((temperaturesF[o] - 32) / 1.8 + 273.15, d.getRefTemperatureK(), 1e-9);
      EXPECT_EQ(rates[p], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_LE(d.getTemperature(2), 0.867);
    }
  EXPECT_NEAR(1088.7056, s.at(CR1225, 12, 0, 0).getRefTemperatureK(), 1e-4);
  EXPECT_NEAR(1505.3722, s.at(CR1225, 12, 2, 4).getRefTemperatureK(), 1e-4);
}

// ---- zDefineFeAlloysP065: NCF 3015 and six chromium steels ----

namespace {

const Steels& chromiumAluminiumSteels() {
  static const Steels s(65, 65, 3300, 7);
  return s;
}

const long NCF3015 = 1225, W13964 = 1226, W14037 = 1227, W14122 = 1228, W14713 = 1232, W14724 = 1229, W14732 = 11637;

}  // namespace

TEST(FeAlloysP065, AppendsItsRecordsInOrder) {
  expectRows(chromiumAluminiumSteels(), 65,
             {{NCF3015, "NCF 3015", {{0, "S66315"}}, "",
               "bal. Fe, (30-33.5) Ni, (13.5-15.5) Cr, (0.4-1) Mo, (2.3-2.9) Ti, (1.6-2.2) Al, (0.4-0.9) Nb, 0.08 C max, 0.5 Mn max, 0.015 P max, 0.01 S max, 0.5 Si max (wt %)",
               11, 0, 1590.15, 1671.15},
              {W13964, "1.3964", {{1, "1.3964"}, {2, "X2CrNiMnMoNNb21-16-5-3"}}, "",
               "bal. Fe, (20-21.5) Cr, (15-17) Ni, (4-6) Mn, (3-3.5) Mo, 0.03 C max, 0.25 Nb max (wt %)", 4, 0, 0, 0},
              {W14037, "1.4037", {{1, "1.4037"}, {2, "X65Cr13"}}, "", "bal. Fe, (12.5-14.5) Cr, (0.58-0.7) C, 0.015 S max (wt %)", 4, 0, 0, 0},
              {W14122, "1.4122", {{1, "1.4122"}, {2, "X39CrMo17-1"}}, "SINOXX 4122 Ravne PK335",
               "bal. Fe, (15.5-17.5) Cr, (0.8-1.3) Mo, (0.33-0.45) C, 1 Ni max (wt %)", 4, 6, 0, 0},
              {W14713, "1.4713", {{1, "1.4713"}, {2, "X10CrAl7 / X10CrAlSi7"}, {8, "Z8CA7"}}, "Ferrotherm 4713 SINOXX 4713 Ravne X10CRAL7",
               "bal. Fe, (6-8) Cr, (0.5-1) Al, (0.5-1) Si, 1 Mn max, 0.12 C max (wt %)", 18, 4, 0, 0},
              {W14724, "1.4724", {{1, "1.4724"}, {2, "X10CrAlSi13 / X10CrAl13"}, {8, "Z10C13 / Z13C13"}, {9, "0Cr13Al"}},
               "SINOXX 4724 Ravne PK924", "bal. Fe, (12-14) Cr, (0.7-1.4) Si, (0.7-1.2) Al, 0.12 C max (wt %)", 17, 5, 0, 0},
              {W14732, "1.4732", {{1, "1.4732"}, {2, "X80CrSiMoW15-2"}}, "SINOXX 4732 Ravne PK939",
               "bal. Fe, 0.8 C, 18 Cr, 2 Si, 1 Mo, 1 W, 0.75 Ni (wt %)", 4, 6, 0, 0}});
  // The sum of 62 curves and 21 single values in the table above.
  chromiumAluminiumSteels().expectVersionCounts(83, {});
}

// 1.4713 and 1.4724 carry one creep block word for word.
TEST(FeAlloysP065, FerriticCreepBlockIsShared) {
  const Steels& s = chromiumAluminiumSteels();
  // Property 22 is stress rupture and 30 creep strength. Each has five isotherms in orientations 0
  // to 4 and the master curve in 5, so the loop covers ten isotherms and two master curves.
  for (int p : {22, 30})
    for (int o = 0; o < 6; ++o) {
      SCOPED_TRACE(testing::Message() << p << " " << o);
      const BlockOfData& a = s.at(W14713, p, 0, o);
      expectSameCurve(a, s.at(W14724, p, 0, o));
      EXPECT_EQ(str(a.note), str(s.at(W14724, p, 0, o).note));
      EXPECT_EQ(s.phaseLabel(W14713, p, 0), s.phaseLabel(W14724, p, 0));
      // The isotherms run from 773.15 K to 1173.15 K in steps of 100. Orientation 5 is left out
      // because a master curve belongs to no single temperature.
      if (o < 5) {
        EXPECT_DOUBLE_EQ(773.15 + 100 * o, a.getRefTemperatureK());
      }
    }
  const BlockOfData* rupture = s.find(W14724, 22, 0, 5);
  // The ends are the extreme isotherms in P: 773.15 x (11.8 + 3) / 1000 = 11.443 at 1e3 h and
  // 1173.15 x (11.8 + 5) / 1000 = 19.709 at 1e5 h. The creep curve below has the constant 14.1 and
  // ends at 1e4 h, 1173.15 x 18.1 / 1000 = 21.234.
  expectMasterCurve(rupture, s.orientation(W14724, 22, 0, 5), {11.8, 773, 1174, 20}, 11.443, 19.709);
  const BlockOfData* creep = s.find(W14713, 30, 0, 5);
  expectMasterCurve(creep, s.orientation(W14713, 30, 0, 5), {14.1, 773, 1174, 15}, 13.221, 21.234);
  EXPECT_NEAR(160, valueAt(s.at(W14713, 22, 0, 0), 22, 1000), 1e-5);
  EXPECT_NEAR(160, valueAt(s.at(W14724, 22, 0, 0), 22, 1000), 1e-5);
  // the isotherms pass through the tabulated strengths
  const struct {
    int property, orientation;
    double hours, mpa;
  } points[] = {{22, 2, 1e4, 9.5}, {22, 4, 1e5, 1}, {22, 3, 1e3, 7.5}, {30, 1, 1e4, 17.5}, {30, 4, 1e3, 1.8}};
  for (const auto& p : points)
    EXPECT_NEAR(p.mpa, valueAt(s.at(W14724, p.property, 0, p.orientation), p.property, p.hours), 1e-5 * p.mpa);
  // Includes the master curve: the creep strain of 1 % is stored with all six sets, not with the
  // isotherms alone.
  for (int o = 0; o < 6; ++o) EXPECT_EQ(1.0, s.at(W14713, 30, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("1% total strain, annealed", s.phaseLabel(W14713, 30, 0));
  // NCF 3015: deg F test temperatures, master curve within 0.3 %
  EXPECT_NEAR(1005.37, s.at(NCF3015, 22, 0, 0).getRefTemperatureK(), 0.01);
  EXPECT_NEAR(1088.71, s.at(NCF3015, 22, 0, 1).getRefTemperatureK(), 0.01);
  const BlockOfData* ncf = s.find(NCF3015, 22, 0, 2);
  expectMasterCurve(ncf, s.orientation(NCF3015, 22, 0, 2), {19, 1005, 1089, 5}, 21.1, 22.87);
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = s.at(NCF3015, 22, 0, o);
    for (double t : {d.getTemperature(0), d.getTemperature(1)}) {
      const double L = d.getRefTemperatureK() * (19 + std::log10(t)) / 1000;
      // The check is tighter than the spread of 5 % stated by the master curve. At 1005.37 K and
      // 100 h, L = 1005.37 x 21 / 1000 = 21.113, close to the start of its range at 21.1.
      EXPECT_NEAR(valueAt(*ncf, 22, L), valueAt(d, 22, t), 0.003 * valueAt(d, 22, t)) << o << " " << t;
    }
  }
  EXPECT_NEAR(379.225, valueAt(s.at(NCF3015, 22, 0, 0), 22, 100), 1e-3);
}

// Single values, the resistivity loop, diffusivities from k / (rho c) at
// 293.15 K, NCF 3015's continuous two-zone curves.
TEST(FeAlloysP065, SingleValuesAndDerivedRelations) {
  const Steels& s = chromiumAluminiumSteels();
  // converted from J/(g-K) at load, stored with nine significant digits
  EXPECT_NEAR(0.445 / 4.184, valueAt(s.at(W14122, 9, 0), 9, 293.15), 1e-9);
  EXPECT_NEAR(0.45 / 4.184, valueAt(s.at(W14732, 9, 0), 9, 293.15), 1e-9);
  const struct {
    long uid;
    // rho is the electrical resistivity in this table; the density needed for the diffusivity is
    // read from property 24. k and c are the values behind the stored diffusivity. The c of 0.43
    // for 1.4122 is not the 0.445 of its property 9 above, so neither can stand for the other.
    double rho, k, c, diffusivity;
  } cases[] = {{W14122, 7.5e-7, 0.15, 0.43, 0.045302457},
               {W14713, 6.9e-7, 0.23, 0.45, 0.066380212},
               {W14724, 9e-7, 0.21, 0.45, 0.060607595},
               {W14732, 6.5e-7, 0.17, 0.45, 0.04906224}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.uid);
    expectTwin(s.at(c.uid, 2, 0), s.at(c.uid, 10, 0), "");
    EXPECT_DOUBLE_EQ(c.rho, valueAt(s.at(c.uid, 2, 0), 2, 293.15));
    EXPECT_NEAR(1 / c.rho, valueAt(s.at(c.uid, 10, 0), 10, 293.15), 1e-3);
    const double d = valueAt(s.at(c.uid, 25, 0), 25, 293.15);
    EXPECT_NEAR(c.diffusivity, d, 1e-12);
    // The stored diffusivity is recomputed as k / (density x c). For 1.4713, 0.23 / (7.69975 x
    // 0.45) = 0.0663802. The density is taken at 293.15 K from its curve; a rounded 7.7 would be
    // off by about 3e-5 of the result, far beyond the tolerance of 2e-7.
    EXPECT_NEAR(d, c.k / (valueAt(s.at(c.uid, 24, 0), 24, 293.15) * c.c), 2e-7 * d);
  }
  // the conductivity curves of 1.4713 and 1.4724 give the k of their diffusivities
  EXPECT_NEAR(0.23, valueAt(s.at(W14713, 1, 0), 1, 293.15), 1e-9);
  EXPECT_NEAR(0.21, valueAt(s.at(W14724, 1, 0), 1, 293.15), 1e-9);
  // NCF 3015's two zones meet
  const struct {
    int property;
    double at, value, tolerance;
  } joints[] = {{16, 973, 2.251861e-5, 1e-11}, {5, 811, 986.0, 0.05}, {13, 811, 614.0, 0.05}, {29, 811, 32.0, 0.01}};
  for (const auto& j : joints) {
    const BlockOfData& d = s.at(NCF3015, j.property, 0);
    // Reads each side of the joint from its own segment. Both must give the tabulated value, so a
    // step is noticed as well as a shift that moves both segments together.
    EXPECT_NEAR(j.value, valueAt(d, j.property, j.at - 1e-9), j.tolerance) << j.property;
    EXPECT_NEAR(j.value, valueAt(d, j.property, j.at + 1e-9), j.tolerance) << j.property;
  }
  EXPECT_NEAR(1.457853e-5, valueAt(s.at(NCF3015, 16, 0), 16, 293), 1e-11);
  EXPECT_NEAR(7.8724, valueAt(s.at(NCF3015, 24, 0), 24, 293), 1e-4);
  // linear MTE: dL/L = MTE x (T - 293) exactly
  for (long uid : {W14037, W14713, W14724})
    for (double T : {400.0, 650.0})
      EXPECT_NEAR(valueAt(s.at(uid, 0, 0), 0, T), valueAt(s.at(uid, 8, 0), 8, T) * (T - 293), 1e-9) << uid;
}

// ---- zDefineFeAlloysP066: five high-temperature stainless steels ----

namespace {

const Steels& heatResistingSteels() {
  static const Steels s(66, 66, 3400, 5);
  return s;
}

const long W14736 = 12732, W14821 = 11638, W14873 = 11705, W14887 = 12735, W14910 = 1230;

}  // namespace

TEST(FeAlloysP066, AppendsItsRecordsInOrder) {
  expectRows(heatResistingSteels(), 66,
             {{W14736, "1.4736", {{1, "1.4736"}, {2, "X3CrAlTi18-2"}}, "",
               "bal. Fe, 0.04 C max, (17-18) Cr, (1.7-2.1) Al, (0.2-0.8) Ti, 1 Si max, 1 Mn max (wt %)", 17, 5, 0, 0},
              {W14821, "1.4821", {{1, "1.4821"}, {2, "X20CrNiSi25-4 / X15CrNiSi25-4"}, {8, "Z20CNS25-04"}}, "SINOXX 4821 Ravne PKAS",
               "bal. Fe, 0.15 C, 25.5 Cr, 1.15 Si, 4.5 Ni, 2 Mn max (wt %)", 18, 4, 0, 0},
              {W14873, "1.4873", {{1, "1.4873"}, {2, "X45CrNiW18-9"}, {6, "EV9"}}, "SINOXX 4873 Ravne X45",
               "bal. Fe, 0.45 C, 18 Cr, 9 Ni, 2.5 Si, 1.15 Mn, 1 W (wt %)", 6, 6, 0, 0},
              {W14887, "1.4887", {{1, "1.4887"}, {2, "X6NiCrNbCe32-27"}}, "",
               "bal. Fe, 0.15 C max, (33-37) Ni, (20-23) Cr, (1-1.5) Nb, 2 Mn max, (1-2) Si (wt %)", 15, 4, 0, 0},
              {W14910, "1.4910", {{1, "1.4910"}, {2, "X3CrNiMoBN17-13-3"}}, "",
               "bal. Fe, (16-18) Cr, (12-14) Ni, (2-3) Mo, (0.1-0.18) N, (0.0015-0.005) B, 0.04 C max (wt %)", 6, 0, 0, 0}});
  // The sum is 62 curves plus 19 single values. The "976" set belongs to 1.4910, the emissivity of
  // its melt.
  heatResistingSteels().expectVersionCounts(81, {{"976", 1}});
}

// The ferritic creep data of 1.4713 and 1.4724 are 1.4736's too, and their
// creep strength 1.4821's (under its own note).
TEST(FeAlloysP066, SharedCreepDataComeFromOnePlace) {
  const Steels& s = heatResistingSteels();
  // Comparing with the record of the other class, instead of with copied numbers, makes any edit
  // to only one of the two show up. It also means that this test loads class 65 if no earlier test
  // has.
  const Steels& p065 = chromiumAluminiumSteels();
  for (int p : {22, 30})
    for (int o = 0; o < 6; ++o) {
      SCOPED_TRACE(testing::Message() << p << " " << o);
      const BlockOfData& d = s.at(W14736, p, 0, o);
      expectSameCurve(d, p065.at(W14713, p, 0, o));
      EXPECT_EQ(str(d.note), str(p065.at(W14713, p, 0, o).note));
      // Only the creep strength is common to 1.4821. Its rupture curves are fitted with another
      // constant, 13.8 against 11.8, and are checked separately below.
      if (p == 30) {
        expectSameCurve(d, s.at(W14821, p, 0, o));
        EXPECT_EQ("total (plastic + elastic) strain, annealed", str(s.at(W14821, p, 0, o).note));
      }
    }
  EXPECT_NEAR(55, valueAt(s.at(W14736, 22, 0, 0), 22, 1e5), 1e-4);
  const BlockOfData* r2 = s.find(W14821, 22, 0, 5);
  expectMasterCurve(r2, s.orientation(W14821, 22, 0, 5), {13.8, 773, 1174, 15}, 12.989, 20.882);
  // The rupture isotherm ends at 1e4 h, which fixes the end of the master range just checked:
  // 1173.15 x (13.8 + 4) / 1000 = 20.882.
  EXPECT_EQ(1e4, s.at(W14821, 22, 0, 0).getTemperature(1));
  expectMasterCurve(s.find(W14887, 22, 0, 4), s.orientation(W14887, 22, 0, 4), {14.9, 873, 1174, 7}, 15.629, 22.173);
  // Same rule with another constant: 873.15 x (12.7 + 3) / 1000 = 13.708 and 1273.15 x (12.7 + 4)
  // / 1000 = 21.262. The rupture master above stops at 1173.15 K, hence 1174 there and 1274 here.
  expectMasterCurve(s.find(W14887, 30, 0, 4), s.orientation(W14887, 30, 0, 4), {12.7, 873, 1274, 18}, 13.708, 21.262);
  // the fitted master curves stay inside their spread of the isotherms
  const struct {
    long uid;
    int property, isotherms, master;
    double c, spread;
  } masters[] = {{W14821, 22, 5, 5, 13.8, 0.15}, {W14887, 22, 4, 4, 14.9, 0.07}};
  for (const auto& m : masters)
    for (int o = 0; o < m.isotherms; ++o) {
      const BlockOfData& d = s.at(m.uid, m.property, 0, o);
      // These two times give both ends of the master ranges at the lowest and highest isotherm. A
      // time beyond them would ask the curve for a P outside its range.
      for (double t : {1e3, 1e4}) {
        const double P = d.getRefTemperatureK() * (m.c + std::log10(t)) / 1000;
        // The deviation is measured against the isotherm, not the master curve: at 100 MPa on the
        // isotherm, 1.4821 may differ by 15 and 1.4887 by 7.
        EXPECT_NEAR(valueAt(d, m.property, t), valueAt(s.at(m.uid, m.property, 0, m.master), m.property, P),
                    m.spread * valueAt(d, m.property, t))
            << m.uid << " " << o << " " << t;
      }
    }
}

TEST(FeAlloysP066, SingleValuesLoopsAndDerivedSets) {
  const Steels& s = heatResistingSteels();
  expectTwin(s.at(W14736, 2, 0, 0), s.at(W14736, 10, 0, 0), "annealed");
  expectTwin(s.at(W14887, 2, 0, 0), s.at(W14887, 10, 0, 0), "annealed");
  expectTwin(s.at(W14821, 2, 0), s.at(W14821, 10, 0), "");
  expectTwin(s.at(W14873, 2, 0), s.at(W14873, 10, 0), "");
  EXPECT_NEAR(1 / 6e-7, valueAt(s.at(W14736, 10, 0, 0), 10, 293.15), 1e-3);
  EXPECT_NEAR(0.5 / 4.184, valueAt(s.at(W14736, 9, 0), 9, 293.15), 1e-9);
  EXPECT_NEAR(0.46 / 4.184, valueAt(s.at(W14887, 9, 0), 9, 293.15), 1e-9);
  // diffusivities are k / (rho c) of the record's own curves (not 1.4736's)
  EXPECT_NEAR(0.03993929, valueAt(s.at(W14821, 1, 0, 0), 1, 293) / (valueAt(s.at(W14821, 24, 0), 24, 293) * 0.5), 2e-7);
  // Uses a conductivity of 0.145 and a specific heat of 0.5 with the record's own density at
  // 293.15 K, 7.89995. The conductivity is a literal here, while the lines before and after read
  // theirs from property 1.
  EXPECT_NEAR(0.036709093, 0.145 / (0.5 * valueAt(s.at(W14873, 24, 0), 24, 293.15)), 2e-8);
  EXPECT_NEAR(0.0326087, valueAt(s.at(W14887, 1, 0), 1, 293) / (valueAt(s.at(W14887, 24, 0), 24, 293) * 0.46), 1e-6);
  // values at the breakpoints
  const struct {
    long uid;
    // An orientation of -1 is passed on to at() for sets filed without one; the two rows of
    // property 1 carry orientation 0 instead.
    int property, orientation;
    double T, value, tolerance;
  } points[] = {{W14736, 8, -1, 293, 9.680e-6, 1e-9},     {W14736, 8, -1, 1273.16, 1.306e-5, 1e-9},
                {W14736, 24, -1, 1273.16, 7.413, 0.001},   {W14821, 0, -1, 1273.16, 0.01518, 1e-6},
                {W14821, 8, -1, 293, 1.219e-5, 1e-9},      {W14821, 1, 0, 1000, 0.2489, 1e-5},
                {W14821, 3, -1, 473, 170, 0.01},           {W14821, 3, -1, 1273.16, 149.996, 0.01},
                {W14873, 24, -1, 973.16, 7.608, 0.001},    {W14873, 5, -1, 873, 496.4, 0.05},
                {W14873, 5, -1, 1073.16, 178.9, 0.05},     {W14873, 13, -1, 923, 190.6, 0.05},
                {W14887, 8, -1, 1273.16, 1.808e-5, 1e-9},  {W14887, 24, -1, 1273.16, 7.591, 0.002},
                {W14910, 0, -1, 874, 0.01076, 5e-5},       {W14910, 24, -1, 874, 7.747, 0.002},
                {W14910, 1, 0, 1100, 0.2479, 1e-5},        {W14910, 28, -1, 1783, 0.5248, 1e-4}};
  for (const auto& p : points) {
    // The emissivity describes the melt and is filed under phase 1, the liquid. Looking for it
    // under phase 0 would ask for another set.
    const int phase = p.property == 28 ? 1 : 0;
    EXPECT_NEAR(p.value, valueAt(s.at(p.uid, p.property, phase, p.orientation), p.property, p.T), p.tolerance)
        << p.uid << "|" << p.property << " at " << p.T;
  }
  // 1.4873: dL/L = MTE x (T - 293) exactly
  for (double T : {400.0, 700.0, 950.0})
    EXPECT_NEAR(valueAt(s.at(W14873, 0, 0), 0, T), valueAt(s.at(W14873, 8, 0), 8, T) * (T - 293), 2e-9) << T;
  EXPECT_EQ("liquid", s.phaseLabel(W14910, 28, 1));
  EXPECT_EQ("976", str(s.at(W14910, 28, 1).getAddEditHistoryVersionStr()));
  // An exact comparison: the range starts at 273.0, not at 273.15.
  EXPECT_EQ(273.0, s.at(W14821, 1, 0, 0).getTemperature(0));
}

// ---- zDefineFeAlloysP067: chromium steels with creep data ----

namespace {

const Steels& creepResistingSteels() {
  static const Steels s(67, 67, 3500, 6);
  return s;
}

const long W14922 = 11642, W14923 = 1231, W14960 = 12298, FT4742 = 1233, FT4828 = 3119, E40K = 1234;

}  // namespace

TEST(FeAlloysP067, AppendsItsRecordsInOrder) {
  expectRows(creepResistingSteels(), 67,
             {{W14922, "1.4922", {{1, "1.4922"}, {2, "X20CrMoV11-1 / X22CrMoV11-1"}, {9, "1Cr11MoV"}}, "SINOXX 4922 Ravne PT929",
               "bal. Fe, 0.2 C, 11.25 Cr, 1 Mn max, 1 Mo, 0.55 Ni, 0.3 V, 0.5 Si max (wt %)", 19, 0, 0, 0},
              {W14923, "1.4923", {{1, "1.4923"}, {2, "X22CrMoV12-1 / X21CrMoNiV12-1"}}, "",
               "bal. Fe, (11-12.5) Cr, (0.3-0.8) Ni, (0.8-1.2) Mo, (0.18-0.24) C, 0.3 V max (wt %)", 11, 0, 0, 0},
              {W14960, "1.4960", {{1, "1.4960"}, {2, "X40CrNiCoNb1313"}}, "",
               "bal. Fe, (16-17) Cr, (12.5-13.5) Ni, (9-11) Co, (2.8-3.2) Nb, (2.3-2.8) W, (1.8-2.2) Mo, (0.35-0.45) C, (0.6-1.2) Si, (0.5-1) Mn, 0.03 P max, 0.02 S max (wt %)",
               1, 1, 0, 0},
              {FT4742, "Ferrotherm 4742", {{1, "1.4742"}, {2, "X10CrAlSi18 / X10CrAl18"}, {8, "Z10CAS18"}}, "SINOXX 4742 Ravne PK925",
               "bal. Fe, (17-19) Cr, (0.7-1.4) Si, (0.7-1.2) Al, 0.12 C max (wt %)", 17, 5, 0, 1693.15},
              {FT4828, "Ferrotherm 4828",
               {{1, "1.4828"}, {2, "X15CrNiSi2012"}, {3, "SUH 309 / SUS 309"}, {8, "Z17CNS20-12"}, {9, "1Cr20Ni14Si2"}},
               "4828 20-12Si 309Si", "bal. Fe, (19-21) Cr, (11-13) Ni, (1.5-2.5) Si, 0.2 C max (wt %)", 18, 4, 0, 0},
              {E40K, "Thermodur E40K", {}, "", "bal. Fe, 5 Cr, 1.75 Mo, 0.8 V, 0.35 C, 0.3 Si, 0.3 Mn, 0.003 S max (wt %)", 5, 0, 0, 0}});
  // The 81 is 71 curves plus 10 single values. It equals the total of class 66 by coincidence of
  // the counts, so the two are changed independently. The "976" set is the emissivity of 1.4923.
  creepResistingSteels().expectVersionCounts(81, {{"976", 1}});
}

// Master curves: orientation after the last isotherm, LMP_info, and the
// isotherms within the stated spread; Ferrotherm 4742 takes the ferritic
// creep data under spreads of its own.
TEST(FeAlloysP067, CreepFamiliesAndTheirMasterCurves) {
  const Steels& s = creepResistingSteels();
  const struct {
    long uid;
    int property, isotherms;
    ElementTest::Lmp lmp;
    double first, last;
    // Says which temperature went into the stored parameters. For 1.4922, 753 x 26 / 1000 = 19.578
    // matches the table, whereas 753.15 x 26 / 1000 = 19.582 does not; for the Ferrotherm grades
    // the full value fits, as in 773.15 x 14.8 / 1000 = 11.443.
    bool wholeKelvin;
  } families[] = {{W14922, 30, 5, {22, 753, 833, 3}, 19.578, 22.491, true},
                  {W14922, 22, 5, {22, 753, 833, 3}, 19.578, 22.742, true},
                  {FT4742, 22, 5, {11.8, 773, 1174, 18}, 11.443, 19.709, false},
                  {FT4742, 30, 5, {14.1, 773, 1174, 14}, 13.221, 21.234, false},
                  {FT4828, 22, 7, {7.3, 873, 1174, 20}, 9.867, 14.43, false},
                  {FT4828, 30, 4, {12.2, 873, 1174, 9}, 13.272, 19.005, false}};
  for (const auto& f : families) {
    SCOPED_TRACE(testing::Message() << f.uid << " " << f.property);
    // The number of isotherms doubles as the orientation of the master curve, since orientations
    // count from 0 and the master follows the last isotherm. Adding an isotherm moves the master
    // by one.
    const BlockOfData* master = s.find(f.uid, f.property, 0, f.isotherms);
    expectMasterCurve(master, s.orientation(f.uid, f.property, 0, f.isotherms), f.lmp, f.first, f.last);
    ASSERT_TRUE(master);
    EXPECT_EQ(0.0, master->getRefTemperatureK());
    // The slot holds the creep strain in percent for property 30. For stress rupture it is unused
    // and holds 1e10.
    EXPECT_EQ(f.property == 30 ? 1.0 : 1e10, master->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    for (int o = 0; o < f.isotherms; ++o) {
      const BlockOfData& d = s.at(f.uid, f.property, 0, o);
      // Takes 753.15 back to 753. The rounding removes the error that the subtraction leaves in
      // binary arithmetic.
      const double T = f.wholeKelvin ? std::round(d.getRefTemperatureK() - 0.15) : d.getRefTemperatureK();
      for (double t : {d.getTemperature(0), d.getTemperature(1)}) {
        const double P = T * (f.lmp.c + std::log10(t)) / 1000;
        // spread is a percentage, so 0.01 turns it into a fraction: 3 allows 3 % of the isotherm's
        // value for 1.4922, and 20 allows 20 % for the rupture data of Ferrotherm 4828.
        EXPECT_NEAR(valueAt(*master, f.property, P), valueAt(d, f.property, t), 0.01 * f.lmp.spread * valueAt(d, f.property, t))
            << o << " " << t;
      }
    }
  }
  EXPECT_DOUBLE_EQ(753.15, s.at(W14922, 30, 0, 0).getRefTemperatureK());
  // The first rupture isotherm of 1.4922 runs to 2e5 h, which is why its master ends higher than
  // the creep one: 833 x (22 + 5.301) / 1000 = 22.742 against 833 x 27 / 1000 = 22.491.
  EXPECT_EQ(2e5, s.at(W14922, 22, 0, 0).getTemperature(1));
  EXPECT_NE(s.phaseLabel(W14922, 30, 0), s.phaseLabel(W14922, 22, 0));
  EXPECT_EQ(s.orientationLabel(W14922, 30, 0, 3), s.orientationLabel(W14922, 22, 0, 3));
  // the ferritic isotherms are those of 1.4713, word for word
  for (int p : {22, 30})
    for (int o = 0; o < 5; ++o) expectSameCurve(s.at(FT4742, p, 0, o), chromiumAluminiumSteels().at(W14713, p, 0, o));
  // the tabulated strengths
  EXPECT_NEAR(262, valueAt(s.at(W14922, 22, 0, 0), 22, 2e5), 1e-4);
  EXPECT_NEAR(85, valueAt(s.at(W14922, 30, 0, 4), 30, 1e5), 1e-4);
  EXPECT_NEAR(3, valueAt(s.at(FT4828, 22, 0, 6), 22, 1e5), 1e-5);
  EXPECT_NEAR(80, valueAt(s.at(FT4828, 30, 0, 0), 30, 1e4), 1e-4);
}

TEST(FeAlloysP067, SingleValuesLoopsAndDerivedSets) {
  const Steels& s = creepResistingSteels();
  expectTwin(s.at(FT4742, 2, 0), s.at(FT4742, 10, 0), "");
  expectTwin(s.at(FT4828, 2, 0), s.at(FT4828, 10, 0), "");
  EXPECT_NEAR(1 / 9.5e-7, valueAt(s.at(FT4742, 10, 0), 10, 293.15), 1e-3);
  EXPECT_NEAR(0.475 / 4.184, valueAt(s.at(FT4742, 9, 0), 9, 293.15), 1e-9);
  // diffusivities from the records' own conductivity and density at 293 K
  EXPECT_NEAR(0.0484725, valueAt(s.at(FT4742, 1, 0, 0), 1, 293) / (valueAt(s.at(FT4742, 24, 0), 24, 293) * 0.475), 1e-7);
  EXPECT_NEAR(0.03623464, valueAt(s.at(FT4828, 1, 0, 0), 1, 293) / (valueAt(s.at(FT4828, 24, 0), 24, 293) * 0.5), 1e-8);
  // 1.4960: one density value with an empty note and reference, no expansion
  EXPECT_DOUBLE_EQ(7.85, valueAt(s.at(W14960, 24, 0), 24, 293.15));
  EXPECT_EQ("", str(s.at(W14960, 24, 0).getReference()));
  // find answers with null where at would have to return a reference, so it is the call to use for
  // a set that must not exist.
  EXPECT_EQ(nullptr, s.find(W14960, 0, 0));
  // 1.4923: the emissivity of the melt, the sheet's lot and strain rate
  EXPECT_EQ("976", str(s.at(W14923, 28, 1).getAddEditHistoryVersionStr()));
  // The three properties come from one tested sheet, so they share a strain rate and a composition
  // that is not the nominal one of the record.
  for (int p : {5, 13, 29}) {
    EXPECT_EQ(0.00083, s.at(W14923, p, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << p;
    EXPECT_EQ("bal. Fe, 12.4 Cr, 0.79 Ni, 0.96 Mo, 0.5 Si, 0.31 V, 0.23 C, 0.5 Mn, 0.02 P, 0.02 S (wt %)",
              str(s.at(W14923, p, 0).getComposition()));
  }
  EXPECT_EQ(2, s.at(W14923, 13, 0).getNumOfEqu());
  EXPECT_NEAR(valueAt(s.at(W14923, 13, 0), 13, 700 - 1e-9), valueAt(s.at(W14923, 13, 0), 13, 700 + 1e-9), 0.05);
  // dL/L vanishes at 293 K and CTE = MTE there
  for (long uid : {W14922, W14923, FT4742, FT4828, E40K}) {
    SCOPED_TRACE(uid);
    EXPECT_NEAR(0.0, valueAt(s.at(uid, 0, 0), 0, 293), 1e-9);
    // Follows from measuring the expansion from 293 K: the slope of MTE x (T - 293) equals MTE
    // itself at that temperature. The tolerance of 2e-8 is small beside coefficients of the order
    // of 1e-5.
    EXPECT_NEAR(valueAt(s.at(uid, 16, 0), 16, 293), valueAt(s.at(uid, 8, 0), 8, 293), 2e-8);
  }
}

// ---- zDefineFeAlloysP068: Vac-Arc, COST and CBS steels ----

namespace {

const Steels& hotWorkAndBearingSteels() {
  static const Steels s(68, 68, 3600, 5);
  return s;
}

const long VACARC = 1235, COSTE = 10233, COSTFB2 = 10232, CBS50 = 1236, CBS600 = 1237;

}  // namespace

TEST(FeAlloysP068, AppendsItsRecordsInOrder) {
  expectRows(hotWorkAndBearingSteels(), 68,
             {{VACARC, "Dynaflex Vac-Arc", {}, "Vascojet 1000", "bal. Fe, 5 Cr, 1.3 Mo, 0.9 Si, 0.5 V, 0.4 C, 0.3 Mn (wt %)", 14, 0, 0, 0},
              {COSTE, "COST E", {}, "", "bal. Fe, 10.4 Cr, 1.1 Mo, 1 W, 0.12 C, 0.18 V, 0.45 Mn, 0.75 Ni, 0.1 Si, 0.045 Nb, 0.05 N (wt %)", 6, 0, 0, 0},
              {COSTFB2, "COST FB2", {{2, "X13CrMoCoVNbNB921"}}, "",
               "bal. Fe, 9 Cr, 1.5 Mo, 1.2 Co, 0.12 C, 0.2 V, 0.4 Mn, 0.05 Nb, (0.008-0.011) B, (0.015-0.03) N (wt %)", 28, 0, 0, 0},
              {CBS50, "CBS-50 NiL", {{7, "6278"}, {0, "K91231"}}, "M50NIL LCS F-17 S-400 S-SPEC-35 B50TF47 C50TF84 MS-198 MSRR6113",
               "bal. Fe, 0.13 C, 4.2 Cr, 4.25 Mo, 3.4 Ni, 0.2 Si, 0.25 Mn, 1.2 V (wt %)", 8, 1, 0, 0},
              {CBS600, "CBS-600 (AMS 6255)", {{7, "6255"}}, "", "bal. Fe, 0.19 C, 0.6 Mn, 1.1 Si, 1.45 Cr, 1 Mo, 0.06 Al (wt %)", 17, 0, 0, 0}});
  // The 74 is 73 curves plus the one single value, the modulus of CBS-50 NiL. The four "958" sets
  // are that steel's S-N curves.
  hotWorkAndBearingSteels().expectVersionCounts(74, {{"958", 4}});
}

// S-N knees, fatigue limits, deg F test temperatures and the tested lot.
TEST(FeAlloysP068, FatigueKneesAndTestConditions) {
  const Steels& s = hotWorkAndBearingSteels();
  // The three arrays are indexed by orientation. Temperatures come in pairs, with R = 0 on the
  // even and R = -1 on the odd orientation, so a new test condition needs an entry in each array.
  const double limits[] = {482.65, 620.55, 861.5352, 551.5556, 758.45, 413.7};
  const double rRatios[] = {0, -1, 0, -1, 0, -1};
  const double temperaturesF[] = {75, 75, 800, 800, 1000, 1000};
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = s.at(VACARC, 6, 0, o);
    const double knee = d.getTemperature(1);
    // Reads the falling line just before the knee, where it may still miss the limit by 1e-4 of
    // it. The next line reads the limit itself at the last breakpoint, with an absolute tolerance.
    EXPECT_NEAR(limits[o], valueAt(d, 6, knee * (1 - 1e-12)), 1e-4 * limits[o]);
    EXPECT_NEAR(limits[o], valueAt(d, 6, d.getTemperature(2)), 1e-6);
    expectExtras(d, rRatios[o], 1e10, 1);
    // 75, 800 and 1000 deg F become 297.04, 699.82 and 810.93 K.
    EXPECT_NEAR((temperaturesF[o] - 32) / 1.8 + 273.15, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ("bal. Fe, 4.97 Cr, 1.3 Mo, 0.88 Si, 0.5 V, 0.4 C, 0.27 Mn, 0.016 P, 0.01 S (wt %)", str(d.getComposition()));
  }
  EXPECT_NEAR(1171.88, valueAt(s.at(VACARC, 6, 0, 0), 6, 49000), 0.01);
  EXPECT_EQ("solid", s.phaseLabel(VACARC, 0, 0));
  EXPECT_EQ("austenitized & tempered", s.phaseLabel(VACARC, 22, 0));
  EXPECT_EQ(0.01, s.at(VACARC, 22, 0, 2).getTemperature(0));
  EXPECT_EQ(2, s.at(VACARC, 22, 0, 2).getNumOfEqu());
  // CBS-50 NiL: the knee is where the line reaches the limit
  const double cbsLimits[] = {2017.40, 1798.00, 1641.64, 1230.20};
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = s.at(CBS50, 6, 0, o);
    EXPECT_NEAR(cbsLimits[o], valueAt(d, 6, 5e6), 0.01) << o;
    // Taken from the curve rather than from cbsLimits, whose two decimals would be too coarse for
    // the relative tolerance of 1e-6 on the next line.
    const double limit = valueAt(d, 6, 5e6);
    EXPECT_NEAR(valueAt(d, 6, d.getTemperature(1) * (1 - 1e-12)), limit, 1e-6 * limit) << o;
    expectExtras(d, 0.05, 1e10, 1);
    EXPECT_EQ("958", str(d.getAddEditHistoryVersionStr()));
  }
}

TEST(FeAlloysP068, CreepMasterCurveAndCompression) {
  const Steels& s = hotWorkAndBearingSteels();
  const BlockOfData* master = s.find(COSTE, 22, 0, 4);
  expectMasterCurve(master, s.orientation(COSTE, 22, 0, 4), {22.5, 838, 923, 8}, 21.554, 24.986);
  ASSERT_TRUE(master);
  const double refT[] = {838.706, 866.5, 894.261, 922};
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = s.at(COSTE, 22, 0, o);
    EXPECT_NEAR(refT[o], d.getRefTemperatureK(), 1e-3) << o;
    // One time per isotherm, the middle of its range in log t. The 0.081 leaves a small margin
    // over the 8 % stated by the master curve.
    const double t = std::sqrt(d.getTemperature(0) * d.getTemperature(1));
    const double P = d.getRefTemperatureK() * (22.5 + std::log10(t)) / 1000;
    EXPECT_NEAR(valueAt(*master, 22, P), valueAt(d, 22, t), 0.081 * valueAt(d, 22, t)) << o;
  }
  EXPECT_EQ(866.5, s.at(COSTE, 22, 0, 1).getRefTemperatureK());
  EXPECT_NEAR(226.85, valueAt(s.at(COSTE, 22, 0, 0), 22, 20000), 0.01);
  // COST FB2: rate as phase and extra value, the 2155 F label at 1453.15 K
  const double rates[] = {0.001, 0.01, 0.1, 0.5};
  // Four rates times seven temperatures make the 28 curves that the table lists for this record,
  // so the loop visits all of them.
  for (int p = 0; p < 4; ++p)
    for (int o = 0; o < 7; ++o) {
      const BlockOfData& d = s.at(COSTFB2, 12, p, o);
      EXPECT_EQ(rates[p], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0.0, d.getTemperature(0));
      // The curve at phase 3, orientation 1 is a single polynomial; the other 27 have two
      // segments.
      EXPECT_EQ(p == 3 && o == 1 ? 1 : 2, d.getNumOfEqu()) << p << " " << o;
      EXPECT_EQ("tested at $$2155F$$", s.orientationLabel(COSTFB2, 12, p, 4));
    }
  // The stored temperature is 1180 deg C. Converting the label would give (2155 - 32) / 1.8 +
  // 273.15 = 1452.59 K, so the value cannot be derived from the text.
  EXPECT_DOUBLE_EQ(1453.15, s.at(COSTFB2, 12, 2, 4).getRefTemperatureK());
  EXPECT_NEAR(155.0, valueAt(s.at(COSTFB2, 12, 0, 0), 12, 0), 0.01);
}

TEST(FeAlloysP068, CBS600TensileAndDerivedSets) {
  const Steels& s = hotWorkAndBearingSteels();
  const struct {
    int property, phase;
    double T, value;
  } points[] = {{5, 0, 477, 1570},  {5, 1, 477, 1620},   {13, 0, 477, 1125},  {13, 1, 477, 1185}, {13, 0, 589, 1020},
                {13, 1, 589, 1075}, {29, 0, 477, 11.7},  {29, 0, 533, 16.5},  {29, 0, 589, 17.5}, {29, 1, 477, 16.0},
                {29, 1, 589, 18.2}, {29, 0, 644, 17.5},  {29, 1, 644, 18.2},  {13, 0, 293, 1268.11}};
  for (const auto& p : points) {
    const BlockOfData& d = s.at(CBS600, p.property, p.phase);
    // Each temperature is read just below and just above. Where it is a joint, the two readings
    // come from different segments and both have to reach the tabulated value.
    EXPECT_NEAR(p.value, valueAt(d, p.property, p.T - 1e-9), 0.01) << p.property << " " << p.phase << " " << p.T;
    EXPECT_NEAR(p.value, valueAt(d, p.property, p.T + 1e-9), 0.01) << p.property << " " << p.phase << " " << p.T;
  }
  EXPECT_EQ(4, s.at(CBS600, 29, 0).getNumOfEqu());
  EXPECT_EQ(3, s.at(CBS600, 29, 1).getNumOfEqu());
  // constant MTE = CTE, diffusivity to 700 K only, nu and K from E and G
  EXPECT_EQ(str(s.at(CBS600, 8, 0).getEquation(0)), str(s.at(CBS600, 16, 0).getEquation(0)));
  EXPECT_EQ(700.0, s.at(CBS600, 25, 0).getTemperature(1));
  for (double T : {293.0, 550.0, 824.0}) {
    const double E = valueAt(s.at(CBS600, 3, 0), 3, T), G = valueAt(s.at(CBS600, 11, 0), 11, T);
    // The ratio is read from its own curve and compared with E / (2G) - 1. The bulk modulus below
    // then uses this stored ratio, so an error in the ratio appears in both checks.
    const double nu = valueAt(s.at(CBS600, 19, 0), 19, T);
    EXPECT_NEAR(E / (2 * G) - 1, nu, 0.0012 * nu) << T;
    EXPECT_NEAR(E / (3 * (1 - 2 * nu)), valueAt(s.at(CBS600, 27, 0), 27, T), 1.1e-4 * E / (3 * (1 - 2 * nu))) << T;
  }
  // CBS-50 NiL: the modulus only as a room-temperature value
  EXPECT_NEAR(203, valueAt(s.at(CBS50, 3, 0), 3, 293.15), 1e-9);
  // Distinguishes a single value from a curve that merely is constant, which the value check alone
  // could not do.
  EXPECT_TRUE(s.at(CBS50, 3, 0).isSinglePointData());
}

// ---- zDefineFeAlloysP069: CSS-42L, CRB-7 and Sanicro 25 ----

namespace {

const Steels& bearingAndAusteniticSteels() {
  static const Steels s(69, 69, 3700, 3);
  return s;
}

const long CSS42L = 1638, CRB7 = 1238, SANICRO25 = 1239;

}  // namespace

TEST(FeAlloysP069, AppendsItsRecordsInOrder) {
  expectRows(bearingAndAusteniticSteels(), 69,
             {{CSS42L, "CSS-42L VIM-VAR (AMS 5932)", {{7, "5932"}}, "bearing steel",
               "bal. Fe, 14 Cr, 12.5 Co, 4.75 Mo, 2 Ni, 0.6 V, 0.12 C, 0.02 Nb (wt %)", 11, 0, 0, 0},
              {CRB7, "CRB-7 alloy", {}, "", "bal. Fe, 14 Cr, 1.1 C, 0.3 Si, 2 Mo, 1 V, 0.4 Mn, 0.25 Nb (wt %)", 4, 0, 0, 0},
              {SANICRO25, "Sanicro 25", {{0, "S31035"}}, "",
               "bal. Fe, 25 Ni, 22.5 Cr, 3.6 W, 3 Cu, 1.5 Co, 0.5 Mn, 0.5 Nb, 0.23 N, 0.2 Si, 0.1 C max (wt %)", 24, 2, 0, 0}});
  // The 41 is 39 curves plus the 2 single values of Sanicro 25.
  bearingAndAusteniticSteels().expectVersionCounts(41, {{"948 988", 4}, {"958", 4}});
}

TEST(FeAlloysP069, FatigueRuptureAndStressStrain) {
  const Steels& s = bearingAndAusteniticSteels();
  const struct {
    int orientation;
    double start, startValue, limit;
  } sn[] = {{0, 4200, 1908.5, 1565.1}, {1, 110, 1836.2, 1279.4}, {2, 5800, 1514.7, 1297.4}};
  for (const auto& c : sn) {
    SCOPED_TRACE(c.orientation);
    const BlockOfData& d = s.at(CSS42L, 6, 0, c.orientation);
    // start is the low-cycle point of the table, so the falling segment is tied to a known stress
    // there and to the limit at its other end.
    EXPECT_NEAR(c.startValue, valueAt(d, 6, c.start), 0.1);
    EXPECT_NEAR(c.limit, valueAt(d, 6, 5e6 > d.getTemperature(1) ? 9e6 : 5e6), 0.1);
    EXPECT_NEAR(valueAt(d, 6, d.getTemperature(1) * (1 - 1e-12)), valueAt(d, 6, d.getTemperature(1) * (1 + 1e-9)), 0.01);
    expectExtras(d, 0.05, 1e10, 1);
  }
  const BlockOfData& one = s.at(CSS42L, 6, 0, 3);
  EXPECT_EQ(1, one.getNumOfEqu());
  EXPECT_NEAR(997.8, valueAt(one, 6, 20000), 0.1);
  // The identifier joins unique ID, property, phase and orientation with bars, the same four
  // values that at() was called with.
  EXPECT_EQ("1638|6|0|3", str(one.getDatasetUniqueIdentifierStr()));
  EXPECT_DOUBLE_EQ(403.15, one.getRefTemperatureK());
  // Sanicro 25 stress rupture and its master curve
  const BlockOfData* master = s.find(SANICRO25, 22, 0, 6);
  // The six isotherms are followed by the master curve at orientation 6. Its range stops at 1024
  // K, although the last isotherm, checked below, is at 1073.15 K.
  expectMasterCurve(master, s.orientation(SANICRO25, 22, 0, 6), {20, 873, 1024, 5}, 20.24, 24.61);
  ASSERT_TRUE(master);
  EXPECT_NEAR(502.0, valueAt(*master, 22, 20.24), 0.1);
  EXPECT_EQ("1239|22|0|6", str(master->getDatasetUniqueIdentifierStr()));
  // Despite their names both arrays hold strengths: those after 1e4 h and after 1e5 h, one for
  // each isotherm. The second must be lower in each position, as in 500 and 405 for the first.
  const double hours10k[] = {500, 380, 230, 145, 85, 50}, hours100k[] = {405, 325, 155, 95, 50, 25};
  for (int o = 0; o < 6; ++o) {
    EXPECT_NEAR(hours10k[o], valueAt(s.at(SANICRO25, 22, 0, o), 22, 1e4), 1e-4 * hours10k[o]) << o;
    EXPECT_NEAR(hours100k[o], valueAt(s.at(SANICRO25, 22, 0, o), 22, 1e5), 1e-4 * hours100k[o]) << o;
  }
  EXPECT_DOUBLE_EQ(1073.15, s.at(SANICRO25, 22, 0, 5).getRefTemperatureK());
  // true stress-strain: start, joint and end values, the tested lot, the rate
  const struct {
    int orientation;
    double refT, s0, e1, s1, e2, s2;
  } ss[] = {{0, 296.15, 325.1, 0.057, 461.55, 0.46, 1189.0}, {1, 973.15, 194.7, 0.08, 332.31, 0.41, 738.9}};
  for (const auto& c : ss) {
    const BlockOfData& d = s.at(SANICRO25, 4, 0, c.orientation);
    EXPECT_DOUBLE_EQ(c.refT, d.getRefTemperatureK());
    EXPECT_NEAR(c.s0, valueAt(d, 4, 0), 0.01);
    // The joint is approached by 1e-12 because the x axis is strain, of the order of 0.06. Offsets
    // like those used for temperatures or cycles would be out of scale here.
    EXPECT_NEAR(c.s1, valueAt(d, 4, c.e1 - 1e-12), 0.01);
    EXPECT_NEAR(c.s1, valueAt(d, 4, c.e1 + 1e-12), 0.01);
    EXPECT_NEAR(c.s2, valueAt(d, 4, c.e2), 0.01);
    EXPECT_EQ(0.002, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  for (int p : {4, 6, 14})
    for (int o = 0; o < 2; ++o)
      EXPECT_EQ("bal. Fe, 25 Ni, 22.5 Cr, 3.6 W, 3 Cu, 1.5 Co, 0.5 Mn, 0.5 Nb, 0.23 N, 0.2 Si, 0.1 C (wt %)",
                str(s.at(SANICRO25, p, 0, o).getComposition()))
          << p << " " << o;
  // The rupture data belong to no single tested lot, so their composition stays empty, unlike that
  // of properties 4, 6 and 14 above.
  EXPECT_EQ("", str(s.at(SANICRO25, 22, 0, 0).getComposition()));
  EXPECT_EQ("tested at $$23C$$, R = -1, axial, plastic strain amplitude", s.orientationLabel(SANICRO25, 14, 0, 0));
}

TEST(FeAlloysP069, ExpansionDensityAndResistivity) {
  const Steels& s = bearingAndAusteniticSteels();
  expectTwin(s.at(SANICRO25, 2, 0), s.at(SANICRO25, 10, 0), "");
  // The conductivity set holds the text of the resistivity, not of its reciprocal. The inversion
  // happens when it is evaluated: 1 / 9.8e-7 = 1.0204e6 on the next line.
  EXPECT_EQ("9.80000000E-07", str(s.at(SANICRO25, 10, 0).getEquation(0)));
  EXPECT_NEAR(1.0204e6, valueAt(s.at(SANICRO25, 10, 0), 10, 293.15), 100);
  EXPECT_EQ(873.16, s.at(CSS42L, 16, 0).getTemperature(1));
  EXPECT_EQ(1073.16, s.at(CSS42L, 0, 0).getTemperature(1));
  const struct {
    long uid;
    double rho, tolerance;
  } densities[] = {{CSS42L, 7.93001, 2e-5}, {CRB7, 7.75720, 5e-4}, {SANICRO25, 8.10045, 5e-5}};
  for (const auto& d : densities) {
    const BlockOfData& rho = s.at(d.uid, 24, 0);
    const BlockOfData& dll = s.at(d.uid, 0, 0);
    // Mass is constant while each edge grows by 1 + dL/L, so density times the cube of that factor
    // gives the same number at each temperature, the density at the reference length.
    for (double T : {293.0, 600.0, 900.0})
      EXPECT_NEAR(d.rho, valueAt(rho, 24, T) * std::pow(1 + valueAt(dll, 0, T), 3), d.tolerance) << d.uid << " " << T;
  }
  // records 1 and 2: dL/L = MTE x (T - 293); CTE = MTE at 293 K
  for (long uid : {CSS42L, CRB7})
    for (double T : {293.0, 500.0, 800.0}) {
      EXPECT_NEAR(valueAt(s.at(uid, 0, 0), 0, T), valueAt(s.at(uid, 8, 0), 8, T) * (T - 293), 2e-9) << uid << " " << T;  // to the printed digits
    }
  EXPECT_NEAR(valueAt(s.at(CSS42L, 16, 0), 16, 293), valueAt(s.at(CSS42L, 8, 0), 8, 293), 1e-11);
  for (double T : {293.0, 800.0, 1300.0})
    EXPECT_NEAR(valueAt(s.at(SANICRO25, 0, 0), 0, T), valueAt(s.at(SANICRO25, 8, 0), 8, T) * (T - 293), 5.3e-5) << T;
}

// The eight classes append 42 entries: 41 materials and one separator, the
// third record of zDefineFeAlloysP063.
TEST(FeAlloysP062_P069, TogetherAppend42EntriesOf41Materials) {
  FXArray<Material> m;
  // Loads the eight classes one after another into a single array from index 100. The result is
  // the index after the last entry, so the loop below covers 100 to end - 1.
  const long end = DataTest::load(m, classNames(62, 69), 100, 200);
  // The sum of the row counts of the eight tables: 4 + 7 + 5 + 7 + 5 + 6 + 5 + 3 = 42. An
  // assertion, because the loop below takes its bound from end.
  ASSERT_EQ(100 + 42, end);
  int materials = 0, separators = 0;
  for (long i = 100; i < end; ++i) {
    const Material& rec = m[(FXint)i];
    EXPECT_EQ("Fe", str(rec.getElementFamily())) << i;
    // A separator is recognised by its name. It still belongs to the family "Fe", which is why
    // that check stands before the branch, but the check for a positive unique ID applies to
    // materials only.
    if (rec.getFullName() == Material::BREAK_STRING) {
      ++separators;
      // Four records of class 62 and two of class 63 come before it, so it sits at index 106. A
      // record added to class 62 moves it.
      EXPECT_EQ(100 + 4 + 2, i);  // after AF1410 to M54, Ferrium S53 and Boehler P800
    } else {
      ++materials;
      EXPECT_GT(rec.getUniqueID(), 0) << str(rec.getFullName());
    }
  }
  EXPECT_EQ(41, materials);
  EXPECT_EQ(1, separators);
}
