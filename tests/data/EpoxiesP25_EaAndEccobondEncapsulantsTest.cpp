// The LOCTITE EA E-30 UT and E-40 EXP epoxies and the ECCOBOND encapsulants
// of zDefineEpoxiesP25: the records with identities read against their
// data sheets' compositions, the resistivity pairs, the sheets' values,
// the expansion sets of the recipe, the glob tops' shared sets, moduli
// against temperature, E-40 EXP's dielectric curves and 50500 D's
// viscosity.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesP20_Support.h"

namespace {

using namespace EpoxiesP20Test;

const Epoxies& run() { return classRun(25, 30, 12); }

const std::vector<long> IDS = {11039, 11040, -1, 11338, 11339, 11342, 11343, 11344, 11345, 11346, 11347, 11348};

TEST(EpoxiesP25_EaAndEccobondEncapsulants, AppendsTwelveRecords) {
  expectRecordOrder(run(), IDS);
  expectCurvesAndSingles(run(), 44, 37);
  const Identity rows[] = {
      {11039, 0, 318.15, EP_TYPE, 7},  {11040, 6, 325.15, EP_TYPE, 9},  {11338, 0, 434.15, EP_TYPE, 6},
      {11339, 0, 373.15, EP_TYPE, 6},  {11342, 70, 413.15, EP_TYPE, 8}, {11343, 77, 413.15, EP_TYPE, 8},
      {11344, 70, 413.15, EP_TYPE, 8}, {11345, 66, 413.15, EP_TYPE, 8}, {11346, 38, 368.15, EP_TYPE, 7},
      {11347, 76, 0, EP_TYPE, 6},      {11348, 76, 343.15, EP_TYPE, 8},
  };
  expectLaterIdentities(run(), rows, "C");
  EXPECT_EQ("Hysol E-30UT", str(run().byId(11039).getOtherNames()));
  EXPECT_EQ("stycast 50500-1", str(run().byId(11347).getOtherNames()));
  // 50500-1 states only a bound of its glass transition, in its note.
  const std::string note = str(run().byId(11347).getMaterialNote());
  EXPECT_NE(std::string::npos, note.find(str(UserLabels::Tg_str) + " > $$140C$$, "));
  expectVersionAndReference(run(), VERSION, run().at(11338, P::ELECTRICAL_RESISTIVITY, 0).getReference());
}

TEST(EpoxiesP25_EaAndEccobondEncapsulants, ResistivityPairsAndSheetValues) {
  const struct {
    long uid;
    double ohmM;
  } pairs[] = {{11338, 1e14},   {11339, 2e12},   {11342, 3.3e12}, {11343, 3.3e12},
               {11344, 2.9e12}, {11345, 3.3e12}, {11346, 1e12}};
  std::vector<long> uids;
  for (const auto& p : pairs) {
    uids.push_back(p.uid);
    EXPECT_DOUBLE_EQ(p.ohmM, valueOf(run(), p.uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15)) << p.uid;
    EXPECT_EQ(singleNote(""), str(run().at(p.uid, P::ELECTRICAL_RESISTIVITY, 0).getNote())) << p.uid;
  }
  expectResistivityPairs(run(), uids);
  EXPECT_DOUBLE_EQ(1e-14, valueOf(run(), 11338, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15));
  for (long uid : {11347L, 11348L}) {
    EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0, -1)) << uid;
    EXPECT_EQ(singleNote("+/- 5% range in values"), str(run().at(uid, P::THERMAL_CONDUCTIVITY, 0).getNote())) << uid;
  }
  for (long uid : {11039L, 11040L, 11338L, 11339L, 11346L}) {
    EXPECT_EQ(nullptr, run().find(uid, P::THERMAL_CONDUCTIVITY, 0, -1)) << uid;
  }
  const struct {
    long uid;
    double uts, el, e;
  } iso[] = {{11039, 37, 3.1, 1.85}, {11040, 66, 4, 2.75}};
  for (const auto& c : iso) {
    EXPECT_DOUBLE_EQ(c.uts, valueOf(run(), c.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15)) << c.uid;
    EXPECT_DOUBLE_EQ(c.el, valueOf(run(), c.uid, P::PERCENT_ELONGATION, 0, 0, 293.15)) << c.uid;
    EXPECT_DOUBLE_EQ(c.e, valueOf(run(), c.uid, P::ELASTIC_MODULUS, 0, -1, 293.15)) << c.uid;
    EXPECT_EQ("ISO 527", run().phaseLabel(c.uid, P::PERCENT_ELONGATION, 0)) << c.uid;
  }
  // The 50300 line shares its conductivity and expansion; HT and LT their
  // cured density too.
  for (long uid : {11343L, 11344L, 11345L}) {
    for (int p : {(int)P::THERMAL_CONDUCTIVITY, (int)P::DL_L, (int)P::CTE, (int)P::MTE}) {
      EXPECT_TRUE(sameCurve(run().at(11342, p, 0), run().at(uid, p, 0))) << uid << " " << p;
    }
  }
  EXPECT_TRUE(sameCurve(run().at(11343, P::DENSITY, 0), run().at(11344, P::DENSITY, 0)));
}

