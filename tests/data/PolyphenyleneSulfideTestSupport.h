// The polyphenylene sulfide family, zDefinePolyphenyleneSulfideP00 onwards,
// for its tests: runs of its classes, the identity and set counts of its
// records, the handbook run of its grades, a class's curves sampled for
// their trend and the layouts of the Celanese data sheets that its grades
// share (expansion by flow direction with the density along it).  Header
// only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"
#include "notes/ReferencesSolvay.h"
#include "support/DataTestSupport.h"

namespace PolyphenyleneSulfideTest {

using ElementTest::str;
using P = DefinePropNames;

/// The generic polymer type "PPS (Polyphenylene sulfide)".
constexpr int PPS_TYPE = 80;

/// Names of the family's classes first to last ("zDefinePolyphenyleneSulfideP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefinePolyphenyleneSulfideP", first, last, 2);
}

/// Names of the family's registered classes, from part 0 up to the first
/// part that is not registered.
inline std::vector<std::string> landedClassNames() {
  return PolymerGradesTest::landedClassNames("zDefinePolyphenyleneSulfideP");
}

/// A run of the family's classes (see PolymerGradesTest::GradesRun).
using Run = PolymerGradesTest::GradesRun;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const Run& classRun(int part, int records) {
  return PolymerGradesTest::classRunOf("zDefinePolyphenyleneSulfideP", part, records);
}

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// Expects the run's records to be the rows, in append order; every record
/// is tagged "C", every material a PPS of no molecular weight, a separator
/// nothing else.
template <std::size_t N>
void expectRecords(const Run& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectPlainGradeRows(run, rows, PPS_TYPE);
}

/// Expects every data set of the run's records to cite the Celanese data
/// sheet under the default version history, but the surface resistivities,
/// which carry "992".
inline void expectDataSheetSources(const Run& run) {
  const std::string sheet = str(ReferencesCelanese::CELANESE_DATASHEET);
  for (long i = 0; i < run.end() - run.start(); ++i) {
    const long uid = run.record((int)i).getUniqueID();
    DataTest::forEachDataSet(run.record((int)i), [&](int p, int q, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uid << ": " << p << "|" << q << "|" << r);
      EXPECT_EQ(sheet, str(d.getReference()));
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? std::string("992")
                                                       : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                str(d.getAddEditHistoryVersionStr()));
    });
  }
}

inline void expectFlowExpansion(const Run& run, long uid, double a0, double a1, double rho, double rhoTolerance);

/// Expects `uid`'s expansion group over the ISO 10350 range to follow from
/// the coefficients `a` parallel and transverse to the flow: at each of
/// orientations 0 and 1 (and 2, their weighted average (a0 + 2 a1) / 3),
/// the mean coefficient and the coefficient hold a, dL/L rises from 0 at
/// 293 K with slope a; the density along the average starts at `rho`
/// g/cm3 and falls as rho / (1 + dL/L)3 of the average.
inline void expectFlowExpansion(const Run& run, long uid, double a0, double a1, double rho) {
  expectFlowExpansion(run, uid, a0, a1, rho, 5e-5);
}

/// The same, the density at 293 K within `rhoTolerance` g/cm3 of `rho`.
inline void expectFlowExpansion(const Run& run, long uid, double a0, double a1, double rho, double rhoTolerance) {
  SCOPED_TRACE(uid);
  const double lo = ConstantsForPlasticsData::ISO_10350_MIN_T, hi = ConstantsForPlasticsData::ISO_10350_MAX_T;
  const double a[] = {a0, a1, (a0 + 2 * a1) / 3};
  const std::string labels[] = {str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION),
                                str(ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION),
                                str(ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION)};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = run.at(uid, p, 0, o);
      EXPECT_EQ(labels[o], run.orientationLabel(uid, p, 0, o)) << p;
      EXPECT_EQ(lo, d.getTemperature(0)) << p;
      EXPECT_EQ(hi, d.getTemperature(1)) << p;
      EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
    }
    EXPECT_NEAR(a[o], run.value(uid, P::MTE, 0, o, 300), 1e-6 * a[o]);
    EXPECT_EQ(str(run.at(uid, P::MTE, 0, o).getEquation(0)), str(run.at(uid, P::CTE, 0, o).getEquation(0)));
    EXPECT_NEAR(0.0, run.value(uid, P::DL_L, 0, o, lo), 1e-10);
    EXPECT_NEAR(a[o] * (hi - lo), run.value(uid, P::DL_L, 0, o, hi), 1e-6 * a[o] * (hi - lo));
  }
  EXPECT_NEAR(rho, run.value(uid, P::DENSITY, 0, -1, lo), rhoTolerance);
  const double fall = run.value(uid, P::DENSITY, 0, -1, lo) - run.value(uid, P::DENSITY, 0, -1, hi);
  EXPECT_NEAR(rho * (1 - 1 / std::pow(1 + a[2] * (hi - lo), 3)), fall, 0.01 * fall);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L),
            str(run.at(uid, P::DENSITY, 0).note));
}

