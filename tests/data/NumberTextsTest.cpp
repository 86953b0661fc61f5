/*
 * Pins the exact text that the number formatters and the note builders return. The tests put calls
 * and expected strings into tables for expectAll, which compares them character by character, so a
 * changed space, digit or markup sign such as $$, EE( or SS( fails a row. Notes too long for a row
 * are put together from shared pieces and compared on their own. The tests share no state and can
 * run in any order.
 */
#include <gtest/gtest.h>

#include "data/FunctionsForDataInput.h"
#include "notes/ThermoelectricLabels.h"

using FD = FunctionsForDataInput;
using TL = ThermoelectricLabels;

namespace {
struct Case {
  // Held by value, so the text is still there when the loop reads it; every call in a table has
  // run before the first comparison.
  FXString got;
  const char* expected;
};
// A mismatch doesn't stop the loop, so one run reports each wrong row. The failure points at this
// helper, and the two printed strings tell which row it was.
void expectAll(const std::initializer_list<Case>& cases) {
  for (const Case& c : cases) EXPECT_STREQ(c.got.text(), c.expected);
}
}  // namespace

TEST(NumberTexts, ValueAsString) {
  expectAll({
      {FD::getValueAsString(0.0, 1.0), "0"},
      {FD::getValueAsString(0.01, 1e6), "1.0e-02"},
      {FD::getValueAsString(0.011, 1e6), "0.011"},
      {FD::getValueAsString(-3.0, 1e6), "-3.0e+00"},
      {FD::getValueAsString(2e7, 1e6), "2.0e+07"},
      {FD::getValueAsString(150.0, 1e6), "150"},
      {FD::getValueAsString(5.5, 1e6), "5.50"},
  });
  // The decimals shrink as the value grows: 99.9 and 100.0 sit on either side of the step from one
  // decimal to none. A negative value gets six.
  EXPECT_EQ(FD::displayDecimals(-1.0), 6);
  EXPECT_EQ(FD::displayDecimals(0.5), 3);
  EXPECT_EQ(FD::displayDecimals(99.9), 1);
  EXPECT_EQ(FD::displayDecimals(100.0), 0);
}

// 999 and 1000 bracket the first comma, and -3000 gets none. Small or negative values turn into
// mantissa^exponent markup, so 0.002 reads 2^-3. A third argument of true drops trailing zeros
// (2.50 gives "2.5") but keeps the inner zero of 2.05.
TEST(NumberTexts, ValueAsStringWithCommas) {
  expectAll({
      {FD::getValueAsStringWithCommas(1234567.0), "1,234,567"},
      {FD::getValueAsStringWithCommas(123456.0), "123,456"},
      {FD::getValueAsStringWithCommas(999.0), "999"},
      {FD::getValueAsStringWithCommas(1000.0), "1,000"},
      {FD::getValueAsStringWithCommas(5.5), "5.50"},
      {FD::getValueAsStringWithCommas(0.0), "0"},
      {FD::getValueAsStringWithCommas(-3000.0, 1e6), "-3000"},
      {FD::getValueAsStringWithCommas(0.002), "EE(2^-3)EE"},
      {FD::getValueAsStringWithCommas(-2.5), "EE(-2.5^0)EE"},
      {FD::getValueAsStringWithCommas(2.05, 1e6, true), "2.05"},
      {FD::getValueAsStringWithCommas(25.0, 1e6, true), "25"},
      {FD::getValueAsStringWithCommas(2.50, 1e6, true), "2.5"},
      {FD::getValueAsStringWithCommas(0.1, 1e6, true), "0.1"},
      {FD::getValueAsStringWithCommas(2.05, 1e6, false), "2.05"},
      {FD::getValueAsStringWithCommas(25.0, 1e6, false), "25.0"},
      {FD::getValueAsStringWithCommas(2.50, 1e6, false), "2.50"},
      {FD::getValueAsStringWithCommas(0.1, 1e6, false), "0.100"},
  });
}

