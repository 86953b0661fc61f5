// Zenite 7130 BK010 (zDefineLCPsP20): the record and its counts, the
// release code and references of its sets, the product and property
// guide's expansion of 2 and 4 mm specimens with the density along it,
// DuPont's data sheet curves by thickness, and the guide's permittivity
// and dissipation factor through its values by plaque and test
// temperature.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/LCPsTestSupport.h"

namespace {

using namespace LCPsTest;

constexpr long Z7130 = 2251;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

const LCPs& run() { return classRun(20, 1); }

const Record RECORDS[] = {{Z7130, "Zenite 7130 BK010", 0, 0, 30, 52, 0}};

bool fromDataSheet(int p) {
  return p == P::ELASTIC_MODULUS || p == P::FLEXURAL_MODULUS || p == P::ULTIMATE_TENSILE_STRENGTH ||
         p == P::PERCENT_ELONGATION;
}

// One grade; every set of the release 938, the data sheet's curves citing
// it and all others the guide; its sets by property.
TEST(LCPsP20_Zenite7130BK010, AppendsOneGrade) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(LCP_TYPE, (int)run().byId(Z7130).getGenericPolymerType());
  std::map<int, int> perProperty;
  DataTest::forEachDataSet(run().byId(Z7130), [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ("938", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << r;
    EXPECT_EQ(fromDataSheet(p) ? str(ReferencesDupont::DUPONT_DATA_SHEET) : guideReference(), str(d.getReference()))
        << p << "|" << q << "|" << r;
    ++perProperty[p];
  });
  const std::map<int, int> want = {{P::DL_L, 6},
                                   {P::MTE, 6},
                                   {P::CTE, 6},
                                   {P::DENSITY, 2},
                                   {P::ELASTIC_MODULUS, 1},
                                   {P::FLEXURAL_MODULUS, 3},
                                   {P::ULTIMATE_TENSILE_STRENGTH, 2},
                                   {P::PERCENT_ELONGATION, 1},
                                   {DK, 13},
                                   {DF, 12}};
  EXPECT_EQ(want, perProperty);
}

// Both thicknesses: the mean coefficient the source of dL/L and the
// coefficient, the weighted average refitted from the two directions, the
// density 1.62 / (1 + weighted dL/L)^3 (to about the guide's precision,
// 1.5e-5 g/cm3); the 2 mm parallel coefficient ends
// at 433.16 K, about -1.44e-6 1/K there, and meets the mean coefficient at
// 293 K; the density falls to about 1.552 (2 mm) and 1.557 (4 mm) at
// 533.16 K.
TEST(LCPsP20_Zenite7130BK010, ExpansionAndDensityByThickness) {
  expectGuideFlowExpansion(run(), Z7130, 0, 1.62, 433.16, {2e-6, 0, 1.5e-4, 4.5e-4, 1.5e-5});
  expectGuideFlowExpansion(run(), Z7130, 1, 1.62, 533.16, {2e-6, 0, 3.7e-5, 1.1e-4, 1.5e-5});
  EXPECT_NEAR(-1.44e-6, run().value(Z7130, P::CTE, 0, 0, 433.16), 0.01e-6);
  EXPECT_NEAR(1.0638e-6, run().value(Z7130, P::MTE, 0, 0, 293), 1e-10);
  EXPECT_NEAR(1.0638e-6, run().value(Z7130, P::CTE, 0, 0, 293), 1e-10);
  EXPECT_NEAR(-7.3e-7, run().value(Z7130, P::DL_L, 0, 2, 293), 0.1e-7);
  EXPECT_NEAR(-1.7e-7, run().value(Z7130, P::DL_L, 1, 2, 293), 0.1e-7);
  EXPECT_NEAR(1.552, run().value(Z7130, P::DENSITY, 0, -1, 533.16), 1e-3);
  EXPECT_NEAR(1.557, run().value(Z7130, P::DENSITY, 1, -1, 533.16), 1e-3);
}

// The data sheet's curves from 233 to 523.16 K: the moduli by thickness
// (phases), the tensile strength and elongation to ASTM D638 by thickness
// (orientations), each note naming its thickness as its label does.
TEST(LCPsP20_Zenite7130BK010, DataSheetCurvesByThickness) {
  const struct {
    int p, phase, o;
  } CURVES[] = {{P::ELASTIC_MODULUS, 0, -1},          {P::FLEXURAL_MODULUS, 0, -1},
                {P::FLEXURAL_MODULUS, 1, -1},         {P::FLEXURAL_MODULUS, 2, -1},
                {P::ULTIMATE_TENSILE_STRENGTH, 0, 0}, {P::ULTIMATE_TENSILE_STRENGTH, 0, 1},
                {P::PERCENT_ELONGATION, 0, 0}};
  for (const auto& c : CURVES) {
    SCOPED_TRACE(testing::Message() << c.p << "|" << c.phase << "|" << c.o);
    const BlockOfData& d = run().at(Z7130, c.p, c.phase, c.o);
    EXPECT_EQ(233.0, d.getTemperature(0));
    EXPECT_EQ(523.16, d.getTemperature(1));
    EXPECT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    const std::string label =
        c.o < 0 ? run().phaseLabel(Z7130, c.p, c.phase) : run().orientationLabel(Z7130, c.p, 0, c.o);
    const std::string thickness = label.substr(0, label.find(")LL") + 3);
    EXPECT_EQ(0u, str(d.note).find(thickness + " thick samples, ASTM(")) << label;
  }
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION})
    EXPECT_EQ("ASTM D638", run().phaseLabel(Z7130, p, 0));
  EXPECT_EQ(nullptr, run().find(Z7130, P::PERCENT_ELONGATION, 0, 1));
}

