// The ABS family (acrylonitrile butadiene styrene resins and ABS/PC
// blends), zDefineABSsP00 onwards, for its tests: runs of its classes, the
// family's record checks, the handbook run of its grades and the layout of
// the SABIC data sheets its CYCOLAC grades share (expansion by flow
// direction with the density along the weighted average).  Header only:
// the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"
#include "data/PolymerGradesTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesSabic.h"
#include "support/DataTestSupport.h"

namespace ABSsTest {

using ElementTest::str;
using P = DefinePropNames;

/// The generic polymer type "ABS (Acrylonitrile butadiene styrene)".
constexpr int ABS_TYPE = 1;

/// The family's class names: "zDefineABSsP" and two digits.
constexpr const char* PREFIX = "zDefineABSsP";

/// A run of the family's classes (see PolymerGradesTest::GradesRun).
using Run = PolymerGradesTest::GradesRun;

/// The run of the family's class `part` alone, its `records` records
/// loaded once at index 5.
inline const Run& classRun(int part, int records) { return PolymerGradesTest::classRunOf(PREFIX, part, records); }

/// A record as its class appends it (see PolymerGradesTest::GradeRecord).
using Record = PolymerGradesTest::GradeRecord;

/// The family's record checks: every record tagged "C" and of no molecular
/// weight, no filler content, glass transition or melting point, every
/// material an ABS, every separator nothing but its name and tag.
template <std::size_t N>
void expectRecords(const Run& run, const Record (&rows)[N]) {
  PolymerGradesTest::expectPlainGradeRows(run, rows, ABS_TYPE);
  for (std::size_t i = 0; i < N; ++i) {
    const Material& m = run.record((int)i);
    SCOPED_TRACE(i);
    EXPECT_EQ(0.0, m.getFillerContentWtPct());
    EXPECT_EQ(0.0, m.getTg());
    EXPECT_EQ(0.0, m.getTmp());
    if (rows[i].uid == -1) {
      EXPECT_EQ("", str(m.getOtherNames()));
      EXPECT_EQ(-1, m.getUniqueID());
    } else {
      EXPECT_NE("", str(m.getComposition()));
    }
  }
}

/// Expects `uid`'s expansion group of the SABIC data sheet: the
/// coefficients `a0` along the flow and `a1` across it on [`from`, `to`],
/// the weighted average (a0 + 2 a1) / 3 on [`wfrom`, `to`]; dL/L and the
/// mean coefficient referred to 293 K, the coefficient to 0 K with the
/// mean coefficient's text; dL/L the coefficient times (T - 293); and the
/// phase-level density on [`from`, `to`] from `rho` g/cm3 at 293 K along
/// the weighted average.
inline void expectFlowExpansion(const Run& run, long uid, double a0, double a1, double from, double wfrom, double to,
                                double rho) {
  SCOPED_TRACE(uid);
  const struct {
    FXString label;
    double a, from;
  } directions[] = {{ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION, a0, from},
                    {ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION, a1, from},
                    {ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION, (a0 + 2 * a1) / 3, wfrom}};
  const std::string sheet = str(ReferencesSabic::SABIC_ABS_CYCOLAC_DATA_SHEET);
  for (int o = 0; o < 3; ++o) {
    const double a = directions[o].a;
    SCOPED_TRACE(o);
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = run.at(uid, p, 0, o);
      EXPECT_EQ(str(directions[o].label), run.orientationLabel(uid, p, 0, o)) << p;
      EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
      EXPECT_EQ(directions[o].from, d.getTemperature(0)) << p;
      EXPECT_EQ(to, d.getTemperature(1)) << p;
      EXPECT_EQ(sheet, str(d.getReference())) << p;
      EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr())) << p;
    }
    EXPECT_EQ(str(run.at(uid, P::CTE, 0, o).getEquation(0)), str(run.at(uid, P::MTE, 0, o).getEquation(0)));
    for (double t : {directions[o].from, 300.0, to}) {
      EXPECT_NEAR(a, run.value(uid, P::MTE, 0, o, t), 1e-6 * a) << t;
      EXPECT_NEAR(a * (t - 293), run.value(uid, P::DL_L, 0, o, t), 1e-9 + 1e-6 * a * std::abs(t - 293)) << t;
    }
  }
  EXPECT_EQ(nullptr, run.find(uid, P::MTE, 0, 3));
  const BlockOfData& density = run.at(uid, P::DENSITY, 0);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L), str(density.note));
  EXPECT_EQ(from, density.getTemperature(0));
  EXPECT_EQ(to, density.getTemperature(1));
  EXPECT_EQ(0.0, density.getRefTemperatureK());
  for (double t : {from, 293.0, 300.0, to}) {
    const double grown = 1 + run.value(uid, P::DL_L, 0, 2, t);
    EXPECT_NEAR(rho / (grown * grown * grown), run.value(uid, P::DENSITY, 0, -1, t), 2e-6) << t;
  }
}

