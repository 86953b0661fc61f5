// The Ryton grades of the polyphenylene sulfide family,
// zDefinePolyphenyleneSulfideP20 onwards, for their tests: the Ryton
// classes' handbook run, their sources and versions, the values they give
// by test standard, and the layouts of the Solvay data sheets that the
// grades share (expansion by flow direction with the density along it,
// the dielectric values at 25 C).  Header only: the test folder builds
// its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/PolyphenyleneSulfideTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/ReferencesSolvay.h"

namespace PolyphenyleneSulfideTest {
namespace Ryton {

/// Names of the registered Ryton classes, from part 20 up to the first
/// part that is not registered.
inline std::vector<std::string> classNames() {
  std::vector<std::string> names;
  for (int part = 20; DataTest::isRegistered(PolyphenyleneSulfideTest::classNames(part, part)[0]); ++part)
    names.push_back(PolyphenyleneSulfideTest::classNames(part, part)[0]);
  return names;
}

/// The Ryton classes' handbook run, records by unique ID.
inline const HandbookCheck::Family& grades() {
  static const HandbookCheck::Family f(classNames(), 100, HandbookCheck::Family::BY_UNIQUE_ID,
                                       ElementTest::atomicWeights());
  return f;
}

/// The handbook run of the Ryton class `part` alone, for its trends.
inline const HandbookCheck::Family& classGrades(int part) {
  return PolymerGradesTest::cachedRun<HandbookCheck::Family>(part, [](int p) {
    return new HandbookCheck::Family(PolyphenyleneSulfideTest::classNames(p, p), 100,
                                     HandbookCheck::Family::BY_UNIQUE_ID, ElementTest::atomicWeights());
  });
}

/// Short names of the properties the Ryton tests write their tables with.
namespace Short {
constexpr int FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, UTS = P::ULTIMATE_TENSILE_STRENGTH,
              EL = P::PERCENT_ELONGATION, E = P::ELASTIC_MODULUS, K = P::THERMAL_CONDUCTIVITY, YS = P::YIELD_STRENGTH;
/// The phase label of the values conditioned to 23 C and 50 % humidity.
const char* const CONDITIONED = "conditioned to $$23C$$ and 50% relative humidity";
}  // namespace Short

/// Expects `uid`'s modulus and strength (at orientation `utsOrientation`,
/// -1 at phase level) to ISO 527 and its elongation at break over
/// temperature from the property curves to run from 233 to 473.16 K, the
/// neighbouring segments meeting within 0.2 %.
inline void expectCurvesOverTemperature(const Run& run, long uid, int utsOrientation = -1) {
  SCOPED_TRACE(uid);
  const int keys[][2] = {{Short::E, -1}, {Short::UTS, utsOrientation}, {Short::EL, 0}};
  for (const auto& k : keys) {
    const BlockOfData& d = run.at(uid, k[0], 0, k[1]);
    EXPECT_EQ(233.0, d.getTemperature(0)) << k[0];
    EXPECT_EQ(473.16, d.getTemperature(d.getNumOfEqu())) << k[0];
    for (int s = 1; s < d.getNumOfEqu(); ++s) {
      const double x = d.getTemperature(s), v = DataTest::polynomialValue(d.getEquation(s), x);
      EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(s - 1), x), v, 2e-3 * v) << k[0] << " at " << x;
    }
  }
}

/// The way the curves of a Ryton property run: densities, moduli,
/// strengths, creep moduli and fatigue stresses fall, staying positive;
/// dL/L rises with temperature and the stress with strain.
inline std::vector<PolymerGradesTest::Trend> trendsOf(const std::vector<int>& properties) {
  std::vector<PolymerGradesTest::Trend> trends;
  for (int p : properties) {
    const bool rising = p == P::DL_L || p == P::ENG_STRESS_ENG_STRAIN;
    trends.push_back({p, !rising, !rising});
  }
  return trends;
}

/// Expects the curves of the Ryton class `part` of the `properties` to run
/// their way (trendsOf); returns the number of curves sampled.
inline int expectClassTrends(int part, const std::vector<int>& properties) {
  return PolymerGradesTest::expectCurveTrends(classGrades(part), trendsOf(properties));
}

