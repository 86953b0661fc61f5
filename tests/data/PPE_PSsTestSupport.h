// The PPE/PS blend family, zDefinePPE_PSsP00 onwards, for its tests: runs of
// its classes, the identity and set counts of its records, its handbook run
// and the checks of the layouts its NORYL grades share (the data sheet's
// tensile and flexural values by standard and test speed, the expansion by
// flow direction with the density along it, a resistivity stored alike as
// conductivity, dielectric lines linear in ln f).  Header only: the test
// folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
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
#include "notes/ReferencesSabic.h"
#include "support/DataTestSupport.h"

namespace PPE_PSsTest {

using ElementTest::str;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// The generic polymer type of the PPE/PS grades ("PPE (Polyphenylene ether)").
constexpr int PPE_PS_TYPE = 74;

/// The generic polymer type of polystyrene ("PS (Polystyrene)").
constexpr int PS_TYPE = 82;

/// The other names every NORYL PPE/PS grade carries.
inline const std::string& otherNames() {
  static const std::string n = "PPE PS polyphenylene ether polystyrene";
  return n;
}

/// The citation of the SABIC NORYL data sheet, that most grades give.
inline const std::string& sheet() {
  static const std::string s = str(ReferencesSabic::SABIC_NORYL_DATA_SHEET);
  return s;
}

/// The shorter citation of the same data sheet, that a few grades give.
inline const std::string& shortSheet() {
  static const std::string s = str(ReferencesSabic::SABIC_PPE_PS_DATA_SHEET);
  return s;
}

/// Names of the family's classes first to last ("zDefinePPE_PSsP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefinePPE_PSsP", first, last, 2);
}

/// The family's class name of a part number.
inline std::string className(int part) { return classNames(part, part)[0]; }

/// A run of the family's classes (see PolymerGradesTest::GradesRun).
using PPE_PSs = PolymerGradesTest::GradesRun;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const PPE_PSs& classRun(int part, int records) {
  return PolymerGradesTest::classRunOf<PPE_PSs>("zDefinePPE_PSsP", part, records);
}

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// Expects the run's records to be the rows, in append order: every record
/// tagged "C"; every NORYL grade a PPE/PS blend of the family's other names
/// and a free-text composition (no molecular weight); every separator
/// nothing but its name and tag.
template <std::size_t N>
void expectRecords(const PPE_PSs& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectRecordRows(run, rows);
  for (std::size_t i = 0; i < N; ++i) {
    const Material& m = run.record((int)i);
    SCOPED_TRACE(testing::Message() << "record " << i);
    EXPECT_EQ("C", str(m.getElementFamily()));
    if (rows[i].uid == -1) {
      EXPECT_EQ(Material::BREAK_STRING, m.getFullName());
      EXPECT_EQ("", str(m.getOtherNames()));
      EXPECT_EQ("", str(m.getComposition()));
      EXPECT_EQ("", str(m.getMaterialNote()));
      EXPECT_EQ(0, (int)m.getGenericPolymerType());
      EXPECT_EQ(0, FeAlloysTest::countSets(m).all());
    } else if ((int)m.getGenericPolymerType() != PS_TYPE) {
      EXPECT_EQ(PPE_PS_TYPE, (int)m.getGenericPolymerType());
      EXPECT_EQ(otherNames(), str(m.getOtherNames()));
      EXPECT_EQ(0.0, m.getMolecularWeight());
    }
  }
}

/// Expects every set of `uid` to cite `reference` and carry the default
/// version, but the surface resistivity, which carries "992"; the number of
/// sets.
inline int expectAllCite(const PPE_PSs& run, long uid, const std::string& reference) {
  SCOPED_TRACE(uid);
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  int sets = 0;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(reference, str(d.getReference())) << p << "|" << q << "|" << r;
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : def, str(d.getAddEditHistoryVersionStr()))
        << p << "|" << q << "|" << r;
    ++sets;
  });
  return sets;
}

/// Every set of `uid`, one line each: its place, labels, note, reference,
/// texts, bounds and reference temperature, in the record's order; two
/// grades whose lines agree hold the same data.
inline std::vector<std::string> setLines(const PPE_PSs& run, long uid) {
  std::vector<std::string> lines;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
    std::string s = std::to_string(p) + "|" + std::to_string(q) + "|" + std::to_string(r) + " " +
                    run.phaseLabel(uid, p, q) + " " + str(d.note) + " " + str(d.getReference()) + " " +
                    str(d.getAddEditHistoryVersionStr());
    if (r >= 0) s += " " + run.orientationLabel(uid, p, q, r);
    for (int k = 0; k < d.getNumOfEqu(); ++k) s += " " + str(d.getEquation(k));
    for (int k = 0; k <= d.getNumOfEqu(); ++k) s += " " + std::to_string(d.getTemperature(k));
    lines.push_back(s + " " + std::to_string(d.getRefTemperatureK()));
  });
  return lines;
}