TEST(EpoxiesP25_EaAndEccobondEncapsulants, ExpansionRecipe) {
  expectRecipeOfAll(run(), IDS);
  // The one-coefficient records' dL/L and coefficient share their note.
  for (long uid : {11342L, 11343L, 11344L, 11345L, 11347L, 11348L}) {
    EXPECT_EQ(run().at(uid, P::DL_L, 0).getNote(), run().at(uid, P::CTE, 0).getNote()) << uid;
  }
  // The 50500 grades' mean coefficient is noted as the sheet's maximum.
  for (long uid : {11347L, 11348L}) {
    EXPECT_NE(std::string::npos, str(run().at(uid, P::MTE, 0).getNote()).find("maximum value")) << uid;
  }
  EXPECT_NE(std::string::npos, str(run().at(11039, P::DL_L, 0).getNote()).find("cured 5 days at $$22C$$"));
}

// Moduli against temperature, E-40 EXP's dielectric curves and 50500 D's
// resin viscosity through the sheets' values.
TEST(EpoxiesP25_EaAndEccobondEncapsulants, SheetCurves) {
  EXPECT_NEAR(3.906, valueOf(run(), 11346, P::ELASTIC_MODULUS, 0, -1, 293), 1e-3);
  EXPECT_NEAR(0.0583, valueOf(run(), 11346, P::ELASTIC_MODULUS, 0, -1, 463.16), 1e-3);
  EXPECT_NEAR(4.58, valueOf(run(), 11348, P::ELASTIC_MODULUS, 0, -1, 293), 0.01);
  EXPECT_NEAR(1.05, valueOf(run(), 11348, P::ELASTIC_MODULUS, 0, -1, 343), 0.01);
  for (long uid : {11346L, 11348L}) {
    const BlockOfData& e = run().at(uid, P::ELASTIC_MODULUS, 0);
    for (int k = 1; k < e.getNumOfEqu(); ++k) {
      const double x = e.getTemperature(k);
      EXPECT_NEAR(valueAt(e, P::ELASTIC_MODULUS, x - 1e-7), valueAt(e, P::ELASTIC_MODULUS, x + 1e-7), 2e-3) << uid;
    }
    for (double t = 293; t + 5 <= e.getTemperature(e.getNumOfEqu()); t += 5) {
      EXPECT_GT(valueAt(e, P::ELASTIC_MODULUS, t), valueAt(e, P::ELASTIC_MODULUS, t + 5)) << uid << " at " << t;
    }
  }
  const double f[] = {1e3, 1e4, 1e5, 1e6}, dk[] = {2.9, 3.4, 3.4, 3.3}, df[] = {0.025, 0.0125, 0.018, 0.024};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(dk[k], valueOf(run(), 11040, DK, 0, 0, f[k]), 1e-4) << f[k];
    EXPECT_NEAR(df[k], valueOf(run(), 11040, DF, 0, 0, f[k]), 1e-4) << f[k];
  }
  EXPECT_EQ("IEC 60250", run().phaseLabel(11040, DK, 0));
  EXPECT_EQ(run().at(11040, DK, 0, 0).getNote(), run().at(11040, DF, 0, 0).getNote());
  const BlockOfData& eta = run().at(11348, P::APPARENT_VISCOSITY, 1, 0);
  EXPECT_EQ("tested at $$25C$$", run().orientationLabel(11348, P::APPARENT_VISCOSITY, 1, 0));
  EXPECT_DOUBLE_EQ(298.15, eta.getRefTemperatureK());
  EXPECT_NEAR(125, valueAt(eta, P::APPARENT_VISCOSITY, 1.5), 0.5);
  EXPECT_NEAR(30, valueAt(eta, P::APPARENT_VISCOSITY, 15), 0.2);
}

}  // namespace