/// True for the properties whose curves come from the property curves
/// rather than the data sheet.
inline bool fromPropertyCurves(int p, const BlockOfData& d) {
  if (p == P::ENG_STRESS_ENG_STRAIN || p == P::FATIGUE_S_N_CURVE || p == P::CREEP_MODULUS_PLASTICS) return true;
  return !d.isSinglePointData() &&
         (p == P::ELASTIC_MODULUS || p == P::ULTIMATE_TENSILE_STRENGTH || p == P::PERCENT_ELONGATION);
}

/// Expects every data set of the run's records to cite the data sheet,
/// the curves over temperature, strain, cycles and time the property
/// curves (but the records `sheetOnly`, which cite the data sheet for all),
/// under the default version history but for the surface resistivities,
/// which carry "992".
inline void expectSources(const Run& run, const std::vector<long>& sheetOnly = {}) {
  const std::string sheet = str(ReferencesSolvay::SOLVAY_DATA_SHEET),
                    curves = str(ReferencesSolvay::SOLVAY_RYTON_CURVES_ON_WEBSITE);
  for (long i = 0; i < run.end() - run.start(); ++i) {
    const long uid = run.record((int)i).getUniqueID();
    DataTest::forEachDataSet(run.record((int)i), [&](int p, int q, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uid << ": " << p << "|" << q << "|" << r);
      const bool onlySheet = std::find(sheetOnly.begin(), sheetOnly.end(), uid) != sheetOnly.end();
      EXPECT_EQ(fromPropertyCurves(p, d) && !onlySheet ? curves : sheet, str(d.getReference()));
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? std::string("992")
                                                       : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                str(d.getAddEditHistoryVersionStr()));
    });
  }
}

/// A room-temperature value: property, phase, orientation (-1: phase
/// level), its phase label and the value.
struct Value {
  int property, phase, orientation;
  const char* label;
  double value;
};

/// Expects `uid` to hold the values, each under its phase label, its note
/// naming the standard where the label is one ("ASTM D638" as
/// "ASTM(D638)ASTM", "ISO 527" as "ISO(527" and its part).
template <std::size_t N>
void expectValues(const Run& run, long uid, const Value (&values)[N]) {
  for (const Value& v : values) {
    SCOPED_TRACE(testing::Message() << uid << ": " << v.property << "|" << v.phase << "|" << v.orientation);
    const BlockOfData& d = run.at(uid, v.property, v.phase, v.orientation);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(v.label, run.phaseLabel(uid, v.property, v.phase));
    EXPECT_EQ(v.value, run.value(uid, v.property, v.phase, v.orientation, 293.15));
    const std::string label = v.label, note = str(d.note);
    const std::size_t blank = label.find(' ');
    if (blank != std::string::npos && (label.rfind("ASTM", 0) == 0 || label.rfind("ISO", 0) == 0)) {
      const std::string org = label.substr(0, blank), markup = org + "(" + label.substr(blank + 1);
      EXPECT_TRUE(note.empty() || note.find(markup) != std::string::npos) << note;
    }
  }
}

