// The PPE/PP blend family, zDefinePPE_PPsP00 onwards, for its tests: runs
// of its classes, the identity and set counts of its records, the handbook
// run of its grades and the checks of the layouts its NORYL PPX grades
// share (the data sheet's limited expansion by flow direction with the
// density along the weighted average, the resistivity pair and the
// dielectric lines).  Header only: the test folder builds its *Test.cpp
// files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesSabic.h"
#include "support/DataTestSupport.h"

namespace PPE_PPsTest {

using ElementTest::str;
using P = DefinePropNames;

/// The generic polymer types of the family: "PPE (Polyphenylene ether)"
/// and the two named "PPO (Polyphenylene oxide)".
constexpr int PPE_TYPE = 73, PPO_TYPE = 77, PPO_PS_TYPE = 78;

/// The family's class name of a part ("zDefinePPE_PPsP00" for 0).
inline std::string className(int part) { return DataTest::range("zDefinePPE_PPsP", part, part, 2)[0]; }

/// A run of the family's classes (see PolymerGradesTest::GradesRun).
using Run = PolymerGradesTest::GradesRun;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const Run& classRun(int part, int records) {
  return PolymerGradesTest::classRunOf("zDefinePPE_PPsP", part, records);
}

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// Expects the run's records to be the rows, in append order, every record
/// of a PPE blend family tagged "C" and of no molecular weight, a separator
/// named as a break and of no composition.
template <std::size_t N>
void expectBlendRecords(const Run& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectRecordRows(run, rows);
  for (std::size_t i = 0; i < N; ++i) {
    const Material& m = run.record((int)i);
    EXPECT_EQ("C", str(m.getElementFamily())) << i;
    EXPECT_EQ(0.0, m.getMolecularWeight()) << i;
    if (rows[i].uid == -1) {
      EXPECT_EQ(Material::BREAK_STRING, m.getFullName()) << i;
      EXPECT_EQ("", str(m.getComposition())) << i;
    }
  }
}

/// Expects the run's records to be the rows (see expectBlendRecords), every
/// one of a PPE or PPO type.
template <std::size_t N>
void expectRecords(const Run& run, const Record (&rows)[N]) {
  expectBlendRecords(run, rows);
  for (std::size_t i = 0; i < N; ++i) {
    const int type = (int)run.record((int)i).getGenericPolymerType();
    EXPECT_TRUE(type == PPE_TYPE || type == PPO_TYPE || type == PPO_PS_TYPE) << i << ": " << type;
  }
}

/// The family's handbook run: every landed class, records by unique ID.
inline const HandbookCheck::Family& handbookFamily() { return PolymerGradesTest::handbookFamilyOf("zDefinePPE_PPsP"); }

/// The NORYL PPX data sheet's citation.
inline std::string ppxSheet() { return str(ReferencesSabic::SABIC_NORYL_PPX_DATA_SHEET); }

/// A room temperature value of the data sheet at orientation 0: the
/// grade, property and phase, the phase and orientation labels, the note's
/// standard and speed, which of the two comes first and what follows them,
/// and the value.
struct SheetValue {
  long uid;
  int property, phase;
  std::string phaseLabel, orientationLabel, standard, speed;
  bool speedFirst;
  std::string tail;
  double value;
};

/// The cross-head speed label and note of a whole (int) or fractional
/// (double) speed.
inline std::string speedLabel(int v) { return str(UserLabels::getCrossHeadSpeedLabel(v)); }
inline std::string speedLabel(double v) { return str(UserLabels::getCrossHeadSpeedLabel(v)); }
inline std::string speedNote(int v) { return str(UserLabels::getCrossHeadSpeedNote(v)); }
inline std::string speedNote(double v) { return str(UserLabels::getCrossHeadSpeedNote(v)); }

/// The tails of an elongation at break and a strength tested to yield.
inline std::string atBreak() { return str(ConstantsForPlasticsData::AT_BREAK); }
inline std::string toYield() { return str(ConstantsForPlasticsData::TESTED_TO_YIELD); }

/// Expects each value of the table as a single value with its labels and
/// note, and no second orientation beside it.
template <std::size_t N>
void expectSheetValues(const Run& run, const SheetValue (&table)[N]) {
  for (const SheetValue& s : table) {
    SCOPED_TRACE(testing::Message() << s.uid << ", " << s.property << "|" << s.phase);
    const BlockOfData& d = run.at(s.uid, s.property, s.phase, 0);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(s.value, run.value(s.uid, s.property, s.phase, 0, 293.15));
    EXPECT_EQ(s.phaseLabel, run.phaseLabel(s.uid, s.property, s.phase));
    EXPECT_EQ(s.orientationLabel, run.orientationLabel(s.uid, s.property, s.phase, 0));
    EXPECT_EQ((s.speedFirst ? s.speed + ", " + s.standard : s.standard + ", " + s.speed) + s.tail, str(d.note));
    EXPECT_EQ(nullptr, run.find(s.uid, s.property, s.phase, 1));
  }
}

/// A grade's limited expansion data: its unique ID, the range (K), the
/// standard(s) its mean coefficients' notes end in, the parallel and
/// transverse mean coefficients (1/K) and the room temperature density.
struct Expansion {
  long uid;
  double lo, hi;
  const char* standards;
  double parallel, transverse, rho293;
};

/// Expects the grade's expansion block as the data sheet gives it: per
/// orientation (parallel, transverse, weighted average) dL/L and the mean
/// coefficient at 293 K, the coefficient at 0, every set citing the data
/// sheet on the one range; each mean coefficient and coefficient the
/// direction's constant, each dL/L that constant times (T - 293 K), the
/// weighted average (parallel + 2 transverse) / 3, and the phase-level
/// density rho293 / (1 + weighted dL/L)^3 within `densityTolerance`
/// g/cm3.  The weighted average's sets carry `averageNote` (by default
/// the limited data's weighted-average note), every set cites `ref`.
inline void expectExpansion(const Run& run, const Expansion& e, const std::string& ref = ppxSheet(),
                            const std::string& averageNote = "", double densityTolerance = 1e-5) {
  SCOPED_TRACE(e.uid);
  const std::string mte = str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  const std::string labels[] = {str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION),
                                str(ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION),
                                str(ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION)};
  const double a[] = {e.parallel, e.transverse, (e.parallel + 2 * e.transverse) / 3};
  const std::string average = averageNote.empty()
                                  ? "limited data, " + str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION)
                                  : averageNote;
  for (int o = 0; o < 3; ++o) {
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = run.at(e.uid, p, 0, o);
      SCOPED_TRACE(testing::Message() << p << "|" << o);
      EXPECT_EQ(1, d.getNumOfEqu());
      EXPECT_EQ(e.lo, d.getTemperature(0));
      EXPECT_EQ(e.hi, d.getTemperature(1));
      EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK());
      EXPECT_EQ(ref, str(d.getReference()));
      EXPECT_EQ(labels[o], run.orientationLabel(e.uid, p, 0, o));
      const std::string note = o == 2        ? average
                               : p == P::MTE ? "limited data, " + labels[o] + e.standards
                                             : "limited data, " + labels[o] + ", " + mte;
      EXPECT_EQ(note, str(d.note));
      for (double t : {e.lo, 293.0, e.hi}) {
        const double want = p == P::DL_L ? a[o] * (t - 293) : a[o];
        EXPECT_NEAR(want, run.value(e.uid, p, 0, o, t), 1e-9) << t;
      }
    }
    EXPECT_EQ(str(run.at(e.uid, P::MTE, 0, o).getEquation(0)), str(run.at(e.uid, P::CTE, 0, o).getEquation(0)));
  }
  EXPECT_EQ(nullptr, run.find(e.uid, P::DL_L, 0, 3));
  const BlockOfData& rho = run.at(e.uid, P::DENSITY, 0);
  EXPECT_EQ(e.lo, rho.getTemperature(0));
  EXPECT_EQ(e.hi, rho.getTemperature(1));
  EXPECT_EQ(0.0, rho.getRefTemperatureK());
  EXPECT_EQ(ref, str(rho.getReference()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L), str(rho.note));
  EXPECT_NEAR(e.rho293, run.value(e.uid, P::DENSITY, 0, -1, 293), densityTolerance);
  for (double t = e.lo; t <= e.hi; t += 5) {
    EXPECT_NEAR(e.rho293 / std::pow(1 + run.value(e.uid, P::DL_L, 0, 2, t), 3), run.value(e.uid, P::DENSITY, 0, -1, t),
                densityTolerance)
        << t;
  }
}

