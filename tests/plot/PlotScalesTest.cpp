// Axis types, ranges, ticks and label formats, worked out without a display.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "plot/MakePlotImage.h"
#include "plot/PlotScales.h"
#include "plot/PlotTestCurves.h"

using PlotTest::curve;
using PlotTest::curves;

namespace {

// Property ids and equation types of the cases.
constexpr int THERMAL_CONDUCTIVITY = 1, DENSITY = 24, SEEBECK = 48, TRANSMISSION = 49;
constexpr int REFRACTIVE_INDEX = 45, EXTINCTION = 46, CREEP_STRENGTH = 30;
// The creep strength tests pass their equation types, 6 and 7, as plain numbers.
constexpr int POLYNOMIAL = 0, LN_LN = 3, ARRHENIUS = 9;

// passXYData already works out the axes, so the results can be read at once. Only a test that
// changes limits afterwards has to call setUpPlot itself. The default options leave both axes to
// the program.
PlotScales scalesFor(int property, int equationType, const FXArray<PlotData>& list,
                     const PlotOptions& options = PlotOptions()) {
  PlotScales s(property, equationType, options);
  s.passXYData(list);
  return s;
}

// Counts the steps from yMin to the value; a tick needs a whole number between 0 and yDivisions.
// The tolerance absorbs rounding. With yMin -4 and step 2, the value 0 gives n = 2.
bool isTick(const PlotScales& s, double value) {
  const double n = (value - s.yMin) / s.yStep;
  return std::fabs(n - std::round(n)) < 1e-9 && n >= 0 && n <= s.yDivisions + 1e-9;
}

}  // namespace

// The data run from -3 to 7. The range widens to whole steps of 2, from -4 to 8, which makes (8 +
// 4) / 2 = 6 divisions with 0 on the second tick above the bottom.
TEST(PlotScales, RangeAcrossZeroGetsATickAtZero) {
  const PlotScales s = scalesFor(SEEBECK, POLYNOMIAL, curves({curve({300, 600, 900, 1200}, {-3, -1, 2, 7})}));
  EXPECT_FALSE(s.yLog);
  EXPECT_DOUBLE_EQ(s.yMin, -4);
  EXPECT_DOUBLE_EQ(s.yMax, 8);
  EXPECT_DOUBLE_EQ(s.yStep, 2);
  EXPECT_EQ(s.yDivisions, 6);
  EXPECT_STREQ(s.yFormat.text(), "%.0lf");
  EXPECT_TRUE(isTick(s, 0));
}

// One curve from y0 to y1 and what its Y axis should look like. A NaN in min skips the checks of
// the range, the step and the format, so format may be null only in such a row.
struct YFormatCase {
  int property;
  double y0, y1;
  double min, max, step;  // NaN: not checked
  const char* format;
  bool scientific;
};

// The same values, 0.001 to 0.005, appear under four properties. Density switches to scientific
// labels, refractive index and extinction do not, and transmission keeps its fixed axis from 0 to
// 1 whatever the data are.
const YFormatCase Y_FORMATS[] = {
    {DENSITY, 2, 5, 1.9, 5.5, 0.6, "%.1lf", false},
    {DENSITY, 0.001, 0.005, NAN, NAN, NAN, nullptr, true},
    {REFRACTIVE_INDEX, 0.001, 0.005, NAN, NAN, NAN, nullptr, false},
    {EXTINCTION, 0.001, 0.005, NAN, NAN, NAN, nullptr, false},
    {TRANSMISSION, 0.001, 0.005, 0, 1, 0.1, "%.1lf", false},
    {TRANSMISSION, 0.2, 0.7, 0, 1, 0.1, "%.1lf", false},
};

