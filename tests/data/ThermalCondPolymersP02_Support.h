// The thermally conductive polymer classes zDefineThermalCondPolymersP02
// and after (the CoolPoly PPS grades and the Makrolon polycarbonates), for
// their tests: the family's class runs, the record check, the sources and
// versions of the Celanese and Covestro sheets, the expansion of one mean
// coefficient per flow direction with its weighted average, the density
// along it, and the stress-strain curves at 5 mm/min.  Header only: the
// test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/CircuitBoardsTestSupport.h"
#include "catalog/MaterialStandardsEnums.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"
#include "notes/ReferencesCovestro.h"

namespace tcp02 {

using namespace CircuitBoardsTest;

/// The family's class names: "zDefineThermalCondPolymersP" and two digits.
constexpr const char* TCP_PREFIX = "zDefineThermalCondPolymersP";

constexpr int SR = DefinePropNames::SURFACE_ELECTRICAL_RESISTIVITY;
constexpr int SS = DefinePropNames::ENG_STRESS_ENG_STRAIN;

/// The run of the family's class `part` alone, its `records` records
/// loaded once.
inline const Run& tcpRun(int part, int records) { return PolymerGradesTest::classRunOf(TCP_PREFIX, part, records); }

/// The family's class `part` alone as a handbook run, made once.
inline const HandbookCheck::Family& tcpFamily(int part) { return PolymerGradesTest::classFamilyOf(TCP_PREFIX, part); }

/// A record's identity beside its grade record (uid -1: a separator):
/// other names, the ISO designation ("" for none), composition, material
/// note and generic polymer type.
struct Identity {
  Record grade;
  const char* other;
  const char* designation;
  std::string composition;
  std::string note;
  int type;
};

/// The family's record check: the run's records are the rows in append
/// order (see PolymerGradesTest::expectRecordRows), every record tagged "C"
/// and of no molecular weight; every separator named as a break and of no
/// other identity field.
template <std::size_t N>
void expectIdentities(const Run& run, const Identity (&rows)[N]) {
  ASSERT_EQ((long)N, run.end() - run.start());
  for (std::size_t i = 0; i < N; ++i) {
    const Identity& want = rows[i];
    const Material& m = run.record((int)i);
    SCOPED_TRACE(testing::Message() << "record " << i << " " << want.grade.name);
    const bool separator = want.grade.uid == -1;
    EXPECT_EQ(want.grade.uid, m.getUniqueID());
    EXPECT_EQ(separator ? str(Material::BREAK_STRING) : std::string(want.grade.name), str(m.getFullName()));
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(0.0, m.getMolecularWeight());
    EXPECT_EQ(want.grade.tg, m.getTg());
    EXPECT_EQ(want.grade.tm, m.getTmp());
    EXPECT_EQ(want.grade.filler, m.getFillerContentWtPct());
    EXPECT_EQ(want.other, str(m.getOtherNames()));
    // The standard's getter gives the designation without its blanks.
    std::string designation = want.designation;
    designation.erase(std::remove(designation.begin(), designation.end(), ' '), designation.end());
    EXPECT_EQ(designation, str(m.getMaterialStandard(MaterialStandardsEnums::MaterialStandardsTypes(2))));
    EXPECT_EQ(want.composition, str(m.getComposition()));
    EXPECT_EQ(want.note, str(m.getMaterialNote()));
    EXPECT_EQ(want.type, (int)m.getGenericPolymerType());
    const auto n = FeAlloysTest::countSets(m);
    EXPECT_EQ(want.grade.curves, n.curves);
    EXPECT_EQ(want.grade.singles, n.singles);
  }
}

/// Expects every data set of `uid` to cite `reference` under the default
/// version, the surface resistivity under "992", every curve a plain
/// polynomial; returns the number of sets.
inline int expectSources(const Run& run, long uid, const FXString& reference) {
  SCOPED_TRACE(uid);
  int sets = 0;
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    EXPECT_EQ(str(reference), str(d.getReference()));
    EXPECT_EQ(p == SR ? "992" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
              str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
    ++sets;
  });
  return sets;
}

/// Expects `uid`'s resistivity and conductivity at phase 0 "solid",
/// orientation 0 (labelled `label`), to store the one number `volume`, the
/// conductivity reading its reciprocal, with one reference; each noted by
/// the reciprocal builder of its own property over `base` of that property
/// (the bound's words turn with the property).
inline void expectBoundedResistivityPair(const Run& run, long uid, double volume, const std::string& label,
                                         const std::function<FXString(int)>& base) {
  SCOPED_TRACE(uid);
  const BlockOfData &r = run.at(uid, P::ELECTRICAL_RESISTIVITY, 0, 0), &c = run.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0);
  EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
  EXPECT_NEAR(volume, FeAlloysTest::valueAt(r, P::ELECTRICAL_RESISTIVITY, 293), 1e-6 * volume);
  EXPECT_NEAR(1 / volume, FeAlloysTest::valueAt(c, P::ELECTRICAL_CONDUCTIVITY, 293), 1e-6 / volume);
  EXPECT_EQ(str(r.getReference()), str(c.getReference()));
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(p, base(p))),
              str(run.at(uid, p, 0, 0).note));
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, p, 0));
    EXPECT_EQ(label, run.orientationLabel(uid, p, 0, 0));
  }
}

