// The circuit board substrate classes zDefineCircuitBoardsSubstratesP28
// and after (the MEGTRON laminates and prepregs), for their tests: the
// family's record check, the sources and versions of the Panasonic sheets,
// a laminate's resistivities and expansion by direction, and the relations their permittivity and dissipation-factor curves
// against frequency keep: one sample's two curves share labels and note,
// the note repeats the phase's glass and the sample's words and ends with
// the test method, whose range the breakpoints span, and an average passes
// through the mean of the samples it averages.  Header only: the test
// folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/CircuitBoardsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCircuitBoardsSubstrates.h"

namespace cb28 {

// The family's names but its grade record: the line describes its records
// with a record of its own.
using CircuitBoardsTest::classFamily;
using CircuitBoardsTest::classRun;
using CircuitBoardsTest::dielectricMethodEnding;
using CircuitBoardsTest::Run;
using CircuitBoardsTest::str;

constexpr int DK = DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
constexpr int DF = DefinePropNames::DISSIPATION_FACTOR;
constexpr int SR = DefinePropNames::SURFACE_ELECTRICAL_RESISTIVITY;

/// A record as its class appends it (uid -1: a separator): full name,
/// composition text, Tg (K), material note, curves and single values.
struct Record {
  long uid;
  const char* name;
  const char* composition;
  double tg;
  const char* note;
  int curves, singles;
};

/// The family's record check: the run's records are the rows in append
/// order, every record tagged "C" and of no molecular weight, other names,
/// standard or polymer type; every separator named as a break and of no
/// unique ID, composition, note or data.
template <std::size_t N>
void expectRecords(const Run& run, const Record (&rows)[N]) {
  ASSERT_EQ((long)N, run.end() - run.start());
  for (std::size_t i = 0; i < N; ++i) {
    const Record& want = rows[i];
    const Material& m = run.record((int)i);
    SCOPED_TRACE(testing::Message() << "record " << i << " " << want.name);
    const bool separator = want.uid == -1;
    EXPECT_EQ(want.uid, m.getUniqueID());
    EXPECT_EQ(separator ? str(Material::BREAK_STRING) : std::string(want.name), str(m.getFullName()));
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(want.composition, str(m.getComposition()));
    EXPECT_EQ(0.0, m.getMolecularWeight());
    EXPECT_DOUBLE_EQ(want.tg, m.getTg());
    EXPECT_EQ(want.note, str(m.getMaterialNote()));
    EXPECT_EQ("", str(m.getOtherNames()));
    EXPECT_EQ(0, (int)m.getGenericPolymerType());
    const auto n = FeAlloysTest::countSets(m);
    EXPECT_EQ(want.curves, n.curves);
    EXPECT_EQ(want.singles, n.singles);
  }
}

/// Expects every data set of `uid` to cite the Panasonic sheet (the Isola
/// sheet where `isola` says so) under version "936", the surface
/// resistivity under "992", every curve a plain polynomial; the number of
/// sets.
inline int expectMegtronSources(const Run& run, long uid,
                                const std::function<bool(int, int, int)>& isola = nullptr) {
  SCOPED_TRACE(uid);
  int sets = 0;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    const bool fromIsola = isola && isola(p, q, o);
    EXPECT_EQ(str(fromIsola ? ReferencesCircuitBoardsSubstrates::ISOLA_GROUP_DATA_SHEET
                            : ReferencesCircuitBoardsSubstrates::PANASONIC_INDUSTRIAL_DEVICES_DATA_SHEET),
              str(d.getReference()));
    EXPECT_EQ(p == SR ? "992" : "936", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
    ++sets;
  });
  return sets;
}

/// The test method a dielectric phase label opens with: "2.5.5.9",
/// "2.5.5.5" or "" (an average over both methods, or a sheet of one).
inline std::string methodOf(const std::string& phaseLabel) {
  for (const char* m : {"2.5.5.9", "2.5.5.5"})
    if (phaseLabel.rfind(std::string("IPC-650 ") + m + ", ", 0) == 0) return m;
  return "";
}

inline bool endsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

