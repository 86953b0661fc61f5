// The Larson-Miller parameter and the sweeps of the Larson-Miller form.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UnitsNamesEnums.h"
#include "catalog/UserOptionsEnums.h"
#include "datasheet/LarsonMillerCurve.h"
#include "datasheet/LarsonMillerInputs.h"

namespace {

// Tests the arithmetic of a Larson-Miller stress curve and the reading of typed temperatures and
// times. The curve tests share one hand-made curve with two segments and C = 20, so each expected
// number follows from LMP = T (C + log10 t) / 1000, with T in kelvin and t in hours. A point is
// turned into a parameter, placed against the bounds 15 to 25, and only then given a stress; the
// sweeps run the other way, from samples of the parameter to times or temperatures.
constexpr int STRESS_RUPTURE = 22;

// ln(stress) = 5 - 0.1 LMP on 15..20, then 4.5 - 0.075 LMP on 20..25.
const double BOUNDS[] = {15.0, 20.0, 25.0};
const FXString EQUATIONS[] = {"-1.0E-01x + 5.0E+00", "-7.5E-02x + 4.5E+00"};

// Builds a new curve for each call, so no state passes between checks. The 2 is the number of
// equations and must match the arrays above.
LarsonMillerCurve curve(double c = 20.0) {
  return LarsonMillerCurve(BOUNDS, EQUATIONS, 2, c, STRESS_RUPTURE,
                           UserOptionsEnums::DATA_FORMAT, false, 1.0, 1.0);
}

}  // namespace

TEST(LarsonMiller, ThousandKelvinHundredHoursAndC20GiveTwentyTwo) {
  double lmp = 0.0;
  ASSERT_TRUE(LarsonMillerCurve::parameter(1000.0, 100.0, 20.0, &lmp));
  // 1000 * (20 + log10 100) / 1000 = 22.
  EXPECT_DOUBLE_EQ(lmp, 22.0);
  double stress = 0.0;
  EXPECT_EQ(curve().stressFor(1000.0, 100.0, &lmp, &stress), LarsonMillerCurve::ON_CURVE);
  // 22 lies in the second segment, and the equations yield the logarithm, hence the exp: exp(2.85)
  // is about 17.29.
  EXPECT_NEAR(stress, std::exp(4.5 - 0.075 * 22.0), 1e-9);
}

TEST(LarsonMiller, InputsThatGiveNoParameterAreRefused) {
  double lmp = 0.0;
  EXPECT_FALSE(LarsonMillerCurve::parameter(0.0, 100.0, 20.0, &lmp));
  EXPECT_FALSE(LarsonMillerCurve::parameter(1000.0, -1.0, 20.0, &lmp));
  // NaN fails every ordered comparison, so it needs its own case beside zero and negative input.
  EXPECT_FALSE(LarsonMillerCurve::parameter(NAN, 100.0, 20.0, &lmp));
  double stress = 0.0;
  // 300 K for 1 h gives 300 * 20 / 1000 = 6, under the lowest bound 15; the next line's 3000 K and
  // 1e6 h give 78, over 25.
  EXPECT_EQ(curve().stressFor(300.0, 1.0, &lmp, &stress), LarsonMillerCurve::BELOW_CURVE);
  EXPECT_EQ(curve().stressFor(3000.0, 1e6, &lmp, &stress), LarsonMillerCurve::ABOVE_CURVE);
}

TEST(LarsonMiller, PowerOfTenThatOverflowsIsGuarded) {
  double t = 0.0;
  // Solved for time: log10 t = 1000 * 22 / 1000 - 20 = 2, so t = 100 h.
  EXPECT_TRUE(LarsonMillerCurve::timeFor(22.0, 1000.0, 20.0, &t));
  EXPECT_NEAR(t, 100.0, 1e-9);
  EXPECT_FALSE(LarsonMillerCurve::timeFor(25.0, 0.01, 20.0, &t));  // 10^2499980
  // Zero kelvin would be a divisor here, so it is refused like the overflow above.
  EXPECT_FALSE(LarsonMillerCurve::timeFor(25.0, 0.0, 20.0, &t));
  double kelvin = 0.0;
  EXPECT_TRUE(LarsonMillerCurve::temperatureFor(22.0, 100.0, 20.0, &kelvin));
  EXPECT_NEAR(kelvin, 1000.0, 1e-9);
  // C + log10 t not positive: no temperature reaches the parameter.
  EXPECT_FALSE(LarsonMillerCurve::temperatureFor(22.0, 1e-20, 20.0, &kelvin));
  // A very cold temperature asks 10 to a huge power: no rows, no infinity.
  int onCurve = 0;
  EXPECT_TRUE(curve().sweep(LarsonMillerCurve::TEMPERATURE_GIVEN, 1e-3,
                            UnitsNamesEnums::KELVIN, &onCurve).empty());
  // The count covers samples that lie on the curve even when their time cannot be represented, so
  // empty rows with a full count mean the times were dropped, not that the curve was missed.
  EXPECT_EQ(onCurve, LarsonMillerCurve::NUM_SAMPLES);
}

