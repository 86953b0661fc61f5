// The polypropylene classes zDefinePolypropylenesP04 onwards, for their
// tests: the run of a class, the record check every class of the line
// calls (identity of the polypropylene grades and separators), the sources
// of the Celanese data sheets and the straight lines through a sheet's
// values at 23 and 80 C.  Header only: the test folder builds its
// *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "catalog/UserLabels.h"
#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"
#include "support/DataTestSupport.h"

namespace pp04 {

using ElementTest::str;
using P = DefinePropNames;

/// The generic polymer type named "PP (Polypropylene)".
constexpr int PP_TYPE = 69;

/// The family's class name of a part ("zDefinePolypropylenesP04" for 4).
inline std::string className(int part) { return DataTest::range("zDefinePolypropylenesP", part, part, 2)[0]; }

/// A run of a class of the family (see PolymerGradesTest::GradesRun).
using Run = PolymerGradesTest::GradesRun;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const Run& classRun(int part, int records) {
  return PolymerGradesTest::classRunOf("zDefinePolypropylenesP", part, records);
}

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// The family's record check: the run's records are the rows, in append
/// order; every record is tagged "C" and has no molecular weight; a grade
/// is a PP whose other names end in "PP" and whose composition names "PP",
/// a separator is named as a break and holds nothing else.
template <std::size_t N>
void expectRecords(const Run& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectPlainGradeRows(run, rows, PP_TYPE);
  for (std::size_t i = 0; i < N; ++i) {
    const Material& m = run.record((int)i);
    SCOPED_TRACE(i);
    if (rows[i].uid == -1) {
      EXPECT_EQ(-1, m.getUniqueID());
      EXPECT_EQ("", str(m.getOtherNames()));
      continue;
    }
    const std::string other = str(m.getOtherNames()), composition = str(m.getComposition());
    EXPECT_EQ(other.size() - 2, other.rfind("PP")) << other;
    EXPECT_NE(std::string::npos, composition.find("PP")) << composition;
    const std::string name = m.getFullName().text();
    EXPECT_FALSE(name.empty());
    EXPECT_NE(' ', name.front());
    EXPECT_NE(' ', name.back());
  }
}

/// Expects every data set of `uid` to cite `reference` under the version
/// history `version`; returns the number of sets.
inline int expectSources(const Run& run, long uid, const FXString& reference, const std::string& version) {
  int sets = 0;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << uid << ": " << p << "|" << q << "|" << r);
    EXPECT_EQ(str(reference), str(d.getReference()));
    EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr()));
    ++sets;
  });
  return sets;
}

/// Expects every data set of the run's records to cite the Celanese data
/// sheet under the default version history.
inline void expectCelaneseSources(const Run& run) {
  for (long i = 0; i < run.end() - run.start(); ++i) {
    const long uid = run.record((int)i).getUniqueID();
    if (uid != -1) {
      expectSources(run, uid, ReferencesCelanese::CELANESE_DATASHEET,
                    str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY));
    }
  }
}

/// The note opening of the lines through the values at 23 and 80 C.
inline std::string limitedTo23And80() { return str(UserLabels::limitedData("$$23C$$ and $$80C$$")) + ", "; }

/// Expects `uid`'s set (property, phase, orientation; -1 phase level) to be
/// the straight line from 293 K to `celsius` + 273.16 K through `y23` at
/// 296 K and `y` at `celsius` + 273 K, its note opened by `head`, of no
/// reference temperature.
inline void expectLineFrom23C(const Run& run, long uid, int p, int q, int o, int celsius, double y23, double y,
                              const std::string& head) {
  SCOPED_TRACE(testing::Message() << uid << ": " << p << "|" << q << "|" << o);
  const BlockOfData& d = run.at(uid, p, q, o);
  ASSERT_FALSE(d.isSinglePointData());
  ASSERT_EQ(1, d.getNumOfEqu());
  EXPECT_EQ(293.0, d.getTemperature(0));
  EXPECT_EQ(celsius + 273.16, d.getTemperature(1));
  EXPECT_EQ(0.0, d.getRefTemperatureK());
  EXPECT_EQ(0u, str(d.note).find(head)) << str(d.note);
  EXPECT_NEAR(y23, run.value(uid, p, q, o, 296.0), 1e-7 * y23);
  EXPECT_NEAR(y, run.value(uid, p, q, o, celsius + 273.0), 1e-7 * y);
}

/// The same for the lines through the values at 23 and 80 C, noted as
/// limited to those temperatures.
inline void expectLine23To80(const Run& run, long uid, int p, int q, int o, double y23, double y80) {
  expectLineFrom23C(run, uid, p, q, o, 80, y23, y80, limitedTo23And80());
}