/// Expects the relations every permittivity and dissipation-factor curve
/// of `uid` keeps: tested at 23 C (296.15 K); a phase of a test method
/// spans its range (2.5.5.9: 1 MHz to 1 GHz, inner breakpoint 100 MHz;
/// 2.5.5.5: 2 to 10 GHz, inner breakpoint 4, 6 or 8 GHz) and its notes end
/// with the method (a sample's with the limited-data words for 2.5.5.9
/// only, no method marker without a method); a sample's label opens with
/// the test temperature and its note is the phase's glass, the sample's
/// words and the method ending, the same as its twin of the other
/// property's where that has the phase; an average stands at phase level
/// alone, noted with its spread.  A sheet that measures each sample by
/// both methods over one range names no method in its phases; its sample
/// notes end with `bothMethods`.  Returns
/// the number of curves checked.
inline int expectDielectricCurves(const Run& run, long uid, const std::string& bothMethods = "") {
  SCOPED_TRACE(uid);
  const Material& m = run.byId(uid);
  const std::string tested = "tested at $$23C$$, ";
  int curves = 0;
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    if (p != DK && p != DF) return;
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    ++curves;
    EXPECT_FALSE(d.isSinglePointData());
    EXPECT_DOUBLE_EQ(296.15, d.getRefTemperatureK());
    const std::string phase = str(DataTest::phaseLabel(m, p, q)), method = methodOf(phase);
    const std::string note = str(d.note);
    const int n = d.getNumOfEqu();
    if (method == "2.5.5.9") {
      EXPECT_EQ(1e6, d.getTemperature(0));
      EXPECT_EQ(1e9, d.getTemperature(n));
      for (int k = 1; k < n; ++k) EXPECT_EQ(1e8, d.getTemperature(k));
    } else if (method == "2.5.5.5") {
      EXPECT_EQ(2e9, d.getTemperature(0));
      EXPECT_EQ(1e10, d.getTemperature(n));
      for (int k = 1; k < n; ++k) {
        const double x = d.getTemperature(k);
        EXPECT_TRUE(x == 4e9 || x == 6e9 || x == 8e9) << x;
      }
      EXPECT_EQ(std::string::npos, note.find("data given at"));
    } else if (bothMethods.empty()) {
      EXPECT_EQ(std::string::npos, note.find("IPC650("));
    }
    const std::string glass = method.empty() ? phase : phase.substr(std::string("IPC-650 2.5.5.9, ").size());
    if (o == -1) {
      EXPECT_EQ(nullptr, DataTest::orientation(m, p, q, 0));
      EXPECT_TRUE(endsWith(str(d.getDatasetUniqueIdentifierStr()), "|-1"));
      if (glass != "average of all samples") return;  // a sheet's one curve of the property
      EXPECT_EQ(0u, note.find("average of all samples, +/- ")) << note;
      EXPECT_NE(std::string::npos, note.find("% spread in the data")) << note;
      if (!method.empty()) { EXPECT_TRUE(endsWith(note, ", IPC650(" + method + ")IPC650")) << note; }
      return;
    }
    const std::string ending = method.empty() ? bothMethods : dielectricMethodEnding(method);
    EXPECT_TRUE(endsWith(note, ending)) << note;
    const std::string label = str(DataTest::orientationLabel(m, p, q, o));
    ASSERT_EQ(0u, label.find(tested)) << label;
    EXPECT_EQ(glass + ", " + label.substr(tested.size()) + ending, note);
    if (!DataTest::phase(m, p == DK ? DF : DK, q)) return;  // the other property not measured so
    const BlockOfData* twin = DataTest::dataSet(m, p == DK ? DF : DK, q, o);
    ASSERT_NE(nullptr, twin);
    EXPECT_EQ(phase, str(DataTest::phaseLabel(m, p == DK ? DF : DK, q)));
    EXPECT_EQ(label, str(DataTest::orientationLabel(m, p == DK ? DF : DK, q, o)));
    EXPECT_EQ(note, str(twin->note));
  });
  return curves;
}

/// Expects phases first + k and first + offset + k (k < count) of `uid`'s
/// property `p` to hold the same samples: the same orientation indices and
/// labels, the two methods measuring one sample each.
inline void expectSamplesOfBothMethods(const Run& run, long uid, int p, int first, int count, int offset) {
  const Material& m = run.byId(uid);
  for (int q = first; q < first + count; ++q) {
    SCOPED_TRACE(testing::Message() << uid << " " << p << "|" << q);
    int o = 0;
    for (; DataTest::orientation(m, p, q, o); ++o)
      EXPECT_EQ(str(DataTest::orientationLabel(m, p, q, o)), str(DataTest::orientationLabel(m, p, q + offset, o)));
    EXPECT_LT(0, o);
    EXPECT_EQ(nullptr, DataTest::orientation(m, p, q + offset, o)) << o;
  }
}

/// The mean at x of the sample curves of `uid`'s property `p` in phases
/// first to last.
inline double meanOfSamples(const Run& run, long uid, int p, int first, int last, double x) {
  const Material& m = run.byId(uid);
  double sum = 0;
  int n = 0;
  for (int q = first; q <= last; ++q)
    for (int o = 0; DataTest::dataSet(m, p, q, o); ++o, ++n) sum += DataTest::curveValue(*DataTest::dataSet(m, p, q, o), x);
  EXPECT_LT(0, n);
  return sum / n;
}