/// The data sheet's tensile and flexural values of a grade to one pair of
/// standards: the yield strength (MPa) and elongation at break (%) at the
/// test speed `yspeed`, the tensile modulus (GPa) at `espeed` (mm/min), the
/// flexural strength, tested to yield, (MPa) and modulus (GPa) at
/// `fspeed`.
struct Sheet {
  long uid;
  double ys, el, e, fs, fm;
};

/// The two standards of a sheet and their test speeds: tensile phase label
/// and markup, flexural phase label and markup, speeds in mm/min.
struct Standards {
  const char *tensile, *tensileMarkup, *flexural, *flexuralMarkup;
  double yspeed, espeed, fspeed;
};

/// ASTM D638 (50 mm/min, the modulus at `espeed`) and D790 (1.3 mm/min).
inline Standards astm(double espeed = 50) {
  return {"ASTM D638", "ASTM(D638)ASTM", "ASTM D790", "ASTM(D790)ASTM", 50, espeed, 1.3};
}

/// ISO 527 (50 mm/min, the modulus at 1 mm/min) and ISO 178 (2 mm/min).
inline Standards iso() { return {"ISO 527", "ISO(527)ISO", "ISO 178", "ISO(178)ISO", 50, 1, 2}; }

/// The speed label and note of the shared builders, integer or not as the
/// data sheet gives the speed.
inline std::string speedLabel(double v) {
  return str(v == (int)v ? UserLabels::getCrossHeadSpeedLabel((int)v) : UserLabels::getCrossHeadSpeedLabel(v));
}
inline std::string speedNote(double v) {
  return str(v == (int)v ? UserLabels::getCrossHeadSpeedNote((int)v) : UserLabels::getCrossHeadSpeedNote(v));
}

/// Expects the five values of `s` as single values at phase 0, orientation
/// 0, labelled by standard and speed and noted so, citing `reference`; a
/// value of 0 the sheet does not give, a negative one is checked
/// elsewhere.
inline void expectSheet(const PPE_PSs& run, const Sheet& s, const Standards& k, const std::string& reference) {
  SCOPED_TRACE(s.uid);
  const std::string brk = str(ConstantsForPlasticsData::AT_BREAK), tty = str(ConstantsForPlasticsData::TESTED_TO_YIELD);
  const std::string tensile = k.tensile, flexural = k.flexural;
  const struct {
    int property;
    double value;
    std::string phase, orientation, note;
  } rows[] = {
      {P::YIELD_STRENGTH, s.ys, tensile, speedLabel(k.yspeed), speedNote(k.yspeed) + ", " + k.tensileMarkup},
      {P::PERCENT_ELONGATION, s.el, tensile + ", " + speedLabel(k.yspeed), brk,
       speedNote(k.yspeed) + ", " + k.tensileMarkup + ", " + brk},
      {P::ELASTIC_MODULUS, s.e, tensile, speedLabel(k.espeed), speedNote(k.espeed) + ", " + k.tensileMarkup},
      {P::FLEXURAL_STRENGTH, s.fs, flexural + ", " + speedLabel(k.fspeed), tty,
       tty + ", " + speedNote(k.fspeed) + ", " + k.flexuralMarkup},
      {P::FLEXURAL_MODULUS, s.fm, flexural, speedLabel(k.fspeed), speedNote(k.fspeed) + ", " + k.flexuralMarkup},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.property);
    if (r.value <= 0) {
      if (r.value == 0) {
        EXPECT_EQ(nullptr, run.find(s.uid, r.property, 0, 0));
      }
      continue;
    }
    const BlockOfData& d = run.at(s.uid, r.property, 0, 0);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_NEAR(r.value, valueAt(d, r.property, 293.15), 1e-9 * r.value);
    EXPECT_EQ(r.phase, run.phaseLabel(s.uid, r.property, 0));
    EXPECT_EQ(r.orientation, run.orientationLabel(s.uid, r.property, 0, 0));
    EXPECT_EQ(r.note, str(d.note));
    EXPECT_EQ(reference, str(d.getReference()));
  }
}

