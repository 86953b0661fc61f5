// Zenite 7145L BK010, 7145L WT010 and 7244 (zDefineLCPsP22): records and
// counts, the release code and references; the white 7145L's sets the
// black one's but the density, scaled from 1.74 to 1.81 g/cm3; the
// product and property guide's expansion of 2 and 4 mm specimens of each
// grade with the density along it (7244's for its black and natural
// versions); 7145L's dielectric lines and 7244's data sheet values.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/LCPsTestSupport.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace LCPsTest;

constexpr long BK010 = 2252, WT010 = 9800, Z7244 = 2253;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

const LCPs& run() { return classRun(22, 3); }

// clang-format off
const Record RECORDS[] = {
    {BK010, "Zenite 7145L BK010", 0, 0, 45, 28, 0},
    {WT010, "Zenite 7145L WT010", 0, 0, 45, 28, 0},
    {Z7244, "Zenite 7244",        0, 0, 40, 22, 5},
};
// clang-format on

TEST(LCPsP22_Zenite7145LAnd7244, AppendsThreeGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {BK010, WT010, Z7244}) {
    EXPECT_EQ(LCP_TYPE, (int)run().byId(uid).getGenericPolymerType()) << uid;
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uid << ", " << p << "|" << q << "|" << r);
      EXPECT_EQ("938", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(d.isSinglePointData() ? str(ReferencesCelanese::CELANESE_DATASHEET) : guideReference(),
                str(d.getReference()));
    });
  }
  EXPECT_EQ(str(run().byId(BK010).getMaterialNote()), str(run().byId(WT010).getMaterialNote()));
  EXPECT_EQ(str(run().byId(BK010).getOtherNames()), str(run().byId(WT010).getOtherNames()));
  EXPECT_EQ(str(UserLabels::getULFlammability("V-0", "0.35")), str(run().byId(Z7244).getMaterialNote()));
}

// The white grade repeats every set of the black one at the same place but
// the densities, which are the black grade's scaled by 1.81 / 1.74.
TEST(LCPsP22_Zenite7145LAnd7244, WhiteGradeRepeatsTheBlackGrade) {
  int compared = 0;
  DataTest::forEachDataSet(run().byId(WT010), [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
    const BlockOfData& b = run().at(BK010, p, q, r);
    EXPECT_EQ(str(b.note), str(d.note));
    EXPECT_EQ(b.getRefTemperatureK(), d.getRefTemperatureK());
    ASSERT_EQ(b.getNumOfEqu(), d.getNumOfEqu());
    for (int k = 0; k <= d.getNumOfEqu(); ++k) EXPECT_EQ(b.getTemperature(k), d.getTemperature(k)) << k;
    if (p == P::DENSITY) {
      for (double t = 233; t <= 533.16; t += 20) {
        EXPECT_NEAR(1.81 / 1.74, run().value(WT010, p, q, r, t) / run().value(BK010, p, q, r, t), 1e-7) << t;
      }
    } else {
      for (int k = 0; k < d.getNumOfEqu(); ++k) EXPECT_EQ(str(b.getEquation(k)), str(d.getEquation(k))) << k;
    }
    ++compared;
  });
  EXPECT_EQ(28, compared);
}

// Every grade and thickness: the mean coefficient the source, dL/L and the
// coefficient from it, the weighted average from the two directions (not
// quite zero at 293 K), the density along it from the room-temperature
// densities 1.74, 1.81, 1.73 (7244 BK010) and 1.71 g/cm3 (7244 NC010).
TEST(LCPsP22_Zenite7145LAnd7244, ExpansionAndDensityByThickness) {
  const GuideFlowTolerances tol = {0, 1e-8, 1.5e-3, 4e-3, 2e-5};
  for (int phase : {0, 1}) {
    const double end = phase == 0 ? 433.16 : 533.16;
    expectGuideFlowExpansion(run(), BK010, phase, 1.74, end, tol);
    expectGuideFlowExpansion(run(), WT010, phase, 1.81, end, tol);
    expectGuideFlowExpansion(run(), Z7244, phase, 1.73, end, tol, 0);
    expectDensityAlongGuideExpansion(run(), Z7244, phase, 1, 1.71, tol.density);
    EXPECT_EQ("BK010", run().orientationLabel(Z7244, P::DENSITY, phase, 0));
    EXPECT_EQ("NC010", run().orientationLabel(Z7244, P::DENSITY, phase, 1));
    EXPECT_EQ(nullptr, run().find(Z7244, P::DENSITY, phase, 2));
  }
  const struct {
    long uid;
    int phase;
    double at293;
  } OFFSETS[] = {{BK010, 0, 2.8e-6}, {BK010, 1, 5.6e-7}, {Z7244, 0, -4.4e-7}, {Z7244, 1, -3.7e-6}};
  for (const auto& o : OFFSETS) {
    EXPECT_NEAR(o.at293, run().value(o.uid, P::DL_L, o.phase, 2, 293), 0.1e-6) << o.uid << ", " << o.phase;
  }
}

