// The single-curve window's logic: the point a click names, the wheel's
// steps over the drawn range and the shown point, the points file, the
// axis range check and the axis options the dialog puts in range.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "plot/PlotAxisOptionsState.h"
#include "plot/PlotAxisRangeInput.h"
#include "plot/PlotCurveNavigation.h"
#include "plot/PlotPointsFile.h"
#include "plot/PlotTestCurves.h"
#include "support/ProgramRunSupport.h"

using N = PlotCurveNavigation;
using PlotTest::values;

TEST(PlotClickReadout, BetweenTwoPointsNamesTheLeftOne) {
  const FXArray<double> x = values({100, 200, 300, 400, 500, 600, 700});
  // Points 3 and 4 (counted from 1) are x[2] = 300 and x[3] = 400; a click
  // at 390 lies nearer the 4th but names the 3rd.
  EXPECT_EQ(N::clickedPoint(x, 0, 6, 390.0), 2);
  EXPECT_EQ(N::clickedPoint(x, 0, 6, 310.0), 2);
  EXPECT_EQ(N::clickedPoint(x, 0, 6, 650.0), 5);
  EXPECT_EQ(N::clickedPoint(x, 0, 6, 100.0), 0);
  EXPECT_EQ(N::clickedPoint(x, 0, 6, 50.0), -1);
  EXPECT_EQ(N::clickedPoint(x, 0, 6, 701.0), -1);
  // Inside a narrowed range only its own intervals count.
  EXPECT_EQ(N::clickedPoint(x, 2, 5, 250.0), -1);
  EXPECT_EQ(N::clickedPoint(x, 2, 5, 450.0), 3);
}

TEST(PlotClickReadout, AxisValueUndoesLogAndArrheniusAxes) {
  double v = 0;
  ASSERT_TRUE(N::axisValue(0.5, 2.0, 4.0, false, true, 0, v));
  EXPECT_DOUBLE_EQ(v, 1000.0);
  // Arrhenius axis in reciprocal kelvin, shown in Celsius.
  ASSERT_TRUE(N::axisValue(0.0, 1.0 / 500.0, 1.0 / 300.0, true, false, 1, v));
  EXPECT_NEAR(v, 500.0 - 273.15, 1e-9);
  EXPECT_FALSE(N::axisValue(0.0, -1.0, 1.0, true, false, 0, v));
  double f = 0;
  EXPECT_TRUE(N::fractionInBox(150, 100, 200, f));
  EXPECT_DOUBLE_EQ(f, 0.5);
  EXPECT_FALSE(N::fractionInBox(99, 100, 200, f));
  EXPECT_FALSE(N::fractionInBox(201, 100, 200, f));
}

TEST(PlotClickReadout, PointerValueReadsCanvasPixelsOfThePlotBox) {
  N::Axes a{100, 300, 250, 50, 0, 10, 0, 100, false, false, false, false, 0};
  double x = 0, y = 0;
  ASSERT_TRUE(N::valueAt(200, 150, a, x, y));
  EXPECT_DOUBLE_EQ(x, 5);
  EXPECT_DOUBLE_EQ(y, 50);
  ASSERT_TRUE(N::valueAt(100, 250, a, x, y));
  EXPECT_DOUBLE_EQ(y, 0);
  a.invertedY = true;
  ASSERT_TRUE(N::valueAt(100, 250, a, x, y));
  EXPECT_DOUBLE_EQ(y, 100);
  EXPECT_FALSE(N::valueAt(99, 150, a, x, y));
  EXPECT_FALSE(N::valueAt(200, 251, a, x, y));
}

namespace {
struct WheelCase {
  long first, last, count;
  int amount;
  bool fast, leftHalf, arrhenius;
  long wantFirst, wantLast;
};
}  // namespace

TEST(PlotWheel, RangeStepsTwoOrTenPercentAndKeepsElevenPoints) {
  const WheelCase cases[] = {
      {0, 999, 1000, +1, false, true, false, 19, 999},   // 2% of the span 999 is 19
      {0, 999, 1000, +1, true, true, false, 99, 999},    // 10% with Shift or Control
      {100, 999, 1000, -1, false, true, false, 83, 999},
      {0, 999, 1000, -1, false, false, false, 0, 980},   // right half moves the last index
      {0, 999, 1000, +1, false, false, false, 0, 999},   // not past the last point
      {0, 30, 31, +1, false, true, false, 1, 30},        // under 50 points: 1 per notch
      {20, 30, 31, +1, false, true, false, 20, 30},      // 11 points left: refused
      {20, 30, 31, -1, false, false, false, 20, 30},
      {19, 30, 31, +1, false, true, false, 20, 30},      // 12 -> 11 points is allowed
      {0, 999, 1000, +1, false, true, true, 0, 999},     // Arrhenius left half moves the last index
      {0, 900, 1000, +1, false, true, true, 0, 918},
      {0, 9, 10, -1, false, true, false, 0, 9},          // 10 points: whole range kept
      {0, 9, 10, -1, false, false, false, 0, 9},
  };
  for (const WheelCase& c : cases) {
    long first = c.first, last = c.last;
    N::wheelRange(first, last, c.count, c.amount, c.fast, c.leftHalf, c.arrhenius);
    EXPECT_EQ(first, c.wantFirst) << c.first << ".." << c.last << " amount " << c.amount;
    EXPECT_EQ(last, c.wantLast) << c.first << ".." << c.last << " amount " << c.amount;
  }
}