TEST(PlotScales, YRangesStepsAndFormats) {
  for (const YFormatCase& c : Y_FORMATS) {
    SCOPED_TRACE(testing::Message() << "property " << c.property << " Y " << c.y0 << ".." << c.y1);
    // Three points on a straight line, so the range depends on y0 and y1 alone.
    const PlotScales s = scalesFor(c.property, POLYNOMIAL, curves({curve({300, 400, 500}, {c.y0, (c.y0 + c.y1) / 2, c.y1})}));
    EXPECT_FALSE(s.yLog);
    if (!std::isnan(c.min)) {
      EXPECT_NEAR(s.yMin, c.min, 1e-12);
      EXPECT_NEAR(s.yMax, c.max, 1e-12);
      EXPECT_NEAR(s.yStep, c.step, 1e-12);
      EXPECT_STREQ(s.yFormat.text(), c.format);
    }
    // find returns -1 when there is no E, so this compares the presence of an exponent format with
    // the expected flag.
    EXPECT_EQ(s.yFormat.find('E') >= 0, c.scientific) << s.yFormat.text();
    // Neighbouring labels read differently.
    EXPECT_NE(PlotScales::formatValue(s.yFormat, s.yMin), PlotScales::formatValue(s.yFormat, s.yMin + s.yStep));
  }
  const PlotScales t = scalesFor(TRANSMISSION, POLYNOMIAL, curves({curve({300, 500}, {0.2, 0.7})}));
  EXPECT_EQ(t.yDivisions, 10);
}

TEST(PlotScales, TemperatureRangeIsRoundedToTens) {
  // The limits move outwards to the next ten: 303 goes down to 300 and 1497 up to 1500.
  PlotScales s = scalesFor(THERMAL_CONDUCTIVITY, POLYNOMIAL, curves({curve({303, 900, 1497}, {400, 380, 350})}));
  EXPECT_FALSE(s.xLog);
  EXPECT_DOUBLE_EQ(s.xMin, 300);
  EXPECT_DOUBLE_EQ(s.xMax, 1500);
  // Data from 0.5 K start the axis at 0.
  s = scalesFor(THERMAL_CONDUCTIVITY, POLYNOMIAL, curves({curve({0.5, 100, 300}, {10, 400, 300})}));
  EXPECT_DOUBLE_EQ(s.xMin, 0);
}

TEST(PlotScales, OnePointGetsARangeAroundIt) {
  // Under the user's Y settings the range stays as the set-up leaves it.
  PlotOptions o;
  o.y_axisSettings = 1;
  o.y_axisScaling = PlotOptions::AXIS_LINEAR;
  const PlotScales s = scalesFor(THERMAL_CONDUCTIVITY, POLYNOMIAL, curves({curve({300}, {50})}), o);
  // One temperature gets 10 on either side, one Y value 5 percent: 50 becomes 47.5 to 52.5.
  EXPECT_DOUBLE_EQ(s.xMin, 290);
  EXPECT_DOUBLE_EQ(s.xMax, 310);
  EXPECT_DOUBLE_EQ(s.yMin, 0.95 * 50);
  EXPECT_DOUBLE_EQ(s.yMax, 1.05 * 50);
  // A single value 0 still gets a range to divide by.
  const PlotScales z = scalesFor(THERMAL_CONDUCTIVITY, POLYNOMIAL, curves({curve({300}, {0})}));
  EXPECT_LT(z.yMin, 0);
  EXPECT_GT(z.yMax, 0);
  EXPECT_GT(z.yStep, 0);
}

TEST(PlotScales, DegenerateDataKeepEveryScaleFinite) {
  // All X at one value, all Y 0: no zero range anywhere, and the label
  // search ends.
  const PlotScales s = scalesFor(THERMAL_CONDUCTIVITY, POLYNOMIAL, curves({curve({300, 300, 300}, {0, 0, 0})}));
  EXPECT_GT(s.xMax - s.xMin, 0);
  EXPECT_GT(s.yMax - s.yMin, 0);
  EXPECT_TRUE(std::isfinite(s.xStep) && s.xStep > 0);
  EXPECT_TRUE(std::isfinite(s.yStep) && s.yStep > 0);
}