// The interpolation warning depends on the smallest strain: 0.002 puts it in front of the note,
// 9.9e-7 leaves it out.
TEST(NumberTexts, CreepCurveNotes) {
  const char* plastic = "plastic strain, elastic strain is not included";
  FXString min = "the data between 0 and EE(2^-3)EE strain is interpolated and should be used with caution";
  EXPECT_STREQ(FD::getMinStrainNote(0.002).text(), min.text());
  expectAll({
      {FD::getPlasticStrain_IC_Note("1000"), "data for 1000 h, plastic strain, elastic strain is not included"},
      {FD::getPlasticStrain_Seconds_IC_Note("60"), "data for 60 s, plastic strain, elastic strain is not included"},
      {FD::getTotalStrain_IC_Note("100"), "data for 100 h, total (plastic + elastic) strain"},
      {FD::getTotalStrain_IC_Note_no_LMP("100"), "data for 100 h, total (plastic + elastic) strain"},
      {FD::getPlasticStrain_IC_Note_no_LMP(9.9e-7, "10"), "data for 10 h, plastic strain, elastic strain is not included"},
      {FD::getLimitedDataForMTE("300"),
       "limited data, only 1 value was given at $$300K$$, temperature dependence is estimated from similar materials"},
  });
  EXPECT_STREQ(FD::getPlasticStrain_IC_Note_no_LMP(0.002, "10").text(),
               (min + ", data for 10 h, " + plastic).text());
  EXPECT_STREQ(FD::getCreepRateStrain_IC_Note(0.002, "10").text(),
               ("calculated from the creep strength Larson-Miller parameter, " + min +
                ", data for 10 h, creep strain, calculated from the minimum creep rate data")
                   .text());
}

// Zero or empty input leaves its part out, along with the comma between the parts. Mobilities are
// rounded to at most three significant digits: 87.95 gives 88, and 12345 gives 1.23e+04.
TEST(NumberTexts, CarrierNotes) {
  expectAll({
      {TL::getCarrierConcMobility(0), ""},
      {TL::getCarrierConcMobility(0.0), ""},
      {TL::getCarrierConcMobility(FXString()), ""},
      {TL::getCarrierConcMobility(FXString(), 0), ""},
      {TL::getCarrierConcMobility(218), "mobility = 218 cm^2/(V-s)"},
      {TL::getCarrierConcMobility(218.3), "mobility = 218 cm^2/(V-s)"},
      {TL::getCarrierConcMobility(87.95), "mobility = 88 cm^2/(V-s)"},
      {TL::getCarrierConcMobility(9.6), "mobility = 9.6 cm^2/(V-s)"},
      {TL::getCarrierConcMobility(2.0), "mobility = 2 cm^2/(V-s)"},
      {TL::getCarrierConcMobility(2.478), "mobility = 2.48 cm^2/(V-s)"},
      {TL::getCarrierConcMobility(12345.0), "mobility = 1.23e+04 cm^2/(V-s)"},
      {TL::getCarrierConcMobility(1.0e5), "mobility = 1e+05 cm^2/(V-s)"},
      {TL::getCarrierConcMobility(1.2e10), "mobility = 1.20e+10 cm^2/(V-s)"},
      {TL::getCarrierConcMobility(FXString("EE(6^18)EE")), "carrier concentration = EE(6^18)EE/cm^3"},
      {TL::getCarrierConcMobility(FXString("EE(6^18)EE"), 1.81),
       "carrier concentration = EE(6^18)EE/cm^3, mobility = 1.81 cm^2/(V-s)"},
      {TL::getCarrierConcMobility(FXString("EE(6^18)EE"), 0), "carrier concentration = EE(6^18)EE/cm^3"},
      {TL::getCarrierConcMobility(FXString(), FXString("40")), "mobility = 40 cm^2/(V-s)"},
  });
}

// Temperature, pressure and time drop out separately when zero, and a temperature of -5 is treated
// like a missing one.
TEST(NumberTexts, SinteringNotes) {
  expectAll({
      {TL::getSparkPlasmaSinteredLabel(750, 50, 30), "spark plasma sintered at $$750C$$ and SS(50 MPa)SS for 30 minutes"},
      {TL::getSparkPlasmaSinteredLabel(0, 50, 0), "spark plasma sintered at SS(50 MPa)SS"},
      {TL::getSparkPlasmaSinteredLabel(700, 0, 0), "spark plasma sintered at $$700C$$"},
      {TL::getSparkPlasmaSinteredLabel(250, 0, 7), "spark plasma sintered at $$250C$$ for 7 minutes"},
      {TL::getSparkPlasmaSinteredLabel(-5, 50, 0), "spark plasma sintered at SS(50 MPa)SS"},
      {TL::getSparkPlasmaSinteredLabel(0, 0, 0), "spark plasma sintered"},
  });
}
