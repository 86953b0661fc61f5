// The numeric iteration of a data set: grids, zones, line formats and the
// refusal of unusable increments.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/GlobalUnits.h"
#include "catalog/UserOptionsEnums.h"
#include "numeric/GetNumericData.h"

namespace {

using E = EquationTypeEnums;
using O = UserOptionsEnums;

constexpr int EMISSIVITY = 20;      // unitless, x is temperature
constexpr int TRUE_STRESS = 4;      // x is strain
constexpr int STRESS_RUPTURE = 22;  // x is time
constexpr int WAVELENGTH = 45;

// Gathers the engine's inputs with usable defaults, one zone from 300 to 1000 with the constant
// value 1, so that a test sets only what it is about. A set of n equations needs n + 1 bounds, so
// a test that adds a zone must change both vectors.
struct DataSet {
  int property = EMISSIVITY;
  E::EquationFitTypes type = E::POLYNOMINAL;
  std::vector<double> bounds{300.0, 1000.0};
  std::vector<FXString> equations{"1.0E+00"};
  bool asArrays = false;
  bool singleValue = false;
  double singleX = 0.0;
  bool singlePoint = false;
  FXString strainRate;
  OutputOptions output;
  IterationOptions iteration;
  MaterialDataFormOptions form;

  DataSet() { form.equationOutputFormat = O::DATA_FORMAT; }

  // The property is copied into the form only here, so a test may change it at any time before
  // this call. The zone count comes from the equations alone; the length of bounds is not passed
  // on.
  GetNumericData make() {
    form.iMaterialProperty = property;
    return GetNumericData(output, iteration, form, equations.data(), bounds.data(), 293.15,
                          (int)equations.size(), type, asArrays, singleValue, singleX,
                          singlePoint, strainRate, false, false, 0.33, false);
  }
  // The success flag is dropped here, so tests of refused input call getResults() themselves.
  std::string text() {
    FXString t;
    make().getResults(&t);
    return t.text();
  }
};

// The piece after the last newline counts as a line, even when empty. Comparing the line count
// with the number of points therefore also shows that the text does not end in a newline.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    // With no newline left, end is npos and substr cuts the length to what remains.
    out.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

// Keeps kelvin program-wide while a test runs.
class Kelvin : public ::testing::Test {
protected:
  // The units are copied before the body changes them. GoogleTest builds a new fixture for each
  // test, so each one starts in kelvin, and the destructor restores the old units even after a
  // failed ASSERT leaves the test body early.
  Kelvin() : saved(__global_unitsIndexClass) {
    __global_unitsIndexClass.setUnitIndex(UnitsNamesEnums::TEMPERATURE_FAMILY,
                                          UnitsNamesEnums::KELVIN);
  }
  ~Kelvin() override { __global_unitsIndexClass = saved; }
  UnitsIndexClass saved;
};

}  // namespace

using NumericData = Kelvin;

TEST_F(NumericData, TinyStepIsCappedAtFiveThousandPointsEndingExactlyAtTheTop) {
  DataSet d;
  d.bounds = {300.0, 1300.0};
  // This step would need about a million points. With the cap, 5000 points leave 4999 gaps of
  // about 0.2 K.
  d.iteration.temperatureIncrementForData = 0.001;
  const std::vector<double> x = d.make().samplePoints();
  ASSERT_EQ(x.size(), 5000u);
  EXPECT_EQ(x.front(), 300.0);
  EXPECT_EQ(x.back(), 1300.0);
  EXPECT_NEAR(x[1] - x[0], 1000.0 / 4999.0, 1e-9);
  EXPECT_EQ(lines(d.text()).size(), 5000u);
}

TEST_F(NumericData, ShortGridIsSpreadToOneHundredPointsExceptForPlots) {
  DataSet d;
  d.iteration.temperatureIncrementForData = 30.0;  // 700 / 30: 24 points
  std::vector<double> x = d.make().samplePoints();
  ASSERT_EQ(x.size(), 100u);
  // One hundred points have 99 gaps, so the spacing becomes about 7.07 K instead of the 30 K asked
  // for.
  for (size_t i = 1; i < x.size(); ++i) EXPECT_NEAR(x[i] - x[i - 1], 700.0 / 99.0, 1e-9);

  // This flag alone turns off the spreading. asArrays is still false, so the grid is that of a
  // table, which keeps 990 and adds 1000 after it.
  d.iteration.makingPlotData = true;
  x = d.make().samplePoints();
  ASSERT_EQ(x.size(), 25u);  // 300 to 990, then the top
  EXPECT_EQ(x[23], 300.0 + 23 * 30.0);
  EXPECT_EQ(x.back(), 1000.0);  // the step does not divide the range
}

