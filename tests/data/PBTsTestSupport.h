// The PBT family, zDefinePBTsP00 onwards, for its tests: runs of its
// classes, the identity and set counts of its records, the handbook run of
// its grades and the checks of the recipe every grade of a data sheet
// follows (the expansion by flow direction with its weighted average and
// the density from it, the volume resistivity stored alike as
// conductivity, the stress-strain curves at a cross-head speed, the
// dielectric lines at 23 C).  Checks that only one class's layout needs are
// named after it.  Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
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
#include "support/DataTestSupport.h"

namespace PBTsTest {

using ElementTest::str;
using P = DefinePropNames;

/// The generic polymer types of PBT: 42 to 44 are all named "PBT
/// (Polybutylene terephthalate)".
constexpr int PBT_TYPE = 42;

/// The generic polymer type of the family's PBT/ASA blends, which carry
/// the type of their blend partner, "ASA (Acrylonitrile styrene acrylate)".
constexpr int ASA_TYPE = 3;

/// Whether `type` is one of the family's PBT types, or the ASA type of its
/// PBT/ASA blends.
inline bool isFamilyType(int type) { return (type >= 42 && type <= 44) || type == ASA_TYPE; }

/// Names of the family's classes first to last ("zDefinePBTsP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefinePBTsP", first, last, 2);
}

/// Names of the family's registered classes, from part 0 up to the first
/// part that is not registered.
inline std::vector<std::string> landedClassNames() { return PolymerGradesTest::landedClassNames("zDefinePBTsP"); }

/// A run of the family's classes (see PolymerGradesTest::GradesRun).
using PBTs = PolymerGradesTest::GradesRun;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const PBTs& classRun(int part, int records) {
  return PolymerGradesTest::classRunOf<PBTs>("zDefinePBTsP", part, records);
}

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// Expects the run's records to be the rows, in append order: every record
/// tagged "C" and of no molecular weight, every material of a PBT type, every
/// separator a break of no composition, no other names and no data.
template <std::size_t N>
void expectRecords(const PBTs& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectRecordRows(run, rows);
  for (std::size_t i = 0; i < N; ++i) {
    const Material& m = run.record((int)i);
    SCOPED_TRACE(i);
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(0.0, m.getMolecularWeight());
    if (rows[i].uid == -1) {
      EXPECT_EQ(Material::BREAK_STRING, m.getFullName());
      EXPECT_EQ("", str(m.getComposition()));
      EXPECT_EQ("", str(m.getOtherNames()));
      EXPECT_EQ(0, (int)m.getGenericPolymerType());
      EXPECT_EQ(0, DataTest::countDataSets(m));
    } else {
      EXPECT_TRUE(isFamilyType((int)m.getGenericPolymerType())) << m.getGenericPolymerType();
    }
  }
}

/// The family's handbook run: every landed class, records by unique ID.
inline const HandbookCheck::Family& handbookFamily() { return PolymerGradesTest::handbookFamilyOf("zDefinePBTsP"); }

/// The handbook run of the family's class `part` alone, records by unique
/// ID: for the checks that count one class's curves.
inline const HandbookCheck::Family& classFamily(int part) {
  static std::map<int, std::unique_ptr<HandbookCheck::Family>> families;
  std::unique_ptr<HandbookCheck::Family>& f = families[part];
  if (!f) {
    f.reset(new HandbookCheck::Family(classNames(part, part), 1000, HandbookCheck::Family::BY_UNIQUE_ID,
                                      ElementTest::atomicWeights()));
  }
  return *f;
}

/// The handbook run of the registered classes of one line, parts `first`
/// to `last` up to the first one not registered yet, records by unique ID,
/// loaded once: a line's audits sample its own grades only.
inline const HandbookCheck::Family& lineFamilyOf(int first, int last) {
  static std::map<std::pair<int, int>, std::unique_ptr<HandbookCheck::Family>> families;
  std::unique_ptr<HandbookCheck::Family>& f = families[{first, last}];
  if (!f) {
    std::vector<std::string> names;
    for (int part = first; part <= last && DataTest::isRegistered(classNames(part, part)[0]); ++part) {
      names.push_back(classNames(part, part)[0]);
    }
    f.reset(new HandbookCheck::Family(names, 1000, HandbookCheck::Family::BY_UNIQUE_ID, ElementTest::atomicWeights()));
  }
  return *f;
}

