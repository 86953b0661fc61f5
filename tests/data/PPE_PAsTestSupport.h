// The PPE/polyamide blend family, zDefinePPE_PAsP00 onwards, for its tests:
// runs of its classes, the identity and set counts of its records, the
// handbook run of its grades and the checks of the layouts its grades
// share (the properties guide's values dry and at 50 % RH, a constant
// expansion coefficient with its dL/L and the density along it, curves of
// two segments that meet).  Header only: the test folder builds its
// *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/DataChecker.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesSabic.h"
#include "support/DataTestSupport.h"

namespace PPE_PAsTest {

using ElementTest::str;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// The generic polymer types of the blends, all three named "m-PPE
/// (modified polyphenylene ether)": the NORYL GTX grades, the PPE/PA6 and
/// the PPE/PA66 grades.
constexpr int NORYL_PA_TYPE = 21, PA6_TYPE = 22, PA66_TYPE = 23;

/// The family's class name of a part ("zDefinePPE_PAsP00" for 0).
inline std::string className(int part) { return DataTest::range("zDefinePPE_PAsP", part, part, 2)[0]; }

/// A run of the family's classes (see PolymerGradesTest::GradesRun).
using PPE_PAs = PolymerGradesTest::GradesRun;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const PPE_PAs& classRun(int part, int records) {
  return PolymerGradesTest::classRunOf("zDefinePPE_PAsP", part, records);
}

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// Expects the run's records to be the rows, in append order, every record
/// tagged "C" and of no molecular weight, melting point or glass
/// transition, every material of the generic polymer type `types[i]`, every
/// separator of none, named as a break and of no composition.
template <std::size_t N>
void expectRecords(const PPE_PAs& run, const Record (&rows)[N], const int (&types)[N]) {
  PolymerGradesTest::expectRecordRows(run, rows);
  for (std::size_t i = 0; i < N; ++i) {
    const Material& m = run.record((int)i);
    SCOPED_TRACE(testing::Message() << "record " << i);
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(rows[i].uid == -1 ? 0 : types[i], (int)m.getGenericPolymerType());
    EXPECT_EQ(0.0, m.getMolecularWeight());
    if (rows[i].uid == -1) {
      EXPECT_EQ(Material::BREAK_STRING, m.getFullName());
      EXPECT_EQ("", str(m.getComposition()));
    }
  }
}

/// The family's handbook run: every landed class, records by unique ID.
inline const HandbookCheck::Family& handbookFamily() { return PolymerGradesTest::handbookFamilyOf("zDefinePPE_PAsP"); }

/// A value of the properties guide, dry (orientation 0) or after
/// conditioning at 50 % RH (orientation 1): the record, the property, the
/// orientation and the value.
struct GuideValue {
  long uid;
  int property, orientation;
  double value;
};

/// Expects a value of the properties guide: a single value on phase 0
/// named after its standard (ISO 178 for the flexural values, ISO 527 for
/// the others), in the orientation labelled "dry" or "50% RH" (the
/// elongation's "at break" added), its note naming the condition and the
/// standard's markup (the elongation's "at break" again), citing `ref`.
inline void expectGuideValue(const PPE_PAs& run, const GuideValue& v, const std::string& ref) {
  SCOPED_TRACE(testing::Message() << v.uid << ", " << v.property << "|0|" << v.orientation);
  const bool flexural = v.property == P::FLEXURAL_MODULUS || v.property == P::FLEXURAL_STRENGTH;
  const bool elongation = v.property == P::PERCENT_ELONGATION;
  const std::string atBreak = elongation ? ", " + str(ConstantsForPlasticsData::AT_BREAK) : "";
  const BlockOfData& d = run.at(v.uid, v.property, 0, v.orientation);
  EXPECT_TRUE(d.isSinglePointData());
  EXPECT_EQ(v.value, valueAt(d, v.property, 293));
  EXPECT_EQ(flexural ? "ISO 178" : "ISO 527", run.phaseLabel(v.uid, v.property, 0));
  EXPECT_EQ((v.orientation == 0 ? "dry" : "50% RH") + atBreak,
            run.orientationLabel(v.uid, v.property, 0, v.orientation));
  EXPECT_EQ((v.orientation == 0 ? "dry, " : "50% relative humidity, ") +
                std::string(flexural ? "ISO(178)ISO" : "ISO(527)ISO") + atBreak,
            str(d.note));
  EXPECT_EQ(ref, str(d.getReference()));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()));
}

