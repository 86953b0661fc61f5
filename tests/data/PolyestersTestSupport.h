// The polyester family, zDefinePolyestersP00 onwards, for its tests: runs
// of its classes, the identity and set counts of its records, and the
// checks of the layouts its Hytrel grades share (the design guide's
// expansion by flow direction with the density along its weighted average,
// a resistivity stored alike as conductivity, stress-strain curves by test
// temperature at 200 mm/min, the versions by source).  Header only: the
// test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesDupont.h"
#include "support/DataTestSupport.h"

namespace PolyestersTest {

using ElementTest::str;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// The generic polymer types of the family: the homopolymers are filed as
/// polyethylene-like, the elastomer grades as thermoplastic elastomers or
/// copolyester elastomers, the glass-fibre filled grades as
/// high-performance polyesters.
constexpr int PE_TYPE = 52, TPC_TYPE = 92, TPE_TYPE = 93, HPP_TYPE = 16;

/// Names of the family's classes first to last ("zDefinePolyestersP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefinePolyestersP", first, last, 2);
}

/// Names of the family's registered classes, from part 0 up to the first
/// part that is not registered.
inline std::vector<std::string> landedClassNames() { return PolymerGradesTest::landedClassNames("zDefinePolyestersP"); }

/// A run of the family's classes (see PolymerGradesTest::GradesRun).
using Polyesters = PolymerGradesTest::GradesRun;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const Polyesters& classRun(int part, int records) {
  return PolymerGradesTest::classRunOf<Polyesters>("zDefinePolyestersP", part, records);
}

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// Expects the run's records to be the rows, in append order, every one
/// tagged "C".
template <std::size_t N>
void expectRecords(const Polyesters& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectRecordRows(run, rows);
  for (std::size_t i = 0; i < N; ++i) EXPECT_EQ("C", str(run.record((int)i).getElementFamily())) << i;
}

/// The family's handbook run: every landed class, records by unique ID.
inline const HandbookCheck::Family& handbookFamily() {
  return PolymerGradesTest::handbookFamilyOf("zDefinePolyestersP");
}

/// What the family's handbook tests are written in: the handbook case and
/// the shorthand property names of the polymer properties; a class's
/// handbook test opens with `using namespace PolyestersTest::Handbook;`.
namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;
constexpr int FM = P::FLEXURAL_MODULUS, EL = P::PERCENT_ELONGATION, SS = P::ENG_STRESS_ENG_STRAIN,
              DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR, HC = P::HEAT_CAPACITY,
              V = P::APPARENT_VISCOSITY, SR = P::SURFACE_ELECTRICAL_RESISTIVITY, CS = P::COMP_ENG_STRESS_ENG_STRAIN,
              CM = P::CREEP_MODULUS_PLASTICS;
}  // namespace Handbook

/// Expects every set of `uid` to carry the default version but those of
/// the properties in `versions`, which carry theirs.
inline void expectVersions(const Polyesters& run, long uid, const std::map<int, std::string>& versions = {}) {
  SCOPED_TRACE(uid);
  int sets = 0;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
    const auto v = versions.find(p);
    EXPECT_EQ(v == versions.end() ? str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) : v->second,
              str(d.getAddEditHistoryVersionStr()))
        << p << "|" << q << "|" << r;
    ++sets;
  });
  EXPECT_GT(sets, 0);
}

