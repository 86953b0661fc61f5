// The LOCTITE UK 3142 and UK 3144 potting combinations of
// zDefineThermosetPolyurethanesP11, each group after its separator:
// identity and glass transition, the data sheets' conductivity and
// resistivity pair, the handbook's uncured density, its expansion split at
// the glass transition and its dielectric curves at 23 C.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ThermosetPolyurethanesTestSupport.h"

namespace {

using namespace ThermosetPolyurethanesTest;

// The records of the class.
const int RECORDS = 10;

const Urethanes& run() { return classRun(11, 67, RECORDS); }

const int RHO = P::DENSITY, K = P::THERMAL_CONDUCTIVITY, DF = P::DISSIPATION_FACTOR;

const PottingCombination GRADES[] = {
    {11151, 315.15, 9, 3.5e13, 1.54}, {11152, 303.15, 9, 2.6e13, 1.53}, {11153, 302.15, 9, 1.7e12, 1.5},
    {11154, 357.15, 9, 2.6e13, 1.62}, {11155, 298.15, 9, 8e12, 1.52},   {11156, 293.15, 8, 1.1e12, 1.53},
    {11157, 288.15, 8, 2.9e10, 1.5},  {11158, 301.15, 8, 1.8e13, 1.62},
};

TEST(ThermosetPolyurethanesP11_LoctiteUk3142Uk3144, RecordsInGroups) {
  expectRecordOrder(run(), {-1, 11151, 11152, 11153, 11154, -1, 11155, 11156, 11157, 11158});
  for (int i : {1, 2, 3, 4, 6, 7, 8, 9}) {
    const std::string name = str(run().record(i).getFullName());
    EXPECT_EQ(i < 5 ? "LOCTITE UK 3142 / UK 316" : "LOCTITE UK 3144 / UK 316", name.substr(0, 24)) << i;
  }
}

// The sheets give the conductivity (all but three UK 3144 grades) and the
// resistivity, the handbook the uncured density.
TEST(ThermosetPolyurethanesP11_LoctiteUk3142Uk3144, IdentitySheetValuesAndUncuredDensity) {
  expectPottingCombinations(run(), GRADES);
  const struct {
    long uid;
    double k;
  } conductivities[] = {{11151, 0.014}, {11152, 0.014}, {11153, 0.0127}, {11154, 0.0114}, {11155, 0.0041}};
  const FXString sheet = run().at(11151, P::ELECTRICAL_RESISTIVITY, 0).getReference();
  for (const auto& c : conductivities) {
    const BlockOfData& d = run().at(c.uid, K, 0);
    EXPECT_TRUE(d.isSinglePointData()) << c.uid;
    EXPECT_DOUBLE_EQ(c.k, valueAt(d, K, 293.15)) << c.uid;
    EXPECT_EQ(singleNote(""), str(d.getNote())) << c.uid;
    EXPECT_EQ(sheet, d.getReference()) << c.uid;
  }
  for (long uid : {11156L, 11157L, 11158L}) {
    EXPECT_EQ(nullptr, run().find(uid, K, 0, -1)) << uid;
  }
  for (const PottingCombination& g : GRADES) {
    EXPECT_EQ(sheet, run().at(g.uid, P::ELECTRICAL_CONDUCTIVITY, 0).getReference()) << g.uid;
    EXPECT_EQ(run().at(g.uid, RHO, 0).getReference(), run().at(g.uid, RHO, 1).getReference()) << g.uid;
    EXPECT_NE(sheet, run().at(g.uid, RHO, 1).getReference()) << g.uid;
    EXPECT_EQ(singleNote("uncured material"), str(run().at(g.uid, RHO, 1).getNote())) << g.uid;
  }
  // UK 3144 / UK 3164's conductivity is the reciprocal of its 2.9e10 ohm-m.
  EXPECT_DOUBLE_EQ(1 / 2.9e10, valueOf(run(), 11157, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15));
}

// The handbook's expansion split at the glass transition; only UK 3144 /
// UK 3164, whose transition lies below room temperature, starts at 253 K.
TEST(ThermosetPolyurethanesP11_LoctiteUk3142Uk3144, CuredExpansion) {
  for (const PottingCombination& g : GRADES) {
    expectCuredExpansion(run(), g.uid, true, true);
    EXPECT_EQ(g.uid == 11157 ? 253 : 273, run().at(g.uid, RHO, 0).getTemperature(0)) << g.uid;
    EXPECT_EQ(nullptr, run().find(g.uid, P::CTE, 0, -1)) << g.uid;
    EXPECT_NEAR(1.01, valueOf(run(), g.uid, RHO, 0, -1, 293) / g.liquid, 0.002) << g.uid;
  }
  // UK 3142 / UK 3162's mean coefficient below its glass transition is the
  // slope of its dL/L there.
  const double slope = (valueOf(run(), 11151, P::DL_L, 0, -1, 310) - valueOf(run(), 11151, P::DL_L, 0, -1, 280)) / 30;
  EXPECT_NEAR(slope, valueOf(run(), 11151, P::MTE, 0, -1, 280), 1e-12);
  EXPECT_DOUBLE_EQ(2.82e-5, valueOf(run(), 11151, P::MTE, 0, -1, 300));
}

TEST(ThermosetPolyurethanesP11_LoctiteUk3142Uk3144, DielectricCurvesAt23C) {
  const FXString handbook = run().at(11151, RHO, 0).getReference();
  const struct {
    long uid;
    std::vector<double> dk, df;
  } grades[] = {
      {11151, {100, 1e5}, {100, 1e5}},           {11152, {100, 1e4, 1e5}, {100, 1e5}},
      {11153, {100, 1e5}, {100, 1e5}},           {11154, {100, 1e5}, {100, 1e5}},
      {11155, {100, 1e5}, {100, 1e3, 1e4, 1e5}}, {11156, {100, 1e5}, {100, 1e3, 1e5}},
      {11157, {100, 1e5}, {100, 1e3, 1e5}},      {11158, {100, 1e5}, {100, 1e5}},
  };
  for (const auto& g : grades) {
    expectD150Dielectric(run(), g.uid, g.dk, g.df, handbook);
    EXPECT_EQ(run().at(11151, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).getNote(),
              run().at(g.uid, DF, 0, 0).getNote())
        << g.uid;
  }
  // The constant losses of UK 3142 / UK 3162 and UK 3144 / UK 3165.
  for (double f : {100.0, 1e3, 1e4, 1e5}) {
    EXPECT_DOUBLE_EQ(0.01, valueOf(run(), 11151, DF, 0, 0, f)) << f;
    EXPECT_DOUBLE_EQ(0.01, valueOf(run(), 11158, DF, 0, 0, f)) << f;
  }
  // The handbook's permittivity of UK 3142 / UK 3163 at 100 Hz and 100 kHz.
  EXPECT_NEAR(5.28, valueOf(run(), 11152, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 100), 0.01);
  EXPECT_NEAR(5.02, valueOf(run(), 11152, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e5), 0.01);
}

}  // namespace