/// Expects the five values of `s` as single values at phase `q`,
/// orientation 0, as the sheets that name the standard first give them:
/// each note the standard's markup, the speed's note and, for elongation
/// and flexural strength, the at-break or tested-to-yield words; the phase
/// labelled by the standard (with the speed for elongation), the
/// orientation by the speed (with the tested-to-yield words for flexural
/// strength, the at-break ones alone for elongation).
inline void expectStandardFirstSheet(const PPE_PSs& run, const Sheet& s, const Standards& k, int q,
                                     const std::string& reference) {
  SCOPED_TRACE(testing::Message() << s.uid << ", phase " << q);
  const std::string brk = str(ConstantsForPlasticsData::AT_BREAK), tty = str(ConstantsForPlasticsData::TESTED_TO_YIELD);
  const std::string tensile = k.tensile, flexural = k.flexural, tm = k.tensileMarkup, fm = k.flexuralMarkup;
  const struct {
    int property;
    double value;
    std::string phase, orientation, note;
  } rows[] = {
      {P::YIELD_STRENGTH, s.ys, tensile, speedLabel(k.yspeed), tm + ", " + speedNote(k.yspeed)},
      {P::PERCENT_ELONGATION, s.el, tensile + ", " + speedLabel(k.yspeed), brk,
       tm + ", " + speedNote(k.yspeed) + ", " + brk},
      {P::ELASTIC_MODULUS, s.e, tensile, speedLabel(k.espeed), tm + ", " + speedNote(k.espeed)},
      {P::FLEXURAL_STRENGTH, s.fs, flexural, speedLabel(k.fspeed) + ", " + tty,
       fm + ", " + speedNote(k.fspeed) + ", " + tty},
      {P::FLEXURAL_MODULUS, s.fm, flexural, speedLabel(k.fspeed), fm + ", " + speedNote(k.fspeed)},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.property);
    const BlockOfData& d = run.at(s.uid, r.property, q, 0);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_NEAR(r.value, valueAt(d, r.property, 293.15), 1e-9 * r.value);
    EXPECT_EQ(r.phase, run.phaseLabel(s.uid, r.property, q));
    EXPECT_EQ(r.orientation, run.orientationLabel(s.uid, r.property, q, 0));
    EXPECT_EQ(r.note, str(d.note));
    EXPECT_EQ(reference, str(d.getReference()));
  }
}

/// The values of the sheets that give no test speed (the filled grades'
/// and a few others'): the yield strength (MPa, phase level, no note) and
/// elongation at break (%, orientation 0 "at break") of the
/// solid, the flexural strength (MPa) and modulus (GPa) to ASTM D790 (phase
/// level).
struct SolidSheet {
  long uid;
  double ys, el, fs, fm;
};

/// Expects the values of `s`, citing `reference`.
inline void expectSolidSheet(const PPE_PSs& run, const SolidSheet& s, const std::string& reference) {
  SCOPED_TRACE(s.uid);
  const std::string brk = str(ConstantsForPlasticsData::AT_BREAK), solid = str(PhaseOrientationNames::SOLID_PHASE);
  const struct {
    int property, orientation;
    double value;
    std::string phase, note;
  } rows[] = {
      {P::YIELD_STRENGTH, -1, s.ys, solid, ""},
      {P::PERCENT_ELONGATION, 0, s.el, solid, brk},
      {P::FLEXURAL_STRENGTH, -1, s.fs, "ASTM D790", "ASTM(D790)ASTM"},
      {P::FLEXURAL_MODULUS, -1, s.fm, "ASTM D790", "ASTM(D790)ASTM"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.property);
    const BlockOfData& d = run.at(s.uid, r.property, 0, r.orientation);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_NEAR(r.value, valueAt(d, r.property, 293.15), 1e-9 * r.value);
    EXPECT_EQ(r.phase, run.phaseLabel(s.uid, r.property, 0));
    EXPECT_EQ(r.note, str(d.note));
    EXPECT_EQ(reference, str(d.getReference()));
  }
  EXPECT_EQ(brk, run.orientationLabel(s.uid, P::PERCENT_ELONGATION, 0, 0));
}

/// How a sheet notes its expansion: grouped (mean coefficient and
/// coefficient per direction, the parallel coefficient's note naming no
/// derivation), or direction by direction (both coefficients' notes naming
/// it), the weighted average noted as limited data or not.
enum class Notes { GROUPED, BY_DIRECTION, BY_DIRECTION_PLAIN_AVERAGE };