// Every dielectric line through the guide's values at its frequencies:
// permittivity in ln f, dissipation factor in ln f - ln D, by plaque
// (0.8 mm, 2 mm to ASTM D2520B, 2 mm to IEC 60250, 3.2 mm) and test
// temperature (orientation, 23 to 200 C converted at load).
TEST(LCPsP20_Zenite7130BK010, DielectricLinesThroughTheGuidesValues) {
  using Points = std::vector<std::pair<double, double>>;
  const auto kmg = [](double a, double b, double c) { return Points{{1e3, a}, {1e6, b}, {1e9, c}}; };
  const auto km = [](double a, double b) { return Points{{1e3, a}, {1e6, b}}; };
  const struct {
    int p, phase, o;
    Points at;
  } LINES[] = {
      {DK, 0, 0, kmg(3.9, 3.5, 4.4)},
      {DK, 0, 1, kmg(4.4, 4.3, 4.4)},
      {DK, 0, 2, kmg(4.5, 4.4, 4.4)},
      {DK, 0, 3, kmg(4.4, 4.4, 4.8)},
      {DK, 1, 0, {{1e9, 4.2}, {1e10, 4.4}, {2e10, 4.3}}},
      {DK, 2, 0, {{100, 4.1}, {1e3, 4.0}, {1e6, 3.7}}},
      {DK, 2, 1, km(4.4, 4.1)},
      {DK, 2, 2, km(4.4, 4.3)},
      {DK, 2, 3, km(4.4, 4.3)},
      {DK, 3, 0, kmg(4.3, 3.8, 4.3)},
      {DK, 3, 1, kmg(4.9, 4.5, 4.4)},
      {DK, 3, 2, kmg(5.0, 4.8, 4.4)},
      {DK, 3, 3, kmg(5.0, 4.9, 4.7)},
      {DF, 0, 0, kmg(0.013, 0.029, 0.004)},
      {DF, 0, 1, kmg(0.007, 0.030, 0.013)},
      {DF, 0, 2, kmg(0.007, 0.015, 0.019)},
      {DF, 0, 3, kmg(0.012, 0.009, 0.026)},
      {DF, 2, 0, km(0.015, 0.030)},
      {DF, 2, 1, km(0.010, 0.045)},
      {DF, 2, 2, km(0.010, 0.018)},
      {DF, 2, 3, km(0.013, 0.010)},
      {DF, 3, 0, kmg(0.013, 0.029, 0.004)},
      {DF, 3, 1, kmg(0.006, 0.034, 0.016)},
      {DF, 3, 2, kmg(0.006, 0.014, 0.022)},
      {DF, 3, 3, kmg(0.012, 0.009, 0.030)},
  };
  const double celsius[] = {23, 120, 150, 200};
  for (const auto& l : LINES) {
    expectThroughPoints(run(), Z7130, l.p, l.phase, l.o, l.at, 1e-6);
    EXPECT_EQ(TempConversion::convertCtoK(celsius[l.o]), run().at(Z7130, l.p, l.phase, l.o).getRefTemperatureK());
  }
  // The dissipation factor has no 2 mm plaque to ASTM D2520B.
  EXPECT_EQ(nullptr, run().find(Z7130, DF, 1, 0));
  EXPECT_EQ(nullptr, run().find(Z7130, DK, 1, 1));
  // The 2 mm line to IEC 60250 at 23 C starts at 100 Hz.
  EXPECT_EQ(100.0, run().at(Z7130, DF, 2, 0).getTemperature(0));
  EXPECT_NEAR(0.0119, run().value(Z7130, DF, 2, 0, 100), 1e-4);
  // A constant piece where two neighbouring values agree.
  for (double f : {1e6, 3e7, 1e9}) EXPECT_NEAR(4.4, run().value(Z7130, DK, 0, 2, f), 1e-9) << f;
  for (double f : {1e3, 3e4, 1e6}) EXPECT_NEAR(4.4, run().value(Z7130, DK, 0, 3, f), 1e-9) << f;
  // Texts shared by sets that stay sets of their own.
  const auto text = [](int p, int phase, int o, int k) { return str(run().at(Z7130, p, phase, o).getEquation(k)); };
  EXPECT_EQ(text(DF, 0, 0, 0), text(DF, 3, 0, 0));
  EXPECT_EQ(text(DK, 2, 2, 0), text(DK, 2, 3, 0));
  EXPECT_EQ(text(DF, 0, 3, 0), text(DF, 3, 3, 0));
  EXPECT_NE(text(DF, 0, 3, 1), text(DF, 3, 3, 1));
}

// Each plaque's label names its thickness, which heads its notes.
TEST(LCPsP20_Zenite7130BK010, DielectricNotesNameThePlaque) {
  for (int p : {DK, DF}) {
    for (int phase = 0; phase < 4; ++phase) {
      if (!run().find(Z7130, p, phase, 0)) continue;
      const std::string label = run().phaseLabel(Z7130, p, phase);
      const std::string thickness = label.substr(0, label.find(" thick") + 6);
      for (int o = 0; o < 4; ++o) {
        const BlockOfData* d = run().find(Z7130, p, phase, o);
        if (!d) continue;
        EXPECT_EQ(0u, str(d->note).find(thickness + ", probably dry as molded (DAM), "))
            << p << "|" << phase << "|" << o;
      }
    }
  }
}

}  // namespace