/// Expects every data set of the run's records to cite the Celanese data
/// sheet where `celanese(uid)`, else the Solvay data sheet or, where
/// `fromCurves(property, set)`, the Solvay published curves, under the
/// default version history but for the surface resistivities, which carry
/// "992"; returns the number of sets from the published curves.
inline int expectMakersSources(const Run& run, const std::function<bool(long)>& celanese,
                               const std::function<bool(int, const BlockOfData&)>& fromCurves) {
  const std::string sheet = str(ReferencesSolvay::SOLVAY_DATA_SHEET),
                    curves = str(ReferencesSolvay::SOLVAY_RYTON_CURVES_ON_WEBSITE),
                    fortron = str(ReferencesCelanese::CELANESE_DATASHEET);
  int curveSets = 0;
  for (long i = 0; i < run.end() - run.start(); ++i) {
    const Material& m = run.record((int)i);
    const long uid = m.getUniqueID();
    DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uid << ": " << p << "|" << q << "|" << r);
      const bool curve = fromCurves(p, d);
      curveSets += curve;
      EXPECT_EQ(celanese(uid) ? fortron : curve ? curves : sheet, str(d.getReference()));
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? std::string("992")
                                                       : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                str(d.getAddEditHistoryVersionStr()));
    });
  }
  return curveSets;
}

/// Expects `uid`'s melt value of property `p` (phase 1, liquid, at phase
/// level) to hold `value` over the 10 K above the melting point the record
/// holds, its note ending in the average for melts.
inline void expectMeltConstant(const Run& run, long uid, int p, double value) {
  SCOPED_TRACE(testing::Message() << uid << " " << p);
  const BlockOfData& d = run.at(uid, p, 1);
  const double tm = run.byId(uid).getTmp();
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run.phaseLabel(uid, p, 1));
  EXPECT_EQ(tm, d.getTemperature(0));
  EXPECT_EQ(tm + ConstantsForData::CONST_VALUE_DT, d.getTemperature(1));
  const std::string melts = str(ConstantsForPlasticsData::AVERAGE_VALUE_FOR_MELTS), note = str(d.note);
  EXPECT_EQ(melts, note.substr(note.size() - std::min(note.size(), melts.size())));
  EXPECT_NEAR(value, run.value(uid, p, 1, -1, tm), 1e-9 * value);
  EXPECT_NEAR(value, run.value(uid, p, 1, -1, tm + 10), 1e-9 * value);
}

/// Expects `uid`'s surface resistivity of at least `surface` ohm and its
/// volume resistivity of at most `volume` ohm-m to IEC 62631-3-1 with the
/// conductivity of at least the reciprocal, one number stored twice, the
/// limit notes built for each property.
inline void expectResistivityLimits(const Run& run, long uid, double surface, double volume) {
  SCOPED_TRACE(uid);
  const int R = P::ELECTRICAL_RESISTIVITY, C = P::ELECTRICAL_CONDUCTIVITY;
  EXPECT_EQ(surface, run.value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(R)),
            str(run.at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ(str(run.at(uid, R, 0, 0).getEquation(0)), str(run.at(uid, C, 0, 0).getEquation(0)));
  EXPECT_NEAR(volume, run.value(uid, R, 0, 0, 293.15), 1e-6 * volume);
  EXPECT_NEAR(1 / volume, run.value(uid, C, 0, 0, 293.15), 1e-6 / volume);
  EXPECT_EQ("IEC 62631-3-1", run.orientationLabel(uid, R, 0, 0));
  EXPECT_EQ("IEC 62631-3-1", run.orientationLabel(uid, C, 0, 0));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(R, "IEC(62631-3-1)IEC")),
            str(run.at(uid, R, 0, 0).note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                C, ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(C, "IEC(62631-3-1)IEC"))),
            str(run.at(uid, C, 0, 0).note));
}