/// One single value of a sheet: property, phase index, orientation (-1:
/// phase level), value, phase label, orientation label and note.
struct ValueRow {
  int property, phase, orientation;
  double value;
  std::string phaseLabel, orientationLabel, note;
};

/// Expects the single values `rows` of `uid`, citing `reference`.
inline void expectValues(const PPE_PSs& run, long uid, const std::vector<ValueRow>& rows,
                         const std::string& reference) {
  SCOPED_TRACE(uid);
  for (const ValueRow& r : rows) {
    SCOPED_TRACE(testing::Message() << r.property << "|" << r.phase << "|" << r.orientation);
    const BlockOfData& d = run.at(uid, r.property, r.phase, r.orientation);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_NEAR(r.value, valueAt(d, r.property, 293.15), 1e-9 * r.value);
    EXPECT_EQ(r.phaseLabel, run.phaseLabel(uid, r.property, r.phase));
    if (r.orientation >= 0) {
      EXPECT_EQ(r.orientationLabel, run.orientationLabel(uid, r.property, r.phase, r.orientation));
    }
    EXPECT_EQ(r.note, str(d.note));
    EXPECT_EQ(reference, str(d.getReference()));
  }
}

/// The data sheet's expansion of a grade: parallel and transverse mean
/// coefficients (1/K) over `lo` to `hi` K, the room-temperature density
/// (g/cm3), whether the sheet gives the same data for both directions and
/// how it notes them.
struct Expansion {
  long uid;
  double lo, hi, a0, a1, rho293;
  bool same;
  Notes notes = Notes::GROUPED;
};

/// Expects the expansion group of `e`: in each direction (parallel,
/// transverse and their weighted average, a third of the one and two thirds
/// of the other) the mean coefficient and coefficient the constant a, dL/L
/// a (T - 293 K) (references 293, 0 and 293 K), over the sheet's range; the
/// notes naming the direction (the same-data note after it where the sheet
/// says so), the standard `standard` in the mean coefficients' notes and the
/// derivation in the dL/L's and transverse coefficient's; and the density
/// rho293 / (1 + weighted dL/L)^3 along it; every set citing `reference`.
inline void expectExpansion(const PPE_PSs& run, const Expansion& e, const std::string& standard,
                            const std::string& reference) {
  SCOPED_TRACE(e.uid);
  const std::string fromMte = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()),
                    same = e.same ? ", " + str(ConstantsForPlasticsData::SAME_DATA_BOTH_DIRECTIONS()) : "",
                    wax = (e.notes == Notes::BY_DIRECTION_PLAIN_AVERAGE ? "" : "limited data, ") +
                          str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION);
  const std::string labels[] = {str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION),
                                str(ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION),
                                str(ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION)};
  const double a[] = {e.a0, e.a1, (e.a0 + 2 * e.a1) / 3};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const std::string head = "limited data, " + labels[o] + same;
    const std::string notes[] = {
        o == 2 ? wax : head + fromMte, o == 2 ? wax : head + ", " + standard,
        o == 2 ? wax : "limited data, " + labels[o] + (o == 1 || e.notes != Notes::GROUPED ? fromMte : "") + same};
    const int props[] = {P::DL_L, P::MTE, P::CTE};
    for (int k = 0; k < 3; ++k) {
      const int p = props[k];
      const BlockOfData& d = run.at(e.uid, p, 0, o);
      EXPECT_EQ(labels[o], run.orientationLabel(e.uid, p, 0, o)) << p;
      EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(e.uid, p, 0)) << p;
      EXPECT_EQ(1, d.getNumOfEqu()) << p;
      EXPECT_EQ(e.lo, d.getTemperature(0)) << p;
      EXPECT_EQ(e.hi, d.getTemperature(1)) << p;
      EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
      EXPECT_EQ(notes[k], str(d.note)) << p;
      EXPECT_EQ(reference, str(d.getReference())) << p;
    }
    for (double t = e.lo; t <= e.hi; t += 10) {
      EXPECT_NEAR(a[o] * (t - 293), run.value(e.uid, P::DL_L, 0, o, t), 1e-9) << t;
      EXPECT_NEAR(a[o], run.value(e.uid, P::MTE, 0, o, t), 1e-12) << t;
      EXPECT_NEAR(a[o], run.value(e.uid, P::CTE, 0, o, t), 1e-12) << t;
    }
  }
  const BlockOfData& rho = run.at(e.uid, P::DENSITY, 0);
  EXPECT_EQ(e.lo, rho.getTemperature(0));
  EXPECT_EQ(e.hi, rho.getTemperature(1));
  EXPECT_EQ(0.0, rho.getRefTemperatureK());
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L), str(rho.note));
  EXPECT_EQ(reference, str(rho.getReference()));
  EXPECT_NEAR(e.rho293, run.value(e.uid, P::DENSITY, 0, -1, 293), 5e-6);  // to five decimals
  for (double t = e.lo; t <= e.hi; t += 5) {
    EXPECT_NEAR(e.rho293 / std::pow(1 + run.value(e.uid, P::DL_L, 0, 2, t), 3), run.value(e.uid, P::DENSITY, 0, -1, t),
                3e-5)
        << t;
  }
}