/// Expects `uid`'s expansion from `lo` to `hi` K along the flow (orientation
/// 0, mean coefficient `a0`), across it (1, `a1`) and their weighted
/// average (2, (a0 + 2 a1) / 3): dL/L (reference 293 K) zero at 293 K with
/// slope a, the mean coefficient (293 K) and the coefficient (0 K) one
/// text, the directions noted as limited data; and no fourth orientation.
/// Its density is the line along the average over the same range, no
/// value: `at293` g/cm3 at 293 K and within `tolerance` (2e-4) of rho / (1
/// + dL/L)^3 of the sheet's `rho` at both ends.
inline void expectFlowExpansion(const Run& run, long uid, double a0, double a1, double lo, double hi, double rho,
                                double at293, double tolerance = 2e-4) {
  SCOPED_TRACE(uid);
  const double a[] = {a0, a1, (a0 + 2 * a1) / 3};
  const FXString labels[] = {ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION,
                             ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION,
                             ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = run.at(uid, p, 0, o);
      EXPECT_EQ(str(labels[o]), run.orientationLabel(uid, p, 0, o));
      EXPECT_EQ(lo, d.getTemperature(0)) << p;
      EXPECT_EQ(hi, d.getTemperature(1)) << p;
      EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
    }
    EXPECT_EQ(str(run.at(uid, P::MTE, 0, o).getEquation(0)), str(run.at(uid, P::CTE, 0, o).getEquation(0)));
    EXPECT_EQ(str(run.at(uid, P::DL_L, 0, o).note), str(run.at(uid, P::CTE, 0, o).note));
    EXPECT_NEAR(a[o], run.value(uid, P::MTE, 0, o, 300), 1e-8 * a[o]);
    EXPECT_NEAR(0.0, run.value(uid, P::DL_L, 0, o, 293), 5e-10);
    EXPECT_NEAR(a[o] * (hi - 293), run.value(uid, P::DL_L, 0, o, hi), 1e-9);
    if (o < 2) {
      EXPECT_EQ("limited data, " + str(labels[o]) + ", ISO(11359-2)ISO", str(run.at(uid, P::MTE, 0, o).note));
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, P::MTE, 0, 3));
  const BlockOfData& d = run.at(uid, P::DENSITY, 0);
  EXPECT_FALSE(d.isSinglePointData());
  EXPECT_EQ(lo, d.getTemperature(0));
  EXPECT_EQ(hi, d.getTemperature(1));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L), str(d.note));
  EXPECT_NEAR(at293, run.value(uid, P::DENSITY, 0, -1, 293), 5e-7);
  for (double t : {lo, hi}) {
    const double grown = 1 + a[2] * (t - 293);
    EXPECT_NEAR(rho / (grown * grown * grown), run.value(uid, P::DENSITY, 0, -1, t), tolerance) << t;
  }
}

/// Expects `uid`'s expansion at phase level from `lo` (243) to 373.16 K of
/// mean coefficient `a`, noted as limited data, and its density the
/// quadratic over the same range noted `densityNote` through the sheet's
/// `rho` at 293 K and through rho / (1 + dL/L)^3 at 243 and 373 K, to the
/// printed precision.
inline void expectPhaseExpansion(const Run& run, long uid, double a, double rho, const std::string& densityNote,
                                 double lo = 243.0) {
  SCOPED_TRACE(uid);
  const std::string cfm = str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    const BlockOfData& d = run.at(uid, p, 0);
    EXPECT_EQ(lo, d.getTemperature(0)) << p;
    EXPECT_EQ(373.16, d.getTemperature(1)) << p;
    EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
    EXPECT_EQ(p == P::MTE ? "limited data, ISO(11359-2)ISO" : "limited data, " + cfm, str(d.note)) << p;
  }
  EXPECT_EQ(nullptr, run.find(uid, P::MTE, 0, 0));
  EXPECT_EQ(str(run.at(uid, P::MTE, 0).getEquation(0)), str(run.at(uid, P::CTE, 0).getEquation(0)));
  EXPECT_NEAR(a, run.value(uid, P::MTE, 0, -1, 300), 1e-8 * a);
  EXPECT_NEAR(a * 80, run.value(uid, P::DL_L, 0, -1, 373), 1e-9);
  const BlockOfData& d = run.at(uid, P::DENSITY, 0);
  EXPECT_FALSE(d.isSinglePointData());
  EXPECT_EQ(densityNote, str(d.note));
  EXPECT_EQ(lo, d.getTemperature(0));
  EXPECT_EQ(373.16, d.getTemperature(1));
  EXPECT_NEAR(rho, run.value(uid, P::DENSITY, 0, -1, 293), 5e-8);
  for (double t : {243.0, 373.0}) {
    if (t < lo) continue;
    const double grown = 1 + a * (t - 293);
    EXPECT_NEAR(rho / (grown * grown * grown), run.value(uid, P::DENSITY, 0, -1, t), 5e-8) << t;
  }
}