/// Expects the expansion of `uid` in orientation `o` of phase 0 from `lo`
/// to `hi` K to be the one coefficient `alpha`: the mean coefficient
/// (reference 293 K) and the coefficient (no reference) constant, the dL/L
/// (reference 293 K) alpha (T - 293 K), every set citing one reference and
/// the dL/L's note ending in the words that it is calculated from the mean
/// coefficient.  In the guide's layout the coefficient carries the mean
/// coefficient's note and the dL/L that note with those words; in a
/// datasheet's (`sheet`) the coefficient carries the dL/L's note.
inline void expectConstantExpansion(const PPE_PAs& run, long uid, int o, double alpha, double lo, double hi,
                                    bool sheet = false) {
  SCOPED_TRACE(testing::Message() << uid << ", orientation " << o);
  const BlockOfData &mte = run.at(uid, P::MTE, 0, o), &cte = run.at(uid, P::CTE, 0, o),
                    &dll = run.at(uid, P::DL_L, 0, o);
  EXPECT_EQ(293.0, mte.getRefTemperatureK());
  EXPECT_EQ(0.0, cte.getRefTemperatureK());
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  for (const BlockOfData* d : {&mte, &cte, &dll}) {
    EXPECT_EQ(1, d->getNumOfEqu());
    EXPECT_EQ(lo, d->getTemperature(0));
    EXPECT_EQ(hi, d->getTemperature(1));
    EXPECT_EQ(str(mte.getReference()), str(d->getReference()));
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d->getAddEditHistoryVersionStr()));
  }
  for (int p : {P::MTE, P::CTE, P::DL_L}) EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, p, 0));
  const std::string fromMte = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), note = str(dll.note);
  ASSERT_GT(note.size(), fromMte.size());
  EXPECT_EQ(fromMte, note.substr(note.size() - fromMte.size()));
  if (sheet) {
    EXPECT_EQ(note, str(cte.note));
    EXPECT_NE(note, str(mte.note));
  } else {
    EXPECT_EQ(str(mte.note), str(cte.note));
    EXPECT_EQ(str(mte.note) + fromMte, note);
  }
  for (double t = lo; t <= hi; t += 10) {
    EXPECT_NEAR(alpha, valueAt(mte, P::MTE, t), 1e-15) << t;
    EXPECT_NEAR(alpha, valueAt(cte, P::CTE, t), 1e-15) << t;
    EXPECT_NEAR(alpha * (t - 293), valueAt(dll, P::DL_L, t), 1e-9) << t;
  }
}

/// Expects the density of `uid` (phase 0, phase level) from `lo` to `hi` K
/// to give `rho293` at 293 K within 2e-6 g/cm3 and to follow rho293 /
/// (1 + alpha (T - 293 K))^3 within `tol` g/cm3, citing the expansion's
/// reference of orientation `o`.
inline void expectDensityAlongExpansion(const PPE_PAs& run, long uid, int o, double rho293, double alpha, double lo,
                                        double hi, double tol) {
  SCOPED_TRACE(uid);
  const BlockOfData& rho = run.at(uid, P::DENSITY, 0);
  EXPECT_EQ(lo, rho.getTemperature(0));
  EXPECT_EQ(hi, rho.getTemperature(rho.getNumOfEqu()));
  EXPECT_EQ(0.0, rho.getRefTemperatureK());
  EXPECT_EQ(str(run.at(uid, P::MTE, 0, o).getReference()), str(rho.getReference()));
  EXPECT_NEAR(rho293, valueAt(rho, P::DENSITY, 293), 2e-6);
  for (double t = lo; t <= hi; t += 5) {
    EXPECT_NEAR(rho293 / std::pow(1 + alpha * (t - 293), 3), valueAt(rho, P::DENSITY, t), tol) << t;
  }
}

