// The Fortron grades of zDefinePolyphenyleneSulfideP08, the unfilled
// Fortron 1200L1, the 40 % glass reinforced 1342L4, the separator and the
// 53 % mineral and glass filled 4184L4: records and counts, sources and
// versions, values to ISO, expansion and density, 1200L1's stress-strain
// curves, which end before break, and 1342L4's and 4184L4's strength and
// elongation over temperature with their stress-strain curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/PolyphenyleneSulfideTestSupport.h"
#include "notes/ConstantsForStressStrainData.h"

namespace {

using namespace PolyphenyleneSulfideTest;

constexpr long L1 = 13288, L4 = 13289, M4 = 13290;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, EL = P::PERCENT_ELONGATION, UTS = P::ULTIMATE_TENSILE_STRENGTH;

const Run& run() { return classRun(8, 4); }

// clang-format off
const Record RECORDS[] = {
    {L1, "Fortron 1200L1", 363.15, 548.15, 0,  14, 8},
    {L4, "Fortron 1342L4", 363.15, 553.15, 40, 15, 3},
    {-1, "-----",          0,      0,      0,  0,  0},
    {M4, "Fortron 4184L4", 363.15, 553.15, 53, 19, 7},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(PolyphenyleneSulfideP08_Fortron1200L1To4184L4, AppendsItsThreeGradesAndASeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("53% mineral/glass filled PPS", text(run().byId(M4).getComposition()));
  EXPECT_EQ(text(UserLabels::getULFlammability("V-0", "0.75-1.5") +
                 ", hardness Rockwell M 100, breakdown strength (AC) = DS(27 kV/mm)DS, " +
                 UserLabels::DC_DF_single_value("1 MHz", "4.7", "0.002")),
            text(run().byId(M4).getMaterialNote()));
  EXPECT_EQ("unfilled PPS", text(run().byId(L1).getComposition()));
  EXPECT_EQ(0u, text(run().byId(L1).getMaterialNote()).find(text(UserLabels::getULFlammability("V-0", "3"))));
  EXPECT_EQ(text(UserLabels::getULFlammability("V-0", "0.75-1.5")), text(run().byId(L4).getMaterialNote()));
}

TEST(PolyphenyleneSulfideP08_Fortron1200L1To4184L4, SourcesAndVersions) { expectDataSheetSources(run()); }

// The elastic constants from E and v (v with no note), the elongation at
// 50 mm/min at break beyond that at yield, the flexural values, and the
// expansion by flow direction with the density along it.
TEST(PolyphenyleneSulfideP08_Fortron1200L1To4184L4, ValuesToIsoExpansionAndDensity) {
  const double e = run().value(L1, P::ELASTIC_MODULUS, 0, -1, 293.15),
               v = run().value(L1, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_EQ(4.0, e);
  EXPECT_EQ("ISO 527", run().phaseLabel(L1, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ("", text(run().at(L1, P::POISSONS_RATIO, 0).note));
  EXPECT_NEAR(e / (2 * (1 + v)), run().value(L1, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), run().value(L1, P::BULK_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_EQ("ISO 527, " + text(UserLabels::getCrossHeadSpeedLabel(50)), run().phaseLabel(L1, EL, 0));
  const struct {
    int o;
    FXString label;
    double value;
  } elongations[] = {{0, ConstantsForPlasticsData::AT_BREAK, 15}, {1, ConstantsForPlasticsData::AT_YIELD, 3}};
  for (const auto& c : elongations) {
    SCOPED_TRACE(c.o);
    EXPECT_EQ(text(c.label), run().orientationLabel(L1, EL, 0, c.o));
    EXPECT_EQ(0u, text(run().at(L1, EL, 0, c.o).note).find(text(c.label)));
    EXPECT_EQ(c.value, run().value(L1, EL, 0, c.o, 293.15));
  }
  EXPECT_EQ(4.1, run().value(L1, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(141.0, run().value(L1, P::FLEXURAL_STRENGTH, 0, -1, 293.15));
  expectFlowExpansion(run(), L1, 4e-5, 4.2e-5, 1.34);
  EXPECT_NEAR(1.4064e-3, run().value(L1, P::DL_L, 0, 0, 328.16), 1e-9);
}

// The stress-strain curves at 5 mm/min, one orientation per test
// temperature, converted at load, not tested to break: from zero stress,
// segments meeting, the 23 C curve through its yield and drawing down
// after it, each curve ending at a larger strain the hotter it is, the
// 23 C one short of the elongation at break; the stress at 0.5 % and 1 %
// strain falling with the temperature.
TEST(PolyphenyleneSulfideP08_Fortron1200L1To4184L4, StressStrainCurvesEndBeforeBreak) {
  const int celsius[] = {23, 80, 120, 150};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(celsius[o]);
    const BlockOfData& d = run().at(L1, SS, 0, o);
    EXPECT_EQ(
        "tested at $$" + std::to_string(celsius[o]) + "C$$, " + text(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK),
        run().orientationLabel(L1, SS, 0, o));
    EXPECT_NE(std::string::npos, text(d.note).find(text(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK)));
    EXPECT_EQ(text(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(L1, SS, 0));
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(3, d.getNumOfEqu());
    EXPECT_NEAR(0.0, run().value(L1, SS, 0, o, 0.0), 1e-12);
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(k - 1), x), DataTest::polynomialValue(d.getEquation(k), x),
                  0.01);
    }
    if (o > 0) {
      EXPECT_GT(d.getTemperature(3), run().at(L1, SS, 0, o - 1).getTemperature(3));
      for (double e : {0.005, 0.01}) {
        EXPECT_LT(run().value(L1, SS, 0, o, e), run().value(L1, SS, 0, o - 1, e)) << e;
      }
    }
  }
  EXPECT_EQ(nullptr, run().find(L1, SS, 0, 4));
  EXPECT_NEAR(77.44, run().value(L1, SS, 0, 0, 0.0183), 0.005);
  EXPECT_NEAR(82.00, run().value(L1, SS, 0, 0, 0.042), 0.005);
  EXPECT_NEAR(76.76, run().value(L1, SS, 0, 0, 0.147), 0.005);
  EXPECT_LT(run().at(L1, SS, 0, 0).getTemperature(3), run().value(L1, EL, 0, 0, 293.15) / 100);
}

// 1342L4: its tensile modulus, the strength over temperature meeting at
// 353 K, the elongation meeting there too, the expansion by flow direction
// with the density along it, and the stress-strain curves to break,
// converted from true stress and strain, each ending at the strength and
// near the elongation at break of its test temperature.
TEST(PolyphenyleneSulfideP08_Fortron1200L1To4184L4, The1342L4StrengthAndStressStrainCurves) {
  EXPECT_EQ(14.4, run().value(L4, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ("ISO 527", run().phaseLabel(L4, P::ELASTIC_MODULUS, 0));
  EXPECT_NEAR(165.46, run().value(L4, UTS, 0, 0, 293), 0.005);
  for (int p : {UTS, EL}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = run().at(L4, p, 0, 0);
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(353.0, d.getTemperature(1));
    EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), 353), DataTest::polynomialValue(d.getEquation(1), 353),
                1e-3);
  }
  EXPECT_NEAR(147.0, run().value(L4, UTS, 0, 0, 353), 0.005);
  expectFlowExpansion(run(), L4, 2.2e-5, 4e-5, 1.69);
  expectStressStrainByTemperature(run(), L4, {23, 80, 120},
                                  [](int, double k) { return run().value(L4, UTS, 0, 0, std::min(393.16, k)); });
  EXPECT_NEAR(162.3, run().value(L4, SS, 0, 0, 0.013), 0.05);
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(L4, SS, 0, o);
    EXPECT_NE(std::string::npos,
              text(d.note).find(text(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN)));
    const double atBreak = run().value(L4, EL, 0, 0, std::max(293.0, std::min(393.16, d.getRefTemperatureK())));
    EXPECT_NEAR(atBreak / 100, d.getTemperature(d.getNumOfEqu()), 0.1 * atBreak / 100);
  }
}

// 4184L4: the surface and volume resistivity limits, the moduli in
// tension and compression, the flexural values, the melt's specific heat,
// the expansion by flow direction with the density along it.
TEST(PolyphenyleneSulfideP08_Fortron1200L1To4184L4, The4184L4Values) {
  expectResistivityLimits(run(), M4, 1e15, 1e13);
  const struct {
    int phase;
    FXString label;
    double value;
  } moduli[] = {{0, ConstantsForEstimatedFrom::IN_TENSION, 16.6}, {1, ConstantsForEstimatedFrom::IN_COMPRESSION, 16.2}};
  for (const auto& c : moduli) {
    SCOPED_TRACE(c.phase);
    EXPECT_EQ(text(c.label), run().phaseLabel(M4, P::ELASTIC_MODULUS, c.phase));
    EXPECT_EQ(0u, text(run().at(M4, P::ELASTIC_MODULUS, c.phase).note).find(text(c.label)));
    EXPECT_EQ(c.value, run().value(M4, P::ELASTIC_MODULUS, c.phase, -1, 293.15));
  }
  EXPECT_EQ(16.2, run().value(M4, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(250.0, run().value(M4, P::FLEXURAL_STRENGTH, 0, -1, 293.15));
  expectMeltConstant(run(), M4, P::SPECIFIC_HEAT, 0.3824092);
  expectFlowExpansion(run(), M4, 2.4e-5, 3.2e-5, 1.80);
}

// 4184L4's strength and elongation over temperature, their segments
// meeting, from 243 K (below -30 C) to 473.16 K (above 200 C); the
// stress-strain curves to break, each ending at the strength and at the
// elongation at break of its test temperature.
TEST(PolyphenyleneSulfideP08_Fortron1200L1To4184L4, The4184L4StrengthAndStressStrainCurves) {
  for (int p : {UTS, EL}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = run().at(M4, p, 0, 0);
    EXPECT_EQ(243.0, d.getTemperature(0));
    EXPECT_EQ(473.16, d.getTemperature(d.getNumOfEqu()));
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(k - 1), x), DataTest::polynomialValue(d.getEquation(k), x),
                  1e-4);
    }
  }
  EXPECT_EQ(3, run().at(M4, UTS, 0, 0).getNumOfEqu());
  EXPECT_EQ(2, run().at(M4, EL, 0, 0).getNumOfEqu());
  EXPECT_NEAR(130.0, run().value(M4, UTS, 0, 0, 296.15), 0.05);
  expectStressStrainByTemperature(run(), M4, {-30, 23, 70, 120, 150, 200},
                                  [](int, double k) { return run().value(M4, UTS, 0, 0, k); });
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(M4, SS, 0, o);
    EXPECT_NEAR(run().value(M4, UTS, 0, 0, d.getRefTemperatureK()),
                run().value(M4, SS, 0, o, d.getTemperature(d.getNumOfEqu())), 0.01);
    EXPECT_NEAR(run().value(M4, EL, 0, 0, d.getRefTemperatureK()) / 100, d.getTemperature(d.getNumOfEqu()), 1e-4);
  }
}

}  // namespace
