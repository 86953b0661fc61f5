// The modified polyphenylene ether family, zDefineMPPEsP00 onwards, for its
// tests: runs of its classes, the identity and set counts of its records,
// the handbook run of its grades and the checks of the layouts its Iupiace
// grades share (the properties guide's values and versions, a resistivity
// stored alike as conductivity, the expansion by flow direction with the
// density along it).  Header only: the test folder builds its *Test.cpp
// files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/FunctionsForDataInput.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesMitsubishi.h"
#include "support/DataTestSupport.h"

namespace MPPEsTest {

using ElementTest::str;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// The generic polymer type "m-PPE (modified polyphenylene ether)" of the
/// Iupiace grades.
constexpr int MPPE_TYPE = 20;

/// The family's class name of a part ("zDefineMPPEsP00" for 0).
inline std::string className(int part) { return DataTest::range("zDefineMPPEsP", part, part, 2)[0]; }

/// A run of the family's classes (see PolymerGradesTest::GradesRun).
using Run = PolymerGradesTest::GradesRun;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const Run& classRun(int part, int records) {
  return PolymerGradesTest::classRunOf("zDefineMPPEsP", part, records);
}

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// Expects the run's records to be the rows, in append order; every record
/// is tagged "C", every material an m-PPE (named "m-PPE" among others) of
/// no melting point, glass transition or molecular weight, a separator
/// nothing else.
template <std::size_t N>
void expectRecords(const Run& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectPlainGradeRows(run, rows, MPPE_TYPE);
  for (std::size_t i = 0; i < N; ++i) {
    if (rows[i].uid == -1) continue;
    const std::string other = str(run.record((int)i).getOtherNames());
    EXPECT_NE(std::string::npos, other.find("m-PPE")) << other;
  }
}

/// The citation of the properties guide of the maker's resins.
inline std::string guideReference() {
  return str(
      ReferencesMitsubishi::MITSUBISHI_IUPILON_NOVAREX_XANTAR_RENY_NOVADURAN_IUPITAL_IUPIACE_LEMALLOY_PROP_GUIDE_PDF);
}

/// Expects every set of `uid` to carry the default version history but the
/// surface resistivity, which carries 992.
inline void expectGuideVersions(const Run& run, long uid) {
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? std::string("992")
                                                     : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
              str(d.getAddEditHistoryVersionStr()))
        << uid << ", " << p << "|" << q << "|" << r;
  });
}

/// Expects the phase-level resistivity and conductivity of `uid` to store
/// the one number `volume`, the conductivity reading its reciprocal, the
/// resistivity's note the builder's of its own property, one version.
inline void expectResistivityPair(const Run& run, long uid, double volume) {
  PolymerGradesTest::expectResistivityPairOf(run, uid, volume, -1);
  SCOPED_TRACE(uid);
  const BlockOfData &r = run.at(uid, P::ELECTRICAL_RESISTIVITY, 0), &c = run.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(r.isSinglePointData());
  EXPECT_TRUE(c.isSinglePointData());
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(P::ELECTRICAL_RESISTIVITY, r.note)),
            str(r.note));
  EXPECT_EQ(str(r.getAddEditHistoryVersionStr()), str(c.getAddEditHistoryVersionStr()));
  EXPECT_EQ(run.phaseLabel(uid, P::ELECTRICAL_RESISTIVITY, 0), run.phaseLabel(uid, P::ELECTRICAL_CONDUCTIVITY, 0));
}

/// The properties guide's room-temperature values of a grade: surface
/// resistivity (ohm), tensile modulus (GPa), yield strength (MPa), 0 for
/// either when not given, elongation at break (%, 0: a curve or not given), flexural strength
/// (MPa) and modulus (GPa).
struct GuideValues {
  long uid;
  double surface, e, ys, el, fs, fm;
};