TEST(LarsonMiller, SweepOverTimeDropsTimesOfAMinuteOrLess) {
  int onCurve = 0;
  // At 5000 K every time on the curve is far below a minute.
  EXPECT_TRUE(curve().sweep(LarsonMillerCurve::TEMPERATURE_GIVEN, 5000.0,
                            UnitsNamesEnums::KELVIN, &onCurve).empty());
  // Even at the top bound log10 t is 1000 * 25 / 5000 - 20 = -15, so all samples are on the curve
  // and none becomes a row.
  EXPECT_EQ(onCurve, LarsonMillerCurve::NUM_SAMPLES);

  // At 1000 K log10 t is LMP - 20, running from -5 to almost 5, so the low end of the sweep is
  // dropped and the rest stays.
  const auto rows = curve().sweep(LarsonMillerCurve::TEMPERATURE_GIVEN, 1000.0,
                                  UnitsNamesEnums::KELVIN, &onCurve);
  // An assertion that stops the test, because rows.back() below needs at least one row.
  ASSERT_FALSE(rows.empty());
  for (const auto& r : rows) EXPECT_GT(r.x, LarsonMillerCurve::SHORTEST_TIME_H);
  // The last sample stays just below the top bound: t at LMP 25 - 1e-6.
  EXPECT_NEAR(std::log10(rows.back().x), 25.0 - 1e-6 - 20.0, 1e-9);
}

TEST(LarsonMiller, SweepOverTemperatureIsInTheFormsUnit) {
  int onCurve = 0;
  const auto kelvin = curve().sweep(LarsonMillerCurve::TIME_GIVEN, 100.0,
                                    UnitsNamesEnums::KELVIN, &onCurve);
  const auto celsius = curve().sweep(LarsonMillerCurve::TIME_GIVEN, 100.0,
                                     UnitsNamesEnums::CELSIUS, &onCurve);
  ASSERT_EQ(kelvin.size(), (size_t)LarsonMillerCurve::NUM_SAMPLES);
  ASSERT_EQ(celsius.size(), kelvin.size());
  // The first sample sits on the lower bound 15: T = 1000 * 15 / (20 + 2), about 681.8 K.
  EXPECT_NEAR(kelvin.front().x, 1000.0 * 15.0 / 22.0, 1e-9);
  EXPECT_NEAR(celsius.front().x, kelvin.front().x - 273.15, 1e-9);
  // The unit changes only the reported x; the stress depends on the parameter, which is the same
  // for both sweeps.
  EXPECT_DOUBLE_EQ(celsius.front().stress, kelvin.front().stress);
}

TEST(LarsonMiller, RowsAreFormattedInEitherOrderWithAnOptionalDecimalComma) {
  // Each row is x, then stress. The expected texts put a newline between rows but none after the
  // last.
  const std::vector<LarsonMillerCurve::Row> rows = {{100.0, 2.5}, {1000.0, 1.25}};
  EXPECT_STREQ(LarsonMillerCurve::formatRows(rows, "\t", false, false).text(),
               "1.000000e+02\t2.500000e+00\n1.000000e+03\t1.250000e+00");
  EXPECT_STREQ(LarsonMillerCurve::formatRows(rows, ";", true, true).text(),
               "2,500000e+00;1,000000e+02\n1,250000e+00;1,000000e+03");
}

TEST(LarsonMillerCurve, RecordsOutsideThePlausibleLimitsAreRefused) {
  struct Case {
    long id;
    double c;
    int lo, hi;
    bool ok;
  };
  // C is accepted at 2 and at 62 themselves and refused at 1.9 and 62.5. A lower temperature of 0,
  // an upper one of 3300 and a reversed range are refused too. Record 790 is exempt: it passes
  // with C = 1 and 0 to 5000.
  const Case cases[] = {{1, 2.0, 300, 900, true},    {1, 62.0, 300, 900, true},
                        {1, 1.9, 300, 900, false},   {1, 62.5, 300, 900, false},
                        {1, 20.0, 0, 900, false},    {1, 20.0, 300, 3300, false},
                        {1, 20.0, 900, 300, false},  {790, 1.0, 0, 5000, true}};
  for (const Case& c : cases)
    EXPECT_EQ(LarsonMillerCurve::plausibleRecord(c.id, c.c, c.lo, c.hi), c.ok) << c.c << " " << c.lo;
}