/// Expects the grade's surface resistivity (phase level, version 992, its
/// note the lower bound's of the volume resistivity to IEC 60093) and its
/// volume resistivity pair (phase 0 "IEC 60093", orientation 0 labelled
/// the bound, lower for the resistivity, upper for the conductivity) to
/// store `surface` and `volume`, the conductivity one text reading its
/// reciprocal.
inline void expectResistivities(const Run& run, long uid, double surface, double volume) {
  SCOPED_TRACE(uid);
  const BlockOfData& s = run.at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0);
  EXPECT_TRUE(s.isSinglePointData());
  EXPECT_EQ(surface, run.value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_EQ("992", str(s.getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY, "IEC(60093)IEC")),
            str(s.note));
  const BlockOfData &r = run.at(uid, P::ELECTRICAL_RESISTIVITY, 0, 0),
                    &c = run.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0);
  EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
  EXPECT_EQ(volume, run.value(uid, P::ELECTRICAL_RESISTIVITY, 0, 0, 293.15));
  EXPECT_NEAR(1 / volume, run.value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-9 / volume);
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ("IEC 60093", run.phaseLabel(uid, p, 0));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(p)), run.orientationLabel(uid, p, 0, 0));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                  p, ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(p, "IEC(60093)IEC"))),
              str(run.at(uid, p, 0, 0).note));
  }
}

