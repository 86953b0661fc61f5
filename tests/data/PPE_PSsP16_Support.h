// The PPE/PS blend classes zDefinePPE_PSsP16 onwards, for their tests: the
// layouts their NORYL sheets add to the family's (citations split between
// the two sheets, values naming the standard before the test speed, a
// volume resistivity given as a bound, the surface resistivity of the
// solid, expansion written direction by direction with mean coefficients
// that may vary with temperature, the one parallel expansion with
// approximate densities, dielectric lines at either phase) and the handbook
// run of these classes alone.  Builds on the family's support.  Header only: the test
// folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/PPE_PSsTestSupport.h"
#include "notes/ConstantsForMeasuredAccording.h"

namespace PPE_PSsTest {
inline namespace P16Line {

/// Whether a set of a grade cites the other sheet than the grade's own:
/// its property, phase and whether it is a single value.
using CitesOther = std::function<bool(int property, int phase, bool single)>;

/// Expects every set of `uid` to cite `reference`, or `other` where
/// `citesOther` says so, the surface resistivity with the version 992 and
/// every other set the default version; the number of sets.
inline int expectCitesSplit(const PPE_PSs& run, long uid, const std::string& reference, const std::string& other,
                            const CitesOther& citesOther) {
  SCOPED_TRACE(uid);
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  int sets = 0;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(citesOther(p, q, d.isSinglePointData()) ? other : reference, str(d.getReference()))
        << p << "|" << q << "|" << r;
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : def, str(d.getAddEditHistoryVersionStr()))
        << p << "|" << q << "|" << r;
    ++sets;
  });
  return sets;
}

/// The lines of the curves of `uid` (see setLines), by place "p|q|r": two
/// grades whose maps agree hold the same curves.
inline std::map<std::string, std::string> curveLines(const PPE_PSs& run, long uid) {
  std::map<std::string, std::string> lines;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
    if (d.isSinglePointData()) return;
    std::string s = run.phaseLabel(uid, p, q) + " " + str(d.note) + " " + str(d.getReference());
    if (r >= 0) s += " " + run.orientationLabel(uid, p, q, r);
    for (int k = 0; k < d.getNumOfEqu(); ++k) s += " " + str(d.getEquation(k));
    for (int k = 0; k <= d.getNumOfEqu(); ++k) s += " " + std::to_string(d.getTemperature(k));
    lines[std::to_string(p) + "|" + std::to_string(q) + "|" + std::to_string(r)] =
        s + " " + std::to_string(d.getRefTemperatureK());
  });
  return lines;
}

/// Expects the volume resistivity `volume` ohm-m of `uid` to IEC 60093 on
/// the solid (phase level) given as a bound, stored alike as the
/// conductivity, which reads its reciprocal: the resistivity noted as the
/// minimum, the conductivity as the maximum, each by the shared builders
/// for its own property; citing `reference`.
inline void expectBoundResistivityPair(const PPE_PSs& run, long uid, double volume, const std::string& reference) {
  SCOPED_TRACE(uid);
  const BlockOfData &r = run.at(uid, P::ELECTRICAL_RESISTIVITY, 0), &c = run.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
  EXPECT_NEAR(volume, valueAt(r, P::ELECTRICAL_RESISTIVITY, 293), 1e-6 * volume);
  EXPECT_NEAR(1 / volume, valueAt(c, P::ELECTRICAL_CONDUCTIVITY, 293), 1e-6 / volume);
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    const BlockOfData& d = run.at(uid, p, 0);
    EXPECT_TRUE(d.isSinglePointData()) << p;
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                  p, ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(p, "IEC(60093)IEC"))),
              str(d.note))
        << p;
    EXPECT_EQ(0u, str(d.note).find(p == P::ELECTRICAL_RESISTIVITY ? "minimum value, " : "maximum value, ")) << p;
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, p, 0)) << p;
    EXPECT_EQ(reference, str(d.getReference())) << p;
  }
}

/// Expects the surface resistivity `value` ohm of `uid` on the solid (phase
/// level) noted `note`, citing `reference`, with the version 992.
inline void expectSurfaceResistivityOf(const PPE_PSs& run, long uid, const std::string& note, double value,
                                       const std::string& reference) {
  expectValues(run, uid,
               {{P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, value, str(PhaseOrientationNames::SOLID_PHASE), "", note}},
               reference);
  EXPECT_EQ("992", str(run.at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr())) << uid;
}

/// The surface resistivity's note where the sheet gives it as a bound: the
/// minimum-value words the builder gives for the volume resistivity.
inline std::string minimumNote() { return str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(2)); }

