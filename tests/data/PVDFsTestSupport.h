// The PVF/PVDF/PVC family, zDefinePVDFsP00 onwards, for its tests: runs of
// its classes, the identity and set counts of its records, and the checks of
// the layouts its Kynar and Solef grades share (melt values over the 10 K
// from the melting point, a resistivity stored alike as conductivity,
// stress-strain curves by test temperature with the yield strength read off
// their maxima, expansion with the density along it, melt viscosities by
// test temperature).  Header only: the test folder builds its *Test.cpp
// files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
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
#include "notes/ConstantsForData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace PVDFsTest {

using ElementTest::str;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// The generic polymer types of the family's materials.
constexpr int PVC_TYPE = 87, PVDF_TYPE = 88, PVF_TYPE = 89;

/// Names of the family's classes first to last ("zDefinePVDFsP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefinePVDFsP", first, last, 2);
}

/// Names of the family's registered classes, from part 0 up to the first
/// part that is not registered.
inline std::vector<std::string> landedClassNames() { return PolymerGradesTest::landedClassNames("zDefinePVDFsP"); }

/// A run of the family's classes (see PolymerGradesTest::GradesRun).
using PVDFs = PolymerGradesTest::GradesRun;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const PVDFs& classRun(int part, int records) {
  return PolymerGradesTest::classRunOf<PVDFs>("zDefinePVDFsP", part, records);
}

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// Expects the run's records to be the rows, in append order; every record
/// is tagged "C", every material of a generic polymer type other than 0.
template <std::size_t N>
void expectRecords(const PVDFs& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectRecordRows(run, rows);
  for (std::size_t i = 0; i < N; ++i) {
    const Material& m = run.record((int)i);
    EXPECT_EQ("C", str(m.getElementFamily())) << i;
    if (rows[i].uid != -1) {
      EXPECT_NE(0, (int)m.getGenericPolymerType()) << i;
    }
  }
}

/// Expects the run's material `uid` to name its polymer alike as other
/// names and composition, `type` its generic polymer type.
inline void expectPolymerNamed(const PVDFs& run, long uid, const std::string& polymer, int type) {
  const Material& m = run.byId(uid);
  EXPECT_EQ(polymer, str(m.getOtherNames())) << uid;
  EXPECT_EQ(polymer, str(m.getComposition())) << uid;
  EXPECT_EQ(type, (int)m.getGenericPolymerType()) << uid;
}

/// The family's handbook run: every landed class, records by unique ID.
inline const HandbookCheck::Family& handbookFamily() {
  static const HandbookCheck::Family f(landedClassNames(), 200, HandbookCheck::Family::BY_UNIQUE_ID,
                                       ElementTest::atomicWeights());
  return f;
}

/// What the family's handbook tests are written in: the handbook case and
/// its shorthand property names, with those of the polymer properties the
/// family's tables use; a class's handbook test opens with `using namespace
/// PVDFsTest::Handbook;`.
namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;
constexpr int FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, EL = P::PERCENT_ELONGATION,
              SS = P::ENG_STRESS_ENG_STRAIN, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
              DF = P::DISSIPATION_FACTOR, CM = P::CREEP_MODULUS_PLASTICS, AV = P::APPARENT_VISCOSITY,
              SV = P::SPECIFIC_VOLUME;
}  // namespace Handbook

/// Expects the melt values of `uid` for the `properties` (phase 1, the
/// liquid) to run over the 10 K from the record's melting point, each one
/// constant segment.
inline void expectMeltOverTenKelvin(const PVDFs& run, long uid, const std::vector<int>& properties) {
  const double tm = run.byId(uid).getTmp();
  EXPECT_GT(tm, 0.0) << uid;
  for (int p : properties) {
    SCOPED_TRACE(testing::Message() << uid << ", " << p);
    const BlockOfData& d = run.at(uid, p, 1);
    EXPECT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(tm, d.getTemperature(0));
    EXPECT_EQ(tm + ConstantsForData::CONST_VALUE_DT, d.getTemperature(1));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run.phaseLabel(uid, p, 1));
    EXPECT_EQ(run.value(uid, p, 1, -1, tm), run.value(uid, p, 1, -1, tm + ConstantsForData::CONST_VALUE_DT));
  }
}

/// Expects the resistivity and conductivity of `uid` (phase 0, orientation
/// 0 "65% relative humidity") to store the one number `volume` (ohm-m),
/// each note the shared builder's of its own property and `text`.
inline void expectResistivityAt65RH(const PVDFs& run, long uid, double volume, const std::string& text) {
  PolymerGradesTest::expectResistivityPairOf(run, uid, volume, 0);
  SCOPED_TRACE(uid);
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ("65% relative humidity", run.orientationLabel(uid, p, 0, 0)) << p;
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(p, text.c_str())),
              str(run.at(uid, p, 0, 0).note))
        << p;
  }
}

