// The polycarbonate classes from zDefinePolycarbonatesP142 on, the family's
// last (SABIC's XENOY blends, a printing filament and a sheet grade), for
// their tests: their handbook run, the wording of a XENOY grade's tensile,
// flexural and expansion sets, its dielectric lines, and a sign and trend
// sampler of the line's curves.  Builds on the family's test support;
// header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolycarbonatesTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesSabic.h"

namespace PolycarbonatesTest {
// This line's helpers keep names of their own at link time (other
// polycarbonate test supports may define helpers of the same names).
inline namespace P142Line {

using Prop = DefinePropNames;

/// The classes of this line that are registered, P142 to P147.
inline std::vector<std::string> registeredFromP142() {
  std::vector<std::string> registered;
  for (const std::string& name : classNames(142, 147)) {
    if (DataTest::isRegistered(name)) registered.push_back(name);
  }
  return registered;
}

/// The handbook run of this line's classes alone, records by unique ID.
inline const HandbookCheck::Family& xenoyHandbook() {
  static const HandbookCheck::Family f(registeredFromP142(), 100, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

/// The Vicat softening temperature (B, 50 N) of a grade's note, `c` in C.
inline std::string vicat50(int c) { return "Vicat softening temperature (B, 50 N) = $$" + std::to_string(c) + "C$$"; }

/// The identity of a XENOY grade: names, composition, filler (wt %), the
/// start of its material note (empty: the grade has none) and its polymer
/// type.
struct XenoyGrade {
  long uid;
  std::string name, otherNames, composition;
  double filler;
  std::string noteStart;
  int type;
};

/// Expects each grade to carry its identity, the element family "C" and no
/// transition temperature or molecular weight.
inline void expectXenoyGrades(const Polycarbonates& run, const std::vector<XenoyGrade>& grades) {
  for (const XenoyGrade& g : grades) {
    SCOPED_TRACE(g.uid);
    const Material& m = run.byId(g.uid);
    EXPECT_EQ(g.name, str(m.getFullName()));
    EXPECT_EQ(g.otherNames, str(m.getOtherNames()));
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(g.composition, str(m.getComposition()));
    EXPECT_EQ(g.filler, m.getFillerContentWtPct());
    EXPECT_EQ(g.type, (int)m.getGenericPolymerType());
    EXPECT_EQ(0.0, m.getTg());
    EXPECT_EQ(0.0, m.getTmp());
    EXPECT_EQ(0.0, m.getMolecularWeight());
    const std::string note = str(m.getMaterialNote());
    if (g.noteStart.empty()) {
      EXPECT_TRUE(note.empty()) << note;
    } else {
      EXPECT_EQ(0u, note.find(g.noteStart)) << note;
    }
  }
}

/// A XENOY grade's five room-temperature values (orientation 0): yield
/// strength, elongation at break, modulus, flexural strength and modulus.
struct XenoyValues {
  long uid;
  double ys, el, e, fs, fm;
};

/// Expects each grade to give its five values.
inline void expectXenoyValues(const Polycarbonates& run, const std::vector<XenoyValues>& values) {
  for (const XenoyValues& v : values) {
    expectSingleValues(run, {{v.uid, Prop::YIELD_STRENGTH, 0, v.ys},
                             {v.uid, Prop::PERCENT_ELONGATION, 0, v.el},
                             {v.uid, Prop::ELASTIC_MODULUS, 0, v.e},
                             {v.uid, Prop::FLEXURAL_STRENGTH, 0, v.fs},
                             {v.uid, Prop::FLEXURAL_MODULUS, 0, v.fm}});
  }
}

/// A grade's expansion triple: its room-temperature density (g/cm3) and
/// the range of its expansion sets (K).
struct XenoyTriple {
  long uid;
  double density, lo, hi;
};

/// Expects each grade's expansion triple and density line to agree
/// (expectExpansionTriple, to `tolerance`), the line to give the density at
/// 293 K within 3e-7 and to end where the expansion does.
inline void expectXenoyTriples(const Polycarbonates& run, const std::vector<XenoyTriple>& triples, double tolerance) {
  for (const XenoyTriple& t : triples) {
    expectExpansionTriple(run, t.uid, t.density, tolerance, t.lo, t.hi);
    EXPECT_NEAR(t.density, valueOf(run, t.uid, Prop::DENSITY, 0, -1, 293), 3e-7) << t.uid;
    EXPECT_EQ(t.hi, run.at(t.uid, Prop::DENSITY, 0).getTemperature(1)) << t.uid;
  }
}

/// The label and the note of a cross-head speed (mm/min), by the whole-number
/// forms for a whole speed and the real-number forms else.
inline std::string speedLabel(double v) {
  return str(v == std::floor(v) ? UserLabels::getCrossHeadSpeedLabel((int)v) : UserLabels::getCrossHeadSpeedLabel(v));
}
inline std::string speedNote(double v) {
  return str(v == std::floor(v) ? UserLabels::getCrossHeadSpeedNote((int)v) : UserLabels::getCrossHeadSpeedNote(v));
}

/// A XENOY grade's tests: the tensile and flexural standards as phase
/// labels and markups, and the tensile, modulus and flexural speeds.
struct XenoyTests {
  long uid;
  std::string tensile, tensileMark;
  double vt, vm;
  std::string flexural, flexuralMark;
  double vf;
};

/// The tests of a grade to ASTM D638 at 50 mm/min (its modulus at `vm`) and
/// ASTM D790 at 1.3 mm/min.
inline XenoyTests astmTests(long uid, double vm) {
  return {uid, "ASTM D638", "ASTM(D638)ASTM", 50, vm, "ASTM D790", "ASTM(D790)ASTM", 1.3};
}

/// The tests of a grade to ISO 527 at `vt` (its modulus at 1 mm/min) and
/// ISO 178 at 2 mm/min.
inline XenoyTests isoTests(long uid, double vt) {
  return {uid, "ISO 527", "ISO(527)ISO", vt, 1, "ISO 178", "ISO(178)ISO", 2};
}

/// Expects the set of `p` (phase `phase`, orientation 0) of `uid` to carry the
/// standard as its phase label, the speed as its orientation label and the
/// speed's note with the standard's markup (and the model's room-temperature
/// remark).
inline void expectAtSpeed(const Polycarbonates& run, long uid, int p, int phase, const std::string& standard,
                          const std::string& mark, double v) {
  SCOPED_TRACE(testing::Message() << uid << " property " << p);
  EXPECT_EQ(standard, run.phaseLabel(uid, p, phase));
  EXPECT_EQ(speedLabel(v), run.orientationLabel(uid, p, phase, 0));
  EXPECT_EQ(ElementTest::singleNote(speedNote(v) + ", " + mark), str(run.at(uid, p, phase, 0).getNote()));
}

/// Expects the elongation at break (or, with `flexural`, the flexural
/// strength tested to yield) of `uid` to carry the speed in its phase label
/// and the test condition as its orientation label.
inline void expectConditionAtSpeed(const Polycarbonates& run, long uid, bool flexural, const std::string& standard,
                                   const std::string& mark, double v) {
  const int p = flexural ? Prop::FLEXURAL_STRENGTH : Prop::PERCENT_ELONGATION;
  SCOPED_TRACE(testing::Message() << uid << " property " << p);
  const std::string condition =
      str(flexural ? ConstantsForPlasticsData::TESTED_TO_YIELD : ConstantsForPlasticsData::AT_BREAK);
  EXPECT_EQ(standard + ", " + speedLabel(v), run.phaseLabel(uid, p, 0));
  EXPECT_EQ(condition, run.orientationLabel(uid, p, 0, 0));
  EXPECT_EQ(ElementTest::singleNote(flexural ? condition + ", " + speedNote(v) + ", " + mark
                                             : speedNote(v) + ", " + mark + ", " + condition),
            str(run.at(uid, p, 0, 0).getNote()));
}

/// Expects the five tensile and flexural sets of a grade (yield strength,
/// elongation at break, modulus, flexural strength tested to yield and
/// flexural modulus) to be worded as its tests say.
inline void expectXenoyTests(const Polycarbonates& run, const XenoyTests& t) {
  expectAtSpeed(run, t.uid, Prop::YIELD_STRENGTH, 0, t.tensile, t.tensileMark, t.vt);
  expectConditionAtSpeed(run, t.uid, false, t.tensile, t.tensileMark, t.vt);
  expectAtSpeed(run, t.uid, Prop::ELASTIC_MODULUS, 0, t.tensile, t.tensileMark, t.vm);
  expectConditionAtSpeed(run, t.uid, true, t.flexural, t.flexuralMark, t.vf);
  expectAtSpeed(run, t.uid, Prop::FLEXURAL_MODULUS, 0, t.flexural, t.flexuralMark, t.vf);
}

/// The note tail a grade's data sheet gives when it states one coefficient
/// for both flow directions.
inline const std::string& sameBothWays() {
  static const std::string s = ", same data given for both directions";
  return s;
}

/// ", " and the note of a set derived from the mean coefficient.
inline std::string fromMte() { return ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()); }

/// The tails of the nine expansion notes of a grade (mean coefficient and
/// coefficient of thermal expansion parallel, transverse and on average,
/// then dL/L in the three), each after "limited data, " and the direction.
using ExpansionTails = std::vector<std::string>;

/// The tails of a grade with a coefficient for each direction to the
/// standard `standard` (its markup after ", ").
inline ExpansionTails flowTails(const std::string& standard) {
  return {standard, "", standard, fromMte(), "", "", fromMte(), fromMte(), ""};
}

/// The tails of a grade with one coefficient for both directions, the
/// weighted average's ending in t5, t6 and t9.
inline ExpansionTails bothWaysTails(const std::string& standard, const std::string& t5, const std::string& t6,
                                    const std::string& t9) {
  const std::string& s = sameBothWays();
  return {s + standard, s, s + standard, fromMte() + s, t5, t6, s + fromMte(), fromMte() + s, t9};
}

/// Expects the expansion sets of `uid` (those it holds, in the order of the
/// tails) to be labelled by their direction and noted "limited data, ", the
/// direction text and their tail.
inline void expectExpansionNotes(const Polycarbonates& run, long uid, const ExpansionTails& tails) {
  const std::string labels[] = {str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION),
                                str(ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION),
                                str(ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION)};
  const std::string average = str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION);
  const int properties[] = {Prop::MTE, Prop::CTE,  Prop::MTE,  Prop::CTE, Prop::MTE,
                            Prop::CTE, Prop::DL_L, Prop::DL_L, Prop::DL_L};
  const int orientations[] = {0, 0, 1, 1, 2, 2, 0, 1, 2};
  for (size_t k = 0; k < tails.size(); ++k) {
    const int p = properties[k], o = orientations[k];
    if (!DataTest::dataSet(run.byId(uid), p, 0, o)) continue;
    SCOPED_TRACE(testing::Message() << uid << " property " << p << ", orientation " << o);
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, p, 0));
    EXPECT_EQ(labels[o], run.orientationLabel(uid, p, 0, o));
    EXPECT_EQ("limited data, " + (o == 2 ? average : labels[o]) + tails[k], str(run.at(uid, p, 0, o).getNote()));
  }
}

