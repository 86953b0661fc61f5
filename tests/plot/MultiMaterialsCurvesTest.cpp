// The curves of the multi-material plot dialog without widgets: counts per
// property, the selected property, and curves sampled by the numeric engine
// with the caller's iteration settings.
#include <gtest/gtest.h>

#include "catalog/OutputOptions.h"
#include "numeric/GetNumericData.h"
#include "plot/MultiMaterialsCurveCollector.h"

using C = MultiMaterialsCurveCollector;

namespace {
constexpr int CONDUCTIVITY = 1, STRESS_RUPTURE = 22;
const double X2[3] = {300, 500, 800};
const FXString EQ2[2] = {"100.0 + 0.1*x", "200.0"};
const auto POLY = EquationTypeEnums::POLYNOMINAL;

Material withConductivity(long id, const double* bounds = X2) {
  Material m;
  m.setUniqueID(id);
  m.setListBoxIndex(7);
  m.setData(CONDUCTIVITY, 0, "solid", "a note", "a reference", Composition(), 293.15, 2, POLY, bounds, EQ2, 0,
            "948");
  return m;
}

FXArray<Material> setOf(const std::vector<Material>& list) {
  FXArray<Material> set;
  for (const Material& m : list) set.append(m);
  return set;
}

MaterialDataFormOptions formFor(int property) {
  MaterialDataFormOptions form;
  form.iMaterialProperty = property;
  return form;
}

// What the engine gives for the two-zone conductivity set, sampled for a plot.
void engineCurve(const IterationOptions& iteration, FXArray<double>& x, FXArray<double>& y) {
  IterationOptions sampling(iteration);
  sampling.makingPlotData = false;
  GetNumericData data(OutputOptions(), sampling, formFor(CONDUCTIVITY), EQ2, X2, 293.0, 2, POLY, true, false, 293.0,
                      false, FXString(), false, false, 0.33, false);
  ASSERT_TRUE(data.getResults(&x, &y));
}
}  // namespace

TEST(MultiMaterialsCurves, TwoPhaseLevelSetsEnableThePropertyAndFollowTheEngine) {
  const FXArray<Material> set = setOf({withConductivity(1), withConductivity(2)});
  int counts[C::NUM_PROPERTIES];
  C::countCurves(set, counts);
  EXPECT_EQ(counts[CONDUCTIVITY], 2);
  EXPECT_EQ(counts[0], 0);
  EXPECT_EQ(C::selectProperty(counts, 0), CONDUCTIVITY);  // the remembered one has no curves
  EXPECT_EQ(C::selectProperty(counts, CONDUCTIVITY), CONDUCTIVITY);
  int type = -1;
  const IterationOptions iteration;
  const FXArray<PlotData> curves = C::collect(set, iteration, formFor(CONDUCTIVITY), false, type);
  ASSERT_EQ(curves.no(), 2);
  EXPECT_EQ(type, POLY);
  EXPECT_EQ(curves[0].getMaterialUniqueID(), 1);
  EXPECT_EQ(curves[1].getMaterialUniqueID(), 2);
  EXPECT_EQ(curves[1].curveIndex, 1);
  EXPECT_EQ(curves[1].getOrientationIndex(), -1);
  EXPECT_EQ(curves[1].getListBoxIndex(), 7);
  EXPECT_NE(curves[0].getNote().find("a note"), -1);

  FXArray<double> x, y;
  engineCurve(iteration, x, y);
  for (const PlotData& curve : {curves[0], curves[1]}) {
    ASSERT_EQ(curve.numPoints, x.no());
    for (FXint i = 0; i < x.no(); ++i) {
      EXPECT_EQ(curve.X[i], x[i]) << i;
      EXPECT_EQ(curve.Y[i], y[i]) << i;
    }
  }
  // The engine's plot grid: from bound to bound, the inner bound a point.
  EXPECT_DOUBLE_EQ(curves[0].X[0], 300);
  EXPECT_DOUBLE_EQ(curves[0].X[curves[0].numPoints - 1], 800);
  bool bound = false;
  for (FXlong i = 0; i < curves[0].numPoints; ++i) bound |= curves[0].X[i] == 500;
  EXPECT_TRUE(bound);
}