/// How a tensile test ends: at yield, at fracture, or stopped before
/// fracture.
enum class TestEnd { TO_YIELD, TO_BREAK, STOPPED };

/// One tensile stress-strain curve of a grade: its orientation, its test
/// temperature (degrees C), how it ends, and whether it is the source's own
/// curve, whose course is not checked beyond its start and its end against
/// the yield strength.
struct StressStrain {
  int orientation;
  double celsius;
  TestEnd end;
  bool sourcesOwn = false;
};

/// Expects the ISO 527 stress-strain curves of `uid` (phase 0) to be the
/// `curves`: labelled and noted by their test temperature and end, the
/// temperature converted at load as their reference, the approximate ISO
/// 527 strain rate as their extra value, starting at zero stress and strain
/// and rising, a test stopped before fracture ending at 0.5 strain; every curve to yield ends in a maximum of zero
/// slope (the source's own curves as they run), which the yield strength curve (phase 0 "ISO 527") gives at that
/// temperature within `yieldTol` (relative) where it covers it.
inline void expectStressStrainCurves(const PVDFs& run, long uid, const std::vector<StressStrain>& curves,
                                     double yieldTol) {
  const BlockOfData* yield = run.find(uid, P::YIELD_STRENGTH, 0, -1);
  for (const StressStrain& c : curves) {
    SCOPED_TRACE(testing::Message() << uid << ", " << c.celsius << " C");
    const BlockOfData& d = run.at(uid, P::ENG_STRESS_ENG_STRAIN, 0, c.orientation);
    const FXString end = c.end == TestEnd::TO_BREAK  ? ConstantsForPlasticsData::TESTED_TO_BREAK
                         : c.end == TestEnd::STOPPED ? ConstantsForPlasticsData::NOT_TESTED_TO_BREAK
                                                     : ConstantsForPlasticsData::TESTED_TO_YIELD;
    EXPECT_EQ("ISO 527", run.phaseLabel(uid, P::ENG_STRESS_ENG_STRAIN, 0));
    const std::string label = run.orientationLabel(uid, P::ENG_STRESS_ENG_STRAIN, 0, c.orientation);
    char tested[48];
    std::snprintf(tested, sizeof tested, "tested at $$%gC$$, ", c.celsius);
    EXPECT_EQ(0u, label.find(tested)) << label;
    EXPECT_EQ(str(end), label.substr(label.size() - std::min(label.size(), (std::size_t)end.length())));
    EXPECT_EQ(str("ISO(527)ISO, " + end + ", " + ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE), str(d.note));
    EXPECT_EQ(TempConversion::convertCtoK(c.celsius), d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_UNKNOWN_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0.0, d.getTemperature(0));
    const double e1 = d.getTemperature(d.getNumOfEqu());
    const auto s = [&](double e) { return run.value(uid, P::ENG_STRESS_ENG_STRAIN, 0, c.orientation, e); };
    EXPECT_NEAR(0.0, s(0), 0.05);
    if (!c.sourcesOwn) {
      for (double e = e1 / 50; e <= e1 * (1 + 1e-9); e += e1 / 50) EXPECT_GE(s(e), s(e - e1 / 50) - 1e-3 * s(e1)) << e;
    }
    if (c.end == TestEnd::STOPPED) {
      EXPECT_EQ(0.5, e1);
    }
    if (c.end != TestEnd::TO_YIELD) continue;
    if (!c.sourcesOwn) {
      EXPECT_NEAR(0.0, (s(e1) - s(e1 * 0.99)) / (0.01 * e1), 0.05 * s(e1) / e1);
    }
    const double t = TempConversion::convertCtoK(c.celsius);
    if (yield && t >= yield->getTemperature(0) - 0.5 && t <= yield->getTemperature(yield->getNumOfEqu()) + 0.5) {
      EXPECT_NEAR(s(e1), run.value(uid, P::YIELD_STRENGTH, 0, -1, t), yieldTol * s(e1));
    }
  }
}

