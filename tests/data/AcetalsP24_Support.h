// The Hostaform C grades of the acetal (POM) family, zDefineAcetalsP24
// onwards, for their tests: the handbook run of these classes, and the
// layouts of the Celanese data sheets of Hostaform (sources and versions,
// the melt averages with the diffusivity from them, the dielectric curves
// to IEC 60250 and the melt viscosities by temperature).  The rest comes
// from the family's support.  Header only: the test folder builds its
// *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/AcetalsDelrinSupport.h"
#include "data/AcetalsHostaformSupport.h"
#include "data/AcetalsTestSupport.h"
#include "data/FunctionsForDataInput.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"

namespace AcetalsTest {
// This line's helpers keep names of their own at link time (other acetal
// test supports define helpers of the same names).
inline namespace P24Line {

/// The first class of the Hostaform line.
constexpr int HOSTAFORM_FIRST_PART = 24;

/// The last class of the Hostaform line: the classes after it are other
/// lines' grades.
constexpr int HOSTAFORM_LAST_PART = 29;

/// The handbook run of the line's own classes, part 24 to 29 as far as
/// they are registered, records by unique ID, made once.
inline const HandbookCheck::Family& hostaformLineFamily() {
  static std::unique_ptr<HandbookCheck::Family> family;
  if (!family) {
    std::vector<std::string> names;
    for (int part = HOSTAFORM_FIRST_PART; part <= HOSTAFORM_LAST_PART && DataTest::isRegistered(className(part));
         ++part)
      names.push_back(className(part));
    family.reset(
        new HandbookCheck::Family(names, 1000, HandbookCheck::Family::BY_UNIQUE_ID, ElementTest::atomicWeights()));
  }
  return *family;
}

/// The trends of the Hostaform classes' curves: the densities, yield
/// strengths, creep moduli and strengths and the viscosities fall staying
/// positive, dL/L rises with temperature.
inline std::vector<PolymerGradesTest::Trend> hostaformTrends() {
  return {{P::DENSITY, true, true},        {P::DL_L, false, false},
          {P::YIELD_STRENGTH, true, true}, {P::CREEP_MODULUS_PLASTICS, true, true},
          {P::CREEP_STRENGTH, true, true}, {P::APPARENT_VISCOSITY, true, true}};
}

/// Expects every data set of the run's records to cite the Celanese data
/// sheet under the version "944", but the surface resistivities ("992")
/// and the creep strengths (`creepStrength`).
inline void expectHostaformSources(const Run& run, const std::string& creepStrength = "944") {
  const FXString sheet = ReferencesCelanese::CELANESE_DATASHEET;
  const std::vector<Delrin::SourceRule> rules = {{P::SURFACE_ELECTRICAL_RESISTIVITY, -1, -2, sheet, "992"},
                                                 {P::CREEP_STRENGTH, -1, -2, sheet, creepStrength}};
  for (long i = 0; i < run.end() - run.start(); ++i) {
    Delrin::expectSources(run, run.record((int)i).getUniqueID(), rules, {-1, -1, -2, sheet, "944"});
  }
}

/// Expects `uid`'s melt averages of POM (1.2 g/cm3, 0.5282027 cal/(g K),
/// 1.55e-3 W/(cm K)) over the 10 K above its melting point, and the
/// diffusivity calculated from them, conductivity / (density x specific
/// heat x 4.184), at orientation `o` (-1: phase level) noted as calculated.
inline void expectHostaformMelt(const Run& run, long uid, int o) {
  SCOPED_TRACE(uid);
  expectMeltConstant(run, uid, P::DENSITY, 1.2);
  expectMeltConstant(run, uid, P::SPECIFIC_HEAT, 0.5282027);
  expectMeltConstant(run, uid, P::THERMAL_CONDUCTIVITY, 1.55e-3);
  const double tm = run.byId(uid).getTmp();
  const BlockOfData& d = run.at(uid, P::THERMAL_DIFFUSIVITY, 1, o);
  EXPECT_EQ(tm, d.getTemperature(0));
  EXPECT_EQ(tm + ConstantsForData::CONST_VALUE_DT, d.getTemperature(1));
  EXPECT_EQ(0u, str(d.note).find(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY)));
  EXPECT_NEAR(1.55e-3 / (1.2 * 0.5282027 * 4.184), run.value(uid, P::THERMAL_DIFFUSIVITY, 1, o, tm + 5), 1e-9);
}

/// Expects `uid`'s dielectric constant `dk` and dissipation factor in ln f
/// to IEC 60250 at 23 C (phase 0, orientation 0, at 296.15 K) from 100 Hz
/// to 1 MHz: the constant constant, the dissipation factor the straight
/// line in ln f from `df100` at 100 Hz to `df1M` at 1 MHz.
inline void expectIec60250Dielectric(const Run& run, long uid, double dk, double df100, double df1M) {
  SCOPED_TRACE(uid);
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  for (int p : {DK, DF}) {
    const BlockOfData& d = run.at(uid, p, 0, 0);
    EXPECT_EQ("IEC 60250", run.phaseLabel(uid, p, 0)) << p;
    EXPECT_EQ("tested at $$23C$$", run.orientationLabel(uid, p, 0, 0)) << p;
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK()) << p;
    EXPECT_EQ(7, d.getEquationType()) << p;
    EXPECT_EQ(100.0, d.getTemperature(0)) << p;
    EXPECT_EQ(1e6, d.getTemperature(d.getNumOfEqu())) << p;
    EXPECT_NE(std::string::npos, str(d.note).find("IEC(60250)IEC")) << p;
  }
  for (double f : {100.0, 1e4, 1e6}) {
    EXPECT_NEAR(dk, run.value(uid, DK, 0, 0, f), 1e-9) << f;
    const double u = std::log(f / 100) / std::log(1e4);
    EXPECT_NEAR(df100 + (df1M - df100) * u, run.value(uid, DF, 0, 0, f), 1e-6) << f;
  }
}

