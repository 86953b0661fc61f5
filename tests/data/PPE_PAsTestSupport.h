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
#include "data/DataChecker.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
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