/// Runs the trend check over every curve of class `part` (see
/// PolymerGradesTest::expectCurveTrends): the `falling` properties fall and
/// stay positive along their x axis, the `rising` ones rise; the number of
/// curves checked.
inline int expectClassCurveTrends(int part, const std::vector<int>& falling, const std::vector<int>& rising) {
  std::vector<PolymerGradesTest::Trend> trends;
  for (int p : falling) trends.push_back({p, true, true});
  for (int p : rising) trends.push_back({p, false, false});
  return PolymerGradesTest::expectCurveTrends(classFamily(part), trends);
}

/// What the family's handbook tests are written in: the handbook case, its
/// shorthand property names and those of the polymer properties, and the
/// family's handbook run; a class's handbook test opens with
/// `using namespace PBTsTest::Handbook;`.
namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;
constexpr int FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, EL = P::PERCENT_ELONGATION,
              SS = P::ENG_STRESS_ENG_STRAIN, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
              DF = P::DISSIPATION_FACTOR, SR = P::SURFACE_ELECTRICAL_RESISTIVITY, COND = P::ELECTRICAL_CONDUCTIVITY;
inline const HandbookCheck::Family& grades() { return handbookFamily(); }
}  // namespace Handbook

/// The labels of the three expansion directions, orientations 0 to 2.
inline std::string directionLabel(int o) {
  return str(o == 0   ? ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION
             : o == 1 ? ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION
                      : ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION);
}

/// Expects the data sheet's expansion of `uid` in direction `o` to be one
/// mean coefficient `a` from `lo` to `hi` K: MTE (reference 293 K) and, when
/// `withCte`, CTE (reference 0) one text, the constant `a`; dL/L
/// (reference 293 K) a (T - 293); all labelled by the direction and, but
/// for the weighted average, noted as limited data of it.
inline void expectConstantDirection(const PBTs& run, long uid, int o, double lo, double hi, double a, bool withCte) {
  SCOPED_TRACE(testing::Message() << uid << " direction " << o);
  const BlockOfData &mte = run.at(uid, P::MTE, 0, o), &dll = run.at(uid, P::DL_L, 0, o);
  EXPECT_EQ(293.0, mte.getRefTemperatureK());
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  for (const BlockOfData* d : {&mte, &dll}) {
    EXPECT_EQ(1, d->getNumOfEqu());
    EXPECT_EQ(lo, d->getTemperature(0));
    EXPECT_EQ(hi, d->getTemperature(1));
  }
  for (int p : {P::MTE, P::DL_L}) EXPECT_EQ(directionLabel(o), run.orientationLabel(uid, p, 0, o)) << p;
  EXPECT_NEAR(a, run.value(uid, P::MTE, 0, o, (lo + hi) / 2), 1e-12);
  EXPECT_NEAR(0.0, run.value(uid, P::DL_L, 0, o, 293), 1e-8);
  EXPECT_NEAR(a * (hi - 293), run.value(uid, P::DL_L, 0, o, hi), 1e-8);
  const BlockOfData* cte = run.find(uid, P::CTE, 0, o);
  EXPECT_EQ(withCte, cte != nullptr);
  if (cte) {
    EXPECT_EQ(0.0, cte->getRefTemperatureK());
    EXPECT_EQ(str(mte.getEquation(0)), str(cte->getEquation(0)));
    EXPECT_EQ(str(dll.note), str(cte->note));
  }
  if (o < 2) {
    EXPECT_EQ("limited data, " + directionLabel(o) + ", ISO(11359-2)ISO", str(mte.note));
    EXPECT_EQ(0u, str(dll.note).find("limited data, " + directionLabel(o) + ", " +
                                     str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE())));
  } else {
    for (const BlockOfData* d : {&mte, &dll})
      EXPECT_EQ(str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION), str(d->note));
  }
}

/// Expects the weighted-average direction (2) of `uid` to be (parallel +
/// 2 transverse) / 3 of the mean coefficients at each temperature given.
inline void expectWeightedAverage(const PBTs& run, long uid, const std::vector<double>& temperatures) {
  SCOPED_TRACE(uid);
  for (double T : temperatures) {
    const double par = run.value(uid, P::MTE, 0, 0, T), tra = run.value(uid, P::MTE, 0, 1, T);
    EXPECT_NEAR((par + 2 * tra) / 3, run.value(uid, P::MTE, 0, 2, T), 1e-9) << T;
  }
}