/// Expects the resistivity and conductivity pair of `uid` to ASTM D257 to
/// store the one resistivity `ohmM` (see
/// PolymerGradesTest::expectResistivityPairOf), and the surface
/// resistivity `surface` ohm where one is given (0: none).
inline void expectResistivity(const Run& run, long uid, double ohmM, double surface) {
  SCOPED_TRACE(uid);
  PolymerGradesTest::expectResistivityPairOf(run, uid, ohmM, 0);
  EXPECT_EQ("ASTM D257", run.orientationLabel(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
  if (surface > 0) {
    EXPECT_EQ(surface, run.value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  } else {
    EXPECT_EQ(nullptr, run.find(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  }
}

/// Expects `uid`'s expansion group over `lo` (223) to 473.16 K: in each of
/// orientations 0 (parallel to the flow), 1 (transverse) and 2 (their
/// weighted average) dL/L from 0 at 293 K to the mean coefficient times
/// the rise, both meeting at every inner breakpoint; orientation 2 the
/// weighted average of the others for both; the density along the
/// average starting at `rho` g/cm3 at 293 K and following the average's
/// dL/L.
inline void expectExpansion(const Run& run, long uid, double rho, double lo = 223) {
  SCOPED_TRACE(uid);
  const std::string labels[] = {str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION),
                                str(ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION),
                                str(ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION)};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    for (int p : {P::DL_L, P::MTE}) {
      const BlockOfData& d = run.at(uid, p, 0, o);
      EXPECT_EQ(labels[o], run.orientationLabel(uid, p, 0, o)) << p;
      EXPECT_EQ(lo, d.getTemperature(0)) << p;
      EXPECT_EQ(473.16, d.getTemperature(d.getNumOfEqu())) << p;
      EXPECT_EQ(293.0, d.getRefTemperatureK()) << p;
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k);
        EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(k - 1), x), DataTest::polynomialValue(d.getEquation(k), x),
                    1e-8)
            << p << " at " << x;
      }
    }
    EXPECT_NEAR(0.0, run.value(uid, P::DL_L, 0, o, 293), 1e-10);
    for (double t : {lo, 250.0, 330.0, 361.0, 400.0, 473.16}) {
      if (t < lo) continue;
      const double mte = run.value(uid, P::MTE, 0, o, t);
      EXPECT_NEAR(mte * (t - 293), run.value(uid, P::DL_L, 0, o, t), 1e-3 * std::fabs(mte * (t - 293)) + 1e-9) << t;
      for (int p : {P::DL_L, P::MTE}) {
        EXPECT_NEAR((run.value(uid, p, 0, 0, t) + 2 * run.value(uid, p, 0, 1, t)) / 3, run.value(uid, p, 0, 2, t), 1e-8)
            << p << " at " << t;
      }
    }
  }
  EXPECT_EQ(str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION),
            str(run.at(uid, P::MTE, 0, 2).note)
                .substr(0, ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION.length()));
  EXPECT_NEAR(rho, run.value(uid, P::DENSITY, 0, -1, 293), 5e-4);
  for (double t : {lo, 330.0, 361.0, 400.0, 473.16}) {
    EXPECT_NEAR(rho, run.value(uid, P::DENSITY, 0, -1, t) * std::pow(1 + run.value(uid, P::DL_L, 0, 2, t), 3), 2e-3)
        << t;
  }
  const std::string head = str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L);
  EXPECT_EQ(head, str(run.at(uid, P::DENSITY, 0).note).substr(0, head.size()));
}

/// Expects `uid`'s expansion parallel to the flow to be one straight
/// segment of the mean coefficient `a`: dL/L, the coefficient (reference
/// temperature 0) and the mean coefficient, their notes without the
/// warning on the glass transition.
inline void expectLinearInTheFlow(const Run& run, long uid, double a) {
  SCOPED_TRACE(uid);
  for (int p : {P::DL_L, P::CTE, P::MTE}) {
    const BlockOfData& d = run.at(uid, p, 0, 0);
    EXPECT_EQ(1, d.getNumOfEqu()) << p;
    EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
    EXPECT_EQ(std::string::npos, str(d.note).find(str(ConstantsForPlasticsData::TG_WARNING))) << p;
    EXPECT_NEAR(p == P::DL_L ? a * (473.16 - 293) : a, run.value(uid, p, 0, 0, 473.16), 1e-9) << p;
  }
  EXPECT_EQ(str(run.at(uid, P::DL_L, 0, 0).note), str(run.at(uid, P::CTE, 0, 0).note));
  EXPECT_EQ(str(run.at(uid, P::MTE, 0, 0).getEquation(0)), str(run.at(uid, P::CTE, 0, 0).getEquation(0)));
  EXPECT_EQ(nullptr, run.find(uid, P::CTE, 0, 1));
}

/// Expects `uid`'s relative permittivity and dissipation factor to ASTM
/// D150 at 25 C, in ln f from 1 kHz to 1 MHz, to give `dk` and `df` at
/// the two frequencies.
inline void expectDielectric(const Run& run, long uid, const double (&dk)[2], const double (&df)[2]) {
  SCOPED_TRACE(uid);
  const int props[] = {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR};
  const double* want[] = {dk, df};
  for (int i = 0; i < 2; ++i) {
    const BlockOfData& d = run.at(uid, props[i], 0, 0);
    EXPECT_EQ("ASTM D150", run.phaseLabel(uid, props[i], 0));
    EXPECT_EQ("tested at $$25C$$", run.orientationLabel(uid, props[i], 0, 0));
    EXPECT_EQ(TempConversion::convertCtoK(25), d.getRefTemperatureK());
    EXPECT_EQ(7, d.getEquationType());
    EXPECT_EQ(1000.0, d.getTemperature(0));
    EXPECT_EQ(1e6, d.getTemperature(1));
    EXPECT_EQ(str(UserLabels::limitedData("1 kHz and 1 MHz")) + ", ASTM(D150)ASTM", str(d.note));
    EXPECT_NEAR(want[i][0], run.value(uid, props[i], 0, 0, 1000), 1e-6 * want[i][0]);
    EXPECT_NEAR(want[i][1], run.value(uid, props[i], 0, 0, 1e6), 1e-6 * want[i][1]);
  }
}

