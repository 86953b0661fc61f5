// The Panasonic circuit-board classes zDefineCircuitBoardsSubstratesP36
// onwards, for their tests: the run of a class, the record check every
// class of the line calls (identity of the laminates, prepregs and
// separators), the sources of the Panasonic data sheets, the dielectric
// twins against frequency at 23 C and the laminates' in-plane expansion
// and resistivities.  Header only: the test folder builds its *Test.cpp
// files.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForMeasuredAccording.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCircuitBoardsSubstrates.h"
#include "support/DataTestSupport.h"

namespace cb36 {

using ElementTest::str;
using P = DefinePropNames;

constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR,
              SURFACE = P::SURFACE_ELECTRICAL_RESISTIVITY;

/// The family's class name prefix.
inline const std::string& prefix() {
  static const std::string p = "zDefineCircuitBoardsSubstratesP";
  return p;
}

/// A run of a class of the family (see PolymerGradesTest::GradesRun).
using Run = PolymerGradesTest::GradesRun;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const Run& classRun(int part, int records) { return PolymerGradesTest::classRunOf(prefix(), part, records); }

/// The class `part` alone as a handbook run, its records by unique ID.
inline const HandbookCheck::Family& classFamily(int part) {
  return PolymerGradesTest::classFamilyOf(prefix(), part);
}

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// The grade of a full name: its word that begins "R-" ("R-G535S" of
/// "MEGTRON GX laminate R-G535S"); empty when there is none.
inline std::string gradeOf(const std::string& name) {
  std::size_t at = name.find("R-");
  if (at == std::string::npos) return "";
  std::size_t end = name.find(' ', at);
  return name.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

/// The family's record check: the run's records are the rows, in append
/// order; every record is tagged "C", of no molecular weight, polymer
/// type, other names, filler or melting point; a separator is named as a
/// break and holds nothing else; a material is a laminate or a prepreg of
/// one grade, and its composition names that grade and that word.
template <std::size_t N>
void expectRecords(const Run& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectPlainGradeRows(run, rows, 0);
  for (std::size_t i = 0; i < N; ++i) {
    const Material& m = run.record((int)i);
    SCOPED_TRACE(testing::Message() << "record " << i);
    EXPECT_EQ("", str(m.getOtherNames()));
    EXPECT_EQ(0.0, m.getTmp());
    if (rows[i].uid == -1) {
      EXPECT_EQ(-1, m.getUniqueID());
      EXPECT_EQ("", str(m.getMaterialNote()));
      EXPECT_EQ(0.0, m.getTg());
      EXPECT_EQ(0, DataTest::countDataSets(m));
      continue;
    }
    const std::string name = str(m.getFullName()), composition = str(m.getComposition()), grade = gradeOf(name);
    const std::string kind = name.find(" laminate ") != std::string::npos ? "laminate" : "prepreg";
    EXPECT_NE(std::string::npos, name.find(" " + kind + " ")) << name;
    EXPECT_FALSE(grade.empty()) << name;
    EXPECT_NE(std::string::npos, composition.find(grade)) << composition;
    EXPECT_NE(std::string::npos, composition.find(kind)) << composition;
    EXPECT_GT(m.getTg(), 373.15);
  }
}

/// Expects every data set of `uid` to cite the Panasonic data sheet under
/// the version history `version` (the surface resistivity under
/// `surfaceVersion`), every curve a polynomial in x; returns the number of
/// sets.
inline int expectSources(const Run& run, long uid, const std::string& version, const std::string& surfaceVersion) {
  int sets = 0;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << uid << "|" << p << "|" << q << "|" << r);
    EXPECT_EQ(str(ReferencesCircuitBoardsSubstrates::PANASONIC_INDUSTRIAL_DEVICES_DATA_SHEET), str(d.getReference()));
    EXPECT_EQ(p == SURFACE ? surfaceVersion : version, str(d.getAddEditHistoryVersionStr()));
    if (!d.isSinglePointData()) {
      EXPECT_EQ(0, (int)d.getEquationType());
    }
    ++sets;
  });
  return sets;
}

/// The opening of a sample's orientation label.
inline std::string testedAt23() { return "tested at $$23C$$, "; }

/// The note a sample's set carries, from its phase label and its sample
/// text (its orientation label without "tested at $$23C$$, ").
using SampleNote = std::function<std::string(const std::string& phase, const std::string& sample)>;

