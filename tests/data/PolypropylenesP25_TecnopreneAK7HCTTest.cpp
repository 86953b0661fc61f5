// The Tecnoprene AK7HCT of zDefinePolypropylenesP25: its expansion by flow
// direction with the density along it, and its creep at 80 C (creep
// moduli by stress, isochronous stress-strain curves by time and creep
// strengths by plastic strain).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/FunctionsForDataInput.h"
#include "data/PolypropylenesP25_Support.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace pp25;

constexpr long AK7HCT = 13077;
constexpr int CM = P::CREEP_MODULUS_PLASTICS, IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;

const Run& run() { return classRun(25, 6); }

// Along the flow 2.6e-5 1/K, across it 1.32e-4 and their weighted average
// 9.67e-5, from 243 to 353.16 K.  The density line along the average
// reads 1.180062 g/cm3 at 293 K and lies within 4e-4 of 1.18 / (1 +
// dL/L)^3 at the ends (the sheet's line, 3.2e-4 high at 243 K).
TEST(PolypropylenesP25_TecnopreneAK7HCT, ExpansionByFlowDirection) {
  const double lo = ReferencesCelanese::TECNOPRENE_PP_MIN_T, hi = ReferencesCelanese::TECNOPRENE_PP_MAX_T;
  EXPECT_EQ(243.0, lo);
  EXPECT_EQ(353.16, hi);
  const double a[] = {2.6e-5, 1.32e-4, (2.6e-5 + 2 * 1.32e-4) / 3};
  const FXString labels[] = {ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION,
                             ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION,
                             ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = run().at(AK7HCT, p, 0, o);
      EXPECT_EQ(str(labels[o]), run().orientationLabel(AK7HCT, p, 0, o));
      EXPECT_EQ(lo, d.getTemperature(0)) << p;
      EXPECT_EQ(hi, d.getTemperature(1)) << p;
      EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
    }
    EXPECT_EQ(str(run().at(AK7HCT, P::MTE, 0, o).getEquation(0)), str(run().at(AK7HCT, P::CTE, 0, o).getEquation(0)));
    EXPECT_EQ(str(run().at(AK7HCT, P::DL_L, 0, o).note), str(run().at(AK7HCT, P::CTE, 0, o).note));
    EXPECT_NEAR(a[o], run().value(AK7HCT, P::MTE, 0, o, 300), 1e-8 * a[o]);
    EXPECT_NEAR(0.0, run().value(AK7HCT, P::DL_L, 0, o, 293), 5e-10);
    EXPECT_NEAR(a[o] * (hi - 293), run().value(AK7HCT, P::DL_L, 0, o, hi), 1e-9);
    const std::string note = o < 2 ? "limited data, " + str(labels[o]) + ", ISO(11359-2)ISO"
                                   : str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION);
    EXPECT_EQ(note, str(run().at(AK7HCT, P::MTE, 0, o).note));
  }
  EXPECT_EQ(nullptr, run().find(AK7HCT, P::MTE, 0, 3));
  const BlockOfData& d = run().at(AK7HCT, P::DENSITY, 0);
  EXPECT_EQ(lo, d.getTemperature(0));
  EXPECT_EQ(hi, d.getTemperature(1));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L), str(d.note));
  EXPECT_NEAR(1.180062, run().value(AK7HCT, P::DENSITY, 0, -1, 293), 5e-7);
  for (double t : {lo, hi}) {
    const double grown = 1 + a[2] * (t - 293);
    EXPECT_NEAR(1.18 / (grown * grown * grown), run().value(AK7HCT, P::DENSITY, 0, -1, t), 4e-4) << t;
  }
}

// Creep moduli at 5, 10 and 20 MPa from 0.05 h, falling with time and
// with stress, the segments meeting at their breakpoints.
TEST(PolypropylenesP25_TecnopreneAK7HCT, CreepModuliAt80C) {
  const double refT = TempConversion::convertCtoK(80);
  EXPECT_EQ("tested at $$80C$$", run().phaseLabel(AK7HCT, CM, 0));
  const struct { double stress, end; } moduli[] = {{5, 1800}, {10, 1800}, {20, 700}};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(moduli[o].stress);
    const BlockOfData& d = PolymerGradesTest::expectCreepModulusSet(run(), AK7HCT, o, moduli[o].stress, refT);
    EXPECT_EQ("data was smoothed, ISO(899-1)ISO at 50% RH, tested" +
                  str(ConstantsForPlasticsData::CREEP_MOD_ISO_899_1_ALWAYS_IN_TENSION),
              str(d.note));
    EXPECT_EQ(0.05, d.getTemperature(0));
    EXPECT_EQ(moduli[o].end, d.getTemperature(d.getNumOfEqu()));
    for (int j = 1; j < d.getNumOfEqu(); ++j) {
      const double x = d.getTemperature(j), left = run().value(AK7HCT, CM, 0, o, x * (1 - 1e-9));
      EXPECT_NEAR(left, run().value(AK7HCT, CM, 0, o, x * (1 + 1e-9)), 1e-3 * left) << j;
    }
    for (double t : {0.1, 1.0, 10.0, 100.0, 700.0}) {
      EXPECT_LT(run().value(AK7HCT, CM, 0, o, t), run().value(AK7HCT, CM, 0, o, t / 2)) << t;
      if (o > 0) { EXPECT_LT(run().value(AK7HCT, CM, 0, o, t), run().value(AK7HCT, CM, 0, o - 1, t)) << t; }
    }
  }
  EXPECT_EQ(nullptr, run().find(AK7HCT, CM, 0, 3));
}