/// Expects the phase-level density of `uid` to be `rho293` at 293 K and,
/// at the ends of its range, rho293 / (1 + dL/L)^3 of the direction `o` it
/// is computed from (the weighted average, 2, or the only
/// direction a grade has), spanning that direction's range.
inline void expectDensityFromExpansion(const PBTs& run, long uid, double rho293, int o) {
  SCOPED_TRACE(uid);
  const BlockOfData& rho = run.at(uid, P::DENSITY, 0);
  const BlockOfData& dll = run.at(uid, P::DL_L, 0, o);
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, P::DENSITY, 0));
  EXPECT_EQ(0.0, rho.getRefTemperatureK());
  const double lo = rho.getTemperature(0), hi = rho.getTemperature(rho.getNumOfEqu());
  EXPECT_EQ(dll.getTemperature(0), lo);
  EXPECT_EQ(dll.getTemperature(dll.getNumOfEqu()), hi);
  EXPECT_NEAR(rho293, run.value(uid, P::DENSITY, 0, -1, 293), 1e-4);
  for (double T : {lo, hi}) {
    const double e = run.value(uid, P::DL_L, 0, o, T);
    EXPECT_NEAR(rho293 / std::pow(1 + e, 3), run.value(uid, P::DENSITY, 0, -1, T), 1e-3 * rho293) << T;
  }
  EXPECT_EQ(str(o == 2 ? ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L
                       : ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L),
            str(rho.note));
}

/// Expects the resistivity and conductivity of `uid` (phase 0, at
/// `orientation`, -1 at phase level) to store the one number `volume`, the
/// conductivity reading its reciprocal, with one reference and one phase
/// and orientation label; their notes may pair minimum and maximum values
/// either way, each marked by the note builders (see the class's test).
inline void expectResistivityValuePair(const PBTs& run, long uid, double volume, int orientation) {
  SCOPED_TRACE(uid);
  const int RES = P::ELECTRICAL_RESISTIVITY, COND = P::ELECTRICAL_CONDUCTIVITY;
  const BlockOfData &r = run.at(uid, RES, 0, orientation), &c = run.at(uid, COND, 0, orientation);
  EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
  EXPECT_NEAR(volume, run.value(uid, RES, 0, orientation, 293.15), 1e-6 * volume);
  EXPECT_NEAR(1 / volume, run.value(uid, COND, 0, orientation, 293.15), 1e-6 / volume);
  EXPECT_EQ(str(r.getReference()), str(c.getReference()));
  EXPECT_EQ(run.phaseLabel(uid, RES, 0), run.phaseLabel(uid, COND, 0));
  if (orientation >= 0) {
    EXPECT_EQ(run.orientationLabel(uid, RES, 0, orientation), run.orientationLabel(uid, COND, 0, orientation));
  }
  const std::string tail = ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
                    note = str(c.note);
  EXPECT_EQ(note.size() - tail.size(), note.rfind(tail));
}

/// Expects a data sheet's expansion of `uid` over the ISO 10350 range: the
/// mean coefficients `par` parallel and `tra` transverse to the flow and
/// their weighted average, each with its CTE, and the density from the
/// weighted average, `rho293` at 293 K.
inline void expectDataSheetExpansion(const PBTs& run, long uid, double par, double tra, double rho293) {
  const double lo = ConstantsForPlasticsData::ISO_10350_MIN_T, hi = ConstantsForPlasticsData::ISO_10350_MAX_T;
  expectConstantDirection(run, uid, 0, lo, hi, par, true);
  expectConstantDirection(run, uid, 1, lo, hi, tra, true);
  expectConstantDirection(run, uid, 2, lo, hi, (par + 2 * tra) / 3, true);
  expectWeightedAverage(run, uid, {300, 320});
  expectDensityFromExpansion(run, uid, rho293, 2);
}