/// Expects the records `a` and `b` to hold the same texts in the sets
/// `keys` (property, phase, orientation).
struct Key {
  int property, phase, orientation;
};
inline void expectSameTexts(const Run& run, long a, long b, const std::vector<Key>& keys) {
  for (const Key& k : keys) {
    SCOPED_TRACE(testing::Message() << a << " and " << b << ": " << k.property << "|" << k.phase << "|"
                                    << k.orientation);
    const BlockOfData& x = run.at(a, k.property, k.phase, k.orientation);
    const BlockOfData& y = run.at(b, k.property, k.phase, k.orientation);
    ASSERT_EQ(x.getNumOfEqu(), y.getNumOfEqu());
    for (int s = 0; s < x.getNumOfEqu(); ++s) EXPECT_EQ(str(x.getEquation(s)), str(y.getEquation(s))) << s;
    EXPECT_EQ(str(x.note), str(y.note));
  }
}

/// The expansion, density and dielectric sets of a Ryton grade.
inline std::vector<Key> expansionAndDielectricKeys() {
  std::vector<Key> keys;
  for (int o = 0; o < 3; ++o)
    for (int p : {P::DL_L, P::MTE}) keys.push_back({p, 0, o});
  keys.push_back({P::DENSITY, 0, -1});
  keys.push_back({P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0});
  keys.push_back({P::DISSIPATION_FACTOR, 0, 0});
  return keys;
}

/// Expects `uid`'s tensile creep moduli (phase `q`, tested at `celsius`)
/// at the stresses `ksi` (5 and 10 ksi), one orientation each: labelled by the stress in MPa, the stress as extra
/// value, in ln t from 0.1 h, falling with time, the higher stress lower.
inline void expectCreepModuli(const Run& run, long uid, int q, int celsius, int orientations,
                              const std::vector<double>& ksi = {5, 10}) {
  const int CM = P::CREEP_MODULUS_PLASTICS;
  SCOPED_TRACE(testing::Message() << uid << " at " << celsius << " C");
  EXPECT_EQ("tested at $$" + std::to_string(celsius) + "C$$", run.phaseLabel(uid, CM, q));
  for (int o = 0; o < orientations; ++o) {
    const double stress = ksi[o] * ConstantsForSinglePointData::KSI_TO_MPA;
    const BlockOfData& d = run.at(uid, CM, q, o);
    EXPECT_EQ(str(UserLabels::getCreepModulusLabel(stress, ConstantsForPlasticsData::CREEP_MOD_IN_TENSION)),
              run.orientationLabel(uid, CM, q, o));
    EXPECT_EQ(stress, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(celsius), d.getRefTemperatureK());
    EXPECT_EQ(7, d.getEquationType());
    EXPECT_EQ(0.1, d.getTemperature(0));
    EXPECT_EQ("tested" + str(ConstantsForPlasticsData::CREEP_MOD_IN_TENSION), str(d.note));
    EXPECT_GT(run.value(uid, CM, q, o, 0.1), run.value(uid, CM, q, o, d.getTemperature(1)));
    EXPECT_GT(run.value(uid, CM, q, o, d.getTemperature(1)), 0.0);
    if (o > 0) {
      EXPECT_LT(run.value(uid, CM, q, o, 1), run.value(uid, CM, q, o - 1, 1));
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, CM, q, orientations));
}