// Isochronous curves at nine times, labelled and noted by the time shown
// (1,000 h with its comma), the hours as extra value; from 30 h on noted
// as interpolated with their first breakpoint; from zero stress and
// falling with time at every strain.
TEST(PolypropylenesP25_TecnopreneAK7HCT, IsochronousCurvesAt80C) {
  const double refT = TempConversion::convertCtoK(80);
  EXPECT_EQ("tested at $$80C$$, " + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL),
            run().phaseLabel(AK7HCT, IC, 0));
  const std::vector<AcetalsTest::Duration> times = {
      {"0.1", 0.1}, {"0.3", 0.3}, {"1", 1},
      {"3", 3},     {"10", 10},   {"30", 30},
      {"100", 100}, {"300", 300}, {str(FunctionsForDataInput::getValueAsStringWithCommas(1000)), 1000}};
  EXPECT_EQ("1,000", times.back().shown);
  const std::string interpolated = "data was interpolated between SS(10 MPa)SS and SS(20 MPa)SS, ";
  for (int o = 0; o < 9; ++o) {
    SCOPED_TRACE(times[o].shown);
    const BlockOfData& d = run().at(AK7HCT, IC, 0, o);
    EXPECT_EQ(times[o].shown + " h", run().orientationLabel(AK7HCT, IC, 0, o));
    EXPECT_EQ(times[o].hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(refT, d.getRefTemperatureK());
    EXPECT_EQ(0, d.getEquationType());
    EXPECT_EQ(o >= 5 ? 0u : std::string::npos, str(d.note).find(interpolated)) << str(d.note);
    if (o >= 5) {
      EXPECT_EQ(interpolated + str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(d.getTemperature(1),
                                                                                        times[o].shown.c_str())),
                str(d.note));
    }
    EXPECT_NEAR(0.0, run().value(AK7HCT, IC, 0, o, 0.0), 1e-12);
    for (int j = 1; j < d.getNumOfEqu(); ++j) {
      const double x = d.getTemperature(j), left = DataTest::polynomialValue(d.getEquation(j - 1), x);
      EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(j), x), 1e-3 * left) << j;
    }
    if (o > 0) {
      const double end = run().at(AK7HCT, IC, 0, o - 1).getTemperature(run().at(AK7HCT, IC, 0, o - 1).getNumOfEqu());
      EXPECT_GT(d.getTemperature(d.getNumOfEqu()), end);
      for (int j = 1; j <= 10; ++j) {
        EXPECT_LT(run().value(AK7HCT, IC, 0, o, end * j / 10), run().value(AK7HCT, IC, 0, o - 1, end * j / 10)) << j;
      }
    }
  }
  EXPECT_EQ(nullptr, run().find(AK7HCT, IC, 0, 9));
}

// Creep strengths to 0.5 to 2.5 % plastic strain, one phase each, falling
// with time to 1000 h and rising with the strain.
TEST(PolypropylenesP25_TecnopreneAK7HCT, CreepStrengthsAt80C) {
  const struct {
    double pct, from;
    const char* head;
  } strengths[] = {{0.5, 0.1, "0.5% "}, {1, 10, "1% "}, {1.5, 100, "1.5% "}, {2, 100, "2% "}, {2.5, 300, "2.5% "}};
  for (int q = 0; q < 5; ++q) {
    SCOPED_TRACE(strengths[q].pct);
    const BlockOfData& d = run().at(AK7HCT, CS, q, 0);
    EXPECT_EQ(strengths[q].head + str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL),
              run().phaseLabel(AK7HCT, CS, q));
    EXPECT_EQ("tested at $$80C$$", run().orientationLabel(AK7HCT, CS, q, 0));
    EXPECT_EQ(str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE), str(d.note));
    EXPECT_EQ(strengths[q].pct, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(80), d.getRefTemperatureK());
    EXPECT_EQ(7, d.getEquationType());
    EXPECT_EQ(strengths[q].from, d.getTemperature(0));
    EXPECT_EQ(1000.0, d.getTemperature(1));
    EXPECT_GT(run().value(AK7HCT, CS, q, 0, strengths[q].from), run().value(AK7HCT, CS, q, 0, 1000));
    if (q > 0) { EXPECT_GT(run().value(AK7HCT, CS, q, 0, 1000), run().value(AK7HCT, CS, q - 1, 0, 1000)); }
    EXPECT_EQ(nullptr, run().find(AK7HCT, CS, q, 1));
  }
  EXPECT_EQ(nullptr, run().find(AK7HCT, CS, 5, 0));
}

}  // namespace