/// A load duration of the isochronous curves: its text as shown and hours.
struct Duration {
  std::string shown;
  double hours;
};

/// Expects `uid`'s tensile creep at 23 C: creep moduli (phase 0) at the
/// `stresses` (MPa), labelled by stress with the stress as extra value,
/// falling with time and stress; isochronous curves (phase 0) after the
/// `durations`, labelled and noted by the duration shown, the hours as
/// extra value, from zero stress, falling with time at every strain;
/// creep strengths (one phase per plastic strain of `strains` %, the
/// strain as extra value) falling with time and rising with strain.
inline void expectCreepAt23C(const Run& run, long uid, const std::vector<double>& stresses,
                             const std::vector<Duration>& durations, const std::vector<double>& strains) {
  SCOPED_TRACE(uid);
  const int CM = P::CREEP_MODULUS_PLASTICS, IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;
  const double t23 = TempConversion::convertCtoK(23);
  for (std::size_t o = 0; o < stresses.size(); ++o) {
    SCOPED_TRACE(stresses[o]);
    PolymerGradesTest::expectCreepModulusSet(run, uid, (int)o, stresses[o], t23);
    for (double t : {1.0, 100.0, 10000.0}) {
      EXPECT_GT(run.value(uid, CM, 0, (int)o, t), 0.0) << t;
      if (o > 0) {
        EXPECT_LT(run.value(uid, CM, 0, (int)o, t), run.value(uid, CM, 0, (int)o - 1, t)) << t;
      }
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, CM, 0, (int)stresses.size()));
  for (std::size_t o = 0; o < durations.size(); ++o) {
    SCOPED_TRACE(durations[o].shown);
    const BlockOfData& d = run.at(uid, IC, 0, (int)o);
    EXPECT_EQ(durations[o].shown + " h", run.orientationLabel(uid, IC, 0, (int)o));
    EXPECT_NE(std::string::npos, str(d.note).find("data for " + durations[o].shown + " h, "));
    EXPECT_EQ(durations[o].hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(t23, d.getRefTemperatureK());
    EXPECT_NEAR(0.0, run.value(uid, IC, 0, (int)o, 0.0), 1e-12);
    if (o > 0) {
      const double end = std::min(d.getTemperature(1), run.at(uid, IC, 0, (int)o - 1).getTemperature(1));
      for (int k = 1; k <= 10; ++k) {
        EXPECT_LT(run.value(uid, IC, 0, (int)o, end * k / 10), run.value(uid, IC, 0, (int)o - 1, end * k / 10)) << k;
      }
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, IC, 0, (int)durations.size()));
  for (std::size_t q = 0; q < strains.size(); ++q) {
    SCOPED_TRACE(strains[q]);
    const BlockOfData& d = run.at(uid, CS, (int)q, 0);
    const std::string label = run.phaseLabel(uid, CS, (int)q),
                      plastic = str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL);
    EXPECT_EQ(plastic, label.substr(label.size() - std::min(label.size(), plastic.size())));
    EXPECT_EQ(strains[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(t23, d.getRefTemperatureK());
    EXPECT_EQ("tested at $$23C$$", run.orientationLabel(uid, CS, (int)q, 0));
    EXPECT_EQ(10000.0, d.getTemperature(1));
    EXPECT_GT(run.value(uid, CS, (int)q, 0, d.getTemperature(0)), run.value(uid, CS, (int)q, 0, 10000));
    if (q > 0) {
      EXPECT_GT(run.value(uid, CS, (int)q, 0, 10000), run.value(uid, CS, (int)q - 1, 0, 10000));
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, CS, (int)strains.size(), 0));
}

/// One test temperature of a tensile creep list by temperature: its creep
/// moduli's stresses (MPa) and the end strains of its isochronous curves
/// after 1, 10, 100, 1,000 and 10,000 h.
struct CreepTemperature {
  int celsius;
  std::vector<double> stresses, endStrains;
};

/// One creep strength of such a list: phase (one per total strain), the
/// strain (%), orientation (one per test temperature) and first hour.
struct CreepStrengthCurve {
  int phase;
  double pct;
  int orientation;
  double from;
};

/// Expects `uid`'s tensile creep by temperature to ISO 899-1, phase j at
/// the temperature `temps[j]`: creep moduli labelled by stress, the stress
/// as extra value, in ln t, positive and falling with time and stress;
/// isochronous curves after 1 to 10,000 h, labelled and noted by the
/// duration shown, the hours as extra value, from zero stress to their end
/// strain, falling with time at every strain; the creep strengths to total
/// strain `strengths` (and no other), each at every decade from its first
/// hour within 0.5 % of the stress at which the isochronous curve of its
/// temperature and duration reaches its strain.
inline void expectTensileCreepByTemperature(const Run& run, long uid, const std::vector<CreepTemperature>& temps,
                                            const std::vector<CreepStrengthCurve>& strengths);

/// The same, the creep strengths' phase labels ending in `strainLabel`
/// (total or plastic strain) and agreeing with the isochronous curves
/// within `tolerance` (relative).
inline void expectTensileCreepByTemperature(const Run& run, long uid, const std::vector<CreepTemperature>& temps,
                                            const std::vector<CreepStrengthCurve>& strengths,
                                            const std::string& strainLabel, double tolerance) {
  SCOPED_TRACE(uid);
  const int CM = P::CREEP_MODULUS_PLASTICS, IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;
  const Duration durations[] = {{"1", 1}, {"10", 10}, {"100", 100}, {"1,000", 1000}, {"10,000", 10000}};
  const std::string total = str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL);
  for (std::size_t j = 0; j < temps.size(); ++j) {
    const int q = (int)j;
    const std::string test = "tested at $$" + std::to_string(temps[j].celsius) + "C$$";
    const double refT = TempConversion::convertCtoK(temps[j].celsius);
    SCOPED_TRACE(test);
    EXPECT_EQ(test, run.phaseLabel(uid, CM, q));
    for (std::size_t o = 0; o < temps[j].stresses.size(); ++o) {
      const double stress = temps[j].stresses[o];
      SCOPED_TRACE(stress);
      const BlockOfData& d = run.at(uid, CM, q, (int)o);
      EXPECT_EQ(str(UserLabels::getCreepModulusLabel(stress,
                                                     ConstantsForPlasticsData::CREEP_MOD_ISO_899_1_ALWAYS_IN_TENSION)),
                run.orientationLabel(uid, CM, q, (int)o));
      EXPECT_EQ(stress, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(refT, d.getRefTemperatureK());
      EXPECT_EQ(7, d.getEquationType());
      EXPECT_EQ(1.0, d.getTemperature(0));
      EXPECT_EQ(10000.0, d.getTemperature(d.getNumOfEqu()));
      for (double t : {1.0, 10.0, 100.0, 1000.0, 10000.0}) {
        EXPECT_GT(run.value(uid, CM, q, (int)o, t), 0.0) << t;
        if (t > 1) {
          EXPECT_LT(run.value(uid, CM, q, (int)o, t), run.value(uid, CM, q, (int)o, t / 10)) << t;
        }
        if (o > 0) {
          EXPECT_LT(run.value(uid, CM, q, (int)o, t), run.value(uid, CM, q, (int)o - 1, t)) << t;
        }
      }
    }
    EXPECT_EQ(nullptr, run.find(uid, CM, q, (int)temps[j].stresses.size()));
    EXPECT_EQ(test + ", " + total, run.phaseLabel(uid, IC, q));
    for (std::size_t o = 0; o < temps[j].endStrains.size(); ++o) {
      SCOPED_TRACE(durations[o].shown);
      const BlockOfData& d = run.at(uid, IC, q, (int)o);
      EXPECT_EQ(durations[o].shown + " h", run.orientationLabel(uid, IC, q, (int)o));
      EXPECT_NE(std::string::npos, str(d.note).find("data for " + durations[o].shown + " h, "));
      EXPECT_EQ(durations[o].hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(refT, d.getRefTemperatureK());
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_EQ(temps[j].endStrains[o], d.getTemperature(d.getNumOfEqu()));
      EXPECT_NEAR(0.0, run.value(uid, IC, q, (int)o, 0.0), 1e-12);
      if (o > 0) {
        const double end = std::min(d.getTemperature(1), run.at(uid, IC, q, (int)o - 1).getTemperature(1));
        for (int k = 1; k <= 10; ++k) {
          EXPECT_LT(run.value(uid, IC, q, (int)o, end * k / 10), run.value(uid, IC, q, (int)o - 1, end * k / 10)) << k;
        }
      }
    }
    EXPECT_EQ(nullptr, run.find(uid, IC, q, (int)temps[j].endStrains.size()));
  }
  int stored = 0;
  for (int q = 0; q < 4; ++q) {
    for (int k = 0; k < (int)temps.size(); ++k) {
      stored += run.find(uid, CS, q, k) != nullptr;
    }
  }
  EXPECT_EQ((int)strengths.size(), stored);
  for (const CreepStrengthCurve& c : strengths) {
    const int T = temps[(std::size_t)c.orientation].celsius;
    SCOPED_TRACE(testing::Message() << c.pct << " % at " << T << " C");
    const BlockOfData& d = run.at(uid, CS, c.phase, c.orientation);
    const std::string label = run.phaseLabel(uid, CS, c.phase);
    EXPECT_EQ(strainLabel, label.substr(label.size() - std::min(label.size(), strainLabel.size())));
    EXPECT_EQ(c.pct, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(T), d.getRefTemperatureK());
    EXPECT_EQ("tested at $$" + std::to_string(T) + "C$$", run.orientationLabel(uid, CS, c.phase, c.orientation));
    EXPECT_EQ(7, d.getEquationType());
    EXPECT_EQ(c.from, d.getTemperature(0));
    EXPECT_EQ(10000.0, d.getTemperature(1));
    for (int o = 0; o < 5; ++o) {
      const double hours = durations[o].hours, strain = c.pct / 100;
      const BlockOfData& iso = run.at(uid, IC, c.orientation, o);
      // The first hour is the first duration whose curve reaches the strain.
      EXPECT_EQ(hours >= c.from, iso.getTemperature(iso.getNumOfEqu()) >= strain) << hours;
      if (hours < c.from) continue;
      const double want = run.value(uid, IC, c.orientation, o, strain);
      EXPECT_NEAR(want, run.value(uid, CS, c.phase, c.orientation, hours), tolerance * want) << hours;
    }
  }
}

inline void expectTensileCreepByTemperature(const Run& run, long uid, const std::vector<CreepTemperature>& temps,
                                            const std::vector<CreepStrengthCurve>& strengths) {
  expectTensileCreepByTemperature(run, uid, temps, strengths,
                                  str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL), 0.005);
}

/// Expects `uid`'s stress-strain curve to ISO 527 at 5 mm/min (phase 0) at
/// `celsius` in orientation `o`, converted at load and tested to break at
/// the strain rate of 5 mm/min: from zero stress, its segments meeting,
/// ending within 10 % of `strength(o, K)` at its test temperature.
inline void expectStressStrainCurveAt(const Run& run, long uid, int o, int celsius,
                                      const std::function<double(int, double)>& strength) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const BlockOfData& d = run.at(uid, SS, 0, o);
  EXPECT_EQ("tested at $$" + std::to_string(celsius) + "C$$, " + str(ConstantsForPlasticsData::TESTED_TO_BREAK),
            run.orientationLabel(uid, SS, 0, o));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run.phaseLabel(uid, SS, 0));
  EXPECT_EQ(TempConversion::convertCtoK(celsius), d.getRefTemperatureK());
  EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
            d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NEAR(0.0, run.value(uid, SS, 0, o, 0.0), 1e-12);
  for (int k = 1; k < d.getNumOfEqu(); ++k) {
    const double x = d.getTemperature(k);
    EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(k - 1), x), DataTest::polynomialValue(d.getEquation(k), x),
                1e-4);
  }
  const double want = strength(o, d.getRefTemperatureK());
  EXPECT_NEAR(want, run.value(uid, SS, 0, o, d.getTemperature(d.getNumOfEqu())), 0.1 * want);
}