/// Expects `uid`'s tensile fatigue curves (phase 0, one orientation per
/// test temperature of `celsius`), fully reversed at 10 Hz, of the
/// maximum stress in ln N: labelled by the temperature, R = -1 with Kt
/// 1, their segments meeting, falling with the cycles to 1e7 and lower
/// the hotter the test.
inline void expectFatigue(const Run& run, long uid, const std::vector<int>& celsius) {
  const int SN = P::FATIGUE_S_N_CURVE;
  EXPECT_EQ("tensile fatigue", run.phaseLabel(uid, SN, 0));
  for (std::size_t i = 0; i < celsius.size(); ++i) {
    const int o = (int)i;
    SCOPED_TRACE(testing::Message() << uid << " at " << celsius[i] << " C");
    const BlockOfData& d = run.at(uid, SN, 0, o);
    const std::string kind =
        str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::Fatigue_SN_Types(0)));
    EXPECT_EQ("tested at $$" + std::to_string(celsius[i]) + "C$$, R = -1, " + kind,
              run.orientationLabel(uid, SN, 0, o));
    EXPECT_EQ("tensile fatigue at 10 Hz, " + kind, str(d.note));
    EXPECT_EQ(TempConversion::convertCtoK(celsius[i]), d.getRefTemperatureK());
    EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(1.0, d.getKtForFatigue());
    EXPECT_EQ(7, d.getEquationType());
    EXPECT_EQ(1e7, d.getTemperature(d.getNumOfEqu()));
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = std::log(d.getTemperature(k));
      EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(k - 1), x), DataTest::polynomialValue(d.getEquation(k), x),
                  1e-3);
    }
    EXPECT_GT(run.value(uid, SN, 0, o, d.getTemperature(0)), run.value(uid, SN, 0, o, 1e7));
    if (o > 0) {
      EXPECT_LT(run.value(uid, SN, 0, o, 1e7), run.value(uid, SN, 0, o - 1, 1e7));
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, SN, 0, (int)celsius.size()));
}

/// Expects `uid`'s stress-strain curves from the property curves (phase
/// 0, at 5 mm/min, one orientation per test temperature of `celsius`,
/// tested to break): converted at load, from zero stress with segments
/// meeting, each ending within `tolerance` of `strength(K)` and, as a
/// share of the strain, of `elongation(K)` % at its test temperature, the
/// stress at 1 % strain (or where the sooner of two curves ends) falling
/// with the temperature.
inline void expectStressStrain(const Run& run, long uid, const std::vector<int>& celsius,
                               const std::function<double(double)>& strength,
                               const std::function<double(double)>& elongation, double tolerance) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const std::string to5 = str(UserLabels::getCrossHeadSpeedLabel(5)),
                    toBreak = str(ConstantsForPlasticsData::TESTED_TO_BREAK);
  EXPECT_EQ(to5, run.phaseLabel(uid, SS, 0));
  for (int o = 0; o < (int)celsius.size(); ++o) {
    SCOPED_TRACE(testing::Message() << uid << " at " << celsius[o] << " C");
    const BlockOfData& d = run.at(uid, SS, 0, o);
    const int n = d.getNumOfEqu();
    const double t = TempConversion::convertCtoK(celsius[o]), end = d.getTemperature(n);
    EXPECT_EQ("tested at $$" + std::to_string(celsius[o]) + "C$$, " + toBreak, run.orientationLabel(uid, SS, 0, o));
    EXPECT_EQ(t, d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_NEAR(0.0, run.value(uid, SS, 0, o, 0.0), 1e-12);
    for (int k = 1; k < n; ++k) {
      EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(k - 1), d.getTemperature(k)),
                  DataTest::polynomialValue(d.getEquation(k), d.getTemperature(k)), 0.01)
          << k;
    }
    EXPECT_NEAR(strength(t), run.value(uid, SS, 0, o, end), tolerance * strength(t));
    EXPECT_NEAR(elongation(t) / 100, end, tolerance * elongation(t) / 100);
    if (o > 0) {
      const double e = std::min(
          0.01, std::min(end, run.at(uid, SS, 0, o - 1).getTemperature(run.at(uid, SS, 0, o - 1).getNumOfEqu())));
      EXPECT_LT(run.value(uid, SS, 0, o, e), run.value(uid, SS, 0, o - 1, e)) << e;
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, SS, 0, (int)celsius.size()));
}

}  // namespace Ryton
}  // namespace PolyphenyleneSulfideTest