/// Expects the average curve of `uid`'s property `p` at phase `average` to
/// lie within `tolerance` (relative) of the mean of the samples of phases
/// first to last at each x.
inline void expectAverageOfSamples(const Run& run, long uid, int p, int average, int first, int last,
                                   const std::vector<double>& xs, double tolerance) {
  const BlockOfData& d = run.at(uid, p, average, -1);
  for (double x : xs) {
    const double mean = meanOfSamples(run, uid, p, first, last, x);
    EXPECT_NEAR(mean, DataTest::curveValue(d, x), tolerance * mean) << uid << " " << p << "|" << average << " at " << x;
  }
}

/// Expects `uid`'s room-temperature electrical values at phase 0 "solid":
/// the surface resistivity `surface` (ohm) to IPC-TM-650 2.5.17.1, and the
/// resistivity `volume` (ohm-m) stored twice, as the resistivity and as
/// the conductivity's resistivity, each noted for its property.
inline void expectResistivities(const Run& run, long uid, double surface, double volume) {
  SCOPED_TRACE(uid);
  const std::string solid = str(PhaseOrientationNames::SOLID_PHASE);
  const BlockOfData& sr = run.at(uid, SR, 0);
  EXPECT_TRUE(sr.isSinglePointData());
  EXPECT_EQ(solid, run.phaseLabel(uid, SR, 0));
  EXPECT_EQ("IPC650(2.5.17.1)IPC650", str(sr.note));
  EXPECT_EQ(surface, DataTest::curveValue(sr, 293.15));
  for (int p : {(int)DefinePropNames::ELECTRICAL_RESISTIVITY, (int)DefinePropNames::ELECTRICAL_CONDUCTIVITY}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = run.at(uid, p, 0);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(solid, run.phaseLabel(uid, p, 0));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(p)), str(d.note));
    EXPECT_EQ(volume, DataTest::curveValue(d, 293.15));
  }
}

/// A direction of a laminate's expansion: orientation and label, the
/// breakpoints (K), the mean coefficient constant below the first inner
/// one (the split at Tg, if any), and how far (relative) the mean
/// coefficient above the split may part from dL/L / (T - 293 K).
struct Direction {
  int orientation;
  const char* label;
  std::vector<double> x;
  double aboveTg = 1e-3;
};

/// Expects the relations of `uid`'s expansion at phase 0 "solid" in each
/// direction: dL/L and MTE over the same breakpoints, their reference
/// temperature 293 K (CTE 0); dL/L zero at 293 K and MTE (T - 293 K)
/// where the MTE is constant; above a split at Tg the MTE near
/// dL/L / (T - 293 K) (Direction::aboveTg) and no CTE, else the CTE the MTE; the notes opened
/// with "limited data, " and the direction, the dL/L and CTE notes the
/// MTE's with the calculated-from-MTE words before the Tg warning.
inline void expectExpansion(const Run& run, long uid, const std::vector<Direction>& directions) {
  const int DLL = DefinePropNames::DL_L, MTE = DefinePropNames::MTE, CTE = DefinePropNames::CTE;
  const std::string calc = str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()),
                    warning = ", " + str(ConstantsForPlasticsData::TG_WARNING);
  for (const Direction& dir : directions) {
    SCOPED_TRACE(testing::Message() << uid << " " << dir.label);
    const int o = dir.orientation;
    const BlockOfData &dll = run.at(uid, DLL, 0, o), &mte = run.at(uid, MTE, 0, o);
    for (int p : {DLL, MTE}) {
      EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, p, 0));
      EXPECT_EQ(dir.label, run.orientationLabel(uid, p, 0, o));
    }
    ASSERT_EQ((int)dir.x.size() - 1, dll.getNumOfEqu());
    ASSERT_EQ((int)dir.x.size() - 1, mte.getNumOfEqu());
    for (std::size_t k = 0; k < dir.x.size(); ++k) {
      EXPECT_EQ(dir.x[k], dll.getTemperature((int)k));
      EXPECT_EQ(dir.x[k], mte.getTemperature((int)k));
    }
    EXPECT_EQ(293, dll.getRefTemperatureK());
    EXPECT_EQ(293, mte.getRefTemperatureK());
    EXPECT_NEAR(0, DataTest::curveValue(dll, 293), 1e-12);
    const double alpha = DataTest::polynomialValue(mte.getEquation(0), 300);
    EXPECT_EQ(alpha, DataTest::polynomialValue(mte.getEquation(0), 400)) << "not constant below the split";
    for (double T = dir.x[0]; T <= dir.x[1]; T += 5)
      EXPECT_NEAR(alpha * (T - 293), DataTest::curveValue(dll, T), 1e-9) << T;
    for (std::size_t k = 1; k + 1 < dir.x.size(); ++k)
      for (double T = dir.x[k]; T <= dir.x.back(); T += 2)
        EXPECT_NEAR(DataTest::curveValue(dll, T) / (T - 293), DataTest::curveValue(mte, T),
                    dir.aboveTg * DataTest::curveValue(mte, T)) << T;
    const std::string mteNote = str(mte.note), head = std::string("limited data, ") + dir.label;
    EXPECT_EQ(0u, mteNote.find(head)) << mteNote;
    const bool warned = endsWith(mteNote, warning);
    const std::string dllNote =
        warned ? mteNote.substr(0, mteNote.size() - warning.size()) + ", " + calc + warning : mteNote + ", " + calc;
    EXPECT_EQ(dllNote, str(dll.note));
    const BlockOfData* cte = run.find(uid, CTE, 0, o);
    if (dir.x.size() > 2) {
      EXPECT_EQ(nullptr, cte);
      continue;
    }
    ASSERT_NE(nullptr, cte);
    EXPECT_EQ(dir.label, run.orientationLabel(uid, CTE, 0, o));
    EXPECT_EQ(0, cte->getRefTemperatureK());
    EXPECT_EQ(dllNote, str(cte->note));
    EXPECT_EQ(str(mte.getEquation(0)), str(cte->getEquation(0)));
    EXPECT_EQ(dir.x.front(), cte->getTemperature(0));
    EXPECT_EQ(dir.x.back(), cte->getTemperature(1));
  }
}