TEST(PlotScales, ArrheniusSecondAxisTemperatures) {
  const FXArray<PlotData> list = curves({curve({300, 600, 900, 1200}, {1e-3, 1e-2, 1e-1, 1})});
  // The options leave the temperature unit at kelvin, yet the second axis comes out in unit 1,
  // because temperatureScale2ndXaxisOnArrheniusPlotsAlwaysCorF is on by default.
  PlotScales c = scalesFor(THERMAL_CONDUCTIVITY, ARRHENIUS, list);
  ASSERT_TRUE(c.isArrhenius());
  EXPECT_FALSE(c.xLog);
  EXPECT_TRUE(c.yLog);
  EXPECT_EQ(c.secondAxisUnit, 1);
  for (int i = 0; i < 12; ++i) EXPECT_DOUBLE_EQ(c.secondAxisTemperatures[i], 25 + 90 * i) << i;
  // NO_TEMPERATURE ends the list. Twelve values run from 25 to 25 + 90 * 11 = 1015, so the marker
  // stands at index 12.
  EXPECT_EQ(c.secondAxisTemperatures[12], PlotScales::NO_TEMPERATURE);
  // X holds 1/T ascending: the hottest point first.
  EXPECT_DOUBLE_EQ(c.curves[0].plottedX[0], 1.0 / 1200);
  EXPECT_DOUBLE_EQ(c.curves[0].plottedX[3], 1.0 / 300);
  EXPECT_LE(c.xMin, 1.0 / 1200);

  PlotOptions kelvin;
  kelvin.temperatureScale2ndXaxisOnArrheniusPlotsAlwaysCorF = false;
  const PlotScales k = scalesFor(THERMAL_CONDUCTIVITY, ARRHENIUS, list, kelvin);
  // With the option off the axis follows the unit of the data. The values run from 300 to 300 + 90
  // * 10 = 1200, one fewer than in Celsius.
  EXPECT_EQ(k.secondAxisUnit, 0);
  for (int i = 0; i < 11; ++i) EXPECT_DOUBLE_EQ(k.secondAxisTemperatures[i], 300 + 90 * i) << i;
  EXPECT_EQ(k.secondAxisTemperatures[11], PlotScales::NO_TEMPERATURE);
}

TEST(PlotScales, ArrheniusLeavesOutAPointAtZeroKelvin) {
  // 1/T has no finite value at 0 K. The point is dropped, which leaves two points and a last index
  // of 1.
  const PlotScales s = scalesFor(THERMAL_CONDUCTIVITY, ARRHENIUS, curves({curve({0, 300, 600}, {1, 2, 3})}));
  EXPECT_EQ(s.curves[0].lastIndex, 1);
  for (FXlong j = 0; j <= s.curves[0].lastIndex; ++j) EXPECT_TRUE(std::isfinite(s.curves[0].plottedX[j]));
  EXPECT_TRUE(std::isfinite(s.xMin) && std::isfinite(s.xMax));
}

TEST(PlotScales, LogarithmicAxisRefusedForValuesAtOrBelowZero) {
  // ln-ln equations ask for both axes logarithmic.
  PlotScales s = scalesFor(THERMAL_CONDUCTIVITY, LN_LN, curves({curve({1, 10, 100}, {5, 50, 500})}));
  EXPECT_TRUE(s.xLog);
  EXPECT_TRUE(s.yLog);
  // Limits of a logarithmic axis are exponents of ten: data from 1 to 100 give 0 to 2.
  EXPECT_DOUBLE_EQ(s.xMin, 0);
  EXPECT_DOUBLE_EQ(s.xMax, 2);
  s = scalesFor(THERMAL_CONDUCTIVITY, LN_LN, curves({curve({0, 10, 100}, {5, 50, 500})}));
  EXPECT_FALSE(s.xLog);
  // A single negative value inside the curve turns the whole axis linear.
  s = scalesFor(THERMAL_CONDUCTIVITY, LN_LN, curves({curve({1, 10, 100}, {5, -1, 500})}));
  EXPECT_FALSE(s.yLog);
  // User limits a log axis cannot show are dropped.
  s = scalesFor(THERMAL_CONDUCTIVITY, LN_LN, curves({curve({1, 10, 100}, {5, 50, 500})}));
  // New limits take effect only with the setUpPlot call that follows. The X minimum of 0 has no
  // logarithm, so the whole set of limits is given up.
  s.setPlotMinMaxXYvalues(0, 100, 1, 1000);
  s.setUpPlot();
  EXPECT_FALSE(s.userLimitsSet);
}

// Here the value 0 is the first point of its curve. The axis stays logarithmic and that curve
// starts one point later, while the other curve keeps all its points.
TEST(PlotScales, NonPositiveFirstPointOnLogAxisSkipsOnlyThatCurve) {
  const PlotScales s = scalesFor(THERMAL_CONDUCTIVITY, LN_LN,
                                 curves({curve({1, 10, 100}, {0, 50, 500}, 0), curve({1, 10, 100}, {2, 20, 200}, 1)}));
  ASSERT_TRUE(s.yLog);
  EXPECT_EQ(s.curves[0].firstDrawnIndex, 1);
  EXPECT_EQ(s.curves[1].firstDrawnIndex, 0);
  // The common first index is the lowest one over the curves, so the shortened curve does not cut
  // the other.
  EXPECT_EQ(s.firstIndex, 0);
  EXPECT_DOUBLE_EQ(s.curves[1].plottedY[0], std::log10(2.0));
  // The range must still reach down to the lowest value that can be drawn, which is 2 from the
  // second curve.
  EXPECT_LE(s.yMin, std::log10(2.0));
}