/// A single value of a sheet that names the standard first: property `p`
/// `value` at phase `q` labelled `phase`, orientation 0 labelled by the
/// speed `speed` mm/min (with `words`, the tested-to-yield ones, where
/// given), noted by the standard's markup, the speed `noteSpeed` (the
/// label's where 0) and the words.
inline ValueRow standardFirst(int p, int q, double value, const std::string& phase, const std::string& markup,
                              double speed, const std::string& words = "", double noteSpeed = 0) {
  const std::string tail = words.empty() ? "" : ", " + words;
  return {p,
          q,
          0,
          value,
          phase,
          speedLabel(speed) + tail,
          markup + ", " + speedNote(noteSpeed > 0 ? noteSpeed : speed) + tail};
}

/// The elongation at break `value` % so at phase `q`: the phase labelled
/// by the standard and the speed, the orientation by the at-break words.
inline ValueRow standardFirstElongation(int q, double value, const std::string& phase, const std::string& markup,
                                        double speed) {
  const std::string brk = str(ConstantsForPlasticsData::AT_BREAK);
  return {P::PERCENT_ELONGATION,
          q,
          0,
          value,
          phase + ", " + speedLabel(speed),
          brk,
          markup + ", " + speedNote(speed) + ", " + brk};
}

/// The tensile values of a sheet that names the standard first: the yield
/// or tensile strength (`property`) at `speed` mm/min to ASTM D638 (phase
/// 0) and ISO 527 (phase 1), the elongation at break at `elspeed` alike, the
/// tensile modulus to ISO 527 at 1 mm/min (phase 0).
struct StandardFirstTensile {
  long uid;
  int property;
  double speed, astm, iso, elspeed, elastm, eliso, e;
};

/// Expects the tensile values of `t`, citing `reference`.
inline void expectStandardFirstTensile(const PPE_PSs& run, const StandardFirstTensile& t,
                                       const std::string& reference) {
  expectValues(run, t.uid,
               {standardFirst(t.property, 0, t.astm, "ASTM D638", "ASTM(D638)ASTM", t.speed),
                standardFirst(t.property, 1, t.iso, "ISO 527", "ISO(527)ISO", t.speed),
                standardFirstElongation(0, t.elastm, "ASTM D638", "ASTM(D638)ASTM", t.elspeed),
                standardFirstElongation(1, t.eliso, "ISO 527", "ISO(527)ISO", t.elspeed),
                standardFirst(P::ELASTIC_MODULUS, 0, t.e, "ISO 527", "ISO(527)ISO", 1)},
               reference);
  EXPECT_EQ(nullptr, run.find(t.uid, P::ELASTIC_MODULUS, 1, 0)) << t.uid;
}

/// The thermal conductivity `value` W/(cm K) of the solid (phase level)
/// noted `note`, as a row of single values.
inline ValueRow conductivity(double value, const std::string& note) {
  return {P::THERMAL_CONDUCTIVITY, 0, -1, value, str(PhaseOrientationNames::SOLID_PHASE), "", note};
}

/// The ISO values that a sheet to both standards gives at phase 1,
/// orientation 0: the tensile modulus `e` GPa to ISO 527 at 1 mm/min, the
/// flexural strength `fs` MPa, tested to yield, and modulus `fm` GPa to ISO
/// 178 at 2 mm/min.
inline std::vector<ValueRow> isoPhaseRows(double e, double fs, double fm) {
  const std::string tty = str(ConstantsForPlasticsData::TESTED_TO_YIELD);
  return {
      {P::ELASTIC_MODULUS, 1, 0, e, "ISO 527", speedLabel(1), speedNote(1) + ", ISO(527)ISO"},
      {P::FLEXURAL_STRENGTH, 1, 0, fs, "ISO 178, " + speedLabel(2), tty, tty + ", " + speedNote(2) + ", ISO(178)ISO"},
      {P::FLEXURAL_MODULUS, 1, 0, fm, "ISO 178", speedLabel(2), speedNote(2) + ", ISO(178)ISO"}};
}

/// The same with the extra rows `more`.
inline std::vector<ValueRow> isoPhaseRows(double e, double fs, double fm, const std::vector<ValueRow>& more) {
  std::vector<ValueRow> rows = isoPhaseRows(e, fs, fm);
  rows.insert(rows.end(), more.begin(), more.end());
  return rows;
}

/// A mean coefficient of expansion linear in temperature, slope T + at0
/// (1/K, T in K); a constant where the slope is 0.
struct Coefficient {
  double slope, at0;
  double at(double t) const { return slope * t + at0; }
};

