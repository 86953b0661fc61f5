// TD-NiCr, PM 1000 and Monel 400 (zDefineNiAlloysP03): the records and their
// separator, the single values before the curves, the resistivity pair, the
// isochronous creep curves driven by their time texts, the master curves and
// the raw creep-rate points kept in the order given.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"
#include "model/RawData.h"

using namespace NiAlloysTest;

namespace {

constexpr long TD_NICR = 9009, PM1000 = 14923, MONEL = 1842;

// One catalog serves the tests of this file. It is built when the first of them asks for it and
// stays alive until the program ends, so references to its data sets remain valid throughout a
// test.
const Alloys& monel() {
  static const Alloys a(3, 3);
  return a;
}

}  // namespace

TEST(NiAlloysP03, AppendsItsRecordsAndSeparator) {
  expectRows(monel(), 3,
             {{TD_NICR, "TD-NiCr", {}, "DS-NiCr", "Ni", "bal. Ni, 19 Cr, 0.0174 C, 0.006 S (wt %) 2.11 vol % CC(ThO2)CC", 18, 1,
               1673.15, 1698.15},
              {PM1000, "PM 1000", {}, "", "Ni", "bal. Ni, 20 Cr, 0.5 Al, 0.3 Ti, 0.6 CC(Y2O3)CC (wt %)", 4, 1},
              separator("Ni"),
              {MONEL, "Monel 400",
               {{0, "N04400"}, {1, "2.4360"}, {2, "NiCu30Fe / NiCu30 / NW4400"}, {3, "NW 4400"}}, "", "Ni",
               "63 Ni+Co min, (28-34) Cu, 2.5 Fe max, 2 Mn max, 0.5 Si max, 0.3 C max (wt %)", 65, 3, 1583.15, 1628.15}});
  const Alloys& a = monel();
  EXPECT_EQ("Curie temperature = $$70F$$ to $$120F$$", str(a.byId(MONEL).getMaterialNote()));
  for (long uid : {TD_NICR, PM1000, MONEL}) expectOwnIdentifiers(a.byId(uid));
}

TEST(NiAlloysP03, SingleValuesAndVersionHistories) {
  const Alloys& a = monel();
  for (long uid : {TD_NICR, PM1000}) {
    const BlockOfData& rho = a.at(uid, 24, 0);
    // The density is a single stored value and not a curve, so it is read at the one temperature
    // 293.15 K. Its note marks it as an estimate, which is why the reference is expected to be
    // empty.
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_NEAR(8.3, valueAt(rho, 24, 293.15), 1e-9);
    EXPECT_EQ("estimated value", str(rho.note));
    EXPECT_EQ("", str(rho.getReference()));
  }
  EXPECT_EQ("948", str(a.at(TD_NICR, 24, 0).getAddEditHistoryVersionStr()));
  // PM 1000 is checked apart from the other two alloys because its sets carry "950" throughout.
  DataTest::forEachDataSet(a.byId(PM1000), [](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ("950", str(d.getAddEditHistoryVersionStr())) << p;
  });
  for (long uid : {TD_NICR, MONEL})
    DataTest::forEachDataSet(a.byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      // Within one alloy the history depends on the property: the creep-rate sets (51), which hold
      // raw points, carry "994" and the rest "948". A new set for either alloy has to follow this
      // split or the test fails.
      EXPECT_EQ(p == 51 ? "994" : "948", str(d.getAddEditHistoryVersionStr())) << uid << " " << p << " " << q << " " << r;
    });
  // Monel's moduli are E / (2 (1 + v)) and E / (3 (1 - 2v)) of its modulus at 293 K
  const double E = valueAt(a.at(MONEL, 3, 0), 3, 293);
  // The modulus is checked against a written number first, because the next two lines only test
  // ratios to it and would also pass if all three values were wrong by the same factor.
  EXPECT_NEAR(186.93, E, 0.01);
  // The divisor 2.64 is 2 (1 + 0.32), so v is 0.32 and the expected value is about 70.81.
  EXPECT_NEAR(E / 2.64, valueAt(a.at(MONEL, 11, 0), 11, 293.15), 0.01);
  // With the same v the divisor is 3 (1 - 0.64) = 1.08, which gives about 173.08.
  EXPECT_NEAR(E / 1.08, valueAt(a.at(MONEL, 27, 0), 27, 293.15), 0.01);
}

TEST(NiAlloysP03, ResistivityPairSharesOneText) {
  const Alloys& a = monel();
  expectTwin(a.at(MONEL, 2, 0), a.at(MONEL, 10, 0), "");
  EXPECT_EQ(77, a.at(MONEL, 10, 0).getTemperature(0));
  EXPECT_EQ(1366.51, a.at(MONEL, 10, 0).getTemperature(1));
}