/// A grade's values to both standards: yield strength (MPa), elongation at
/// break (%), tensile modulus and flexural modulus (GPa), ASTM then ISO.
struct DualStandard {
  double ys[2], el[2], e[2], fm[2];
};

/// Expects `uid`'s values to be those of `v`, ASTM D638 and D790 at phase
/// 0, ISO 527 and 178 at phase 1 (or all at phase 0 when `isoOnly`, without
/// the ASTM half), each at orientation 0 labelled by its cross-head speed
/// (50 mm/min; the ISO tensile modulus 1, the flexural moduli 1.3 and 2)
/// or "at break", noted by its standard, speed and break.
inline void expectDualStandard(const Run& run, long uid, const DualStandard& v, bool isoOnly = false) {
  SCOPED_TRACE(uid);
  const std::string brk = str(ConstantsForPlasticsData::AT_BREAK);
  const auto label = [](double s) { return str(UserLabels::getCrossHeadSpeedLabel(s)); };
  const auto note = [](double s) { return str(UserLabels::getCrossHeadSpeedNote(s)); };
  const int iso = isoOnly ? 0 : 1;
  const struct {
    int p, q;
    std::string phase, orientation, note;
    double value;
  } sets[] = {
      {P::YIELD_STRENGTH, 0, "ASTM D638", label(50), "ASTM(D638)ASTM, " + note(50), v.ys[0]},
      {P::YIELD_STRENGTH, iso, "ISO 527", label(50), "ISO(527)ISO, " + note(50), v.ys[1]},
      {P::PERCENT_ELONGATION, 0, "ASTM D638, " + label(50), brk, "ASTM(D638)ASTM, " + note(50) + ", " + brk, v.el[0]},
      {P::PERCENT_ELONGATION, iso, "ISO 527, " + label(50), brk, "ISO(527)ISO, " + note(50) + ", " + brk, v.el[1]},
      {P::ELASTIC_MODULUS, 0, "ASTM D638", label(50), "ASTM(D638)ASTM, " + note(50), v.e[0]},
      {P::ELASTIC_MODULUS, iso, "ISO 527", label(1), "ISO(527)ISO, " + note(1), v.e[1]},
      {P::FLEXURAL_MODULUS, 0, "ASTM D790", label(1.3), "ASTM(D790)ASTM, " + note(1.3), v.fm[0]},
      {P::FLEXURAL_MODULUS, iso, "ISO 178", label(2), "ISO(178)ISO, " + note(2), v.fm[1]},
  };
  for (const auto& x : sets) {
    if (isoOnly && x.phase.find("ASTM") == 0) continue;
    SCOPED_TRACE(testing::Message() << x.p << "|" << x.q);
    const BlockOfData& d = run.at(uid, x.p, x.q, 0);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(x.phase, run.phaseLabel(uid, x.p, x.q));
    EXPECT_EQ(x.orientation, run.orientationLabel(uid, x.p, x.q, 0));
    EXPECT_EQ(x.note, str(d.note));
    EXPECT_EQ(x.value, run.value(uid, x.p, x.q, 0, 293.15));
    EXPECT_EQ(nullptr, run.find(uid, x.p, x.q, 1));
  }
  EXPECT_EQ(nullptr, run.find(uid, P::YIELD_STRENGTH, iso + 1, 0));
}

/// The tensile stress-strain curves of a sheet (see
/// AcetalsTest::expectSheetStressStrain: the same layout).
using AcetalsTest::expectSheetStressStrain;
using AcetalsTest::SheetCurve;

/// The class `part` alone as a handbook run, its records by unique ID,
/// made once.
inline const HandbookCheck::Family& classFamily(int part) {
  return PolymerGradesTest::classFamilyOf("zDefinePolypropylenesP", part);
}

/// What the line's handbook tests are written in.
namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;
constexpr int FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, EL = P::PERCENT_ELONGATION,
              SS = P::ENG_STRESS_ENG_STRAIN, CM = P::CREEP_MODULUS_PLASTICS, IC = P::ISOCHRONOUS_CREEP,
              CS = P::CREEP_STRENGTH;
}  // namespace Handbook

}  // namespace pp04