// A table holds every point of its grid below the top and then the top:
// the last point of the grid had been moved onto the top (960 -> 1000 for
// a step of 30, the grid's 990 not written).  Where the step divides the
// range the last point is the top, once; a plot curve still ends on the
// top in place of its last point.
TEST_F(NumericData, TableHoldsEveryPointOfItsGridAndThenTheTop) {
  // The plot member selects array output; makingPlotData is set for every row. In the row up to
  // 4998.5 the grid gives 0 to 4998, which is 4999 points, and the top makes 5000. In the plot row
  // the grid's last point, 990, is replaced by 1000, so 960 comes before the top.
  struct Case {
    double lo, hi, step;
    bool plot;
    size_t points;
    double beforeTop;
  } cases[] = {
      {300.0, 1000.0, 30.0, false, 25, 990.0},      // 23.3 steps
      {300.0, 1000.0, 35.0, false, 21, 965.0},      // 20 steps: the 21st point is the top
      {300.0, 305.0, 30.0, false, 2, 300.0},        // narrower than a step: its ends
      {300.0, 1000.0, 30.0, true, 24, 960.0},       // a plot curve
      {0.0, 4998.5, 1.0, false, 5000, 4998.0},      // the most points a grid holds
      {0.0, 1000.0, 1000.0 / 4999.0, false, 5000, 1000.0 - 1000.0 / 4999.0},
  };
  for (const Case& c : cases) {
    DataSet d;
    d.bounds = {c.lo, c.hi};
    d.iteration.makingPlotData = true;  // the grid as told, however few its points
    d.iteration.temperatureIncrementForData = c.step;
    d.asArrays = c.plot;
    const std::vector<double> x = d.make().samplePoints();
    const std::string what = std::to_string(c.hi) + " in steps of " + std::to_string(c.step);
    ASSERT_EQ(x.size(), c.points) << what;
    EXPECT_EQ(x.front(), c.lo) << what;
    EXPECT_EQ(x.back(), c.hi) << what;
    EXPECT_NEAR(x[x.size() - 2], c.beforeTop, 1e-6) << what;
    // The last gap is left out because it need not equal the step: it is 10 K in the first row and
    // 40 K in the plot row.
    for (size_t i = 1; i + 1 < x.size(); ++i) ASSERT_NEAR(x[i] - x[i - 1], c.step, 1e-6) << what << " at " << i;
    if (!c.plot) EXPECT_EQ(lines(d.text()).size(), c.points) << what;
  }
}

TEST_F(NumericData, FahrenheitIncrementIsTakenInKelvinSteps) {
  DataSet d;
  d.iteration.makingPlotData = true;
  // An increment is a temperature difference, so it scales by 5/9 without the offset of 32: 18 *
  // 5/9 = 10. The bounds stay in kelvin, and 700 / 10 gives 70 steps, hence 71 points.
  d.iteration.temperatureIncrementForData = 18.0;  // 10 K
  __global_unitsIndexClass.setUnitIndex(UnitsNamesEnums::TEMPERATURE_FAMILY,
                                        UnitsNamesEnums::FAHRENHEIT);
  const std::vector<double> x = d.make().samplePoints();
  ASSERT_EQ(x.size(), 71u);
  EXPECT_NEAR(x[1] - x[0], 10.0, 1e-9);
}

TEST_F(NumericData, PerDecadeGridIsGeometricFromLowToHigh) {
  DataSet d;
  d.property = STRESS_RUPTURE;
  d.bounds = {10.0, 1e5};  // four decades
  d.iteration.pointsPerDecadeForDataOutput = 20;
  std::vector<double> x = d.make().samplePoints();
  ASSERT_EQ(x.size(), 80u);
  EXPECT_EQ(x.front(), 10.0);
  EXPECT_EQ(x.back(), 1e5);
  // Four decades at 20 points each make 80 points in all, with 79 gaps between them. Each point is
  // therefore about 1.124 times the one before.
  const double ratio = std::exp(std::log(1e4) / 79.0);
  for (size_t i = 1; i + 1 < x.size(); ++i) EXPECT_NEAR(x[i] / x[i - 1], ratio, 1e-9);

  d.bounds = {0.0, 1e5};  // never starts at 0
  x = d.make().samplePoints();
  ASSERT_FALSE(x.empty());
  EXPECT_GT(x.front(), 0.0);
  // A geometric grid cannot start at 0, so the first point lies half a logarithmic step above 1.
  // With 100 points that would be exp(11.513 / 99 / 2), about 1.06.
  EXPECT_NEAR(x.front(), std::exp(std::log(1e5) / (x.size() - 1) / 2.0), 1e-9);
}