/// Expects the design guide's volume resistivity of `uid` at phase level
/// (phase 0 labelled `label`) to be `volume` ohm-m, stored alike as
/// conductivity under the shared builder's notes.
inline void expectResistivityPair(const Polyesters& run, long uid, const std::string& label, double volume) {
  PolymerGradesTest::expectResistivityPairOf(run, uid, volume, -1);
  SCOPED_TRACE(uid);
  EXPECT_EQ(label, run.phaseLabel(uid, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(label, run.phaseLabel(uid, P::ELECTRICAL_CONDUCTIVITY, 0));
  EXPECT_EQ(
      str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(P::ELECTRICAL_RESISTIVITY, "IEC(60093)IEC")),
      str(run.at(uid, P::ELECTRICAL_RESISTIVITY, 0).note));
}

/// The design guide's dielectric lines of a grade at 23 C: the
/// permittivity and the dissipation factor at 100 Hz and at 1 MHz.
struct DielectricEnds {
  double dk100Hz, dk1MHz, df100Hz, df1MHz;
};

/// Expects the dielectric lines of `uid` (phase 0 "IEC 60250", orientation
/// 0) at 23 C, converted at load, to run against the logarithm of the
/// frequency from 100 Hz to 1 MHz between the `ends`, under one note that
/// opens with the interpolation label of those frequencies.
inline void expectDielectricLines(const Polyesters& run, long uid, const DielectricEnds& ends) {
  SCOPED_TRACE(uid);
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  for (int p : {DK, DF}) {
    const BlockOfData& d = run.at(uid, p, 0, 0);
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK()) << p;
    EXPECT_EQ(7, (int)d.getEquationType()) << p;
    EXPECT_EQ(100.0, d.getTemperature(0)) << p;
    EXPECT_EQ(1e6, d.getTemperature(1)) << p;
    EXPECT_EQ("IEC 60250", run.phaseLabel(uid, p, 0)) << p;
    EXPECT_EQ(0u, str(d.note).find(str(UserLabels::limitedData("100 Hz and 1 MHz")))) << p;
    EXPECT_EQ(str(run.at(uid, DK, 0, 0).note), str(d.note)) << p;
  }
  EXPECT_NEAR(ends.dk100Hz, run.value(uid, DK, 0, 0, 100), 1e-3);
  EXPECT_NEAR(ends.dk1MHz, run.value(uid, DK, 0, 0, 1e6), 1e-3);
  EXPECT_NEAR(ends.df100Hz, run.value(uid, DF, 0, 0, 100), 1e-5);
  EXPECT_NEAR(ends.df1MHz, run.value(uid, DF, 0, 0, 1e6), 1e-5);
}

/// Expects the design guide's expansion group of `uid` in phase 0 from
/// `t0` to `T1` (most grades' 328.16 K; the weighted average to `Tavg`
/// where it ends earlier): parallel, transverse and weighted average
/// (labelled by the plastics constants), each dL/L zero at its 293 K
/// reference, each coefficient the slope of its dL/L and each mean
/// coefficient dL/L / (T - 293 K) (references 293, 0 and 293 K); the
/// weighted dL/L and coefficients a third of the parallel and two thirds of
/// the transverse (unless `weightedFromFlow` is false, where the design
/// guide gives the weighted average on its own); and the density to `T1` rho293 / (1 + weighted dL/L)^3
/// within `rhoTol` g/cm3, rho293 its value at 293 K.
inline void expectHytrelExpansion(const Polyesters& run, long uid, double t0, double rhoTol, double T1 = 328.16,
                                  double Tavg = 0, bool weightedFromFlow = true) {
  SCOPED_TRACE(uid);
  const std::string labels[] = {str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION),
                                str(ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION),
                                str(ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION)};
  const auto value = [&](int p, int o, double t) { return run.value(uid, p, 0, o, t); };
  for (int o = 0; o < 3; ++o) {
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = run.at(uid, p, 0, o);
      EXPECT_EQ(1, d.getNumOfEqu()) << p << ", " << o;
      EXPECT_EQ(t0, d.getTemperature(0)) << p << ", " << o;
      EXPECT_EQ(o == 2 && Tavg > 0 ? Tavg : T1, d.getTemperature(1)) << p << ", " << o;
      EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p << ", " << o;
      EXPECT_EQ(labels[o], run.orientationLabel(uid, p, 0, o)) << p << ", " << o;
      EXPECT_EQ(str(ReferencesDupont::DUPONT_HYTREL_DESIGN_GUIDE_PDF), str(d.getReference())) << p << ", " << o;
    }
    EXPECT_NEAR(0.0, value(P::DL_L, o, 293), 1e-6) << o;
    for (double t = t0; t <= T1; t += 5) {
      const double slope = (value(P::DL_L, o, t + 0.01) - value(P::DL_L, o, t - 0.01)) / 0.02;
      EXPECT_NEAR(slope, value(P::CTE, o, t), 1e-3 * std::fabs(slope)) << o << ", " << t;
      if (std::fabs(t - 293) > 5) {
        const double mean = value(P::DL_L, o, t) / (t - 293);
        EXPECT_NEAR(mean, value(P::MTE, o, t), 1e-2 * std::fabs(mean)) << o << ", " << t;
      }
    }
  }
  const double rho293 = run.value(uid, P::DENSITY, 0, -1, 293);
  for (double t = t0; t <= T1; t += 5) {
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      const double w = (value(p, 0, t) + 2 * value(p, 1, t)) / 3;
      if (weightedFromFlow) {
        EXPECT_NEAR(w, value(p, 2, t), 1e-5 * std::fabs(w) + 1e-7) << p << ", " << t;
      }
    }
    EXPECT_NEAR(rho293 / std::pow(1 + value(P::DL_L, 2, t), 3), run.value(uid, P::DENSITY, 0, -1, t), rhoTol) << t;
  }
  const BlockOfData& rho = run.at(uid, P::DENSITY, 0);
  EXPECT_EQ(t0, rho.getTemperature(0));
  EXPECT_EQ(T1, rho.getTemperature(1));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L), str(rho.note));
}

