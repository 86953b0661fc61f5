// The circuit board substrate classes zDefineCircuitBoardsSubstratesP19
// onwards (the Isola and MEGTRON laminates), for their tests: the run of a
// class, the family's record check (identity of the laminates and
// separators), the sources and versions of the sheets, and the checks of
// the layouts every laminate shares: the resistivity/conductivity pairs by
// test-condition phase, the values converted from ksi, the expansion by
// direction (one segment, or split at the glass transition) and the
// dielectric curves against frequency at 23 C.  Header only: the test
// folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/HandbookCheckSupport.h"
#include "data/CircuitBoardsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCircuitBoardsSubstrates.h"
#include "support/DataTestSupport.h"

namespace cb19 {

using namespace CircuitBoardsTest;

/// The family's record check (CircuitBoardsTest::expectRecordsAndSeparators;
/// a separator holds no data set, so its row counts none): a laminate has a
/// trimmed name, a product-type composition, a glass transition in K and a
/// note that is empty, the breakdown strength in markup or a headline
/// dielectric value; an Isola laminate's other names open with its file
/// number "E41625".
template <std::size_t N>
void expectRecords(const Run& run, const Record (&rows)[N]) {
  expectRecordsAndSeparators(run, rows, [](const Material& m, bool separator) {
    if (separator) return;
    const std::string name = m.getFullName().text(), note = str(m.getMaterialNote());
    ASSERT_FALSE(name.empty());
    EXPECT_NE(' ', name.front());
    EXPECT_NE(' ', name.back());
    EXPECT_FALSE(str(m.getComposition()).empty());
    EXPECT_GT(m.getTg(), 273.15);
    EXPECT_TRUE(note.empty() || note.find("breakdown strength = DS(") == 0 || note.find("at ") == 0) << note;
    if (name.find("Isola ") == 0) {
      EXPECT_EQ(0u, str(m.getOtherNames()).find("E41625")) << str(m.getOtherNames());
    }
  });
}

/// Expects every data set of `uid` to cite `reference`, the surface
/// resistivity under the version "992" and every other set under "936";
/// returns the number of sets.
inline int expectSources(const Run& run, long uid, const FXString& reference) {
  return expectSetsCite(run, uid, reference, "936", "992");
}

/// The same for the Isola sheets.
inline int expectIsolaSources(const Run& run, long uid) {
  return expectSources(run, uid, ReferencesCircuitBoardsSubstrates::ISOLA_GROUP_DATA_SHEET);
}

/// One test-condition phase of a laminate: its label, the surface
/// resistivity (ohm) and the volume resistivity (ohm-m) stored at it, and
/// whether the surface resistivity's note opens with the label (the
/// Panasonic sheets note it by the test method alone).
struct Condition {
  const char* label;
  double surface, volume;
  bool notedByLabel = true;
};

/// Expects `uid`'s room-temperature electrical values at the phases 0, 1,
/// ... of `phases`: surface resistivity, resistivity and conductivity each
/// a phase-level single value under the phase's label, the surface
/// resistivity noted from the label (notedByLabel); the resistivity's note the surface
/// resistivity's or, where `resistivityNotes` gives one for the phase, that
/// one; the conductivity the same stored number, read as its reciprocal,
/// noted by the shared builder of the resistivity's note; and no further
/// phase.
inline void expectConditions(const Run& run, long uid, const std::vector<Condition>& phases,
                             const std::vector<std::string>& resistivityNotes = {}) {
  SCOPED_TRACE(uid);
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY, R = P::ELECTRICAL_RESISTIVITY, C = P::ELECTRICAL_CONDUCTIVITY;
  for (int q = 0; q < (int)phases.size(); ++q) {
    SCOPED_TRACE(q);
    const Condition& c = phases[q];
    for (int p : {SR, R, C}) {
      EXPECT_TRUE(run.at(uid, p, q).isSinglePointData()) << p;
      EXPECT_EQ(c.label, run.phaseLabel(uid, p, q)) << p;
      EXPECT_EQ(nullptr, run.find(uid, p, q, 0)) << p;
    }
    const BlockOfData &s = run.at(uid, SR, q), &r = run.at(uid, R, q), &k = run.at(uid, C, q);
    EXPECT_EQ(c.surface, run.value(uid, SR, q, -1, 293.15));
    if (c.notedByLabel) {
      EXPECT_EQ(0u, str(s.note).find(c.label)) << str(s.note);
    }
    EXPECT_EQ(q < (int)resistivityNotes.size() ? resistivityNotes[q] : str(s.note), str(r.note));
    EXPECT_EQ(str(r.getEquation(0)), str(k.getEquation(0)));
    EXPECT_EQ(c.volume, run.value(uid, R, q, -1, 293.15));
    EXPECT_NEAR(1 / c.volume, run.value(uid, C, q, -1, 293.15), 1e-9 / c.volume);
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(C, r.note)), str(k.note));
  }
  for (int p : {SR, R, C}) EXPECT_EQ(nullptr, run.find(uid, p, (int)phases.size())) << p;
}