TEST_F(NumericData, WavelengthsStayOnALinearGrid) {
  DataSet d;
  d.property = WAVELENGTH;
  // The range spans three decades, yet the step stays constant: 99900 / 100 is 999 steps and so
  // 1000 points.
  d.bounds = {100.0, 100000.0};
  d.iteration.incrementForWavelength = 100.0;
  const std::vector<double> x = d.make().samplePoints();
  ASSERT_EQ(x.size(), 1000u);
  EXPECT_EQ(x[1] - x[0], 100.0);
}

TEST_F(NumericData, BreakpointBelongsToTheLowerZone) {
  DataSet d;
  d.bounds = {300.0, 500.0, 1000.0};
  d.equations = {"1.0E+00", "2.0E+00"};
  const GetNumericData g = d.make();
  // 500 is both the end of zone 0 and the start of zone 1, and the tie goes to the lower one. An
  // overshoot of 0.0009 still counts as the bound, while 0.01 does not, so rounding in a computed
  // grid point does not move it into the next zone.
  EXPECT_EQ(g.zoneOf(500.0, 0), 0);
  EXPECT_EQ(g.zoneOf(500.0009, 0), 0);  // within the temperature tolerance
  EXPECT_EQ(g.zoneOf(500.01, 0), 1);
  EXPECT_EQ(g.zoneOf(2000.0, 0), 1);    // the last zone holds what lies above
}

TEST_F(NumericData, PlotPointsAreEvaluatedInTheZoneThatHoldsThem) {
  DataSet d;
  d.asArrays = true;
  d.iteration.makingPlotData = true;
  d.iteration.temperatureIncrementForData = 10.0;
  // The middle zone is narrower than the step; 604 lies off the grid.
  d.bounds = {300.0, 505.0, 507.0, 604.0, 1000.0};
  d.equations = {"1.0E+00", "2.0E+00", "3.0E+00", "4.0E+00"};
  FXArray<double> x, y;
  ASSERT_TRUE(d.make().getResults(&x, &y));
  ASSERT_EQ(x.no(), y.no());
  EXPECT_EQ(x[0], 300.0);
  EXPECT_EQ(x[x.no() - 1], 1000.0);
  // Steps of 10 from 300 miss all three inner bounds, so each must be added to the grid, and only
  // once. The comparison is exact because the bound itself is expected, not a point near it.
  for (double b : {505.0, 507.0, 604.0}) {
    int hits = 0;
    for (int i = 0; i < x.no(); ++i) hits += x[i] == b;
    EXPECT_EQ(hits, 1) << b;
  }
  for (int i = 0; i < x.no(); ++i) {
    if (i > 0) {
      EXPECT_GT(x[i], x[i - 1]);
    }
    // Each zone has a different constant value, so y tells which equation was used. Upper bounds
    // are inclusive, as in zoneOf().
    const double expected = x[i] <= 505.0 ? 1.0 : x[i] <= 507.0 ? 2.0 : x[i] <= 604.0 ? 3.0 : 4.0;
    EXPECT_DOUBLE_EQ(y[i], expected) << "at " << x[i];
  }
}

TEST_F(NumericData, SinglePointDataGivesOneLineWithoutLineEnd) {
  DataSet d;
  // Both bounds are equal, a range of no width, which is valid input when singlePoint is set.
  d.bounds = {293.15, 293.15};
  d.singlePoint = true;
  EXPECT_EQ(d.text(), "293.15   1.000000e+00");
}

TEST_F(NumericData, SingleValueIsTheZoneValueAtTheGivenX) {
  DataSet d;
  d.bounds = {300.0, 500.0, 1000.0};
  d.equations = {"1.0E+00", "2.0E+00"};
  d.singleValue = true;
  // 700 lies between 500 and 1000, so the second equation applies. Only the value is written,
  // without x or a separator.
  d.singleX = 700.0;
  EXPECT_EQ(d.text(), "2.000000e+00");
}