TEST(PlotWheel, NarrowingForeverNeverLeavesFewerThanElevenPoints) {
  for (bool fast : {false, true})
    for (bool left : {false, true}) {
      long first = 0, last = 499;
      for (int notch = 0; notch < 2000; ++notch)
        N::wheelRange(first, last, 500, left ? +1 : -1, fast, left, false);
      EXPECT_EQ(last - first + 1, N::MIN_WHEEL_POINTS) << "fast " << fast << " left " << left;
    }
}

TEST(PlotWheel, PointStepsAndClamping) {
  EXPECT_EQ(N::pointStep(false, false), 1);
  EXPECT_EQ(N::pointStep(true, false), 10);
  EXPECT_EQ(N::pointStep(false, true), 10);
  EXPECT_EQ(N::pointStep(true, true), 100);
  EXPECT_EQ(N::wheelPoint(5, 0, 49, +1, 100, false, false, 1, false, 1), 49);
  EXPECT_EQ(N::wheelPoint(5, 0, 49, +1, 1, true, false, 1, false, 1), 4);  // Arrhenius runs back
  EXPECT_EQ(N::wheelPoint(5, 0, 49, -1, 10, false, false, 1, false, 1), 0);
  // Point 0 cannot be drawn on a log axis when its value is 0.
  EXPECT_EQ(N::wheelPoint(5, 0, 49, -1, 10, false, true, 0.0, false, 1), 1);
  EXPECT_EQ(N::wheelPoint(5, 0, 49, -1, 10, false, false, 1, true, 0.0), 1);
}

TEST(PlotPointsFileTest, OneExponentLinePerPointWithoutHeader) {
  const FXArray<double> x = values({300, 350.5, 1e-7});
  const FXArray<double> y = values({401.25, -3, 0});
  EXPECT_STREQ(PlotPointsFile::text(x, y).text(),
               "3.000000e+02\t4.012500e+02\n3.505000e+02\t-3.000000e+00\n1.000000e-07\t0.000000e+00\n");
  const std::string dir = ProgramRun::makeTempDir();
  const FXString path = FXString(dir.c_str()) + "/points.txt";
  ASSERT_TRUE(PlotPointsFile::write(path, x, y));
  FILE* f = std::fopen(path.text(), "r");
  ASSERT_TRUE(f);
  char line[128];
  int lines = 0;
  while (std::fgets(line, sizeof line, f)) ++lines;
  std::fclose(f);
  EXPECT_EQ(lines, 3);
  EXPECT_FALSE(PlotPointsFile::write(FXString(dir.c_str()) + "/missing/points.txt", x, y));
}

TEST(PlotPointsFileTest, NamesWithoutATitleAreRefused) {
  EXPECT_TRUE(PlotPointsFile::namesAFile("/tmp/plot_data.txt"));
  EXPECT_TRUE(PlotPointsFile::namesAFile("  /tmp/a.txt "));
  EXPECT_FALSE(PlotPointsFile::namesAFile("/tmp/.txt"));
  EXPECT_FALSE(PlotPointsFile::namesAFile("/tmp/"));
  EXPECT_FALSE(PlotPointsFile::namesAFile(""));
}

// The limits typed into the axis range dialog of a plot of 300 to 800 K (X,
// labels in fixed notation) against 0.001 to 0.006 (Y, exponent notation).
// 1e301 was taken: the X labels became a row of 300 digits running off the
// window, and frame and curve vanished.
TEST(PlotAxisRangeCheck, TypedLimitsAreNumbersTheAxisCanDrawWithTheMinimumBelowTheMaximum) {
  using I = PlotAxisRangeInput;
  const I::Axis axes[2] = {I::axis("%.0lf", false, 300, 800), I::axis("%.1lE", false, 0.001, 0.006)};
  const FXString shown[4] = {"300", "800", "1.0E-03", "6.0E-03"};
  const std::string X = "Check your min/max X values.", Y = "Check your min/max Y values.";
  const std::string X_LIMITS = X + "\nThe X axis can show limits from -1e+15 to 1e+15, at least 1e-12 apart.";
  const std::string Y_LIMITS = Y + "\nThe Y axis can show limits from -1e+300 to 1e+300.";
  const std::string digits(10000, '9');
  struct Case {
    std::string t[4];
    std::string want;
  } cases[] = {
      {{"10", "10", "0", "1"}, X},
      {{"11", "10", "0", "1"}, X},
      {{"11", "10", "5", "1"}, X},  // X is reported first
      {{"0", "10", "1", "1"}, Y},
      {{"", "5", "0", "1"}, X},     // the empty minimum keeps the 300 shown, above 5
      {{"", "900", "", ""}, ""},    // every empty field keeps its limit
      {{" 1 ", " 2 ", "-1e3", "1e3"}, ""},
      {{"abc", "5", "0", "1"}, X_LIMITS},
      {{"12abc", "500", "", ""}, X_LIMITS},
      {{"nan", "5", "0", "1"}, X_LIMITS},
      {{"1e999", "", "", ""}, X_LIMITS},
      {{"-1e999", "", "", ""}, X_LIMITS},
      {{"-460", "1e301", "", ""}, X_LIMITS},
      {{"0", digits, "", ""}, X_LIMITS},
      {{"-1e15", "1e15", "", ""}, ""},
      {{"0", "1e-13", "", ""}, X_LIMITS},  // labels could not tell the ticks apart
      {{"0", "5", "0", "inf"}, Y_LIMITS},
      {{"", "", "1e-30", "1e300"}, ""},
      {{"", "", "0", "1e301"}, Y_LIMITS},
  };
  for (const Case& c : cases) {
    const FXString texts[4] = {c.t[0].c_str(), c.t[1].c_str(), c.t[2].c_str(), c.t[3].c_str()};
    EXPECT_EQ(std::string(I::refusal(texts, shown, axes).text()), c.want)
        << c.t[0].substr(0, 10) << " " << c.t[1].substr(0, 10) << " " << c.t[2] << " " << c.t[3];
  }
}