/// Expects `uid`'s stress-strain curves, one orientation per test
/// temperature of `celsius`, each as expectStressStrainCurveAt; the stress
/// at 0.5 % and 1 % strain falling with the temperature, where `inReach`
/// only where both curves reach that strain and the same where the data
/// sheet gives two temperatures one text.
inline void expectStressStrainCurvesByTemperature(const Run& run, long uid, const std::vector<int>& celsius,
                                                  const std::function<double(int, double)>& strength, bool inReach) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  for (std::size_t i = 0; i < celsius.size(); ++i) {
    const int o = (int)i;
    SCOPED_TRACE(testing::Message() << uid << " at " << celsius[i] << " C");
    expectStressStrainCurveAt(run, uid, o, celsius[i], strength);
    const BlockOfData& d = run.at(uid, SS, 0, o);
    if (inReach) {
      EXPECT_EQ(0.0, d.getTemperature(0));
    }
    if (o == 0) continue;
    const BlockOfData& c = run.at(uid, SS, 0, o - 1);
    const bool same = c.getNumOfEqu() == 1 && d.getNumOfEqu() == 1 && str(c.getEquation(0)) == str(d.getEquation(0));
    for (double e : {0.005, 0.01}) {
      if (inReach && (e > d.getTemperature(d.getNumOfEqu()) || e > c.getTemperature(c.getNumOfEqu()))) continue;
      if (inReach && same) {
        EXPECT_EQ(run.value(uid, SS, 0, o - 1, e), run.value(uid, SS, 0, o, e)) << e;
      } else {
        EXPECT_LT(run.value(uid, SS, 0, o, e), run.value(uid, SS, 0, o - 1, e)) << e;
      }
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, SS, 0, (int)celsius.size())) << uid;
}