TEST(PlotScales, CreepStrengthTimeAxis) {
  const FXArray<PlotData> list = curves({curve({10, 100, 10000}, {300, 250, 200})});
  EXPECT_TRUE(scalesFor(CREEP_STRENGTH, 7, list).xLog);
  PlotOptions linear;
  linear.x_axisSettings = 1;
  linear.x_axisScaling = PlotOptions::AXIS_LINEAR;
  // For creep strength the user's linear setting alone is not enough. The axis turns linear only
  // once x_axisPlotCreepStrengthStressRuptureAsLog is off as well.
  EXPECT_TRUE(scalesFor(CREEP_STRENGTH, 7, list, linear).xLog);
  linear.x_axisPlotCreepStrengthStressRuptureAsLog = false;
  EXPECT_FALSE(scalesFor(CREEP_STRENGTH, 7, list, linear).xLog);
  // A time of 0 rules out the logarithm even where the program would choose it.
  EXPECT_FALSE(scalesFor(CREEP_STRENGTH, 7, curves({curve({0, 100, 10000}, {300, 250, 200})})).xLog);
}

TEST(PlotScales, LogAxisWithoutBase10IsLabelledWithPlainExponents) {
  PlotOptions o;
  o.logAxisWithBase10 = false;
  const PlotScales s = scalesFor(THERMAL_CONDUCTIVITY, LN_LN, curves({curve({1, 10, 100}, {5, 50, 5000})}), o);
  ASSERT_TRUE(s.yLog);
  // The labels are the exponents themselves, printed without decimals. The axis must therefore
  // start on a whole exponent, or the label would not match its tick.
  EXPECT_STREQ(s.yFormat.text(), "%.0lf");
  EXPECT_DOUBLE_EQ(s.yMin, std::floor(s.yMin));
}

// The look expected for one curve index on one background; pixels is the real line width, not the
// index of it.
struct LineStyleCase {
  FXlong index;
  FXColor background;
  FXColor color;
  int dashType;
  int pixels;
};

// The styles run through 21 colours, then repeat them with the next dash type: 0 is solid, 21
// short dashes, 42 long dashes. At 63 = 3 * 21 the dashes start over with a thicker line. Colour
// 20 depends on the background, black on white and white on black or gray.
TEST(PlotLineStyle, ColourDashAndWidthByCurveIndex) {
  const FXColor red = FXRGB(255, 0, 0);
  const LineStyleCase cases[] = {
      {0, MakePlotImage::WHITE_COLOR, red, MakePlotImage::SOLID, 2},
      {20, MakePlotImage::WHITE_COLOR, MakePlotImage::BLACK_COLOR, MakePlotImage::SOLID, 2},
      {20, MakePlotImage::BLACK_COLOR, MakePlotImage::WHITE_COLOR, MakePlotImage::SOLID, 2},
      {20, MakePlotImage::GRAY_COLOR, MakePlotImage::WHITE_COLOR, MakePlotImage::SOLID, 2},
      {21, MakePlotImage::WHITE_COLOR, red, MakePlotImage::SHORT_DASHES, 2},
      {42, MakePlotImage::WHITE_COLOR, red, MakePlotImage::LONG_DASHES, 2},
      {63, MakePlotImage::WHITE_COLOR, red, MakePlotImage::SOLID, 3},
  };
  for (const LineStyleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "curve " << c.index);
    FXColor color;
    int width, dashType;
    bool dashed;
    MakePlotImage::getPlotLineStyle(c.background, c.index, color, width, dashed, dashType);
    EXPECT_EQ(color, c.color);
    EXPECT_EQ(dashType, c.dashType);
    EXPECT_EQ(dashed, c.dashType != MakePlotImage::SOLID);
    // getPlotLineStyle returns an index into LINE_THICKNESSES, so the width has to be looked up
    // before it is compared with pixels.
    EXPECT_EQ(PlotOptions::LINE_THICKNESSES[width], c.pixels);
  }
  // One pass through all the colours: a curve in the colour of the gray background could not be
  // seen.
  for (FXlong i = 0; i < MakePlotImage::NUM_COLORS; ++i) {
    FXColor color;
    int width, dashType;
    bool dashed;
    MakePlotImage::getPlotLineStyle(MakePlotImage::GRAY_COLOR, i, color, width, dashed, dashType);
    EXPECT_NE(color, MakePlotImage::GRAY_COLOR) << i;
  }
}