/// Expects the brochure's Poisson's ratio of `uid` to be `v` and its shear
/// and bulk moduli E / (2 (1 + v)) and E / (3 (1 - 2 v)) of its room-
/// temperature modulus `e293` GPa, the modulus in tension at 293 K within
/// 0.2 %, under the note that says so.
inline void expectElasticConstantsFromE(const Polyesters& run, long uid, double v, double e293) {
  SCOPED_TRACE(uid);
  EXPECT_NEAR(e293, run.value(uid, P::ELASTIC_MODULUS, 0, -1, 293), 2e-3 * e293);
  EXPECT_EQ(v, run.value(uid, P::POISSONS_RATIO, 0, -1, 293));
  EXPECT_NEAR(e293 / (2 * (1 + v)), run.value(uid, P::SHEAR_MODULUS, 0, -1, 293), 1e-8);
  EXPECT_NEAR(e293 / (3 * (1 - 2 * v)), run.value(uid, P::BULK_MODULUS, 0, -1, 293), 1e-7);
  for (int p : {P::POISSONS_RATIO, P::SHEAR_MODULUS, P::BULK_MODULUS}) {
    EXPECT_EQ(str(ReferencesDupont::DUPONT_DATA_SHEET), str(run.at(uid, p, 0).reference)) << p;
    const std::string note = p == P::POISSONS_RATIO ? "" : str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V);
    EXPECT_EQ(note, str(run.at(uid, p, 0).note)) << p;
  }
}

/// A tensile stress-strain curve of a Hytrel grade at 200 mm/min: its test
/// temperature (C), the strain of its inner breakpoint and its last strain,
/// whether it was tested to fracture (else stopped before it), whether it
/// yields (rising to a maximum, then drawing on above half of it) and the
/// strain of a second inner breakpoint where it has three segments (an
/// inner breakpoint 0: one segment).
struct StressStrainCurve {
  double celsius, x1, end;
  bool toBreak = false, yields = false;
  double x2 = 0;
};