/// Expects the phase-level curve of `property` of `uid` (phase 0) to have
/// two segments from 243 to 353.16 K meeting at the inner breakpoint
/// `inner` within `tol` (relative), and returns it.
inline const BlockOfData& expectTwoSegmentCurve(const PPE_PAs& run, long uid, int property, double inner, double tol) {
  SCOPED_TRACE(testing::Message() << uid << ", " << property);
  const BlockOfData& d = run.at(uid, property, 0);
  EXPECT_EQ(2, d.getNumOfEqu());
  EXPECT_EQ(243.0, d.getTemperature(0));
  EXPECT_EQ(inner, d.getTemperature(1));
  EXPECT_EQ(353.16, d.getTemperature(2));
  const double left = DataChecker::value(d, property, inner - 1e-7),
               right = DataChecker::value(d, property, inner + 1e-7);
  EXPECT_NEAR(left, right, tol * std::fabs(left));
  return d;
}

/// Expects every surface-resistivity set of the run's records to carry the
/// version "992" and every other set the default version.
inline void expectSurfaceResistivityAlone992(const PPE_PAs& run) {
  for (int i = 0; i < run.records(); ++i) {
    const Material& m = run.record(i);
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                str(d.getAddEditHistoryVersionStr()))
          << m.getUniqueID() << ": " << p << "|" << q << "|" << o;
    });
  }
}

/// The layouts of a NORYL datasheet value (see expectSheetValue).
enum class SheetForm { PLAIN, BREAK, YIELD };
constexpr SheetForm PLN = SheetForm::PLAIN, BRK = SheetForm::BREAK, YLD = SheetForm::YIELD;

/// A NORYL datasheet value: the record, property, phase (the first or
/// second standard the grade gives), value, cross-head speed in mm/min and
/// layout.
struct SheetValue {
  long uid;
  int property, phase;
  double value, speed;
  SheetForm form;
};

/// Expects a NORYL datasheet value: a single value in orientation 0 on its
/// phase named after an ASTM or ISO standard, citing the datasheet, its
/// note the standard's markup then the speed's note; the orientation
/// labelled with the speed (PLAIN), "at break" with the speed in the
/// phase's label and the note (BREAK), or tested to yield in label and
/// note (YIELD).
inline void expectSheetValue(const PPE_PAs& run, const SheetValue& v) {
  SCOPED_TRACE(testing::Message() << v.uid << ", " << v.property << "|" << v.phase);
  const BlockOfData& d = run.at(v.uid, v.property, v.phase, 0);
  EXPECT_TRUE(d.isSinglePointData());
  EXPECT_EQ(v.value, valueAt(d, v.property, 293));
  EXPECT_EQ(str(ReferencesSabic::SABIC_PPE_PS_DATA_SHEET), str(d.getReference()));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()));
  const std::string label = run.phaseLabel(v.uid, v.property, v.phase),
                    orientation = run.orientationLabel(v.uid, v.property, v.phase, 0), note = str(d.note),
                    speed = str(UserLabels::getCrossHeadSpeedLabel(v.speed)),
                    speedNote = str(UserLabels::getCrossHeadSpeedNote(v.speed));
  const bool astm = label.find("ASTM D") == 0;
  EXPECT_TRUE(astm || label.find("ISO ") == 0) << label;
  EXPECT_EQ(0u, note.find(astm ? "ASTM(D" : "ISO(")) << note;
  const std::size_t at = note.find(", " + speedNote);
  ASSERT_NE(std::string::npos, at) << note;
  const std::string tail = note.substr(at + 2 + speedNote.size());
  switch (v.form) {
    case SheetForm::PLAIN:
      EXPECT_EQ(speed, orientation);
      EXPECT_EQ("", tail);
      break;
    case SheetForm::BREAK:
      ASSERT_GT(label.size(), speed.size() + 2);
      EXPECT_EQ(", " + speed, label.substr(label.size() - speed.size() - 2));
      EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), orientation);
      EXPECT_EQ(", " + str(ConstantsForPlasticsData::AT_BREAK), tail);
      break;
    case SheetForm::YIELD:
      EXPECT_EQ(speed + ", " + str(ConstantsForPlasticsData::TESTED_TO_YIELD), orientation);
      EXPECT_EQ(", " + str(ConstantsForPlasticsData::TESTED_TO_YIELD), tail);
      break;
  }
}