TEST(NiAlloysP03, TensileSetsOfTdNiCrCarryTheirStrainRate) {
  const Alloys& a = monel();
  for (int p : {5, 13, 29})
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = a.at(TD_NICR, p, 0, o);
      EXPECT_EQ(866, d.getTemperature(0));
      EXPECT_EQ(1366.51, d.getTemperature(1));
      // These curves run over temperature, from 866 to 1366.51, so there is no single test
      // temperature to store and the field stays 0. The rupture curves at the end of this test do
      // have one.
      EXPECT_EQ(0, d.getRefTemperatureK());
      EXPECT_EQ(0.00167, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      // The note is a fixed text followed by the orientation label, so a changed label must be
      // changed in the note as well.
      EXPECT_EQ("cold-rolled LL(0.1 inch)LL sheet, annealed at $$2400F$$ for 1 h in argon, " +
                    a.orientationLabel(TD_NICR, p, 0, o),
                str(d.note));
    }
  // 2000 F converts to about 1366.48 K, slightly below the 1366.51 at which the tensile curves
  // end. The two numbers are not interchangeable in an exact comparison.
  for (int o = 0; o < 4; ++o)
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(2000), a.at(TD_NICR, 22, 0, o).getRefTemperatureK());
}

TEST(NiAlloysP03, FatigueOfPm1000) {
  const Alloys& a = monel();
  // The phase selects the strain rate and the orientation the temperature, so the four rows cover
  // each pairing of two rates with two temperatures.
  const struct {
    int phase, orientation;
    double rate, celsius;
  } rows[] = {{0, 0, 0.001, 850}, {0, 1, 0.001, 1000}, {1, 0, 1e-5, 850}, {1, 1, 1e-5, 1000}};
  for (const auto& r : rows) {
    const BlockOfData& d = a.at(PM1000, 14, r.phase, r.orientation);
    expectExtras(d, -1, r.rate, 1.0);
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(r.celsius), d.getRefTemperatureK());
  }
}

// Each isochronous curve takes its label, extra value and note from one time
// text, and its note names the end of its first segment.
TEST(NiAlloysP03, IsochronousCurvesFollowTheirTimeTexts) {
  const Alloys& a = monel();
  // The times are kept as text because label, note and number are all derived from it: "0.3" gives
  // the label "0.3 h", the note's "data for 0.3 h" and, through atof, the value 0.3.
  const char* times[] = {"0.3", "1", "3", "10", "30", "100", "300"};
  for (int phase : {0, 1})
    for (int o = 0; o < 7; ++o) {
      SCOPED_TRACE(testing::Message() << phase << " " << o);
      const BlockOfData& d = a.at(MONEL, 39, phase, o);
      EXPECT_EQ(std::string(times[o]) + " h", a.orientationLabel(MONEL, 39, phase, o));
      EXPECT_EQ(std::atof(times[o]), d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0, d.getTemperature(0));
      // No strain means no stress, so each curve has to pass through the origin; the small
      // tolerance allows for rounding in the equation.
      EXPECT_NEAR(0, valueAt(d, 39, 0), 1e-9);
      const std::string note = str(d.note);
      // The words before the number and the " h" after it keep times apart: "data for 3 h" is
      // found neither in "data for 0.3 h" nor in "data for 30 h".
      EXPECT_NE(std::string::npos, note.find("data for " + std::string(times[o]) + " h")) << note;
      // Phase 0 was tested at 1000 F, about 810.93 K, and phase 1 at 1200 F, about 922.04 K.
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(phase == 0 ? 1000 : 1200), d.getRefTemperatureK());
      EXPECT_EQ("bal. Ni, 31.94 Cu, 1.57 Fe, 1.03 Mn, 0.17 C, 0.07 Si, 0.007 S (wt %)", str(d.getComposition()));
    }
  const std::string first = str(a.at(MONEL, 39, 0, 0).note);
  // The marked-up text reads as 2 times ten to the power -3, a strain of 0.002.
  EXPECT_NE(std::string::npos, first.find("EE(2^-3)EE")) << first;
}