/// The expansion of a grade written direction by direction: the parallel
/// and transverse mean coefficients over `lo` to `hi` K, the weight of the
/// parallel one in the weighted average, the room-temperature density
/// (g/cm3).
struct DirectionExpansion {
  long uid;
  double lo, hi;
  Coefficient parallel, transverse;
  double parallelWeight, rho293;
};

/// Expects the expansion of `e`: in each direction (parallel, transverse
/// and their weighted average) the mean coefficient m(T), dL/L m(T) (T -
/// 293 K) and the coefficient its derivative (references 293, 293 and 0
/// K), over the sheet's range; the notes naming the direction, the
/// standard `standard` in the mean coefficients' and the derivation in the
/// others', the weighted average's all `average`; and the density rho293 /
/// (1 + weighted dL/L)^3 along it; every set citing `reference`.
inline void expectDirectionExpansion(const PPE_PSs& run, const DirectionExpansion& e, const std::string& standard,
                                     const std::string& average, const std::string& reference) {
  SCOPED_TRACE(e.uid);
  const double w = e.parallelWeight;
  const Coefficient m[] = {
      e.parallel,
      e.transverse,
      {w * e.parallel.slope + (1 - w) * e.transverse.slope, w * e.parallel.at0 + (1 - w) * e.transverse.at0}};
  const std::string labels[] = {str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION),
                                str(ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION),
                                str(ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION)};
  const std::string fromMte = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  // Each kind of set: its reference temperature, what its note adds to the
  // direction, and what it holds at T for the mean coefficient c.
  const struct {
    int property;
    double refT;
    std::string tail;
    double (*of)(const Coefficient& c, double t);
    double tolerance;
  } kinds[] = {
      {P::DL_L, 293, fromMte, [](const Coefficient& c, double t) { return c.at(t) * (t - 293); }, 1e-9},
      {P::MTE, 293, ", " + standard, [](const Coefficient& c, double t) { return c.at(t); }, 1e-12},
      {P::CTE, 0, fromMte, [](const Coefficient& c, double t) { return c.at(t) + c.slope * (t - 293); }, 1e-12},
  };
  const std::vector<double> range = {e.lo, e.hi};
  for (int o = 0; o < 3; ++o)
    for (const auto& k : kinds) {
      SCOPED_TRACE(testing::Message() << k.property << "|0|" << o);
      const BlockOfData& d = run.at(e.uid, k.property, 0, o);
      EXPECT_EQ(range, (std::vector<double>{d.getTemperature(0), d.getTemperature(1)}));
      EXPECT_EQ(1, d.getNumOfEqu());
      EXPECT_EQ(k.refT, d.getRefTemperatureK());
      EXPECT_EQ(labels[o], run.orientationLabel(e.uid, k.property, 0, o));
      EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(e.uid, k.property, 0));
      EXPECT_EQ(o == 2 ? average : "limited data, " + labels[o] + k.tail, str(d.note));
      EXPECT_EQ(reference, str(d.getReference()));
      for (double t = e.lo; t <= e.hi; t += 10) {
        EXPECT_NEAR(k.of(m[o], t), run.value(e.uid, k.property, 0, o, t), k.tolerance) << t;
      }
    }
  // The density, phase level, from the room-temperature density along the
  // weighted average.
  const BlockOfData& rho = run.at(e.uid, P::DENSITY, 0);
  EXPECT_EQ(range, (std::vector<double>{rho.getTemperature(0), rho.getTemperature(1)}));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L) + " " + reference,
            str(rho.note) + " " + str(rho.getReference()));
  EXPECT_NEAR(e.rho293, run.value(e.uid, P::DENSITY, 0, -1, 293), 1e-5);
  for (double t = e.lo; t <= e.hi; t += 5) {
    const double dll = kinds[0].of(m[2], t);
    EXPECT_NEAR(e.rho293 / ((1 + dll) * (1 + dll) * (1 + dll)), run.value(e.uid, P::DENSITY, 0, -1, t), 3e-5) << t;
  }
}