/// Expects the stress-strain curves of `uid` (phase 0, 200 mm/min) to be
/// the `curves`, orientation o tested at its temperature converted at load,
/// at the strain rate 0.04 1/s, labelled and noted by its break (the curves
/// stopped before fracture under one note), from zero stress at zero strain
/// to its last strain in two segments (or one, or three) meeting at the
/// inner breakpoints within 0.1 %, rising all the way (or to its yield), and no more.
inline void expectStressStrainAt200MmMin(const Polyesters& run, long uid,
                                         const std::vector<StressStrainCurve>& curves) {
  SCOPED_TRACE(uid);
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(200)), run.phaseLabel(uid, SS, 0));
  std::string stopped;
  for (std::size_t o = 0; o < curves.size(); ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run.at(uid, SS, 0, (int)o);
    EXPECT_EQ(TempConversion::convertCtoK(curves[o].celsius), d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_200_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    const std::string brk = str(curves[o].toBreak ? ConstantsForPlasticsData::TESTED_TO_BREAK
                                                  : ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
    const std::string note = str(d.note), label = run.orientationLabel(uid, SS, 0, (int)o);
    EXPECT_NE(std::string::npos, note.find(", " + brk + ", ")) << note;
    if (!curves[o].toBreak) {
      if (stopped.empty()) stopped = note;
      EXPECT_EQ(stopped, note);
    }
    EXPECT_EQ(0u, label.find("tested at $$")) << label;
    EXPECT_EQ(", " + brk, label.substr(label.size() - std::min(label.size(), 2 + brk.size())));
    const int n = curves[o].x1 == 0 ? 1 : curves[o].x2 > 0 ? 3 : 2;
    ASSERT_EQ(n, d.getNumOfEqu());
    EXPECT_EQ(0.0, d.getTemperature(0));
    if (n > 1) {
      EXPECT_EQ(curves[o].x1, d.getTemperature(1));
    }
    if (n == 3) {
      EXPECT_EQ(curves[o].x2, d.getTemperature(2));
    }
    EXPECT_EQ(curves[o].end, d.getTemperature(n));
    EXPECT_EQ(0.0, valueAt(d, SS, 0));
    for (int k = 1; k < n; ++k) {
      const double x = d.getTemperature(k), left = valueAt(d, SS, x - 1e-12);
      EXPECT_NEAR(left, run.value(uid, SS, 0, (int)o, x + 1e-12), 1e-3 * left) << k;
    }
    double top = 0;
    for (double e = 0.01; e + 0.01 <= curves[o].end; e += 0.01) {
      const double here = valueAt(d, SS, e), next = valueAt(d, SS, e + 0.01);
      if (!curves[o].yields) {
        EXPECT_LT(here, next) << e;
      } else if (top == 0 && next < here) {
        top = here;
      } else if (top > 0) {
        EXPECT_GT(next, 0.5 * top) << e;
      }
    }
    EXPECT_EQ(curves[o].yields, top > 0);
  }
  EXPECT_EQ(nullptr, run.find(uid, SS, 0, (int)curves.size()));
}

/// Expects a compressive stress-strain curve `d` tested at `celsius`
/// (converted at load) at the strain rate 0.016 1/s under the note of the
/// `first` curve, from zero stress at zero strain to 25 % strain in one
/// segment, rising, and softer than the `colder` curve where there is one.
inline void expectCompressionCurve(const BlockOfData& d, double celsius, const BlockOfData& first,
                                   const BlockOfData* colder) {
  const int CS = P::COMP_ENG_STRESS_ENG_STRAIN;
  EXPECT_EQ(TempConversion::convertCtoK(celsius), d.getRefTemperatureK());
  EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D575_UNKNOWN_MM_MIN,
            d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(str(first.note), str(d.note));
  EXPECT_EQ(1, d.getNumOfEqu());
  EXPECT_EQ(0.0, d.getTemperature(0));
  EXPECT_EQ(0.25, d.getTemperature(1));
  EXPECT_EQ(0.0, valueAt(d, CS, 0));
  for (double e = 0; e < 0.25; e += 0.01) {
    EXPECT_LT(valueAt(d, CS, e), valueAt(d, CS, e + 0.01)) << e;
    if (colder != nullptr) {
      EXPECT_LT(valueAt(d, CS, e + 0.01), valueAt(*colder, CS, e + 0.01)) << e;
    }
  }
}

/// Expects the compressive stress-strain curves of `uid` (phase 0 to ASTM
/// D575) to be one per test temperature `celsius`, orientation by
/// orientation (see expectCompressionCurve), and no more.
inline void expectCompressionCurves(const Polyesters& run, long uid, const std::vector<double>& celsius) {
  SCOPED_TRACE(uid);
  const int CS = P::COMP_ENG_STRESS_ENG_STRAIN;
  EXPECT_EQ("ASTM D575", run.phaseLabel(uid, CS, 0));
  for (std::size_t o = 0; o < celsius.size(); ++o) {
    SCOPED_TRACE(o);
    expectCompressionCurve(run.at(uid, CS, 0, (int)o), celsius[o], run.at(uid, CS, 0, 0),
                           o > 0 ? &run.at(uid, CS, 0, (int)o - 1) : nullptr);
  }
  EXPECT_EQ(nullptr, run.find(uid, CS, 0, (int)celsius.size()));
}

/// Expects the compressive stress-strain curves of `uid` to ASTM D575 to be
/// at phase level, phase q tested at `celsius[q]`, labelled by it and
/// stopped before fracture (see expectCompressionCurve), and no more.
inline void expectCompressionPhases(const Polyesters& run, long uid, const std::vector<double>& celsius) {
  SCOPED_TRACE(uid);
  const int CS = P::COMP_ENG_STRESS_ENG_STRAIN;
  for (std::size_t q = 0; q < celsius.size(); ++q) {
    SCOPED_TRACE(q);
    EXPECT_EQ("tested at $$" + std::to_string((int)celsius[q]) + "C$$, " +
                  str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK),
              run.phaseLabel(uid, CS, (int)q));
    expectCompressionCurve(run.at(uid, CS, (int)q), celsius[q], run.at(uid, CS, 0),
                           q > 0 ? &run.at(uid, CS, (int)q - 1) : nullptr);
  }
  EXPECT_EQ(nullptr, run.find(uid, CS, (int)celsius.size()));
}