/// Expects `uid`'s melt viscosities (phase 1, liquid) at the `celsius`
/// temperatures, orientation o at the o-th, to run ln-ln over the shear
/// rate from `x0` to `x1` 1/s, tested at that temperature converted at
/// load, with no note; thinning with the shear rate and thinner the hotter.
inline void expectHostaformViscosities(const Run& run, long uid, const std::vector<int>& celsius, double x0,
                                       double x1) {
  SCOPED_TRACE(uid);
  const int V = P::APPARENT_VISCOSITY;
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run.phaseLabel(uid, V, 1));
  for (std::size_t i = 0; i < celsius.size(); ++i) {
    const int o = (int)i;
    SCOPED_TRACE(celsius[i]);
    const BlockOfData& d = run.at(uid, V, 1, o);
    EXPECT_EQ("tested at $$" + std::to_string(celsius[i]) + "C$$", run.orientationLabel(uid, V, 1, o));
    EXPECT_EQ(TempConversion::convertCtoK(celsius[i]), d.getRefTemperatureK());
    EXPECT_EQ(3, d.getEquationType());
    EXPECT_EQ("", str(d.note));
    EXPECT_EQ(x0, d.getTemperature(0));
    EXPECT_EQ(x1, d.getTemperature(d.getNumOfEqu()));
    for (int k = 1; k <= 20; ++k) {
      const double g = x0 * std::pow(x1 / x0, k / 20.0), before = x0 * std::pow(x1 / x0, (k - 1) / 20.0);
      EXPECT_LT(run.value(uid, V, 1, o, g), run.value(uid, V, 1, o, before)) << g;
      if (o > 0) {
        EXPECT_LT(run.value(uid, V, 1, o, g), run.value(uid, V, 1, o - 1, g)) << g;
      }
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, V, 1, (int)celsius.size()));
}

/// A creep modulus curve: its stress (MPa) and its breakpoints (h).
struct CreepModulusCurve {
  double stress;
  std::vector<double> hours;
};

