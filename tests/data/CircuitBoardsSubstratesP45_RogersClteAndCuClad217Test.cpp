// The Rogers PTFE laminates of zDefineCircuitBoardsSubstratesP52: the
// CLTE-AT, CLTE-MW and CLTE-XT and, behind a separator, the CuClad 217:
// records and sources, values by test method and direction, resistivity
// pairs (the CLTE-AT's under two conditionings), diffusivity and density
// from the sheets' values, expansion by board direction, and the
// permittivity by measuring method (CLTE-AT), copper foil (CLTE-MW,
// CLTE-XT) and grade (CuClad 217).
#include <gtest/gtest.h>

#include <string>

#include "data/CircuitBoardsSubstratesP45_Support.h"
#include "notes/ConstantsForMeasuredAccording.h"

namespace {

using namespace cb45;

constexpr long CLTE_AT = 10513, CLTE_MW = 10514, CLTE_XT = 10512, CUCLAD217 = 10516;

const Run& run() { return classRun(52, 5); }

const Record RECORDS[] = {
    {CLTE_AT, "CLTE-AT laminate", 0, false, 12, 12},
    {CLTE_MW, "CLTE-MW laminate", 0, true, 13, 12},
    {CLTE_XT, "CLTE-XT laminate", 0, true, 12, 12},
    {-1, "", 0, false, 0, 0},
    {CUCLAD217, "CuClad 217 laminate", 0, true, 13, 5},
};

TEST(CircuitBoardsSubstratesP45_RogersClteAndCuClad217, AppendsTheLaminatesAroundASeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(24, expectSources(run(), CLTE_AT, ReferencesCircuitBoardsSubstrates::ROGERS_DATA_SHEET));
  EXPECT_EQ(25, expectSources(run(), CLTE_MW, ReferencesCircuitBoardsSubstrates::ROGERS_DATA_SHEET));
  EXPECT_EQ(24, expectSources(run(), CLTE_XT, ReferencesCircuitBoardsSubstrates::ROGERS_DATA_SHEET));
  EXPECT_EQ(18, expectSources(run(), CUCLAD217, ReferencesCircuitBoardsSubstrates::ROGERS_DATA_SHEET));
  for (int i = 0; i < 5; ++i) EXPECT_NE(10515, run().record(i).getUniqueID()) << i;
  EXPECT_EQ(str(UserLabels::getULFlammability("V-0")), str(run().byId(CUCLAD217).getMaterialNote()));
}

// The CLTE-MW and CLTE-XT sheets: values by standard and direction, the
// resistivity pair at "C-96/35/90", the specific heat in cal/(g K),
// diffusivity and density from the sheets' values, expansion triples from
// 218 K (not 218.15) to 561 K.
TEST(CircuitBoardsSubstratesP45_RogersClteAndCuClad217, ClteMwAndXtSheets) {
  const AdSheet sheets[] = {
      {CLTE_MW, 2.1, 0.93, 218, 2.5e12, 1.3e11, {113, 99}, {83, 80}, {6.468, 6.36}, {8e-6, 8e-6, 3e-5}},
      {CLTE_XT, 2.17, 0.61, 218, 2.5e14, 4.25e12, {40.7, 40}, {29, 25.5}, {3.247, 3.261}, {1.27e-5, 1.37e-5, 4.08e-5}}};
  for (const AdSheet& l : sheets) expectAdSheet(run(), l);
  // To the nine digits a single value's text holds.
  EXPECT_NEAR(0.2222753346080306, run().value(CLTE_MW, P::SPECIFIC_HEAT, 0, -1, 293.15), 1e-9);
  EXPECT_NEAR(0.14579349904397704, run().value(CLTE_XT, P::SPECIFIC_HEAT, 0, -1, 293.15), 1e-9);
  EXPECT_NEAR(-3.7211e-3, run().value(CLTE_XT, P::DL_L, 0, 0, 0), 1e-15);
  EXPECT_NEAR(7.6923e-12, run().value(CLTE_MW, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-16);
}

// The CLTE-AT: surface resistivity at "C-96/35/90", the resistivity pair
// under two conditionings, the IPC sheet's values, and expansion from
// 293 K (20 C, extrapolated from 50 C) to 423.16 K with the density along
// it.
TEST(CircuitBoardsSubstratesP45_RogersClteAndCuClad217, ClteAtValues) {
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  EXPECT_EQ("C-96/35/90", run().phaseLabel(CLTE_AT, SR, 0));
  EXPECT_EQ("C-96/35/90", str(run().at(CLTE_AT, SR, 0).note));
  EXPECT_EQ(2e12, run().value(CLTE_AT, SR, 0, -1, 293.15));
  EXPECT_EQ(nullptr, run().find(CLTE_AT, SR, 1));
  expectTwoConditionings(run(), CLTE_AT, {1.4e13, 5.36e11});
  EXPECT_NEAR(7.142857e-14, run().value(CLTE_AT, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-20);
  EXPECT_EQ(1.4e13, run().value(CLTE_AT, P::ELECTRICAL_RESISTIVITY, 0, 0, 293.15));
  expectMachineDirections(run(), CLTE_AT, P::FLEXURAL_STRENGTH, 101, 54);
  expectMachineDirections(run(), CLTE_AT, P::ULTIMATE_TENSILE_STRENGTH, 48, 30);
  EXPECT_EQ("IPC-TM-650 2.4.4", run().phaseLabel(CLTE_AT, P::FLEXURAL_STRENGTH, 0));
  EXPECT_EQ("IPC-TM-650 2.4.18.3", run().phaseLabel(CLTE_AT, P::ULTIMATE_TENSILE_STRENGTH, 0));
  const struct {
    int p;
    double v;
  } values[] = {{P::ELASTIC_MODULUS, 1.79}, {P::POISSONS_RATIO, 0.17}, {P::THERMAL_CONDUCTIVITY, 0.0064}};
  for (const auto& v : values) {
    SCOPED_TRACE(v.p);
    EXPECT_EQ(v.v, run().value(CLTE_AT, v.p, 0, -1, 293.15));
    EXPECT_EQ(nullptr, run().find(CLTE_AT, v.p, 0, 0));
  }
  for (int p : {P::ELASTIC_MODULUS, P::POISSONS_RATIO})
    EXPECT_EQ(standardMarkup(run().phaseLabel(CLTE_AT, p, 0)), str(run().at(CLTE_AT, p, 0).note)) << p;
  const double a[] = {8e-6, 8e-6, 2e-5};
  for (int o = 0; o < 3; ++o) {
    expectExpansionTriple(run(), CLTE_AT, o, boardDirection(o), 293, 423.16, a[o]);
    const std::string note = str(run().at(CLTE_AT, P::MTE, 0, o).note);
    EXPECT_NE(std::string::npos, note.find(str(ConstantsForEstimatedFrom::EXTRAP_50C_TO_20C))) << note;
  }
  EXPECT_NEAR(2.0601, run().value(CLTE_AT, P::DENSITY, 0, -1, 293), 5e-5);
  for (double t : {293.0, 358.0, 423.15, 423.16}) {
    const double grown = densityAlongExpansion(run(), CLTE_AT, 2.0601, t);
    EXPECT_NEAR(1.0, run().value(CLTE_AT, P::DENSITY, 0, -1, t) / grown, 2e-3) << t;
  }
}

// The CuClad 217: the woven sheet's values at phase level, its flexural
// modulus of 357 kpsi in GPa, expansion from 273 K to 373.16 K (not
// 373.15).
TEST(CircuitBoardsSubstratesP45_RogersClteAndCuClad217, CuClad217Sheet) {
  expectWovenSheet(run(), {CUCLAD217, 2.2301, 3.4e12, 0.0026, 357, 2.3e12, {2.9e-5, 2.8e-5, 2.46e-4}});
  EXPECT_DOUBLE_EQ(2.461515, run().value(CUCLAD217, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  EXPECT_NEAR(2.2301, run().value(CUCLAD217, P::DENSITY, 0, -1, 293), 5e-5);
  EXPECT_NEAR(2.9e-5 * 80.16, run().value(CUCLAD217, P::DL_L, 0, 0, 373.16), 1e-12);
}

// The CLTE-AT's permittivity and dissipation factor by one measuring
// method, their segments meeting; the CLTE-MW's and CLTE-XT's permittivity
// by copper foil in ln of the frequency; the CuClad 217's by grade, two
// lines meeting at 10 GHz, with one dissipation factor for both grades.
TEST(CircuitBoardsSubstratesP45_RogersClteAndCuClad217, PermittivityCurves) {
  const std::string methods = run().phaseLabel(CLTE_AT, DK, 0);
  EXPECT_EQ(methods, run().phaseLabel(CLTE_AT, DF, 0));
  EXPECT_EQ(methods, str(run().at(CLTE_AT, DF, 0, 0).note));
  EXPECT_EQ(methods + ", " + str(UserLabels::DC_TCEr(-40, 150, "-10")), str(run().at(CLTE_AT, DK, 0, 0).note));
  EXPECT_EQ(methods, methodsOf(run(), CUCLAD217, 0));
  expectContinuous(run(), CLTE_AT, DK, 0, 0, 2e-5);
  expectContinuous(run(), CLTE_AT, DF, 0, 0, 2e-5);
  EXPECT_EQ(run().value(CLTE_AT, DF, 0, 0, 7e9), run().value(CLTE_AT, DF, 0, 0, 9.8e9));
  EXPECT_EQ(run().value(CLTE_AT, DF, 0, 0, 2e10), run().value(CLTE_AT, DF, 0, 0, 2.6e10));
  for (double f : {2.4e9, 8.84e9, 2.6e10}) EXPECT_NEAR(3.0, run().value(CLTE_AT, DK, 0, 0, f), 3e-3) << f;

  const struct {
    long uid;
    int phases;
    std::vector<double> breaks;
    const char *df, *ppm;
    int t1, t2;
  } foils[] = {{CLTE_MW, 3, {1e9, 1e11}, "0.0015", "-35", 0, 100},
               {CLTE_XT, 2, {1e8, 1.68e9, 4e10}, "0.0010", "-8", -50, 150}};
  const std::string withFoil = " thick laminate with ";
  for (const auto& l : foils) {
    for (int q = 0; q < l.phases; ++q) {
      SCOPED_TRACE(testing::Message() << l.uid << " " << q);
      const BlockOfData& d = run().at(l.uid, DK, q, 0);
      EXPECT_EQ(7, d.getEquationType());
      ASSERT_EQ((int)l.breaks.size() - 1, d.getNumOfEqu());
      for (std::size_t j = 0; j < l.breaks.size(); ++j) EXPECT_EQ(l.breaks[j], d.getTemperature((int)j));
      EXPECT_EQ("tested at $$23C$$", run().orientationLabel(l.uid, DK, q, 0));
      const std::string phase = run().phaseLabel(l.uid, DK, q), note = str(d.note);
      const std::size_t thick = phase.find(withFoil);
      ASSERT_NE(std::string::npos, thick) << phase;
      EXPECT_EQ(0u, note.find(phase.substr(0, thick + withFoil.size()))) << note;
      const std::string tail = ", " + str(UserLabels::DF_single_value("10 GHz", l.df)) + ", " +
                               str(UserLabels::DC_TCEr(l.t1, l.t2, l.ppm)) + ", " +
                               str(ConstantsForMeasuredAccording::
                                       MEASURED_ACCORDING_TO_MICROSTRIP_DIFFERENTIAL_PHASE_LENGTH);
      EXPECT_EQ(note.size() - tail.size(), note.rfind(tail)) << note;
      expectContinuous(run(), l.uid, DK, q, 0, 2e-5);
    }
    EXPECT_EQ(nullptr, run().find(l.uid, DK, l.phases, 0));
    EXPECT_EQ(nullptr, run().find(l.uid, DF, 0));
  }
  EXPECT_NEAR(3.1490, run().value(CLTE_MW, DK, 0, 0, 1e10), 1e-4);
  EXPECT_EQ(nullptr, run().find(CLTE_MW, DK, 0, 1));

  expectGradePermittivity(run(), CUCLAD217, 0, "2.17", "-151", {3e9, 1e10, 2.56e10}, 2e-4);
  expectGradePermittivity(run(), CUCLAD217, 1, "2.20", "-151", {3e9, 1e10, 2.56e10}, 2e-4);
  EXPECT_NEAR(2.1699, run().value(CUCLAD217, DK, 0, 0, 1e10), 1e-4);
  EXPECT_NEAR(2.1999, run().value(CUCLAD217, DK, 1, 0, 1e10), 1e-4);
  // The grades' curves a few parts in a million from one scaled curve.
  for (double f : {3e9, 1e10, 2.56e10})
    EXPECT_NEAR(run().value(CUCLAD217, DK, 0, 0, f) * 2.20 / 2.17, run().value(CUCLAD217, DK, 1, 0, f), 1e-5) << f;
  const BlockOfData& df = run().at(CUCLAD217, DF, 0, 0);
  ASSERT_EQ(2, df.getNumOfEqu());
  EXPECT_EQ(2.4e10, df.getTemperature(1));
  expectContinuous(run(), CUCLAD217, DF, 0, 0, 2e-5);
  EXPECT_NEAR(9.0e-4, run().value(CUCLAD217, DF, 0, 0, 1e10), 1e-6);
  EXPECT_EQ(nullptr, run().find(CUCLAD217, DF, 1, 0));
}

}  // namespace
