// The Panasonic circuit-board classes zDefineCircuitBoardsSubstratesP36
// onwards, for their tests: the record check every class of the line
// calls (identity of the laminates, prepregs and separators), the sources
// of the Panasonic data sheets, the dielectric twins against frequency at
// 23 C, the samples, averages and grids of the two test methods, and the
// laminates' expansion and resistivities.  The run of a class and the
// family's checks come from CircuitBoardsTestSupport.h.  Header only: the
// test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/CircuitBoardsTestSupport.h"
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

using namespace CircuitBoardsTest;

constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR,
              SURFACE = P::SURFACE_ELECTRICAL_RESISTIVITY;

/// The grade of a full name: its word that begins "R-" ("R-G535S" of
/// "MEGTRON GX laminate R-G535S"); empty when there is none.
inline std::string gradeOf(const std::string& name) {
  std::size_t at = name.find("R-");
  if (at == std::string::npos) return "";
  std::size_t end = name.find(' ', at);
  return name.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

/// The family's record check (CircuitBoardsTest::expectRecordsAndSeparators):
/// no record has other names or a melting point, a separator no glass
/// transition; a material is a laminate or a prepreg of one grade, and its
/// composition names that grade and that word.
template <std::size_t N>
void expectRecords(const Run& run, const Record (&rows)[N]) {
  expectRecordsAndSeparators(run, rows, [](const Material& m, bool separator) {
    EXPECT_EQ(0.0, m.getTmp());
    if (separator) {
      EXPECT_EQ(0.0, m.getTg());
      return;
    }
    EXPECT_EQ("", str(m.getOtherNames()));
    const std::string name = str(m.getFullName()), composition = str(m.getComposition()), grade = gradeOf(name);
    const std::string kind = name.find(" laminate ") != std::string::npos ? "laminate" : "prepreg";
    EXPECT_NE(std::string::npos, name.find(" " + kind + " ")) << name;
    EXPECT_FALSE(grade.empty()) << name;
    EXPECT_NE(std::string::npos, composition.find(grade)) << composition;
    EXPECT_NE(std::string::npos, composition.find(kind)) << composition;
    EXPECT_GT(m.getTg(), 373.15);
  });
}

/// Expects every data set of `uid` to cite the Panasonic data sheet under
/// the version history `version` (the surface resistivity under
/// `surfaceVersion`), every curve a polynomial in x; returns the number of
/// sets.
inline int expectSources(const Run& run, long uid, const std::string& version, const std::string& surfaceVersion) {
  return expectSetsCite(run, uid, ReferencesCircuitBoardsSubstrates::PANASONIC_INDUSTRIAL_DEVICES_DATA_SHEET, version,
                        surfaceVersion, [](int, int, int, const BlockOfData& d) {
                          if (!d.isSinglePointData()) {
                            EXPECT_EQ(0, (int)d.getEquationType());
                          }
                        });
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

/// The note of an average of all samples of a method ("2.5.5.9",
/// "2.5.5.5", or "" for the average over both) of +/- `spread` %.
inline std::string averageNote(int spread, const std::string& method) {
  return "average of all samples, +/- " + std::to_string(spread) + "% spread in the data" +
         dielectricMethodEnding(method);
}

/// Expects the notes of `uid`'s averages of all samples, at phases[0]
/// (2.5.5.9), phases[1] (2.5.5.5) and phases[2] (over both): the
/// permittivity's of +/- dk[i] %, the dissipation factor's of +/- df[i] %.
inline void expectAverageNotes(const Run& run, long uid, const int (&phases)[3], const int (&dk)[3],
                               const int (&df)[3]) {
  const char* methods[] = {"2.5.5.9", "2.5.5.5", ""};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(averageNote(dk[i], methods[i]), str(run.at(uid, DK, phases[i]).note)) << phases[i];
    EXPECT_EQ(averageNote(df[i], methods[i]), str(run.at(uid, DF, phases[i]).note)) << phases[i];
  }
}

/// Expects `samples[q]` samples under phase q (2.5.5.9) and q + `offset`
/// (2.5.5.5) of `uid`, the 2.5.5.5 dissipation factor's phase labelled as
/// the 2.5.5.9 permittivity's under the other method, and, where
/// `sampleLabels`, each sample labelled alike under both.
inline void expectSamplesByBothMethods(const Run& run, long uid, const std::vector<int>& samples, int offset,
                                       bool sampleLabels) {
  for (int q = 0; q < (int)samples.size(); ++q) {
    SCOPED_TRACE(q);
    EXPECT_EQ(samples[q], samplesOf(run, uid, q));
    EXPECT_EQ(samples[q], samplesOf(run, uid, q + offset));
    EXPECT_EQ(method5() + run.phaseLabel(uid, DK, q).substr(method9().size()), run.phaseLabel(uid, DF, q + offset));
    for (int r = 0; sampleLabels && r < samples[q]; ++r)
      EXPECT_EQ(run.orientationLabel(uid, DK, q, r), run.orientationLabel(uid, DF, q + offset, r));
  }
}

/// Expects a prepreg's five cloth styles measured by both methods:
/// `samples[q]` samples under phase q (2.5.5.9) and q + 6 (2.5.5.5), the
/// 2.5.5.5 phase labelled as its 2.5.5.9 one under the other method (for
/// the dielectric constant and the dissipation factor), each sample
/// labelled alike under both, no samples under the averages (phases 5, 11
/// and 12) and no phase after 12.
inline void expectFiveStylesByBothMethods(const Run& run, long uid, const int (&samples)[5]) {
  expectSamplesByBothMethods(run, uid, std::vector<int>(samples, samples + 5), 6, true);
  for (int q = 0; q < 5; ++q)
    EXPECT_EQ(method5() + run.phaseLabel(uid, DK, q).substr(method9().size()), run.phaseLabel(uid, DK, q + 6)) << q;
  for (int q : {5, 11, 12}) EXPECT_EQ(0, samplesOf(run, uid, q));
  EXPECT_EQ(nullptr, run.find(uid, DK, 13));
}

/// Expects the permittivity of `uid`'s sample (phase q, orientation r) by
/// 2.5.5.9 at 1 MHz, 100 MHz and 1 GHz to one decimal, as the sheet gives
/// it, and within lo[i] to hi[i] (to 1e-7).
inline void expectSheetPermittivities(const Run& run, long uid, int q, int r, const double (&lo)[3],
                                      const double (&hi)[3]) {
  const double x[] = {1e6, 1e8, 1e9};
  for (int i = 0; i < 3; ++i) {
    const double v = run.value(uid, DK, q, r, x[i]);
    EXPECT_NEAR(std::round(v * 10) / 10, v, 1e-7) << x[i];
    EXPECT_GE(v, lo[i] - 1e-7) << x[i];
    EXPECT_LE(v, hi[i] + 1e-7) << x[i];
  }
}

/// Expects the permittivity of `uid`'s sample (phase q, orientation r)
/// within atLo[0] to atLo[1] at `lo` and atHi[0] to atHi[1] at `hi`, and
/// falling by fall[0] to fall[1] between them (each to 1e-6).
inline void expectPermittivityFall(const Run& run, long uid, int q, int r, double lo, double hi,
                                   const double (&atLo)[2], const double (&atHi)[2], const double (&fall)[2]) {
  const double a = run.value(uid, DK, q, r, lo), b = run.value(uid, DK, q, r, hi);
  EXPECT_GE(a, atLo[0] - 1e-6);
  EXPECT_LE(a, atLo[1] + 1e-6);
  EXPECT_GE(b, atHi[0] - 1e-6);
  EXPECT_LE(b, atHi[1] + 1e-6);
  EXPECT_GE(a - b, fall[0] - 1e-6);
  EXPECT_LE(a - b, fall[1] + 1e-6);
}

/// Expects the grids of `uid`'s permittivity and dissipation factor curves
/// by the two methods: a curve of a phase below `second` (the first
/// 2.5.5.5 phase) from 1 MHz to 1 GHz, from `second` on from 2 to 10 GHz,
/// the average of all samples (phase `overall`) from 1 MHz to 10 GHz;
/// every curve continuous at its inner breakpoints (to 2e-6).
inline void expectMethodGrids(const Run& run, long uid, int second, int overall) {
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
    if (p != DK && p != DF) return;
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
    EXPECT_EQ(q < second || q == overall ? 1e6 : 2e9, d.getTemperature(0));
    EXPECT_EQ(q < second ? 1e9 : 1e10, d.getTemperature(d.getNumOfEqu()));
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(run.value(uid, p, q, r, x * (1 - 1e-12)), run.value(uid, p, q, r, x * (1 + 1e-12)), 2e-6);
    }
  });
}