TEST(NiAlloysP03, MasterCurvesCarryTheirInformation) {
  const Alloys& a = monel();
  // The first number in braces is the constant C of the parameter P = T (C + log10 t) / 1000, and
  // the next two are the temperature range in kelvin. The curve's ends fit them: 644 (26 + 2) /
  // 1000 is about 18.03, for 100 h at the lowest temperature, and 867 (26 + 4) / 1000 is about 26,
  // for 10,000 h at the highest.
  expectMasterCurve(a.find(MONEL, 22, 0, 3), a.orientation(MONEL, 22, 0, 3), {26, 644, 867, 5}, 18.03, 26);
  expectMasterCurve(a.find(MONEL, 22, 1, 6), a.orientation(MONEL, 22, 1, 6), {17, 644, 811, 6}, 12.23, 17.04);
  expectMasterCurve(a.find(MONEL, 22, 2, 2), a.orientation(MONEL, 22, 2, 2), {16.5, 810, 922, 10}, 13.541, 18.143);
  const struct {
    int phase;
    ElementTest::Lmp lmp;
    double first, last;
  } creep[] = {{2, {13, 810, 922, 20}, 9.849, 14.818},
               {3, {17, 810, 922, 10}, 13.361, 18.184},
               {4, {17, 810, 922, 10}, 13.785, 18.036},
               {5, {15, 810, 922, 10}, 12.573, 16.445}};
  // The index is the phase, so a row of the table above with phase 2 is expected to carry strain
  // 1, and phase 5 strain 5.
  const double strain[] = {0.2, 0.5, 1, 2, 3, 5, 10};
  for (const auto& c : creep) {
    expectMasterCurve(a.find(MONEL, 30, c.phase, 2), a.orientation(MONEL, 30, c.phase, 2), c.lmp, c.first, c.last);
    EXPECT_EQ(strain[c.phase], a.at(MONEL, 30, c.phase, 2).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  for (int phase = 0; phase < 7; ++phase) {
    EXPECT_EQ(strain[phase], a.at(MONEL, 30, phase, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    // Not each strain has each set: orientation 1 is missing for the last phase, and orientation
    // 2, the master curve, exists only for phases 2 to 5. Both sides are booleans, so a set that
    // appears where none is expected fails too.
    EXPECT_EQ(phase < 6, a.find(MONEL, 30, phase, 1) != nullptr) << phase;
    EXPECT_EQ(phase >= 2 && phase <= 5, a.find(MONEL, 30, phase, 2) != nullptr) << phase;
  }
  // creep strength rises with the strain at the same time and temperature
  for (int phase = 1; phase < 6; ++phase)
    EXPECT_GT(valueAt(a.at(MONEL, 30, phase, 1), 30, 20), valueAt(a.at(MONEL, 30, phase - 1, 1), 30, 20)) << phase;
}

TEST(NiAlloysP03, RawCreepRatesKeepTheirOrder) {
  const Alloys& a = monel();
  const struct {
    long uid;
    int orientation, points;
    const char* first;
    const char* last;
  } sets[] = {{TD_NICR, 0, 6, "4.000001E-09 65.5", "4.400000E-06 86.1"},
              {TD_NICR, 1, 3, "1.500001E-09 68.9", "5.200000E-09 82.7"},
              {MONEL, 0, 11, "3.972222E-09 117.2", "1.611111E-06 227.5"},
              {MONEL, 1, 13, "1.527778E-09 27.6", "1.250000E-05 148.2"}};
  for (const auto& s : sets) {
    SCOPED_TRACE(testing::Message() << s.uid << " " << s.orientation);
    const Orientation* o = a.orientation(s.uid, 51, 0, s.orientation);
    // Both parts stop the test here, since the data set and the raw points are read through this
    // pointer next.
    ASSERT_TRUE(o && o->hasRawData());
    const BlockOfData& d = *o->getDataSet();
    const std::vector<FXString> points = o->getRawData().getDataPoints();
    // The count has to hold before front() and back() are called, which need a list that is not
    // empty.
    ASSERT_EQ((size_t)s.points, points.size());
    EXPECT_EQ(s.first, str(points.front()));
    EXPECT_EQ(s.last, str(points.back()));
    double stress = 0;
    for (const FXString& p : points) {
      // A point is one text, rate first and stress second. atof stops at the space, and the second
      // call starts at it and skips it: "4.000001E-09 65.5" gives 4.000001e-9 and 65.5. Each point
      // therefore needs that space.
      const double rate = std::atof(p.text()), y = std::atof(std::strchr(p.text(), ' '));
      // For these sets the breakpoints are creep rates, despite the accessor's name, and the raw
      // points must lie within the range of the fitted curve.
      EXPECT_GE(rate, d.getTemperature(0));
      EXPECT_LE(rate, d.getTemperature(d.getNumOfEqu()));
      if (s.uid == MONEL) {
        EXPECT_GT(y, stress) << p.text();  // Monel's stresses rise from point to point
      }
      stress = y;
    }
  }
  // the creep rate falls back where the source says, the pairs kept in place
  const std::vector<FXString> p = a.orientation(MONEL, 51, 0, 0)->getRawData().getDataPoints();
  // Point 2 has the higher rate at 131.0 and point 3 the lower one at 137.9. Sorting the points by
  // rate would swap them, so they have to be stored as given.
  EXPECT_EQ("1.011111E-08 131.0", str(p[2]));
  EXPECT_EQ("9.250000E-09 137.9", str(p[3]));
  const std::vector<FXString> q = a.orientation(MONEL, 51, 0, 1)->getRawData().getDataPoints();
  bool found = false;
  // The pair is searched for as neighbours, so the test does not depend on its index. Writing i +
  // 1 < size() also keeps the bound right for an empty list, where size() - 1 would wrap.
  for (size_t i = 0; i + 1 < q.size(); ++i)
    found = found || (str(q[i]) == "4.055556E-07 103.4" && str(q[i + 1]) == "2.375000E-07 110.3");
  EXPECT_TRUE(found);
}
