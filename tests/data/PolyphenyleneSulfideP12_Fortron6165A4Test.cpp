// The 65 % mineral and glass reinforced Fortron 6165A4 of
// zDefinePolyphenyleneSulfideP12: its record and counts, sources and
// versions, resistivities, moduli in tension and compression, values to
// ISO, the melt's specific heat, expansion and density (the data sheet's
// coefficients mended), strength and elongation over temperature and the
// stress-strain curves.
#include <gtest/gtest.h>

#include <string>

#include "data/PolyphenyleneSulfideTestSupport.h"

namespace {

using namespace PolyphenyleneSulfideTest;

constexpr long A4 = 13297;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, EL = P::PERCENT_ELONGATION, UTS = P::ULTIMATE_TENSILE_STRENGTH;

const Run& run() { return classRun(12, 1); }

std::string text(const FXString& s) { return str(s); }

TEST(PolyphenyleneSulfideP12_Fortron6165A4, AppendsOneRecord) {
  const Record rows[] = {{A4, "Fortron 6165A4", 363.15, 553.15, 65, 18, 7}};
  expectRecords(run(), rows);
  EXPECT_EQ("65% mineral/glass reinforced PPS", text(run().byId(A4).getComposition()));
  EXPECT_EQ(text(UserLabels::getULFlammability("V-0", "0.75-1.5") +
                 ", hardness Rockwell M 100, breakdown strength (AC) = DS(25 kV/mm)DS, " +
                 UserLabels::DC_DF_single_value("1 MHz", "5.6", "0.002")),
            text(run().byId(A4).getMaterialNote()));
  expectDataSheetSources(run());
}

// Resistivity limits of 1e15 ohm and ohm-m, the moduli in tension and
// compression (no phase "ISO 527" of their own), the flexural values, the
// melt's 1.6 J/g-K (the only set on phase 1) and the expansion with the
// density along it, the data sheet's 1.9e-7 and 2.4e-7 1/K as they stand.
TEST(PolyphenyleneSulfideP12_Fortron6165A4, ValuesExpansionAndDensity) {
  expectResistivityLimits(run(), A4, 1e15, 1e15);
  const struct {
    int phase;
    FXString label;
    double value;
  } moduli[] = {{0, ConstantsForEstimatedFrom::IN_TENSION, 19}, {1, ConstantsForEstimatedFrom::IN_COMPRESSION, 18.5}};
  for (const auto& c : moduli) {
    SCOPED_TRACE(c.phase);
    EXPECT_EQ(text(c.label), run().phaseLabel(A4, P::ELASTIC_MODULUS, c.phase));
    EXPECT_EQ(text(c.label), text(run().at(A4, P::ELASTIC_MODULUS, c.phase).note));
    EXPECT_EQ(c.value, run().value(A4, P::ELASTIC_MODULUS, c.phase, -1, 293.15));
  }
  EXPECT_EQ(18.8, run().value(A4, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(210.0, run().value(A4, P::FLEXURAL_STRENGTH, 0, -1, 293.15));
  expectMeltConstant(run(), A4, P::SPECIFIC_HEAT, 0.3824092);
  EXPECT_NEAR(1.6 / 4.184, run().value(A4, P::SPECIFIC_HEAT, 1, -1, 555), 1e-7);
  int onPhase1 = 0;
  DataTest::forEachDataSet(run().byId(A4), [&](int, int q, int, const BlockOfData&) { onPhase1 += q == 1; });
  EXPECT_EQ(2, onPhase1);  // the melt's specific heat and the modulus in compression
  // The sheet's coefficients as its texts give them, a hundredth of what a
  // filled PPS expands (as 6162A7's), and the density line along them.
  expectFlowExpansion(run(), A4, 1.9e-7, 2.4e-7, 1.95);
}

// The strength and elongation over temperature from 243 to 473.16 K, their
// segments meeting; the stress-strain curves to break at -30 to 200 C, the
// 200 C one in three zones, each ending at the strength and the elongation
// at break of its test temperature.
TEST(PolyphenyleneSulfideP12_Fortron6165A4, StrengthElongationAndStressStrainCurves) {
  const struct {
    int property;
    double inner;
  } curves[] = {{UTS, 423}, {EL, 343}};
  for (const auto& c : curves) {
    SCOPED_TRACE(c.property);
    const BlockOfData& d = run().at(A4, c.property, 0, 0);
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(243.0, d.getTemperature(0));
    EXPECT_EQ(c.inner, d.getTemperature(1));
    EXPECT_EQ(473.16, d.getTemperature(2));
    EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), c.inner),
                DataTest::polynomialValue(d.getEquation(1), c.inner), 2e-3);
  }
  const std::vector<int> celsius = {-30, 23, 70, 150, 200};
  expectStressStrainByTemperature(run(), A4, celsius, [](int, double k) { return run().value(A4, UTS, 0, 0, k); });
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(A4, SS, 0, o);
    const double end = d.getTemperature(d.getNumOfEqu());
    EXPECT_NEAR(run().value(A4, UTS, 0, 0, d.getRefTemperatureK()), run().value(A4, SS, 0, o, end), 0.2);
    EXPECT_NEAR(run().value(A4, EL, 0, 0, d.getRefTemperatureK()) / 100, end, 1e-4);
  }
  EXPECT_EQ(3, run().at(A4, SS, 0, 4).getNumOfEqu());
  EXPECT_EQ(0.038, run().at(A4, SS, 0, 4).getTemperature(3));
}

}  // namespace