/// The data-sheet permittivity and dissipation factor of a grade at 50 Hz
/// and 1 MHz.
struct XenoyDielectric {
  long uid;
  double dk50, dk1M, df50, df1M;
};

/// Expects the grade's dielectric lines to pass through its values, to be
/// straight in ln f (the value at the geometric middle of the range the
/// mean of the ends), and to be tested at 23 C to IEC 60250.
inline void expectXenoyDielectric(const Polycarbonates& run, const XenoyDielectric& g) {
  SCOPED_TRACE(g.uid);
  const double middle = std::sqrt(50 * 1e6);
  for (int p : {(int)Prop::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, (int)Prop::DISSIPATION_FACTOR}) {
    const bool dk = p == Prop::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
    const double at50 = dk ? g.dk50 : g.df50, at1M = dk ? g.dk1M : g.df1M;
    EXPECT_NEAR(at50, valueOf(run, g.uid, p, 0, 0, 50), 1e-8);
    EXPECT_NEAR(at1M, valueOf(run, g.uid, p, 0, 0, 1e6), 1e-8);
    EXPECT_NEAR((at50 + at1M) / 2, valueOf(run, g.uid, p, 0, 0, middle), 1e-8);
    const BlockOfData& d = run.at(g.uid, p, 0, 0);
    EXPECT_NEAR(296.15, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ("IEC 60250", run.phaseLabel(g.uid, p, 0));
    EXPECT_EQ(0u, str(d.getNote()).find("IEC(60250)IEC, ")) << str(d.getNote());
  }
}

/// Expects the grades `uids` to hold no thermal conductivity, resistivity
/// or dielectric line.
inline void expectNoThermalOrElectricalSets(const Polycarbonates& run, const std::vector<long>& uids) {
  for (long uid : uids) {
    expectNoSets(run.byId(uid), {Prop::THERMAL_CONDUCTIVITY, Prop::ELECTRICAL_RESISTIVITY,
                                 Prop::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY});
  }
}

/// Expects every set of `m` to cite the XENOY data sheet, with the
/// history 948 but for the sets of `p992` (992).
inline void expectXenoySources(const Material& m, int p992 = -1) {
  DataTest::forEachDataSet(m, [&](int p, int, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << m.getUniqueID() << " property " << p << ", orientation " << r);
    EXPECT_EQ(str(ReferencesSabic::SABIC_XENOY_DATA_SHEET), str(d.getReference()));
    EXPECT_EQ(p == p992 ? "992" : "948", str(d.getAddEditHistoryVersionStr()));
  });
}

