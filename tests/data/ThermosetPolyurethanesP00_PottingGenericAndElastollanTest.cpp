// Two urethane potting compounds, a generic polyurethane and the first
// Elastollan grades (zDefineThermosetPolyurethanesP00): the records in
// order, the potting compounds' expansion sets, the generic record's sets,
// and the grades' data-sheet values (converted from ksi where the sheet
// gives ksi) and electrical values.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermosetPolyurethanesTestSupport.h"

namespace {

using namespace ThermosetPolyurethanesTest;

const Urethanes& run() { return classRun(0, 11, 8); }

const int E = P::ELASTIC_MODULUS, FM = P::FLEXURAL_MODULUS, UTS = P::ULTIMATE_TENSILE_STRENGTH;
const int EL = P::PERCENT_ELONGATION, RHO = P::DENSITY;

TEST(ThermosetPolyurethanesP00_PottingGenericAndElastollan, AppendsEightRecordsInOrder) {
  expectRecordOrder(run(), {1801, 1800, -1, 1799, -1, 9965, 9961, 9966});
  const Grade grades[] = {{9965, -15 + 273.15, 10}, {9961, -52 + 273.15, 10}, {9966, 0, 9}};
  expectUnfilledGrades(run(), grades);
  for (long uid : {1801L, 1800L, 1799L}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(PUR_TYPE, (int)m.getGenericPolymerType()) << uid;
    EXPECT_EQ(0.0, m.getTg()) << uid;
    EXPECT_EQ("", str(m.getMaterialNote())) << uid;
  }
  EXPECT_EQ(4, DataTest::countDataSets(run().byId(1801)));
  EXPECT_EQ(4, DataTest::countDataSets(run().byId(1800)));
  EXPECT_EQ(2, DataTest::countDataSets(run().byId(1799)));
  EXPECT_EQ(str(run().byId(1801).getOtherNames()), str(run().byId(1800).getOtherNames()));
}

// The notes name the Vicat temperature and breakdown strength, the UL
// rating first where the sheet gives one.
TEST(ThermosetPolyurethanesP00_PottingGenericAndElastollan, MaterialNotes) {
  EXPECT_EQ(0u,
            str(run().byId(9965).getMaterialNote()).find("UL 94: HB (0.75), Vicat softening temperature = $$143C$$"));
  EXPECT_EQ(0u, str(run().byId(9961).getMaterialNote()).find("Vicat softening temperature = $$66C$$"));
  EXPECT_EQ("UL 94: HB, breakdown strength = DS(28 kV/mm)DS", str(run().byId(9966).getMaterialNote()));
}

// The potting compounds' dL/L vanishes at 293 K; the mean coefficient is
// dL/L / (T - 293), the coefficient its slope, the density falls as they
// expand; all four sets cite the one source and name the maker.
TEST(ThermosetPolyurethanesP00_PottingGenericAndElastollan, PottingExpansionSets) {
  for (long uid : {1801L, 1800L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& dll = run().at(uid, P::DL_L, 0);
    const double lo = dll.getTemperature(0), hi = dll.getTemperature(1);
    EXPECT_NEAR(0.0, valueOf(run(), uid, P::DL_L, 0, -1, 293), 1e-6);
    EXPECT_EQ(293.0, dll.getRefTemperatureK());
    EXPECT_EQ(293.0, run().at(uid, P::MTE, 0).getRefTemperatureK());
    EXPECT_EQ(0.0, run().at(uid, P::CTE, 0).getRefTemperatureK());
    EXPECT_EQ(0.0, run().at(uid, P::DENSITY, 0).getRefTemperatureK());
    const std::string maker = str(dll.getNote());
    EXPECT_EQ(0u, maker.find("electronic potting material from "));
    for (int p : {(int)P::MTE, (int)P::CTE, (int)P::DENSITY}) {
      const BlockOfData& d = run().at(uid, p, 0);
      EXPECT_EQ(0u, str(d.getNote()).find(maker + ", calculated from the linear expansion")) << p;
      EXPECT_EQ(dll.getReference(), d.getReference()) << p;
      EXPECT_EQ(lo, d.getTemperature(0)) << p;
      EXPECT_EQ(hi, d.getTemperature(1)) << p;
    }
    for (double t = lo; t <= hi; t += 7) {
      const double h = 0.01;
      const double slope =
          (valueOf(run(), uid, P::DL_L, 0, -1, t + h) - valueOf(run(), uid, P::DL_L, 0, -1, t - h)) / (2 * h);
      EXPECT_NEAR(slope, valueOf(run(), uid, P::CTE, 0, -1, t), 1e-7) << t;
      if (std::fabs(t - 293) > 1) {
        EXPECT_NEAR(valueOf(run(), uid, P::DL_L, 0, -1, t) / (t - 293), valueOf(run(), uid, P::MTE, 0, -1, t), 1e-7)
            << t;
      }
      EXPECT_LT(valueOf(run(), uid, RHO, 0, -1, t + 5), valueOf(run(), uid, RHO, 0, -1, t)) << t;
    }
  }
}

// The generic polyurethane: a density with neither note nor reference, and
// a rising conductivity with no note that cites an article.
TEST(ThermosetPolyurethanesP00_PottingGenericAndElastollan, GenericPolyurethane) {
  const BlockOfData& rho = run().at(1799, RHO, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_DOUBLE_EQ(1.25, valueAt(rho, RHO, 293.15));
  EXPECT_EQ(singleNote(""), str(rho.getNote()));
  EXPECT_EQ("", str(rho.getReference()));
  const BlockOfData& k = run().at(1799, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_EQ("", str(k.getNote()));
  EXPECT_NE("", str(k.getReference()));
  EXPECT_EQ(293.0, k.getTemperature(0));
  EXPECT_EQ(368.16, k.getTemperature(1));
  EXPECT_LT(valueAt(k, P::THERMAL_CONDUCTIVITY, 293), valueAt(k, P::THERMAL_CONDUCTIVITY, 368));
}

// The sheet's ksi values of C 59 D and C 60 AW are converted at load; C 60 D
// gives GPa and MPa and has no flexural modulus.
TEST(ThermosetPolyurethanesP00_PottingGenericAndElastollan, DataSheetValues) {
  const SheetValue values[] = {
      {9965, E, 0, -1, 0.131005}, {9965, FM, 0, -1, 0.1379},  {9965, UTS, 0, -1, 50.3335},  {9965, EL, 0, 0, 430},
      {9965, RHO, 0, -1, 1.23},   {9961, E, 0, -1, 0.005516}, {9961, FM, 0, -1, 0.0089635}, {9961, UTS, 0, -1, 23.443},
      {9961, EL, 0, 0, 760},      {9961, RHO, 0, -1, 1.14},   {9966, E, 0, -1, 0.33},       {9966, UTS, 0, -1, 50},
      {9966, EL, 0, 0, 450},      {9966, RHO, 0, -1, 1.23},
  };
  expectSheetValues(run(), values);
  EXPECT_EQ(nullptr, run().find(9966, FM, 0));
  for (long uid : {9965L, 9961L, 9966L}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ("ASTM D412", run().phaseLabel(uid, E, 0));
    EXPECT_EQ("ASTM D412", run().phaseLabel(uid, UTS, 0));
    EXPECT_EQ("ASTM D412", run().phaseLabel(uid, EL, 0));
    EXPECT_EQ("at break", run().orientationLabel(uid, EL, 0, 0));
    EXPECT_EQ("solid", run().phaseLabel(uid, RHO, 0));
    EXPECT_EQ(singleNote(""), str(run().at(uid, RHO, 0).getNote()));
    EXPECT_EQ(run().at(uid, E, 0).getReference(), run().at(uid, RHO, 0).getReference());
    EXPECT_EQ(run().at(uid, E, 0).getReference(), run().at(uid, EL, 0, 0).getReference());
    EXPECT_EQ("948", str(run().at(uid, E, 0).getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ(singleNote("ASTM(D412)ASTM, at break"), str(run().at(9965, EL, 0, 0).getNote()));
  EXPECT_EQ(singleNote("ISO(37)ISO, at break"), str(run().at(9966, EL, 0, 0).getNote()));
  EXPECT_EQ("ASTM D790", run().phaseLabel(9961, FM, 0));
}

TEST(ThermosetPolyurethanesP00_PottingGenericAndElastollan, ElectricalValues) {
  const Electrical grades[] = {
      {9965, 1e15, 1e10, 6.5, 5.0, 0.04, 0.06},
      {9961, 1e13, 1e8, 7.0, 6.5, 0.2, 0.05},
      {9966, 1e15, 1e11, 6.0, 5.0, 0.04, 0.06},
  };
  expectElectrical(run(), grades);
  EXPECT_TRUE(sameCurve(run().at(9965, P::DISSIPATION_FACTOR, 0, 0), run().at(9966, P::DISSIPATION_FACTOR, 0, 0)));
}

}  // namespace