TEST(PlotScales, ProgramTicksFallOnRoundValues) {
  // Data up to a melting point: 200 K ticks, not 136 K ones.
  PlotScales s = scalesFor(THERMAL_CONDUCTIVITY, POLYNOMIAL, curves({curve({0, 700, 1357}, {400, 370, 340})}));
  EXPECT_DOUBLE_EQ(s.xMin, 0);
  EXPECT_DOUBLE_EQ(s.xStep, 200);
  // The user's settings keep their own decimals and step.
  PlotOptions o;
  o.x_axisSettings = 1;
  o.x_axisScaling = PlotOptions::AXIS_LINEAR;
  o.x_axisNumberFormat = 1;
  o.x_axisSignificantFigsInPlot = 3;
  // Three significant figures are asked for and show up as three decimals in the format.
  s = scalesFor(THERMAL_CONDUCTIVITY, POLYNOMIAL, curves({curve({0, 700, 1357}, {400, 370, 340})}), o);
  EXPECT_STREQ(s.xFormat.text(), "%.3lf");
  // Arrhenius ticks of 1000/T: round values from a tick at or below the data.
  s = scalesFor(THERMAL_CONDUCTIVITY, ARRHENIUS, curves({curve({300, 600, 900, 1200}, {1e-3, 1e-2, 1e-1, 1})}));
  // The axis works in 1/T and is labelled in 1000/T. The data run from 1000/1200 = 0.83 to
  // 1000/300 = 3.33, so with steps of 0.5 the first tick falls on 0.5.
  const double step = s.xStep * 1000, first = s.xMin * 1000;
  EXPECT_NEAR(step, 0.5, 1e-12);
  EXPECT_NEAR(first, 0.5, 1e-12);
  EXPECT_LE(s.xMin, 1.0 / 1200);
  EXPECT_GE(s.xMax, 1.0 / 300);
  EXPECT_LE(s.xDivisions, PlotScales::MAX_DIVISIONS);
  EXPECT_STREQ(s.xFormat.text(), "%.1lf");
}

// The scale settings of an axis-type button of the plot window: both axes
// the user's, linear or logarithmic; the label formats the program's.
PlotOptions axisTypeButton(int xScaling, int yScaling, bool programFormats = true) {
  PlotOptions o;
  o.x_axisSettings = o.y_axisSettings = 1;
  o.x_axisScaling = xScaling;
  o.y_axisScaling = yScaling;
  // When this is false the label formats come from the user's own format members, which stay at
  // their defaults here.
  o.automaticAxisNumberFormats = programFormats;
  return o;
}