/// The three flow directions of a moulded grade's expansion, by orientation.
inline std::string flowDirection(int o) {
  return str(o == 0   ? ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION
             : o == 1 ? ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION
                      : ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION);
}

/// Expects `uid`'s expansion at phase 0 "solid" on the ISO 10350 range, one
/// segment each, parallel to the flow (`a`, 1/K), transverse to it (`b`)
/// and their weighted average (a + 2 b) / 3 to the written digits: dL/L the
/// line through zero at 293 K, MTE and CTE the constant, reference
/// temperatures 293, 293 and 0; the directions noted as limited data to
/// ISO 11359-2 (dL/L and CTE calculated from the MTE), the average by the
/// weighting words.
inline void expectFlowExpansion(const Run& run, long uid, double a, double b) {
  const double lo = ConstantsForPlasticsData::ISO_10350_MIN_T, hi = ConstantsForPlasticsData::ISO_10350_MAX_T;
  const double coefficient[] = {a, b, (a + 2 * b) / 3};
  for (int o = 0; o < 3; ++o) {
    const std::string mteNote = o == 2 ? str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION)
                                       : "limited data, " + flowDirection(o) + ", ISO(11359-2)ISO";
    const std::string derived =
        o == 2 ? mteNote : "limited data, " + flowDirection(o) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
    PolymerGradesTest::expectConstantExpansionAt(run, uid, o, flowDirection(o), lo, hi, coefficient[o], mteNote, derived);
  }
}

/// Expects `uid`'s phase-level density curve (reference temperature 0) on
/// the breakpoints of its weighted-average dL/L to be `rho` at 293 K and,
/// over its range, the room-temperature density over the volume growth of
/// the weighted average within `within` g/cm3; the note is `note`.
inline void expectDensityAlongWeightedExpansion(const Run& run, long uid, double rho, double within,
                                                const std::string& note) {
  SCOPED_TRACE(uid);
  const BlockOfData& d = run.at(uid, P::DENSITY, 0, -1);
  const BlockOfData& w = run.at(uid, P::DL_L, 0, 2);
  EXPECT_EQ(note, str(d.note));
  EXPECT_EQ(0.0, d.getRefTemperatureK());
  ASSERT_EQ(w.getNumOfEqu(), d.getNumOfEqu());
  for (int i = 0; i <= d.getNumOfEqu(); ++i) EXPECT_EQ(w.getTemperature(i), d.getTemperature(i));
  EXPECT_NEAR(rho, DataTest::curveValue(d, 293.0), 1e-4);
  const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
  for (int i = 0; i <= 40; ++i) {
    const double t = lo + (hi - lo) * i / 40;
    EXPECT_NEAR(rho / std::pow(1 + DataTest::curveValue(w, t), 3), DataTest::curveValue(d, t), within) << t;
  }
}

/// The label of a stress-strain curve tested to break at `celsius` C.
inline std::string testedToBreak(int celsius) {
  return "tested at $$" + std::to_string(celsius) + "C$$, " + str(ConstantsForPlasticsData::TESTED_TO_BREAK);
}

/// Expects `uid`'s stress-strain curves at phase 0 (labelled by 5 mm/min)
/// to be one per test temperature `celsius`, in order: labelled as tested
/// to break there, tested at it (K), at the ISO 527 strain rate, noted by
/// the standard, speed and approximated rate, from zero strain and stress,
/// continuous, rising and ending at `ends` {strain, stress} (MPa, within
/// `within` MPa); returns the curves checked.
inline int expectStressStrainCurves(const Run& run, long uid, const std::vector<int>& celsius,
                                    const std::vector<std::pair<double, double>>& ends, double within) {
  const std::string note = "ISO(527)ISO, " + str(UserLabels::getCrossHeadSpeedNote(5)) + ", " +
                           str(ConstantsForPlasticsData::TESTED_TO_BREAK) + ", " +
                           str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE);
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run.phaseLabel(uid, SS, 0));
  EXPECT_EQ(nullptr, run.orientation(uid, SS, 0, (int)celsius.size()));
  const Material& m = run.byId(uid);
  for (std::size_t o = 0; o < celsius.size(); ++o) {
    SCOPED_TRACE(testing::Message() << uid << " at " << celsius[o] << " C");
    const BlockOfData& d = run.at(uid, SS, 0, (int)o);
    EXPECT_EQ(testedToBreak(celsius[o]), run.orientationLabel(uid, SS, 0, (int)o));
    EXPECT_DOUBLE_EQ(celsius[o] + 273.15, d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(note, str(d.note));
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_EQ(0.0, DataTest::curveValue(d, 0.0));
    const int n = d.getNumOfEqu();
    EXPECT_DOUBLE_EQ(ends[o].first, d.getTemperature(n));
    EXPECT_NEAR(ends[o].second, DataTest::curveValue(d, ends[o].first), within);
    for (int k = 1; k < n; ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(k - 1), x), DataTest::polynomialValue(d.getEquation(k), x),
                  1e-3)
          << x;
    }
    HandbookCheck::Family::expectMonotone(m, SS, 0, (int)o, d, false, 1e-3);
  }
  return (int)celsius.size();
}

}  // namespace tcp02
