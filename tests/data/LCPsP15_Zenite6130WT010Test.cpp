// Zenite 6130 WT010 (zDefineLCPsP15): one record filed as a high-performance
// polyester, every set at the release code 938, the black grade's expansion
// by thickness with a density of its own, and the permittivity and
// dissipation factor from 1 kHz to 1 GHz by specimen thickness and test
// temperature.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/LCPsTestSupport.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace LCPsTest;

constexpr long WT010 = 9823, BK010 = 2246;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

const LCPs& run() { return classRun(15, 1); }

const Record RECORDS[] = {{WT010, "Zenite 6130 WT010", 393.1, 0, 30, 36, 0}};

TEST(LCPsP15_Zenite6130WT010, AppendsOneGradeAtTheReleaseCode938) {
  expectRecords(run(), RECORDS);
  const Material& m = run().byId(WT010);
  EXPECT_EQ(HPP_TYPE, (int)m.getGenericPolymerType());
  EXPECT_EQ("", str(m.getMaterialNote()));
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ("938", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << r;
  });
}

// The black grade's expansion texts, the notes naming the heat deflection
// temperature; the density from 1.68 g/cm3.  The 4 mm transverse mean
// coefficient is the source's own fit, 6.898e-5 1/K at 293 K.
TEST(LCPsP15_Zenite6130WT010, ExpansionByThickness) {
  expectGuideExpansion(run(), WT010, 0, 1.68, 2e-6, guideReference());
  expectGuideExpansion(run(), WT010, 1, 1.68, 2.3e-5, guideReference(), {1, 2});
  EXPECT_NEAR(6.898e-5, run().value(WT010, P::MTE, 1, 1, 293), 1e-8);
  EXPECT_NEAR(2.80320e-4, run().value(WT010, P::DL_L, 0, 0, 433.16), 1e-10);
  EXPECT_NEAR(5.60640e-4, run().value(WT010, P::DL_L, 1, 0, 433.16), 1e-10);
  for (int phase : {0, 1}) EXPECT_NEAR(1.680, run().value(WT010, P::DENSITY, phase, -1, 293), 5e-4) << phase;
  // The black grade's notes, but for the heat deflection temperature after
  // the thickness; the weighted averages' alike.
  const LCPs& black = classRun(14, 4);
  const std::string hdt = "heat deflection temperature of $$541.1K$$, ";
  for (int q : {0, 1}) {
    const std::string head = black.phaseLabel(BK010, P::DL_L, q) + ", ";
    for (int p : {P::DL_L, P::MTE, P::CTE})
      for (int o : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
        EXPECT_EQ(str(black.at(BK010, p, q, o).getEquation(0)), str(run().at(WT010, p, q, o).getEquation(0)));
        const std::string note = str(black.at(BK010, p, q, o).note);
        EXPECT_EQ(o == 2 ? note : head + hdt + note.substr(head.size()), str(run().at(WT010, p, q, o).note));
      }
    EXPECT_EQ(head + hdt + str(black.at(BK010, P::DENSITY, q).note).substr(head.size()),
              str(run().at(WT010, P::DENSITY, q).note));
  }
}

struct Line {
  int property, phase, orientation, segments;
  double at1k, at1M, at1G;
};

// clang-format off
const Line LINES[] = {
    {DK, 0, 0, 1, 4.0, 3.6, 4.4},       {DK, 0, 1, 1, 4.5, 4.3, 4.4},
    {DK, 0, 2, 2, 4.5, 4.4, 4.4},       {DK, 0, 3, 1, 4.5, 4.4, 4.5},
    {DK, 1, 0, 1, 4.4, 3.9, 4.3},       {DK, 1, 1, 1, 5.0, 4.8, 4.4},
    {DK, 1, 2, 1, 5.0, 4.8, 4.4},       {DK, 1, 3, 2, 5.0, 4.9, 4.5},
    {DF, 0, 0, 1, 0.013, 0.026, 0.004}, {DF, 0, 1, 1, 0.008, 0.009798, 0.012},
    {DF, 0, 2, 1, 0.009, 0.016, 0.018}, {DF, 0, 3, 1, 0.015, 0.010, 0.025},
    {DF, 1, 0, 1, 0.013, 0.027, 0.004}, {DF, 1, 1, 1, 0.006, 0.032, 0.016},
    {DF, 1, 2, 1, 0.007, 0.018, 0.023}, {DF, 1, 3, 2, 0.014, 0.009, 0.032},
};
// clang-format on

// Each line passes through the guide's values at 1 kHz, 1 MHz and 1 GHz
// (the 0.8 mm dissipation factor at 120 C through its two data alone),
// two-segment lines meeting at 1 MHz; phases by thickness, orientations by
// test temperature converted at load.
TEST(LCPsP15_Zenite6130WT010, DielectricLinesByThicknessAndTemperature) {
  const double celsius[] = {23, 120, 150, 200};
  const char* thick[] = {"LL(0.8 mm)LL thick", "LL(3.2 mm)LL thick"};
  for (const Line& l : LINES) {
    SCOPED_TRACE(testing::Message() << l.property << "|" << l.phase << "|" << l.orientation);
    const BlockOfData& d = run().at(WT010, l.property, l.phase, l.orientation);
    EXPECT_EQ(l.segments, d.getNumOfEqu());
    EXPECT_EQ(1e3, d.getTemperature(0));
    EXPECT_EQ(1e9, d.getTemperature(l.segments));
    if (l.segments == 2) {
      EXPECT_EQ(1e6, d.getTemperature(1));
    }
    expectThroughPoints(run(), WT010, l.property, l.phase, l.orientation,
                        {{1e3, l.at1k}, {1e6, l.at1M}, {1e9, l.at1G}});
    EXPECT_EQ(TempConversion::convertCtoK(celsius[l.orientation]), d.getRefTemperatureK());
    EXPECT_EQ(thick[l.phase], run().phaseLabel(WT010, l.property, l.phase));
    EXPECT_EQ(guideReference(), str(d.getReference()));
    const std::string at =
        l.property == DF && l.phase == 0 && l.orientation == 1 ? "1 kHz and 1 GHz" : "1 kHz, 1 MHz, and 1 GHz";
    EXPECT_NE(std::string::npos, str(d.note).find(str(UserLabels::limitedData(at.c_str()))));
  }
  EXPECT_EQ(nullptr, run().find(WT010, DK, 0, 4));
  EXPECT_EQ(nullptr, run().find(WT010, DK, 2, 0));
}

}  // namespace
