// The Fortron grades of zDefinePolyphenyleneSulfideP16: the unfilled,
// impact modified FX4382T1, the separator and the 40 % glass fibre ICE
// 504L and ICE 506L: records and counts, sources and versions, moduli in
// tension and compression and values to ISO, specific heats and
// resistivities, expansion and density, ICE 504L's strength and elongation
// over temperature and the stress-strain curves.
#include <gtest/gtest.h>

#include <string>

#include "data/PolyphenyleneSulfideTestSupport.h"
#include "notes/ConstantsForStressStrainData.h"

namespace {

using namespace PolyphenyleneSulfideTest;

constexpr long T1 = 13309, L4 = 13310, L6 = 13311;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, EL = P::PERCENT_ELONGATION, UTS = P::ULTIMATE_TENSILE_STRENGTH;

const Run& run() { return classRun(16, 4); }

// clang-format off
const Record RECORDS[] = {
    {T1, "Fortron FX4382T1", 0,      553.15, 0,  17, 8},
    {-1, "-----",            0,      0,      0,  0,  0},
    {L4, "Fortron ICE 504L", 363.15, 553.15, 40, 23, 10},
    {L6, "Fortron ICE 506L", 363.15, 553.15, 40, 11, 9},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(PolyphenyleneSulfideP16_FortronFX4382T1ToICE506L, AppendsThreeGradesAndASeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("unfill, impact modified PPS", text(run().byId(T1).getComposition()));
  EXPECT_EQ("", text(run().byId(T1).getMaterialNote()));
  EXPECT_EQ(text(UserLabels::getULFlammability("V-0", "0.38-1.5") +
                 ", hardness Rockwell M 100, breakdown strength (AC) = DS(40 kV/mm)DS, " +
                 UserLabels::DC_DF_single_value("1 MHz", "4.1", "0.002")),
            text(run().byId(L4).getMaterialNote()));
  EXPECT_EQ(text("hardness Rockwell M 100, " + UserLabels::DC_DF_single_value("1 MHz", "4.1", "0.002")),
            text(run().byId(L6).getMaterialNote()));
  for (long uid : {L4, L6}) EXPECT_EQ("40% glass fiber reinforced PPS", text(run().byId(uid).getComposition()));
  expectDataSheetSources(run());
}

// The moduli in tension and compression, the tensile values, flexural
// values, FX4382T1's specific heat of 1.44 J/g-K to ASTM E1461 (no melt
// value, no surface resistivity), the ICE grades' melt values, ICE 504L's
// shear and bulk moduli from E and v, and the resistivities, FX4382T1's
// without a limit.
TEST(PolyphenyleneSulfideP16_FortronFX4382T1ToICE506L, ValuesToIso) {
  const struct {
    long uid;
    double tension, compression;
  } moduli[] = {{T1, 2.3, 2.26}, {L4, 15.1, 15}, {L6, 14.7, 14.5}};
  for (const auto& m : moduli) {
    SCOPED_TRACE(m.uid);
    EXPECT_EQ(m.tension, run().value(m.uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
    EXPECT_EQ(m.compression, run().value(m.uid, P::ELASTIC_MODULUS, 1, -1, 293.15));
    EXPECT_EQ(text(ConstantsForEstimatedFrom::IN_TENSION), text(run().at(m.uid, P::ELASTIC_MODULUS, 0).note));
    EXPECT_EQ(text(ConstantsForEstimatedFrom::IN_COMPRESSION), text(run().at(m.uid, P::ELASTIC_MODULUS, 1).note));
  }
  EXPECT_EQ(50.0, run().value(T1, UTS, 0, 0, 293.15));
  EXPECT_EQ(25.0, run().value(T1, P::YIELD_STRENGTH, 0, 0, 293.15));
  EXPECT_EQ(2.4, run().value(T1, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  EXPECT_NEAR(1.44 / 4.184, run().value(T1, P::SPECIFIC_HEAT, 0, 0, 293.15), 1e-7);
  EXPECT_EQ(nullptr, run().find(T1, P::SPECIFIC_HEAT, 1));
  EXPECT_EQ(nullptr, run().find(T1, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(195.0, run().value(L6, UTS, 0, 0, 293.15));
  EXPECT_EQ(1.9, run().value(L6, EL, 0, 0, 293.15));
  EXPECT_EQ("ISO 527, " + text(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(L6, EL, 0));
  const struct {
    long uid;
    double fm, fs, melt, volume;
  } ice[] = {{L4, 15, 294, 0.3704589, 2e14}, {L6, 14.5, 285, 0.3585086, 1e13}};
  for (const auto& g : ice) {
    SCOPED_TRACE(g.uid);
    EXPECT_EQ(g.fm, run().value(g.uid, P::FLEXURAL_MODULUS, 0, -1, 293.15));
    EXPECT_EQ(g.fs, run().value(g.uid, P::FLEXURAL_STRENGTH, 0, -1, 293.15));
    expectMeltConstant(run(), g.uid, P::SPECIFIC_HEAT, g.melt);
    expectResistivityLimits(run(), g.uid, 1e15, g.volume);
  }
  const double e = 15.1, nu = run().value(L4, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_EQ(0.4, nu);
  EXPECT_EQ("", text(run().at(L4, P::POISSONS_RATIO, 0).note));
  EXPECT_NEAR(e / (2 * (1 + nu)), run().value(L4, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(L4, P::BULK_MODULUS, 0, -1, 293.15), 1e-7);
  const int R = P::ELECTRICAL_RESISTIVITY, C = P::ELECTRICAL_CONDUCTIVITY;
  EXPECT_EQ(5e14, run().value(T1, R, 0, 0, 293.15));
  EXPECT_NEAR(2e-15, run().value(T1, C, 0, 0, 293.15), 1e-21);
  EXPECT_EQ("IEC(62631-3-1)IEC", text(run().at(T1, R, 0, 0).note));
}

// The expansion with the densities along it, 1.25 and 1.65 g/cm3 at
// 293 K, the two ICE grades' alike.
TEST(PolyphenyleneSulfideP16_FortronFX4382T1ToICE506L, ExpansionAndDensity) {
  expectFlowExpansion(run(), T1, 6.0e-5, 7.7e-5, 1.25, 1e-4);
  for (long uid : {L4, L6}) expectFlowExpansion(run(), uid, 2.6e-5, 4.2e-5, 1.65, 1e-4);
}

// ICE 504L's strength and elongation over temperature on their exact
// breakpoints, zones meeting, and its stress-strain curves to break at
// -40 to 250 C, each ending within 2.5 % of the strength and 3.5 % of the
// elongation at break of its test temperature (221.8 MPa and 1.64 % at
// -40 C).
TEST(PolyphenyleneSulfideP16_FortronFX4382T1ToICE506L, StrengthElongationAndStressStrainOfICE504L) {
  const struct {
    int property;
    double breaks[4];
  } curves[] = {{UTS, {233, 358, 398, 523.16}}, {EL, {233, 358, 473, 523.16}}};
  for (const auto& c : curves) {
    SCOPED_TRACE(c.property);
    const BlockOfData& d = run().at(L4, c.property, 0, 0);
    ASSERT_EQ(3, d.getNumOfEqu());
    for (int k = 0; k <= 3; ++k) EXPECT_EQ(c.breaks[k], d.getTemperature(k));
    for (int k = 1; k < 3; ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(k - 1), x), DataTest::polynomialValue(d.getEquation(k), x),
                  0.01);
    }
  }
  const std::vector<int> celsius = {-40, 23, 85, 110, 125, 150, 170, 200, 225, 250};
  expectStressStrainInReachByTemperature(run(), L4, celsius,
                                         [](int, double k) { return run().value(L4, UTS, 0, 0, k); });
  for (int o = 0; o < (int)celsius.size(); ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(L4, SS, 0, o);
    const double end = d.getTemperature(d.getNumOfEqu()), refT = d.getRefTemperatureK();
    const double uts = run().value(L4, UTS, 0, 0, refT), el = run().value(L4, EL, 0, 0, refT);
    EXPECT_NEAR(uts, run().value(L4, SS, 0, o, end), 0.025 * uts);
    EXPECT_NEAR(el, 100 * end, 0.035 * el);
  }
  EXPECT_NEAR(221.8, run().value(L4, SS, 0, 0, 0.0164), 0.05);
  EXPECT_EQ(nullptr, run().find(L6, SS, 0, 0));
}

// FX4382T1's stress-strain curves at 5 mm/min, stopped before fracture and
// converted from true stress and strain: from zero stress, zones meeting,
// the 23 C one ending at the data sheet's strength of 50 MPa, those at 80
// to 150 C at a strain of 0.5; the stress at 0.5 % and 1 % strain falling
// with the temperature.
TEST(PolyphenyleneSulfideP16_FortronFX4382T1ToICE506L, StressStrainOfFX4382T1) {
  const int celsius[] = {-40, 0, 23, 60, 80, 120, 150};
  const std::string notTested = text(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
  for (int o = 0; o < 7; ++o) {
    SCOPED_TRACE(celsius[o]);
    const BlockOfData& d = run().at(T1, SS, 0, o);
    EXPECT_EQ("tested at $$" + std::to_string(celsius[o]) + "C$$, " + notTested, run().orientationLabel(T1, SS, 0, o));
    EXPECT_EQ("ISO(527)ISO, " + text(UserLabels::getCrossHeadSpeedNote(5)) + ", " + notTested + ", " +
                  text(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE) + ", " +
                  text(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN),
              text(d.note));
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_NEAR(0.0, run().value(T1, SS, 0, o, 0), 1e-12);
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(k - 1), x), DataTest::polynomialValue(d.getEquation(k), x),
                  1e-4);
    }
    if (o >= 4) {
      EXPECT_EQ(0.5, d.getTemperature(d.getNumOfEqu()));
    }
    if (o > 0) {
      for (double e : {0.005, 0.01}) {
        EXPECT_LT(run().value(T1, SS, 0, o, e), run().value(T1, SS, 0, o - 1, e)) << e;
      }
    }
  }
  EXPECT_NEAR(50.0, run().value(T1, SS, 0, 2, 0.191), 0.002 * 50);
  EXPECT_EQ(nullptr, run().find(T1, SS, 0, 7));
}

}  // namespace
