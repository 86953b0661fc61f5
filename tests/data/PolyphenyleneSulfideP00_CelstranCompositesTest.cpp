// The Celstran composites (zDefinePolyphenyleneSulfideP00), the first class
// of the polyphenylene sulfide list box: records and counts, sources and
// versions, the tapes' values along the fibre axis and their stress-strain
// curves, PPS-CF40-01's values to ISO and its expansion by flow direction.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PolyphenyleneSulfideTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace PolyphenyleneSulfideTest;

constexpr long CF60 = 13386, GF60 = 13387, CF40 = 13388;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(0, 3); }

// clang-format off
const Record RECORDS[] = {
    {CF60, "Celstran CFR-TP PPS CF60-01 tape", 363.15, 553.15, 60, 1,  6},
    {GF60, "Celstran CFR-TP PPS GF60-01 tape", 363.15, 553.15, 60, 1,  6},
    {CF40, "Celstran PPS-CF40-01",             0,      0,      40, 10, 5},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(PolyphenyleneSulfideP00_CelstranComposites, AppendsThreeGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  for (long uid : {CF60, GF60, CF40}) {
    EXPECT_EQ("", text(run().byId(uid).getMaterialNote())) << uid;
    EXPECT_NE(std::string::npos, text(run().byId(uid).getOtherNames()).find("PPS Polyphenylene sulfide")) << uid;
  }
  EXPECT_EQ(0u, text(run().byId(CF60).getComposition()).find("60% carbon fiber "));
  EXPECT_EQ(0u, text(run().byId(GF60).getComposition()).find("60% E-glass fiber "));
  EXPECT_EQ(0u, text(run().byId(CF40).getComposition()).find("40% long carbon fiber "));
}

TEST(PolyphenyleneSulfideP00_CelstranComposites, SourcesAndVersions) { expectDataSheetSources(run()); }

// The tapes' values share keys, labels and notes, the fibre axis in every
// mechanical label; carbon fibre the stiffer and stronger, glass fibre the
// denser and the more extensible.
TEST(PolyphenyleneSulfideP00_CelstranComposites, TapeValuesAlongTheFibreAxis) {
  const int keys[][3] = {{P::ULTIMATE_TENSILE_STRENGTH, 0, 0}, {P::ELASTIC_MODULUS, 0, 0},
                         {P::PERCENT_ELONGATION, 0, 0},        {P::FLEXURAL_MODULUS, 0, 0},
                         {P::FLEXURAL_STRENGTH, 0, 0},         {P::DENSITY, 0, -1}};
  for (const auto& k : keys) {
    SCOPED_TRACE(k[0]);
    const BlockOfData &c = run().at(CF60, k[0], k[1], k[2]), &g = run().at(GF60, k[0], k[1], k[2]);
    EXPECT_TRUE(c.isSinglePointData());
    EXPECT_EQ(text(c.note), text(g.note));
    EXPECT_EQ(run().phaseLabel(CF60, k[0], k[1]), run().phaseLabel(GF60, k[0], k[1]));
    if (k[2] >= 0) {
      EXPECT_EQ(0u, run().orientationLabel(CF60, k[0], 0, 0).find("0 degrees from fiber axis"));
      EXPECT_NE(std::string::npos, text(c.note).find(", 0 degrees from fiber axis"));
    }
  }
  EXPECT_EQ(2030.0, run().value(CF60, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15));
  EXPECT_EQ("ASTM D3039M", run().phaseLabel(CF60, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("ASTM D790", run().phaseLabel(CF60, P::FLEXURAL_MODULUS, 0));
  const std::string atBreak = ", " + text(ConstantsForPlasticsData::AT_BREAK);
  EXPECT_EQ("0 degrees from fiber axis" + atBreak, run().orientationLabel(CF60, P::PERCENT_ELONGATION, 0, 0));
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::ELASTIC_MODULUS, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) {
    EXPECT_GT(run().value(CF60, p, 0, 0, 293.15), run().value(GF60, p, 0, 0, 293.15)) << p;
  }
  EXPECT_GT(run().value(GF60, P::PERCENT_ELONGATION, 0, 0, 293.15),
            run().value(CF60, P::PERCENT_ELONGATION, 0, 0, 293.15));
  EXPECT_GT(run().value(GF60, P::DENSITY, 0, -1, 293.15), run().value(CF60, P::DENSITY, 0, -1, 293.15));
  for (long uid : {CF60, GF60}) EXPECT_EQ(nullptr, run().find(uid, P::DL_L, 0, 0)) << uid;
}

// The stress-strain curves along the fibre axis at 23 C, the axis the phase
// label: from zero stress, the carbon tape's two segments meeting at 0.327 %
// strain, each ending near its tensile strength.
TEST(PolyphenyleneSulfideP00_CelstranComposites, TapeStressStrainCurves) {
  const double end[] = {2145.61, 768.50};
  const long tapes[] = {CF60, GF60};
  for (int t = 0; t < 2; ++t) {
    const long uid = tapes[t];
    SCOPED_TRACE(uid);
    const BlockOfData& d = run().at(uid, SS, 0, 0);
    EXPECT_EQ("0 degrees from fiber axis", run().phaseLabel(uid, SS, 0));
    EXPECT_EQ("tested at $$23C$$, " + text(ConstantsForPlasticsData::TESTED_TO_BREAK),
              run().orientationLabel(uid, SS, 0, 0));
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_UNKNOWN_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NEAR(0.0, run().value(uid, SS, 0, 0, 0.0), 1e-12);
    const double last = d.getTemperature(d.getNumOfEqu());
    EXPECT_NEAR(end[t], run().value(uid, SS, 0, 0, last), 0.01);
    EXPECT_NEAR(run().value(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15), end[t], 0.06 * end[t]);
  }
  const BlockOfData& c = run().at(CF60, SS, 0, 0);
  ASSERT_EQ(2, c.getNumOfEqu());
  EXPECT_EQ(0.00327, c.getTemperature(1));
  EXPECT_NEAR(236.314, DataTest::polynomialValue(c.getEquation(0), 0.00327), 0.001);
  EXPECT_NEAR(236.314, DataTest::polynomialValue(c.getEquation(1), 0.00327), 0.001);
  EXPECT_EQ(1, run().at(GF60, SS, 0, 0).getNumOfEqu());
}

// PPS-CF40-01: the modulus and flexural values at phase level, the strength
// with the cross-head speed as orientation label, the elongation with it in
// its phase label; no single density, the density along the expansion.
TEST(PolyphenyleneSulfideP00_CelstranComposites, IsoValuesOfCF40) {
  const std::string speed = text(UserLabels::getCrossHeadSpeedLabel(5));
  EXPECT_EQ(37.277, run().value(CF40, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ("ISO 527", run().phaseLabel(CF40, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ("ISO 527", run().phaseLabel(CF40, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ(speed, run().orientationLabel(CF40, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ("ISO 527, " + speed, run().phaseLabel(CF40, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ(text(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(CF40, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(
      0u,
      text(run().at(CF40, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).note).find(text(UserLabels::getCrossHeadSpeedNote(5))));
  for (int p : {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) EXPECT_EQ("ISO 178", run().phaseLabel(CF40, p, 0)) << p;
  EXPECT_FALSE(run().at(CF40, P::DENSITY, 0).isSinglePointData());
  for (long uid : {CF60, GF60}) EXPECT_TRUE(run().at(uid, P::DENSITY, 0).isSinglePointData()) << uid;
}

// PPS-CF40-01's expansion: the carbon fibre holds the flow direction to a
// tenth of the cross-flow coefficient.
TEST(PolyphenyleneSulfideP00_CelstranComposites, ExpansionByFlowDirectionOfCF40) {
  expectFlowExpansion(run(), CF40, 2.3e-6, 2.78e-5, 1.49);
  EXPECT_NEAR(8.0868e-5, run().value(CF40, P::DL_L, 0, 0, 328.16), 1e-9);
  EXPECT_NEAR(9.77448e-4, run().value(CF40, P::DL_L, 0, 1, 328.16), 1e-9);
  EXPECT_NEAR(6.78588e-4, run().value(CF40, P::DL_L, 0, 2, 328.16), 1e-9);
}

}  // namespace