/// Expects the guide's values of `v` as single values citing the guide:
/// the tensile ones labelled and noted by ISO 527, the flexural ones by
/// ISO 178, the elongation at break at orientation 0 of the tensile phase.
inline void expectGuideValues(const Run& run, const GuideValues& v) {
  SCOPED_TRACE(v.uid);
  const struct {
    int p, o;
    double want;
  } rows[] = {{P::SURFACE_ELECTRICAL_RESISTIVITY, -1, v.surface},
              {P::ELASTIC_MODULUS, -1, v.e},
              {P::YIELD_STRENGTH, -1, v.ys},
              {P::PERCENT_ELONGATION, 0, v.el},
              {P::FLEXURAL_STRENGTH, -1, v.fs},
              {P::FLEXURAL_MODULUS, -1, v.fm}};
  for (const auto& row : rows) {
    if (row.want == 0) continue;
    const BlockOfData& d = run.at(v.uid, row.p, 0, row.o);
    EXPECT_TRUE(d.isSinglePointData()) << row.p;
    EXPECT_EQ(row.want, valueAt(d, row.p, 293)) << row.p;
    EXPECT_EQ(guideReference(), str(d.getReference())) << row.p;
  }
  if (v.ys != 0) {
    EXPECT_EQ(0u, run.phaseLabel(v.uid, P::YIELD_STRENGTH, 0).find("ISO 527"));
  }
  EXPECT_EQ(run.phaseLabel(v.uid, P::FLEXURAL_STRENGTH, 0), run.phaseLabel(v.uid, P::FLEXURAL_MODULUS, 0));
  if (v.e != 0) {
    EXPECT_EQ(0u, run.phaseLabel(v.uid, P::ELASTIC_MODULUS, 0).find("ISO 527"));
  }
  EXPECT_EQ(0u, run.phaseLabel(v.uid, P::FLEXURAL_MODULUS, 0).find("ISO 178"));
  if (v.el != 0) {
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run.orientationLabel(v.uid, P::PERCENT_ELONGATION, 0, 0));
  }
}

/// Expects the guide's expansion group of `uid`: in each direction
/// (parallel, transverse and their weighted average, a third of the one and
/// two thirds of the other to the printed digits) the mean coefficient
/// constant (reference 293 K), the coefficient its very text (reference 0),
/// dL/L the mean coefficient times (T - 293 K) (reference 293 K, noted as
/// calculated from the mean coefficient), all from 243 to 353.16 K citing
/// the guide; and the density rho293 / (1 + weighted dL/L)^3 within `tol`
/// g/cm3, rho293 at 293 K within 3e-8.
inline void expectGuideExpansion(const Run& run, long uid, double rho293, double tol) {
  SCOPED_TRACE(uid);
  const std::string fromMte = str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  const FXString labels[] = {ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION,
                             ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION,
                             ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION};
  double a[3];
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = run.at(uid, p, 0, o);
      EXPECT_EQ(1, d.getNumOfEqu()) << p;
      EXPECT_EQ(ReferencesMitsubishi::IUPIACE_PPE_MIN_T, d.getTemperature(0)) << p;
      EXPECT_EQ(ReferencesMitsubishi::IUPIACE_PPE_MAX_T, d.getTemperature(1)) << p;
      EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
      EXPECT_EQ(guideReference(), str(d.getReference())) << p;
      EXPECT_EQ(str(labels[o]), run.orientationLabel(uid, p, 0, o)) << p;
      EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, p, 0)) << p;
    }
    const std::string dllNote = str(run.at(uid, P::DL_L, 0, o).note);
    EXPECT_EQ(fromMte, dllNote.substr(dllNote.size() - std::min(dllNote.size(), fromMte.size())));
    EXPECT_EQ(str(run.at(uid, P::MTE, 0, o).getEquation(0)), str(run.at(uid, P::CTE, 0, o).getEquation(0)));
    a[o] = run.value(uid, P::MTE, 0, o, 293);
    EXPECT_NEAR(0.0, run.value(uid, P::DL_L, 0, o, 293), 1e-10);
    for (double t = 243; t <= 353.16; t += 10) {
      EXPECT_EQ(a[o], run.value(uid, P::MTE, 0, o, t)) << t;
      EXPECT_NEAR(a[o] * (t - 293), run.value(uid, P::DL_L, 0, o, t), 1e-10) << t;
    }
  }
  EXPECT_NEAR((a[0] + 2 * a[1]) / 3, a[2], 1e-13);
  const BlockOfData& rho = run.at(uid, P::DENSITY, 0);
  EXPECT_EQ(ReferencesMitsubishi::IUPIACE_PPE_MIN_T, rho.getTemperature(0));
  EXPECT_EQ(ReferencesMitsubishi::IUPIACE_PPE_MAX_T, rho.getTemperature(1));
  EXPECT_EQ(0.0, rho.getRefTemperatureK());
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L), str(rho.note));
  EXPECT_NEAR(rho293, run.value(uid, P::DENSITY, 0, -1, 293), 3e-8);
  for (double t = 243; t <= 353.16; t += 10) {
    EXPECT_NEAR(rho293 / std::pow(1 + run.value(uid, P::DL_L, 0, 2, t), 3), run.value(uid, P::DENSITY, 0, -1, t), tol)
        << t;
  }
}

