// The curves of the multi-material plot dialog without widgets: counts per
// property, the selected property, and the sampled curves.
#include <gtest/gtest.h>

#include "plot/MultiMaterialsCurveCollector.h"

using C = MultiMaterialsCurveCollector;

namespace {
constexpr int CONDUCTIVITY = 1, STRESS_RUPTURE = 22;
const double X2[3] = {300, 500, 800};
const FXString EQ2[2] = {"100.0 + 0.1*x", "200.0"};
const auto POLY = EquationTypeEnums::POLYNOMINAL;

Material withConductivity(long id) {
  Material m;
  m.setUniqueID(id);
  m.setData(CONDUCTIVITY, 0, "solid", "a note", "a reference", Composition(), 293.15, 2, POLY, X2, EQ2, 0, "948");
  return m;
}
}  // namespace

TEST(MultiMaterialsCurves, TwoPhaseLevelSetsEnableTheProperty) {
  std::vector<Material> set = {withConductivity(1), withConductivity(2)};
  int counts[C::NUM_PROPERTIES];
  C::countCurves(set, counts);
  EXPECT_EQ(counts[CONDUCTIVITY], 2);
  EXPECT_EQ(counts[0], 0);
  EXPECT_EQ(C::selectProperty(counts, 0), CONDUCTIVITY);  // the remembered one has no curves
  EXPECT_EQ(C::selectProperty(counts, CONDUCTIVITY), CONDUCTIVITY);
  int type = -1;
  const FXArray<PlotData> curves = C::collect(set, CONDUCTIVITY, C::Settings(), type);
  ASSERT_EQ(curves.no(), 2);
  EXPECT_EQ(curves[0].getMaterialUniqueID(), 1);
  EXPECT_EQ(curves[1].getMaterialUniqueID(), 2);
  EXPECT_EQ(curves[1].getOrientationIndex(), -1);
  ASSERT_GE(curves[0].numPoints, C::SAMPLE_POINTS);
  EXPECT_DOUBLE_EQ(curves[0].X[0], 300);
  EXPECT_DOUBLE_EQ(curves[0].X[curves[0].numPoints - 1], 800);
  EXPECT_NEAR(curves[0].Y[0], 130, 1e-9);
  EXPECT_NEAR(curves[0].Y[curves[0].numPoints - 1], 200, 1e-9);
  // The segment bound at 500 is a point of its own, and X only rises.
  bool bound = false;
  for (FXlong i = 0; i < curves[0].numPoints; ++i) {
    bound |= curves[0].X[i] == 500;
    if (i > 0) {
      EXPECT_GT(curves[0].X[i], curves[0].X[i - 1]);
    }
  }
  EXPECT_TRUE(bound);
  EXPECT_NE(curves[0].getNote().find("a note"), -1);
}

TEST(MultiMaterialsCurves, LarsonMillerSetsCountButGiveNoCurve) {
  Material m;
  m.setUniqueID(5);
  const double lmp[2] = {10, 30};
  const FXString eq[1] = {"5.0 - 0.1*x"};
  for (int o = 0; o < 2; ++o)
    m.setData(STRESS_RUPTURE, 0, o, "solid", "o", "", "", Composition(), 293.15, 1, EquationTypeEnums::LMP, lmp, eq,
              0, "948");
  std::vector<Material> set = {m};
  int counts[C::NUM_PROPERTIES];
  C::countCurves(set, counts);
  EXPECT_EQ(counts[STRESS_RUPTURE], 2);
  int type = -1;
  EXPECT_EQ(C::collect(set, STRESS_RUPTURE, C::Settings(), type).no(), 0);
  int none[C::NUM_PROPERTIES] = {};
  none[3] = 1;
  EXPECT_EQ(C::selectProperty(none, 3), -1);
}
