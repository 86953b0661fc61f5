// The LOCTITE UK potting combinations of zDefineThermosetPolyurethanesP10:
// UK 3173 / UK 3184, then the UK 3140 and UK 3141 groups after their
// separators; identity and glass transition, the data sheets' resistivity
// pair and uncured density, the expansion sets (the handbook's split at the
// glass transition, UK 3184's single coefficient) and the dielectric curves
// at 23 C.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ThermosetPolyurethanesTestSupport.h"

namespace {

using namespace ThermosetPolyurethanesTest;

// The records of the class.
const int RECORDS = 11;

const Urethanes& run() { return classRun(10, 56, RECORDS); }

const int RHO = P::DENSITY, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

// UK 3184 with the UK 3173 resin, then the UK 3140 and UK 3141 resins, each
// group after a separator, with the hardeners UK 3162 to UK 3165.
const std::vector<long> UK3140 = {11143, 11144, 11145, 11146};
const std::vector<long> UK3141 = {11147, 11148, 11149, 11150};

TEST(ThermosetPolyurethanesP10_LoctiteUk3140Uk3141, RecordsInGroups) {
  expectRecordOrder(run(), {11116, -1, 11143, 11144, 11145, 11146, -1, 11147, 11148, 11149, 11150});
  for (int i : {2, 3, 4, 5, 7, 8, 9, 10}) {
    const std::string name = str(run().record(i).getFullName());
    EXPECT_EQ(i < 7 ? "LOCTITE UK 3140 / UK 316" : "LOCTITE UK 3141 / UK 316", name.substr(0, 24)) << i;
  }
}

TEST(ThermosetPolyurethanesP10_LoctiteUk3140Uk3141, IdentityResistivityAndUncuredDensity) {
  const PottingCombination grades[] = {
      {11116, -15 + 273.15, 9, 6.6e10, 1.4}, {11143, 35 + 273.15, 8, 2.5e13, 1.48},
      {11144, 20 + 273.15, 8, 1e12, 1.41},   {11145, 27 + 273.15, 8, 1.5e12, 1.42},
      {11146, 67 + 273.15, 8, 2.7e13, 1.55}, {11147, 75 + 273.15, 8, 2.6e13, 1.46},
      {11148, 38 + 273.15, 8, 7.4e13, 1.4},  {11149, 31 + 273.15, 8, 3e13, 1.4},
      {11150, 104 + 273.15, 8, 1.4e13, 1.4},
  };
  expectPottingCombinations(run(), grades);
  // The conductivity of UK 3173 / UK 3184 reads about 1.5e-11 S/m.
  EXPECT_NEAR(1.5e-11, valueOf(run(), 11116, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 0.02e-11);
  // The data sheets give the resistivity and the uncured density; only UK
  // 3140 / UK 3163's density names no source.
  const FXString sheet = run().at(11116, P::ELECTRICAL_RESISTIVITY, 0).getReference();
  EXPECT_NE("", str(sheet));
  for (const PottingCombination& g : grades) {
    EXPECT_EQ(sheet, run().at(g.uid, P::ELECTRICAL_RESISTIVITY, 0).getReference()) << g.uid;
    EXPECT_EQ(g.uid == 11144 ? FXString("") : sheet, run().at(g.uid, RHO, 1).getReference()) << g.uid;
    EXPECT_EQ(singleNote(g.uid == 11116 ? "estimated value, uncured material" : "uncured material"),
              str(run().at(g.uid, RHO, 1).getNote()))
        << g.uid;
  }
}

// The handbook's expansion of the cured UK 3140 and UK 3141 combinations is
// split at the glass transition and warned about near it; UK 3184's sheet
// gives one coefficient, also stored as the coefficient of expansion, and
// its curves cite the sheet.
TEST(ThermosetPolyurethanesP10_LoctiteUk3140Uk3141, CuredExpansion) {
  expectCuredExpansion(run(), 11116, false, false);
  const FXString sheet = run().at(11116, P::ELECTRICAL_RESISTIVITY, 0).getReference();
  EXPECT_EQ(sheet, run().at(11116, RHO, 0).getReference());
  for (double t = 273; t <= 373; t += 20) {
    EXPECT_NEAR(1.51e-4, valueOf(run(), 11116, P::CTE, 0, -1, t), 1e-12) << t;
    EXPECT_NEAR(1.51e-4, valueOf(run(), 11116, P::MTE, 0, -1, t), 1e-12) << t;
  }
  EXPECT_EQ(run().at(11116, P::DL_L, 0).getNote(), run().at(11116, P::CTE, 0).getNote());
  for (const std::vector<long>* group : {&UK3140, &UK3141}) {
    for (long uid : *group) {
      expectCuredExpansion(run(), uid, true, true);
      EXPECT_NE(sheet, run().at(uid, RHO, 0).getReference()) << uid;
      EXPECT_EQ(nullptr, run().find(uid, P::CTE, 0, -1)) << uid;
      // The handbook's cured density at 293 K lies 1 % above the mixture's.
      EXPECT_NEAR(1.01, valueOf(run(), uid, RHO, 0, -1, 293) / valueOf(run(), uid, RHO, 1, -1, 293.15), 0.002) << uid;
      // Below the glass transition the mean coefficient is constant, above
      // it the rubbery expansion raises it.
      const double tg = run().at(uid, RHO, 0).getTemperature(1);
      const double hi = run().at(uid, RHO, 0).getTemperature(2);
      EXPECT_NEAR(valueOf(run(), uid, P::MTE, 0, -1, 273), valueOf(run(), uid, P::MTE, 0, -1, tg - 0.01), 1e-9) << uid;
      EXPECT_GT(valueOf(run(), uid, P::MTE, 0, -1, hi), 1.5 * valueOf(run(), uid, P::MTE, 0, -1, 273)) << uid;
    }
  }
}

// The dielectric curves, 100 Hz to 100 kHz, each with its own breakpoints;
// UK 3140 / UK 3162's pair names its own standards after the frequencies,
// the others share one note.
TEST(ThermosetPolyurethanesP10_LoctiteUk3140Uk3141, DielectricCurvesAt23C) {
  const FXString sheet = run().at(11116, P::ELECTRICAL_RESISTIVITY, 0).getReference();
  const FXString handbook = run().at(11143, RHO, 0).getReference();
  const struct {
    long uid;
    std::vector<double> dk, df;
  } grades[] = {
      {11116, {100, 1000, 1e5}, {100, 1e4, 1e5}}, {11143, {100, 1e5}, {100, 1e5}},
      {11144, {100, 1e5}, {100, 1000, 1e4, 1e5}}, {11145, {100, 1e4, 1e5}, {100, 1000, 1e4, 1e5}},
      {11146, {100, 1e5}, {100, 1e4, 1e5}},       {11147, {100, 1e5}, {100, 1e5}},
      {11148, {100, 1e4, 1e5}, {100, 1e4, 1e5}},  {11149, {100, 1000, 1e5}, {100, 1e5}},
      {11150, {100, 1e5}, {100, 1000, 1e5}},
  };
  for (const auto& g : grades) {
    expectD150Dielectric(run(), g.uid, g.dk, g.df, g.uid == 11116 ? sheet : handbook);
    if (g.uid != 11143) {
      EXPECT_EQ(run().at(11116, DK, 0, 0).getNote(), run().at(g.uid, DK, 0, 0).getNote()) << g.uid;
      EXPECT_EQ(run().at(11116, DK, 0, 0).getNote(), run().at(g.uid, DF, 0, 0).getNote()) << g.uid;
    }
  }
  const std::string dk = str(run().at(11143, DK, 0, 0).getNote()), df = str(run().at(11143, DF, 0, 0).getNote());
  EXPECT_NE(dk, df);
  EXPECT_EQ(dk.substr(0, dk.rfind(", ")), df.substr(0, df.rfind(", ")));
  EXPECT_NE(std::string::npos, str(run().at(11116, DK, 0, 0).getNote()).find(dk.substr(0, dk.rfind(", "))));
  // UK 3141 / UK 3162 loses a constant 0.01 over the whole range.
  for (double f : {100.0, 1e3, 1e4, 1e5}) {
    EXPECT_DOUBLE_EQ(0.01, valueOf(run(), 11147, DF, 0, 0, f)) << f;
  }
  // The handbook's values at 100 Hz and 100 kHz of its telling curves.
  EXPECT_NEAR(4.51, valueOf(run(), 11116, DK, 0, 0, 100), 0.01);
  EXPECT_NEAR(4.25, valueOf(run(), 11143, DK, 0, 0, 100), 0.01);
  EXPECT_NEAR(3.79, valueOf(run(), 11147, DK, 0, 0, 1e5), 0.01);
  EXPECT_NEAR(0.08, valueOf(run(), 11145, DF, 0, 0, 100), 1e-6);
}

}  // namespace