/// One value of a laminate by direction: property, orientation, its label,
/// the phase's label (the standard), the standard in markup, the sheet's
/// number and its unit factor (1 for a plain value).
struct DirectionValue {
  int property, orientation;
  const char *label, *phase, *method;
  double sheet, factor;
};

/// Expects `uid`'s value by direction to be a single value at phase 0 of
/// the standard's label, at the orientation so labelled and noted by the
/// label and the standard, holding the product of the sheet's number and
/// the factor as the program forms it.
inline void expectDirectionValue(const Run& run, long uid, const DirectionValue& v) {
  SCOPED_TRACE(testing::Message() << uid << ": " << v.property << "|" << v.orientation);
  const BlockOfData& d = run.at(uid, v.property, 0, v.orientation);
  EXPECT_TRUE(d.isSinglePointData());
  EXPECT_EQ(v.phase, run.phaseLabel(uid, v.property, 0));
  EXPECT_EQ(v.label, run.orientationLabel(uid, v.property, 0, v.orientation));
  EXPECT_EQ(std::string(v.label) + ", " + v.method, str(d.note));
  const double product = v.sheet * v.factor;
  EXPECT_NEAR(product, run.value(uid, v.property, 0, v.orientation, 293.15), 1e-6 * std::fabs(product));
}

/// The strengths and moduli of the Isola sheets by direction, in ksi.
inline DirectionValue flexural(int o, double ksi) {
  return {P::FLEXURAL_STRENGTH, o, o == 0 ? "length direction" : "cross direction", "IPC-TM-650 2.4.4B",
          "IPC650(2.4.4B)IPC650", ksi, ConstantsForSinglePointData::KSI_TO_MPA};
}
inline DirectionValue tensile(int o, double ksi) {
  return {P::ULTIMATE_TENSILE_STRENGTH, o, o == 0 ? "length direction" : "cross direction", "ASTM D3039",
          "ASTM(D3039)ASTM", ksi, ConstantsForSinglePointData::KSI_TO_MPA};
}
inline DirectionValue modulus(int o, const char* label, double ksi) {
  return {P::ELASTIC_MODULUS, o, label, "ASTM D790-15e2", "ASTM(D790-15e2)ASTM", ksi,
          ConstantsForSinglePointData::KSI_TO_GPA};
}
inline DirectionValue poisson(int o, const char* label, double nu) {
  return {P::POISSONS_RATIO, o, label, "ASTM D3039", "ASTM(D3039)ASTM", nu, 1.0};
}

/// One expansion direction of a laminate: orientation, breakpoints (the
/// split at the glass transition, 0 for one segment), the mean
/// coefficient below the split (1/K), the mean coefficient's note,
/// whether the notes end with the warning on the region of Tg and the
/// orientation's label (empty: X-, Y- or Z-direction by the orientation).
struct Direction {
  int orientation;
  double lo, split, hi, alpha;
  std::string note;
  bool tgWarning;
  std::string label = "";
};