/// Expects the NORYL datasheet's expansion of `uid` from `lo` to `hi` K in
/// orientations 0 to `last`: each dL/L (T - 293 K) times its mean
/// coefficient, zero at 293 K within `zero`, its coefficient its slope,
/// the references temperatures 293, 293 and 0; with three directions the
/// weighted average (`wPar` parallel + `wTra` transverse) of the two, and
/// the density `rho293` at 293 K (within 2e-6 g/cm3, or `tol` when that
/// is above 6e-6) and rho293 / (1 + dL/L)^3 of the last orientation's
/// dL/L within `tol` g/cm3.
inline void expectSheetExpansion(const PPE_PAs& run, long uid, int last, double lo, double hi, double wPar, double wTra,
                                 double rho293, double tol, double zero = 1e-9) {
  SCOPED_TRACE(uid);
  const auto at = [&](int p, int o, double t) { return run.value(uid, p, 0, o, t); };
  for (int o = 0; o <= last; ++o) {
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = run.at(uid, p, 0, o);
      EXPECT_EQ(lo, d.getTemperature(0)) << p << ", " << o;
      EXPECT_EQ(hi, d.getTemperature(1)) << p << ", " << o;
      EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p << ", " << o;
      EXPECT_EQ(str(ReferencesSabic::SABIC_PPE_PS_DATA_SHEET), str(d.getReference())) << p << ", " << o;
    }
    EXPECT_NEAR(0.0, at(P::DL_L, o, 293), zero) << o;
    for (double t = lo; t <= hi; t += 10) {
      EXPECT_NEAR((t - 293) * at(P::MTE, o, t), at(P::DL_L, o, t), 1e-9) << o << ", " << t;
      EXPECT_NEAR((at(P::DL_L, o, t + 0.01) - at(P::DL_L, o, t - 0.01)) / 0.02, at(P::CTE, o, t), 1e-9)
          << o << ", " << t;
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, P::DL_L, 0, last + 1));
  for (double t = lo; t <= hi; t += 5) {
    if (last == 2) {
      for (int p : {P::DL_L, P::MTE, P::CTE}) {
        EXPECT_NEAR(wPar * at(p, 0, t) + wTra * at(p, 1, t), at(p, 2, t), 2e-10) << p << ", " << t;
      }
    }
    EXPECT_NEAR(rho293 / std::pow(1 + at(P::DL_L, last, t), 3), run.value(uid, P::DENSITY, 0, -1, t), tol) << t;
  }
  // A line fitted within 2e-5 g/cm3 (tol) passes 293 K within that, the others within 2e-6.
  EXPECT_NEAR(rho293, run.value(uid, P::DENSITY, 0, -1, 293), tol > 6e-6 ? tol : 2e-6);
  EXPECT_EQ(str(ReferencesSabic::SABIC_PPE_PS_DATA_SHEET), str(run.at(uid, P::DENSITY, 0).getReference()));
}

/// Expects the material note of `uid` to end in a dissipation factor
/// (UserLabels::DF_single_value, "at " the frequency ": Df = " the value)
/// right after the literal's closing ", ", and returns the note.
inline std::string expectNoteEndsInDissipationFactor(const PPE_PAs& run, long uid) {
  const std::string note = str(run.byId(uid).getMaterialNote());
  const std::size_t df = note.find(": Df = "), at = note.rfind(", at ", df);
  EXPECT_NE(std::string::npos, df) << uid << ": " << note;
  EXPECT_NE(std::string::npos, at) << uid << ": " << note;
  if (df != std::string::npos && at != std::string::npos) {
    EXPECT_EQ(std::string::npos, note.find(", ", df)) << uid << ": " << note;
    EXPECT_EQ(std::string::npos, note.find(", ", at + 2)) << uid << ": " << note;
  }
  return note;
}

/// What the family's handbook tests are written in; a class's handbook
/// test opens with `using namespace PPE_PAsTest::Handbook;`.
namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;
constexpr int FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, EL = P::PERCENT_ELONGATION,
              DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR,
              SRES = P::SURFACE_ELECTRICAL_RESISTIVITY;
inline const HandbookCheck::Family& grades() { return handbookFamily(); }
}  // namespace Handbook

}  // namespace PPE_PAsTest