/// Expects `uid`'s stress-strain curves to ISO 527 at 5 mm/min (phase 0),
/// one orientation per test temperature of `celsius`, converted at load and
/// tested to break at the strain rate of 5 mm/min: from zero stress, their
/// segments meeting, each ending within 10 % of `strength(o, K)` at its
/// test temperature; the stress at 0.5 % and 1 % strain falling with the
/// temperature.
inline void expectStressStrainByTemperature(const Run& run, long uid, const std::vector<int>& celsius,
                                            const std::function<double(int, double)>& strength) {
  expectStressStrainCurvesByTemperature(run, uid, celsius, strength, false);
}

/// Expects `uid`'s stress-strain curves as expectStressStrainByTemperature
/// does, but for the order by temperature: the stress at 0.5 % and 1 %
/// strain falls with the temperature where both curves reach that strain,
/// and is the same where the data sheet gives two temperatures one text.
inline void expectStressStrainInReachByTemperature(const Run& run, long uid, const std::vector<int>& celsius,
                                                   const std::function<double(int, double)>& strength) {
  expectStressStrainCurvesByTemperature(run, uid, celsius, strength, true);
}

/// Expects `uid`'s expansion in two zones across the glass transition on
/// the breakpoints `breaks` (the knee between them): for the directions
/// and their weighted average (orientations 0 to 2), dL/L and the mean
/// coefficient meeting at the knee, dL/L zero at 293 K, the mean
/// coefficient `below[o]` under the knee and dL/L / (T - 293) above it
/// within `tolerance` (relative), no coefficient set; the average dL/L
/// (a0 + 2 a1) / 3; the density within 1e-4 g/cm3 of `rho` / (1 +
/// dL/L)3 along the average and within 1e-5 of `rho` at 293 K.
inline void expectKneeExpansion(const Run& run, long uid, const double (&breaks)[3], const double (&below)[3],
                                double tolerance, double rho) {
  SCOPED_TRACE(uid);
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    for (int p : {P::DL_L, P::MTE}) {
      const BlockOfData& d = run.at(uid, p, 0, o);
      ASSERT_EQ(2, d.getNumOfEqu());
      for (int k = 0; k < 3; ++k) EXPECT_EQ(breaks[k], d.getTemperature(k)) << p;
      const double tol = p == P::DL_L ? 1e-9 : tolerance * below[o];
      EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), breaks[1]),
                  DataTest::polynomialValue(d.getEquation(1), breaks[1]), tol)
          << p;
    }
    EXPECT_EQ(nullptr, run.find(uid, P::CTE, 0, o));
    EXPECT_NEAR(0.0, run.value(uid, P::DL_L, 0, o, 293), 1e-10);
    EXPECT_NEAR(below[o], run.value(uid, P::MTE, 0, o, (breaks[0] + breaks[1]) / 2), 1e-12);
    for (double t = breaks[1] + 9; t <= breaks[2]; t += 10) {
      const double quotient = run.value(uid, P::DL_L, 0, o, t) / (t - 293);
      EXPECT_NEAR(quotient, run.value(uid, P::MTE, 0, o, t), tolerance * quotient) << t;
    }
  }
  for (double t : {breaks[0], 293.0, breaks[1], (breaks[1] + breaks[2]) / 2, breaks[2]}) {
    const double w = run.value(uid, P::DL_L, 0, 2, t);
    EXPECT_NEAR((run.value(uid, P::DL_L, 0, 0, t) + 2 * run.value(uid, P::DL_L, 0, 1, t)) / 3, w, 1e-9) << t;
    EXPECT_NEAR(rho / std::pow(1 + w, 3), run.value(uid, P::DENSITY, 0, -1, t), 1e-4) << t;
  }
  EXPECT_NEAR(rho, run.value(uid, P::DENSITY, 0, -1, 293), 1e-5);
}