/// Expects the grade's dielectric lines to IEC 60250 at 23 C, in ln f from
/// 50 Hz to 1 MHz, to give the permittivity `dk50`, `dk1M` and the
/// dissipation factor `df50`, `df1M` at their ends, with one note.
inline void expectDielectric(const Run& run, long uid, double dk50, double dk1M, double df50, double df1M) {
  SCOPED_TRACE(uid);
  const int props[] = {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR};
  const double want[2][2] = {{dk50, dk1M}, {df50, df1M}};
  for (int k = 0; k < 2; ++k) {
    const BlockOfData& d = run.at(uid, props[k], 0, 0);
    EXPECT_EQ((int)EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, (int)d.getEquationType()) << k;
    EXPECT_EQ(50.0, d.getTemperature(0));
    EXPECT_EQ(1e6, d.getTemperature(1));
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ("IEC 60250", run.phaseLabel(uid, props[k], 0));
    EXPECT_EQ("tested at $$23C$$", run.orientationLabel(uid, props[k], 0, 0));
    EXPECT_NEAR(want[k][0], run.value(uid, props[k], 0, 0, 50), 1e-6 * want[k][0]) << k;
    EXPECT_NEAR(want[k][1], run.value(uid, props[k], 0, 0, 1e6), 1e-6 * want[k][1]) << k;
  }
  EXPECT_EQ(str(run.at(uid, props[0], 0, 0).note), str(run.at(uid, props[1], 0, 0).note));
}

/// Expects every set of the grade but its surface resistivity to carry the
/// default version and to cite `ref`.
inline void expectVersionsAndReference(const Run& run, long uid, const std::string& ref) {
  SCOPED_TRACE(uid);
  int sets = 0;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
              str(d.getAddEditHistoryVersionStr()))
        << p << "|" << q << "|" << r;
    EXPECT_EQ(ref, str(d.getReference())) << p << "|" << q << "|" << r;
    ++sets;
  });
  EXPECT_GT(sets, 0);
}

/// What the family's handbook tests are written in; a class's handbook
/// test opens with `using namespace PPE_PPsTest::Handbook;`.
namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;
constexpr int FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, EL = P::PERCENT_ELONGATION,
              DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR,
              EM = P::HEMI_TOTAL_EMISSIVITY;
inline const HandbookCheck::Family& grades() { return handbookFamily(); }
}  // namespace Handbook

}  // namespace PPE_PPsTest