/// Expects the Iupiace data sheet's flexural fatigue of `uid` (phase 0,
/// orientation 0): maximum stress in ln N (equation type 7) at 23 C, R = -1
/// with no e-N strain rate and a Kt of 1, over the cycles `breaks`, falling
/// and without a jump at an inner breakpoint; returns it.
inline const BlockOfData& expectSheetFatigue(const Run& run, long uid, const std::vector<double>& breaks) {
  SCOPED_TRACE(uid);
  const int SN = P::FATIGUE_S_N_CURVE;
  const BlockOfData& f = run.at(uid, SN, 0, 0);
  EXPECT_EQ(7, (int)f.getEquationType());
  EXPECT_EQ((int)breaks.size() - 1, f.getNumOfEqu());
  for (std::size_t k = 0; k < breaks.size() && (int)k <= f.getNumOfEqu(); ++k)
    EXPECT_EQ(breaks[k], f.getTemperature((int)k)) << k;
  EXPECT_EQ(TempConversion::convertCtoK(23), f.getRefTemperatureK());
  EXPECT_EQ(-1.0, f.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(ConstantsForCreepFatigueData::UNKNOWN_VALUE, f.getTrueStrainAtOnsetOfNecking_eNStrainRate());
  EXPECT_EQ(ConstantsForCreepFatigueData::SMOOTH_UNNOTCHED_FATIGUE_KT, f.getKtForFatigue());
  EXPECT_EQ(str(ReferencesMitsubishi::MITSUBISHI_IUPIACE_DATASHEET), str(f.getReference()));
  for (std::size_t k = 1; k + 1 < breaks.size(); ++k)
    EXPECT_NEAR(run.value(uid, SN, 0, 0, breaks[k] - 1), run.value(uid, SN, 0, 0, breaks[k] + 1), 0.01) << k;
  EXPECT_GT(run.value(uid, SN, 0, 0, breaks.front()), run.value(uid, SN, 0, 0, breaks.back()));
  return f;
}

/// The data sheet's bending creep of a grade at one test temperature
/// (phase `phase`, `celsius` C) after 10, 30, 100, 300 and 1000 h
/// (orientations 0 to 4): the end strain of each curve and the strain up to
/// which its note says it is interpolated.
struct BendingCreepPhase {
  int phase;
  double celsius, ends[5], bounds[5];
};

/// Expects the bending creep of `uid` in total strain: each curve from zero
/// stress at zero strain to its end strain, the hours its extra value and
/// its label's number (1,000 with a comma), the note the builder's of its
/// strain bound and hours, at its test temperature citing the data sheet;
/// a longer time gives a lower stress at the same strain.
inline void expectBendingCreep(const Run& run, long uid, const std::vector<BendingCreepPhase>& phases) {
  const int IC = P::ISOCHRONOUS_CREEP;
  const double HOURS[] = {10, 30, 100, 300, 1000};
  for (const BendingCreepPhase& ph : phases) {
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << uid << ", " << ph.phase << "|" << o);
      const BlockOfData& d = run.at(uid, IC, ph.phase, o);
      const std::string shown = HOURS[o] == 1000 ? str(FunctionsForDataInput::getValueAsStringWithCommas(1000))
                                                 : std::to_string((int)HOURS[o]);
      EXPECT_EQ(shown + " h", run.orientationLabel(uid, IC, ph.phase, o));
      EXPECT_EQ(
          "bending creep, " + str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(ph.bounds[o], shown.c_str())),
          str(d.note));
      EXPECT_EQ(HOURS[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(TempConversion::convertCtoK(ph.celsius), d.getRefTemperatureK());
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_EQ(ph.ends[o], d.getTemperature(1));
      EXPECT_EQ(str(ReferencesMitsubishi::MITSUBISHI_IUPIACE_DATASHEET), str(d.getReference()));
      EXPECT_EQ(0.0, run.value(uid, IC, ph.phase, o, 0));
      if (o > 0) {
        const double e = ph.ends[o - 1];
        EXPECT_LT(run.value(uid, IC, ph.phase, o, e), run.value(uid, IC, ph.phase, o - 1, e));
      }
    }
    EXPECT_EQ(nullptr, run.find(uid, IC, ph.phase, 5));
  }
}