/// The family's handbook run: every landed class, records by unique ID.
inline const HandbookCheck::Family& handbookFamily() {
  return PolymerGradesTest::handbookFamilyOf("zDefinePolyphenyleneSulfideP");
}

/// Expects every curve of the records `uids` whose property has a trend to
/// run that way (see PolymerGradesTest::expectCurveTrends), but for the
/// exempted ones; returns the number of curves sampled.
inline int expectCurveTrendsOf(const std::vector<long>& uids, const std::vector<PolymerGradesTest::Trend>& trends,
                               const std::vector<PolymerGradesTest::TrendExemption>& exempted = {}) {
  const HandbookCheck::Family& family = handbookFamily();
  const FXArray<Material>& m = family.materials();
  int curves = 0;
  for (long i = 0; i < family.size(); ++i) {
    const Material& r = m[(FXint)i];
    if (std::find(uids.begin(), uids.end(), r.getUniqueID()) == uids.end()) continue;
    DataTest::forEachDataSet(r, [&](int p, int q, int o, const BlockOfData& d) {
      if (d.isSinglePointData()) return;
      for (const PolymerGradesTest::TrendExemption& x : exempted) {
        if (x.uid == r.getUniqueID() && x.property == p && x.phase == q && x.orientation == o) return;
      }
      for (const PolymerGradesTest::Trend& t : trends) {
        if (t.property == p) {
          HandbookCheck::Family::expectMonotone(r, p, q, o, d, t.falling, 1e-3, NAN, t.positive);
          ++curves;
        }
      }
    });
  }
  return curves;
}