/// How the curves of a property run with their x: +1 rising, -1 falling, 0
/// either way; the grades `eitherWay` (whose sheets state values against
/// the trend) may run either way.
struct TrendRule {
  int property;
  int trend;
  std::vector<long> eitherWay = {};
};

/// Expects every curve of the line of the rules' properties (quoted ones
/// included) to stay above zero over its range (a dL/L line to have the
/// sign of the temperature's distance from its reference) and to run as its
/// rule says, in 101 samples.
inline void expectXenoyCurvesFollow(const std::vector<TrendRule>& rules) {
  const HandbookCheck::Family& f = xenoyHandbook();
  for (long i = 0; i < f.size(); ++i) {
    const Material& m = f.materials()[(FXint)i];
    DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
      if (d.isSinglePointData()) return;
      for (const TrendRule& rule : rules) {
        if (rule.property != p) continue;
        SCOPED_TRACE(testing::Message() << m.getUniqueID() << " property " << p << " at " << q << "/" << r);
        bool free = false;
        for (long uid : rule.eitherWay) free = free || uid == m.getUniqueID();
        const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
        double last = DataChecker::value(d, p, lo);
        for (int k = 0; k <= 100; ++k) {
          const double x = lo + (hi - lo) * k / 100, v = DataChecker::value(d, p, x);
          if (p == Prop::DL_L) {
            EXPECT_GE(v * (x - d.getRefTemperatureK()), -1e-15) << x;
          } else {
            EXPECT_GT(v, 0) << x;
          }
          if (rule.trend != 0 && !free) {
            EXPECT_GE(rule.trend * (v - last), -1e-12 * std::fabs(v)) << x;
          }
          last = v;
        }
      }
    });
  }
}

}  // namespace P142Line
}  // namespace PolycarbonatesTest
