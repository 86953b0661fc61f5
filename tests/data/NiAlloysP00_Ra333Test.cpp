// RA333 (zDefineNiAlloysP07): its record, the single values after aging, the
// resistivity pair, the isochronous creep curves whose labels group their
// thousands, and the Larson-Miller master curves.
#include <gtest/gtest.h>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long RA333 = 1847;

// The alloy's catalog is built once, on first use, and only read afterwards, so the order in which
// the tests run does not matter.
const Alloys& ra333() {
  static const Alloys a(7, 7);
  return a;
}

}  // namespace

TEST(NiAlloysP07, AppendsOneRecord) {
  expectRows(ra333(), 7,
             {{RA333, "UNS N06333 (RA333)", {{0, "N06333"}, {1, "2.4608"}}, "RA333", "Ni",
               "(44-47) Ni, (24-27) Cr, (18-20) Fe, (2.5-4) W, (2.5-4) Co, (2.5-4) Mo, (0.75-1.5) Si, 0.03 P max, 0.03 S max, "
               "0.08 max C (wt %)",
               77, 15, 1598.15, 1623.15}});
  expectOwnIdentifiers(ra333().byId(RA333));
}

TEST(NiAlloysP07, SingleValuesAfterAging) {
  const Alloys& a = ra333();
  // Rows are orientations and columns follow the property list below: the first row expects 721
  // for property 5, 314 for 13 and 50 for 29, all in phase 1.
  const double values[5][3] = {{721, 314, 50}, {785, 360, 36}, {730, 335, 19}, {754, 363, 20}, {654, 262, 34}};
  const int properties[] = {5, 13, 29};
  for (int o = 0; o < 5; ++o)
    for (int k = 0; k < 3; ++k) {
      const BlockOfData& d = a.at(RA333, properties[k], 1, o);
      EXPECT_TRUE(d.isSinglePointData());
      EXPECT_NEAR(values[o][k], valueAt(d, properties[k], 293.15), 1e-9) << o << " " << k;
      EXPECT_EQ("effect of aging temperature on room temperature value", a.phaseLabel(RA333, properties[k], 1));
      // The three properties describe the same aged conditions, so their labels must agree
      // orientation by orientation. Property 5 serves as the yardstick, and a condition inserted
      // in only one property would shift its labels and fail here.
      EXPECT_EQ(a.orientationLabel(RA333, 5, 1, o), a.orientationLabel(RA333, properties[k], 1, o));
    }
  // the 1800 F condition's notes name the temperature of its label
  for (int p : properties)
    EXPECT_NE(std::string::npos, str(a.at(RA333, p, 1, 4).note).find("aged 1000 h at $$1800F$$")) << p;
}

TEST(NiAlloysP07, ResistivityPairSharesOneText) {
  const Alloys& a = ra333();
  expectTwin(a.at(RA333, 2, 0), a.at(RA333, 10, 0), "");
  EXPECT_EQ(1255.41, a.at(RA333, 10, 0).getTemperature(1));
}

TEST(NiAlloysP07, IsochronousCurvesByTimeAndTemperature) {
  const Alloys& a = ra333();
  const char* labels[] = {"10 h", "30 h", "100 h", "300 h", "1,000 h", "3,000 h", "10,000 h"};
  // The numbers are listed apart from the labels because the labels group thousands with a comma:
  // atof on "1,000 h" would stop there and return 1.
  const double times[] = {10, 30, 100, 300, 1000, 3000, 10000};
  const double fahrenheit[] = {1100, 1400, 1600, 1800};
  // Five breakpoints bound four segments, and the 28 curves share them.
  const double breaks[] = {0, 0.005, 0.01, 0.02, 0.05};
  for (int ph = 0; ph < 4; ++ph)
    for (int o = 0; o < 7; ++o) {
      SCOPED_TRACE(testing::Message() << ph << " " << o);
      const BlockOfData& d = a.at(RA333, 39, ph, o);
      EXPECT_EQ(labels[o], a.orientationLabel(RA333, 39, ph, o));
      EXPECT_EQ(times[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(fahrenheit[ph]), d.getRefTemperatureK());
      // The loop below reads breakpoint 4, which is there only if the curve has four segments, so
      // a different count stops the test.
      ASSERT_EQ(4, d.getNumOfEqu());
      for (int k = 0; k < 5; ++k) EXPECT_EQ(breaks[k], d.getTemperature(k));
      EXPECT_NEAR(0, valueAt(d, 39, 0), 1e-9);
      const std::string label = labels[o];
      // The note has to use the label's own spelling, comma included, as in "data for 1,000 h".
      EXPECT_NE(std::string::npos, str(d.note).find("data for " + label)) << str(d.note);
      // This is the strain 0.005, the first breakpoint after zero.
      EXPECT_NE(std::string::npos, str(d.note).find("EE(5^-3)EE")) << str(d.note);
    }
  // a longer time gives a lower stress at the same strain
  for (int o = 1; o < 7; ++o) EXPECT_LT(valueAt(a.at(RA333, 39, 1, o), 39, 0.02), valueAt(a.at(RA333, 39, 1, o - 1), 39, 0.02)) << o;
}

TEST(NiAlloysP07, MasterCurvesAndCreepStrains) {
  const Alloys& a = ra333();
  // The limits fit a constant of 16.8: 866 (16.8 + 2) / 1000 is about 16.28, and 1478 (16.8 + 4) /
  // 1000 is about 30.74, that is 100 h at the lowest and 10,000 h at the highest temperature.
  expectMasterCurve(a.find(RA333, 22, 0, 11), a.orientation(RA333, 22, 0, 11), {16.8, 866, 1478, 17}, 16.29, 30.74);
  const struct {
    int phase;
    ElementTest::Lmp lmp;
    double first, last;
  } masters[] = {{1, {19.5, 866, 1256, 10}, 17.78, 29.49}, {2, {18, 866, 1256, 15}, 16.48, 27.6}, {3, {16.5, 866, 1256, 16}, 15.18, 25.74}};
  for (const auto& m : masters) {
    expectMasterCurve(a.find(RA333, 30, m.phase, 4), a.orientation(RA333, 30, m.phase, 4), m.lmp, m.first, m.last);
  }
  // The smallest strain has no master curve, so phase 0 ends at orientation 3 and the loop below
  // gives it four sets where the other phases have five.
  EXPECT_EQ(nullptr, a.find(RA333, 30, 0, 4));
  const double strain[] = {0.5, 1, 2, 5};
  for (int ph = 0; ph < 4; ++ph)
    for (int o = 0; o < (ph == 0 ? 4 : 5); ++o)
      EXPECT_EQ(strain[ph], a.at(RA333, 30, ph, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << ph << " " << o;
  // A tested composition is expected on phase 2 of the fatigue sets, while phase 0 must leave the
  // field empty.
  EXPECT_EQ("bal. Fe, 44.91 Ni, 24.65 Cr, 2.86 Mo, 2.77 Co, 2.51 W, 1.68 Mn, 1 Si, 0.066 C (wt %)", str(a.at(RA333, 14, 2, 0).getComposition()));
  EXPECT_EQ("", str(a.at(RA333, 14, 0, 0).getComposition()));
  // The compared ending has 20 characters; the label must be at least that long for the
  // subtraction to hold.
  EXPECT_EQ("plastic strain range", a.orientationLabel(RA333, 14, 1, 1).substr(a.orientationLabel(RA333, 14, 1, 1).size() - 20));
}