// A temperature and a time as typed into the form: the answer names the
// side of the curve they lie on, also when their parameter is too large
// for a double.
TEST(LarsonMiller, PointsOffTheCurveAreReportedOnTheirSide) {
  // Named after the advice, not the side: a point above the curve has too large a parameter, so
  // the user is told to go lower.
  const FXString lower = "Your values are out of range.\nTry a lower temperature or a shorter time.";
  const FXString higher = "Your values are out of range.\nTry a higher temperature or a longer time.";
  const int C = UnitsNamesEnums::CELSIUS, K = UnitsNamesEnums::KELVIN, F = UnitsNamesEnums::FAHRENHEIT;
  struct Case {
    double typed;
    int unit;
    double hours;
    LarsonMillerCurve::Placement placement;
  };
  // At 1e308 the product T * 22 exceeds the largest double, about 1.8e308, before any division by
  // 1000. The side then has to come from the sign of C + log10 t: 22 is positive, so above; 20 -
  // 40 = -20 is negative, so below.
  const Case cases[] = {
      {1e308, C, 100.0, LarsonMillerCurve::ABOVE_CURVE},
      {1e308, K, 1.0, LarsonMillerCurve::ABOVE_CURVE},
      {1.7e308, F, 1e300, LarsonMillerCurve::ABOVE_CURVE},
      {1e308, C, 1e-40, LarsonMillerCurve::BELOW_CURVE},  // C + log10 t far below zero
      {3000.0, K, 1e300, LarsonMillerCurve::ABOVE_CURVE},
      {300.0, K, 1.0, LarsonMillerCurve::BELOW_CURVE},
      {726.85, C, 100.0, LarsonMillerCurve::ON_CURVE},  // 1000 K: LMP 22
  };
  for (const Case& c : cases) {
    double lmp = 0.0, stress = 0.0;
    const double kelvin = TempConversion::getTempK(c.unit, c.typed);
    const LarsonMillerCurve::Placement placement = curve().stressFor(kelvin, c.hours, &lmp, &stress);
    EXPECT_EQ(placement, c.placement) << c.typed << " " << c.hours;
    // A point on the curve expects an empty message.
    const FXString expected = c.placement == LarsonMillerCurve::ABOVE_CURVE   ? lower
                              : c.placement == LarsonMillerCurve::BELOW_CURVE ? higher
                                                                              : FXString();
    EXPECT_STREQ(LarsonMillerCurve::placementMessage(placement).text(), expected.text())
        << c.typed << " " << c.hours;
  }
  double lmp = 0.0, stress = 0.0;
  // Zero and infinite kelvin have no side at all, unlike the huge but finite temperatures above.
  EXPECT_EQ(curve().stressFor(0.0, 100.0, &lmp, &stress), LarsonMillerCurve::NOT_COMPUTABLE);
  EXPECT_EQ(curve().stressFor(INFINITY, 100.0, &lmp, &stress), LarsonMillerCurve::NOT_COMPUTABLE);
}

// The form's temperature (here in C) and time as typed: too high where a
// number is beyond what the form takes (it said "must be greater than"),
// the form's own message for anything else it cannot take.
TEST(LarsonMillerInputs, TypedTemperaturesAndTimes) {
  // Ten thousand nines overflow a double without any exponent, and must count as too high just
  // like 1e999.
  const std::string digits(10000, '9');
  const char* TOO_HOT = "Check your temperature, it is too high: it must be at most 1e+300 C. (1)";
  const char* TOO_COLD = "Check your temperature, it must be greater than -273 C. (1)";
  const char* TOO_LONG = "Check your time, it is too high: it must be at most 1e+300 h. (2)";
  const char* TOO_SHORT = "Check your time, it must be greater than 0. (2)";
  struct Case {
    std::string typed;
    const char* temperature;  // the refusal, or null when taken
    const char* time;
  } cases[] = {
      {"1e999", TOO_HOT, TOO_LONG},     {"-1e999", TOO_COLD, TOO_SHORT}, {"1e301", TOO_HOT, TOO_LONG},
      {"nan", TOO_COLD, TOO_SHORT},     {"", TOO_COLD, TOO_SHORT},        {"12abc", TOO_COLD, TOO_SHORT},
      {"0", nullptr, TOO_SHORT},        {digits, TOO_HOT, TOO_LONG},      {"-273.15", TOO_COLD, TOO_SHORT},
      {" 600 ", nullptr, nullptr},      {"1e300", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    // Shortened so that a failure does not print all ten thousand digits.
    const std::string what = c.typed.substr(0, 12);
    double kelvin = -1, hours = -1;
    FXString refusal;
    EXPECT_EQ(LarsonMillerInputs::readTemperature(c.typed.c_str(), 1, 'C', &kelvin, &refusal), c.temperature == nullptr)
        << what;
    if (c.temperature) {
      EXPECT_STREQ(refusal.text(), c.temperature) << what;
    } else {
      // Kelvin started at -1, so a positive value shows that the reader stored its result.
      EXPECT_GT(kelvin, 0) << what;
    }
    // Cleared so that the temperature's message cannot be mistaken for one from the time reader.
    refusal = "";
    EXPECT_EQ(LarsonMillerInputs::readTime(c.typed.c_str(), &hours, &refusal), c.time == nullptr) << what;
    if (c.time) {
      EXPECT_STREQ(refusal.text(), c.time) << what;
    }
  }
}