/// Expects the one expansion value `a` (1/K) of `uid` parallel to the flow
/// over `lo` to `hi` K, to ISO 11359-2: mean coefficient and coefficient
/// the constant a (references 293 and 0 K), dL/L a (T - 293 K) (293 K)
/// calculated from it, no other direction; the density `rho293` / (1 +
/// dL/L)^3 along it as approximate values; all citing the NORYL sheet.
inline void expectApproximateParallelExpansion(const PPE_PSs& run, long uid, double lo, double hi, double a,
                                               double rho293) {
  SCOPED_TRACE(uid);
  const std::string head = "limited data, " + str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION);
  const struct {
    int property, orientation;
    double refT;
    std::string note;
  } rows[] = {{P::MTE, 0, 293, head + ", ISO(11359-2)ISO"},
              {P::CTE, 0, 0, head},
              {P::DL_L, 0, 293, head + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE())},
              {P::DENSITY, -1, 0,
               "approximate values, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L)}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.property);
    const BlockOfData& d = run.at(uid, r.property, 0, r.orientation);
    EXPECT_EQ(lo, d.getTemperature(0));
    EXPECT_EQ(hi, d.getTemperature(1));
    EXPECT_EQ(r.refT, d.getRefTemperatureK());
    EXPECT_EQ(r.note, str(d.note));
    EXPECT_EQ(sheet(), str(d.getReference()));
    if (r.orientation == 0) {
      EXPECT_EQ(nullptr, run.find(uid, r.property, 0, 1));
      EXPECT_EQ(nullptr, run.find(uid, r.property, 0, 2));
    }
  }
  EXPECT_NEAR(rho293, run.value(uid, P::DENSITY, 0, -1, 293), 1e-6);
  for (double t = lo; t <= hi; t += 5) {
    EXPECT_NEAR(a * (t - 293), run.value(uid, P::DL_L, 0, 0, t), 1e-9) << t;
    EXPECT_NEAR(a, run.value(uid, P::MTE, 0, 0, t), 1e-12) << t;
    EXPECT_NEAR(a, run.value(uid, P::CTE, 0, 0, t), 1e-12) << t;
    EXPECT_NEAR(rho293 / std::pow(1 + run.value(uid, P::DL_L, 0, 0, t), 3), run.value(uid, P::DENSITY, 0, -1, t), 3e-5)
        << t;
  }
}

/// Expects the dielectric lines of `uid` at phase `q` labelled by the
/// standard `phase` (its markup `markup`), orientation 0 at 23 C: one
/// segment in ln f from 50 Hz to 1 MHz through the sheet's two values `v`,
/// noted as limited data, citing `reference`.
inline void expectDielectricLinesAt(const PPE_PSs& run, long uid, int q, const std::string& phase,
                                    const std::string& markup, const DielectricPair& v, const std::string& reference) {
  SCOPED_TRACE(testing::Message() << uid << ", phase " << q);
  const struct {
    int property;
    double at50, at1M;
  } lines[] = {{P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, v.dk50, v.dk1M}, {P::DISSIPATION_FACTOR, v.df50, v.df1M}};
  for (const auto& l : lines) {
    SCOPED_TRACE(l.property);
    const BlockOfData& d = run.at(uid, l.property, q, 0);
    EXPECT_EQ(7, (int)d.getEquationType());
    EXPECT_EQ(50.0, d.getTemperature(0));
    EXPECT_EQ(1e6, d.getTemperature(1));
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(phase, run.phaseLabel(uid, l.property, q));
    EXPECT_EQ("tested at $$23C$$", run.orientationLabel(uid, l.property, q, 0));
    EXPECT_EQ(markup + ", " + str(UserLabels::limitedData("50 Hz and 1 MHz")), str(d.note));
    EXPECT_EQ(reference, str(d.getReference()));
    for (double f : {50.0, 1e3, 1e6}) {
      const double share = std::log(f / 50) / std::log(1e6 / 50);
      EXPECT_NEAR(l.at50 + share * (l.at1M - l.at50), run.value(uid, l.property, q, 0, f), 1e-6 * l.at50) << f;
    }
  }
}

/// Whether a set is one of the dielectric lines at phase 0, which the
/// sheets naming the standard first give to ASTM D150 citing the NORYL
/// sheet.
inline bool isD150Line(int property, int phase, bool) {
  return phase == 0 && (property == P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY || property == P::DISSIPATION_FACTOR);
}

/// The handbook run of the classes from P16 on, up to the first one not
/// registered (at most P21), records by unique ID.
inline const HandbookCheck::Family& p16Family() {
  static const HandbookCheck::Family f(
      [] {
        std::vector<std::string> names = classNames(16, 21);
        names.erase(
            std::find_if(names.begin(), names.end(), [](const std::string& c) { return !DataTest::isRegistered(c); }),
            names.end());
        return names;
      }(),
      100, HandbookCheck::Family::BY_UNIQUE_ID, ElementTest::atomicWeights());
  return f;
}

/// The class's curves that run the right way: the density falls, staying
/// positive, and dL/L rises; the number of curves sampled.
inline int expectDensityAndExpansionTrends(int part) {
  return PolymerGradesTest::expectCurveTrends(classFamily(part), {{P::DENSITY, true, true}, {P::DL_L, false, false}});
}

}  // namespace P16Line
}  // namespace PPE_PSsTest