// The user's increment sets the grid; a short grid is spread to 100 points
// even when the caller's record says it is sampling a plot.
TEST(MultiMaterialsCurves, TheUsersIterationSettingsSetTheSampling) {
  struct Case {
    double increment;
    bool makingPlotData;
    FXlong points;
  };
  const Case cases[] = {{10.0, false, 100}, {10.0, true, 100}, {1.0, false, 501}, {2.5, false, 201}};
  const FXArray<Material> set = setOf({withConductivity(1), withConductivity(2)});
  for (const Case& c : cases) {
    IterationOptions iteration;
    iteration.temperatureIncrementForData = c.increment;
    iteration.makingPlotData = c.makingPlotData;
    int type = -1;
    const FXArray<PlotData> curves = C::collect(set, iteration, formFor(CONDUCTIVITY), false, type);
    ASSERT_EQ(curves.no(), 2) << c.increment;
    EXPECT_EQ(curves[0].numPoints, c.points) << c.increment << " " << c.makingPlotData;
    FXArray<double> x, y;
    engineCurve(iteration, x, y);
    EXPECT_EQ(curves[0].numPoints, x.no()) << c.increment;
  }
}

TEST(MultiMaterialsCurves, ASetWithoutPointsIsLeftOutSilently) {
  const double reversed[3] = {800, 500, 300};  // the engine refuses a falling range
  const FXArray<Material> set = setOf({withConductivity(1), withConductivity(2, reversed), withConductivity(3)});
  int counts[C::NUM_PROPERTIES];
  C::countCurves(set, counts);
  EXPECT_EQ(counts[CONDUCTIVITY], 3);
  int type = -1;
  const FXArray<PlotData> curves = C::collect(set, IterationOptions(), formFor(CONDUCTIVITY), false, type);
  ASSERT_EQ(curves.no(), 2);
  EXPECT_EQ(curves[0].getMaterialUniqueID(), 1);
  EXPECT_EQ(curves[1].getMaterialUniqueID(), 3);
  EXPECT_EQ(curves[1].curveIndex, 1);  // indices follow the list, with no gap
  // An unusable increment leaves every temperature set without a point.
  IterationOptions zero;
  zero.temperatureIncrementForData = 0.0;
  EXPECT_EQ(C::collect(set, zero, formFor(CONDUCTIVITY), false, type).no(), 0);
  // A set short of its texts or bounds never reaches the engine.
  FXArray<FXString> equations;
  FXArray<double> bounds, x, y;
  EXPECT_FALSE(C::getDataForPlot(IterationOptions(), formFor(CONDUCTIVITY), equations, bounds, POLY, false, x, y));
  equations.append("1.0");
  bounds.append(300.0);
  EXPECT_FALSE(C::getDataForPlot(IterationOptions(), formFor(CONDUCTIVITY), equations, bounds, POLY, false, x, y));
  EXPECT_EQ(x.no(), 0);
}

TEST(MultiMaterialsCurves, LarsonMillerSetsCountButGiveNoCurve) {
  Material m;
  m.setUniqueID(5);
  const double lmp[2] = {10, 30};
  const double hours[2] = {10, 1000};
  const FXString eq[1] = {"5.0 - 0.1*x"};
  for (int o = 0; o < 2; ++o)
    m.setData(STRESS_RUPTURE, 0, o, "solid", "o", "", "", Composition(), 293.15, 1, EquationTypeEnums::LMP, lmp, eq,
              0, "948");
  const FXArray<Material> lmpOnly = setOf({m});
  int counts[C::NUM_PROPERTIES];
  C::countCurves(lmpOnly, counts);
  EXPECT_EQ(counts[STRESS_RUPTURE], 2);
  int type = -1;
  EXPECT_EQ(C::collect(lmpOnly, IterationOptions(), formFor(STRESS_RUPTURE), false, type).no(), 0);
  // Beside a sampled orientation only the Larson-Miller ones are skipped.
  m.setData(STRESS_RUPTURE, 0, 2, "solid", "o", "", "", Composition(), 293.15, 1, POLY, hours, eq, 0, "948");
  const FXArray<PlotData> curves =
      C::collect(setOf({m}), IterationOptions(), formFor(STRESS_RUPTURE), false, type);
  ASSERT_EQ(curves.no(), 1);
  EXPECT_EQ(curves[0].getOrientationIndex(), 2);
  EXPECT_EQ(type, POLY);
  FXArray<FXString> equations;
  equations.append(eq[0]);
  FXArray<double> bounds(lmp, 2), x, y;
  EXPECT_FALSE(C::getDataForPlot(IterationOptions(), formFor(STRESS_RUPTURE), equations, bounds,
                                 EquationTypeEnums::LMP, false, x, y));
  int none[C::NUM_PROPERTIES] = {};
  none[3] = 1;
  EXPECT_EQ(C::selectProperty(none, 3), -1);
}