/// A creep-strength curve of the data sheet: its total-strain level (phase,
/// extra value in %), its test (orientation, temperature in C) and its
/// first hour; every curve ends at 1000 h.
struct CreepStrengthCurve {
  int phase, o;
  double pct, celsius, start;
};

/// A Larson-Miller master curve (orientation 2) of a strain level (phase):
/// the constant, the fitted temperatures (K) and the spread (%), and the
/// parameter range.
struct MasterCurve {
  int phase;
  double c;
  int minT, maxT, spread;
  double lo, hi;
};

/// Expects the creep strength of `uid`: each curve in ln t (equation type
/// 7) at its temperature from its first hour to 1000 h, falling, citing the
/// data sheet under one note; each master curve an LMP fit of reference
/// temperature 0 citing the creep-strength data under the same note, and
/// giving the curves of its level at their temperature within its spread where
/// their Larson-Miller parameter lies in its range.
inline void expectCreepStrength(const Run& run, long uid, const std::vector<CreepStrengthCurve>& curves,
                                const std::vector<MasterCurve>& masters) {
  const int CS = P::CREEP_STRENGTH;
  const std::string note = str(run.at(uid, CS, 0, 0).note);
  for (const CreepStrengthCurve& c : curves) {
    SCOPED_TRACE(testing::Message() << uid << ", " << c.phase << "|" << c.o);
    const BlockOfData& d = run.at(uid, CS, c.phase, c.o);
    EXPECT_EQ(7, (int)d.getEquationType());
    EXPECT_EQ(c.pct, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(c.celsius), d.getRefTemperatureK());
    EXPECT_EQ(c.start, d.getTemperature(0));
    EXPECT_EQ(1000.0, d.getTemperature(1));
    EXPECT_EQ(str(ReferencesMitsubishi::MITSUBISHI_IUPIACE_DATASHEET), str(d.getReference()));
    EXPECT_EQ(note, str(d.note));
    EXPECT_GT(run.value(uid, CS, c.phase, c.o, c.start), run.value(uid, CS, c.phase, c.o, 1000));
  }
  for (const MasterCurve& m : masters) {
    SCOPED_TRACE(testing::Message() << uid << ", master " << m.phase);
    const BlockOfData& d = run.at(uid, CS, m.phase, 2);
    EXPECT_EQ(6, (int)d.getEquationType());
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    EXPECT_EQ(m.c, d.getLMP_Constant());
    EXPECT_EQ(m.minT, d.getLMP_MinT());
    EXPECT_EQ(m.maxT, d.getLMP_MaxT());
    EXPECT_EQ(m.spread, d.getLMP_info().percentSpread);
    EXPECT_EQ(m.lo, d.getTemperature(0));
    EXPECT_EQ(m.hi, d.getTemperature(1));
    EXPECT_EQ(str(ConstantsForCreepFatigueData::LARSON_MILLER_CREEP_STRENGTH_REFERENCE), str(d.getReference()));
    EXPECT_EQ(note, str(d.note));
    int compared = 0;
    for (const CreepStrengthCurve& c : curves) {
      if (c.phase != m.phase) continue;
      EXPECT_EQ(c.pct, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      const double T = TempConversion::convertCtoK(c.celsius);
      for (double t : {c.start, 100.0, 1000.0}) {
        const double lmp = T * (m.c + std::log10(t)) / 1000;
        if (t < c.start || lmp < m.lo - 1e-3 || lmp > m.hi + 1e-3) continue;
        EXPECT_NEAR(1.0, run.value(uid, CS, c.phase, c.o, t) / run.value(uid, CS, m.phase, 2, lmp), m.spread / 100.0)
            << c.o << " at " << t;
        ++compared;
      }
    }
    EXPECT_GT(compared, 0);
  }
}

/// A dielectric line of the properties guide: the grade, the property
/// (permittivity or dissipation factor), its equation type (7 in ln f, 3
/// ln-ln) and its values at 100 Hz and 1 MHz.
struct DielectricLine {
  long uid;
  int p, fit;
  double at100, at1M;
};

/// Expects each line to IEC 60250 at 23 C over 100 Hz to 1 MHz (phase 0,
/// orientation 0), citing the guide, through its two values within 2e-6
/// relative, all under the first line's note and labels.
inline void expectGuideDielectric(const Run& run, const std::vector<DielectricLine>& lines) {
  ASSERT_FALSE(lines.empty());
  const DielectricLine& first = lines.front();
  for (const DielectricLine& l : lines) {
    SCOPED_TRACE(testing::Message() << l.uid << ", " << l.p);
    const BlockOfData& d = run.at(l.uid, l.p, 0, 0);
    EXPECT_EQ(l.fit, (int)d.getEquationType());
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(100.0, d.getTemperature(0));
    EXPECT_EQ(1e6, d.getTemperature(1));
    EXPECT_EQ(guideReference(), str(d.getReference()));
    EXPECT_NEAR(l.at100, run.value(l.uid, l.p, 0, 0, 100), 2e-6 * l.at100);
    EXPECT_NEAR(l.at1M, run.value(l.uid, l.p, 0, 0, 1e6), 2e-6 * l.at1M);
    EXPECT_EQ(str(run.at(first.uid, first.p, 0, 0).note), str(d.note));
    EXPECT_EQ(run.phaseLabel(first.uid, first.p, 0), run.phaseLabel(l.uid, l.p, 0));
    EXPECT_EQ(run.orientationLabel(first.uid, first.p, 0, 0), run.orientationLabel(l.uid, l.p, 0, 0));
  }
}

/// The family's handbook run: every landed class, records by unique ID.
inline const HandbookCheck::Family& handbookFamily() { return PolymerGradesTest::handbookFamilyOf("zDefineMPPEsP"); }

/// What the family's handbook tests are written in; a class's handbook
/// test opens with `using namespace MPPEsTest::Handbook;`.
namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;
constexpr int FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, EL = P::PERCENT_ELONGATION,
              DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR, IC = P::ISOCHRONOUS_CREEP,
              SN = P::FATIGUE_S_N_CURVE, CS = P::CREEP_STRENGTH;
inline const HandbookCheck::Family& grades() { return handbookFamily(); }
}  // namespace Handbook

}  // namespace MPPEsTest