/// What the family's handbook tests are written in; a class's handbook
/// test opens with `using namespace PolyphenyleneSulfideTest::Handbook;`.
namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;
constexpr int FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, EL = P::PERCENT_ELONGATION,
              SS = P::ENG_STRESS_ENG_STRAIN, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
              DF = P::DISSIPATION_FACTOR, CM = P::CREEP_MODULUS_PLASTICS, IC = P::ISOCHRONOUS_CREEP,
              SN = P::FATIGUE_S_N_CURVE, AV = P::APPARENT_VISCOSITY, CS = P::CREEP_STRENGTH;
inline const HandbookCheck::Family& grades() { return handbookFamily(); }
/// The trends of a grade with tensile creep data: densities, strengths,
/// creep moduli and creep strengths fall, staying positive; dL/L and the
/// melt's specific heat rise (or hold) with temperature, the stresses with
/// strain.
inline const std::vector<PolymerGradesTest::Trend>& creepGradeTrends() {
  static const std::vector<PolymerGradesTest::Trend> trends = {{RHO, true, true}, {UTS, true, true}, {DLL, false, false},
                                                               {CP, false, true}, {SS, false, false}, {CM, true, true},
                                                               {IC, false, false}, {CS, true, true}};
  return trends;
}
}  // namespace Handbook

}  // namespace PolyphenyleneSulfideTest