/// The sheet's one expansion value of a grade: at the solid phase itself
/// (`orientation` -1) or parallel to the flow (0), the mean coefficient
/// (1/K) over `lo` to `hi` K and the room-temperature density (g/cm3).
struct SingleExpansion {
  long uid;
  int orientation;
  double lo, hi, a, rho293;
};

/// Expects the one expansion of `e`: mean coefficient and coefficient the
/// constant a, dL/L a (T - 293 K) (references 293, 0 and 293 K), no other
/// direction; the mean coefficient's note limited data (to ISO 11359-2
/// parallel to the flow), the dL/L's calculated from it, the coefficient's
/// too on the phase itself; the density rho293 / (1 + dL/L)^3 along it.
inline void expectSingleExpansion(const PPE_PSs& run, const SingleExpansion& e, const std::string& reference) {
  SCOPED_TRACE(e.uid);
  const int o = e.orientation;
  const std::string fromMte = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()),
                    head = o < 0 ? "limited data"
                                 : "limited data, " + str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION);
  const struct {
    int property;
    double refT;
    std::string note;
  } rows[] = {{P::MTE, 293, o < 0 ? head : head + ", ISO(11359-2)ISO"},
              {P::CTE, 0, o < 0 ? head + fromMte : head},
              {P::DL_L, 293, head + fromMte}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.property);
    const BlockOfData& d = run.at(e.uid, r.property, 0, o);
    EXPECT_EQ(e.lo, d.getTemperature(0));
    EXPECT_EQ(e.hi, d.getTemperature(1));
    EXPECT_EQ(r.refT, d.getRefTemperatureK());
    EXPECT_EQ(r.note, str(d.note));
    EXPECT_EQ(reference, str(d.getReference()));
    EXPECT_EQ(nullptr, run.find(e.uid, r.property, 0, o < 0 ? 0 : -1));
    EXPECT_EQ(nullptr, run.find(e.uid, r.property, 0, 1));
  }
  if (o >= 0) {
    EXPECT_EQ(str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION), run.orientationLabel(e.uid, P::MTE, 0, o));
  }
  const BlockOfData& rho = run.at(e.uid, P::DENSITY, 0);
  EXPECT_EQ(e.lo, rho.getTemperature(0));
  EXPECT_EQ(e.hi, rho.getTemperature(1));
  EXPECT_EQ(0.0, rho.getRefTemperatureK());
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(rho.note));
  EXPECT_NEAR(e.rho293, run.value(e.uid, P::DENSITY, 0, -1, 293), 5e-7);
  for (double t = e.lo; t <= e.hi; t += 5) {
    EXPECT_NEAR(e.a * (t - 293), run.value(e.uid, P::DL_L, 0, o, t), 1e-9) << t;
    EXPECT_NEAR(e.a, run.value(e.uid, P::MTE, 0, o, t), 1e-12) << t;
    EXPECT_NEAR(e.a, run.value(e.uid, P::CTE, 0, o, t), 1e-12) << t;
    EXPECT_NEAR(e.rho293 / std::pow(1 + run.value(e.uid, P::DL_L, 0, o, t), 3), run.value(e.uid, P::DENSITY, 0, -1, t),
                3e-5)
        << t;
  }
}

/// Expects the volume resistivity `volume` ohm-m of `uid` to IEC 60093 on
/// the solid (phase level), stored alike as the conductivity, which reads
/// its reciprocal, each noted by the shared builder for its own property.
inline void expectResistivityPair(const PPE_PSs& run, long uid, double volume) {
  PolymerGradesTest::expectResistivityPairOf(run, uid, volume, -1);
  SCOPED_TRACE(uid);
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    const BlockOfData& d = run.at(uid, p, 0);
    EXPECT_TRUE(d.isSinglePointData()) << p;
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(p, "IEC(60093)IEC")), str(d.note)) << p;
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, p, 0)) << p;
    EXPECT_EQ(str(d.getAddEditHistoryVersionStr()), str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY)) << p;
  }
}