/// The lowest and the highest value of `uid`'s curves of property `p`,
/// each sampled at 101 points over its range.
inline std::pair<double, double> rangeOfCurves(const Run& run, long uid, int p) {
  std::pair<double, double> range(1e300, -1e300);
  DataTest::forEachDataSet(run.byId(uid), [&](int property, int q, int r, const BlockOfData& d) {
    if (property != p) return;
    const double a = d.getTemperature(0), b = d.getTemperature(d.getNumOfEqu());
    for (int k = 0; k <= 100; ++k) {
      const double v = run.value(uid, p, q, r, a + (b - a) * k / 100);
      range.first = std::min(range.first, v);
      range.second = std::max(range.second, v);
    }
  });
  return range;
}

/// Expects `uid`'s permittivity curves to span dk[0] to dk[1] (to 1e-6),
/// its dissipation factor curves df[0] (to 1e-9) to df[1] (to `dfTop`),
/// each curve sampled as by rangeOfCurves.
inline void expectDielectricSpans(const Run& run, long uid, const double (&dk)[2], const double (&df)[2],
                                  double dfTop) {
  const auto k = rangeOfCurves(run, uid, DK), f = rangeOfCurves(run, uid, DF);
  EXPECT_NEAR(dk[0], k.first, 1e-6);
  EXPECT_NEAR(dk[1], k.second, 1e-6);
  EXPECT_NEAR(df[0], f.first, 1e-9);
  EXPECT_NEAR(df[1], f.second, dfTop);
}