// 7145L's permittivity in ln f and dissipation factor in ln f - ln D of 3.2
// mm specimens through the guide's values; at 120 and 150 C from 1 kHz,
// the 200 C dissipation factor in two pieces meeting at 1 kHz.
TEST(LCPsP22_Zenite7145LAnd7244, DielectricLinesOf7145L) {
  using Points = std::vector<std::pair<double, double>>;
  const struct {
    int p, o;
    Points at;
  } LINES[] = {
      {DK, 0, {{60, 4.3}, {1e3, 4.6}, {1e6, 4.3}}},
      {DK, 1, {{1e3, 5.3}, {1e6, 5.2}}},
      {DK, 2, {{1e3, 5.4}, {1e6, 5.3}}},
      {DK, 3, {{60, 5.6}, {1e3, 5.5}, {1e6, 5.3}}},
      {DF, 0, {{60, 0.014}, {1e3, 0.013}, {1e6, 0.025}}},
      {DF, 1, {{1e3, 0.008}, {1e6, 0.023}}},
      {DF, 2, {{1e3, 0.009}, {1e6, 0.012}}},
      {DF, 3, {{60, 0.083}, {1e3, 0.015}, {1e6, 0.008}}},
  };
  const double celsius[] = {23, 120, 150, 200};
  for (long uid : {BK010, WT010}) {
    for (const auto& l : LINES) {
      expectThroughPoints(run(), uid, l.p, 0, l.o, l.at, l.p == DK ? 1e-6 : 1e-5);
      const BlockOfData& d = run().at(uid, l.p, 0, l.o);
      EXPECT_EQ(TempConversion::convertCtoK(celsius[l.o]), d.getRefTemperatureK());
      EXPECT_EQ(l.at.front().first, d.getTemperature(0));
      EXPECT_EQ(1e6, d.getTemperature(d.getNumOfEqu()));
    }
    const BlockOfData& df = run().at(uid, DF, 0, 3);
    ASSERT_EQ(2, df.getNumOfEqu());
    EXPECT_NEAR(0.015, valueAt(df, DF, 1e3 - 1e-9), 1e-5);
    EXPECT_NEAR(0.015, run().value(uid, DF, 0, 3, 1e3 + 1e-9), 1e-5);
    EXPECT_EQ(nullptr, run().find(uid, DK, 1, 0));
  }
  EXPECT_EQ(nullptr, run().find(Z7244, DK, 0, 0));
  EXPECT_EQ(nullptr, run().find(Z7244, DF, 0, 0));
}

// 7244's room-temperature values from the Celanese data sheet, the standard
// naming the phase, the speed and "at break" the orientations.
TEST(LCPsP22_Zenite7145LAnd7244, DataSheetValuesOf7244) {
  const struct {
    int p, o;
    double value;
  } VALUES[] = {{P::ELASTIC_MODULUS, -1, 14.0},
                {P::ULTIMATE_TENSILE_STRENGTH, 0, 115.0},
                {P::PERCENT_ELONGATION, 0, 1.4},
                {P::FLEXURAL_MODULUS, -1, 11.3},
                {P::FLEXURAL_STRENGTH, -1, 180.0}};
  for (const auto& v : VALUES) {
    const BlockOfData& d = run().at(Z7244, v.p, 0, v.o);
    EXPECT_TRUE(d.isSinglePointData()) << v.p;
    EXPECT_EQ(v.value, valueAt(d, v.p, 293)) << v.p;
    const std::string standard = v.p == P::FLEXURAL_MODULUS || v.p == P::FLEXURAL_STRENGTH ? "ISO 178" : "ISO 527";
    EXPECT_EQ(0u, run().phaseLabel(Z7244, v.p, 0).find(standard)) << v.p;
  }
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)),
            run().orientationLabel(Z7244, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(Z7244, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(nullptr, run().find(BK010, P::ELASTIC_MODULUS, 0));
}

}  // namespace