/// Expects the dielectric constant and dissipation factor of `uid` to be
/// twins: every set of one has the set of the other at its key, under the
/// same labels, at 23 C converted to kelvin; a sample's note is `noteOf`
/// its phase label and sample text, the same for both; a phase-level set
/// (an average) has no orientations and a note that opens "average of all
/// samples, +/- ".  Returns the number of keys.
inline int expectDielectricTwins(const Run& run, long uid, const SampleNote& noteOf) {
  int keys = 0;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
    if (p != DK && p != DF) return;
    SCOPED_TRACE(testing::Message() << uid << "|" << p << "|" << q << "|" << r);
    const int twin = p == DK ? DF : DK;
    const BlockOfData& t = run.at(uid, twin, q, r);
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(296.15, d.getRefTemperatureK());
    EXPECT_EQ(run.phaseLabel(uid, p, q), run.phaseLabel(uid, twin, q));
    EXPECT_FALSE(d.isSinglePointData());
    if (r < 0) {
      EXPECT_EQ(nullptr, run.orientation(uid, p, q, 0));
      EXPECT_EQ(0u, str(d.note).find("average of all samples, +/- ")) << str(d.note);
    } else {
      const std::string label = run.orientationLabel(uid, p, q, r);
      EXPECT_EQ(label, run.orientationLabel(uid, twin, q, r));
      ASSERT_EQ(0u, label.find(testedAt23())) << label;
      EXPECT_EQ(noteOf(run.phaseLabel(uid, p, q), label.substr(testedAt23().size())), str(d.note));
      EXPECT_EQ(str(d.note), str(t.note));
    }
    if (p == DK) ++keys;
  });
  return keys;
}

/// The number of samples (orientations 0, 1, ...) under phase `q` of
/// `uid`'s dielectric constant.
inline int samplesOf(const Run& run, long uid, int q) {
  int n = 0;
  while (run.orientation(uid, DK, q, n)) ++n;
  return n;
}

/// The mean of property `p` at x over the samples of `uid` under the
/// `phases` phases from `from` on (one method's run); expects `samples` of
/// them.
inline double samplesMean(const Run& run, long uid, int p, int from, int phases, int samples, double x) {
  double sum = 0;
  int n = 0;
  for (int q = from; q < from + phases; ++q)
    for (int r = 0; r < samplesOf(run, uid, q); ++r, ++n) sum += run.value(uid, p, q, r, x);
  EXPECT_EQ(samples, n);
  return sum / n;
}

/// The two IPC-650 methods of a sheet's dielectric data: a phase label's
/// opening ("IPC-650 2.5.5.9, ") and its samples' note ending.
inline std::string method9() { return "IPC-650 2.5.5.9, "; }
inline std::string method5() { return "IPC-650 2.5.5.5, "; }

/// Expects a prepreg's five cloth styles measured by both methods:
/// `samples[q]` samples under phase q (2.5.5.9) and q + 6 (2.5.5.5), the
/// 2.5.5.5 phase labelled as its 2.5.5.9 one under the other method (for
/// the dielectric constant and the dissipation factor), each sample
/// labelled alike under both, no samples under the averages (phases 5, 11
/// and 12) and no phase after 12.
inline void expectFiveStylesByBothMethods(const Run& run, long uid, const int (&samples)[5]) {
  for (int q = 0; q < 5; ++q) {
    SCOPED_TRACE(q);
    EXPECT_EQ(samples[q], samplesOf(run, uid, q));
    EXPECT_EQ(samples[q], samplesOf(run, uid, q + 6));
    for (int p : {DK, DF})
      EXPECT_EQ(method5() + run.phaseLabel(uid, DK, q).substr(method9().size()), run.phaseLabel(uid, p, q + 6));
    for (int r = 0; r < samples[q]; ++r)
      EXPECT_EQ(run.orientationLabel(uid, DK, q, r), run.orientationLabel(uid, DF, q + 6, r));
  }
  for (int q : {5, 11, 12}) EXPECT_EQ(0, samplesOf(run, uid, q));
  EXPECT_EQ(nullptr, run.find(uid, DK, 13));
}

/// The note of a sample measured by either method: its construction (the
/// phase label after the method), its sample text, and for 2.5.5.9 the
/// limited-data note of the values at 1 MHz, 100 MHz and 1 GHz.
inline std::string twoMethodNote(const std::string& phase, const std::string& sample) {
  if (phase.find(method9()) == 0)
    return phase.substr(method9().size()) + ", " + sample + ", " +
           str(UserLabels::limitedData("1 MHz, 100 MHz, and 1 GHz")) + ", IPC650(2.5.5.9)IPC650";
  EXPECT_EQ(0u, phase.find(method5())) << phase;
  return phase.substr(method5().size()) + ", " + sample + ", IPC650(2.5.5.5)IPC650";
}