/// A series of creep modulus curves in tension: the phase and its test
/// temperature (C), the first orientation, the stresses (MPa) in
/// orientation order and the last time (h).
struct CreepSeries {
  int phase;
  double celsius;
  int first;
  std::vector<double> stresses;
  double end;
};

/// Expects the creep modulus curves of `uid` to be the `series`: each
/// orientation labelled by its stress, which is also its extra value, at
/// the test temperature converted at load, from 1 h to the series' last
/// time (in one segment or more) against the logarithm of the time (its value at 1 h its constant
/// term), falling with time and, within a series, with stress; the phases
/// hold no more orientations than the series give.
inline void expectCreepModulusSeries(const Polyesters& run, long uid, const std::vector<CreepSeries>& series) {
  SCOPED_TRACE(uid);
  const int CM = P::CREEP_MODULUS_PLASTICS;
  std::map<int, int> ends;
  for (const CreepSeries& s : series) {
    for (std::size_t i = 0; i < s.stresses.size(); ++i) {
      const int o = s.first + (int)i;
      SCOPED_TRACE(testing::Message() << s.phase << "|" << o);
      const BlockOfData& d = run.at(uid, CM, s.phase, o);
      EXPECT_EQ(s.stresses[i], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(str(UserLabels::getCreepModulusLabel(s.stresses[i], ConstantsForPlasticsData::CREEP_MOD_IN_TENSION)),
                run.orientationLabel(uid, CM, s.phase, o));
      EXPECT_EQ(TempConversion::convertCtoK(s.celsius), d.getRefTemperatureK());
      EXPECT_EQ(7, (int)d.getEquationType());
      EXPECT_EQ(1.0, d.getTemperature(0));
      EXPECT_EQ(s.end, d.getTemperature(d.getNumOfEqu()));
      EXPECT_NEAR(std::stod(str(d.getEquation(0)).substr(str(d.getEquation(0)).rfind(' ') + 1)), valueAt(d, CM, 1.0),
                  1e-12);
      for (double t = 1; t < s.end; t *= 2) {
        EXPECT_GT(valueAt(d, CM, t), valueAt(d, CM, std::min(2 * t, s.end))) << t;
        if (i > 0) {
          EXPECT_LT(valueAt(d, CM, t), run.value(uid, CM, s.phase, o - 1, t)) << t;
        }
      }
    }
    ends[s.phase] = std::max(ends[s.phase], s.first + (int)s.stresses.size());
  }
  for (const auto& e : ends) EXPECT_EQ(nullptr, run.find(uid, CM, e.first, e.second)) << e.first;
}

}  // namespace PolyestersTest