TEST(PlotAxisRangeCheck, LogarithmicAxesTakeLimitsAboveZeroShownAsTheyAre) {
  using I = PlotAxisRangeInput;
  const I::Axis axes[2] = {I::axis("%.0lf", true, 0.001, 1000), I::axis("%.0lf", false, 0, 1)};
  const FXString shown[4] = {I::shown("%.0lf", true, 0.001), I::shown("%.0lf", true, 1000), "0", "1"};
  EXPECT_STREQ(shown[0].text(), "0.001");  // not the "0" of the label format, which the axis refuses
  EXPECT_STREQ(shown[1].text(), "1000");
  const FXString unchanged[4] = {"", "", "", ""};
  EXPECT_STREQ(I::refusal(unchanged, shown, axes).text(), "");
  const FXString zero[4] = {"0", "10", "", ""};
  EXPECT_STREQ(I::refusal(zero, shown, axes).text(),
               "Check your min/max X values.\nThe X axis can show limits from 1e-300 to 1e+300.");
  // A fixed-notation axis that already shows limits beyond 1e15 keeps them.
  EXPECT_EQ(I::axis("%.0lf", false, 0, 5e17).limits.highest, 5e17);
}

TEST(PlotAxisRangeCheck, EmptyFieldsKeepTheStartingLimits) {
  const FXString texts[4] = {"", " 7.5 ", "  ", "1e2"};
  double v[4] = {1, 2, 3, 4};
  PlotAxisRangeInput::read(texts, v);
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v[1], 7.5);
  EXPECT_EQ(v[2], 3);
  EXPECT_EQ(v[3], 100);
}

TEST(PlotAxisOptions, OpeningClampsScalingAndSignificantFigures) {
  PlotOptions o;
  o.x_axisScaling = PlotOptions::AXIS_ARRHENIUS;
  o.y_axisScaling = 2;
  o.x_axisSignificantFigsInPlot = 9;
  o.y_axisSignificantFigsInPlot = -1;
  PlotAxisOptionsState s;
  s.takeFrom(o);
  EXPECT_EQ(o.x_axisScaling, 0);
  EXPECT_EQ(s.x.scaling, 0);
  EXPECT_EQ(o.y_axisScaling, 2);
  EXPECT_EQ(o.x_axisSignificantFigsInPlot, 2);
  EXPECT_EQ(s.x.significantFigures, 2);
  EXPECT_EQ(o.y_axisSignificantFigsInPlot, 2);
  o.x_axisSignificantFigsInPlot = 6;
  s.takeFrom(o);
  EXPECT_EQ(s.x.significantFigures, 6);
}

TEST(PlotAxisOptions, ProgramDefaultsKeepUserValuesButYStopsStartingAtZero) {
  PlotOptions o;
  PlotAxisOptionsState s;
  s.takeFrom(o);
  s.y.programDefaults = false;
  s.y.scaling = 2;
  s.yStartsAtZero = true;
  s.y.scientific = true;
  s.writeTo(o);
  EXPECT_EQ(o.y_axisSettings, 1);
  EXPECT_EQ(o.y_axisScaling, 2);
  EXPECT_TRUE(o.y_axisStartsAtZero);
  EXPECT_EQ(o.y_axisNumberFormat, 0);
  s.y.programDefaults = true;
  s.writeTo(o);
  EXPECT_EQ(o.y_axisSettings, 0);
  EXPECT_EQ(o.y_axisScaling, 2);
  EXPECT_FALSE(o.y_axisStartsAtZero);
  s.logAxisWithBase10 = !o.logAxisWithBase10;
  s.writeTo(o);
  EXPECT_EQ(o.logAxisWithBase10, s.logAxisWithBase10);
}