TEST_F(NumericData, LineFormatsFollowTheColumnOrderAndTheKindOfX) {
  // For strain the decimals go by column: the first has four and the second six, whichever
  // quantity stands there. A wavelength keeps its four decimals even in second place, and a
  // temperature is written with two decimals in both orders.
  struct Case {
    int property;
    int order;
    double lo, hi;
    const char* firstLine;
  };
  const Case cases[] = {
      {EMISSIVITY, 0, 300.0, 1000.0, "300.00,1.000000e+00"},
      {EMISSIVITY, 1, 300.0, 1000.0, "1.000000e+00,300.00"},
      {TRUE_STRESS, 0, 0.01, 0.2, "1.0000e-02,0.000000e+00"},
      {TRUE_STRESS, 1, 0.01, 0.2, "0.0000e+00,1.000000e-02"},
      {WAVELENGTH, 1, 400.0, 800.0, "1.000000e+00,4.0000e+02"},
  };
  for (const Case& c : cases) {
    DataSet d;
    d.property = c.property;
    d.bounds = {c.lo, c.hi};
    d.equations = {c.property == TRUE_STRESS ? "0.0E+00" : "1.0E+00"};
    d.output.dataSeparatorSymbol = O::COMMA_SEPARATOR;
    d.iteration.propertyOrTemperatureFirst = c.order;
    EXPECT_EQ(lines(d.text()).front(), c.firstLine) << c.property << " order " << c.order;
  }
}

TEST_F(NumericData, AbaqusStressStrainLinesEndWithStrainRateThenTemperature) {
  DataSet d;
  d.property = TRUE_STRESS;
  d.bounds = {0.0, 0.1};
  d.equations = {"0.0E+00"};
  d.form.equationOutputFormat = O::ABAQUS_FORMAT;
  d.output.printAbaqusHeaders = true;
  d.strainRate = "1.0e-03";
  const std::vector<std::string> l = lines(d.text());
  EXPECT_EQ(l.front(), "*PLASTIC");
  // The header takes the first line, so the data start at index 1. The strain rate appears just as
  // the text given above, and the last column matches the 293.15 that make() passes.
  EXPECT_EQ(l[1], "0.0000e+00   0.000000e+00   1.0e-03   293.15");
}

TEST_F(NumericData, UnusableIncrementIsRefusedNeverLoopedOver) {
  // A zero step would never reach the top, a negative one would move away from it, NaN fails every
  // ordered comparison, and an infinite step has no usable second point.
  const double steps[] = {0.0, -5.0, NAN, INFINITY};
  for (double step : steps) {
    DataSet d;
    d.iteration.temperatureIncrementForData = step;
    GetNumericData g = d.make();
    // The old content shows that a refused run empties the text and does not leave an earlier
    // result behind.
    FXString text = "old";
    EXPECT_FALSE(g.getResults(&text)) << step;
    EXPECT_TRUE(text.empty());
    FXString why;
    EXPECT_FALSE(g.getStatus(&why));
    EXPECT_FALSE(why.empty());
    EXPECT_TRUE(g.samplePoints().empty());
  }
  // The second range is finite at both ends, but its width of 2e308 exceeds the largest double,
  // about 1.8e308, and becomes infinite.
  const std::vector<double> ranges[] = {{1000.0, 300.0}, {-1e308, 1e308}, {300.0, NAN}};
  for (const auto& range : ranges) {  // upside down, wider than a double, undefined
    DataSet d;
    d.bounds = range;
    FXString text;
    EXPECT_FALSE(d.make().getResults(&text)) << range[0] << " " << range[1];
  }
}

TEST_F(NumericData, ZoneCountBeyondTheArraysIsCut) {
  std::vector<double> bounds(31);
  std::vector<FXString> eqns(30, "1.0E+00");
  // Thirty zones of 10 K run from 300 to 600. With only twenty kept, the grid must end at 300 + 20
  // * 10 = 500.
  for (int i = 0; i <= 30; ++i) bounds[(size_t)i] = 300.0 + 10.0 * i;
  OutputOptions output;
  IterationOptions iteration;
  MaterialDataFormOptions form;
  form.iMaterialProperty = EMISSIVITY;
  GetNumericData g(output, iteration, form, eqns.data(), bounds.data(), 293.15, 30,
                   E::POLYNOMINAL, false, false, 0, false, "", false, false, 0.33, false);
  const std::vector<double> x = g.samplePoints();
  ASSERT_FALSE(x.empty());
  EXPECT_EQ(x.back(), 500.0);  // the bound of the twentieth zone
}