/// Expects `uid`'s expansion through the thickness (orientation 2 of the
/// solid phase, "Z-direction") from 273 K to `hi` K in two segments that
/// meet at `knee` K: dL/L (reference 293 K) a (T - 293 K) up to the knee,
/// then rising with `slope` from the same value; the mean coefficient a up
/// to the knee and dL/L over (T - 293 K) above it within `slack` (0.1 %);
/// both noted "limited data, Z-direction, ", `tail` (the sample, if any)
/// and the glass-transition warning, dL/L also as calculated from the mean
/// coefficient; no coefficient.
inline void expectThroughThickness(const Run& run, long uid, double a, double knee, double slope, double hi,
                                   const std::string& tail, double slack = 1e-3) {
  SCOPED_TRACE(uid);
  const std::string head = "limited data, Z-direction, " + (tail.empty() ? "" : tail + ", "),
                    warning = str(ConstantsForPlasticsData::TG_WARNING);
  for (int p : {(int)P::DL_L, (int)P::MTE}) {
    const BlockOfData& d = run.at(uid, p, 0, 2);
    EXPECT_EQ("Z-direction", run.orientationLabel(uid, p, 0, 2));
    ASSERT_EQ(2, d.getNumOfEqu()) << p;
    EXPECT_EQ(273.0, d.getTemperature(0));
    EXPECT_EQ(knee, d.getTemperature(1));
    EXPECT_EQ(hi, d.getTemperature(2));
    EXPECT_EQ(293.0, d.getRefTemperatureK());
  }
  EXPECT_EQ(head + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()) + ", " + warning,
            str(run.at(uid, P::DL_L, 0, 2).note));
  EXPECT_EQ(head + warning, str(run.at(uid, P::MTE, 0, 2).note));
  EXPECT_EQ(nullptr, run.find(uid, P::CTE, 0, 2));
  EXPECT_NEAR(0.0, run.value(uid, P::DL_L, 0, 2, 293), 1e-9);
  EXPECT_NEAR(a * (knee - 293), run.value(uid, P::DL_L, 0, 2, knee), 1e-8);
  EXPECT_NEAR(a * (knee - 293) + slope * (hi - knee), run.value(uid, P::DL_L, 0, 2, hi), 1e-6);
  EXPECT_NEAR(a, run.value(uid, P::MTE, 0, 2, 400), 1e-12);
  for (double t = knee; t <= hi; t += (hi - knee) / 10) {
    const double mean = run.value(uid, P::DL_L, 0, 2, t) / (t - 293);
    EXPECT_NEAR(mean, run.value(uid, P::MTE, 0, 2, t), slack * mean) << t;
  }
}

/// Expects the surface resistivity of a laminate `uid` (IPC-650 2.5.17.1)
/// and its volume resistivity, stored as a resistivity and conductivity
/// pair, at phase 0 alone, as room-temperature single values.
inline void expectResistivities(const Run& run, long uid, double surface, double volume) {
  SCOPED_TRACE(uid);
  const BlockOfData& s = run.at(uid, SURFACE, 0);
  EXPECT_TRUE(s.isSinglePointData());
  EXPECT_EQ("IPC650(2.5.17.1)IPC650", str(s.note));
  EXPECT_EQ(surface, run.value(uid, SURFACE, 0, -1, 293.15));
  for (int p : {SURFACE, (int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_TRUE(run.at(uid, p, 0).isSinglePointData()) << p;
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, p, 0)) << p;
    EXPECT_EQ(nullptr, run.find(uid, p, 1)) << p;
  }
  EXPECT_EQ("", str(run.at(uid, P::ELECTRICAL_RESISTIVITY, 0).note));
  PolymerGradesTest::expectResistivityPairOf(run, uid, volume, -1);
}

/// Expects `uid`'s expansion in the X and Y directions (orientations 0 and
/// 1 of the solid phase) from 273 to `hi` K of the mean coefficients `aX`
/// and `aY`: dL/L (reference 293 K) zero at 293 K with slope a, the mean
/// coefficient (293 K) and the coefficient (0 K) one text; the mean
/// coefficient noted "limited data, ", the direction and `tail`, dL/L and
/// the coefficient that and the note of a value calculated from it.
inline void expectInPlaneExpansion(const Run& run, long uid, double aX, double aY, double hi,
                                   const std::string& tail) {
  SCOPED_TRACE(uid);
  const std::string cfm = str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  const char* directions[] = {"X-direction", "Y-direction"};
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(o);
    const double a = o == 0 ? aX : aY;
    const std::string mteNote = "limited data, " + std::string(directions[o]) + ", " + tail;
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
      const BlockOfData& d = run.at(uid, p, 0, o);
      EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, p, 0)) << p;
      EXPECT_EQ(directions[o], run.orientationLabel(uid, p, 0, o)) << p;
      ASSERT_EQ(1, d.getNumOfEqu()) << p;
      EXPECT_EQ(273.0, d.getTemperature(0)) << p;
      EXPECT_EQ(hi, d.getTemperature(1)) << p;
      EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
      EXPECT_EQ(p == P::MTE ? mteNote : mteNote + ", " + cfm, str(d.note)) << p;
    }
    EXPECT_EQ(str(run.at(uid, P::MTE, 0, o).getEquation(0)), str(run.at(uid, P::CTE, 0, o).getEquation(0)));
    EXPECT_NEAR(a, run.value(uid, P::MTE, 0, o, 400), 1e-12 * a);
    EXPECT_NEAR(0.0, run.value(uid, P::DL_L, 0, o, 293), 1e-12);
    EXPECT_NEAR(a * (273 - 293), run.value(uid, P::DL_L, 0, o, 273), 1e-12);
    EXPECT_NEAR(a * (hi - 293), run.value(uid, P::DL_L, 0, o, hi), 1e-12);
    EXPECT_EQ(nullptr, run.find(uid, P::DL_L, 0));
  }
}

/// What the line's handbook tests are written in.
namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
constexpr int DK = cb36::DK, DF = cb36::DF;
}  // namespace Handbook

}  // namespace cb36