/// Samples every curve of `m` over its range (200 steps): each stays
/// positive (dL/L above 293 K), the permittivity does not rise with
/// frequency (but by 1e-5 of it: a cubic average may dip by 5e-6 below
/// its plateau just before it) and dL/L rises with temperature.
/// Returns the curves sampled.
inline int expectCurvesRunTheirWay(const Material& m) {
  const int DLL = DefinePropNames::DL_L;
  int sampled = 0;
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    if (d.isSinglePointData()) return;
    SCOPED_TRACE(testing::Message() << m.getUniqueID() << " " << p << "|" << q << "|" << o);
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    double previous = DataTest::curveValue(d, lo);
    for (int k = 1; k <= 200; ++k) {
      const double x = lo + (hi - lo) * k / 200, v = DataTest::curveValue(d, x);
      if (p != DLL || x > 293) { EXPECT_GT(v, 0) << x; }
      if (p == DK) { EXPECT_LE(v, previous * (1 + 1e-5)) << x; }
      if (p == DLL) { EXPECT_GT(v, previous) << x; }
      previous = v;
    }
    ++sampled;
  });
  return sampled;
}

/// The resin content of a sample's label ("..., 53% resin").
inline std::string resinOf(const std::string& label) { return label.substr(label.rfind(", ") + 2); }

/// Expects the sample curves of `uid`'s property `p` of one resin content
/// to be one curve (breakpoints and texts), or, where `lastSegment`, to
/// end in one segment (the plateau of a permittivity).  Returns the number
/// of resin contents.
inline int expectOneCurvePerResin(const Run& run, long uid, int p, bool lastSegment = false) {
  std::map<std::string, std::string> curves;
  DataTest::forEachDataSet(run.byId(uid), [&](int property, int q, int o, const BlockOfData& d) {
    if (property != p || o < 0) return;
    const int n = d.getNumOfEqu();
    std::string texts = lastSegment ? str(d.getEquation(n - 1)) : "";
    for (int k = 0; !lastSegment && k < n; ++k)
      texts += std::to_string(d.getTemperature(k)) + "|" + str(d.getEquation(k)) + "|";
    const std::string resin = resinOf(run.orientationLabel(uid, p, q, o));
    if (curves.count(resin)) { EXPECT_EQ(curves[resin], texts) << uid << " " << p << "|" << q << "|" << o; }
    curves[resin] = texts;
  });
  return (int)curves.size();
}

/// Expects every two-segment permittivity of `uid` to reach the constant
/// of its second segment at the inner breakpoint and keep it to the end.
inline void expectPlateaus(const Run& run, long uid) {
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
    if (p != DK || d.getNumOfEqu() != 2) return;
    SCOPED_TRACE(testing::Message() << uid << " " << q << "|" << o);
    const double x = d.getTemperature(1), plateau = DataTest::polynomialValue(d.getEquation(1), x);
    EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), x), plateau, 1e-8);
    EXPECT_EQ(plateau, DataTest::curveValue(d, d.getTemperature(2)));
    EXPECT_EQ(std::string::npos, str(d.getEquation(1)).find('x'));
  });
}

}  // namespace cb28