/// Expects the expansion group of `uid` (phase 0, phase level) over its
/// range: dL/L zero at its 293 K reference, the coefficient its slope, the
/// mean coefficient (where given) dL/L / (T - 293 K) and the density rho293
/// / (1 + dL/L)^3 within `rhoTol` g/cm3; all four sets over the same range
/// (on the same breakpoints where they have as many segments), citing one
/// reference.
inline void expectExpansionGroup(const PVDFs& run, long uid, double rho293, double rhoTol, double mteTol) {
  SCOPED_TRACE(uid);
  const BlockOfData& dll = run.at(uid, P::DL_L, 0);
  const double lo = dll.getTemperature(0), hi = dll.getTemperature(dll.getNumOfEqu());
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  for (int p : {P::CTE, P::MTE, P::DENSITY}) {
    const BlockOfData* d = run.find(uid, p, 0, -1);
    if (!d) {
      EXPECT_EQ(P::MTE, p);
      continue;
    }
    EXPECT_EQ(lo, d->getTemperature(0)) << p;
    EXPECT_EQ(hi, d->getTemperature(d->getNumOfEqu())) << p;
    if (d->getNumOfEqu() == dll.getNumOfEqu()) {
      for (int k = 1; k < d->getNumOfEqu(); ++k) EXPECT_EQ(dll.getTemperature(k), d->getTemperature(k)) << p;
    }
    EXPECT_EQ(str(dll.getReference()), str(d->getReference())) << p;
    EXPECT_EQ(p == P::MTE ? 293.0 : 0.0, d->getRefTemperatureK()) << p;
  }
  const auto v = [&](int p, double t) { return run.value(uid, p, 0, -1, t); };
  EXPECT_NEAR(0.0, v(P::DL_L, 293), 1e-7);
  const bool mean = run.find(uid, P::MTE, 0, -1) != nullptr;
  for (double t = lo; t <= hi; t += (hi - lo) / 40) {
    EXPECT_NEAR((v(P::DL_L, t + 0.01) - v(P::DL_L, t - 0.01)) / 0.02, v(P::CTE, t), 1e-8) << t;
    if (mean && std::fabs(t - 293) > 2) {
      const double m = v(P::DL_L, t) / (t - 293);
      EXPECT_NEAR(m, v(P::MTE, t), mteTol * std::fabs(m)) << t;
    }
    EXPECT_NEAR(rho293 / std::pow(1 + v(P::DL_L, t), 3), v(P::DENSITY, t), rhoTol) << t;
  }
}

/// Expects the specific volumes of `uid`: phase k at the pressure
/// `pressures[k]` (MPa) at phase level, labelled and valued by it, from
/// `start` (313 K unless given) to `end`, each below the one of the
/// pressure before every 10 K.
inline void expectSpecificVolumesByPressure(const PVDFs& run, long uid, const std::vector<double>& pressures,
                                            double end, double start = 313) {
  for (std::size_t phase = 0; phase < pressures.size(); ++phase) {
    SCOPED_TRACE(testing::Message() << uid << ", phase " << phase);
    const BlockOfData& d = run.at(uid, P::SPECIFIC_VOLUME, (int)phase);
    EXPECT_EQ(pressures[phase], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("tested at " + str(UserLabels::getSpecificVolumeLabel(pressures[phase])),
              run.phaseLabel(uid, P::SPECIFIC_VOLUME, (int)phase));
    EXPECT_EQ(start, d.getTemperature(0));
    EXPECT_EQ(end, d.getTemperature(d.getNumOfEqu()));
    if (phase == 0) continue;
    for (double t = start; t <= end; t += 10) {
      EXPECT_LT(run.value(uid, P::SPECIFIC_VOLUME, (int)phase, -1, t),
                run.value(uid, P::SPECIFIC_VOLUME, (int)phase - 1, -1, t))
          << t;
    }
  }
}

/// The test temperature (degrees C) an orientation label "tested at
/// $$..C$$" names.
inline double celsiusOf(const std::string& label) {
  const std::string head = "tested at $$";
  EXPECT_EQ(0u, label.find(head)) << label;
  return std::stod(label.substr(head.size()));
}

/// Expects the melt viscosities of `uid` (phase 1, orientations 0 to n - 1)
/// to run from `lo` to `hi` (1/s), each at the reference temperature its
/// label names and thinner than the one before at every shear rate.
inline void expectViscositiesByTemperature(const PVDFs& run, long uid, int n, double lo, double hi) {
  for (int o = 0; o < n; ++o) {
    SCOPED_TRACE(testing::Message() << uid << ", orientation " << o);
    const BlockOfData& d = run.at(uid, P::APPARENT_VISCOSITY, 1, o);
    EXPECT_EQ(TempConversion::convertCtoK(celsiusOf(run.orientationLabel(uid, P::APPARENT_VISCOSITY, 1, o))),
              d.getRefTemperatureK());
    EXPECT_EQ(lo, d.getTemperature(0));
    EXPECT_EQ(hi, d.getTemperature(d.getNumOfEqu()));
    for (double g = lo; o > 0 && g <= hi; g *= 2) {
      EXPECT_LT(run.value(uid, P::APPARENT_VISCOSITY, 1, o, g), run.value(uid, P::APPARENT_VISCOSITY, 1, o - 1, g))
          << g;
    }
  }
}

}  // namespace PVDFsTest