/// The data sheet's dielectric constant and dissipation factor at 50 Hz and
/// 1 MHz.
struct DielectricPair {
  double dk50, dk1M, df50, df1M;
};

/// The frequencies of a sheet's two dielectric values (Hz) and how the
/// note names them.
struct Frequencies {
  double lo, hi;
  const char* named;
};

/// 50 Hz and 1 MHz, as most sheets give them.
inline Frequencies from50HzTo1MHz() { return {50, 1e6, "50 Hz and 1 MHz"}; }

/// Expects the dielectric lines of `uid` to the standard labelled `phase`
/// (markup `markup`) at 23 C (phase 0, orientation 0): one segment in ln f
/// over the frequencies `f` through the data sheet's two values there (the
/// pair's 50 Hz and 1 MHz members, to `rel` of them), noted as limited data.
inline void expectDielectricLines(const PPE_PSs& run, long uid, const std::string& phase, const std::string& markup,
                                  const DielectricPair& v, const Frequencies& f = from50HzTo1MHz(),
                                  double rel = 1e-3) {
  SCOPED_TRACE(uid);
  const int props[] = {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR};
  const double at50[] = {v.dk50, v.df50}, at1M[] = {v.dk1M, v.df1M};
  for (int k = 0; k < 2; ++k) {
    const int p = props[k];
    const BlockOfData& d = run.at(uid, p, 0, 0);
    EXPECT_EQ(7, (int)d.getEquationType()) << p;
    EXPECT_EQ(1, d.getNumOfEqu()) << p;
    EXPECT_EQ(f.lo, d.getTemperature(0)) << p;
    EXPECT_EQ(f.hi, d.getTemperature(1)) << p;
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK()) << p;
    EXPECT_EQ(phase, run.phaseLabel(uid, p, 0)) << p;
    EXPECT_EQ("tested at $$23C$$", run.orientationLabel(uid, p, 0, 0)) << p;
    EXPECT_EQ(markup + ", " + str(UserLabels::limitedData(f.named)), str(d.note)) << p;
    EXPECT_NEAR(at50[k], run.value(uid, p, 0, 0, f.lo), rel * at50[k]) << p;
    EXPECT_NEAR(at1M[k], run.value(uid, p, 0, 0, f.hi), rel * at1M[k]) << p;
    // Linear in ln f: the geometric middle takes the mean.
    EXPECT_NEAR((at50[k] + at1M[k]) / 2, run.value(uid, p, 0, 0, std::sqrt(f.lo * f.hi)), 1e-6 * at50[k]) << p;
  }
}

/// Expects the dielectric lines of `uid` to IEC 60250 at 23 C from 50 Hz to
/// 1 MHz through the data sheet's two values.
inline void expectIec60250Lines(const PPE_PSs& run, long uid, const DielectricPair& v) {
  expectDielectricLines(run, uid, "IEC 60250", "IEC(60250)IEC", v, from50HzTo1MHz(), 1e-6);
}

/// The family's handbook run: every landed class, records by unique ID.
inline const HandbookCheck::Family& handbookFamily() { return PolymerGradesTest::handbookFamilyOf("zDefinePPE_PSsP"); }

/// The handbook run of the family's class `part` alone, records by unique
/// ID: what a class's trend count runs over.
inline const HandbookCheck::Family& classFamily(int part) {
  static std::map<int, std::unique_ptr<HandbookCheck::Family>> families;
  std::unique_ptr<HandbookCheck::Family>& f = families[part];
  if (!f)
    f.reset(new HandbookCheck::Family(classNames(part, part), 100, HandbookCheck::Family::BY_UNIQUE_ID,
                                      ElementTest::atomicWeights()));
  return *f;
}

/// What the family's handbook tests are written in: the handbook case and
/// its shorthand property names, with those of the polymer properties the
/// family's tables use; a class's handbook test opens with `using
/// namespace PPE_PSsTest::Handbook;`.
namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;
constexpr int FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, EL = P::PERCENT_ELONGATION,
              DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR, ST = P::SURFACE_TENSION,
              HC = P::HEAT_CAPACITY;
}  // namespace Handbook

}  // namespace PPE_PSsTest