/// Expects `uid`'s expansion in one direction at phase 0 of the solid: dL/L
/// (reference 293 K, zero there, of slope alpha below the split) and the
/// mean coefficient (293 K, alpha below the split) on the same breakpoints;
/// one segment: the coefficient (reference 0) the mean coefficient's text;
/// split: no coefficient, both curves continuous at the split, and the mean
/// coefficient from dL/L at the highest temperature within 1 %.  dL/L and
/// the coefficient are noted as calculated from the mean coefficient.
inline void expectDirection(const Run& run, long uid, const Direction& d) {
  const int o = d.orientation;
  const std::string label = d.label.empty() ? boardDirection(o) : d.label;
  SCOPED_TRACE(testing::Message() << uid << ": " << label);
  const bool split = d.split > 0;
  const std::string tail = d.tgWarning ? ", " + str(ConstantsForPlasticsData::TG_WARNING) : "",
                    calculated = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  std::vector<int> properties = {P::DL_L, P::MTE};
  if (!split) properties.push_back(P::CTE);
  for (int p : properties) {
    SCOPED_TRACE(p);
    const BlockOfData& s = run.at(uid, p, 0, o);
    EXPECT_FALSE(s.isSinglePointData());
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, p, 0));
    EXPECT_EQ(label, run.orientationLabel(uid, p, 0, o));
    EXPECT_EQ(0, s.getEquationType());
    EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, s.getRefTemperatureK());
    ASSERT_EQ(split ? 2 : 1, s.getNumOfEqu());
    EXPECT_EQ(d.lo, s.getTemperature(0));
    if (split) {
      EXPECT_EQ(d.split, s.getTemperature(1));
    }
    EXPECT_EQ(d.hi, s.getTemperature(s.getNumOfEqu()));
    EXPECT_EQ(p == P::MTE ? d.note + tail : d.note + calculated + tail, str(s.note));
  }
  EXPECT_NEAR(0.0, run.value(uid, P::DL_L, 0, o, 293), 1e-9);
  EXPECT_NEAR(d.alpha, run.value(uid, P::MTE, 0, o, 300), 1e-9 * d.alpha);
  EXPECT_NEAR(d.alpha * 50, run.value(uid, P::DL_L, 0, o, 343), 1e-9);
  if (!split) {
    EXPECT_EQ(str(run.at(uid, P::MTE, 0, o).getEquation(0)), str(run.at(uid, P::CTE, 0, o).getEquation(0)));
    return;
  }
  EXPECT_EQ(nullptr, run.find(uid, P::CTE, 0, o));
  for (int p : {P::DL_L, P::MTE}) {
    const BlockOfData& s = run.at(uid, p, 0, o);
    const double below = FeAlloysTest::valueAt(s, p, d.split - 1e-9), above = FeAlloysTest::valueAt(s, p, d.split + 1e-9);
    EXPECT_NEAR(below, above, 1e-5 * std::fabs(below)) << p;
  }
  const double mean = run.value(uid, P::DL_L, 0, o, d.hi) / (d.hi - 293);
  EXPECT_NEAR(mean, run.value(uid, P::MTE, 0, o, d.hi), 0.01 * mean);
}

/// One dielectric curve against frequency at 23 C: property, the phase's
/// label (the method), breakpoints (Hz), the test points of the note, the
/// method in the note and the equation type (7: a polynomial in ln x).
struct FrequencyCurve {
  int property;
  const char* phase;
  std::vector<double> x;
  const char *points, *method;
  int fit = 0;
};

/// Expects a curve of property `p` against frequency at 23 C: tested at
/// 296.15 K, of the equation type `fit` on the breakpoints `x`, continuous
/// at every inner breakpoint and positive over its range.
inline void expectFrequencySet(const BlockOfData& d, int p, const std::vector<double>& x, int fit = 0) {
  EXPECT_FALSE(d.isSinglePointData());
  EXPECT_EQ(296.15, d.getRefTemperatureK());
  EXPECT_EQ(fit, d.getEquationType());
  ASSERT_EQ((int)x.size() - 1, d.getNumOfEqu());
  for (int i = 0; i < (int)x.size(); ++i) EXPECT_EQ(x[i], d.getTemperature(i)) << i;
  for (int i = 1; i + 1 < (int)x.size(); ++i) {
    const double below = FeAlloysTest::valueAt(d, p, x[i] * (1 - 1e-12)),
                 above = FeAlloysTest::valueAt(d, p, x[i] * (1 + 1e-12));
    EXPECT_NEAR(below, above, 1e-5 * std::fabs(below)) << x[i];
  }
  for (int k = 0; k <= 100; ++k) {
    const double f = x.front() + (x.back() - x.front()) * k / 100;
    EXPECT_GT(FeAlloysTest::valueAt(d, p, f), 0.0) << f;
  }
}

/// Expects `uid`'s curve of a property against frequency at phase 0 of the
/// method's label and orientation 0 "tested at $$23C$$" (see
/// expectFrequencySet), noted as interpolated between the test points and
/// by the method, and no second orientation.
inline void expectFrequencyCurve(const Run& run, long uid, const FrequencyCurve& f) {
  SCOPED_TRACE(testing::Message() << uid << ": " << f.property);
  const BlockOfData& d = run.at(uid, f.property, 0, 0);
  EXPECT_EQ(f.phase, run.phaseLabel(uid, f.property, 0));
  EXPECT_EQ("tested at $$23C$$", run.orientationLabel(uid, f.property, 0, 0));
  EXPECT_EQ(str(UserLabels::limitedData(f.points)) + ", " + f.method, str(d.note));
  expectFrequencySet(d, f.property, f.x, f.fit);
  EXPECT_EQ(nullptr, run.find(uid, f.property, 0, 1));
}

/// What the line's handbook tests are written in.
namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR,
              FS = P::FLEXURAL_STRENGTH;
}  // namespace Handbook

}  // namespace cb19
