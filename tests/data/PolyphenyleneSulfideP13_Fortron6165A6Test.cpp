// The 65 % mineral and glass reinforced Fortron 6165A6 of
// zDefinePolyphenyleneSulfideP13: its record and counts, sources and
// versions, resistivities, moduli in tension and compression, values to
// ISO, the melt's specific heat, expansion and density (the data sheet's
// coefficients mended), strength and elongation over temperature, the
// stress-strain curves and the tensile creep at 23, 150 and 200 C.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PolyphenyleneSulfideTestSupport.h"

namespace {

using namespace PolyphenyleneSulfideTest;

constexpr long A6 = 13298;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, EL = P::PERCENT_ELONGATION, UTS = P::ULTIMATE_TENSILE_STRENGTH;

const Run& run() { return classRun(13, 1); }

std::string text(const FXString& s) { return str(s); }

TEST(PolyphenyleneSulfideP13_Fortron6165A6, AppendsOneRecord) {
  const Record rows[] = {{A6, "Fortron 6165A6", 363.15, 553.15, 65, 50, 7}};
  expectRecords(run(), rows);
  EXPECT_EQ("65% mineral/glass reinforced PPS", text(run().byId(A6).getComposition()));
  EXPECT_EQ(text(UserLabels::getULFlammability("V-0", "0.75-1.5") +
                 ", hardness Rockwell M 100, breakdown strength (AC) = DS(25 kV/mm)DS, " +
                 UserLabels::DC_DF_single_value("1 MHz", "5.6", "0.002")),
            text(run().byId(A6).getMaterialNote()));
  expectDataSheetSources(run());
}

// Resistivity limits, the moduli in tension and compression, the flexural
// values, the melt's 1.6 J/g-K and the expansion with the density along
// it, the data sheet's 1.9e-7 and 2.4e-7 1/K as they stand.
TEST(PolyphenyleneSulfideP13_Fortron6165A6, ValuesExpansionAndDensity) {
  expectResistivityLimits(run(), A6, 1e15, 1e13);
  EXPECT_EQ(19.5, run().value(A6, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(text(ConstantsForEstimatedFrom::IN_TENSION), run().phaseLabel(A6, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(18.5, run().value(A6, P::ELASTIC_MODULUS, 1, -1, 293.15));
  EXPECT_EQ(text(ConstantsForEstimatedFrom::IN_COMPRESSION), run().phaseLabel(A6, P::ELASTIC_MODULUS, 1));
  EXPECT_EQ(19.0, run().value(A6, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(210.0, run().value(A6, P::FLEXURAL_STRENGTH, 0, -1, 293.15));
  expectMeltConstant(run(), A6, P::SPECIFIC_HEAT, 0.3824092);
  // The sheet's coefficients as its texts give them, a hundredth of what a
  // filled PPS expands (as 6162A7's), and the density line along them.
  expectFlowExpansion(run(), A6, 1.9e-7, 2.4e-7, 1.95);
}

// The strength and elongation over temperature from 243 to 473.16 K, their
// segments meeting; the stress-strain curves to break at -30 to 200 C, each
// ending within 0.5 % of the strength and of the elongation at break of
// its test temperature (145.5 MPa and 0.93 % at -30 C).
TEST(PolyphenyleneSulfideP13_Fortron6165A6, StrengthElongationAndStressStrainCurves) {
  for (int p : {UTS, EL}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = run().at(A6, p, 0, 0);
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(243.0, d.getTemperature(0));
    EXPECT_EQ(473.16, d.getTemperature(2));
    const double x = d.getTemperature(1);
    EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), x), DataTest::polynomialValue(d.getEquation(1), x), 2e-3);
  }
  const std::vector<int> celsius = {-30, 23, 70, 150, 200};
  expectStressStrainInReachByTemperature(run(), A6, celsius,
                                         [](int, double k) { return run().value(A6, UTS, 0, 0, k); });
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(A6, SS, 0, o);
    const double end = d.getTemperature(d.getNumOfEqu()), refT = d.getRefTemperatureK();
    const double uts = run().value(A6, UTS, 0, 0, refT), el = run().value(A6, EL, 0, 0, refT);
    EXPECT_NEAR(uts, run().value(A6, SS, 0, o, end), 0.005 * uts);
    EXPECT_NEAR(el, 100 * end, 0.005 * el);
  }
  EXPECT_NEAR(145.5, run().value(A6, SS, 0, 0, 0.0093), 0.05);
}

// The creep at 23, 150 and 200 C: moduli at 10 to 60 MPa and at 5 to 20
// MPa, the isochronous curves' end strains, the creep strengths to 0.3 %
// within 1 % of the isochronous curves, the 150 C one from 10 h; the
// quoted modulus at 10 MPa in three zones, adjusted below 10 h, 26.03 GPa
// at 1 h.
TEST(PolyphenyleneSulfideP13_Fortron6165A6, TensileCreepAt23To200C) {
  const std::vector<CreepTemperature> temps = {
      {23, {10, 20, 30, 40, 50, 60}, {0.003, 0.00323, 0.00356, 0.0039, 0.00426}},
      {150, {5, 10, 15, 20}, {0.00262, 0.003, 0.00376, 0.0049, 0.0061}},
      {200, {5, 10, 15, 20}, {0.0047, 0.0051, 0.0056, 0.0062, 0.0068}}};
  expectTensileCreepByTemperature(run(), A6, temps, {{0, 0.3, 0, 1}, {0, 0.3, 1, 10}, {0, 0.3, 2, 1}},
                                  text(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL), 0.01);
  const int CM = P::CREEP_MODULUS_PLASTICS;
  const int zones[3][6] = {{3, 2, 2, 2, 1, 2}, {2, 2, 2, 2}, {2, 1, 1, 1}};
  for (int q = 0; q < 3; ++q) {
    for (int o = 0; o < (int)temps[(std::size_t)q].stresses.size(); ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData& d = run().at(A6, CM, q, o);
      EXPECT_EQ(q == 0 && o == 0, text(d.note).find("values at times less than 10 h were adjusted up") == 0);
      EXPECT_EQ(zones[q][o], d.getNumOfEqu());
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = std::log(d.getTemperature(k));
        EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(k - 1), x), DataTest::polynomialValue(d.getEquation(k), x),
                    1e-3);
      }
    }
  }
  EXPECT_NEAR(26.0309774, run().value(A6, CM, 0, 0, 1), 1e-7);
}

}  // namespace