/// The note of a sample measured by either method: its construction (the
/// phase label after the method), its sample text and the method's ending
/// (CircuitBoardsTest::dielectricMethodEnding).
inline std::string twoMethodNote(const std::string& phase, const std::string& sample) {
  if (phase.find(method9()) == 0)
    return phase.substr(method9().size()) + ", " + sample + dielectricMethodEnding("2.5.5.9");
  EXPECT_EQ(0u, phase.find(method5())) << phase;
  return phase.substr(method5().size()) + ", " + sample + dielectricMethodEnding("2.5.5.5");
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
  const std::string head = "limited data, " + boardDirection(2) + ", " + (tail.empty() ? "" : tail + ", "),
                    warning = str(ConstantsForPlasticsData::TG_WARNING);
  for (int p : {(int)P::DL_L, (int)P::MTE}) {
    const BlockOfData& d = run.at(uid, p, 0, 2);
    EXPECT_EQ(boardDirection(2), run.orientationLabel(uid, p, 0, 2));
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
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(o);
    const double a = o == 0 ? aX : aY;
    const std::string mteNote = "limited data, " + boardDirection(o) + ", " + tail;
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
      const BlockOfData& d = run.at(uid, p, 0, o);
      EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, p, 0)) << p;
      EXPECT_EQ(boardDirection(o), run.orientationLabel(uid, p, 0, o)) << p;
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