/// Expects `uid`'s expansion along the flow alone to ASTM E831 (orientation
/// 0, no other), citing `reference`: the constant coefficient `a` on
/// [`from`, `to`] (mean and local coefficient one text), dL/L the
/// coefficient times (T - 293), and the phase-level density within `tol`
/// g/cm3 of `rho` / (1 + dL/L)^3.
inline void expectParallelExpansion(const Run& run, long uid, double a, double from, double to, double rho,
                                    double tol, const FXString& reference) {
  SCOPED_TRACE(uid);
  const std::string parallel = str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION),
                    fromMte = str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    const BlockOfData& d = run.at(uid, p, 0, 0);
    EXPECT_EQ(str(reference), str(d.getReference())) << p;
    EXPECT_EQ(parallel, run.orientationLabel(uid, p, 0, 0)) << p;
    EXPECT_EQ(parallel + ", ASTM(E831)ASTM" + (p == P::MTE ? "" : ", " + fromMte), str(d.note)) << p;
    EXPECT_EQ(from, d.getTemperature(0)) << p;
    EXPECT_EQ(to, d.getTemperature(1)) << p;
    EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
    EXPECT_EQ(nullptr, run.find(uid, p, 0, 1)) << p;
  }
  EXPECT_EQ(str(run.at(uid, P::MTE, 0, 0).getEquation(0)), str(run.at(uid, P::CTE, 0, 0).getEquation(0)));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(run.at(uid, P::DENSITY, 0).note));
  for (double t : {from, 293.0, 300.0, to}) {
    EXPECT_NEAR(a, run.value(uid, P::CTE, 0, 0, t), 1e-6 * a) << t;
    EXPECT_NEAR(a * (t - 293), run.value(uid, P::DL_L, 0, 0, t), 1e-9) << t;
    const double grown = 1 + run.value(uid, P::DL_L, 0, 0, t);
    EXPECT_NEAR(rho / (grown * grown * grown), run.value(uid, P::DENSITY, 0, -1, t), tol) << t;
  }
}

/// Expects every curve of the class `part` whose property has a trend to
/// run that way (see PolymerGradesTest::expectCurveTrends), but for the
/// exempted ones; returns the number of curves sampled.
inline int expectClassCurveTrends(int part, const std::vector<PolymerGradesTest::Trend>& trends,
                                  const std::vector<PolymerGradesTest::TrendExemption>& exempted = {}) {
  return PolymerGradesTest::expectCurveTrends(PolymerGradesTest::classFamilyOf(PREFIX, part), trends, exempted);
}

/// What the family's handbook tests are written in; a class's handbook
/// test opens with `using namespace ABSsTest::Handbook;`.
namespace Handbook {
using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;
constexpr int FM = P::FLEXURAL_MODULUS, FS = P::FLEXURAL_STRENGTH, EL = P::PERCENT_ELONGATION,
              SS = P::ENG_STRESS_ENG_STRAIN;
/// The family's handbook run: every landed class, records by unique ID.
inline const HandbookCheck::Family& grades() { return PolymerGradesTest::handbookFamilyOf(PREFIX); }
}  // namespace Handbook

}  // namespace ABSsTest