/// Expects `uid`'s creep moduli in tension at `celsius` (phase `q`) to be
/// the `curves`, orientation o the o-th: labelled by the stress with the
/// stress as extra value, in ln t over the breakpoints, the segments
/// meeting within 0.1 %, positive and falling with time, and below the
/// curve of the lower stress where both run; and no more.
inline void expectCreepModuli(const Run& run, long uid, int q, int celsius,
                              const std::vector<CreepModulusCurve>& curves) {
  SCOPED_TRACE(testing::Message() << uid << " at " << celsius << " C");
  const int CM = P::CREEP_MODULUS_PLASTICS;
  EXPECT_EQ("tested at $$" + std::to_string(celsius) + "C$$", run.phaseLabel(uid, CM, q));
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const int o = (int)i;
    const CreepModulusCurve& c = curves[i];
    SCOPED_TRACE(c.stress);
    const BlockOfData& d = run.at(uid, CM, q, o);
    EXPECT_EQ(str(UserLabels::getCreepModulusLabel(c.stress,
                                                   ConstantsForPlasticsData::CREEP_MOD_ISO_899_1_ALWAYS_IN_TENSION)),
              run.orientationLabel(uid, CM, q, o));
    EXPECT_EQ(c.stress, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(celsius), d.getRefTemperatureK());
    EXPECT_EQ(7, d.getEquationType());
    ASSERT_EQ((int)c.hours.size() - 1, d.getNumOfEqu());
    for (std::size_t k = 0; k < c.hours.size(); ++k) {
      EXPECT_EQ(c.hours[k], d.getTemperature((int)k)) << k;
    }
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k), left = run.value(uid, CM, q, o, x * (1 - 1e-9));
      EXPECT_NEAR(left, run.value(uid, CM, q, o, x * (1 + 1e-9)), 1e-3 * left) << k;
    }
    const double t0 = c.hours.front(), t1 = c.hours.back();
    for (int k = 0; k <= 40; ++k) {
      const double t = t0 * std::pow(t1 / t0, k / 40.0);
      EXPECT_GT(run.value(uid, CM, q, o, t), 0.0) << t;
      if (k > 0) {
        EXPECT_LT(run.value(uid, CM, q, o, t), run.value(uid, CM, q, o, t0 * std::pow(t1 / t0, (k - 1) / 40.0))) << t;
      }
      if (o > 0 && t >= curves[i - 1].hours.front() && t <= curves[i - 1].hours.back()) {
        EXPECT_LT(run.value(uid, CM, q, o, t), run.value(uid, CM, q, o - 1, t)) << t;
      }
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, CM, q, (int)curves.size()));
}

/// An isochronous curve: its load duration (shown, hours), its breakpoints
/// (strain, from 0) and the strain up to which it is interpolated (0: none
/// given).
struct IsochronousCurve {
  Duration duration;
  std::vector<double> x;
  double upTo;
};