TEST(PlotScales, AxisTypeSettingsTickAsTheDefaultAxesDo) {
  // Conductivity from -273.15 C to 1426.85 C: the default axes tick X from
  // -280 every 200 C and Y every 20 with plain numbers.
  FXArray<double> x = PlotTest::samplePoints(-273.15, 1426.85, 60, false), y;
  // Y falls in a straight line from about 427 to about 257 over this range.
  for (FXint j = 0; j < x.no(); ++j) y.append(400 - 0.1 * x[j]);
  FXArray<PlotData> list;
  list.append(PlotData(x, y));
  PlotOptions celsius;
  celsius.temperatureUnits = 1;
  const PlotScales byDefault = scalesFor(THERMAL_CONDUCTIVITY, POLYNOMIAL, list, celsius);
  // These two are asserted because the axes below are compared with byDefault. If the defaults
  // were off, equal results would prove nothing.
  ASSERT_DOUBLE_EQ(byDefault.xStep, 200);
  ASSERT_STREQ(byDefault.xFormat.text(), "%.0lf");
  PlotOptions o = axisTypeButton(PlotOptions::AXIS_LINEAR, PlotOptions::AXIS_LINEAR);
  o.temperatureUnits = 1;
  const PlotScales linear = scalesFor(THERMAL_CONDUCTIVITY, POLYNOMIAL, list, o);
  EXPECT_FALSE(linear.xLog);
  EXPECT_FALSE(linear.yLog);
  EXPECT_DOUBLE_EQ(linear.xMin, byDefault.xMin);
  EXPECT_DOUBLE_EQ(linear.xStep, byDefault.xStep);
  EXPECT_STREQ(linear.xFormat.text(), byDefault.xFormat.text());
  EXPECT_DOUBLE_EQ(linear.yMin, byDefault.yMin);
  EXPECT_DOUBLE_EQ(linear.yStep, byDefault.yStep);
  EXPECT_STREQ(linear.yFormat.text(), byDefault.yFormat.text());
  // Formats the user chose print the same round ticks in the user's style.
  const PlotScales users = scalesFor(THERMAL_CONDUCTIVITY, POLYNOMIAL, list,
                                     axisTypeButton(PlotOptions::AXIS_LINEAR, PlotOptions::AXIS_LINEAR, false));
  // The user's format may change how a label is written but must not move the ticks, so the steps
  // and the Y limits still equal the default ones.
  EXPECT_STREQ(users.xFormat.text(), "%.2lE");
  EXPECT_DOUBLE_EQ(users.xStep, byDefault.xStep);
  EXPECT_DOUBLE_EQ(users.yMin, byDefault.yMin);
  EXPECT_DOUBLE_EQ(users.yStep, byDefault.yStep);
  EXPECT_DOUBLE_EQ(users.yMax, byDefault.yMax);
}

TEST(PlotScales, RefusedLogarithmicAxesSayWhy) {
  // The lowest X is below zero, as usual for Celsius data from low temperatures, and rules out the
  // logarithm the user asks for.
  const FXArray<PlotData> celsiusCurve = curves({curve({-273.15, 20, 500, 1400}, {30, 25, 20, 18})});
  PlotOptions o = axisTypeButton(PlotOptions::AXIS_LOG, PlotOptions::AXIS_LINEAR);
  o.temperatureUnits = 1;
  PlotScales s = scalesFor(THERMAL_CONDUCTIVITY, POLYNOMIAL, celsiusCurve, o);
  EXPECT_FALSE(s.xLog);
  std::string why = s.logAxisRefusal().text();
  // The message has to name the axis, the value in the way and, for temperatures, the unit as the
  // cause.
  EXPECT_NE(why.find("The X-axis stays linear"), std::string::npos) << why;
  EXPECT_NE(why.find("-273.15"), std::string::npos) << why;
  EXPECT_NE(why.find("Temperatures in C or F"), std::string::npos) << why;
  // The same temperatures in kelvin take the logarithmic axis, silently.
  o.temperatureUnits = 0;
  // Kelvin values are above zero from 0.5 up, so the request is met and there is nothing to
  // explain.
  s = scalesFor(THERMAL_CONDUCTIVITY, POLYNOMIAL, curves({curve({0.5, 293, 773, 1673}, {30, 25, 20, 18})}), o);
  EXPECT_TRUE(s.xLog);
  EXPECT_TRUE(s.logAxisRefusal().empty());
  // A Larson-Miller parameter stays linear, and says so.
  s = scalesFor(CREEP_STRENGTH, 6, curves({curve({14, 18, 22}, {500, 300, 100})}), o);
  EXPECT_FALSE(s.xLog);
  EXPECT_NE(std::string(s.logAxisRefusal().text()).find("Larson-Miller"), std::string::npos);
  // Y values at or below zero keep a logarithmic Y axis from being drawn.
  s = scalesFor(SEEBECK, POLYNOMIAL, curves({curve({300, 600, 900}, {1, -3, 7})}),
                axisTypeButton(PlotOptions::AXIS_LINEAR, PlotOptions::AXIS_LOG));
  EXPECT_FALSE(s.yLog);
  why = s.logAxisRefusal().text();
  // Position 0 means the text begins with the Y-axis, so there is no sentence about X, for which
  // no logarithm was asked.
  EXPECT_EQ(why.find("The Y-axis stays linear"), 0u) << why;
  EXPECT_NE(why.find("down to -3"), std::string::npos) << why;
  // The program's own choice of a linear axis is no refusal.
  s = scalesFor(THERMAL_CONDUCTIVITY, LN_LN, curves({curve({0, 10, 100}, {5, 50, 500})}));
  EXPECT_FALSE(s.xLog);
  EXPECT_TRUE(s.logAxisRefusal().empty());
}