/// Expects the melt constants of `uid` at phase 1 "liquid": density,
/// thermal conductivity, specific heat and diffusivity each one constant
/// from the grade's melting point to 10 K above it, reference temperature
/// 0, average values for melts, the diffusivity k / (rho cp) of the other
/// three (cp in cal/g-K, 4.184 J/cal) to 0.1 %.
inline void expectMeltConstants(const PBTs& run, long uid) {
  SCOPED_TRACE(uid);
  const double tm = run.byId(uid).getTmp();
  const std::string average = str(ConstantsForPlasticsData::AVERAGE_VALUE_FOR_MELTS);
  for (int p : {P::DENSITY, P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = run.at(uid, p, 1);
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run.phaseLabel(uid, p, 1));
    ASSERT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(tm, d.getTemperature(0));
    EXPECT_NEAR(tm + 10, d.getTemperature(1), 1e-9);
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    EXPECT_NEAR(run.value(uid, p, 1, -1, tm), run.value(uid, p, 1, -1, tm + 10), 1e-15);
    const std::string note = str(d.note);
    EXPECT_EQ(note.size() - average.size(), note.rfind(average));
  }
  const double k = run.value(uid, P::THERMAL_CONDUCTIVITY, 1, -1, tm), rho = run.value(uid, P::DENSITY, 1, -1, tm),
               cp = run.value(uid, P::SPECIFIC_HEAT, 1, -1, tm);
  EXPECT_NEAR(k / (rho * cp * 4.184), run.value(uid, P::THERMAL_DIFFUSIVITY, 1, -1, tm), 1e-3 * k / (rho * cp * 4.184));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY) + ", " + average,
            str(run.at(uid, P::THERMAL_DIFFUSIVITY, 1).note));
}

/// Expects the stress-strain curves of `uid` at `speed` mm/min (strain rate
/// `rate`), orientation i tested at celsius[i] C: labelled by the speed and
/// the test temperature, the test temperature their reference, from the
/// origin, rising from zero strain and positive to their end.
template <std::size_t N>
void expectStressStrainAtSpeed(const PBTs& run, long uid, int speed, double rate, const double (&celsius)[N]) {
  SCOPED_TRACE(uid);
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(speed)), run.phaseLabel(uid, SS, 0));
  EXPECT_EQ(nullptr, run.find(uid, SS, 0, (int)N));
  for (std::size_t o = 0; o < N; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run.at(uid, SS, 0, (int)o);
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ(rate, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    const std::string label = run.orientationLabel(uid, SS, 0, (int)o);
    EXPECT_EQ(0u, label.find("tested at $$" + std::to_string((int)celsius[o]) + "C$$, ")) << label;
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_NEAR(0.0, run.value(uid, SS, 0, (int)o, 0), 1e-9);
    const double end = d.getTemperature(d.getNumOfEqu());
    EXPECT_GT(run.value(uid, SS, 0, (int)o, end / 20), 0.0);
    EXPECT_GT(run.value(uid, SS, 0, (int)o, end), 0.0);
  }
}

/// Expects the dielectric lines of `uid` at 23 C to IEC 60250, 100 Hz to
/// 1 MHz: permittivity `dk100` and `dk1M`, dissipation factor `df100` and
/// `df1M` at the two frequencies (1 % apart at most).
inline void expectDielectricAt23C(const PBTs& run, long uid, double dk100, double dk1M, double df100, double df1M) {
  SCOPED_TRACE(uid);
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  for (int p : {DK, DF}) {
    const BlockOfData& d = run.at(uid, p, 0, 0);
    EXPECT_EQ("IEC 60250", run.phaseLabel(uid, p, 0));
    EXPECT_EQ("tested at $$23C$$", run.orientationLabel(uid, p, 0, 0));
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(100.0, d.getTemperature(0));
    EXPECT_EQ(1e6, d.getTemperature(1));
    EXPECT_EQ(0u, str(d.note).find(str(UserLabels::limitedData("100 Hz and 1 MHz"))));
  }
  EXPECT_NEAR(dk100, run.value(uid, DK, 0, 0, 100), 0.01 * dk100);
  EXPECT_NEAR(dk1M, run.value(uid, DK, 0, 0, 1e6), 0.01 * dk1M);
  EXPECT_NEAR(df100, run.value(uid, DF, 0, 0, 100), 0.01 * df100);
  EXPECT_NEAR(df1M, run.value(uid, DF, 0, 0, 1e6), 0.01 * df1M);
}

}  // namespace PBTsTest