/// Expects `uid`'s isochronous curves at `celsius` (phase `q`, in plastic
/// or in total strain) to be the `curves`, orientation o the o-th:
/// labelled and noted by the duration shown (and the strain up to which
/// they are interpolated, where given), the hours as extra value, from zero stress at zero strain, the segments meeting
/// within 0.1 %, rising with the strain and below the curve of the shorter duration where both run; and no more.
inline void expectIsochronousCurves(const Run& run, long uid, int q, int celsius, bool plastic,
                                    const std::vector<IsochronousCurve>& curves) {
  SCOPED_TRACE(testing::Message() << uid << " at " << celsius << " C");
  const int IC = P::ISOCHRONOUS_CREEP;
  EXPECT_EQ("tested at $$" + std::to_string(celsius) + "C$$, " +
                str(plastic ? ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL
                            : ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL),
            run.phaseLabel(uid, IC, q));
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const int o = (int)i;
    const IsochronousCurve& c = curves[i];
    SCOPED_TRACE(c.duration.shown);
    const BlockOfData& d = run.at(uid, IC, q, o);
    EXPECT_EQ(c.duration.shown + " h", run.orientationLabel(uid, IC, q, o));
    const FXString shown = c.duration.shown.c_str();
    const FXString note = plastic ? FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(c.upTo, shown)
                                  : (c.upTo > 0 ? FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(c.upTo, shown)
                                                : FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(shown));
    EXPECT_EQ("ISO(899-1)ISO, " + str(note), str(d.note));
    EXPECT_EQ(c.duration.hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(celsius), d.getRefTemperatureK());
    ASSERT_EQ((int)c.x.size() - 1, d.getNumOfEqu());
    for (std::size_t k = 0; k < c.x.size(); ++k) {
      EXPECT_EQ(c.x[k], d.getTemperature((int)k)) << k;
    }
    EXPECT_NEAR(0.0, run.value(uid, IC, q, o, 0.0), 1e-12);
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k), left = DataTest::polynomialValue(d.getEquation(k - 1), x);
      EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(k), x), 1e-3 * left) << k;
    }
    const double end = c.x.back();
    for (int k = 1; k <= 40; ++k) {
      const double e = end * k / 40;
      EXPECT_GT(run.value(uid, IC, q, o, e), run.value(uid, IC, q, o, end * (k - 1) / 40)) << e;
      if (o > 0 && e <= curves[i - 1].x.back()) {
        EXPECT_LT(run.value(uid, IC, q, o, e), run.value(uid, IC, q, o - 1, e)) << e;
      }
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, IC, q, (int)curves.size()));
}

/// Expects `uid`'s stress-strain curves at 50 mm/min (phase 0) tested to
/// yield to end at the yield: at the o-th of the test temperatures
/// `celsius` (C) orientation o, labelled and noted as tested to yield,
/// from zero stress, rising to their end (0.1 % slack at the flat yield),
/// the segments meeting within 0.1 %, the end within 3 % of the grade's
/// yield strength curve at that temperature; softer the hotter; and no
/// more.
inline void expectStressStrainToYield(const Run& run, long uid, const std::vector<int>& celsius) {
  SCOPED_TRACE(uid);
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const std::string yield = str(ConstantsForPlasticsData::TESTED_TO_YIELD);
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run.phaseLabel(uid, SS, 0));
  for (std::size_t i = 0; i < celsius.size(); ++i) {
    const int o = (int)i;
    SCOPED_TRACE(celsius[i]);
    const BlockOfData& d = run.at(uid, SS, 0, o);
    EXPECT_EQ("tested at $$" + std::to_string(celsius[i]) + "C$$, " + yield, run.orientationLabel(uid, SS, 0, o));
    EXPECT_EQ(0u, str(d.note).find("ISO(527)ISO, " + str(UserLabels::getCrossHeadSpeedNote(50)) + ", " + yield));
    EXPECT_EQ(TempConversion::convertCtoK(celsius[i]), d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_NEAR(0.0, run.value(uid, SS, 0, o, 0.0), 1e-12);
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k), left = DataTest::polynomialValue(d.getEquation(k - 1), x);
      EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(k), x), 1e-3 * left) << k;
    }
    const double end = d.getTemperature(d.getNumOfEqu());
    for (int k = 1; k <= 40; ++k) {
      const double before = run.value(uid, SS, 0, o, end * (k - 1) / 40);
      EXPECT_GE(run.value(uid, SS, 0, o, end * k / 40), before * (1 - 1e-3)) << k;
    }
    const double ys = run.value(uid, P::YIELD_STRENGTH, 0, 0, d.getRefTemperatureK());
    EXPECT_NEAR(ys, run.value(uid, SS, 0, o, end), 0.03 * ys);
    if (o > 0) {
      EXPECT_LT(run.value(uid, SS, 0, o, 0.02), run.value(uid, SS, 0, o - 1, 0.02));
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, SS, 0, (int)celsius.size()));
}

}  // namespace P24Line
}  // namespace AcetalsTest
